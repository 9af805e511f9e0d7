// A goods box of the stand pop-up: a cream card with the goods picture in a
// sunken window at the top, a price tag between two arrows, the stock line,
// the green RESTOCK with its coin and cost under it, and the orange MANAGE
// that opens the stock manager. The box's point is the middle of its top edge.
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/market/ParkPopUpArt.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

namespace pal = art::palette;
namespace w = art::widgets;
namespace park = art::park;

constexpr double BOX_W = 112, BOX_H = 256;
constexpr double PICTURE_Y = 42, PRICE_Y = 104, STOCK_Y = 136, RESTOCK_Y = 168, COST_Y = 196, MANAGE_Y = 232;

void drawCard(rt::Graphics& g) {
  const double l = -BOX_W / 2;
  g.noLine();
  g.beginFill(pal::SHADOW, 0.18);
  g.drawRoundRect(l + 2, 4, BOX_W, BOX_H, 14);
  g.endFill();
  g.lineStyle(2.5, w::shade(pal::PANEL_EDGE, 0.15));
  g.beginLinearGradient({{0, 0xFFFDF6}, {1, 0xF6E6C4}}, 0, 0, 0, BOX_H);
  g.drawRoundRect(l, 0, BOX_W, BOX_H, 14);
  g.endFill();
  // The picture window: a little sky-blue bed the goods lie on.
  g.lineStyle(2, w::shade(pal::WATER_MID, -0.1), 0.8);
  g.beginLinearGradient({{0, 0xDDF3FF}, {1, 0xB5E0F5}}, 0, 6, 0, 76);
  g.drawRoundRect(l + 6, 6, BOX_W - 12, 70, 10);
  g.endFill();
  // The price tag between the arrows.
  g.lineStyle(2, pal::GOLD_DARK);
  g.beginLinearGradient({{0, w::shade(pal::GOLD, 0.55)}, {1, pal::GOLD}}, 0, PRICE_Y - 13, 0, PRICE_Y + 13);
  g.drawRoundRect(-26, PRICE_Y - 13, 52, 26, 7);
  g.endFill();
  g.noLine();
  // Dividers between the price, the stock and the buttons.
  g.lineStyle(1.2, w::shade(pal::PANEL_EDGE, 0.4), 0.5);
  for (double y : {121.0, 150.0, 212.0}) {
    g.moveTo(l + 10, y);
    g.lineTo(-l - 10, y);
  }
  g.noLine();
}

void paintGoodsBox(rt::MovieClip& mc) {
  mc.setTotalFrames(1);
  mc.placeShape(1, 1, drawCard);
  rt::Placement picture{0, PICTURE_Y, 0.86, 0.86};
  mc.place(1, 1, "goods_mc", [] { return rt::ClassRegistry::instance().create("market.Goods"); }, picture);
  park::placeText(mc, "priceCaption_mc", "PRICE", w::labelStyle(10, w::shade(pal::PANEL_EDGE, -0.1)), 0, 83, 90);
  park::placeText(mc, "price_txt", "15", w::titleStyle(17, pal::TEXT_DARK), 0, PRICE_Y, 50);
  mc.place(1, 1, "prevPrice_btn", [] { return park::makeArrowButton(false, 26); }, rt::Placement{-39, PRICE_Y});
  mc.place(1, 1, "nextPrice_btn", [] { return park::makeArrowButton(true, 26); }, rt::Placement{39, PRICE_Y});
  park::placeText(mc, "sold_txt", "NO STOCK", w::labelStyle(12, pal::TEXT_DARK), 0, STOCK_Y, 98);
  mc.place(1, 1, "restock_btn", [] { return park::makeButton("RESTOCK", 94, 30, pal::BUTTON_GREEN, 13); },
           rt::Placement{0, RESTOCK_Y});
  mc.place(1, 1, "coinRestock_mc", [] { return park::makeCoin(8); }, rt::Placement{-16, COST_Y});
  {
    auto f = w::numberStyle(14, pal::TEXT_DARK);
    rt::Placement at{-5, COST_Y - rt::TextField::measure(f, "0").height / 2};
    mc.place(1, 1, "restockAmount_txt", [f] {
      auto t = std::make_shared<rt::TextField>("", f, 50);
      t->setMouseEnabled(false);
      return t;
    }, at);
  }
  mc.place(1, 1, "manageStock_btn", [] { return park::makeButton("MANAGE", 94, 30, pal::BUTTON, 13); },
           rt::Placement{0, MANAGE_Y});
  mc.gotoAndStop(1);
}

}  // namespace

RT_REGISTER_ART("market.GoodsBox", paintGoodsBox);
