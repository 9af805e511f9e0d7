// The equipment shop: a timber shop interior with three shelves of item cards,
// the gold on a hanging board, and one screen to the right the trophy wall of
// achievement badges. Also the purchase question and the badge tooltip.
#include <string>

#include "assets/achievement/AchievementBadge.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/equipment/EquipmentPictures.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace art::equipment {
namespace {

namespace p = art::palette;
namespace w = art::widgets;
using rt::Graphics;

// Where each item stands: radars and rods on the top shelf, baits in the
// middle, the stand goods (not for sale) on the bottom shelf.
struct Spot {
  // Also the number in the names that makeItemPanel gives the item's children. Each id from 1 to
  // 17 stands in SPOTS once; a repeat would give two children the same name.
  int id;
  // The centre of the card in panel coordinates; the tag, price and blocker are placed relative to
  // it.
  double x, y;
};
// Columns leave 12 between cards 112 wide. A row step has to hold a card and its tag: in the top
// row the card spans 90 to 186, the tag ends at 196 and the next card starts at 208.
constexpr double COL = 124, ROW_TOP = 138, ROW_STEP = 118;
// Centres a row of count columns on x 400: six run from 90 to 710, five from 152 to 648. Dividing
// by 2.0 matters, since a whole-number 5 / 2 would push a row of six 62 to the right.
constexpr double colX(double i, int count) { return 400 + (i - (count - 1) / 2.0) * COL; }
const Spot SPOTS[NUMBER_OF_ITEMS] = {
    {1, colX(0, 6), ROW_TOP},  {2, colX(1, 6), ROW_TOP},  {8, colX(2, 6), ROW_TOP},
    {12, colX(3, 6), ROW_TOP}, {13, colX(4, 6), ROW_TOP}, {14, colX(5, 6), ROW_TOP},
    {3, colX(0, 5), ROW_TOP + ROW_STEP},  {4, colX(1, 5), ROW_TOP + ROW_STEP},  {5, colX(2, 5), ROW_TOP + ROW_STEP},
    {6, colX(3, 5), ROW_TOP + ROW_STEP},  {7, colX(4, 5), ROW_TOP + ROW_STEP},
    {9, colX(0, 6), ROW_TOP + 2 * ROW_STEP},  {10, colX(1, 6), ROW_TOP + 2 * ROW_STEP},
    {11, colX(2, 6), ROW_TOP + 2 * ROW_STEP}, {15, colX(3, 6), ROW_TOP + 2 * ROW_STEP},
    {16, colX(4, 6), ROW_TOP + 2 * ROW_STEP}, {17, colX(5, 6), ROW_TOP + 2 * ROW_STEP},
};

void drawInterior(Graphics& g) {
  // Timber wall.
  g.beginLinearGradient({{0, 0xC98F58}, {1, 0x9C6535}}, 0, 0, 0, 480);
  g.drawRect(0, 0, 800, 480);
  g.endFill();
  g.lineStyle(2, 0x7E4E27, 0.45);
  for (double x = 40; x < 800; x += 80) {
    g.moveTo(x, 0);
    g.lineTo(x, 480);
  }
  g.noLine();
  // Shelves under each row of cards.
  for (int row = 0; row < 3; ++row) {
    // The planks start at 188, 306 and 424, 2 below the bottom edge of their cards, so the cards
    // seem to stand on them. The shadow is painted first and shows from y + 12 to y + 18.
    double y = ROW_TOP + row * ROW_STEP + 50;
    g.beginFill(p::SHADOW, 0.25);
    g.drawRect(20, y + 10, 760, 8);
    g.endFill();
    g.beginLinearGradient({{0, 0xB9814A}, {1, p::WOOD_DARK}}, 0, y, 0, y + 12);
    g.drawRect(14, y, 772, 12);
    g.endFill();
  }
}

void drawSign(Graphics& g) {
  g.lineStyle(3, 0x5A361B);
  // Both panels place the sign at y 40, so the cords start at the top edge of the picture. They
  // end at -20, behind the board that starts at -22, which is why the board is drawn last.
  g.moveTo(-120, -40);
  g.lineTo(-100, -20);
  g.moveTo(120, -40);
  g.lineTo(100, -20);
  g.noLine();
  w::drawPanel(g, -150, -22, 300, 52, w::PanelStyle{0x2F6B3A, 0x1D4526, 14, 4, true});
}

void placeText(rt::MovieClip& mc, const std::string& name, const std::string& text, const rt::TextFormat& style,
               double left, double top, double width, double height, bool wrap = false) {
  // The lambda copies what it uses. Callers pass temporaries for the text and style, and
  // references to them would dangle if the field were built after placeText returns.
  mc.place(1, 1, name, [=] {
    auto t = std::make_shared<rt::TextField>(text, style, width, height);
    t->setWordWrap(wrap);
    return t;
  }, rt::Placement{left, top});
}

rt::TextFormat centred(rt::TextFormat f, bool bold = true) {
  // Changes its own copy of the style. Bold is overwritten either way, so regular weight has to be
  // asked for with false.
  f.align = rt::TextAlign::Center;
  f.bold = bold;
  return f;
}

// The buttons that switch between the item panel and the rack.
std::shared_ptr<rt::SimpleButton> headerButton(const std::string& label, std::uint32_t color) {
  w::ButtonStyle st;
  st.width = 150;
  st.height = 42;
  st.color = color;
  st.fontSize = 16;
  return w::makeLabelButton(label, st);
}

void drawGoldBoard(Graphics& g) {
  w::drawPanel(g, 0, 0, 190, 44, w::PanelStyle{p::PANEL, p::PANEL_EDGE, 22, 4, true});
  g.lineStyle(2, p::GOLD_DARK);
  g.beginRadialGradient({{0, 0xFFF3A6}, {1, p::GOLD}}, 24, 20, 16);
  g.drawCircle(24, 22, 14);
  g.endFill();
  g.noLine();
  g.beginFill(p::GOLD_DARK);
  g.drawRect(21, 14, 6, 16);
  g.endFill();
}

std::shared_ptr<rt::MovieClip> makeItemPanel() {
  auto panel = std::make_shared<rt::MovieClip>();
  panel->placeShape(1, 1, drawInterior);
  panel->placeShape(1, 1, drawSign, rt::Placement{400, 40});
  panel->place(1, 1, "", [] {
    return w::makeShadowText("EQUIPMENT SHOP", centred(w::titleStyle(26, p::TEXT_LIGHT)), 300);
  }, rt::Placement{400, 44});
  for (const Spot& s : SPOTS) {
    const int id = s.id;
    // The names follow the id and not the position in SPOTS: the third spot holds item 8 and makes
    // equipment8_mc, price8_txt and blocker8_mc.
    const std::string n = std::to_string(id);
    panel->place(1, 1, "equipment" + n + "_mc", [id] { return makeItemCard(id); }, rt::Placement{s.x, s.y});
    // The price tag hangs under the card, on the shelf's edge.
    panel->placeShape(1, 1, [](Graphics& g) {
      g.lineStyle(1.5, p::GOLD_DARK);
      g.beginFill(0xFFF7D6);
      g.drawRoundRect(-44, 0, 88, 20, 10);
      g.endFill();
      g.noLine();
    }, rt::Placement{s.x, s.y + 38});
    placeText(*panel, "price" + n + "_txt", "", centred(w::numberStyle(13, p::TEXT_DARK)), s.x - 44, s.y + 39, 88, 18);
    // Placed last of the item's parts so that the plate lies over the card, tag and price. Each
    // item gets one, and nothing here hides it.
    panel->place(1, 1, "blocker" + n + "_mc", [] { return makeBlockerPlate(); }, rt::Placement{s.x, s.y});
  }
  panel->placeShape(1, 1, drawGoldBoard, rt::Placement{24, 16});
  placeText(*panel, "userMoney_txt", "0", centred(w::numberStyle(20, p::TEXT_DARK)), 60, 26, 146, 26);
  panel->place(1, 1, "achievement_btn", [] { return headerButton("TROPHIES", p::BUTTON_BLUE); },
               rt::Placement{640, 38});
  return panel;
}

void drawTrophyWall(Graphics& g) {
  g.beginLinearGradient({{0, 0x6E8FA8}, {1, 0x3F5C73}}, 0, 0, 0, 480);
  g.drawRect(0, 0, 800, 480);
  g.endFill();
  g.lineStyle(2, 0x35506A, 0.5);
  for (double y = 30; y < 480; y += 60) {
    g.moveTo(0, y);
    g.lineTo(800, y);
  }
  g.noLine();
  w::drawPanel(g, 40, 100, 720, 340, w::PanelStyle{0x7A4A24, 0x4D2D14, 26, 6, true});
  // Inset by 18 on all four sides of the frame above, so a change to one panel needs the same
  // change to the other.
  w::drawPanel(g, 58, 118, 684, 304, w::PanelStyle{0x2E5E3E, 0x1E3E29, 16, 3, false});
}

std::shared_ptr<rt::MovieClip> makeRack() {
  auto rack = std::make_shared<rt::MovieClip>();
  rack->placeShape(1, 1, drawTrophyWall);
  rack->placeShape(1, 1, drawSign, rt::Placement{400, 40});
  rack->place(1, 1, "", [] {
    return w::makeShadowText("ACHIEVEMENTS", centred(w::titleStyle(26, p::TEXT_LIGHT)), 300);
  }, rt::Placement{400, 44});
  for (int id = 1; id <= 12; ++id) {
    // Two rows of six, centred on 400. Ids 1 and 7 both fall in column 0, at 400 - 2.5 * 108 =
    // 130, and ids 6 and 12 end at 670.
    const double x = 400 + ((id - 1) % 6 - 2.5) * 108;
    const double y = id <= 6 ? 200 : 340;
    rack->place(1, 1, "achievement" + std::to_string(id) + "_mc", [id] {
      auto badge = std::make_shared<rt::MovieClip>();
      badge->setTotalFrames(2);
      badge->placeShape(1, 1, [id](Graphics& g) { art::achievement::drawBadge(g, id, true); });
      badge->placeShape(2, 2, [id](Graphics& g) { art::achievement::drawBadge(g, id, false); });
      // A badge starts on frame 2, the picture drawn with false, unlike the shop's cards, which
      // start on frame 1. It has to be sent to frame 1 to show the other picture.
      badge->gotoAndStop(2);
      return badge;
    }, rt::Placement{x, y});
  }
  rack->place(1, 1, "shop_btn", [] { return headerButton("SHOP", p::BUTTON_GREEN); }, rt::Placement{180, 38});
  return rack;
}

// The two panels sit side by side, each 800 wide. The close button belongs to neither, so moving
// them leaves it in place, and it comes last to lie on top.
void paintShop(rt::MovieClip& mc) {
  mc.place(1, 1, "shop_mc", makeItemPanel, rt::Placement{0, 0});
  mc.place(1, 1, "rack_mc", makeRack, rt::Placement{800, 0});
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(46); }, rt::Placement{762, 38});
}

