/*
 * Paints the far half of the island map as one vector shape in map coordinates and lays the name
 * over it as a separate clip. placeVillaSide is the way in: it puts drawVillaSide on frame 1,
 * which calls the helpers from back to front, so a later call covers an earlier one. The helpers
 * share the Graphics object's line style, and some start filling without switching it off, so they
 * count on the code before them to have done so. DOOR_X and GROUND tie the door, path, fountain
 * and hedges together.
 */
#include "assets/mainmenu/VillaSideArt.hpp"

#include <vector>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/mainmenu/MenuArt.hpp"
#include "runtime/display/Shape.hpp"

namespace art::villa {

namespace {

namespace p = art::palette;
namespace m = art::menu;
namespace w = art::widgets;
using rt::Graphics;

constexpr std::uint32_t EMERALD = 0x2FAF6E, EMERALD_DARK = 0x1E7A4B, WALL = 0xFFFBF0, WALL_EDGE = 0xB9A88A,
                        STONE = 0xE8DCC4, STONE_EDGE = 0xCDBE9F, GLASS = 0xBFEBFF, HEDGE = 0x3F8F3A;

// Ten x, y pairs round the coast. The leftmost point, (830, 240), lies beside the start of the
// garden path at (836, 237), so the two have to move together.
const std::vector<double> VILLA_ISLAND = {860, 120, 1000, 60, 1250, 50, 1480, 90, 1560, 220,
                                          1520, 380, 1300, 450, 1000, 440, 860, 360, 830, 240};

// The villa's door stands at (DOOR_X, GROUND).
constexpr double DOOR_X = 1190, GROUND = 340;

void drawGardenPath(Graphics& g) {
  // From the bridge's end to the round plaza before the steps.
  for (int pass = 0; pass < 2; ++pass) {
    // The first pass lays a 20-wide edge and the second a 12-wide strip over it, which leaves a
    // border of 4 on either side.
    g.lineStyle(pass == 0 ? 20 : 12, pass == 0 ? STONE_EDGE : STONE);
    g.moveTo(836, 237);
    g.cubicCurveTo(940, 236, 990, 384, DOOR_X - 30, 382);
  }
  g.noLine();
  g.lineStyle(2, STONE_EDGE);
  g.beginFill(STONE);
  // Centred on the door, and drawn after the path so that it hides the path's end at (1160, 382).
  g.drawEllipse(DOOR_X - 44, 360, 88, 46);
  g.endFill();
  g.noLine();
}

void drawFountain(Graphics& g) {
  const double x = DOOR_X, y = 384;
  g.lineStyle(2, 0x9AA5AD);
  g.beginFill(0xDCE3E8);
  g.drawEllipse(x - 24, y - 9, 48, 20);
  g.endFill();
  g.noLine();
  g.beginFill(p::WATER_LIGHT);
  g.drawEllipse(x - 19, y - 6, 38, 13);
  g.endFill();
  g.beginFill(0xDCE3E8);
  g.drawRect(x - 3, y - 22, 6, 18);
  g.drawEllipse(x - 9, y - 25, 18, 6);
  g.endFill();
  // The spray falling back into the basin.
  g.lineStyle(2, 0xFFFFFF, 0.85);
  for (double side : {-1.0, 1.0}) {
    g.moveTo(x, y - 26);
    g.curveTo(x + side * 10, y - 38, x + side * 15, y - 4);
  }
  g.noLine();
}

void drawHedges(Graphics& g) {
  const std::uint32_t flowers[] = {0xFF7BAC, p::GOLD, 0xFFFFFF, 0xE5533D};
  int k = 0;
  for (double from : {1024.0, 1232.0}) {
    // Steps of 15 up to 124 give nine bushes a row, at 1024 to 1144 and 1232 to 1352, with a gap
    // before the door. k isn't reset between rows, so the second begins at flower 9 % 4 = 1, the
    // gold one.
    for (double x = from; x <= from + 124; x += 15) {
      g.beginFill(HEDGE);
      g.drawCircle(x, GROUND + 8, 10);
      g.endFill();
      g.beginFill(0x5DAE4A);
      g.drawCircle(x - 3, GROUND + 5, 5);
      g.endFill();
      g.beginFill(flowers[k++ % 4]);
      g.drawCircle(x + 3, GROUND + 9, 2.2);
      g.endFill();
    }
  }
}

// x and y are the pane's top left corner; the shutters add 6 on each side, so an 18-wide window
// covers 30. It leaves the line off, so a caller that wants an outline afterwards must set it
// again.
void drawWindow(Graphics& g, double x, double y, double wdt, double h) {
  // Shutters either side, a white frame and an arched pane.
  g.beginFill(EMERALD_DARK);
  g.drawRect(x - 6, y + 4, 6, h - 4);
  g.drawRect(x + wdt, y + 4, 6, h - 4);
  g.endFill();
  g.lineStyle(2, 0xFFFFFF);
  g.beginFill(GLASS);
  g.drawRoundRect(x, y, wdt, h, wdt * 0.9);
  g.endFill();
  g.moveTo(x + wdt / 2, y + 3);
  g.lineTo(x + wdt / 2, y + h);
  g.noLine();
  g.beginFill(0xFFFFFF, 0.45);
  g.drawRect(x + 3, y + h * 0.35, 4, h * 0.4);
  g.endFill();
}

// y is the foot of the posts. Stopping before x1 - 2 keeps the last 3-wide post within the rail:
// between 1016 and 1100 they start at 1019 and end with the one at 1091. The line must be off on
// entry, or the posts get outlines.
void drawBalustrade(Graphics& g, double x0, double x1, double y) {
  g.beginFill(WALL);
  g.drawRect(x0, y - 12, x1 - x0, 3);
  for (double x = x0 + 3; x < x1 - 2; x += 8) g.drawRect(x, y - 10, 3, 10);
  g.endFill();
}

// The wings, main walls and roof use literal numbers mirrored about 1190, such as 1098 and 1282,
// so changing DOOR_X alone would pull the door, flag and steps away from them.
void drawVilla(Graphics& g) {
  g.beginFill(p::SHADOW, 0.18);
  g.drawEllipse(1000, GROUND - 12, 380, 30);
  g.endFill();

  // The two wings with their roof terraces.
  g.lineStyle(2, WALL_EDGE);
  g.beginFill(WALL);
  g.drawRect(1020, 262, 78, GROUND - 262);
  g.drawRect(1282, 262, 78, GROUND - 262);
  g.endFill();
  g.noLine();
  g.beginFill(p::GOLD);
  g.drawRect(1014, 256, 90, 7);
  g.drawRect(1276, 256, 90, 7);
  g.endFill();
  drawBalustrade(g, 1016, 1100, 256);
  drawBalustrade(g, 1280, 1364, 256);
  for (double x : {1034.0, 1066.0, 1298.0, 1330.0}) drawWindow(g, x, 280, 18, 34);

  // The main house under its emerald roof, a flag on top.
  g.lineStyle(2, WALL_EDGE);
  g.beginFill(WALL);
  g.drawRect(1098, 190, 184, GROUND - 190);
  g.endFill();
  g.lineStyle(2, EMERALD_DARK);
  g.beginLinearGradient({{0, EMERALD}, {1, EMERALD_DARK}}, 0, 138, 0, 194);
  g.drawPolygon({1084, 194, 1132, 138, 1248, 138, 1296, 194});
  g.endFill();
  g.lineStyle(1.5, EMERALD_DARK, 0.7);
  for (double y : {152.0, 166.0, 180.0}) {
    // t runs from 0 at the ridge to 1 at the eaves, where the roof is 48 wider on each side: y 166
    // gives t = 0.5, so that line goes from 1108 to 1272.
    double t = (y - 138) / 56;
    g.moveTo(1132 - 48 * t, y);
    g.lineTo(1248 + 48 * t, y);
  }
  g.lineStyle(4, p::GOLD);
  g.moveTo(1132, 138);
  g.lineTo(1248, 138);
  g.lineStyle(2, 0x55606B);
  g.moveTo(DOOR_X, 138);
  g.lineTo(DOOR_X, 100);
  g.noLine();
  g.beginFill(EMERALD);
  g.drawPolygon({DOOR_X, 100, DOOR_X + 24, 107, DOOR_X, 114});
  g.endFill();
  g.beginFill(p::GOLD);
  g.drawCircle(DOOR_X + 9, 107, 2.5);
  g.endFill();
  g.beginFill(p::GOLD);
  g.drawRect(1092, 188, 196, 6);
  g.endFill();
  for (double x : {1112.0, 1250.0}) {
    drawWindow(g, x, 216, 18, 34);
    drawWindow(g, x, 280, 18, 38);
  }

  // The portico: a gable with the emerald, four columns, the balcony door and the front door.
  g.lineStyle(2, WALL_EDGE);
  g.beginFill(0xFFFFFF);
  g.drawPolygon({1144, 216, DOOR_X, 186, 1236, 216});
  g.endFill();
  g.beginFill(0xF3ECDD);
  g.drawRect(1144, 214, 92, 8);
  g.endFill();
  g.noLine();
  g.lineStyle(1.5, 0x1E7A4B);
  g.beginFill(0x43D18A);
  g.drawPolygon({DOOR_X, 196, DOOR_X + 8, 204, DOOR_X, 212, DOOR_X - 8, 204});
  g.endFill();
  g.noLine();
  drawWindow(g, DOOR_X - 11, 232, 22, 36);
  drawBalustrade(g, 1150, 1230, 278);
  g.lineStyle(2, p::WOOD_DARK);
  g.beginFill(p::WOOD);
  // The door reaches 342, 2 below GROUND, where the top step drawn later covers its foot. The
  // columns also come later and overlap its sides by 2.
  g.drawRoundRect(DOOR_X - 14, 294, 28, GROUND - 292, 24);
  g.endFill();
  g.noLine();
  g.beginFill(p::GOLD);
  g.drawCircle(DOOR_X + 7, 320, 2.5);
  g.endFill();
  g.lineStyle(1.5, WALL_EDGE);
  g.beginFill(0xFFFFFF);
  for (double x : {1150.0, 1170.0, 1202.0, 1222.0}) g.drawRect(x, 222, 8, GROUND - 222);
  g.endFill();
  g.noLine();

  // The front steps down to the plaza.
  g.lineStyle(1, STONE_EDGE);
  g.beginFill(0xF1EADB);
  for (int i = 0; i < 3; ++i) g.drawRect(DOOR_X - 26 - i * 6, GROUND + i * 6, 52 + i * 12, 6);
  g.endFill();
  g.noLine();
}

void drawPool(Graphics& g) {
  g.beginFill(0xE6DED0);
  g.drawRoundRect(1388, 296, 124, 62, 22);
  g.endFill();
  g.beginLinearGradient({{0, 0x8FE6F7}, {1, p::WATER_LIGHT}}, 0, 302, 0, 352);
  g.drawRoundRect(1396, 302, 108, 50, 18);
  g.endFill();
  m::drawWaveLines(g, 1408, 318, 84, 8, 0.6);
  m::drawWaveLines(g, 1414, 336, 70, 22, 0.5);
  g.lineStyle(2, 0xC0C8CE);
  for (double x : {1488.0, 1496.0}) {
    g.moveTo(x, 294);
    g.curveTo(x, 286, x + 4, 288);
    g.lineTo(x, 312);
  }
  g.noLine();
  // Two deck chairs with striped towels.
  for (double x : {1398.0, 1436.0}) {
    g.beginFill(p::WOOD);
    // Each point is an offset from x, so the second chair is the first moved by 38.
    g.drawPolygon({x, 376, x + 28, 376, x + 30, 380, x + 2, 380});
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawPolygon({x + 2, 368, x + 22, 368, x + 28, 376, x, 376});
    g.endFill();
    g.beginFill(0xE5533D);
    g.drawRect(x + 8, 368, 5, 8);
    g.endFill();
  }
}

// x and y are the foot of the post. The globe reaches down to y - 26 and so hides the post's top
// at y - 28.
void drawLamp(Graphics& g, double x, double y) {
  g.beginFill(p::SHADOW, 0.15);
  g.drawEllipse(x - 6, y - 2, 12, 5);
  g.endFill();
  g.lineStyle(2.5, 0x3A3F44);
  g.moveTo(x, y);
  g.lineTo(x, y - 28);
  g.noLine();
  g.beginRadialGradient({{0, 0xFFF6C8}, {1, p::GOLD}}, x, y - 31, 5);
  g.drawCircle(x, y - 31, 5);
  g.endFill();
}

void drawYacht(Graphics& g) {
  const double x = 1548, y = 54;
  g.lineStyle(2, 0x9AA5AD);
  g.beginFill(0xFFFFFF);
  g.drawPolygon({x - 30, y, x + 34, y, x + 24, y + 12, x - 24, y + 12});
  g.endFill();
  g.noLine();
  g.beginFill(EMERALD);
  g.drawRect(x - 26, y + 4, 50, 3);
  g.endFill();
  g.lineStyle(2, p::WOOD_DARK);
  g.moveTo(x, y);
  g.lineTo(x, y - 40);
  g.noLine();
  g.beginFill(0xFFF8E8);
  g.drawPolygon({x + 3, y - 38, x + 26, y - 4, x + 3, y - 4});
  g.endFill();
  m::drawWaveLines(g, x - 36, y + 18, 72, 4, 0.7);
}

// The sign over the villa: an emerald ribbon with gold edges.
void drawRibbon(Graphics& g) {
  const double x = DOOR_X, top = 58, h = 40, half = 130;
  g.beginFill(w::shade(EMERALD, -0.35));
  // The tails come first and reach 6 under the ribbon, which then covers their inner ends. The
  // last point of each is the notch, 12 in from the tips and midway between the corners at y 68
  // and 106.
  g.drawPolygon({x - half - 24, top + 10, x - half + 6, top + 10, x - half + 6, top + h + 8, x - half - 24, top + h + 8,
                 x - half - 12, top + h / 2 + 9});
  g.drawPolygon({x + half + 24, top + 10, x + half - 6, top + 10, x + half - 6, top + h + 8, x + half + 24, top + h + 8,
                 x + half + 12, top + h / 2 + 9});
  g.endFill();
  g.lineStyle(3, p::GOLD_DARK);
  g.beginLinearGradient({{0, w::shade(EMERALD, 0.25)}, {1, EMERALD_DARK}}, 0, top, 0, top + h);
  g.drawRoundRect(x - half, top, half * 2, h, 12);
  g.endFill();
  g.noLine();
}

void drawVillaSide(Graphics& g) {
  m::drawIsland(g, VILLA_ISLAND, 26);
  drawYacht(g);
  drawGardenPath(g);
  const double lamps[][2] = {{930, 258}, {1010, 330}, {1102, 372}};
  for (auto& l : lamps) drawLamp(g, l[0], l[1]);
  m::drawTree(g, 980, 160, 30);
  m::drawTree(g, 1410, 170, 30);
  m::drawTree(g, 1488, 226, 24);
  drawVilla(g);
  // Hedges and fountain follow the villa and the path so that they stand before the walls and on
  // the plaza.
  drawHedges(g);
  drawFountain(g);
  drawPool(g);
  m::drawPalm(g, 1532, 300, 52, true);
  m::drawPalm(g, 968, 352, 62);
  m::drawPalm(g, 900, 392, 44);
  m::drawRock(g, 1290, 420, 8);
  m::drawRock(g, 880, 170, 7);
  drawRibbon(g);
}

}  // namespace

void placeVillaSide(rt::MovieClip& map) {
  map.placeShape(1, 1, drawVillaSide);
  // The y of 78 is the ribbon's middle, 58 + 40 / 2, so text and ribbon have to move together.
  map.place(1, 1, "villaName", [] {
    auto name = w::makeShadowText("DOVAVAD UZAVU", w::titleStyle(24, p::TEXT_LIGHT), 240);
    // With both off, neither the text nor its children catch the pointer over the map.
    name->setMouseEnabled(false);
    name->setMouseChildren(false);
    return name;
  }, rt::Placement{DOOR_X, 78});
}

}  // namespace art::villa
