/*
 * Looks up the fixed quest list by string id, by level and index, or by row number. Rows count
 * from 1 for callers while the array starts at 0, so each access subtracts one. The searches
 * return -1 when nothing matches, and row() turns that into a null pointer, which is why the
 * getters can chain the two without a test in between.
 */
#include "game/database/DatabaseQuest.hpp"

#include "game/core/StringOperation.hpp"

namespace {
using Q = DatabaseQuest;
// Keep the levels ascending, since getNumberOfLevel reads the last row. Raising NUMBER_OF_QUEST
// without adding a row would leave a zero-filled entry whose null string id the id search cannot
// compare.
constexpr DatabaseQuest::Row ROWS[Q::NUMBER_OF_QUEST] = {
    {1, 1, -1, Q::ID_QUEST_EXPLORE_TIRANY_LAKE},
    {1, 2, 1, Q::ID_QUEST_CATCH_A_FISH},
    {2, 1, 50, Q::ID_QUEST_GET_50_INCOME_FROM_TICKET_SALES},
    {2, 2, -1, Q::ID_QUEST_VISIT_EQUIPMENT_SHOP},
    {3, 1, -1, Q::ID_QUEST_BUY_SAPPHIRE_RADAR},
    {3, 2, -1, Q::ID_QUEST_BUY_MERANTI_ROD},
    {4, 1, 2, Q::ID_QUEST_CATCH_2_MONSTER_OF_SAME_SPECIES},
    {4, 2, 20, Q::ID_QUEST_SELL_20_FISH},
    {4, 3, 10, Q::ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK},
    {5, 1, 7, Q::ID_QUEST_CATCH_7_FISH_FROM_AROWANA_RIVER},
    {5, 2, 5, Q::ID_QUEST_CATCH_5_FISH_USING_VIBRATION_OR_RATTLE_VIBRATION_BAIT},
    {5, 3, -1, Q::ID_QUEST_VISIT_FISH_CARE_AND_BREEDING},
    {6, 1, -1, Q::ID_QUEST_CATCH_ALL_SPECIES_FROM_RIVER_AND_LAKE},
    {6, 2, -1, Q::ID_QUEST_BUY_ANOTHER_NEW_STAND},
    {6, 3, 2000, Q::ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND},
    {7, 1, -1, Q::ID_QUEST_BUY_SUPER_ROD},
    {7, 2, -1, Q::ID_QUEST_COLLECT_ALL_MONSTERS_FROM_AROWANA_RIVER_AND_TIRANY_LAKE},
    {7, 3, 5, Q::ID_QUEST_CATCH_5_FISH_USING_METAL_JIG},
    {7, 4, 500, Q::ID_QUEST_GET_500_TOTAL_INCOME_A_DAY},
    {8, 1, 5, Q::ID_QUEST_CATCH_5_FISH_FROM_IRONIA_BEACH},
    {8, 2, -1, Q::ID_QUEST_CATCH_ALL_SPECIES_FROM_IRONIA_BEACH},
    {8, 3, 3, Q::ID_QUEST_OWN_3_STANDS},
    {8, 4, 100, Q::ID_QUEST_GET_100_VISITORS_A_DAY},
    {9, 1, -1, Q::ID_QUEST_BUY_CITRINE_RADAR},
    {9, 2, -1, Q::ID_QUEST_CATCH_2_SPECIES_MONSTER_CLASS_FROM_IRONIA_BEACH},
    {9, 3, 10, Q::ID_QUEST_SELL_100_FISH_FROM_AROWANA_RIVER_OR_TIRANY_LAKE},  // 10, though the text says 100
    {9, 4, 300, Q::ID_QUEST_GET_300_INCOME_FROM_TICKET_A_DAY},
    {10, 1, 10, Q::ID_QUEST_CATCH_10_FISH_FROM_COELAZILLA_OCEAN},
    {10, 2, 2000, Q::ID_QUEST_GET_2000_INCOME_FROM_STAND_A_DAY},
    {10, 3, 30000, Q::ID_QUEST_GET_30000_TOTAL_INCOME},
    {10, 4, 300, Q::ID_QUEST_SELL_300_FISH_FROM_BEACH},
    {11, 1, -1, Q::ID_QUEST_CATCH_ANCIENT_MONSTER_COELACANTH},
    {11, 2, -1, Q::ID_QUEST_CATCH_MONSTER_PEACOCK_BASS_USING_MERANTI_ROD},
    {11, 3, -1, Q::ID_QUEST_CATCH_MONSTER_MARLIN_USING_SUPER_ROD},
    {11, 4, 3000, Q::ID_QUEST_GET_3000_TOTAL_INCOME_A_DAY},
    {12, 1, 2, Q::ID_QUEST_CATCH_2_MONSTER_COELACANTH_USING_RATTLE_VIBRATION},
    {12, 2, 2, Q::ID_QUEST_CATCH_2_MONSTER_CLAMYDOCELACUS_USING_METAL_JIG},
    {12, 3, 500, Q::ID_QUEST_GET_500_VISITORS_A_DAY},
    {12, 4, -1, Q::ID_QUEST_BUY_EMERALD_VILLA},
};
}  // namespace

DatabaseQuest& DatabaseQuest::getInstance() {
  static DatabaseQuest instance;
  return instance;
}

const DatabaseQuest::Row* DatabaseQuest::row(int r) const {
  return r >= 1 && r <= NUMBER_OF_QUEST ? &ROWS[r - 1] : nullptr;
}

// Compares characters rather than pointers, so an id built at run time matches as well as the
// constant does.
int DatabaseQuest::getIdInDatabaseWithStringId(std::string_view stringId) const {
  for (int r = 1; r <= NUMBER_OF_QUEST; ++r)
    if (stringId == ROWS[r - 1].stringId) return r;
  return -1;
}

// Quest (4, 3) comes after the six rows of levels 1 to 3 and two of its own level, so it gives row
// 9.
int DatabaseQuest::getIdQuestInDatabase(int level, int index) const {
  for (int r = 1; r <= NUMBER_OF_QUEST; ++r)
    if (ROWS[r - 1].level == level && ROWS[r - 1].index == index) return r;
  return -1;
}

// Undoes getIdQuestInDatabase together with getIdQuestInLevel: row 9 gives level 4 and index 3.
int DatabaseQuest::getIdLevel(int r) const { return row(r) ? row(r)->level : 0; }
int DatabaseQuest::getIdQuestInLevel(int r) const { return row(r) ? row(r)->index : 0; }

// A result of -1 can mean a quest without a figure to reach or a pair that no row has;
// getIdQuestInDatabase tells the two apart.
int DatabaseQuest::getValueToCompleteQuest(int level, int index) const {
  auto q = row(getIdQuestInDatabase(level, index));
  return q ? q->threshold : -1;
}

// The table holds no separate text: StringOperation makes it from the string id, so altering an id
// affects what is shown too.
std::string DatabaseQuest::getDescription(int level, int index) const {
  auto q = row(getIdQuestInDatabase(level, index));
  return q ? StringOperation::getTextOfStringId(q->stringId) : std::string();
}

// Gives 12 now; a new level counts as soon as its rows are appended at the end.
int DatabaseQuest::getNumberOfLevel() const { return ROWS[NUMBER_OF_QUEST - 1].level; }
