/*
 * Answers lookups by id or by string id from one constant table in which a row's place gives its
 * id. An id passes through row(), which yields a pointer or null, and each getter supplies its own
 * fallback on null. The table is constant, so no progress is recorded here.
 */
#include "game/database/DatabaseAchievement.hpp"

#include "game/core/StringOperation.hpp"

namespace {
using A = DatabaseAchievement;
struct Row {
  const char* name;
  int threshold;
  const char* stringId;
};
// Row order fixes the ids, so swapping two rows changes what an id means. A row left out would
// still compile and leave null pointers for the getters to build strings from.
constexpr Row ROWS[A::NUMBER_OF_ACHIEVEMENT] = {
    {"Fish Master", 1000, A::ID_ACHIEVEMENT_CATCH_1000_FISH},
    {"Marliner", 50, A::ID_ACHIEVEMENT_CATCH_50_MARLINS},
    {"Age of Popularity", 1000, A::ID_ACHIEVEMENT_HAVE_1000_VISITORS},
    {"Fish Seller", 5000, A::ID_ACHIEVEMENT_SELL_5000_FISH},
    {"Oceanizer", 30, A::ID_ACHIEVEMENT_CATCH_30_FISH_ON_OCEAN},
    {"Bait Master", 4, A::ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_BAIT},
    {"The Vision", 3, A::ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_RADAR},
    {"Rod Master", 3, A::ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_ROD},
    {"Fish Breeder", 1000, A::ID_ACHIEVEMENT_BREED_1000_FISH},
    {"Rich Man", 500000, A::ID_ACHIEVEMENT_HAVE_TOTAL_INCOME_500000_GOLD},
    {"Gold Man", 500000, A::ID_ACHIEVEMENT_HAVING_BALANCE_500000_GOLD},
    {"The Ancient Reveal", -1, A::ID_ACHIEVEMENT_CATCH_A_MONSTER_COELACANTH},
};
const Row* row(int id) { return id >= 1 && id <= A::NUMBER_OF_ACHIEVEMENT ? &ROWS[id - 1] : nullptr; }
}  // namespace

DatabaseAchievement& DatabaseAchievement::getInstance() {
  static DatabaseAchievement instance;
  return instance;
}

std::string DatabaseAchievement::getName(int id) const { return row(id) ? row(id)->name : ""; }
int DatabaseAchievement::getValueToComplete(int id) const { return row(id) ? row(id)->threshold : -1; }
std::string DatabaseAchievement::getStringId(int id) const { return row(id) ? row(id)->stringId : ""; }

std::string DatabaseAchievement::getDescription(int id) const {
  return row(id) ? StringOperation::getTextOfStringId(row(id)->stringId) : std::string();
}

int DatabaseAchievement::getIdInDatabaseWithStringId(std::string_view stringId) const {
  // Compares the characters, not the pointers, so text read from elsewhere matches too; case
  // counts.
  for (int id = 1; id <= NUMBER_OF_ACHIEVEMENT; ++id)
    if (stringId == ROWS[id - 1].stringId) return id;
  return -1;
}
