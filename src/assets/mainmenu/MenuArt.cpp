/*
 * Builds the menu's buttons, lock covers and signs, and paints its scenery through small functions
 * that draw with the caller's Graphics. A button is assembled from separately drawn up, over and
 * down pictures plus a hit shape that stays still, so pressing moves the picture but not the
 * clickable area. Signs take no pointer themselves; signArea gives the box that a button or lock
 * cover can add to its own hit area, and both sides share signWidth so that they agree. Moving
 * pieces go through buildMover, which repositions one lasting child by frame scripts.
 */
#include "assets/mainmenu/MenuArt.hpp"

#include <cmath>

#include "assets/common/Palette.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

namespace art::menu {

namespace p = art::palette;

namespace {
// The drawing is made at its own coordinates and the shape is then shifted by `dy`, so `draw`
// needs no notion of a pressed state. It runs afresh for each state and must give the same picture
// every time.
std::shared_ptr<rt::Sprite> state(const Draw& draw, double glow, double dy) {
  auto s = std::make_shared<rt::Sprite>();
  auto shape = std::make_shared<rt::Shape>();
  draw(shape->graphics());
  shape->setY(dy);
  s->addChild(shape);
  if (glow > 0) {
    auto light = std::make_shared<rt::Shape>();
    draw(light->graphics());
    light->setAlpha(glow);
    light->setY(dy);
    s->addChild(light);
  }
  return s;
}

// A clear shape that takes the pointer over each box.
std::shared_ptr<rt::Shape> clearBoxes(const std::vector<rt::Rect>& boxes) {
  auto shape = std::make_shared<rt::Shape>();
  for (const rt::Rect& b : boxes) {  // one fill each, so overlaps stay solid
    // Alpha 0 keeps the box unseen while its outline is still there for the hit test.
    shape->graphics().beginFill(0xFFFFFF, 0.0);
    shape->graphics().drawRect(b.x, b.y, b.width, b.height);
    shape->graphics().endFill();
  }
  return shape;
}

// Used both to measure a label and to draw it; a separate style in either place would make boards
// too narrow or too wide for their text.
rt::TextFormat signFormat() {
  rt::TextFormat f;
  f.size = 11;
  f.bold = true;
  f.color = p::TEXT_LIGHT;
  f.align = rt::TextAlign::Center;
  return f;
}

double signWidth(const std::string& label) {
  // Seven pixels of margin on each side, and never under 44: a 60 wide text gives 74, a 20 wide
  // one gives 44 rather than 34.
  return std::max(44.0, rt::TextField::measure(signFormat(), label).width + 14);
}

constexpr double SIGN_TOP = -30;  // the board's top edge above the post's foot
}  // namespace

std::shared_ptr<rt::SimpleButton> makeDrawnButton(Draw draw, rt::Rect hit, const std::vector<rt::Rect>& alsoHit) {
  std::vector<rt::Rect> boxes{hit};
  boxes.insert(boxes.end(), alsoHit.begin(), alsoHit.end());
  auto hitShape = clearBoxes(boxes);
  // The over state adds a soft white rim round the hit box.
  auto over = state(draw, 0, 0);
  auto rim = std::make_shared<rt::Shape>();
  // The rim follows `hit` alone; boxes from `alsoHit` answer the pointer but get no outline.
  rim->graphics().lineStyle(3, p::TEXT_LIGHT, 0.8);
  rim->graphics().drawRoundRect(hit.x, hit.y, hit.width, hit.height, 14);
  over->addChild(rim);
  // The pressed picture sits 2 lower while the hit shape stays, so a press near the top edge does
  // not slip off the button.
  return std::make_shared<rt::SimpleButton>(state(draw, 0, 0), over, state(draw, 0, 2), hitShape);
}

std::shared_ptr<rt::SimpleButton> makeIconButton(double d, std::uint32_t color, Draw icon,
                                                 const std::string& caption) {
  auto face = [=](double lighten, double dy) {
    auto s = std::make_shared<rt::Sprite>();
    auto& g = s->graphics();
    double r = d / 2;
    // The shadow ignores `dy`: when the disc drops by 2 it closes in on the shadow at 3, which
    // reads as being pushed down.
    g.beginFill(p::SHADOW, 0.25);
    g.drawCircle(0, 3, r);
    g.endFill();
    g.beginFill(p::TEXT_LIGHT);
    g.drawCircle(0, dy, r);
    g.endFill();
    auto top = color;
    if (lighten > 0) {
      auto ch = [&](int shift) {
        // Moves one colour channel towards 255 by the share `lighten`: 64 at 0.35 becomes 64 + 191
        // * 0.35 = 130 after truncation. For shares from 0 to 1 the result stays within 8 bits, so
        // the three channels can be joined by OR without spilling over.
        int c = (top >> shift) & 0xFF;
        return std::uint32_t(c + (255 - c) * lighten) << shift;
      };
      top = ch(16) | ch(8) | ch(0);
    }
    // Without lightening both stops are the same colour and the face is flat. In the over state
    // the light spot sits up and to the left of the centre.
    g.beginRadialGradient({{0, top}, {1, color}}, -r * 0.3, dy - r * 0.4, r * 1.1);
    // Stopping 3.5 short of the white disc beneath is what leaves the ring.
    g.drawCircle(0, dy, r - 3.5);
    g.endFill();
    g.beginFill(p::TEXT_LIGHT, 0.25);
    g.drawEllipse(-r * 0.55, dy - r * 0.75, r * 1.1, r * 0.5);
    g.endFill();
    auto ic = std::make_shared<rt::Shape>();
    icon(ic->graphics());
    ic->setY(dy);
    s->addChild(ic);
    if (!caption.empty()) {
      rt::TextFormat f;
      f.size = 12;
      f.bold = true;
      f.color = p::TEXT_LIGHT;
      f.align = rt::TextAlign::Center;
      // The box is 20 wider than the disc on each side and centred on it: for a diameter of 54 it
      // runs from x -47 to 47 and starts 2 below the disc.
      auto t = std::make_shared<rt::TextField>(caption, f, d + 40, 16);
      t->setPosition(-(d + 40) / 2, r + 2 + dy);
      auto shadow = std::make_shared<rt::TextField>(caption, f, d + 40, 16);
      shadow->setColor(p::TEXT_DARK);
      shadow->setPosition(-(d + 40) / 2 + 1, r + 3 + dy);
      // The dark copy, one pixel right and down, must be added before the light text to lie behind
      // it.
      s->addChild(shadow);
      s->addChild(t);
    }
    return s;
  };
  auto hit = std::make_shared<rt::Shape>();
  hit->graphics().beginFill(0xFFFFFF, 0.0);
  // Only the disc answers the pointer; the caption below it does not.
  hit->graphics().drawCircle(0, 0, d / 2);
  hit->graphics().endFill();
  return std::make_shared<rt::SimpleButton>(face(0, 0), face(0.35, 0), face(0, 2), hit);
}

void placeIconButtons(rt::MovieClip& mc, std::vector<IconButtonRow> rows, double diameter) {
  // Each maker holds its own copy of the row, so it does not depend on this vector. The copy still
  // shares the caption's characters, which must therefore last, as string literals do.
  for (const auto& row : rows)
    mc.place(1, 1, row.name, [row, diameter] { return makeIconButton(diameter, row.color, row.icon, row.caption); },
             rt::Placement{row.x, row.y});
}

void iconPlus(rt::Graphics& g) {
  g.beginFill(p::TEXT_LIGHT);
  g.drawRect(-10, -3, 20, 6);
  g.drawRect(-3, -10, 6, 20);
  g.endFill();
}

std::shared_ptr<rt::SimpleButton> makeLockCover(rt::Rect b, const std::vector<rt::Rect>& alsoCovers) {
  // A function rather than one shape, because each of the three states and the hit area gets its
  // own instance. The states look alike, so a locked place does not react to the pointer.
  auto cover = [b] {
    auto s = std::make_shared<rt::Shape>();
    auto& g = s->graphics();
    g.beginFill(p::LOCK, 0.62);
    g.drawRoundRect(b.x, b.y, b.width, b.height, 16);
    g.endFill();
    double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    // Padlock: shackle, body, keyhole.
    g.lineStyle(5, 0xD9DDE0);
    // The shackle's legs run down to cy - 2, past the body's top at cy - 4, so the body drawn next
    // covers their ends.
    g.moveTo(cx - 9, cy - 2);
    g.lineTo(cx - 9, cy - 10);
    g.cubicCurveTo(cx - 9, cy - 24, cx + 9, cy - 24, cx + 9, cy - 10);
    g.lineTo(cx + 9, cy - 2);
    g.noLine();
    g.lineStyle(2, 0x7A5A12);
    g.beginLinearGradient({{0, p::GOLD}, {1, p::GOLD_DARK}}, cx, cy - 4, cx, cy + 18);
    g.drawRoundRect(cx - 15, cy - 4, 30, 23, 5);
    g.endFill();
    g.noLine();
    g.beginFill(0x3B2A1A);
    g.drawCircle(cx, cy + 5, 3.5);
    g.drawRect(cx - 1.5, cy + 5, 3, 8);
    g.endFill();
    return s;
  };
  auto hit = std::make_shared<rt::Sprite>();
  hit->addChild(cover());
  // The extra boxes go into the hit area alone, so a click on them counts although no veil is
  // drawn there.
  hit->addChild(clearBoxes(alsoCovers));
  return std::make_shared<rt::SimpleButton>(cover(), cover(), cover(), hit);
}

std::shared_ptr<rt::Sprite> makeSign(const std::string& label) {
  auto s = std::make_shared<rt::Sprite>();
  const double w = signWidth(label);
  auto& g = s->graphics();
  g.beginFill(p::WOOD_DARK);
  // The post is drawn before a line style is set and so has no outline. The board ends at -30 + 17
  // = -13, one pixel over the post's top, which leaves no gap.
  g.drawRect(-2, -14, 4, 14);
  g.endFill();
  g.lineStyle(1.5, p::WOOD_DARK);
  g.beginLinearGradient({{0, p::WOOD}, {1, 0x8A5A2B}}, 0, SIGN_TOP, 0, -14);
  g.drawRoundRect(-w / 2, SIGN_TOP, w, 17, 4);
  g.endFill();
  auto t = std::make_shared<rt::TextField>(label, signFormat(), w, 15);
  t->setPosition(-w / 2, -29.5);
  s->addChild(t);
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

rt::Rect signArea(const std::string& label, rt::Point at) {
  const double w = signWidth(label);
  // Covers board and post down to the foot: a 60 wide sign at (100, 200) gives x 70, y 170, width
  // 60, height 30.
  return {at.x - w / 2, at.y + SIGN_TOP, w, -SIGN_TOP};
}

void buildMover(rt::MovieClip& mc, int frames, const std::string& name,
                std::function<std::shared_ptr<rt::DisplayObject>()> make, std::function<Mover(int)> at,
                double scale) {
  mc.setTotalFrames(frames);
  mc.place(1, frames, name, std::move(make));
  // The clip's address is kept in its scripts, so `mc` must stay the same object after this call.
  rt::MovieClip* self = &mc;  // scripts belong to the clip, so they never outlive it
  auto apply = [self, name, at, scale](int frame) {
    // The child is looked up by name on every frame instead of being held; when it is absent the
    // frame does nothing.
    auto child = self->getChildByName(name);
    if (!child) return;
    Mover m = at(frame);
    child->setPosition(m.at.x, m.at.y);
    // A negative scale flips the child about its own origin, so its drawing should be centred on x
    // 0 or it will shift when mirrored.
    child->setScaleX(m.mirrored ? -scale : scale);
    child->setScaleY(scale);
  };
  for (int f = 1; f <= frames; ++f) mc.addFrameScript(f, [apply, f] { apply(f); });
  // Sets the starting position at once, without waiting for the first frame script to run.
  apply(1);
}

void smoothBlob(rt::Graphics& g, const std::vector<double>& xy) {
  // The points act as control points and the curve passes through the midpoints between them,
  // which is what makes the joins smooth. At least one point is needed, since the indexes wrap by
  // `% n`.
  const size_t n = xy.size() / 2;
  auto px = [&](size_t i) { return xy[(i % n) * 2]; };
  auto py = [&](size_t i) { return xy[(i % n) * 2 + 1]; };
  g.moveTo((px(0) + px(1)) / 2, (py(0) + py(1)) / 2);
  // At i = n the indexes wrap to points 0 and 1, so the last curve ends where moveTo began. The
  // square (0,0), (10,0), (10,10), (0,10) starts at (5,0) and first bends round (10,0) to (10,5).
  for (size_t i = 1; i <= n; ++i) g.curveTo(px(i), py(i), (px(i) + px(i + 1)) / 2, (py(i) + py(i + 1)) / 2);
}

void drawIsland(rt::Graphics& g, const std::vector<double>& outline, double grassInset) {
  g.beginFill(p::FOAM, 0.5);
  smoothBlob(g, outline);
  g.endFill();
  // The stroke is centred on the outline: 5 pixels stay outside as surf, and the sand filled next
  // covers the inner half.
  g.lineStyle(10, p::FOAM, 0.45);
  smoothBlob(g, outline);
  g.noLine();
  g.beginFill(p::SAND);
  smoothBlob(g, outline);
  g.endFill();
  // The grass sits inside the sand rim: the same curve pulled towards the middle.
  double cx = 0, cy = 0;
  for (size_t i = 0; i < outline.size(); i += 2) cx += outline[i], cy += outline[i + 1];
  cx /= outline.size() / 2;
  cy /= outline.size() / 2;
  std::vector<double> inner = outline;
  for (size_t i = 0; i < inner.size(); i += 2) {
    // Each point moves `grassInset` along its line to the average of all points: one 100 to the
    // right of it with an inset of 20 ends at 80. Points must lie farther out than the inset, or
    // they would cross to the other side.
    double dx = inner[i] - cx, dy = inner[i + 1] - cy, d = std::hypot(dx, dy);
    inner[i] -= dx / d * grassInset;
    inner[i + 1] -= dy / d * grassInset;
  }
  // The shading spans fixed heights, 40 to 460, not the outline's own, so a small island shows
  // just the part at its height.
  g.beginLinearGradient({{0, 0x8FD46B}, {1, p::GRASS}}, 0, 40, 0, 460);
  smoothBlob(g, inner);
  g.endFill();
}

// (x, y) is the foot of the trunk and all parts scale with `size`: at 40 the trunk is 8 wide and
// 24 high, and the crown's top is 58 above the foot.
void drawTree(rt::Graphics& g, double x, double y, double size) {
  g.beginFill(p::SHADOW, 0.18);
  g.drawEllipse(x - size * 0.7, y - size * 0.12, size * 1.4, size * 0.3);
  g.endFill();
  g.beginFill(p::WOOD_DARK);
  g.drawRect(x - size * 0.1, y - size * 0.6, size * 0.2, size * 0.6);
  g.endFill();
  g.beginFill(p::GRASS_SHADE);
  g.drawCircle(x, y - size * 0.9, size * 0.55);
  g.endFill();
  g.beginFill(0x63B04A);
  g.drawCircle(x - size * 0.12, y - size * 1.0, size * 0.42);
  g.endFill();
  g.beginFill(0x8FD46B, 0.8);
  g.drawCircle(x - size * 0.22, y - size * 1.15, size * 0.18);
  g.endFill();
}

void drawPalm(rt::Graphics& g, double x, double y, double size, bool leanLeft) {
  double lean = leanLeft ? -1 : 1;
  double tx = x + lean * size * 0.35, ty = y - size;
  g.lineStyle(size * 0.12, 0x8B6A3E);
  g.moveTo(x, y);
  g.curveTo(x + lean * size * 0.05, y - size * 0.6, tx, ty);
  g.noLine();
  for (int i = 0; i < 5; ++i) {
    // Five leaves fan out from -150 to -30 degrees, all upwards. Their height is flattened and
    // then lowered by 0.12 of the size so that the outer ones droop: at size 50 the first tip is
    // 26 left of the crown but under 3 above it.
    double a = (-150 + i * 30) * 3.14159265 / 180;
    double ex = tx + std::cos(a) * size * 0.6, ey = ty + std::sin(a) * size * 0.35 + size * 0.12;
    g.lineStyle(size * 0.1, i % 2 ? p::GRASS : p::GRASS_SHADE);
    g.moveTo(tx, ty);
    g.curveTo((tx + ex) / 2, ty - size * 0.2, ex, ey);
  }
  g.noLine();
  g.beginFill(0x5B3A1E);
  g.drawCircle(tx - 2, ty + 3, size * 0.06);
  g.drawCircle(tx + 3, ty + 4, size * 0.06);
  g.endFill();
}

void drawRock(rt::Graphics& g, double x, double y, double size) {
  g.beginFill(p::ROCK);
  // `size` is half the rock's width. Unlike a tree's, its y is not the foot: the rock reaches half
  // of `size` below it.
  g.drawEllipse(x - size, y - size * 0.6, size * 2, size * 1.1);
  g.endFill();
  g.beginFill(0xB5BFC6);
  g.drawEllipse(x - size * 0.6, y - size * 0.55, size * 0.9, size * 0.45);
  g.endFill();
}

void drawWaveLines(rt::Graphics& g, double x, double y, double width, double offset, double alpha) {
  g.lineStyle(2, p::FOAM, alpha);
  const double step = 46;
  // Starts up to two steps left of x, so a line sliding in from the left is already there. Only
  // the remainder of `offset` by 46 counts: 54 gives 8 and a start at x - 38, while -10 starts at
  // x - 56.
  for (double sx = x - step + std::fmod(offset, step); sx < x + width; sx += step) {
    g.moveTo(sx, y);
    g.curveTo(sx + 8, y - 4, sx + 16, y);
  }
  g.noLine();
}

}  // namespace art::menu
