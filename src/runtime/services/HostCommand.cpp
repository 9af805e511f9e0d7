#include "runtime/services/AppNotices.hpp"
#include "runtime/services/Services.hpp"

namespace rt {

HostCommand& HostCommand::instance() {
  static HostCommand h;
  return h;
}

void HostCommand::send(const std::string& name, const std::string& argument) {
  log_.push_back(name + ":" + argument);
  // The one command the desktop understands: the application asking to end.
  if (name == "quit") AppNotices::instance().exit();
}

void requestMemoryCleanup() {}

}  // namespace rt
