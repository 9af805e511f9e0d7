// The buy-a-stand pop-up: a framed board over a veil with the question on top, a
// window in the middle showing the stall of the chosen type (with its seller)
// in front of its own water, page dots under it, round arrows either side for
// paging, the padlock that covers a locked type, the type's name or a hint
// under the window, and the green buy or OK button at the bottom.
#include <cmath>
#include <string>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/market/ParkPopUpArt.hpp"
#include "assets/market/StandArt.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

namespace {

namespace pal = art::palette;
namespace w = art::widgets;
using w::mix;
using w::shade;

// Stage position of the board's centre; with the size below, the board spans x 130 to 670 and y 40
// to 440.
constexpr double CX = 400, CY = 240;
constexpr double PANEL_W = 540, PANEL_H = 400;
// The window, relative to the stall's foot at (CX, FOOT_Y).
constexpr double FOOT_Y = 284;
// The window reaches 16 below the foot line (-166 + 182), so there is ground in front of the
// stall. On the stage it spans x 250 to 550 and y 118 to 300.
constexpr double WIN_L = -150, WIN_T = -166, WIN_W = 300, WIN_H = 182, WIN_R = 14;
constexpr double STALL_SCALE = 1.5;
constexpr int TYPES = 4;
// Indexed directly by type number 1 to TYPES, so entry 0 is only a filler.
const char* const WATER_NAMES[TYPES + 1] = {"", "LAKE", "RIVER", "BEACH", "OCEAN"};

// Fills the whole rounded window, so it has to be painted before the other layers. The gradient
// runs over the top 60 percent, down to about y = -57.
void sky(rt::Graphics& g, std::uint32_t top, std::uint32_t bottom) {
  g.beginLinearGradient({{0, top}, {1, bottom}}, 0, WIN_T, 0, WIN_T + WIN_H * 0.6);
  g.drawRoundRect(WIN_L, WIN_T, WIN_W, WIN_H, WIN_R);
  g.endFill();
}

void cloud(rt::Graphics& g, double x, double y, double s) {
  g.beginFill(0xFFFFFF, 0.85);
  g.drawEllipse(x - 16 * s, y - 5 * s, 32 * s, 11 * s);
  g.drawEllipse(x - 8 * s, y - 11 * s, 18 * s, 14 * s);
  g.endFill();
}

// A band of water from y0 to y1 with a few light ripples.
void waterBand(rt::Graphics& g, double y0, double y1, std::uint32_t top, std::uint32_t bottom) {
  g.beginLinearGradient({{0, top}, {1, bottom}}, 0, y0, 0, y1);
  g.drawRect(WIN_L, y0, WIN_W, y1 - y0);
  g.endFill();
  g.lineStyle(1.5, 0xFFFFFF, 0.5);
  for (int i = 0; i < 6; ++i) {
    // The remainders stagger the ripples in two x offsets and three rows. For a band from -64 to
    // -28 the rows lie at -58, -49.3 and -40.7, and the last ripple ends at x = 131, inside the
    // window.
    const double x = WIN_L + 20 + i * 47 + (i % 2) * 12, y = y0 + 6 + (i % 3) * (y1 - y0 - 10) / 3;
    g.moveTo(x, y);
    g.curveTo(x + 7, y - 3, x + 14, y);
  }
  g.noLine();
}

// The ground the stall stands on: a curved top edge, the window's rounded foot.
void ground(rt::Graphics& g, double top, std::uint32_t light, std::uint32_t dark) {
  g.beginLinearGradient({{0, light}, {1, dark}}, 0, top, 0, WIN_T + WIN_H);
  g.moveTo(WIN_L, top + 8);
  g.curveTo(0, top - 8, WIN_L + WIN_W, top + 6);
  // The square-cornered body stops WIN_R above the window's lower edge, at y = 2, so that it does
  // not stick out past the rounded corners. The rounded strip below, from -12 to 16, fills the
  // rest in the dark colour.
  g.lineTo(WIN_L + WIN_W, WIN_T + WIN_H - WIN_R);
  g.lineTo(WIN_L, WIN_T + WIN_H - WIN_R);
  g.endFill();
  g.beginFill(dark);
  g.drawRoundRect(WIN_L, WIN_T + WIN_H - 2 * WIN_R, WIN_W, 2 * WIN_R, WIN_R);
  g.endFill();
}

void reeds(rt::Graphics& g, double x, double base) {
  for (int i = 0; i < 5; ++i) {
    // Heights cycle through 26, 34 and 42. Even stems lean left and carry a brown head, odd ones
    // lean right and stay bare.
    const double rx = x + i * 5, h = 26 + (i % 3) * 8;
    g.lineStyle(2, 0x4F8A3A);
    g.moveTo(rx, base);
    g.curveTo(rx + 2, base - h / 2, rx + (i % 2 ? 4 : -3), base - h);
    g.noLine();
    if (i % 2 == 0) {
      g.beginFill(0x7A4A25);
      g.drawRoundRect(rx - 2, base - h * 0.8, 4, 10, 2);
      g.endFill();
    }
  }
}

void palm(rt::Graphics& g, double x, double base) {
  g.lineStyle(6, 0x9A6A3A);
  g.moveTo(x, base);
  g.curveTo(x + 4, base - 40, x - 6, base - 78);
  g.noLine();
  g.beginFill(0x3E9E4A);
  for (int i = 0; i < 5; ++i) {
    // The angles run from -2.6 to -0.4, so the five leaves fan from left to right above the crown.
    // Each is a triangle from the crown to a far tip and back to a nearer point at the same angle.
    const double a = -2.6 + i * 0.55, tx = x - 6 + std::cos(a) * 36, ty = base - 78 + std::sin(a) * 20 + 10;
    g.drawPolygon({x - 6, base - 80, tx, ty, x - 6 + std::cos(a) * 14, base - 74 + std::sin(a) * 6});
  }
  g.endFill();
}

// Paints back to front in foot-relative coordinates, so the order within each case decides what
// hides what. The window's outline comes last, over the edges of all layers.
void drawBackdrop(rt::Graphics& g, int type) {
  g.noLine();
  switch (type) {
    case 1: {  // a lake among green hills
      sky(g, 0x7FD0F2, 0xD8F2FF);
      cloud(g, -90, -140, 1);
      cloud(g, 70, -132, 0.8);
      g.beginFill(0x6FB35A);
      g.drawPolygon({WIN_L, -70, -90, -102, -30, -80, 40, -108, 110, -84, WIN_L + WIN_W, -96, WIN_L + WIN_W, -60, WIN_L, -60});
      g.endFill();
      // Starts at -64, 4 above the hills' straight foot at -60, and so hides it.
      waterBand(g, -64, -28, 0x5FC3D9, 0x2F8FB0);
      ground(g, -30, pal::GRASS, pal::GRASS_SHADE);
      reeds(g, -136, -20);
      reeds(g, 110, -18);
      break;
    }
    case 2: {  // a river winding out of a wood
      sky(g, 0x8ACBE8, 0xE2F4FF);
      g.beginFill(0x3F7F3A);
      for (int i = 0; i < 9; ++i) g.drawCircle(WIN_L + 10 + i * 36, -92 - (i % 3) * 6, 24);
      g.endFill();
      g.beginFill(pal::GRASS_SHADE);
      // Covers the tree circles below -86, leaving just their crowns above the meadow.
      g.drawRect(WIN_L, -86, WIN_W, 62);
      g.endFill();
      g.beginLinearGradient({{0, 0x7FD3E8}, {1, pal::WATER_MID}}, 0, -86, 0, -24);
      // The river is 24 wide at the far end and broadens towards the right edge, which gives the
      // depth. It must follow the meadow and precede the near ground.
      g.drawPolygon({10, -86, 34, -86, 150, -44, 150, -22, 90, -22, -20, -70});
      g.endFill();
      g.beginFill(pal::ROCK);
      g.drawEllipse(40, -54, 14, 7);
      g.drawEllipse(96, -38, 18, 8);
      g.endFill();
      ground(g, -28, 0x8FD16A, pal::GRASS_SHADE);
      break;
    }
    case 3: {  // a sunny beach
      sky(g, 0x5EC8F2, 0xCFF1FF);
      g.beginRadialGradient({{0, 0xFFF6C2}, {1, pal::GOLD}}, 104, -136, 18);
      g.drawCircle(104, -136, 16);
      g.endFill();
      waterBand(g, -86, -40, 0x5FD0E8, pal::WATER_MID);
      g.beginFill(pal::FOAM, 0.9);
      // The foam straddles the water's lower edge at -40; the sand drawn next covers its lower
      // part, leaving a thin strip in the middle.
      g.drawEllipse(WIN_L, -46, WIN_W, 10);
      g.endFill();
      ground(g, -42, pal::SAND, pal::SAND_SHADE);
      palm(g, -118, -8);
      break;
    }
    // Type 4 lands here, and so would any number outside 1 to 3.
    default: {  // the open ocean from a pier, a sail on the horizon
      sky(g, 0x4FA8DC, 0xBFE3F7);
      cloud(g, -60, -136, 1.1);
      waterBand(g, -92, -24, pal::WATER_MID, pal::WATER_DEEP);
      g.beginFill(0xFFFFFF);
      g.drawPolygon({78, -118, 78, -96, 60, -96});
      g.endFill();
      g.beginFill(pal::WOOD_DARK);
      // The hull's lower edge is at -92, exactly where the water band begins, so the boat sits on
      // the horizon.
      g.drawRect(56, -96, 30, 4);
      g.endFill();
      // Pier planks under the stall.
      g.beginLinearGradient({{0, pal::WOOD}, {1, pal::WOOD_DARK}}, 0, -30, 0, WIN_T + WIN_H);
      g.drawRoundRect(WIN_L, -30, WIN_W, WIN_T + WIN_H + 30, WIN_R);
      g.endFill();
      g.beginFill(pal::WOOD_DARK, 0.5);
      // Seven seams split the 300 wide pier into eight planks of 37.5.
      for (int i = 1; i < 8; ++i) g.drawRect(WIN_L + i * 37.5, -30, 1.5, 44);
      g.endFill();
      break;
    }
  }
  g.lineStyle(4, pal::PANEL_EDGE);
  g.drawRoundRect(WIN_L, WIN_T, WIN_W, WIN_H, WIN_R);
  g.noLine();
}

// Four dots under the window; the chosen type's is lit.
void drawPageDots(rt::Graphics& g, int type) {
  for (int i = 1; i <= TYPES; ++i) {
    const bool on = i == type;
    g.lineStyle(1.5, pal::PANEL_EDGE);
    g.beginFill(on ? pal::BUTTON : mix(pal::PANEL, pal::PANEL_EDGE, 0.25));
    // 2.5 is the middle of 1 to 4, which puts the dots at x = -33, -11, 11 and 33; it has to
    // change along with TYPES. At y = 28 they lie below the window, so the locker's veil does not
    // dim them.
    g.drawCircle((i - 2.5) * 22, 28, on ? 6.5 : 5);
    g.endFill();
  }
  g.noLine();
}

// Builds one frame per stand type, with frame number equal to type number, so going to frame n
// shows backdrop, lit dot, water name and stall of type n together. The instance names repeat on
// each frame.
std::shared_ptr<rt::MovieClip> makeStandPreview() {
  auto mc = std::make_shared<rt::MovieClip>();
  mc->setTotalFrames(TYPES);
  for (int t = 1; t <= TYPES; ++t) {
    mc->placeShape(t, t, [t](rt::Graphics& g) {
      drawBackdrop(g, t);
      drawPageDots(g, t);
    });
    rt::Placement water;
    water.x = WIN_L + 50;
    water.y = WIN_T + 20;
    mc->place(t, t, "water_txt",
              [t] { return w::makeShadowText(WATER_NAMES[t], w::labelStyle(15, pal::TEXT_LIGHT), 80, 0.5); }, water);
    rt::Placement stall;
    stall.scaleX = stall.scaleY = STALL_SCALE;
    // The loop variable is captured by value, so each factory keeps its own type whenever it is
    // run. The placement sets no position: the stall's foot belongs on this clip's origin.
    mc->place(t, t, "body_mc", [t] {
      auto body = art::park::makeStandBody();
      body->gotoAndStop(t);
      return body;
    }, stall);
  }
  mc->gotoAndStop(1);
  return mc;
}

// A dim veil over the window and a padlock in the middle.
std::shared_ptr<rt::MovieClip> makeLocker() {
  auto mc = std::make_shared<rt::MovieClip>();
  mc->placeShape(1, 1, [](rt::Graphics& g) {
    g.beginFill(0x1A2430, 0.55);
    g.drawRoundRect(WIN_L, WIN_T, WIN_W, WIN_H, WIN_R);
    g.endFill();
    // Close to the window's middle, which is at y = -75. The shackle is drawn first because its
    // legs end at cy, behind the lock body that starts at cy - 4.
    const double cx = 0, cy = -70;
    g.lineStyle(9, shade(pal::LOCK, -0.3));
    g.moveTo(cx - 18, cy);
    g.lineTo(cx - 18, cy - 16);
    g.curveTo(cx - 18, cy - 38, cx, cy - 38);
    g.curveTo(cx + 18, cy - 38, cx + 18, cy - 16);
    g.lineTo(cx + 18, cy);
    // A thinner, lighter stroke along the left half of the shackle serves as its shine.
    g.lineStyle(4, shade(pal::LOCK, 0.35));
    g.moveTo(cx - 18, cy - 4);
    g.lineTo(cx - 18, cy - 16);
    g.curveTo(cx - 18, cy - 34, cx, cy - 35);
    g.noLine();
    g.lineStyle(3, shade(pal::GOLD_DARK, -0.3));
    g.beginLinearGradient({{0, 0xFFE680}, {1, pal::GOLD_DARK}}, 0, cy - 4, 0, cy + 40);
    g.drawRoundRect(cx - 30, cy - 4, 60, 46, 9);
    g.endFill();
    g.noLine();
    g.beginFill(0xFFFFFF, 0.35);
    g.drawRoundRect(cx - 25, cy, 50, 8, 4);
    g.endFill();
    g.beginFill(0x3B2A1A);
    g.drawCircle(cx, cy + 16, 6);
    g.drawPolygon({cx - 3, cy + 18, cx + 3, cy + 18, cx + 4.5, cy + 32, cx - 4.5, cy + 32});
    g.endFill();
  });
  mc->gotoAndStop(1);
  return mc;
}

std::shared_ptr<rt::SimpleButton> arrowButton(bool right) {
  w::ButtonStyle st;
  st.width = 60;
  st.height = 60;
  st.color = pal::BUTTON_BLUE;
  st.fontSize = 26;
  return w::makeLabelButton(right ? "\u25B6" : "\u25C0", st);
}

// Unlike the shared helper of the same name, this takes the top of the text, so extra lines grow
// downwards. The 470 wide box starts 235 left of CX and is therefore centred, 35 in from either
// side of the board.
void placeText(rt::MovieClip& mc, const char* name, double top, double size, const std::string& sample) {
  rt::Placement at;
  at.x = CX - 235;
  at.y = top;
  mc.place(1, 1, name, [size, sample] {
    auto t = std::make_shared<rt::TextField>(sample, w::bodyStyle(size, pal::TEXT_DARK), 470);
    t->setAlign(rt::TextAlign::Center);
    t->setBold(true);
    t->setWordWrap(true);  // the trade-in question is one long line
    t->setMouseEnabled(false);
    return t;
  }, at);
}

// Lays out the pop-up in stage coordinates, from the veil up to the buttons.
void paintBuyANewStand(rt::MovieClip& mc) {
  mc.setTotalFrames(1);
  mc.placeShape(1, 1, [](rt::Graphics& g) { w::drawVeil(g, 0.4); });
  rt::Placement centre;
  centre.x = CX;
  centre.y = CY;
  mc.place(1, 1, "frame_mc", [] { return w::makePopUpFrame("MARKET STANDS", PANEL_W, PANEL_H); }, centre);
  placeText(mc, "message1_txt", 70, 18, "DO YOU WANT TO BUY A STAND\nFOR 1,500 GOLD?");
  rt::Placement foot;
  foot.x = CX;
  foot.y = FOOT_Y;
  mc.place(1, 1, "stand_mc", makeStandPreview, foot);
  // Uses the same foot point as the preview, since both clips draw from the same window constants;
  // moving one alone would shift the veil off the window.
  mc.place(1, 1, "locker_mc", makeLocker, foot);
  placeText(mc, "message2_txt", FOOT_Y + 42, 18, "Lake Fish Stand");
  rt::Placement prev;
  prev.x = CX - PANEL_W / 2 + 58;
  // 75 above the foot is the window's middle (-166 + 182 / 2), so the arrows sit level with it, at
  // y = 209.
  prev.y = FOOT_Y - 75;
  mc.place(1, 1, "prev_btn", [] { return arrowButton(false); }, prev);
  // Copied to keep the same height; only x is mirrored, giving 188 and 612.
  rt::Placement next = prev;
  next.x = CX + PANEL_W / 2 - 58;
  mc.place(1, 1, "next_btn", [] { return arrowButton(true); }, next);
  rt::Placement button;
  button.x = CX;
  button.y = CY + PANEL_H / 2 - 40;
  mc.place(1, 1, "buy_btn", [] {
    w::ButtonStyle st;
    st.width = 170;
    st.height = 48;
    st.color = pal::BUTTON_GREEN;
    return w::makeLabelButton("BUY", st);
  }, button);
  // Shares position and size with buy_btn, at (400, 400), and is placed after it. Neither is
  // hidden here, so choosing which one shows is left to the user of the clip.
  mc.place(1, 1, "ok_btn", [] { return art::park::makeOkButton(170, 48); }, button);
  rt::Placement close;
  close.x = CX + PANEL_W / 2 - 14;
  close.y = CY - PANEL_H / 2 + 14;
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(44); }, close);
  mc.gotoAndStop(1);
}

}  // namespace

// The painter has internal linkage, so this registration under its name is how it is reached.
RT_REGISTER_ART("market.PopUp_BuyANewStand", paintBuyANewStand);
