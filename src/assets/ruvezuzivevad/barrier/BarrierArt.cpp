// The 32 barrier holders, Barrier<N> with N = (water - 1) * 10 + n: lower ones
// (n 1..4) rise from the bottom, upper ones (n 6..9) hang from the top.
//
// A barrier must read as an obstacle at a glance, so every drawing is a solid,
// dark, outlined column exactly as wide as the hit test's 40-px column (x -20 to
// 20), with a flat end at the tunnel: what the eye sees is what the bait hits.
// The waters differ by material: the lake's logs and piles, the river's stone,
// the beach's pier posts and coral rock, the ocean's rusted iron and wreck wood.
// The background plants are kept light and soft behind them (KelpPainter).
//
// The painters draw in "tip" coordinates: t = 0 at the tunnel's edge, growing
// away from the tunnel to the barrier's root, so one painter serves both kinds.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/common/ColourMix.hpp"
#include "assets/ruvezuzivevad/FitDrawing.hpp"
#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

using art::mixColour;

enum class Material { Log, Pile, Stones, Slate, Bricks, Post, Coral, Iron, Hull, Mast };
enum class Trim { None, Moss, Rope, Barnacles, Weed, Rust, Band };

struct BarrierRow {
  int number;
  Material material;
  Trim trim;
  std::uint32_t body, light;  // the body's two values; the outline and shade derive from them
  std::uint32_t trimColour;
};

// Dark, saturated bodies: each water's barriers sit well below its plants' values.
const std::vector<BarrierRow> kBarriers = {
    {1, Material::Log, Trim::Moss, 0x5A3A1E, 0x86603A, 0x4E7A22},
    {2, Material::Stones, Trim::Moss, 0x4E5248, 0x7C8070, 0x4E7A22},
    {3, Material::Pile, Trim::Rope, 0x5E4026, 0x8C6844, 0xC9A86A},
    {4, Material::Log, Trim::Band, 0x4A3220, 0x7A5838, 0x3A3A3A},
    {6, Material::Log, Trim::Moss, 0x553822, 0x80603E, 0x4E7A22},
    {7, Material::Stones, Trim::None, 0x4A4C44, 0x767A6C, 0x4E7A22},
    {8, Material::Pile, Trim::Band, 0x5A3C24, 0x866444, 0x343434},
    {9, Material::Log, Trim::Rope, 0x4E3620, 0x7C5A3A, 0xC9A86A},
    {11, Material::Slate, Trim::Moss, 0x3E4850, 0x6A7680, 0x3E6A34},
    {12, Material::Bricks, Trim::None, 0x5A4C40, 0x8A7A68, 0x3E6A34},
    {13, Material::Stones, Trim::Weed, 0x444C52, 0x727C84, 0x3E6A34},
    {14, Material::Iron, Trim::Rust, 0x3A3E44, 0x666C74, 0x8A4A22},
    {16, Material::Bricks, Trim::Moss, 0x544638, 0x847260, 0x3E6A34},
    {17, Material::Slate, Trim::None, 0x3A444C, 0x66727C, 0x3E6A34},
    {18, Material::Iron, Trim::Rust, 0x363A40, 0x62686E, 0x8A4A22},
    {19, Material::Stones, Trim::Weed, 0x48504E, 0x76807C, 0x3E6A34},
    {21, Material::Post, Trim::Barnacles, 0x5C4630, 0x8C7250, 0xE2DCC8},
    {22, Material::Coral, Trim::None, 0x6A2E3A, 0x9A5060, 0xF0B04A},
    {23, Material::Slate, Trim::Barnacles, 0x3E3A40, 0x6C6670, 0xE2DCC8},
    {24, Material::Coral, Trim::Weed, 0x5A2A52, 0x8A4E80, 0x3E7A3A},
    {26, Material::Post, Trim::Weed, 0x584230, 0x886C4E, 0x3E7A3A},
    {27, Material::Post, Trim::Barnacles, 0x50402E, 0x806A4C, 0xE2DCC8},
    {28, Material::Coral, Trim::None, 0x6E3428, 0xA05A44, 0xF0B04A},
    {29, Material::Iron, Trim::Rust, 0x3C3C44, 0x686A74, 0x9A5224},
    {31, Material::Mast, Trim::Rope, 0x3E2A1C, 0x6E5036, 0xB8A27A},
    {32, Material::Hull, Trim::Barnacles, 0x3A2A1E, 0x664C36, 0xC8C2B0},
    {33, Material::Iron, Trim::Rust, 0x2E3238, 0x5A6068, 0x9A5224},
    {34, Material::Hull, Trim::Weed, 0x36281C, 0x624834, 0x4E7A3A},
    {36, Material::Iron, Trim::Rust, 0x30343A, 0x5C626A, 0x9A5224},
    {37, Material::Mast, Trim::Band, 0x3A281A, 0x6A4C34, 0x2A2A2A},
    {38, Material::Hull, Trim::Barnacles, 0x3C2C20, 0x684E38, 0xC8C2B0},
    {39, Material::Iron, Trim::Band, 0x2C3036, 0x585E66, 0x1E2024},
};

