#pragma once
// What a saved game must bring back, read from the game as it stands: gold,
// day, quest level and flags, achievements, caught and owned fish, the gear
// owned and in use, the park's stands with their stock and prices, the ticket
// price and the tips shown. Two snapshots compare field by field, and
// `differences` names what differs.
#include <string>
#include <vector>

class Main;
class EnviroZEL;

struct GameSnapshot {
  double gold = 0;
  int day = 0, tick = 0, level = 0, ticketPrice = 0, rod = 0, bait = 0, radar = 0;
  bool villa = false;
  std::vector<int> questFlags, achievementFlags, caught, monsters, owned, gear;
  std::vector<std::string> stands;  // each stand's saved text, by slot
  std::vector<int> tips;

  static GameSnapshot take(const Main& main);
  // Empty when equal; the clock's tick is left out, since continuing starts
  // the clock again with one tick of its own (which may begin a new day).
  std::vector<std::string> differences(const GameSnapshot& after) const;
};
