// The real game in a window: from the title, Play and then New Game lead into
// the game, and the stage shows the island map or the market park; the
// window's close button, or the system's request to quit, then saves that game
// and ends the program, and Continue in the next run plays it on.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "E2eHarness.hpp"
#include "GameInPlay.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/market/StandSaveText.hpp"

using e2e::GameInPlay;

TEST_P(EndToEnd, PlayThenNewGameShowsTheMapOrTheMarket) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  GameInPlay play;
  e2e::Game game(x);
  ASSERT_TRUE(openWindow(game));
  EXPECT_TRUE(play.newGame(game));
  EXPECT_TRUE(game.running()) << game.logText();
}

TEST_P(EndToEnd, TheCloseButtonSavesTheGameInPlayWholeAndUpToDateThenEndsTheGame) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  GameInPlay play;
  e2e::Game game(x);
  ASSERT_TRUE(openWindow(game));
  ASSERT_TRUE(play.newGame(game));
  EXPECT_TRUE(GameInPlay::quitInPlay(game, [&] { return game.closeWindow(); }, 10));
}

// A logout or shutdown (SIGTERM), a closed terminal (SIGHUP) and Ctrl+C
// (SIGINT) during play quit as the close button does: the game in play is
// saved, the program ends with 0, and Continue in the next run plays that game.
// They do not depend on the window's size, so they run at the stage's own.
TEST(SystemQuit, EachQuitSignalSavesTheGameInPlayAndTheNextRunContinuesIt) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  GameInPlay play;
  struct Case {
    int sig;
    const char* name;
  };
  for (Case c : {Case{SIGTERM, "SIGTERM"}, Case{SIGHUP, "SIGHUP"}, Case{SIGINT, "SIGINT"}}) {
    SCOPED_TRACE(c.name);
    e2e::Game game(x);
    ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
    ASSERT_TRUE(play.newGame(game));
    std::vector<std::string> saved;
    ASSERT_TRUE(GameInPlay::quitInPlay(game, [&] { return game.sendSignal(c.sig); }, 5, &saved));

    e2e::Game next(x, [&](const std::string& dataDir) {
      std::filesystem::copy(game.dataDir() + "/brinmoor-vestral", dataDir + "/brinmoor-vestral");
    });
    ASSERT_TRUE(next.waitForWindow(10)) << next.logText();
    ASSERT_TRUE(play.continueGame(next));
    // The continued game's close saves its play: a clock later than the one
    // it was continued from (which the copied save still holds if the close
    // saved nothing), and the gold the map never spends.
    std::vector<std::string> continued;
    ASSERT_TRUE(GameInPlay::quitInPlay(next, [&] { return next.closeWindow(); }, 10, &continued));
    EXPECT_GT(GameInPlay::savedClock(continued), GameInPlay::savedClock(saved)) << "the continued game's play was not saved";
    EXPECT_GE(SavedGamePayload::readWholeNumber(continued[4]).value_or(-1),
              SavedGamePayload::readWholeNumber(saved[4]).value_or(0))
        << "gold";
  }
}

// The close button while the menu slides from the title to the map, in the
// second after New Game (at 0.2, 0.5 and 0.9 s, all before the park opens):
// the store then holds no saved game, or one whose park has the free lake
// stand, never one that Continue cannot play.
TEST_P(EndToEnd, TheCloseButtonInANewGamesFirstSecondLeavesNoSaveOrOneWithTheLakeStand) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  GameInPlay play;
  for (double after : {0.2, 0.5, 0.9}) {
    SCOPED_TRACE("closed " + std::to_string(after) + " s after New Game");
    e2e::Game game(x);
    ASSERT_TRUE(openWindow(game));
    ASSERT_TRUE(play.openThePlayChoice(game));
    ASSERT_TRUE(game.clickStage(GameInPlay::NEW_GAME_X, GameInPlay::NEW_GAME_Y));
    e2e::sleepSeconds(after);
    ASSERT_TRUE(game.closeWindow());
    auto code = game.waitForExit(10);
    ASSERT_TRUE(code.has_value()) << "the game did not end on the close button\n" << game.logText();
    EXPECT_EQ(*code, 0) << game.logText();
    auto saved = GameInPlay::savedGame(game);
    if (!saved) continue;
    auto stand = StandSaveText::parse((*saved)[15]);
    ASSERT_TRUE(stand.has_value()) << "the saved park has no stand: " << (*saved)[15];
    EXPECT_EQ(stand->type, 1) << "a lake-fish stand";
    EXPECT_EQ(stand->slot, 3);
  }
}

// A saved game the store cannot read: the PLAY choice offers no Continue and
// says in its red line that the save was kept aside.
TEST_P(EndToEnd, ThePlayChoiceSaysWhenADamagedSaveWasKeptAside) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  GameInPlay play;
  e2e::Game game(x, [](const std::string& dataDir) {
    std::filesystem::create_directories(dataDir + "/brinmoor-vestral");
    std::ofstream(dataDir + "/brinmoor-vestral/" + SaveLoadManager::storeName() + ".store") << "BVSTORE1\nnot a store";
  });
  ASSERT_TRUE(openWindow(game));
  ASSERT_TRUE(play.openThePlayChoice(game));
  auto shot = game.screenshotStage();
  ASSERT_TRUE(shot.has_value());
  // The line's dark red under the buttons, and continue in its grey look.
  EXPECT_GT(shot->crop(260, 332, 320, 16).share(0xAC3E2E, 40), 0.04);
  EXPECT_LT(shot->crop(330, 160, 170, 30).share(0x5DBB46, 60), 0.05) << "no green Continue";
  bool keptAside = false;
  for (auto& f : std::filesystem::directory_iterator(game.dataDir() + "/brinmoor-vestral"))
    keptAside |= f.path().filename().string().find(".unreadable-") != std::string::npos;
  EXPECT_TRUE(keptAside) << "the damaged file was kept";
}

