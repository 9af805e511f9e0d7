// The catch minigame's own drawing: the still water with the rear kelp layer,
// two scrolling floors holding the middle and front kelp layers (slow and fast),
// the distance meter and the icons of the radar, bait and rod in use.
#include <algorithm>
#include <cmath>

#include "assets/common/ColourMix.hpp"
#include "assets/common/Palette.hpp"
#include "assets/ruvezuzivevad/BaitPainter.hpp"
#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

namespace {

namespace pal = art::palette;

// The heads-up pieces keep to a strip along the top edge, above the highest
// tunnel (y 40) and the highest fish, and clear of the band the bait moves in
// (MinigameArtSizes): nothing of theirs ever hides what the player steers past.
// The meter: a bar whose origin is its right end, shrinking towards it.
constexpr double BACK_X = 150, BACK_Y = 5, BACK_W = 236, BACK_H = 28;
constexpr double METER_RIGHT = BACK_X + 212, METER_Y = BACK_Y + BACK_H / 2, METER_WIDTH = 160;
// The icons are drawn on 40-px slots and shown at three quarters of that.
constexpr double ICON_Y = 20, ICON_SCALE = 0.75;

// A background part holding one kelp layer. The still part's water is the rear
// layer's own drawing (it knows the trip's water), so it draws none beneath.
std::shared_ptr<rt::DisplayObject> layerHolder(const char* layerClass) {
  auto holder = std::make_shared<rt::Sprite>();
  if (auto layer = rt::ClassRegistry::instance().create(layerClass)) holder->addChild(layer);
  holder->setMouseChildren(false);
  return holder;
}

void paintMeterBack(rt::Graphics& g) {
  g.lineStyle(2, pal::PANEL_EDGE);
  g.beginFill(pal::PANEL, 0.85);
  g.drawRoundRect(BACK_X + 1, BACK_Y + 1, BACK_W - 2, BACK_H - 2, 13);
  g.endFill();
  g.noLine();
  g.beginFill(0x2A5A7A, 0.35);
  g.drawRoundRect(METER_RIGHT - METER_WIDTH - 2, METER_Y - 7, METER_WIDTH + 4, 14, 7);
  g.endFill();
  // The goal flag at the bar's right end.
  g.lineStyle(2, pal::WOOD_DARK);
  g.moveTo(METER_RIGHT + 6, METER_Y + 9);
  g.lineTo(METER_RIGHT + 6, METER_Y - 10);
  g.noLine();
  g.beginFill(pal::BUTTON_RED);
  g.drawPolygon({METER_RIGHT + 7, METER_Y - 10, METER_RIGHT + 16, METER_Y - 6, METER_RIGHT + 7, METER_Y - 2});
  g.endFill();
}

void paintMeterBar(rt::Graphics& g) {
  g.beginLinearGradient({{0, 0x9BE15D}, {1, pal::BUTTON_GREEN}}, 0, -5, 0, 5);
  g.drawRoundRect(-METER_WIDTH, -5, METER_WIDTH, 10, 5);
  g.endFill();
  g.beginFill(0xFFFFFF, 0.35);
  g.drawRoundRect(-METER_WIDTH + 3, -4, METER_WIDTH - 6, 3, 1.5);
  g.endFill();
}

void paintMeterFollower(rt::Graphics& g) {
  // A little bobber riding the bar's end.
  g.lineStyle(1.5, 0x5A1A10);
  g.beginFill(0xFFFFFF);
  g.drawCircle(0, 0, 8);
  g.endFill();
  g.beginFill(pal::BUTTON_RED);
  g.moveTo(-8, 0);
  g.curveTo(-8, -8, 0, -8);
  g.curveTo(8, -8, 8, 0);
  g.lineTo(-8, 0);
  g.endFill();
  g.noLine();
}

void iconSlot(rt::Graphics& g) {
  g.lineStyle(2, pal::PANEL_EDGE);
  g.beginFill(pal::PANEL, 0.85);
  g.drawRoundRect(-20, -20, 40, 40, 10);
  g.endFill();
  g.noLine();
}

// Radar 0 (none) to 3: a sonar screen with the gem of its kind.
void paintRadar(rt::Graphics& g, int radarId) {
  iconSlot(g);
  static constexpr std::uint32_t gems[4] = {0x9AA4AD, 0x3E7BE0, 0xF2C230, 0xD9203A};
  if (radarId == 0) {
    g.lineStyle(2, 0x9AA4AD, 0.7);
    g.drawCircle(0, 0, 11);
    g.moveTo(-8, 8);
    g.lineTo(8, -8);
    g.noLine();
    return;
  }
  g.lineStyle(1.5, 0x1E3A2A);
  g.beginRadialGradient({{0, 0x7CF2A0}, {1, 0x1E6A40}}, 0, 0, 13);
  g.drawCircle(0, 0, 13);
  g.endFill();
  g.lineStyle(1, 0xCFFFE0, 0.7);
  g.drawCircle(0, 0, 8);
  g.moveTo(0, 0);
  g.lineTo(9, -9);
  g.noLine();
  g.lineStyle(1, 0xFFFFFF);
  g.beginFill(gems[radarId]);
  g.drawPolygon({10, 6, 15, 10, 10, 16, 5, 10});
  g.endFill();
  g.noLine();
}

// Rod 1 (the regular rod) to 4: a rod across the slot, its colours by kind.
void paintRod(rt::Graphics& g, int rodId) {
  iconSlot(g);
  static constexpr std::uint32_t blank[4] = {0xA8703F, 0x8A2E22, 0x2F6FC0, 0x2A2A2A};
  static constexpr std::uint32_t grip[4] = {0x6E4423, 0x4A1A12, 0x1A3A6A, 0xD8A820};
  g.lineStyle(3, blank[rodId - 1]);
  g.moveTo(-14, 14);
  g.lineTo(14, -14);
  g.lineStyle(5, grip[rodId - 1]);
  g.moveTo(-14, 14);
  g.lineTo(-6, 6);
  g.noLine();
  g.beginFill(0xC9CED6);
  g.drawCircle(-4, 9, 3.5);
  g.endFill();
  g.lineStyle(1, 0xFFFFFF, 0.8);
  g.moveTo(14, -14);
  g.lineTo(14, 4);
  g.noLine();
}

std::shared_ptr<rt::DisplayObject> iconClip(int frames, std::function<void(rt::Graphics&, int)> paint, int first) {
  auto clip = std::make_shared<rt::MovieClip>();
  for (int f = 1; f <= frames; ++f)
    clip->placeShape(f, f, [paint, f, first](rt::Graphics& g) { paint(g, f - 1 + first); });
  clip->stop();
  return clip;
}

void paintManager(rt::MovieClip& mc) {
  mc.place(1, 1, "backgroundBlue_mc", [] { return layerHolder("ruvezuzivevad.KelpBackgroundRear"); });
  mc.place(1, 1, "background3_mc", [] { return layerHolder("ruvezuzivevad.KelpBackgroundMiddle"); });
  mc.place(1, 1, "background2_mc", [] { return layerHolder("ruvezuzivevad.KelpBackgroundFront"); });
  mc.placeShape(1, 1, [](rt::Graphics& g) {  // the surface glinting at the top edge
    g.beginLinearGradient({{0, 0xFFFFFF, 0.45}, {1, 0xFFFFFF, 0}}, 0, 0, 0, 14);
    g.drawRect(0, 0, 800, 14);
    g.endFill();
  });
  mc.place(1, 1, "distanceMeterBack_mc", [] {
    auto back = std::make_shared<rt::Sprite>();
    paintMeterBack(back->graphics());
    rt::TextFormat f;
    f.size = 11;
    f.bold = true;
    f.color = pal::TEXT_DARK;
    auto label = std::make_shared<rt::TextField>("DIST", f, 40, 16);
    label->setPosition(BACK_X + 10, BACK_Y + 6);
    back->addChild(label);
    return back;
  });
  mc.place(1, 1, "distanceMeter_mc", [] {
    auto bar = std::make_shared<rt::Shape>();
    paintMeterBar(bar->graphics());
    return bar;
  }, rt::Placement{METER_RIGHT, METER_Y});
  mc.place(1, 1, "distanceMeterFollower_mc", [] {
    auto marker = std::make_shared<rt::Shape>();
    paintMeterFollower(marker->graphics());
    return marker;
  }, rt::Placement{METER_RIGHT - METER_WIDTH, METER_Y});
  mc.place(1, 1, "radar_mc", [] { return iconClip(4, paintRadar, 0); }, rt::Placement{706, ICON_Y, ICON_SCALE, ICON_SCALE});
  mc.place(1, 1, "bait_mc", [] {
    return iconClip(5, [](rt::Graphics& g, int bait) {
      iconSlot(g);
      art::paintBait(g, bait, 0, 0, 0.9);
    }, 1);
  }, rt::Placement{742, ICON_Y, ICON_SCALE, ICON_SCALE});
  mc.place(1, 1, "rod_mc", [] { return iconClip(4, paintRod, 1); }, rt::Placement{778, ICON_Y, ICON_SCALE, ICON_SCALE});
  mc.stop();
}

RT_REGISTER_ART("ruvezuzivevad.RuvezuZivevadManager", paintManager);

}  // namespace
