// The stand pop-up: a board across the lower part of the park (it slides up
// from below the stage), leaving the park above it to the player, so another
// stand or the park's own buttons can still be clicked. On the left the seller
// stands in a little stall under a striped awning, behind a counter with fish
// on ice; on the right a white sheet holds either the five goods boxes or the
// stand-body tab, chosen by two folder tabs on the board's top edge. A tab's
// frame 1 is the tab at rest, frame 2 the chosen one, which takes the sheet's
// colour and stands taller. The close button sits on the board's corner.
// All of the board is in the picture, its lower border and corners too: its
// shadow drops only a little, so that the board can end close to the bottom
// edge and still hold the sheet and the stall's foot inside its frame.
#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/market/ParkPopUpArt.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

namespace pal = art::palette;
namespace w = art::widgets;
namespace park = art::park;

constexpr double BOARD_L = 6, BOARD_T = 176, BOARD_R = 794, BOARD_B = 476, BOARD_SHADOW = 3;
constexpr double SHEET_L = 172, SHEET_T = 198, SHEET_R = 782, SHEET_B = 465;
constexpr double TAB_W = 130, TAB_H = 34, TAB_X1 = 244, TAB_X2 = 384, TAB_BASE = BOARD_T + 8;
constexpr double TITLE_X = 590;
constexpr double BOX_X0 = 232, BOX_DX = 122, BOX_TOP = 204;
constexpr double STALL_L = 20, STALL_R = 158, AWNING_T = 188, COUNTER_Y = 384;
constexpr std::uint32_t SHEET = 0xFFFFFF, AWNING = 0x2AA5A5;

void drawSheet(rt::Graphics& g) { park::drawSheet(g, SHEET_L, SHEET_T, SHEET_R, SHEET_B); }

void drawStall(rt::Graphics& g) {
  // Back wall and posts.
  g.lineStyle(2, pal::WOOD_DARK, 0.7);
  g.beginLinearGradient({{0, 0xFFF1D6}, {1, 0xF0D6A8}}, 0, AWNING_T + 30, 0, COUNTER_Y);
  g.drawRect(STALL_L + 6, AWNING_T + 30, STALL_R - STALL_L - 12, COUNTER_Y - AWNING_T - 30);
  g.endFill();
  g.noLine();
  g.beginFill(pal::WOOD_DARK, 0.1);
  for (double y = AWNING_T + 52; y < COUNTER_Y; y += 26) g.drawRect(STALL_L + 8, y, STALL_R - STALL_L - 16, 2);
  g.endFill();
  for (double x : {STALL_L + 6, STALL_R - 6}) {
    g.beginLinearGradient({{0, pal::WOOD_DARK}, {0.5, pal::WOOD}, {1, pal::WOOD_DARK}}, x - 5, 0, x + 5, 0);
    g.drawRect(x - 5, AWNING_T, 10, BOARD_B - 12 - AWNING_T);
    g.endFill();
  }
  // Striped awning with a scalloped edge.
  const double top = AWNING_T, bottom = AWNING_T + 30, stripes = 6, sw = (STALL_R - STALL_L + 12) / stripes;
  for (int i = 0; i < stripes; ++i) {
    const double x = STALL_L - 6 + i * sw;
    g.beginFill(i % 2 ? 0xFFFFFF : AWNING);
    g.drawRect(x, top, sw, bottom - top);
    g.drawCircle(x + sw / 2, bottom, sw / 2);
    g.endFill();
  }
  g.lineStyle(2, w::shade(AWNING, -0.35));
  g.moveTo(STALL_L - 6, top);
  g.lineTo(STALL_R + 6, top);
  g.noLine();
}

void drawCounter(rt::Graphics& g) {
  g.lineStyle(2, pal::WOOD_DARK);
  g.beginFill(0xD8A86A);
  g.drawRoundRect(STALL_L - 4, COUNTER_Y - 8, STALL_R - STALL_L + 8, 14, 4);
  g.endFill();
  const double bottom = BOARD_B - 12;
  g.beginLinearGradient({{0, pal::WOOD}, {1, w::shade(pal::WOOD, -0.3)}}, 0, COUNTER_Y + 6, 0, bottom);
  g.drawRect(STALL_L, COUNTER_Y + 6, STALL_R - STALL_L, bottom - COUNTER_Y - 6);
  g.endFill();
  g.noLine();
  g.beginFill(pal::WOOD_DARK, 0.25);
  for (double x = STALL_L + 23; x < STALL_R; x += 23) g.drawRect(x, COUNTER_Y + 8, 2, bottom - COUNTER_Y - 10);
  g.endFill();
  // The sign on its front.
  g.lineStyle(2, pal::WOOD_DARK);
  g.beginFill(0xFFF4DC);
  g.drawRoundRect(STALL_L + 12, COUNTER_Y + 20, STALL_R - STALL_L - 24, 36, 8);
  g.endFill();
  g.noLine();
  // A tray of fish on ice on the counter top.
  g.lineStyle(1, 0x9FCDE6);
  g.beginFill(0xEAF8FF);
  g.drawRoundRect(STALL_L + 8, COUNTER_Y - 14, 70, 8, 4);
  g.endFill();
  g.noLine();
  art::FishPose pose;
  pose.x = STALL_L + 42;
  pose.y = COUNTER_Y - 18;
  pose.scale = 0.5;
  art::paintFish(g, 12, art::FISH_SIZE_NORMAL, pose);
}