constexpr double HALF = art::minigame::BARRIER_COLUMN_WIDTH / 2;  // 20: the drawing's half width
constexpr double OUTLINE = 3;
constexpr double EDGE = HALF - OUTLINE / 2;  // the outline's centre, so its outer edge is at +-20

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
  void ellipse(double x, double t, double w, double h) { g.drawEllipse(x - w / 2, Y(t) - h / 2, w, h); }
  void rect(double x0, double t0, double x1, double t1) {
    double a = Y(t0), b = Y(t1);
    g.drawRect(x0, std::min(a, b), x1 - x0, std::abs(b - a));
  }
};

std::uint32_t outlineOf(const BarrierRow& r) { return mixColour(r.body, 0x000000, 0.6); }
std::uint32_t shadeOf(const BarrierRow& r) { return mixColour(r.body, 0x000000, 0.3); }

// The solid column: lit from the left, darker to the right, outlined all round.
// Its end at the tunnel is flat; the root end runs off the stage.
void body(Tip& p, const BarrierRow& r) {
  p.g.lineStyle(OUTLINE, outlineOf(r));
  p.g.beginLinearGradient({{0, r.light}, {0.35, r.body}, {1, shadeOf(r)}}, -HALF, 0, HALF, 0);
  p.move(-EDGE, p.length - OUTLINE / 2);
  p.line(-EDGE, OUTLINE / 2);
  p.line(EDGE, OUTLINE / 2);
  p.line(EDGE, p.length - OUTLINE / 2);
  p.line(-EDGE, p.length - OUTLINE / 2);
  p.g.endFill();
  p.g.noLine();
}

// Lines that stay inside the outline.
constexpr double IN = EDGE - OUTLINE / 2 - 0.5;

void grooves(Tip& p, const BarrierRow& r, double from) {
  p.g.lineStyle(1.5, shadeOf(r), 0.9);
  for (int i = 0; i < 5; ++i) {
    double x = -12 + i * 6 + (i % 2) * 1.5;
    for (double t = from + (i * 37) % 50; t < p.length - 20; t += 95 + (i * 13) % 40) {
      p.move(x, t);
      p.line(x + (i % 2 ? 1.5 : -1.5), std::min(p.length - 4, t + 40 + (i * 11) % 30));
    }
  }
  p.g.noLine();
}

void knots(Tip& p, const BarrierRow& r) {
  p.g.lineStyle(1.5, outlineOf(r));
  p.g.beginFill(shadeOf(r));
  for (int i = 0; i < 3; ++i) p.ellipse(-6 + (i % 2) * 12, 70 + i * 110, 8, 12);
  p.g.endFill();
  p.g.noLine();
}

void endGrain(Tip& p, const BarrierRow& r) {
  // The cut end, seen a little from the side: rings in the lighter wood.
  p.g.lineStyle(1.5, outlineOf(r));
  p.g.beginFill(mixColour(r.light, 0xE8C890, 0.35));
  p.ellipse(0, 7, 2 * IN, 10);
  p.g.endFill();
  p.g.lineStyle(1, shadeOf(r), 0.8);
  p.ellipse(0, 7, 20, 5);
  p.ellipse(0, 7, 8, 2);
  p.g.noLine();
}

void paintLog(Tip& p, const BarrierRow& r) {
  body(p, r);
  grooves(p, r, 18);
  knots(p, r);
  endGrain(p, r);
}

