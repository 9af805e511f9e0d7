// The 32 barrier holders, Barrier<N> with N = (water - 1) * 10 + n: lower ones
// (n 1..4) rise from the bottom, upper ones (n 6..9) hang from the top. Each
// water has its own look: the lake's reeds and logs, the river's rocks, the
// beach's coral and the ocean's wrecks and ice. Every drawing is a row of the
// table below painted by one of a few shape makers, and fills a box 60 px wide
// centred on the origin, 440 px (upper) or 300 px (lower) down from it.
//
// The makers draw in "tip" coordinates: t = 0 at the tunnel's edge, growing away
// from the tunnel to the barrier's root, so the same maker serves both kinds.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/ruvezuzivevad/FitDrawing.hpp"
#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

enum class Shape { Reeds, Log, Stump, Boulders, Pillar, Bricks, Roots, Coral, Brain, Fan, Post, Mast, Hull, Ice,
                   Anchor };

struct BarrierRow {
  int number;
  Shape shape;
  std::uint32_t main, shade, light, accent;
};

// Colours by water: lake greens and browns, river greys, beach corals, ocean wood and ice.
const std::vector<BarrierRow> kBarriers = {
    {1, Shape::Reeds, 0x5E9A3A, 0x3D6B25, 0x9CCB6A, 0x7A4A22},
    {2, Shape::Log, 0x8A5A30, 0x5E3A1C, 0xB58556, 0x6B8F3A},
    {3, Shape::Stump, 0x7A5030, 0x4E321A, 0xA77A4E, 0x5F8F36},
    {4, Shape::Roots, 0x6E8C3E, 0x44602A, 0xA6C46E, 0xE9F0D0},
    {6, Shape::Log, 0x7E5430, 0x54361C, 0xAD7D4E, 0x6B8F3A},
    {7, Shape::Roots, 0x8A6238, 0x5A3E22, 0xB48A5C, 0x6B8F3A},
    {8, Shape::Reeds, 0x4F8A34, 0x34602A, 0x8CBF5E, 0x6B4420},
    {9, Shape::Stump, 0x6E4A2A, 0x47301A, 0x9C7048, 0x58863A},
    {11, Shape::Boulders, 0x8E9AA3, 0x5E6A74, 0xC2CCD3, 0x5C8A4A},
    {12, Shape::Pillar, 0x7F8B95, 0x55606A, 0xB4BEC6, 0x5C8A4A},
    {13, Shape::Bricks, 0x9A8C7A, 0x6A5E50, 0xC9BCA8, 0x5C8A4A},
    {14, Shape::Boulders, 0x77838C, 0x4E5860, 0xA9B4BC, 0x6E9A50},
    {16, Shape::Pillar, 0x86929B, 0x5A656E, 0xBAC4CB, 0x5C8A4A},
    {17, Shape::Boulders, 0x8A969F, 0x5C6770, 0xBEC8CF, 0x4F7D40},
    {18, Shape::Bricks, 0x948674, 0x64584A, 0xC4B6A2, 0x5C8A4A},
    {19, Shape::Roots, 0x6F7A82, 0x4A545C, 0xA3AEB6, 0x5C8A4A},
    {21, Shape::Coral, 0xF27A6B, 0xC4544A, 0xFFB2A6, 0xFFE08A},
    {22, Shape::Brain, 0xE9A23B, 0xB87A22, 0xFFD07A, 0xC2543F},
    {23, Shape::Fan, 0xB94FC0, 0x7E2E86, 0xE39AE8, 0xFFD2F4},
    {24, Shape::Coral, 0xFF9A3C, 0xC86E22, 0xFFC98C, 0xFFF2B0},
    {26, Shape::Post, 0x9C7A52, 0x6A5034, 0xC7A57A, 0xEDE6D6},
    {27, Shape::Coral, 0xE8617A, 0xB23E56, 0xFF9FB2, 0xFFE08A},
    {28, Shape::Brain, 0x5FB8A6, 0x3A8676, 0x9DE0D2, 0xF2F7C8},
    {29, Shape::Fan, 0xF0655A, 0xB8423A, 0xFFA39A, 0xFFE0B0},
    {31, Shape::Mast, 0x6E4E32, 0x47321F, 0x9C7650, 0xD8CFB8},
    {32, Shape::Hull, 0x5E4630, 0x3C2C1E, 0x8A6C4C, 0x4F7A6A},
    {33, Shape::Ice, 0xCFEFFF, 0x8CC6E6, 0xF6FDFF, 0x5FA8D8},
    {34, Shape::Mast, 0x5A4430, 0x3A2C1E, 0x86684A, 0xB8B09A},
    {36, Shape::Ice, 0xD6F2FF, 0x94CCEA, 0xFAFEFF, 0x64ADDC},
    {37, Shape::Anchor, 0x5E6770, 0x3B424A, 0x9AA4AD, 0x8A5A3A},
    {38, Shape::Ice, 0xC4E9FA, 0x80BCDF, 0xF2FBFF, 0x5A9ED0},
    {39, Shape::Hull, 0x6A4E34, 0x442F1E, 0x967452, 0x4F7A6A},
};

