#pragma once
// The badge of each of the twelve achievements: a medal on a ribbon with its
// own picture, in colour when earned and in slate grey when not. The banner
// and the equipment shop's rack both draw it from here.
#include "runtime/display/Graphics.hpp"

namespace art::achievement {

constexpr int NUMBER_OF_BADGES = 12;
// A badge centred on (cx, cy), about 72 × 84 (ribbon tails below); scale the
// shape that holds it for a smaller rack.
void drawBadge(rt::Graphics& g, int achievementId, bool earned, double cx = 0, double cy = 0);

}  // namespace art::achievement
