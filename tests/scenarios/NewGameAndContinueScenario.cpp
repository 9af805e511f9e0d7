// From the title into play through the real shell, menu, map, park and saved
// game: a new game with and without a saved game, continue, and what a new
// game puts back (the places closed again, the explorer at the market, day 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
#include <utility>

#include "game/core/DayInfo.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/core/StringOperation.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/Stand.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/services/AppNotices.hpp"
#include "runtime/store/LocalStore.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/StoreFaults.hpp"

namespace {

class NewGameAndContinueScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    DatabaseKAVMap::resetInstance();
    SaveLoadManager::getInstance().clearAllSavedData();
    SaveLoadManager::getInstance().setIsGameInPlay(false);
    boot();
  }
  void TearDown() override {
    if (main) host.stage().removeChild(main.get());
  }

  // A fresh start of the game: loading, splash, then the title.
  void boot() {
    if (main) host.stage().removeChild(main.get());
    main = std::make_shared<Main>();
    host.stage().addChild(main);
    host.seconds(5);
    menu = main->getMainMenuManager();
    ASSERT_TRUE(menu);
    map = menu->getKAVMap();
  }
  void click(rt::Container& in, const std::string& name) {
    auto b = in.find<rt::SimpleButton>(name);
    ASSERT_TRUE(b) << name;
    ASSERT_TRUE(b->visible()) << name;
    ASSERT_TRUE(host.clickObject(*b)) << name;
  }
  // Play, and the choice pop-up slid in.
  std::shared_ptr<PopUp_NewGameLoadGame> play() {
    click(*menu, "play_btn");
    host.seconds(1);
    return menu->getPopUp_NewGameLoadGame();
  }
  // Through the slide, the wipe and the welcome tip, into the market.
  void settleInTheMarket() { host.seconds(2.5); }
  void backToTheMap() {
    auto park = main->getEnviroZEL();
    ASSERT_TRUE(park);
    main->remove_PopUp_TipsAndTutorial();  // the welcome tip
    click(*park, "close_btn");
    host.seconds(1);
    main->remove_PopUp_TipsAndTutorial();  // the island tip that greets the first return
    host.seconds(0.6);
  }
  void walkTo(int place) {
    ASSERT_TRUE(host.clickObject(*map->getPlaceButton(place)));
    ASSERT_TRUE(map->isThePlayerWalking());
    for (int i = 0; i < 2000 && map->isThePlayerWalking(); ++i) host.tick();
    host.seconds(0.5);  // the wipe opens the place
  }
  // The PLAY choice's note as shown ("" when hidden).
  static std::string note(const PopUp_NewGameLoadGame& choice) { return shown(choice, "savedGameNote_txt"); }
  // The line under New Game: how the game is saved, or that it could not be.
  static std::string saving(const PopUp_NewGameLoadGame& choice) { return shown(choice, "saving_txt"); }
  static std::string shown(const PopUp_NewGameLoadGame& choice, const std::string& name) {
    auto t = choice.getChild<rt::TextField>(name);
    return t && t->visible() ? t->text() : "";
  }
  double dialRotation() const { return DayInfo::getInstance()->circularLoader_mc->halfCircular1_mc->rotation(); }

  rt::HeadlessHost host;
  std::shared_ptr<Main> main;
  std::shared_ptr<MainMenuManager> menu;
  KAVMap* map = nullptr;
  GlobalVariableManager& state = GlobalVariableManager::getInstance();
  SaveLoadManager& saves = SaveLoadManager::getInstance();
};