constexpr double HALF_BOX = 30;

// Tip coordinates onto the holder: upper drawings end at y 440, lower ones start at 0.
struct Tip {
  rt::Graphics& g;
  bool upper;
  double length;
  double Y(double t) const { return upper ? art::minigame::UPPER_BARRIER_HEIGHT - t : t; }
  void move(double x, double t) { g.moveTo(x, Y(t)); }
  void line(double x, double t) { g.lineTo(x, Y(t)); }
  void curve(double cx, double ct, double x, double t) { g.curveTo(cx, Y(ct), x, Y(t)); }
  void circle(double x, double t, double r) { g.drawCircle(x, Y(t), r); }
  void ellipse(double x, double t, double w, double h) {
    g.drawEllipse(x - w / 2, Y(t) - h / 2, w, h);
  }
  void rect(double x0, double t0, double x1, double t1) {
    double a = Y(t0), b = Y(t1);
    g.drawRect(x0, std::min(a, b), x1 - x0, std::abs(b - a));
  }
};

double wobble(int seed, double t) {
  return std::sin(t * 0.045 + seed) * 3 + std::sin(t * 0.13 + seed * 2.1) * 1.5;
}

void shadedColumn(Tip& p, const BarrierRow& r, double halfWidth, double tipRound) {
  // A body that narrows slightly at the tip, lit from the left.
  p.g.lineStyle(2, r.shade);
  p.g.beginLinearGradient({{0, r.light}, {0.45, r.main}, {1, r.shade}}, -halfWidth, 0, halfWidth, 0);
  const int n = 14;
  p.move(-halfWidth * 0.8, 0);
  p.curve(0, -tipRound, halfWidth * 0.8, 0);
  for (int i = 1; i <= n; ++i) {
    double t = p.length * i / n;
    p.line(std::min(HALF_BOX - 2, halfWidth + wobble(r.number, t) * 0.4), t);
  }
  for (int i = n; i >= 1; --i) {
    double t = p.length * i / n;
    p.line(std::max(-HALF_BOX + 2, -halfWidth + wobble(r.number + 3, t) * 0.4), t);
  }
  p.line(-halfWidth * 0.8, 0);
  p.g.endFill();
  p.g.noLine();
}

void paintReeds(Tip& p, const BarrierRow& r) {
  for (int i = 0; i < 7; ++i) {
    double x0 = -16 + i * 5.3, lean = (i % 2 ? 1 : -1) * (3 + i % 3);
    double tip = 4 + (i * 37 % 5) * 6;
    p.g.lineStyle(1, r.shade);
    p.g.beginFill(i % 2 ? r.main : r.light);
    p.move(x0 - 2.5, p.length);
    p.curve(x0 + lean, p.length * 0.5, x0 + lean * 0.5, tip);
    p.curve(x0 + lean, p.length * 0.5, x0 + 2.5, p.length);
    p.g.endFill();
  }
  // Cattail heads at the tip.
  p.g.lineStyle(1, 0x3A2410);
  p.g.beginFill(r.accent);
  for (double x : {-9.0, 4.0, 13.0}) p.ellipse(x, 22 + std::abs(x), 7, 22);
  p.g.endFill();
  p.g.noLine();
}