void paintPile(Tip& p, const BarrierRow& r) {
  // A squared pier pile: two planks side by side with bolts.
  body(p, r);
  p.g.lineStyle(2, outlineOf(r));
  p.move(0, 3);
  p.line(0, p.length - 2);
  p.g.noLine();
  p.g.beginFill(0x2A2A2A);
  for (double t = 40; t < p.length - 10; t += 80) {
    p.circle(-9, t, 2.2);
    p.circle(9, t + 8, 2.2);
  }
  p.g.endFill();
  grooves(p, r, 30);
}

void blocks(Tip& p, const BarrierRow& r, double rowHeight, bool rounded) {
  // Laid blocks: mortar lines across, joints offset row by row.
  p.g.lineStyle(2, outlineOf(r), 0.9);
  int row = 0;
  for (double t = rowHeight; t < p.length - 4; t += rowHeight + (rounded ? (row * 7) % 11 : 0), ++row) {
    p.move(-IN, t);
    if (rounded) p.curve(0, t + 5, IN, t - 2);
    else p.line(IN, t);
    double joint = (row % 2 ? -6 : 7) + (rounded ? (row * 5) % 7 - 3 : 0);
    p.move(joint, t);
    p.line(joint + (rounded ? 2 : 0), std::min(p.length - 3, t + rowHeight));
  }
  p.g.noLine();
  // Lit top edges of the blocks.
  p.g.lineStyle(1.5, r.light, 0.6);
  for (double t = rowHeight + 3; t < p.length - 8; t += rowHeight + (rounded ? 4 : 0)) {
    p.move(-IN + 2, t);
    p.line(-4, t);
  }
  p.g.noLine();
}

void paintStones(Tip& p, const BarrierRow& r) {
  body(p, r);
  blocks(p, r, 34, true);
}

void paintBricks(Tip& p, const BarrierRow& r) {
  body(p, r);
  blocks(p, r, 20, false);
}

void paintSlate(Tip& p, const BarrierRow& r) {
  // A rock column split by slanted cleavage lines.
  body(p, r);
  p.g.lineStyle(2, outlineOf(r), 0.85);
  for (double t = 30; t < p.length - 20; t += 46) {
    p.move(-IN, t);
    p.line(IN, t + 18);
  }
  p.g.lineStyle(1.5, r.light, 0.55);
  for (double t = 36; t < p.length - 20; t += 46) {
    p.move(-IN + 1, t);
    p.line(-2, t + 8);
  }
  p.g.noLine();
}

void paintPost(Tip& p, const BarrierRow& r) {
  // A round pier post: vertical grain and a lighter cut end.
  body(p, r);
  grooves(p, r, 12);
  endGrain(p, r);
}

void paintCoral(Tip& p, const BarrierRow& r) {
  // Dead coral rock: a pitted dark mass with a few live polyps.
  body(p, r);
  p.g.beginFill(shadeOf(r));
  for (int i = 0; i < 22; ++i) p.ellipse(-12 + (i * 7) % 24, 12 + i * (p.length - 24) / 22, 5 + i % 3, 4);
  p.g.endFill();
  p.g.beginFill(r.trimColour);
  for (int i = 0; i < 10; ++i) p.circle(-13 + (i * 11) % 26, 20 + i * (p.length - 40) / 10, 2);
  p.g.endFill();
}

void rivets(Tip& p, double t0, double step) {
  p.g.beginFill(0x1A1C20);
  for (double t = t0; t < p.length - 6; t += step) {
    p.circle(-IN + 3.5, t, 1.8);
    p.circle(IN - 3.5, t, 1.8);
  }
  p.g.endFill();
}

void paintIron(Tip& p, const BarrierRow& r) {
  // A riveted iron girder: plates joined across, a flange at the tunnel end.
  body(p, r);
  p.g.lineStyle(2, outlineOf(r));
  for (double t = 70; t < p.length - 10; t += 70) {
    p.move(-IN, t);
    p.line(IN, t);
  }
  p.g.noLine();
  rivets(p, 14, 14);
  p.g.lineStyle(1.5, outlineOf(r));
  p.g.beginFill(r.light);
  p.rect(-IN, 2, IN, 12);
  p.g.endFill();
  p.g.noLine();
}

