// A fish that follows the last pair swims 100-199 px behind it. The trip must not
// end before that fish has had its chance: the scripted player can hook it, a
// player who lets it go still succeeds once it has swum by, and every trip ends
// exactly once. Whether a fish follows the last pair is chance: each case names a
// seed that gives such a trip, and the test checks that it does. Only that fish
// may hold the trip open: every other trip ends as its last pair passes.
#include <gtest/gtest.h>

#include "MinigameTestKit.hpp"

namespace {

class LastPairFish : public MinigameKit {
 protected:
  // Starts the trip of (water, strength, seed) and plays it until its last pair has
  // passed the bait and is clear of its column; true when a fish follows that pair
  // and the bait is still free. chase: in the last tunnel the player readies for it.
  bool reachFishBehindTheLastPair(int env, double s, unsigned seed, bool chase) {
    MathFunctions::seed(seed);
    reports.clear();
    frames = 0;
    start(env, s);
    startRunning();
    return playToTheLastPair(chase);
  }

  bool playToTheLastPair(bool chase) {
    const int n = game->getNumberOfBarriers();
    bool followed = false;
    auto lastX = [this] { return game->getBarrier(game->getNumberOfBarrier() - 1)->x(); };
    while (reports.empty() && frames < 9000 &&
           (game->getNumberOfPassedBarrier() < 2 * n || (game->getNumberOfBarrier() > 0 && lastX() > 60))) {
      const int attached = game->getNumberOfAttachedBarriers();
      if (minigame_player::wantsTap(*game, chase && attached == n)) tap();
      tick();
      // A fish built with the pair enters at x 1000 + R(100) and has moved once.
      if (attached < n && game->getNumberOfAttachedBarriers() == n) {
        const int count = game->getNumberOfFlappyFish();
        followed = count > 0 && game->getFlappyFish(count - 1)->x() >= 995;
      }
    }
    if (!followed || !reports.empty() || !bait()->isAvailable()) return false;
    follower = game->getFlappyFish(game->getNumberOfFlappyFish() - 1);
    return true;
  }

  void tickFor(int n) {
    for (int i = 0; i < n; ++i) tick();
  }

  std::shared_ptr<FlappyFish> follower;
};

struct Case {
  int env;
  double strength;
  unsigned hookSeed, passSeed;  // trips in which the player hooks it, or it can pass high above
};
constexpr Case kCases[] = {{1, 0, 1, 2},  {1, 1, 7, 2},    {2, 0, 7, 5},   {2, 1, 1, 1},
                           {3, 0, 3, 7},  {3, 1, 13, 23},  {4, 0, 77, 27}, {4, 1, 250, 38}};

// Before the mend no trip could ever land this fish: the trip ended first.
TEST_F(LastPairFish, ScriptedPlayerHooksTheFishBehindTheLastPair) {
  for (Case c : kCases) {
    SCOPED_TRACE(testing::Message() << "water " << c.env << " strength " << c.strength);
    loadout(0, 5, 4);
    ASSERT_TRUE(reachFishBehindTheLastPair(c.env, c.strength, c.hookSeed, true));
    const int id = follower->getIdTypeOfFish();
    playUntilReported();
    tickFor(90);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (TripReport{c.env, id, 1, false}));  // no radar: a normal fish
    EXPECT_EQ(game->getNumberOfPassedBarrier(), 2 * game->getNumberOfBarriers());
    game->remove();
  }
}

// The bait keeps to the top while the fish swims low: the trip succeeds without
// it, once, as soon as the fish has passed the bait and not before.
TEST_F(LastPairFish, FishThatSwimsByEndsTheTripOnceItHasPassed) {
  for (Case c : kCases) {
    SCOPED_TRACE(testing::Message() << "water " << c.env << " strength " << c.strength);
    loadout(0, 5, 4);
    ASSERT_TRUE(reachFishBehindTheLastPair(c.env, c.strength, c.passSeed, false));
    ASSERT_GT(follower->getHitBox().y, 200);
    ASSERT_LT(bait()->getHitBox().bottom(), follower->getHitBox().y - 40);
    while (reports.empty() && frames < 9000) {
      auto b = bait();
      if (b->y() + b->speed + b->getWeight() > 30) tap();
      tick();
      if (reports.empty()) {
        // Still waiting only while the fish has not passed the bait.
        // (A fish that swims past in a frame's last step is seen in the next frame.)
        EXPECT_GT(follower->getHitBox().right() + FlappyFish::speed, bait()->getHitBox().x);
      }
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (TripReport{c.env, -1, -1, false}));
    EXPECT_LE(follower->getHitBox().right(), bait()->getHitBox().x);
    tickFor(90);
    EXPECT_EQ(reports.size(), 1u);
    game->remove();
  }
}

