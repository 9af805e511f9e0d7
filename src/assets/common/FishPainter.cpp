/*
 * Draws twenty fish species from one table of looks, in three sizes, and wraps the drawings in
 * clips. The look row gives a pixel box and a body outline; all parts are then placed in a
 * normalised fish space that a pen maps onto the box, mirrors for direction and bends for the tail
 * beat. Parts are painted back to front, fins before body and markings, snout and eye after it,
 * while disc-shaped fish take a separate route seen from above. The clip builders nest by species,
 * size and then swimming or still picture, so a caller picks a fish by choosing frames.
 */
#include "assets/common/FishPainter.hpp"

#include "assets/common/ColourMix.hpp"
#include "runtime/display/Shape.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art {
namespace {

using F = FishForm;
using T = FishTail;
using D = FishDorsal;
using S = FishSnout;
using M = FishMarks;

// One row per species, in FishId order.
const std::array<FishLook, FISH_SPECIES> kLooks = {{
    {"Arowana", 96, 40, F::Long, T::Round, D::Long, S::Upturned, M::Scales, 0x86A67C, 0xECEEDC, 0xD9533A, 0x51724C},
    {"Baracuda", 104, 34, F::Long, T::Fork, D::Low, S::Fangs, M::Bars, 0x5A6E82, 0xE6ECEF, 0x3D4B59, 0x2E3A46},
    {"Blue Gill", 64, 50, F::Deep, T::Fork, D::Spiny, S::Plain, M::Bars, 0x4B6FA8, 0xF0B85A, 0x3C5687, 0x1E2A44},
    {"Skipjack Tuna", 84, 42, F::Torpedo, T::Lunate, D::Low, S::Plain, M::Belly, 0x2B4A8C, 0xD8E2EE, 0x22356A, 0x42527A},
    {"Cat Fish", 92, 38, F::Long, T::Round, D::Low, S::Barbels, M::Spots, 0x6B6456, 0xD8CDB4, 0x544E42, 0x3F3A30},
    {"Clown Fish", 58, 40, F::Deep, T::Round, D::Low, S::Plain, M::Bands, 0xF57C1F, 0xFFA04A, 0xE06612, 0xFFFFFF},
    {"Coelacanth", 100, 50, F::Torpedo, T::Lobed, D::Lobed, S::Plain, M::Spots, 0x2F4F7F, 0x5E7FA8, 0x27406A, 0xDDE8F2},
    {"Gold Fish", 56, 44, F::Round, T::Fan, D::Tall, S::Plain, M::Scales, 0xFF8A1E, 0xFFC24A, 0xFF6A10, 0xD45E00},
    {"Chlamydoselachus", 112, 30, F::Eel, T::Shark, D::Low, S::Fangs, M::None, 0x5C4A44, 0x8D7A70, 0x4A3A35, 0xA4574A},
    {"Brown Trout", 80, 36, F::Torpedo, T::Fork, D::Low, S::Plain, M::Spots, 0x7A5A32, 0xE9D7A4, 0x6A4E2B, 0x3D2A14},
    {"Lion Fish", 70, 56, F::Deep, T::Round, D::Spiny, S::Plain, M::Lion, 0xC8402E, 0xF4E3D8, 0xD9654C, 0xFFF4EA},
    {"Mackerel", 82, 32, F::Torpedo, T::Fork, D::Low, S::Plain, M::Waves, 0x2F7F86, 0xE8F0F2, 0x2A5F66, 0x163A40},
    {"Marlin", 110, 46, F::Torpedo, T::Lunate, D::Sail, S::Bill, M::Bars, 0x1C3F7A, 0xDDE7F2, 0x173363, 0x76B8E8},
    {"Tilapia", 66, 44, F::Deep, T::Round, D::Spiny, S::Plain, M::Bars, 0x7D8A7A, 0xDDE0D0, 0x6A6F60, 0x4E574A},
    {"Peacock Bass", 78, 42, F::Torpedo, T::Round, D::Spiny, S::Plain, M::EyeSpot, 0x8EA832, 0xF2D34A, 0xE0562A, 0x22301A},
    {"Pirarucu", 108, 38, F::Long, T::Round, D::Long, S::Plain, M::Scales, 0x4F5A4A, 0xC9B99A, 0xB8322A, 0xC23A2E},
    {"Puffer Fish", 54, 48, F::Round, T::Round, D::Low, S::Beak, M::Spots, 0xC9A94A, 0xF6EFCF, 0xB8942E, 0x5C4A1E},
    {"Rainbow Trout", 82, 34, F::Torpedo, T::Fork, D::Low, S::Plain, M::Stripe, 0x6C8A5A, 0xEDEFE4, 0x5E7650, 0xE7708A},
    {"Saw Fish", 118, 36, F::Long, T::Shark, D::Tall, S::Saw, M::None, 0x8A7E68, 0xE6DDC8, 0x766B56, 0xF2EAD8},
    {"Stingray", 90, 44, F::Disc, T::Whip, D::Low, S::Plain, M::Spots, 0x8C7A5C, 0xE9DDC4, 0x7A6A4E, 0x5A4B34},
}};

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) { return mixColour(a, b, t); }

