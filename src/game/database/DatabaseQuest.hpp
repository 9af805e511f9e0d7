/*
 * Declares the quest lookups and the string constants by which other code names a quest. A
 * reporter hands one of the constants to the quest engine, as the equipment shop does with
 * ID_QUEST_VISIT_EQUIPMENT_SHOP. From a string id the lookups lead to a row number and on to level
 * and index; from level and index they lead to the row, the threshold and the shown text. The
 * calls depend on no earlier call and may come in any order.
 */
#pragma once
// The 39 quests in 12 levels. A row: level, index in the level, threshold, string
// id. The string id is the quest's identity and its shown text ("Catch A Fish").
// A threshold of -1 is met by every report. Rows are numbered 1..39.
#include <array>
#include <string>
#include <string_view>

// Has no data members: the rows are constants beside the lookup code, and a player's progress is
// not kept here.
class DatabaseQuest {
 public:
  // The value of each id constant repeats its name letter for letter. A lookup succeeds only if a
  // table row carries the same text, so a new quest needs both a constant and a row.
  static constexpr const char* ID_QUEST_EXPLORE_TIRANY_LAKE = "ID_QUEST_EXPLORE_TIRANY_LAKE";
  static constexpr const char* ID_QUEST_CATCH_A_FISH = "ID_QUEST_CATCH_A_FISH";
  // The number inside an id is only text and is not parsed here. The 50 that
  // getValueToCompleteQuest(2, 1) returns comes from the row's threshold.
  static constexpr const char* ID_QUEST_GET_50_INCOME_FROM_TICKET_SALES = "ID_QUEST_GET_50_INCOME_FROM_TICKET_SALES";
  static constexpr const char* ID_QUEST_VISIT_EQUIPMENT_SHOP = "ID_QUEST_VISIT_EQUIPMENT_SHOP";
  static constexpr const char* ID_QUEST_BUY_SAPPHIRE_RADAR = "ID_QUEST_BUY_SAPPHIRE_RADAR";
  static constexpr const char* ID_QUEST_BUY_MERANTI_ROD = "ID_QUEST_BUY_MERANTI_ROD";
  static constexpr const char* ID_QUEST_CATCH_2_MONSTER_OF_SAME_SPECIES = "ID_QUEST_CATCH_2_MONSTER_OF_SAME_SPECIES";
  static constexpr const char* ID_QUEST_SELL_20_FISH = "ID_QUEST_SELL_20_FISH";
  static constexpr const char* ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK = "ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK";
  static constexpr const char* ID_QUEST_CATCH_7_FISH_FROM_AROWANA_RIVER = "ID_QUEST_CATCH_7_FISH_FROM_AROWANA_RIVER";
  static constexpr const char* ID_QUEST_CATCH_5_FISH_USING_VIBRATION_OR_RATTLE_VIBRATION_BAIT =
      "ID_QUEST_CATCH_5_FISH_USING_VIBRATION_OR_RATTLE_VIBRATION_BAIT";
  static constexpr const char* ID_QUEST_VISIT_FISH_CARE_AND_BREEDING = "ID_QUEST_VISIT_FISH_CARE_AND_BREEDING";
  static constexpr const char* ID_QUEST_CATCH_ALL_SPECIES_FROM_RIVER_AND_LAKE =
      "ID_QUEST_CATCH_ALL_SPECIES_FROM_RIVER_AND_LAKE";
  static constexpr const char* ID_QUEST_BUY_ANOTHER_NEW_STAND = "ID_QUEST_BUY_ANOTHER_NEW_STAND";
  static constexpr const char* ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND = "ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND";
  static constexpr const char* ID_QUEST_BUY_SUPER_ROD = "ID_QUEST_BUY_SUPER_ROD";
  static constexpr const char* ID_QUEST_COLLECT_ALL_MONSTERS_FROM_AROWANA_RIVER_AND_TIRANY_LAKE =
      "ID_QUEST_COLLECT_ALL_MONSTERS_FROM_AROWANA_RIVER_AND_TIRANY_LAKE";
  static constexpr const char* ID_QUEST_CATCH_5_FISH_USING_METAL_JIG = "ID_QUEST_CATCH_5_FISH_USING_METAL_JIG";
  static constexpr const char* ID_QUEST_GET_500_TOTAL_INCOME_A_DAY = "ID_QUEST_GET_500_TOTAL_INCOME_A_DAY";
  static constexpr const char* ID_QUEST_CATCH_5_FISH_FROM_IRONIA_BEACH = "ID_QUEST_CATCH_5_FISH_FROM_IRONIA_BEACH";
  static constexpr const char* ID_QUEST_CATCH_ALL_SPECIES_FROM_IRONIA_BEACH =
      "ID_QUEST_CATCH_ALL_SPECIES_FROM_IRONIA_BEACH";
  static constexpr const char* ID_QUEST_OWN_3_STANDS = "ID_QUEST_OWN_3_STANDS";
  static constexpr const char* ID_QUEST_GET_100_VISITORS_A_DAY = "ID_QUEST_GET_100_VISITORS_A_DAY";
  static constexpr const char* ID_QUEST_BUY_CITRINE_RADAR = "ID_QUEST_BUY_CITRINE_RADAR";
  static constexpr const char* ID_QUEST_CATCH_2_SPECIES_MONSTER_CLASS_FROM_IRONIA_BEACH =
      "ID_QUEST_CATCH_2_SPECIES_MONSTER_CLASS_FROM_IRONIA_BEACH";
  static constexpr const char* ID_QUEST_SELL_100_FISH_FROM_AROWANA_RIVER_OR_TIRANY_LAKE =
      "ID_QUEST_SELL_100_FISH_FROM_AROWANA_RIVER_OR_TIRANY_LAKE";
  static constexpr const char* ID_QUEST_GET_300_INCOME_FROM_TICKET_A_DAY = "ID_QUEST_GET_300_INCOME_FROM_TICKET_A_DAY";
  static constexpr const char* ID_QUEST_CATCH_10_FISH_FROM_COELAZILLA_OCEAN =
      "ID_QUEST_CATCH_10_FISH_FROM_COELAZILLA_OCEAN";
  // Easily confused with ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND: both rows have threshold 2000,
  // but this one is quest (10, 2) and the other is (6, 3). Swapping them still compiles and names
  // the wrong quest.
  static constexpr const char* ID_QUEST_GET_2000_INCOME_FROM_STAND_A_DAY = "ID_QUEST_GET_2000_INCOME_FROM_STAND_A_DAY";
  static constexpr const char* ID_QUEST_GET_30000_TOTAL_INCOME = "ID_QUEST_GET_30000_TOTAL_INCOME";
  static constexpr const char* ID_QUEST_SELL_300_FISH_FROM_BEACH = "ID_QUEST_SELL_300_FISH_FROM_BEACH";
  static constexpr const char* ID_QUEST_CATCH_ANCIENT_MONSTER_COELACANTH = "ID_QUEST_CATCH_ANCIENT_MONSTER_COELACANTH";
  static constexpr const char* ID_QUEST_CATCH_MONSTER_PEACOCK_BASS_USING_MERANTI_ROD =
      "ID_QUEST_CATCH_MONSTER_PEACOCK_BASS_USING_MERANTI_ROD";
  static constexpr const char* ID_QUEST_CATCH_MONSTER_MARLIN_USING_SUPER_ROD =
      "ID_QUEST_CATCH_MONSTER_MARLIN_USING_SUPER_ROD";
  static constexpr const char* ID_QUEST_GET_3000_TOTAL_INCOME_A_DAY = "ID_QUEST_GET_3000_TOTAL_INCOME_A_DAY";
  static constexpr const char* ID_QUEST_CATCH_2_MONSTER_COELACANTH_USING_RATTLE_VIBRATION =
      "ID_QUEST_CATCH_2_MONSTER_COELACANTH_USING_RATTLE_VIBRATION";
  // The spelling CLAMYDOCELACUS is part of the key and differs from the species constant in the
  // fish table, so keep it exactly as it stands.
  static constexpr const char* ID_QUEST_CATCH_2_MONSTER_CLAMYDOCELACUS_USING_METAL_JIG =
      "ID_QUEST_CATCH_2_MONSTER_CLAMYDOCELACUS_USING_METAL_JIG";
  static constexpr const char* ID_QUEST_GET_500_VISITORS_A_DAY = "ID_QUEST_GET_500_VISITORS_A_DAY";
  static constexpr const char* ID_QUEST_BUY_EMERALD_VILLA = "ID_QUEST_BUY_EMERALD_VILLA";

