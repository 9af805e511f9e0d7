#include "game/ruvezuzivevad/fishingsceneanimationbait/FishingSceneAnimationBait1.hpp"

#include "runtime/art/ClassRegistry.hpp"

RT_REGISTER_CLASS(FishingSceneAnimationBait1::CLASS_NAME, FishingSceneAnimationBait1);

FishingSceneAnimationBait1::FishingSceneAnimationBait1() {}

void FishingSceneAnimationBait1::setIdFish(int, int) {}