// Colours of one drawing: monsters darker and redder, babies paler.
struct Colours {
  std::uint32_t back, belly, fin, mark, outline;
};

// The outline is worked out last, from the already tinted back, so it follows the size; the mark
// colour is never tinted. For a monster with back 0x86A67C the back becomes 0x6B715B and the
// outline 0x303329.
Colours coloursFor(const FishLook& l, int sizeId) {
  Colours c{l.back, l.belly, l.fin, l.mark, 0};
  if (sizeId == FISH_SIZE_MONSTER) {
    c.back = mix(c.back, 0x3A0E1E, 0.35);
    c.belly = mix(c.belly, 0x7A3A3A, 0.25);
    c.fin = mix(c.fin, 0x5A0A14, 0.35);
  } else if (sizeId == FISH_SIZE_BABY) {
    c.back = mix(c.back, 0xFFFFFF, 0.25);
    c.belly = mix(c.belly, 0xFFFFFF, 0.2);
    c.fin = mix(c.fin, 0xFFFFFF, 0.25);
  }
  c.outline = mix(c.back, 0x000000, 0.55);
  return c;
}

// Maps fish space (u from -1 at the snout to 1 at the tail tip, v from -1 at the
// top to 1 at the bottom) onto the drawing, with the tail's sideways beat.
struct Pen {
  rt::Graphics& g;
  // cx and cy are the centre in pixels, hw and hh half the drawing's width and height. dir is 1
  // when the snout points left and -1 when it points right; bend is how far the tail tip moves
  // sideways, as a fraction of hh.
  double cx, cy, hw, hh, dir, bend;
  double X(double u) const { return cx + dir * u * hw; }
  double Y(double u, double v) const {
    // The front of the fish up to u = 0.1 never moves; behind it the shift grows with the square
    // of the distance. With bend 0.14 it is 0.035 at u = 0.55 and the full 0.14 at u = 1. The
    // clamp on the next line keeps a bent fin tip inside the box.
    double k = std::max(0.0, u - 0.1) / 0.9;
    return cy + std::clamp(v + bend * k * k, -1.0, 1.0) * hh;
  }
  void move(double u, double v) { g.moveTo(X(u), Y(u, v)); }
  void line(double u, double v) { g.lineTo(X(u), Y(u, v)); }
  // Takes a flat list of u, v pairs and closes the shape by returning to the first point, so the
  // list needs at least one pair. It neither starts nor ends a fill; the caller does both.
  void poly(const std::vector<double>& uv) {
    for (size_t i = 0; i + 1 < uv.size(); i += 2) {
      if (i == 0) move(uv[0], uv[1]);
      else line(uv[i], uv[i + 1]);
    }
    line(uv[0], uv[1]);
  }
  // The radius is in pixels, so dots stay round even though u and v are scaled differently.
  void dot(double u, double v, double rPx) { g.drawCircle(X(u), Y(u, v), rPx); }
};

// The body's outline: its half-depth along the body, t from 0 (snout) to 1 (tail base).
struct Body {
  // s0 and tb are the u of the snout and of the tail base, d is the greatest half-depth, peak the
  // t where it is reached, and waist the share of d left at the tail base. peak must lie strictly
  // between 0 and 1, because half() divides by both peak and 1 - peak.
  double s0, tb, d, peak, waist;
  double half(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    // A quarter-ellipse rise to the peak, then a gentler fall. The Torpedo values give 0.067 at
    // the snout, 0.56 at t = 0.38 and 0.123 at the tail base. The 0.12 keeps the snout blunt.
    if (t < peak) {
      double q = 1 - t / peak;
      return d * (0.12 + 0.88 * std::sqrt(std::max(0.0, 1 - q * q)));
    }
    double q = (t - peak) / (1 - peak);
    return d * (1 - (1 - waist) * std::pow(q, 1.5));
  }
  double u(double t) const { return s0 + (tb - s0) * t; }
  double top(double t) const { return -half(t); }
  // The belly is a little shallower than the back, so the fish isn't symmetrical.
  double bottom(double t) const { return half(t) * 0.92; }
};

