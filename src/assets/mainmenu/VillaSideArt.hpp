#pragma once
// The villa side of the island map (map x 800 to 1600, seen when the map
// stands at x -800): the villa's own island at the far end of the bridge, with
// a garden path from the bridge to the door, the emerald-roofed villa, its
// fountain, pool and gardens, and the villa's name on a sign above it. Its two
// buttons are placed by the map's drawing; their corners (top left, bottom
// right) are kept clear here.
#include "runtime/display/MovieClip.hpp"

namespace art::villa {

// Places the villa side's drawing and its name on frame 1 of the map clip.
void placeVillaSide(rt::MovieClip& map);

}  // namespace art::villa
