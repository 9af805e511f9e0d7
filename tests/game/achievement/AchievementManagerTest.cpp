// Achievements by threshold, their banners one at a time, and the reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/achievement/AchievementManager.hpp"
#include "game/achievement/PopUp_AchievementNotification.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseAchievement.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "support/SaveCounter.hpp"
#include "support/SoundRecorder.hpp"

namespace {

// One row holds what a report under `stringId` has to lead to. The id does three jobs in the test
// below: key in the database, number of the completed flag, and frame of the banner's picture.
struct Contract {
  int id;
  const char* stringId;
  double threshold;  // -1: any report
  const char* name;
  const char* description;
};

// The reporters' side, written out independently of the table.
const Contract ACHIEVEMENTS[] = {
    {1, "ID_ACHIEVEMENT_CATCH_1000_FISH", 1000, "Fish Master", "Catch 1000 Fish"},
    {2, "ID_ACHIEVEMENT_CATCH_50_MARLINS", 50, "Marliner", "Catch 50 Marlins"},
    {3, "ID_ACHIEVEMENT_HAVE_1000_VISITORS", 1000, "Age of Popularity", "Have 1000 Visitors"},
    {4, "ID_ACHIEVEMENT_SELL_5000_FISH", 5000, "Fish Seller", "Sell 5000 Fish"},
    {5, "ID_ACHIEVEMENT_CATCH_30_FISH_ON_OCEAN", 30, "Oceanizer", "Catch 30 Fish On Ocean"},
    {6, "ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_BAIT", 4, "Bait Master", "Own All Kinds Of Bait"},
    {7, "ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_RADAR", 3, "The Vision", "Own All Kinds Of Radar"},
    {8, "ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_ROD", 3, "Rod Master", "Own All Kinds Of Rod"},
    {9, "ID_ACHIEVEMENT_BREED_1000_FISH", 1000, "Fish Breeder", "Breed 1000 Fish"},
    {10, "ID_ACHIEVEMENT_HAVE_TOTAL_INCOME_500000_GOLD", 500000, "Rich Man", "Have Total Income 500000 Gold"},
    {11, "ID_ACHIEVEMENT_HAVING_BALANCE_500000_GOLD", 500000, "Gold Man", "Having Balance 500000 Gold"},
    {12, "ID_ACHIEVEMENT_CATCH_A_MONSTER_COELACANTH", -1, "The Ancient Reveal", "Catch A Monster Coelacanth"},
};

class Achievements : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_shared<AchievementManager>();
    host.stage().addChild(engine);
  }
  // Joins the banners on show with the ids still queued, in that order, so a test can follow the
  // whole sequence without knowing which banner is already up. After reports for 1 and 5 it gives
  // {1, 5}; once the first banner has gone, {5}.
  std::vector<int> banners() const {
    std::vector<int> out;
    for (auto& b : engine->arrayOfPopUp_AchievementNotifications) out.push_back(b->achievementId());
    out.insert(out.end(), engine->arrayOfCompletedAchievementToShow.begin(),
               engine->arrayOfCompletedAchievementToShow.end());
    return out;
  }
  rt::HeadlessHost host;
  std::shared_ptr<AchievementManager> engine;
  SoundRecorder sounds;
  SaveCounter saveCounter;
  // Refers into saveCounter, so it has to stay declared after it: members are initialised in the
  // order of declaration.
  int& saves = saveCounter.count;
};

// Every row runs as its own test with a fresh engine, stage and save count, so no row sees a flag
// or banner of another.
class AchievementContract : public Achievements, public ::testing::WithParamInterface<Contract> {};

