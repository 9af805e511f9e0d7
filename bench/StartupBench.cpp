// Start-up cost: from nothing to the game's first drawn frame (the document
// class built and on the stage, one tick, one full render), headless.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <filesystem>

#include "assets/core/AppIconArt.hpp"
#include "game/core/Main.hpp"
#include "runtime/host/CairoRenderer.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/host/WindowIcon.hpp"
#include "runtime/host/WindowSettings.hpp"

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

// What the window adds before its first frame: its icon drawn at 128 px.
void BM_WindowIcon(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rt::WindowIcon::pixels(*art::makeAppIcon(128), 128));
}

// The remembered window, read at start and written (synced) at quit.
void BM_WindowSettingsReadAndWrite(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "bv-bench-window";
  std::string file = (dir / "window.conf").string();
  std::string why;
  for (auto _ : state) {
    auto loaded = rt::WindowSettings::load(file);
    loaded.settings.width = loaded.settings.width == 800 ? 900 : 800;
    benchmark::DoNotOptimize(loaded.settings.save(file, why));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowIcon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSettingsReadAndWrite)->Unit(benchmark::kMillisecond);
