#pragma once
// The developer's logo between loading and the title: it fades in over 1 s,
// stays, and fades out from 3 s to 3.5 s, then removes itself. Taps on it do
// nothing.
#include "runtime/display/MovieClip.hpp"

class DeveloperSplashScreen : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  DeveloperSplashScreen();
  ~DeveloperSplashScreen() override;
  // Kills its fades and sends EVENT_REMOVE (once).
  virtual void remove();

 private:
  void init();
  bool started_ = false;
  bool removed_ = false;
};
