// The park's two aquariums on their wooden cabinets: a planted fresh-water tank
// with gravel and weed, and a salt-water tank with sand and coral, each with a
// stream of bubbles from an air stone. The glass front (highlights, rim and lid
// lamp) is a part of its own, aquariumGlass_mc, so the tank can lay it over the
// fish. The fish pictures are the game's fish drawings, still, one frame per
// species and one inner frame per size.
#include <cmath>
#include <cstdint>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {

namespace pal = art::palette;
using art::widgets::mix;
using art::widgets::shade;

// The water of a tank, in the tank's own coordinates; the fish places the game
// draws lie inside it with room for the largest picture.
struct Tank {
  double x, y, w, h;
  bool salt;
};
constexpr Tank FRESH{0, 80, 90, 72, false};
constexpr Tank SALT{70, 132, 100, 54, true};

// Size of the drawn fish before the picture's own 0.7: the longest species
// (118 px) comes out about 35 px long.
constexpr double FISH_ART_SCALE = 0.42;

constexpr std::uint32_t RIM = 0x2F3B46, RIM_LIGHT = 0x5B6B78, CABINET = 0x8A5A2B;

void drawCabinet(rt::Graphics& g, const Tank& t) {
  const double top = t.y + t.h + 3, l = t.x - 6, w = t.w + 12;
  g.beginFill(pal::SHADOW, 0.22);
  g.drawEllipse(l - 4, top + 14, w + 12, 10);
  g.endFill();
  g.lineStyle(1.5, pal::WOOD_DARK);
  g.beginLinearGradient({{0, shade(CABINET, 0.2)}, {1, shade(CABINET, -0.2)}}, 0, top, 0, top + 18);
  g.drawRoundRect(l, top, w, 18, 3);
  g.endFill();
  g.noLine();
  g.beginFill(pal::WOOD_DARK, 0.35);
  g.drawRect(l + w / 2 - 0.6, top + 3, 1.2, 12);
  g.endFill();
  g.beginFill(pal::GOLD);
  g.drawCircle(l + w / 2 - 5, top + 9, 1.6);
  g.drawCircle(l + w / 2 + 5, top + 9, 1.6);
  g.endFill();
}

void drawWater(rt::Graphics& g, const Tank& t) {
  const std::uint32_t top = t.salt ? 0x8FE3F7 : 0xB8EBD2, bottom = t.salt ? pal::WATER_MID : 0x2E8A6A;
  g.beginLinearGradient({{0, top}, {0.6, mix(top, bottom, 0.6)}, {1, bottom}}, 0, t.y, 0, t.y + t.h);
  g.drawRect(t.x, t.y, t.w, t.h);
  g.endFill();
  // Light falling in from the lamp.
  for (int i = 0; i < 3; ++i) {
    const double x = t.x + 10 + i * t.w / 3.2;
    g.beginFill(0xFFFFFF, 0.09);
    g.drawPolygon({x, t.y, x + 9, t.y, x + 22, t.y + t.h, x + 6, t.y + t.h});
    g.endFill();
  }
}

void drawPebbles(rt::Graphics& g, const Tank& t) {
  const double floor = t.y + t.h - 9;
  g.beginLinearGradient({{0, t.salt ? pal::SAND : 0xA08A66}, {1, t.salt ? pal::SAND_SHADE : 0x6E5E44}}, 0, floor,
                        0, t.y + t.h);
  g.moveTo(t.x, floor + 2);
  g.curveTo(t.x + t.w * 0.3, floor - 3, t.x + t.w * 0.6, floor + 1);
  g.curveTo(t.x + t.w * 0.85, floor + 3, t.x + t.w, floor - 1);
  g.lineTo(t.x + t.w, t.y + t.h);
  g.lineTo(t.x, t.y + t.h);
  g.endFill();
  const std::uint32_t stones[] = {0xC9B48A, 0x8E7A5A, 0xE6D6B0, 0x7A8A8E};
  for (int i = 0; i < 16; ++i) {
    const double x = t.x + 3 + std::fmod(i * 23.7, t.w - 6), y = floor + 3 + std::fmod(i * 3.1, 5);
    g.beginFill(t.salt ? mix(pal::SAND, 0xFFFFFF, 0.4) : stones[i % 4], 0.9);
    g.drawEllipse(x, y, 3.4, 2.2);
    g.endFill();
  }
  if (t.salt) {  // a shell and a starfish on the sand
    g.lineStyle(1, 0xC98A6A);
    g.beginFill(0xFFE0CC);
    g.moveTo(t.x + 20, t.y + t.h - 3);
    g.curveTo(t.x + 24, t.y + t.h - 12, t.x + 28, t.y + t.h - 3);
    g.lineTo(t.x + 20, t.y + t.h - 3);
    g.endFill();
    g.noLine();
    g.beginFill(0xFF8C5A);
    art::widgets::drawStar(g, t.x + t.w - 16, t.y + t.h - 5, 5, 2);
    g.endFill();
  }
}

