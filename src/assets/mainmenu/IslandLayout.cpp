#include "assets/mainmenu/IslandLayout.hpp"

#include <cmath>
#include <vector>

namespace art::island {

namespace {

const PlaceSpot PLACES[8] = {
    {},
    {{236, 172}, {214, 124}, 120},  // beach
    {{430, 128}, {450, 100}, 40},   // equipment shop
    {{640, 252}, {676, 270}, 40},   // lake
    {{400, 372}, {400, 402}, 40},   // market
    {{128, 290}, {128, 290}, 41},   // river: he stops on the footbridge itself
    {{150, 228}, {114, 214}, 40},   // live well
    {{214, 124}, SHIP_DECK, 40},    // ship: from the beach's jetty to the deck
};

// The loop in the right walker's order; places by id, bends by 0.
struct Waypoint {
  int place;
  rt::Point at;
};
const std::vector<Waypoint>& loop() {
  static const std::vector<Waypoint> w = {
      {4, PLACES[4].path}, {0, {318, 396}}, {0, {222, 378}}, {0, {160, 338}}, {5, PLACES[5].path},
      {6, PLACES[6].path}, {1, PLACES[1].path}, {0, {330, 142}}, {2, PLACES[2].path},
      {0, {540, 150}}, {0, {612, 192}}, {3, PLACES[3].path}, {0, {612, 322}}, {0, {512, 366}},
  };
  return w;
}

// The polyline from one place to the next along the loop (or backwards).
std::vector<rt::Point> leg(int from, int to, bool forwards) {
  const auto& w = loop();
  const int n = static_cast<int>(w.size());
  int i = 0;
  while (w[i].place != from) ++i;
  std::vector<rt::Point> pts{w[i].at};
  for (int k = 1; k <= n; ++k) {
    const auto& p = w[((forwards ? i + k : i - k) % n + n) % n];
    pts.push_back(p.at);
    if (p.place == to) break;
  }
  return pts;
}

rt::Point alongPolyline(const std::vector<rt::Point>& pts, double t) {
  double total = 0;
  for (size_t i = 1; i < pts.size(); ++i) total += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
  double want = t * total;
  for (size_t i = 1; i < pts.size(); ++i) {
    double len = std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    if (want <= len || i + 1 == pts.size()) {
      double u = len > 0 ? std::min(1.0, want / len) : 0;
      return {pts[i - 1].x + (pts[i].x - pts[i - 1].x) * u, pts[i - 1].y + (pts[i].y - pts[i - 1].y) * u};
    }
    want -= len;
  }
  return pts.back();
}

// The places in passing order with their frames, starting and ending at the market.
struct Key {
  int place;
  int frame;
};
std::vector<Key> keys(bool right) {
  const int order[] = {4, 5, 6, 1, 2, 3, 4};
  std::vector<Key> k;
  for (int i = 0; i < 7; ++i) {
    int p = right ? order[i] : order[6 - i];
    int f = i == 0 ? 0 : (right ? RIGHT_WALKER_FRAMES : LEFT_WALKER_FRAMES)[p];
    k.push_back({p, f});
  }
  return k;
}

}  // namespace

const PlaceSpot& place(int placeId) { return PLACES[placeId >= 1 && placeId <= 7 ? placeId : 4]; }

rt::Point walkerPoint(bool rightWalker, int frame) {
  frame = ((frame - 1) % WALKER_FRAMES + WALKER_FRAMES) % WALKER_FRAMES + 1;
  auto k = keys(rightWalker);
  for (size_t i = 1; i < k.size(); ++i) {
    if (frame <= k[i].frame) {
      double t = double(frame - k[i - 1].frame) / (k[i].frame - k[i - 1].frame);
      return alongPolyline(leg(k[i - 1].place, k[i].place, rightWalker), t);
    }
  }
  return PLACES[4].path;
}

bool walkerFacesLeft(bool rightWalker, int frame) {
  rt::Point a = walkerPoint(rightWalker, frame), b = walkerPoint(rightWalker, frame + 1);
  return b.x < a.x - 0.01;
}

}  // namespace art::island
