#pragma once
// The game's icon: the goldfish on a round sea badge with a gold rim, biting on
// a line. It is drawn at the size asked for, filling the square (0, 0)-(size,
// size), so each icon size is its own drawing rather than one picture scaled.
// The menu's icons (tools/icon) and the window's icon both come from here.
//
// Easy to get wrong: detail that reads at 512 px is mud at 16, so the small
// sizes leave out the rim's edge, the waves, the bubbles and the line, and give
// the fish more room; and nothing may reach past the square (the shadow neither).
#include <memory>

#include "runtime/display/MovieClip.hpp"

namespace art {

std::shared_ptr<rt::MovieClip> makeAppIcon(int size);

}  // namespace art
