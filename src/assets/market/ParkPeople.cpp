/*
 * Draws the park's visitors and stand sellers as vector figures from tables of looks. A look is
 * plain data, colours and small style numbers that the drawing functions turn into shapes, and no
 * state is kept between calls. Parts are painted back to front, so the order of steps decides what
 * covers what. A visitor is one call with fixed sizes; a seller is built from separate head, shirt
 * and apron calls that scale with the radius or factor passed in.
 */
#include "assets/market/ParkPeople.hpp"

#include <cmath>

#include "assets/common/Widgets.hpp"

namespace art::park {

using art::widgets::shade;

namespace {
constexpr std::uint32_t S1 = 0xF8D9BE, S2 = 0xEDBB93, S3 = 0xD39C6E, S4 = 0xA86E47, S5 = 0x7A4B2E;
constexpr std::uint32_t H_BLACK = 0x24170F, H_BROWN = 0x6B3E1E, H_BLOND = 0xE0B04E, H_GREY = 0xA7A7A7,
                        H_RED = 0xB2482A, H_AUBURN = 0x8E3B22;
constexpr std::uint32_t OUTLINE = 0x3B2A1A;

// Ends with noLine because a line style stays on until it is changed, and the fills that follow
// would be outlined too.
void stroke(rt::Graphics& g, double w, std::uint32_t c, double x0, double y0, double x1, double y1) {
  g.lineStyle(w, c);
  g.moveTo(x0, y0);
  g.lineTo(x1, y1);
  g.noLine();
}

void disc(rt::Graphics& g, std::uint32_t c, double x, double y, double r, double alpha = 1) {
  g.beginFill(c, alpha);
  g.drawCircle(x, y, r);
  g.endFill();
}
}  // namespace

// Each row gives skin, hair, hair style 0 to 5, shirt, legs, skirt flag, hat 0 to 3, hat colour
// and bag colour. A bag of 0 means no bag, so pure black cannot be a bag colour. The third row
// wears hat 1 in 0x2F6FBF and carries nothing.
const std::array<VisitorLook, 20> VISITOR_LOOKS{{
    {S2, H_BROWN, 0, 0xE8533F, 0x3D4F7A, false, 0, 0, 0},
    {S1, H_BLOND, 1, 0x5BB5E8, 0xF4F0E6, true, 0, 0, 0xC77B3A},
    {S4, H_BLACK, 5, 0xF2B632, 0x4A3B30, false, 1, 0x2F6FBF, 0},
    {S3, H_BLACK, 4, 0xE77FB2, 0x2E3F66, true, 0, 0, 0},
    {S1, H_RED, 0, 0x58B368, 0x7A5A3A, false, 0, 0, 0x5A6B7A},
    {S5, H_BLACK, 3, 0xFFFFFF, 0x2F2F3A, false, 2, 0xE9D39A, 0},
    {S2, H_AUBURN, 2, 0x9B6BD1, 0x3A3A4A, true, 0, 0, 0xE8533F},
    {S3, H_GREY, 0, 0x8C6D4F, 0x5E6B4A, false, 2, 0xD8C08A, 0},
    {S1, H_BROWN, 1, 0x3FB6A8, 0xE9E4D4, true, 3, 0xE8533F, 0},
    {S4, H_BLACK, 0, 0xFF8C42, 0x36465E, false, 1, 0xE8533F, 0x3B6E3B},
    {S2, H_BLOND, 4, 0xF3E36B, 0x4B7BB5, true, 0, 0, 0},
    {S5, H_BLACK, 5, 0x2E9E8F, 0x2B2B2B, false, 0, 0, 0xC9A227},
    {S1, H_GREY, 2, 0xB9D7F0, 0x6A5A8A, true, 2, 0xF2F2F2, 0},
    {S3, H_BROWN, 3, 0xC8463C, 0x26344F, false, 3, 0x2E9E8F, 0},
    {S2, H_BLACK, 1, 0x6FCF6F, 0x44444F, true, 0, 0, 0x8A5A2B},
    {S4, H_AUBURN, 0, 0x4C7BD9, 0xBFAF8F, false, 0, 0, 0},
    {S1, H_RED, 4, 0xF59AB5, 0xFFFFFF, true, 1, 0xF59AB5, 0},
    {S3, H_BLACK, 0, 0x7E8C99, 0x2D3B55, false, 0, 0, 0xD9534F},
    {S5, H_BROWN, 2, 0xFFD23F, 0x6B3E8A, true, 0, 0, 0},
    {S2, H_BLOND, 3, 0x1F86B8, 0x8A6A4A, false, 2, 0xE0C088, 0x5DBB46},
}};

// The feet stand at the origin and up is negative: the head's top is at -46 - 7.2 = -53.2, before
// hair and hat. A stride of 0 stands still, and opposite signs give opposite steps. The figure
// heads right in both views.
void drawVisitor(rt::Graphics& g, const VisitorLook& k, bool front, double stride) {
  // Shadow on the ground.
  g.beginFill(0x000000, 0.22);
  g.drawEllipse(-10, -3.2, 20, 6.4);
  g.endFill();
  // At stride 1 the near trouser leg ends at 1.5 + 5.5 = 7 and the far one at -1.5 - 4.4 = -5.9.
  // The shoes repeat these offsets and must change with the legs.
  const double legSpread = 5.5 * stride;
  const std::uint32_t shoe = 0x2A211C;
  // Legs, the far one darker.
  if (k.skirt) {
    stroke(g, 2.6, shade(k.skin, -0.15), -2, -18, -2 - legSpread * 0.8, -2);
    stroke(g, 2.8, k.skin, 2, -18, 2 + legSpread, -2);
  } else {
    stroke(g, 4.6, shade(k.legs, -0.2), -1.5, -20, -1.5 - legSpread * 0.8, -2);
    stroke(g, 4.8, k.legs, 1.5, -20, 1.5 + legSpread, -2);
  }
  g.beginFill(shoe);
  g.drawEllipse(-4.5 - legSpread * 0.8, -3.4, 5.5, 3.2);
  g.drawEllipse(0 + legSpread, -3.4, 6, 3.4);
  g.endFill();
  // Far arm behind the body.
  const double swing = 4 * stride;
  // Arms swing against the legs: at stride 1 the near leg moves right while the near hand moves
  // left, from 6 to 2, and the far hand goes from -6 to -2.
  stroke(g, 3.4, shade(k.shirt, -0.25), -5, -35, -6 + swing, -24);
  disc(g, shade(k.skin, -0.15), -6 + swing, -23.5, 1.8);
  // Bag strap behind, bag on the far hip.
  if (k.bag && !front) {
    // Painted before the torso, which hides its right part: the bag spans x -9 to -3 and a shirt
    // begins at -6.5.
    g.beginFill(k.bag);
    g.drawRoundRect(-9, -29, 6, 7, 1.5);
    g.endFill();
  }
  // Torso (or a dress).
  g.lineStyle(1, OUTLINE, 0.35);
  if (k.skirt) {
    g.beginLinearGradient({{0, shade(k.shirt, 0.15)}, {1, shade(k.shirt, -0.12)}}, 0, -38, 0, -15);
    g.drawPolygon({-6, -38, 6, -38, 7.5, -28, 10, -15, -10, -15, -7.5, -28});
  } else {
    g.beginLinearGradient({{0, shade(k.shirt, 0.15)}, {1, shade(k.shirt, -0.12)}}, 0, -38, 0, -19);
    g.drawRoundRect(-6.5, -38, 13, 19.5, 5);
  }
  g.endFill();
  g.noLine();
  if (front) {  // collar and buttons
    g.beginFill(shade(k.shirt, -0.2));
    g.drawPolygon({-2.5, -38, 2.5, -38, 0, -35});
    g.endFill();
  } else {  // back seam
    stroke(g, 0.8, shade(k.shirt, -0.2), 0, -37, 0, -21);
  }
  // Bag in front of the body when seen from the front.
  if (k.bag && front) {
    stroke(g, 1.2, shade(k.bag, -0.3), -5, -37, 4, -26);
    g.beginFill(k.bag);
    g.drawRoundRect(2.5, -28, 6.5, 7.5, 1.5);
    g.endFill();
  }
  // Near arm.
  stroke(g, 3.6, k.shirt, 5, -35, 6 - swing, -24);
  disc(g, k.skin, 6 - swing, -23.5, 1.9);
  // Neck and head.
  g.beginFill(shade(k.skin, -0.1));
  // The neck spans y -41 to -37, so the head covers its upper end and it overlaps the torso's top
  // at -38, leaving no gap.
  g.drawRect(-1.6, -41, 3.2, 4);
  g.endFill();
  const double hx = 0.5, hy = -46, r = 7.2;
  // Long hair falls behind the head.
  if (k.hairStyle == 1) {
    g.beginFill(k.hair);
    g.drawRoundRect(hx - r - 0.5, hy - 2, 2 * r + 1, 13, 4);
    g.endFill();
  }
  g.lineStyle(0.8, OUTLINE, 0.4);
  g.beginFill(k.skin);
  g.drawCircle(hx, hy, r);
  g.endFill();
  g.noLine();
  if (front) {
    // Hair on top, the face turned a little to the right.
    g.beginFill(k.hair);
    // Styles 0, 1, 2 and 4 share the default cap of hair; 1 already has its long part behind the
    // head, and 2 and 4 add theirs afterwards. Style 5 is a row of curls whose outer ones sit 2 *
    // 2 * 0.4 = 1.6 lower, following the skull.
    switch (k.hairStyle) {
      case 3: g.drawEllipse(hx - r + 0.5, hy - r - 0.5, 2 * r - 1, 5.5); break;
      case 5:
        for (int i = -2; i <= 2; ++i) g.drawCircle(hx + i * 3, hy - r + 2 + (i * i) * 0.4, 3.1);
        break;
      default:
        g.moveTo(hx - r - 0.3, hy + 1);
        g.curveTo(hx - r, hy - r - 2, hx + 1, hy - r - 0.8);
        g.curveTo(hx + r + 1, hy - r, hx + r + 0.3, hy - 1);
        g.curveTo(hx + 2, hy - 4.5, hx - r - 0.3, hy + 1);
        break;
    }
    g.endFill();
    if (k.hairStyle == 2) disc(g, k.hair, hx - 2, hy - r - 1.5, 3.2);
    if (k.hairStyle == 4) {
      g.beginFill(k.hair);
      g.drawEllipse(hx - r - 3, hy - 2, 4, 9);
      g.endFill();
    }
    disc(g, 0x2A1C14, hx + 1.8, hy + 0.3, 0.95);
    disc(g, 0x2A1C14, hx + 5, hy + 0.3, 0.95);
    disc(g, 0xF08A7A, hx + 5.6, hy + 3, 1.3, 0.45);
    stroke(g, 0.9, 0x8A4A3A, hx + 2.4, hy + 3.8, hx + 4.4, hy + 3.8);
  } else {
    // From behind the hair covers the head.
    g.beginFill(k.hair);
    if (k.hairStyle == 3) g.drawEllipse(hx - r + 0.5, hy - r - 0.3, 2 * r - 1, 2 * r - 3);
    else g.drawCircle(hx, hy - 0.6, r + 0.4);
    g.endFill();
    // In C++ -1 % 2 is -1, so these curls do not simply alternate: for i from -2 to 2 their
    // centres are at y -48, -50, -48, -46 and -48.
    if (k.hairStyle == 5)
      for (int i = -2; i <= 2; ++i) disc(g, shade(k.hair, 0.12), hx + i * 2.8, hy - 2 + (i % 2) * 2, 2.2);
    if (k.hairStyle == 2) disc(g, shade(k.hair, -0.15), hx, hy - 2, 3.4);
    if (k.hairStyle == 4) {
      g.beginFill(shade(k.hair, -0.1));
      g.drawEllipse(hx - 2, hy, 4, 10);
      g.endFill();
    }
    disc(g, shade(k.skin, -0.05), hx + r - 0.5, hy + 0.5, 1.6);  // an ear
  }
  // Hats.
  if (k.hat == 1) {
    // Hats come last so that they cover the hair. This one's peak points right in both views.
    g.beginFill(k.hatColor);
    g.drawEllipse(hx - r, hy - r - 1.5, 2 * r, 7);
    g.endFill();
    g.beginFill(shade(k.hatColor, -0.2));
    if (front) g.drawEllipse(hx + 1, hy - 4.8, 9, 3);
    else g.drawEllipse(hx + 1, hy - 5.6, 8, 2.6);
    g.endFill();
  } else if (k.hat == 2) {
    g.beginFill(k.hatColor);
    g.drawEllipse(hx - r - 4.5, hy - 6, 2 * r + 9, 4.6);
    g.drawEllipse(hx - r + 2, hy - r - 3.5, 2 * r - 4, 7);
    g.endFill();
    stroke(g, 1.4, 0xC0392B, hx - r + 2.2, hy - 4.8, hx + r - 2.2, hy - 4.8);
  } else if (k.hat == 3) {
    g.beginFill(k.hatColor);
    g.drawEllipse(hx - r - 0.5, hy - r - 2.5, 2 * r + 1, 9);
    g.endFill();
    disc(g, shade(k.hatColor, 0.4), hx, hy - r - 2.5, 2);
  }
}

// Skin, hair and hair style come first, hat and hat colour last, with the three face flags between
// them. Hat 0 means bare-headed, and its colour is then unused.
const std::array<SellerHead, 18> SELLER_HEADS{{
    {S2, H_BROWN, 0, false, true, false, 0, 0},
    {S1, H_BLOND, 1, false, false, false, 1, 0xE8533F},
    {S4, H_BLACK, 3, true, false, false, 0, 0},
    {S3, H_BLACK, 4, false, false, true, 0, 0},
    {S1, H_RED, 5, false, false, false, 2, 0x2F6FBF},
    {S5, H_BLACK, 3, true, true, false, 3, 0xD8C08A},
    {S2, H_AUBURN, 2, false, false, false, 1, 0x5DBB46},
    {S3, H_GREY, 0, true, false, true, 0, 0},
    {S1, H_BROWN, 1, false, false, false, 0, 0},
    {S4, H_BLACK, 0, false, true, false, 2, 0xE8533F},
    {S2, H_BLOND, 4, false, false, true, 0, 0},
    {S5, H_BLACK, 5, false, false, false, 1, 0xFFD23F},
    {S1, H_GREY, 2, false, false, false, 3, 0xE9D39A},
    {S3, H_BROWN, 3, true, false, false, 2, 0x8A5A2B},
    {S2, H_BLACK, 1, false, false, false, 0, 0},
    {S4, H_AUBURN, 0, false, true, true, 0, 0},
    {S1, H_RED, 4, false, false, false, 1, 0x3E9BE0},
    {S3, H_BLACK, 5, true, true, false, 3, 0xC9A227},
}};

const std::array<std::uint32_t, 5> SELLER_COLOURS{0, 0x4FAE5A, 0x8E9AA6, 0xF2C230, 0x2D4F8E};

// Seen straight on and centred on (cx, cy). Long hair goes under the skin circle, beard and
// moustache come before the smile so the mouth stays visible, and the hat is painted over the
// hair.
void drawHeadFront(rt::Graphics& g, const SellerHead& h, double cx, double cy, double r) {
  // Offsets are multiplied by u: with r = 15, u is 1.5 and the ears sit 15 either side of cx, on
  // the head's edge.
  const double u = r / 10;  // drawn for r = 10
  if (h.hairStyle == 1) {
    g.beginFill(h.hair);
    g.drawRoundRect(cx - 11 * u, cy - 3 * u, 22 * u, 18 * u, 6 * u);
    g.endFill();
  }
  g.lineStyle(1.1 * u, OUTLINE, 0.45);
  g.beginFill(h.skin);
  g.drawCircle(cx, cy, r);
  g.endFill();
  g.noLine();
  disc(g, shade(h.skin, -0.08), cx - 10 * u, cy + 1 * u, 2.2 * u);
  disc(g, shade(h.skin, -0.08), cx + 10 * u, cy + 1 * u, 2.2 * u);
  // Hair.
  g.beginFill(h.hair);
  switch (h.hairStyle) {
    case 3: g.drawEllipse(cx - 9 * u, cy - 10.8 * u, 18 * u, 7 * u); break;
    case 5:
      for (int i = -3; i <= 3; ++i) g.drawCircle(cx + i * 3 * u, cy - 8.5 * u + std::abs(i) * 0.9 * u, 3.6 * u);
      break;
    default:
      // The outline runs from the left temple over the crown to the right one, then back along the
      // fringe to its first point. The fringe bends at cx - 2u, off centre, so the two sides
      // differ.
      g.moveTo(cx - 10.4 * u, cy + 1 * u);
      g.curveTo(cx - 11 * u, cy - 12.5 * u, cx, cy - 11.2 * u);
      g.curveTo(cx + 11 * u, cy - 12.5 * u, cx + 10.4 * u, cy + 1 * u);
      g.curveTo(cx + 6 * u, cy - 6.5 * u, cx - 2 * u, cy - 6 * u);
      g.curveTo(cx - 8 * u, cy - 5 * u, cx - 10.4 * u, cy + 1 * u);
      break;
  }
  g.endFill();
  if (h.hairStyle == 2) disc(g, h.hair, cx, cy - 12.5 * u, 4.2 * u);
  if (h.hairStyle == 4) {
    g.beginFill(h.hair);
    g.drawEllipse(cx + 8 * u, cy - 4 * u, 5 * u, 12 * u);
    g.endFill();
  }
  // Face.
  disc(g, 0x2A1C14, cx - 3.6 * u, cy + 0.5 * u, 1.25 * u);
  disc(g, 0x2A1C14, cx + 3.6 * u, cy + 0.5 * u, 1.25 * u);
  disc(g, 0xFFFFFF, cx - 3.2 * u, cy + 0.1 * u, 0.4 * u);
  disc(g, 0xFFFFFF, cx + 4.0 * u, cy + 0.1 * u, 0.4 * u);
  disc(g, 0xF08A7A, cx - 6.2 * u, cy + 3.6 * u, 1.7 * u, 0.4);
  disc(g, 0xF08A7A, cx + 6.2 * u, cy + 3.6 * u, 1.7 * u, 0.4);
  if (h.glasses) {
    g.lineStyle(0.9 * u, 0x2A2A2A);
    g.drawCircle(cx - 3.6 * u, cy + 0.5 * u, 2.6 * u);
    g.drawCircle(cx + 3.6 * u, cy + 0.5 * u, 2.6 * u);
    g.moveTo(cx - 1 * u, cy + 0.5 * u);
    g.lineTo(cx + 1 * u, cy + 0.5 * u);
    g.noLine();
  }
  if (h.beard) {
    g.beginFill(h.hair);
    // A crescent: its outer edge reaches 11.5u, past the chin at 10u, and its inner edge dips to
    // (2u + 8u) / 2 = 5u in the middle. The smile, about 6.6u down, falls on it.
    g.moveTo(cx - 9.5 * u, cy + 2 * u);
    g.curveTo(cx - 8 * u, cy + 12 * u, cx, cy + 11.5 * u);
    g.curveTo(cx + 8 * u, cy + 12 * u, cx + 9.5 * u, cy + 2 * u);
    g.curveTo(cx, cy + 8 * u, cx - 9.5 * u, cy + 2 * u);
    g.endFill();
  }
  if (h.moustache) {
    g.beginFill(h.hair);
    g.drawEllipse(cx - 4.5 * u, cy + 4.2 * u, 4.6 * u, 2 * u);
    g.drawEllipse(cx - 0.1 * u, cy + 4.2 * u, 4.6 * u, 2 * u);
    g.endFill();
  }
  // Smile.
  g.lineStyle(1 * u, 0x8A4A3A);
  g.moveTo(cx - 2.6 * u, cy + 5.6 * u);
  g.curveTo(cx, cy + 7.6 * u, cx + 2.6 * u, cy + 5.6 * u);
  g.noLine();
  // Hats.
  if (h.hat == 1) {
    g.beginFill(h.hatColor);
    g.moveTo(cx - 10.6 * u, cy - 3 * u);
    g.curveTo(cx, cy - 17 * u, cx + 10.6 * u, cy - 3 * u);
    g.curveTo(cx, cy - 6 * u, cx - 10.6 * u, cy - 3 * u);
    g.endFill();
    disc(g, shade(h.hatColor, 0.5), cx - 3 * u, cy - 8 * u, 1 * u);
    disc(g, shade(h.hatColor, 0.5), cx + 3 * u, cy - 9 * u, 1 * u);
  } else if (h.hat == 2) {
    g.beginFill(h.hatColor);
    g.drawEllipse(cx - 10 * u, cy - 14 * u, 20 * u, 12 * u);
    g.endFill();
    g.beginFill(shade(h.hatColor, -0.2));
    // The peak ends at -6u + 4.2u = -1.8u, just above the eyes, whose tops are at -0.75u.
    g.drawEllipse(cx - 12 * u, cy - 6 * u, 24 * u, 4.2 * u);
    g.endFill();
  } else if (h.hat == 3) {
    g.beginFill(h.hatColor);
    g.drawEllipse(cx - 15 * u, cy - 8 * u, 30 * u, 6 * u);
    g.drawRoundRect(cx - 8.5 * u, cy - 16 * u, 17 * u, 10 * u, 4 * u);
    g.endFill();
    stroke(g, 1.6 * u, shade(h.hatColor, -0.35), cx - 8.3 * u, cy - 7.5 * u, cx + 8.3 * u, cy - 7.5 * u);
  }
}

// The origin is the middle of the bottom edge and the body rises 22 * s above it: at s = 2 it is
// 44 high and 52 wide, without the sleeves.
void drawSellerShirt(rt::Graphics& g, std::uint32_t c, double s) {
  g.lineStyle(1 * s, OUTLINE, 0.4);
  g.beginLinearGradient({{0, shade(c, 0.18)}, {1, shade(c, -0.15)}}, 0, -22 * s, 0, 0);
  g.moveTo(-13 * s, 0);
  g.lineTo(-12 * s, -15 * s);
  g.curveTo(-11 * s, -21 * s, -5 * s, -22 * s);
  g.lineTo(5 * s, -22 * s);
  g.curveTo(11 * s, -21 * s, 12 * s, -15 * s);
  g.lineTo(13 * s, 0);
  g.lineTo(-13 * s, 0);
  g.endFill();
  g.noLine();
  // Sleeves and hands resting on the counter.
  g.beginFill(shade(c, -0.1));
  g.drawRoundRect(-15.5 * s, -18 * s, 5.5 * s, 14 * s, 2.5 * s);
  g.drawRoundRect(10 * s, -18 * s, 5.5 * s, 14 * s, 2.5 * s);
  g.endFill();
}

// Shares the shirt's origin and scale and has to be drawn after it, or the shirt would cover it.
// The cloth is white with a quarter of the given colour, so the band and pocket in full colour
// stand out.
void drawSellerApron(rt::Graphics& g, std::uint32_t c, double s) {
  const std::uint32_t cloth = art::widgets::mix(0xFFFFFF, c, 0.25);
  g.lineStyle(0.9 * s, shade(c, -0.3), 0.8);
  g.beginFill(cloth);
  g.drawRoundRect(-8 * s, -15 * s, 16 * s, 15 * s, 2.5 * s);
  g.endFill();
  g.noLine();
  g.beginFill(c);
  g.drawRect(-8 * s, -10 * s, 16 * s, 2.2 * s);  // a coloured band
  g.drawRoundRect(-3.5 * s, -6 * s, 7 * s, 4.5 * s, 1 * s);  // the pocket
  g.endFill();
  g.lineStyle(1.4 * s, cloth);
  // The straps lean inward from 6 * s at the apron's top to 4 * s at the neckline, within the
  // shirt's flat top, which ends at 5 * s.
  g.moveTo(-6 * s, -15 * s);
  g.lineTo(-4 * s, -22 * s);
  g.moveTo(6 * s, -15 * s);
  g.lineTo(4 * s, -22 * s);
  g.noLine();
}

}  // namespace art::park
