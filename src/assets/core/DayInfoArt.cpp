// The day display: a navy pill with a gold rim, the day dial at its left end
// and "DAY n" in bold white. Centred on its origin, about 180 × 56.
#include <cmath>
#include <numbers>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {
using namespace art;
namespace w = art::widgets;

constexpr double DIAL_R = 24;
constexpr std::uint32_t NIGHT = 0x1B2F5C;
constexpr std::uint32_t SUN = 0xFFC93C;

// The right half of a disc (x >= 0), as a polygon.
void halfDisc(rt::Graphics& g, double r) {
  std::vector<double> pts{0, 0};
  for (int i = 0; i <= 32; ++i) {
    double a = (-90 + 180.0 * i / 32) * std::numbers::pi / 180;
    pts.push_back(r * std::cos(a));
    pts.push_back(r * std::sin(a));
  }
  g.drawPolygon(pts);
}

std::shared_ptr<rt::Shape> sunHalf() {
  auto s = std::make_shared<rt::Shape>();
  auto& g = s->graphics();
  g.beginRadialGradient({{0, 0xFFF1A8}, {0.7, SUN}, {1, 0xF59E1B}}, 0, 0, DIAL_R);
  halfDisc(g, DIAL_R);
  g.endFill();
  return s;
}

void paintCircularLoader(rt::MovieClip& mc) {
  auto back = std::make_shared<rt::Shape>();
  {
    auto& g = back->graphics();
    g.beginFill(palette::SHADOW, 0.3);
    g.drawCircle(1, 3, DIAL_R + 5);
    g.endFill();
    g.beginRadialGradient({{0, w::shade(NIGHT, 0.25)}, {1, w::shade(NIGHT, -0.2)}}, 0, 0, DIAL_R);
    g.drawCircle(0, 0, DIAL_R);
    g.endFill();
  }
  mc.addChild(back);
  auto first = sunHalf();
  first->setName("halfCircular1_mc");
  mc.addChild(first);
  // The cover hides the first disc where it turns through the left half.
  auto cover = std::make_shared<rt::Shape>();
  {
    auto& g = cover->graphics();
    g.beginRadialGradient({{0, w::shade(NIGHT, 0.25)}, {1, w::shade(NIGHT, -0.2)}}, 0, 0, DIAL_R);
    halfDisc(g, DIAL_R + 0.5);
    g.endFill();
  }
  cover->setRotation(180);
  mc.addChild(cover);
  auto second = sunHalf();
  second->setName("halfCircular2_mc");
  mc.addChild(second);
  // Rim, hour ticks and the hub on top.
  auto rim = std::make_shared<rt::Shape>();
  {
    auto& g = rim->graphics();
    g.lineStyle(4, palette::GOLD);
    g.drawCircle(0, 0, DIAL_R + 2);
    g.lineStyle(1.5, palette::GOLD_DARK);
    g.drawCircle(0, 0, DIAL_R + 4.5);
    for (int i = 0; i < 12; ++i) {
      double a = i * 30 * std::numbers::pi / 180;
      double r0 = i % 3 == 0 ? DIAL_R - 6 : DIAL_R - 3;
      g.lineStyle(i % 3 == 0 ? 2 : 1, 0xFFFFFF, 0.7);
      g.moveTo(r0 * std::cos(a), r0 * std::sin(a));
      g.lineTo((DIAL_R - 0.5) * std::cos(a), (DIAL_R - 0.5) * std::sin(a));
    }
    g.noLine();
    g.beginFill(palette::GOLD_DARK);
    g.drawCircle(0, 0, 5);
    g.endFill();
    g.beginFill(0xFFF6D0);
    g.drawCircle(-1, -1, 3);
    g.endFill();
  }
  mc.addChild(rim);
}

void paintDayInfo(rt::MovieClip& mc) {
  auto plaque = std::make_shared<rt::Shape>();
  {
    auto& g = plaque->graphics();
    g.beginFill(palette::SHADOW, 0.28);
    g.drawRoundRect(-72, -17, 166, 42, 21);
    g.endFill();
    g.lineStyle(3, palette::GOLD);
    g.beginLinearGradient({{0, 0x3A5FA8}, {1, 0x1D3566}}, 0, -20, 0, 20);
    g.drawRoundRect(-76, -20, 166, 40, 20);
    g.endFill();
    g.noLine();
    g.beginLinearGradient({{0, 0xFFFFFF, 0.35}, {1, 0xFFFFFF, 0}}, 0, -17, 0, -2);
    g.drawRoundRect(-40, -17, 124, 14, 7);
    g.endFill();
  }
  mc.addChild(plaque);
  // The dial is a game class; it is made by its registered name.
  auto dial = rt::ClassRegistry::instance().create("core.CircularLoader");
  if (!dial) dial = std::make_shared<rt::MovieClip>();
  dial->setName("circularLoader_mc");
  dial->setPosition(-62, 0);
  mc.addChild(dial);
  auto text = w::makeText("DAY 1", w::labelStyle(22, palette::TEXT_LIGHT), 27, 0, 116, 28);
  text->setName("day_txt");
  mc.addChild(text);
  mc.setMouseChildren(false);
}

RT_REGISTER_ART("core.CircularLoader", paintCircularLoader);
RT_REGISTER_ART("core.DayInfo", paintDayInfo);
}  // namespace
