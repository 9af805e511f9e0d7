// The system's quit during play, in the real window. A logout sends SIGTERM
// and SIGHUP at once: the pair, in either order, saves the game in play as the
// close button does, the program ends with 0, and Continue in the next run
// plays that game on. A game started with SIGHUP ignored (nohup) keeps running
// through SIGHUPs and still saves on SIGTERM. Signals do not depend on the
// window's size, so these run at the stage's own.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "E2eHarness.hpp"
#include "GameInPlay.hpp"

namespace {

std::string names(const std::vector<int>& sigs) {
  std::string s;
  for (int sig : sigs) s += std::string(s.empty() ? "SIG" : " then SIG") + sigabbrev_np(sig);
  return s;
}

// Sends `sigs` back to back to the game in play, after six seconds of play;
// it must save and end with 0 within five seconds.
::testing::AssertionResult quitBySignals(e2e::Game& game, const std::vector<int>& sigs,
                                         std::vector<std::string>& saved) {
  auto send = [&] {
    for (int sig : sigs)
      if (!game.sendSignal(sig)) return false;
    return true;
  };
  return e2e::GameInPlay::quitInPlay(game, send, 5, &saved, 6);
}

// The next run on the quit game's folder: Continue plays the saved game on,
// so the clock that the close button saves stands past the saved one (a new
// game's would stand far below it, having played only seconds).
::testing::AssertionResult continuesIt(const e2e::XServer& x, const e2e::GameInPlay& play, const e2e::Game& game,
                                       const std::vector<std::string>& saved) {
  e2e::Game next(x, [&](const std::string& dataDir) {
    std::filesystem::copy(game.dataDir() + "/brinmoor-vestral", dataDir + "/brinmoor-vestral");
  });
  if (!next.waitForWindow(10)) return ::testing::AssertionFailure() << "no window\n" << next.logText();
  if (auto in = play.continueGame(next); !in) return in;
  if (!next.closeWindow()) return ::testing::AssertionFailure() << "the close did not reach the game";
  if (next.waitForExit(10) != 0) return ::testing::AssertionFailure() << "no clean end\n" << next.logText();
  auto continued = e2e::GameInPlay::savedGame(next);
  if (!continued) return ::testing::AssertionFailure() << "no whole saved game after the continued game closed";
  if (e2e::GameInPlay::savedClock(*continued) <= e2e::GameInPlay::savedClock(saved))
    return ::testing::AssertionFailure() << "Continue played another game than the one saved (clock "
                                         << e2e::GameInPlay::savedClock(*continued) << " against "
                                         << e2e::GameInPlay::savedClock(saved) << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(SystemQuit, ALogoutsSIGTERMAndSIGHUPBackToBackSaveTheGameAndTheNextRunContinuesIt) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  e2e::GameInPlay play;
  for (const std::vector<int>& sigs : {std::vector<int>{SIGTERM, SIGHUP}, std::vector<int>{SIGHUP, SIGTERM}}) {
    SCOPED_TRACE(names(sigs));
    e2e::Game game(x);
    ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
    ASSERT_TRUE(play.newGame(game));
    std::vector<std::string> saved;
    ASSERT_TRUE(quitBySignals(game, sigs, saved));
    EXPECT_TRUE(continuesIt(x, play, game, saved));
  }
}

TEST(SystemQuit, AGameStartedWithSIGHUPIgnoredKeepsRunningThroughSIGHUPsAndSavesOnSIGTERM) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  e2e::GameInPlay play;
  // As nohup starts it: the game inherits the ignored SIGHUP through its exec.
  struct sigaction ignore {};
  struct sigaction before {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &before);
  e2e::Game game(x);
  sigaction(SIGHUP, &before, nullptr);
  ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
  ASSERT_TRUE(play.newGame(game));
  // Two, since a second one taken would end the game at once.
  ASSERT_TRUE(game.sendSignal(SIGHUP));
  ASSERT_TRUE(game.sendSignal(SIGHUP));
  e2e::sleepSeconds(1);
  ASSERT_TRUE(game.running()) << "the SIGHUPs ended it\n" << game.logText();
  std::vector<std::string> saved;
  EXPECT_TRUE(quitBySignals(game, {SIGTERM}, saved));
}