void paintPurchase(rt::MovieClip& mc) {
  // The veil goes first so that it lies behind the whole pop-up and not over it.
  mc.placeShape(1, 1, [](Graphics& g) { w::drawVeil(g); });
  mc.place(1, 1, "", [] { return w::makePopUpFrame("BUY EQUIPMENT", 470, 300); }, rt::Placement{400, 245});
  mc.placeShape(1, 1, [](Graphics& g) {
    g.beginRadialGradient({{0, 0xFFFFFF}, {1, 0xF3E2BC}}, 0, 0, 56);
    g.lineStyle(3, p::PANEL_EDGE);
    g.drawCircle(0, 0, 52);
    g.endFill();
    g.noLine();
  }, rt::Placement{250, 200});
  // Holds the pictures of all 17 items and shows item 1 until it is sent to the frame of the
  // chosen id.
  mc.place(1, 1, "equipment_mc", [] { return makeItemPictureClip(70); }, rt::Placement{250, 200});
  // The lambda is called on the spot to get a bold style; centred() would change the alignment as
  // well.
  placeText(mc, "itemDetails_txt", "", [] {
    auto f = w::bodyStyle(15);
    f.bold = true;
    return f;
  }(), 318, 140, 290, 110, true);
  placeText(mc, "messageConfirmation_txt", "", centred(w::bodyStyle(16)), 190, 262, 420, 44);
  w::ButtonStyle yes;
  yes.width = 140;
  yes.color = p::BUTTON_GREEN;
  mc.place(1, 1, "yes_btn", [yes] { return w::makeLabelButton("YES", yes); }, rt::Placement{320, 342});
  // Copying yes carries its width over, so the two buttons match; 160 apart and 140 wide, they
  // leave 20 between them.
  w::ButtonStyle no = yes;
  no.color = p::BUTTON_RED;
  mc.place(1, 1, "no_btn", [no] { return w::makeLabelButton("NO", no); }, rt::Placement{480, 342});
  // Out of view until the gold is not enough.
  mc.place(1, 1, "ok_btn", [yes] { return w::makeLabelButton("OK", yes); }, rt::Placement{-400, 342});
}

void paintTooltip(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](Graphics& g) {
    // The box is centred on the clip's x and starts 30 below its origin, so the point it is placed
    // at stays uncovered. The text fields keep 8 clear of its sides.
    w::drawPanel(g, -120, 30, 240, 110, w::PanelStyle{0xFFFBEA, p::GOLD_DARK, 14, 3, true});
  });
  placeText(mc, "achievementName_txt", "", centred(w::titleStyle(17, p::GOLD_DARK)), -112, 40, 224, 24);
  placeText(mc, "details_txt", "", centred(w::bodyStyle(14), false), -112, 70, 224, 62, true);
}

// Exists for its initialiser: the lambda runs during static initialisation and puts the three
// painters in the registry, with no call from elsewhere. The strings are the keys, so a renamed
// one has to change wherever it is asked for.
const bool registered = [] {
  auto& r = rt::ClassRegistry::instance();
  r.add("equipment.EquipmentShop", paintShop);
  r.add("equipment.PopUp_BuyEquipmentConfirmation", paintPurchase);
  r.add("equipment.PopUp_AchievementInfo", paintTooltip);
  return true;
}();

}  // namespace
}  // namespace art::equipment
