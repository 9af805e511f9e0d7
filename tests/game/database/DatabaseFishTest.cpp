/*
 * Checks what filing a catch sets off in quests, achievements, breeding and tips, and in which
 * order. Quests and achievements are heard through callbacks of the recording engines and tips
 * through a notice, while new breeders are found by comparing the breeding count with the number
 * already seen. All of them end up in one list of reports, which tests compare with the list they
 * expect. Filing a monster also files it as a normal catch, so its reports begin with the same
 * ones.
 */
#include <cstring>

#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "support/GameStateFixture.hpp"
#include "support/RecordingEngines.hpp"

namespace {

// Every report of a catch, in order: "Q" quest, "A" achievement, "B" breeding, "T" tip.
struct Report {
  // The value depends on the engine: a count or NONE for quests and achievements, the species for
  // breeding, the tip's number for a tip, which has no id.
  std::string engine, id;
  double value;
  bool operator==(const Report&) const = default;
};
// Lets a failed comparison print the reports as readable text.
std::ostream& operator<<(std::ostream& o, const Report& r) { return o << r.engine << " " << r.id << " " << r.value; }

// Gathers the reports in log_. Tests read them through log(), which first looks for new breeders.
class CatchReports : public GameStateTest {
 protected:
  // One test also calls this between its cases, so it must bring everything back to the start.
  void SetUp() override {
    GameStateTest::SetUp();
    log_.clear();
    // Must go back to 0 along with the breeders: with 2 left over, the first two new ones would go
    // unseen.
    breedersSeen_ = 0;
    // Real engines, at the start of a game: the first catch meets the catch quest.
    quests = std::make_shared<RecordingQuests>();
    quests->heard = [this](std::string_view id, double v) { note({"Q", std::string(id), v}); };
    achievements = std::make_shared<RecordingAchievements>();
    achievements->heard = [this](std::string_view id, double v) { note({"A", std::string(id), v}); };
    tipHeard = GameNotices::getInstance().subscribe(GameNotice::TipDue,
                                                    [this](int t) { note({"T", "", static_cast<double>(t)}); });
  }
  static DatabaseFish& fish() { return DatabaseFish::getInstance(); }
  // The twenty same-species reports that end a catch's common part, one for each species in order
  // of id, so species s is at index s - 1. Only species 7, the coelacanth, gets the given count.
  static std::vector<Report> monsterReports(int count) {
    std::vector<Report> out;
    for (int s = 1; s <= 20; ++s)
      out.push_back({"Q", DatabaseQuest::ID_QUEST_CATCH_2_MONSTER_OF_SAME_SPECIES, s == 7 ? double(count) : 0.0});
    return out;
  }
  // Every report so far. A breeder started since the last report shows as a
  // "B" report at its place in the order.
  std::vector<Report>& log() {
    // A breeder started after the last report has no later report to bring it in, so reading must
    // look too.
    sweepBreeders();
    return log_;
  }
  std::shared_ptr<RecordingQuests> quests;
  std::shared_ptr<RecordingAchievements> achievements;
  GameNotices::Subscription tipHeard;

