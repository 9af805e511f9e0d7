#pragma once
// The twenty goods the stands sell, one per fish species. Rows go category 1..4
// (the water, equal to the stand type that sells them), index 1..5 within it, so
// row = 5 × (category - 1) + index. Row 0 is the header of column codes.
//
// The price-reachability factor is 1.1 - price / MAX up to MAX itself (0.1 there,
// not 0) and 0 one gold above it; stands multiply it by the popularity weight.
#include <array>
#include <vector>

class DatabaseGoods {
 public:
  struct Row {
    int category;          // IDC
    int index;             // IDG
    double wholesale;      // WHO, gold per fish put on a stand
    double initialPrice;   // IPR
    double maxPrice;       // MAX
    double popularity;     // POP
  };
  static constexpr std::array<const char*, 6> COLUMN_CODES{"IDC", "IDG", "WHO", "IPR", "MAX", "POP"};
  static constexpr int NUMBER_OF_GOODS = 20;

  static const DatabaseGoods& getInstance();

  // Row of (category, index), scanning from row 1; -1 when none.
  int getIdInDatabase(int category, int index) const;
  // Values of an item; an unknown item gives 0.
  double getWholesalePrice(int category, int index) const;
  double getNormalSellingPrice(int category, int index) const;
  double getMaxPrice(int category, int index) const;
  double getGoodsPopularityConstantaValueInEnviro(int category, int index) const;
  // The factor at a selling price (taken as a whole number); 0 for an unknown item.
  double getValueOfGoodsPriceReachable(int category, int index, double price) const;

  const Row& rowAt(int row) const { return rows_.at(row); }

 private:
  DatabaseGoods();
  const Row* find(int category, int index) const;
  std::vector<Row> rows_;
};
