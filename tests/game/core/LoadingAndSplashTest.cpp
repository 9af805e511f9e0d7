/*
 * Follows the start of the program, from counting loaded bytes to the title menu. The preloader is
 * tested alone with a faked byte count; the splash tests drive the whole shell by frames, thirty
 * to a second. Times in them run from the moment the splash appears or the program starts, so
 * inserting a tick shifts the checks after it.
 */
#include <gtest/gtest.h>

#include "ShellFakes.hpp"
#include "game/core/Preloader.hpp"
#include "game/splashscreen/DeveloperSplashScreen.hpp"

namespace {

struct ThresholdCase {
  double bytes;
  bool completes;
};

TEST(Preloader, CompletesAtNinetyNineAndAHalfPercentAndReportsOnce) {
  // The threshold is 99.5% of 10,800,000 bytes, which is 10,746,000. One byte less must not
  // complete, and more than the full size still must.
  const ThresholdCase cases[] = {{0, false}, {10745999, false}, {10746000, true}, {10800000, true}, {2e7, true}};
  for (auto& c : cases) {
    rt::HeadlessHost host;
    auto preloader = std::make_shared<Preloader>();
    int reports = 0;
    preloader->addEventListener(Preloader::EVENT_PRELOADER_PLAY_BUTTON_CLICKED, [&](rt::Event& e) {
      EXPECT_TRUE(e.bubbles());
      ++reports;
    });
    host.stage().addChild(preloader);
    double bytes = c.bytes;
    preloader->startLoading([&bytes] { return bytes; });
    host.tick(5);  // the bytes stay above the threshold on later frames
    EXPECT_EQ(reports, c.completes ? 1 : 0) << c.bytes;
    EXPECT_EQ(preloader->hasBeenLoadedBefore, c.completes);
  }
}

TEST_F(ShellTest, SplashFadesInHoldsFadesOutAndThenTheTitleAppears) {
  // The limit of 90 frames keeps the loop from running for good if the splash does not come.
  int loadingTicks = 0;
  while (!main->getDeveloperSplashScreen() && loadingTicks < 90) host.tick(1), ++loadingTicks;
  EXPECT_GT(loadingTicks, 1);  // the loading screen is seen for a moment
  auto splash = main->getDeveloperSplashScreen();
  ASSERT_TRUE(splash);
  EXPECT_EQ(splash->currentFrame(), 2);
  host.tick(1);
  EXPECT_GT(splash->alpha(), 0);
  EXPECT_LT(splash->alpha(), 1);
  host.tick(29);  // 1 s in
  EXPECT_NEAR(splash->alpha(), 1, 1e-9);
  host.click(400, 240);  // a tap changes nothing
  host.tick(59);     // 3 s in, still shown
  EXPECT_NEAR(splash->alpha(), 1, 1e-9);
  EXPECT_EQ(main->getNumberOfMainMenuManager(), 0);
  // This makes 103 frames, just short of the 105 in 3.5 s: mostly faded, but the title must not be
  // there yet.
  host.tick(14);
  EXPECT_LT(splash->alpha(), 0.5);
  EXPECT_EQ(main->getNumberOfMainMenuManager(), 0);
  host.tick(2);  // 3.5 s: gone, and the game starts
  EXPECT_EQ(main->getNumberOfDeveloperSplashScreen(), 0);
  EXPECT_EQ(main->getNumberOfMainMenuManager(), 1);
  EXPECT_TRUE(saw("sound.titleMusic"));
  EXPECT_TRUE(saw("park.hide"));
}

TEST_F(ShellTest, ADeactivationDuringTheSplashDelaysTheTitle) {
  host.seconds(1.5);
  main->onDeactivateNative();
  // Ten seconds would be ample for the splash to end, so the missing title shows that its timing
  // stands still while deactivated.
  host.seconds(10);
  EXPECT_EQ(main->getNumberOfMainMenuManager(), 0);
  main->onActivateNative();
  host.seconds(3.5);
  EXPECT_EQ(main->getNumberOfMainMenuManager(), 1);
}

}  // namespace