void paintLog(Tip& p, const BarrierRow& r) {
  shadedColumn(p, r, 19, 10);
  p.g.lineStyle(1.5, r.shade, 0.8);
  for (int i = 0; i < 9; ++i) {  // bark lines
    double x = -13 + i * 3.2, t0 = 20 + (i * 53 % 60);
    p.move(x, t0);
    p.line(x + 1.5, t0 + 90 + (i * 31 % 80));
  }
  p.g.noLine();
  // End grain at the tip and moss patches.
  p.g.lineStyle(1.5, r.shade);
  p.g.beginFill(r.light);
  p.ellipse(0, 4, 30, 9);
  p.g.endFill();
  p.g.noLine();
  p.g.beginFill(r.accent, 0.85);
  for (double t : {80.0, 190.0, 260.0}) p.ellipse(-8 + std::fmod(t, 17), t, 16, 26);
  p.g.endFill();
  // A broken branch.
  p.g.lineStyle(2, r.shade);
  p.g.beginFill(r.main);
  p.g.drawPolygon({17, p.Y(120), 29, p.Y(100), 28, p.Y(108), 17, p.Y(134)});
  p.g.endFill();
  p.g.noLine();
}

void paintStump(Tip& p, const BarrierRow& r) {
  shadedColumn(p, r, 15, 6);
  // Roots fanning out towards the root end.
  p.g.lineStyle(2, r.shade);
  p.g.beginFill(r.main);
  double t = p.length;
  p.g.drawPolygon({-15, p.Y(t - 70), -28, p.Y(t - 10), -20, p.Y(t), 0, p.Y(t - 30), 20, p.Y(t), 28, p.Y(t - 12),
                   15, p.Y(t - 70)});
  p.g.endFill();
  p.g.noLine();
  p.g.beginFill(r.accent, 0.8);
  for (int i = 0; i < 5; ++i) p.ellipse(-6 + (i % 3) * 6, 30 + i * 45, 12, 18);
  // Tree rings at the cut end.
  p.g.lineStyle(1, r.shade);
  p.g.beginFill(r.light);
  p.ellipse(0, 3, 26, 6);
  p.g.endFill();
  p.g.noLine();
}

void paintRoots(Tip& p, const BarrierRow& r) {
  // Tangled strands, thick at the root end and thin at the tip, with a few clinging stones.
  for (int i = 0; i < 6; ++i) {
    double x0 = -18 + i * 7, x1 = -10 + (i * 7 % 20);
    p.g.lineStyle(7 - i % 3 * 1.5, i % 2 ? r.main : r.shade);
    p.move(x0, p.length);
    p.curve(x1 + (i % 2 ? 12 : -12), p.length * 0.45, x1 * 0.6, 6 + i * 4);
  }
  p.g.noLine();
  p.g.lineStyle(1, r.shade);
  p.g.beginFill(r.light);
  for (int i = 0; i < 4; ++i) p.ellipse(-10 + i * 7, 40 + i * 60, 12 - i, 9);
  p.g.endFill();
  p.g.beginFill(r.accent, 0.85);
  for (int i = 0; i < 4; ++i) p.ellipse(8 - i * 6, 110 + i * 50, 10, 14);
  p.g.endFill();
  p.g.noLine();
}

void paintBoulders(Tip& p, const BarrierRow& r) {
  // Rocks of uneven sizes stacked along the barrier.
  double t = 0;
  int i = 0;
  while (t < p.length) {
    double h = 34 + (r.number * 7 + i * 13) % 26;
    double w = 40 + (i * 11 + r.number) % 18;
    double x = ((i % 3) - 1) * 3.0;
    p.g.lineStyle(2, r.shade);
    p.g.beginRadialGradient({{0, r.light}, {0.6, r.main}, {1, r.shade}}, x - w * 0.2, p.Y(t + h * 0.35), w * 0.7);
    p.ellipse(x, std::min(t + h / 2, p.length - h / 2 + 2), std::min(w, 2 * HALF_BOX - 4), h);
    p.g.endFill();
    t += h * 0.8;
    ++i;
  }
  p.g.noLine();
  p.g.beginFill(r.accent, 0.8);  // weed in the cracks
  for (int k = 0; k < 5; ++k) p.ellipse(-14 + k * 7, 28 + k * 52, 8, 12);
  p.g.endFill();
}

