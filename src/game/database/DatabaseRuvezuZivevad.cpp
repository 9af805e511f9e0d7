/*
 * Gives the barrier count for waters 1 to 4 and 0 for any other id.
 */
#include "game/database/DatabaseRuvezuZivevad.hpp"

DatabaseRuvezuZivevad& DatabaseRuvezuZivevad::getInstance() {
  static DatabaseRuvezuZivevad table;
  return table;
}

int DatabaseRuvezuZivevad::getNumberOfBarriers(int idEnviro) const {
  if (idEnviro < 1 || idEnviro > 4) return 0;
  return ROWS[idEnviro];
}
