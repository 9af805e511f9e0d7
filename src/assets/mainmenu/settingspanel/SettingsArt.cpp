// The settings pop-up and its volume slider: a wooden-edged panel with three
// labelled grooves, each with a coloured fill and a round brass knob.
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {

namespace p = art::palette;
namespace w = art::widgets;
using rt::Graphics;

// The slider's own coordinates: the knob runs from x 15.4 to 251.75.
constexpr double KNOB_MIN_X = 15.4;
constexpr double TRACK_LENGTH = 236.35;
constexpr double GROOVE_HEIGHT = 26;
constexpr double FILL_HEIGHT = 14;
constexpr double KNOB_RADIUS = 17;

void paintBarAdjuster(rt::MovieClip& mc) {
  // The groove takes presses along its whole length, knob ends included.
  mc.placeShape(1, 1, [](Graphics& g) {
    g.beginFill(p::WOOD_DARK, 0.9);
    g.drawRoundRect(-4, -GROOVE_HEIGHT / 2 - 2, KNOB_MIN_X * 2 + TRACK_LENGTH + 8, GROOVE_HEIGHT + 4,
                    GROOVE_HEIGHT / 2 + 2);
    g.endFill();
    g.beginLinearGradient({{0, 0x4A3220}, {1, 0x7A5836}}, 0, -GROOVE_HEIGHT / 2, 0, GROOVE_HEIGHT / 2);
    g.drawRoundRect(0, -GROOVE_HEIGHT / 2, KNOB_MIN_X * 2 + TRACK_LENGTH, GROOVE_HEIGHT, GROOVE_HEIGHT / 2);
    g.endFill();
  });
  // The fill is drawn at full length from its left end; the slider scales it.
  mc.place(1, 1, "bar_mc", [] {
    auto bar = std::make_shared<rt::Shape>();
    auto& g = bar->graphics();
    g.beginLinearGradient({{0, 0x9BE86F}, {0.5, p::BUTTON_GREEN}, {1, 0x3C8A2C}}, 0, -FILL_HEIGHT / 2, 0,
                          FILL_HEIGHT / 2);
    g.drawRoundRect(0, -FILL_HEIGHT / 2, TRACK_LENGTH, FILL_HEIGHT, FILL_HEIGHT / 2);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.35);
    g.drawRoundRect(3, -FILL_HEIGHT / 2 + 2, TRACK_LENGTH - 6, 4, 2);
    g.endFill();
    return bar;
  }, rt::Placement{KNOB_MIN_X, 0});
  mc.place(1, 1, "adjuster_mc", [] {
    auto knob = std::make_shared<rt::Sprite>();
    auto& g = knob->graphics();
    g.beginFill(p::SHADOW, 0.28);
    g.drawCircle(2, 3, KNOB_RADIUS);
    g.endFill();
    g.lineStyle(3, p::GOLD_DARK);
    g.beginRadialGradient({{0, 0xFFF3B0}, {0.55, p::GOLD}, {1, 0xD99A1E}}, -5, -6, KNOB_RADIUS + 6);
    g.drawCircle(0, 0, KNOB_RADIUS);
    g.endFill();
    g.noLine();
    // Grip lines across the knob.
    g.lineStyle(2, p::GOLD_DARK, 0.8);
    for (double dx : {-5.0, 0.0, 5.0}) {
      g.moveTo(dx, -7);
      g.lineTo(dx, 7);
    }
    return knob;
  }, rt::Placement{KNOB_MIN_X + TRACK_LENGTH, 0});
}

// Small icons beside each label, centred on (0, 0).
void drawNote(Graphics& g) {
  g.beginFill(p::TEXT_DARK);
  g.drawEllipse(-11, 4, 10, 8);
  g.drawEllipse(3, 1, 10, 8);
  g.drawPolygon({-3, 8, -1, 8, -1, -10, 11, -13, 11, 5, 13, 5, 13, -17, -3, -13});
  g.endFill();
}

void drawSpeaker(Graphics& g) {
  g.beginFill(p::TEXT_DARK);
  g.drawPolygon({-12, -5, -6, -5, 2, -12, 2, 12, -6, 5, -12, 5});
  g.endFill();
  g.lineStyle(2.5, p::TEXT_DARK);
  g.moveTo(6, -6);
  g.curveTo(10, 0, 6, 6);
  g.moveTo(9, -10);
  g.curveTo(16, 0, 9, 10);
}

void drawMicrophone(Graphics& g) {
  g.beginFill(p::TEXT_DARK);
  g.drawRoundRect(-5, -14, 10, 18, 5);
  g.endFill();
  g.lineStyle(2.5, p::TEXT_DARK);
  g.moveTo(-9, -2);
  g.curveTo(-9, 9, 0, 9);
  g.curveTo(9, 9, 9, -2);
  g.moveTo(0, 9);
  g.lineTo(0, 14);
  g.moveTo(-6, 14);
  g.lineTo(6, 14);
}

struct SliderRow {
  const char* name;
  const char* label;
  void (*icon)(Graphics&);
  double y;
};
const SliderRow ROWS[] = {{"barBGM_mc", "MUSIC", drawNote, 196},
                          {"barSFX_mc", "EFFECTS", drawSpeaker, 266},
                          {"barVoice_mc", "VOICE", drawMicrophone, 336}};

// Each slider's origin stands at stage x 300, unscaled, so its knob follows the pointer.
constexpr double SLIDER_X = 300;

void paintSettings(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](Graphics& g) { w::drawVeil(g); });
  mc.place(1, 1, "setting_mc", [] {
    auto panel = std::make_shared<rt::MovieClip>();
    auto frame = w::makePopUpFrame("SETTINGS", 540, 310);
    frame->setPosition(400, 258);
    panel->addChild(frame);
    auto sub = w::bodyStyle(15, p::WOOD_DARK);
    sub.align = rt::TextAlign::Center;
    panel->addChild(w::makeText("DRAG A KNOB TO SET THE VOLUME", sub, 400, 145, 440));
    for (const SliderRow& row : ROWS) {
      auto icon = std::make_shared<rt::Shape>();
      row.icon(icon->graphics());
      icon->setPosition(164, row.y);
      panel->addChild(icon);
      auto style = w::labelStyle(19, p::TEXT_DARK);
      style.bold = true;
      style.align = rt::TextAlign::Left;
      panel->addChild(w::makeText(row.label, style, 242, row.y, 110));
      auto bar = rt::ClassRegistry::instance().create("mainmenu.settingspanel.BarAdjuster");
      if (bar) {
        bar->setName(row.name);
        bar->setPosition(SLIDER_X, row.y);
        panel->addChild(bar);
      }
      // Quiet and loud marks at the two ends of the groove.
      auto ends = std::make_shared<rt::Shape>();
      auto& g = ends->graphics();
      g.beginFill(p::WOOD_DARK, 0.7);
      g.drawCircle(SLIDER_X + 283, row.y, 3);
      g.drawCircle(SLIDER_X + 296, row.y, 5);
      g.drawCircle(SLIDER_X + 311, row.y, 7);
      g.endFill();
      panel->addChild(ends);
    }
    auto close = w::makeCloseButton();
    close->setName("quitBtn_btn");
    close->setPosition(652, 112);
    panel->addChild(close);
    return panel;
  });
}

}  // namespace

RT_REGISTER_ART("mainmenu.settingspanel.BarAdjuster", paintBarAdjuster);
RT_REGISTER_ART("mainmenu.settingspanel.PopUp_Settings", paintSettings);
