// The market park: a grass square crossed by paved paths that follow the
// visitors' path graph, five stand plots between the lanes, the entrance gate
// with its ticket booth on the right, trees, flower beds and a fence drawn over
// the crowd, and the money, popularity and report corner at the top left.
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/market/ParkLanes.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"

namespace {

namespace pal = art::palette;
using art::widgets::mix;
using art::widgets::shade;

constexpr std::uint32_t PATH = 0xE9D3A6, PATH_EDGE = 0xB89A6A, PATH_STONE = 0xD6BC8A;
constexpr std::uint32_t GRASS_LIGHT = 0x8FD16A, GRASS_DARK = 0x5FAE4A;

// The stand plots: halfway between each stand node and its turn-off node, moved
// down the lane so the walk between the two stays clear.
constexpr std::pair<double, double> SLOT_POINTS[6] = {
    {0, 0}, {46.5, 394.5}, {171.5, 332.5}, {301.5, 268.5}, {517, 159.5}, {646.5, 95.5}};

void drawPaths(rt::Graphics& g) {
  const auto& lanes = art::market::parkLanes();
  auto strokeAll = [&](double width, std::uint32_t colour, double alpha) {
    g.lineStyle(width, colour, alpha);
    for (const auto& l : lanes) {
      g.moveTo(l.x0, l.y0);
      g.lineTo(l.x1, l.y1);
    }
    g.noLine();
  };
  strokeAll(36, 0x3F7F2E, 0.25);  // soft shade on the grass
  strokeAll(31, PATH_EDGE, 1);
  strokeAll(26, PATH, 1);
  // Paving stones along the lanes.
  g.beginFill(PATH_STONE, 0.8);
  for (const auto& l : lanes) {
    double x0 = l.x0, y0 = l.y0, x1 = l.x1, y1 = l.y1;
    double len = std::hypot(x1 - x0, y1 - y0);
    for (double d = 14; d < len - 8; d += 22) {
      double f = d / len, x = x0 + (x1 - x0) * f, y = y0 + (y1 - y0) * f;
      g.drawEllipse(x - 5, y - 2.6 + ((static_cast<int>(d) / 22) % 2 ? 4 : -4), 10, 5.2);
    }
  }
  g.endFill();
}

// The fountain stands on the lawn between the upper stands' lane and the lane to
// the exits, where no visitor walks; the plaza where the lanes meet stays paved.
constexpr double FOUNTAIN_X = 632, FOUNTAIN_Y = 208;

void drawFountain(rt::Graphics& g, double cx, double cy) {
  g.noLine();
  g.beginFill(0x000000, 0.15);
  g.drawEllipse(cx - 40, cy - 14, 84, 34);
  g.endFill();
  g.lineStyle(3, shade(pal::ROCK, -0.25));
  g.beginFill(pal::ROCK);
  g.drawEllipse(cx - 40, cy - 18, 80, 36);  // stone rim
  g.endFill();
  g.noLine();
  g.beginRadialGradient({{0, 0x8FE3FF}, {1, pal::WATER_MID}}, cx + 8, cy + 4, 34);
  g.drawEllipse(cx - 33, cy - 13, 66, 26);  // water
  g.endFill();
  g.beginFill(0xFFFFFF, 0.6);
  g.drawEllipse(cx - 14, cy - 6, 18, 7);
  g.endFill();
  g.lineStyle(2, shade(pal::ROCK, -0.3));
  g.beginFill(shade(pal::ROCK, 0.15));
  g.drawRect(cx - 5, cy - 26, 10, 26);  // the spout's column
  g.endFill();
  g.noLine();
  g.beginFill(0xCFF4FF, 0.85);  // the jet falling back into the basin
  g.drawEllipse(cx - 12, cy - 36, 24, 14);
  g.endFill();
}

void drawFloor(rt::Graphics& g) {
  g.beginLinearGradient({{0, GRASS_LIGHT}, {1, GRASS_DARK}}, 0, 0, 200, 480);
  g.drawRect(-10, -10, 820, 500);
  g.endFill();
  // Mown stripes and tufts give the lawn some texture.
  for (int i = -8; i < 16; ++i) {
    g.beginFill(0xFFFFFF, 0.05);
    double x = i * 70.0;
    g.drawPolygon({x, 490, x + 35, 490, x + 35 + 250, -10, x + 250, -10});
    g.endFill();
  }
  g.beginFill(shade(GRASS_DARK, -0.1), 0.5);
  for (int i = 0; i < 140; ++i) {
    double x = std::fmod(i * 137.5, 800), y = std::fmod(i * 71.3 + (i % 7) * 13, 480);
    g.drawEllipse(x, y, 5, 2.2);
  }
  g.endFill();
  drawPaths(g);
  // A paved square where the lanes meet, and the stand plots.
  g.beginFill(PATH_EDGE);
  g.drawEllipse(402, 168, 124, 72);
  g.endFill();
  g.beginFill(PATH);
  g.drawEllipse(406, 171, 116, 66);
  g.endFill();
  // A paving star in the plaza's middle, stones the visitors walk over.
  g.lineStyle(2, PATH_EDGE, 0.8);
  g.drawEllipse(436, 187, 56, 32);
  g.noLine();
  g.beginFill(PATH_STONE);
  g.drawPolygon({464, 189, 470, 201, 492, 203, 470, 205, 464, 217, 458, 205, 436, 203, 458, 201});
  g.endFill();
  drawFountain(g, FOUNTAIN_X, FOUNTAIN_Y);
  for (int s = 1; s <= 5; ++s) {
    auto [x, y] = SLOT_POINTS[s];
    g.beginFill(PATH_EDGE);
    g.drawPolygon({x - 46, y + 2, x, y - 22, x + 46, y + 2, x, y + 26});
    g.endFill();
    g.beginFill(mix(PATH, 0xFFFFFF, 0.2));
    g.drawPolygon({x - 42, y + 2, x, y - 19, x + 42, y + 2, x, y + 23});
    g.endFill();
  }
}

std::shared_ptr<rt::MovieClip> makeSlotMarker() {
  auto m = std::make_shared<rt::MovieClip>();
  m->setTotalFrames(2);
  for (int f = 1; f <= 2; ++f) {
    m->placeShape(f, f, [f](rt::Graphics& g) {
      const bool over = f == 2;
      g.lineStyle(2, over ? 0xFFF3A0 : 0xFFFFFF, over ? 1 : 0.8);
      g.beginFill(over ? 0xFFE27A : 0xFFFFFF, over ? 0.45 : 0.18);
      g.drawPolygon({-38, 2, 0, -17, 38, 2, 0, 21});
      g.endFill();
      g.noLine();
      // A wooden "for sale" sign with a plus.
      g.beginFill(0x6E4423);
      g.drawRect(-1.5, -34, 3, 30);
      g.endFill();
      g.lineStyle(1.5, 0x6E4423);
      g.beginFill(over ? 0xFFD23F : 0xF7E2B5);
      g.drawRoundRect(-15, -52, 30, 20, 5);
      g.endFill();
      g.noLine();
      g.beginFill(over ? 0xC26D12 : 0x5DBB46);
      g.drawRect(-2, -48, 4, 12);
      g.drawRect(-6, -44, 12, 4);
      g.endFill();
    });
  }
  m->gotoAndStop(1);
  return m;
}

void drawTree(rt::Graphics& g, double x, double y, double s, std::uint32_t leaves) {
  g.beginFill(0x000000, 0.18);
  g.drawEllipse(x - 22 * s, y - 6 * s, 44 * s, 12 * s);
  g.endFill();
  g.beginLinearGradient({{0, 0x7A4A25}, {1, 0x5A3418}}, x - 4 * s, 0, x + 4 * s, 0);
  g.drawRect(x - 4 * s, y - 34 * s, 8 * s, 34 * s);
  g.endFill();
  const double blobs[][3] = {{0, -62, 22}, {-15, -48, 16}, {15, -48, 16}, {-8, -74, 14}, {10, -72, 13}};
  for (auto& b : blobs) {
    g.beginRadialGradient({{0, shade(leaves, 0.25)}, {1, shade(leaves, -0.15)}}, x + (b[0] - 5) * s,
                          y + (b[1] - 6) * s, b[2] * 1.4 * s);
    g.drawCircle(x + b[0] * s, y + b[1] * s, b[2] * s);
    g.endFill();
  }
}

void drawFlowerBed(rt::Graphics& g, double x, double y, double w, double h, int seed) {
  g.lineStyle(3, 0x8A5A2B);
  g.beginFill(0x6B4A2B);
  g.drawEllipse(x, y, w, h);
  g.endFill();
  g.noLine();
  const std::uint32_t colours[] = {0xFF6F91, 0xFFD23F, 0xFFFFFF, 0xB57BFF, 0xFF8C42};
  for (int i = 0; i < 18; ++i) {
    double a = (i * 2.39996) + seed, r = std::sqrt((i + 0.5) / 18.0);
    double fx = x + w / 2 + std::cos(a) * r * w * 0.4, fy = y + h / 2 + std::sin(a) * r * h * 0.38;
    g.beginFill(0x3E8E35);
    g.drawCircle(fx, fy + 1.5, 3.2);
    g.endFill();
    g.beginFill(colours[(i + seed) % 5]);
    g.drawCircle(fx, fy, 2.4);
    g.endFill();
  }
}

void drawBush(rt::Graphics& g, double x, double y, double s) {
  g.beginFill(0x000000, 0.15);
  g.drawEllipse(x - 16 * s, y - 4 * s, 32 * s, 8 * s);
  g.endFill();
  for (auto [dx, dy, r] : {std::tuple{-8.0, -10.0, 10.0}, {8.0, -10.0, 10.0}, {0.0, -16.0, 11.0}}) {
    g.beginRadialGradient({{0, 0x7FCB5B}, {1, 0x3F8E2F}}, x + (dx - 3) * s, y + (dy - 3) * s, r * 1.5 * s);
    g.drawCircle(x + dx * s, y + dy * s, r * s);
    g.endFill();
  }
}

void drawFence(rt::Graphics& g) {
  // A white picket fence along the front edge.
  const double y = 474;
  for (double x = 70; x <= 450; x += 12) {
    g.lineStyle(1, 0x8A7A6A, 0.7);
    g.beginFill(0xFFFDF6);
    g.drawPolygon({x - 3.5, y, x - 3.5, y - 20, x, y - 25, x + 3.5, y - 20, x + 3.5, y});
    g.endFill();
    g.noLine();
  }
  g.beginFill(0xF2EEE4);
  g.drawRect(66, y - 16, 388, 3.5);
  g.drawRect(66, y - 7, 388, 3.5);
  g.endFill();
}

std::shared_ptr<rt::Shape> shapeOf(void (*draw)(rt::Graphics&)) {
  auto s = std::make_shared<rt::Shape>();
  draw(s->graphics());
  return s;
}

// A garden is drawn over the crowd: each tree, bed and bush is a picture of its
// own, so the frame copies only their pixels, not the empty lawn between them.
using Piece = std::function<void(rt::Graphics&)>;
std::shared_ptr<rt::MovieClip> garden(const std::vector<Piece>& pieces) {
  auto clip = std::make_shared<rt::MovieClip>();
  for (const auto& piece : pieces) {
    auto s = std::make_shared<rt::Shape>();
    piece(s->graphics());
    clip->addChild(s);
  }
  return clip;
}

// Each garden keeps to the lawn: nothing of it lies on a walk between nodes.
std::shared_ptr<rt::MovieClip> makeGarden1() {  // bottom right, below the exit lane
  return garden({[](rt::Graphics& g) { drawTree(g, 770, 478, 0.9, 0x4FA83D); },
                 [](rt::Graphics& g) { drawBush(g, 700, 474, 1); }});
}

std::shared_ptr<rt::MovieClip> makeGarden2() {  // between the stand lane and the exit lane
  return garden({[](rt::Graphics& g) { drawFlowerBed(g, 300, 360, 110, 46, 3); },
                 [](rt::Graphics& g) { drawTree(g, 450, 400, 0.8, 0x3F9A3A); },
                 [](rt::Graphics& g) { drawBush(g, 250, 420, 0.9); },
                 [](rt::Graphics& g) { drawBush(g, 395, 455, 0.8); },
                 [](rt::Graphics& g) { drawFlowerBed(g, 150, 430, 70, 30, 2); }});
}

std::shared_ptr<rt::MovieClip> makeGarden3() {  // right of the upper stands
  return garden({[](rt::Graphics& g) { drawTree(g, 708, 250, 0.85, 0x4FA83D); },
                 [](rt::Graphics& g) { drawBush(g, 760, 190, 0.8); },
                 [](rt::Graphics& g) { drawTree(g, 560, 60, 0.6, 0x5BB848); }});
}

std::shared_ptr<rt::Sprite> gateFace(bool over) {
  auto face = std::make_shared<rt::Sprite>();
  auto& g = face->graphics();
  const std::uint32_t post = over ? 0xC98B52 : 0xA8703F;
  // Two posts either side of the entrance lane and a curved sign between them.
  for (auto [x, y] : {std::pair{718.0, 396.0}, std::pair{792.0, 352.0}}) {
    g.beginFill(0x000000, 0.2);
    g.drawEllipse(x - 10, y - 4, 20, 8);
    g.endFill();
    g.lineStyle(1.5, 0x5A3418);
    g.beginLinearGradient({{0, shade(post, 0.15)}, {1, shade(post, -0.2)}}, x - 6, 0, x + 6, 0);
    g.drawRect(x - 6, y - 92, 12, 92);
    g.endFill();
    g.noLine();
    g.beginFill(pal::GOLD);
    g.drawCircle(x, y - 96, 6);
    g.endFill();
  }
  g.lineStyle(3, 0x5A3418);
  g.beginLinearGradient({{0, over ? 0xFFE680 : pal::GOLD}, {1, pal::BUTTON}}, 0, 270, 0, 300);
  g.moveTo(704, 312);
  g.curveTo(752, 262, 806, 268);
  g.lineTo(806, 292);
  g.curveTo(752, 286, 704, 334);
  g.lineTo(704, 312);
  g.endFill();
  g.noLine();
  // The ticket booth with its price board.
  g.lineStyle(2, 0x5A3418);
  g.beginFill(over ? 0xF4C97F : 0xE2B06A);
  g.drawRect(654, 392, 48, 40);
  g.endFill();
  g.beginFill(0xE5533D);
  g.drawPolygon({648, 394, 678, 374, 708, 394});
  g.endFill();
  g.beginFill(0xFFF4DC);
  g.drawRoundRect(660, 402, 36, 20, 4);
  g.endFill();
  g.noLine();
  // The park's name along the sign.
  auto name = art::widgets::makeText("VidaDuriv", art::widgets::labelStyle(12, 0x5A3418), 0, 0, 72, 18);
  name->setBold(true);
  name->setAlign(rt::TextAlign::Center);
  name->setRotation(-28);
  name->setPosition(716, 304);
  face->addChild(name);
  return face;
}

std::shared_ptr<rt::SimpleButton> makeGate() {
  auto hit = std::make_shared<rt::Sprite>();
  hit->graphics().beginFill(0xFFFFFF, 0.01);
  hit->graphics().drawPolygon({700, 260, 810, 260, 810, 300, 710, 440, 648, 440, 648, 370, 700, 330});
  hit->graphics().endFill();
  auto button = std::make_shared<rt::SimpleButton>(gateFace(false), gateFace(true), gateFace(true), hit);
  return button;
}

std::shared_ptr<rt::MovieClip> makePopularityBar() {
  auto bar = std::make_shared<rt::MovieClip>();
  bar->placeShape(1, 1, [](rt::Graphics& g) {
    g.lineStyle(2.5, 0x5A3418);
    g.beginFill(0x3B2A1A, 0.55);
    g.drawRoundRect(20, -8, 150, 16, 8);
    g.endFill();
    g.noLine();
  });
  rt::Placement fill;
  fill.x = 22;
  bar->place(1, 1, "loader_mc", [] {
    auto s = std::make_shared<rt::Shape>();
    auto& g = s->graphics();
    g.beginLinearGradient({{0, 0xFFE680}, {1, pal::BUTTON}}, 0, -6, 0, 6);
    g.drawRoundRect(0, -6, 146, 12, 6);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.4);
    g.drawRoundRect(3, -5, 140, 4, 2);
    g.endFill();
    return s;
  }, fill);
  bar->placeShape(1, 1, [](rt::Graphics& g) {
    g.lineStyle(2, 0x8A4A00);
    g.beginFill(pal::GOLD);
    art::widgets::drawStar(g, 10, 0, 15, 7);
    g.endFill();
    g.noLine();
  });
  bar->gotoAndStop(1);
  return bar;
}

