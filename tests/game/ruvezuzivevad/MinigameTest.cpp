#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "MinigameTestKit.hpp"
#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "game/ruvezuzivevad/KelpBackground.hpp"

namespace {

using Trip = MinigameKit;

// Pairs B x (1 + 3 s) to the nearest whole (a half upwards), fish N / k.
TEST_F(Trip, PairsAndFishByWaterAndThrowStrength) {
  struct Case {
    int env;
    double s;
    int pairs, fish;
  };
  for (Case c : {Case{1, 0, 1, 1}, Case{1, 0.5, 3, 3}, Case{1, 1, 4, 4}, Case{2, 0.25, 4, 2}, Case{2, 1, 8, 4},
                 Case{3, 0, 3, 1}, Case{3, 1, 12, 4}, Case{4, 0, 5, 1}, Case{4, 1, 20, 6}}) {
    auto& g = start(c.env, c.s);
    EXPECT_EQ(g.getNumberOfBarriers(), c.pairs) << c.env << " " << c.s;
    EXPECT_EQ(static_cast<int>(g.getArrayOfIdFishToAttach().size()), c.fish) << c.env << " " << c.s;
    EXPECT_EQ(g.getTotalDistance(), RuvezuZivevadManager::ARRAY_OF_DELAY_TO_CALL_BARRIER[c.env] * 5.0 * (c.pairs - 1) + 520);
    game->remove();
  }
}

TEST(TripPools, SpeciesPoolsPerWater) {
  struct Case {
    int env;
    std::map<int, int> counts;
  };
  for (const Case& c : {Case{1, {{3, 6}, {10, 6}, {14, 6}, {15, 6}, {18, 6}}},
                        Case{2, {{1, 3}, {5, 6}, {8, 6}, {16, 3}, {17, 6}}},
                        Case{3, {{6, 6}, {11, 3}, {12, 6}, {13, 6}, {20, 6}}},
                        Case{4, {{2, 3}, {4, 6}, {7, 1}, {9, 1}, {19, 1}}}}) {
    std::map<int, int> got;
    for (int id : RuvezuZivevadManager::getSpeciesPool(c.env)) ++got[id];
    EXPECT_EQ(got, c.counts) << c.env;
  }
}

// Without a tap the bait sinks 16.5, 15, ... 6, then 4.5 px a frame from y -10,
// and is out (y 503) on frame 102; the line break is reported 2 s later, once.
TEST_F(Trip, UntouchedBaitFallsOutOnFrame102) {
  start(2, 0.5);
  EXPECT_DOUBLE_EQ(bait()->y(), -10);
  tick(9);
  EXPECT_DOUBLE_EQ(bait()->y(), 84.5);
  tick(92);
  EXPECT_DOUBLE_EQ(bait()->y(), 498.5);
  EXPECT_EQ(game->getNumberOfBait(), 1);
  tick(1);
  EXPECT_EQ(game->getNumberOfBait(), 0);
  ASSERT_EQ(game->getNumberOfFishOnScene(), 1);
  EXPECT_EQ(game->getFishOnScene()->idMessage, FishOnScene::ID_MESSAGE_LINE_BREAK);
  // The message's 2 s count from the frame it came in.
  tick(58);
  EXPECT_TRUE(reports.empty());
  tick(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], (TripReport{2, -1, -1, false}));
  tick(120);
  EXPECT_EQ(reports.size(), 1u);
}

// A tap replaces the speed by the bait's rise speed; its mass pulls it back.
TEST_F(Trip, RisePerTapForEachBait) {
  struct Case {
    int bait;
    double rise;
    int framesToTop;
  };
  for (Case c : {Case{1, 38.75, 10}, Case{2, 82.5, 11}, Case{3, 150.5, 14}, Case{4, 20, 4}, Case{5, 95, 19}}) {
    loadout(0, c.bait, 1);
    start(1, 0);
    tick(30);
    double before = bait()->y();
    tap();
    double highest = before;
    int topFrame = 0;
    for (int f = 1; f <= 20; ++f) {
      tick();
      if (bait()->y() < highest - 1e-9) {
        highest = bait()->y();
        topFrame = f;
      }
    }
    EXPECT_NEAR(before - highest, c.rise, 1e-9) << c.bait;
    EXPECT_EQ(topFrame, c.framesToTop) << c.bait;
    EXPECT_TRUE(sound->count("Drip") >= 1);
    game->remove();
  }
}

