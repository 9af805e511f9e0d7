// Tweens and delayed calls move only with ticks of the game clock.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/display/Sprite.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/tween/Timeline.hpp"
#include "runtime/tween/TweenEngine.hpp"

using rt::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, Ease::CircIn, Ease::CircOut,
                 Ease::CircInOut, Ease::SineIn, Ease::SineOut, Ease::SineInOut, Ease::ElasticOut,
                 Ease::BounceOut, Ease::BackOut, Ease::BackIn, Ease::StrongOut, Ease::StrongIn}) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_DOUBLE_EQ(rt::applyEase(e, 0), 0);
    EXPECT_DOUBLE_EQ(rt::applyEase(e, 1), 1);
    // The tolerance has to be this wide because CircIn is steep at its end: at 1 - 1e-9 it is
    // still about 4.5e-5 short of 1.
    EXPECT_NEAR(rt::applyEase(e, 1 - 1e-9), 1, 1e-3);  // no visible jump at the end
  }
}

TEST(Ease, CircularCurvesFollowTheirFormulas) {
  for (double u : {0.1, 0.25, 0.5, 0.75, 0.9}) {
    EXPECT_NEAR(rt::applyEase(Ease::CircIn, u), 1 - std::sqrt(1 - u * u), 1e-12) << u;
    EXPECT_NEAR(rt::applyEase(Ease::CircOut, u), std::sqrt(1 - (1 - u) * (1 - u)), 1e-12) << u;
  }
  // Elastic out overshoots and settles; bounce out never passes the end.
  double peak = 0;
  // Sampled at 0.01 to 0.99; the ends are left out, as they are pinned exactly by the test above.
  for (int i = 1; i < 100; ++i) {
    peak = std::max(peak, rt::applyEase(Ease::ElasticOut, i / 100.0));
    EXPECT_LE(rt::applyEase(Ease::BounceOut, i / 100.0), 1.0);
  }
  EXPECT_GT(peak, 1.2);
}

// The tests count in ticks of 1/30 s: a tween of 1.0 s takes 30 ticks, and one from 0 to 30
// without a named ease moves by 1 a tick.
class TweenClock : public ::testing::Test {
 protected:
  rt::HeadlessHost host;
  std::shared_ptr<rt::Sprite> clip = std::make_shared<rt::Sprite>();
};

TEST_F(TweenClock, DelayedCallFiresOnTheTickThatReachesItsTime) {
  struct Case {
    double seconds;
    int tick;
  };
  // A call fires on the first tick at or past its time: 0.25 s is 7.5 ticks, so it waits for the
  // 8th. Zero still waits for the next tick. 3.5 s must fire on 105 exactly, so rounding errors
  // summed over many ticks may not push it to 106.
  for (Case c : {Case{0, 1}, Case{1.0 / 30, 1}, Case{0.25, 8}, Case{1, 30}, Case{3.5, 105}}) {
    SCOPED_TRACE(c.seconds);
    rt::HeadlessHost fresh;
    int firedAt = 0, tick = 0;
    rt::Tweener::delayedCall(c.seconds, [&] { firedAt = tick; });
    // The limit turns a call that never fires into a failed comparison with 0 instead of an
    // endless loop.
    while (tick < 200 && !firedAt) {
      ++tick;
      fresh.tick();
    }
    EXPECT_EQ(firedAt, c.tick);
  }
}