// Letting the bait drop while the fish is still coming breaks the line: one report
// of a line break, 2 s later, and no success besides.
TEST_F(LastPairFish, LineBreakWhileWaitingForTheFishReportsOnce) {
  for (Case c : {Case{1, 0, 1, 0}, Case{4, 1, 24, 0}}) {
    SCOPED_TRACE(testing::Message() << "water " << c.env);
    loadout(0, 5, 4);
    ASSERT_TRUE(reachFishBehindTheLastPair(c.env, c.strength, c.hookSeed, false));
    bait()->speed = 40;  // dropped: out of the bottom within a few frames
    tickFor(110);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].env, c.env);
    EXPECT_EQ(reports[0].fish, -1);  // a line break, lost fish or not
    game->remove();
  }
}

// What a trip looks like in the frame its last pair passes the bait.
struct Passing {
  bool reached = false;        // the pair passed before the line broke
  bool baitWasFree = false;    // nothing was on the hook as the frame began
  bool fishTrails = false;     // a swimming fish is behind the pair
  bool lineBroke = false;      // in that very frame
  int frame = 0;
};

class WhichFishHolds : public LastPairFish {
 protected:
  // Plays the trip threading the tunnels and letting every fish go, up to the
  // frame in which its last pair passes the bait.
  Passing playToThePassingOfTheLastPair() {
    Passing p;
    const int n = game->getNumberOfBarriers();
    std::shared_ptr<Barrier> last;
    while (reports.empty() && frames < 9000 && !game->isGamePaused() && bait()) {
      p.baitWasFree = bait()->isAvailable();
      if (minigame_player::wantsTap(*game, false)) tap();
      tick();
      if (!last && game->getNumberOfAttachedBarriers() == n) last = game->getBarrier(game->getNumberOfBarrier() - 1);
      if (last && last->x() < 80) {  // the bait hangs at x 80
        p.reached = true;
        p.frame = frames;
        p.lineBroke = reports.empty() && game->isGamePaused();
        for (int i = 0; i < game->getNumberOfFlappyFish(); ++i) p.fishTrails |= game->getFlappyFish(i)->x() > last->x();
        return p;
      }
    }
    return p;
  }
};

// Once the last pair has passed, only a fish that is behind it may keep the trip
// open. An earlier pair's fish can still overlap the bait's column then (pairs
// come 225 px apart on the ocean) and holds nothing: the success comes on the
// frame the pair passes, and the step ends there, with no line break after it.
TEST_F(WhichFishHolds, OnlyAFishBehindTheLastPairKeepsTheTripOpen) {
  int onTime = 0, held = 0;
  for (int env = 1; env <= 4; ++env) {
    for (int radar : {0, 3}) {
      for (unsigned seed = 1; seed <= 125; ++seed) {
        SCOPED_TRACE(testing::Message() << "water " << env << " radar " << radar << " seed " << seed);
        MathFunctions::seed(seed);
        reports.clear();
        loadout(radar, 5, 1);
        start(env, 0);
        startRunning();
        frames = 0;
        const Passing p = playToThePassingOfTheLastPair();
        if (p.reached && p.baitWasFree && !p.lineBroke) {
          if (p.fishTrails) {
            EXPECT_TRUE(reports.empty()) << "the trip waits for the fish behind the last pair";
            ++held;
          } else {
            EXPECT_EQ(reports.size(), 1u) << "the success is due in the frame the last pair passed";
            if (!reports.empty()) {
              EXPECT_EQ(reports[0], (TripReport{env, -1, -1, false}));
              EXPECT_EQ(reports[0].frame, p.frame);
            }
            ++onTime;
          }
        }
        game->remove();
        host.stage().removeChild(game.get());  // as the shell does: the stage stays small
      }
    }
  }
  // Both kinds of trip came up (at the lake every pair has its fish).
  EXPECT_GT(onTime, 0);
  EXPECT_GT(held, 0);
}

// A trip in which a fish of the pair before the last still overlaps the bait's
// column as the last pair passes: the success is due on that frame.
TEST_F(WhichFishHolds, OceanTripWithAnEarlierFishInTheColumnSucceedsOnTime) {
  MathFunctions::seed(32);
  loadout(0, 5, 1);
  start(4, 0);
  startRunning();
  frames = 0;
  const Passing p = playToThePassingOfTheLastPair();
  ASSERT_TRUE(p.reached && p.baitWasFree && !p.lineBroke && !p.fishTrails);
  EXPECT_EQ(p.frame, 5 * 45 + 164);
  ASSERT_GT(game->getNumberOfFlappyFish(), 0);
  EXPECT_GT(game->getFlappyFish(game->getNumberOfFlappyFish() - 1)->getHitBox().right(), bait()->getHitBox().x);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], (TripReport{4, -1, -1, false}));
  EXPECT_EQ(reports[0].frame, p.frame);
}

}  // namespace
