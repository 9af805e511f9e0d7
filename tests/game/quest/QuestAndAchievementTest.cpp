// One catch that meets a quest and an achievement: both banners at once, the
// achievement's above, and only the quest's chimes.
#include "QuestFixture.hpp"
#include "game/achievement/AchievementManager.hpp"
#include "game/achievement/PopUp_AchievementNotification.hpp"
#include "game/database/DatabaseFish.hpp"
#include "support/SoundRecorder.hpp"

namespace {

TEST_F(QuestFixture, FirstMonsterCoelacanthAtLevel11) {
  SoundRecorder sounds;
  auto achievements = std::make_shared<AchievementManager>();
  host.stage().addChild(achievements);  // above the quest engine, as in the shell's layer
  startAt(11);

  DatabaseFish::getInstance().addMonsterFishFound(DatabaseFish::FISH_COELACANTH);

  EXPECT_TRUE(quests->isQuestCompleted(11, 1));
  EXPECT_TRUE(achievements->isAchievementCompleted(12));
  ASSERT_EQ(quests->arrayOfPopUp_QuestNotifications.size(), 1u);
  ASSERT_EQ(achievements->arrayOfPopUp_AchievementNotifications.size(), 1u);
  EXPECT_EQ(quests->arrayOfPopUp_QuestNotifications[0]->questDescription_txt->text(),
            "CATCH ANCIENT MONSTER COELACANTH");
  EXPECT_GT(host.stage().getChildIndex(achievements.get()), host.stage().getChildIndex(quests.get()));
  EXPECT_EQ(sounds.count("notification"), 1);
  EXPECT_EQ(saves, 2);
  host.tick(90);
  EXPECT_TRUE(quests->arrayOfPopUp_QuestNotifications.empty());
  EXPECT_TRUE(achievements->arrayOfPopUp_AchievementNotifications.empty());
  host.stage().removeChild(achievements.get());
}

}  // namespace
