#pragma once
// A scripted player of the catch minigame, for tests, snapshots and benchmarks:
// it aims at the fish that comes first when one comes before the next pair, else
// at the pair's tunnel, and taps when the bait would sink below the level it wants.
#include <algorithm>

#include "game/ruvezuzivevad/Bait.hpp"
#include "game/ruvezuzivevad/Barrier.hpp"
#include "game/ruvezuzivevad/FlappyFish.hpp"
#include "game/ruvezuzivevad/RuvezuZivevadManager.hpp"

namespace minigame_player {

// chaseFish false: the player only threads the tunnels and lets every fish go.
inline bool wantsTap(const RuvezuZivevadManager& game, bool chaseFish = true) {
  auto b = game.getBait();
  if (!b || game.hasReported()) return false;
  const double w = b->getDrawnWidth();
  // How far one tap lifts the bait with its present weight.
  double rise = 0;
  if (b->getWeight() > 0)
    for (double v = b->floatSpeed + b->getWeight(); v < 0; v += b->getWeight()) rise -= v;
  // The pair in view: the nearest one whose column still reaches the bait.
  double top = 10.0 * game.getUpperLength(), bottom = top + 150, pairX = 1e9;
  for (int i = 0; i < game.getNumberOfBarrier(); ++i) {
    double x = game.getBarrier(i)->x();
    if (x > 52 && x < pairX) pairX = x;
  }
  for (int i = 0; i < game.getNumberOfBarrier(); ++i) {
    auto bar = game.getBarrier(i);
    if (bar->x() != pairX) continue;
    if (bar->isUpperBarrier()) top = bar->y() + bar->getDrawnHeight();
    else bottom = bar->y();
  }
  double level = std::min(top + w / 2 + rise + 4, bottom - 12);
  // Only a fish ahead of the pair in view is worth going for: the one behind
  // the last pair never reaches the bait, the trip ends first.
  if (chaseFish && b->isAvailable()) {
    for (int i = 0; i < game.getNumberOfFlappyFish(); ++i) {
      auto f = game.getFlappyFish(i);
      if (f->x() > 60 && f->x() < pairX && (pairX - f->x() > 60 || pairX > 400)) {
        level = std::clamp(f->y() + 10, 40.0, 470.0);
        break;
      }
    }
  }
  return b->y() + b->speed + b->getWeight() > level;
}

}  // namespace minigame_player
