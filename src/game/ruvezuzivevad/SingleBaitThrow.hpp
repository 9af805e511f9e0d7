#pragma once
// The bait clip of the throw pose: one frame per rod, chosen at its start; its
// child `bait_mc` is the bait's flight, held still until the cast plays it.
#include "runtime/display/MovieClip.hpp"

class SingleBaitThrow : public rt::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ruvezuzivevad.SingleBaitThrow";
  SingleBaitThrow();
  void updateAppearance();

 private:
  bool started_ = false;
};
