#pragma once
// The fish-on-the-hook holder: one drawn holder for every species and size. Its
// fish picture `fish_mc` shows frame FishId, and that frame's `fish_mc` frame 1 + SizeId.
#include "runtime/display/MovieClip.hpp"

class FishingSceneAnimationBait1 : public rt::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ruvezuzivevad.fishingsceneanimationbait.FishingSceneAnimationBait1";
  FishingSceneAnimationBait1();
  // Fish id -1 leaves the picture as it is.
  void setIdFish(int idFish, int idSize);
};
