#include <gtest/gtest.h>

#include <string>

#include "assets/ruvezuzivevad/BaitPainter.hpp"
#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/host/HeadlessHost.hpp"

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

// What the eye sees is what the bait hits: drawn on a backdrop, each barrier's
// solid part covers the whole 40-px hit column, from its tunnel edge to the end
// of its drawing, and nothing of it shows outside that column.
TEST(BarrierArt, SolidPartIsExactlyTheHitColumn) {
  constexpr std::uint32_t BACKDROP = 0xFF00FF;
  constexpr int X0 = 400;
  const int half = static_cast<int>(art::minigame::BARRIER_COLUMN_WIDTH / 2);
  for (int water = 1; water <= 4; ++water) {
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9}) {
      const int number = (water - 1) * 10 + n;
      SCOPED_TRACE(number);
      const bool upper = n >= 6;
      const int y0 = upper ? 20 : 100, height = upper ? 440 : 300;
      rt::HeadlessHost host;
      auto back = std::make_shared<rt::Shape>();
      back->graphics().beginFill(BACKDROP);
      back->graphics().drawRect(0, 0, 800, 480);
      back->graphics().endFill();
      host.stage().addChild(back);
      auto barrier = rt::ClassRegistry::instance().create("ruvezuzivevad.barrier.Barrier" + std::to_string(number));
      ASSERT_TRUE(barrier);
      barrier->setPosition(X0, y0);
      host.stage().addChild(barrier);
      const auto px = host.renderPixels();
      auto covered = [&](int x, int y) { return (px[static_cast<size_t>(y) * 800 + x] & 0xFFFFFF) != BACKDROP; };
      for (int dx = -half - 3; dx < half + 3; ++dx) {
        int count = 0;
        for (int y = y0; y < y0 + height; ++y) count += covered(X0 + dx, y);
        if (dx >= -half && dx < half)
          EXPECT_EQ(count, height) << "a gap in column " << dx;
        else
          EXPECT_EQ(count, 0) << "drawn outside the hit column at " << dx;
      }
      // The tunnel edge is flat: the row next to it is covered all the way across.
      const int edgeRow = upper ? y0 + height - 1 : y0;
      int across = 0;
      for (int dx = -half + 4; dx < half - 4; ++dx) across += covered(X0 + dx, edgeRow);
      EXPECT_EQ(across, 2 * half - 8);
    }
  }
}

// The meter, the icons and the messages never cover the band where barriers and
// fish meet the bait, and the heads-up strip stays above the highest tunnel.
TEST(MinigameOverlayArt, NothingCoversTheBaitsBand) {
  using namespace art::minigame;
  const rt::Rect band{BAIT_BAND_LEFT, 0, BAIT_BAND_RIGHT - BAIT_BAND_LEFT, 480};
  auto screen = rt::ClassRegistry::instance().create("ruvezuzivevad.RuvezuZivevadManager");
  ASSERT_TRUE(screen);
  for (const char* name : {"distanceMeterBack_mc", "distanceMeter_mc", "distanceMeterFollower_mc", "radar_mc",
                           "bait_mc", "rod_mc"}) {
    auto child = screen->getChildByName(name);
    ASSERT_TRUE(child) << name;
    rt::Rect b = child->getBounds(screen.get());
    EXPECT_FALSE(b.intersects(band)) << name;
    EXPECT_LE(b.bottom(), HUD_BOTTOM) << name;
    EXPECT_GE(b.y, 0) << name;
  }
  auto message = rt::ClassRegistry::instance().create("ruvezuzivevad.FishOnScene");
  ASSERT_TRUE(message);
  auto inner = message->getChildByName("message_mc");
  ASSERT_TRUE(inner);
  for (double scale : {MESSAGE_START_SCALE, 1.0}) {
    inner->setScaleX(scale);
    inner->setScaleY(scale);
    for (int frame : {1, 2}) {
      dynamic_cast<rt::MovieClip&>(*inner).gotoAndStop(frame);
      rt::Rect b = inner->getBounds(message.get());
      EXPECT_FALSE(b.intersects(band)) << "message " << frame << " at scale " << scale;
      EXPECT_LT(b.y + b.height / 2, 240) << "message " << frame;
    }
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
