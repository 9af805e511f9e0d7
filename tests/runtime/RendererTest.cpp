// The renderer's pixels: what is drawn where, and caches that never show a
// stale or shifted picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/host/CairoRenderer.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

std::shared_ptr<rt::Shape> square(std::uint32_t color, double size) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(color);
  s->graphics().drawRect(0, 0, size, size);
  s->graphics().endFill();
  return s;
}

struct Pixels {
  std::vector<std::uint32_t> px;
  std::uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * 800 + x] & 0xFFFFFF; }
};

Pixels render(rt::HeadlessHost& host) { return {host.renderPixels()}; }

}  // namespace

TEST(Renderer, DrawsFillsAlphaVisibilityAndMasksWhereTheyBelong) {
  rt::HeadlessHost host;
  auto red = square(0xff0000, 40);
  red->setPosition(10, 10);
  auto half = square(0x0000ff, 40);
  half->setPosition(100, 10);
  half->setAlpha(0.5);
  auto hidden = square(0x00ff00, 40);
  hidden->setPosition(200, 10);
  hidden->setVisible(false);
  auto clip = std::make_shared<rt::MovieClip>();
  clip->addChild(square(0x00ff00, 100));
  auto window = square(0, 20);
  clip->addChild(window);
  clip->setMask(window);
  clip->setPosition(300, 10);
  auto turned = square(0xff00ff, 40);
  turned->setPosition(500, 10);
  turned->setRotation(90);  // now covers x 460..500
  for (auto o : std::initializer_list<std::shared_ptr<rt::DisplayObject>>{red, half, hidden, clip, turned})
    host.stage().addChild(o);
  Pixels p = render(host);
  EXPECT_EQ(p.at(30, 30), 0xff0000u);
  EXPECT_EQ(p.at(5, 5), 0xffffffu);
  std::uint32_t blend = p.at(120, 30);
  EXPECT_NEAR(static_cast<int>(blend & 0xFF), 255, 2);
  EXPECT_NEAR(static_cast<int>((blend >> 16) & 0xFF), 128, 2);
  EXPECT_EQ(p.at(220, 30), 0xffffffu);
  EXPECT_EQ(p.at(310, 20), 0x00ff00u);  // inside the mask
  EXPECT_EQ(p.at(350, 50), 0xffffffu);  // masked out
  EXPECT_EQ(p.at(480, 30), 0xff00ffu);
  EXPECT_EQ(p.at(520, 30), 0xffffffu);
}

TEST(Renderer, CachedPicturesMatchDirectDrawing) {
  rt::HeadlessHost host;
  auto art = std::make_shared<rt::Shape>();
  auto& g = art->graphics();
  g.lineStyle(3, 0x203040);
  g.beginRadialGradient({{0, 0xffee88}, {1, 0x2080c0}}, 50.3, 40.7, 45);
  g.drawRoundRect(5.5, 3.25, 90, 70, 14);
  g.endFill();
  g.moveTo(0, 80);
  g.curveTo(50, 120, 100, 80);
  art->setPosition(33, 47);
  host.stage().addChild(art);
  rt::TextFormat f;
  f.size = 18;
  f.bold = true;
  auto text = std::make_shared<rt::TextField>("Fresh fish!", f, 160, 30);
  text->setPosition(200, 60);
  host.stage().addChild(text);

  Pixels first = render(host);   // drawn directly, remembered
  Pixels cached = render(host);  // copied from the caches
  EXPECT_GT(host.renderer().stats().blits, 0);
  host.renderer().setCaching(false);
  Pixels direct = render(host);
  EXPECT_EQ(cached.px, direct.px);
  EXPECT_EQ(first.px, direct.px);
}

TEST(Renderer, CacheFollowsChangesAndMovesWithoutRedrawing) {
  rt::HeadlessHost host;
  auto group = std::make_shared<rt::Sprite>();
  group->setCacheAsBitmap(true);
  auto tile = square(0xff0000, 30);
  group->addChild(tile);
  host.stage().addChild(group);
  render(host);
  render(host);
  group->setPosition(200, 100);  // a move re-uses the cached picture
  Pixels moved = render(host);
  EXPECT_EQ(host.renderer().stats().built, 0);
  EXPECT_EQ(moved.at(215, 115), 0xff0000u);
  tile->graphics().clear();  // a change inside shows at once
  tile->graphics().beginFill(0x0000ff);
  tile->graphics().drawRect(0, 0, 30, 30);
  tile->graphics().endFill();
  EXPECT_EQ(render(host).at(215, 115), 0x0000ffu);

  // A drawing that changes every frame is drawn directly, never cached.
  auto line = std::make_shared<rt::Shape>();
  host.stage().addChild(line);
  for (int i = 0; i < 5; ++i) {
    line->graphics().clear();
    line->graphics().lineStyle(2, 0);
    line->graphics().moveTo(400, 400);
    line->graphics().lineTo(500 + i, 300);
    render(host);
    EXPECT_EQ(host.renderer().stats().built, 0);
  }
}

