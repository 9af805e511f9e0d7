/*
 * Builds the common screen widgets from vector fills and text fields. The draw functions add
 * shapes to a Graphics the caller owns, while the make functions create new display objects on
 * each call and paint them through those draw functions. Tints pass from shade() to mix(), which
 * works channel by channel. Later shapes cover earlier ones, so the order of drawing and of
 * addChild is what layers shadow, edge, face and label.
 */
#include "assets/common/Widgets.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::widgets {

namespace {
std::uint32_t channel(std::uint32_t rgb, int shift) { return (rgb >> shift) & 0xFF; }
}  // namespace

// Blends red, green and blue separately and ignores bits above the low 24. Example: 0xFFB636
// towards white at 0.15 takes green from 182 to 192.95, rounded to 193, and blue from 54 to 84,
// giving 0xFFC154.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    double v = channel(a, shift) * (1 - t) + channel(b, shift) * t;
    // The clamped t keeps v within 0..255, so a rounded channel can't spill into its neighbour.
    out |= static_cast<std::uint32_t>(std::lround(v)) << shift;
  }
  return out;
}

// The sign picks the target and the size is the blend weight, so amounts beyond 1 or -1 end at
// pure white or black.
std::uint32_t shade(std::uint32_t rgb, double amount) {
  return amount >= 0 ? mix(rgb, 0xFFFFFF, amount) : mix(rgb, 0x000000, -amount);
}

rt::TextFormat titleStyle(double size, std::uint32_t color) {
  return rt::TextFormat{"DejaVu Sans", size, color, true, rt::TextAlign::Center, 2};
}
rt::TextFormat bodyStyle(double size, std::uint32_t color) {
  return rt::TextFormat{"DejaVu Sans", size, color, false, rt::TextAlign::Center, 4};
}
rt::TextFormat labelStyle(double size, std::uint32_t color) {
  return rt::TextFormat{"DejaVu Sans", size, color, true, rt::TextAlign::Center, 2};
}
rt::TextFormat numberStyle(double size, std::uint32_t color) {
  return rt::TextFormat{"DejaVu Sans", size, color, true, rt::TextAlign::Left, 2};
}

std::shared_ptr<rt::TextField> makeText(const std::string& text, const rt::TextFormat& format, double cx,
                                        double cy, double boxWidth, double boxHeight) {
  auto t = std::make_shared<rt::TextField>(text, format, boxWidth, boxHeight);
  // A size of 0 or less is replaced by the measured text size. Only the box is centred; inside a
  // wider box the glyphs follow the format's own alignment.
  double w = boxWidth > 0 ? boxWidth : t->textWidth();
  double h = boxHeight > 0 ? boxHeight : t->textHeight();
  t->setPosition(cx - w / 2, cy - h / 2);
  return t;
}

