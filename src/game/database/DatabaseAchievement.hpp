#pragma once
// The twelve achievements: display name, threshold, string id; the description
// is made from the string id ("Catch 1000 Fish"). A threshold of -1 is met by
// every report. AchievementId 1..12 is the row, the badge frame and flag + 1.
#include <string>
#include <string_view>

class DatabaseAchievement {
 public:
  static constexpr const char* ID_ACHIEVEMENT_CATCH_1000_FISH = "ID_ACHIEVEMENT_CATCH_1000_FISH";
  static constexpr const char* ID_ACHIEVEMENT_CATCH_50_MARLINS = "ID_ACHIEVEMENT_CATCH_50_MARLINS";
  static constexpr const char* ID_ACHIEVEMENT_HAVE_1000_VISITORS = "ID_ACHIEVEMENT_HAVE_1000_VISITORS";
  static constexpr const char* ID_ACHIEVEMENT_SELL_5000_FISH = "ID_ACHIEVEMENT_SELL_5000_FISH";
  static constexpr const char* ID_ACHIEVEMENT_CATCH_30_FISH_ON_OCEAN = "ID_ACHIEVEMENT_CATCH_30_FISH_ON_OCEAN";
  static constexpr const char* ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_BAIT = "ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_BAIT";
  static constexpr const char* ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_RADAR = "ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_RADAR";
  static constexpr const char* ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_ROD = "ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_ROD";
  static constexpr const char* ID_ACHIEVEMENT_BREED_1000_FISH = "ID_ACHIEVEMENT_BREED_1000_FISH";
  static constexpr const char* ID_ACHIEVEMENT_HAVE_TOTAL_INCOME_500000_GOLD =
      "ID_ACHIEVEMENT_HAVE_TOTAL_INCOME_500000_GOLD";
  static constexpr const char* ID_ACHIEVEMENT_HAVING_BALANCE_500000_GOLD = "ID_ACHIEVEMENT_HAVING_BALANCE_500000_GOLD";
  static constexpr const char* ID_ACHIEVEMENT_CATCH_A_MONSTER_COELACANTH = "ID_ACHIEVEMENT_CATCH_A_MONSTER_COELACANTH";

  static constexpr int NUMBER_OF_ACHIEVEMENT = 12;

  static DatabaseAchievement& getInstance();

  // For an id outside 1..12: "" and a threshold of -1.
  std::string getName(int id) const;
  int getValueToComplete(int id) const;
  std::string getDescription(int id) const;
  std::string getStringId(int id) const;
  // AchievementId of the exact string id, or -1.
  int getIdInDatabaseWithStringId(std::string_view stringId) const;

 private:
  DatabaseAchievement() = default;
};
