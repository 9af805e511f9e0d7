/*
 * Answers the island map's lookups from two constant tables and keeps one changeable open flag per
 * place. The flags are filled from the place table when the object is built, so replacing the
 * object is what restores them.
 */
#include "game/database/DatabaseKAVMap.hpp"

#include <memory>

namespace {

struct PlaceRow {
  const char* code;
  int rightFrame;
  int leftFrame;
  int openAtStart;
};

// Row 0 names the columns and is never read as data.
constexpr PlaceRow PLACES[] = {
    {"place", 0, 0, 0},
    {"beach", 133, 227, 0},
    {"equipmentShop", 181, 180, 1},
    {"lake", 266, 94, 1},
    {"market", 360, 360, 1},
    {"river", 97, 264, 0},
    {"liveWell", 111, 247, 1},
    {"ship", 133, 227, 0},
};

// Walker by origin row and destination column; '-' on the diagonal.
constexpr const char* WALKERS[] = {
    "--------",
    "--RRLLLR",
    "-L-RRLLR",
    "-LL-RRRR",
    "-RLL-RRR",
    "-RRLL-RR",
    "-RRRLL-R",
    "-RRRLLL-",
};

// The one owner of the table, shared by getInstance and resetInstance; it is empty until either of
// them fills it.
std::unique_ptr<DatabaseKAVMap>& slot() {
  static std::unique_ptr<DatabaseKAVMap> table;
  return table;
}

}  // namespace

DatabaseKAVMap::DatabaseKAVMap() {
  for (int p = 1; p <= NUMBER_OF_PLACES; ++p) open_[p].setValue(PLACES[p].openAtStart);
}

DatabaseKAVMap& DatabaseKAVMap::getInstance() {
  auto& t = slot();
  if (!t) t.reset(new DatabaseKAVMap());
  return *t;
}

// Destroys the previous table, so a reference kept from an earlier getInstance call must be
// fetched again.
void DatabaseKAVMap::resetInstance() { slot().reset(new DatabaseKAVMap()); }

std::string DatabaseKAVMap::getExplorer(int origin, int destination) const {
  if (!valid(origin) || !valid(destination) || origin == destination) return "";
  // Beach to equipment shop reads row 1, column 2, an 'R'; the way back reads row 2, column 1, an
  // 'L'.
  return std::string(1, WALKERS[origin][destination]);
}

int DatabaseKAVMap::getPlaceFrame(int place, const std::string& direction) const {
  if (!valid(place)) return 0;
  return direction == RIGHT ? PLACES[place].rightFrame : PLACES[place].leftFrame;
}

bool DatabaseKAVMap::isPlaceUnlocked(int place) const { return valid(place) && open_[place].value() == 1; }

void DatabaseKAVMap::setPlaceToUnlocked(int place, bool open) {
  if (valid(place)) open_[place].setValue(open ? 1 : 0);
}