// The first pair comes on the D-th running frame at x 900 and is past the bait
// (x below 80) 164 frames later; the last pair's passing is the success, also at
// the lake, where a fish follows every pair.
TEST_F(Trip, PerfectRunSucceedsOnTheFrameTheLastPairPasses) {
  struct Case {
    int env;
    double s;
    int frame;
  };
  for (Case c : {Case{1, 0, 1 * 100 + 164}, Case{2, 0, 2 * 75 + 164}, Case{3, 0, 3 * 60 + 164},
                 Case{4, 0, 5 * 45 + 164}}) {
    reports.clear();
    start(c.env, c.s);
    startRunning();
    frames = 0;
    playUntilReported();
    ASSERT_EQ(reports.size(), 1u) << c.env;
    EXPECT_EQ(reports[0].frame, c.frame) << c.env;
    EXPECT_FALSE(reports[0].lost);
    EXPECT_EQ(game->getNumberOfPassedBarrier(), 2 * game->getNumberOfBarriers());
    game->remove();
  }
}

// A lower barrier is hit below its top edge; an upper one closer than its drawn
// height less half the width of what hangs on the line; only within 20 px in x.
TEST_F(Trip, CollisionWithEachKindOfBarrier) {
  struct Case {
    const char* what;
    int barrier;
    double barrierX, dy;  // barrier y = bait y + dy (lower) or bait y - 440 + dy (upper)
    bool breaks;
  };
  const double half = art::minigame::baitSize(5).width / 2;
  for (Case c : {Case{"lower, bait below its top", 12, 85, -1, true},
                 Case{"lower, bait on its top edge", 12, 85, 0, false},
                 Case{"lower, 20 px aside", 12, 105, -1, false},
                 Case{"lower, 19 px aside", 12, 104, -1, true},
                 Case{"upper, bait inside the margin", 17, 85, half + 1, true},
                 Case{"upper, bait on the margin", 17, 85, half, false},
                 Case{"upper, bait below the margin", 17, 85, half - 1, false}}) {
    reports.clear();
    start(3, 0.5);
    startRunning();
    hold();
    tick();
    const double y = bait()->y();
    double barrierY = Barrier::isUpperBarrier(c.barrier) ? y - 440 + c.dy : y + c.dy;
    game->attachBarrier(c.barrierX, barrierY, c.barrier);
    hold();
    tick();
    EXPECT_EQ(game->isGamePaused(), c.breaks) << c.what;
    if (c.breaks) {
      tick(60);
      EXPECT_EQ(reports.size(), 1u) << c.what;
    }
    game->remove();
  }
}

// Hooking replaces the bait's weight by W x (1 - P) x 2 x SizeId and its rise by -10.
TEST_F(Trip, HookedFishWeighsOnTheBait) {
  struct Case {
    int fish, size, rod;
    double weight;
  };
  for (Case c : {Case{3, 1, 1, 1.0}, Case{7, 2, 1, 10.4}, Case{7, 2, 4, 3.12}, Case{15, 2, 2, 1.25 * 0.65 * 4}}) {
    loadout(0, 3, c.rod);
    start(1, 1);
    startRunning();
    hold();
    tick();
    sound->log.clear();
    game->attachBarrier(700, 300, 2);  // hooking is tested while a barrier is on screen
    game->attachFlappyFish(bait()->x() + 5, bait()->y(), c.fish, c.size);
    hold();
    tick();
    EXPECT_EQ(game->getNumberOfFlappyFish(), 0) << c.fish;
    EXPECT_EQ(bait()->getIdFish(), c.fish);
    EXPECT_EQ(bait()->getIdSizeOfTheFish(), c.size);
    EXPECT_NEAR(bait()->getWeight(), c.weight, 1e-9);
    EXPECT_EQ(bait()->floatSpeed, Bait::DEFAULT_FLOAT_SPEED);
    EXPECT_FALSE(bait()->isAvailable());
    EXPECT_EQ(sound->log, (std::vector<std::string>{"Notification", "stopAll", "BGM_GotFish"}));
    ASSERT_EQ(game->getNumberOfFishOnScene(), 1);
    EXPECT_EQ(game->getFishOnScene()->idMessage, FishOnScene::ID_MESSAGE_FISH_ON);
    // A second fish in reach is not hooked.
    game->attachFlappyFish(bait()->x() + 5, bait()->y(), 10, 1);
    hold();
    tick();
    EXPECT_EQ(game->getNumberOfFlappyFish(), 1);
    EXPECT_EQ(bait()->getIdFish(), c.fish);
    game->remove();
  }
}

