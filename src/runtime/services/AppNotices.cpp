#include "runtime/services/AppNotices.hpp"

namespace rt {

AppNotices& AppNotices::instance() {
  // Never destroyed: listeners may still be removed from it during shutdown.
  static auto* keep = new std::shared_ptr<AppNotices>(std::make_shared<AppNotices>());
  return **keep;
}

void AppNotices::notifyActivate() { dispatchEvent(Event(Event::ACTIVATE)); }
void AppNotices::notifyDeactivate() { dispatchEvent(Event(Event::DEACTIVATE)); }

bool AppNotices::requestExit() {
  Event e(Event::EXITING, false, true);
  return dispatchEvent(e);
}

void AppNotices::notifyBackKey() { dispatchEvent(Event(BACK_KEY, false, true)); }
void AppNotices::notifyWindowClose() { dispatchEvent(Event(WINDOW_CLOSE)); }

}  // namespace rt
