// The rod pictures the rod display puts up, FishingSceneAnimationRod1 to 4 by RodId.
#include <string>

#include "assets/ruvezuzivevad/FishingArt.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace art::fishing {
namespace {
const bool registered = [] {
  for (int rod = 1; rod <= 4; ++rod)
    rt::ClassRegistry::instance().add(
        "ruvezuzivevad.fishingsceneanimationrod.FishingSceneAnimationRod" + std::to_string(rod),
        [rod](rt::MovieClip& mc) { mc.placeShape(1, 1, [rod](rt::Graphics& g) { drawRodIcon(g, rod, 56); }); });
  return true;
}();
}  // namespace
}  // namespace art::fishing
