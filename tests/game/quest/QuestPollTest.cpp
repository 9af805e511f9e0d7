// The 10-second poll: which state-based quests each level re-checks, and its rhythm.
#include <string>
#include <utility>
#include <vector>

#include "QuestFixture.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"

namespace {

using Log = std::vector<std::pair<std::string, double>>;
// Marks a report sent without a value, so a row in the table below can tell it from a count of 0.
constexpr double NONE = QuestManager::NO_VALUE;

// Logs each report and then hands it to the real engine, so quests still complete, levels still
// rise and the return value is the engine's own. A direct updateStatus call from a test lands in
// the same log as the poll's reports.
class RecordingQuests : public QuestManager {
 public:
  bool updateStatus(std::string_view id, double value = NO_VALUE) override {
    log.emplace_back(std::string(id), value);
    return QuestManager::updateStatus(id, value);
  }
  Log log;
};

class QuestPoll : public QuestFixture {
 protected:
  void SetUp() override {
    QuestFixture::SetUp();
    // The base fixture has already put its own engine on the stage. It must come off while quests
    // still points at it; after the reassignment two lines down, get() would name the new engine
    // and the old one would stay on the stage.
    host.stage().removeChild(quests.get());
    recording = std::make_shared<RecordingQuests>();
    // Both pointers share one object: quests serves the fixture's helpers, recording gives access
    // to the log.
    quests = recording;
    host.stage().addChild(quests);
    wire(*quests);
  }
  // Every river and lake species caught, each also as a monster; the super rod
  // and the citrine radar bought; some income and metal-jig catches.
  static void everythingDone() {
    auto& fish = DatabaseFish::getInstance();
    // Waters and fish ids count from 1 while the arrays count from 0, hence the two subtractions:
    // water 2 reads entry 1, and fish 5 is stored at 4.
    for (int water : {1, 2})
      for (int id : DatabaseFish::ARRAY_OF_FISH_IN_ENVIRONMENT[water - 1]) {
        fish.arrayOfNumberOfFishCatched->getGuardedNumber(id - 1)->setValue(2);
        fish.arrayOfNumberOfMonsterFishCatched->getGuardedNumber(id - 1)->setValue(1);
      }
    auto& shop = DatabaseEquipmentShop::getInstance();
    shop.setEquipmentStatus(13, DatabaseEquipmentShop::BOUGHT);
    shop.setEquipmentStatus(2, DatabaseEquipmentShop::BOUGHT);
    auto& state = GlobalVariableManager::getInstance();
    // Sums above the thresholds on purpose (2500 for 2000, 6 for 5, 700 for 500), so the expected
    // log shows that the poll sends the actual figure and not the threshold.
    state.setTotalIncomeFromStands(2500);
    state.addTotalFishCatchUsingCertainBait(4, 6);
    // Booked under the day the state holds at this moment, so call this after startAt.
    state.addTotalIncomeEachDay(state.getDay(), 700);
  }
  std::shared_ptr<RecordingQuests> recording;
};

struct PollCase {
  int level;
  bool done;
  Log reports;
};

// Two kinds of check show here. A yes-or-no condition is reported without a value, and only once
// it holds, so level 9 without the radar logs nothing. A counted one is reported even at 0, as the
// not-done rows of levels 6 and 7 show.
const PollCase POLLS[] = {
    {1, true, {}},
    {5, true, {}},
    {6, true, {{"ID_QUEST_CATCH_ALL_SPECIES_FROM_RIVER_AND_LAKE", NONE}, {"ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND", 2500}}},
    {6, false, {{"ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND", 0}}},
    {7, true,
     {{"ID_QUEST_BUY_SUPER_ROD", NONE},
      {"ID_QUEST_COLLECT_ALL_MONSTERS_FROM_AROWANA_RIVER_AND_TIRANY_LAKE", NONE},
      {"ID_QUEST_CATCH_5_FISH_USING_METAL_JIG", 6},
      {"ID_QUEST_GET_500_TOTAL_INCOME_A_DAY", 700}}},
    {7, false, {{"ID_QUEST_CATCH_5_FISH_USING_METAL_JIG", 0}, {"ID_QUEST_GET_500_TOTAL_INCOME_A_DAY", 0}}},
    {8, true, {}},
    {9, true, {{"ID_QUEST_BUY_CITRINE_RADAR", NONE}}},
    {9, false, {}},
    {10, true, {}},
    {11, true, {}},
    {12, true, {}},
};

class QuestPollByLevel : public QuestPoll, public ::testing::WithParamInterface<PollCase> {};

TEST_P(QuestPollByLevel, Reports) {
  const PollCase& c = GetParam();
  startAt(c.level);
  if (c.done) everythingDone();
  // The call makes its first check at once; no tick is needed before the log is compared.
  quests->frequentlyCheckAndUpdateTheQuestCloged();
  // Compares the whole log, so an extra report, a missing one or a different order fails as well.
  EXPECT_EQ(recording->log, c.reports);
}

// Test names must be unique, so a level may appear at most once with done and once without.
INSTANTIATE_TEST_SUITE_P(Table, QuestPollByLevel, ::testing::ValuesIn(POLLS), [](const auto& info) {
  return "level" + std::to_string(info.param.level) + (info.param.done ? "_done" : "_not_done");
});

TEST_F(QuestPoll, RunsEveryTenSecondsAndARestartMovesTheRhythm) {
  startAt(9);
  quests->frequentlyCheckAndUpdateTheQuestCloged();
  EXPECT_TRUE(recording->log.empty());
  DatabaseEquipmentShop::getInstance().setEquipmentStatus(2, DatabaseEquipmentShop::BOUGHT);
  // At 30 ticks a second the 10 s interval is 300 ticks: 299 must bring nothing and the next one
  // the report.
  host.tick(299);
  EXPECT_TRUE(recording->log.empty());
  host.tick(1);
  EXPECT_EQ(recording->log.size(), 1u);
  EXPECT_TRUE(quests->isQuestCompleted(9, 1));
  // A second start 5 s in: the next run comes 10 s after it, and only one.
  host.tick(150);
  quests->frequentlyCheckAndUpdateTheQuestCloged();
  // The restart checks immediately, and the radar quest is reported again although it is already
  // complete. That is why the log can serve as a counter of runs from here on.
  EXPECT_EQ(recording->log.size(), 2u);
  // The restart came 150 ticks after the last run, so the old rhythm would have fired 150 ticks
  // from here. A size still at 2 after 299 shows that the new timer replaced the old one.
  host.tick(299);
  EXPECT_EQ(recording->log.size(), 2u);
  host.tick(1);
  EXPECT_EQ(recording->log.size(), 3u);
  // Deactivation pauses it with every other delayed call.
  rt::Tweener::pauseAll();
  host.tick(600);
  EXPECT_EQ(recording->log.size(), 3u);
  rt::Tweener::resumeAll();
  // The pause began right on a run, so a full interval of 300 ticks is still to pass after
  // resuming.
  host.tick(300);
  EXPECT_EQ(recording->log.size(), 4u);
}

TEST_F(QuestPoll, SuperRodBoughtEarlyCompletesOnThePollAtLevel7) {
  startAt(5);
  DatabaseEquipmentShop::getInstance().setEquipmentStatus(13, DatabaseEquipmentShop::BOUGHT);
  // A quest of a later level is accepted at level 5, but the engine only remembers it, and the
  // reset below wipes that memory. Completion at level 7 therefore has to come from the poll
  // reading the shop.
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_BUY_SUPER_ROD"));
  // A continue empties the remembered reports; the loaded game is at level 7.
  quests->resetData();
  startAt(7);
  quests->frequentlyCheckAndUpdateTheQuestCloged();
  EXPECT_TRUE(quests->isQuestCompleted(7, 1)) << "on the first run, right after the load";

  // Reaching level 7 in play: at most 10 s later.
  quests->resetData();
  startAt(6);
  quests->frequentlyCheckAndUpdateTheQuestCloged();
  host.tick(90);
  complete({"6_1", "6_2"});
  // The third and last open quest of level 6, so this report raises the level.
  quests->updateStatus("ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND", 2000);
  EXPECT_EQ(level(), 7);
  EXPECT_FALSE(quests->isQuestCompleted(7, 1));
  // 90 + 210 = 300 ticks since the start. The poll was started at level 6 yet checks level 7 now,
  // because it looks up the level on each run.
  host.tick(210);
  EXPECT_TRUE(quests->isQuestCompleted(7, 1));
}

TEST_F(QuestPoll, RemovedEngineStopsPolling) {
  startAt(9);
  quests->frequentlyCheckAndUpdateTheQuestCloged();
  quests->remove();
  recording->log.clear();
  host.tick(900);
  EXPECT_TRUE(recording->log.empty());
}

}  // namespace