void paintPillar(Tip& p, const BarrierRow& r) {
  shadedColumn(p, r, 18, 18);
  p.g.lineStyle(1.5, r.shade, 0.7);
  for (int i = 0; i < 8; ++i) {  // cracks
    double t = 25 + i * 50;
    if (t > p.length - 10) break;
    p.move(-16, t);
    p.line(-4, t + 8);
    p.line(6, t + 2);
  }
  p.g.noLine();
  p.g.beginFill(r.accent, 0.8);
  for (int i = 0; i < 4; ++i) p.ellipse(12 - (i % 2) * 22, 60 + i * 70, 10, 20);
  p.g.endFill();
}

void paintBricks(Tip& p, const BarrierRow& r) {
  // A stone pier of laid blocks.
  p.g.lineStyle(2, r.shade);
  for (int row = 0; row * 22 < p.length; ++row) {
    double t0 = row * 22, t1 = std::min(p.length, t0 + 22);
    double off = row % 2 ? 10 : 0;
    for (double x = -22 - off; x < 22; x += 20) {
      double a = std::max(-22.0, x), b = std::min(22.0, x + 20);
      p.g.beginFill((row + int(x)) % 3 ? r.main : r.light);
      p.rect(a, t0, b, t1);
      p.g.endFill();
    }
  }
  p.g.noLine();
  p.g.beginFill(r.accent, 0.85);
  for (int i = 0; i < 6; ++i) p.ellipse(-18 + (i % 2) * 36, 18 + i * 48, 10, 16);
  p.g.endFill();
}

void paintCoral(Tip& p, const BarrierRow& r) {
  // Staghorn coral: a trunk with branches that fork towards the tip.
  p.g.lineStyle(12, r.main);
  p.move(0, p.length);
  p.line(0, 30);
  for (int i = 0; i < 6; ++i) {
    double t = 30 + i * (p.length - 60) / 6;
    double side = i % 2 ? 1 : -1;
    p.g.lineStyle(7, i % 2 ? r.main : r.shade);
    p.move(0, t + 30);
    p.curve(side * 14, t + 16, side * 24, t);
  }
  p.g.lineStyle(8, r.light);
  p.move(0, 40);
  p.curve(-10, 20, -14, 8);
  p.move(0, 40);
  p.curve(10, 22, 16, 10);
  p.g.noLine();
  p.g.beginFill(r.accent);  // polyps
  for (int i = 0; i < 12; ++i) p.circle(-16 + (i * 7 % 32), 14 + i * (p.length - 30) / 12, 2);
  p.g.endFill();
}

void paintBrain(Tip& p, const BarrierRow& r) {
  // Round brain-coral heads stacked up, each with its winding groove.
  double t = 0;
  int i = 0;
  while (t < p.length) {
    double d = 38 + (i * 9 + r.number) % 14;
    double tc = std::min(t + d / 2, p.length - d / 2 + 2);
    p.g.lineStyle(2, r.shade);
    p.g.beginRadialGradient({{0, r.light}, {0.7, r.main}, {1, r.shade}}, -6, p.Y(tc) - 6, d * 0.6);
    p.ellipse(((i % 2) ? 3 : -3), tc, std::min(d + 6, 2 * HALF_BOX - 4), d);
    p.g.endFill();
    p.g.lineStyle(1.5, r.accent, 0.7);
    p.move(-d * 0.35, tc);
    p.curve(-d * 0.15, tc - d * 0.3, 0, tc);
    p.curve(d * 0.15, tc + d * 0.3, d * 0.35, tc);
    t += d * 0.85;
    ++i;
  }
  p.g.noLine();
}

void paintFan(Tip& p, const BarrierRow& r) {
  // A sea fan: a mesh of fine branches on a stalk.
  p.g.lineStyle(6, r.shade);
  p.move(0, p.length);
  p.line(0, 60);
  p.g.noLine();
  p.g.lineStyle(2, r.main);
  p.g.beginFill(r.main, 0.55);
  p.move(0, 90);
  p.curve(-34, 60, -24, 8);
  p.curve(0, -6, 24, 8);
  p.curve(34, 60, 0, 90);
  p.g.endFill();
  p.g.lineStyle(1.5, r.light, 0.9);
  for (int i = -3; i <= 3; ++i) {
    p.move(0, 90);
    p.curve(i * 6, 50, i * 7, 8 + std::abs(i) * 2);
  }
  for (int k = 0; k < 4; ++k) {
    double t = 20 + k * 18;
    p.move(-22 + k * 3, t);
    p.curve(0, t - 6, 22 - k * 3, t);
  }
  p.g.noLine();
  p.g.beginFill(r.accent);
  for (int i = 0; i < 6; ++i) p.circle(-10 + i * 4, 100 + i * 40, 2.5);
  p.g.endFill();
}

