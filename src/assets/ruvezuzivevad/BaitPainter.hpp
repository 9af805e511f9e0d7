#pragma once
// The five baits (BaitId 1..5): spinner, vibration, rattle vibration, metal jig
// and grub, each with its hook. A drawing fills exactly the bait's box of
// MinigameArtSizes, centred on (cx, cy), scaled by `scale`.
#include "runtime/display/Graphics.hpp"

namespace art {

void paintBait(rt::Graphics& g, int baitId, double cx = 0, double cy = 0, double scale = 1);

}  // namespace art
