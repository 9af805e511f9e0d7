// The stock manager: a framed board over a veil. On the left the species swims
// in a round glass with its name on a plate; on the right two tabs (FISH STOCK,
// AUTO RESTOCK) over a sheet that holds one panel at a time: the fish-stock
// panel (wholesale price, the amount between minus and plus, the total cost
// and the fish in the live well) or the restock panel (fish per restock and
// the live well). OK under the sheet, the close button on the corner.
#include <algorithm>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/market/ParkPopUpArt.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

namespace pal = art::palette;
namespace w = art::widgets;
namespace park = art::park;

constexpr double FRAME_CX = 400, FRAME_CY = 258, FRAME_W = 580, FRAME_H = 372;
constexpr double GLASS_X = 218, GLASS_Y = 222, GLASS_R = 72;
constexpr double SHEET_L = 318, SHEET_T = 148, SHEET_R = 672, SHEET_B = 368;
// The tabs' lower edges tuck under the sheet, so the raised one reads as its top.
constexpr double TAB_Y = 138, TAB_H = 48, TAB_X1 = 408, TAB_X2 = 584;
constexpr double VALUE_X = 590;

void drawGlass(rt::Graphics& g) {
  g.noLine();
  g.beginFill(pal::SHADOW, 0.18);
  g.drawCircle(GLASS_X + 3, GLASS_Y + 6, GLASS_R);
  g.endFill();
  g.lineStyle(4, w::shade(pal::WATER_MID, -0.2));
  g.beginRadialGradient({{0, 0xD9F4FF}, {0.7, pal::WATER_LIGHT}, {1, pal::WATER_MID}}, GLASS_X - 20, GLASS_Y - 26,
                        GLASS_R * 1.2);
  g.drawCircle(GLASS_X, GLASS_Y, GLASS_R);
  g.endFill();
  g.noLine();
  // Sand and a little weed at the bottom of the glass; a shine on its rim.
  g.beginFill(pal::SAND);
  g.drawEllipse(GLASS_X - 50, GLASS_Y + 44, 100, 22);
  g.endFill();
  g.lineStyle(3, pal::GRASS_SHADE, 0.9, rt::LineCap::Round);
  g.moveTo(GLASS_X - 34, GLASS_Y + 52);
  g.curveTo(GLASS_X - 44, GLASS_Y + 30, GLASS_X - 30, GLASS_Y + 14);
  g.moveTo(GLASS_X + 36, GLASS_Y + 52);
  g.curveTo(GLASS_X + 46, GLASS_Y + 34, GLASS_X + 36, GLASS_Y + 22);
  g.noLine();
  g.lineStyle(4, 0xFFFFFF, 0.45, rt::LineCap::Round);
  g.moveTo(GLASS_X - 52, GLASS_Y - 30);
  g.curveTo(GLASS_X - 40, GLASS_Y - 54, GLASS_X - 12, GLASS_Y - 62);
  g.noLine();
  // The name plate under the glass.
  g.lineStyle(2, pal::WOOD_DARK);
  g.beginFill(pal::WOOD);
  g.drawRoundRect(GLASS_X - 86, GLASS_Y + GLASS_R + 12, 172, 34, 10);
  g.endFill();
  g.noLine();
}

void drawSheet(rt::Graphics& g) { park::drawSheet(g, SHEET_L, SHEET_T, SHEET_R, SHEET_B); }

// A row's light band, its caption on the left; the value goes on the right.
void drawRow(rt::Graphics& g, double y) {
  g.beginFill(0xEAF2F8);
  g.drawRoundRect(SHEET_L + 12, y - 19, SHEET_R - SHEET_L - 24, 38, 10);
  g.endFill();
}

rt::TextFormat captionStyle() {
  auto f = w::labelStyle(15, w::shade(pal::PANEL_EDGE, -0.2));
  f.align = rt::TextAlign::Left;
  return f;
}
// Captions start at the left of the rows.
constexpr double CAPTION_W = 180, CAPTION_X = SHEET_L + 26 + CAPTION_W / 2;
rt::TextFormat valueStyle() { return w::titleStyle(20, pal::TEXT_DARK); }

// The minus and plus (the names are the pop-up's) around an amount text.
void placeStepper(rt::MovieClip& panel, double y) {
  panel.place(1, 1, "reduceTicketPrice_btn", [] { return park::makeArrowButton(false, 34); },
              rt::Placement{VALUE_X - 52, y});
  park::placeText(panel, "fishAmount_txt", "0", valueStyle(), VALUE_X, y, 62);
  panel.place(1, 1, "addTicketPrice_btn", [] { return park::makeArrowButton(true, 34); },
              rt::Placement{VALUE_X + 52, y});
}

