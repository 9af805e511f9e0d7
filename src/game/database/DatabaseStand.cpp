/*
 * Serves the name and price of a stand type from a table built on first use; both getters rely on
 * row() for the range check.
 */
#include "game/database/DatabaseStand.hpp"

DatabaseStand::DatabaseStand()
    : rows_{
          {"NAM", 0},  // header
          {"Lake Fish", 1500},
          {"River Fish", 1500},
          {"Sea Fish", 1500},
          {"Ocean Fish", 1500},
      } {}

const DatabaseStand& DatabaseStand::getInstance() {
  static const DatabaseStand table;
  return table;
}

const DatabaseStand::Row* DatabaseStand::row(int idTypeStand) const {
  // Type 0 is refused because it would read the header; the five entries leave 1 to 4 as valid
  // types.
  if (idTypeStand < 1 || idTypeStand >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[idTypeStand];
}

std::string DatabaseStand::getStandTypeName(int idTypeStand) const {
  const Row* r = row(idTypeStand);
  return r ? r->name : std::string();
}

double DatabaseStand::getPrice(int idTypeStand) const {
  const Row* r = row(idTypeStand);
  return r ? r->price : 0;
}