Body bodyFor(const FishLook& l) {
  // A bill or a saw needs room ahead of the head, so the body starts further back for these snouts
  // and drawSnout fills the space up to -0.99.
  double s0 = -0.96;
  if (l.snout == S::Bill) s0 = -0.62;
  if (l.snout == S::Saw) s0 = -0.5;
  switch (l.form) {
    case F::Torpedo: return {s0, 0.56, 0.56, 0.38, 0.22};
    case F::Deep: return {s0, 0.5, 0.66, 0.42, 0.28};
    case F::Round: return {s0, 0.45, 0.72, 0.5, 0.3};
    case F::Long: return {s0, 0.62, 0.48, 0.3, 0.3};
    case F::Eel: return {s0, 0.72, 0.42, 0.2, 0.35};
    case F::Disc: return {s0, 0.3, 0.9, 0.45, 0.1};
  }
  // Reached only by a form value that none of the cases name; such a fish gets the Torpedo body.
  return {s0, 0.56, 0.56, 0.38, 0.22};
}

double frac(double x) { return x - std::floor(x); }
// A fixed scatter of points per species, so spots stay where they are.
double scatter(int seed, int i) { return frac(std::sin(seed * 12.9898 + i * 78.233) * 43758.5453); }

// The caller sets the line and begins the fill; this traces the back from snout to tail, returns
// along the belly and ends the fill. More steps make a smoother outline.
void fillBody(Pen& p, const Body& b, int n = 18) {
  p.move(b.u(0), 0.05);
  for (int i = 0; i <= n; ++i) p.line(b.u(double(i) / n), b.top(double(i) / n));
  for (int i = n; i >= 0; --i) p.line(b.u(double(i) / n), b.bottom(double(i) / n));
  p.g.endFill();
}

// A band of the body between t0 and t1, from f0 to f1 of the local half-depth
// (-1 the back, 1 the belly), so that markings follow the outline.
void bodyBand(Pen& p, const Body& b, double t0, double t1, double f0 = -1, double f1 = 1) {
  const int n = 5;
  auto at = [&](double t) { return t0 + (t1 - t0) * t / n; };
  for (int i = 0; i <= n; ++i) {
    double t = at(i);
    // Both edges are limited to the body's own outline. With f1 = 1 the lower edge stops at the
    // belly's 0.92 of the half-depth, so a full band doesn't stick out below. The fill is ended
    // here, so callers must begin a new one for each band.
    double v = std::max(b.top(t), f0 * b.half(t));
    if (i == 0) p.move(b.u(t), v);
    else p.line(b.u(t), v);
  }
  for (int i = n; i >= 0; --i) {
    double t = at(i);
    p.line(b.u(t), std::min(b.bottom(t), f1 * b.half(t)));
  }
  p.g.endFill();
}

void drawTail(Pen& p, const FishLook& l, const Body& b, std::uint32_t fin, std::uint32_t outline) {
  // The tail starts 0.04 ahead of the tail base and as deep as the body there, so the body painted
  // later covers the joint.
  double y0 = b.top(1), y1 = b.bottom(1), base = b.tb - 0.04;
  p.g.lineStyle(1, outline, 0.8);
  p.g.beginFill(fin);
  switch (l.tail) {
    case T::Fork: p.poly({base, y0, 0.97, -0.8, 0.86, -0.05, 0.84, 0.05, 0.97, 0.8, base, y1}); break;
    case T::Round:
      p.poly({base, y0, 0.8, -0.62, 0.93, -0.5, 0.98, -0.2, 0.98, 0.2, 0.93, 0.5, 0.8, 0.62, base, y1});
      break;
    case T::Lunate: p.poly({base, y0, 0.9, -0.96, 0.98, -0.9, 0.83, 0, 0.98, 0.9, 0.9, 0.96, base, y1}); break;
    case T::Fan:
      p.poly({base, y0, 0.7, -0.96, 0.98, -0.9, 0.86, -0.5, 0.96, -0.15, 0.8, 0, 0.96, 0.15, 0.86, 0.5,
              0.98, 0.9, 0.7, 0.96, base, y1});
      break;
    case T::Whip: p.poly({base, -0.06, 0.98, -0.01, 0.98, 0.01, base, 0.06}); break;
    case T::Shark: p.poly({base, y0, 0.98, -0.86, 0.9, -0.1, 0.86, 0.38, base, y1}); break;
    case T::Lobed:
      p.poly({base, y0, 0.78, -0.7, 0.86, -0.3, 0.98, -0.12, 0.98, 0.12, 0.86, 0.3, 0.78, 0.7, base, y1});
      break;
  }
  p.g.endFill();
}

