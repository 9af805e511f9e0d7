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
#include "game/core/SaveLoadManager.hpp"
#include "game/core/SavedGameEnvelope.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/core/Settings.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/StandSaveText.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/store/LocalStore.hpp"

namespace {

// Where the buttons stand on the stage.
constexpr double PLAY_X = 400, PLAY_Y = 262;
constexpr double NEW_GAME_X = 417.4, NEW_GAME_Y = 256.2;
constexpr double CONTINUE_X = 417.4, CONTINUE_Y = 176.2;

// A headless picture of a screen, to hold the window's stage against.
std::vector<std::uint32_t> picture(const std::shared_ptr<rt::DisplayObject>& screen) {
  rt::HeadlessHost host;
  host.stage().addChild(screen);
  host.tick(2);
  return host.renderPixels();
}


// Pictures of the screens, drawn headless, to hold the window's stage against.
struct References {
  std::vector<std::uint32_t> title, map, market;
  References() {
    DatabaseKAVMap::resetInstance();
    map = picture(std::make_shared<KAVMap>());
    market = picture(std::make_shared<EnviroZEL>());
    title = picture(std::make_shared<MainMenuManager>());
  }
};

// From the start to the PLAY choice: the title, Play, and the choice slid in.
::testing::AssertionResult openThePlayChoice(const e2e::Game& game, const References& refs) {
  // Loading screen and developer splash, then the title.
  if (!game.waitForStage(20, [&](const e2e::Image& img) { return e2e::likeness(img, refs.title) > 0.6; }))
    return ::testing::AssertionFailure() << "the title never showed\n" << game.logText();
  if (!game.clickStage(PLAY_X, PLAY_Y)) return ::testing::AssertionFailure() << "no click on Play";
  // The choice has slid in once the orange end of its New Game button (right of
  // the label) stands where it belongs.
  double orange = 0;
  if (!game.waitForStage(15, [&](const e2e::Image& img) {
        orange = img.crop(NEW_GAME_X + 70, NEW_GAME_Y - 8, 30, 16).share(0xFFB636, 48);
        return orange > 0.5;
      }))
    return ::testing::AssertionFailure() << "the new-game choice never showed (orange share " << orange << ")\n"
                                         << game.logText();
  e2e::sleepSeconds(0.5);
  return ::testing::AssertionSuccess();
}

// From the start to a game in play: the PLAY choice, New Game or Continue,
// and then the island map or the market park on the stage.
::testing::AssertionResult enterTheGame(const e2e::Game& game, const References& refs, double buttonX,
                                        double buttonY) {
  if (auto choice = openThePlayChoice(game, refs); !choice) return choice;
  if (!game.clickStage(buttonX, buttonY)) return ::testing::AssertionFailure() << "no click on the choice";
  e2e::Image last;
  double bestMap = 0, bestMarket = 0;
  bool inGame = game.waitForStage(10, [&](const e2e::Image& img) {
    bestMap = std::max(bestMap, e2e::likeness(img, refs.map));
    bestMarket = std::max(bestMarket, e2e::likeness(img, refs.market));
    // The title matches either in under a tenth of its pixels; the welcome tip
    // that opens over the market darkens part of it, hence the low bar.
    return bestMap > 0.35 || bestMarket > 0.35;
  }, &last);
  if (!inGame)
    return ::testing::AssertionFailure() << "neither the map nor the market showed (likeness " << bestMap << " and "
                                         << bestMarket << "); last stage picture " << last.width << "x"
                                         << last.height << "\n" << game.logText();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult startNewGame(const e2e::Game& game, const References& refs) {
  return enterTheGame(game, refs, NEW_GAME_X, NEW_GAME_Y);
}

// The saved game in the game's folder, read as the game reads it: the entries
// when it is there and passes every check.
std::optional<std::vector<std::string>> savedGame(const e2e::Game& game) {
  rt::LocalStore::setRootDirectory(game.dataDir() + "/brinmoor-vestral");
  auto store = rt::LocalStore::open(SaveLoadManager::storeName(), Settings::SAVE_STORE_PATH);
  rt::LocalStore::setRootDirectory("");
  auto stored = store->get(SaveLoadManager::SAVED_FIELD);
  auto payload = stored ? SavedGameEnvelope::open(*stored) : std::nullopt;
  return payload ? SavedGamePayload::check(*payload) : std::nullopt;
}

// Game time in the saved game: day and tenth-of-a-second ticks of the day clock.
long long savedClock(const std::vector<std::string>& entries) {
  auto day = SavedGamePayload::readWholeNumber(entries[6]);
  auto tick = SavedGamePayload::readWholeNumber(entries[26]);
  return day && tick ? *day * 1000 + *tick : -1;
}

// Plays the game in play on for a few seconds, so that it stands well past the
// new game and the saves the game made by itself, then quits it by `quit`. The
// game must end with 0 within `seconds` and leave a whole saved game newer than
// the one on disk just before, and nothing beside it; `saved` gets that game.
::testing::AssertionResult quitInPlay(e2e::Game& game, const std::function<bool()>& quit, double seconds,
                                      std::vector<std::string>* saved = nullptr) {
  e2e::sleepSeconds(4);
  auto before = savedGame(game);
  long long clockBefore = before ? savedClock(*before) : 0;
  if (!quit()) return ::testing::AssertionFailure() << "the quit did not reach the game";
  auto code = game.waitForExit(seconds);
  if (code != 0)
    return ::testing::AssertionFailure() << "the game did not end with 0 ("
                                         << (code ? std::to_string(*code) : "still running or killed") << ")\n"
                                         << game.logText();
  auto after = savedGame(game);
  if (!after) return ::testing::AssertionFailure() << "no whole saved game on disk after the quit";
  if (savedClock(*after) <= clockBefore)
    return ::testing::AssertionFailure() << "the save on disk is the one from before the quit (clock " << clockBefore
                                         << ")";
  for (auto& f : std::filesystem::directory_iterator(game.dataDir() + "/brinmoor-vestral"))
    if (f.path().extension() != ".store") return ::testing::AssertionFailure() << "left behind: " << f.path();
  if (saved) *saved = *after;
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST_P(EndToEnd, PlayThenNewGameShowsTheMapOrTheMarket) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  References refs;
  e2e::Game game(x);
  ASSERT_TRUE(openWindow(game));
  EXPECT_TRUE(startNewGame(game, refs));
  EXPECT_TRUE(game.running()) << game.logText();
}

TEST_P(EndToEnd, TheCloseButtonSavesTheGameInPlayWholeAndUpToDateThenEndsTheGame) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  References refs;
  e2e::Game game(x);
  ASSERT_TRUE(openWindow(game));
  ASSERT_TRUE(startNewGame(game, refs));
  EXPECT_TRUE(quitInPlay(game, [&] { return game.closeWindow(); }, 10));
}

// A logout or shutdown (SIGTERM), a closed terminal (SIGHUP) and Ctrl+C
// (SIGINT) during play quit as the close button does: the game in play is
// saved, the program ends with 0, and Continue in the next run plays that game.
// They do not depend on the window's size, so they run at the stage's own.
TEST(SystemQuit, EachQuitSignalSavesTheGameInPlayAndTheNextRunContinuesIt) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  References refs;
  struct Case {
    int sig;
    const char* name;
  };
  for (Case c : {Case{SIGTERM, "SIGTERM"}, Case{SIGHUP, "SIGHUP"}, Case{SIGINT, "SIGINT"}}) {
    SCOPED_TRACE(c.name);
    e2e::Game game(x);
    ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
    ASSERT_TRUE(startNewGame(game, refs));
    std::vector<std::string> saved;
    ASSERT_TRUE(quitInPlay(game, [&] { return game.sendSignal(c.sig); }, 5, &saved));

    e2e::Game next(x, [&](const std::string& dataDir) {
      std::filesystem::copy(game.dataDir() + "/brinmoor-vestral", dataDir + "/brinmoor-vestral");
    });
    ASSERT_TRUE(next.waitForWindow(10)) << next.logText();
    ASSERT_TRUE(enterTheGame(next, refs, CONTINUE_X, CONTINUE_Y));
    // The continued game's close saves its play: a clock later than the one
    // it was continued from (which the copied save still holds if the close
    // saved nothing), and the gold the map never spends.
    std::vector<std::string> continued;
    ASSERT_TRUE(quitInPlay(next, [&] { return next.closeWindow(); }, 10, &continued));
    EXPECT_GT(savedClock(continued), savedClock(saved)) << "the continued game's play was not saved";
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
  References refs;
  for (double after : {0.2, 0.5, 0.9}) {
    SCOPED_TRACE("closed " + std::to_string(after) + " s after New Game");
    e2e::Game game(x);
    ASSERT_TRUE(openWindow(game));
    ASSERT_TRUE(openThePlayChoice(game, refs));
    ASSERT_TRUE(game.clickStage(NEW_GAME_X, NEW_GAME_Y));
    e2e::sleepSeconds(after);
    ASSERT_TRUE(game.closeWindow());
    auto code = game.waitForExit(10);
    ASSERT_TRUE(code.has_value()) << "the game did not end on the close button\n" << game.logText();
    EXPECT_EQ(*code, 0) << game.logText();
    auto saved = savedGame(game);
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
  References refs;
  e2e::Game game(x, [](const std::string& dataDir) {
    std::filesystem::create_directories(dataDir + "/brinmoor-vestral");
    std::ofstream(dataDir + "/brinmoor-vestral/" + SaveLoadManager::storeName() + ".store") << "BVSTORE1\nnot a store";
  });
  ASSERT_TRUE(openWindow(game));
  ASSERT_TRUE(openThePlayChoice(game, refs));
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

