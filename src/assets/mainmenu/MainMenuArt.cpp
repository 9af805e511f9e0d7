// The title screen: sky and sea, a distant island with a lighthouse, the
// game's name, the buttons, three seagulls and four water waves; and on the
// map side (menu y 480 and below) the back-to-title and score buttons.
#include <cmath>
#include <numbers>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/mainmenu/MenuArt.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {

namespace p = art::palette;
namespace w = art::widgets;
namespace m = art::menu;
using rt::Graphics;

// The sky reaches y 300 although the water starts at 290: drawSea paints later and covers the last
// ten rows, so no gap can open at the horizon.
void drawSky(Graphics& g) {
  g.beginLinearGradient({{0, 0x4FB3EA}, {0.7, p::SKY_BOTTOM}, {1, 0xFFF1CF}}, 0, 0, 0, 300);
  g.drawRect(0, 0, 800, 300);
  g.endFill();
  // The sun and its glow.
  g.beginRadialGradient({{0, 0xFFF6C8, 0.9}, {1, 0xFFF6C8, 0}}, 640, 110, 120);
  // The circle has the gradient's own radius, so the glow has faded to nothing where the circle
  // ends and shows no rim.
  g.drawCircle(640, 110, 120);
  g.endFill();
  g.beginFill(0xFFE68A);
  g.drawCircle(640, 110, 42);
  g.endFill();
  // Clouds.
  const double clouds[][3] = {{120, 70, 1.0}, {330, 120, 0.7}, {520, 50, 0.8}, {740, 190, 0.6}};
  // Each puff its own fill: overlaps inside one fill would cut holes.
  for (auto& c : clouds) {
    // A cloud row holds x, y and scale. For {330, 120, 0.7} the flat base starts at x 330 - 42 =
    // 288 and y 110.2, and is 84 wide.
    g.beginFill(0xFFFFFF);
    g.drawEllipse(c[0] - 60 * c[2], c[1] - 14 * c[2], 120 * c[2], 34 * c[2]);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawCircle(c[0] - 18 * c[2], c[1] - 14 * c[2], 22 * c[2]);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawCircle(c[0] + 16 * c[2], c[1] - 20 * c[2], 28 * c[2]);
    g.endFill();
  }
}

// Painted from back to front: the island's base at y 292 lies below the water's top at 290, so the
// water has to come after it to hide that edge.
void drawSea(Graphics& g) {
  // A far island with a lighthouse on the horizon.
  g.beginFill(0x5E9E6E);
  g.moveTo(40, 292);
  // The control point at y 238 only pulls the curve; the hill itself peaks halfway along at (292 +
  // 2 * 238 + 292) / 4 = 265.
  g.curveTo(120, 238, 230, 292);
  g.endFill();
  g.beginFill(p::TEXT_LIGHT);
  g.drawRect(148, 234, 10, 30);
  g.endFill();
  g.beginFill(p::BUTTON_RED);
  g.drawRect(148, 244, 10, 6);
  g.drawPolygon({146, 234, 153, 224, 160, 234});
  g.endFill();
  g.beginLinearGradient({{0, p::WATER_LIGHT}, {0.5, p::WATER_MID}, {1, p::WATER_DEEP}}, 0, 290, 0, 480);
  g.drawRect(0, 290, 800, 190);
  g.endFill();
  g.beginFill(p::FOAM, 0.6);
  // The thin foam strip straddles y 290 to soften the hard edge where the water begins.
  g.drawRect(0, 289, 800, 3);
  g.endFill();
  // The sun's path on the water.
  for (int i = 0; i < 6; ++i) {
    g.beginFill(0xFFF6C8, 0.45 - i * 0.06);
    // Each step moves the left edge back by 6 and widens the ellipse by 12, so every glint stays
    // centred under the sun at x 640: 600 + 80 / 2 at first, 570 + 140 / 2 at last.
    g.drawEllipse(600 - i * 6, 300 + i * 16, 80 + i * 12, 5);
    g.endFill();
  }
}

