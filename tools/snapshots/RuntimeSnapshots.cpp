// A gallery of what the renderer draws: fills, gradients, strokes, curves,
// masks, alpha, rotation, text alignment and wrapping, button states.
#include "Snapshot.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"

namespace {

// The box is drawn from its own top left corner, so callers place it with setPosition. A radius of
// 0 gives square corners. Each call makes a new shape, as a display object can have only one place
// on the stage.
std::shared_ptr<rt::Shape> box(std::uint32_t color, double w, double h, double r) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().lineStyle(2, 0x203040);
  s->graphics().beginFill(color);
  s->graphics().drawRoundRect(0, 0, w, h, r);
  s->graphics().endFill();
  return s;
}

// Children are added from back to front, so the order of the addChild calls decides what covers
// what.
void gallery(rt::HeadlessHost& host) {
  auto& stage = host.stage();
  auto bg = std::make_shared<rt::Shape>();
  bg->graphics().beginLinearGradient({{0, 0x8fd3ff}, {1, 0x1d5fa8}}, 0, 0, 0, 480);
  bg->graphics().drawRect(0, 0, 800, 480);
  bg->graphics().endFill();
  stage.addChild(bg);

  auto sun = std::make_shared<rt::Shape>();
  // The third value of the last stop is its alpha. The colour stays the same from 0.7 outwards,
  // that is from 42 to 60 units, so the rim fades out without changing hue.
  sun->graphics().beginRadialGradient({{0, 0xfff6a0}, {0.7, 0xffc020}, {1, 0xffc020, 0}}, 0, 0, 60);
  sun->graphics().drawCircle(0, 0, 60);
  sun->graphics().endFill();
  // The gradient is given around the shape's own origin and moves along with it.
  sun->setPosition(700, 80);
  stage.addChild(sun);

  auto curves = std::make_shared<rt::Shape>();
  auto& g = curves->graphics();
  g.lineStyle(4, 0xffffff, 0.8);
  g.moveTo(20, 200);
  g.curveTo(120, 120, 220, 200);
  g.cubicCurveTo(260, 260, 320, 140, 380, 200);
  g.lineStyle(0, 0x000000);
  g.moveTo(20, 220);
  g.lineTo(380, 220);
  // The line style stays in force until changed, so without this the polygon and ellipse would be
  // outlined too.
  g.noLine();
  g.beginFill(0x2e8b57, 0.9);
  // The numbers are x and y in turn: seven points forming an arrow that points up.
  g.drawPolygon({40, 300, 120, 240, 200, 300, 160, 300, 160, 340, 80, 340, 80, 300});
  g.endFill();
  g.beginFill(0xff6040);
  g.drawEllipse(230, 250, 120, 60);
  g.endFill();
  stage.addChild(curves);

  auto rotated = box(0xffd23f, 80, 50, 12);
  rotated->setPosition(480, 160);
  rotated->setRotation(20);
  rotated->setAlpha(0.7);
  stage.addChild(rotated);

  // A masked clip: stripes seen through a circle.
  auto stripes = std::make_shared<rt::MovieClip>();
  // Eight stripes of 15 cover 0 to 120, which holds the whole circle, spanning 10 to 110.
  for (int i = 0; i < 8; ++i) {
    stripes->graphics().beginFill(i % 2 ? 0xffffff : 0xd03030);
    stripes->graphics().drawRect(i * 15, 0, 15, 120);
    stripes->graphics().endFill();
  }
  auto hole = std::make_shared<rt::Shape>();
  hole->graphics().beginFill(0);
  hole->graphics().drawCircle(60, 60, 50);
  hole->graphics().endFill();
  // The mask is a child of the clip it masks, so both share coordinates and move together.
  stripes->addChild(hole);
  stripes->setMask(hole);
  stripes->setPosition(600, 170);
  stage.addChild(stripes);

  const char* words = "The harbour wakes early; gulls argue over the nets while the market opens.";
  double y = 330;
  // Three rows start at 330, 380 and 430, the last ending at the stage's lower edge, 480. Only the
  // centred one is bold.
  for (auto align : {rt::TextAlign::Left, rt::TextAlign::Center, rt::TextAlign::Right}) {
    rt::TextFormat f;
    f.size = 14;
    f.color = 0xffffff;
    f.align = align;
    f.bold = align == rt::TextAlign::Center;
    auto tf = std::make_shared<rt::TextField>(words, f, 240, 50);
    tf->setWordWrap(true);
    tf->setPosition(260 + (static_cast<int>(align)) * 0, y);
    auto frame = box(0x000000, 240, 50, 0);
    frame->setAlpha(0.3);
    frame->setPosition(tf->x(), tf->y());
    // The frame goes in before the text, or it would dim the letters.
    stage.addChild(frame);
    stage.addChild(tf);
    y += 50;
  }

  rt::TextFormat title;
  title.size = 28;
  title.bold = true;
  title.color = 0xffffff;
  auto t = std::make_shared<rt::TextField>("Brinmoor Vestral", title);
  t->setPosition(20, 20);
  stage.addChild(t);

  auto up = box(0x3cb371, 120, 40, 10);
  auto over = box(0x66cdaa, 120, 40, 10);
  auto button = std::make_shared<rt::SimpleButton>(up, over, box(0x2e8b57, 120, 40, 10));
  button->setPosition(40, 400);
  stage.addChild(button);
  // Built without the third state that the button above is given, so both forms of the constructor
  // are used.
  auto hovered = std::make_shared<rt::SimpleButton>(box(0x3cb371, 120, 40, 10), box(0x66cdaa, 120, 40, 10));
  hovered->setPosition(40, 350);
  stage.addChild(hovered);
  // The point lies inside this second button, which covers 40 to 160 across and 350 to 390 down,
  // and above the first, which starts at 400. The tick comes after the move so that the hover
  // shows.
  host.pointerMove(60, 360);
  host.tick();
}

}  // namespace

SNAPSHOT("runtime_gallery", gallery);

#include "runtime/services/Services.hpp"

namespace {

void houseAds(rt::HeadlessHost& host) {
  auto sea = std::make_shared<rt::Shape>();
  sea->graphics().beginLinearGradient({{0, 0x8fd3ff}, {1, 0x1d5fa8}}, 0, 0, 0, 480);
  sea->graphics().drawRect(0, 0, 800, 480);
  sea->graphics().endFill();
  host.stage().addChild(sea);
  // The scene adds neither advert to the stage itself; both are asked for through their shared
  // services.
  rt::BannerAds::instance().showBanner();
  rt::Interstitials::instance().start("snapshot", "");
  rt::Interstitials::instance().showInterstitial();
  host.tick();
}

void scoreList(rt::HeadlessHost& host) {
  auto& board = rt::ScoreBoard::instance();
  // The board is shared, so old rows are cleared or they would mix with these seven.
  board.clear("snapshot-board");
  // Scores fall from 12000 to 3750 in steps of 1375. Even rows have an empty name, which shows how
  // the list treats one.
  for (int i = 0; i < 7; ++i) board.submit("snapshot-board", i % 2 ? "MARLOW" : "", 12000 - i * 1375);
  auto view = board.makeListView("snapshot-board", 360, 400);
  // Centres the 360 by 400 list on the 800 by 480 stage.
  view->setPosition(220, 40);
  host.stage().addChild(view);
}

}  // namespace

SNAPSHOT("runtime_house_ads", houseAds);
SNAPSHOT("runtime_score_list", scoreList);
