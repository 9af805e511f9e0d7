// The player-status pop-up: the equipment in use, a ledger of the player's
// numbers with a spinning coin, and the catch book of the twenty species.
#include <cmath>
#include <string>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/ruvezuzivevad/FishingArt.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {

namespace p = art::palette;
namespace w = art::widgets;
using rt::Graphics;

// One full turn in sixteen steps of 22.5 degrees. It sets both the frame count and the angle, so
// the turn still closes if it changes.
constexpr int COIN_FRAMES = 16;
// The grid is 5 by 4 cells, 390 by 360, and spans x 360 to 750 and y 62 to 422. The tiles and the
// clips over them both use these numbers, which keeps them aligned.
constexpr double BOOK_X = 360, BOOK_Y = 62, CELL_W = 78, CELL_H = 90;

// The format comes in by value, so setting the alignment leaves the caller's style alone.
std::shared_ptr<rt::TextField> text(const std::string& s, rt::TextFormat f, double width, double height,
                                    rt::TextAlign align = rt::TextAlign::Left) {
  f.align = align;
  return std::make_shared<rt::TextField>(s, f, width, height);
}

// A coin turning about its upright axis.
std::shared_ptr<rt::MovieClip> makeCoin() {
  auto coin = std::make_shared<rt::MovieClip>();
  coin->setTotalFrames(COIN_FRAMES);
  for (int f = 1; f <= COIN_FRAMES; ++f) {
    // The cosine sets the coin's width: frame 1 gives 1, frame 5 gives 0 and frame 9 gives -1. The
    // absolute value keeps the coin from being mirrored, and the floor of 0.12 leaves a thin edge
    // at frames 5 and 13, where it would otherwise vanish.
    const double turn = std::cos((f - 1) * 2 * M_PI / COIN_FRAMES);
    coin->placeShape(f, f, [](Graphics& g) {
      g.lineStyle(2, p::GOLD_DARK);
      g.beginRadialGradient({{0, 0xFFF3A6}, {1, p::GOLD}}, -3, -3, 14);
      g.drawCircle(0, 0, 13);
      g.endFill();
      g.noLine();
      g.beginFill(p::GOLD_DARK);
      g.drawRect(-2.5, -7, 5, 14);
      g.endFill();
    }, rt::Placement{0, 0, std::max(0.12, std::abs(turn)), 1});
  }
  coin->play();
  return coin;
}

// Frames 1 to 4 hold radar icons 0 to 3, hence the f - 1. The clip is stopped on frame 1 so that
// it holds still until other code picks a frame.
std::shared_ptr<rt::MovieClip> makeRadarPicture() {
  auto radar = std::make_shared<rt::MovieClip>();
  radar->setTotalFrames(4);
  for (int f = 1; f <= 4; ++f)
    radar->placeShape(f, f, [f](Graphics& g) { art::fishing::drawRadarIcon(g, f - 1, 44); });
  radar->gotoAndStop(1);
  return radar;
}

// Frame 1: a species not caught yet (a question mark); frame 2: the fish.
std::shared_ptr<rt::MovieClip> makeSpeciesPicture(int fishId) {
  auto picture = std::make_shared<rt::MovieClip>();
  picture->setTotalFrames(2);
  picture->placeShape(1, 1, [](Graphics& g) {
    g.beginFill(0x0B2F45);
    g.drawCircle(0, 0, 20);
    g.endFill();
  });
  picture->place(1, 1, "", [] {
    auto mark = std::make_shared<rt::Sprite>();  // keeps the text centred on the circle
    mark->addChild(w::makeText("?", w::titleStyle(24, 0x5D87A3)));
    return mark;
  });
  picture->placeShape(2, 2, [fishId](Graphics& g) {
    // Long fish are shrunk to 66 to stay within the 72-wide tile, and shorter ones keep their
    // size: a length of 88 gives a scale of 0.75, while 50 would give 1.32 and is held at 1.
    const double length = art::fishLook(fishId).length;
    art::FishPose pose;
    pose.scale = std::min(1.0, 66 / length);
    art::paintFish(g, fishId, art::FISH_SIZE_NORMAL, pose);
  });
  picture->gotoAndStop(1);
  return picture;
}

std::shared_ptr<rt::MovieClip> makeMonsterMark() {
  auto mark = std::make_shared<rt::MovieClip>();
  mark->placeShape(1, 1, [](Graphics& g) {
    g.lineStyle(1.5, 0x7A1A10);
    g.beginFill(p::BUTTON_RED);
    g.drawCircle(0, 0, 10);
    g.endFill();
    g.noLine();
    g.beginFill(p::GOLD);
    w::drawStar(g, 0, 0.5, 7, 3);
    g.endFill();
  });
  // With the mouse off, the badge in the cell's corner doesn't catch a pointer meant for what lies
  // under it.
  mark->setMouseEnabled(false);
  return mark;
}

