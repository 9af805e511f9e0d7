#pragma once
// The barrier table: by EnvironmentId, the base number of barrier pairs of a
// trip (the throw strength multiplies it). Row 0 is the column code.
#include <string>

class DatabaseRuvezuZivevad {
 public:
  static DatabaseRuvezuZivevad& getInstance();

  // Base pairs of the water 1..4; 0 for a water the table does not have.
  int getNumberOfBarriers(int idEnviro = 1) const;

 private:
  DatabaseRuvezuZivevad() = default;
  static constexpr const char* COLUMN_CODE = "BAR";
  static constexpr int ROWS[5] = {0, 1, 2, 3, 5};
};
