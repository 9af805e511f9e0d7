/*
 * Appends page views and events to a list in memory as prefixed strings; the tracking id is stored
 * apart from them.
 */
#include "runtime/services/Services.hpp"

namespace rt {

Analytics& Analytics::instance() {
  static Analytics analytics;
  return analytics;
}

void Analytics::startTracker(const std::string& trackingId) { trackingId_ = trackingId; }

void Analytics::trackPageview(const std::string& name) { log_.push_back("view:" + name); }

// The unnamed number is dropped, so events differing only in it log alike.
void Analytics::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                           double) {
  log_.push_back("event:" + category + "/" + action + "/" + label);
}

}  // namespace rt
