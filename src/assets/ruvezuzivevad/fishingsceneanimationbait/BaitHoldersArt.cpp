// The holders the bait display puts up: the fish on the hook
// (FishingSceneAnimationBait1, one for every species and size) and the five bait
// pictures (FishingSceneAnimationBait2 to 6 for BaitId 1 to 5).
#include <string>

#include "assets/common/FishPainter.hpp"
#include "assets/ruvezuzivevad/FishingArt.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace art::fishing {
namespace {

constexpr double HOOKED_SCALE = 0.75;

// The fish hangs by its mouth from the hook at the origin, head up.
void paintFishOnHook(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](rt::Graphics& g) {
    g.lineStyle(1.5, 0x5B6672);
    g.moveTo(0, -4);
    g.lineTo(0, 4);
    g.curveTo(0, 9, 4, 7);
    g.noLine();
  });
  // The fish picture: its `fish_mc` has a frame per species, each holding the size clip.
  mc.place(1, 1, "fish_mc", [] {
    auto picture = std::make_shared<rt::MovieClip>();
    picture->place(1, 1, "fish_mc", [] {
      auto species = std::make_shared<rt::MovieClip>();
      for (int id = 1; id <= FISH_SPECIES; ++id) {
        rt::Placement at;
        at.y = fishLook(id).length * HOOKED_SCALE / 2 + 2;
        at.rotation = 90;
        species->place(id, id, "fish_mc", [id] { return makeFishSizeClip(id, false, HOOKED_SCALE); }, at);
      }
      return species;
    });
    return picture;
  });
}

const bool registered = [] {
  auto& reg = rt::ClassRegistry::instance();
  reg.add("ruvezuzivevad.fishingsceneanimationbait.FishingSceneAnimationBait1", paintFishOnHook);
  for (int bait = 1; bait <= 5; ++bait)
    reg.add("ruvezuzivevad.fishingsceneanimationbait.FishingSceneAnimationBait" + std::to_string(bait + 1),
            [bait](rt::MovieClip& mc) { mc.placeShape(1, 1, [bait](rt::Graphics& g) { drawBait(g, bait, 0, 0, 1.2); }); });
  return true;
}();

}  // namespace
}  // namespace art::fishing
