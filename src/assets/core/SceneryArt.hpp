#pragma once
// Pieces of outdoor scenery for the shell's own pictures (loading screen,
// wipe): sky and sea, sun, clouds, an island, waves and a fisherman's boat.
#include "runtime/display/Graphics.hpp"

namespace art::scenery {

// Sky from the top down to the horizon, sea from there to the bottom (800 wide).
void paintSkyAndSea(rt::Graphics& g, double horizonY, double height = 480);
void paintSun(rt::Graphics& g, double cx, double cy, double r);
void paintCloud(rt::Graphics& g, double cx, double cy, double scale);
// A little island with a palm, sitting on the horizon at (cx, horizonY).
void paintIsland(rt::Graphics& g, double cx, double horizonY, double scale);
// Light wave strokes scattered over the sea between two heights.
void paintWaves(rt::Graphics& g, double top, double bottom, unsigned seed);
// A rowing boat on the water line at (cx, waterY) with a fisherman casting.
void paintBoatWithFisherman(rt::Graphics& g, double cx, double waterY, double scale);

}  // namespace art::scenery