void paintPost(Tip& p, const BarrierRow& r) {
  // A pier post crusted with barnacles and draped with weed.
  p.g.lineStyle(2, r.shade);
  p.g.beginLinearGradient({{0, r.light}, {0.5, r.main}, {1, r.shade}}, -16, 0, 16, 0);
  p.rect(-16, 0, 16, p.length);
  p.g.endFill();
  p.g.lineStyle(2, r.shade, 0.6);
  for (double x : {-8.0, 0.0, 8.0}) { p.move(x, 4); p.line(x, p.length); }
  p.g.noLine();
  p.g.lineStyle(1, 0x8A8272);
  p.g.beginFill(r.accent);
  for (int i = 0; i < 16; ++i) p.circle(-14 + (i * 11 % 28), 8 + i * 24, 3 + i % 3);
  p.g.endFill();
  p.g.noLine();
  p.g.beginFill(0x4F8F4A, 0.85);
  for (int i = 0; i < 3; ++i) {
    double t = 60 + i * 110;
    p.move(-18, t);
    p.curve(-26, t - 30, -20, t - 60);
    p.line(-14, t - 40);
    p.g.endFill();
  }
}

void paintMast(Tip& p, const BarrierRow& r) {
  // A sunken ship's mast with its yard, a torn sail and a crow's nest at the tip.
  p.g.lineStyle(2, r.shade);
  p.g.beginLinearGradient({{0, r.light}, {1, r.shade}}, -8, 0, 8, 0);
  p.rect(-8, 10, 8, p.length);
  p.g.endFill();
  p.g.beginFill(r.main);
  p.rect(-26, 60, 26, 68);  // the yard
  p.g.endFill();
  p.g.beginFill(r.accent, 0.85);  // rag of sail
  p.g.drawPolygon({-24, p.Y(68), 22, p.Y(68), 14, p.Y(140), 2, p.Y(118), -10, p.Y(150), -20, p.Y(110)});
  p.g.endFill();
  p.g.beginFill(r.main);  // crow's nest
  p.g.drawPolygon({-18, p.Y(2), 18, p.Y(2), 13, p.Y(24), -13, p.Y(24)});
  p.g.endFill();
  p.g.lineStyle(1.5, r.shade, 0.9);  // rigging
  p.move(-26, 64);
  p.line(-4, p.length);
  p.move(26, 64);
  p.line(4, p.length);
  p.g.noLine();
}

void paintHull(Tip& p, const BarrierRow& r) {
  // Planks of a broken hull with portholes and a weedy edge.
  p.g.lineStyle(2, r.shade);
  for (int i = 0; i < 5; ++i) {
    double x0 = -26 + i * 10.4;
    double t0 = 6 + (i * 17 % 28);
    p.g.beginFill(i % 2 ? r.main : r.light);
    p.g.drawPolygon({x0, p.Y(p.length), x0 + 10.4, p.Y(p.length), x0 + 10.4, p.Y(t0 + 6), x0 + 5, p.Y(t0),
                     x0, p.Y(t0 + 10)});
    p.g.endFill();
  }
  p.g.lineStyle(3, 0x2E2A24);
  p.g.beginFill(0x2A4A5A);
  for (int i = 0; i < 3; ++i) p.circle(0, 80 + i * 90, 8);
  p.g.endFill();
  p.g.noLine();
  p.g.beginFill(r.accent, 0.85);
  for (int i = 0; i < 6; ++i) p.ellipse(-20 + i * 8, 38 + (i % 2) * 8, 8, 16);
  p.g.endFill();
}

