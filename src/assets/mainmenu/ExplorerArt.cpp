/*
 * Draws a walking figure from two numbers, a stride phase and a wave amount, and turns it into
 * clips. The drawing keeps no state, so a pose depends on its arguments alone. The walk cycle
 * bakes evenly spaced phases into frames, and the moving figure hands that cycle to the menu's
 * mover with a function that gives position and direction for each frame.
 */
#include "assets/mainmenu/ExplorerArt.hpp"

#include <cmath>
#include <numbers>

#include "assets/common/Palette.hpp"
#include "assets/mainmenu/MenuArt.hpp"

namespace art::explorer {

namespace {
// The river figure in KAVMapArt.cpp is placed with a literal 1.3 of its own; change both or he
// will differ in size there.
constexpr double FIGURE_SCALE = 1.3;  // a little larger than life on the map, so he reads at a glance
constexpr std::uint32_t SKIN = 0xF1C27D;
constexpr std::uint32_t SHIRT = 0x2E9E8F;
constexpr std::uint32_t SHIRT_DARK = 0x1F6F64;
constexpr std::uint32_t TROUSERS = 0x6B4A2B;
constexpr std::uint32_t BOOTS = 0x3A2616;
constexpr std::uint32_t HAT = 0xD9B26F;
constexpr std::uint32_t HAT_BAND = 0x8A5A2B;
constexpr std::uint32_t PACK = 0xB5542D;

// The angle is measured from straight down and grows towards the side he faces: 0 hangs, 90 points
// forward, 150 is nearly up. Hence sine for x and cosine for y.
void limb(rt::Graphics& g, double x0, double y0, double angleDeg, double length, double width,
          std::uint32_t color) {
  double a = angleDeg * std::numbers::pi / 180.0;
  g.lineStyle(width, color);
  g.moveTo(x0, y0);
  g.lineTo(x0 + std::sin(a) * length, y0 + std::cos(a) * length);
  g.noLine();
}
}  // namespace

void drawExplorer(rt::Graphics& g, double phase, double wave) {
  // Swing is 0 at phase 0 and 0.5 and peaks at 0.25 and 0.75, where the legs stand 28 degrees
  // either side. y grows downwards, so the negative bob lifts the body by up to 1.5, twice a
  // stride.
  const double swing = std::sin(phase * 2 * std::numbers::pi);
  const double bob = -std::abs(swing) * 1.5;
  const double legA = swing * 28;
  // Ground shadow.
  g.beginFill(palette::SHADOW, 0.22);
  g.drawEllipse(-9, -2.5, 18, 5);
  g.endFill();
  // Back leg and arm first, so the near ones overlap them.
  limb(g, 0, -14 + bob, -legA, 13, 4.5, art::palette::WOOD_DARK);
  limb(g, 0, -24 + bob, legA * 0.8, 10, 3.5, SHIRT_DARK);
  // Backpack.
  g.lineStyle(1, 0x000000, 0.35);
  g.beginFill(PACK);
  g.drawRoundRect(-10, -28 + bob, 6, 12, 2);
  g.endFill();
  // Body.
  g.beginFill(SHIRT);
  g.drawRoundRect(-5, -29 + bob, 10, 16, 3);
  g.endFill();
  g.noLine();
  // Near leg with its boot.
  limb(g, 0, -14 + bob, legA, 13, 4.8, TROUSERS);
  {
    // Finds the end of the near leg again; the angle, hip height and length 13 must match the limb
    // call above or the boot comes off.
    double a = legA * std::numbers::pi / 180.0;
    double fx = std::sin(a) * 13, fy = -14 + bob + std::cos(a) * 13;
    g.beginFill(BOOTS);
    g.drawEllipse(fx - 2.5, fy - 2, 6.5, 3.5);
    g.endFill();
  }
  // Near arm: swings, or waves up when greeting.
  limb(g, 1, -25 + bob, -legA * 0.8 + wave * 150, 10, 3.5, SKIN);
  // Head and hat.
  g.lineStyle(1, 0x000000, 0.3);
  g.beginFill(SKIN);
  g.drawCircle(1.5, -34 + bob, 5.2);
  g.endFill();
  g.beginFill(HAT);
  g.drawEllipse(-8, -40.5 + bob, 19, 4.5);
  g.endFill();
  g.beginFill(HAT);
  g.drawRoundRect(-4, -46 + bob, 10, 7, 3);
  g.endFill();
  g.noLine();
  g.beginFill(HAT_BAND);
  g.drawRect(-4, -41.5 + bob, 10, 1.8);
  g.endFill();
  // Eye.
  g.beginFill(0x2B1B0E);
  g.drawCircle(4.2, -34.5 + bob, 0.9);
  g.endFill();
}

std::shared_ptr<rt::MovieClip> makeWalkCycle() {
  auto mc = std::make_shared<rt::MovieClip>();
  for (int f = 1; f <= WALK_FRAMES; ++f) {
    // Runs from 0 to 0.875. Phase 1 is left out because it equals phase 0 and would hold that pose
    // for two frames when the cycle loops.
    double phase = (f - 1) / double(WALK_FRAMES);
    mc->placeShape(f, f, [phase](rt::Graphics& g) { drawExplorer(g, phase); });
  }
  return mc;
}

void buildMovingFigure(rt::MovieClip& mc, int frames, PoseAt poseAt) {
  art::menu::buildMover(mc, frames, "explorer_mc", [] { return makeWalkCycle(); }, [poseAt](int f) {
    Pose p = poseAt(f);
    return art::menu::Mover{p.at, p.facingLeft};
  }, FIGURE_SCALE);
}

}  // namespace art::explorer