void drawRock(rt::Graphics& g, double x, double y, double w, double h) {
  g.lineStyle(1, shade(pal::ROCK, -0.4), 0.8);
  g.beginLinearGradient({{0, shade(pal::ROCK, 0.2)}, {1, shade(pal::ROCK, -0.3)}}, 0, y - h, 0, y);
  g.moveTo(x, y);
  g.curveTo(x + w * 0.1, y - h, x + w * 0.55, y - h);
  g.curveTo(x + w, y - h * 0.8, x + w, y);
  g.lineTo(x, y);
  g.endFill();
  g.noLine();
}

// Fresh water: tall weed swaying a little, each blade a curve with leaves.
void drawWeed(rt::Graphics& g, double x, double floor, double height, double lean, std::uint32_t colour) {
  g.lineStyle(2.2, colour);
  g.moveTo(x, floor);
  g.curveTo(x + lean, floor - height * 0.5, x + lean * 0.3, floor - height);
  g.noLine();
  for (int i = 1; i <= 3; ++i) {
    const double f = i / 4.0, cx = x + lean * f * 1.2, cy = floor - height * f;
    g.beginFill(shade(colour, 0.15), 0.95);
    g.drawEllipse(cx - (i % 2 ? 9 : 0), cy - 2.5, 9, 5);
    g.endFill();
  }
}

// Salt water: a branching coral.
void drawCoral(rt::Graphics& g, double x, double floor, double s, std::uint32_t colour) {
  g.lineStyle(3.2 * s, colour);
  g.moveTo(x, floor);
  g.lineTo(x, floor - 12 * s);
  g.moveTo(x, floor - 8 * s);
  g.curveTo(x - 8 * s, floor - 10 * s, x - 9 * s, floor - 18 * s);
  g.moveTo(x, floor - 10 * s);
  g.curveTo(x + 8 * s, floor - 12 * s, x + 8 * s, floor - 21 * s);
  g.moveTo(x, floor - 12 * s);
  g.lineTo(x + 1 * s, floor - 20 * s);
  g.noLine();
  g.beginFill(shade(colour, 0.3));
  for (auto [dx, dy] : {std::pair{-9.0, -18.0}, {8.0, -21.0}, {1.0, -20.0}}) g.drawCircle(x + dx * s, floor + dy * s, 1.8 * s);
  g.endFill();
}

void drawPlants(rt::Graphics& g, const Tank& t) {
  const double floor = t.y + t.h - 5;
  if (t.salt) {
    drawRock(g, t.x + t.w * 0.55, floor, 26, 14);
    drawCoral(g, t.x + 12, floor, 1.1, 0xFF7F6F);
    drawCoral(g, t.x + t.w * 0.45, floor, 0.8, 0xB57BFF);
    drawCoral(g, t.x + t.w - 10, floor, 1.0, 0xFFB03A);
    // An anemone on the rock.
    g.beginFill(0xFF9ACD);
    for (int i = 0; i < 7; ++i) g.drawEllipse(t.x + t.w * 0.55 + 5 + i * 2.4, floor - 20 + std::abs(i - 3) * 1.2, 2, 7);
    g.endFill();
  } else {
    drawRock(g, t.x + t.w * 0.35, floor, 24, 15);
    drawWeed(g, t.x + 8, floor, t.h * 0.85, 6, 0x3E9E4A);
    drawWeed(g, t.x + 15, floor, t.h * 0.6, -4, 0x4FB45A);
    drawWeed(g, t.x + t.w - 12, floor, t.h * 0.9, -7, 0x3E9E4A);
    drawWeed(g, t.x + t.w - 20, floor, t.h * 0.5, 5, 0x67C25E);
    drawWeed(g, t.x + t.w * 0.55, floor, t.h * 0.45, 3, 0x4FB45A);
  }
}

