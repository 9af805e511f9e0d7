#pragma once
// The loading screen on the shell's first frame. It waits until the bytes
// loaded reach 99.5 % of the game's expected size, then reports once, with the
// bubbling EVENT_PRELOADER_PLAY_BUTTON_CLICKED. Its drawing does not change
// while it waits (no progress bar, no buttons).
#include <functional>
#include <memory>

#include "runtime/display/MovieClip.hpp"

class Preloader : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_PRELOADER_PLAY_BUTTON_CLICKED = "EVENT_PRELOADER_PLAY_BUTTON_CLICKED";
  static constexpr double PERCENTAGE_TOLERANCE = 99.5;
  // The bytes loaded so far.
  using LoadingInfo = std::function<double()>;

  Preloader();
  ~Preloader() override;
  // The loading screen constructed last, while it exists.
  static std::shared_ptr<Preloader> getInstance();

  // Starts the per-frame check of `info` (none: everything is present at once).
  void startLoading(LoadingInfo info = {});
  // One check; sends the event the first time the threshold is met.
  void checkLoading();
  double expectedSize() const { return expectedSize_; }

  bool hasBeenLoadedBefore = false;

 private:
  double expectedSize_;
  LoadingInfo info_;
  bool watching_ = false;
};