void drawDorsal(Pen& p, const FishLook& l, const Body& b, std::uint32_t fin, std::uint32_t outline,
                bool monster) {
  double d = b.d;
  p.g.lineStyle(1, outline, 0.8);
  p.g.beginFill(fin);
  switch (l.dorsal) {
    case D::Low: {
      double a = b.u(0.42), e = b.u(0.72);
      // An eel's fin sits near the tail instead of the middle of the back.
      if (l.form == F::Eel) { a = b.u(0.7); e = b.u(0.86); }
      // The fin's foot lies inside the body, where the later body fill hides it. The tip is capped
      // at 0.98 to stay in the box: a Round body of depth 0.72 would otherwise reach 1.02.
      p.poly({a, -d * 0.6, a + (e - a) * 0.35, -std::min(0.98, d + 0.3), e, -d * 0.55});
      break;
    }
    case D::Tall: {
      double a = b.u(0.3), e = b.u(0.62);
      p.poly({a, -d * 0.7, a + (e - a) * 0.3, -0.98, e, -0.92, e - 0.04, -d * 0.5});
      break;
    }
    case D::Sail: {
      double a = b.u(0.12), e = b.u(0.66);
      p.poly({a, -d * 0.7, a + 0.05, -0.96, a + (e - a) * 0.45, -0.98, e, -d * 0.75, e, -d * 0.5});
      break;
    }
    case D::Spiny: {
      // Builds a zigzag: each spine has a tip at -0.97 and a notch just above the back, and the
      // row ends in a softer rear lobe. With five spines the tips stand at t = 0.28, 0.36 and so
      // on to 0.6; seven spines stand closer over the same stretch.
      std::vector<double> pts{b.u(0.25), -d * 0.7};
      const int spines = l.marks == M::Lion ? 7 : 5;
      for (int i = 0; i < spines; ++i) {
        double t = 0.28 + 0.4 * i / spines;
        pts.insert(pts.end(), {b.u(t), -0.97, b.u(t + 0.2 / spines), -(d + 0.12)});
      }
      pts.insert(pts.end(), {b.u(0.8), -(d + 0.25), b.u(0.9), -d * 0.5});
      p.poly(pts);
      break;
    }
    case D::Long: p.poly({b.u(0.55), -d * 0.7, b.u(0.75), -std::min(0.98, d + 0.3), b.u(1.0), -d * 0.5}); break;
    case D::Lobed: {
      double a = b.u(0.35);
      p.poly({a, -d * 0.8, a + 0.06, -0.96, a + 0.16, -0.9, a + 0.2, -d * 0.8});
      break;
    }
  }
  p.g.endFill();
  // A second spine line makes the monster's back look armed.
  if (monster && l.dorsal != D::Spiny) {
    std::vector<double> pts{b.u(0.2), -d * 0.8};
    for (int i = 0; i < 4; ++i) {
      double t = 0.22 + 0.08 * i;
      pts.insert(pts.end(), {b.u(t), -std::min(0.99, d + 0.32), b.u(t + 0.04), -d * 0.9});
    }
    p.g.beginFill(mix(fin, 0x000000, 0.3));
    p.poly(pts);
    p.g.endFill();
  }
  // Belly fins.
  p.g.beginFill(fin);
  if (l.form != F::Disc) {
    double a = b.u(0.6), e = b.u(0.8);
    p.poly({a, d * 0.6, a + (e - a) * 0.4, std::min(0.96, d * 0.92 + 0.22), e, d * 0.45});
  }
  p.g.endFill();
}

