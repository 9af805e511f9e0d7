#pragma once
// Where things lie on the island map (map coordinates; the island side is the
// first 800 × 480, the villa side the next 800) and the path that the two
// walker timelines follow round the island. The right walker goes market,
// river, live well, beach, shop, lake and back to the market; the left walker
// goes the same loop the other way. Both are WALKER_FRAMES long and loop.
#include <array>

#include "runtime/display/Geometry.hpp"

namespace art::island {

constexpr int WALKER_FRAMES = 360;
constexpr double MAP_WIDTH = 1600;
constexpr double MAP_HEIGHT = 480;

// Index by PlaceId (1 beach, 2 shop, 3 lake, 4 market, 5 river, 6 live well, 7 ship).
struct PlaceSpot {
  rt::Point path;  // where the walkers pass it
  rt::Point spot;  // where the explorer stands at it
  int figureFrames;
};
const PlaceSpot& place(int placeId);

// The frame at which a walker passes each place on its loop, by PlaceId (0 unused).
// The ship shares the beach's frames: its jetty starts at the beach.
constexpr std::array<int, 8> RIGHT_WALKER_FRAMES = {0, 133, 181, 266, 360, 97, 111, 133};
constexpr std::array<int, 8> LEFT_WALKER_FRAMES = {0, 227, 180, 94, 360, 264, 247, 227};

// Where a walker is on a frame 1..WALKER_FRAMES, and whether it walks leftwards.
rt::Point walkerPoint(bool rightWalker, int frame);
bool walkerFacesLeft(bool rightWalker, int frame);

// The ship's deck, where the explorer stands aboard.
constexpr rt::Point SHIP_DECK = {152, 74};

}  // namespace art::island
