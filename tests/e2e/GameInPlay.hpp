#pragma once
// The roads of the window tests into a game in play, and the saved game it
// leaves: from the title through Play to New Game or Continue, until the
// island map or the market park shows; and the saved game read from the
// game's folder as the game itself reads it.
//
// Easy to get wrong: the screens are told apart by likeness to pictures drawn
// headless, so the bars are loose (a tip darkens the market); and a saved game
// that exists proves nothing about a quit: compare its clock with the one
// before.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "E2eHarness.hpp"

namespace e2e {

class GameInPlay {
 public:
  GameInPlay();  // draws the title, the map and the park headless

  ::testing::AssertionResult newGame(const Game& game) const;
  ::testing::AssertionResult continueGame(const Game& game) const;

  // The saved game in the game's folder when it is there and passes every
  // check: its entries.
  static std::optional<std::vector<std::string>> savedGame(const Game& game);
  // Game time in a saved game: day and tenth-of-a-second ticks of the day
  // clock, which only grow while a game is in play.
  static long long savedClock(const std::vector<std::string>& entries);

 private:
  ::testing::AssertionResult enter(const Game& game, double buttonX, double buttonY) const;
  std::vector<std::uint32_t> title_, map_, market_;
};

}  // namespace e2e