void paintEquipment(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](Graphics& g) {
    w::drawPanel(g, 0, 0, 300, 96, w::PanelStyle{0xF6E6C4, 0xD2B27A, 14, 2, false});
  }, rt::Placement{44, 60});
  // The label boxes start at 54, 150 and 246 and are 90 wide, so their centres fall on 99, 195 and
  // 291, the x positions of the three pictures. Each lambda copies the pointer to its literal and
  // so doesn't need this local array when it runs.
  const char* labels[] = {"ROD", "BAIT", "RADAR"};
  for (int i = 0; i < 3; ++i)
    mc.place(1, 1, "", [l = labels[i]] { return text(l, w::bodyStyle(11, p::PANEL_EDGE), 90, 16, rt::TextAlign::Center); },
             rt::Placement{54 + i * 96.0, 134});
  mc.place(1, 1, "rood_mc", [] { return rt::ClassRegistry::instance().create("ruvezuzivevad.FishingSceneAnimationRod"); },
           rt::Placement{99, 100});
  mc.place(1, 1, "bait_mc", [] { return rt::ClassRegistry::instance().create("ruvezuzivevad.FishingSceneAnimationBait"); },
           rt::Placement{195, 84, 1.3, 1.3});
  mc.place(1, 1, "radar_mc", makeRadarPicture, rt::Placement{291, 102});
}

void paintLedger(rt::MovieClip& mc) {
  struct Line {
    const char* label;
    const char* name;
  };
  const Line lines[] = {{"QUESTS DONE", "questCompleted_txt"},
                        {"FISH CAUGHT", "fishCatched_txt"},
                        {"STANDS OWNED", "totalStandsOwned_txt"},
                        {"INCOME FROM STANDS", "totalIncomeFromStands_txt"},
                        {"INCOME FROM TICKETS", "totalIncomeFromTickets_txt"},
                        {"TOTAL INCOME", "totalIncome_txt"}};
  mc.placeShape(1, 1, [](Graphics& g) {
    w::drawPanel(g, 0, 0, 300, 42, w::PanelStyle{0xFFFBEA, p::GOLD_DARK, 21, 3, false});
  }, rt::Placement{44, 166});
  mc.place(1, 1, "coin_mc", makeCoin, rt::Placement{68, 187});
  // The right edge, 84 + 250 = 334, matches the ledger values' 214 + 120, so all the amounts line
  // up.
  mc.place(1, 1, "userMoney_txt", [] { return text("0", w::numberStyle(20), 250, 26, rt::TextAlign::Right); },
           rt::Placement{84, 174});
  mc.place(1, 1, "playerLevel_txt", [] {
    return text("Player Level 1", w::titleStyle(17, p::PANEL_EDGE), 300, 22, rt::TextAlign::Center);
  }, rt::Placement{44, 216});
  // The count must match the entries in lines. Rows step by 30 from 246, so the sixth runs from
  // 396 to 422, level with the bottom of the catch book's grid.
  for (int i = 0; i < 6; ++i) {
    const double y = 246 + i * 30;
    mc.placeShape(1, 1, [i](Graphics& g) {
      g.beginFill(i % 2 ? 0xF6E6C4 : 0xFFF7E3);
      g.drawRoundRect(0, 0, 300, 26, 8);
      g.endFill();
    }, rt::Placement{44, y});
    mc.place(1, 1, "", [l = lines[i].label] { return text(l, w::bodyStyle(12), 170, 18); }, rt::Placement{54, y + 5});
    mc.place(1, 1, lines[i].name, [] { return text("0", w::numberStyle(14), 120, 20, rt::TextAlign::Right); },
             rt::Placement{214, y + 3});
  }
}

void paintCatchBook(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](Graphics& g) {
    w::drawPanel(g, -8, -8, 5 * CELL_W + 16, 4 * CELL_H + 16, w::PanelStyle{0x123E57, 0x0B2A3C, 16, 3, false});
    for (int n = 0; n < 20; ++n) {
      // Integer division picks the row before the cell height makes it a double: n = 13 gives
      // column 3 and row 2, so x 234 and y 180.
      const double x = (n % 5) * CELL_W, y = (n / 5) * CELL_H;
      g.beginLinearGradient({{0, 0x2C6F93}, {1, 0x17506F}}, 0, y, 0, y + CELL_H);
      g.drawRoundRect(x + 3, y + 3, CELL_W - 6, CELL_H - 6, 10);
      g.endFill();
    }
  }, rt::Placement{BOOK_X, BOOK_Y});
  // Species and clip names count from 1, so the cell comes from n - 1: species 14 falls on tile
  // 13, at x 594 and y 242 in the pop-up.
  for (int n = 1; n <= 20; ++n) {
    const double x = BOOK_X + ((n - 1) % 5) * CELL_W, y = BOOK_Y + ((n - 1) / 5) * CELL_H;
    const std::string id = std::to_string(n);
    mc.place(1, 1, "fish" + id + "_mc", [n] { return makeSpeciesPicture(n); },
             rt::Placement{x + CELL_W / 2, y + 36});
    mc.place(1, 1, "fish" + id + "Amount_txt", [] {
      return text("0", w::numberStyle(14, 0xB8D4E3), CELL_W - 8, 20, rt::TextAlign::Center);
    }, rt::Placement{x + 4, y + CELL_H - 28});
    mc.place(1, 1, "monsterLogo" + id + "_mc", makeMonsterMark, rt::Placement{x + CELL_W - 15, y + 15});
  }
}

// Builds from back to front: veil, frame, the three sections, and the close button last.
void paintPlayerStatus(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](Graphics& g) { w::drawVeil(g); });
  mc.place(1, 1, "", [] { return w::makePopUpFrame("PLAYER STATUS", 760, 450); }, rt::Placement{400, 244});
  paintEquipment(mc);
  paintLedger(mc);
  paintCatchBook(mc);
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(44); }, rt::Placement{768, 34});
}

}  // namespace

RT_REGISTER_ART("mainmenu.PopUp_PlayerStatus", paintPlayerStatus);
