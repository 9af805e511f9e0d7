#pragma once
// The large seller of the stand pop-up: head, shirt and apron, each framed on
// its own, as placed children head_mc, shirt_mc and apron_mc.
#include "runtime/display/MovieClip.hpp"

class SellerOfStand : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  SellerOfStand();
  void showAppearance(int head, int shirt, int apron);
  void remove();
};
