// One frame of the catch minigame (its step and the render) at the ocean's
// densest moment: a strong throw, the most pairs and fish, all three kelp layers
// scrolling, the scripted player at the controls.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/ruvezuzivevad/RuvezuZivevadManager.hpp"
#include "runtime/host/CairoRenderer.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "support/MinigamePlayer.hpp"

namespace {

struct OceanTrip {
  rt::HeadlessHost host;
  std::shared_ptr<RuvezuZivevadManager> game;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  int frame = 0;

  OceanTrip() { restart(); }
  ~OceanTrip() { cairo_surface_destroy(target); }

  // A new trip, played on until the screen is full of pairs (four or five at
  // 225 px apart) and the caches are warm.
  void restart() {
    if (game) {
      game->remove();
      host.stage().removeChild(game.get());
    }
    MathFunctions::seed(14);
    auto& state = GlobalVariableManager::getInstance();
    state.resetAllData();
    state.setIdRadarUsed(3);
    state.setIdRodUsed(4);
    game = std::make_shared<RuvezuZivevadManager>(RuvezuZivevadManager::ID_LOCATION_OCEAN, 1);
    host.stage().addChild(game);
    while (game->getBait() && game->getBait()->y() <= 0) host.tick();
    host.click(400, 240);
    for (frame = 0; frame < 260; ++frame) step(false);
  }

  void step(bool render) {
    if (minigame_player::wantsTap(*game)) host.click(400, 240);
    host.tick();
    if (render) host.renderer().renderStage(target, host.stage());
  }
};

void run(benchmark::State& state, bool render) {
  OceanTrip trip;
  int barriers = 0, fish = 0, frames = 0;
  for (auto _ : state) {
    trip.step(render);
    barriers += trip.game->getNumberOfBarrier();
    fish += trip.game->getNumberOfFlappyFish();
    ++frames;
    // Keep measuring the busy middle of a trip: start again before it thins out.
    if (++trip.frame > 560 || trip.game->hasReported()) {
      state.PauseTiming();
      trip.restart();
      state.ResumeTiming();
    }
  }
  state.counters["barriers"] = benchmark::Counter(double(barriers) / frames);
  state.counters["fish"] = benchmark::Counter(double(fish) / frames);
  state.SetLabel(render ? "time = one frame, update and render" : "time = one frame, update only");
}

void BM_MinigameFrameOceanDensest(benchmark::State& state) { run(state, true); }
void BM_MinigameStepOceanDensest(benchmark::State& state) { run(state, false); }

}  // namespace

BENCHMARK(BM_MinigameFrameOceanDensest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinigameStepOceanDensest)->Unit(benchmark::kMillisecond);
