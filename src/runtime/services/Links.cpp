#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "runtime/host/FrameLoop.hpp"
#include "runtime/services/Services.hpp"

extern char** environ;

namespace rt {

Links& Links::instance() {
  static Links links;
  return links;
}

bool Links::isWebUrl(const std::string& url) {
  std::string lower;
  for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t rest;
  if (lower.rfind("https://", 0) == 0) rest = 8;
  else if (lower.rfind("http://", 0) == 0) rest = 7;
  else return false;
  if (url.size() <= rest || url.size() > 2048) return false;
  // A host must follow, and nothing that a browser or launcher could read as
  // another argument or command: no spaces, no control characters.
  if (url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\\' || c == '`') return false;
  return true;
}

bool Links::open(const std::string& url) {
  if (!isWebUrl(url)) return false;
  opened_.push_back(url);
  if (!launch_) return true;
  // Started directly, never through a shell; the URL is one argument.
  const char* argv[] = {launcher_.c_str(), url.c_str(), nullptr};
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 0, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  int rc = posix_spawnp(&pid, launcher_.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  // Without a known desktop, xdg-open may run the browser in the foreground
  // until it is closed; the game goes on drawing and reaps it once it ends.
  running_.push_back(pid);
  if (!hooked_) {
    hooked_ = true;
    FrameLoop::addAfterTickHook([] { Links::instance().reap(); });
  }
  return true;
}

void Links::reap() {
  std::erase_if(running_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace rt
