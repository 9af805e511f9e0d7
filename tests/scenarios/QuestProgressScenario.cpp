// Quest progress through the real shell, map and saved game: a level-up cascade
// opens the river on the island map, the banners play out in the shell's second
// layer, then the quest panel slides onto the map and OK takes it away.
#include <gtest/gtest.h>

#include "game/achievement/AchievementManager.hpp"
#include "game/core/BreedingManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/quest/PopUp_QuestManager.hpp"
#include "game/quest/QuestManager.hpp"
#include "game/quest/QuestManagerUI.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

std::shared_ptr<PopUp_QuestManager> panelOn(const KAVMap& map) {
  for (auto& c : map.children())
    if (auto p = std::dynamic_pointer_cast<PopUp_QuestManager>(c)) return p;
  return nullptr;
}

TEST(QuestProgressScenario, CascadeOpensTheRiverAndThePanelFollowsTheBanners) {
  rt::HeadlessHost host;
  DatabaseKAVMap::resetInstance();
  auto main = std::make_shared<Main>();
  host.stage().addChild(main);
  host.seconds(5);  // loading, splash, title
  auto quests = main->getQuestManager();
  auto achievements = main->getAchievementManager();
  ASSERT_TRUE(quests && achievements);
  ASSERT_EQ(QuestManager::getInstance(), quests);
  EXPECT_LT(main->container2->getChildIndex(quests.get()), main->container2->getChildIndex(achievements.get()))
      << "achievement banners lie above quest banners";
  KAVMap* map = main->getMainMenuManager()->getKAVMap();
  ASSERT_TRUE(map);

  // A game at level 4 with 4.1 and 4.2 done; level 5's quests came too early.
  auto& state = GlobalVariableManager::getInstance();
  state.resetAllData();
  SaveLoadManager::getInstance().setIsGameInPlay(true);
  for (int l = 1; l <= 3; ++l)
    for (int i = 1; i <= quests->getNumberOfQuestInLevel(l); ++i) quests->setIsQuestCompleted(l, i);
  state.setCurrentLevelQuest(4);
  quests->setIsQuestCompleted(4, 1);
  quests->setIsQuestCompleted(4, 2);
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_CATCH_7_FISH_FROM_AROWANA_RIVER", 7));
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_CATCH_5_FISH_USING_VIBRATION_OR_RATTLE_VIBRATION_BAIT", 5));
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_VISIT_FISH_CARE_AND_BREEDING"));
  EXPECT_FALSE(DatabaseKAVMap::getInstance().isPlaceUnlocked(KAVMap::PLACE_RIVER));

  EXPECT_TRUE(quests->updateStatus("ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK", 12));
  EXPECT_EQ(state.getCurrentLevelQuest(), 6);
  EXPECT_TRUE(DatabaseKAVMap::getInstance().isPlaceUnlocked(KAVMap::PLACE_RIVER));
  EXPECT_FALSE(DatabaseKAVMap::getInstance().isPlaceUnlocked(KAVMap::PLACE_BEACH));
  EXPECT_TRUE(SaveLoadManager::getInstance().isSavedDataExist()) << "saved at each completion";

  // Six banners of 3 s each, one at a time, then the panel on the map.
  ASSERT_EQ(quests->numChildren(), 1);
  host.seconds(17.9);
  EXPECT_EQ(quests->numChildren(), 1);
  EXPECT_FALSE(panelOn(*map));
  host.seconds(0.2);
  EXPECT_EQ(quests->numChildren(), 0);
  auto panel = panelOn(*map);
  ASSERT_TRUE(panel);
  host.seconds(1.1);
  EXPECT_NEAR(panel->y(), 0, 1e-6);
  EXPECT_EQ(panel->questStatusManager_mc->idChoosenSingleLevelBtn_mc, 6);

  panel->onClickOk_btn();
  host.seconds(0.6);
  EXPECT_FALSE(panelOn(*map));
  host.stage().removeChild(main.get());
}

TEST(QuestProgressScenario, SecondMonsterStartsABreederThatFillsTheLiveWell) {
  rt::HeadlessHost host;
  auto main = std::make_shared<Main>();
  host.stage().addChild(main);
  host.seconds(5);
  auto& state = GlobalVariableManager::getInstance();
  state.resetAllData();
  BreedingManager::getInstance().resetAllData();
  auto& fish = DatabaseFish::getInstance();

  fish.addMonsterFishFound(DatabaseFish::FISH_PEACOCK_BASS);
  EXPECT_EQ(BreedingManager::getInstance().getNumberOfBreeder(), 0);
  fish.addMonsterFishFound(DatabaseFish::FISH_PEACOCK_BASS);
  EXPECT_EQ(BreedingManager::getInstance().getNumberOfBreeder(), 1);
  int before = state.getOwnedFishAmount(DatabaseFish::FISH_PEACOCK_BASS);
  host.seconds(10);
  EXPECT_EQ(state.getOwnedFishAmount(DatabaseFish::FISH_PEACOCK_BASS), before + 1);
  EXPECT_EQ(state.getTotalBreed(), 1);
  // Level 4's "two monsters of one species" was met at level 1: remembered.
  EXPECT_TRUE(main->getQuestManager()->isQuestCompletedButDelayed(4, 1));
  BreedingManager::getInstance().resetAllData();
  host.stage().removeChild(main.get());
}

}  // namespace
