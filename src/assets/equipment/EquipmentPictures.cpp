/*
 * Builds the item pictures and the clips around them. An item id is looked up in a constant table
 * for its kind and number, and one function picks the painter from that; the picture clip, the
 * card and the loadout slot all draw items through it. Frames carry the state: a clip with several
 * frames is left stopped on frame 1, and its holder shows another state by going to another frame.
 * Painters capture their values by copy, so they don't depend on the loop that made them.
 */
#include "assets/equipment/EquipmentPictures.hpp"

#include <algorithm>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/ruvezuzivevad/FishingArt.hpp"
#include "runtime/display/Shape.hpp"

namespace art::equipment {

namespace {

namespace p = art::palette;
namespace w = art::widgets;
using rt::Graphics;

enum class Kind { Radar, Bait, Rod, Drinks, Doll, Goods };

// One row per item: what it is and the number of its kind (RadarId, BaitId,
// RodId, or the FishId a doll is sewn after).
struct ItemLook {
  Kind kind;
  // Not read for Drinks and Goods, whose rows hold 0.
  int n;
};
// Indexed directly by item id, with row 0 as filler because ids start at 1; id 8 gives {Radar, 3}.
// If NUMBER_OF_ITEMS grows without a new row, this still compiles and the last row is zero-filled,
// which reads as radar number 0.
constexpr ItemLook LOOKS[NUMBER_OF_ITEMS + 1] = {
    {Kind::Goods, 0},  {Kind::Radar, 1}, {Kind::Radar, 2}, {Kind::Bait, 1}, {Kind::Bait, 2},
    {Kind::Bait, 3},   {Kind::Bait, 4},  {Kind::Bait, 5},  {Kind::Radar, 3}, {Kind::Drinks, 0},
    {Kind::Doll, 14},  {Kind::Doll, 8},  {Kind::Rod, 2},   {Kind::Rod, 3},   {Kind::Rod, 4},
    {Kind::Goods, 0},  {Kind::Doll, 12}, {Kind::Doll, 19},
};

// The loadout picker's slots.
constexpr double W = 86, H = 78;

// A golden padlock centred on its body, 36 * k wide.
void drawPadlock(Graphics& g, double k) {
  g.lineStyle(5 * k, 0xC9CED3);
  g.moveTo(-11 * k, -6 * k);
  g.lineTo(-11 * k, -16 * k);
  g.curveTo(-11 * k, -28 * k, 0, -28 * k);
  g.curveTo(11 * k, -28 * k, 11 * k, -16 * k);
  g.lineTo(11 * k, -6 * k);
  g.lineStyle(2 * k, 0x8A6A12);
  // The shackle's legs end at -6 * k, 2 * k below the body's top edge, so the body has to be drawn
  // after them to hide the ends.
  g.beginLinearGradient({{0, p::GOLD}, {1, p::GOLD_DARK}}, 0, -8 * k, 0, 18 * k);
  g.drawRoundRect(-18 * k, -8 * k, 36 * k, 28 * k, 6 * k);
  g.endFill();
  g.noLine();
  g.beginFill(0x3B2A1A);
  g.drawCircle(0, 3 * k, 4 * k);
  g.drawRect(-1.5 * k, 3 * k, 3 * k, 9 * k);
  g.endFill();
}

void drawDrinks(Graphics& g, double s) {
  const std::uint32_t colours[] = {0xE5533D, 0x5DBB46, 0xFFB636};
  for (int i = 0; i < 3; ++i) {
    // Centres 0.28 * s apart and bodies 0.22 * s wide leave gaps of 0.06 * s. At s = 46 the
    // centres are -12.88, 0 and 12.88.
    double x = (i - 1) * s * 0.28, h = s * 0.62;
    g.lineStyle(1.5, p::TEXT_DARK, 0.6);
    g.beginLinearGradient({{0, w::shade(colours[i], 0.3)}, {1, colours[i]}}, x - s * 0.1, 0, x + s * 0.1, 0);
    g.drawRoundRect(x - s * 0.11, -h / 2 + s * 0.08, s * 0.22, h, s * 0.08);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.8);
    g.drawRect(x - s * 0.11, -s * 0.02, s * 0.22, s * 0.12);
    g.endFill();
    g.beginFill(w::shade(colours[i], -0.3));
    g.drawRect(x - s * 0.05, -h / 2, s * 0.1, s * 0.1);
    g.endFill();
  }
  g.noLine();
}

void drawGoodsBox(Graphics& g, double s) {
  g.lineStyle(2, p::WOOD_DARK);
  g.beginLinearGradient({{0, 0xD9A066}, {1, p::WOOD}}, 0, -s * 0.35, 0, s * 0.35);
  g.drawRect(-s * 0.4, -s * 0.3, s * 0.8, s * 0.6);
  g.endFill();
  // No fill is open here, so the two diagonals are strokes only. The pen is dropped before the
  // star, which therefore gets no outline.
  g.moveTo(-s * 0.4, -s * 0.3);
  g.lineTo(s * 0.4, s * 0.3);
  g.moveTo(s * 0.4, -s * 0.3);
  g.lineTo(-s * 0.4, s * 0.3);
  g.noLine();
  g.beginFill(p::GOLD);
  w::drawStar(g, 0, 0, s * 0.16, s * 0.07);
  g.endFill();
}

}  // namespace

