/*
 * Sends the explorer about the map by clicks on a real stage and checks the events, saves,
 * figures, walkers, locks and blocker that result. The services are faked and the frame loop is
 * ticked by hand, so a trip advances only while a test runs it. A test that makes several trips
 * calls show(), standAt(), a click and then the ticks for each: show() because an arrival leaves
 * the blocker up, standAt() because it empties both logs. The last test counts the quest panels on
 * the map.
 */
#include <gtest/gtest.h>

#include "FakeHubServices.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/quest/PopUp_QuestManager.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/FrameLoop.hpp"
#include "support/TextFit.hpp"

namespace {

// SetUp listens for just these, so an event left out would go unseen even by a test that expects
// none.
const char* const EVENTS[] = {KAVMap::GO_TO_BEACH, KAVMap::GO_TO_EQUIPMENTSHOP, KAVMap::GO_TO_LAKE,
                              KAVMap::GO_TO_MARKET, KAVMap::GO_TO_RIVER, KAVMap::GO_TO_LIVEWELL,
                              KAVMap::GO_TO_SHIP};

class KAVMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DatabaseKAVMap::resetInstance();
    services = std::make_shared<FakeHubServices>();
    services->level = 10;  // every place open, so every button can be clicked
    // The fake has to be in use before the map is made, because a starting map asks it for the
    // stored place.
    HubServices::use(services);
    stage = std::make_shared<rt::Stage>();
    loop = std::make_unique<rt::FrameLoop>(*stage);
    map = std::make_shared<KAVMap>();
    stage->addChild(map);
    for (const char* e : EVENTS)
      map->addEventListener(e, [this](rt::Event& ev) { events.push_back(ev.type()); });
  }
  // The services are set through a static call, so the fake would otherwise stay in use after the
  // test.
  void TearDown() override { HubServices::use(nullptr); }

  // The logs are cleared last, so nothing recorded while placing the explorer counts towards the
  // trip that follows.
  void standAt(int place) {
    map->setOrigin(place, false);
    map->initKAVMap();
    services->calls.clear();
    events.clear();
  }
  // Clicks through the stage, so covers and the blocker take their part.
  void clickAt(const rt::DisplayObject& o) {
    // The click goes to the centre of the bounds: x 100 and width 40 give 120. Whatever lies on
    // top at that point receives it, which need not be the object passed in.
    auto b = o.getBounds(nullptr);
    stage->click(b.x + b.width / 2, b.y + b.height / 2);
  }
  void clickPlace(int place) { clickAt(*map->getPlaceButton(place)); }
  // The cap keeps a trip that never arrives from hanging the run; the table's check that the walk
  // has ended then fails instead. Returns 0 if the click started no trip.
  int runTrip() {
    int ticks = 0;
    while (map->isThePlayerWalking() && ticks < 3000) {
      loop->tick();
      ++ticks;
    }
    return ticks;
  }

  std::shared_ptr<FakeHubServices> services;
  std::shared_ptr<rt::Stage> stage;
  std::unique_ptr<rt::FrameLoop> loop;
  std::shared_ptr<KAVMap> map;
  std::vector<std::string> events;
};

