// A round of the island through the real shell and the real screens: the
// title after the splash, the lake and back, the market and back, with the
// music, the day display and the island tip where a player meets them.
#include <gtest/gtest.h>

#include "game/core/DayInfo.hpp"
#include "game/core/Main.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/QVEvent.hpp"
#include "game/core/SoundManager.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"
#include "runtime/audio/SoundLibrary.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

TEST(ShellJourneyScenario, LakeAndMarketFromTheMapAndBack) {
  rt::HeadlessHost host;
  auto main = std::make_shared<Main>();
  host.stage().addChild(main);
  host.seconds(5);
  auto menu = main->getMainMenuManager();
  ASSERT_TRUE(menu);
  KAVMap* map = menu->getKAVMap();
  ASSERT_TRUE(map);
  ASSERT_TRUE(SoundManager::getInstance().trackChannel(SoundManager::MAIN_MENU));
  main->removeAllPopUp_TipsAndTutorials();

  // The lake: the map is hidden and the fishing place opens in throw mode.
  map->dispatchEvent(rt::Event(KAVMap::GO_TO_LAKE, true));
  host.seconds(0.3);
  auto lake = main->getFishingSceneAnimation();
  ASSERT_TRUE(lake);
  EXPECT_EQ(lake->idPlace, Main::ID_LOCATION_LAKE);
  EXPECT_EQ(lake->idAction, Main::ID_ACTION_THROW_BAIT);
  EXPECT_FALSE(menu->visible());

  // Quitting comes back to the map with the title music and the island tip.
  auto& lib = rt::SoundLibrary::instance();
  lib.clearPlayLog();
  lake->dispatchEvent(QVEvent(FishingSceneAnimation::EVENT_BACK_TO_MAP, false, false, {1}));
  EXPECT_EQ(main->getNumberOfFishingSceneAnimation(), 0);
  EXPECT_TRUE(menu->visible());
  bool titleMusic = false;
  for (auto& n : lib.playLog()) titleMusic |= n == "BGM_MainMenu";
  EXPECT_TRUE(titleMusic);
  host.seconds(0.6);
  ASSERT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 1);
  EXPECT_EQ(main->getPopUp_TipsAndTutorial()->getIdTutorial(),
            PopUp_TipsAndTutorial::ID_TUTORIAL_ISLAND_AND_PLACES_EXPLANATION);
  main->remove_PopUp_TipsAndTutorial();

  // The market: the park built at start-up shows itself with the day display.
  auto park = main->getEnviroZEL();
  ASSERT_TRUE(park);
  EXPECT_FALSE(park->visible());
  map->dispatchEvent(rt::Event(KAVMap::GO_TO_MARKET, true));
  host.seconds(0.3);
  EXPECT_TRUE(park->visible());
  EXPECT_EQ(DayInfo::getInstance()->parent(), park.get());
  park->dispatchEvent(QVEvent(EnviroZEL::SHOW_MAIN_MENU));
  EXPECT_EQ(main->getEnviroZEL(), park);  // kept, not removed
  EXPECT_EQ(DayInfo::getInstance()->parent(), menu->getKAVMap()) << "on the map side, under the map's pop-ups";
}

}  // namespace