void drawItemPicture(Graphics& g, int id, double size) {
  // The clamp keeps the lookup inside the table: 0 or a negative id draws item 1, and 40 draws
  // item 17. A caller that gives negative ids a meaning has to test for them first.
  const ItemLook& look = LOOKS[std::clamp(id, 1, NUMBER_OF_ITEMS)];
  switch (look.kind) {
    case Kind::Radar: art::fishing::drawRadarIcon(g, look.n, size * 0.8); break;
    // The painters measure size differently, hence a factor for each kind. At size 44 a bait gets
    // y -13.2 and scale 44 / 34, about 1.29.
    case Kind::Bait: art::fishing::drawBait(g, look.n, 0, -size * 0.3, size / 34); break;
    case Kind::Rod: art::fishing::drawRodIcon(g, look.n, size * 0.85); break;
    case Kind::Drinks: drawDrinks(g, size); break;
    case Kind::Doll: {
      FishPose pose;
      pose.scale = size / 95;
      paintFish(g, look.n, FISH_SIZE_NORMAL, pose);
      g.beginFill(0xF28AB2);  // the doll's bow
      g.drawCircle(0, -size * 0.22, size * 0.07);
      g.endFill();
      break;
    }
    case Kind::Goods: drawGoodsBox(g, size); break;
  }
}

std::shared_ptr<rt::MovieClip> makeItemPictureClip(double size) {
  auto clip = std::make_shared<rt::MovieClip>();
  // The frame number is the item id, so going to frame 12 shows item 12.
  clip->setTotalFrames(NUMBER_OF_ITEMS);
  for (int id = 1; id <= NUMBER_OF_ITEMS; ++id)
    clip->placeShape(id, id, [id, size](Graphics& g) { drawItemPicture(g, id, size); });
  clip->gotoAndStop(1);
  return clip;
}

std::shared_ptr<rt::MovieClip> makeItemCard(int id) {
  auto card = std::make_shared<rt::MovieClip>();
  card->setTotalFrames(2);
  for (int frame = 1; frame <= 2; ++frame) {
    const bool over = frame == 2;
    card->placeShape(frame, frame, [over](Graphics& g) {
      if (over) {  // a warm glow under the lifted card
        g.beginFill(p::GOLD, 0.55);
        // The glow is raised along with the card: the lifted card spans -51 to 45 and the glow -57
        // to 51, 6 more on each side. A different lift has to be matched here and in the picture's
        // placement, which goes from -20 to -23.
        g.drawRoundRect(-CARD_W / 2 - 6, -CARD_H / 2 - 9, CARD_W + 12, CARD_H + 12, 20);
        g.endFill();
      }
      double lift = over ? -3 : 0;
      g.beginFill(p::SHADOW, 0.22);
      // The shadow ignores lift, so the card seems to rise away from it.
      g.drawRoundRect(-CARD_W / 2 + 3, -CARD_H / 2 + 5, CARD_W, CARD_H, 16);
      g.endFill();
      g.lineStyle(3, over ? p::GOLD_DARK : p::PANEL_EDGE);
      g.beginLinearGradient({{0, over ? 0xFFFBEAu : p::PANEL}, {1, over ? 0xFFE9A8u : 0xF1DDB4u}}, 0, -CARD_H / 2, 0,
                            CARD_H / 2);
      g.drawRoundRect(-CARD_W / 2, -CARD_H / 2 + lift, CARD_W, CARD_H, 16);
      g.endFill();
      g.noLine();
      g.beginFill(0xFFFFFF, 0.5);
      g.drawRoundRect(-CARD_W / 2 + 8, -CARD_H / 2 + 5 + lift, CARD_W - 16, 10, 5);
      g.endFill();
    });
    card->placeShape(frame, frame, [id](Graphics& g) { drawItemPicture(g, id, 46); },
                     rt::Placement{0, over ? -23.0 : -20.0, over ? 1.08 : 1, over ? 1.08 : 1});
  }
  // The item's name: written by the shop, kept on both frames.
  card->place(1, 2, "name_txt", [] {
    auto style = w::bodyStyle(11);
    style.bold = true;
    style.align = rt::TextAlign::Center;
    style.leading = -2;
    auto t = std::make_shared<rt::TextField>("", style, CARD_W - 10, 30);
    t->setWordWrap(true);
    return t;
  }, rt::Placement{-CARD_W / 2 + 5, 5.0});
  card->gotoAndStop(1);
  return card;
}