TEST_F(TweenClock, TweenReachesItsEndExactlyAndCallsCompletionOnce) {
  int done = 0;
  // The 0.5 s delay comes before the 1 s of movement, so the end falls on tick 45. Tick 30 is
  // halfway, where CircOut gives sqrt(1 - 0.25), about 0.866, and x is about 86.6.
  rt::Tweener::to(clip, 1.0, {{"x", 100}, {"alpha", 0}}, Ease::CircOut, 0.5, [&] { ++done; });
  host.tick(15);  // the delay
  EXPECT_EQ(clip->x(), 0);
  host.tick(15);
  EXPECT_NEAR(clip->x(), 100 * std::sqrt(1 - 0.25), 1e-9);
  host.tick(15);
  // Compared exactly: the last step has to land on the end value itself, not on a sum of small
  // steps.
  EXPECT_EQ(clip->x(), 100);
  EXPECT_EQ(clip->alpha(), 0);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(rt::Tweener::isTweening(clip.get()));
  host.tick(30);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenClock, KillStopsTweensAndCallsOfTheirOwnerOnly) {
  int mine = 0, other = 0, owner = 0;
  rt::Tweener::to(clip, 1.0, {{"x", 100}});
  // The owner is only an address to kill by; its value is never read. The call below has no owner
  // and so must outlive the kill.
  rt::Tweener::delayedCall(0.5, [&] { ++mine; }, &owner);
  rt::Tweener::delayedCall(0.5, [&] { ++other; });
  host.tick(10);
  double x = clip->x();
  rt::Tweener::killTweensOf(clip.get());
  rt::Tweener::killDelayedCallsTo(&owner);
  // Carries the clock to tick 40, well past tick 15, when both calls were due.
  host.tick(30);
  EXPECT_EQ(clip->x(), x);
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(other, 1);
}

TEST_F(TweenClock, DelayedCallMadeByACallStartsOnTheNextTick) {
  std::vector<int> order;
  int tick = 0;
  // The inner call is added while the engine is stepping. Were it run in the same step, a call
  // that keeps renewing itself with no delay would never let the tick end.
  rt::Tweener::delayedCall(0, [&] {
    order.push_back(tick);
    rt::Tweener::delayedCall(0, [&] { order.push_back(tick); });
  });
  for (tick = 1; tick <= 3; ++tick) host.tick();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TweenClock, PauseHoldsTheMainEngineWhileTheSecondRunsOn) {
  int mainCalls = 0, secondCalls = 0;
  auto guard = std::make_shared<int>(0);
  rt::Tweener::to(clip, 1.0, {{"x", 30}});
  rt::Tweener::delayedCall(0.5, [&] { ++mainCalls; });
  rt::TweenVars pulse;
  pulse.props = {{"y", 10}};
  pulse.repeat = -1;
  pulse.onRepeat = [&] { ++secondCalls; };
  // A timeline's tweens run on the second engine, which pauseAll does not hold. At 3 ticks a
  // round, 66 ticks make about 22 repeats, so the 18 asked for below leaves some slack.
  rt::Timeline::repeatTween(clip, 0.1, pulse);
  host.tick(6);
  double x = clip->x();
  rt::Tweener::pauseAll();
  host.tick(60);
  EXPECT_EQ(clip->x(), x);
  EXPECT_EQ(mainCalls, 0);
  EXPECT_GE(secondCalls, 18);  // the breeding-timer engine kept going
  rt::Tweener::resumeAll();
  // Paused ticks do not count: 6 before the pause and 9 after it make the 15 of the delayed call.
  // Another 15 complete the 30 of the tween.
  host.tick(9);  // 0.5 s of game time in all
  EXPECT_EQ(mainCalls, 1);
  host.tick(15);
  EXPECT_EQ(clip->x(), 30);
}

TEST_F(TweenClock, TweenOfADestroyedTargetEndsWithoutItsCompletion) {
  int done = 0;
  auto gone = std::make_shared<rt::Sprite>();
  rt::Tweener::to(gone, 0.5, {{"x", 10}}, Ease::Linear, 0, [&] { ++done; });
  host.tick(3);
  // Drops the only owner after 3 of 15 ticks. The engine must not keep the target alive, or the
  // tween would run to its end and report completion.
  gone.reset();
  host.tick(30);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(rt::TweenEngine::main().count(), 0u);
}

