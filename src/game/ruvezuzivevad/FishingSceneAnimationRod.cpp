#include "game/ruvezuzivevad/FishingSceneAnimationRod.hpp"

#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"

RT_REGISTER_CLASS(FishingSceneAnimationRod::CLASS_NAME, FishingSceneAnimationRod);

FishingSceneAnimationRod::FishingSceneAnimationRod() {
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { resetRood(); }, this);
}

void FishingSceneAnimationRod::resetRood() {
  if (started_) return;
  started_ = true;
}
