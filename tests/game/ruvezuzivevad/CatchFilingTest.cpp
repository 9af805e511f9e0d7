// The caught-fish scene filing into the real fish table and game state, with
// the quest and achievement engines recording what they are told.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/achievement/AchievementManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/quest/QuestManager.hpp"
#include "game/ruvezuzivevad/FishingServices.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

// One call to updateStatus as the engine received it. Both recorders below use it, so the same
// helpers can search either list.
struct Report {
  std::string id;
  double value;
};

// Unlike an engine that forwards, this one only records: no quest completes, whatever is reported,
// so completions cannot add saves or change the state under test.
class RecordingQuests : public QuestManager {
 public:
  // The false tells the caller that nothing was completed.
  bool updateStatus(std::string_view id, double value) override {
    reports.push_back({std::string(id), value});
    return false;
  }
  std::vector<Report> reports;
};

class RecordingAchievements : public AchievementManager {
 public:
  void updateStatus(std::string_view id, double value) override { reports.push_back({std::string(id), value}); }
  std::vector<Report> reports;
};

// The real services, but each save records how many fish were filed by then.
class CountingSaves : public FishingServices {
 public:
  // Noting the catch total at each save reveals the order of saving and filing: {0, 1} means one
  // save before the fish was filed and one after it.
  void saveGame() override { savedCatchTotals.push_back(DatabaseFish::getInstance().getTotalNumberOfCatchedFish()); }
  void stopAllSounds() override {}
  void playGotFishJingle() override {}
  void playNotification() override {}
  std::vector<int> savedCatchTotals;
};

class CatchFiling : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state and the fish table are singletons that outlive a test, so both are emptied first;
    // otherwise the exact counts below would depend on which tests ran before.
    GlobalVariableManager::getInstance().resetAllData();
    DatabaseFish::getInstance().resetStatus();
    FishingServices::use(services);
  }
  // The services are installed globally as well, so this test's recorder is taken out again before
  // the next fixture is built.
  void TearDown() override { FishingServices::use(nullptr); }

  int count(const std::vector<Report>& reports, const std::string& id) {
    int n = 0;
    // The comparison yields 0 or 1, which is added to the count.
    for (auto& r : reports) n += r.id == id;
    return n;
  }
  // Returns the first match, or null if the id was not reported. The pointer leads into the
  // vector, so it is valid only until the next report is added; read it before ticking on.
  const Report* find(const std::vector<Report>& reports, const std::string& id) {
    for (auto& r : reports) if (r.id == id) return &r;
    return nullptr;
  }

  rt::HeadlessHost host;
  std::shared_ptr<RecordingQuests> quests = std::make_shared<RecordingQuests>();
  std::shared_ptr<RecordingAchievements> achievements = std::make_shared<RecordingAchievements>();
  std::shared_ptr<CountingSaves> services = std::make_shared<CountingSaves>();
};

TEST_F(CatchFiling, ANormalFishIsFiledOnceWithItsReportsBetweenTwoSaves) {
  auto& fish = DatabaseFish::getInstance();
  auto& state = GlobalVariableManager::getInstance();
  // Read before the scene runs, because the catch is counted under the bait in use.
  int bait = state.getIdBaitUsed();
  // The arguments are environment, fish id and size; size 1 is a normal fish and size 2, used in
  // the next test, a monster.
  host.stage().addChild(std::make_shared<GotFishScene>(2, 5, 1));
  // Filing happens 3 s after the scene goes on stage, which is tick 90 at 30 ticks a second; at
  // tick 89 the table must still be untouched.
  host.tick(89);
  EXPECT_EQ(fish.getNumberOfFoundFish(5), 0);
  host.tick(1);
  EXPECT_EQ(fish.getNumberOfFoundFish(5), 1);
  EXPECT_EQ(fish.getTotalNumberOfCatchedFish(), 1);
  EXPECT_EQ(fish.getNumberOfMonsterFoundFish(5), 0);
  EXPECT_EQ(state.getOwnedFishAmount(5), 1);
  EXPECT_EQ(state.getTotalFishCatchUsingCertainBait(bait), 1);
  EXPECT_EQ(services->savedCatchTotals, (std::vector<int>{0, 1})) << "saved before and after the filing";
  auto* first = find(quests->reports, "ID_QUEST_CATCH_A_FISH");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->value, 1);
  EXPECT_EQ(find(quests->reports, "ID_QUEST_CATCH_7_FISH_FROM_AROWANA_RIVER")->value, 1);
  // A single catch sends this id 20 times, even when the fish is no monster, so the number of
  // these reports says nothing about the number of catches.
  EXPECT_EQ(count(quests->reports, "ID_QUEST_CATCH_2_MONSTER_OF_SAME_SPECIES"), 20);
  EXPECT_EQ(find(achievements->reports, "ID_ACHIEVEMENT_CATCH_1000_FISH")->value, 1);
  // Nothing more is filed later.
  host.tick(300);
  EXPECT_EQ(fish.getTotalNumberOfCatchedFish(), 1);
  EXPECT_EQ(count(quests->reports, "ID_QUEST_CATCH_A_FISH"), 1);
  // The size was already 2 after the filing, so the further 300 ticks must bring no third save.
  EXPECT_EQ(services->savedCatchTotals.size(), 2u);
}

TEST_F(CatchFiling, AMonsterCountsTwiceInTheTableButNotInTheStock) {
  auto& fish = DatabaseFish::getInstance();
  auto& state = GlobalVariableManager::getInstance();
  host.stage().addChild(std::make_shared<GotFishScene>(4, 7, 2));
  host.tick(90);
  EXPECT_EQ(fish.getNumberOfFoundFish(7), 1);
  EXPECT_EQ(fish.getNumberOfMonsterFoundFish(7), 1);
  // A normal fish goes into the stock, a monster does not; compare the 1 expected for the normal
  // fish above.
  EXPECT_EQ(state.getOwnedFishAmount(7), 0);
  // Being entered in both tables must not double the report for the catch.
  EXPECT_EQ(count(quests->reports, "ID_QUEST_CATCH_A_FISH"), 1);
  EXPECT_EQ(find(achievements->reports, "ID_ACHIEVEMENT_CATCH_30_FISH_ON_OCEAN")->value, 1);
  EXPECT_EQ(count(achievements->reports, "ID_ACHIEVEMENT_CATCH_A_MONSTER_COELACANTH"), 1);
  // The total rises by one only, so the monster table is not added into it.
  EXPECT_EQ(services->savedCatchTotals, (std::vector<int>{0, 1}));
}

TEST_F(CatchFiling, TheNameShownIsTheTablesDisplayName) {
  auto scene = std::make_shared<GotFishScene>(4, 4, 1);
  host.stage().addChild(scene);
  // Read without a single tick: the name must be in place as soon as the scene is on the stage.
  EXPECT_EQ(scene->getChild<rt::TextField>("fishName_txt")->text(), "Skipjack Tuna");
}

}  // namespace
