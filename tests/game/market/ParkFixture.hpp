#pragma once
// A stage and a frame loop on a clean game clock, for the park's tests.
#include <memory>

#include "game/market/ParkRandom.hpp"
#include "game/market/Stand.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/FrameLoop.hpp"
#include "runtime/tween/TweenEngine.hpp"

struct ParkStage {
  ParkStage() {
    rt::TweenEngine::main().killAll();
    rt::TweenEngine::timeline().killAll();
    parkRandomEngine().seed(7);
    Stand::resetHeadPool();
  }
  ~ParkStage() {
    rt::TweenEngine::main().killAll();
    rt::TweenEngine::timeline().killAll();
  }
  void tick(int n = 1) { loop.ticks(n); }
  void seconds(double s) { loop.seconds(s); }

  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
  rt::FrameLoop loop{*stage};
};

// A stand of a type on a slot, put on the stage (which runs its init).
inline std::shared_ptr<Stand> placeStand(ParkStage& s, int type, int slot = 3, int head = 0, int value = -1) {
  auto stand = std::make_shared<Stand>(100, 200, type, 1, 1, 1, slot, 2, 1, false, head, value);
  s.stage->addChild(stand);
  return stand;
}