// A wave band: foam lines drifting sideways, back where they began after `frames`.
std::shared_ptr<rt::DisplayObject> makeWave(double y, double speed, double alpha) {
  auto mc = std::make_shared<rt::MovieClip>();
  const int frames = 46;
  // Each frame has a shape of its own that shows on that frame alone. The sign of `speed` sets the
  // direction of the drift, in pixels per frame.
  for (int f = 1; f <= frames; ++f) {
    double offset = (f - 1) * speed;
    // One full sine over the clip, at most 2 pixels up or down. It is 0 on frame 1 and would be 0
    // again on frame 47, so the bobbing loops without a jump.
    double bob = std::sin((f - 1) * 2 * std::numbers::pi / frames) * 2;
    mc->placeShape(f, f, [=](Graphics& g) { m::drawWaveLines(g, 0, y + bob, 800, offset, alpha); });
  }
  mc->play();
  return mc;
}

// A seagull with its wings at `lift` (-1 down .. 1 up), centred on (0, 0).
void drawGull(Graphics& g, double lift) {
  // The same wings are stroked twice, wide white and then narrow grey, which leaves a white edge
  // round the grey line. Change both passes together or the edge comes loose.
  g.lineStyle(3, 0xFFFFFF);
  // y grows downwards, hence the minus: a lift of 1 puts the wing tips at -9, above the body, and
  // -1 puts them at 9.
  g.moveTo(-16, -lift * 9);
  g.curveTo(-8, -lift * 4 - 4, 0, 0);
  g.curveTo(8, -lift * 4 - 4, 16, -lift * 9);
  g.lineStyle(1.2, 0x55606B);
  g.moveTo(-16, -lift * 9);
  g.curveTo(-8, -lift * 4 - 4, 0, 0);
  g.curveTo(8, -lift * 4 - 4, 16, -lift * 9);
  g.noLine();
  g.beginFill(0xF2A93B);
  // The beak points right, so the drawing faces right and a gull flying left has to be mirrored.
  g.drawPolygon({0, -1, 4, 1, 0, 2});
  g.endFill();
}

std::shared_ptr<rt::DisplayObject> makeFlap() {
  auto mc = std::make_shared<rt::MovieClip>();
  const int frames = 14;
  for (int f = 1; f <= frames; ++f) {
    // Wings are fully up on frame 1 and fully down on frame 8. Dividing by `frames` rather than
    // `frames - 1` keeps the last frame from repeating the first when the clip loops.
    double lift = std::cos((f - 1) * 2 * std::numbers::pi / frames);
    mc->placeShape(f, f, [lift](Graphics& g) { drawGull(g, lift); });
  }
  mc->play();
  return mc;
}

// A gull crossing the sky from one side to the other on a gentle wave.
std::shared_ptr<rt::DisplayObject> makeSeagull(int frames, double y, double amplitude, bool leftwards, double scale) {
  auto mc = std::make_shared<rt::MovieClip>();
  m::buildMover(*mc, frames, "gull_mc", makeFlap, [=](int f) {
    // t runs from 0 on the first frame to exactly 1 on the last, so `frames` must be greater than
    // 1.
    double t = (f - 1) / double(frames - 1);
    // The flight starts and ends 60 pixels outside the 800 wide picture. At the largest scale
    // used, 1.5, a wing reaches 24 from the centre, so the jump back to the start happens out of
    // sight.
    double x = leftwards ? 860 - t * 920 : -60 + t * 920;
    // Five half waves fit in one crossing, so the gull enters and leaves at height `y` itself.
    return m::Mover{{x, y + std::sin(t * 5 * std::numbers::pi) * amplitude}, leftwards};
  }, scale);
  return mc;
}

