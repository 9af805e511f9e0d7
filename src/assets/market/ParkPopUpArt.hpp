#pragma once
// Drawing pieces the park's pop-ups share: the green OK, a gold coin, round
// arrow buttons, small labelled buttons and text fields placed by their centre.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

namespace art::park {

// The green OK that closes a park pop-up, centred on (0, 0).
inline std::shared_ptr<rt::SimpleButton> makeOkButton(double width = 150, double height = 46) {
  widgets::ButtonStyle st;
  st.width = width;
  st.height = height;
  st.color = palette::BUTTON_GREEN;
  return widgets::makeLabelButton("OK", st);
}

// A labelled button of a given size and colour, centred on (0, 0).
inline std::shared_ptr<rt::SimpleButton> makeButton(const std::string& label, double width, double height,
                                                    std::uint32_t colour, double fontSize) {
  widgets::ButtonStyle st;
  st.width = width;
  st.height = height;
  st.color = colour;
  st.fontSize = fontSize;
  return widgets::makeLabelButton(label, st);
}

// The white sheet the pop-ups' panels and tabs sit on, in the box l, t, r, b.
inline void drawSheet(rt::Graphics& g, double l, double t, double r, double b) {
  g.noLine();
  g.beginFill(palette::SHADOW, 0.16);
  g.drawRoundRect(l + 3, t + 5, r - l, b - t, 14);
  g.endFill();
  g.lineStyle(2, widgets::shade(palette::PANEL_EDGE, 0.3));
  g.beginLinearGradient({{0, 0xFFFFFF}, {1, 0xF4F8FB}}, 0, t, 0, b);
  g.drawRoundRect(l, t, r - l, b - t, 14);
  g.endFill();
  g.noLine();
}

// A gold coin with a rim and a shine, centred on (cx, cy).
inline void drawCoin(rt::Graphics& g, double cx, double cy, double r) {
  g.lineStyle(std::max(1.0, r * 0.16), palette::GOLD_DARK);
  g.beginRadialGradient({{0, 0xFFF6C2}, {1, 0xE8B000}}, cx - r * 0.3, cy - r * 0.35, r * 1.1);
  g.drawCircle(cx, cy, r);
  g.endFill();
  g.lineStyle(std::max(0.8, r * 0.1), palette::GOLD_DARK, 0.55);
  g.drawCircle(cx, cy, r * 0.62);
  g.noLine();
  g.beginFill(0xFFFFFF, 0.55);
  g.drawEllipse(cx - r * 0.55, cy - r * 0.7, r * 0.5, r * 0.7);
  g.endFill();
}

inline std::shared_ptr<rt::Shape> makeCoin(double r) {
  auto s = std::make_shared<rt::Shape>();
  drawCoin(s->graphics(), 0, 0, r);
  return s;
}

// A round button carrying a white triangle that points right (or left),
// centred on (0, 0): the price and amount arrows.
inline std::shared_ptr<rt::SimpleButton> makeArrowButton(bool right, double diameter,
                                                         std::uint32_t colour = palette::BUTTON_BLUE) {
  auto state = [=](widgets::ButtonState s) {
    auto face = std::make_shared<rt::Sprite>();
    auto& g = face->graphics();
    widgets::ButtonStyle st;
    st.width = st.height = diameter;
    st.color = colour;
    widgets::drawButtonFace(g, st, s);
    const double press = s == widgets::ButtonState::Down ? 3 : 0;
    const double k = diameter * 0.2, dir = right ? 1 : -1;
    g.lineStyle(diameter * 0.06, widgets::shade(colour, -0.4), 0.6, rt::LineCap::Round);
    g.beginFill(0xFFFFFF);
    g.drawPolygon({dir * k * 1.25, press, -dir * k * 0.85, -k + press, -dir * k * 0.85, k + press});
    g.endFill();
    g.noLine();
    return face;
  };
  auto hit = std::make_shared<rt::Sprite>();
  hit->graphics().beginFill(0, 1);
  hit->graphics().drawCircle(0, 2, diameter / 2 + 3);
  hit->graphics().endFill();
  return std::make_shared<rt::SimpleButton>(state(widgets::ButtonState::Up), state(widgets::ButtonState::Over),
                                            state(widgets::ButtonState::Down), hit);
}

// Places a text field named `name` whose box of `boxWidth` is centred on
// (cx, cy) for a one-line text; the pointer goes through it.
inline void placeText(rt::MovieClip& mc, const std::string& name, const std::string& text, const rt::TextFormat& f,
                      double cx, double cy, double boxWidth) {
  rt::Placement at;
  at.x = cx - boxWidth / 2;
  at.y = cy - rt::TextField::measure(f, text.empty() ? "0" : text).height / 2;
  mc.place(1, 1, name, [text, f, boxWidth] {
    auto t = std::make_shared<rt::TextField>(text, f, boxWidth);
    t->setMouseEnabled(false);
    return t;
  }, at);
}

}  // namespace art::park
