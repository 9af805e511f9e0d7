#pragma once
// The four stand types a park slot can hold. Row number = stand type = the
// water whose fish the stand sells (1 lake, 2 river, 3 beach, 4 ocean). Row 0 is
// the header of column codes and never read as data.
#include <array>
#include <string>
#include <vector>

class DatabaseStand {
 public:
  struct Row {
    std::string name;  // NAM
    double price;      // PRC, gold
  };
  static constexpr std::array<const char*, 2> COLUMN_CODES{"NAM", "PRC"};

  static const DatabaseStand& getInstance();
  static int getNumberOfStandType() { return 4; }

  // Name and price of a type; an unknown type gives "" and 0.
  std::string getStandTypeName(int idTypeStand = 1) const;
  double getPrice(int idTypeStand = 1) const;

 private:
  DatabaseStand();
  const Row* row(int idTypeStand) const;
  std::vector<Row> rows_;
};
