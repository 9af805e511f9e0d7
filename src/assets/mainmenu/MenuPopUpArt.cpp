// The title menu's pop-ups: credits, the quit question, new game or
// continue, the new-game confirmation, and the high-score board.
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

namespace {

namespace p = art::palette;
namespace w = art::widgets;
using rt::Graphics;

void veil(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](Graphics& g) { w::drawVeil(g); });
}

void frame(rt::MovieClip& mc, const std::string& title, double cx, double cy, double width, double height) {
  mc.place(1, 1, "", [=] { return w::makePopUpFrame(title, width, height); }, rt::Placement{cx, cy});
}

void text(rt::MovieClip& mc, const std::string& name, const std::string& body, double cx, double cy, double width,
          double size = 18, std::uint32_t color = p::TEXT_DARK, double height = 0) {
  mc.place(1, 1, name, [=] {
    auto style = w::bodyStyle(size, color);
    style.align = rt::TextAlign::Center;
    style.bold = true;
    return w::makeText(body, style, 0, 0, width, height);
  }, rt::Placement{cx - width / 2, cy});
}

std::shared_ptr<rt::DisplayObject> button(const std::string& label, std::uint32_t color, double width = 150) {
  w::ButtonStyle st;
  st.width = width;
  st.color = color;
  return w::makeLabelButton(label, st);
}

void paintCredit(rt::MovieClip& mc) {
  veil(mc);
  frame(mc, "CREDITS", 400, 250, 470, 340);
  text(mc, "", "BRINMOOR VESTRAL\nVERSION 1.2.1", 400, 114, 420, 20);
  text(mc, "",
       "FISHING, MARKET AND ISLAND\nDESIGN, PROGRAMMING, ART AND SOUND\n\nTHANK YOU FOR PLAYING!\n\nA GAME BY",
       400, 172, 420, 15);
  mc.place(1, 1, "tarvickLogo_btn", [] {
    w::ButtonStyle st;
    st.width = 230;
    st.height = 50;
    st.color = p::WOOD;
    st.radius = 12;
    st.fontSize = 19;
    return w::makeLabelButton("TARVICK GAMES", st);
  }, rt::Placement{400, 358});
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(); }, rt::Placement{628, 88});
}

void paintQuit(rt::MovieClip& mc) {
  veil(mc);
  frame(mc, "QUIT", 400, 240, 420, 230);
  text(mc, "", "DO YOU REALLY WANT\nTO QUIT THE GAME?", 400, 178, 380, 21);
  mc.place(1, 1, "yes_btn", [] { return button("YES", p::BUTTON_RED); }, rt::Placement{315, 296});
  mc.place(1, 1, "no_btn", [] { return button("NO", p::BUTTON_GREEN); }, rt::Placement{485, 296});
}

// Centred on the spot where continue stands, so that its unavailable look can take its place.
constexpr double PLAY_X = 417.4;
constexpr double CONTINUE_Y = 176.2;

void paintNewGameLoadGame(rt::MovieClip& mc) {
  veil(mc);
  frame(mc, "PLAY", PLAY_X, 232, 380, 290);
  mc.place(1, 1, "continue_btn", [] { return button("CONTINUE", p::BUTTON_GREEN, 230); },
           rt::Placement{PLAY_X, CONTINUE_Y});
  mc.place(1, 1, "newGame_btn", [] { return button("NEW GAME", p::BUTTON, 230); },
           rt::Placement{PLAY_X, CONTINUE_Y + 80});
  // How the game is saved; the pop-up puts the failure line here while saves fail.
  text(mc, "saving_txt", "YOUR GAME IS SAVED ON EVERY TRIP", PLAY_X, CONTINUE_Y + 128, 340, 13);
  // Up to two lines that the pop-up writes when the saved game could not be read.
  text(mc, "savedGameNote_txt", "", PLAY_X, CONTINUE_Y + 150, 360, 12, w::shade(p::BUTTON_RED, -0.25), 40);
  // The look of an unavailable continue rests out of sight while continue is offered.
  mc.place(1, 1, "continueNotExist_mc", [] {
    auto look = std::make_shared<rt::MovieClip>();
    w::ButtonStyle st;
    st.width = 230;
    st.color = 0x9AA5AD;
    w::drawButtonFace(look->graphics(), st, w::ButtonState::Up);
    look->addChild(w::makeShadowText("CONTINUE", w::labelStyle(22, 0xE8ECEF), 214));
    look->setMouseEnabled(false);
    look->setMouseChildren(false);
    return look;
  }, rt::Placement{PLAY_X, 900});
  mc.place(1, 1, "quit_btn", [] { return w::makeCloseButton(); }, rt::Placement{PLAY_X + 178, 98});
}

void paintNewGameConfirmation(rt::MovieClip& mc) {
  veil(mc);
  frame(mc, "NEW GAME", 400, 240, 440, 240);
  text(mc, "", "START A NEW GAME?\nYOUR SAVED GAME WILL BE ERASED.", 400, 172, 400, 19);
  mc.place(1, 1, "yes_btn", [] { return button("YES", p::BUTTON_RED); }, rt::Placement{315, 300});
  mc.place(1, 1, "no_btn", [] { return button("NO", p::BUTTON_GREEN); }, rt::Placement{485, 300});
}