TEST_F(TweenClock, GuardedCallOfAGoneOwnerNeverRuns) {
  int calls = 0;
  auto owner = std::make_shared<int>(0);
  // Unlike a plain owner address, the weak pointer lets the engine see that the owner is gone,
  // with no kill needed. The call was due on tick 6, within the 10 run below.
  rt::Tweener::delayedCall(0.2, [&] { ++calls; }, std::weak_ptr<const void>(owner));
  owner.reset();
  host.tick(10);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenClock, TimelineRunsItsStepsInOrderAndRepeats) {
  std::vector<std::string> seen;
  // The argument is the number of repeats, so the steps run twice. One pass is 0.5 s of tween and
  // 0.5 s of delay, 30 ticks, and both passes fill the 60 below. Completion comes once, after the
  // last pass.
  auto t = rt::Timeline::create(1);
  t->append(clip, 0.5, {{"x", 50}});
  // Reads x when the step runs, which shows that the tween before it has already reached 50, in
  // the second pass too.
  t->appendCall([&] { seen.push_back("x=" + std::to_string(static_cast<int>(clip->x()))); });
  t->appendDelay(0.5);
  t->setOnComplete([&] { seen.push_back("done"); });
  t->play();
  rt::Tweener::pauseAll();  // not its engine
  host.tick(60);
  EXPECT_EQ(seen, (std::vector<std::string>{"x=50", "x=50", "done"}));
  EXPECT_FALSE(t->isPlaying());
}

TEST_F(TweenClock, CountsTellDelayedCallsFromTweensUntilEachEnds) {
  // Hides the fixture's clip of the same name.
  auto clip = std::make_shared<rt::Sprite>();
  auto& engine = rt::TweenEngine::main();
  rt::Tweener::to(clip, 0.5, {{"x", 10}});
  rt::Tweener::delayedCall(0.2, [] {});
  // The engine's own address serves as the owner here, so that this call, not due until tick 30,
  // can be killed at the end.
  rt::Tweener::delayedCall(1.0, [] {}, &engine);
  EXPECT_EQ(engine.count(), 3u);
  EXPECT_EQ(engine.countCalls(), 2u);
  host.tick(7);  // the short call has run
  EXPECT_EQ(engine.count(), 2u);
  EXPECT_EQ(engine.countCalls(), 1u);
  // Tick 16 in all; the tween of 0.5 s ended on tick 15.
  host.tick(9);  // the tween has ended
  EXPECT_EQ(engine.count(), 1u);
  EXPECT_EQ(engine.countCalls(), 1u);
  engine.killDelayedCallsTo(&engine);
  EXPECT_EQ(engine.countCalls(), 0u);
}

// Kills from inside a step: a call or a completion may end tweens of its own
// target, of one further along the start order, or of one already stepped.
TEST_F(TweenClock, KillFromInsideAStepStopsTheTargetAtOnceAndSparesTheOthers) {
  auto early = std::make_shared<rt::Sprite>(), late = std::make_shared<rt::Sprite>();
  int lateDone = 0, selfUpdates = 0;
  // The start order is early, clip, the call, late, and a step follows it. On tick 3 early moves
  // to 3, clip kills itself from its update, then the call runs before late has its turn, which
  // leaves late at 2.
  rt::Tweener::to(early, 1.0, {{"x", 30}});
  rt::TweenVars self;
  self.props = {{"y", 30}};
  self.onUpdate = [&] {
    // The update comes after the new value is written, so the third one leaves y at 3, not 2.
    if (++selfUpdates == 3) rt::Tweener::killTweensOf(clip.get());  // its own target
  };
  rt::TweenEngine::main().to(clip, 1.0, self);
  rt::Tweener::delayedCall(0.1, [&] {
    rt::Tweener::killTweensOf(late.get());   // not yet stepped this tick
    rt::Tweener::killTweensOf(early.get());  // already stepped this tick
  });
  rt::Tweener::to(late, 1.0, {{"x", 30}}, Ease::Linear, 0, [&] { ++lateDone; });
  host.tick(3);
  EXPECT_EQ(early->x(), 3) << "moved on the killing tick, before the kill";
  EXPECT_EQ(late->x(), 2) << "stopped before its third step";
  EXPECT_EQ(clip->y(), 3);
  host.tick(40);
  EXPECT_EQ(early->x(), 3);
  EXPECT_EQ(late->x(), 2);
  EXPECT_EQ(clip->y(), 3);
  EXPECT_EQ(selfUpdates, 3);
  EXPECT_EQ(lateDone, 0);
  EXPECT_EQ(rt::TweenEngine::main().count(), 0u);
}

