/*
 * Runs the steps one at a time: runFrom() hands the engine a single tween or delayed call, whose
 * completion calls runFrom() for the next index. The engine refers to the timeline only weakly, so
 * somebody must hold it while it plays. Each kill() or play() raises generation_, which turns
 * continuations of an earlier run into no-ops.
 */
#include "runtime/tween/Timeline.hpp"

namespace rt {

std::shared_ptr<Timeline> Timeline::create(int repeat) {
  auto t = std::shared_ptr<Timeline>(new Timeline());
  t->repeat_ = repeat;
  return t;
}

Timeline& Timeline::append(const std::shared_ptr<Tweenable>& target, double seconds,
                           std::vector<std::pair<std::string, double>> props, Ease ease) {
  steps_.push_back(Step{target, seconds, std::move(props), ease, {}});
  return *this;
}

Timeline& Timeline::appendCall(std::function<void()> fn) {
  steps_.push_back(Step{{}, 0, {}, Ease::Linear, std::move(fn)});
  return *this;
}

Timeline& Timeline::appendDelay(double seconds) {
  steps_.push_back(Step{{}, seconds, {}, Ease::Linear, {}});
  return *this;
}

double Timeline::duration() const {
  double d = 0;
  for (auto& s : steps_) d += s.seconds;
  return d;
}

void Timeline::play() {
  kill();
  playing_ = true;
  runsLeft_ = repeat_;
  runFrom(0);
}

void Timeline::kill() {
  ++generation_;
  for (auto id : live_) TweenEngine::timeline().kill(id);
  live_.clear();
  playing_ = false;
}

void Timeline::runFrom(size_t index) {
  auto& engine = TweenEngine::timeline();
  live_.clear();
  std::weak_ptr<Timeline> self = weak_from_this();
  std::uint64_t gen = generation_;
  while (index < steps_.size()) {
    Step& s = steps_[index];
    if (s.call && s.seconds == 0) {
      // Called through a copy, since the function may append steps and so move the vector that s
      // points into.
      auto call = s.call;
      call();
      // The function may have dropped the last owner, so the lock comes before any member is read.
      auto t = self.lock();
      if (!t || generation_ != gen) return;
      ++index;
      continue;
    }
    auto target = s.target.lock();
    auto cont = [self, gen, index]() {
      auto t = self.lock();
      if (!t || t->generation_ != gen) return;
      t->runFrom(index + 1);
    };
    if (target && !s.props.empty()) {
      TweenVars v;
      v.props = s.props;
      v.ease = s.ease;
      v.onComplete = cont;
      live_.push_back(engine.to(target, s.seconds, std::move(v)));
    } else {
      // A delay, or a step whose target is already gone, still takes its full time.
      live_.push_back(engine.delayedCall(s.seconds, cont, std::weak_ptr<const void>(self)));
    }
    return;
  }
  // Reached the end.
  if (runsLeft_ != 0 && duration() > 0) {  // an empty loop would never yield
    // A repeat of 2 gives three runs; -1 is not counted down and loops on.
    if (runsLeft_ > 0) --runsLeft_;
    runFrom(0);
    return;
  }
  // Cleared before the callback, so that it may call play() again.
  playing_ = false;
  if (onComplete_) {
    auto done = onComplete_;
    done();
  }
}

}  // namespace rt
