#pragma once
// Moves number properties over game time and runs delayed calls. Two engines
// exist: main() is the game's tweener (paused and resumed as a whole when the
// application is deactivated), timeline() is the second engine for repeating
// tweens and timelines, which nothing pauses.
//
// Time only moves through step(): the frame loop gives each engine exactly one
// frame (1/30 s) per tick. Tweens and calls made during a step start with the
// next one. Targets are held weakly: a tween whose target is gone just ends,
// without its completion call; a delayed call guarded by a weak pointer is
// dropped once the guard has expired. Several tweens may drive one property;
// the one made last wins each step.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/tween/Ease.hpp"
#include "runtime/tween/Tweenable.hpp"

namespace rt {

using TweenId = std::uint64_t;

struct TweenVars {
  std::vector<std::pair<std::string, double>> props;  // end values
  Ease ease = Ease::Linear;
  double delay = 0;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  int repeat = 0;  // extra runs; -1 forever
  double repeatDelay = 0;
  bool yoyo = false;  // every other run goes backwards
  std::function<void()> onRepeat;
};

class TweenEngine {
 public:
  static constexpr double FRAME = 1.0 / 30.0;
  static TweenEngine& main();
  static TweenEngine& timeline();

  TweenId to(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars);
  TweenId to(const std::shared_ptr<Tweenable>& target, double seconds,
             std::vector<std::pair<std::string, double>> props, Ease ease = Ease::Linear, double delay = 0,
             std::function<void()> onComplete = {});
  // Starts at the given values and moves to the current ones.
  TweenId from(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars);
  // `owner` lets killDelayedCallsTo find the call later.
  TweenId delayedCall(double seconds, std::function<void()> fn, const void* owner = nullptr);
  // Guarded: dropped once the guard has expired; the guard is also the owner.
  TweenId delayedCall(double seconds, std::function<void()> fn, std::weak_ptr<const void> guard);

  void kill(TweenId id);
  void killTweensOf(const Tweenable* target);
  void killDelayedCallsTo(const void* owner);
  void killAll();
  bool isTweening(const Tweenable* target) const;
  bool isActive(TweenId id) const;
  // Pauses every tween and call that exists now; resumeAll lets them go on.
  void pauseAll();
  void resumeAll();

  void step(double seconds = FRAME);
  size_t count() const;       // tweens and delayed calls alive
  size_t countCalls() const;  // the delayed calls among them
  double now() const { return clock_; }  // seconds of game time stepped so far

 private:
  struct Item {
    TweenId id;
    bool isCall;
    std::weak_ptr<Tweenable> target;
    const Tweenable* targetRaw;
    const void* owner;
    std::weak_ptr<const void> guard;
    bool guarded;
    double duration;
    TweenVars vars;
    double elapsed = 0;  // time since the current run began, delay included
    bool started = false;
    bool dead = false;
    bool paused = false;
    bool reversed = false;
    int runsLeft = 0;
    std::vector<double> start;
    bool isFrom = false;
    std::vector<double> fromValues;
    size_t slot = 0;  // place in its target's (or owner's) list in the index
  };
  // The live items of one target (tweens) or one owner (calls), in no order.
  using Bucket = std::vector<Item*>;
  using Index = std::unordered_map<const void*, Bucket>;

  TweenId add(Item item);
  // The item of an id, made or waiting, or null; writable only from a writable engine.
  const Item* find(TweenId id) const;
  Item* find(TweenId id);
  Index& indexOf(const Item& i) { return i.isCall ? callsTo_ : tweensOf_; }
  static const void* keyOf(const Item& i) { return i.isCall ? i.owner : i.targetRaw; }
  // Marks an item dead and takes it out of the index; it leaves the lists later.
  void retire(Item& i);
  void killBucket(Index& index, const void* key);
  void tidy();

  // Both lists are in order of id: items made during a step wait in pending_.
  std::vector<std::shared_ptr<Item>> items_;
  std::vector<std::shared_ptr<Item>> pending_;
  std::vector<std::shared_ptr<Item>> walk_;  // the step's copy of items_, its room kept
  Index tweensOf_;  // live tweens by target
  Index callsTo_;   // live delayed calls by owner
  size_t live_ = 0, liveCalls_ = 0;
  bool stepping_ = false;
  double clock_ = 0;
  TweenId next_ = 1;
};

// The game's tweener (the main engine).
struct Tweener {
  static TweenEngine& engine() { return TweenEngine::main(); }
  static TweenId to(const std::shared_ptr<Tweenable>& target, double seconds,
                    std::vector<std::pair<std::string, double>> props, Ease ease = Ease::Linear,
                    double delay = 0, std::function<void()> onComplete = {}) {
    return engine().to(target, seconds, std::move(props), ease, delay, std::move(onComplete));
  }
  static TweenId delayedCall(double seconds, std::function<void()> fn, const void* owner = nullptr) {
    return engine().delayedCall(seconds, std::move(fn), owner);
  }
  static TweenId delayedCall(double seconds, std::function<void()> fn, std::weak_ptr<const void> guard) {
    return engine().delayedCall(seconds, std::move(fn), std::move(guard));
  }
  static void killTweensOf(const Tweenable* t) { engine().killTweensOf(t); }
  static void killDelayedCallsTo(const void* owner) { engine().killDelayedCallsTo(owner); }
  static bool isTweening(const Tweenable* t) { return engine().isTweening(t); }
  static void pauseAll() { engine().pauseAll(); }
  static void resumeAll() { engine().resumeAll(); }
};

}  // namespace rt