// Runs after the body is filled, since the markings lie on top of it. fishId seeds the scatter of
// the spots, so a species shows the same pattern in every pose and size.
void drawMarks(Pen& p, const FishLook& l, const Body& b, const Colours& c, int fishId) {
  p.g.noLine();
  switch (l.marks) {
    case M::None: break;
    case M::Bands:
      for (double t : {0.2, 0.52, 0.82}) {
        p.g.lineStyle(1.2, 0x1A1A1A, 0.9);
        p.g.beginFill(c.mark);
        bodyBand(p, b, t - 0.06, t + 0.06);
      }
      break;
    case M::Stripe:
      p.g.beginFill(c.mark, 0.85);
      // A band just below the midline, from behind the snout almost to the tail base. The case
      // then falls through on purpose, so a striped fish gets spots as well.
      bodyBand(p, b, 0.12, 0.98, 0.05, 0.3);
      [[fallthrough]];
    case M::Spots:
      p.g.beginFill(c.mark, 0.85);
      for (int i = 0; i < 14; ++i) {
        double t = 0.2 + 0.75 * scatter(fishId, i);
        // top() is negative, so the spots land between 15 and 85 percent of the way from the
        // midline up to the back. The offset of 40 draws v from different scatter numbers than t;
        // with the same index the spots would line up along a curve.
        double v = b.top(t) * (0.15 + 0.7 * scatter(fishId, i + 40));
        p.dot(b.u(t), v, std::max(0.8, p.hh * 0.06));
      }
      p.g.endFill();
      break;
    case M::Bars:
    case M::EyeSpot:
      for (double t : {0.3, 0.46, 0.62, 0.78}) {
        p.g.beginFill(c.mark, l.marks == M::EyeSpot ? 0.7 : 0.45);
        // The bars run from the back to just below the midline, leaving the belly plain.
        bodyBand(p, b, t - 0.04, t + 0.03, -1, 0.1);
      }
      if (l.marks == M::EyeSpot) {
        p.g.beginFill(0x111111);
        p.dot(b.u(0.96), 0, p.hh * 0.14);
        p.g.beginFill(c.belly);
        p.dot(b.u(0.96), 0, p.hh * 0.08);
        p.g.endFill();
      }
      // Ids count from 1, so 3 means the third row of kLooks. Reordering the table would give this
      // flap to another species; the same holds for the check on 9 in paintFish.
      if (fishId == 3) {  // the Blue Gill's dark ear flap
        p.g.beginFill(0x0E1426);
        p.dot(b.u(0.24), -0.05, p.hh * 0.12);
        p.g.endFill();
      }
      break;
    case M::Waves:
      p.g.lineStyle(std::max(1.0, p.hh * 0.07), c.mark, 0.8);
      for (int i = 0; i < 5; ++i) {
        double t = 0.25 + 0.14 * i;
        p.move(b.u(t), b.top(t) * 0.95);
        p.line(b.u(t + 0.05), b.top(t) * 0.55);
        p.line(b.u(t), b.top(t) * 0.2);
      }
      p.g.noLine();
      break;
    case M::Scales:
      p.g.lineStyle(std::max(0.8, p.hh * 0.04), c.mark, 0.7);
      for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 6; ++i) {
          // Every second row is shifted by 0.06, half the spacing of the scales, so that they
          // interlock.
          double t = 0.28 + 0.12 * i + (row % 2) * 0.06;
          if (t > 0.95) continue;
          // The factor is 0.6, 0.1 and -0.4 for the three rows, so the first two lie above the
          // midline and the last below it.
          double v = b.top(t) * (0.6 - 0.5 * row);
          p.move(b.u(t), v - 0.1);
          p.g.curveTo(p.X(b.u(t) + 0.05), p.Y(b.u(t), v), p.X(b.u(t)), p.Y(b.u(t), v + 0.1));
        }
      }
      p.g.noLine();
      break;
    case M::Lion:
      for (int i = 0; i < 7; ++i) {
        double t = 0.18 + 0.11 * i;
        p.g.beginFill(c.mark, 0.9);
        bodyBand(p, b, t, t + 0.045);
      }
      break;
    case M::Belly:
      p.g.lineStyle(std::max(0.8, p.hh * 0.05), c.mark, 0.8);
      for (int i = 0; i < 4; ++i) {
        // The lines start at 0.3, 0.47, 0.64 and 0.81 of the belly's depth and draw together
        // towards the tail, as the body narrows.
        double v = b.bottom(0.5) * (0.3 + 0.17 * i);
        p.move(b.u(0.3), v);
        p.line(b.u(0.85), v * 0.6);
      }
      p.g.noLine();
      break;
  }
}

void drawSnout(Pen& p, const FishLook& l, const Body& b, const Colours& c, bool monster) {
  double mouthV = 0.1 * b.d;
  p.g.lineStyle(1, c.outline, 0.9);
  switch (l.snout) {
    case S::Bill:
      p.g.beginFill(c.back);
      // The bill's root is 0.02 inside the body so that no gap shows between them.
      p.poly({b.s0 + 0.02, -0.1, -0.99, 0.0, b.s0 + 0.02, 0.08});
      p.g.endFill();
      break;
    case S::Saw:
      p.g.beginFill(c.back);
      p.poly({b.s0 + 0.02, -0.14, -0.99, -0.1, -0.99, 0.06, b.s0 + 0.02, 0.1});
      p.g.endFill();
      p.g.beginFill(c.mark);
      for (int i = 0; i < 5; ++i) {
        // Spreads five pairs of teeth over the blade from its tip to the body. With s0 = -0.5 they
        // are 0.092 apart and 0.06 wide, so they don't touch.
        double u = -0.96 + i * (b.s0 + 0.96) / 5;
        p.poly({u, -0.1, u + 0.03, -0.22, u + 0.06, -0.1});
        p.poly({u, 0.06, u + 0.03, 0.18, u + 0.06, 0.06});
      }
      p.g.endFill();
      break;
    case S::Barbels:
    case S::Upturned: {
      p.g.noLine();
      p.g.lineStyle(std::max(0.8, p.hh * 0.04), c.outline, 0.9);
      double u = b.s0 + 0.04;
      p.move(u, mouthV);
      p.g.curveTo(p.X(u - 0.02), p.Y(u, 0.6), p.X(u + 0.2), p.Y(u, 0.7));
      // Both snouts share the first whisker; only Barbels adds one curving up and a shorter one
      // below.
      if (l.snout == S::Barbels) {
        p.move(u, mouthV);
        p.g.curveTo(p.X(u - 0.04), p.Y(u, -0.5), p.X(u + 0.25), p.Y(u, -0.7));
        p.move(u + 0.02, mouthV);
        p.g.curveTo(p.X(u + 0.04), p.Y(u, 0.4), p.X(u + 0.3), p.Y(u, 0.45));
      }
      break;
    }
    case S::Beak:
      p.g.beginFill(c.belly);
      p.dot(b.s0 + 0.04, mouthV, std::max(1.0, p.hh * 0.09));
      p.g.endFill();
      break;
    case S::Plain:
    case S::Fangs: break;
  }
  // Mouth line.
  p.g.lineStyle(std::max(0.8, p.hh * 0.04), c.outline, 0.9);
  p.move(b.s0 + 0.01, mouthV);
  // Negative v is up, so an Upturned mouth rises towards the back while the others dip slightly.
  p.line(b.s0 + 0.1, mouthV + (l.snout == S::Upturned ? -0.12 : 0.04));
  // A monster of any species shows teeth; a smaller fish does so only with a Fangs snout.
  if (monster || l.snout == S::Fangs) {
    p.g.lineStyle(0.8, 0x6A6A6A, 0.9);
    p.g.beginFill(0xFFFFFF);
    for (int i = 0; i < 3; ++i) {
      double u = b.s0 + 0.03 + i * 0.035;
      p.poly({u, mouthV, u + 0.015, mouthV + 0.16, u + 0.03, mouthV});
    }
    p.g.endFill();
  }
}

