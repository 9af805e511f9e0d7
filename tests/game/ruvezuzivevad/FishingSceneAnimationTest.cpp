#include <gtest/gtest.h>

#include <cmath>

#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimationBait.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "game/ruvezuzivevad/fishingsceneanimationbait/FishingSceneAnimationBait1.hpp"
#include "game/ruvezuzivevad/FishingTestSupport.hpp"

using fishingtest::FishingFixture;
using FSA = FishingSceneAnimation;

namespace {

constexpr const char* PLAY = "event EVENT_PLAY_FISHING";
constexpr const char* BACK = "event EVENT_BACK_TO_MAP";
constexpr const char* BANNER = "event FISHING_SCENE_EVENT_SHOW_ADS";
constexpr const char* INTERSTITIAL = "event EVENT_SHOW_ADS";
constexpr const char* SPONSOR = "event EVENT_OPEN_SPONSOR_LINK_SPECIFIC";

class FishingScreen : public FishingFixture {
 protected:
  std::shared_ptr<FSA> open(int place, int action, int fish = -1, int size = -1, bool lost = false) {
    screen = std::make_shared<FSA>(place, action, fish, size, lost);
    for (auto type : {FSA::EVENT_PLAY_FISHING, FSA::EVENT_BACK_TO_MAP, FSA::EVENT_REMOVE}) listen(*screen, type);
    // Bubbling requests are heard where the shell hears them: above the screen.
    for (auto type : {FSA::FISHING_SCENE_EVENT_SHOW_ADS, GotFishScene::EVENT_SHOW_ADS, FSA::EVENT_OPEN_SPONSOR_LINK_SPECIFIC})
      listen(host.stage(), type);
    host.stage().addChild(screen);
    return screen;
  }
  std::shared_ptr<rt::DisplayObject> child(const char* name) { return screen->getChildByName(name); }
  std::shared_ptr<FishingSceneAnimationBait> hookDisplay() {
    return screen->enviro_mc ? screen->enviro_mc->find<FishingSceneAnimationBait>("bait_mc") : nullptr;
  }
  void press() {
    host.pointerDown(300, 300);
    host.pointerUp(300, 300);
  }
  // The pose animation of the fisherman, and its inner clips `name` -> `name`.
  std::shared_ptr<rt::MovieClip> pose() {
    auto fisherman = screen->enviro_mc->getChild<rt::MovieClip>("fisherman_mc");
    return fisherman->getChild<rt::MovieClip>("fisherman_mc");
  }
  std::shared_ptr<rt::MovieClip> inner(const char* name) {
    auto holder = pose()->getChild<rt::MovieClip>(name);
    return holder ? holder->getChild<rt::MovieClip>(name) : nullptr;
  }
  std::shared_ptr<FSA> screen;
};

double circIn(double u) { return 1 - std::sqrt(1 - u * u); }
double circOut(double u) { return std::sqrt(1 - (1 - u) * (1 - u)); }

TEST_F(FishingScreen, ThrowModeStartsMusicAndBannerThenSlidesTheButtonsIn) {
  open(2, FSA::ID_ACTION_THROW_BAIT);
  EXPECT_EQ(rec.at(0), (std::vector<std::string>{"stopAllSounds", "fishingMusic", BANNER}));
  auto quit = child("quitFishing_btn");
  double home = quit->x() - 500;
  EXPECT_EQ(quit->alpha(), 0);
  EXPECT_FALSE(child("clickThrow_txt")->visible());
  EXPECT_FALSE(clickCentre(*quit)) << "a hidden button lies beyond the stage";
  // Slides start at 0.75 s (tick 23); the quit button waits 0.3 s more and takes 0.5 s.
  tick(23 + 9 + 15);
  EXPECT_DOUBLE_EQ(quit->x(), home);
  EXPECT_DOUBLE_EQ(quit->alpha(), 1);
  EXPECT_TRUE(child("sponsor_btn")->visible());
}

TEST_F(FishingScreen, OnlyTheLakeReportsItsQuestInEitherMode) {
  struct Case { int place, action; bool reports; };
  for (Case c : {Case{1, 1, true}, Case{1, 2, true}, Case{2, 1, false}, Case{3, 2, false}, Case{4, 1, false}}) {
    rec.log.clear();
    open(c.place, c.action);
    EXPECT_EQ(rec.count("quest ID_QUEST_EXPLORE_TIRANY_LAKE"), c.reports ? 1 : 0) << c.place << "/" << c.action;
    screen->remove();
    host.stage().removeChild(screen.get());
  }
}

TEST_F(FishingScreen, EquipmentIconsShowTheLoadout) {
  services->radar = 2;
  services->bait = 4;
  services->rod = 3;
  open(1, FSA::ID_ACTION_THROW_BAIT);
  EXPECT_EQ(screen->getChild<rt::MovieClip>("radar_mc")->currentFrame(), 3);
  EXPECT_EQ(screen->getChild<rt::MovieClip>("bait_mc")->currentFrame(), 4);
  EXPECT_EQ(screen->getChild<rt::MovieClip>("rod_mc")->currentFrame(), 3);
}

// The throw: the throw button starts the swing, the press freezes it, the
// quick-move effect follows 1 s later and the hand-over 2 s later.
TEST_F(FishingScreen, ThrowTimeline) {
  open(1, FSA::ID_ACTION_THROW_BAIT);
  tick(60);
  ASSERT_TRUE(clickCentre(*child("throwBait_btn")));
  EXPECT_EQ(rec.at(60), (std::vector<std::string>{"drip", "removeAds"}));
  EXPECT_TRUE(child("clickThrow_txt")->visible());
  tick(20);
  EXPECT_EQ(pose()->currentFrame(), 1) << "the throw pose waits for the press";
  press();
  double frozen = screen->fishingBarScale();
  tick(5);
  // The cast: the pose, the line and the bait's flight play together.
  EXPECT_EQ(pose()->currentFrame(), 6);
  EXPECT_EQ(inner("singleLine_mc")->currentFrame(), 6);
  EXPECT_EQ(inner("bait_mc")->currentFrame(), 6);
  tick(24);
  EXPECT_EQ(rec.count("quickMove"), 0);
  tick(1);
  EXPECT_EQ(rec.first("quickMove"), 110);
  tick(29);
  EXPECT_EQ(rec.count(PLAY), 0);
  tick(1);
  EXPECT_EQ(rec.first(PLAY), 140);
  EXPECT_DOUBLE_EQ(screen->fishingBarScale(), frozen);
  EXPECT_NEAR(frozen, circIn(20 / 30.0), 1e-9);
  EXPECT_EQ(payloads[FSA::EVENT_PLAY_FISHING].back(), (std::vector<double>{1, frozen}));
  EXPECT_EQ(payloads[FSA::FISHING_SCENE_EVENT_SHOW_ADS].back(), (std::vector<double>{2}));
}

// "Tap anywhere to cast!" belongs to the swing alone: the press that casts takes
// it away for the whole cast, and the throw button brings it back for the next
// cast, at a fresh screen or at one that came back to throw mode after a pull.
TEST_F(FishingScreen, TheCastPromptShowsOnlyWhileTheBarSwings) {
  struct Case {
    const char* what;
    int action, fish;
    int ticksToThrowMode;  // until the throw button is in reach
  };
  for (Case c : {Case{"fresh screen", FSA::ID_ACTION_THROW_BAIT, -1, 60},
                 Case{"after a pull with nothing", FSA::ID_ACTION_PULL_BAIT, -1, 120},
                 Case{"after a landed fish", FSA::ID_ACTION_PULL_BAIT, 5, 210}}) {
    SCOPED_TRACE(c.what);
    open(1, c.action, c.fish, c.fish == -1 ? -1 : 1);
    auto prompt = child("clickThrow_txt");
    for (int cast = 0; cast < 2; ++cast) {
      tick(c.ticksToThrowMode);
      if (auto scene = screen->getGotFishScene()) {
        EXPECT_FALSE(prompt->visible());
        ASSERT_TRUE(clickCentre(*scene->getChildByName("backToFishing_btn")));
        tick(60);
      }
      EXPECT_FALSE(prompt->visible()) << "before the throw button";
      ASSERT_TRUE(clickCentre(*child("throwBait_btn")));
      EXPECT_TRUE(prompt->visible());
      tick(12);
      EXPECT_TRUE(prompt->visible()) << "while the bar swings";
      press();
      EXPECT_FALSE(prompt->visible()) << "the cast is under way";
      tick(30);
      press();  // a further press while the line is out brings no prompt back
      tick(29);
      EXPECT_FALSE(prompt->visible());
      // The shell hands the trip to the minigame and comes back in pull mode.
      screen->remove();
      host.stage().removeChildren();
      open(1, FSA::ID_ACTION_PULL_BAIT, c.fish, c.fish == -1 ? -1 : 1);
      prompt = child("clickThrow_txt");
      EXPECT_FALSE(prompt->visible()) << "while pulling in";
      c.ticksToThrowMode = c.fish == -1 ? 120 : 210;
    }
    screen->remove();
    host.stage().removeChildren();
  }
}

TEST_F(FishingScreen, StrengthFollowsThePressTime) {
  // Ticks from the throw button to the press, and the strength the press keeps.
  struct Case { int ticks; double strength; };
  const Case cases[] = {
      {0, 0},
      {15, circIn(0.5)},              // within 0.5 s: below 0.134
      {24, circIn(0.8)},
      {30, 1},                        // full length
      {45, 1 - circOut(0.5)},         // falling back fast
      {60, 0},
      {75, circIn(0.5)},              // and rising again, without end
      {30 + 60 * 4, 1},
  };
  for (const Case& c : cases) {
    rec.log.clear();
    open(1, FSA::ID_ACTION_THROW_BAIT);
    tick(40);
    ASSERT_TRUE(clickCentre(*child("throwBait_btn")));
    tick(c.ticks);
    press();
    EXPECT_NEAR(screen->fishingBarScale(), c.strength, 1e-9) << c.ticks;
    tick(60);
    EXPECT_NEAR(screen->fishingBarScale(), c.strength, 1e-9) << "frozen until the hand-over";
    EXPECT_EQ(rec.count(PLAY), 1);
    EXPECT_NEAR(payloads[FSA::EVENT_PLAY_FISHING].back().at(1), c.strength, 1e-9);
    screen->remove();
    host.stage().removeChild(screen.get());
  }
  EXPECT_LT(circIn(0.5), 0.134);
}

TEST_F(FishingScreen, TheMarkerRidesTheFarEndOfTheBar) {
  open(1, FSA::ID_ACTION_THROW_BAIT);
  tick(40);
  ASSERT_TRUE(clickCentre(*child("throwBait_btn")));
  auto group = screen->getChild<rt::Container>("fishingDistanceBar_mc");
  auto bar = group->getChildByName("fishingDistanceBar_mc");
  auto marker = group->getChildByName("bait_mc");
  for (int i = 0; i < 4; ++i) {
    tick(7);
    EXPECT_DOUBLE_EQ(marker->x(), -bar->width());
  }
  EXPECT_GT(bar->width(), 0);
}

TEST_F(FishingScreen, FurtherPressesRepeatTheCastButOnlyTheFirstHandOverIsHeard) {
  open(1, FSA::ID_ACTION_THROW_BAIT);
  tick(40);
  ASSERT_TRUE(clickCentre(*child("throwBait_btn")));
  tick(10);
  press();
  double strength = screen->fishingBarScale();
  tick(15);
  press();
  tick(45);
  EXPECT_EQ(rec.count(PLAY), 1);
  EXPECT_DOUBLE_EQ(screen->fishingBarScale(), strength);
  // The shell removes the screen at the first hand-over: the second never comes.
  screen->remove();
  tick(60);
  EXPECT_EQ(rec.count(PLAY), 1);
}

TEST_F(FishingScreen, PullWithAFishOpensTheSceneAtTwoSeconds) {
  open(1, FSA::ID_ACTION_PULL_BAIT, 5, 1);
  EXPECT_EQ(rec.count(BANNER), 0);
  EXPECT_TRUE(pose()->isPlaying());
  EXPECT_TRUE(inner("singleLine_mc")->isPlaying());
  EXPECT_EQ(rec.count("stopAllSounds"), 0) << "the minigame's music goes on";
  auto bar = screen->getChild<rt::Container>("fishingDistanceBar_mc")->getChildByName("fishingDistanceBar_mc");
  tick(15);
  EXPECT_NEAR(bar->scaleX(), 1 - circOut(0.5), 1e-9);
  tick(15);
  EXPECT_DOUBLE_EQ(bar->scaleX(), 0);
  tick(29);
  EXPECT_EQ(screen->getNumberOfGotFishScene(), 0);
  tick(1);
  ASSERT_EQ(screen->getNumberOfGotFishScene(), 1);
  auto scene = screen->getGotFishScene();
  EXPECT_EQ(screen->getChildIndex(scene.get()), screen->numChildren() - 1) << "above all of the screen";
  EXPECT_EQ(screen->idAction, FSA::ID_ACTION_THROW_BAIT);
  EXPECT_EQ(screen->enviro_mc->getChild<rt::MovieClip>("fisherman_mc")->currentFrame(), 1) << "back in the throw pose";
  EXPECT_EQ(std::make_tuple(scene->idEnviro, scene->idFish, scene->idSizeOfTheFish), std::make_tuple(1, 5, 1));
  // Buttons slide in behind the scene; the scene covers them.
  tick(60);
  EXPECT_DOUBLE_EQ(child("throwBait_btn")->alpha(), 1);
  auto throwBounds = child("throwBait_btn")->getBounds(nullptr);
  EXPECT_NE(host.stage().targetAt(throwBounds.x + throwBounds.width / 2, throwBounds.y + throwBounds.height / 2),
            child("throwBait_btn"));
  // Closing (from 5 s on): the interstitial request first, then the banner and the music.
  tick(150 - 60);
  long closedAt = now();
  ASSERT_TRUE(clickCentre(*scene->getChildByName("backToFishing_btn")));
  EXPECT_EQ(rec.at(closedAt),
            (std::vector<std::string>{INTERSTITIAL, BANNER, "stopAllSounds", "fishingMusic"}));
  EXPECT_EQ(screen->getNumberOfGotFishScene(), 0);
  EXPECT_EQ(scene->parent(), nullptr);
  EXPECT_EQ(payloads[GotFishScene::EVENT_SHOW_ADS].back(), (std::vector<double>{2}));
}

TEST_F(FishingScreen, PullAfterALostFishRestartsTheMusicAtTwoSeconds) {
  open(3, FSA::ID_ACTION_PULL_BAIT, -1, -1, true);
  EXPECT_EQ(rec.at(0), (std::vector<std::string>{BANNER}));
  tick(60);
  EXPECT_EQ(rec.at(60), (std::vector<std::string>{"stopAllSounds", "fishingMusic"}));
  EXPECT_EQ(screen->getNumberOfGotFishScene(), 0);
  EXPECT_EQ(screen->idAction, FSA::ID_ACTION_THROW_BAIT);
}

TEST_F(FishingScreen, PullWithNothingLeavesTheMusicAlone) {
  open(4, FSA::ID_ACTION_PULL_BAIT);
  EXPECT_EQ(rec.at(0), (std::vector<std::string>{BANNER}));
  tick(120);
  EXPECT_EQ(rec.count("stopAllSounds"), 0);
  EXPECT_EQ(screen->getNumberOfGotFishScene(), 0);
  // Back in throw mode: the buttons are in reach and the throw works.
  ASSERT_TRUE(clickCentre(*child("throwBait_btn")));
  EXPECT_TRUE(child("clickThrow_txt")->visible());
}

TEST_F(FishingScreen, AFishIdOpensTheSceneWhateverTheLostFlagSays) {
  open(2, FSA::ID_ACTION_PULL_BAIT, 8, 2, true);
  tick(60);
  EXPECT_EQ(screen->getNumberOfGotFishScene(), 1);
  EXPECT_FALSE(screen->justLostAFish);
}

TEST_F(FishingScreen, QuitWhileTheButtonsSlideOnlyDrips) {
  open(1, FSA::ID_ACTION_THROW_BAIT);
  auto quit = child("quitFishing_btn");
  tick(23 + 9 + 8);  // the quit button is half-way in
  ASSERT_TRUE(clickCentre(*quit));
  EXPECT_EQ(rec.at(now()), (std::vector<std::string>{"drip"}));
  tick(30);
  ASSERT_TRUE(clickCentre(*quit));
  long quitAt = now();
  // Clicks while it slides out only drip: one departure.
  tick(3);
  ASSERT_TRUE(clickCentre(*quit));
  tick(27);
  EXPECT_EQ(rec.first(BACK), quitAt + 30);
  EXPECT_EQ(payloads[FSA::EVENT_BACK_TO_MAP].back(), (std::vector<double>{1}));
  tick(60);
  EXPECT_EQ(rec.count(BACK), 1);
  EXPECT_EQ(rec.count("drip"), 3);
}

TEST_F(FishingScreen, APressOnTheSlidingQuitButtonCasts) {
  open(1, FSA::ID_ACTION_THROW_BAIT);
  tick(60);
  ASSERT_TRUE(clickCentre(*child("throwBait_btn")));
  tick(2);
  ASSERT_TRUE(clickCentre(*child("quitFishing_btn")));
  tick(90);
  EXPECT_EQ(rec.count(PLAY), 1);
  EXPECT_EQ(rec.count(BACK), 0);
}

TEST_F(FishingScreen, MoreGamesAndSponsorAskForTheMoreAppsPageWithoutASound) {
  open(1, FSA::ID_ACTION_THROW_BAIT);
  ASSERT_TRUE(clickCentre(*child("sponsor_btn")));  // reachable at once
  tick(60);
  ASSERT_TRUE(clickCentre(*child("moreGames_btn")));
  EXPECT_EQ(rec.count(SPONSOR), 2);
  EXPECT_EQ(rec.count("drip"), 0);
  // While the bar swings, the sponsor button also casts.
  ASSERT_TRUE(clickCentre(*child("throwBait_btn")));
  tick(10);
  ASSERT_TRUE(clickCentre(*child("sponsor_btn")));
  EXPECT_EQ(rec.count(SPONSOR), 3);
  tick(60);
  EXPECT_EQ(rec.count(PLAY), 1);
}

TEST_F(FishingScreen, TheHookShowsTheLandedFishHoweverTheScreenGoesOnStage) {
  // Straight onto the stage, or inside a layer that goes on stage afterwards.
  for (bool viaLayer : {false, true}) {
    screen = std::make_shared<FSA>(1, FSA::ID_ACTION_PULL_BAIT, 7, 2);
    auto layer = std::make_shared<rt::MovieClip>();
    if (viaLayer) {
      layer->addChild(screen);
      host.stage().addChild(layer);
    } else {
      host.stage().addChild(screen);
    }
    auto display = hookDisplay();
    ASSERT_TRUE(display) << viaLayer;
    auto holder = std::dynamic_pointer_cast<FishingSceneAnimationBait1>(display->fishingSceneAnimationBait_mc);
    ASSERT_TRUE(holder) << viaLayer;
    EXPECT_EQ(fishingtest::speciesOf(*holder)->currentFrame(), 7);
    EXPECT_EQ(fishingtest::sizeFrameOf(*holder), 3);
    EXPECT_EQ(screen->fishingSceneAnimationBait.lock(), display);
    screen->remove();
    host.stage().removeChildren();
  }
}

TEST_F(FishingScreen, ARequestInThrowModeIsNotAnswered) {
  open(1, FSA::ID_ACTION_THROW_BAIT);
  auto display = std::make_shared<FishingSceneAnimationBait>();
  screen->addChild(display);
  EXPECT_EQ(display->fishingSceneAnimationBait_mc->numChildren() > 0, true);
  EXPECT_FALSE(std::dynamic_pointer_cast<FishingSceneAnimationBait1>(display->fishingSceneAnimationBait_mc));
  EXPECT_TRUE(screen->fishingSceneAnimationBait.expired());
}

// What a removed screen leaves behind: nothing more comes due, and an open
// caught-fish scene goes quietly (no advert, no music) but files its catch once.
TEST_F(FishingScreen, RemovalStopsEverythingScheduled) {
  open(1, FSA::ID_ACTION_THROW_BAIT);
  tick(60);
  ASSERT_TRUE(clickCentre(*child("throwBait_btn")));
  tick(10);
  press();
  tick(10);
  screen->remove();
  long removedAt = now();
  EXPECT_EQ(rec.at(removedAt), (std::vector<std::string>{"removeAds", "event EVENT_REMOVE"}));
  tick(120);
  EXPECT_TRUE(rec.after(removedAt).empty());
  screen->remove();
  EXPECT_EQ(rec.count("event EVENT_REMOVE"), 1);
}

TEST_F(FishingScreen, RemovalWithAnOpenSceneLeavesNoBannerNoMusicAndFilesOnce) {
  struct Case { int ticksIntoScene; };
  for (Case c : {Case{30}, Case{120}}) {  // before and after the filing at 3 s
    rec.log.clear();
    open(1, FSA::ID_ACTION_PULL_BAIT, 5, 1);
    tick(60 + c.ticksIntoScene);
    auto scene = screen->getGotFishScene();
    ASSERT_TRUE(scene);
    long removedAt = now();
    screen->remove();
    auto after = rec.at(removedAt);
    EXPECT_EQ(std::count(after.begin(), after.end(), BANNER), 0) << c.ticksIntoScene;
    EXPECT_EQ(std::count(after.begin(), after.end(), INTERSTITIAL), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), "fishingMusic"), 0);
    EXPECT_EQ(screen->getNumberOfGotFishScene(), 0);
    tick(200);
    EXPECT_TRUE(rec.after(removedAt).empty());
    EXPECT_EQ(rec.count("addFishFound 5"), 1);
    EXPECT_EQ(rec.count("saveGame"), 2);
    host.stage().removeChildren();
  }
}

}  // namespace