std::shared_ptr<rt::Sprite> moneyPanel() {
  auto s = std::make_shared<rt::Sprite>();
  auto& g = s->graphics();
  g.lineStyle(2.5, 0x5A3418);
  g.beginFill(0x3B2A1A, 0.55);
  g.drawRoundRect(16, 10, 170, 30, 15);
  g.endFill();
  g.lineStyle(2, 0xB8860B);
  g.beginRadialGradient({{0, 0xFFF3A0}, {1, 0xE0A800}}, 24, 20, 14);
  g.drawCircle(28, 25, 12);
  g.endFill();
  g.noLine();
  g.beginFill(0xFFF8C8);
  g.drawEllipse(24, 18, 8, 14);
  g.endFill();
  return s;
}

void paintPark(rt::MovieClip& mc) {
  mc.setTotalFrames(1);
  mc.place(1, 1, "tileFloor_mc", [] {
    auto floor = std::make_shared<rt::MovieClip>();
    floor->placeShape(1, 1, drawFloor);
    floor->gotoAndStop(1);
    return floor;
  });
  for (int s = 1; s <= 5; ++s) {
    rt::Placement at;
    at.x = SLOT_POINTS[s].first;
    at.y = SLOT_POINTS[s].second;
    mc.place(1, 1, "attacherStan" + std::to_string(s) + "_mc", makeSlotMarker, at);
  }
  mc.place(1, 1, "money_bg", [] { return moneyPanel(); });
  mc.place(1, 1, "userMoney_txt", [] {
    auto t = std::make_shared<rt::TextField>("0", art::widgets::numberStyle(19, pal::TEXT_LIGHT), 130, 26);
    t->setBold(true);
    return t;
  }, rt::Placement{46, 13});
  mc.place(1, 1, "starPopularity_mc", makePopularityBar, rt::Placement{18, 62});
  {
    rt::Placement at{72, 124};
    mc.place(1, 1, "report_btn", [] {
      art::widgets::ButtonStyle st;
      st.width = 104;
      st.height = 34;
      st.fontSize = 16;
      st.color = pal::BUTTON_BLUE;
      return art::widgets::makeLabelButton("REPORT", st);
    }, at);
  }
  // The tanks are game classes (they hold the fish); their water boxes sit at
  // (24, 176) and (150, 90) of the park.
  mc.place(1, 1, "vidaDurivAquarium1_mc", [] { return rt::ClassRegistry::instance().create("market.VidaDurivAquarium"); },
           rt::Placement{24, 96});
  mc.place(1, 1, "vidaDurivAquarium2_mc", [] { return rt::ClassRegistry::instance().create("market.VidaDurivAquarium2"); },
           rt::Placement{80, -42});
  mc.place(1, 1, "garden1_mc", makeGarden1);
  mc.place(1, 1, "garden2_mc", makeGarden2);
  mc.place(1, 1, "garden3_mc", makeGarden3);
  mc.place(1, 1, "gate_btn", makeGate);
  mc.place(1, 1, "fence_mc", [] { auto c = std::make_shared<rt::MovieClip>(); c->addChild(shapeOf(drawFence)); return c; });
  mc.place(1, 1, "close_btn", [] { return art::widgets::makeCloseButton(44); }, rt::Placement{768, 32});
  mc.place(1, 1, "ticketPrice_txt", [] {
    auto t = std::make_shared<rt::TextField>("1", art::widgets::numberStyle(15, pal::TEXT_DARK), 36, 20);
    t->setAlign(rt::TextAlign::Center);
    t->setBold(true);
    return t;
  }, rt::Placement{660, 402});
  mc.gotoAndStop(1);
}

RT_REGISTER_ART("market.EnviroZEL", paintPark);

}  // namespace