void paintIce(Tip& p, const BarrierRow& r) {
  // Jagged ice with facets, pointed at the tip.
  std::vector<double> right, left;
  const int n = 10;
  for (int i = 0; i <= n; ++i) {
    double t = p.length * i / n;
    double w = std::min(HALF_BOX - 2, 8 + t * 0.12 + ((i * 7 + r.number) % 5) * 2.5);
    right.insert(right.end(), {w, t});
    left.insert(left.end(), {-w + ((i * 3) % 4), t});
  }
  p.g.lineStyle(2, r.shade);
  p.g.beginLinearGradient({{0, r.light}, {0.5, r.main}, {1, r.shade}}, -26, 0, 26, 0);
  p.move(0, 0);
  for (size_t i = 0; i < right.size(); i += 2) p.line(right[i], right[i + 1]);
  for (size_t i = left.size(); i >= 2; i -= 2) p.line(left[i - 2], left[i - 1]);
  p.line(0, 0);
  p.g.endFill();
  p.g.lineStyle(1.5, r.light, 0.9);  // facets
  for (int i = 0; i < 6; ++i) {
    double t = 30 + i * p.length / 7;
    p.move(-10, t);
    p.line(4, t + 26);
    p.line(12, t + 10);
  }
  p.g.noLine();
  p.g.beginFill(r.accent, 0.35);
  p.g.drawPolygon({2, p.Y(10), 14, p.Y(p.length), 4, p.Y(p.length)});
  p.g.endFill();
}

void paintAnchor(Tip& p, const BarrierRow& r) {
  // An anchor hanging on its chain.
  p.g.lineStyle(3, r.shade);
  for (double t = 70; t < p.length; t += 16) {
    bool flat = int(t / 16) % 2;
    p.g.beginFill(r.main);
    if (flat) p.ellipse(0, t, 14, 18);
    else p.ellipse(0, t, 6, 18);
    p.g.endFill();
  }
  p.g.lineStyle(2, r.shade);
  p.g.beginFill(r.main);
  p.rect(-4, 14, 4, 68);  // shank
  p.rect(-16, 56, 16, 62);  // stock
  p.g.endFill();
  p.g.lineStyle(5, r.main);
  p.move(-22, 16);
  p.curve(-20, 2, 0, 2);
  p.curve(20, 2, 22, 16);
  p.g.noLine();
  p.g.beginFill(r.main);
  p.g.drawPolygon({-28, p.Y(22), -22, p.Y(10), -16, p.Y(20)});
  p.g.drawPolygon({28, p.Y(22), 22, p.Y(10), 16, p.Y(20)});
  p.g.endFill();
  p.g.beginFill(r.accent, 0.6);  // rust
  for (int i = 0; i < 4; ++i) p.circle(-2 + i % 2 * 4, 20 + i * 12, 2.5);
  p.g.endFill();
}

void paintRow(rt::MovieClip& mc, const BarrierRow& row) {
  bool upper = row.number % 10 >= 6;
  double length = upper ? art::minigame::UPPER_BARRIER_HEIGHT : art::minigame::LOWER_BARRIER_HEIGHT;
  art::placeFitted(mc, 1, {-HALF_BOX, 0, 2 * HALF_BOX, length}, [row, upper, length](rt::Graphics& g) {
    Tip p{g, upper, length};
    switch (row.shape) {
      case Shape::Reeds: paintReeds(p, row); break;
      case Shape::Log: paintLog(p, row); break;
      case Shape::Stump: paintStump(p, row); break;
      case Shape::Roots: paintRoots(p, row); break;
      case Shape::Boulders: paintBoulders(p, row); break;
      case Shape::Pillar: paintPillar(p, row); break;
      case Shape::Bricks: paintBricks(p, row); break;
      case Shape::Coral: paintCoral(p, row); break;
      case Shape::Brain: paintBrain(p, row); break;
      case Shape::Fan: paintFan(p, row); break;
      case Shape::Post: paintPost(p, row); break;
      case Shape::Mast: paintMast(p, row); break;
      case Shape::Hull: paintHull(p, row); break;
      case Shape::Ice: paintIce(p, row); break;
      case Shape::Anchor: paintAnchor(p, row); break;
    }
  });
}

bool registerAll() {
  for (const auto& row : kBarriers)
    rt::ClassRegistry::instance().add("ruvezuzivevad.barrier.Barrier" + std::to_string(row.number),
                                      [row](rt::MovieClip& mc) { paintRow(mc, row); });
  return true;
}

const bool registered = registerAll();

}  // namespace
