#pragma once
// The line clip of the throw pose: one frame per rod, chosen at its start; its
// child `singleLine_mc` is the line's animation.
#include "runtime/display/MovieClip.hpp"

class SingleLineThrow : public rt::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ruvezuzivevad.SingleLineThrow";
  SingleLineThrow();
  void updateAppearance();

 private:
  bool started_ = false;
};