TEST(Renderer, TextIsMeasuredWithTheDrawnFont) {
  rt::HeadlessHost host;
  rt::TextFormat f;
  f.size = 20;
  EXPECT_GT(rt::TextField::measure(f, "WWWW").width, rt::TextField::measure(f, "iiii").width * 2);
  f.bold = true;
  rt::TextFormat plain = f;
  plain.bold = false;
  EXPECT_GT(rt::TextField::measure(f, "harbour").width, rt::TextField::measure(plain, "harbour").width);
  // Right-aligned text ends near the right edge of its box.
  f.align = rt::TextAlign::Right;
  auto tf = std::make_shared<rt::TextField>("88", f, 200, 30);
  host.stage().addChild(tf);
  Pixels p = render(host);
  int leftmostInk = 800;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 200; ++x)
      if (p.at(x, y) != 0xffffffu) leftmostInk = std::min(leftmostInk, x);
  EXPECT_GT(leftmostInk, 150);
  EXPECT_LT(leftmostInk, 200);
}

TEST(Renderer, OverlappingShapesOfOneFillMakeTheirUnion) {
  rt::HeadlessHost host;
  auto cloud = std::make_shared<rt::Shape>();
  auto& g = cloud->graphics();
  g.beginFill(0x0000ff);
  g.drawEllipse(100, 100, 120, 40);
  g.drawCircle(140, 100, 25);  // overlaps the ellipse
  g.drawRect(180, 90, 60, 30);
  g.endFill();
  host.stage().addChild(cloud);
  Pixels p = render(host);
  for (rt::Point pt : {rt::Point{140, 110}, rt::Point{140, 85}, rt::Point{200, 110}, rt::Point{230, 100}}) {
    EXPECT_EQ(p.at(static_cast<int>(pt.x), static_cast<int>(pt.y)), 0x0000ffu) << pt.x << "," << pt.y;
    EXPECT_TRUE(cloud->graphics().hitTest(pt, true)) << pt.x << "," << pt.y;
  }
  EXPECT_FALSE(cloud->graphics().hitTest({100, 80}, true));
}

namespace {

// A lopsided figure, so a mirror image differs from the original.
void figure(rt::Graphics& g, std::uint32_t shirt) {
  g.lineStyle(1.5, 0x1a1a1a);
  g.beginLinearGradient({{0, shirt}, {1, 0x101820}}, 0, 0, 0, 30);
  g.drawRoundRect(-8, 0, 16, 26, 5);
  g.endFill();
  g.beginFill(0xf1c27d);
  g.drawCircle(4, -7, 7);
  g.endFill();
  g.moveTo(-6, 26);
  g.curveTo(-9, 34, -3, 40);
}

}  // namespace

TEST(Renderer, MirroredAndSharedPicturesLookLikeDirectDrawing) {
  rt::HeadlessHost host;
  struct Case {
    double scaleX, scaleY, x, y;
  };
  // Equal drawings (visitors of one look) in every facing.
  const Case cases[] = {{1, 1, 40, 60},       {-1, 1, 100, 60},     {1, -1, 160, 100},
                        {-1, -1, 220, 100},   {-1, 1, 280, 60}, {1, 1, 340, 60}};
  for (auto& c : cases)
    for (int copy = 0; copy < 3; ++copy) {
      auto visitor = std::make_shared<rt::Sprite>();
      auto pose = std::make_shared<rt::Sprite>();
      figure(pose->graphics(), 0x2a9d8f);
      pose->setCacheAsBitmap(true);
      visitor->addChild(pose);
      visitor->setScaleX(c.scaleX);
      visitor->setScaleY(c.scaleY);
      visitor->setPosition(c.x, c.y + copy * 120);
      host.stage().addChild(visitor);
    }
  // One drawing that differs from the others by its colour alone.
  auto other = std::make_shared<rt::Shape>();
  figure(other->graphics(), 0xe76f51);
  other->setPosition(400, 60);
  host.stage().addChild(other);

  render(host);
  Pixels cached = render(host);
  auto stats = host.renderer().stats();
  EXPECT_EQ(stats.direct, 0);
  // One raster for the eighteen equal drawings (and its three mirror images
  // inside it), one for the other.
  EXPECT_EQ(stats.cachedSurfaces, 2u);
  host.renderer().setCaching(false);
  Pixels direct = render(host);
  int worst = 0, differ = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 800; ++x) {
      std::uint32_t a = cached.at(x, y), b = direct.at(x, y);
      int d = 0;
      for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
      worst = std::max(worst, d);
      differ += d > 0;
    }
  // A mirror image is the cached picture turned over, whose edges come out a
  // level or so off drawing the turned shape afresh; a misplaced or wrongly
  // shared picture is off by far more.
  EXPECT_LE(worst, 6) << differ << " pixels differ";
}
