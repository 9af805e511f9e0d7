/*
 * Checks how the shell moves between screens. A test sends the event a screen would send, lets
 * frames pass and reads the fakes' call log along with the number of screens attached. Arriving at
 * a place starts a wipe at once and opens the screen a quarter of a second later, so many tests
 * wait 0.3 s before they look. The log grows through a test; where just one step matters it is
 * cleared first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellFakes.hpp"
#include "game/core/DayInfo.hpp"
#include "game/core/PopUp_Intercontent.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/QVEvent.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"

namespace {

struct PlaceCase {
  const char* event;
  const char* opens;  // the call that shows what opened
};

// ShellTest is already a test class, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class PlaceTravel : public ShellTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTravel, OpensThePlaceBehindTheWipeAfterAQuarterSecond) {
  toTitle();
  menu()->arriveAt(GetParam().event);
  EXPECT_EQ(main->getNumberOfPopUp_Intercontent(), 1);
  host.tick(7);  // 0.233 s: the map is still there under the wipe
  EXPECT_TRUE(calls().empty());
  // A quarter second is 7.5 frames, so the eighth frame, at 0.267 s, is the first that may open
  // the place.
  host.tick(1);
  EXPECT_TRUE(saw("menu.hide"));
  EXPECT_TRUE(saw(GetParam().opens)) << GetParam().event;
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceTravel,
    ::testing::Values(PlaceCase{KAVMap::GO_TO_BEACH, "fishing.new 3 1 -1 -1 0"},
                      PlaceCase{KAVMap::GO_TO_LAKE, "fishing.new 1 1 -1 -1 0"},
                      PlaceCase{KAVMap::GO_TO_RIVER, "fishing.new 2 1 -1 -1 0"},
                      PlaceCase{KAVMap::GO_TO_SHIP, "fishing.new 4 1 -1 -1 0"},
                      // The park built at start-up is shown again, not rebuilt.
                      PlaceCase{KAVMap::GO_TO_MARKET, "park.show"}));

TEST_F(ShellTest, WipeStandsStillThenSlidesOffAndIsGoneAfterOnePointZeroFiveSeconds) {
  toTitle();
  main->attachPopUp_Intercontent(400, 240);
  auto wipe = main->getPopUp_Intercontent();
  // Nine frames are 0.3 s, long enough for the new screen to open behind a wipe that still covers
  // it.
  host.tick(9);
  EXPECT_DOUBLE_EQ(wipe->x(), 400);
  host.tick(21);
  EXPECT_GT(wipe->x(), 400);
  // Frame 32 is the first past 1.05 s, which is 31.5 frames. The wipe must leave both the count
  // and the container.
  host.tick(2);
  EXPECT_EQ(main->getNumberOfPopUp_Intercontent(), 0);
  EXPECT_FALSE(main->container2->contains(wipe.get()));
}

TEST_F(ShellTest, ASecondArrivalBeforeTheFirstScreenIsOpenOpensNothingMore) {
  toTitle();
  menu()->arriveAt(KAVMap::GO_TO_LAKE);
  // Three frames are 0.1 s, so the lake is still waiting to open when the river arrives; the lake,
  // place 1, has to win.
  host.tick(3);
  menu()->arriveAt(KAVMap::GO_TO_RIVER);
  host.seconds(0.5);
  EXPECT_EQ(main->getNumberOfFishingSceneAnimation(), 1);
  EXPECT_EQ(main->getFishingSceneAnimation()->idPlace, 1);
  EXPECT_EQ(main->getNumberOfPopUp_Intercontent(), 1);
}

TEST_F(ShellTest, MarketShowsTheParkWithTheDayDisplayAndTheMapTakesItBack) {
  toTitle();
  menu()->arriveAt(KAVMap::GO_TO_MARKET);
  host.seconds(0.3);
  auto day = DayInfo::getInstance();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->parent(), park().get());
  // Being the last child puts the day display in front of the park's other contents.
  EXPECT_EQ(park()->getChildIndex(day.get()), park()->numChildren() - 1);
  EXPECT_DOUBLE_EQ(day->x(), 254);
  EXPECT_DOUBLE_EQ(day->y(), 30.7);
  EXPECT_DOUBLE_EQ(day->scaleX(), 0.88);
  park()->dispatchEvent(QVEvent(EnviroZEL::SHOW_MAIN_MENU));
  // On the map inside the menu, at (94.9, 930.05) of the menu.
  auto* map = menu()->getKAVMap();
  EXPECT_EQ(day->parent(), map);
  // The display is now a child of the map, so its own position is relative to it; adding the map's
  // offset gives the place within the menu.
  EXPECT_DOUBLE_EQ(map->x() + day->x(), 94.9);
  EXPECT_DOUBLE_EQ(map->y() + day->y(), 930.05);
  EXPECT_DOUBLE_EQ(day->scaleY(), 1);
}

TEST_F(ShellTest, FirstMarketOfANewGameBuildsAParkWithAStandOnSlotThree) {
  toTitle();
  // The park from start-up has to go first, or the new game would have one to show and nothing
  // would be built.
  main->removeAllEnviroZELs();
  ASSERT_EQ(main->getNumberOfEnviroZEL(), 0);
  menu()->dispatchEvent(QVEvent(MainMenuManager::EVENT_ATTACH_VIDA_DURIV_FOR_THE_FIRST_TIME));
  EXPECT_EQ(main->getNumberOfPopUp_Intercontent(), 1);
  host.seconds(0.2);
  EXPECT_FALSE(saw("game.inPlay")) << "nothing of the new game is saved during the wipe";
  host.seconds(0.1);
  ASSERT_EQ(main->getNumberOfEnviroZEL(), 1);
  EXPECT_TRUE(saw("park.stand 1 3"));
  // In play just before the first stand, whose placement makes the first save.
  auto& log = calls();
  // find() gives the end of the log for a missing entry, so the comparison also fails when
  // game.inPlay was not logged.
  EXPECT_LT(std::find(log.begin(), log.end(), "game.inPlay"), std::find(log.begin(), log.end(), "park.stand 1 3"));
  // A later visit shows the same park.
  park()->dispatchEvent(QVEvent(EnviroZEL::SHOW_MAIN_MENU));
  // Holding the pointer allows a check for the identical object; a rebuilt park would also give a
  // count of one.
  auto same = park();
  menu()->arriveAt(KAVMap::GO_TO_MARKET);
  host.seconds(0.3);
  EXPECT_EQ(park(), same);
  EXPECT_EQ(countOf("park.stand 1 3"), 1);
  EXPECT_EQ(countOf("game.inPlay"), 1) << "a later visit changes nothing";
}

// The two flags differ by sender: the park stays attached and keeps its music, while a fishing
// trip is removed and brings back the title music.
struct ReturnCase {
  const char* name;
  bool removed;      // the sender is asked to remove itself
  bool titleMusic;   // the title music restarts
};

class ReturnToMap : public ShellTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnToMap, ShowsTheMapAndOffersTheIslandTipHalfASecondLater) {
  const auto& c = GetParam();
  toTitle();
  std::string sender = c.name;
  if (sender == "park") {
    menu()->arriveAt(KAVMap::GO_TO_MARKET);
    host.seconds(0.3);
    // Clears what the outward trip logged, so the entries checked below come from the return
    // alone.
    calls().clear();
    park()->dispatchEvent(QVEvent(EnviroZEL::SHOW_MAIN_MENU));
    EXPECT_EQ(main->getNumberOfEnviroZEL(), 1);
  } else {
    menu()->arriveAt(KAVMap::GO_TO_LAKE);
    host.seconds(0.3);
    calls().clear();
    main->getFishingSceneAnimation()->dispatchEvent(QVEvent(FishingSceneAnimation::EVENT_BACK_TO_MAP, false, false, {1}));
    EXPECT_EQ(main->getNumberOfFishingSceneAnimation(), 0);
  }
  EXPECT_EQ(saw(sender + ".remove"), c.removed);
  EXPECT_TRUE(saw("menu.show"));
  EXPECT_EQ(saw("sound.titleMusic"), c.titleMusic);
  if (c.titleMusic) {
    EXPECT_TRUE(saw("sound.stopAll"));
  }
  // Fourteen frames are 0.467 s and sixteen are 0.533 s, so the two checks stand on either side of
  // the half second.
  host.tick(14);
  EXPECT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 0);
  host.tick(2);
  ASSERT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 1);
  EXPECT_EQ(main->getPopUp_TipsAndTutorial()->getIdTutorial(),
            PopUp_TipsAndTutorial::ID_TUTORIAL_ISLAND_AND_PLACES_EXPLANATION);
}

INSTANTIATE_TEST_SUITE_P(Senders, ReturnToMap,
                         ::testing::Values(ReturnCase{"park", false, false}, ReturnCase{"fishing", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, FishingTripRelaysThrowMinigameAndPullIn) {
  toTitle();
  menu()->arriveAt(KAVMap::GO_TO_BEACH);
  host.seconds(0.3);
  auto screen = main->getFishingSceneAnimation();
  // The wipe from the arrival is still sliding after 0.3 s, so the test compares with this count
  // and not with zero.
  int wipes = main->getNumberOfPopUp_Intercontent();
  screen->dispatchEvent(QVEvent(FishingSceneAnimation::EVENT_PLAY_FISHING, false, false, {3, 0.625}));
  EXPECT_TRUE(saw("fishing.remove"));
  EXPECT_TRUE(saw("minigame.new 3 0.625000"));
  EXPECT_EQ(main->getNumberOfFishingSceneAnimation(), 0);
  ASSERT_EQ(main->getNumberOfRuvezuZivevadManager(), 1);
  EXPECT_EQ(main->getNumberOfPopUp_Intercontent(), wipes);  // no wipe between the two

  // This pointer keeps the minigame alive after the shell lets go of it, which makes the late
  // second report below possible.
  auto game = main->getRuvezuZivevadManager();
  calls().clear();
  game->dispatchEvent(QVEvent(RuvezuZivevadManager::SHOW_MAIN_MENU, false, false, {3, 14, 2, false}));
  // The whole log is compared, so the minigame must go before the fishing screen comes, with
  // nothing between. The report's 14 and 2 pass through as the catch, and the start mode is 2.
  EXPECT_EQ(calls(), (std::vector<std::string>{"minigame.remove", "fishing.new 3 2 14 2 0"}));
  EXPECT_EQ(main->getNumberOfRuvezuZivevadManager(), 0);
  // A late second report of the removed minigame is not heard.
  game->dispatchEvent(QVEvent(RuvezuZivevadManager::SHOW_MAIN_MENU, false, false, {3, -1, -1, true}));
  EXPECT_EQ(main->getNumberOfFishingSceneAnimation(), 1);
  // No map, no day display move, no island tip over the pull-in.
  host.seconds(1);
  EXPECT_FALSE(menu()->visible());
  EXPECT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 0);
}

TEST_F(ShellTest, LostFishTripReachesThePullInWithTheLostFlag) {
  toTitle();
  main->attachRuvezuZivevadManager(2, 0.4);
  // A report with -1, -1 and true means no catch and a lost fish; true arrives as the final 1 in
  // the log.
  main->getRuvezuZivevadManager()->dispatchEvent(
      QVEvent(RuvezuZivevadManager::SHOW_MAIN_MENU, false, false, {2, -1, -1, true}));
  EXPECT_TRUE(saw("fishing.new 2 2 -1 -1 1"));
}

struct AdCase {
  const char* sender;
  std::vector<std::string> expected;
};

class AdRouting : public ShellTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AdRouting, HidesTheBannerThenAsksForTheSendersAdvert) {
  toTitle();
  std::string s = GetParam().sender;
  std::shared_ptr<rt::DisplayObject> sender;
  if (s == "fishing") {
    main->attachFishingSceneAnimation(1, 1);
    sender = main->getFishingSceneAnimation();
  } else if (s == "minigame") {
    main->attachRuvezuZivevadManager(1, 0.5);
    sender = main->getRuvezuZivevadManager();
  } else if (s == "gotFish") {
    // The catch scene belongs to a fishing screen, so that is attached first, in pull-in mode.
    main->attachFishingSceneAnimation(1, 2, 3, 1, false);
    main->getFishingSceneAnimation()->attachGotFishScene(1, 3, 1);
    sender = main->getFishingSceneAnimation()->getGotFishScene();
  } else {
    sender = menu();
  }
  ASSERT_TRUE(sender);
  // Attaching the screens has filled the log, and an advert entry from then would be counted as an
  // answer to the request.
  calls().clear();
  // The fishing screen has an event type of its own; the other three senders share the general
  // one.
  const char* type = s == "fishing" ? Main::FISHING_SCENE_EVENT_SHOW_ADS : Main::EVENT_SHOW_ADS;
  sender->dispatchEvent(QVEvent(type, true, false, {2}));
  std::vector<std::string> ads;
  // Keeps the entries that start with banner or interstitial. Their order counts: the old banner
  // is hidden before the new advert is asked for, and a request from the menu must give none.
  for (auto& c : calls())
    if (c.find("banner") == 0 || c.find("interstitial") == 0) ads.push_back(c);
  EXPECT_EQ(ads, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Senders, AdRouting,
    ::testing::Values(AdCase{"gotFish", {"banner.hide", "interstitial.show"}},
                      AdCase{"fishing", {"banner.hide", "banner.show"}},
                      AdCase{"minigame", {"banner.hide", "banner.show"}}, AdCase{"menu", {}}),
    [](const auto& info) { return std::string(info.param.sender); });

TEST_F(ShellTest, SponsorLinkOpensTheMoreAppsPage) {
  toTitle();
  menu()->dispatchEvent(rt::Event(Main::EVENT_OPEN_SPONSOR_LINK_SPECIFIC, true));
  // Comparing the full log also shows that opening the page sets off no other logged call, such as
  // hiding the menu.
  EXPECT_EQ(calls(), std::vector<std::string>{"moreApps.show"});
}

TEST_F(ShellTest, RemoveAllParksEndsEvenWhenARemovalFails) {
  toTitle();
  // This fake park refuses its own removal, so a loop that waits for the park to take itself away
  // would not end.
  main->creators.enviroZEL = [] { return std::make_shared<FakePark>(false); };
  main->attachEnviroZEL();
  // One park comes from start-up and one is the refusing fake, so both the normal and the failing
  // removal are covered.
  ASSERT_EQ(main->getNumberOfEnviroZEL(), 2);
  main->removeAllEnviroZELs();
  EXPECT_EQ(main->getNumberOfEnviroZEL(), 0);
  EXPECT_EQ(main->container1->numChildren(), 1);  // only the title menu is left
  EXPECT_EQ(main->getEnviroZEL(), nullptr);
}

TEST_F(ShellTest, GettersGiveNoneWhenNoSuchScreenIsAttached) {
  toTitle();
  EXPECT_EQ(main->getEquipmentShop(), nullptr);
  EXPECT_EQ(main->getLiveWellManager(), nullptr);
  EXPECT_EQ(main->getRuvezuZivevadManager(), nullptr);
  // Asking by a number that no attached screen has must also give null, not a read outside the
  // list.
  EXPECT_EQ(main->getFishingSceneAnimation(3), nullptr);
}

}  // namespace

namespace {

TEST_F(ShellTest, APlaceWithoutItsScreenLeavesTheMapShownAndFree) {
  toTitle();
  // Without a creator the shell cannot build this screen, and it must find that out before it
  // hides the map.
  main->creators.liveWellManager = nullptr;
  menu()->arriveAt(KAVMap::GO_TO_LIVEWELL);
  host.seconds(0.3);
  EXPECT_FALSE(saw("menu.hide"));
  EXPECT_TRUE(menu()->visible());
  EXPECT_EQ(main->getNumberOfLiveWellManager(), 0);
  // The next trip is not held up.
  menu()->arriveAt(KAVMap::GO_TO_LAKE);
  host.seconds(0.3);
  // If the failed arrival were still counted as pending, the lake would be ignored like a second
  // arrival during a wipe, and this would be 0.
  EXPECT_EQ(main->getNumberOfFishingSceneAnimation(), 1);
}

}  // namespace
