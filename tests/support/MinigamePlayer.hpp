#pragma once
// A scripted player of the catch minigame, for tests, snapshots and benchmarks:
// it aims at the fish that comes first when one comes before the next pair; else
// it threads the pair's tunnel at the height of the fish behind that pair, as far
// as the tunnel allows, so as to meet that fish once the pair has passed; and it
// taps when the bait would sink below the level it wants.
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
  // The pair in view: the nearest one whose column still reaches the bait;
  // the next pair is the one after it.
  double top = 10.0 * game.getUpperLength(), bottom = top + 150, pairX = 1e9, nextX = 1e9;
  for (int i = 0; i < game.getNumberOfBarrier(); ++i) {
    double x = game.getBarrier(i)->x();
    if (x > 52 && x < pairX) pairX = x;
  }
  for (int i = 0; i < game.getNumberOfBarrier(); ++i) {
    auto bar = game.getBarrier(i);
    if (bar->x() > pairX && bar->x() < nextX) nextX = bar->x();
    if (bar->x() != pairX) continue;
    if (bar->isUpperBarrier()) top = bar->y() + bar->getDrawnHeight();
    else bottom = bar->y();
  }
  // The safe levels in the tunnel: high enough that the lower barrier is not
  // touched, low enough that a tap's rise stays clear of the upper one.
  const double lowest = bottom - 12, highest = std::min(top + w / 2 + rise + 4, lowest);
  double level = highest;
  if (chaseFish && b->isAvailable()) {
    auto fishLevel = [](const FlappyFish& f) { return std::clamp(f.y() + 10, 40.0, 470.0); };
    bool ahead = false;
    for (int i = 0; i < game.getNumberOfFlappyFish(); ++i) {
      auto f = game.getFlappyFish(i);
      if (f->x() > 60 && f->x() < pairX && (pairX - f->x() > 60 || pairX > 400)) {
        level = fishLevel(*f);
        ahead = true;
        break;
      }
    }
    // No fish to meet before the pair: thread its tunnel at the height of the
    // fish behind it, to meet that fish once the pair has passed.
    for (int i = 0; !ahead && i < game.getNumberOfFlappyFish(); ++i) {
      auto f = game.getFlappyFish(i);
      if (f->x() > pairX && f->x() < nextX) {
        level = std::clamp(fishLevel(*f), highest, lowest);
        break;
      }
    }
  }
  return b->y() + b->speed + b->getWeight() > level;
}

}  // namespace minigame_player
