// The trip succeeds in the frame its last pair passes the bait, whatever fish
// swims behind that pair: such a fish is still 100 px or more further right and
// can never be hooked. The success ends the frame's step. A bait that touches
// the last lower barrier in that same frame breaks the line instead.
#include <gtest/gtest.h>

#include <vector>

#include "MinigameTestKit.hpp"

namespace {

class LastPair : public MinigameKit {
 protected:
  // Starts the trip of a weak throw and plays it, threading the tunnels and
  // letting every fish go, until the next frame is the one in which its last
  // pair passes the bait; false when the trip ended before.
  bool playToTheFrameBeforeThePass(int env, int radar, unsigned seed) {
    MathFunctions::seed(seed);
    reports.clear();
    loadout(radar, 5, 1);
    start(env, 0);
    startRunning();
    frames = 0;
    const int n = game->getNumberOfBarriers();
    while (reports.empty() && !game->isGamePaused() && bait() && frames < 9000) {
      if (game->getNumberOfAttachedBarriers() == n) {
        last = game->getBarrier(game->getNumberOfBarrier() - 1);  // the lower one, built second
        if (last->x() - Barrier::speed < bait()->x()) return true;
      }
      if (minigame_player::wantsTap(*game, false)) tap();
      tick();
    }
    return false;
  }

  std::vector<double> fishX() const {
    std::vector<double> xs;
    for (int i = 0; i < game->getNumberOfFlappyFish(); ++i) xs.push_back(game->getFlappyFish(i)->x());
    return xs;
  }
  bool fishBehindTheLastPair() const {
    for (double x : fishX())
      if (x > last->x()) return true;
    return false;
  }
  double backgroundX() const { return game->getChildByName("background2_mc")->x(); }

  // As the shell does: the stage keeps only the trip in play.
  void drop() {
    game->remove();
    host.stage().removeChild(game.get());
  }

  std::shared_ptr<Barrier> last;
};

// Over the four waters, without and with monsters: whether the bait is free or
// holds a fish, whatever swims behind the last pair, the success is reported in
// the frame that pair passes, and nothing moves after it in that frame.
TEST_F(LastPair, TripSucceedsOnTheFrameTheLastPairPasses) {
  int freeWithAFishBehind = 0;
  for (int env = 1; env <= 4; ++env) {
    for (int radar : {0, 3}) {
      for (unsigned seed = 1; seed <= 125; ++seed) {
        SCOPED_TRACE(testing::Message() << "water " << env << " radar " << radar << " seed " << seed);
        if (!playToTheFrameBeforeThePass(env, radar, seed)) {
          drop();
          continue;
        }
        const bool free = bait()->isAvailable(), behind = fishBehindTheLastPair();
        const TripReport due{env, bait()->getIdFish(), bait()->getIdSizeOfTheFish(), false, 0};
        const std::vector<double> fishBefore = fishX();
        const double backgroundBefore = backgroundX();
        if (minigame_player::wantsTap(*game, false)) tap();
        tick();
        if (reports.empty() && game->isGamePaused()) {  // the bait touched the last barriers
          drop();
          continue;
        }
        ASSERT_EQ(reports.size(), 1u) << (behind ? "a fish swims behind the last pair" : "");
        EXPECT_EQ(reports[0], due);
        EXPECT_EQ(reports[0].frame, frames);
        EXPECT_EQ(game->getNumberOfPassedBarrier(), 2 * game->getNumberOfBarriers());
        EXPECT_EQ(fishX(), fishBefore);
        EXPECT_EQ(backgroundX(), backgroundBefore);
        for (double x : fishX()) {
          if (x > last->x()) {
            EXPECT_GE(x - last->x(), 100);
          }
        }
        freeWithAFishBehind += free && behind;
        drop();
      }
    }
  }
  EXPECT_GT(freeWithAFishBehind, 0);  // at the lake every pair has its fish
}

// In the frame the last pair passes, the bait on its lower barrier breaks the
// line: the upper barrier has passed, the lower one has not, and the one report
// is the line break's, 2 s later.
TEST_F(LastPair, BaitOnTheLastLowerBarrierAsItPassesBreaksTheLine) {
  int broken = 0;
  for (int env = 1; env <= 4; ++env) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(testing::Message() << "water " << env << " seed " << seed);
      if (!playToTheFrameBeforeThePass(env, 0, seed)) {
        drop();
        continue;
      }
      const bool hadFish = bait()->isAFish();
      bait()->setY(last->y() + 5);
      hold();
      tick();
      EXPECT_TRUE(game->isGamePaused());
      EXPECT_TRUE(reports.empty());
      EXPECT_EQ(game->getNumberOfPassedBarrier(), 2 * game->getNumberOfBarriers() - 1);
      const int brokeOn = frames;
      tick(90);
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_EQ(reports[0], (TripReport{env, -1, -1, hadFish, 0}));
      EXPECT_EQ(reports[0].frame, brokeOn + 59);  // the message's 2 s
      ++broken;
      drop();
    }
  }
  EXPECT_GT(broken, 0);
}

