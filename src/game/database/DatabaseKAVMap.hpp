#pragma once
// The fixed table behind the island map: for each place (1 beach .. 7 ship) the
// frames at which the right and left walker timelines pass it and whether the
// place is open, and for each pair of places which walker carries the explorer.
// Row 0 holds the column codes, so a PlaceId indexes its row directly.
//
// The open flags last for the run only; they are not saved. A place id outside
// 1..7 reads as closed, frame 0 and no walker, and writes are ignored.
#include <array>
#include <string>

#include "game/core/GuardedNumber.hpp"

class DatabaseKAVMap {
 public:
  static constexpr const char* RIGHT = "right";
  static constexpr const char* LEFT = "left";
  static constexpr int NUMBER_OF_PLACES = 7;
  // The places, as the map and the saved game number them.
  static constexpr int PLACE_BEACH = 1;
  static constexpr int PLACE_EQUISHOP = 2;
  static constexpr int PLACE_LAKE = 3;
  static constexpr int PLACE_MARKET = 4;
  static constexpr int PLACE_RIVER = 5;
  static constexpr int PLACE_LIVEWELL = 6;
  static constexpr int PLACE_SHIP = 7;

  static DatabaseKAVMap& getInstance();
  // Puts the table back to its start values (new test, fresh run).
  static void resetInstance();

  // "R" or "L": the walker from origin to destination; "" for the same place.
  std::string getExplorer(int origin, int destination) const;
  // The right-walker frame for RIGHT, the left-walker frame for any other text.
  int getPlaceFrame(int place, const std::string& direction) const;
  bool isPlaceUnlocked(int place) const;
  void setPlaceToUnlocked(int place, bool open = true);

 private:
  DatabaseKAVMap();
  static bool valid(int place) { return place >= 1 && place <= NUMBER_OF_PLACES; }
  std::array<GuardedNumber, NUMBER_OF_PLACES + 1> open_;  // 1 open, 0 closed
};
