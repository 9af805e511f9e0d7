#pragma once
// The wipe between screens: a panel that covers the stage when its origin is at
// the stage's centre. Once on stage it waits 0.3 s, slides 800 to the right in
// 0.75 s (circular ease-in) and removes itself.
#include "runtime/display/MovieClip.hpp"

class PopUp_Intercontent : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr double DELAY = 0.3;
  static constexpr double DURATION = 0.75;
  PopUp_Intercontent();
  ~PopUp_Intercontent() override;
  virtual void remove();

 private:
  bool started_ = false;
  bool removed_ = false;
};
