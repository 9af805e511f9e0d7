// The live well: a boathouse wall of twenty small aquariums, one per species,
// and the detail card of a species. The fish come from FishPainter.
#include <string>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace art::livewell {
namespace {

namespace p = art::palette;
namespace w = art::widgets;
using rt::Graphics;

// A tank in its own coordinates: the fish swims at (48.6, 40).
constexpr double TANK_W = 97, TANK_H = 82;
// On the wall a tank measures 97 * 1.18 = 114.5 by 82 * 1.18 = 96.8, which has to stay below the
// grid steps of 136 and 104 in paintLiveWell.
constexpr double TANK_SCALE = 1.18;
// Multiplied by TANK_SCALE on the wall: 0.65 * 1.18 = 0.77. The detail card places its picture
// unscaled, so the 1.1 there applies as it stands.
constexpr double FISH_SCALE_IN_TANK = 0.65;
constexpr double FISH_SCALE_IN_DETAIL = 1.1;

// Takes the format by value, so the caller's style stays as it was. The bold flag is overwritten
// either way, even when the style came in bold.
rt::TextFormat centred(rt::TextFormat f, bool bold = true) {
  f.align = rt::TextAlign::Center;
  f.bold = bold;
  return f;
}

std::shared_ptr<rt::TextField> text(const std::string& s, const rt::TextFormat& f, double w, double h,
                                    bool wrap = false) {
  auto t = std::make_shared<rt::TextField>(s, f, w, h);
  t->setWordWrap(wrap);
  return t;
}

// Paints one tank from the back forward, so the shine, rim and plate lie over the water. n changes
// only the gravel's height and the weed's position, and nothing is random, so a tank looks the
// same on each repaint.
void drawTank(Graphics& g, int n) {
  // Wooden stand and glass.
  g.beginFill(p::SHADOW, 0.25);
  g.drawRoundRect(3, 5, TANK_W, TANK_H, 10);
  g.endFill();
  g.lineStyle(3, 0x2C5E78);
  g.beginLinearGradient({{0, 0x9FE3F5}, {0.5, p::WATER_LIGHT}, {1, p::WATER_MID}}, 0, 0, 0, TANK_H);
  g.drawRoundRect(0, 0, TANK_W, TANK_H, 10);
  g.endFill();
  g.noLine();
  // Gravel and a sprig of weed, different in each tank.
  g.beginFill(0xD9C08A);
  g.moveTo(2, TANK_H - 20);
  // A quadratic curve rises half way to its control point: the ends are at y 62 and n = 2 puts the
  // control at y 50, so the gravel tops out at y 56.
  g.curveTo(TANK_W / 2, TANK_H - 28 - (n % 3) * 2, TANK_W - 2, TANK_H - 20);
  g.lineTo(TANK_W - 2, TANK_H - 4);
  g.lineTo(2, TANK_H - 4);
  g.endFill();
  // Spreads the weed over x 10 to 79. As 37 and 70 share no factor, the twenty tanks get twenty
  // different positions: n = 1 gives 47, n = 2 gives 14, n = 3 gives 51.
  const double weedX = 10 + (n * 37) % 70;
  g.lineStyle(3, 0x3F9A4A, 0.85);
  g.moveTo(weedX, TANK_H - 22);
  g.curveTo(weedX - 6, TANK_H - 38, weedX + 2, TANK_H - 52);
  g.moveTo(weedX + 5, TANK_H - 22);
  g.curveTo(weedX + 12, TANK_H - 34, weedX + 7, TANK_H - 44);
  g.noLine();
  g.beginFill(0xFFFFFF, 0.5);  // bubbles
  for (int i = 0; i < 3; ++i) g.drawCircle(TANK_W - 14 - i * 3, 12 + i * 9, 2 + i * 0.6);
  g.endFill();
  g.beginFill(0xFFFFFF, 0.22);  // the glass's shine
  g.drawRoundRect(5, 4, TANK_W - 10, 9, 5);
  g.endFill();
  // The rim and the plate for the stock text.
  g.beginFill(p::WOOD_DARK);
  g.drawRoundRect(-2, -3, TANK_W + 4, 6, 3);
  g.endFill();
  g.beginFill(0x103A52, 0.55);
  // Spans x 6 to 91 and y 63 to 78. makeTank lays amount_txt over it with the same left edge and
  // width, so move both together.
  g.drawRoundRect(6, TANK_H - 19, TANK_W - 12, 15, 7);
  g.endFill();
}

// Picture -> species clip (frame FishId) -> size clip (frame 1 + SizeId).
std::shared_ptr<rt::MovieClip> makeFishPicture(double scale) {
  // Wraps the species clip in a picture clip. In a tank both levels are called fish_mc, so the
  // species clip is reached as fish_mc inside fish_mc.
  auto picture = std::make_shared<rt::MovieClip>();
  picture->place(1, 1, "fish_mc", [scale] {
    auto species = std::make_shared<rt::MovieClip>();
    species->setTotalFrames(FISH_SPECIES);
    placeFishPictures(*species, 1, false, scale);
    // Holds the clip on one species; left playing, it would run through the others.
    species->gotoAndStop(1);
    return species;
  });
  return picture;
}

std::shared_ptr<rt::MovieClip> makeTank(int n) {
  auto tank = std::make_shared<rt::MovieClip>();
  tank->placeShape(1, 1, [n](Graphics& g) { drawTank(g, n); });
  tank->place(1, 1, "fish_mc", [] { return makeFishPicture(FISH_SCALE_IN_TANK); }, rt::Placement{48.6, 40});
  tank->place(1, 1, "amount_txt", [] { return text("", centred(w::bodyStyle(10, p::TEXT_LIGHT)), TANK_W - 12, 14); },
              rt::Placement{6, TANK_H - 18});
  return tank;
}

void drawWall(Graphics& g) {
  g.beginLinearGradient({{0, 0x2F6F8C}, {1, 0x163E56}}, 0, 0, 0, 480);
  g.drawRect(0, 0, 800, 480);
  g.endFill();
  g.lineStyle(2, 0x123246, 0.5);
  for (double x = 50; x < 800; x += 100) {
    g.moveTo(x, 0);
    g.lineTo(x, 480);
  }
  g.noLine();
  // Light playing on the wall from the water.
  g.beginFill(0xBFEBFF, 0.06);
  for (int i = 0; i < 6; ++i) g.drawEllipse(40 + i * 130, 20 + (i % 2) * 200, 180, 90);
  g.endFill();
  // The shelves.
  for (int row = 0; row < 4; ++row) {
    // Repeats the row start 56 and step 104 of paintLiveWell, so change them together. Each shelf
    // starts 2 below the scaled tanks: 56 + 96.76 + 2 = 154.76 for the top row.
    double y = 56 + row * 104 + TANK_H * TANK_SCALE + 2;
    g.beginLinearGradient({{0, 0xB9814A}, {1, p::WOOD_DARK}}, 0, y, 0, y + 9);
    g.drawRect(40, y, 720, 9);
    g.endFill();
  }
}

void paintLiveWell(rt::MovieClip& mc) {
  mc.placeShape(1, 1, drawWall);
  mc.place(1, 1, "", [] { return w::makeShadowText("LIVE WELL", centred(w::titleStyle(26, p::TEXT_LIGHT)), 300); },
           rt::Placement{400, 26});
  for (int n = 1; n <= 20; ++n) {
    // Columns count from -2 to 2 around the middle of the 800 wide wall, and the integer division
    // below gives rows 0 to 3. Tank 8 has column 0 and row 1: cx 400, top 160.
    const double cx = 400 + ((n - 1) % 5 - 2) * 136;
    const double top = 56 + ((n - 1) / 5) * 104;
    // A tank's origin is its top left corner, so half its scaled width, 57.2, comes off cx: tank 8
    // goes to x 342.8.
    mc.place(1, 1, "singleLiveWell" + std::to_string(n) + "_mc", [n] { return makeTank(n); },
             rt::Placement{cx - TANK_W * TANK_SCALE / 2, top, TANK_SCALE, TANK_SCALE});
  }
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(44); }, rt::Placement{764, 28});
}

