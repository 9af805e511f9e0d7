// The title menu's pop-ups: credits, the quit question, new game or
// continue, the new-game confirmation, and the high-score board.
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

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
          double size = 18) {
  mc.place(1, 1, name, [=] {
    auto style = w::bodyStyle(size);
    style.align = rt::TextAlign::Center;
    style.bold = true;
    return w::makeText(body, style, 0, 0, width);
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
  text(mc, "", "YOUR GAME IS SAVED ON EVERY TRIP", PLAY_X, CONTINUE_Y + 128, 340, 13);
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

void paintScoreboard(rt::MovieClip& mc) {
  veil(mc);
  frame(mc, "", 400, 240, 420, 400);
  text(mc, "title_txt", "HIGH SCORES", 400, 56, 380, 26);
  mc.place(1, 1, "list_txt", [] {
    auto style = w::bodyStyle(17);
    style.align = rt::TextAlign::Center;
    style.leading = 5;
    return std::make_shared<rt::TextField>("", style, 360, 300);
  }, rt::Placement{220, 104});
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(); }, rt::Placement{598, 52});
}

}  // namespace

RT_REGISTER_ART("mainmenu.PopUp_Credit", paintCredit);
RT_REGISTER_ART("mainmenu.PopUp_QuitConfirmation", paintQuit);
RT_REGISTER_ART("mainmenu.PopUp_NewGameLoadGame", paintNewGameLoadGame);
RT_REGISTER_ART("mainmenu.PopUp_NewGameConfirmation", paintNewGameConfirmation);
RT_REGISTER_ART("mainmenu.Scoreboard", paintScoreboard);