TEST_F(NewGameAndContinueScenario, NewGameWithoutASaveGoesToTheMarketOnDayOne) {
  ASSERT_FALSE(saves.isSavedDataExist());
  auto choice = play();
  ASSERT_TRUE(choice);
  EXPECT_FALSE(choice->find<rt::SimpleButton>("continue_btn")->visible());
  click(*choice, "newGame_btn");
  EXPECT_EQ(DayInfo::getInstance()->day_txt->text(), "DAY 1");
  EXPECT_NEAR(dialRotation(), 360 * 0.001 - 180, 1e-9) << "the dial at one thousandth";
  EXPECT_EQ(main->getNumberOfEnviroZEL(), 0) << "the park of an earlier game is gone";
  host.seconds(1.3);
  EXPECT_NEAR(menu->y(), -480, 1e-9);
  EXPECT_FALSE(menu->visible()) << "the wipe hid the menu and opened the market";
  ASSERT_EQ(main->getNumberOfEnviroZEL(), 1);
  EXPECT_TRUE(main->getEnviroZEL()->visible());
  EXPECT_EQ(main->getEnviroZEL()->getNumberOfStand(), 1) << "the first lake-fish stand";
  EXPECT_TRUE(saves.isSavedDataExist()) << "placing the first stand saved the game";
  EXPECT_EQ(map->getOrigin(), KAVMap::PLACE_MARKET);
  host.seconds(1);
  ASSERT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 1);
  EXPECT_EQ(main->getPopUp_TipsAndTutorial()->getIdTutorial(), PopUp_TipsAndTutorial::ID_TUTORIAL_FIRST_WELCOME_TO_MARKET);
}

TEST_F(NewGameAndContinueScenario, NewGameOverASaveAsksAndNoKeepsIt) {
  click(*play(), "newGame_btn");
  settleInTheMarket();
  state.addUserMoney(750);
  ASSERT_TRUE(saves.saveGame());
  boot();
  auto choice = play();
  EXPECT_TRUE(choice->find<rt::SimpleButton>("continue_btn")->visible());
  click(*choice, "newGame_btn");
  ASSERT_EQ(choice->getNumberOfPopUp_NewGameConfirmation(), 1);
  click(*choice->getPopUp_NewGameConfirmation(), "no_btn");
  EXPECT_EQ(choice->getNumberOfPopUp_NewGameConfirmation(), 0);
  EXPECT_TRUE(saves.isSavedDataExist());
  // Yes: the old game is erased and a fresh one starts with no money.
  click(*choice, "newGame_btn");
  click(*choice->getPopUp_NewGameConfirmation(), "yes_btn");
  EXPECT_FALSE(saves.isSavedDataExist()) << "erased before anything else";
  EXPECT_EQ(state.getUserMoney(), 0);
  settleInTheMarket();
  EXPECT_TRUE(saves.isSavedDataExist());
}

TEST_F(NewGameAndContinueScenario, ContinueResumesTheSavedGameOnTheMap) {
  click(*play(), "newGame_btn");
  settleInTheMarket();
  backToTheMap();
  walkTo(KAVMap::PLACE_LAKE);  // saves with the explorer at the lake
  state.setUserMoney(1234);
  state.setSubdayCounter(999);
  ASSERT_TRUE(saves.saveGame());
  const int day = state.getDay();
  boot();
  EXPECT_LT(state.getUserMoney(), 1234) << "start-up reset the game state";
  click(*play(), "continue_btn");
  EXPECT_EQ(state.getUserMoney(), 1234);
  EXPECT_EQ(map->getOrigin(), KAVMap::PLACE_LAKE);
  EXPECT_TRUE(map->getExplorer(KAVMap::PLACE_LAKE)->visible());
  EXPECT_EQ(state.getDay(), day + 1) << "a saved tick count of 999 ends that day at once";
  EXPECT_EQ(DayInfo::getInstance()->day_txt->text(), "DAY " + std::to_string(day + 1));
  ASSERT_EQ(main->getNumberOfEnviroZEL(), 1);
  EXPECT_EQ(main->getEnviroZEL()->getNumberOfStand(), 1) << "the saved stand came back";
  host.seconds(1.5);
  EXPECT_NEAR(menu->y(), -480, 1e-9);
  EXPECT_TRUE(menu->visible()) << "continue stays on the map";
}

