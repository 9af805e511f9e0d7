// The quest panel and its list: a framed board over a veil, two rows of level
// buttons (wooden when free, green when chosen, a padlock plate when locked),
// four quest rows with a number badge and a tick box.
#include "assets/quest/QuestPanelArt.hpp"

#include <string>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/quest/QuestMarks.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {

namespace pal = art::palette;
namespace w = art::widgets;
using namespace art::quest;

void drawLevelFace(rt::Graphics& g, bool chosen) {
  w::ButtonStyle st;
  st.width = LEVEL_BTN_W;
  st.height = LEVEL_BTN_H;
  st.radius = 12;
  st.color = chosen ? pal::BUTTON_GREEN : pal::WOOD;
  w::drawButtonFace(g, st, chosen ? w::ButtonState::Over : w::ButtonState::Up);
  if (chosen) {
    // A gold ring marks the level being read.
    g.lineStyle(3, pal::GOLD);
    g.drawRoundRect(-LEVEL_BTN_W / 2 - 4, -LEVEL_BTN_H / 2 - 4, LEVEL_BTN_W + 8, LEVEL_BTN_H + 10, 15);
    g.noLine();
  }
}

std::shared_ptr<rt::DisplayObject> makeLevelButton() {
  auto b = std::make_shared<rt::MovieClip>();
  b->placeShape(1, 1, [](rt::Graphics& g) { drawLevelFace(g, false); });
  b->placeShape(2, 2, [](rt::Graphics& g) { drawLevelFace(g, true); });
  placeText(*b, 1, 2, "idLevel_txt", "", w::labelStyle(16), -LEVEL_BTN_W / 2 + 4, -11, LEVEL_BTN_W - 8, 22);
  b->place(1, 2, "locker_mc", [] {
    auto lock = std::make_shared<rt::Sprite>();
    auto& g = lock->graphics();
    // A slate plate over the face, and the padlock on it.
    g.noLine();
    g.beginFill(pal::LOCK, 0.92);
    g.drawRoundRect(-LEVEL_BTN_W / 2, -LEVEL_BTN_H / 2, LEVEL_BTN_W, LEVEL_BTN_H + 4, 12);
    g.endFill();
    art::quest::drawPadlock(g, 0, 2, 1.0);
    lock->setMouseEnabled(false);
    return lock;
  });
  return b;
}

std::shared_ptr<rt::DisplayObject> makeQuestRow() {
  auto row = std::make_shared<rt::MovieClip>();
  row->placeShape(1, 1, [](rt::Graphics& g) {
    g.noLine();
    g.beginFill(pal::SHADOW, 0.12);
    g.drawRoundRect(-ROW_W / 2 + 2, -ROW_H / 2 + 3, ROW_W, ROW_H, 14);
    g.endFill();
    g.lineStyle(2, w::shade(pal::PANEL_EDGE, 0.35));
    g.beginLinearGradient({{0, 0xFFFFFF}, {1, w::shade(pal::PANEL, -0.04)}}, 0, -ROW_H / 2, 0, ROW_H / 2);
    g.drawRoundRect(-ROW_W / 2, -ROW_H / 2, ROW_W, ROW_H, 14);
    g.endFill();
    // The empty tick box at the right end.
    art::quest::drawTickBox(g, ROW_W / 2 - 30, 0);
  });
  rt::TextFormat f = w::bodyStyle(16, pal::TEXT_DARK);
  f.align = rt::TextAlign::Left;
  f.leading = 1;
  placeText(*row, 1, 1, "questDescription_txt", "", f, -ROW_W / 2 + 24, -ROW_H / 2 + 4, ROW_W - 90, ROW_H - 6, true);
  rt::Placement tickAt;
  tickAt.x = ROW_W / 2 - 30;
  row->place(1, 1, "questCompleted_mc", [] {
    auto tick = std::make_shared<rt::Shape>();
    art::quest::drawTick(tick->graphics(), 0, 0);
    return tick;
  }, tickAt);
  return row;
}

std::shared_ptr<rt::DisplayObject> makeRowNumber() {
  auto n = std::make_shared<rt::MovieClip>();
  n->placeShape(1, 1, [](rt::Graphics& g) {
    g.noLine();
    g.beginFill(pal::SHADOW, 0.2);
    g.drawCircle(1, 3, 18);
    g.endFill();
    g.lineStyle(2.5, pal::GOLD_DARK);
    g.beginRadialGradient({{0, w::shade(pal::GOLD, 0.45)}, {1, pal::GOLD}}, -5, -6, 20);
    g.drawCircle(0, 0, 17);
    g.endFill();
  });
  placeText(*n, 1, 1, "idQuest_txt", "1", w::titleStyle(18, pal::TEXT_DARK), -15, -12, 30, 24);
  return n;
}

void paintQuestList(rt::MovieClip& mc) {
  for (int n = 1; n <= 12; ++n) {
    rt::Placement at;
    at.x = levelButtonX(n);
    at.y = levelButtonY(n);
    mc.place(1, 1, "singleLevelBtn" + std::to_string(n) + "_mc", makeLevelButton, at);
  }
  // The rows sit on a recessed board below the level buttons.
  mc.placeShape(1, 1, [](rt::Graphics& g) {
    g.noLine();
    g.beginFill(w::shade(pal::PANEL_EDGE, 0.55), 0.35);
    g.drawRoundRect(PANEL_CX - 322, rowY(1) - 34, 644, 4 * 53 + 16, 16);
    g.endFill();
  });
  for (int r = 1; r <= 4; ++r) {
    rt::Placement at;
    at.x = ROW_X;
    at.y = rowY(r);
    mc.place(1, 1, "singleQuest" + std::to_string(r) + "_mc", makeQuestRow, at);
    at.x = ROW_NUMBER_X;
    mc.place(1, 1, "idQuest" + std::to_string(r) + "_mc", makeRowNumber, at);
  }
}

void paintQuestPanel(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](rt::Graphics& g) { w::drawVeil(g, 0.4); });
  rt::Placement centre;
  centre.x = PANEL_CX;
  centre.y = PANEL_CY;
  mc.place(1, 1, "frame_mc", [] { return w::makePopUpFrame("QUESTS", PANEL_W, PANEL_H); }, centre);
  // The quest list is a game class; it is made by its registered name.
  mc.place(1, 1, "questStatusManager_mc", [] { return rt::ClassRegistry::instance().create("quest.QuestManagerUI"); });
  rt::Placement ok;
  ok.x = PANEL_CX;
  ok.y = OK_Y;
  mc.place(1, 1, "ok_btn", [] {
    w::ButtonStyle st;
    st.width = 150;
    st.height = 46;
    st.color = pal::BUTTON_GREEN;
    return w::makeLabelButton("OK", st);
  }, ok);
}

}  // namespace

RT_REGISTER_ART("quest.QuestManagerUI", paintQuestList);
RT_REGISTER_ART("quest.PopUp_QuestManager", paintQuestPanel);