void drawEye(Pen& p, const Body& b, const Colours& c, int sizeId) {
  double t = b.s0 < -0.9 ? 0.12 : 0.1;
  double u = b.u(t), v = b.top(t) * 0.45;
  // The lower limit keeps the eye visible on tiny drawings, and the baby's factor is applied after
  // it. A baby Gold Fish at scale 1 has hh = 11.5, giving 1.61 and then about 2.2 pixels.
  double r = std::max(1.4, std::min(p.hh, p.hw) * 0.14) * (sizeId == FISH_SIZE_BABY ? 1.35 : 1.0);
  p.g.noLine();
  p.g.beginFill(0xFFFFFF);
  p.dot(u, v, r);
  p.g.beginFill(sizeId == FISH_SIZE_MONSTER ? 0xE0201A : 0x14161C);
  p.dot(u, v, r * 0.62);
  p.g.beginFill(0x000000);
  // Only the monster's red iris needs a separate pupil; the ordinary iris is already nearly black.
  if (sizeId == FISH_SIZE_MONSTER) p.dot(u, v, r * 0.28);
  p.g.beginFill(0xFFFFFF, 0.9);
  p.dot(u - 0.01, v - 0.06, r * 0.22);
  p.g.endFill();
  if (sizeId == FISH_SIZE_MONSTER) {
    // An angry brow and two old scars.
    p.g.lineStyle(std::max(1.0, r * 0.45), c.outline, 1);
    // The brow is set in pixels from the eye's radius, so it grows with the eye, and dir mirrors
    // it when the fish faces the other way.
    p.g.moveTo(p.X(u) - p.dir * r * 1.3, p.Y(u, v) - r * 1.5);
    p.g.lineTo(p.X(u) + p.dir * r * 1.2, p.Y(u, v) - r * 0.6);
    p.g.lineStyle(std::max(0.8, r * 0.25), 0xF2E6D8, 0.8);
    p.move(b.u(0.4), b.top(0.4) * 0.6);
    p.line(b.u(0.52), b.bottom(0.52) * 0.3);
    p.move(b.u(0.47), b.top(0.47) * 0.6);
    p.line(b.u(0.57), b.bottom(0.57) * 0.2);
  }
  p.g.noLine();
}