// Radar 0: no monsters; 1: monsters at the lake and river only; 2: never for
// species 7 and 9; 3: for every species. Allowed monsters come half the time.
TEST_F(Trip, RadarDecidesWhichFishMayBeMonsters) {
  for (int radar = 0; radar <= 3; ++radar) {
    for (int env = 1; env <= 4; ++env) {
      loadout(radar, 5, 1);
      std::map<int, std::pair<int, int>> normalAndMonster;
      for (int trip = 0; trip < 40; ++trip) {
        start(env, 1);
        for (int i = 0; i < 20; ++i) game->attachNewBarrier();
        for (int i = 0; i < game->getNumberOfFlappyFish(); ++i) {
          auto f = game->getFlappyFish(i);
          (f->getIdSize() == 2 ? normalAndMonster[f->getIdTypeOfFish()].second
                               : normalAndMonster[f->getIdTypeOfFish()].first)++;
        }
        game->remove();
      }
      for (auto& [fish, counts] : normalAndMonster) {
        bool allowed = radar == 3 || (radar == 2 && fish != 7 && fish != 9) || (radar == 1 && env <= 2);
        SCOPED_TRACE("radar " + std::to_string(radar) + " fish " + std::to_string(fish));
        if (!allowed) {
          EXPECT_EQ(counts.second, 0);
        } else if (counts.first + counts.second >= 20) {
          EXPECT_GT(counts.second, 0);
        }
      }
    }
  }
}

// A fish goes on the far side of the next pair's tunnel, 100..199 px behind the
// pair just built; a height of 460 or more becomes 420.
TEST_F(Trip, SwimmingFishFollowThePairAtTheNextPairsBarrier) {
  std::set<int> species;
  for (int trip = 0; trip < 30; ++trip) {
    start(1, 1);
    for (int i = 0; i < 4; ++i) {
      int u = game->getUpperLength();
      int before = game->getNumberOfFlappyFish();
      game->attachNewBarrier();
      ASSERT_EQ(game->getNumberOfFlappyFish(), before + 1);  // every lake pair brings a fish
      auto f = game->getFlappyFish(before);
      species.insert(f->getIdTypeOfFish());
      (void)u;
      int next = game->getUpperLength();
      EXPECT_GE(f->x(), 1000);
      EXPECT_LT(f->x(), 1100);
      if (next >= 17) {
        EXPECT_GE(f->y(), 60);
        EXPECT_LE(f->y(), 10 * next - 61);
      } else {
        EXPECT_TRUE(f->y() == 420 || (f->y() >= 10 * next + 230 && f->y() < 460)) << f->y();
      }
    }
    EXPECT_EQ(game->getNumberOfBarrier(), 8);
    game->attachNewBarrier();
    EXPECT_EQ(game->getNumberOfBarrier(), 8);  // no more than N pairs
    game->remove();
  }
  EXPECT_EQ(species, (std::set<int>{3, 10, 14, 15, 18}));
}

// Barrier art numbers stay in the water's block: 1..4 lower, 6..9 upper.
TEST_F(Trip, BarriersUseTheirWatersArtOnly) {
  for (int env = 1; env <= 4; ++env) {
    std::map<int, int> seen;
    for (int trip = 0; trip < 25; ++trip) {
      start(env, 1);
      for (int i = 0; i < 20; ++i) game->attachNewBarrier();
      for (int i = 0; i < game->getNumberOfBarrier(); ++i) {
        auto b = game->getBarrier(i);
        ++seen[b->getIdTypeBarrier()];
        EXPECT_EQ(b->isUpperBarrier(), i % 2 == 0);
        EXPECT_EQ(b->getBarrierMc() != nullptr, true);
      }
      game->remove();
    }
    std::set<int> numbers;
    for (auto& [n, count] : seen) numbers.insert(n);
    int block = (env - 1) * 10;
    EXPECT_EQ(numbers, (std::set<int>{block + 1, block + 2, block + 3, block + 4, block + 6, block + 7, block + 8,
                                      block + 9}));
  }
}

// Two endings in one frame still make one report: a collision with the last
// pair's lower barrier as that pair passes, or a collision while falling out.
TEST_F(Trip, OneReportWhateverHappensInTheSameFrame) {
  struct Case {
    const char* what;
    double baitY;
  };
  for (Case c : {Case{"collision as the last pair passes", 300}, Case{"collision while falling out", 505}}) {
    reports.clear();
    start(1, 0);  // one pair
    startRunning();
    hold();
    tick();
    bait()->setY(c.baitY);
    game->attachBarrier(80, -300, 6);             // passes this frame
    game->attachBarrier(80, c.baitY - 50, 1);     // hit this frame
    hold();
    tick();
    const int endFrame = frames;
    EXPECT_TRUE(game->isGamePaused()) << c.what;
    EXPECT_EQ(game->getNumberOfBait(), 1) << c.what;  // the step stopped at the collision
    tick(200);
    ASSERT_EQ(reports.size(), 1u) << c.what;
    EXPECT_EQ(reports[0], (TripReport{1, -1, -1, false})) << c.what;
    EXPECT_EQ(reports[0].frame, endFrame + 59) << c.what;  // the message's 2 s
    game->remove();
  }
}

