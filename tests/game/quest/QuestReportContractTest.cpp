// Every quest id that the game's reporters send, checked against the engine:
// the id finds its quest, a value at the threshold completes it, one below does
// not, a report without a value always does.
#include <string>

#include "QuestFixture.hpp"
#include "game/database/DatabaseQuest.hpp"

namespace {

// One row per quest. Level and index both count from 1 and together name the quest, as
// isQuestCompleted expects them; the index starts again at 1 in each level.
struct Contract {
  const char* id;
  int level, index;
  double threshold;  // -1: any report
};

// The reporters' side of the contract, written out independently of the table.
const Contract QUESTS[] = {
    {"ID_QUEST_EXPLORE_TIRANY_LAKE", 1, 1, -1},
    {"ID_QUEST_CATCH_A_FISH", 1, 2, 1},
    {"ID_QUEST_GET_50_INCOME_FROM_TICKET_SALES", 2, 1, 50},
    {"ID_QUEST_VISIT_EQUIPMENT_SHOP", 2, 2, -1},
    {"ID_QUEST_BUY_SAPPHIRE_RADAR", 3, 1, -1},
    {"ID_QUEST_BUY_MERANTI_ROD", 3, 2, -1},
    {"ID_QUEST_CATCH_2_MONSTER_OF_SAME_SPECIES", 4, 1, 2},
    {"ID_QUEST_SELL_20_FISH", 4, 2, 20},
    {"ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK", 4, 3, 10},
    {"ID_QUEST_CATCH_7_FISH_FROM_AROWANA_RIVER", 5, 1, 7},
    {"ID_QUEST_CATCH_5_FISH_USING_VIBRATION_OR_RATTLE_VIBRATION_BAIT", 5, 2, 5},
    {"ID_QUEST_VISIT_FISH_CARE_AND_BREEDING", 5, 3, -1},
    {"ID_QUEST_CATCH_ALL_SPECIES_FROM_RIVER_AND_LAKE", 6, 1, -1},
    {"ID_QUEST_BUY_ANOTHER_NEW_STAND", 6, 2, -1},
    {"ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND", 6, 3, 2000},
    {"ID_QUEST_BUY_SUPER_ROD", 7, 1, -1},
    {"ID_QUEST_COLLECT_ALL_MONSTERS_FROM_AROWANA_RIVER_AND_TIRANY_LAKE", 7, 2, -1},
    {"ID_QUEST_CATCH_5_FISH_USING_METAL_JIG", 7, 3, 5},
    {"ID_QUEST_GET_500_TOTAL_INCOME_A_DAY", 7, 4, 500},
    {"ID_QUEST_CATCH_5_FISH_FROM_IRONIA_BEACH", 8, 1, 5},
    {"ID_QUEST_CATCH_ALL_SPECIES_FROM_IRONIA_BEACH", 8, 2, -1},
    {"ID_QUEST_OWN_3_STANDS", 8, 3, 3},
    {"ID_QUEST_GET_100_VISITORS_A_DAY", 8, 4, 100},
    {"ID_QUEST_BUY_CITRINE_RADAR", 9, 1, -1},
    {"ID_QUEST_CATCH_2_SPECIES_MONSTER_CLASS_FROM_IRONIA_BEACH", 9, 2, -1},
    {"ID_QUEST_SELL_100_FISH_FROM_AROWANA_RIVER_OR_TIRANY_LAKE", 9, 3, 10},
    {"ID_QUEST_GET_300_INCOME_FROM_TICKET_A_DAY", 9, 4, 300},
    {"ID_QUEST_CATCH_10_FISH_FROM_COELAZILLA_OCEAN", 10, 1, 10},
    {"ID_QUEST_GET_2000_INCOME_FROM_STAND_A_DAY", 10, 2, 2000},
    {"ID_QUEST_GET_30000_TOTAL_INCOME", 10, 3, 30000},
    {"ID_QUEST_SELL_300_FISH_FROM_BEACH", 10, 4, 300},
    {"ID_QUEST_CATCH_ANCIENT_MONSTER_COELACANTH", 11, 1, -1},
    {"ID_QUEST_CATCH_MONSTER_PEACOCK_BASS_USING_MERANTI_ROD", 11, 2, -1},
    {"ID_QUEST_CATCH_MONSTER_MARLIN_USING_SUPER_ROD", 11, 3, -1},
    {"ID_QUEST_GET_3000_TOTAL_INCOME_A_DAY", 11, 4, 3000},
    {"ID_QUEST_CATCH_2_MONSTER_COELACANTH_USING_RATTLE_VIBRATION", 12, 1, 2},
    {"ID_QUEST_CATCH_2_MONSTER_CLAMYDOCELACUS_USING_METAL_JIG", 12, 2, 2},
    {"ID_QUEST_GET_500_VISITORS_A_DAY", 12, 3, 500},
    {"ID_QUEST_BUY_EMERALD_VILLA", 12, 4, -1},
};

class QuestReportContract : public QuestFixture, public ::testing::WithParamInterface<Contract> {};

TEST_P(QuestReportContract, ThresholdDecidesAtItsOwnLevel) {
  const Contract& c = GetParam();
  startAt(c.level);
  if (c.threshold > 0) {
    // For a threshold of 50 the three reports are 49, 49.5 and 50, and only the last may succeed.
    // With a threshold of 1 the first report is 0, which must be refused here although it
    // completes a quest without a threshold.
    EXPECT_FALSE(quests->updateStatus(c.id, c.threshold - 1)) << "one below the threshold";
    // Guards against rounding: 49.5 rounded to the nearest whole number would pass as 50.
    EXPECT_FALSE(quests->updateStatus(c.id, c.threshold - 0.5)) << "a fraction below";
    EXPECT_FALSE(quests->isQuestCompleted(c.level, c.index));
    // Refused reports must not write a save; only the completion below does.
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(quests->updateStatus(c.id, c.threshold)) << "at the threshold";
  } else {
    EXPECT_TRUE(quests->updateStatus(c.id, 0)) << "any value, even 0";
  }
  EXPECT_TRUE(quests->isQuestCompleted(c.level, c.index));
  // Exactly one: completing a quest must not mark its neighbours in the same level.
  EXPECT_EQ(quests->getNumberOfCompletedQuestInLevel(c.level), 1);
  EXPECT_EQ(saves, 1);
  // The fixture gives a banner as level and index joined by a dot, so the second quest of level 4
  // reads 4.2.
  EXPECT_EQ(banners(), std::vector<std::string>{std::to_string(c.level) + "." + std::to_string(c.index)});
  // Done is done: neither a value nor none changes anything again.
  EXPECT_FALSE(quests->updateStatus(c.id));
  EXPECT_EQ(saves, 1);
}

TEST_P(QuestReportContract, NoValueMeetsEveryThreshold) {
  const Contract& c = GetParam();
  startAt(c.level);
  // The argument is left out, so the default NO_VALUE goes in. The engine must treat it as meeting
  // the threshold, even one of 30000, and not compare it as a number.
  EXPECT_TRUE(quests->updateStatus(c.id));
  EXPECT_TRUE(quests->isQuestCompleted(c.level, c.index));
}

// Cuts the nine characters of "ID_QUEST_" from the test name. Each id must therefore be at least
// that long, and what remains must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllQuests, QuestReportContract, ::testing::ValuesIn(QUESTS),
                         [](const auto& info) { return std::string(info.param.id).substr(9); });