// The park runs hidden from start-up, so its gold text was written before the
// load, and before any purchase made away from it: the market opens on the gold
// of now.
TEST_F(NewGameAndContinueScenario, TheMarketOpensOnTheGoldOfNowAfterAContinueOrAPurchaseElsewhere) {
  click(*play(), "newGame_btn");
  settleInTheMarket();
  backToTheMap();
  walkTo(KAVMap::PLACE_LAKE);  // away from the market, so the way back is a walk
  state.setUserMoney(1234);
  ASSERT_TRUE(saves.saveGame());
  boot();
  click(*play(), "continue_btn");
  host.seconds(1.5);
  auto park = main->getEnviroZEL();
  ASSERT_TRUE(park);
  // Goes to the market; the gold shown and held on the frame the park appears.
  auto openTheMarket = [&] {
    EXPECT_TRUE(host.clickObject(*map->getPlaceButton(KAVMap::PLACE_MARKET)));
    for (int i = 0; i < 2000 && !park->visible(); ++i) host.tick();
    EXPECT_TRUE(park->visible());
    auto seen = std::pair{park->getChild<rt::TextField>("userMoney_txt")->text(),
                          StringOperation::getSplitNumberStringBy3(state.getUserMoney())};
    host.seconds(1.5);  // and any tip it brings
    return seen;
  };
  auto [shown, held] = openTheMarket();
  EXPECT_EQ(shown, held) << "after a continue";
  main->remove_PopUp_TipsAndTutorial();
  click(*park, "close_btn");
  host.seconds(1.5);
  main->remove_PopUp_TipsAndTutorial();
  state.setUserMoney(34);  // what a purchase in the shop writes
  std::tie(shown, held) = openTheMarket();
  EXPECT_EQ(shown, held) << "after a purchase elsewhere";
}

TEST_F(NewGameAndContinueScenario, NewGameClosesPlacesAndPutsTheExplorerAtTheMarket) {
  click(*play(), "newGame_btn");
  settleInTheMarket();
  backToTheMap();
  state.setCurrentLevelQuest(10);
  map->updateAppearance();
  for (int place : {KAVMap::PLACE_RIVER, KAVMap::PLACE_BEACH, KAVMap::PLACE_SHIP})
    ASSERT_TRUE(DatabaseKAVMap::getInstance().isPlaceUnlocked(place));
  walkTo(KAVMap::PLACE_SHIP);
  EXPECT_EQ(map->getOrigin(), KAVMap::PLACE_SHIP);
  boot();
  click(*play(), "continue_btn");
  host.seconds(1.5);
  EXPECT_EQ(map->getOrigin(), KAVMap::PLACE_SHIP);
  // Back to the title and a new game over the continued one.
  click(*map, "close_btn");
  host.seconds(1.5);
  auto choice = play();
  click(*choice, "newGame_btn");
  click(*choice->getPopUp_NewGameConfirmation(), "yes_btn");
  for (int place : {KAVMap::PLACE_RIVER, KAVMap::PLACE_BEACH, KAVMap::PLACE_SHIP}) {
    EXPECT_FALSE(DatabaseKAVMap::getInstance().isPlaceUnlocked(place)) << place;
    EXPECT_TRUE(map->getLockCover(place)->visible()) << place;
  }
  EXPECT_FALSE(map->getLockCover(KAVMap::PLACE_LAKE)->visible());
  EXPECT_EQ(map->getOrigin(), KAVMap::PLACE_MARKET);
  EXPECT_TRUE(map->getExplorer(KAVMap::PLACE_MARKET)->visible());
  EXPECT_FALSE(map->getExplorer(KAVMap::PLACE_SHIP)->visible());
  EXPECT_TRUE(map->getPlaceButton(KAVMap::PLACE_SHIP)->visible());
  EXPECT_EQ(state.getCurrentLevelQuest(), 1);
}

