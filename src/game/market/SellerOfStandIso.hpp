#pragma once
// The small seller drawn on a stand body in the park (and on the buy-a-stand
// preview): head, shirt and apron, each framed on its own. Its parts sit in its
// placed child seller_mc.
#include "runtime/display/MovieClip.hpp"

class SellerOfStandIso : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  SellerOfStandIso();
  // Head frame 1..18, shirt and apron frames by seller colour id 1..4.
  void showAppearance(int head, int shirt, int apron);
  void remove();

  // Sets the parts of any drawn seller figure (found by name below `figure`).
  static void showAppearanceOf(rt::MovieClip& figure, int head, int shirt, int apron);
};
