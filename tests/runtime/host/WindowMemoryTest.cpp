// What is kept of the window at quit, as a window manager reports it through
// a run: a new size first and the new state a moment later.
#include <gtest/gtest.h>

#include "WindowSettingsPrint.hpp"
#include "runtime/host/WindowMemory.hpp"

using rt::WindowMemory;
using rt::WindowSettings;

namespace {

// A size seen twice this far apart has lasted the full settling time, with the exact boundary
// counting as settled. The maximized case below depends on its 50 ms, from 5000 to 5050, being too
// short to settle.
constexpr std::uint64_t HELD = WindowMemory::SETTLE_MS;

// One report of the window. The time matters only to looks that are observed; a look at quit
// leaves it 0.
struct Look {
  int width, height;
  bool maximized, fullscreen;
  std::uint64_t ms;
};

// Feeds the looks in order and leaves the quit itself to the caller. The start settings are what
// remains when no plain look ever comes.
WindowMemory through(const std::vector<Look>& looks, WindowSettings start = {}) {
  WindowMemory memory(start);
  for (const auto& l : looks) memory.observe(l.width, l.height, l.maximized, l.fullscreen, l.ms);
  return memory;
}

}  // namespace

TEST(WindowMemory, KeepsThePlainWindowsSizeThroughMaximizeAndFullscreen) {
  struct Case {
    const char* what;
    std::vector<Look> looks;
    Look atQuit;
    WindowSettings kept;
  };
  const std::vector<Case> cases = {
      {"resized and left so",
       {{800, 480, false, false, 0}, {1000, 700, false, false, 100}, {1000, 700, false, false, 100 + HELD}},
       {1000, 700, false, false, 0},
       {1000, 700, false, false}},
      {"resized and closed at once: the size at quit counts",
       {{800, 480, false, false, 0}},
       {1000, 700, false, false, 0},
       {1000, 700, false, false}},
      {"resized, then maximized: the screen-sized look before the flag is not kept",
       {{800, 480, false, false, 0},
        {1000, 700, false, false, 100},
        {1000, 700, false, false, 100 + HELD},
        {1280, 1000, false, false, 5000},
        {1280, 1000, true, false, 5050},
        {1280, 1000, true, false, 9000}},
       {1280, 1000, true, false, 0},
       {1000, 700, true, false}},
      {"fullscreen and back, closed in fullscreen",
       {{900, 600, false, false, 0},
        {900, 600, false, false, HELD},
        {1280, 1024, true, true, 2000},
        {1280, 1024, false, false, 3000},
        {900, 600, false, false, 3100},
        {900, 600, false, false, 3100 + HELD},
        {1280, 1024, false, true, 6000}},
       {1280, 1024, false, true, 0},
       {900, 600, false, true}},
      {"started fullscreen and never plain: the size it came with",
       {{1280, 1024, false, true, 0}, {1280, 1024, false, true, 9000}},
       {1280, 1024, false, true, 0},
       {1100, 660, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // No look is 1100 by 660, so that size can only come from the start settings, as the last case
    // expects.
    auto memory = through(c.looks, {1100, 660, false, c.looks.front().fullscreen});
    const Look& q = c.atQuit;
    // The look at quit carries no time: a plain size counts at once, while a maximized or
    // fullscreen one gives only its flags and the size comes from memory.
    EXPECT_EQ(memory.atQuit(q.width, q.height, q.maximized, q.fullscreen), c.kept);
  }
}
