/*
 * Builds the more-apps page as one sprite with fixed coordinates: a dimmed backdrop, a panel with
 * a wave, two labels and a round close button. The page does not take itself off the stage; a
 * click on the button only runs the callback, and whoever added the page must remove it.
 */
#include "runtime/services/HouseAds.hpp"

#include "runtime/display/Shape.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/MouseEvent.hpp"

namespace rt {

namespace {

std::shared_ptr<TextField> label(const std::string& text, double size, std::uint32_t color, bool bold, double x,
                                 double y, double w, double h) {
  TextFormat f;
  f.size = size;
  f.color = color;
  f.bold = bold;
  f.align = TextAlign::Center;
  auto t = std::make_shared<TextField>(text, f, w, h);
  t->setWordWrap(true);
  t->setPosition(x, y);
  return t;
}

// Drawn around (0, 0), so the button's position is the circle's centre. The three button states
// differ only in the fill.
std::shared_ptr<Shape> closeFace(std::uint32_t fill) {
  auto s = std::make_shared<Shape>();
  auto& g = s->graphics();
  g.lineStyle(3, 0xffffff);
  g.beginFill(fill);
  g.drawCircle(0, 0, 18);
  g.endFill();
  g.lineStyle(4, 0xffffff, 1, LineCap::Round);
  g.moveTo(-7, -7);
  g.lineTo(7, 7);
  g.moveTo(7, -7);
  g.lineTo(-7, 7);
  return s;
}

}  // namespace

std::shared_ptr<Sprite> makeMoreAppsPage(std::function<void()> onClose) {
  auto page = std::make_shared<Sprite>();
  auto& g = page->graphics();
  // Covers the full stage, not just the panel, so the page also has a surface outside the panel to
  // take clicks.
  g.beginFill(0x041a24, 0.8);
  g.drawRect(0, 0, 800, 480);
  g.endFill();
  g.lineStyle(4, 0xf4d35e);
  g.beginLinearGradient({{0, 0xfdf6e3}, {1, 0xf2ddba}}, 0, 80, 0, 400);
  // Centred on the stage: (800 - 520) / 2 = 140 and (480 - 320) / 2 = 80.
  g.drawRoundRect(140, 80, 520, 320, 24);
  g.endFill();
  g.noLine();
  g.beginLinearGradient({{0, 0x48cae4}, {1, 0x0077b6}}, 0, 230, 0, 330);
  g.moveTo(160, 300);
  g.cubicCurveTo(260, 260, 340, 330, 400, 295);
  g.cubicCurveTo(460, 260, 560, 330, 640, 295);
  g.lineTo(640, 360);
  g.curveTo(640, 380, 620, 380);
  g.lineTo(180, 380);
  g.curveTo(160, 380, 160, 360);
  g.endFill();
  page->addChild(label("More games from the harbour", 26, 0x0b3d4a, true, 160, 110, 480, 40));
  page->addChild(label("Tides, nets and market days: new seaside games are on their way.", 16, 0x33545c, false,
                       190, 170, 420, 60));
  auto close = std::make_shared<SimpleButton>(closeFace(0xe76f51), closeFace(0xf4845f), closeFace(0xc2553a));
  close->setName("close_btn");
  // The panel's top right corner is (660, 80), so the circle of radius 18 sits over that corner.
  close->setPosition(652, 88);
  close->addEventListener(MouseEvent::CLICK, [onClose = std::move(onClose)](Event&) {
    if (onClose) onClose();
  });
  page->addChild(close);
  return page;
}

}  // namespace rt
