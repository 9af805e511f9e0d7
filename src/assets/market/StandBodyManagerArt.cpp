// The stand-body tab of the stand pop-up: a hanging wooden sign that carries
// the stand's value beside a coin, and under it the two choices, SELL STAND in
// red and TRADE IN in blue, each with a line on what it does. Centred on (0, 0),
// the middle of the pop-up's sheet.
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/market/ParkPopUpArt.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

namespace pal = art::palette;
namespace w = art::widgets;
namespace park = art::park;

constexpr double SIGN_Y = -58, SIGN_W = 300, SIGN_H = 100, CHOICE_Y = 54, CHOICE_DX = 140;

void drawSign(rt::Graphics& g) {
  // Two ropes from the top of the sheet.
  g.lineStyle(3, pal::WOOD_DARK, 0.9, rt::LineCap::Round);
  for (double x : {-SIGN_W / 2 + 40, SIGN_W / 2 - 40}) {
    g.moveTo(x, -134);
    g.lineTo(x, SIGN_Y - SIGN_H / 2 + 6);
  }
  g.noLine();
  g.beginFill(pal::SHADOW, 0.2);
  g.drawRoundRect(-SIGN_W / 2 + 4, SIGN_Y - SIGN_H / 2 + 7, SIGN_W, SIGN_H, 14);
  g.endFill();
  g.lineStyle(3, pal::WOOD_DARK);
  g.beginLinearGradient({{0, w::shade(pal::WOOD, 0.35)}, {1, pal::WOOD}}, 0, SIGN_Y - SIGN_H / 2, 0,
                        SIGN_Y + SIGN_H / 2);
  g.drawRoundRect(-SIGN_W / 2, SIGN_Y - SIGN_H / 2, SIGN_W, SIGN_H, 14);
  g.endFill();
  g.noLine();
  g.beginFill(pal::WOOD_DARK, 0.22);
  for (double y : {SIGN_Y - 18, SIGN_Y + 16}) g.drawRect(-SIGN_W / 2 + 8, y, SIGN_W - 16, 2);
  g.endFill();
  g.beginFill(pal::WOOD_DARK, 0.8);
  for (double x : {-SIGN_W / 2 + 40, SIGN_W / 2 - 40}) g.drawCircle(x, SIGN_Y - SIGN_H / 2 + 9, 3.5);
  g.endFill();
  // The value plate inside the sign.
  g.lineStyle(2, pal::GOLD_DARK);
  g.beginLinearGradient({{0, w::shade(pal::GOLD, 0.6)}, {1, w::shade(pal::GOLD, 0.15)}}, 0, SIGN_Y - 4, 0,
                        SIGN_Y + 40);
  g.drawRoundRect(-110, SIGN_Y - 6, 220, 44, 10);
  g.endFill();
  g.noLine();
  park::drawCoin(g, -82, SIGN_Y + 16, 15);
}

void paintStandBody(rt::MovieClip& mc) {
  mc.setTotalFrames(1);
  mc.placeShape(1, 1, drawSign);
  park::placeText(mc, "caption_mc", "STAND VALUE", w::titleStyle(20, pal::TEXT_LIGHT), 0, SIGN_Y - 30, 260);
  park::placeText(mc, "currentStandValue_txt", "750", w::titleStyle(30, pal::TEXT_DARK), 14, SIGN_Y + 16, 160);
  mc.place(1, 1, "sell_btn", [] { return park::makeButton("SELL STAND", 210, 56, pal::BUTTON_RED, 20); },
           rt::Placement{-CHOICE_DX, CHOICE_Y});
  mc.place(1, 1, "tradeIn_btn", [] { return park::makeButton("TRADE IN", 210, 56, pal::BUTTON_BLUE, 20); },
           rt::Placement{CHOICE_DX, CHOICE_Y});
  const auto note = w::bodyStyle(12, w::shade(pal::TEXT_DARK, 0.2));
  park::placeText(mc, "sellNote_mc", "Paid in gold at once", note, -CHOICE_DX, CHOICE_Y + 44, 230);
  park::placeText(mc, "tradeInNote_mc", "Another kind, same place:", note, CHOICE_DX, CHOICE_Y + 42, 250);
  park::placeText(mc, "tradeInNote2_mc", "its stock and prices go", note, CHOICE_DX, CHOICE_Y + 58, 250);
  mc.gotoAndStop(1);
}

}  // namespace

RT_REGISTER_ART("market.StandBodyManager", paintStandBody);
