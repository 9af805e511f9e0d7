#pragma once
// Follows the window through the run to know what to keep at quit: the last
// size it had as a plain window (neither maximized nor fullscreen), and how it
// is at the end.
//
// Easy to get wrong: a window manager reports a maximize or a fullscreen
// switch as a new size first and the new state a moment later, and the way
// back the same. A size is therefore taken as the plain window's only once it
// has held for a moment with the window plain all along.
#include <cstdint>

#include "runtime/host/WindowSettings.hpp"

namespace rt {

class WindowMemory {
 public:
  // How long a plain window's size must hold to count.
  static constexpr std::uint64_t SETTLE_MS = 500;

  explicit WindowMemory(const WindowSettings& start) : kept_(start) {}

  // The window as it is at `ms` milliseconds (any steady clock).
  void observe(int width, int height, bool maximized, bool fullscreen, std::uint64_t ms);
  // What to keep when the program ends with the window as given.
  WindowSettings atQuit(int width, int height, bool maximized, bool fullscreen) const;

 private:
  WindowSettings kept_;
  bool plain_ = false;  // the last look found a plain window of the size below
  int width_ = 0, height_ = 0;
  std::uint64_t since_ = 0;  // ... since then
};

}  // namespace rt
