// A stand of the park: stand_mc shows the stall of each water (frame = stand
// type) with its seller_mc behind the counter and three of its fish on ice;
// choosenArrow_mc bobs over the stand whose pop-up is open. The stand's point
// is the middle of its foot on the ground.
#include <cmath>
#include <numbers>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/market/ParkPeople.hpp"
#include "assets/market/StandArt.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {

using art::widgets::mix;
using art::widgets::shade;

constexpr std::uint32_t WOOD = 0xB07A45, WOOD_DARK = 0x6E4423, WOOD_LIGHT = 0xD8A86A, ICE = 0xE4F6FF;
constexpr int FISH_ON_ICE[4][3] = {{15, 3, 18}, {16, 1, 8}, {6, 13, 11}, {9, 2, 7}};

void post(rt::Graphics& g, double x, double top, double bottom) {
  g.beginLinearGradient({{0, WOOD_DARK}, {0.5, WOOD}, {1, WOOD_DARK}}, x - 2.5, 0, x + 2.5, 0);
  g.drawRect(x - 2.5, top, 5, bottom - top);
  g.endFill();
}

void drawStallBack(rt::Graphics& g, int type) {
  const std::uint32_t c = art::park::SELLER_COLOURS[type];
  g.beginFill(0x000000, 0.2);
  g.drawEllipse(-42, -8, 84, 16);
  g.endFill();
  post(g, -29, -76, -4);
  post(g, 29, -76, -4);
  // The back board, tinted by the water.
  g.lineStyle(1, WOOD_DARK, 0.6);
  g.beginLinearGradient({{0, mix(0xFFF4DC, c, 0.25)}, {1, mix(0xF2D7A6, c, 0.35)}}, 0, -66, 0, -28);
  g.drawRect(-28, -66, 56, 38);
  g.endFill();
  g.noLine();
  for (int i = 0; i < 3; ++i) {  // planks
    g.beginFill(WOOD_DARK, 0.12);
    g.drawRect(-28, -57 + i * 10, 56, 1.2);
    g.endFill();
  }
}

void drawStallFront(rt::Graphics& g, int type) {
  const std::uint32_t c = art::park::SELLER_COLOURS[type];
  // Counter: top, then the front with planks and the water's emblem.
  g.lineStyle(1.2, WOOD_DARK, 0.9);
  g.beginFill(WOOD_LIGHT);
  g.drawPolygon({-38, -31, 38, -31, 35, -26, -35, -26});
  g.endFill();
  g.beginLinearGradient({{0, WOOD}, {1, shade(WOOD, -0.25)}}, 0, -26, 0, -1);
  g.drawRoundRect(-35, -26, 70, 25, 3);
  g.endFill();
  g.noLine();
  for (int i = 1; i < 5; ++i) {
    g.beginFill(WOOD_DARK, 0.25);
    g.drawRect(-35 + i * 14, -25, 1.2, 23);
    g.endFill();
  }
  g.lineStyle(1.5, 0xFFFFFF, 0.9);
  g.beginFill(c);
  g.drawCircle(0, -13.5, 8);
  g.endFill();
  g.noLine();
  g.lineStyle(1.6, 0xFFFFFF);
  g.moveTo(-5, -12);
  g.curveTo(-2.5, -15.5, 0, -12);
  g.curveTo(2.5, -8.5, 5, -12);
  g.noLine();
  // Ice tray with three fish of the stand's water.
  g.beginFill(ICE);
  g.drawRoundRect(-30, -36, 60, 7, 3);
  g.endFill();
  for (int i = 0; i < 3; ++i) {
    art::FishPose pose;
    pose.x = -19 + i * 19;
    pose.y = -35;
    pose.scale = 0.16;
    pose.faceRight = i % 2 == 0;
    art::paintFish(g, FISH_ON_ICE[type - 1][i], 1, pose);
  }
  // Front posts and the striped awning.
  post(g, -34, -84, -1);
  post(g, 34, -84, -1);
  const int stripes = 8;
  const double left = -42, width = 84, top = -96, bottom = -78;
  for (int i = 0; i < stripes; ++i) {
    double x0 = left + width * i / stripes, x1 = left + width * (i + 1) / stripes;
    std::uint32_t col = i % 2 ? 0xFFFFFF : c;
    g.beginLinearGradient({{0, shade(col, 0.1)}, {1, shade(col, -0.12)}}, 0, top, 0, bottom);
    g.moveTo(x0 + 3, top);
    g.lineTo(x1 + 3, top);
    g.lineTo(x1, bottom);
    g.curveTo((x0 + x1) / 2, bottom + 6, x0, bottom);
    g.lineTo(x0 + 3, top);
    g.endFill();
  }
  g.lineStyle(1.5, shade(c, -0.4), 0.8);
  g.moveTo(left + 3, top);
  g.lineTo(left + width + 3, top);
  g.noLine();
  // A little pennant on top.
  g.lineStyle(1.5, WOOD_DARK);
  g.moveTo(3, top);
  g.lineTo(3, top - 12);
  g.noLine();
  g.beginFill(shade(c, 0.15));
  g.drawPolygon({3, top - 12, 13, top - 9, 3, top - 6});
  g.endFill();
}

}  // namespace

