#pragma once
// The game's icon: a round sea badge with one of the game's fish on it. It is
// drawn at the size asked for, filling the square (0, 0)-(size, size), so each
// icon size is its own drawing rather than one picture scaled. The menu's icons
// (tools/icon) and the window's icon both come from here.
#include <memory>

#include "runtime/display/MovieClip.hpp"

namespace art {

std::shared_ptr<rt::MovieClip> makeAppIcon(int size);

}  // namespace art