// A new message replaces the one on screen and keeps its own 2 s.
TEST_F(Trip, MessageReplacedLeavesOneThatGoesOnItsOwnTime) {
  start(1, 1);
  game->attachFishOnScene(FishOnScene::ID_MESSAGE_FISH_ON);
  tick(30);
  game->attachFishOnScene(FishOnScene::ID_MESSAGE_LINE_BREAK);
  ASSERT_EQ(game->getNumberOfFishOnScene(), 1);
  EXPECT_EQ(game->getFishOnScene()->idMessage, FishOnScene::ID_MESSAGE_LINE_BREAK);
  tick(59);
  EXPECT_EQ(game->getNumberOfFishOnScene(), 1);
  tick(1);
  EXPECT_EQ(game->getNumberOfFishOnScene(), 0);
  EXPECT_EQ(game->numChildren(), 4 + 3);  // the drawing (three backgrounds, the glint) and three layers
}

// Line break with a fish on: the fish flies off with the bait, the report says
// it was lost; a fall-out takes the bait away at once, still lost.
TEST_F(Trip, LostFishIsReportedAsLost) {
  for (bool fallOut : {false, true}) {
    reports.clear();
    start(1, 1);
    startRunning();
    hold();
    tick();
    game->attachBarrier(700, 300, 2);
    game->attachFlappyFish(85, bait()->y(), 10, 1);
    hold();
    tick();
    ASSERT_TRUE(bait()->isAFish());
    if (fallOut) {
      bait()->setY(520);
    } else {
      game->attachBarrier(85, bait()->y() - 10, 3);
    }
    hold();
    tick();
    if (fallOut) {
      EXPECT_EQ(game->getNumberOfBait(), 0);
    } else {
      ASSERT_EQ(game->getNumberOfBait(), 1);
      EXPECT_LT(bait()->scaleX(), 0);
      tick(15);
      EXPECT_NEAR(bait()->x(), 80 - 500, 1e-6);
    }
    tick(60);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (TripReport{1, -1, -1, true}));
    game->remove();
  }
}

// The scripted player lands a fish at every water with easy gear (a seed per
// water that gives it a fish it can reach), and loses the line when it stops tapping.
TEST_F(Trip, ScriptedPlayerLandsAFishAtEachWater) {
  struct Case {
    int env;
    double s;
    unsigned seed;
  };
  for (Case c : {Case{1, 1, 8}, Case{2, 1, 8}, Case{3, 1, 7}, Case{4, 0.4, 14}}) {
    MathFunctions::seed(c.seed);
    loadout(0, 5, 4);
    reports.clear();
    start(c.env, c.s);
    startRunning();
    playUntilReported();
    ASSERT_EQ(reports.size(), 1u) << c.env;
    EXPECT_EQ(reports[0].env, c.env);
    EXPECT_EQ(reports[0].size, 1);  // no radar: normal fish only
    EXPECT_FALSE(reports[0].lost);
    EXPECT_EQ(game->getNumberOfPassedBarrier(), 2 * game->getNumberOfBarriers());
    auto pool = RuvezuZivevadManager::getSpeciesPool(c.env);
    EXPECT_NE(std::find(pool.begin(), pool.end(), reports[0].fish), pool.end()) << c.env;
    game->remove();
  }
}

TEST_F(Trip, PlayerWhoStopsTappingBreaksTheLine) {
  start(4, 1);
  startRunning();
  for (int i = 0; i < 300; ++i) playFrame();
  ASSERT_TRUE(reports.empty());
  for (int i = 0; i < 200 && reports.empty(); ++i) tick();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].fish, -1);
}