TEST_P(AchievementContract, ThresholdAndBanner) {
  const Contract& c = GetParam();
  EXPECT_EQ(DatabaseAchievement::getInstance().getIdInDatabaseWithStringId(c.stringId), c.id);
  // The quest level plays no part.
  GlobalVariableManager::getInstance().setCurrentLevelQuest(1);
  // Row 1 is probed with 999 and 999.99, neither of which may complete it or save, then with 1000,
  // which must. The coelacanth's -1 takes the other branch, where even a report of 0 completes it.
  if (c.threshold > 0) {
    engine->updateStatus(c.stringId, c.threshold - 1);
    // A comparison that rounded first would turn 999.99 into 1000 and complete the achievement too
    // early.
    engine->updateStatus(c.stringId, c.threshold - 0.01);  // money is a real number
    EXPECT_FALSE(engine->isAchievementCompleted(c.id));
    EXPECT_EQ(saves, 0);
    engine->updateStatus(c.stringId, c.threshold);
  } else {
    engine->updateStatus(c.stringId, 0);
  }
  EXPECT_TRUE(engine->isAchievementCompleted(c.id));
  EXPECT_EQ(saves, 1);
  ASSERT_EQ(banners(), std::vector<int>{c.id});
  auto& b = *engine->arrayOfPopUp_AchievementNotifications[0];
  EXPECT_EQ(b.achievementName_txt->text(), c.name);
  EXPECT_EQ(b.achievementDescription_txt->text(), c.description);
  // The picture is chosen by id alone, so the frames of the clip have to stay in the order of the
  // ids.
  EXPECT_EQ(b.achievement_mc->currentFrame(), c.id);
  // The clip inside bears the same name as the one around it; this looks up the inner one, which
  // has to stand still on the banner.
  auto glint = b.achievement_mc->getChild<rt::MovieClip>("achievement_mc");
  ASSERT_TRUE(glint);
  EXPECT_FALSE(glint->isPlaying());
  EXPECT_FALSE(b.messageType_txt->text().empty());
  // Once only.
  engine->updateStatus(c.stringId);
  // The repeated report passes no value and so relies on the default argument. Neither a second
  // save nor a second banner may come of it.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(banners().size(), 1u);
  EXPECT_EQ(sounds.count("notification"), 0) << "achievement banners are silent";
}

// Cuts the 15 characters of "ID_ACHIEVEMENT_" to name each test, as in CATCH_1000_FISH. The rest
// has to stay unique and made of letters, digits and underscores, as the test framework demands.
INSTANTIATE_TEST_SUITE_P(All, AchievementContract, ::testing::ValuesIn(ACHIEVEMENTS),
                         [](const auto& info) { return std::string(info.param.stringId).substr(15); });

TEST_F(Achievements, BannersFollowEachOtherThreeSecondsApart) {
  engine->updateStatus("ID_ACHIEVEMENT_CATCH_1000_FISH", 1000);
  engine->updateStatus("ID_ACHIEVEMENT_CATCH_30_FISH_ON_OCEAN", 30);
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(banners(), (std::vector<int>{1, 5}));
  // Keeps the first banner alive after the engine has dropped it, so that its missing parent can
  // still be checked.
  auto first = engine->arrayOfPopUp_AchievementNotifications[0];
  EXPECT_DOUBLE_EQ(first->y(), -first->height());
  host.tick(15);
  EXPECT_NEAR(first->y(), 0, 1e-6);
  // Together with the 15 frames of sliding in, this makes 90 frames, three seconds at 30 a second:
  // the first banner leaves and the second takes its turn for another 90.
  host.tick(75);
  EXPECT_EQ(banners(), (std::vector<int>{5}));
  EXPECT_EQ(first->parent(), nullptr);
  host.tick(90);
  EXPECT_TRUE(banners().empty());
  EXPECT_EQ(engine->numChildren(), 0);
}

TEST_F(Achievements, UnknownIdDoesNothing) {
  // The third id is a real one with a space at its end: ids have to match exactly, without
  // trimming.
  for (const char* id : {"", "ID_QUEST_CATCH_A_FISH", "ID_ACHIEVEMENT_CATCH_1000_FISH ", "ID_ACHIEVEMENT_NONE"})
    engine->updateStatus(id);
  EXPECT_TRUE(banners().empty());
  EXPECT_EQ(saves, 0);
  for (int id = 1; id <= 12; ++id) EXPECT_FALSE(engine->isAchievementCompleted(id));
  // 0 and 13 lie just outside the table's range and must be answered with false.
  EXPECT_FALSE(engine->isAchievementCompleted(0));
  EXPECT_FALSE(engine->isAchievementCompleted(13));
}

TEST_F(Achievements, ResetClearsFlagsQueueAndBannerOnShow) {
  engine->updateStatus("ID_ACHIEVEMENT_CATCH_1000_FISH", 1000);
  engine->updateStatus("ID_ACHIEVEMENT_CATCH_50_MARLINS", 50);
  // Long enough for the first banner to be fully in view (15 frames) while the second waits, so
  // the reset meets both states.
  host.tick(20);
  engine->resetData();
  EXPECT_TRUE(banners().empty());
  EXPECT_EQ(engine->numChildren(), 0);
  for (int id = 1; id <= 12; ++id) EXPECT_FALSE(engine->isAchievementCompleted(id));
  // Longer than two banners' turns of 90 frames, so a timer that outlived the reset would have
  // shown itself by now.
  host.tick(200);
  EXPECT_TRUE(banners().empty());
  engine->updateStatus("ID_ACHIEVEMENT_CATCH_50_MARLINS", 50);
  EXPECT_EQ(banners(), std::vector<int>{2});
}

}  // namespace
