/*
 * Draws an achievement medal as vector shapes, back to front: ribbon tails, shadow, rim, disc and
 * then a picture chosen by the achievement's id. The entry point checks the id, picks the medal's
 * colours from a table and hands over to the picture switch, which builds most motifs from small
 * fish, coin and person helpers. An unearned badge keeps the same shapes and changes only its
 * colours: fixed greys for the medal, lines and coins, a blend towards grey for the rest. Nothing
 * is remembered between calls, but the helpers leave the line style switched off, so code that
 * strokes after them must set it again.
 */
#include "assets/achievement/AchievementBadge.hpp"

#include <array>
#include <cstdint>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"

namespace art::achievement {

namespace pal = art::palette;
using art::widgets::mix;
using art::widgets::shade;

namespace {

// One row per badge: the medal's colour and the ribbon's.
struct BadgeLook {
  std::uint32_t disc;
  std::uint32_t ribbon;
};
// Indexed by id - 1, so the rows must stay in the same order as the cases in picture(). A row left
// out would compile and give a black medal, since the missing elements are filled with zeros.
constexpr std::array<BadgeLook, NUMBER_OF_BADGES> LOOKS{{
    {0x3FB6D9, 0xE5533D},  // Fish Master
    {0x1F86B8, 0xFFB636},  // Marliner
    {0xF28AB2, 0x3E9BE0},  // Age of Popularity
    {0x5DBB46, 0xFFB636},  // Fish Seller
    {0x0D4E80, 0x3FB6D9},  // Oceanizer
    {0xE9A23B, 0x5DBB46},  // Bait Master
    {0x7A5CC7, 0x3FB6D9},  // The Vision
    {0xA8703F, 0xE5533D},  // Rod Master
    {0x58C9A8, 0xF28AB2},  // Fish Breeder
    {0xD9534F, 0xFFD23F},  // Rich Man
    {0xFFB636, 0x7A5CC7},  // Gold Man
    {0x2B3A67, 0xFFD23F},  // The Ancient Reveal
}};

// Three tones of one metal: light for the highlight, mid for the face, dark for the outlines.
// Passing them together lets the same coin be drawn in gold or in grey.
struct Ink {
  std::uint32_t light, mid, dark;
};

// A side-view fish facing right, body length `len` centred on (cx, cy).
void fish(rt::Graphics& g, double cx, double cy, double len, std::uint32_t body, std::uint32_t edge) {
  // h places the curves' control points, not the edge: the outline reaches only about two thirds
  // of it. For len = 40, h is 16.8 and the body extends just over 11 above and below cy.
  double h = len * 0.42;
  g.lineStyle(1.5, edge);
  g.beginFill(body);
  g.moveTo(cx + len / 2, cy);
  g.cubicCurveTo(cx + len * 0.2, cy - h, cx - len * 0.3, cy - h * 0.8, cx - len * 0.38, cy);
  // Mirrors the upper curve back to the nose, which closes the outline.
  g.cubicCurveTo(cx - len * 0.3, cy + h * 0.8, cx + len * 0.2, cy + h, cx + len / 2, cy);
  g.endFill();
  g.beginFill(shade(body, -0.15));
  // The tail starts at 0.34 of the length behind the centre while the body ends at 0.38, so the
  // two overlap and leave no gap. With the tail the fish is 1.08 times len long, which matters
  // when fitting it into a picture.
  g.drawPolygon({cx - len * 0.34, cy, cx - len * 0.58, cy - h * 0.6, cx - len * 0.52, cy, cx - len * 0.58,
                 cy + h * 0.6});
  g.endFill();
  g.noLine();
  g.beginFill(0xFFFFFF);
  g.drawCircle(cx + len * 0.3, cy - h * 0.15, len * 0.07);
  g.endFill();
  g.beginFill(0x111111);
  // The pupil sits slightly nearer the nose than the white, so the fish looks ahead.
  g.drawCircle(cx + len * 0.31, cy - h * 0.15, len * 0.035);
  g.endFill();
}

// The gradient's centre is moved up and to the left, which lights the coin from the same side as
// the medal itself. The inner ring is stroked after the fill has ended, so it stays an outline.
void coin(rt::Graphics& g, double cx, double cy, double r, const Ink& ink) {
  g.lineStyle(1.5, ink.dark);
  g.beginRadialGradient({{0, shade(ink.light, 0.3)}, {1, ink.mid}}, cx - r * 0.3, cy - r * 0.3, r * 1.2);
  g.drawCircle(cx, cy, r);
  g.endFill();
  g.lineStyle(1.2, ink.dark, 0.7);
  g.drawCircle(cx, cy, r * 0.65);
  g.noLine();
}

// cy is the top of the shoulders, not the middle of the head: the head reaches 12 * s above it and
// the body 12 * s below, so a figure at s = 1.15 is 27.6 tall.
void person(rt::Graphics& g, double cx, double cy, double s, std::uint32_t c) {
  g.noLine();
  g.beginFill(c);
  g.drawCircle(cx, cy - 7 * s, 5 * s);
  g.drawRoundRect(cx - 7 * s, cy, 14 * s, 12 * s, 6 * s);
  g.endFill();
}

// The picture in the middle of badge `id`, drawn around (0, 0) within radius ~22.
void picture(rt::Graphics& g, int id, double cx, double cy, bool earned) {
  Ink gold = earned ? Ink{pal::GOLD, 0xF2B51F, pal::GOLD_DARK} : Ink{0xD7DCE0, 0xB4BCC3, 0x6C767F};
  // Every colour in the pictures that should fade when unearned has to go through col. The outline
  // colour and the gold tones already have grey versions of their own and are used directly.
  auto col = [&](std::uint32_t c) { return earned ? c : mix(c, 0xB4BCC3, 0.8); };
  std::uint32_t line = earned ? 0x1D2B36 : 0x5A646D;
  switch (id) {
    case 1:  // a fish with a crown of three more behind
      fish(g, cx - 4, cy - 9, 22, col(0x9ED6F0), line);
      fish(g, cx + 5, cy + 9, 30, col(0xFFB636), line);
      break;
    case 2: {  // a marlin: tall sail and a spear of a bill
      g.lineStyle(1.5, line);
      g.beginFill(col(0x3E6FB0));
      g.drawPolygon({cx - 10, cy - 3, cx - 4, cy - 20, cx + 8, cy - 5});
      g.endFill();
      // Drawn after the sail so that the body covers the sail's foot. The nose lands at cx + 15,
      // and the bill below starts at cx + 14, one pixel inside it, so they join.
      fish(g, cx - 2, cy + 2, 34, col(0x5B8FD6), line);
      g.lineStyle(2.5, line);
      g.moveTo(cx + 14, cy + 1);
      g.lineTo(cx + 26, cy - 2);
      g.noLine();
      break;
    }
    case 3:  // a crowd of visitors
      person(g, cx - 13, cy + 2, 0.9, col(0x3E9BE0));
      person(g, cx + 13, cy + 2, 0.9, col(0x5DBB46));
      // The middle visitor comes last and is larger, so it stands in front of the two at the
      // sides, whose inner edges it overlaps by a little over a pixel.
      person(g, cx, cy - 2, 1.15, col(0xE5533D));
      break;
    case 4: {  // a price tag with a fish
      g.lineStyle(1.5, line);
      g.beginFill(col(0xFFF4DC));
      g.drawPolygon({cx - 20, cy - 12, cx + 12, cy - 12, cx + 22, cy, cx + 12, cy + 12, cx - 20, cy + 12});
      g.endFill();
      g.beginFill(line);
      g.drawCircle(cx + 12, cy, 2.5);
      g.endFill();
      fish(g, cx - 5, cy, 20, col(0x3FB6D9), line);
      break;
    }
    case 5:  // ocean waves under a sun
      g.noLine();
      g.beginFill(col(0xFFD23F));
      g.drawCircle(cx + 8, cy - 10, 7);
      g.endFill();
      // Two waves nine pixels apart. The control points on both sides of each joint lie on one
      // straight line through it, so the four arcs read as a single smooth wave; moving one of
      // them alone would put a kink in it.
      for (int i = 0; i < 2; ++i) {
        double y = cy + 2 + i * 9;
        g.lineStyle(3.5, col(i ? 0x1F86B8 : 0x3FB6D9), 1, rt::LineCap::Round);
        g.moveTo(cx - 20, y);
        g.curveTo(cx - 15, y - 6, cx - 10, y);
        g.curveTo(cx - 5, y + 6, cx, y);
        g.curveTo(cx + 5, y - 6, cx + 10, y);
        g.curveTo(cx + 15, y + 6, cx + 20, y);
      }
      g.noLine();
      break;
    case 6: {  // a hook with a wriggling worm
      g.lineStyle(3, col(0xC7CED6), 1, rt::LineCap::Round);
      g.moveTo(cx + 4, cy - 20);
      g.lineTo(cx + 4, cy + 6);
      g.curveTo(cx + 4, cy + 16, cx - 6, cy + 14);
      g.curveTo(cx - 13, cy + 11, cx - 11, cy + 3);
      // The worm is stroked after the hook, starting on the shank at cx + 4, so it appears
      // threaded over it.
      g.lineStyle(5, col(0xE98A9A), 1, rt::LineCap::Round);
      g.moveTo(cx + 4, cy - 10);
      g.curveTo(cx - 10, cy - 12, cx - 6, cy - 2);
      g.curveTo(cx - 2, cy + 6, cx - 12, cy + 6);
      g.noLine();
      break;
    }
    case 7:  // a radar screen with its sweep
      g.lineStyle(2, line);
      g.beginFill(col(0x143C2E));
      g.drawCircle(cx, cy, 19);
      g.endFill();
      g.lineStyle(1.2, col(0x7CF0A8), 0.8);
      g.drawCircle(cx, cy, 12);
      g.drawCircle(cx, cy, 5);
      g.noLine();
      g.beginFill(col(0x7CF0A8), 0.6);
      // The sweep's far corners are about 19 and 18.4 from the centre, just within the screen's
      // radius of 19.
      g.drawPolygon({cx, cy, cx + 18, cy - 6, cx + 12, cy - 14});
      g.endFill();
      g.beginFill(col(0xFFD23F));
      g.drawCircle(cx - 6, cy + 8, 2.5);
      g.endFill();
      break;
    case 8:  // a bent rod with its line and reel
      g.lineStyle(3.5, col(0x6E4423), 1, rt::LineCap::Round);
      g.moveTo(cx - 18, cy + 18);
      g.curveTo(cx, cy - 18, cx + 20, cy - 12);
      g.lineStyle(1, col(0xFFFFFF));
      // The line starts exactly where the rod's curve ends; move both points together.
      g.moveTo(cx + 20, cy - 12);
      g.lineTo(cx + 16, cy + 14);
      g.noLine();
      g.beginFill(col(0xC7CED6));
      g.drawCircle(cx - 11, cy + 8, 5);
      g.endFill();
      break;
    case 9:  // two fish and a heart: the young of the live well
      fish(g, cx - 7, cy + 8, 22, col(0x58C9A8), line);
      fish(g, cx + 7, cy - 8, 16, col(0x9EE6CF), line);
      g.noLine();
      g.beginFill(col(0xE5533D));
      // The heart starts and ends at its lower tip, with the notch between the two lobes at cy +
      // 7.
      g.moveTo(cx + 12, cy + 16);
      g.cubicCurveTo(cx + 2, cy + 8, cx + 8, cy + 2, cx + 12, cy + 7);
      g.cubicCurveTo(cx + 16, cy + 2, cx + 22, cy + 8, cx + 12, cy + 16);
      g.endFill();
      break;
    case 10: {  // a money bag
      g.lineStyle(1.5, line);
      g.beginFill(col(0xC9A36A));
      g.moveTo(cx - 6, cy - 12);
      g.cubicCurveTo(cx - 24, cy + 4, cx - 18, cy + 20, cx, cy + 20);
      g.cubicCurveTo(cx + 18, cy + 20, cx + 24, cy + 4, cx + 6, cy - 12);
      g.endFill();
      g.beginFill(col(0xA8703F));
      // The collar ends at cy - 12, the height at which the bag's outline opens, so it closes the
      // neck.
      g.drawPolygon({cx - 9, cy - 20, cx + 9, cy - 20, cx + 5, cy - 12, cx - 5, cy - 12});
      g.endFill();
      g.noLine();
      g.lineStyle(2.5, col(0x3B2A1A));
      g.moveTo(cx + 5, cy);
      g.curveTo(cx - 5, cy - 3, cx - 4, cy + 3);
      g.curveTo(cx + 5, cy + 7, cx - 5, cy + 11);
      g.moveTo(cx, cy - 4);
      g.lineTo(cx, cy + 14);
      g.noLine();
      break;
    }
    case 11:  // a stack of gold coins
      // Stacked from the bottom up: the coins are 11 tall but only 8 apart, so each one covers the
      // top 3 pixels of the coin beneath, and drawing them in the other order would turn the stack
      // upside down.
      for (int i = 0; i < 3; ++i) {
        g.lineStyle(1.5, gold.dark);
        g.beginFill(gold.mid);
        g.drawEllipse(cx - 16 + i * 2, cy + 6 - i * 8, 28, 11);
        g.endFill();
      }
      coin(g, cx + 10, cy + 8, 9, gold);
      break;
    case 12: {  // the coelacanth: lobed fins and pale spots
      // Kept in a variable because the fins are shaded from it, so they turn grey along with the
      // body.
      std::uint32_t body = col(0x35508A);
      fish(g, cx, cy, 40, body, line);
      g.noLine();
      g.beginFill(shade(body, -0.2));
      g.drawEllipse(cx - 4, cy + 5, 9, 12);
      g.drawEllipse(cx - 4, cy - 16, 9, 11);
      g.endFill();
      g.beginFill(col(0xDDE8FF), 0.8);
      for (auto [dx, dy] : {std::pair{-8.0, -3.0}, {2.0, 3.0}, {-12.0, 5.0}, {8.0, -4.0}}) g.drawCircle(cx + dx, cy + dy, 1.8);
      g.endFill();
      break;
    }
    default:
      break;
  }
}

}  // namespace

void drawBadge(rt::Graphics& g, int id, bool earned, double cx, double cy) {
  // An id outside 1 to NUMBER_OF_BADGES draws nothing; this also guards the table lookup on the
  // next line.
  if (id < 1 || id > NUMBER_OF_BADGES) return;
  const BadgeLook& look = LOOKS[id - 1];
  std::uint32_t ribbon = earned ? look.ribbon : 0x8E9AA3;
  std::uint32_t disc = earned ? look.disc : 0xA7B1B9;
  std::uint32_t rim = earned ? pal::GOLD : 0xC9CFD4;
  std::uint32_t rimDark = earned ? pal::GOLD_DARK : 0x6C767F;
  // Ribbon tails, rim, disc, then the picture.
  g.noLine();
  g.beginFill(shade(ribbon, -0.2));
  // The tails begin inside the rim's radius of 35, so the rim drawn later hides their upper ends;
  // they show down to cy + 48.
  g.drawPolygon({cx - 18, cy + 10, cx - 4, cy + 14, cx - 10, cy + 48, cx - 17,
                 cy + 40, cx - 26, cy + 44});
  g.drawPolygon({cx + 18, cy + 10, cx + 4, cy + 14, cx + 10, cy + 48, cx + 17,
                 cy + 40, cx + 26, cy + 44});
  g.endFill();
  g.beginFill(pal::SHADOW, 0.25);
  // One pixel larger than the rim and shifted down, so it shows mainly along the lower edge, where
  // it also darkens the ribbon tails.
  g.drawCircle(cx + 1.5, cy + 4, 36);
  g.endFill();
  g.lineStyle(2, rimDark);
  g.beginRadialGradient({{0, shade(rim, 0.45)}, {1, rim}}, cx - 10, cy - 12, 40);
  g.drawCircle(cx, cy, 35);
  g.endFill();
  g.lineStyle(2, shade(disc, -0.35));
  g.beginRadialGradient({{0, shade(disc, 0.35)}, {1, shade(disc, -0.1)}}, cx - 8, cy - 10, 32);
  // A disc of radius 27 on a rim of 35 leaves a ring 8 wide, and the pictures must fit inside the
  // disc.
  g.drawCircle(cx, cy, 27);
  g.endFill();
  g.noLine();
  picture(g, id, cx, cy, earned);
}

}  // namespace art::achievement
