/*
 * These tests drive the whole title menu through real button clicks and simulated time, and judge
 * it by what it leaves behind. Each click runs through the menu or its map into FakeHubServices,
 * which logs every call as a string, so the tests can check both what happened and in which order.
 * Screen position is the other witness: the menu's y is 0 on the title and -480 on the map, and
 * pop-ups slide from 480 to 0. Several services are process-wide singletons, so the fixture resets
 * them before the menu is built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeHubServices.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/mainmenu/Scoreboard.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/services/AppNotices.hpp"
#include "runtime/services/Services.hpp"
#include "support/TextFit.hpp"

namespace {

// Holds one freshly built menu on a headless stage, with the fake services already installed when
// its constructor runs.
class MainMenuManagerTest : public ::testing::Test {
 protected:
  // Order matters here: the singletons are reset and the fake installed before the menu is
  // constructed, and the call log is emptied last, so calls made while the menu starts up don't
  // count in a test. One test runs this a second time to get a new title.
  void SetUp() override {
    DatabaseKAVMap::resetInstance();
    services = std::make_shared<FakeHubServices>();
    HubServices::use(services);
    // With links disabled nothing is really opened, yet the requested addresses are still recorded
    // in opened(), which the link test reads.
    rt::Links::instance().setEnabled(false);
    rt::Links::instance().clear();
    rt::ScoreBoard::instance().clear(services->highScoreId());
    rt::AppNotices::instance().resetExit();
    menu = std::make_shared<MainMenuManager>();
    host.stage().addChild(menu);
    map = menu->getKAVMap();
    for (const char* e : {MainMenuManager::EVENT_ATTACH_VIDA_DURIV_FOR_THE_FIRST_TIME,
                          MainMenuManager::EVENT_OPEN_SPONSOR_LINK_SPECIFIC})
      menu->addEventListener(e, [this](rt::Event& ev) { events.push_back(ev.type()); });
    services->calls.clear();
  }
  // The installed services are global, so the fake is taken out again before the next test can see
  // it.
  void TearDown() override { HubServices::use(nullptr); }

  // Clicks a button by name and fails if it is missing or the click does not land. An ASSERT in a
  // helper ends only the helper, so the calling test goes on after such a failure.
  void click(const std::string& name) {
    // The back-to-title and score buttons are moved onto the map at start.
    const bool onMap = name == "close_btn" || name == "hiscoreStatus_btn";
    // getChild looks at one parent here, so the two moved buttons have to be asked from the map.
    auto b = onMap ? map->getChild<rt::SimpleButton>(name) : menu->getChild<rt::SimpleButton>(name);
    ASSERT_TRUE(b) << name;
    ASSERT_TRUE(host.clickObject(*b)) << name;
  }
  void clickIn(rt::Container& in, const std::string& name) {
    auto b = in.find<rt::SimpleButton>(name);
    ASSERT_TRUE(b) << name;
    ASSERT_TRUE(host.clickObject(*b)) << name;
  }
  // The calls made from `from` on, in order.
  std::vector<std::string> callsSince(size_t from) const {
    // The index must come from calls.size() taken before the action, with no clear() in between,
    // or it would point past the end of the log.
    return {services->calls.begin() + from, services->calls.end()};
  }
  // Goes as far as the New Game click. Whether the game then starts or a confirmation opens
  // depends on the save flags the test set beforehand.
  void startNewGame() {
    click("play_btn");
    host.seconds(1);
    clickIn(*menu->getPopUp_NewGameLoadGame(), "newGame_btn");
  }

  rt::HeadlessHost host;
  std::shared_ptr<FakeHubServices> services;
  std::shared_ptr<MainMenuManager> menu;
  // Not owned: the menu owns the map, so this must be fetched again whenever the menu is replaced,
  // as SetUp does.
  KAVMap* map = nullptr;
  std::vector<std::string> events;
};

TEST_F(MainMenuManagerTest, StartPutsTheBackButtonOnTheMapAndStartsTheGulls) {
  auto close = menu->find<rt::SimpleButton>("close_btn");
  ASSERT_TRUE(close);
  EXPECT_EQ(close->parent(), map);
  // 480 is the distance between title and map, so a smaller y puts the button within the map's own
  // screen.
  EXPECT_LT(close->y(), 480);
  EXPECT_EQ(menu->getChild<rt::MovieClip>("seagull1_mc")->currentFrame(), 1);
  for (int n = 1; n <= 3; ++n) {
    auto gull = menu->getChild<rt::MovieClip>("seagull" + std::to_string(n) + "_mc");
    EXPECT_TRUE(gull->isPlaying());
    // The bound staggers the three gulls by thirds. For a clip of 90 frames it gives at most frame
    // 1, 30 and 60; max() keeps it at 1 for the first gull, since frames start at 1.
    EXPECT_LE(gull->currentFrame(), std::max(1, gull->totalFrames() * (n - 1) / 3));
  }
  menu->stopAllWaterWavesAndSeagulls();
  EXPECT_FALSE(menu->getChild<rt::MovieClip>("seagull2_mc")->isPlaying());
}

TEST_F(MainMenuManagerTest, PlayOpensTheChoiceWithOrWithoutAnalytics) {
  for (bool tracker : {true, false}) {
    services->tracker = tracker;
    services->calls.clear();
    click("play_btn");
    // With a tracker the tracking call comes before the sound; without one the sound is the first
    // call, and the choice opens all the same.
    EXPECT_EQ(services->calls.front(), tracker ? "track:play" : "drip");
    EXPECT_EQ(services->count("drip"), 1);
  }
  // One pop-up per pass of the loop: a second click on play adds another, unlike the quit
  // question.
  EXPECT_EQ(menu->getNumberOfPopUp_NewGameLoadGame(), 2);
}

TEST_F(MainMenuManagerTest, LinksAndMoreGames) {
  // The map has a button of the same name. It is fetched from the map directly because click()
  // would find the title's.
  host.clickObject(*map->getChild<rt::SimpleButton>("moreGames_btn"));
  EXPECT_TRUE(events.empty()) << "the map's more-games button is not the title's";
  services->calls.clear();
  click("moreGames_btn");
  EXPECT_EQ(events, std::vector<std::string>{"EVENT_OPEN_SPONSOR_LINK_SPECIFIC"});
  // The title's button only raises the event and leaves the opening to whoever listens, so no link
  // is recorded yet.
  EXPECT_TRUE(rt::Links::instance().opened().empty());
  EXPECT_EQ(services->count("drip"), 1);
  click("sponsor_btn");
  click("addToSite_btn");
  EXPECT_EQ(services->count("drip"), 1) << "the two links play no drip";
  ASSERT_EQ(rt::Links::instance().opened().size(), 2u);
  EXPECT_EQ(rt::Links::instance().opened()[0], services->sponsorUrl());
  EXPECT_EQ(rt::Links::instance().opened()[1], services->addToSiteUrl());
}

TEST_F(MainMenuManagerTest, ScoreSubmittedFromTheMap) {
  services->standIncome = 100;
  services->ticketIncome = 20;
  // Jumps straight to the map without the slide, so the map's score button is in view for the
  // click.
  menu->setY(-480);
  click("hiscoreStatus_btn");
  auto top = rt::ScoreBoard::instance().top(services->highScoreId());
  ASSERT_EQ(top.size(), 1u);
  // Incomes of 100 and 20 are submitted as 320, not as their plain sum of 120.
  EXPECT_EQ(top[0].score, 320);
  EXPECT_EQ(top[0].name, "");
  // The last child is drawn on top, so this also shows that the board lies above everything else
  // on the map.
  auto board = std::dynamic_pointer_cast<Scoreboard>(map->getChildAt(map->numChildren() - 1));
  ASSERT_TRUE(board) << "the board opens on the map";
  // The title screen's board lists the top ten; each click makes another.
  menu->setY(0);
  click("highScore_btn");
  click("highScore_btn");
  // The newest of the two boards is the last child. Closing it takes off that one only.
  auto list = std::dynamic_pointer_cast<Scoreboard>(menu->getChildAt(menu->numChildren() - 1));
  ASSERT_TRUE(list);
  EXPECT_NE(list->shownText().find("320"), std::string::npos);
  clickIn(*list, "close_btn");
  EXPECT_FALSE(list->parent());
}

TEST_F(MainMenuManagerTest, QuitQuestionsDoNotPileUp) {
  click("quit_btn");
  click("quit_btn");
  // The second click came while the first question was still open, and added nothing.
  EXPECT_EQ(menu->getNumberOfPopUp_QuitConfirmation(), 1);
  host.seconds(1);
  auto first = menu->getPopUp_QuitConfirmation();
  clickIn(*first, "no_btn");
  // The no button slides the question out first; it leaves the menu and the count only when that
  // slide has ended.
  host.seconds(0.6);
  EXPECT_EQ(menu->getNumberOfPopUp_QuitConfirmation(), 0);
  EXPECT_FALSE(first->parent());
  EXPECT_FALSE(rt::AppNotices::instance().exitRequested());
  click("quit_btn");
  ASSERT_EQ(menu->getNumberOfPopUp_QuitConfirmation(), 1);
  // A position of 480 right after the click shows a new question starting its slide, not the old
  // one brought back at rest.
  EXPECT_EQ(menu->getPopUp_QuitConfirmation()->y(), 480) << "slides in anew";
  host.seconds(1);
  services->calls.clear();
  clickIn(*menu->getPopUp_QuitConfirmation(), "yes_btn");
  EXPECT_TRUE(rt::AppNotices::instance().exitRequested());
  EXPECT_EQ(rt::HostCommand::instance().log().back(), "quit:true");
  EXPECT_EQ(services->savedOrigins().size(), 0u) << "nothing is saved on the way out";
  // The exit request lives in a singleton, so it is withdrawn here and does not reach later tests.
  rt::AppNotices::instance().resetExit();
}

TEST_F(MainMenuManagerTest, CreditsSlideInAndOut) {
  click("creditBtn_btn");
  auto credits = menu->getPopUp_Credit();
  ASSERT_TRUE(credits);
  EXPECT_EQ(credits->y(), 480);
  host.seconds(1);
  // The tolerance allows for rounding in the slide's last step.
  EXPECT_NEAR(credits->y(), 0, 1e-6);
  clickIn(*credits, "tarvickLogo_btn");
  EXPECT_EQ(services->count("developerLink"), 1);
  clickIn(*credits, "close_btn");
  host.seconds(0.5);
  EXPECT_EQ(menu->getNumberOfPopUp_Credit(), 0);
}

// The note says what became of a saved game that could not be read, while it
// holds, with or without a good save beside it, in lines that fit its box. A
// save that failed takes the place of the promise of a save on every trip:
// one line, never the promise above the failure.
TEST_F(MainMenuManagerTest, ThePlayChoiceSaysWhatBecameOfTheSavedGame) {
  const std::string promise = "YOUR GAME IS SAVED ON EVERY TRIP", failed = "THE GAME COULD NOT BE SAVED";
  struct Case {
    bool keptAside, leftInPlace, saveFailed, savedGame;
    std::vector<std::string> lines;
  } cases[] = {
      {false, false, false, false, {}},
      {false, false, false, true, {}},
      {true, false, false, false, {"SAVED GAME COULD NOT BE READ; KEPT ASIDE"}},
      {false, true, false, false, {"SAVED GAME COULD NOT BE READ; LEFT IN PLACE"}},
      {false, false, true, true, {}},
      {false, false, true, false, {}},
      {true, false, true, true, {"SAVED GAME COULD NOT BE READ; KEPT ASIDE"}},
      {false, true, true, false, {"SAVED GAME COULD NOT BE READ; LEFT IN PLACE"}},
  };
  for (const Case& c : cases) {
    // The trace prints the flags in the order of the struct: 1011 is kept aside, not left in
    // place, save failed, saved game present.
    SCOPED_TRACE(std::to_string(c.keptAside) + std::to_string(c.leftInPlace) + std::to_string(c.saveFailed) +
                 std::to_string(c.savedGame));
    services->keptAside = c.keptAside;
    services->leftInPlace = c.leftInPlace;
    services->saveFailed = c.saveFailed;
    services->savedGame = c.savedGame;
    click("play_btn");
    auto choice = menu->getPopUp_NewGameLoadGame();
    ASSERT_TRUE(choice);
    auto note = choice->getChild<rt::TextField>("savedGameNote_txt");
    auto saving = choice->getChild<rt::TextField>("saving_txt");
    ASSERT_TRUE(note);
    ASSERT_TRUE(saving);
    // The note depends on the unreadable save alone. In case 0011 a save failed, yet the note
    // stays hidden and the failure appears only in saving_txt.
    EXPECT_EQ(note->visible(), !c.lines.empty());
    if (note->visible()) {
      EXPECT_EQ(note->lines(), c.lines);
      EXPECT_EQ(textfit::overflow(*note), "");
      // Inside the pop-up's frame, under its other texts.
      auto box = note->getBounds(choice.get());
      EXPECT_LE(box.y + box.height, 377);
    }
    EXPECT_TRUE(saving->visible());
    EXPECT_EQ(saving->lines(), std::vector<std::string>{c.saveFailed ? failed : promise});
    EXPECT_EQ(textfit::overflow(*saving), "");
    // The colour is compared in both directions: equal to the note's when a save failed, different
    // when the promise is shown. It is read from the note even while that is hidden.
    EXPECT_EQ(saving->format().color == note->format().color, c.saveFailed) << "a failure wears the failures' colour";
    EXPECT_EQ(choice->find<rt::SimpleButton>("continue_btn")->visible(), c.savedGame);
    clickIn(*choice, "quit_btn");
  }
}

// New Game asks first wherever it would end the player's only copy of a game:
// a good saved game, or a damaged one that could not be kept elsewhere and
// stays in place. No leaves everything as it was; yes starts the new game, whose
// first save takes the old one's place. With no save, or a damaged one whose
// copy is safe aside, it starts at once.
TEST_F(MainMenuManagerTest, NewGameAsksFirstOverASaveOrADamagedOneLeftInPlace) {
  struct Case {
    const char* what;
    bool savedGame, keptAside, leftInPlace, asks;
  } cases[] = {
      {"no saved game", false, false, false, false},
      {"a saved game", true, false, false, true},
      {"a damaged save kept aside", false, true, false, false},
      {"a damaged save left in place", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The stage still holds the old menu, so it is taken off before SetUp puts a new one there.
    // Otherwise two titles would share the stage.
    host.stage().removeChild(menu.get());
    SetUp();  // a fresh title for each case
    services->savedGame = c.savedGame;
    services->keptAside = c.keptAside;
    services->leftInPlace = c.leftInPlace;
    startNewGame();
    auto choice = menu->getPopUp_NewGameLoadGame();
    if (!c.asks) {
      // The pop-up is already gone when the game starts at once, so there is nothing to hold a
      // confirmation.
      EXPECT_FALSE(choice) << "started at once";
      EXPECT_EQ(services->count("newGameChosen"), 1);
      continue;
    }
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->getNumberOfPopUp_NewGameConfirmation(), 1);
    clickIn(*choice->getPopUp_NewGameConfirmation(), "no_btn");
    EXPECT_EQ(choice->getNumberOfPopUp_NewGameConfirmation(), 0);
    // Counts can't be negative, so a sum of 0 proves that none of the three calls was made.
    EXPECT_EQ(services->count("clearSave") + services->count("reset") + services->count("newGameChosen"), 0)
        << "no leaves the saved game alone";
    clickIn(*choice, "newGame_btn");
    ASSERT_EQ(choice->getNumberOfPopUp_NewGameConfirmation(), 1);
    clickIn(*choice->getPopUp_NewGameConfirmation(), "yes_btn");
    EXPECT_EQ(services->count("newGameChosen"), 1) << "yes plays on";
    EXPECT_EQ(menu->getNumberOfPopUp_NewGameLoadGame(), 0);
  }
}

TEST_F(MainMenuManagerTest, WithoutASaveContinueIsHiddenAndNewGameStartsAtOnce) {
  click("play_btn");
  auto choice = menu->getPopUp_NewGameLoadGame();
  host.seconds(1);
  EXPECT_FALSE(choice->find<rt::SimpleButton>("continue_btn")->visible());
  auto look = choice->getChildByName("continueNotExist_mc");
  EXPECT_DOUBLE_EQ(look->x(), 417.4);
  EXPECT_DOUBLE_EQ(look->y(), 176.2);
  // Emptied here so that the clearSave check below covers the New Game click alone.
  services->calls.clear();
  clickIn(*choice, "newGame_btn");
  EXPECT_EQ(choice->getNumberOfPopUp_NewGameConfirmation(), 0);
  EXPECT_EQ(menu->getNumberOfPopUp_NewGameLoadGame(), 0);
  EXPECT_EQ(services->count("clearSave"), 0);
}

TEST_F(MainMenuManagerTest, OverASaveNewGameAsksFirst) {
  services->savedGame = true;
  click("play_btn");
  auto choice = menu->getPopUp_NewGameLoadGame();
  host.seconds(1);
  clickIn(*choice, "newGame_btn");
  ASSERT_EQ(choice->getNumberOfPopUp_NewGameConfirmation(), 1);
  clickIn(*choice->getPopUp_NewGameConfirmation(), "no_btn");
  EXPECT_EQ(choice->getNumberOfPopUp_NewGameConfirmation(), 0);
  EXPECT_TRUE(services->savedGame);
  EXPECT_EQ(services->count("reset"), 0);
  clickIn(*choice, "newGame_btn");
  // Taken after the confirmation has opened, so the first call in the range is the yes button's
  // own sound.
  size_t from = services->calls.size();
  clickIn(*choice->getPopUp_NewGameConfirmation(), "yes_btn");
  auto calls = callsSince(from);
  // Guards the three indexed reads below, which would run past the end of a shorter list.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "drip");
  EXPECT_EQ(calls[1], "clearSave") << "the saved game goes before anything else";
  EXPECT_EQ(calls[2], "closeShops");
  EXPECT_FALSE(services->savedGame);
  EXPECT_EQ(menu->getNumberOfPopUp_NewGameLoadGame(), 0) << "the confirmation went with its owner";
}

TEST_F(MainMenuManagerTest, NewGameSlidesToTheMapThenSendsThePlayerToTheMarket) {
  // Gives the old game something to undo: an unlocked river and a player at the lake. The checks
  // below find the river locked again and the player at the market.
  DatabaseKAVMap::getInstance().setPlaceToUnlocked(KAVMap::PLACE_RIVER);
  map->setOrigin(KAVMap::PLACE_LAKE, false);
  map->initKAVMap();
  startNewGame();
  const std::vector<std::string> expected = {
      "drip", "reset", "resetBreeding",  // the pop-up
      "questPoll", "reset", "newGameChosen", "stopDayTimer", "activateDayTimer", "dial:0.000000", "removeParks",
      "unlock", "day:1"};
  // Works on a copy and drops the optional tracking call and the play button's sound, so the list
  // starts with the New Game button. Comparing the whole list also rules out extra calls, such as
  // a clearSave when there is no save.
  auto calls = services->calls;
  calls.erase(std::remove(calls.begin(), calls.end(), "track:play"), calls.end());
  calls.erase(calls.begin());  // the play button's drip
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(map->getOrigin(), KAVMap::PLACE_MARKET);
  EXPECT_FALSE(DatabaseKAVMap::getInstance().isPlaceUnlocked(KAVMap::PLACE_RIVER));
  EXPECT_TRUE(map->getLockCover(KAVMap::PLACE_RIVER)->visible());
  // The blocker is up for the length of the slide and gone again once the map is reached.
  EXPECT_TRUE(map->isAlphaBlockerShown());
  EXPECT_FALSE(menu->getChild<rt::MovieClip>("seagull1_mc")->isPlaying());
  host.seconds(1);
  EXPECT_EQ(menu->y(), -480);
  EXPECT_EQ(events, std::vector<std::string>{MainMenuManager::EVENT_ATTACH_VIDA_DURIV_FOR_THE_FIRST_TIME});
  EXPECT_FALSE(map->isAlphaBlockerShown());
  // The first tip waits until after the slide: it is absent when the map arrives and has come a
  // second later.
  EXPECT_EQ(services->count("tip:1"), 0);
  host.seconds(1);
  EXPECT_EQ(services->count("tip:1"), 1);
}

TEST_F(MainMenuManagerTest, ContinueAttachesTheParkBeforeLoading) {
  services->savedGame = true;
  // No park is present, so continuing has to attach one before there is anything to load into.
  services->parks = 0;
  click("play_btn");
  host.seconds(1);
  size_t from = services->calls.size();
  clickIn(*menu->getPopUp_NewGameLoadGame(), "continue_btn");
  auto calls = callsSince(from);
  // Gives a call's position in the log. A call that was never made yields the size of the list and
  // so sorts last, which is why the counts below also check that attachPark and load each happened
  // once.
  auto at = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) - calls.begin(); };
  EXPECT_LT(at("attachPark"), at("load"));
  EXPECT_EQ(services->count("attachPark"), 1);
  EXPECT_EQ(services->count("load"), 1) << "the saved game is loaded once";
  EXPECT_LT(at("reset"), at("load")) << "over the reset values";
  EXPECT_EQ(services->count("removeParks"), 0);
  EXPECT_LT(at("load"), at("activateDayTimer")) << "the load puts the game in play before the clock runs";
  EXPECT_EQ(services->count("newGameChosen"), 0);
  host.seconds(1);
  EXPECT_EQ(menu->y(), -480);
  EXPECT_TRUE(events.empty()) << "continue goes to the map, not to the market";
}

// The back button is ignored in two states, while the menu slides and while the player walks. An
// ignored click leaves no trace at all, not even the sound.
TEST_F(MainMenuManagerTest, BackToTitleWaitsForTheWalkAndTheSlide) {
  DatabaseKAVMap::getInstance().setPlaceToUnlocked(KAVMap::PLACE_RIVER);
  startNewGame();
  host.seconds(0.5);
  services->calls.clear();
  // Half a second into a slide that takes up to one second.
  click("close_btn");  // the menu still slides to the map
  EXPECT_TRUE(services->calls.empty());
  host.seconds(0.5);
  map->onClickRiver_btn();
  services->calls.clear();
  host.tick(5);
  // Without a walk under way the next click would prove nothing, so the test stops here if he is
  // not walking.
  ASSERT_TRUE(map->isThePlayerWalking());
  click("close_btn");
  EXPECT_TRUE(services->calls.empty()) << "no sound, no save while he walks";
  while (map->isThePlayerWalking()) host.tick();
  map->hide();  // the shell opens the river ...
  map->show();  // ... and the player comes back
  services->calls.clear();
  click("close_btn");
  // The full comparison shows one sound and one save, in that order, now that the player stands
  // still.
  EXPECT_EQ(services->calls, (std::vector<std::string>{"drip", "save@5"}));
  EXPECT_TRUE(menu->getChild<rt::MovieClip>("seagull1_mc")->isPlaying());
  host.seconds(1);
  EXPECT_EQ(menu->y(), 0);
}

// A saved game that owns the villa with its quest open ended during the pan:
// continuing plays the pan's ending (the quest, then its tip); otherwise nothing.
TEST_F(MainMenuManagerTest, ContinueFinishesAVillaPanCutShort) {
  struct Case {
    bool villa, questOpen, ending;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.villa) + std::to_string(c.questOpen));
    services->savedGame = true;
    services->villa = c.villa;
    // The services are shared by all three cases, so the quest opened for the first must be taken
    // out again.
    services->questOpen.clear();
    if (c.questOpen) services->questOpen.insert("ID_QUEST_BUY_EMERALD_VILLA");
    click("play_btn");
    host.seconds(1);
    services->calls.clear();
    clickIn(*menu->getPopUp_NewGameLoadGame(), "continue_btn");
    // The quest call follows ownership of the villa, even when the quest is already closed. Only
    // the tip needs the quest to be open.
    EXPECT_EQ(services->count("quest:ID_QUEST_BUY_EMERALD_VILLA"), c.villa ? 1 : 0);
    EXPECT_EQ(services->count("tip:15"), c.ending ? 1 : 0);
    // Lets the slide to the map finish before the menu is put back on the title, where the next
    // case clicks play.
    host.seconds(1.2);
    menu->setY(0);
  }
}

TEST_F(MainMenuManagerTest, HideAndShowKeepThePlace) {
  menu->setY(-480);
  menu->hide();
  EXPECT_FALSE(menu->visible());
  // The map has a visible flag of its own, which must go down and come back together with the
  // menu's.
  EXPECT_FALSE(map->visible());
  menu->show();
  EXPECT_TRUE(menu->visible());
  EXPECT_TRUE(map->visible());
  EXPECT_EQ(menu->y(), -480);
}

TEST_F(MainMenuManagerTest, VillaPanAndReturn) {
  menu->setY(-480);
  map->dispatchEvent(rt::Event(MainMenuManager::EVENT_BUY_VILLA, true));
  EXPECT_TRUE(services->villa);
  // The purchase is saved as soon as it is made, before the pan has run, so a game ended during
  // the pan already owns the villa.
  EXPECT_EQ(services->savedOrigins().size(), 1u);
  EXPECT_EQ(services->count("fishingMusic"), 1);
  EXPECT_TRUE(map->isAlphaBlockerShown());
  EXPECT_FALSE(map->getChildByName("questStatus_btn")->visible());
  EXPECT_FALSE(map->getChildByName("close_btn")->visible());
  host.seconds(5);
  // Closing a tip calls this too, so it must do nothing while the pan is still running. The
  // missing title music below shows that it was ignored.
  menu->backToShowKAVMapAfterConqueredTheVilla();  // some other tip closed meanwhile
  host.seconds(4.9);
  EXPECT_EQ(services->count("tip:15"), 0);
  EXPECT_EQ(services->count("titleMusic"), 0) << "the pan runs on";
  // The pan lasts about ten seconds: 5 + 4.9 = 9.9 is still too early, and 10.1 is past its end.
  host.seconds(0.2);
  EXPECT_EQ(map->x(), -800);
  EXPECT_EQ(services->count("quest:ID_QUEST_BUY_EMERALD_VILLA"), 1);
  EXPECT_EQ(services->count("tip:15"), 1);
  // Now the pan is over and the same call takes effect: the blocker and the music change at once,
  // the buttons only after the map has slid from -800 back to 0.
  menu->backToShowKAVMapAfterConqueredTheVilla();
  EXPECT_FALSE(map->isAlphaBlockerShown());
  EXPECT_EQ(services->count("titleMusic"), 1);
  EXPECT_FALSE(map->getChildByName("questStatus_btn")->visible()) << "the buttons wait for the slide home";
  host.seconds(1);
  EXPECT_EQ(map->x(), 0);
  EXPECT_TRUE(map->getChildByName("questStatus_btn")->visible());
  EXPECT_TRUE(map->getChildByName("close_btn")->visible());
}

TEST_F(MainMenuManagerTest, RemoveClosesThePopUpsOnce) {
  int removed = 0;
  menu->addEventListener(MainMenuManager::EVENT_REMOVE, [&](rt::Event&) { ++removed; });
  click("quit_btn");
  click("creditBtn_btn");
  click("play_btn");
  menu->remove();
  // The second call must be harmless: the event is not sent again, and the pop-ups are already
  // closed.
  menu->remove();
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(menu->getNumberOfPopUp_QuitConfirmation() + menu->getNumberOfPopUp_Credit() +
                menu->getNumberOfPopUp_NewGameLoadGame(),
            0);
  services->calls.clear();
  click("play_btn");
  // The fixture still holds the menu, so its button can be clicked, but the click no longer
  // reaches any service.
  EXPECT_TRUE(services->calls.empty());
}

}  // namespace
