#pragma once
// The rod display: at its start puts up the picture of the rod in use and keeps
// it. Its own timeline stays on frame 1 unless its holder sends it elsewhere.
// Created by name: "ruvezuzivevad.FishingSceneAnimationRod".
#include <memory>

#include "runtime/display/MovieClip.hpp"

class FishingSceneAnimationRod : public rt::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ruvezuzivevad.FishingSceneAnimationRod";
  static constexpr const char* HOLDER_PREFIX = "ruvezuzivevad.fishingsceneanimationrod.FishingSceneAnimationRod";

  FishingSceneAnimationRod();
  void resetRood();

  std::shared_ptr<rt::MovieClip> fishingSceneAnimationRod_mc;

 private:
  bool started_ = false;
};