// The window's close button in the first seconds of a new game: during the
// menu's slide, during the wipe, and just after the park appears. A fresh run
// on the same store then either offers no Continue, or continues into the park
// with its free lake stand.
TEST_F(NewGameAndContinueScenario, AClosedWindowInANewGamesFirstSecondsLeavesAPlayableSaveOrNone) {
  struct Moment {
    double seconds;
    bool overASave;
    bool saved;  // a Continue is offered afterwards
  };
  const Moment moments[] = {{0.2, false, false}, {0.5, false, false}, {0.9, false, false}, {1.1, false, false},
                            {1.3, false, true},  {0.5, true, false},  {1.1, true, false},  {1.3, true, true}};
  for (const Moment& m : moments) {
    SCOPED_TRACE(std::to_string(m.seconds) + (m.overASave ? " s over a save" : " s"));
    saves.clearAllSavedData();
    saves.setIsGameInPlay(false);
    boot();
    if (m.overASave) {
      click(*play(), "newGame_btn");
      settleInTheMarket();
      ASSERT_TRUE(saves.isSavedDataExist());
    }
    boot();
    auto choice = play();
    ASSERT_TRUE(choice);
    click(*choice, "newGame_btn");
    if (m.overASave) click(*choice->getPopUp_NewGameConfirmation(), "yes_btn");
    host.seconds(m.seconds);
    rt::AppNotices::instance().notifyWindowClose();
    // The program ends there: nothing of that run goes on.
    host.stage().removeChild(main.get());
    main.reset();
    rt::Tweener::engine().killAll();

    saves.reopenStore();
    boot();
    auto next = play();
    ASSERT_TRUE(next);
    auto cont = next->find<rt::SimpleButton>("continue_btn");
    ASSERT_TRUE(cont);
    EXPECT_EQ(cont->visible(), m.saved);
    if (!cont->visible()) continue;
    click(*next, "continue_btn");
    ASSERT_EQ(main->getNumberOfEnviroZEL(), 1);
    ASSERT_EQ(main->getEnviroZEL()->getNumberOfStand(), 1) << "the free lake stand";
    EXPECT_EQ(main->getEnviroZEL()->getStand()->getIdTypeStand(), 1);
    EXPECT_EQ(main->getEnviroZEL()->getStand()->getIdStandPositionInItsEnviro(), 3);
  }
}

// A damaged saved game, once with one changed byte of the store's file (the
// store cannot read it) and once with one changed byte of the saved game (it
// fails the checks): the PLAY choice offers no Continue and says why, New Game
// works, and its first save ends the message.
TEST_F(NewGameAndContinueScenario, ADamagedSaveIsKeptAsideAndThePlayChoiceSaysSo) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(rt::LocalStore::rootDirectory()) / (SaveLoadManager::storeName() + ".store");
  for (bool storeRoad : {true, false}) {
    SCOPED_TRACE(storeRoad ? "unreadable store" : "failed check");
    click(*play(), "newGame_btn");
    settleInTheMarket();
    ASSERT_TRUE(saves.isSavedDataExist());
    if (storeRoad) {
      storefaults::damageTheFile(file);
    } else {
      ASSERT_TRUE(storefaults::damageTheField(SaveLoadManager::storeName(), SaveLoadManager::SAVED_FIELD));
    }
    saves.reopenStore();
    saves.setIsGameInPlay(false);
    boot();
    auto choice = play();
    EXPECT_FALSE(choice->find<rt::SimpleButton>("continue_btn")->visible());
    EXPECT_EQ(note(*choice), "SAVED GAME COULD NOT BE READ; KEPT ASIDE");
    click(*choice, "newGame_btn");
    EXPECT_EQ(choice->getNumberOfPopUp_NewGameConfirmation(), 0) << "nothing to erase: New Game starts at once";
    settleInTheMarket();
    EXPECT_EQ(main->getEnviroZEL()->getNumberOfStand(), 1);
    backToTheMap();
    click(*map, "close_btn");
    host.seconds(1.5);
    auto again = play();
    EXPECT_TRUE(again->find<rt::SimpleButton>("continue_btn")->visible());
    EXPECT_EQ(note(*again), "") << "the good save ended the message";
    click(*again, "quit_btn");
    boot();
  }
}

