/*
 * Runs a stage with no window, tying one stage to a frame loop and a Cairo renderer. Both picture
 * outputs go through the same helper, which paints a fresh surface at the stage's own size and
 * scale 1.
 */
#include "runtime/host/HeadlessHost.hpp"

#include <cairo.h>

#include <cstring>

#include "runtime/host/CairoRenderer.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace rt {

HeadlessHost::HeadlessHost()
    : stage_(std::make_shared<Stage>()), loop_(*stage_), renderer_(std::make_unique<CairoRenderer>()) {
  // The tween engines are shared by the whole process, so tweens left by an earlier host would
  // otherwise step with this one's ticks. Making a second host therefore also ends the first one's
  // tweens.
  TweenEngine::main().killAll();
  TweenEngine::main().resumeAll();
  TweenEngine::timeline().killAll();
}

HeadlessHost::~HeadlessHost() {
  // Children leave the stage first, so their stage-removal handlers run while
  // the stage still exists.
  stage_->removeChildren();
}

// Clicks the middle of the bounds: x 10 and width 40 give 30. Empty bounds send no click and
// return false.
bool HeadlessHost::clickObject(const DisplayObject& o) {
  Rect r = o.getBounds(nullptr);
  if (r.isEmpty()) return false;
  click(r.x + r.width / 2, r.y + r.height / 2);
  return true;
}

namespace {
// The caller owns the returned surface and must destroy it.
cairo_surface_t* renderStage(CairoRenderer& renderer, Stage& stage) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(Stage::WIDTH),
                                                  static_cast<int>(Stage::HEIGHT));
  renderer.renderStage(s, stage);
  cairo_surface_flush(s);
  return s;
}
}  // namespace

bool HeadlessHost::savePng(const std::string& path) {
  cairo_surface_t* s = renderStage(*renderer_, *stage_);
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

std::vector<std::uint32_t> HeadlessHost::renderPixels() {
  cairo_surface_t* s = renderStage(*renderer_, *stage_);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<std::uint32_t> out(static_cast<size_t>(w) * h);
  // Rows are copied singly because Cairo's stride may exceed w * 4; pixel (x, y) lands at index y
  // * w + x.
  for (int y = 0; y < h; ++y) std::memcpy(&out[static_cast<size_t>(y) * w], data + y * stride, w * 4);
  cairo_surface_destroy(s);
  return out;
}

}  // namespace rt