// The high-score board, framed like the other pop-ups: a ribbon for its title
// (title_txt, set by the board), ten ranked rows (row1_mc .. row10_mc, each with
// rank_txt, name_txt and score_txt; the top three wear medals), and a trophy with
// a message (message_txt) for an empty board or a score just submitted.
constexpr double BOARD_X = 400, BOARD_Y = 250, BOARD_W = 440, BOARD_H = 340;
constexpr double ROW_TOP = BOARD_Y - BOARD_H / 2 + 40, ROW_H = 26, ROW_W = 360;
constexpr double TITLE_W = BOARD_W * 0.7 - 20, TITLE_H = 32;

std::shared_ptr<rt::DisplayObject> scoreRow(int rank) {
  auto row = std::make_shared<rt::Sprite>();
  auto& g = row->graphics();
  g.noLine();
  g.beginFill(rank % 2 ? p::WOOD : 0xFFFFFF, rank % 2 ? 0.12 : 0.35);
  g.drawRoundRect(-ROW_W / 2, 1, ROW_W, ROW_H - 2, 8);
  g.endFill();
  static constexpr std::uint32_t medals[3] = {p::GOLD, 0xC9D1D8, 0xD9945A};
  const double mx = -ROW_W / 2 + 20, my = ROW_H / 2;
  g.lineStyle(2, rank <= 3 ? w::shade(medals[rank - 1], -0.35) : w::shade(p::PANEL_EDGE, 0.3));
  g.beginFill(rank <= 3 ? medals[rank - 1] : p::PANEL);
  g.drawCircle(mx, my, 10);
  g.endFill();
  g.noLine();
  auto rankText = w::makeText(std::to_string(rank), w::labelStyle(12, p::TEXT_DARK), mx, my, 24);
  rankText->setName("rank_txt");
  row->addChild(rankText);
  auto nameStyle = w::bodyStyle(15, p::TEXT_DARK);
  nameStyle.align = rt::TextAlign::Left;
  nameStyle.bold = true;
  auto name = std::make_shared<rt::TextField>("", nameStyle, 200, 20);
  name->setName("name_txt");
  name->setPosition(-ROW_W / 2 + 40, 3);
  row->addChild(name);
  auto scoreStyle = w::numberStyle(15, p::TEXT_DARK);
  scoreStyle.align = rt::TextAlign::Right;
  scoreStyle.bold = true;
  auto score = std::make_shared<rt::TextField>("", scoreStyle, 120, 20);
  score->setName("score_txt");
  score->setPosition(ROW_W / 2 - 132, 3);
  row->addChild(score);
  row->setMouseChildren(false);
  return row;
}

void trophy(Graphics& g) {
  g.lineStyle(3, p::GOLD_DARK);
  g.beginFill(p::GOLD);
  g.moveTo(-30, -34);
  g.lineTo(30, -34);
  g.curveTo(30, 6, 0, 10);
  g.curveTo(-30, 6, -30, -34);
  g.endFill();
  g.noLine();
  g.lineStyle(5, p::GOLD_DARK);
  g.moveTo(-30, -26);
  g.curveTo(-48, -24, -30, -4);
  g.moveTo(30, -26);
  g.curveTo(48, -24, 30, -4);
  g.noLine();
  g.beginFill(p::GOLD_DARK);
  g.drawRect(-6, 10, 12, 14);
  g.drawRoundRect(-22, 24, 44, 10, 4);
  g.endFill();
  g.beginFill(0xFFFFFF, 0.85);
  w::drawStar(g, 0, -14, 11, 5, -90);
  g.endFill();
}

void paintScoreboard(rt::MovieClip& mc) {
  veil(mc);
  frame(mc, "", BOARD_X, BOARD_Y, BOARD_W, BOARD_H);
  // The ribbon is as wide as the longer title ("SCORE SUBMITTED"); the board writes its own.
  mc.place(1, 1, "", [] { return w::makeTitleRibbon(std::string(15, ' '), BOARD_W * 0.7); },
           rt::Placement{BOARD_X, BOARD_Y - BOARD_H / 2});
  mc.place(1, 1, "title_txt", [] {
    return std::make_shared<rt::TextField>("HIGH SCORES", w::titleStyle(24, p::TEXT_LIGHT), TITLE_W, TITLE_H);
  }, rt::Placement{BOARD_X - TITLE_W / 2, BOARD_Y - BOARD_H / 2 - TITLE_H / 2 - 2});
  for (int rank = 1; rank <= 10; ++rank)
    mc.place(1, 1, "row" + std::to_string(rank) + "_mc", [rank] { return scoreRow(rank); },
             rt::Placement{BOARD_X, ROW_TOP + (rank - 1) * ROW_H});
  mc.place(1, 1, "emptyPicture_mc", [] {
    auto pic = std::make_shared<rt::Sprite>();
    trophy(pic->graphics());
    return pic;
  }, rt::Placement{BOARD_X, BOARD_Y - 56});
  text(mc, "message_txt", "", BOARD_X, BOARD_Y + 4, 380, 18);
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(); },
           rt::Placement{BOARD_X + BOARD_W / 2 - 8, BOARD_Y - BOARD_H / 2 + 8});
}

}  // namespace

RT_REGISTER_ART("mainmenu.PopUp_Credit", paintCredit);
RT_REGISTER_ART("mainmenu.PopUp_QuitConfirmation", paintQuit);
RT_REGISTER_ART("mainmenu.PopUp_NewGameLoadGame", paintNewGameLoadGame);
RT_REGISTER_ART("mainmenu.PopUp_NewGameConfirmation", paintNewGameConfirmation);
RT_REGISTER_ART("mainmenu.Scoreboard", paintScoreboard);
