#pragma once
// Application notices from the host: activate, deactivate, the exit request
// (cancellable: preventDefault refuses it) and the back key, sent as events on
// this dispatcher. exit() asks the host to end the program after the tick.
#include "runtime/events/EventDispatcher.hpp"

namespace rt {

class AppNotices : public EventDispatcher {
 public:
  static constexpr const char* BACK_KEY = "backKey";
  static AppNotices& instance();

  void notifyActivate();
  void notifyDeactivate();
  // Returns true when no listener refused the exit.
  bool requestExit();
  void notifyBackKey();

  void exit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }
  void resetExit() { exitRequested_ = false; }

 private:
  bool exitRequested_ = false;
};

}  // namespace rt