  // Quests per level, index level - 1.
  static constexpr std::array<int, 12> ARRAY_OF_NUMBER_OF_QUEST_IN_LEVEL = {2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4};
  // Must equal both the number of rows written out and the sum of the counts per level: 3 × 2 + 3
  // × 3 + 6 × 4 = 39. It is also the upper bound of the searches and of row().
  static constexpr int NUMBER_OF_QUEST = 39;

  // One quest. Level with index is one key and the string id another; searches stop at the first
  // match, so a duplicate key would hide the later row.
  struct Row {
    int level;
    // Counts from 1 afresh in each level.
    int index;
    // The count or amount to reach, such as 20 for selling 20 fish.
    int threshold;
    // Points at one of the constants above, which live for the whole run, so copying a Row needs
    // no cleanup.
    const char* stringId;
  };

  static DatabaseQuest& getInstance();

  // Row 1..39 of the exact (case-sensitive) string id, or -1.
  int getIdInDatabaseWithStringId(std::string_view stringId) const;
  // Row 1..39 of the quest, or -1.
  int getIdQuestInDatabase(int level = 1, int index = 1) const;
  // Level and index of row 1..39 (0 for another row).
  int getIdLevel(int row) const;
  // This is the place within the level, not the row number: row 3 is quest (2, 1), so it gives 1.
  int getIdQuestInLevel(int row) const;
  // Threshold of the quest (-1 for a quest that no row has).
  int getValueToCompleteQuest(int level = 1, int index = 1) const;
  // Shown text of the quest ("" for a quest that no row has).
  std::string getDescription(int level = 1, int index = 1) const;
  // Must agree with the size of ARRAY_OF_NUMBER_OF_QUEST_IN_LEVEL, so extend that array and the
  // rows together.
  int getNumberOfLevel() const;
  const Row* row(int row) const;

 private:
  // Private, which sends outside code to getInstance instead of building its own table.
  DatabaseQuest() = default;
};
