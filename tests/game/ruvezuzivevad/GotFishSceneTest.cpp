/*
 * Runs the caught-fish scene on the test clock, at 30 ticks a second, and checks what it asks of
 * the services and when. Opening it plays the sounds and saves, the catch is filed with a second
 * save at tick 90, and the back button comes alive at tick 150. The size passed to the scene
 * decides between filing a normal fish and filing a monster, which also gets a badge and a tip.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "game/ruvezuzivevad/FishingTestSupport.hpp"
#include "runtime/display/TextField.hpp"

using fishingtest::FishingFixture;

namespace {

class CaughtFishScene : public FishingFixture {
 protected:
  std::shared_ptr<GotFishScene> open(int enviro, int fish, int size) {
    scene = std::make_shared<GotFishScene>(enviro, fish, size);
    // Both listeners go on before the scene is staged, so events sent during its start are logged
    // as well. The ads event is listened for on the stage, the removal on the scene itself.
    listen(*scene, GotFishScene::EVENT_REMOVE);
    listen(host.stage(), GotFishScene::EVENT_SHOW_ADS);
    host.stage().addChild(scene);
    return scene;
  }
  std::shared_ptr<rt::DisplayObject> child(const char* name) { return scene->getChildByName(name); }
  std::shared_ptr<GotFishScene> scene;
};

TEST_F(CaughtFishScene, StartShowsTheFishAndSavesBeforeFiling) {
  open(2, 5, 1);
  // An exact list: it fixes the order and also shows that nothing has been filed at this point.
  EXPECT_EQ(rec.at(0), (std::vector<std::string>{"removeAds", "stopAllSounds", "jingle", "notification", "saveGame"}));
  ASSERT_TRUE(scene->gotFishScene_mc);
  EXPECT_EQ(scene->gotFishScene_mc->parent(), scene->getChildByName("enviroContainer_mc").get());
  auto fisherman = scene->getChild<rt::MovieClip>("fishermanWithWish_mc");
  EXPECT_EQ(fishingtest::speciesOf(*fisherman)->currentFrame(), 5);
  // Size 1 shows as frame 2, since frames count from 1.
  EXPECT_EQ(fishingtest::sizeFrameOf(*fisherman), 2);
  EXPECT_FALSE(child("monster_mc")->visible());
}

TEST_F(CaughtFishScene, TheNameIsTheTablesDisplayName) {
  open(4, 4, 1);
  EXPECT_EQ(scene->getChild<rt::TextField>("fishName_txt")->text(), "Skipjack Tuna");
}

TEST_F(CaughtFishScene, ANormalCatchIsFiledOnceAtThreeSecondsWithTheSecondSave) {
  // Any size but the monster is filed as a normal fish.
  for (int size : {1, 0}) {
    rec.log.clear();
    // The clock runs on between the two rounds, 390 ticks each, so the second scene opens at tick
    // 390 and files at 480. Times are therefore taken from the start.
    long start = now();
    open(2, 5, size);
    tick(89);
    EXPECT_EQ(rec.count("addFishFound 5"), 0);
    tick(1);
    EXPECT_EQ(rec.at(start + 90), (std::vector<std::string>{"addFishFound 5", "addOwnedFishAmount 5", "saveGame"}));
    tick(300);
    EXPECT_EQ(rec.count("addFishFound 5"), 1);
    // One save on opening and one with the filing.
    EXPECT_EQ(rec.count("saveGame"), 2);
    EXPECT_EQ(rec.count("tip 14"), 0);
    scene->remove();
    host.stage().removeChildren();
  }
}

TEST_F(CaughtFishScene, AMonsterIsFiledAsAMonsterWithItsBadgeAndTip) {
  open(4, 7, 2);
  auto badge = child("monster_mc");
  EXPECT_TRUE(badge->visible());
  EXPECT_EQ(badge->scaleX(), 3);
  EXPECT_EQ(badge->alpha(), 0);
  tick(90);
  // The badge's chime and the filing fall on the same tick, and their order is left open.
  EXPECT_THAT(rec.at(90), ::testing::UnorderedElementsAre("notification", "addMonsterFishFound 7", "saveGame"));
  EXPECT_EQ(rec.count("addOwnedFishAmount 7"), 0) << "a monster is not added to the stock";
  tick(7);
  EXPECT_GT(badge->scaleX(), 1);
  tick(2);
  // The second chime comes 9 ticks (0.3 s) after the first, while the badge is still shrinking; by
  // tick 105 it has settled at full size.
  EXPECT_EQ(rec.at(99), (std::vector<std::string>{"notification"}));
  tick(6);
  EXPECT_DOUBLE_EQ(badge->scaleX(), 1);
  EXPECT_DOUBLE_EQ(badge->scaleY(), 1);
  EXPECT_DOUBLE_EQ(badge->alpha(), 1);
  tick(45);
  EXPECT_EQ(rec.first("tip 14"), 150);
  EXPECT_EQ(rec.count("addMonsterFishFound 7"), 1);
}

TEST_F(CaughtFishScene, TheBackButtonWorksFromFiveSecondsAndClosesOnce) {
  open(1, 3, 1);
  auto back = child("backToFishing_btn");
  tick(130);
  // The click does land on the button here, so the scene staying open shows that the button is not
  // wired yet, not that it was missed.
  ASSERT_TRUE(clickCentre(*back));
  EXPECT_FALSE(scene->isRemoved()) << "still entering";
  tick(19);
  EXPECT_FALSE(scene->isBackButtonWired());
  tick(1);
  EXPECT_TRUE(scene->isBackButtonWired());
  ASSERT_TRUE(clickCentre(*back));
  // A normal catch brings no tip at tick 150, so the two closing events stand alone, ads first.
  EXPECT_EQ(rec.at(150), (std::vector<std::string>{"event EVENT_SHOW_ADS", "event EVENT_REMOVE"}));
  // The scene is still on stage here (its owner takes it off); a second click does nothing.
  ASSERT_TRUE(clickCentre(*back));
  scene->remove();
  EXPECT_EQ(rec.count("event EVENT_REMOVE"), 1);
  EXPECT_EQ(rec.count("addFishFound 3"), 1);
}

TEST_F(CaughtFishScene, EntriesArriveAtTheirPlaces) {
  open(3, 6, 1);
  auto fisherman = child("fishermanWithWish_mc");
  auto headline = child("youGotFish_txt");
  auto name = child("fishName_txt");
  // The fisherman starts 300 px below his place and rises to it; the headline comes in from the
  // left and the name from the right, both from off the 800 px wide stage.
  double fy = fisherman->y() - 300, hx = 0, nx = 0;
  EXPECT_EQ(headline->x(), -200);
  EXPECT_EQ(name->x(), 1200);
  tick(150);
  EXPECT_DOUBLE_EQ(fisherman->y(), fy);
  hx = headline->x();
  nx = name->x();
  EXPECT_GT(hx, 0);
  EXPECT_GT(nx, 0);
  EXPECT_LT(nx, 800);
  EXPECT_DOUBLE_EQ(headline->alpha(), 1);
  EXPECT_DOUBLE_EQ(name->alpha(), 1);
}

}  // namespace