void iconGear(Graphics& g) {
  g.beginFill(p::TEXT_LIGHT);
  for (int i = 0; i < 8; ++i) {
    double a = i * std::numbers::pi / 4;
    g.drawCircle(std::cos(a) * 10, std::sin(a) * 10, 3.6);
  }
  g.drawCircle(0, 0, 9.5);
  g.endFill();
  // The middle is painted in the options button's own colour so that it looks like a hole. Give
  // the button another colour and this must follow; the door in iconHome depends on its button in
  // the same way.
  g.beginFill(p::BUTTON_BLUE);
  g.drawCircle(0, 0, 4);
  g.endFill();
}
void iconInfo(Graphics& g) {
  g.beginFill(p::TEXT_LIGHT);
  // The dot ends at y -5.8 and the stem starts at -3, so the two can share one fill without
  // overlapping.
  g.drawCircle(0, -9, 3.2);
  g.drawRoundRect(-3, -3, 6, 15, 2);
  g.endFill();
}
void iconTrophy(Graphics& g) {
  g.beginFill(p::GOLD);
  g.moveTo(-10, -11);
  g.lineTo(10, -11);
  g.curveTo(10, 4, 0, 4);
  g.curveTo(-10, 4, -10, -11);
  g.endFill();
  g.beginFill(p::GOLD);
  g.drawRect(-2, 3, 4, 6);
  g.drawRoundRect(-8, 8, 16, 4, 2);
  g.endFill();
}
void iconPower(Graphics& g) {
  g.lineStyle(3.5, p::TEXT_LIGHT, 1, rt::LineCap::Round);
  // Two mirrored curves meet at the bottom (0, 11) and leave the ring open between x -6 and 6,
  // where the upright stroke passes.
  g.moveTo(-6, -7);
  g.cubicCurveTo(-14, -1, -9, 11, 0, 11);
  g.cubicCurveTo(9, 11, 14, -1, 6, -7);
  g.moveTo(0, -12);
  g.lineTo(0, -1);
  g.noLine();
}
void iconHome(Graphics& g) {
  g.beginFill(p::TEXT_LIGHT);
  // Roof and walls meet at y 0 but do not overlap, so one fill holds both.
  g.drawPolygon({-12, 0, 0, -11, 12, 0});
  g.drawRect(-8, 0, 16, 11);
  g.endFill();
  g.beginFill(p::BUTTON_BLUE);
  g.drawRect(-3, 4, 6, 7);
  g.endFill();
}
void iconUpload(Graphics& g) {
  g.beginFill(p::GOLD);
  g.drawPolygon({0, -12, 10, -1, 4, -1, 4, 8, -4, 8, -4, -1, -10, -1});
  g.endFill();
  g.beginFill(p::TEXT_LIGHT);
  g.drawRect(-11, 9, 22, 3);
  g.endFill();
}

