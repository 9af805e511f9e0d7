// The bait on the minigame's line: frames 1..20 the hooked fish (facing the
// rod), 21..25 the five baits.
#include "assets/common/FishPainter.hpp"
#include "assets/ruvezuzivevad/BaitPainter.hpp"
#include "assets/ruvezuzivevad/FitDrawing.hpp"
#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

void paintBaitClip(rt::MovieClip& mc) {
  art::placeFishPictures(mc, 1, true, art::minigame::HOOKED_FISH_SCALE);
  for (int bait = 1; bait <= 5; ++bait) {
    auto s = art::minigame::baitSize(bait);
    art::placeFitted(mc, 20 + bait, {-s.width / 2, -s.height / 2, s.width, s.height},
                     [bait](rt::Graphics& g) { art::paintBait(g, bait); });
  }
  mc.stop();
}

RT_REGISTER_ART("ruvezuzivevad.Bait", paintBaitClip);

}  // namespace