// A lake trip of one pair has one fish, and it swims behind that pair. Here it
// swims at a height inside the tunnel, and the player goes for it with the bait
// that holds a height best (the heaviest, its taps the shortest), on the
// strongest rod: the bait meets the pass level with the fish, yet the trip
// succeeds first and lands nothing. A line break goes its own way (its
// message, then the report 2 s later) and never passes for such a trip.
TEST_F(LastPair, LakeTripOfOnePairLandsNoFish) {
  constexpr int METAL_JIG = 4, JARVIS_ROD = 4;
  int succeeded = 0;
  for (int radar : {0, 3}) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(testing::Message() << "radar " << radar << " seed " << seed);
      MathFunctions::seed(seed);
      reports.clear();
      loadout(radar, METAL_JIG, JARVIS_ROD);
      start(1, 0);
      ASSERT_EQ(game->getNumberOfBarriers(), 1);
      ASSERT_EQ(game->getArrayOfIdFishToAttach().size(), 1u);
      frames = 0;
      startRunning();
      int brokeOn = -1, endedOn = -1;
      bool placed = false;
      while (reports.empty() && frames < 4000) {
        playFrame();
        if (!placed && game->getNumberOfFlappyFish() == 1) {
          // From the tunnel's upper part to its lower one, as the seed goes.
          const double top = game->getBarrier(0)->y() + game->getBarrier(0)->getDrawnHeight();
          game->getFlappyFish()->setY(top + 30 + (seed % 4) * 30);
          placed = true;
        }
        if (endedOn < 0 && game->isGamePaused()) endedOn = frames;
        for (int i = 0; brokeOn < 0 && i < game->getNumberOfFishOnScene(); ++i)
          if (game->getFishOnScene(i)->idMessage == FishOnScene::ID_MESSAGE_LINE_BREAK) brokeOn = frames;
      }
      ASSERT_TRUE(placed);
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_EQ(reports[0], (TripReport{1, -1, -1, false, 0}));
      if (brokeOn >= 0) {
        EXPECT_EQ(reports[0].frame, brokeOn + 59) << "a line break reports after its message";
        EXPECT_LT(game->getNumberOfPassedBarrier(), 2);
      } else {
        EXPECT_EQ(game->getNumberOfPassedBarrier(), 2);
        EXPECT_EQ(reports[0].frame, endedOn) << "a success reports at once";
        const rt::Rect fish = game->getFlappyFish()->getHitBox(), hook = bait()->getHitBox();
        EXPECT_TRUE(hook.y < fish.y + fish.height && fish.y < hook.y + hook.height)
            << "the bait at " << hook.y << ".." << hook.y + hook.height << ", the fish at " << fish.y << ".."
            << fish.y + fish.height;
        ++succeeded;
      }
      drop();
    }
  }
  EXPECT_GT(succeeded, 0);
}

// A fish of the pair before the last still overlaps the bait's column as the
// last pair passes (pairs come 225 px apart on the ocean): the success is due on
// that frame all the same.
TEST_F(LastPair, OceanTripWithAnEarlierFishInTheColumnSucceedsOnTime) {
  ASSERT_TRUE(playToTheFrameBeforeThePass(4, 0, 32));
  ASSERT_TRUE(bait()->isAvailable());
  ASSERT_FALSE(fishBehindTheLastPair());
  ASSERT_GT(game->getNumberOfFlappyFish(), 0);
  if (minigame_player::wantsTap(*game, false)) tap();
  tick();
  EXPECT_EQ(frames, 5 * 45 + 164);
  EXPECT_GT(game->getFlappyFish(game->getNumberOfFlappyFish() - 1)->getHitBox().right(), bait()->getHitBox().x);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], (TripReport{4, -1, -1, false, 0}));
  EXPECT_EQ(reports[0].frame, frames);
}

}  // namespace
