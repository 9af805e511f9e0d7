#pragma once
// Application notices from the host: activate, deactivate, the exit request
// (cancellable: preventDefault refuses it), the back key and the desktop
// window's close button, sent as events on this dispatcher. exit() asks the
// host to end the program after the tick.
//
// Easy to get wrong: the window's close is not the exit request. It cannot be
// refused; its listeners get one chance to save before the program ends.
#include "runtime/events/EventDispatcher.hpp"

namespace rt {

class AppNotices : public EventDispatcher {
 public:
  static constexpr const char* BACK_KEY = "backKey";
  static constexpr const char* WINDOW_CLOSE = "windowClose";
  static AppNotices& instance();

  void notifyActivate();
  void notifyDeactivate();
  // Returns true when no listener refused the exit.
  bool requestExit();
  void notifyBackKey();
  // The window's close button; the host ends the program right after.
  void notifyWindowClose();

  void exit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }
  void resetExit() { exitRequested_ = false; }

 private:
  bool exitRequested_ = false;
};

}  // namespace rt