// A tap above the water does nothing but close the tip; the first trip whose
// tip was never shown pauses a second after set-up and asks for it.
TEST_F(Trip, TapTipPausesTheFirstTrip) {
  for (bool shownBefore : {false, true}) {
    auto main = std::make_shared<TipRecordingMain>();
    main->tipShown = shownBefore;
    start(1, 0);
    double y0 = bait()->y();
    tap();
    EXPECT_FALSE(game->isFishingStarted());
    EXPECT_EQ(main->tipsClosed, 1);
    EXPECT_EQ(sound->count("Drip"), 0);
    (void)y0;
    tick(30);
    if (shownBefore) {
      EXPECT_TRUE(main->tipsAsked.empty());
      EXPECT_FALSE(game->isGamePaused());
    } else {
      EXPECT_EQ(main->tipsAsked, (std::vector<int>{11}));
      EXPECT_TRUE(game->isGamePaused());
      double y = bait()->y();
      tick(40);
      EXPECT_EQ(bait()->y(), y);  // nothing moves while paused
      tap();
      EXPECT_EQ(main->tipsClosed, 2);
      EXPECT_TRUE(game->isFishingStarted());
      EXPECT_FALSE(game->isGamePaused());
    }
    game->remove();
    game.reset();
    sound->log.clear();
  }
}

// The meter starts at the throw strength, shrinks as the pairs go by and never
// shows a negative length.
TEST_F(Trip, DistanceMeterShrinksToZero) {
  start(2, 0.8);
  auto bar = game->find<rt::DisplayObject>("distanceMeter_mc");
  auto marker = game->find<rt::DisplayObject>("distanceMeterFollower_mc");
  ASSERT_TRUE(bar && marker);
  EXPECT_DOUBLE_EQ(bar->scaleX(), 0.8);
  EXPECT_DOUBLE_EQ(marker->x(), bar->x() - bar->width());
  startRunning();
  double last = bar->scaleX();
  bool reachedZero = false;
  for (int i = 0; i < 4000 && reports.empty(); ++i) {
    playFrame();
    if (game->getCounterAttachBarrier() < 75) {
      EXPECT_DOUBLE_EQ(bar->scaleX(), 0.8);
    }
    EXPECT_LE(bar->scaleX(), last + 1e-12);
    EXPECT_GE(bar->scaleX(), 0);
    reachedZero |= bar->scaleX() == 0;
    last = bar->scaleX();
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].fish != -1 || reports[0].lost == false);
  if (game->getNumberOfPassedBarrier() == 2 * game->getNumberOfBarriers()) {
    EXPECT_TRUE(reachedZero);
  }
}

// An ocean trip's three kelp layers show the ocean's drawings.
TEST_F(Trip, KelpLayersShowTheTripsWater) {
  start(4, 0);
  std::vector<KelpBackground*> layers;
  std::function<void(rt::DisplayObject&)> walk = [&](rt::DisplayObject& o) {
    if (auto* k = dynamic_cast<KelpBackground*>(&o)) layers.push_back(k);
    if (auto* c = dynamic_cast<rt::Container*>(&o))
      for (auto& child : c->children()) walk(*child);
  };
  walk(*game);
  std::set<std::string> names;
  for (auto* k : layers) names.insert(k->getHolderName());
  EXPECT_EQ(names, (std::set<std::string>{"ruvezuzivevad.kelpbackgroundfront.KelpBackgroundFront4",
                                          "ruvezuzivevad.kelpbackgroundmiddle.KelpBackgroundMiddle4",
                                          "ruvezuzivevad.kelpbackgroundrear.KelpBackgroundRear4"}));
}

// Removed mid-trip, the minigame takes every piece with it and does nothing more;
// removed by the shell while it reports, it stays quiet too.
TEST_F(Trip, RemovalStopsEverything) {
  start(3, 1);
  startRunning();
  for (int i = 0; i < 400; ++i) playFrame();
  ASSERT_GT(game->getNumberOfBarrier(), 0);
  int removed = 0;
  game->addEventListener(RuvezuZivevadManager::EVENT_REMOVE, [&](rt::Event&) { ++removed; });
  game->remove();
  game->remove();
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(game->getNumberOfBarrier() + game->getNumberOfFlappyFish() + game->getNumberOfBait() +
                game->getNumberOfFishOnScene(),
            0);
  tick(200);
  tap();
  EXPECT_TRUE(reports.empty());
}

TEST_F(Trip, ShellRemovingTheMinigameWhileItReportsIsSafe) {
  start(1, 0);
  game->addEventListener(RuvezuZivevadManager::SHOW_MAIN_MENU, [this](rt::Event&) {
    game->remove();
    host.stage().removeChild(game.get());
  });
  std::weak_ptr<RuvezuZivevadManager> watch = game;
  startRunning();
  playUntilReported();
  ASSERT_EQ(reports.size(), 1u);
  game.reset();
  tick(100);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