TEST_F(QuestFixture, ContractCoversTheWholeTable) {
  auto& table = DatabaseQuest::getInstance();
  // ASSERT rather than EXPECT, because the loop below indexes up to row 39 and would read past the
  // end of a shorter list.
  ASSERT_EQ(std::size(QUESTS), 39u);
  for (int row = 1; row <= 39; ++row) {
    // Database rows count from 1, so row 7 is QUESTS[6], the first quest of level 4. The order of
    // QUESTS is thus part of the check: a new quest has to go in at its database position, and
    // both counts of 39 have to grow with it.
    const Contract& c = QUESTS[row - 1];
    EXPECT_EQ(table.getIdInDatabaseWithStringId(c.id), row) << c.id;
    EXPECT_EQ(table.getIdLevel(row), c.level) << c.id;
    EXPECT_EQ(table.getIdQuestInLevel(row), c.index) << c.id;
  }
}

TEST_F(QuestFixture, UnknownOrMisspelledIdDoesNothing) {
  // Lookup is exact: a trailing space, lower case or the id of an achievement must not find a
  // quest, and neither must the empty string.
  for (const char* id : {"", "ID_QUEST_CATCH_A_FISH ", "id_quest_catch_a_fish", "ID_ACHIEVEMENT_CATCH_1000_FISH",
                         "ID_QUEST_UNKNOWN"}) {
    EXPECT_FALSE(quests->updateStatus(id)) << id;
  }
  EXPECT_TRUE(completed().empty());
  EXPECT_TRUE(banners().empty());
  // An unknown id must not be kept as a quest waiting for a later level either.
  EXPECT_FALSE(quests->isThereQuestCompletedButDelayed());
  EXPECT_EQ(saves, 0);
}

}  // namespace