std::shared_ptr<rt::DisplayObject> makeTitle() {
  auto s = std::make_shared<rt::Sprite>();
  rt::TextFormat big = w::titleStyle(62, p::GOLD);
  // The edge shares the big style's font and size and differs only in colour, so its copies line
  // up with the golden letters. The loops place nine of them, reaching 3 pixels up but 5 down,
  // which makes the edge heavier below.
  rt::TextFormat edge = big;
  edge.color = p::WOOD_DARK;
  // A thick dark edge round the golden letters, then the letters.
  for (int dx = -3; dx <= 3; dx += 3)
    for (int dy = -3; dy <= 5; dy += 4) s->addChild(w::makeText("BRINMOOR VESTRAL", edge, dx, dy, 760));
  s->addChild(w::makeText("BRINMOOR VESTRAL", big, 0, 0, 760));
  auto sub = w::makeShadowText("FISH THE ISLAND  ·  RUN THE MARKET", w::labelStyle(20), 600);
  sub->setY(52);
  s->addChild(sub);
  // Neither the sprite nor the texts in it take the pointer, so the 760 wide title cannot catch
  // clicks.
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

std::shared_ptr<rt::DisplayObject> smallButton(const std::string& label, std::uint32_t color) {
  w::ButtonStyle st;
  st.width = 180;
  st.height = 36;
  st.fontSize = 15;
  st.color = color;
  return w::makeLabelButton(label, st);
}

// The backdrop is placed first and the buttons last, all on frame 1; keep that order when adding
// pieces, so that scenery stays behind the controls.
void paintMainMenuManager(rt::MovieClip& menu) {
  menu.placeShape(1, 1, drawSky);
  menu.placeShape(1, 1, drawSea);
  // Each row is y, speed and alpha. Lower bands are faster and more opaque, which makes them seem
  // nearer, and the signs alternate so that neighbours drift in opposite directions.
  const double waves[][3] = {{318, 1.2, 0.5}, {360, -1.6, 0.55}, {410, 2.0, 0.6}, {456, -2.4, 0.65}};
  for (int i = 0; i < 4; ++i)
    menu.place(1, 1, "waterWave" + std::to_string(i + 1) + "_mc",
               [wv = waves[i]] { return makeWave(wv[0], wv[1], wv[2]); });
  // The three crossings take different numbers of frames, so the gulls keep changing their places
  // relative to each other. The biggest gull is also the fastest, about 920 / 419 = 2.2 pixels a
  // frame.
  menu.place(1, 1, "seagull1_mc", [] { return makeSeagull(420, 150, 14, false, 1.5); });
  menu.place(1, 1, "seagull2_mc", [] { return makeSeagull(540, 210, 10, true, 1.2); });
  menu.place(1, 1, "seagull3_mc", [] { return makeSeagull(660, 95, 18, false, 1.0); });
  menu.place(1, 1, "title", makeTitle, rt::Placement{400, 118});

  w::ButtonStyle play;
  play.width = 220;
  play.height = 70;
  play.fontSize = 32;
  play.color = p::BUTTON_GREEN;
  menu.place(1, 1, "play_btn", [play] { return w::makeLabelButton("PLAY", play); }, rt::Placement{400, 262});

  // The centres are 80 apart and the discs 54 wide, leaving 26 between them. The caption boxes are
  // 54 + 40 = 94 wide and so overlap by 14: a caption much longer than these would run into its
  // neighbour.
  m::placeIconButtons(menu, {{"options_btn", 280, 352, p::BUTTON_BLUE, iconGear, "OPTIONS"},
                             {"creditBtn_btn", 360, 352, p::BUTTON, iconInfo, "CREDITS"},
                             {"highScore_btn", 440, 352, p::BUTTON_GREEN, iconTrophy, "SCORES"},
                             {"moreGames_btn", 520, 352, p::BUTTON_RED, m::iconPlus, "MORE GAMES"}},
                      54);
  menu.place(1, 1, "quit_btn", [] { return m::makeIconButton(46, p::BUTTON_RED, iconPower, "QUIT"); },
             rt::Placement{752, 40});
  menu.place(1, 1, "sponsor_btn", [] { return smallButton("GAMES PORTAL", p::BUTTON_BLUE); },
             rt::Placement{110, 450});
  menu.place(1, 1, "addToSite_btn", [] { return smallButton("ADD TO YOUR SITE", p::BUTTON); },
             rt::Placement{690, 450});

  // On the map side: back to the title (moved onto the map at start) and the score upload.
  menu.place(1, 1, "close_btn", [] { return m::makeIconButton(46, p::BUTTON_BLUE, iconHome, "TITLE"); },
             rt::Placement{36, 480 + 34});
  menu.place(1, 1, "hiscoreStatus_btn",
             [] { return m::makeIconButton(46, p::BUTTON_GREEN, iconUpload, "SCORE"); },
             rt::Placement{756, 480 + 34});
}

}  // namespace

// The painter is local to this file, so this registration is the only way to reach it from
// outside; the string is the key it is registered under.
RT_REGISTER_ART("mainmenu.MainMenuManager", paintMainMenuManager);
