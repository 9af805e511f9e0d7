// The fishing-place screen's own drawing: the equipment icons, the distance bar,
// the buttons and the hint. The scene art of the place goes beneath all of it.
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/ruvezuzivevad/FishingArt.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace art::fishing {
namespace {

namespace w = art::widgets;
// Panel, label and bar all take their positions from this length. The bar spans x -330 to 0 inside
// its group, so with the group placed at x 768 it covers 438 to 768 on the screen.
constexpr double BAR_LENGTH = 330;

// Builds one clip with a separate drawing on each frame, so picking a frame picks the icon. Both
// captures are by value, which lets each painter keep its own frame number once the loop has moved
// on.
std::shared_ptr<rt::MovieClip> iconClip(int frames, std::function<void(rt::Graphics&, int)> draw) {
  auto mc = std::make_shared<rt::MovieClip>();
  for (int f = 1; f <= frames; ++f) mc->placeShape(f, f, [f, draw](rt::Graphics& g) { draw(g, f); });
  mc->setCacheAsBitmap(true);
  return mc;
}

// The bar group: the inner bar grows leftward from the group's origin, the
// marker rides its far end.
std::shared_ptr<rt::MovieClip> makeDistanceBar() {
  auto group = std::make_shared<rt::MovieClip>();
  group->placeShape(1, 1, [](rt::Graphics& g) {
    w::drawPanel(g, -BAR_LENGTH - 26, -34, BAR_LENGTH + 44, 62, {palette::PANEL, palette::PANEL_EDGE, 16, 4, true});
    g.noLine();
    g.beginFill(0x3B2A1A, 0.85);
    g.drawRoundRect(-BAR_LENGTH - 4, -4, BAR_LENGTH + 8, 22, 11);
    g.endFill();
  });
  // The text box is 200 wide and starts at -265, so its middle falls at -165, halfway along the
  // bar.
  group->place(1, 1, "", [] {
    auto label = w::makeText("CAST DISTANCE", w::labelStyle(13, palette::TEXT_DARK), 0, 0, 200);
    label->setAlign(rt::TextAlign::Center);
    return label;
  }, rt::Placement{-BAR_LENGTH / 2 - 100, -28});
  // The drawing ends at x 0, so scaling it horizontally keeps the right end fixed: at half scale
  // it covers -165 to 0. Red lies at the far left end and green at the origin.
  group->place(1, 1, "fishingDistanceBar_mc", [] {
    auto bar = std::make_shared<rt::Shape>();
    auto& g = bar->graphics();
    g.noLine();
    g.beginLinearGradient({{0, palette::BUTTON_RED}, {0.5, palette::GOLD}, {1, palette::BUTTON_GREEN}}, -BAR_LENGTH, 0, 0, 0);
    g.drawRoundRect(-BAR_LENGTH, 0, BAR_LENGTH, 14, 7);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.35);
    g.drawRoundRect(-BAR_LENGTH + 4, 2, BAR_LENGTH - 8, 4, 2);
    g.endFill();
    return bar;
  }, rt::Placement{0, 0, 0, 1});
  // Kept apart from the bar so that the bar's scaling can't squash it. The circle is centred on y
  // 7, half the bar's height of 14, so only x has to change as it moves.
  group->place(1, 1, "bait_mc", [] {
    auto marker = std::make_shared<rt::Shape>();
    auto& g = marker->graphics();
    g.lineStyle(2, palette::TEXT_DARK, 0.8);
    g.beginFill(0xFFFFFF);
    g.drawCircle(0, 7, 11);
    g.endFill();
    g.beginFill(palette::BUTTON_RED);
    g.drawEllipse(-7, -1, 14, 8);
    g.endFill();
    g.noLine();
    return marker;
  });
  return group;
}

// Drawn around its own origin, so an icon placed at the same point sits in the middle.
std::shared_ptr<rt::Sprite> iconSlot(double size) {
  auto slot = std::make_shared<rt::Sprite>();
  auto& g = slot->graphics();
  g.lineStyle(3, palette::PANEL_EDGE);
  g.beginFill(0xFFFFFF, 0.9);
  g.drawCircle(0, 0, size / 2);
  g.endFill();
  return slot;
}

void paintScreen(rt::MovieClip& mc) {
  // Equipment in use, top left.
  mc.placeShape(1, 1, [](rt::Graphics& g) { w::drawPanel(g, 10, 8, 214, 74, {palette::PANEL, palette::PANEL_EDGE, 18, 4, true}); });
  const double slots[3] = {50, 117, 184};
  for (double x : slots) mc.place(1, 1, "", [] { return iconSlot(54); }, rt::Placement{x, 44});
  // Radar ids start at 0 for none while frames start at 1, hence f - 1: frame 1 shows no radar and
  // frame 4 shows radar 3.
  mc.place(1, 1, "radar_mc", [] { return iconClip(4, [](rt::Graphics& g, int f) { drawRadarIcon(g, f - 1, 40); }); },
           rt::Placement{slots[0], 44});
  // Bait ids start at 1 and equal the frame number. The bait hangs from its tie point, so it is
  // raised by 16 to sit within the circle.
  mc.place(1, 1, "bait_mc", [] { return iconClip(5, [](rt::Graphics& g, int f) { drawBait(g, f, 0, -16, 1.2); }); },
           rt::Placement{slots[1], 44});
  mc.place(1, 1, "rod_mc", [] { return iconClip(4, [](rt::Graphics& g, int f) { drawRodIcon(g, f, 36); }); },
           rt::Placement{slots[2], 44});

  mc.place(1, 1, "fishingDistanceBar_mc", [] { return makeDistanceBar(); }, rt::Placement{768, 48});

  mc.place(1, 1, "clickThrow_txt", [] {
    return w::makeShadowText("Tap anywhere to cast!", w::titleStyle(34, palette::TEXT_LIGHT), 460);
  }, rt::Placement{330, 250});

  w::ButtonStyle quit;
  quit.width = 150;
  quit.height = 48;
  quit.color = palette::BUTTON_RED;
  quit.fontSize = 20;
  // Copied after quit is filled in, so it keeps the height of 48 and font size of 20; later
  // changes to those in quit reach both buttons.
  w::ButtonStyle more = quit;
  more.color = palette::BUTTON_BLUE;
  more.width = 170;
  w::ButtonStyle cast;
  cast.width = 200;
  cast.height = 66;
  cast.color = palette::BUTTON_GREEN;
  cast.fontSize = 28;
  w::ButtonStyle sponsor;
  sponsor.width = 130;
  sponsor.height = 40;
  sponsor.color = palette::BUTTON;
  sponsor.fontSize = 16;
  // The styles are locals, so each factory holds its own copy.
  mc.place(1, 1, "quitFishing_btn", [quit] { return w::makeLabelButton("QUIT", quit); }, rt::Placement{700, 122});
  mc.place(1, 1, "moreGames_btn", [more] { return w::makeLabelButton("MORE GAMES", more); }, rt::Placement{690, 180});
  mc.place(1, 1, "throwBait_btn", [cast] { return w::makeLabelButton("THROW!", cast); }, rt::Placement{680, 420});
  mc.place(1, 1, "sponsor_btn", [sponsor] { return w::makeLabelButton("MORE FUN", sponsor); }, rt::Placement{82, 452});
}

}  // namespace

RT_REGISTER_ART("ruvezuzivevad.FishingSceneAnimation", paintScreen);

}  // namespace art::fishing
