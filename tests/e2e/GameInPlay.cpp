/*
 * Brings a running game window from its title screen into play and reads the game's save back from
 * disk. The constructor draws three reference pictures once, and the later steps compare window
 * shots with them to tell which screen is up. New game and continue share one path, differing just
 * in the point clicked once the choice has slid in. The save side is static and needs no pictures:
 * it reads the save before and after a quit and compares their clocks.
 */
#include "GameInPlay.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "game/core/SaveLoadManager.hpp"
#include "game/core/SavedGameEnvelope.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/core/Settings.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/store/LocalStore.hpp"

namespace e2e {

namespace {

// A fresh host for each call keeps one screen from being drawn over another. The pixels are
// returned by value, so they outlive the host.
std::vector<std::uint32_t> picture(const std::shared_ptr<rt::DisplayObject>& screen) {
  rt::HeadlessHost host;
  host.stage().addChild(screen);
  host.tick(2);
  return host.renderPixels();
}

}  // namespace

GameInPlay::GameInPlay() {
  // Reset before the map is built, so the picture doesn't depend on what earlier code in this
  // process did to the shared database.
  DatabaseKAVMap::resetInstance();
  map_ = picture(std::make_shared<KAVMap>());
  market_ = picture(std::make_shared<EnviroZEL>());
  title_ = picture(std::make_shared<MainMenuManager>());
}

::testing::AssertionResult GameInPlay::newGame(const Game& game) const { return enter(game, NEW_GAME_X, NEW_GAME_Y); }

::testing::AssertionResult GameInPlay::continueGame(const Game& game) const {
  return enter(game, CONTINUE_X, CONTINUE_Y);
}

::testing::AssertionResult GameInPlay::openThePlayChoice(const Game& game) const {
  // Loading screen and developer splash, then the title.
  if (!game.waitForStage(20, [&](const Image& img) { return likeness(img, title_) > 0.6; }))
    return ::testing::AssertionFailure() << "the title never showed\n" << game.logText();
  if (!game.clickStage(PLAY_X, PLAY_Y)) return ::testing::AssertionFailure() << "no click on Play";
  // The choice has slid in once the orange end of its New Game button (right
  // of the label) stands where it belongs.
  double orange = 0;
  // The patch is 30 by 16 pixels, from about x 487 and y 248, so more than 240 of its 480 pixels
  // must match. `orange` lives outside the lambda so that the failure text can give the last
  // share.
  if (!game.waitForStage(15, [&](const Image& img) {
        orange = img.crop(NEW_GAME_X + 70, NEW_GAME_Y - 8, 30, 16).share(0xFFB636, 48);
        return orange > 0.5;
      }))
    return ::testing::AssertionFailure() << "the new-game choice never showed (orange share " << orange << ")\n"
                                         << game.logText();
  // Half the patch can be orange while the button is still moving, so this leaves time for the
  // slide to finish before the caller clicks.
  sleepSeconds(0.5);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameInPlay::enter(const Game& game, double buttonX, double buttonY) const {
  if (auto choice = openThePlayChoice(game); !choice) return choice;
  if (!game.clickStage(buttonX, buttonY)) return ::testing::AssertionFailure() << "no click on the choice";
  Image last;
  double bestMap = 0, bestMarket = 0;
  // The best likenesses are kept over the whole wait, so a timeout reports how near each screen
  // came.
  bool inGame = game.waitForStage(10, [&](const Image& img) {
    bestMap = std::max(bestMap, likeness(img, map_));
    bestMarket = std::max(bestMarket, likeness(img, market_));
    // The title matches either in under a tenth of its pixels; the welcome tip
    // that opens over the market darkens part of it, hence the low bar.
    return bestMap > 0.35 || bestMarket > 0.35;
  }, &last);
  if (!inGame)
    return ::testing::AssertionFailure() << "neither the map nor the market showed (likeness " << bestMap << " and "
                                         << bestMarket << "); last stage picture " << last.width << "x"
                                         << last.height << "\n"
                                         << game.logText();
  return ::testing::AssertionSuccess();
}

std::optional<std::vector<std::string>> GameInPlay::savedGame(const Game& game) {
  // The root directory is a static setting, so it is cleared right after the open, ahead of the
  // checks that can end in nullopt.
  rt::LocalStore::setRootDirectory(game.dataDir() + "/brinmoor-vestral");
  auto store = rt::LocalStore::open(SaveLoadManager::storeName(), Settings::SAVE_STORE_PATH);
  rt::LocalStore::setRootDirectory("");
  auto stored = store->get(SaveLoadManager::SAVED_FIELD);
  auto payload = stored ? SavedGameEnvelope::open(*stored) : std::nullopt;
  return payload ? SavedGamePayload::check(*payload) : std::nullopt;
}

::testing::AssertionResult GameInPlay::quitInPlay(Game& game, const std::function<bool()>& quit, double seconds,
                                                  std::vector<std::string>* saved, double playFor) {
  sleepSeconds(playFor);
  // Read before the quit, which may overwrite it. With no readable save the clock to beat is 0.
  auto before = savedGame(game);
  long long clockBefore = before ? savedClock(*before) : 0;
  if (!quit()) return ::testing::AssertionFailure() << "the quit did not reach the game";
  auto code = game.waitForExit(seconds);
  // An empty `code` also compares unequal to 0, so a timeout fails here too.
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
  // Filled on success only; after a failure the caller's vector is unchanged.
  if (saved) *saved = *after;
  return ::testing::AssertionSuccess();
}

// Needs at least 27 entries, since the indexing is unchecked. Day 2 at tick 950 gives 2950 and day
// 3 at tick 10 gives 3010, so the later day wins while ticks stay below 1000.
long long GameInPlay::savedClock(const std::vector<std::string>& entries) {
  auto day = SavedGamePayload::readWholeNumber(entries[6]);
  auto tick = SavedGamePayload::readWholeNumber(entries[26]);
  return day && tick ? *day * 1000 + *tick : -1;
}

}  // namespace e2e