std::shared_ptr<rt::MovieClip> makeTab(const std::string& label, std::uint32_t colour) {
  auto tab = std::make_shared<rt::MovieClip>();
  tab->setTotalFrames(2);
  for (int f = 1; f <= 2; ++f) {
    const bool chosen = f == 2;
    const double h = chosen ? TAB_H + 8 : TAB_H;
    tab->placeShape(f, f, [=](rt::Graphics& g) {
      // Open at the bottom: the tab at rest ends on the sheet's edge, the chosen
      // one runs 3 px into the sheet in the sheet's colour and so joins it.
      const double l = -TAB_W / 2, r = TAB_W / 2, b = chosen ? 3 : 0, k = 12;
      auto outline = [&] {
        g.moveTo(l, b);
        g.lineTo(l, -h + k);
        g.curveTo(l, -h, l + k, -h);
        g.lineTo(r - k, -h);
        g.curveTo(r, -h, r, -h + k);
        g.lineTo(r, b);
      };
      g.noLine();
      g.beginLinearGradient({{0, chosen ? SHEET : w::shade(colour, 0.7)}, {1, chosen ? SHEET : w::shade(colour, 0.45)}},
                            0, -h, 0, 0);
      outline();
      g.endFill();
      g.lineStyle(2, w::shade(pal::PANEL_EDGE, 0.3));
      outline();
      g.noLine();
    });
    tab->place(f, f, "label_mc", [=] {
      return w::makeShadowText(label, w::titleStyle(18, chosen ? colour : w::shade(colour, -0.3)), TAB_W - 16,
                               chosen ? 0.0 : 0.15);
    }, rt::Placement{0, -h / 2 + 1});
  }
  tab->gotoAndStop(1);
  return tab;
}

void drawBoard(rt::Graphics& g) {
  w::PanelStyle style;
  style.shadowDrop = BOARD_SHADOW;
  w::drawPanel(g, BOARD_L, BOARD_T, BOARD_R - BOARD_L, BOARD_B - BOARD_T, style);
}

void paintStandManagement(rt::MovieClip& mc) {
  mc.setTotalFrames(1);
  // The tabs stand on the board's top edge, drawn first so the board covers their feet.
  mc.place(1, 1, "manageStandBtn1_mc", [] { return makeTab("GOODS", pal::BUTTON_GREEN); },
           rt::Placement{TAB_X1, TAB_BASE});
  mc.place(1, 1, "manageStandBtn2_mc", [] { return makeTab("STAND", pal::BUTTON_BLUE); },
           rt::Placement{TAB_X2, TAB_BASE});
  mc.placeShape(1, 1, drawBoard);
  mc.place(1, 1, "title_mc", [] { return w::makeTitleRibbon("FISH STAND", 240); },
           rt::Placement{TITLE_X, BOARD_T + 2});
  mc.placeShape(1, 1, drawStall);
  mc.place(1, 1, "seller_mc", [] { return rt::ClassRegistry::instance().create("market.SellerOfStand"); },
           rt::Placement{(STALL_L + STALL_R) / 2, COUNTER_Y});
  mc.placeShape(1, 1, drawCounter);
  park::placeText(mc, "counterSign_mc", "FRESH FISH", w::titleStyle(14, pal::WOOD_DARK), (STALL_L + STALL_R) / 2,
                  COUNTER_Y + 38, STALL_R - STALL_L - 28);
  mc.placeShape(1, 1, drawSheet);
  mc.place(1, 1, "circleButtonBlocker1_mc", [] {
    auto blocker = std::make_shared<rt::MovieClip>();
    blocker->placeShape(1, 1, [](rt::Graphics& g) {
      g.beginFill(0x06121C, 0.35);
      g.drawRoundRect(TAB_X1 - TAB_W / 2 - 4, TAB_BASE - TAB_H - 14, TAB_X2 - TAB_X1 + TAB_W + 8, TAB_H + 14, 12);
      g.endFill();
    });
    blocker->gotoAndStop(1);
    return blocker;
  });
  mc.place(1, 1, "goodsBoxManager_mc", [] {
    auto holder = std::make_shared<rt::MovieClip>();
    for (int n = 1; n <= 5; ++n)
      holder->place(1, 1, "goodsBox" + std::to_string(n) + "_mc",
                    [] { return rt::ClassRegistry::instance().create("market.GoodsBox"); },
                    rt::Placement{BOX_X0 + (n - 1) * BOX_DX, BOX_TOP});
    holder->gotoAndStop(1);
    return holder;
  });
  mc.place(1, 1, "standBodyManager_mc", [] { return rt::ClassRegistry::instance().create("market.StandBodyManager"); },
           rt::Placement{(SHEET_L + SHEET_R) / 2, (SHEET_T + SHEET_B) / 2});
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(42); }, rt::Placement{BOARD_R - 22, BOARD_T + 4});
  mc.gotoAndStop(1);
}

}  // namespace

RT_REGISTER_ART("market.PopUp_StandManagement", paintStandManagement);
