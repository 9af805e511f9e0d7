#pragma once
// The gate's ticket-price pop-up. Its content comes later; for now the park
// and the tips pop-up can hold one and slide it out.
#include "runtime/display/MovieClip.hpp"

class PopUp_TicketPrice : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  ~PopUp_TicketPrice() override = default;
  // Slides out to x -800 over 0.5 s, then removes itself; the chosen price is not applied.
  virtual void removeUsingTween();
  virtual void remove();
};
