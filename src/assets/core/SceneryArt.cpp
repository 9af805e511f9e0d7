/*
 * Draws pieces of outdoor scenery as layers of fills and strokes on a Graphics that the caller
 * passes in. The functions share no state and don't call one another, so the order of the caller's
 * calls decides what covers what; sky and sea fill the full 800 width and have to come first.
 * Clouds, island and boat are offsets times a scale around an anchor point. Each function returns
 * with the pen switched off.
 */
#include "assets/core/SceneryArt.hpp"

#include <cmath>
#include <random>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"

namespace art::scenery {

namespace w = art::widgets;

void paintSkyAndSea(rt::Graphics& g, double horizonY, double height) {
  g.noLine();
  g.beginLinearGradient({{0, palette::SKY_TOP}, {0.75, palette::SKY_BOTTOM}, {1, 0xFFE9C4}}, 0, 0, 0, horizonY);
  g.drawRect(0, 0, 800, horizonY);
  g.endFill();
  // The stops move with the horizon: for 300 and a height of 480, WATER_MID falls at 300 + 0.45 *
  // 180 = 381. horizonY has to stay smaller than height, or the sea gets no depth.
  g.beginLinearGradient({{0, palette::WATER_LIGHT}, {0.45, palette::WATER_MID}, {1, palette::WATER_DEEP}}, 0,
                        horizonY, 0, height);
  g.drawRect(0, horizonY, 800, height - horizonY);
  g.endFill();
  // The bright band where the sky meets the sea.
  g.beginLinearGradient({{0, 0xFFFFFF, 0.55}, {1, 0xFFFFFF, 0}}, 0, horizonY, 0, horizonY + 14);
  g.drawRect(0, horizonY, 800, 14);
  g.endFill();
}

void paintSun(rt::Graphics& g, double cx, double cy, double r) {
  g.noLine();
  // The halo goes down before the disc so that it doesn't tint it. For r = 46 it reaches out to
  // 119.6, and it is still about half opaque at the disc's rim, so the glow seems to start there.
  g.beginRadialGradient({{0, 0xFFF6C8, 0.9}, {0.45, 0xFFE38A, 0.45}, {1, 0xFFE38A, 0}}, cx, cy, r * 2.6);
  g.drawCircle(cx, cy, r * 2.6);
  g.endFill();
  g.beginRadialGradient({{0, 0xFFFBE6}, {0.7, 0xFFE066}, {1, 0xFFC93C}}, cx, cy, r);
  g.drawCircle(cx, cy, r);
  g.endFill();
}

void paintCloud(rt::Graphics& g, double cx, double cy, double s) {
  g.noLine();
  g.beginFill(0x9FCFE6, 0.45);
  g.drawEllipse(cx - 70 * s, cy + 6 * s, 150 * s, 34 * s);
  g.endFill();
  // Each puff is its own fill: overlapping parts of one fill would cancel out.
  auto puff = [&](double x, double y, double r) {
    // The gradient's ends depend on the cloud and not on the puff, so the puffs and the base bar
    // shade as one body.
    g.beginLinearGradient({{0, 0xFFFFFF}, {1, 0xE4F4FC}}, 0, cy - 40 * s, 0, cy + 30 * s);
    g.drawCircle(x, y, r);
    g.endFill();
  };
  puff(cx - 34 * s, cy, 26 * s);
  puff(cx + 4 * s, cy - 14 * s, 34 * s);
  puff(cx + 42 * s, cy + 2 * s, 24 * s);
  g.beginLinearGradient({{0, 0xFFFFFF}, {1, 0xE4F4FC}}, 0, cy - 40 * s, 0, cy + 30 * s);
  g.drawRoundRect(cx - 66 * s, cy, 134 * s, 28 * s, 14 * s);
  g.endFill();
}

void paintIsland(rt::Graphics& g, double cx, double y, double s) {
  g.noLine();
  g.beginLinearGradient({{0, palette::GRASS}, {1, palette::GRASS_SHADE}}, 0, y - 40 * s, 0, y);
  g.moveTo(cx - 120 * s, y);
  g.cubicCurveTo(cx - 80 * s, y - 44 * s, cx + 70 * s, y - 50 * s, cx + 130 * s, y);
  g.lineTo(cx - 120 * s, y);
  g.endFill();
  g.beginFill(palette::SAND);
  g.moveTo(cx - 130 * s, y);
  g.cubicCurveTo(cx - 100 * s, y - 12 * s, cx + 100 * s, y - 14 * s, cx + 140 * s, y);
  g.lineTo(cx - 130 * s, y);
  g.endFill();
  // A palm leaning over the beach.
  double bx = cx + 40 * s, by = y - 30 * s, tx = cx + 62 * s, ty = y - 110 * s;
  // The trunk starts 30 * s above the water line, just inside the hill, which is about 33 * s high
  // there; starting higher would leave a gap.
  g.lineStyle(7 * s, palette::WOOD_DARK);
  g.moveTo(bx, by);
  g.curveTo(bx + 2 * s, by - 50 * s, tx, ty);
  g.noLine();
  const double leaves[5][2] = {{-60, 10}, {-40, -22}, {10, -30}, {50, -12}, {62, 16}};
  for (auto& l : leaves) {
    g.beginFill(palette::GRASS_SHADE);
    g.moveTo(tx, ty);
    g.curveTo(tx + l[0] * 0.6 * s, ty + (l[1] - 26) * s, tx + l[0] * s, ty + l[1] * s);
    g.curveTo(tx + l[0] * 0.5 * s, ty + (l[1] - 6) * s, tx, ty);
    g.endFill();
  }
  g.beginFill(palette::WOOD);
  g.drawCircle(tx - 4 * s, ty + 4 * s, 4 * s);
  g.drawCircle(tx + 4 * s, ty + 5 * s, 4 * s);
  g.endFill();
}

void paintWaves(rt::Graphics& g, double top, double bottom, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> ux(0, 800), uy(0, 1), ul(18, 46);
  for (int i = 0; i < 26; ++i) {
    double t = uy(rng);
    // Squaring t crowds the strokes towards the horizon: between 300 and 480, t = 0.5 gives 310 +
    // 0.25 * 164 = 351. The same t makes nearer strokes longer, thicker and fainter. bottom - top
    // has to exceed 16, or the spread turns upwards.
    double y = top + 10 + t * t * (bottom - top - 16);
    double x = ux(rng), len = ul(rng) * (0.5 + t);
    g.lineStyle(1.5 + t * 1.5, palette::FOAM, 0.35 + 0.3 * (1 - t));
    g.moveTo(x - len / 2, y);
    g.curveTo(x, y - 4 - 3 * t, x + len / 2, y);
  }
  g.noLine();
}

void paintBoatWithFisherman(rt::Graphics& g, double cx, double wy, double s) {
  // Fisherman: body, head, hat, arm holding the rod.
  double px = cx + 8 * s, py = wy - 30 * s;
  g.noLine();
  g.beginFill(palette::BUTTON_BLUE);
  g.drawRoundRect(px - 13 * s, py - 34 * s, 26 * s, 38 * s, 9 * s);
  g.endFill();
  g.beginFill(0xF2C29B);
  g.drawCircle(px, py - 46 * s, 12 * s);
  g.endFill();
  g.beginFill(palette::GOLD);
  g.drawEllipse(px - 20 * s, py - 58 * s, 40 * s, 9 * s);
  g.drawRoundRect(px - 11 * s, py - 70 * s, 22 * s, 15 * s, 6 * s);
  g.endFill();
  g.beginFill(palette::TEXT_DARK);
  g.drawCircle(px + 5 * s, py - 47 * s, 1.8 * s);
  g.endFill();
  // Rod and line out over the water.
  g.lineStyle(3 * s, palette::WOOD_DARK);
  g.moveTo(px + 8 * s, py - 22 * s);
  g.lineTo(px + 96 * s, py - 98 * s);
  g.lineStyle(1.2, 0xFFFFFF, 0.85);
  g.moveTo(px + 96 * s, py - 98 * s);
  // The line ends at wy + 6 * s, inside the float drawn later around wy + 4 * s, so the two stay
  // joined at any scale.
  g.curveTo(px + 150 * s, py - 70 * s, px + 170 * s, wy + 6 * s);
  g.lineStyle(3.5 * s, 0xF2C29B);
  g.moveTo(px + 6 * s, py - 24 * s);
  g.lineTo(px + 14 * s, py - 26 * s);
  g.noLine();
  g.beginFill(palette::BUTTON_RED);
  g.drawCircle(px + 170 * s, wy + 4 * s, 4 * s);
  g.endFill();
  // Hull.
  g.lineStyle(2.5 * s, palette::WOOD_DARK);
  g.beginLinearGradient({{0, palette::WOOD}, {1, w::shade(palette::WOOD, -0.3)}}, 0, wy - 16 * s, 0, wy + 14 * s);
  g.moveTo(cx - 70 * s, wy - 16 * s);
  g.lineTo(cx + 74 * s, wy - 16 * s);
  g.curveTo(cx + 62 * s, wy + 14 * s, cx + 30 * s, wy + 14 * s);
  g.lineTo(cx - 44 * s, wy + 14 * s);
  g.curveTo(cx - 64 * s, wy + 10 * s, cx - 70 * s, wy - 16 * s);
  g.endFill();
  g.lineStyle(3 * s, palette::BUTTON_RED);
  g.moveTo(cx - 66 * s, wy - 9 * s);
  g.lineTo(cx + 70 * s, wy - 9 * s);
  g.noLine();
  g.beginFill(palette::FOAM, 0.7);
  // The foam comes last and is wider than the hull, 180 * s against 144 * s, so it covers the keel
  // and sets the boat into the water.
  g.drawEllipse(cx - 86 * s, wy + 8 * s, 180 * s, 12 * s);
  g.endFill();
}

}  // namespace art::scenery
