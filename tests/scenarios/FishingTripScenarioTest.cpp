// A whole fishing trip through the shell: the lake opens from the map, the
// player throws, a scripted player steers the bait to a fish in the catch
// minigame, the pull-in and the caught-fish scene follow, the catch is filed,
// and the place is ready for the next cast.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/ruvezuzivevad/Bait.hpp"
#include "game/ruvezuzivevad/Barrier.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"
#include "game/ruvezuzivevad/FlappyFish.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "game/ruvezuzivevad/RuvezuZivevadManager.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/services/Services.hpp"

namespace {

class FishingTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeded before anything draws a number: the hidden park draws from the
    // same engine while the title shows, and the trip must not depend on it.
    MathFunctions::seed(7);
    GlobalVariableManager::getInstance().resetAllData();
    DatabaseFish::getInstance().resetStatus();
    main = std::make_shared<Main>();
    host.stage().addChild(main);
    host.seconds(5);  // loading, splash, then the title menu
  }

  void clickCentre(const rt::DisplayObject& o) { ASSERT_TRUE(host.clickObject(o)); }

  // One frame of a scripted player: it aims for the fish that comes first when
  // one comes before the next barrier pair, otherwise just under the pair's top
  // barrier (allowing for the rise of a tap), and taps when the bait would sink
  // below the level it wants. The first tap, which also closes the tap tip,
  // starts the run.
  void playFrame(RuvezuZivevadManager& game) {
    auto bait = game.getBait();
    if (!bait || game.hasReported()) return host.tick();
    if (bait->y() > 0 && (!game.isFishingStarted() || game.isGamePaused())) {
      host.click(400, 240);
      return host.tick();
    }
    double rise = 0;
    for (double v = bait->floatSpeed + bait->getWeight(); v < 0 && bait->getWeight() > 0; v += bait->getWeight())
      rise -= v;
    double top = 10.0 * game.getUpperLength(), bottom = top + 150;
    double nextPairX = 1e9;
    for (int i = 0; i < game.getNumberOfBarrier(); ++i)
      if (auto bar = game.getBarrier(i); bar->x() > 52 && bar->x() < nextPairX) nextPairX = bar->x();
    for (int i = 0; i < game.getNumberOfBarrier(); ++i) {
      auto bar = game.getBarrier(i);
      if (bar->x() != nextPairX) continue;
      if (bar->isUpperBarrier()) top = bar->y() + RuvezuZivevadManager::BARRIER_HEIGHT;
      else bottom = bar->y();
    }
    double level = std::min(top + bait->getDrawnWidth() / 2 + rise + 4, bottom - 12);
    if (bait->isAvailable()) {
      for (int i = 0; i < game.getNumberOfFlappyFish(); ++i) {
        auto fish = game.getFlappyFish(i);
        if (fish->x() > 60 && fish->x() < nextPairX && (nextPairX - fish->x() > 60 || nextPairX > 400)) {
          level = std::clamp(fish->y() + 10, 40.0, 470.0);
          break;
        }
      }
    }
    if (bait->y() + bait->speed + bait->getWeight() > level) host.click(400, 240);
    host.tick();
  }

  rt::HeadlessHost host;
  std::shared_ptr<Main> main;
};

TEST_F(FishingTrip, FromTheMapToALandedFishAndBackToThrowMode) {
  auto& fishTable = DatabaseFish::getInstance();
  auto& state = GlobalVariableManager::getInstance();
  ASSERT_EQ(main->getNumberOfMainMenuManager(), 1);

  MathFunctions::seed(7);
  // The explorer arrives at the lake: the map's place event reaches the shell.
  main->getMainMenuManager()->dispatchEvent(rt::Event(KAVMap::GO_TO_LAKE, true));
  host.seconds(0.5);
  ASSERT_EQ(main->getNumberOfFishingSceneAnimation(), 1);
  auto place = main->getFishingSceneAnimation();
  EXPECT_EQ(place->idPlace, 1);
  EXPECT_EQ(place->idAction, FishingSceneAnimation::ID_ACTION_THROW_BAIT);

  // Throw: the buttons slide in, the bar swings, a press at full length casts.
  host.seconds(2);
  clickCentre(*place->getChildByName("throwBait_btn"));
  host.tick(30);
  host.pointerDown(300, 300);
  host.pointerUp(300, 300);
  EXPECT_DOUBLE_EQ(place->fishingBarScale(), 1);
  host.tick(60);
  EXPECT_EQ(main->getNumberOfFishingSceneAnimation(), 0);
  ASSERT_EQ(main->getNumberOfRuvezuZivevadManager(), 1);
  auto game = main->getRuvezuZivevadManager();
  EXPECT_DOUBLE_EQ(game->getPercentageOfThrowDistance(), 1);

  // The scripted player lands a fish; the shell opens the pull-in screen.
  for (int i = 0; i < 9000 && main->getNumberOfRuvezuZivevadManager() == 1; ++i) playFrame(*game);
  ASSERT_EQ(main->getNumberOfRuvezuZivevadManager(), 0) << "the trip ended";
  ASSERT_EQ(main->getNumberOfFishingSceneAnimation(), 1);
  auto pull = main->getFishingSceneAnimation();
  EXPECT_EQ(pull->idAction, FishingSceneAnimation::ID_ACTION_PULL_BAIT);
  int fishId = pull->idFishGotten;
  ASSERT_NE(fishId, -1) << "the scripted player landed a fish";
  int sizeId = pull->idSizeOfTheFish;
  EXPECT_EQ(fishTable.getIdEnvironmentLiving(fishId), 1);

  // Two seconds of pulling in, then the caught-fish scene; the catch is filed at 3 s.
  host.tick(60);
  ASSERT_EQ(pull->getNumberOfGotFishScene(), 1);
  EXPECT_EQ(pull->idAction, FishingSceneAnimation::ID_ACTION_THROW_BAIT);
  EXPECT_EQ(fishTable.getTotalNumberOfCatchedFish(), 0);
  host.tick(90);
  EXPECT_EQ(fishTable.getNumberOfFoundFish(fishId), 1);
  EXPECT_EQ(fishTable.getTotalNumberOfCatchedFish(), 1);
  EXPECT_EQ(state.getOwnedFishAmount(fishId), sizeId == GotFishScene::ID_SIZE_MONSTER ? 0 : 1);
  EXPECT_EQ(fishTable.getNumberOfMonsterFoundFish(fishId), sizeId == GotFishScene::ID_SIZE_MONSTER ? 1 : 0);
  EXPECT_EQ(state.getTotalFishCatchEachDay(state.getDay()), 1);

  // From 5 s the back button closes the scene; the place is ready for the next cast.
  host.tick(70);
  clickCentre(*pull->getGotFishScene()->getChildByName("backToFishing_btn"));
  host.tick(1);
  EXPECT_EQ(pull->getNumberOfGotFishScene(), 0);
  EXPECT_EQ(main->getFishingSceneAnimation(), pull);
  EXPECT_FALSE(rt::Interstitials::instance().overlayVisible()) << "no advert after the catch";
  clickCentre(*pull->getChildByName("throwBait_btn"));
  host.tick(20);
  EXPECT_GT(pull->fishingBarScale(), 0) << "the bar swings again";
  EXPECT_EQ(fishTable.getTotalNumberOfCatchedFish(), 1) << "filed once";
}

}  // namespace