TEST_F(KAVMapTest, TableOfTrips) {
  struct Trip {
    int origin, clicked;
    std::vector<std::string> events;
    std::vector<int> saves;
    int finalOrigin;
    int standingFrame;
    bool shipButton;
  };
  // Trips between the ship and the inland places stop at the beach, which is saved but sends no
  // event: 7 to 3 saves 1 and then 3, yet reports only GO_TO_LAKE. From 1 to 7 the beach is the
  // start and from 7 to 1 the end, so each has one save. The ship's button is hidden only while
  // the explorer stands there.
  const Trip trips[] = {
      {4, 4, {"GO_TO_MARKET"}, {4}, 4, 21, true},
      {2, 2, {"GO_TO_EQUIPMENTSHOP"}, {2}, 2, 21, true},
      {4, 1, {"GO_TO_BEACH"}, {1}, 1, 60, true},
      {4, 2, {"GO_TO_EQUIPMENTSHOP"}, {2}, 2, 21, true},
      {4, 3, {"GO_TO_LAKE"}, {3}, 3, 19, true},
      {4, 5, {"GO_TO_RIVER"}, {5}, 5, 19, true},
      {4, 6, {"GO_TO_LIVEWELL"}, {6}, 6, 21, true},
      {3, 5, {"GO_TO_RIVER"}, {5}, 5, 19, true},
      {5, 4, {"GO_TO_MARKET"}, {4}, 4, 21, true},
      {1, 7, {"GO_TO_SHIP"}, {7}, 7, 21, false},
      {7, 1, {"GO_TO_BEACH"}, {1}, 1, 60, true},
      {7, 3, {"GO_TO_LAKE"}, {1, 3}, 3, 19, true},
      {3, 7, {"GO_TO_SHIP"}, {1, 7}, 7, 21, false},
      {7, 4, {"GO_TO_MARKET"}, {1, 4}, 4, 21, true},
      {6, 1, {"GO_TO_BEACH"}, {1}, 1, 60, true},
  };
  for (const auto& t : trips) {
    SCOPED_TRACE(testing::Message() << t.origin << " -> " << t.clicked);
    map->show();  // the shell's return frees the map after each arrival
    standAt(t.origin);
    clickPlace(t.clicked);
    runTrip();
    EXPECT_FALSE(map->isThePlayerWalking());
    EXPECT_EQ(events, t.events);
    EXPECT_EQ(services->savedOrigins(), t.saves);
    EXPECT_EQ(services->count("drip"), 1);
    EXPECT_EQ(map->getOrigin(), t.finalOrigin);
    EXPECT_EQ(map->getExplorer(t.finalOrigin)->currentFrame(), t.standingFrame);
    EXPECT_TRUE(map->getExplorer(t.finalOrigin)->visible());
    EXPECT_EQ(map->getPlaceButton(KAVMap::PLACE_SHIP)->visible(), t.shipButton);
    // There are eight figures for seven places. The eighth is no destination, so it must stay
    // hidden after every trip.
    for (int n = 1; n <= 8; ++n) {
      if (n == t.finalOrigin) continue;
      EXPECT_FALSE(map->getExplorer(n)->visible()) << "figure " << n;
    }
    EXPECT_FALSE(map->getWalker("R")->visible());
    EXPECT_FALSE(map->getWalker("L")->visible());
  }
}

TEST_F(KAVMapTest, WalkersWrapAndStopOnlyAtTheDestination) {
  struct Walk {
    int from, to;
    const char* walker;
    int firstFrame, lastFrame;
    bool passesMarket;
  };
  // Walker frames run from 1 to 360 and start again. Lake to river sets off from 266, is first
  // seen at 267, passes the market's frame 360 and goes on through 1 to 97. From the market the
  // walker leaves 360 itself, so its first frame seen is 360 % 360 + 1 = 1.
  const Walk walks[] = {{4, 1, "R", 360, 133, false}, {3, 5, "R", 266, 97, true}, {4, 3, "L", 360, 94, false}};
  for (const auto& w : walks) {
    SCOPED_TRACE(testing::Message() << w.from << " -> " << w.to);
    map->show();
    standAt(w.from);
    clickPlace(w.to);
    std::vector<int> frames;
    while (map->isThePlayerWalking()) {
      loop->tick();
      auto walker = map->getWalker(w.walker);
      // The walk also counts ticks in which no walker is on show, so hidden ones are left out.
      if (walker->visible()) frames.push_back(walker->currentFrame());
      ASSERT_FALSE(map->getWalker(std::string(w.walker) == "R" ? "L" : "R")->visible());
    }
    // Guards front(), back() and begin() + 1 below, none of which is valid on an empty list.
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), w.firstFrame % 360 + 1) << "one tick after it set off from " << w.firstFrame;
    EXPECT_EQ(frames.back(), w.lastFrame);
    EXPECT_NE(std::find(frames.begin(), frames.end(), 1), frames.end()) << "wraps through frame 1";
    EXPECT_EQ(std::find(frames.begin() + 1, frames.end(), 360) != frames.end(), w.passesMarket);
    EXPECT_EQ(events.size(), 1u);
  }
}

