/*
 * Shows a caught fish by setting two nested clips, species first and then size.
 */
#include "game/ruvezuzivevad/fishingsceneanimationbait/FishingSceneAnimationBait1.hpp"

#include "runtime/art/ClassRegistry.hpp"

RT_REGISTER_CLASS(FishingSceneAnimationBait1::CLASS_NAME, FishingSceneAnimationBait1);

FishingSceneAnimationBait1::FishingSceneAnimationBait1() { rt::ClassRegistry::instance().paint(CLASS_NAME, *this); }

void FishingSceneAnimationBait1::setIdFish(int fish, int size) {
  if (fish == -1) return;
  auto picture = getChild<rt::MovieClip>("fish_mc");
  auto species = picture ? picture->getChild<rt::MovieClip>("fish_mc") : nullptr;
  if (!species) return;
  // The species frame must come first, because the size clip is looked up inside it; size 0 then
  // shows frame 1.
  species->gotoAndStop(fish);
  if (auto sizes = species->getChild<rt::MovieClip>("fish_mc")) sizes->gotoAndStop(1 + size);
}
