// The twenty goods pictures, "market.goods.Goods" + (category - 1) × 10 + index:
// the species of that item lying on crushed ice in a small wooden crate, drawn
// with the game's own fish painter so it matches the fish everywhere else.
// Each picture is centred on its origin and fits a box of 88 × 76.
#include <algorithm>
#include <array>
#include <string>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {

namespace w = art::widgets;

struct GoodsPicture {
  int number;  // (category - 1) × 10 + index
  int fishId;
};

// Category 1 lake, 2 river, 3 beach, 4 ocean; index = the species' place in its water.
constexpr std::array<GoodsPicture, 20> GOODS_PICTURES{{
    {1, 3}, {2, 10}, {3, 14}, {4, 15}, {5, 18},
    {11, 1}, {12, 5}, {13, 8}, {14, 16}, {15, 17},
    {21, 6}, {22, 11}, {23, 12}, {24, 13}, {25, 20},
    {31, 2}, {32, 4}, {33, 7}, {34, 9}, {35, 19},
}};

constexpr std::uint32_t WOOD = 0xB07A45, WOOD_DARK = 0x6E4423, WOOD_LIGHT = 0xD8A86A;
constexpr std::uint32_t ICE = 0xEAF8FF, ICE_EDGE = 0x9FCDE6;

void drawCrateBack(rt::Graphics& g) {
  g.noLine();
  g.beginFill(0x000000, 0.18);
  g.drawEllipse(-40, 28, 80, 10);
  g.endFill();
  g.lineStyle(1.2, WOOD_DARK, 0.9);
  g.beginFill(w::shade(WOOD, -0.2));
  g.drawPolygon({-42, 2, 42, 2, 38, 8, -38, 8});
  g.endFill();
  // Crushed ice heaped in the crate.
  g.lineStyle(1, ICE_EDGE, 0.9);
  g.beginFill(ICE);
  for (int i = 0; i < 9; ++i) g.drawCircle(-36 + i * 9, 5 + (i % 2) * 2, 6 + (i % 3));
  g.endFill();
  g.noLine();
}

void drawCrateFront(rt::Graphics& g) {
  g.lineStyle(1.4, WOOD_DARK);
  g.beginLinearGradient({{0, WOOD_LIGHT}, {1, WOOD}}, 0, 10, 0, 34);
  g.drawPolygon({-40, 10, 40, 10, 36, 34, -36, 34});
  g.endFill();
  g.noLine();
  g.beginFill(WOOD_DARK, 0.3);
  g.drawRect(-38, 20.5, 76, 1.5);
  g.endFill();
  g.beginFill(WOOD_DARK, 0.7);
  for (double x : {-32.0, 32.0})
    for (double y : {15.0, 28.0}) g.drawCircle(x, y, 1.4);
  g.endFill();
  // A few cubes of ice caught in front of the fish.
  g.lineStyle(1, ICE_EDGE);
  g.beginFill(ICE, 0.95);
  g.drawRoundRect(-30, 4, 9, 8, 2);
  g.drawRoundRect(18, 5, 8, 7, 2);
  g.drawRoundRect(26, 2, 7, 7, 2);
  g.endFill();
  g.noLine();
  g.beginFill(0xFFFFFF, 0.8);
  g.drawRect(-28, 5.5, 3, 2);
  g.drawRect(20, 6.5, 2.5, 2);
  g.endFill();
}

std::shared_ptr<rt::Shape> fishLyingOnIce(int fishId) {
  auto s = std::make_shared<rt::Shape>();
  const rt::Rect box = art::fishBox(fishId, art::FISH_SIZE_NORMAL);
  art::FishPose pose;
  pose.scale = std::min(78.0 / box.width, 40.0 / box.height);
  art::paintFish(s->graphics(), fishId, art::FISH_SIZE_NORMAL, pose);
  return s;
}

void paintGoods(rt::MovieClip& mc, int fishId) {
  mc.setTotalFrames(1);
  mc.placeShape(1, 1, drawCrateBack);
  rt::Placement lying;
  lying.y = -8;
  lying.rotation = -7;
  mc.place(1, 1, "fish_mc", [fishId] { return fishLyingOnIce(fishId); }, lying);
  mc.placeShape(1, 1, drawCrateFront);
  mc.gotoAndStop(1);
}

const bool registered = [] {
  for (const GoodsPicture& p : GOODS_PICTURES)
    rt::ClassRegistry::instance().add("market.goods.Goods" + std::to_string(p.number),
                                      [fish = p.fishId](rt::MovieClip& mc) { paintGoods(mc, fish); });
  return true;
}();

}  // namespace