void drawBubbles(rt::Graphics& g, const Tank& t) {
  const double x = t.x + t.w - (t.salt ? 30 : 28), floor = t.y + t.h - 6;
  g.beginFill(0x6E7A84);
  g.drawRoundRect(x - 4, floor - 2, 8, 4, 2);
  g.endFill();
  for (int i = 0; i < 7; ++i) {
    const double by = floor - 6 - i * (t.h - 14) / 7.0, bx = x + std::sin(i * 1.9) * 3, r = 1.4 + (i % 3) * 0.7;
    g.lineStyle(0.8, 0xFFFFFF, 0.85);
    g.beginFill(0xFFFFFF, 0.25);
    g.drawCircle(bx, by, r);
    g.endFill();
    g.noLine();
    g.beginFill(0xFFFFFF, 0.9);
    g.drawCircle(bx - r * 0.35, by - r * 0.35, r * 0.3);
    g.endFill();
  }
}

// The glass front: a rim all round, a lid with its lamp, and two highlights.
void drawGlass(rt::Graphics& g, const Tank& t) {
  g.beginFill(0xFFFFFF, 0.22);
  g.drawPolygon({t.x + 5, t.y + 4, t.x + 15, t.y + 4, t.x + 5, t.y + t.h * 0.7});
  g.endFill();
  g.beginFill(0xFFFFFF, 0.14);
  g.drawPolygon({t.x + 20, t.y + 4, t.x + 25, t.y + 4, t.x + 8, t.y + t.h * 0.85, t.x + 6, t.y + t.h * 0.8});
  g.endFill();
  g.beginFill(0xE9FBFF, 0.3);
  g.drawRect(t.x, t.y, t.w, 3);  // the water line
  g.endFill();
  g.lineStyle(3, RIM);
  g.drawRect(t.x, t.y - 2, t.w, t.h + 2);
  g.noLine();
  g.beginLinearGradient({{0, RIM_LIGHT}, {1, RIM}}, 0, t.y - 10, 0, t.y - 2);
  g.drawRoundRect(t.x - 4, t.y - 10, t.w + 8, 9, 3);
  g.endFill();
  g.beginFill(0xFFF3A0, 0.9);
  g.drawRoundRect(t.x + t.w / 2 - 12, t.y - 7, 24, 3, 1.5);
  g.endFill();
  g.beginFill(RIM);
  g.drawRect(t.x - 3, t.y + t.h - 1, t.w + 6, 4);
  g.endFill();
}

void paintTank(rt::MovieClip& mc, const Tank& t) {
  mc.setTotalFrames(1);
  mc.placeShape(1, 1, [t](rt::Graphics& g) {
    drawCabinet(g, t);
    drawWater(g, t);
    drawPlants(g, t);
    drawPebbles(g, t);
    drawBubbles(g, t);
  });
  mc.place(1, 1, "aquariumGlass_mc", [t] {
    auto glass = std::make_shared<rt::MovieClip>();
    glass->placeShape(1, 1, [t](rt::Graphics& g) { drawGlass(g, t); });
    glass->gotoAndStop(1);
    return glass;
  });
  mc.gotoAndStop(1);
}

void paintAquariumFish(rt::MovieClip& mc) {
  mc.setTotalFrames(1);
  mc.place(1, 1, "fish_mc", [] {
    auto species = std::make_shared<rt::MovieClip>();
    species->setTotalFrames(art::FISH_SPECIES);
    art::placeFishPictures(*species, 1, false, FISH_ART_SCALE, false);
    species->gotoAndStop(1);
    return species;
  });
  mc.gotoAndStop(1);
}

}  // namespace

RT_REGISTER_ART("market.VidaDurivAquarium", [](rt::MovieClip& mc) { paintTank(mc, FRESH); });
RT_REGISTER_ART("market.VidaDurivAquarium2", [](rt::MovieClip& mc) { paintTank(mc, SALT); });
RT_REGISTER_ART("market.AquariumFish", paintAquariumFish);