 private:
  void note(Report r) {
    // Looks before adding, so a breeder started ahead of this report also stands ahead of it in
    // the list.
    sweepBreeders();
    log_.push_back(std::move(r));
  }
  void sweepBreeders() {
    auto& breeding = BreedingManager::getInstance();
    // Relies on new breeders joining at the end: those from breedersSeen_ on are the ones not yet
    // reported.
    for (; breedersSeen_ < breeding.getNumberOfBreeder(); ++breedersSeen_)
      log_.push_back({"B", "", static_cast<double>(breeding.getBreederFishId(breedersSeen_))});
  }
  std::vector<Report> log_;
  int breedersSeen_ = 0;
};

// The value heard with reports that carry no count.
constexpr double NONE = DatabaseFish::NO_VALUE;

TEST_F(CatchReports, ANormalCatchReportsInOrder) {
  auto& s = state();
  s.setIdBaitUsed(3);
  s.setIdRodUsed(2);
  s.setDay(45);
  fish().addFishFound(DatabaseFish::FISH_COELACANTH);
  // Counts that this catch does not raise are reported too, as 0. The coelacanth counts for the
  // ocean but not for the river or the beach, and bait 3 for the vibration quest but not the metal
  // jig.
  std::vector<Report> want = {
      {"Q", DatabaseQuest::ID_QUEST_CATCH_A_FISH, 1},
      {"Q", DatabaseQuest::ID_QUEST_CATCH_7_FISH_FROM_AROWANA_RIVER, 0},
      {"Q", DatabaseQuest::ID_QUEST_CATCH_5_FISH_FROM_IRONIA_BEACH, 0},
      {"Q", DatabaseQuest::ID_QUEST_CATCH_10_FISH_FROM_COELAZILLA_OCEAN, 1},
      {"Q", DatabaseQuest::ID_QUEST_CATCH_5_FISH_USING_VIBRATION_OR_RATTLE_VIBRATION_BAIT, 1},
      {"Q", DatabaseQuest::ID_QUEST_CATCH_5_FISH_USING_METAL_JIG, 0},
      {"A", DatabaseAchievement::ID_ACHIEVEMENT_CATCH_1000_FISH, 1},
      {"A", DatabaseAchievement::ID_ACHIEVEMENT_CATCH_30_FISH_ON_OCEAN, 1},
      {"A", DatabaseAchievement::ID_ACHIEVEMENT_CATCH_50_MARLINS, 0},
  };
  // A normal catch still sends all twenty monster reports, each with 0.
  auto monsters = monsterReports(0);
  want.insert(want.end(), monsters.begin(), monsters.end());
  EXPECT_EQ(log(), want);
  EXPECT_EQ(fish().getNumberOfFoundFish(7), 1);
  EXPECT_EQ(fish().getNumberOfMonsterFoundFish(7), 0);
  EXPECT_EQ(s.getTotalFishCatchEachDay(45), 1);
  EXPECT_EQ(s.getTotalFishCatchUsingCertainBait(3), 1);
  EXPECT_EQ(s.getTotalFishCatchUsingCertainRod(2), 1);
  EXPECT_EQ(s.getTotalMonsterFishCatchUsingCertainBait(3), 0);
}

TEST_F(CatchReports, AMonsterCatchFilesTheFullCatchFirstThenItsOwnReports) {
  auto& s = state();
  s.setIdBaitUsed(3);
  s.setIdRodUsed(3);
  fish().addMonsterFishFound(DatabaseFish::FISH_SAWFISH);   // an earlier monster with bait 3
  // Drops the reports but not the statistics, so the totals below start from the saw fish and
  // reach 2.
  log().clear();
  fish().addMonsterFishFound(DatabaseFish::FISH_COELACANTH);
  std::vector<Report> want = {
      {"Q", DatabaseQuest::ID_QUEST_CATCH_A_FISH, 2},
      {"Q", DatabaseQuest::ID_QUEST_CATCH_7_FISH_FROM_AROWANA_RIVER, 0},
      {"Q", DatabaseQuest::ID_QUEST_CATCH_5_FISH_FROM_IRONIA_BEACH, 0},
      {"Q", DatabaseQuest::ID_QUEST_CATCH_10_FISH_FROM_COELAZILLA_OCEAN, 2},
      {"Q", DatabaseQuest::ID_QUEST_CATCH_5_FISH_USING_VIBRATION_OR_RATTLE_VIBRATION_BAIT, 2},
      {"Q", DatabaseQuest::ID_QUEST_CATCH_5_FISH_USING_METAL_JIG, 0},
      {"A", DatabaseAchievement::ID_ACHIEVEMENT_CATCH_1000_FISH, 2},
      {"A", DatabaseAchievement::ID_ACHIEVEMENT_CATCH_30_FISH_ON_OCEAN, 2},
      {"A", DatabaseAchievement::ID_ACHIEVEMENT_CATCH_50_MARLINS, 0},
  };
  // The count for species 7 is already 1 here, so the monster is counted before these reports go
  // out.
  auto monsters = monsterReports(1);
  // Index 18 is species 19.
  monsters[18].value = 1;  // the saw fish's monster
  want.insert(want.end(), monsters.begin(), monsters.end());
  want.push_back({"Q", DatabaseQuest::ID_QUEST_CATCH_ANCIENT_MONSTER_COELACANTH, NONE});
  want.push_back({"A", DatabaseAchievement::ID_ACHIEVEMENT_CATCH_A_MONSTER_COELACANTH, NONE});
  want.push_back({"Q", DatabaseQuest::ID_QUEST_CATCH_2_MONSTER_COELACANTH_USING_RATTLE_VIBRATION, 2});
  EXPECT_EQ(log(), want);
  EXPECT_EQ(s.getTotalMonsterFishCatchUsingCertainBait(3), 2);
  EXPECT_EQ(s.getTotalMonsterFishCatchUsingCertainRod(3), 2);
  EXPECT_EQ(s.getTotalFishCatchUsingCertainRod(3), 2);
}

TEST_F(CatchReports, ConditionalMonsterReports) {
  // A catch with the gear and the earlier monsters that set its condition, and the extra reports
  // it must bring.
  struct Case {
    const char* name;
    int rod, bait;
    std::vector<int> earlier;  // monsters filed first
    int fishId;
    std::vector<Report> tail;  // what follows the twenty same-species reports
  };
  // The first two rows differ only in the rod: rod 2 brings the report and rod 3 brings none. In
  // the last row nine earlier species and 18 make up the ten of river and lake.
  const Case cases[] = {
      {"peacock bass on the meranti rod", 2, 5, {}, 15,
       {{"Q", DatabaseQuest::ID_QUEST_CATCH_MONSTER_PEACOCK_BASS_USING_MERANTI_ROD, NONE}}},
      {"peacock bass on another rod", 3, 5, {}, 15, {}},
      {"marlin on the super rod", 3, 5, {}, 13,
       {{"Q", DatabaseQuest::ID_QUEST_CATCH_MONSTER_MARLIN_USING_SUPER_ROD, NONE}}},
      {"second beach species", 1, 5, {6}, 20,
       {{"Q", DatabaseQuest::ID_QUEST_CATCH_2_SPECIES_MONSTER_CLASS_FROM_IRONIA_BEACH, NONE}}},
      {"frilled shark on the metal jig", 1, 4, {}, 9,
       {{"Q", DatabaseQuest::ID_QUEST_CATCH_2_MONSTER_CLAMYDOCELACUS_USING_METAL_JIG, 1}}},
      {"second monster of a species breeds", 1, 5, {3}, 3, {{"B", "", 3}}},
      {"last fresh-water monster", 1, 5, {1, 3, 5, 8, 10, 14, 15, 16, 17}, 18,
       {{"Q", DatabaseQuest::ID_QUEST_COLLECT_ALL_MONSTERS_FROM_AROWANA_RIVER_AND_TIRANY_LAKE, NONE}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts a new game for each row, as monsters from the row before would count towards this
    // one's conditions.
    SetUp();
    state().setIdRodUsed(c.rod);
    state().setIdBaitUsed(c.bait);
    for (int f : c.earlier) fish().addMonsterFishFound(f);
    // Reading the log first takes in breeders from the earlier monsters, so they are cleared too
    // and cannot show up in the tail.
    log().clear();
    fish().addMonsterFishFound(c.fishId);
    // Skip the catch reports and the twenty same-species reports.
    std::size_t at = 0;
    int sameSpecies = 0;
    // Stops just past the twentieth same-species report. With fewer than twenty it runs to the end
    // and leaves an empty tail.
    while (at < log().size() && sameSpecies < 20)
      if (log()[at++].id == DatabaseQuest::ID_QUEST_CATCH_2_MONSTER_OF_SAME_SPECIES) ++sameSpecies;
    std::vector<Report> tail(log().begin() + static_cast<long>(at), log().end());
    // The monsters also count as caught species, so the last row completes river and lake as well.
    // That report has its own test and is left out here.
    std::erase_if(tail, [](const Report& r) { return r.id == DatabaseQuest::ID_QUEST_CATCH_ALL_SPECIES_FROM_RIVER_AND_LAKE; });
    EXPECT_EQ(tail, c.tail);
  }
}

TEST_F(CatchReports, EveryMonsterFromTheSecondOnAddsABreeder) {
  // Counts breeders of species 16, the pirarucu.
  auto breeders = [&] { return std::count(log().begin(), log().end(), Report{"B", "", 16}); };
  // A monster of another species, which must not count towards the pirarucu's second.
  fish().addMonsterFishFound(DatabaseFish::FISH_AROWANA);
  EXPECT_EQ(breeders(), 0);
  fish().addMonsterFishFound(DatabaseFish::FISH_PIRARUCU);
  fish().addMonsterFishFound(DatabaseFish::FISH_PIRARUCU);
  // Two pirarucu give one breeder and three give two: one fewer than the monsters caught.
  EXPECT_EQ(breeders(), 1);
  fish().addMonsterFishFound(DatabaseFish::FISH_PIRARUCU);
  EXPECT_EQ(breeders(), 2);
  // Counts breeders of any species, so the arowana is shown to have none.
  EXPECT_EQ(std::count_if(log().begin(), log().end(), [](const Report& r) { return r.engine == "B"; }), 2);
}

TEST_F(CatchReports, AllSpeciesOfAWaterAreReportedOnlyOnceEveryOneIsCaught) {
  auto reported = [&](const char* id) { return std::count_if(log().begin(), log().end(), [&](const Report& r) { return r.id == id; }); };
  // Four of the beach's five species; 20 is the missing one.
  for (int f : {6, 11, 12, 13}) fish().addFishFound(f);
  EXPECT_EQ(reported(DatabaseQuest::ID_QUEST_CATCH_ALL_SPECIES_FROM_IRONIA_BEACH), 0);
  fish().addFishFound(20);
  EXPECT_EQ(reported(DatabaseQuest::ID_QUEST_CATCH_ALL_SPECIES_FROM_IRONIA_BEACH), 1);
  // Nine of the ten species of river and lake, in mixed order; 17 completes them.
  for (int f : {3, 10, 14, 15, 18, 1, 5, 8, 16}) fish().addFishFound(f);
  EXPECT_EQ(reported(DatabaseQuest::ID_QUEST_CATCH_ALL_SPECIES_FROM_RIVER_AND_LAKE), 0);
  fish().addFishFound(17);
  EXPECT_EQ(reported(DatabaseQuest::ID_QUEST_CATCH_ALL_SPECIES_FROM_RIVER_AND_LAKE), 1);
}

TEST_F(CatchReports, TheFirstLevelTipFollowsOneSecondAfterTheFirstCatchQuest) {
  fish().addFishFound(3);  // meets the catch quest
  auto tips = [&] { return std::count_if(log().begin(), log().end(), [](const Report& r) { return r.engine == "T"; }); };
  // Thirty frames make a second, so 29 fall just short and the next one brings the tip.
  host.tick(29);
  EXPECT_EQ(tips(), 0);
  host.tick(1);
  ASSERT_EQ(tips(), 1);
  EXPECT_EQ(log().back(), (Report{"T", "", 12}));
  fish().addFishFound(3);  // the quest is done: no report meets it
  // Twice the delay, so a second tip would have shown by now.
  host.tick(60);
  EXPECT_EQ(tips(), 1);
}

}  // namespace
