// The loading screen: a calm bay at sunrise with a fisherman in his boat, the
// game's title over the sky and a quiet "Loading..." line. Nothing in it moves
// or counts: it is the picture the player waits on.
#include <cmath>
#include <numbers>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/core/SceneryArt.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {
using namespace art;
namespace w = art::widgets;

void paintPreloader(rt::MovieClip& mc) {
  auto bay = std::make_shared<rt::Shape>();
  auto& g = bay->graphics();
  scenery::paintSkyAndSea(g, 300);
  scenery::paintSun(g, 640, 120, 46);
  scenery::paintCloud(g, 150, 90, 1.0);
  scenery::paintCloud(g, 470, 60, 0.7);
  scenery::paintCloud(g, 720, 200, 0.55);
  scenery::paintIsland(g, 600, 300, 1.0);
  scenery::paintWaves(g, 300, 480, 11);
  // A fish jumping by the boat, and the boat with its fisherman.
  paintFish(g, 3, FISH_SIZE_NORMAL, FishPose{470, 330, 0.9, true, 0.3});
  g.noLine();
  g.beginFill(palette::FOAM, 0.8);
  g.drawEllipse(440, 362, 70, 10);
  g.endFill();
  scenery::paintBoatWithFisherman(g, 250, 330, 1.1);
  mc.addChild(bay);

  // A soft navy band behind the title keeps it readable against the bright sky.
  auto band = std::make_shared<rt::Shape>();
  band->graphics().beginFill(0x14325C, 0.55);
  band->graphics().drawRoundRect(130, 72, 540, 120, 30);
  band->graphics().endFill();
  band->graphics().lineStyle(3, palette::GOLD, 0.9);
  band->graphics().drawRoundRect(136, 78, 528, 108, 26);
  mc.addChild(band);
  auto title = w::makeShadowText("Brinmoor Vestral", w::titleStyle(54, palette::GOLD), 700, 0.6);
  title->setPosition(400, 118);
  mc.addChild(title);
  auto sub = w::makeShadowText("fishing  ·  fish market  ·  island life", w::bodyStyle(20, palette::TEXT_LIGHT), 600, 0.5);
  sub->setPosition(400, 163);
  mc.addChild(sub);
  auto loading = w::makeShadowText("Loading...", w::labelStyle(22, palette::TEXT_LIGHT), 300, 0.5);
  loading->setPosition(400, 440);
  mc.addChild(loading);
}
RT_REGISTER_ART("core.Preloader", paintPreloader);
}  // namespace