std::shared_ptr<rt::Sprite> makeShadowText(const std::string& text, const rt::TextFormat& format, double boxWidth,
                                           double shadowAlpha) {
  auto s = std::make_shared<rt::Sprite>();
  rt::TextFormat dark = format;
  dark.color = 0x000000;
  // Same text, format and box width as the label above it, so both break and align alike and the
  // shadow stays exactly 2 px lower.
  auto shadow = makeText(text, dark, 0, 2, boxWidth);
  shadow->setAlpha(shadowAlpha);
  s->addChild(shadow);
  s->addChild(makeText(text, format, 0, 0, boxWidth));
  // Both switches are needed: one takes the sprite itself out of mouse handling, the other its two
  // text fields.
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

void drawButtonFace(rt::Graphics& g, const ButtonStyle& st, ButtonState state) {
  double w = st.width, h = st.height;
  double r = st.radius < 0 ? h / 2 : st.radius;
  // A press moves the face but not the shadow or side. At height 54 the side ends at y = 31; the
  // face ends at 27 when up and at 30 when down, so the visible side shrinks from 4 px to 1.
  double press = state == ButtonState::Down ? 3 : 0;
  std::uint32_t base = state == ButtonState::Over ? shade(st.color, 0.15)
                       : state == ButtonState::Down ? shade(st.color, -0.08) : st.color;
  std::uint32_t edge = shade(st.color, -0.35);
  // Drop shadow and the darker "side" that gives the button its depth.
  g.noLine();
  g.beginFill(palette::SHADOW, 0.22);
  g.drawRoundRect(-w / 2 + 2, -h / 2 + 6, w, h, r);
  g.endFill();
  g.beginFill(edge);
  g.drawRoundRect(-w / 2, -h / 2 + 4, w, h, r);
  g.endFill();
  // Face with a vertical gradient, a light rim and a glossy top band.
  double top = -h / 2 + press;
  g.lineStyle(2.5, edge);
  g.beginLinearGradient({{0, shade(base, 0.25)}, {0.55, base}, {1, shade(base, -0.12)}}, 0, top, 0, top + h);
  g.drawRoundRect(-w / 2, top, w, h, r);
  g.endFill();
  g.noLine();
  // The gloss is measured from top, so it sinks with the face. The floor of 2 keeps its corner
  // radius positive on nearly square buttons.
  g.beginLinearGradient({{0, 0xFFFFFF, 0.55}, {1, 0xFFFFFF, 0.05}}, 0, top + 3, 0, top + h * 0.48);
  g.drawRoundRect(-w / 2 + 6, top + 3, w - 12, h * 0.45, std::max(2.0, r - 4));
  g.endFill();
}

std::shared_ptr<rt::SimpleButton> makeLabelButton(const std::string& label, const ButtonStyle& st) {
  // Each state gets its own face and label, since a display object can have only one parent.
  // Capturing by reference is fine because the lambda runs only before this function returns.
  auto state = [&](ButtonState s) {
    auto face = std::make_shared<rt::Sprite>();
    drawButtonFace(face->graphics(), st, s);
    auto text = makeShadowText(label, labelStyle(st.fontSize, st.textColor), st.width - 16);
    // Must equal the press offset in drawButtonFace, or the label slides against its face.
    text->setY(s == ButtonState::Down ? 3 : 0);
    face->addChild(text);
    return face;
  };
  // One hit shape serves all the states, so the target stays put while the face moves. The extra 4
  // px of height take in the button's side.
  auto hit = std::make_shared<rt::Sprite>();
  hit->graphics().beginFill(0, 1);
  hit->graphics().drawRoundRect(-st.width / 2, -st.height / 2, st.width, st.height + 4,
                                st.radius < 0 ? st.height / 2 : st.radius);
  hit->graphics().endFill();
  return std::make_shared<rt::SimpleButton>(state(ButtonState::Up), state(ButtonState::Over),
                                            state(ButtonState::Down), hit);
}

std::shared_ptr<rt::SimpleButton> makeCloseButton(double d) {
  auto state = [d](ButtonState s) {
    auto face = std::make_shared<rt::Sprite>();
    auto& g = face->graphics();
    double r = d / 2;
    std::uint32_t base = s == ButtonState::Over ? shade(palette::BUTTON_RED, 0.15)
                         : s == ButtonState::Down ? shade(palette::BUTTON_RED, -0.1) : palette::BUTTON_RED;
    double press = s == ButtonState::Down ? 2 : 0;
    g.noLine();
    g.beginFill(palette::SHADOW, 0.25);
    g.drawCircle(1, 4, r);
    g.endFill();
    g.lineStyle(3, 0xFFFFFF);
    g.beginRadialGradient({{0, shade(base, 0.35)}, {1, shade(base, -0.15)}}, 0, press, r, -r * 0.3, -r * 0.4 + press);
    g.drawCircle(0, press, r);
    g.endFill();
    // Half the extent of the cross, in proportion to the disc: a diameter of 44 gives r = 22 and k
    // = 8.36.
    double k = r * 0.38;
    g.lineStyle(d * 0.12, 0xFFFFFF, 1, rt::LineCap::Round);
    g.moveTo(-k, -k + press);
    g.lineTo(k, k + press);
    g.moveTo(k, -k + press);
    g.lineTo(-k, k + press);
    return face;
  };
  auto hit = std::make_shared<rt::Sprite>();
  hit->graphics().beginFill(0, 1);
  // The 2 px margin matches the press offset, so the lowered disc still lies inside the hit
  // circle.
  hit->graphics().drawCircle(0, 0, d / 2 + 2);
  hit->graphics().endFill();
  return std::make_shared<rt::SimpleButton>(state(ButtonState::Up), state(ButtonState::Over),
                                            state(ButtonState::Down), hit);
}

void drawPanel(rt::Graphics& g, double x, double y, double w, double h, const PanelStyle& st) {
  g.noLine();
  if (st.shadow) {
    g.beginFill(palette::SHADOW, 0.25);
    g.drawRoundRect(x + 4, y + st.shadowDrop, w, h, st.radius);
    g.endFill();
  }
  // The border is a full-size shape in the edge colour that the inset fill then covers except for
  // a rim edgeWidth wide. Radii shrink with the inset to keep corners parallel: 22, then 17, then
  // 13 for the inner line by default. Width and height must exceed 2 * edgeWidth + 8, or the inner
  // line's box has no positive size.
  g.beginFill(st.edge);
  g.drawRoundRect(x, y, w, h, st.radius);
  g.endFill();
  double e = st.edgeWidth;
  g.beginLinearGradient({{0, shade(st.fill, 0.35)}, {0.25, st.fill}, {1, shade(st.fill, -0.06)}}, 0, y + e, 0,
                        y + h - e);
  g.drawRoundRect(x + e, y + e, w - 2 * e, h - 2 * e, std::max(2.0, st.radius - e));
  g.endFill();
  // A faint inner line, as if the panel were pressed into its frame.
  g.lineStyle(1.5, shade(st.edge, 0.45), 0.5);
  g.drawRoundRect(x + e + 4, y + e + 4, w - 2 * e - 8, h - 2 * e - 8, std::max(2.0, st.radius - e - 4));
  g.noLine();
}

std::shared_ptr<rt::Sprite> makeTitleRibbon(const std::string& title, double maxWidth) {
  auto ribbon = std::make_shared<rt::Sprite>();
  auto& g = ribbon->graphics();
  // The width is estimated from the byte count, not measured: 12 bytes give 264 px, while 5 give
  // 145 and are raised to 220. maxWidth is applied last and wins even over that minimum.
  double rw = std::min(maxWidth, std::max(220.0, title.size() * 17.0 + 60)), rh = 46;
  double top = -rh / 2;
  std::uint32_t c = palette::BUTTON_BLUE;
  // Ribbon tails behind the band.
  g.beginFill(shade(c, -0.35));
  // Each tail reaches 6 px under the band, which is painted later and hides the joint. The last
  // point cuts a notch 12 px deep, halfway down the tail's outer end.
  g.drawPolygon({-rw / 2 - 26, top + 12, -rw / 2 + 6, top + 12, -rw / 2 + 6, top + rh + 8, -rw / 2 - 26,
                 top + rh + 8, -rw / 2 - 14, top + rh / 2 + 10});
  g.drawPolygon({rw / 2 + 26, top + 12, rw / 2 - 6, top + 12, rw / 2 - 6, top + rh + 8, rw / 2 + 26,
                 top + rh + 8, rw / 2 + 14, top + rh / 2 + 10});
  g.endFill();
  g.lineStyle(3, shade(c, -0.4));
  g.beginLinearGradient({{0, shade(c, 0.3)}, {1, shade(c, -0.1)}}, 0, top, 0, top + rh);
  g.drawRoundRect(-rw / 2, top, rw, rh, 12);
  g.endFill();
  g.noLine();
  ribbon->addChild(makeShadowText(title, titleStyle(24, palette::TEXT_LIGHT), rw - 20));
  return ribbon;
}

std::shared_ptr<rt::Sprite> makePopUpFrame(const std::string& title, double w, double h, const PanelStyle& st) {
  auto frame = std::make_shared<rt::Sprite>();
  drawPanel(frame->graphics(), -w / 2, -h / 2, w, h, st);
  if (!title.empty()) {
    auto ribbon = makeTitleRibbon(title, w * 0.7);
    // The ribbon's band is centred on its own origin, so half of it stands above the panel;
    // callers need to leave room there.
    ribbon->setY(-h / 2);
    frame->addChild(ribbon);
  }
  return frame;
}

void drawVeil(rt::Graphics& g, double alpha) {
  g.noLine();
  g.beginFill(0x06121C, alpha);
  g.drawRect(0, 0, 800, 480);
  g.endFill();
}

// Adds only the outline, so the caller sets the fill or line first. Ten points 36 degrees apart
// alternate between the two radii; at -90 the first is (cx, cy - outer), a tip pointing up because
// y grows downwards.
void drawStar(rt::Graphics& g, double cx, double cy, double outer, double inner, double rotationDeg) {
  std::vector<double> pts;
  for (int i = 0; i < 10; ++i) {
    double a = (rotationDeg + i * 36) * std::numbers::pi / 180;
    double r = i % 2 == 0 ? outer : inner;
    pts.push_back(cx + r * std::cos(a));
    pts.push_back(cy + r * std::sin(a));
  }
  g.drawPolygon(pts);
}

}  // namespace art::widgets
