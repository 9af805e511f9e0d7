// Scenario table: from a level, quests already done and reports remembered
// earlier, one report -> flags, banner order, the new level, saves and places.
#include <string>
#include <vector>

#include "QuestFixture.hpp"

namespace {

using Keys = std::vector<std::string>;

struct Scenario {
  const char* name;
  int level;
  Keys done;     // quests of `level` already completed ("L_i")
  Keys delayed;  // quests met earlier, reported at a lower level ("L_i")
  const char* id;
  double value;
  bool result;
  Keys banners;  // on show, then queued
  int newLevel;
  int saves;
  std::vector<int> placesOpened;
};

const Scenario SCENARIOS[] = {
    {"first_quest", 1, {}, {}, "ID_QUEST_CATCH_A_FISH", 1, true, {"1.2"}, 1, 1, {}},
    {"completes_level_1", 1, {"1_1"}, {}, "ID_QUEST_CATCH_A_FISH", 3, true, {"1.2", "L1"}, 2, 2, {}},
    {"below_threshold", 4, {}, {}, "ID_QUEST_SELL_20_FISH", 19, false, {}, 4, 0, {}},
    {"at_threshold", 4, {}, {}, "ID_QUEST_SELL_20_FISH", 20, true, {"4.2"}, 4, 1, {}},
    {"too_early_is_remembered", 5, {}, {}, "ID_QUEST_CATCH_5_FISH_FROM_IRONIA_BEACH", 5, true, {}, 5, 0, {}},
    {"too_early_again_adds_nothing", 5, {}, {"8_1"}, "ID_QUEST_CATCH_5_FISH_FROM_IRONIA_BEACH", 9, true, {}, 5, 0, {}},
    {"lower_level_is_done_already", 3, {}, {}, "ID_QUEST_CATCH_A_FISH", 5, false, {}, 3, 0, {}},
    // Completing level 4 replays 5.1-5.3, which complete level 5 in the same step.
    {"cascade_4_to_6", 4, {"4_1", "4_2"}, {"5_1", "5_2", "5_3"}, "ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK", 10, true,
     {"4.3", "L4", "5.1", "5.2", "5.3", "L5"}, 6, 6, {5}},
    // Replay goes in list order, and skips entries of later levels until reached.
    {"cascade_in_list_order", 4, {"4_1", "4_2"}, {"6_2", "5_3", "5_1", "5_2", "6_1", "6_3"},
     "ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK", 10, true,
     {"4.3", "L4", "5.3", "5.1", "5.2", "L5", "6.2", "6.1", "6.3", "L6"}, 7, 10, {5}},
    {"cascade_stops_at_a_gap", 4, {"4_1", "4_2"}, {"5_1", "5_3"}, "ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK", 10, true,
     {"4.3", "L4", "5.1", "5.3"}, 5, 4, {5}},
    {"level_up_opens_beach", 7, {"7_1", "7_2", "7_3"}, {}, "ID_QUEST_GET_500_TOTAL_INCOME_A_DAY", 500, true,
     {"7.4", "L7"}, 8, 2, {1, 5}},
    {"last_quest_of_the_game", 12, {"12_1", "12_2", "12_3"}, {}, "ID_QUEST_BUY_EMERALD_VILLA", 0, true,
     {"12.4", "ALL"}, 12, 2, {}},
    {"game_over_changes_nothing", 12, {"12_1", "12_2", "12_3", "12_4"}, {}, "ID_QUEST_BUY_EMERALD_VILLA", 0, false,
     {}, 12, 0, {}},
};

class QuestCascade : public QuestFixture, public ::testing::WithParamInterface<Scenario> {};

TEST_P(QuestCascade, OneReport) {
  const Scenario& s = GetParam();
  startAt(s.level);
  complete(s.done);
  // What came too early was reported at a lower level.
  for (auto& k : s.delayed) quests->addToDelayedCompletedQuest(std::stoi(k), std::stoi(k.substr(k.find('_') + 1)));

  EXPECT_EQ(quests->updateStatus(s.id, s.value), s.result);

  EXPECT_EQ(banners(), s.banners);
  EXPECT_EQ(level(), s.newLevel);
  EXPECT_EQ(saves, s.saves);
  std::vector<int> opened;
  for (auto& [place, times] : map.opened) {
    EXPECT_EQ(times, 1) << "place " << place << " opened once";
    opened.push_back(place);
  }
  EXPECT_EQ(opened, s.placesOpened);
  // Every quest below the current level is completed.
  for (int l = 1; l < level(); ++l) EXPECT_TRUE(quests->isAllQuestInLevelCompleted(l)) << "level " << l;
  // The level-up panel is asked for once banners are gone, not before.
  EXPECT_EQ(quests->hasJustLeveledUp, s.newLevel > s.level);
  EXPECT_EQ(map.panelsOpened, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, QuestCascade, ::testing::ValuesIn(SCENARIOS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestFixture, RemembersAQuestOnceAndCompletesItAtItsLevel) {
  // The park's first stand of a new game, at level 1.
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_BUY_ANOTHER_NEW_STAND"));
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_BUY_ANOTHER_NEW_STAND"));
  EXPECT_EQ(quests->arrayOfDelayedCompletedQuestToShow, std::vector<std::string>{"6_2"});
  EXPECT_TRUE(quests->isQuestCompletedButDelayed(6, 2));
  EXPECT_FALSE(quests->isQuestCompleted(6, 2));
  EXPECT_EQ(saves, 0);

  startAt(5);
  complete({"5_1", "5_2"});
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_VISIT_FISH_CARE_AND_BREEDING"));
  EXPECT_EQ(level(), 6);
  EXPECT_TRUE(quests->isQuestCompleted(6, 2)) << "no further stand needed";
  EXPECT_EQ(banners(), (Keys{"5.3", "L5", "6.2"}));
  // The list stays; it is emptied only by a reset.
  EXPECT_TRUE(quests->isThereQuestCompletedButDelayed());
  quests->resetData();
  EXPECT_FALSE(quests->isThereQuestCompletedButDelayed());
}

TEST_F(QuestFixture, CascadeFromLevel4ToLevel10OpensEachPlaceOnce) {
  startAt(4);
  complete({"4_1", "4_2"});
  for (int l = 5; l <= 9; ++l)
    for (int i = 1; i <= quests->getNumberOfQuestInLevel(l); ++i) quests->addToDelayedCompletedQuest(l, i);
  DatabaseKAVMap::resetInstance();

  EXPECT_TRUE(quests->updateStatus("ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK", 10));

  EXPECT_EQ(level(), 10);
  EXPECT_EQ(map.opened, (std::map<int, int>{{1, 1}, {5, 1}, {7, 1}}));
  EXPECT_TRUE(places().isPlaceUnlocked(1) && places().isPlaceUnlocked(5) && places().isPlaceUnlocked(7));
  // 1 + 18 quests, 6 level-ups.
  EXPECT_EQ(saves, 19 + 6);
  EXPECT_EQ(banners().size(), 19u + 6u);
  EXPECT_EQ(quests->getTotalCompletedQuest(), 2 + 2 + 2 + 3 + 3 + 3 + 4 + 4 + 4);
}

TEST_F(QuestFixture, MapRefreshOpensPlacesDueAtALoadedLevel) {
  // After a continue: the level comes from the save, the places from nowhere.
  startAt(11);
  quests->updateToUnlockPlaces();
  EXPECT_EQ(map.opened, (std::map<int, int>{{1, 1}, {5, 1}, {7, 1}}));
  quests->updateToUnlockPlaces();
  EXPECT_EQ(map.opened, (std::map<int, int>{{1, 1}, {5, 1}, {7, 1}})) << "each place opened once";
  map.opened.clear();
  for (int p = 1; p <= DatabaseKAVMap::NUMBER_OF_PLACES; ++p) places().setPlaceToUnlocked(p, false);
  startAt(4);
  quests->updateToUnlockPlaces();
  EXPECT_TRUE(map.opened.empty());
}

TEST_F(QuestFixture, LoadedLevelOutsideTheTableIsClamped) {
  for (auto [stored, seen] : {std::pair{0, 1}, {-3, 1}, {13, 12}, {99, 12}}) {
    setLevel(stored);
    quests->resetData();
    EXPECT_TRUE(quests->updateStatus("ID_QUEST_EXPLORE_TIRANY_LAKE")) << stored;
    EXPECT_EQ(quests->isQuestCompleted(1, 1), seen == 1) << stored;
    EXPECT_EQ(quests->isQuestCompletedButDelayed(1, 1), seen == 12) << stored;
  }
}

}  // namespace