// A completion that starts the next leg of its own target: a kill before the
// restart spares the new leg, a kill after it (in the same tick) ends it.
TEST_F(TweenClock, TweenStartedByACompletionObeysKillsOfItsTarget) {
  struct Case {
    const char* name;
    bool killBeforeRestart;
    bool killLaterInTheTick;
    double endX;
  };
  for (Case c : {Case{"restart only", false, false, 20}, Case{"kill, then restart", true, false, 20},
                 Case{"restart, then a later call kills", false, true, 10}}) {
    SCOPED_TRACE(c.name);
    rt::HeadlessHost fresh;
    auto target = std::make_shared<rt::Sprite>();
    rt::Tweener::to(target, 0.1, {{"x", 10}}, Ease::Linear, 0, [&, c] {
      // The tween that is completing has the same target as the one started next. This kill must
      // not leave a mark on the target that would end the new leg as well.
      if (c.killBeforeRestart) rt::Tweener::killTweensOf(target.get());
      rt::Tweener::to(target, 0.1, {{"x", 20}});
    });
    // Made after the tween and due on the same third tick, so it runs after the completion and
    // finds the new leg already started.
    if (c.killLaterInTheTick) rt::Tweener::delayedCall(0.1, [&] { rt::Tweener::killTweensOf(target.get()); });
    fresh.tick(3);
    EXPECT_EQ(target->x(), 10) << "the new leg starts on the next tick";
    EXPECT_EQ(rt::Tweener::isTweening(target.get()), !c.killLaterInTheTick);
    fresh.tick(10);
    EXPECT_EQ(target->x(), c.endX);
    EXPECT_EQ(rt::TweenEngine::main().count(), 0u);
  }
}

TEST_F(TweenClock, KillingATargetTwiceOrOneWithNothingLeavesTheRestRunning) {
  auto other = std::make_shared<rt::Sprite>();
  int owner = 0, calls = 0;
  rt::Tweener::to(clip, 1.0, {{"x", 30}});
  rt::Tweener::to(other, 1.0, {{"x", 30}});
  rt::Tweener::delayedCall(0.5, [&] { ++calls; }, &owner);
  host.tick(3);
  // The second round repeats the kills on a target and an owner that have nothing left.
  for (int i = 0; i < 2; ++i) {
    rt::Tweener::killTweensOf(clip.get());
    rt::Tweener::killDelayedCallsTo(&owner);
  }
  rt::Tweener::killTweensOf(nullptr);
  rt::Tweener::killDelayedCallsTo(&calls);  // owns nothing
  EXPECT_EQ(rt::TweenEngine::main().count(), 1u);
  EXPECT_FALSE(rt::Tweener::isTweening(clip.get()));
  // The killed target and owner take new tweens and calls as before.
  rt::Tweener::to(clip, 0.5, {{"x", 18}});
  rt::Tweener::delayedCall(0.5, [&] { ++calls; }, &owner);
  EXPECT_TRUE(rt::Tweener::isTweening(clip.get()));
  // Clip goes from 3 to 18 in these 15 ticks, while other, never killed, has had 3 + 15 = 18 of
  // its 30. Calls is 1 because only the new call ran.
  host.tick(15);
  EXPECT_EQ(clip->x(), 18);
  EXPECT_EQ(other->x(), 18);
  EXPECT_EQ(calls, 1);
}

