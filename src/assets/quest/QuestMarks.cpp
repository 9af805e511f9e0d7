/*
 * Draws the small vector marks the quest screens share and places their text fields. Each draw
 * function paints straight into the Graphics it is given, around a centre or from the stage's
 * top-left corner, and stacks its shapes from back to front, so the order of calls decides what
 * covers what. placeText is the odd one out: it hands the clip a factory for a text field instead
 * of drawing.
 */
#include "assets/quest/QuestMarks.hpp"

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"

namespace art::quest {

namespace pal = art::palette;
using art::widgets::shade;

void drawPadlock(rt::Graphics& g, double cx, double cy, double s) {
  // Shackle, then the body over it with a keyhole.
  g.lineStyle(3.5 * s, 0xD9DEE3);
  // The legs end at cy - 3 * s and the body starts at cy - 4 * s, so the body hides their open
  // ends. The shackle rises to about 15.75 * s above cy and the body reaches 12 * s below it.
  g.moveTo(cx - 7 * s, cy - 3 * s);
  g.lineTo(cx - 7 * s, cy - 9 * s);
  g.cubicCurveTo(cx - 7 * s, cy - 18 * s, cx + 7 * s, cy - 18 * s, cx + 7 * s, cy - 9 * s);
  g.lineTo(cx + 7 * s, cy - 3 * s);
  g.lineStyle(1.5 * s, shade(pal::GOLD_DARK, -0.2));
  g.beginLinearGradient({{0, pal::GOLD}, {1, pal::GOLD_DARK}}, cx, cy - 4 * s, cx, cy + 10 * s);
  g.drawRoundRect(cx - 11 * s, cy - 4 * s, 22 * s, 16 * s, 4 * s);
  g.endFill();
  g.noLine();
  g.beginFill(shade(pal::GOLD_DARK, -0.5));
  g.drawCircle(cx, cy + 2 * s, 2.6 * s);
  g.drawRect(cx - 1.2 * s, cy + 2 * s, 2.4 * s, 6 * s);
  g.endFill();
}

void drawTickBox(rt::Graphics& g, double cx, double cy) {
  g.lineStyle(2.5, shade(pal::PANEL_EDGE, 0.2));
  g.beginFill(0xFFFFFF);
  g.drawRoundRect(cx - 15, cy - 15, 30, 30, 7);
  g.endFill();
  g.noLine();
}

void drawTick(rt::Graphics& g, double cx, double cy) {
  g.noLine();
  g.beginFill(pal::SHADOW, 0.2);
  g.drawCircle(cx + 1, cy + 3, 17);
  g.endFill();
  g.lineStyle(2, shade(pal::BUTTON_GREEN, -0.4));
  g.beginRadialGradient({{0, shade(pal::BUTTON_GREEN, 0.4)}, {1, pal::BUTTON_GREEN}}, cx - 5, cy - 6, 19);
  g.drawCircle(cx, cy, 16);
  g.endFill();
  g.lineStyle(4.5, 0xFFFFFF, 1, rt::LineCap::Round);
  g.moveTo(cx - 8, cy + 1);
  g.lineTo(cx - 2, cy + 7);
  g.lineTo(cx + 9, cy - 7);
  g.noLine();
}

void drawBannerStrip(rt::Graphics& g, std::uint32_t base) {
  const double w = BANNER_W, h = BANNER_H, r = 18;
  g.noLine();
  g.beginFill(pal::SHADOW, 0.25);
  g.drawRoundRect(6, -r, w - 12, h + r + 6, r);
  g.endFill();
  // Gold trim below, the strip above it (its top corners lie off the stage).
  g.beginFill(pal::GOLD_DARK);
  // With h = 96 and r = 18 the gold runs from -18 to 96, while the gradient strip over it stops at
  // 91, which leaves the lowest 5 units as trim.
  g.drawRoundRect(0, -r, w, h + r, r);
  g.endFill();
  g.beginLinearGradient({{0, shade(base, 0.2)}, {0.6, base}, {1, shade(base, -0.25)}}, 0, 0, 0, h - 5);
  g.drawRoundRect(0, -r, w, h + r - 5, r);
  g.endFill();
  g.beginFill(pal::GOLD, 0.9);
  g.drawRect(r, h - 5, w - 2 * r, 2);
  g.endFill();
  // A soft sheen along the top.
  g.beginLinearGradient({{0, 0xFFFFFF, 0.22}, {1, 0xFFFFFF, 0}}, 0, 0, 0, h * 0.45);
  g.drawRect(0, 0, w, h * 0.45);
  g.endFill();
}

void drawQuestEmblem(rt::Graphics& g, double cx, double cy) {
  // A rolled parchment with a gold star seal.
  g.lineStyle(2, pal::WOOD_DARK);
  g.beginLinearGradient({{0, 0xFFF8E6}, {1, pal::SAND}}, cx, cy - 26, cx, cy + 26);
  g.drawRoundRect(cx - 24, cy - 26, 48, 52, 6);
  g.endFill();
  g.beginFill(pal::SAND_SHADE);
  // The two rolls are 58 wide against the sheet's 48, so they stand out 5 on either side.
  g.drawRoundRect(cx - 29, cy - 30, 58, 10, 5);
  g.drawRoundRect(cx - 29, cy + 20, 58, 10, 5);
  g.endFill();
  g.lineStyle(1.5, pal::SAND_SHADE);
  for (int i = 0; i < 3; ++i) {
    g.moveTo(cx - 15, cy - 12 + i * 8);
    g.lineTo(cx + 15, cy - 12 + i * 8);
  }
  g.lineStyle(1.5, pal::GOLD_DARK);
  g.beginFill(pal::GOLD);
  art::widgets::drawStar(g, cx + 16, cy + 14, 15, 7);
  g.endFill();
  g.noLine();
}

void placeText(rt::MovieClip& mc, int from, int to, const std::string& name, const std::string& text,
               const rt::TextFormat& format, double x, double y, double w, double h, bool wrap) {
  rt::Placement at;
  at.x = x;
  at.y = y;
  // The capture by value copies name, text and format although they arrive as references, so the
  // factory can still run after the caller's own format has gone.
  mc.place(from, to, name, [=] {
    auto t = std::make_shared<rt::TextField>(text, format, w, h);
    t->setWordWrap(wrap);
    t->setMouseEnabled(false);
    return t;
  }, at);
}

}  // namespace art::quest
