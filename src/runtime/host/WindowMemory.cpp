#include "runtime/host/WindowMemory.hpp"

#include <algorithm>

namespace rt {

namespace {
// A size the settings file can hold and the window can take.
void keepSize(WindowSettings& s, int width, int height) {
  s.width = std::clamp(width, WindowSettings::MIN_WIDTH, WindowSettings::MAX_SIDE);
  s.height = std::clamp(height, WindowSettings::MIN_HEIGHT, WindowSettings::MAX_SIDE);
}
}  // namespace

void WindowMemory::observe(int width, int height, bool maximized, bool fullscreen, std::uint64_t ms) {
  bool plain = !maximized && !fullscreen;
  if (!plain) {
    plain_ = false;
    return;
  }
  if (!plain_ || width != width_ || height != height_) {
    plain_ = true;
    width_ = width;
    height_ = height;
    since_ = ms;
    return;
  }
  if (ms - since_ >= SETTLE_MS) keepSize(kept_, width, height);
}

WindowSettings WindowMemory::atQuit(int width, int height, bool maximized, bool fullscreen) const {
  WindowSettings s = kept_;
  s.maximized = maximized;
  s.fullscreen = fullscreen;
  // A quit is no moment of change: a plain window's size now is its size.
  if (!maximized && !fullscreen) keepSize(s, width, height);
  return s;
}

}  // namespace rt
