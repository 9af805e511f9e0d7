#include "assets/core/AppIconArt.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "runtime/display/Shape.hpp"

namespace art {

namespace {

// The goldfish: orange on blue reads at every size, and its round body keeps its shape at 16 px.
constexpr int ICON_FISH = 8;

// How the icon is laid out from a size on. Small icons are a badge and a big,
// level fish: a rim's edge, waves, bubbles or a line would be mud there.
struct Layout {
  int fromSize;
  double fishLength;  // of the side
  double tilt;        // degrees, nose up
  double fishX, fishY;
  bool detailed;      // the rim's dark edge, the shadow, waves and bubbles
  bool line;
};
constexpr Layout LAYOUTS[] = {
    {0, 0.80, 0, 0.50, 0.50, false, false},
    {32, 0.70, -8, 0.50, 0.51, false, false},
    {48, 0.58, -12, 0.51, 0.53, true, false},
    {64, 0.58, -12, 0.51, 0.53, true, true},
};

const Layout& layoutFor(int size) {
  const Layout* chosen = &LAYOUTS[0];
  for (const Layout& l : LAYOUTS)
    if (size >= l.fromSize) chosen = &l;
  return *chosen;
}

// All lengths are fractions of the icon's side.
constexpr double CX = 0.5, CY = 0.485, RADIUS = 0.465;

void paintBadge(rt::Graphics& g, double s, bool detailed) {
  g.noLine();
  if (detailed) {
    g.beginFill(palette::SHADOW, 0.22);
    g.drawCircle(CX * s, (CY + 0.02) * s, RADIUS * s);
    g.endFill();
    g.beginFill(palette::GOLD_DARK);
    g.drawCircle(CX * s, CY * s, RADIUS * s);
    g.endFill();
  }
  g.beginFill(palette::GOLD);
  g.drawCircle(CX * s, CY * s, (detailed ? RADIUS - 0.018 : RADIUS) * s);
  g.endFill();
  const double water = (detailed ? RADIUS - 0.06 : RADIUS - 0.085) * s;
  g.beginRadialGradient({{0, palette::WATER_LIGHT, 1}, {0.55, palette::WATER_MID, 1}, {1, palette::WATER_DEEP, 1}},
                        CX * s, CY * s, water * 1.05, (CX - 0.12) * s, (CY - 0.16) * s);
  g.drawCircle(CX * s, CY * s, water);
  g.endFill();
}

// Two soft swells across the lower water, ending inside the rim.
void paintWaves(rt::Graphics& g, double s) {
  for (auto [y, alpha] : {std::pair{0.74, 0.35}, std::pair{0.81, 0.25}}) {
    const double half = std::sqrt(std::pow(RADIUS - 0.1, 2) - std::pow(y - CY, 2));
    const double x0 = CX - half, x1 = CX + half, step = (x1 - x0) / 4;
    g.lineStyle(0.018 * s, palette::FOAM, alpha);
    g.moveTo(x0 * s, y * s);
    for (int i = 0; i < 4; ++i)
      g.curveTo((x0 + step * (i + 0.5)) * s, (y + (i % 2 ? 0.025 : -0.025)) * s, (x0 + step * (i + 1)) * s, y * s);
  }
  g.noLine();
}

void paintBubbles(rt::Graphics& g, double s) {
  g.lineStyle(0.014 * s, palette::FOAM, 0.9);
  for (auto [x, y, r] : {std::tuple{0.27, 0.33, 0.030}, std::tuple{0.22, 0.24, 0.022}, std::tuple{0.26, 0.17, 0.015}})
    g.drawCircle(x * s, y * s, r * s);
  g.noLine();
}

// The line drops from the rim to a hook that has caught the fish's lip.
void paintLine(rt::Graphics& g, double s, double mouthX, double mouthY) {
  g.lineStyle(std::max(1.0, 0.008 * s), palette::FOAM, 0.85);
  g.moveTo(mouthX * s, (CY - RADIUS + 0.07) * s);
  g.lineTo(mouthX * s, (mouthY - 0.035) * s);
  g.lineStyle(std::max(1.5, 0.016 * s), palette::ROCK);
  g.moveTo(mouthX * s, (mouthY - 0.04) * s);
  g.lineTo(mouthX * s, (mouthY + 0.01) * s);
  g.curveTo(mouthX * s, (mouthY + 0.045) * s, (mouthX - 0.03) * s, (mouthY + 0.04) * s);
  g.curveTo((mouthX - 0.045) * s, (mouthY + 0.03) * s, (mouthX - 0.04) * s, (mouthY + 0.005) * s);
  g.noLine();
}

}  // namespace

std::shared_ptr<rt::MovieClip> makeAppIcon(int size) {
  const double s = size;
  const Layout& layout = layoutFor(size);
  auto mc = std::make_shared<rt::MovieClip>();

  auto badge = std::make_shared<rt::Shape>();
  paintBadge(badge->graphics(), s, layout.detailed);
  if (layout.detailed) {
    paintWaves(badge->graphics(), s);
    paintBubbles(badge->graphics(), s);
  }
  mc->addChild(badge);

  const rt::Rect box = fishBox(ICON_FISH, FISH_SIZE_NORMAL);
  auto fish = std::make_shared<rt::Shape>();
  paintFish(fish->graphics(), ICON_FISH, FISH_SIZE_NORMAL, FishPose{0, 0, layout.fishLength * s / box.width, true, 0.3});
  fish->setPosition(layout.fishX * s, layout.fishY * s);
  fish->setRotation(layout.tilt);
  mc->addChild(fish);

  if (layout.line) {
    auto line = std::make_shared<rt::Shape>();
    // The snout: the box's right end, turned with the fish.
    const double a = layout.tilt * M_PI / 180, half = layout.fishLength / 2 * 0.98;
    paintLine(line->graphics(), s, layout.fishX + half * std::cos(a), layout.fishY + half * std::sin(a) + 0.015);
    mc->addChild(line);
  }
  return mc;
}

}  // namespace art
