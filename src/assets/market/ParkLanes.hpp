#pragma once
// The lanes the park floor draws, one segment per walkable link of the visitor
// paths. The park hands them over from its path table before it paints, so the
// floor shows exactly where visitors walk; the art keeps no copy of its own.
#include <vector>

namespace art::market {

struct Lane {
  double x0, y0, x1, y1;
};

void setParkLanes(std::vector<Lane> lanes);
const std::vector<Lane>& parkLanes();

}  // namespace art::market