TEST_F(KAVMapTest, LakeToShipShowsNoWalkerOnTheLastLeg) {
  standAt(KAVMap::PLACE_LAKE);
  clickPlace(KAVMap::PLACE_SHIP);
  bool sawBeachSave = false;
  while (map->isThePlayerWalking()) {
    loop->tick();
    // The log equals exactly {1} only between the beach stop and the ship, where it becomes {1,
    // 7}. The flag keeps the walker checks on for the rest of the trip.
    if (!sawBeachSave && services->savedOrigins() == std::vector<int>{1}) {
      sawBeachSave = true;
      // From the beach stop on, the leg to the ship has no walker and no beach figure.
      EXPECT_FALSE(map->getExplorer(KAVMap::PLACE_BEACH)->visible());
    }
    if (sawBeachSave) {
      EXPECT_FALSE(map->getWalker("R")->visible());
      EXPECT_FALSE(map->getWalker("L")->visible());
    }
  }
  EXPECT_TRUE(sawBeachSave);
  EXPECT_EQ(events, std::vector<std::string>{"GO_TO_SHIP"});
}

TEST_F(KAVMapTest, RiverArrivalWaitsForTheLastFrame) {
  standAt(KAVMap::PLACE_MARKET);
  clickPlace(KAVMap::PLACE_RIVER);
  auto river = map->getExplorer(KAVMap::PLACE_RIVER);
  int lastSeen = 0;
  while (map->isThePlayerWalking()) {
    // Read before the tick, because the tick that ends the trip also puts the figure on its
    // standing frame. Read afterwards, that frame would replace the last one played.
    if (river->visible()) lastSeen = river->currentFrame();
    loop->tick();
  }
  EXPECT_EQ(lastSeen, river->totalFrames());
  // Two frames before the one a redraw uses, which is half the total plus 1: the trips table has
  // 19 for the river, where initKAVMap() gives 21.
  EXPECT_EQ(river->currentFrame(), river->totalFrames() / 2 - 1);
}

TEST_F(KAVMapTest, BlockerTakesClicksDuringATripAndUntilThePlaceOpens) {
  standAt(KAVMap::PLACE_MARKET);
  clickPlace(KAVMap::PLACE_LAKE);
  ASSERT_TRUE(map->isThePlayerWalking());
  EXPECT_TRUE(map->isAlphaBlockerShown());
  loop->ticks(10);
  clickPlace(KAVMap::PLACE_EQUISHOP);
  runTrip();
  EXPECT_EQ(events, std::vector<std::string>{"GO_TO_LAKE"});
  // Arrived: the shell has not opened the lake yet, so another click does nothing.
  EXPECT_TRUE(map->isAlphaBlockerShown());
  clickPlace(KAVMap::PLACE_LAKE);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(services->count("drip"), 1);
  // Once hidden and shown again the map takes clicks. The explorer already stands at the lake, so
  // this click sends its event at once, with no trip to run.
  map->hide();
  EXPECT_FALSE(map->isAlphaBlockerShown());
  map->show();
  clickPlace(KAVMap::PLACE_LAKE);
  EXPECT_EQ(events.size(), 2u);
}

// Staying put skips the walk but still saves and sends the event, all within the click.
TEST_F(KAVMapTest, SamePlaceArrivesAtOnce) {
  standAt(KAVMap::PLACE_LIVEWELL);
  clickPlace(KAVMap::PLACE_LIVEWELL);
  EXPECT_FALSE(map->isThePlayerWalking());
  EXPECT_EQ(events, std::vector<std::string>{"GO_TO_LIVEWELL"});
  EXPECT_EQ(services->savedOrigins(), std::vector<int>{6});
}

// No tick runs here, so the tip must go at the click and not on arrival.
TEST_F(KAVMapTest, LakeButtonClosesTheOpenTip) {
  standAt(KAVMap::PLACE_MARKET);
  clickPlace(KAVMap::PLACE_LAKE);
  EXPECT_EQ(services->count("removeTip"), 1);
}