// Many tweens on one property, most killed between steps (as a load does):
// the survivors keep their start order and the one made last still wins.
TEST_F(TweenClock, ManyKillsBetweenStepsKeepStartOrderAndIds) {
  auto& engine = rt::TweenEngine::main();
  std::vector<std::shared_ptr<rt::Sprite>> others;
  std::vector<rt::TweenId> ids;
  for (int i = 0; i < 300; ++i) {
    others.push_back(std::make_shared<rt::Sprite>());
    ids.push_back(engine.to(others.back(), 1.0, {{"x", 10}}));
    // Every third round adds a tween on the shared clip, 100 in all. The ids therefore repeat in
    // fours: other, clip, other, other.
    if (i % 3 == 0) ids.push_back(engine.to(clip, 1.0, {{"x", static_cast<double>(i)}}));
  }
  for (auto& o : others) rt::Tweener::killTweensOf(o.get());
  // Even places hold only ids of the others, whose tweens are already dead. Killing by such an id
  // again must not hit a survivor that has moved into its place.
  for (size_t i = 0; i + 1 < ids.size(); i += 2) engine.kill(ids[i]);
  EXPECT_FALSE(engine.isActive(ids[0]));
  for (auto& o : others) EXPECT_FALSE(rt::Tweener::isTweening(o.get()));
  EXPECT_EQ(engine.count(), 100u) << "the tweens of the shared property";
  rt::TweenId lastOnClip = engine.to(clip, 1.0, {{"x", 1000}});
  EXPECT_TRUE(engine.isActive(lastOnClip));
  EXPECT_TRUE(engine.isActive(ids[1]));
  // Takes out the first of the clip's tweens, so the count goes from 101 back to 100.
  engine.kill(ids[1]);
  EXPECT_FALSE(engine.isActive(ids[1]));
  EXPECT_EQ(engine.count(), 100u);
  host.tick(30);
  // All the survivors write x on each tick, and the one stepped last decides it. Had the kills
  // upset the order, x would end on an earlier tween's value.
  EXPECT_EQ(clip->x(), 1000);
  for (auto& o : others) EXPECT_EQ(o->x(), 0);
  EXPECT_EQ(engine.count(), 0u);
}

TEST_F(TweenClock, KillByIdReachesTweensMadeDuringTheStep) {
  auto& engine = rt::TweenEngine::main();
  rt::TweenId made = 0;
  bool wasActive = false;
  rt::Tweener::delayedCall(0, [&] {
    made = engine.to(clip, 1.0, {{"x", 30}});
    // A tween made during a step counts as active at once, before it has moved, and its id can
    // already be used to kill it.
    wasActive = engine.isActive(made);
    engine.kill(made);
  });
  rt::TweenId call = rt::Tweener::delayedCall(0, [&] { engine.to(clip, 1.0, {{"y", 30}}); });
  // Killed before the first tick, so its tween on y is never made.
  engine.kill(call);
  host.tick(40);
  EXPECT_TRUE(wasActive);
  EXPECT_FALSE(engine.isActive(made));
  EXPECT_EQ(clip->x(), 0);
  EXPECT_EQ(clip->y(), 0);
}

TEST_F(TweenClock, KillAllDuringAStepLetsTweensMadeAfterItRun) {
  auto& engine = rt::TweenEngine::main();
  auto other = std::make_shared<rt::Sprite>();
  rt::Tweener::to(other, 1.0, {{"x", 30}});
  rt::Tweener::delayedCall(0, [&] {
    // Ends what exists at this moment, including the running call itself. The tween made on the
    // next line must not be swept up when the step finishes, which the count of 1 below shows.
    engine.killAll();
    rt::Tweener::to(clip, 0.1, {{"x", 30}});
  });
  host.tick();
  EXPECT_EQ(engine.count(), 1u);
  EXPECT_TRUE(rt::Tweener::isTweening(clip.get()));
  EXPECT_FALSE(rt::Tweener::isTweening(other.get()));
  host.tick(3);
  EXPECT_EQ(clip->x(), 30);
  EXPECT_EQ(other->x(), 1) << "stepped once, before the call";
  EXPECT_EQ(engine.count(), 0u);
}
