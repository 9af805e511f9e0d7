/*
 * Serves the price table of the stands' goods, looked up by category and index. The price getters
 * go through find, which turns the pair into a row by a linear scan, and a pair that no row has
 * ends as 0 rather than as an error. The table is built on first use and handed out const, so its
 * values stay fixed for the run.
 */
#include "game/database/DatabaseGoods.hpp"

#include <cmath>

DatabaseGoods::DatabaseGoods()
    : rows_{
          {0, 0, 0, 0, 0, 0},  // header (IDC IDG WHO IPR MAX POP)
          // lake: Blue Gill, Brown Trout, Tilapia, Peacock Bass, Rainbow Trout
          {1, 1, 7, 15, 20, 10},
          {1, 2, 7, 15, 20, 8},
          {1, 3, 7, 10, 15, 6},
          {1, 4, 7, 20, 30, 10},
          {1, 5, 7, 20, 25, 10},
          // river: Arowana, Cat Fish, Gold Fish, Pirarucu, Puffer Fish
          {2, 1, 7, 17, 25, 10},
          {2, 2, 7, 15, 20, 7},
          {2, 3, 7, 10, 20, 7},
          {2, 4, 7, 15, 35, 10},
          {2, 5, 7, 20, 20, 10},
          // beach: Clown Fish, Lion Fish, Mackerel, Marlin, Stingray
          {3, 1, 7, 20, 30, 10},
          {3, 2, 7, 20, 30, 10},
          {3, 3, 7, 15, 20, 7},
          {3, 4, 7, 15, 25, 7},
          {3, 5, 7, 15, 20, 7},
          // ocean: Baracuda, Skipjack Tuna, Coelacanth, Chlamydoselachus, Saw Fish
          {4, 1, 7, 15, 30, 10},
          {4, 2, 7, 15, 30, 5},
          {4, 3, 7, 15, 50, 10},
          {4, 4, 7, 15, 50, 10},
          {4, 5, 7, 15, 30, 10},
      } {}

const DatabaseGoods& DatabaseGoods::getInstance() {
  static const DatabaseGoods table;
  return table;
}

int DatabaseGoods::getIdInDatabase(int category, int index) const {
  // Starts at 1 because the zeros of header row 0 would otherwise match a lookup of (0, 0).
  for (int r = 1; r < static_cast<int>(rows_.size()); ++r)
    if (rows_[r].category == category && rows_[r].index == index) return r;
  return -1;
}

// The pointer leads into rows_, which nothing resizes after construction, so it stays valid as
// long as the table does.
const DatabaseGoods::Row* DatabaseGoods::find(int category, int index) const {
  int r = getIdInDatabase(category, index);
  return r < 0 ? nullptr : &rows_[r];
}

double DatabaseGoods::getWholesalePrice(int category, int index) const {
  const Row* r = find(category, index);
  return r ? r->wholesale : 0;
}

double DatabaseGoods::getNormalSellingPrice(int category, int index) const {
  const Row* r = find(category, index);
  return r ? r->initialPrice : 0;
}

double DatabaseGoods::getMaxPrice(int category, int index) const {
  const Row* r = find(category, index);
  return r ? r->maxPrice : 0;
}

double DatabaseGoods::getGoodsPopularityConstantaValueInEnviro(int category, int index) const {
  const Row* r = find(category, index);
  return r ? r->popularity : 0;
}

double DatabaseGoods::getValueOfGoodsPriceReachable(int category, int index, double price) const {
  const Row* r = find(category, index);
  if (!r) return 0;
  // The fraction is dropped before the comparison: with a maximum of 20, a price of 20.9 counts as
  // 20 and still gives 1.1 - 20 / 20 = 0.1, while 21 gives 0.
  double p = std::trunc(price);
  if (p > r->maxPrice) return 0;
  return 1.1 - p / r->maxPrice;
}
