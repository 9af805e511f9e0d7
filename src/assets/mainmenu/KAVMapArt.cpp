// The island map: sea, the island with its path, the seven places (each a
// button), lock covers, the explorer figures and walkers, the status buttons,
// the bridge and the villa side beyond x 800.
#include <cmath>
#include <numbers>

#include "assets/common/Palette.hpp"
#include "assets/mainmenu/ExplorerArt.hpp"
#include "assets/mainmenu/IslandLayout.hpp"
#include "assets/mainmenu/MenuArt.hpp"
#include "assets/mainmenu/VillaSideArt.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

namespace {

namespace p = art::palette;
namespace m = art::menu;
namespace isl = art::island;
using rt::Graphics;

// Fills the full 1600 wide map, so the villa side lies on the same water as the island.
void drawSea(Graphics& g) {
  g.beginLinearGradient({{0, p::WATER_LIGHT}, {0.55, p::WATER_MID}, {1, p::WATER_DEEP}}, 0, 0, 0, 480);
  g.drawRect(0, 0, isl::MAP_WIDTH, isl::MAP_HEIGHT);
  g.endFill();
  for (int row = 0; row < 9; ++row)
    m::drawWaveLines(g, 0, 30 + row * 52, isl::MAP_WIDTH, row * 17.0, 0.35);
}

// The coast as x, y pairs, clockwise on screen from the north-west. The bridge in drawBridgeGate
// starts at x 748 to meet the shore between (745, 170) and (760, 300), so move them together.
const std::vector<double> ISLAND = {70, 150, 150, 60, 330, 70, 480, 40, 640, 80, 745, 170, 760, 300,
                                    690, 420, 520, 470, 300, 468, 120, 440, 40, 330};

// Because the points come from walkerPoint, a waypoint moved in IslandLayout.cpp moves the trail
// with it. Every third frame is sampled, so a bend that falls between samples is cut slightly.
void drawPath(Graphics& g) {
  // The trail: a broad sandy band with a lighter middle, sampled from the walker loop.
  for (int pass = 0; pass < 2; ++pass) {
    // The whole dark band is drawn before the light one; the difference of 15 - 8 leaves an edge
    // of 3.5 on each side, with no dark joints across the middle.
    g.lineStyle(pass == 0 ? 15 : 8, pass == 0 ? p::SAND_SHADE : p::SAND, 1);
    // The last frame is the market, where the loop closes, so it serves as both start and end of
    // the line.
    auto a = isl::walkerPoint(true, isl::WALKER_FRAMES);
    g.moveTo(a.x, a.y);
    for (int f = 3; f <= isl::WALKER_FRAMES; f += 3) {
      auto b = isl::walkerPoint(true, f);
      g.lineTo(b.x, b.y);
    }
    g.lineTo(a.x, a.y);
  }
  g.noLine();
}

void drawScenery(Graphics& g) {
  // Hills, trees and rocks away from the places.
  g.beginFill(p::GRASS_SHADE, 0.55);
  g.drawEllipse(250, 230, 210, 90);
  g.endFill();
  g.beginFill(0x8FD46B, 0.6);
  g.drawEllipse(270, 238, 150, 50);
  g.endFill();
  // Each entry is x, y and size. The tree at (560, 200) is not listed because paintKAVMap makes it
  // a button of its own.
  const double trees[][3] = {{300, 250, 28}, {345, 262, 24}, {390, 246, 30}, {262, 276, 22}, {600, 110, 24},
                             {520, 250, 26}, {548, 300, 22}, {470, 300, 20}, {700, 360, 24}, {220, 430, 20},
                             {560, 420, 22}, {660, 130, 20}};
  for (auto& t : trees) m::drawTree(g, t[0], t[1], t[2]);
  m::drawPalm(g, 300, 86, 34);
  m::drawPalm(g, 640, 410, 30, true);
  m::drawRock(g, 705, 200, 10);
  m::drawRock(g, 90, 390, 9);
  m::drawRock(g, 520, 450, 8);
}

// ---- the places ----

void drawBeach(Graphics& g) {
  // Like the other place drawings, this uses map coordinates, so its button is placed without an
  // offset. The hit rectangle in PLACE_ART is written separately and has to follow when the
  // drawing moves.
  g.beginFill(0xF7E6B5);
  g.drawEllipse(180, 100, 118, 60);
  g.endFill();
  // Umbrella and towel.
  g.beginFill(0xE5533D);
  g.drawRect(252, 142, 26, 12);
  g.endFill();
  g.lineStyle(2, p::WOOD_DARK);
  g.moveTo(262, 150);
  g.lineTo(262, 120);
  g.noLine();
  g.beginFill(p::BUTTON_RED);
  g.moveTo(240, 122);
  g.curveTo(262, 96, 284, 122);
  g.lineTo(240, 122);
  g.endFill();
  g.beginFill(p::TEXT_LIGHT);
  g.moveTo(255, 122);
  g.curveTo(262, 100, 269, 122);
  g.lineTo(255, 122);
  g.endFill();
  // Jetty towards the ship.
  g.beginFill(p::WOOD);
  // Runs from the shore at about (209, 124), next to the beach's standing spot, to the ship's
  // hull. The figure for place 7 walks along it.
  g.drawPolygon({204, 128, 214, 120, 168, 84, 160, 90});
  g.endFill();
  g.lineStyle(1, p::WOOD_DARK, 0.7);
  for (int i = 0; i < 6; ++i) {
    // Moves both plank ends along the jetty's two long sides: t = 0 is the shore edge, and t = 1
    // would be the far edge at (160, 90) and (168, 84). The last plank is at t = 5/6.
    double t = i / 6.0;
    g.moveTo(204 - 44 * t, 128 - 38 * t);
    g.lineTo(214 - 46 * t, 120 - 36 * t);
  }
  g.noLine();
}

void drawShip(Graphics& g) {
  // The whole ship hangs on this point, but isl::SHIP_DECK at (152, 74) and the ship's hit
  // rectangle are separate numbers; moving the ship means changing all three.
  const double x = 150, y = 74;
  g.beginFill(p::SHADOW, 0.2);
  g.drawEllipse(x - 56, y + 6, 112, 14);
  g.endFill();
  g.lineStyle(2, p::WOOD_DARK);
  g.beginLinearGradient({{0, 0x9C3B2A}, {1, 0x6A2419}}, x, y - 6, x, y + 14);
  g.moveTo(x - 52, y - 6);
  g.lineTo(x + 52, y - 6);
  g.lineTo(x + 38, y + 14);
  g.lineTo(x - 40, y + 14);
  g.lineTo(x - 52, y - 6);
  g.endFill();
  g.noLine();
  g.beginFill(p::TEXT_LIGHT);
  g.drawRect(x - 46, y - 4, 92, 4);
  g.endFill();
  g.lineStyle(3, p::WOOD_DARK);
  g.moveTo(x + 4, y - 6);
  g.lineTo(x + 4, y - 62);
  g.noLine();
  g.beginFill(0xFFF8E8);
  g.moveTo(x + 8, y - 58);
  g.curveTo(x + 40, y - 36, x + 10, y - 12);
  g.lineTo(x + 8, y - 58);
  g.endFill();
  g.beginFill(0xF3ECDD);
  g.moveTo(x, y - 54);
  g.curveTo(x - 30, y - 34, x - 2, y - 14);
  g.lineTo(x, y - 54);
  g.endFill();
  g.beginFill(p::BUTTON_RED);
  g.drawPolygon({x + 4, y - 62, x + 20, y - 58, x + 4, y - 54});
  g.endFill();
}

void drawShop(Graphics& g) {
  // The middle of the wall's foot; the walkers' path passes just below it at (450, 100).
  const double x = 452, y = 96;
  g.beginFill(p::SHADOW, 0.2);
  g.drawEllipse(x - 44, y - 6, 88, 14);
  g.endFill();
  // This outline stays in force through wall, roof, door and windows, until noLine ends it.
  g.lineStyle(2, p::WOOD_DARK);
  g.beginFill(0xE9D3A8);
  g.drawRect(x - 36, y - 44, 72, 44);
  g.endFill();
  g.beginFill(p::BUTTON_BLUE);
  g.drawPolygon({x - 44, y - 42, x, y - 70, x + 44, y - 42});
  g.endFill();
  g.beginFill(p::WOOD);
  g.drawRect(x - 9, y - 24, 18, 24);
  g.endFill();
  g.beginFill(0xBFEBFF);
  g.drawRect(x - 30, y - 34, 14, 12);
  g.drawRect(x + 16, y - 34, 14, 12);
  g.endFill();
  g.noLine();
  // A fishing rod leaning on the wall.
  g.lineStyle(2, p::WOOD_DARK);
  g.moveTo(x + 40, y);
  g.lineTo(x + 56, y - 52);
  // Changing the style leaves the pen at the rod's tip, so the thin fishing line hangs from there
  // without a moveTo.
  g.lineStyle(1, 0x333333, 0.7);
  g.curveTo(x + 64, y - 30, x + 60, y - 12);
  g.noLine();
}

void drawLake(Graphics& g) {
  g.beginFill(p::SAND_SHADE, 0.6);
  g.drawEllipse(652, 236, 112, 76);
  g.endFill();
  // The light centre at (700, 266) lies a little up and left of the ellipse's own centre at (708,
  // 273).
  g.beginRadialGradient({{0, p::WATER_LIGHT}, {1, p::WATER_MID}}, 700, 266, 60);
  g.drawEllipse(658, 240, 100, 66);
  g.endFill();
  m::drawWaveLines(g, 672, 262, 70, 10, 0.6);
  m::drawWaveLines(g, 680, 282, 50, 30, 0.5);
  // Reeds and a lily pad.
  g.lineStyle(2, p::GRASS_SHADE);
  for (double rx : {664.0, 669.0, 674.0}) {
    g.moveTo(rx, 286);
    g.lineTo(rx - 2, 268);
  }
  g.noLine();
  g.beginFill(0x4F9A3C);
  g.drawEllipse(722, 250, 18, 9);
  g.endFill();
}

void drawMarket(Graphics& g) {
  const std::uint32_t awnings[] = {p::BUTTON_RED, p::BUTTON, p::BUTTON_GREEN};
  for (int i = 0; i < 3; ++i) {
    // The stalls start at x 344, 400 and 456; y is the foot of the counters.
    double x = 344 + i * 56, y = 430;
    g.beginFill(p::SHADOW, 0.2);
    g.drawEllipse(x - 4, y - 4, 56, 12);
    g.endFill();
    g.lineStyle(1.5, p::WOOD_DARK);
    g.beginFill(p::WOOD);
    g.drawRect(x, y - 20, 48, 20);
    g.endFill();
    // The fill has ended by now, so the two posts are bare outlines.
    g.drawRect(x + 2, y - 40, 3, 20);
    g.drawRect(x + 43, y - 40, 3, 20);
    g.noLine();
    for (int s = 0; s < 4; ++s) {
      // Even stripes take the stall's colour, odd ones the light one. Four stripes of 13.5 make an
      // awning 54 wide, which overhangs the 48 wide counter by 3 on each side.
      g.beginFill(s % 2 ? p::TEXT_LIGHT : awnings[i]);
      g.drawPolygon({x - 3 + s * 13.5, y - 48, x + 10.5 + s * 13.5, y - 48, x + 10.5 + s * 13.5, y - 38,
                     x - 3 + s * 13.5, y - 38});
      g.endFill();
    }
    // Fish on the counter.
    g.beginFill(0x9FD6E8);
    g.drawEllipse(x + 8, y - 24, 14, 6);
    g.drawEllipse(x + 26, y - 24, 14, 6);
    g.endFill();
  }
}

void drawRiver(Graphics& g) {
  // A river from the hills to the western shore, with a footbridge on the path.
  g.lineStyle(26, p::WATER_MID);
  g.moveTo(210, 330);
  g.cubicCurveTo(170, 300, 120, 320, 70, 300);
  g.lineTo(30, 292);
  g.lineStyle(14, p::WATER_LIGHT);
  g.moveTo(210, 330);
  g.cubicCurveTo(170, 300, 120, 320, 70, 300);
  g.lineTo(30, 292);
  g.noLine();
  g.lineStyle(2, p::WOOD_DARK);
  g.beginFill(p::WOOD);
  // Covers x 116 to 142 and y 286 to 316, so that the river stop at (128, 290) in IslandLayout.cpp
  // falls on the planks.
  g.drawRoundRect(116, 286, 26, 30, 4);
  g.endFill();
  g.noLine();
  g.lineStyle(1, p::WOOD_DARK, 0.6);
  for (int i = 1; i < 5; ++i) {
    g.moveTo(116, 286 + i * 6);
    g.lineTo(142, 286 + i * 6);
  }
  g.noLine();
}

void drawLiveWell(Graphics& g) {
  for (int i = 0; i < 2; ++i) {
    // Two tubs, at x 72 and 102, under one roof that is drawn after them.
    double x = 72 + i * 30, y = 196;
    g.lineStyle(2, p::WOOD_DARK);
    g.beginFill(p::WOOD);
    g.drawRoundRect(x, y, 28, 24, 4);
    g.endFill();
    g.noLine();
    g.beginFill(p::WATER_LIGHT);
    g.drawEllipse(x + 3, y + 2, 22, 8);
    g.endFill();
    g.beginFill(0xF28C28);
    g.drawEllipse(x + 9, y + 4, 9, 4);
    g.endFill();
  }
  g.lineStyle(2, p::WOOD_DARK);
  g.beginFill(0x3E9BE0);
  g.drawPolygon({66, 196, 103, 176, 138, 196});
  g.endFill();
  g.noLine();
}

// A creek from the lake to the east shore with a little arched footbridge.
void drawCreekBridge(Graphics& g) {
  // Two strokes over one course again, for a dark edge and a light middle. The creek belongs to
  // the bridge button's picture, although that button's hit rectangle takes in only the part
  // around the footbridge.
  g.lineStyle(10, p::WATER_MID);
  g.moveTo(716, 300);
  g.curveTo(730, 330, 768, 352);
  g.lineStyle(4, p::WATER_LIGHT);
  g.moveTo(716, 300);
  g.curveTo(730, 330, 768, 352);
  g.noLine();
  g.lineStyle(2, p::WOOD_DARK);
  g.beginFill(p::WOOD);
  g.moveTo(722, 344);
  g.curveTo(736, 326, 750, 336);
  g.lineTo(748, 342);
  g.curveTo(736, 334, 726, 348);
  g.lineTo(722, 344);
  g.endFill();
  g.noLine();
}

// What the map needs for one place. The hit rectangle serves both the button and its lock cover,
// and the sign's position also goes into the extra area given to both, so the label belongs to the
// place too.
struct PlaceArt {
  const char* button;
  const char* lock;  // "" when the place has no lock cover
  void (*draw)(Graphics&);
  rt::Rect hit;
  const char* label;
  rt::Point sign;
};

// Indexed by PlaceId. Entry 0 is empty and its pointers are null, so loops over the table start at
// 1. The table lives as long as the program, which lets the lambdas in paintKAVMap hold references
// to its entries.
const PlaceArt PLACE_ART[8] = {
    {},
    {"beach_btn", "lockedBeach_btn", drawBeach, {194, 98, 104, 62}, "BEACH", {286, 176}},
    {"equipmentShop_btn", "", drawShop, {400, 22, 112, 82}, "SHOP", {402, 118}},
    {"lake_btn", "lockedLake_btn", drawLake, {650, 232, 114, 82}, "LAKE", {700, 232}},
    {"market_btn", "", drawMarket, {334, 378, 136, 62}, "MARKET", {300, 430}},
    {"river_btn", "lockedRiver_btn", drawRiver, {32, 282, 150, 50}, "RIVER", {60, 362}},
    {"livewell_btn", "", drawLiveWell, {62, 172, 80, 54}, "LIVE WELL", {62, 250}},
    {"ship_btn", "lockedShip_btn", drawShip, {94, 10, 114, 80}, "SHIP", {100, 110}},
};

// ---- the explorer figures ----

double ease(double t) { return t * t * (3 - 2 * t); }

// t is not clamped, so callers keep it within 0 to 1. The ease curve above keeps both ends fixed
// and slows near them: 0.25 becomes 0.156 and 0.5 stays 0.5.
rt::Point lerp(rt::Point a, rt::Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Frames 1..T/2 walk from the path to the place; T/2+1..T walk back.
art::explorer::PoseAt inAndOut(rt::Point from, rt::Point to, int frames) {
  // With 40 frames, half is 20: frame 1 is at the path, frames 20 and 21 are both at the place,
  // and frame 40 is back on the path, so the loop has no jump.
  const int half = frames / 2;
  // Captures by copy, since the returned function is called after the arguments are gone.
  return [=](int f) {
    art::explorer::Pose pose;
    if (f <= half) {
      // The lower bound of 1 avoids a division by zero when a half has a single frame, as with
      // frames = 2.
      pose.at = lerp(from, to, ease(double(f - 1) / std::max(1, half - 1)));
      // Only a smaller x counts as left. The market's spot is straight below its path at x 400, so
      // he faces right both ways there.
      pose.facingLeft = to.x < from.x;
    } else {
      pose.at = lerp(to, from, ease(double(f - half - 1) / std::max(1, frames - half - 1)));
      pose.facingLeft = from.x < to.x;
    }
    return pose;
  };
}

// Poses are in map coordinates, so the clip itself has to stay at the map's origin; paintKAVMap
// places it without an offset.
std::shared_ptr<rt::DisplayObject> makePlaceFigure(int place) {
  auto mc = std::make_shared<rt::MovieClip>();
  const auto& spot = isl::place(place);
  if (place == 5) {
    // On the footbridge: he slows, stops to wave at the water, and sets off again.
    const int frames = spot.figureFrames;
    for (int f = 1; f <= frames; ++f) {
      // Distance from the middle of the clip, 0 there and about 1 at the ends. With 41 frames the
      // pause at mid <= 0.35 covers frames 14 to 27.
      double mid = std::abs(f - frames / 2.0) / (frames / 2.0);
      // Outside the pause he steps on the spot, one stride in 8 frames; phase 0 in the pause puts
      // his legs together.
      double phase = mid > 0.35 ? std::fmod(f / 8.0, 1.0) : 0;
      // Keeps the arm between 0 and 1. A full wave takes 2 * pi / 0.9, about 7 frames, so he waves
      // twice in the pause.
      double wave = mid <= 0.35 ? 0.5 + 0.5 * std::sin(f * 0.9) : 0;
      // One shape for each frame, all at the same point; the pose is copied into the lambda
      // because it changes with every turn of the loop.
      mc->placeShape(f, f, [phase, wave](Graphics& g) { art::explorer::drawExplorer(g, phase, wave); },
                     rt::Placement{spot.spot.x, spot.spot.y, 1.3, 1.3});
    }
  } else {
    // The ship is reached from the beach's standing spot at the jetty, the others from the point
    // where the walkers pass.
    rt::Point from = place == 7 ? isl::place(1).spot : spot.path;
    art::explorer::buildMovingFigure(*mc, spot.figureFrames, inAndOut(from, spot.spot, spot.figureFrames));
  }
  return mc;
}

std::shared_ptr<rt::DisplayObject> makeWalker(bool right) {
  auto mc = std::make_shared<rt::MovieClip>();
  // Position and direction come from the same frame number, so the clip's frames line up with the
  // frame tables in IslandLayout.hpp, such as 97 for the right walker at the river.
  art::explorer::buildMovingFigure(*mc, isl::WALKER_FRAMES, [right](int f) {
    return art::explorer::Pose{isl::walkerPoint(right, f), isl::walkerFacesLeft(right, f)};
  });
  // The stride keeps going whatever the walker's own playhead does.
  if (auto cycle = mc->getChild<rt::MovieClip>("explorer_mc")) cycle->play();
  return mc;
}

// ---- buttons of the map ----

void iconPerson(Graphics& g) {
  // The icons are drawn around (0, 0), which becomes the middle of the button's face.
  g.beginFill(p::TEXT_LIGHT);
  g.drawCircle(0, -7, 6);
  g.drawRoundRect(-9, 1, 18, 10, 5);
  g.endFill();
}
void iconBag(Graphics& g) {
  g.lineStyle(3, p::TEXT_LIGHT);
  g.moveTo(-10, 10);
  g.lineTo(10, -12);
  g.noLine();
  g.beginFill(p::TEXT_LIGHT);
  g.drawRoundRect(-10, -4, 12, 14, 3);
  g.endFill();
}
void iconScroll(Graphics& g) {
  g.beginFill(0xFFF4DC);
  g.drawRoundRect(-9, -11, 18, 22, 3);
  g.endFill();
  g.beginFill(p::BUTTON_RED);
  g.drawRect(-2, -7, 4, 10);
  g.drawCircle(0, 7, 2.2);
  g.endFill();
}
void iconArrowLeft(Graphics& g) {
  g.beginFill(p::TEXT_LIGHT);
  g.drawPolygon({-12, 0, 0, -11, 0, -4, 11, -4, 11, 4, 0, 4, 0, 11});
  g.endFill();
}
void iconStar(Graphics& g) {
  std::vector<double> xy;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart, alternate between radius 12 and 5. The first is at -90
    // degrees, so a point is straight up at (0, -12).
    double r = i % 2 ? 5 : 12, a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    xy.push_back(std::cos(a) * r);
    xy.push_back(std::sin(a) * r);
  }
  g.beginFill(p::GOLD);
  g.drawPolygon(xy);
  g.endFill();
}

void drawBridgeGate(Graphics& g) {
  // The long bridge from the island's east shore to the villa island.
  g.lineStyle(2, p::WOOD_DARK);
  g.beginFill(p::WOOD);
  // Runs from the island at x 748 past the edge at x 800 to 846 on the villa side, so each half of
  // the map shows part of it.
  g.drawRect(748, 226, 98, 22);
  g.endFill();
  g.noLine();
  g.lineStyle(1, p::WOOD_DARK, 0.6);
  for (int i = 1; i < 10; ++i) {
    g.moveTo(748 + i * 10, 226);
    g.lineTo(748 + i * 10, 248);
  }
  g.lineStyle(3, p::WOOD_DARK);
  g.moveTo(748, 222);
  g.lineTo(846, 222);
  g.moveTo(748, 252);
  g.lineTo(846, 252);
  g.noLine();
  // The gate with its sign.
  g.lineStyle(2, p::WOOD_DARK);
  g.beginFill(0x8A5A2B);
  g.drawRect(744, 204, 8, 50);
  g.drawRect(778, 204, 8, 50);
  g.endFill();
  g.beginFill(p::GOLD);
  g.drawRoundRect(736, 194, 58, 16, 4);
  g.endFill();
  g.noLine();
}

// Builds the map from back to front on one frame, and the order of the calls is the stacking
// order: ground, places with their signs, locks, figures, icon buttons, blocker.
void paintKAVMap(rt::MovieClip& map) {
  map.placeShape(1, 1, drawSea);
  // One shape holds all the ground; the coast comes first because the trail and trees lie on it.
  map.placeShape(1, 1, [](Graphics& g) {
    m::drawIsland(g, ISLAND, 24);
    drawPath(g);
    drawScenery(g);
  });
  art::villa::placeVillaSide(map);

  // The ship stays moored when its button hides (while the explorer is aboard).
  map.placeShape(1, 1, drawShip);
  for (int place = 1; place <= 7; ++place) {
    const auto& a = PLACE_ART[place];
    // a refers to an entry of PLACE_ART, not to a loop local, so the reference stays good after
    // the loop.
    map.place(1, 1, a.button, [&a] { return m::makeDrawnButton(a.draw, a.hit, {m::signArea(a.label, a.sign)}); });
    map.place(1, 1, "", [&a] { return m::makeSign(a.label); }, rt::Placement{a.sign.x, a.sign.y});
  }
  map.place(1, 1, "bridge_btn", [] { return m::makeDrawnButton(drawCreekBridge, {716, 322, 40, 34}); });
  // A tree of the scenery that can be clicked, drawn in map coordinates like the places.
  map.place(1, 1, "oakhorn_btn", [] {
    return m::makeDrawnButton([](Graphics& g) { m::drawTree(g, 560, 200, 46); }, {530, 130, 60, 72});
  });
  map.place(1, 1, "lockedBridge_btn", [] { return m::makeDrawnButton(drawBridgeGate, {734, 192, 112, 64}); });
  for (int place = 1; place <= 7; ++place) {
    const auto& a = PLACE_ART[place];
    // A second loop puts the covers above all place buttons and signs. An empty lock string, as
    // for the shop, market and live well, gives no cover.
    if (*a.lock) map.place(1, 1, a.lock, [&a] { return m::makeLockCover(a.hit, {m::signArea(a.label, a.sign)}); });
  }

  // Figures: one per place, an unused eighth, and the two walkers.
  for (int place = 1; place <= 8; ++place) {
    // place is captured by value because the loop changes it.
    map.place(1, 1, "explorer" + std::to_string(place) + "_mc", [place] {
      if (place <= 7) return makePlaceFigure(place);
      auto spare = std::make_shared<rt::MovieClip>();
      // Stands still at the market's spot on both frames, so explorer8_mc exists like the other
      // seven.
      art::explorer::buildMovingFigure(*spare, 2, [](int) { return art::explorer::Pose{isl::place(4).spot}; });
      // The cast gives both returns of the lambda one type, which its deduced return type
      // requires.
      return std::static_pointer_cast<rt::DisplayObject>(spare);
    });
  }
  // The walkers are placed after the figures at the places and so pass in front of them.
  map.place(1, 1, "rightExplorer_mc", [] { return makeWalker(true); });
  map.place(1, 1, "leftExplorer_mc", [] { return makeWalker(false); });

  // The player's buttons along the bottom right, and the villa side's two.
  m::placeIconButtons(map, {{"playerStatus_btn", 548, 436, p::BUTTON_GREEN, iconPerson, "STATUS"},
                            {"equipmentStatus_btn", 612, 436, p::BUTTON_BLUE, iconBag, "GEAR"},
                            {"questStatus_btn", 676, 436, p::BUTTON, iconScroll, "QUESTS"},
                            {"moreGames_btn", 740, 436, p::BUTTON_RED, m::iconPlus, "GAMES"}},
                      48);
  map.place(1, 1, "back_btn", [] { return m::makeIconButton(52, p::BUTTON_BLUE, iconArrowLeft, "ISLAND"); },
            rt::Placement{862, 56});
  map.place(1, 1, "tarvickPromo_btn", [] { return m::makeIconButton(56, p::BUTTON_GREEN, iconStar, "DEVELOPER"); },
            rt::Placement{1520, 420});

  // The blocker: clear, over the whole map and its drawn buttons.
  map.place(1, 1, "alphaBlocker_mc", [] {
    auto blocker = std::make_shared<rt::MovieClip>();
    // Alpha 0 leaves the map visible; what counts is the rectangle's extent. Being placed last, it
    // also lies over the figures and icon buttons, so anything added after it would not be
    // covered.
    blocker->graphics().beginFill(0x000000, 0.0);
    blocker->graphics().drawRect(0, 0, isl::MAP_WIDTH, isl::MAP_HEIGHT);
    blocker->graphics().endFill();
    return blocker;
  });
}

}  // namespace

// paintKAVMap is local to this file through the unnamed namespace, so its registration has to stay
// here.
RT_REGISTER_ART("mainmenu.KAVMap", paintKAVMap);