TEST_F(KAVMapTest, LockCoversFollowTheQuestLevel) {
  struct Case {
    int level;
    bool beach, lake, river, ship;  // lock shown
  };
  // The fake opens the river at level 5, the beach at 8 and the ship at 10, so 4 and 5 lie on both
  // sides of the river's bound. It has no rule for the lake, which is open at every level.
  const Case cases[] = {{1, true, false, true, true}, {4, true, false, true, true}, {5, true, false, false, true},
                        {8, false, false, false, true}, {10, false, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Unlocking only ever adds places, so those opened at level 10 in SetUp would still be open at
    // level 1 without this reset.
    DatabaseKAVMap::resetInstance();
    services->level = c.level;
    map->updateAppearance();
    EXPECT_EQ(map->getLockCover(KAVMap::PLACE_BEACH)->visible(), c.beach);
    EXPECT_EQ(map->getLockCover(KAVMap::PLACE_LAKE)->visible(), c.lake);
    EXPECT_EQ(map->getLockCover(KAVMap::PLACE_RIVER)->visible(), c.river);
    EXPECT_EQ(map->getLockCover(KAVMap::PLACE_SHIP)->visible(), c.ship);
  }
}

TEST_F(KAVMapTest, ClickOnALockCoverDoesNothing) {
  DatabaseKAVMap::resetInstance();
  services->level = 1;
  map->updateAppearance();
  // Placed after updateAppearance(), whose unlock call would otherwise be in the log that must be
  // empty.
  standAt(KAVMap::PLACE_MARKET);
  clickAt(*map->getLockCover(KAVMap::PLACE_RIVER));
  EXPECT_FALSE(map->isThePlayerWalking());
  EXPECT_TRUE(services->calls.empty());
  EXPECT_TRUE(events.empty());
}

// Each place's sign, by the label the map's art writes on it.
struct PlaceSign {
  int place;
  const char* label;
};
const PlaceSign SIGNS[] = {{KAVMap::PLACE_BEACH, "BEACH"}, {KAVMap::PLACE_EQUISHOP, "SHOP"},
                           {KAVMap::PLACE_LAKE, "LAKE"},   {KAVMap::PLACE_MARKET, "MARKET"},
                           {KAVMap::PLACE_RIVER, "RIVER"}, {KAVMap::PLACE_LIVEWELL, "LIVE WELL"},
                           {KAVMap::PLACE_SHIP, "SHIP"}};

TEST_F(KAVMapTest, APlacesSignAnswersAsItsPicture) {
  auto clickSign = [&](const char* label) {
    int found = 0;
    for (const auto* t : textfit::textsUnder(*map))
      if (t->text() == label) {
        ++found;
        clickAt(*t);
      }
    // Guards against a label that matches no text, when nothing would have been clicked. A failed
    // ASSERT leaves only this lambda, and the test goes on.
    ASSERT_EQ(found, 1) << "one sign reads " << label;
  };
  for (const auto& sign : SIGNS) {
    SCOPED_TRACE(sign.label);
    // Starts away from the sign's own place so that the click has to begin a walk: the market, or
    // the lake for the market's own sign.
    const int origin = sign.place == KAVMap::PLACE_MARKET ? KAVMap::PLACE_LAKE : KAVMap::PLACE_MARKET;
    // Makes one click from a fixed start and returns what followed. Walking is read before
    // runTrip(), which ends it, and the tuple copies both logs, so the second run's clearing
    // leaves the first result intact.
    auto heard = [&](const std::function<void()>& click) {
      map->show();
      standAt(origin);
      click();
      const bool walking = map->isThePlayerWalking();
      runTrip();
      return std::make_tuple(walking, events, services->calls);
    };
    auto bySign = heard([&] { clickSign(sign.label); });
    auto byPicture = heard([&] { clickPlace(sign.place); });
    EXPECT_EQ(std::get<1>(bySign), std::vector<std::string>{KAVMap::placeEvent(sign.place)});
    EXPECT_TRUE(std::get<0>(bySign));
    EXPECT_EQ(bySign, byPicture);
  }
  // A locked place's sign does nothing, as its lock cover.
  DatabaseKAVMap::resetInstance();
  services->level = 1;
  map->updateAppearance();
  for (const char* label : {"BEACH", "RIVER", "SHIP"}) {
    SCOPED_TRACE(label);
    map->show();
    standAt(KAVMap::PLACE_MARKET);
    clickSign(label);
    EXPECT_FALSE(map->isThePlayerWalking());
    EXPECT_TRUE(services->calls.empty());
    EXPECT_TRUE(events.empty());
  }
}

TEST_F(KAVMapTest, InitStandsTheExplorerAtTheOrigin) {
  for (int place = 1; place <= 7; ++place) {
    SCOPED_TRACE(place);
    standAt(place);
    auto figure = map->getExplorer(place);
    EXPECT_TRUE(figure->visible());
    EXPECT_EQ(figure->currentFrame(), figure->totalFrames() / 2 + 1);
    EXPECT_FALSE(figure->isPlaying());
    EXPECT_FALSE(map->getExplorer(8)->visible());
    EXPECT_EQ(map->getPlaceButton(KAVMap::PLACE_SHIP)->visible(), place != KAVMap::PLACE_SHIP);
    auto& table = DatabaseKAVMap::getInstance();
    // Both walkers are set to the place's frame for their direction while still hidden, and a trip
    // sets off from there: 266 for the right one at the lake.
    EXPECT_EQ(map->getWalker("R")->currentFrame(), table.getPlaceFrame(place, DatabaseKAVMap::RIGHT));
    EXPECT_EQ(map->getWalker("L")->currentFrame(), table.getPlaceFrame(place, DatabaseKAVMap::LEFT));
    EXPECT_FALSE(map->isAlphaBlockerShown());
    EXPECT_TRUE(services->calls.empty()) << "a redraw saves nothing";
  }
}

TEST_F(KAVMapTest, OriginOutsideThePlacesIsRefused) {
  standAt(KAVMap::PLACE_LAKE);
  // 0 and 8 lie just outside the valid 1 to 7. A refused value leaves the explorer at the lake and
  // calls no service.
  for (int bad : {0, 8, -3, 99}) {
    map->setOrigin(bad);
    EXPECT_EQ(map->getOrigin(), KAVMap::PLACE_LAKE);
  }
  EXPECT_TRUE(services->calls.empty());
}

TEST_F(KAVMapTest, StartTakesTheStoredPlaceAndHidesTheVillaButtons) {
  services->origin = KAVMap::PLACE_RIVER;
  // A second map is needed because the fixture's own started before the stored place was changed.
  auto fresh = std::make_shared<KAVMap>();
  stage->addChild(fresh);
  EXPECT_EQ(fresh->getOrigin(), KAVMap::PLACE_RIVER);
  EXPECT_TRUE(fresh->getExplorer(KAVMap::PLACE_RIVER)->visible());
  EXPECT_FALSE(fresh->getChildByName("back_btn")->visible());
  EXPECT_FALSE(fresh->getChildByName("tarvickPromo_btn")->visible());
  // Taking over the stored place must not save it back.
  EXPECT_EQ(services->count("save@5"), 0);
}

}  // namespace

namespace {

// Counts direct children only: a cast that fails gives null and adds 0.
int questPanelsOn(const KAVMap& map) {
  int n = 0;
  for (auto& c : map.children()) n += std::dynamic_pointer_cast<PopUp_QuestManager>(c) != nullptr;
  return n;
}

TEST_F(KAVMapTest, AQuestPanelReplacesTheOpenOneAndAsksForTheLakeTip) {
  map->attachPopUp_QuestManager();
  ASSERT_EQ(questPanelsOn(*map), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<PopUp_QuestManager>(map->getChildAt(map->numChildren() - 1)))
      << "on top of the map, above the blocker";
  map->attachPopUp_QuestManager();
  EXPECT_EQ(questPanelsOn(*map), 1) << "the open panel went at once";
  // The fake logs every request, so two attached panels led to a single one.
  EXPECT_EQ(services->count("tip:10"), 1);
}

}  // namespace