void paintDetail(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](Graphics& g) { w::drawVeil(g); });
  mc.place(1, 1, "", [] { return w::makePopUpFrame("FISH DETAIL", 560, 330); }, rt::Placement{400, 250});
  mc.placeShape(1, 1, [](Graphics& g) {
    g.lineStyle(3, 0x2C5E78);
    g.beginLinearGradient({{0, 0x9FE3F5}, {1, p::WATER_MID}}, 0, -70, 0, 70);
    // Drawn around its own origin, so the fish can share the placement (255, 215) and sit in the
    // middle of the water.
    g.drawRoundRect(-115, -70, 230, 140, 16);
    g.endFill();
    g.noLine();
  }, rt::Placement{255, 215});
  mc.place(1, 1, "fish_mc", [] { return makeFishPicture(FISH_SCALE_IN_DETAIL); }, rt::Placement{255, 215});
  mc.place(1, 1, "fishName_txt", [] { return text("", w::titleStyle(22, p::TEXT_DARK), 280, 30); },
           rt::Placement{385, 118});
  mc.place(1, 1, "fishInfo_txt", [] { return text("", w::bodyStyle(12), 280, 130, true); },
           rt::Placement{385, 152});
  const char* labels[] = {"MONSTERS CAUGHT", "SELLABLE STOCK"};
  // Paired with labels by index: entry i names the number field under caption i.
  const char* names[] = {"monsterFound_txt", "sellableStock_txt"};
  for (int i = 0; i < 2; ++i) {
    const double x = 165 + i * 200;
    mc.placeShape(1, 1, [](Graphics& g) {
      w::drawPanel(g, 0, 0, 180, 56, w::PanelStyle{0xFFFBEA, p::GOLD_DARK, 12, 3, false});
    }, rt::Placement{x, 300});
    mc.place(1, 1, "", [l = labels[i]] { return text(l, centred(w::bodyStyle(11, p::GOLD_DARK)), 180, 16); },
             rt::Placement{x, 305});
    mc.place(1, 1, names[i], [] { return text("0", centred(w::numberStyle(20)), 180, 26); },
             rt::Placement{x, 323});
  }
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(44); }, rt::Placement{668, 96});
}

const bool registered = [] {
  auto& r = rt::ClassRegistry::instance();
  // Hands over the functions themselves; nothing is painted until one is called with a clip.
  r.add("livewell.LiveWellManager", paintLiveWell);
  r.add("livewell.PopUp_LiveWellFishDetail", paintDetail);
  return true;
}();

}  // namespace
}  // namespace art::livewell
