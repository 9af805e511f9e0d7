/*
 * Steps a headless host through Main's start-up and checks the frame and the number of each screen
 * at three moments: at once, after 1.1 seconds, and 3.6 seconds after that.
 */
#include <gtest/gtest.h>

#include "game/core/DayInfo.hpp"
#include "game/core/Main.hpp"
#include "game/core/Preloader.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/splashscreen/DeveloperSplashScreen.hpp"
#include "runtime/audio/SoundLibrary.hpp"
#include "runtime/host/HeadlessHost.hpp"

TEST(MainStartUp, LoadsShowsTheSplashThenTheTitleWithAHiddenPark) {
  rt::HeadlessHost host;
  auto main = std::make_shared<Main>();
  host.stage().addChild(main);
  ASSERT_TRUE(main->container1 && main->container2 && main->container3);
  EXPECT_EQ(main->getChildIndex(main->container1.get()) < main->getChildIndex(main->container2.get()), true);
  EXPECT_TRUE(main->container3->contains(main->blackFrame_mc.get()));
  EXPECT_EQ(main->currentFrame(), 1);
  // The waits add up: frame 4 and the splash are looked for at 1.1 seconds, the title at 4.7.
  host.seconds(1.1);
  EXPECT_EQ(main->currentFrame(), 4);
  ASSERT_EQ(main->getNumberOfDeveloperSplashScreen(), 1);
  host.seconds(3.6);
  EXPECT_EQ(main->getNumberOfDeveloperSplashScreen(), 0);
  ASSERT_EQ(main->getNumberOfMainMenuManager(), 1);
  ASSERT_EQ(main->getNumberOfEnviroZEL(), 1);
  // The park already exists behind the title but must stay invisible.
  EXPECT_FALSE(main->getEnviroZEL()->visible());
  EXPECT_TRUE(main->getMainMenuManager()->contains(DayInfo::getInstance().get()));
}