std::shared_ptr<rt::MovieClip> makeFishStockPanel() {
  auto p = std::make_shared<rt::MovieClip>();
  const double rows[] = {182, 230, 278, 326};
  p->placeShape(1, 1, [rows](rt::Graphics& g) {
    for (double y : rows) drawRow(g, y);
    park::drawCoin(g, VALUE_X - 34, rows[0], 10);
    park::drawCoin(g, VALUE_X - 34, rows[2], 10);
  });
  park::placeText(*p, "wholesaleCaption_mc", "PRICE PER FISH", captionStyle(), CAPTION_X, rows[0], CAPTION_W);
  park::placeText(*p, "wholesalePrice_txt", "7", valueStyle(), VALUE_X + 6, rows[0], 70);
  park::placeText(*p, "amountCaption_mc", "FISH TO MOVE", captionStyle(), CAPTION_X, rows[1], CAPTION_W);
  placeStepper(*p, rows[1]);
  park::placeText(*p, "totalCostCaption_mc", "TOTAL COST", captionStyle(), CAPTION_X, rows[2], CAPTION_W);
  park::placeText(*p, "totalCost_txt", "0", valueStyle(), VALUE_X + 6, rows[2], 70);
  park::placeText(*p, "breederCaption_mc", "IN LIVE WELL", captionStyle(), CAPTION_X, rows[3], CAPTION_W);
  park::placeText(*p, "breederStock_txt", "0", valueStyle(), VALUE_X, rows[3], 90);
  p->gotoAndStop(1);
  return p;
}

std::shared_ptr<rt::MovieClip> makeRestockPanel() {
  auto p = std::make_shared<rt::MovieClip>();
  const double rows[] = {200, 262};
  p->placeShape(1, 1, [rows](rt::Graphics& g) {
    for (double y : rows) drawRow(g, y);
  });
  park::placeText(*p, "amountCaption_mc", "FISH PER RESTOCK", captionStyle(), CAPTION_X, rows[0], CAPTION_W);
  placeStepper(*p, rows[0]);
  park::placeText(*p, "breederCaption_mc", "IN LIVE WELL", captionStyle(), CAPTION_X, rows[1], CAPTION_W);
  park::placeText(*p, "breederStock_txt", "0", valueStyle(), VALUE_X, rows[1], 90);
  park::placeText(*p, "note_mc", "One tap of RESTOCK moves this many fish",
                  w::bodyStyle(13, w::shade(pal::TEXT_DARK, 0.25)), (SHEET_L + SHEET_R) / 2, 318, 330);
  p->gotoAndStop(1);
  return p;
}

void paintManageStock(rt::MovieClip& mc) {
  mc.setTotalFrames(1);
  mc.placeShape(1, 1, [](rt::Graphics& g) { w::drawVeil(g, 0.45); });
  mc.place(1, 1, "frame_mc", [] { return w::makePopUpFrame("STOCK MANAGER", FRAME_W, FRAME_H); },
           rt::Placement{FRAME_CX, FRAME_CY});
  mc.placeShape(1, 1, drawGlass);
  mc.place(1, 1, "fishImage_mc", [] {
    // Frame n shows species n, each scaled to swim inside the glass.
    auto pictures = std::make_shared<rt::MovieClip>();
    pictures->setTotalFrames(art::FISH_SPECIES);
    for (int fish = 1; fish <= art::FISH_SPECIES; ++fish) {
      const rt::Rect box = art::fishBox(fish, art::FISH_SIZE_NORMAL);
      const double scale = std::min(112 / box.width, 74 / box.height);
      pictures->place(fish, fish, "fish_mc", [fish, scale] { return art::makeFishSizeClip(fish, false, scale); });
    }
    pictures->gotoAndStop(1);
    return pictures;
  }, rt::Placement{GLASS_X, GLASS_Y - 4});
  park::placeText(mc, "fishName_txt", "Blue Gill", w::titleStyle(17, pal::TEXT_LIGHT), GLASS_X,
                  GLASS_Y + GLASS_R + 29, 164);
  mc.place(1, 1, "fishStock_btn", [] { return park::makeButton("FISH STOCK", 168, TAB_H, pal::BUTTON_GREEN, 15); },
           rt::Placement{TAB_X1, TAB_Y});
  mc.place(1, 1, "restockTab_btn", [] { return park::makeButton("AUTO RESTOCK", 168, TAB_H, pal::BUTTON_BLUE, 15); },
           rt::Placement{TAB_X2, TAB_Y});
  mc.placeShape(1, 1, drawSheet);
  mc.place(1, 1, "fishStockManager_mc", makeFishStockPanel);
  mc.place(1, 1, "restockManager_mc", makeRestockPanel);
  mc.place(1, 1, "ok_btn", [] { return park::makeOkButton(150, 44); },
           rt::Placement{(SHEET_L + SHEET_R) / 2, 404});
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(44); },
           rt::Placement{FRAME_CX + FRAME_W / 2 - 14, FRAME_CY - FRAME_H / 2 + 14});
  mc.gotoAndStop(1);
}

}  // namespace

RT_REGISTER_ART("market.PopUp_ManageStock", paintManageStock);
