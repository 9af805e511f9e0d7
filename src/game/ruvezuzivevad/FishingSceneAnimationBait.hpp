#pragma once
// The bait display: shows the bait in use, or the landed fish on the hook once
// the fishing-place screen answers its request in pull mode. At its start it
// puts up the bait picture and sends EVENT_SET_ID_FISH_GOTTEN (bubbling); whoever
// answers calls setIdFish on the sender. It always holds exactly one holder.
// Created by name: "ruvezuzivevad.FishingSceneAnimationBait".
#include <memory>

#include "runtime/display/MovieClip.hpp"

class FishingSceneAnimationBait : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_SET_ID_FISH_GOTTEN = "EVENT_SET_ID_FISH_GOTTEN";
  static constexpr const char* CLASS_NAME = "ruvezuzivevad.FishingSceneAnimationBait";
  static constexpr const char* HOLDER_PREFIX = "ruvezuzivevad.fishingsceneanimationbait.FishingSceneAnimationBait";

  FishingSceneAnimationBait();

  // n = 0: the bait picture of the bait in use; otherwise the fish-on-the-hook holder.
  void resetBait(int n = 0);
  void removeBait();
  // Shows the fish on the hook; fish id -1 leaves the display as it is.
  void setIdFish(int idFish, int idSize);

  std::shared_ptr<rt::MovieClip> fishingSceneAnimationBait_mc;
  bool isStarted() const { return started_; }

 private:
  void start();
  bool started_ = false;
  int pendingFish_ = -1, pendingSize_ = -1;
};
