/*
 * On first reaching the stage, builds the art holder named by the prefix and the id of the rod in
 * use and adds it as a child; started_ makes later calls return at once, so a rod changed
 * afterwards leaves the picture as it was.
 */
#include "game/ruvezuzivevad/FishingSceneAnimationRod.hpp"

#include <string>

#include "game/ruvezuzivevad/FishingServices.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"

RT_REGISTER_CLASS(FishingSceneAnimationRod::CLASS_NAME, FishingSceneAnimationRod);

FishingSceneAnimationRod::FishingSceneAnimationRod() {
  setTotalFrames(4);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { resetRood(); }, this);
}

void FishingSceneAnimationRod::resetRood() {
  if (started_) return;
  started_ = true;
  stop();
  std::string name = HOLDER_PREFIX + std::to_string(FishingServices::get().getIdRodUsed());
  fishingSceneAnimationRod_mc = rt::ClassRegistry::instance().create(name);
  if (!fishingSceneAnimationRod_mc) return;
  fishingSceneAnimationRod_mc->setName(name);
  fishingSceneAnimationRod_mc->setPosition(0, 0);
  addChild(fishingSceneAnimationRod_mc);
}
