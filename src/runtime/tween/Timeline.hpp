#pragma once
// A sequence of tweens and calls on the second engine, played one after another,
// optionally repeated. Nothing pauses it when the application is deactivated.
//   auto t = Timeline::create();
//   t->append(clip, 1.0, {{"alpha", 1}}); t->appendCall([]{ ... }); t->play();
#include <functional>
#include <memory>
#include <vector>

#include "runtime/tween/TweenEngine.hpp"

namespace rt {

class Timeline : public std::enable_shared_from_this<Timeline> {
 public:
  static std::shared_ptr<Timeline> create(int repeat = 0);

  Timeline& append(const std::shared_ptr<Tweenable>& target, double seconds,
                   std::vector<std::pair<std::string, double>> props, Ease ease = Ease::Linear);
  Timeline& appendCall(std::function<void()> fn);
  Timeline& appendDelay(double seconds);
  void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

  void play();  // from the start
  void kill();
  bool isPlaying() const { return playing_; }
  double duration() const;

  // Repeating tween or call on the second engine (repeat -1: forever).
  static TweenId repeatTween(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars) {
    return TweenEngine::timeline().to(target, seconds, std::move(vars));
  }
  static TweenId delayedCall(double seconds, std::function<void()> fn, std::weak_ptr<const void> guard) {
    return TweenEngine::timeline().delayedCall(seconds, std::move(fn), std::move(guard));
  }

 private:
  struct Step {
    std::weak_ptr<Tweenable> target;
    double seconds;
    std::vector<std::pair<std::string, double>> props;
    Ease ease;
    std::function<void()> call;
  };
  void runFrom(size_t index);
  std::vector<Step> steps_;
  std::vector<TweenId> live_;
  std::function<void()> onComplete_;
  int repeat_ = 0;
  int runsLeft_ = 0;
  bool playing_ = false;
  std::uint64_t generation_ = 0;
};

}  // namespace rt
