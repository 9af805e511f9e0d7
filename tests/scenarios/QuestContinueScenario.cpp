// Quest flags, the level, achievements and breeders through the saved game:
// the continue flow (load, reset, load) gives back what was saved, and nothing
// of the banners or remembered reports of the game in memory.
#include <gtest/gtest.h>

#include "game/achievement/AchievementManager.hpp"
#include "game/core/BreedingManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

TEST(QuestContinueScenario, ContinueRestoresProgressAndDropsTheBannersInMemory) {
  rt::HeadlessHost host;
  auto quests = std::make_shared<QuestManager>();
  auto achievements = std::make_shared<AchievementManager>();
  host.stage().addChild(quests);
  host.stage().addChild(achievements);
  auto& state = GlobalVariableManager::getInstance();
  auto& save = SaveLoadManager::getInstance();
  auto& breeding = BreedingManager::getInstance();
  // These managers are singletons shared with other tests, so the flags, level and breeders are
  // cleared before the scene is set.
  state.resetAllData();
  breeding.resetAllData();
  save.setIsGameInPlay(true);

  for (int l = 1; l <= 6; ++l)
    for (int i = 1; i <= quests->getNumberOfQuestInLevel(l); ++i) quests->setIsQuestCompleted(l, i);
  // Levels 1 to 6 were flagged directly, so the level is set by hand to match before any report
  // comes in.
  state.setCurrentLevelQuest(7);
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_CATCH_5_FISH_USING_METAL_JIG", 5));  // saves
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_OWN_3_STANDS", 3));                  // remembered for level 8
  achievements->updateStatus("ID_ACHIEVEMENT_CATCH_A_MONSTER_COELACANTH");         // saves
  // The second argument is the progress reached so far: fish 3 starts at 7, fish 15 at 2.
  breeding.startBreeding(3, 7);
  breeding.startBreeding(15, 2);
  ASSERT_TRUE(save.saveGame());
  // A banner must be waiting here, or the check for an empty list after the load would prove
  // nothing.
  ASSERT_FALSE(quests->arrayOfPopUp_QuestNotifications.empty());

  // Changes in memory that were never saved, then continue the saved game.
  quests->setIsQuestCompleted(7, 1);
  achievements->setIsAchievementCompleted(1);
  ASSERT_TRUE(save.loadGame());
  state.resetAllData();
  // The reset wipes what the first load brought back, so the checks below rest on this second
  // load.
  ASSERT_TRUE(save.loadGame());

  EXPECT_EQ(state.getCurrentLevelQuest(), 7);
  // Levels 1 to 6 give 15 completed quests, and 7.3 makes 16; 7.1 would make it 17.
  EXPECT_EQ(quests->getTotalCompletedQuest(), 2 + 2 + 2 + 3 + 3 + 3 + 1);
  EXPECT_TRUE(quests->isQuestCompleted(7, 3));
  EXPECT_FALSE(quests->isQuestCompleted(7, 1)) << "not saved";
  EXPECT_FALSE(quests->isThereQuestCompletedButDelayed());
  EXPECT_TRUE(quests->arrayOfPopUp_QuestNotifications.empty());
  EXPECT_TRUE(quests->arrayOfCompletedQuestToShow.empty());
  EXPECT_TRUE(achievements->isAchievementCompleted(12));
  EXPECT_FALSE(achievements->isAchievementCompleted(1));
  EXPECT_TRUE(achievements->arrayOfPopUp_AchievementNotifications.empty());
  ASSERT_EQ(breeding.getNumberOfBreeder(), 2);
  EXPECT_EQ(breeding.getNumberOfTimer(), 2);
  EXPECT_EQ(breeding.getBreederFishId(1), 15);
  // No time has passed on the host since the load, so the progress is still exactly the saved 7.
  EXPECT_EQ(breeding.getBreederProgress(0), 7);

  int bass = state.getOwnedFishAmount(15), bluegill = state.getOwnedFishAmount(3);
  host.seconds(3);
  EXPECT_EQ(state.getOwnedFishAmount(3), bluegill + 1) << "a progress of 7 breeds 3 s after the load";
  EXPECT_EQ(state.getOwnedFishAmount(15), bass);
  // Fish 15 went from 2 to 5 in the first 3 s; 5 s more bring it to 10.
  host.seconds(5);
  EXPECT_EQ(state.getOwnedFishAmount(15), bass + 1);

  // Later tests in the same process would otherwise inherit the breeders, the saved game and the
  // in-play flag.
  breeding.resetAllData();
  save.clearAllSavedData();
  save.setIsGameInPlay(false);
}

}  // namespace
