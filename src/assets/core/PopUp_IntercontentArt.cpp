// The wipe panel: a wall of deep water with light rays, rising bubbles and a
// shoal of fish, edged with foam on both sides. Centred on its origin; it
// covers the whole stage when the origin is at the stage's centre.
#include <cmath>
#include <random>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {
using namespace art;
namespace w = art::widgets;

void waterFill(rt::Graphics& g) {
  g.beginLinearGradient({{0, palette::WATER_LIGHT}, {0.5, palette::WATER_MID}, {1, palette::WATER_DEEP}}, 0, -260,
                        0, 260);
}

// The edge: a rolling wave along x = edgeX, bulging outwards by `dir`, in the
// same water as the panel and crested with foam.
void paintEdge(rt::Graphics& g, double edgeX, double dir) {
  auto path = [&](bool close) {
    g.moveTo(edgeX - dir * 4, -260);
    for (int i = 0; i < 10; ++i) {
      double y0 = -260 + i * 52;
      g.curveTo(edgeX + dir * 34, y0 + 13, edgeX + dir * 22, y0 + 26);
      g.curveTo(edgeX + dir * 6, y0 + 39, edgeX + dir * 20, y0 + 52);
    }
    if (close) {
      g.lineTo(edgeX - dir * 4, 260);
      g.lineTo(edgeX - dir * 4, -260);
    }
  };
  waterFill(g);
  path(true);
  g.endFill();
  g.lineStyle(7, palette::FOAM, 0.95);
  path(false);
  g.noLine();
}

void paintIntercontent(rt::MovieClip& mc) {
  auto water = std::make_shared<rt::Shape>();
  auto& g = water->graphics();
  g.noLine();
  waterFill(g);
  g.drawRect(-402, -260, 804, 520);
  g.endFill();
  // Light rays from the surface.
  for (int i = 0; i < 6; ++i) {
    double x = -330 + i * 130;
    g.beginLinearGradient({{0, 0xFFFFFF, 0.18}, {1, 0xFFFFFF, 0}}, 0, -260, 0, 200);
    g.drawPolygon({x - 18, -260, x + 22, -260, x + 90, 200, x + 10, 200});
    g.endFill();
  }
  // A shoal crossing the middle, and a big fish below.
  const int shoal[7] = {2, 5, 2, 7, 5, 2, 9};
  for (int i = 0; i < 7; ++i)
    paintFish(g, shoal[i], FISH_SIZE_BABY, FishPose{-250.0 + i * 80, -70.0 + 26 * std::sin(i * 1.7), 0.9, true, i / 7.0});
  paintFish(g, 12, FISH_SIZE_NORMAL, FishPose{150, 120, 1.3, true, 0.5});
  // Bubbles.
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> ux(-390, 390), uy(-230, 230), ur(3, 11);
  for (int i = 0; i < 40; ++i) {
    double x = ux(rng), y = uy(rng), r = ur(rng);
    g.lineStyle(1.5, palette::FOAM, 0.6);
    g.beginFill(0xFFFFFF, 0.12);
    g.drawCircle(x, y, r);
    g.endFill();
    g.noLine();
    g.beginFill(0xFFFFFF, 0.7);
    g.drawCircle(x - r * 0.35, y - r * 0.35, r * 0.25);
    g.endFill();
  }
  paintEdge(g, -402, -1);
  paintEdge(g, 402, 1);
  // Sea floor.
  g.beginFill(w::shade(palette::SAND, -0.35));
  // Under the foam of both edges too, so the wave meets the floor.
  g.moveTo(-424, 260);
  g.lineTo(-424, 218);
  g.cubicCurveTo(-200, 190, 0, 235, 200, 205);
  g.cubicCurveTo(300, 192, 360, 210, 424, 202);
  g.lineTo(424, 260);
  g.endFill();
  // Weed swaying up from the floor.
  const double weeds[5] = {-330, -170, 40, 230, 350};
  for (int i = 0; i < 5; ++i) {
    double x = weeds[i];
    g.lineStyle(5, i % 2 ? palette::GRASS_SHADE : palette::GRASS, 0.9);
    g.moveTo(x, 232);
    g.curveTo(x + 18, 190, x - 4, 160 - 10 * (i % 3));
    g.moveTo(x + 10, 232);
    g.curveTo(x + 28, 200, x + 20, 178);
  }
  g.noLine();
  mc.addChild(water);
  auto title = w::makeShadowText("Brinmoor Vestral", w::titleStyle(40, palette::TEXT_LIGHT), 600, 0.45);
  title->setY(10);
  mc.addChild(title);
}
RT_REGISTER_ART("core.PopUp_Intercontent", paintIntercontent);
}  // namespace
