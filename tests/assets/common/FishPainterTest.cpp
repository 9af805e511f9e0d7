#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/common/FishPainter.hpp"
#include "runtime/display/Shape.hpp"

namespace {

// Hit tests read the box; the drawing must fill exactly that box, whatever the
// species, size, facing or pose of the tail.
TEST(FishPainter, EveryDrawingFillsItsBoxExactly) {
  for (int id = 1; id <= art::FISH_SPECIES; ++id) {
    for (int size = 0; size <= 2; ++size) {
      for (bool right : {false, true}) {
        for (double swim : {0.0, 0.25, 0.5, 0.75}) {
          rt::Graphics g;
          art::paintFish(g, id, size, {0, 0, 1, right, swim});
          rt::Rect want = art::fishBox(id, size);
          rt::Rect got = g.bounds();
          SCOPED_TRACE(std::to_string(id) + " size " + std::to_string(size));
          EXPECT_DOUBLE_EQ(got.x, want.x);
          EXPECT_DOUBLE_EQ(got.y, want.y);
          EXPECT_DOUBLE_EQ(got.width, want.width);
          EXPECT_DOUBLE_EQ(got.height, want.height);
        }
      }
    }
  }
}

TEST(FishPainter, SizesGrowFromBabyToMonsterAndSpeciesDiffer) {
  std::set<std::string> names;
  std::set<std::pair<double, double>> shapes;
  for (int id = 1; id <= art::FISH_SPECIES; ++id) {
    auto baby = art::fishBox(id, 0), normal = art::fishBox(id, 1), monster = art::fishBox(id, 2);
    EXPECT_LT(baby.width, normal.width);
    EXPECT_LT(normal.width, monster.width);
    names.insert(art::fishLook(id).name);
    shapes.insert({art::fishLook(id).length, art::fishLook(id).height});
  }
  EXPECT_EQ(names.size(), 20u);
  EXPECT_GE(shapes.size(), 18u);
}

// The layers the game addresses: frame FishId -> fish_mc (frame 1 + SizeId) ->
// fish_mc -> fish_mc, the swimming animation that the hooked bait steps through.
TEST(FishPainter, PictureLayersAreAddressableByName) {
  rt::MovieClip picture;
  art::placeFishPictures(picture, 1);
  EXPECT_EQ(picture.totalFrames(), 20);
  picture.gotoAndStop(7);
  auto sizes = picture.getChild<rt::MovieClip>("fish_mc");
  ASSERT_TRUE(sizes);
  EXPECT_EQ(sizes->totalFrames(), 3);
  sizes->gotoAndStop(3);
  auto fish = sizes->getChild<rt::MovieClip>("fish_mc");
  ASSERT_TRUE(fish);
  auto swim = fish->getChild<rt::MovieClip>("fish_mc");
  ASSERT_TRUE(swim);
  EXPECT_EQ(swim->totalFrames(), art::FISH_SWIM_FRAMES);
  rt::Rect monster = art::fishBox(7, 2);
  EXPECT_NEAR(picture.getBounds(&picture).width, monster.width, 1e-9);
}

}  // namespace
