#pragma once
// The line clip of the pull pose: one frame per rod, chosen at its start; its
// child `singleLine_mc` is the line being reeled in.
#include "runtime/display/MovieClip.hpp"

class SingleLinePull : public rt::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ruvezuzivevad.SingleLinePull";
  SingleLinePull();
  void resetRood();

 private:
  bool started_ = false;
};