void paintHull(Tip& p, const BarrierRow& r) {
  // Planks of a wreck's hull, side by side, with a dark porthole.
  body(p, r);
  p.g.lineStyle(2, outlineOf(r));
  for (double x : {-6.0, 6.0}) {
    p.move(x, 3);
    p.line(x, p.length - 2);
  }
  p.g.noLine();
  p.g.lineStyle(3, 0x6A6050);
  p.g.beginFill(0x102A36);
  p.circle(0, 60, 8);
  p.g.endFill();
  p.g.noLine();
  rivets(p, 20, 40);
}

void paintMast(Tip& p, const BarrierRow& r) {
  // A broken mast, iron-hooped, its splintered end squared off at the tunnel.
  body(p, r);
  grooves(p, r, 20);
  p.g.lineStyle(1.5, outlineOf(r));
  p.g.beginFill(0x2C2C2C);
  for (double t = 50; t < p.length - 20; t += 120) p.rect(-IN, t, IN, t + 7);
  p.g.endFill();
  p.g.noLine();
  endGrain(p, r);
}

void paintTrim(Tip& p, const BarrierRow& r) {
  switch (r.trim) {
    case Trim::None: break;
    case Trim::Moss:  // patches of moss hugging the column
      p.g.beginFill(r.trimColour, 0.9);
      for (double t = 40; t < p.length - 30; t += 90) p.ellipse(-IN + 6, t, 10, 30);
      for (double t = 90; t < p.length - 30; t += 110) p.ellipse(IN - 5, t, 8, 22);
      p.g.endFill();
      break;
    case Trim::Rope:  // lashings of rope
      p.g.lineStyle(1.5, mixColour(r.trimColour, 0x000000, 0.5));
      p.g.beginFill(r.trimColour);
      for (double t = 30; t < p.length - 20; t += 130) p.rect(-IN, t, IN, t + 9);
      p.g.endFill();
      p.g.noLine();
      break;
    case Trim::Band:  // iron bands
      p.g.lineStyle(1, 0x111111);
      p.g.beginFill(r.trimColour);
      for (double t = 24; t < p.length - 20; t += 100) p.rect(-IN, t, IN, t + 6);
      p.g.endFill();
      p.g.noLine();
      break;
    case Trim::Barnacles:
      p.g.lineStyle(1, 0x6E6A5E);
      p.g.beginFill(r.trimColour);
      for (int i = 0; i < 18; ++i) p.circle(-12 + (i * 9) % 24, 16 + i * (p.length - 30) / 18, 2.5 + i % 2);
      p.g.endFill();
      p.g.noLine();
      break;
    case Trim::Weed:  // short weed lying flat on the column
      p.g.beginFill(r.trimColour, 0.9);
      for (double t = 30; t < p.length - 40; t += 80) {
        p.move(-IN, t);
        p.curve(-2, t + 10, -6, t + 34);
        p.curve(-IN + 2, t + 20, -IN, t);
      }
      p.g.endFill();
      break;
    case Trim::Rust:  // rust streaks running from the rivets
      p.g.beginFill(r.trimColour, 0.8);
      for (int i = 0; i < 6; ++i) {
        double x = -10 + (i * 7) % 20, t = 30 + i * (p.length - 60) / 6;
        p.rect(x, t, x + 3, t + 26);
      }
      p.g.endFill();
      break;
  }
}

void paintRow(rt::MovieClip& mc, const BarrierRow& row) {
  bool upper = row.number % 10 >= 6;
  double length = upper ? art::minigame::UPPER_BARRIER_HEIGHT : art::minigame::LOWER_BARRIER_HEIGHT;
  art::placeFitted(mc, 1, {-HALF, 0, 2 * HALF, length}, [row, upper, length](rt::Graphics& g) {
    Tip p{g, upper, length};
    switch (row.material) {
      case Material::Log: paintLog(p, row); break;
      case Material::Pile: paintPile(p, row); break;
      case Material::Stones: paintStones(p, row); break;
      case Material::Slate: paintSlate(p, row); break;
      case Material::Bricks: paintBricks(p, row); break;
      case Material::Post: paintPost(p, row); break;
      case Material::Coral: paintCoral(p, row); break;
      case Material::Iron: paintIron(p, row); break;
      case Material::Hull: paintHull(p, row); break;
      case Material::Mast: paintMast(p, row); break;
    }
    paintTrim(p, row);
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