void paintDisc(Pen& p, const FishLook& l, const Colours& c, int sizeId, int fishId) {
  // A ray seen from above: a wide diamond disc and a long whip tail.
  double w = p.bend * 0.6;
  p.g.lineStyle(1, c.outline, 0.9);
  p.g.beginFill(c.fin);
  // The tail comes first and starts at 0.25, under the disc that reaches to 0.35, so its root is
  // hidden.
  p.poly({0.25, -0.04, 0.98, -0.01, 0.98, 0.01, 0.25, 0.04});
  p.g.endFill();
  p.g.beginLinearGradient({{0, c.back}, {1, mix(c.back, c.belly, 0.4)}}, p.X(-0.9), p.cy, p.X(0.35), p.cy);
  // Both wing tips move out and in together with the beat: w is at most 0.084, so they swing
  // between 0.876 and the box edge, where the pen's clamp holds them.
  p.poly({-0.92, 0.0, -0.6, -0.55, -0.15, -0.96 - w, 0.1, -0.75 - w, 0.35, -0.08, 0.35, 0.08, 0.1, 0.75 + w,
          -0.15, 0.96 + w, -0.6, 0.55});
  p.g.endFill();
  // drawMarks needs a body to place its marks on, so this one covers the disc's length from -0.9
  // to 0.35.
  Body b{-0.9, 0.35, 0.6, 0.4, 0.1};
  FishLook spots = l;
  drawMarks(p, spots, b, c, fishId);
  p.g.noLine();
  for (double v : {-0.18, 0.18}) {
    p.g.beginFill(0xFFFFFF);
    p.dot(-0.55, v, std::max(1.2, p.hh * 0.08) * (sizeId == FISH_SIZE_BABY ? 1.35 : 1));
    p.g.beginFill(sizeId == FISH_SIZE_MONSTER ? 0xE0201A : 0x14161C);
    p.dot(-0.55, v, std::max(0.8, p.hh * 0.05));
  }
  p.g.endFill();
  if (sizeId == FISH_SIZE_MONSTER) {
    p.g.lineStyle(1, 0xF2E6D8, 0.9);
    p.g.beginFill(0xF2E6D8);
    p.poly({0.5, -0.03, 0.62, -0.18, 0.6, -0.02});
    p.g.endFill();
  }
}

}  // namespace

// Ids outside the table are clamped instead of refused: 0 gives the first species and anything too
// large the last.
const FishLook& fishLook(int fishId) { return kLooks[std::clamp(fishId, 1, FISH_SPECIES) - 1]; }

double fishScaleForSize(int sizeId) {
  switch (sizeId) {
    case FISH_SIZE_BABY: return 0.6;
    case FISH_SIZE_MONSTER: return 1.55;
    default: return 1.0;
  }
}

// The box is centred on (0, 0) and rounded to whole pixels. A baby Gold Fish at scale 1 is 56 *
// 0.6 by 44 * 0.6, which becomes 34 by 26 with its corner at (-17, -13).
rt::Rect fishBox(int fishId, int sizeId, double scale) {
  const FishLook& l = fishLook(fishId);
  double k = fishScaleForSize(sizeId) * scale;
  double w = std::round(l.length * k), h = std::round(l.height * k);
  return {-w / 2, -h / 2, w, h};
}

void paintFish(rt::Graphics& g, int fishId, int sizeId, const FishPose& pose) {
  const FishLook& l = fishLook(fishId);
  rt::Rect box = fishBox(fishId, sizeId, pose.scale);
  Colours c = coloursFor(l, sizeId);
  // Leaves room for the outlines' width, so strokes at the edge of fish space stay inside the box.
  const double margin = 1.5;
  // The snout is at u = -1, so facing right needs dir = -1. The sine makes swim a cycle: the tail
  // is straight at 0 and 0.5, and furthest to either side at 0.25 and 0.75.
  Pen p{g, pose.x, pose.y, box.width / 2 - margin, box.height / 2 - margin, pose.faceRight ? -1.0 : 1.0,
        0.14 * std::sin(2 * M_PI * pose.swim)};
  // The box: transparent, it fixes the drawing's bounds.
  g.noLine();
  g.beginFill(0x000000, 0);
  g.drawRect(pose.x + box.x, pose.y + box.y, box.width, box.height);
  g.endFill();

  const bool monster = sizeId == FISH_SIZE_MONSTER;
  if (l.form == F::Disc) {
    paintDisc(p, l, c, sizeId, fishId);
    g.noLine();
    return;
  }
  Body b = bodyFor(l);
  // Tail and fins must come before the body, because their roots reach into it and the body fill
  // covers them.
  drawTail(p, l, b, c.fin, c.outline);
  drawDorsal(p, l, b, c.fin, c.outline, monster);
  // Body: back colour fading to the belly.
  g.lineStyle(std::max(1.0, std::min(1.5, p.hh * 0.06)), c.outline, 0.9);
  // The gradient's ends are taken at u = 0, which the tail beat doesn't move, so the shading stays
  // still while the fish swims.
  g.beginLinearGradient({{0, c.back}, {0.45, mix(c.back, c.belly, 0.5)}, {1, c.belly}}, pose.x,
                        p.Y(0, -b.d), pose.x, p.Y(0, b.d));
  fillBody(p, b);
  drawMarks(p, l, b, c, fishId);
  if (fishId == 9) {  // the frilled shark's gill frills
    g.lineStyle(std::max(0.8, p.hh * 0.05), c.mark, 0.9);
    for (int i = 0; i < 5; ++i) {
      double t = 0.14 + 0.03 * i;
      p.move(b.u(t), b.top(t) * 0.8);
      p.line(b.u(t + 0.012), 0);
      p.line(b.u(t), b.bottom(t) * 0.8);
    }
  }
  if (l.form == F::Round && l.snout == S::Beak) {  // puffer spines
    g.lineStyle(std::max(0.8, p.hh * 0.04), c.outline, 0.9);
    for (int i = 0; i < 9; ++i) {
      double t = 0.2 + 0.07 * i;
      p.move(b.u(t), b.top(t) * 0.95);
      p.line(b.u(t) + 0.03, std::max(-0.99, b.top(t) * 1.2));
      p.move(b.u(t), b.bottom(t) * 0.95);
      p.line(b.u(t) + 0.03, std::min(0.99, b.bottom(t) * 1.2));
    }
  }
  // Gill line and the side fin.
  g.lineStyle(std::max(0.8, p.hh * 0.04), c.outline, 0.6);
  double tg = 0.24;
  p.move(b.u(tg), b.top(tg) * 0.6);
  g.curveTo(p.X(b.u(tg) + 0.05), p.Y(b.u(tg), 0), p.X(b.u(tg)), p.Y(b.u(tg), b.bottom(tg) * 0.6));
  g.lineStyle(1, c.outline, 0.7);
  g.beginFill(c.fin, 0.9);
  p.poly({b.u(0.3), 0.1, b.u(0.45), 0.05, b.u(0.48), 0.35});
  g.endFill();
  drawSnout(p, l, b, c, monster);
  // The eye goes on last, so no marking or gill line can cross it.
  drawEye(p, b, c, sizeId);
  g.noLine();
}

