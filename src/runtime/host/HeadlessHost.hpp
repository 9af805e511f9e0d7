#pragma once
// A stage without a window, for tests and snapshots: ticks on demand, takes
// injected pointer input and renders the stage to a PNG file. Making one clears
// both tween engines, so each test starts on a clean game clock.
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/Stage.hpp"
#include "runtime/host/FrameLoop.hpp"

namespace rt {

class CairoRenderer;

class HeadlessHost {
 public:
  HeadlessHost();
  ~HeadlessHost();

  Stage& stage() { return *stage_; }
  FrameLoop& loop() { return loop_; }
  void tick(int n = 1) { loop_.ticks(n); }
  void seconds(double s) { loop_.seconds(s); }

  void click(double x, double y) { stage_->click(x, y); }
  void pointerDown(double x, double y) { stage_->pointerDown(x, y); }
  void pointerUp(double x, double y) { stage_->pointerUp(x, y); }
  void pointerMove(double x, double y) { stage_->pointerMove(x, y); }
  // Clicks the centre of a display object (by its stage bounds); false if it has none.
  bool clickObject(const DisplayObject& o);

  // Renders the stage at 800 × 480; false when the file could not be written.
  bool savePng(const std::string& path);
  // The stage's pixels at 800 × 480 as 0xAARRGGBB (premultiplied), row by row.
  std::vector<std::uint32_t> renderPixels();
  CairoRenderer& renderer() { return *renderer_; }

 private:
  std::shared_ptr<Stage> stage_;
  FrameLoop loop_;
  std::unique_ptr<CairoRenderer> renderer_;
};

}  // namespace rt
