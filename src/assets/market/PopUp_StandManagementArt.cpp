// The stand pop-up: a framed board over a veil. On the left the seller stands
// in a little stall under a striped awning, behind a counter with fish on ice;
// on the right two folder tabs (GOODS, STAND) sit on a white sheet that holds
// either the five goods boxes or the stand-body tab. The close button is on
// the corner. A tab's frame 1 is the tab at rest, frame 2 the chosen one,
// which takes the sheet's colour and stands taller so that it joins it.
#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/market/ParkPopUpArt.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

namespace pal = art::palette;
namespace w = art::widgets;
namespace park = art::park;

constexpr double FRAME_CX = 400, FRAME_CY = 262, FRAME_W = 760, FRAME_H = 404;
constexpr double SHEET_L = 196, SHEET_T = 122, SHEET_R = 762, SHEET_B = 450;
constexpr double TAB_W = 150, TAB_H = 40, TAB_X1 = 282, TAB_X2 = 444;
constexpr double BOX_X0 = 256, BOX_DX = 111, BOX_TOP = 130;
constexpr double STALL_L = 36, STALL_R = 184, COUNTER_Y = 330;
constexpr std::uint32_t SHEET = 0xFFFFFF, AWNING = 0x2AA5A5;

void drawSheet(rt::Graphics& g) {
  g.noLine();
  g.beginFill(pal::SHADOW, 0.16);
  g.drawRoundRect(SHEET_L + 3, SHEET_T + 5, SHEET_R - SHEET_L, SHEET_B - SHEET_T, 14);
  g.endFill();
  g.lineStyle(2, w::shade(pal::PANEL_EDGE, 0.3));
  g.beginLinearGradient({{0, SHEET}, {1, 0xF4F8FB}}, 0, SHEET_T, 0, SHEET_B);
  g.drawRoundRect(SHEET_L, SHEET_T, SHEET_R - SHEET_L, SHEET_B - SHEET_T, 14);
  g.endFill();
  g.noLine();
}

void drawStall(rt::Graphics& g) {
  // Back wall and posts.
  g.lineStyle(2, pal::WOOD_DARK, 0.7);
  g.beginLinearGradient({{0, 0xFFF1D6}, {1, 0xF0D6A8}}, 0, 120, 0, COUNTER_Y);
  g.drawRect(STALL_L + 6, 120, STALL_R - STALL_L - 12, COUNTER_Y - 120);
  g.endFill();
  g.noLine();
  g.beginFill(pal::WOOD_DARK, 0.1);
  for (double y = 146; y < COUNTER_Y; y += 26) g.drawRect(STALL_L + 8, y, STALL_R - STALL_L - 16, 2);
  g.endFill();
  for (double x : {STALL_L + 6, STALL_R - 6}) {
    g.beginLinearGradient({{0, pal::WOOD_DARK}, {0.5, pal::WOOD}, {1, pal::WOOD_DARK}}, x - 5, 0, x + 5, 0);
    g.drawRect(x - 5, 92, 10, 350);
    g.endFill();
  }
  // Striped awning with a scalloped edge.
  const double top = 86, bottom = 122, stripes = 6, sw = (STALL_R - STALL_L + 12) / stripes;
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
  g.beginLinearGradient({{0, pal::WOOD}, {1, w::shade(pal::WOOD, -0.3)}}, 0, COUNTER_Y + 6, 0, 446);
  g.drawRect(STALL_L, COUNTER_Y + 6, STALL_R - STALL_L, 446 - COUNTER_Y - 6);
  g.endFill();
  g.noLine();
  g.beginFill(pal::WOOD_DARK, 0.25);
  for (double x = STALL_L + 24; x < STALL_R; x += 24) g.drawRect(x, COUNTER_Y + 8, 2, 446 - COUNTER_Y - 10);
  g.endFill();
  // The sign on its front.
  g.lineStyle(2, pal::WOOD_DARK);
  g.beginFill(0xFFF4DC);
  g.drawRoundRect(STALL_L + 14, 368, STALL_R - STALL_L - 28, 40, 8);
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

void paintStandManagement(rt::MovieClip& mc) {
  mc.setTotalFrames(1);
  mc.placeShape(1, 1, [](rt::Graphics& g) { w::drawVeil(g, 0.5); });
  mc.place(1, 1, "frame_mc", [] { return w::makePopUpFrame("FISH STAND", FRAME_W, FRAME_H); },
           rt::Placement{FRAME_CX, FRAME_CY});
  mc.placeShape(1, 1, drawStall);
  mc.place(1, 1, "seller_mc", [] { return rt::ClassRegistry::instance().create("market.SellerOfStand"); },
           rt::Placement{(STALL_L + STALL_R) / 2, COUNTER_Y});
  mc.placeShape(1, 1, drawCounter);
  park::placeText(mc, "counterSign_mc", "FRESH FISH", w::titleStyle(15, pal::WOOD_DARK), (STALL_L + STALL_R) / 2,
                  388, STALL_R - STALL_L - 30);
  mc.placeShape(1, 1, drawSheet);
  mc.place(1, 1, "manageStandBtn1_mc", [] { return makeTab("GOODS", pal::BUTTON_GREEN); },
           rt::Placement{TAB_X1, SHEET_T});
  mc.place(1, 1, "manageStandBtn2_mc", [] { return makeTab("STAND", pal::BUTTON_BLUE); },
           rt::Placement{TAB_X2, SHEET_T});
  mc.place(1, 1, "circleButtonBlocker1_mc", [] {
    auto blocker = std::make_shared<rt::MovieClip>();
    blocker->placeShape(1, 1, [](rt::Graphics& g) {
      g.beginFill(0x06121C, 0.35);
      g.drawRoundRect(TAB_X1 - TAB_W / 2 - 4, SHEET_T - TAB_H - 14, TAB_X2 - TAB_X1 + TAB_W + 8, TAB_H + 14, 12);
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
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(44); },
           rt::Placement{FRAME_CX + FRAME_W / 2 - 20, FRAME_CY - FRAME_H / 2 + 20});
  mc.gotoAndStop(1);
}

}  // namespace

RT_REGISTER_ART("market.PopUp_StandManagement", paintStandManagement);
