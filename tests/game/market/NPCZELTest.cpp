/*
 * Tests a park visitor by itself on a bare stage, with no park opened: the figure's frame by
 * direction, walking times, the watchdog for slow service, the purse and removal. The Visitor
 * helper creates one, listens to three of its events and keeps their types in order of arrival, so
 * a test can count the reports. Time moves only through the fixture's tick and seconds, so walks
 * and the watchdog run on game time. Except in the last test, the visitor is on the stage before
 * it is told to walk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ParkFixture.hpp"
#include "game/market/NPCZEL.hpp"

namespace {
// The listeners keep a pointer to this object, so it must not be copied or moved while the visitor
// can still send events.
struct Visitor {
  explicit Visitor(ParkStage& s, double x = 808, double y = 402) : v(std::make_shared<NPCZEL>(x, y, 5)) {
    // Listening starts before the visitor goes on the stage, so an event sent on entering would be
    // recorded too.
    for (const char* type : {NPCZEL::EVENT_REACH_NODE_POSITION,
                             NPCZEL::EVENT_CUSTOMER_HAVE_PROBLEM_IS_TOO_LONG_WAIT_FOR_STAND_SERVICE, NPCZEL::EVENT_REMOVE})
      v->addEventListener(type, [this](rt::Event& e) { events.push_back(e.type()); }, this);
    s.stage->addChild(v);
  }
  int count(const char* type) const { return static_cast<int>(std::count(events.begin(), events.end(), type)); }
  std::shared_ptr<NPCZEL> v;
  std::vector<std::string> events;
};
}  // namespace

// Walking frames are 1 up right, 2 down right, 3 down left and 4 up left; the idle frame is the
// walking frame plus 4. With no frames for straight directions, ties go left and up: from (100,
// 100) to (150, 100) is up right, so 1 and then 5.
TEST(NPCZELTest, FacingFrames) {
  struct Case { double tx, ty; int walkFrame, idleFrame; };
  const Case cases[] = {
      {100, 50, 4, 8},   // straight up: an equal x counts as left
      {100, 150, 3, 7},  // straight down
      {150, 100, 1, 5},  // straight right: an equal y counts as up
      {50, 100, 4, 8},   // straight left
      {150, 150, 2, 6},  // down right
      {50, 150, 3, 7},   // down left
      {150, 50, 1, 5},   // up right
      {50, 50, 4, 8},    // up left
  };
  for (const auto& c : cases) {
    ParkStage park;
    Visitor w(park, 100, 100);
    EXPECT_EQ(w.v->getFigureFrame(), 1);  // a new visitor shows frame 1
    w.v->move(c.tx, c.ty);
    EXPECT_EQ(w.v->getFigureFrame(), c.walkFrame) << c.tx << "," << c.ty;
    // No tick has passed since move, so the visitor still stands at (100, 100) and both directions
    // are measured from there.
    w.v->faceStandToBuyAGood(c.tx, c.ty);
    EXPECT_EQ(w.v->getFigureFrame(), c.idleFrame) << c.tx << "," << c.ty;
  }
}

TEST(NPCZELTest, LegDurationsAtWalkingSpeed) {
  struct Case { double x0, y0, x1, y1, seconds; };
  const Case cases[] = {
      {808, 402, 738, 363, 0.641},  // entry 27 to 25: 80.13 px
      {738, 363, 255, 601, 4.308},  // 25 to the exit 26: 538.45 px
  };
  for (const auto& c : cases) {
    ParkStage park;
    Visitor w(park, c.x0, c.y0);
    w.v->move(c.x1, c.y1);
    int ticks = 0;
    // The limit of 1000 ticks ends the loop if the arrival is never reported.
    while (w.count(NPCZEL::EVENT_REACH_NODE_POSITION) == 0 && ticks < 1000) {
      park.tick();
      ++ticks;
    }
    // A walk ends on the first frame at or after its duration: 0.641 s × 30 = 19.23, so 20 ticks.
    // The 1e-9 keeps a product a hair above a whole number from costing an extra tick.
    EXPECT_EQ(ticks, static_cast<int>(std::ceil(c.seconds * 30 - 1e-9))) << c.seconds;
    EXPECT_DOUBLE_EQ(w.v->x(), c.x1);
    EXPECT_DOUBLE_EQ(w.v->y(), c.y1);
    EXPECT_EQ(w.count(NPCZEL::EVENT_REACH_NODE_POSITION), 1);
  }
}

TEST(NPCZELTest, NewWalkReplacesTheOldOneAndOnlyItsEndIsReported) {
  ParkStage park;
  Visitor w(park, 0, 0);
  w.v->move(100, 0);
  park.seconds(0.4);
  w.v->move(w.v->x(), 100);
  park.seconds(3);
  EXPECT_EQ(w.count(NPCZEL::EVENT_REACH_NODE_POSITION), 1);
  // 0.4 s at 125 px/s is 50 px, half of the first walk. Had that walk gone on beside the second, x
  // would have reached 100.
  EXPECT_NEAR(w.v->x(), 50, 1e-6);
  EXPECT_DOUBLE_EQ(w.v->y(), 100);
}

TEST(NPCZELTest, WatchdogReportsOnceAfterFiveSecondsUnlessCancelled) {
  ParkStage park;
  Visitor w(park);
  w.v->setIsOnTradingProcess(false);  // nothing armed: nothing happens
  w.v->setIsOnTradingProcess(true);
  park.seconds(4.9);
  EXPECT_EQ(w.count(NPCZEL::EVENT_CUSTOMER_HAVE_PROBLEM_IS_TOO_LONG_WAIT_FOR_STAND_SERVICE), 0);
  park.seconds(0.2);
  EXPECT_EQ(w.count(NPCZEL::EVENT_CUSTOMER_HAVE_PROBLEM_IS_TOO_LONG_WAIT_FOR_STAND_SERVICE), 1);
  park.seconds(10);
  EXPECT_EQ(w.count(NPCZEL::EVENT_CUSTOMER_HAVE_PROBLEM_IS_TOO_LONG_WAIT_FOR_STAND_SERVICE), 1);
  // Armed a second time and cancelled after 3 s, so the count has to stay at the 1 from the first
  // round.
  w.v->setIsOnTradingProcess(true);
  park.seconds(3);
  w.v->setIsOnTradingProcess(false);  // served in time
  park.seconds(10);
  EXPECT_EQ(w.count(NPCZEL::EVENT_CUSTOMER_HAVE_PROBLEM_IS_TOO_LONG_WAIT_FOR_STAND_SERVICE), 1);
}

TEST(NPCZELTest, PurseSlotAndRemoval) {
  ParkStage park;
  Visitor w(park);
  EXPECT_EQ(w.v->getMoney(), 20);
  w.v->addMoney(-25);
  EXPECT_EQ(w.v->getMoney(), -5);
  EXPECT_EQ(w.v->getIdPositionStandToBuyGoods(), 0);
  w.v->move(0, 0);
  w.v->setIsOnTradingProcess(true);
  w.v->remove();
  // A second removal must not send a second event.
  w.v->remove();
  // Outlasts both the walk of about 7 s and the 5 s watchdog.
  park.seconds(20);
  ASSERT_EQ(w.events.size(), 1u);  // a removed visitor's walk and watchdog never report
  EXPECT_EQ(w.events[0], NPCZEL::EVENT_REMOVE);
}

// With no stage to walk on, move removes the visitor within the call itself: the count is 1
// without a tick.
TEST(NPCZELTest, VisitorToldToWalkBeforeEnteringThePark) {
  auto v = std::make_shared<NPCZEL>(0, 0, 1);
  int removed = 0;
  v->addEventListener(NPCZEL::EVENT_REMOVE, [&](rt::Event&) { ++removed; }, &removed);
  v->move(10, 10);
  EXPECT_EQ(removed, 1);
}
