#include <gtest/gtest.h>

#include <string>

#include "assets/ruvezuzivevad/BaitPainter.hpp"
#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

using art::minigame::LOWER_BARRIER_HEIGHT;
using art::minigame::UPPER_BARRIER_HEIGHT;

rt::Rect boundsOf(const std::string& name) {
  auto clip = rt::ClassRegistry::instance().create(name);
  EXPECT_TRUE(clip) << name;
  return clip ? clip->getBounds(clip.get()) : rt::Rect{};
}

// The hit tests take an upper barrier as 440 px down from its origin and a lower
// one as reaching the bottom from the highest tunnel, in a column centred on x 0.
TEST(BarrierArt, ThirtyTwoHoldersWithTheSizesTheHitTestsRead) {
  auto& reg = rt::ClassRegistry::instance();
  for (int n = 1; n <= 40; ++n) {
    std::string name = "ruvezuzivevad.barrier.Barrier" + std::to_string(n);
    int k = n % 10;
    if (k == 0 || k == 5) {
      EXPECT_FALSE(reg.has(name)) << name;
      continue;
    }
    rt::Rect b = boundsOf(name);
    SCOPED_TRACE(name);
    EXPECT_DOUBLE_EQ(b.y, 0);
    EXPECT_DOUBLE_EQ(b.height, k >= 6 ? UPPER_BARRIER_HEIGHT : LOWER_BARRIER_HEIGHT);
    EXPECT_GE(b.height, 290);
    EXPECT_DOUBLE_EQ(b.x + b.width / 2, 0);
    EXPECT_GE(b.width, art::minigame::BARRIER_COLUMN_WIDTH);
  }
}

TEST(FlappyFishArt, FortyHoldersFillTheTableBoxes) {
  for (int id = 1; id <= 20; ++id) {
    for (int size : {1, 2}) {
      std::string name = "ruvezuzivevad.flappyfish.FlappyFish" + std::to_string(id) + "_" + std::to_string(size + 1);
      auto clip = rt::ClassRegistry::instance().create(name);
      ASSERT_TRUE(clip) << name;
      rt::Rect b = clip->getBounds(clip.get()), want = art::minigame::swimmingFishBox(id, size);
      EXPECT_DOUBLE_EQ(b.x, want.x) << name;
      EXPECT_DOUBLE_EQ(b.y, want.y) << name;
      EXPECT_DOUBLE_EQ(b.width, want.width) << name;
      EXPECT_DOUBLE_EQ(b.height, want.height) << name;
      // Everyone holds the drawing as fish_mc but the monster Arowana.
      EXPECT_EQ(clip->getChildByName("fish_mc") != nullptr, !(id == 1 && size == 2)) << name;
    }
  }
}

TEST(BaitArt, BaitPicturesFillTheirBoxes) {
  auto clip = rt::ClassRegistry::instance().create("ruvezuzivevad.Bait");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->totalFrames(), 25);
  for (int bait = 1; bait <= 5; ++bait) {
    clip->gotoAndStop(20 + bait);
    rt::Rect b = clip->getBounds(clip.get());
    auto s = art::minigame::baitSize(bait);
    EXPECT_DOUBLE_EQ(b.width, s.width) << bait;
    EXPECT_DOUBLE_EQ(b.height, s.height) << bait;
    EXPECT_DOUBLE_EQ(b.x, -s.width / 2) << bait;
  }
}

TEST(KelpArt, TwelveHoldersThreeLayersFourWaters) {
  auto& reg = rt::ClassRegistry::instance();
  for (const char* layer : {"Front", "Middle", "Rear"}) {
    std::string lower = layer;
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(ch));
    for (int water = 1; water <= 4; ++water) {
      std::string name = "ruvezuzivevad.kelpbackground" + lower + ".KelpBackground" + layer + std::to_string(water);
      EXPECT_TRUE(reg.has(name)) << name;
    }
  }
}

}  // namespace