std::shared_ptr<rt::MovieClip> makeLoadoutSlot(int id) {
  auto slot = std::make_shared<rt::MovieClip>();
  slot->setTotalFrames(3);
  for (int frame = 1; frame <= 3; ++frame) {
    // Frame 1 is owned only, frame 2 is both, frame 3 is neither. In use implies owned, so the
    // nested conditions below test inUse first.
    const bool inUse = frame == 2, owned = frame != 3;
    slot->placeShape(frame, frame, [inUse, owned](Graphics& g) {
      if (inUse) {
        g.beginFill(p::BUTTON_GREEN, 0.5);
        g.drawRoundRect(-W / 2 - 5, -H / 2 - 5, W + 10, H + 10, 18);
        g.endFill();
      }
      g.lineStyle(3, inUse ? 0x3C8A2C : owned ? p::PANEL_EDGE : p::LOCK);
      g.beginLinearGradient({{0, owned ? 0xFFFBEAu : 0xB9C0C6u}, {1, owned ? 0xF1DDB4u : 0x8E979Fu}}, 0, -H / 2, 0, H / 2);
      g.drawRoundRect(-W / 2, -H / 2, W, H, 14);
      g.endFill();
      g.noLine();
    });
    slot->placeShape(frame, frame, [id](Graphics& g) {
      // Negative ids have to be caught here, because drawItemPicture would turn -1 into item 1.
      // Rod 1 has no row in LOOKS.
      if (id < 0) art::fishing::drawRodIcon(g, 1, 40);
      else drawItemPicture(g, id, 44);
    }, rt::Placement{0, -4, 1, 1, 0, owned ? 1.0 : 0.35});
    if (inUse) {
      slot->placeShape(frame, frame, [](Graphics& g) {
        g.beginFill(0x3C8A2C);
        // Placed at (31, -27), the disc reaches x 42 and y -38, just inside the slot's edges at 43
        // and -39.
        g.drawCircle(0, 0, 11);
        g.endFill();
        g.lineStyle(3, 0xFFFFFF);
        g.moveTo(-5, 0);
        g.lineTo(-1, 5);
        g.lineTo(6, -5);
        g.noLine();
      }, rt::Placement{W / 2 - 12, -H / 2 + 12});
    }
    if (!owned) {
      slot->placeShape(frame, frame, [](Graphics& g) { drawPadlock(g, 0.62); }, rt::Placement{0, 5});
    }
    // These are string literals, so the copied pointer stays valid whenever the builder below
    // runs.
    const char* caption = inUse ? "IN USE" : owned ? "OWNED" : "NOT OWNED";
    slot->place(frame, frame, "", [caption, inUse, owned] {
      auto style = w::bodyStyle(10, inUse ? 0x2F6E22 : owned ? p::TEXT_DARK : 0xEEF1F3);
      style.bold = true;
      style.align = rt::TextAlign::Center;
      return std::make_shared<rt::TextField>(caption, style, W, 14);
    }, rt::Placement{-W / 2, H / 2 - 18});
  }
  slot->gotoAndStop(1);
  return slot;
}

std::shared_ptr<rt::MovieClip> makeBlockerPlate() {
  auto plate = std::make_shared<rt::MovieClip>();
  plate->placeShape(1, 1, [](Graphics& g) {
    g.beginFill(p::SHADOW, 0.25);
    g.drawRoundRect(-CARD_W / 2 + 3, -CARD_H / 2 + 5, CARD_W, CARD_H + 14, 16);
    g.endFill();
    g.lineStyle(3, p::WOOD_DARK);
    g.beginLinearGradient({{0, 0x9A6A40}, {1, 0x6E4423}}, 0, -CARD_H / 2, 0, CARD_H / 2);
    // 14 taller than a card: the plate reaches 62 below the centre and so also covers the shop's
    // price tag, which spans 38 to 58.
    g.drawRoundRect(-CARD_W / 2, -CARD_H / 2, CARD_W, CARD_H + 14, 16);
    g.endFill();
    g.lineStyle(1.5, 0x5A361B, 0.7);  // plank seams
    for (int i = 1; i <= 3; ++i) {
      double y = -CARD_H / 2 + i * (CARD_H + 14) / 4;
      g.moveTo(-CARD_W / 2 + 4, y);
      g.lineTo(CARD_W / 2 - 4, y);
    }
    g.noLine();
    drawPadlock(g, 1);
  });
  plate->place(1, 1, "", [] {
    auto style = w::labelStyle(13);
    style.bold = true;
    style.align = rt::TextAlign::Center;
    return std::make_shared<rt::TextField>("COMING SOON", style, CARD_W, 18);
  }, rt::Placement{-CARD_W / 2, 32});
  // The first switch is for the plate itself, the second for its children, such as the text field;
  // both are off so that neither takes the mouse.
  plate->setMouseEnabled(false);
  plate->setMouseChildren(false);
  return plate;
}

}  // namespace art::equipment
