/*
 * Joins underHome to HOME, or to /tmp when HOME is unset or empty, unless the variable's value
 * starts with a slash.
 */
#include "runtime/store/UserFolder.hpp"

#include <cstdlib>
#include <filesystem>

namespace rt {

std::string UserFolder::base(const char* variable, const char* underHome) {
  const char* set = std::getenv(variable);
  if (set && set[0] == '/') return set;
  const char* home = std::getenv("HOME");
  return (std::filesystem::path(home && home[0] ? home : "/tmp") / underHome).string();
}

}  // namespace rt
