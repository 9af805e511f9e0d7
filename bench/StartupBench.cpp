// Start-up cost: from nothing to the game's first drawn frame (the document
// class built and on the stage, one tick, one full render), headless.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "game/core/Main.hpp"
#include "runtime/host/CairoRenderer.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  for (auto _ : state) {
    rt::HeadlessHost host;
    host.stage().addChild(std::make_shared<Main>());
    host.tick();
    host.renderer().renderStage(target, host.stage());
  }
  cairo_surface_destroy(target);
  state.SetLabel("time = start-up to the first frame");
}

}  // namespace

BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
