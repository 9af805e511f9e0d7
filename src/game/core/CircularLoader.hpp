#pragma once
// The day dial: two half discs that turn to show how much of the day has
// passed. The first sweeps the right half (from the top, clockwise), the
// second the left half once the day is more than half gone.
#include <memory>

#include "runtime/display/MovieClip.hpp"

class CircularLoader : public rt::MovieClip {
 public:
  CircularLoader();
  // Turns the dial to the fraction f (0 empty, 1 full).
  virtual void updateLoading(double f = 1);

  std::shared_ptr<rt::DisplayObject> halfCircular1_mc;
  std::shared_ptr<rt::DisplayObject> halfCircular2_mc;
};
