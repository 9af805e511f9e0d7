#include "game/ruvezuzivevad/FishingSceneAnimationBait.hpp"

#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"

RT_REGISTER_CLASS(FishingSceneAnimationBait::CLASS_NAME, FishingSceneAnimationBait);

FishingSceneAnimationBait::FishingSceneAnimationBait() {
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { start(); }, this);
}

void FishingSceneAnimationBait::start() {
  if (started_) return;
  started_ = true;
  resetBait();
}

void FishingSceneAnimationBait::resetBait(int) {}
void FishingSceneAnimationBait::removeBait() {}
void FishingSceneAnimationBait::setIdFish(int fish, int size) {
  pendingFish_ = fish;
  pendingSize_ = size;
}
