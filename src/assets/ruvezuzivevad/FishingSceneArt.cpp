// The scene art of the four fishing places, "ruvezuzivevad.FishingSceneAnimation1"
// to "...4": the backdrop, the ground he stands on and the fisherman with his
// throw pose (frame 1) and pull pose (frame 2).
#include <cmath>
#include <string>

#include "assets/common/Palette.hpp"
#include "assets/ruvezuzivevad/FishingArt.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace art::fishing {
namespace {

void drawLakeGround(rt::Graphics& g, const PlaceLook& p) {
  // Grassy bank on the right with a wooden jetty reaching over the water.
  g.noLine();
  g.beginFill(p.groundShade);
  g.moveTo(480, 480);
  g.curveTo(500, 330, 600, 300);
  g.curveTo(700, 280, 800, 290);
  g.lineTo(800, 480);
  g.endFill();
  g.beginFill(p.ground);
  g.moveTo(520, 480);
  g.curveTo(540, 345, 630, 318);
  g.curveTo(720, 298, 800, 305);
  g.lineTo(800, 480);
  g.endFill();
  // Jetty: posts, then planks.
  g.beginFill(palette::WOOD_DARK);
  for (double x : {500.0, 560.0, 620.0}) g.drawRect(x, 372, 9, 70);
  g.endFill();
  g.lineStyle(2, palette::WOOD_DARK);
  g.beginFill(palette::WOOD);
  g.drawRect(480, 364, 230, 14);
  g.endFill();
  for (double x = 500; x < 710; x += 26) {
    g.moveTo(x, 364);
    g.lineTo(x, 378);
  }
  g.noLine();
  // Reeds at the water's edge.
  g.lineStyle(3, palette::GRASS_SHADE);
  for (int i = 0; i < 9; ++i) {
    double x = 470 + i * 9, h = 30 + (i % 3) * 14;
    g.moveTo(x, 470);
    g.curveTo(x - 4, 470 - h / 2, x - 8 + (i % 2) * 10, 470 - h);
  }
  g.noLine();
  g.beginFill(0x7A4A25);
  for (int i = 0; i < 3; ++i) g.drawEllipse(468 + i * 26, 428 - (i % 2) * 12, 6, 18);
  g.endFill();
  // A tree on the bank.
  g.beginFill(palette::WOOD_DARK);
  g.drawRect(752, 190, 14, 110);
  g.endFill();
  g.beginFill(p.groundShade);
  g.drawCircle(760, 170, 46);
  g.drawCircle(728, 200, 30);
  g.endFill();
  g.beginFill(p.ground);
  g.drawCircle(770, 160, 34);
  g.endFill();
}

void drawRiverGround(rt::Graphics& g, const PlaceLook& p) {
  // The stream runs across; a rocky bank on the right.
  g.lineStyle(2, palette::FOAM, 0.45);
  for (int i = 0; i < 10; ++i) {
    double y = p.horizonY + 30 + i * 26;
    double x = 20 + (i * 97) % 380;
    g.moveTo(x, y);
    g.curveTo(x + 30, y - 6, x + 70, y);
  }
  g.noLine();
  g.beginFill(p.groundShade);
  g.moveTo(470, 480);
  g.curveTo(490, 340, 590, 320);
  g.curveTo(700, 300, 800, 310);
  g.lineTo(800, 480);
  g.endFill();
  g.lineStyle(2, 0x4E4A44, 0.6);
  g.beginFill(palette::ROCK);
  g.drawEllipse(530, 352, 150, 44);  // the flat rock he stands on
  g.endFill();
  g.beginFill(0xA7B1B8);
  g.drawEllipse(690, 330, 90, 50);
  g.drawEllipse(480, 420, 70, 40);
  g.drawEllipse(430, 452, 50, 26);
  g.endFill();
  g.noLine();
  g.beginFill(0xC4CCD2, 0.6);
  g.drawEllipse(560, 356, 70, 12);
  g.endFill();
  // Pines on the far bank behind the water.
  g.beginFill(p.farLandShade);
  for (int i = 0; i < 8; ++i) {
    double x = 30 + i * 95, base = p.horizonY + 2, h = 46 + (i % 3) * 16;
    g.drawPolygon({x - 14, base, x + 14, base, x, base - h});
  }
  g.endFill();
}

void drawBeachGround(rt::Graphics& g, const PlaceLook& p) {
  // Surf line, then the sand slope on the right.
  g.noLine();
  g.beginFill(palette::FOAM, 0.8);
  g.moveTo(430, 480);
  g.curveTo(470, 380, 560, 350);
  g.curveTo(680, 320, 800, 322);
  g.lineTo(800, 336);
  g.curveTo(680, 336, 570, 364);
  g.curveTo(480, 392, 450, 480);
  g.endFill();
  g.beginFill(p.groundShade);
  g.moveTo(460, 480);
  g.curveTo(490, 390, 580, 362);
  g.curveTo(690, 334, 800, 336);
  g.lineTo(800, 480);
  g.endFill();
  g.beginFill(p.ground);
  g.moveTo(500, 480);
  g.curveTo(530, 400, 610, 376);
  g.curveTo(700, 352, 800, 352);
  g.lineTo(800, 480);
  g.endFill();
  // A palm leaning over the sand.
  g.lineStyle(12, palette::WOOD);
  g.moveTo(770, 380);
  g.curveTo(780, 270, 730, 170);
  g.noLine();
  g.beginFill(palette::GRASS_SHADE);
  for (double a : {-160.0, -120.0, -60.0, -20.0, 20.0}) {
    double r = a * 3.14159265358979 / 180;
    g.moveTo(730, 170);
    g.curveTo(730 + 50 * std::cos(r - 0.4), 170 + 50 * std::sin(r - 0.4) - 10, 730 + 90 * std::cos(r),
              170 + 90 * std::sin(r) + 20);
    g.curveTo(730 + 40 * std::cos(r + 0.3), 170 + 40 * std::sin(r + 0.3), 730, 170);
  }
  g.endFill();
  g.beginFill(palette::WOOD_DARK);
  g.drawCircle(722, 178, 7);
  g.drawCircle(738, 180, 7);
  g.endFill();
  // A shell and a starfish.
  g.lineStyle(1.5, 0xC26D12, 0.8);
  g.beginFill(0xFFB6A0);
  g.drawEllipse(560, 440, 22, 14);
  g.endFill();
  g.beginFill(0xFF8A5C);
  g.drawPolygon({680, 430, 684, 440, 695, 441, 686, 447, 690, 458, 680, 451, 670, 458, 674, 447, 665, 441,
                 676, 440});
  g.endFill();
  g.noLine();
}

void drawShipGround(rt::Graphics& g, const PlaceLook& p) {
  // Big swells, then the stern of the ship with its deck and railing.
  g.lineStyle(3, palette::FOAM, 0.35);
  for (int i = 0; i < 5; ++i) {
    double y = p.horizonY + 40 + i * 50;
    g.moveTo(0, y);
    for (double x = 0; x < 460; x += 60) g.curveTo(x + 30, y - 10, x + 60, y);
  }
  g.noLine();
  g.lineStyle(3, palette::WOOD_DARK);
  g.beginFill(0xF4F4F4);
  g.drawPolygon({440, 380, 800, 370, 800, 480, 470, 480});  // hull
  g.endFill();
  g.beginFill(palette::BUTTON_RED);
  g.drawPolygon({452, 420, 800, 414, 800, 436, 459, 442});  // stripe
  g.endFill();
  g.beginFill(palette::WOOD);
  g.drawPolygon({430, 356, 800, 346, 800, 380, 440, 380});  // deck
  g.endFill();
  g.noLine();
  g.lineStyle(1.5, palette::WOOD_DARK, 0.7);
  for (double y = 356; y < 380; y += 8) {
    g.moveTo(436, y + 1);
    g.lineTo(800, y - 9);
  }
  // Railing.
  g.lineStyle(4, 0xE9E9E9);
  g.moveTo(440, 316);
  g.lineTo(800, 306);
  for (double x = 445; x < 800; x += 45) {
    g.moveTo(x, 356 - (x - 430) * 0.027);
    g.lineTo(x, 316 - (x - 440) * 0.027);
  }
  // Mast with a furled sail.
  g.lineStyle(10, palette::WOOD_DARK);
  g.moveTo(760, 348);
  g.lineTo(760, 60);
  g.noLine();
  g.beginFill(0xF2EAD8);
  g.drawRoundRect(700, 90, 60, 22, 10);
  g.endFill();
  // Life ring on the railing.
  g.lineStyle(7, palette::BUTTON_RED);
  g.drawCircle(705, 330, 15);
  g.lineStyle(7, 0xFFFFFF);
  g.moveTo(705, 315);
  g.lineTo(705, 321);
  g.moveTo(705, 339);
  g.lineTo(705, 345);
  g.noLine();
}

// Hands drawn again above the rod so he holds it rather than stands behind it.
void drawHands(rt::Graphics& g, const ArmPose& pose) {
  g.lineStyle(2, palette::TEXT_DARK, 0.55);
  g.beginFill(0xF2C29B);
  g.drawCircle(pose.hands.x, pose.hands.y, 6);
  g.endFill();
  g.noLine();
}

std::shared_ptr<rt::DisplayObject> made(const char* name) {
  std::shared_ptr<rt::DisplayObject> c = rt::ClassRegistry::instance().create(name);
  return c ? c : std::make_shared<rt::MovieClip>();
}

// Frame 1: the throw pose, still on its first frame until the cast plays it.
std::shared_ptr<rt::MovieClip> makeThrowAnimation() {
  auto mc = std::make_shared<rt::MovieClip>();
  for (int f = 1; f <= CAST_FRAMES; ++f) mc->placeShape(f, f, [f](rt::Graphics& g) { drawFisherman(g, castPose(f)); });
  mc->place(1, CAST_FRAMES, "singleLine_mc", [] { return made("ruvezuzivevad.SingleLineThrow"); });
  mc->place(1, CAST_FRAMES, "bait_mc", [] { return made("ruvezuzivevad.SingleBaitThrow"); });
  for (int f = 1; f <= CAST_FRAMES; ++f) mc->placeShape(f, f, [f](rt::Graphics& g) { drawHands(g, castPose(f)); });
  rt::MovieClip* self = mc.get();
  mc->addFrameScript(CAST_FRAMES, [self] { self->stop(); });
  return mc;
}

// Frame 2: the pull pose, reeling in.
std::shared_ptr<rt::MovieClip> makePullAnimation() {
  auto mc = std::make_shared<rt::MovieClip>();
  for (int f = 1; f <= PULL_FRAMES; ++f) mc->placeShape(f, f, [f](rt::Graphics& g) { drawFisherman(g, pullPose(f)); });
  mc->place(1, PULL_FRAMES, "singleLine_mc", [] { return made("ruvezuzivevad.SingleLinePull"); });
  for (int f = 1; f <= PULL_FRAMES; ++f) mc->placeShape(f, f, [f](rt::Graphics& g) { drawHands(g, pullPose(f)); });
  rt::MovieClip* self = mc.get();
  mc->addFrameScript(PULL_FRAMES, [self] { self->stop(); });
  return mc;
}

std::shared_ptr<rt::MovieClip> makeFisherman() {
  auto mc = std::make_shared<rt::MovieClip>();
  mc->place(1, 1, "fisherman_mc", [] { return makeThrowAnimation(); });
  mc->place(2, 2, "fisherman_mc", [] { return makePullAnimation(); });
  return mc;
}

void paintPlace(rt::MovieClip& mc, int enviroId) {
  const PlaceLook& p = placeLook(enviroId);
  mc.placeShape(1, 1, [enviroId, &p](rt::Graphics& g) {
    drawPlaceBackdrop(g, enviroId);
    switch (enviroId) {
      case 1: drawLakeGround(g, p); break;
      case 2: drawRiverGround(g, p); break;
      case 3: drawBeachGround(g, p); break;
      default: drawShipGround(g, p); break;
    }
  });
  rt::Placement at;
  at.x = p.fishermanAt.x;
  at.y = p.fishermanAt.y;
  mc.place(1, 1, "fisherman_mc", [] { return makeFisherman(); }, at);
}

}  // namespace

RT_REGISTER_ART("ruvezuzivevad.FishingSceneAnimation1", [](rt::MovieClip& mc) { paintPlace(mc, 1); });
RT_REGISTER_ART("ruvezuzivevad.FishingSceneAnimation2", [](rt::MovieClip& mc) { paintPlace(mc, 2); });
RT_REGISTER_ART("ruvezuzivevad.FishingSceneAnimation3", [](rt::MovieClip& mc) { paintPlace(mc, 3); });
RT_REGISTER_ART("ruvezuzivevad.FishingSceneAnimation4", [](rt::MovieClip& mc) { paintPlace(mc, 4); });

}  // namespace art::fishing
