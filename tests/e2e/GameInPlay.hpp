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
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "E2eHarness.hpp"

namespace e2e {

class GameInPlay {
 public:
  // Where the buttons stand on the stage.
  static constexpr double PLAY_X = 400, PLAY_Y = 262;
  static constexpr double NEW_GAME_X = 417.4, NEW_GAME_Y = 256.2;
  static constexpr double CONTINUE_X = 417.4, CONTINUE_Y = 176.2;

  GameInPlay();  // draws the title, the map and the park headless

  // From the start to the PLAY choice: the title, Play, and the choice slid in.
  ::testing::AssertionResult openThePlayChoice(const Game& game) const;
  ::testing::AssertionResult newGame(const Game& game) const;
  ::testing::AssertionResult continueGame(const Game& game) const;

  // Plays the game in play on for `playFor` seconds, well past the new game
  // and the saves it made by itself, then quits it by `quit`. The game must
  // end with 0 within `seconds` and leave a whole saved game newer than the
  // one on disk just before, and nothing beside it; `saved` gets that game.
  static ::testing::AssertionResult quitInPlay(Game& game, const std::function<bool()>& quit, double seconds,
                                               std::vector<std::string>* saved = nullptr, double playFor = 4);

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
