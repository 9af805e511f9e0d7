// One frame of the market park at its heaviest load: five stocked stands,
// popularity 95, ticket price 0 (one admission attempt a frame), about 350
// visitors at once, the park shown (depth sort on). A frame is one tick of game
// time (spawning, walks, sales, coins, the depth sort) plus drawing the stage.
// Budget: under 1.5 ms. On a busy machine, read it against the uncached
// drawing figure of the same run (scripts/bench prints both together).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/Stand.hpp"
#include "runtime/host/CairoRenderer.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

struct BusyPark {
  rt::HeadlessHost host;
  std::shared_ptr<EnviroZEL> park;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);

  BusyPark() {
    MathFunctions::seed(11);
    Stand::resetHeadPool();
    auto& state = GlobalVariableManager::getInstance();
    state.resetAllData();
    auto& fish = DatabaseFish::getInstance();
    for (int i = 0; i < 20; ++i) {
      fish.arrayOfNumberOfFishCatched->set(i, 1);
      fish.arrayOfNumberOfMonsterFishCatched->set(i, 1);
    }
    state.setTicketPrice(0);
    park = std::make_shared<EnviroZEL>();
    host.stage().addChild(park);
    const int types[] = {1, 2, 3, 4, 1};
    for (int slot = 1; slot <= 5; ++slot) {
      park->attachStandFromPanel(types[slot - 1], slot);
      auto stand = park->getStandOnSlot(slot);
      for (int k = 1; k <= 5; ++k) stand->setNumberOfGoodsStock(k, 100000);
      stand->updateFormulaAndStartNewCountingDown();
    }
    // Fill the park to its steady crowd, drawing now and then so the caches are warm.
    for (int t = 0; t < 30 * 60; ++t) {
      host.tick();
      if (t % 30 == 0) frameDraw();
    }
  }
  ~BusyPark() {
    park->remove();
    cairo_surface_destroy(target);
  }
  void frameDraw() { host.renderer().renderStage(target, host.stage()); }
};

BusyPark& scene() {
  static BusyPark s;
  return s;
}

void BM_ParkFrame(benchmark::State& state) {
  auto& s = scene();
  for (auto _ : state) {
    s.host.tick();
    s.frameDraw();
  }
  state.counters["visitors"] = s.park->getNumberOfCustomer();
  state.counters["blits"] = s.host.renderer().stats().blits;
  state.counters["built"] = s.host.renderer().stats().built;
  state.counters["direct"] = s.host.renderer().stats().direct;
}
BENCHMARK(BM_ParkFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_ParkUpdateOnly(benchmark::State& state) {
  auto& s = scene();
  for (auto _ : state) s.host.tick();
  state.counters["visitors"] = s.park->getNumberOfCustomer();
}
BENCHMARK(BM_ParkUpdateOnly)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_ParkRenderOnly(benchmark::State& state) {
  auto& s = scene();
  for (auto _ : state) s.frameDraw();
}
BENCHMARK(BM_ParkRenderOnly)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