std::shared_ptr<rt::MovieClip> art::park::makeStandBody() {
  auto body = std::make_shared<rt::MovieClip>();
  body->setTotalFrames(4);
  for (int t = 1; t <= 4; ++t) body->placeShape(t, t, [t](rt::Graphics& g) { drawStallBack(g, t); });
  rt::Placement seller;
  seller.y = -24;
  body->place(1, 4, "seller_mc", [] { return rt::ClassRegistry::instance().create("market.SellerOfStandIso"); },
              seller);
  for (int t = 1; t <= 4; ++t) body->placeShape(t, t, [t](rt::Graphics& g) { drawStallFront(g, t); });
  body->gotoAndStop(1);
  return body;
}

namespace {

// The arrow bobs by moving one drawing frame by frame.
std::shared_ptr<rt::MovieClip> makeChosenArrow() {
  auto arrow = std::make_shared<rt::MovieClip>();
  const int frames = 18;
  arrow->setTotalFrames(frames);
  arrow->place(1, frames, "arrow_mc", [] {
    auto s = std::make_shared<rt::Shape>();
    auto& g = s->graphics();
    g.lineStyle(2.5, 0x8A4A00);
    g.beginLinearGradient({{0, 0xFFE680}, {1, 0xFFB636}}, 0, -136, 0, -108);
    g.drawPolygon({-7, -136, 7, -136, 7, -122, 14, -122, 0, -106, -14, -122, -7, -122});
    g.endFill();
    g.noLine();
    return s;
  });
  rt::MovieClip* clip = arrow.get();
  for (int f = 1; f <= frames; ++f) {
    const double bob = std::round(std::sin((f - 1) * 2 * std::numbers::pi / frames) * 5);
    arrow->addFrameScript(f, [clip, bob] {
      if (auto a = clip->getChild<rt::DisplayObject>("arrow_mc")) a->setY(bob);
    });
  }
  arrow->gotoAndStop(1);
  return arrow;
}

RT_REGISTER_ART("market.Stand", [](rt::MovieClip& mc) {
  mc.setTotalFrames(1);
  mc.place(1, 1, "stand_mc", art::park::makeStandBody);
  mc.place(1, 1, "choosenArrow_mc", makeChosenArrow);
  mc.gotoAndStop(1);
});

RT_REGISTER_ART("market.FlyingCoin", [](rt::MovieClip& mc) {
  mc.setTotalFrames(1);
  // The coin spins by narrowing one drawing frame by frame, so its eight frames
  // never draw a new picture.
  mc.place(1, 1, "coin_mc", [] {
    auto coin = std::make_shared<rt::MovieClip>();
    const int frames = 8;
    coin->setTotalFrames(frames);
    coin->place(1, frames, "face_mc", [] {
      auto face = std::make_shared<rt::Shape>();
      auto& g = face->graphics();
      g.lineStyle(1.5, 0xB8860B);
      g.beginRadialGradient({{0, 0xFFF3A0}, {0.7, 0xFFD23F}, {1, 0xE0A800}}, -3, -3, 10);
      g.drawCircle(0, 0, 9);
      g.endFill();
      g.noLine();
      g.beginFill(0xFFF8C8, 0.9);
      g.drawEllipse(-4, -5, 8, 10);
      g.endFill();
      return face;
    });
    rt::MovieClip* clip = coin.get();
    for (int f = 1; f <= frames; ++f) {
      const double w = std::max(0.15, std::abs(std::cos((f - 1) * std::numbers::pi / frames)));
      coin->addFrameScript(f, [clip, w] {
        if (auto face = clip->getChild<rt::DisplayObject>("face_mc")) face->setScaleX(w);
      });
    }
    coin->gotoAndStop(1);
    return coin;
  });
  mc.gotoAndStop(1);
});

}  // namespace
