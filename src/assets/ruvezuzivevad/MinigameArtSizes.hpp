#pragma once
// The sizes of the catch minigame's drawings that its hit tests read. The
// drawings are built to these numbers (and tests check that they are), so the
// physics never depends on the chance of a stroke or a fin.
#include "assets/common/FishPainter.hpp"
#include "runtime/display/Geometry.hpp"

namespace art::minigame {

// Barriers: upper drawings hang 440 px down from their origin (their bottom edge
// is the tunnel's upper edge); lower drawings start at the tunnel's lower edge
// and reach at least 290 px down, enough for the highest lower barrier.
constexpr double UPPER_BARRIER_HEIGHT = 440;
constexpr double LOWER_BARRIER_HEIGHT = 300;
// The hit test's column is 40 px wide, centred on the origin.
constexpr double BARRIER_COLUMN_WIDTH = 40;

// The five baits (BaitId 1..5), centred on the bait's origin.
struct BaitSize {
  double width, height;
};
constexpr BaitSize BAIT_SIZES[5] = {{30, 26}, {34, 22}, {34, 24}, {24, 30}, {30, 16}};
inline BaitSize baitSize(int baitId) { return BAIT_SIZES[(baitId < 1 || baitId > 5) ? 4 : baitId - 1]; }

// A hooked fish on the bait faces right (towards the rod), drawn at this scale of
// its normal look; a swimming fish faces left at full scale.
constexpr double HOOKED_FISH_SCALE = 0.8;
inline rt::Rect hookedFishBox(int fishId, int sizeId) { return fishBox(fishId, sizeId, HOOKED_FISH_SCALE); }
inline rt::Rect swimmingFishBox(int fishId, int sizeId) { return fishBox(fishId, sizeId, 1.0); }

// The band the bait moves in, with the barriers and fish that can meet it there:
// a barrier is tested while within 20 px of the bait's x 80, and its drawing is
// 40 px wide. Nothing drawn on top of the play (meter, icons, messages) may
// cover it.
constexpr double BAIT_BAND_LEFT = 30, BAIT_BAND_RIGHT = 130;
// The heads-up strip along the top: above the highest tunnel edge (y 40).
constexpr double HUD_BOTTOM = 38;
// The messages: a banner centred here that bounces in from three times its size.
constexpr double MESSAGE_X = 480, MESSAGE_Y = 84, MESSAGE_HALF_WIDTH = 110, MESSAGE_HALF_HEIGHT = 27;
constexpr double MESSAGE_START_SCALE = 3;

// Scrolling backgrounds repeat every 1600 px and are put back by that much.
constexpr double BACKGROUND_PERIOD = 1600;
constexpr double BACKGROUND_WIDTH = 2400;

}  // namespace art::minigame
