/*
 * Keeps one art holder as a child and swaps it. On first reaching the stage the clip puts up the
 * bait picture and then sends a bubbling request; setIdFish, the answer, trades the picture for
 * the fish holder. An answer that comes too early waits in the pending fields until start()
 * replays it.
 */
#include "game/ruvezuzivevad/FishingSceneAnimationBait.hpp"

#include <string>

#include "game/core/QVEvent.hpp"
#include "game/ruvezuzivevad/FishingServices.hpp"
#include "game/ruvezuzivevad/fishingsceneanimationbait/FishingSceneAnimationBait1.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"

RT_REGISTER_CLASS(FishingSceneAnimationBait::CLASS_NAME, FishingSceneAnimationBait);

FishingSceneAnimationBait::FishingSceneAnimationBait() {
  setTotalFrames(6);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { start(); }, this);
}

void FishingSceneAnimationBait::start() {
  if (started_) return;
  started_ = true;
  resetBait();
  // An answer that came before the start is shown now rather than lost.
  if (pendingFish_ != -1) setIdFish(pendingFish_, pendingSize_);
  // Sent last, with started_ already true, so a listener that answers during the dispatch goes
  // straight to the swap instead of into the pending fields.
  dispatchEvent(QVEvent(EVENT_SET_ID_FISH_GOTTEN, true));
}

void FishingSceneAnimationBait::removeBait() {
  if (fishingSceneAnimationBait_mc && fishingSceneAnimationBait_mc->parent() == this)
    removeChild(fishingSceneAnimationBait_mc.get());
  fishingSceneAnimationBait_mc.reset();
}

void FishingSceneAnimationBait::resetBait(int n) {
  removeBait();
  // The bait id is shifted by one: bait 2 asks for the holder ending in "3". Of n, just zero or
  // not zero matters here.
  std::string name = n != 0 ? std::string(FishingSceneAnimationBait1::CLASS_NAME)
                            : HOLDER_PREFIX + std::to_string(1 + FishingServices::get().getIdBaitUsed());
  fishingSceneAnimationBait_mc = rt::ClassRegistry::instance().create(name);
  if (!fishingSceneAnimationBait_mc) return;
  fishingSceneAnimationBait_mc->setName(name);  // tells which holder is up
  fishingSceneAnimationBait_mc->setPosition(0, 0);
  addChild(fishingSceneAnimationBait_mc);
}

void FishingSceneAnimationBait::setIdFish(int fish, int size) {
  if (fish == -1) return;
  if (!started_) {
    pendingFish_ = fish;
    pendingSize_ = size;
    return;
  }
  pendingFish_ = -1;
  resetBait(fish);
  if (auto holder = std::dynamic_pointer_cast<FishingSceneAnimationBait1>(fishingSceneAnimationBait_mc))
    holder->setIdFish(fish, size);
}
