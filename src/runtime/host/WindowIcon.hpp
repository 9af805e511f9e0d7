#pragma once
// The picture a window manager shows for the window (in a task bar, a dock,
// the Alt+Tab list): a display object drawn by Cairo into a square of the
// size asked for, as straight (not premultiplied) ARGB pixels.
//
// Easy to get wrong: Cairo's pixels are premultiplied by their alpha and a
// window icon's are not; handed over as they are, every soft edge of the icon
// would come out darker than drawn.
#include <cstdint>
#include <vector>

namespace rt {

class DisplayObject;

class WindowIcon {
 public:
  // size × size pixels, row by row, 0xAARRGGBB with straight alpha.
  static std::vector<std::uint32_t> pixels(const DisplayObject& icon, int size);
};

}  // namespace rt