std::shared_ptr<rt::MovieClip> makeFishSwimClip(int fishId, int sizeId, bool faceRight, double scale) {
  auto clip = std::make_shared<rt::MovieClip>();
  // Nine poses around one beat of the tail, five frames each. Each pose is drawn
  // once and shown again on every beat, so its picture stays in the renderer's
  // cache instead of being drawn anew each time the tail comes round.
  const int poses = 9, span = FISH_SWIM_FRAMES / poses;
  for (int i = 0; i < poses; ++i) {
    FishPose pose;
    pose.scale = scale;
    pose.faceRight = faceRight;
    // Runs from 0 to 8/9 and never reaches 1, which would repeat the first pose and make the loop
    // pause there.
    pose.swim = double(i) / poses;
    auto shape = std::make_shared<rt::Shape>();
    paintFish(shape->graphics(), fishId, sizeId, pose);
    // The function holds a shared pointer to the finished shape and hands out that same object
    // each time.
    clip->place(1 + i * span, (i + 1) * span, "", [shape] { return shape; });
  }
  clip->setTotalFrames(FISH_SWIM_FRAMES);
  clip->play();
  return clip;
}

namespace {
std::shared_ptr<rt::MovieClip> makeFishStillClip(int fishId, int sizeId, bool faceRight, double scale) {
  auto clip = std::make_shared<rt::MovieClip>();
  FishPose pose;
  pose.scale = scale;
  pose.faceRight = faceRight;
  pose.swim = 0.25;  // the tail a little to one side, as a fish at rest holds it
  clip->placeShape(1, 1, [=](rt::Graphics& g) { paintFish(g, fishId, sizeId, pose); });
  clip->gotoAndStop(1);
  return clip;
}
}  // namespace

std::shared_ptr<rt::MovieClip> makeFishClip(int fishId, int sizeId, bool faceRight, double scale, bool swimming) {
  auto clip = std::make_shared<rt::MovieClip>();
  // The picture sits one level down under the name fish_mc, whether it swims or not, so code that
  // looks it up by name works for both.
  clip->place(1, 1, "fish_mc", [=] {
    return swimming ? makeFishSwimClip(fishId, sizeId, faceRight, scale)
                    : makeFishStillClip(fishId, sizeId, faceRight, scale);
  });
  return clip;
}

std::shared_ptr<rt::MovieClip> makeFishSizeClip(int fishId, bool faceRight, double scale, bool swimming) {
  auto clip = std::make_shared<rt::MovieClip>();
  // The frame is the size id plus one, so a caller shows a size by going to that frame. The
  // captures are by value because the functions may run after this one has returned.
  for (int size = FISH_SIZE_BABY; size <= FISH_SIZE_MONSTER; ++size)
    clip->place(1 + size, 1 + size, "fish_mc",
                [=] { return makeFishClip(fishId, size, faceRight, scale, swimming); });
  return clip;
}

// Fills FISH_SPECIES frames in id order: with firstFrame = 5, fish 3 is on frame 7. Each level
// below is again called fish_mc: the first holds the sizes, the second wraps one size, and the
// third is the swimming or still picture.
void placeFishPictures(rt::MovieClip& clip, int firstFrame, bool faceRight, double scale, bool swimming) {
  for (int id = 1; id <= FISH_SPECIES; ++id)
    clip.place(firstFrame + id - 1, firstFrame + id - 1, "fish_mc",
               [=] { return makeFishSizeClip(id, faceRight, scale, swimming); });
}

}  // namespace art
