#pragma once
// One tick of game time, the same in the window and in tests:
//   1. enter-frame listeners, 2. playing clips on the stage move a frame,
//   3. their frame scripts, 4. both tween engines step 1/30 s,
//   5. the after-tick hooks (sound completions and the like).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class MovieClip;
class Stage;

class FrameLoop {
 public:
  static constexpr int FPS = 30;
  explicit FrameLoop(Stage& stage) : stage_(stage) {}

  void tick();
  void ticks(int n) { for (int i = 0; i < n; ++i) tick(); }
  void seconds(double s) { ticks(static_cast<int>(s * FPS + 0.5)); }
  std::uint64_t frame() const { return frame_; }
  Stage& stage() { return stage_; }

  // Runs after every tick, in order of adding.
  static void addAfterTickHook(std::function<void()> hook);

 private:
  Stage& stage_;
  std::uint64_t frame_ = 0;
  std::vector<std::shared_ptr<MovieClip>> clips_;
};

}  // namespace rt
