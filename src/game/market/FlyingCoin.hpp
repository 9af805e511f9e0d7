#pragma once
// The coin that rises from a visitor when a sale completes: 75 pixels up and to
// half opacity over 1 s, spinning, then it removes itself.
#include <memory>

#include "runtime/display/MovieClip.hpp"
#include "runtime/tween/TweenEngine.hpp"

class FlyingCoin : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr double RISE = 75;
  static constexpr double DURATION = 1;
  static constexpr double END_ALPHA = 0.5;
  static constexpr double SPIN_STEP = 1.0 / 60.0;

  FlyingCoin(double x, double y);
  ~FlyingCoin() override;
  void remove();
  bool isRemoved() const { return removed_; }

 private:
  void init();
  void spin();
  std::shared_ptr<rt::MovieClip> coin_mc;
  rt::TweenId rise_ = 0, spin_ = 0;
  bool started_ = false, removed_ = false;
};
