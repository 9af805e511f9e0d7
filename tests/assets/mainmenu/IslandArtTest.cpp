/*
 * Holds the island map's drawn geometry to the frame numbers that travel reads from
 * DatabaseKAVMap. Two tests work on plain numbers: walkerPoint turns a walker and a frame into a
 * point, and its distance to a place's path point, or to the next frame's point, must stay small.
 * The last test builds the map clip through the class registry and checks its figures' inner clips
 * and frame counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "assets/mainmenu/IslandLayout.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

namespace isl = art::island;

double distance(rt::Point a, rt::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(IslandArt, WalkersPassEachPlaceAtItsTableFrame) {
  auto& table = DatabaseKAVMap::getInstance();
  for (int place = 1; place <= 6; ++place) {
    SCOPED_TRACE(place);
    EXPECT_EQ(isl::RIGHT_WALKER_FRAMES[place], table.getPlaceFrame(place, DatabaseKAVMap::RIGHT));
    EXPECT_EQ(isl::LEFT_WALKER_FRAMES[place], table.getPlaceFrame(place, DatabaseKAVMap::LEFT));
    EXPECT_LT(distance(isl::walkerPoint(true, isl::RIGHT_WALKER_FRAMES[place]), isl::place(place).path), 0.5);
    EXPECT_LT(distance(isl::walkerPoint(false, isl::LEFT_WALKER_FRAMES[place]), isl::place(place).path), 0.5);
  }
  // The ship's jetty starts at the beach, so both walkers stand still on that leg.
  EXPECT_EQ(isl::RIGHT_WALKER_FRAMES[7], isl::RIGHT_WALKER_FRAMES[1]);
  EXPECT_EQ(isl::LEFT_WALKER_FRAMES[7], isl::LEFT_WALKER_FRAMES[1]);
}

TEST(IslandArt, WalkersLoopWithoutJumps) {
  for (bool right : {true, false}) {
    for (int f = 1; f <= isl::WALKER_FRAMES; ++f) {
      // Frames count from 1, so the modulo sends the last frame back to frame 1 and the seam of
      // the loop is measured like every other step.
      double step = distance(isl::walkerPoint(right, f), isl::walkerPoint(right, f % isl::WALKER_FRAMES + 1));
      EXPECT_LT(step, 9.0) << (right ? "right" : "left") << " walker at frame " << f;
    }
  }
}

TEST(IslandArt, FigureClipsHaveTheFrameCountsTravelNeeds) {
  auto map = rt::ClassRegistry::instance().create("mainmenu.KAVMap");
  ASSERT_TRUE(map);
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    auto figure = map->getChild<rt::MovieClip>("explorer" + std::to_string(n) + "_mc");
    ASSERT_TRUE(figure);
    if (n == 5) {
      EXPECT_FALSE(figure->getChildByName("explorer_mc")) << "the river's figure has no inner figure";
      // Integer division makes this a minimum of four frames: 4 / 2 - 1 is 1, while 3 / 2 - 1 is
      // 0.
      EXPECT_GE(figure->totalFrames() / 2 - 1, 1);
    } else {
      EXPECT_EQ(figure->totalFrames() % 2, 0);
      EXPECT_TRUE(figure->getChild<rt::MovieClip>("explorer_mc"));
    }
  }
  EXPECT_EQ(map->getChild<rt::MovieClip>("explorer1_mc")->totalFrames(), 120);
  for (const char* walker : {"rightExplorer_mc", "leftExplorer_mc"})
    EXPECT_GE(map->getChild<rt::MovieClip>(walker)->totalFrames(), 360);
}

}  // namespace