// A damaged save whose copy cannot be written, by the store (no name for the
// aside file fits the system) or by the checks (a folder where the copy's file
// goes): it stays where it was and the PLAY choice says so. New Game asks
// first: no leaves the file as it was, byte for byte; yes starts the new game,
// whose first save takes the old file's place.
TEST_F(NewGameAndContinueScenario, ANewGameIsSavedOverADamagedSaveThatStayedInPlace) {
  namespace fs = std::filesystem;
  for (bool storeRoad : {true, false}) {
    SCOPED_TRACE(storeRoad ? "unreadable store" : "failed check");
    std::optional<storefaults::StoreFolder> deep;
    if (storeRoad) deep.emplace(storefaults::tooDeepForTheAsideName());
    saves.reopenStore();
    const fs::path file = fs::path(rt::LocalStore::rootDirectory()) / (SaveLoadManager::storeName() + ".store");
    click(*play(), "newGame_btn");
    settleInTheMarket();
    ASSERT_TRUE(saves.isSavedDataExist());
    std::optional<storefaults::FolderInTheWay> blocker;
    if (storeRoad) {
      storefaults::damageTheFile(file);
    } else {
      ASSERT_TRUE(storefaults::damageTheField(SaveLoadManager::storeName(), SaveLoadManager::SAVED_FIELD));
      blocker.emplace(fs::path(rt::LocalStore::rootDirectory()) / (SaveLoadManager::storeName() + "_damaged.store.tmp"));
    }
    testing::internal::CaptureStderr();
    saves.reopenStore();
    saves.setIsGameInPlay(false);
    boot();
    auto choice = play();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file.string() + " stays there"), std::string::npos) << said;
    EXPECT_FALSE(choice->find<rt::SimpleButton>("continue_btn")->visible());
    EXPECT_EQ(note(*choice), "SAVED GAME COULD NOT BE READ; LEFT IN PLACE");
    auto onDisk = [&] {
      std::ifstream in(file, std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    const std::string damaged = onDisk();
    click(*choice, "newGame_btn");
    ASSERT_EQ(choice->getNumberOfPopUp_NewGameConfirmation(), 1) << "its only copy: the player is asked";
    click(*choice->getPopUp_NewGameConfirmation(), "no_btn");
    host.seconds(2.5);
    EXPECT_EQ(choice->getNumberOfPopUp_NewGameConfirmation(), 0);
    EXPECT_EQ(menu->getNumberOfPopUp_NewGameLoadGame(), 1) << "no: the choice is offered again";
    EXPECT_EQ(onDisk(), damaged) << "no leaves the file as it was";
    EXPECT_TRUE(saves.isSavedGameLeftInPlace());
    click(*choice, "newGame_btn");
    click(*choice->getPopUp_NewGameConfirmation(), "yes_btn");
    settleInTheMarket();
    EXPECT_EQ(main->getEnviroZEL()->getNumberOfStand(), 1);
    EXPECT_NE(onDisk(), damaged) << "the first save took its place";
    saves.reopenStore();  // the next run finds the new game
    boot();
    EXPECT_TRUE(play()->find<rt::SimpleButton>("continue_btn")->visible()) << "the first stand saved the new game";
    blocker.reset();
    deep.reset();
    saves.clearAllSavedData();
    saves.reopenStore();
    boot();
  }
}

// A store folder that cannot be made (its parent is a file): the new game's
// saves fail, each run of failures is told once on stderr, the game goes on,
// and the PLAY choice says so until a save works.
TEST_F(NewGameAndContinueScenario, AFailedSaveIsToldAndTheGameGoesOn) {
  namespace fs = std::filesystem;
  const fs::path folder = storefaults::folderUnderAFile();
  std::optional<storefaults::StoreFolder> unwritable(folder);
  saves.reopenStore();
  testing::internal::CaptureStderr();
  click(*play(), "newGame_btn");
  settleInTheMarket();
  backToTheMap();
  click(*map, "close_btn");  // back to the title saves again
  host.seconds(1.5);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "brinmoor-vestral: the saved game could not be written to " +
                      (folder / (SaveLoadManager::storeName() + ".store")).string() + ": " + std::strerror(ENOTDIR) +
                      "\n");
  EXPECT_EQ(main->getEnviroZEL()->getNumberOfStand(), 1) << "the game went on";
  auto choice = play();
  ASSERT_TRUE(choice);
  EXPECT_EQ(saving(*choice), "THE GAME COULD NOT BE SAVED");
  EXPECT_EQ(note(*choice), "") << "said once, in the place of the promise";
  // The folder can be made again: the next save works and the note goes.
  fs::remove(folder.parent_path());
  click(*choice, "continue_btn");
  host.seconds(1.5);
  click(*map, "close_btn");
  host.seconds(1.5);
  EXPECT_EQ(saving(*play()), "YOUR GAME IS SAVED ON EVERY TRIP");
  saves.reopenStore();
  boot();
  EXPECT_TRUE(play()->find<rt::SimpleButton>("continue_btn")->visible()) << "saved in the store folder";
  saves.clearAllSavedData();
  unwritable.reset();
  saves.reopenStore();
}

}  // namespace
