// Frame cost of the fishing place while the bar swings and the cast flies, and
// of the caught-fish scene while its entries come in: one tick plus one render.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>

#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"
#include "game/ruvezuzivevad/FishingServices.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "runtime/host/CairoRenderer.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

// Keeps the bench off the saved game and the sound device.
class QuietServices : public FishingServices {
 public:
  void saveGame() override {}
  void stopAllSounds() override {}
  void playFishingMusic() override {}
  void playGotFishJingle() override {}
  void playDrip() override {}
  void playQuickMove() override {}
  void playNotification() override {}
  void addFishFound(int) override {}
  void addMonsterFishFound(int) override {}
  void addOwnedFishAmount(int) override {}
};

void runFrames(benchmark::State& state, rt::HeadlessHost& host) {
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  for (auto _ : state) {
    host.tick();
    host.renderer().renderStage(target, host.stage());
  }
  cairo_surface_destroy(target);
}

void BM_FishingPlaceCastFrame(benchmark::State& state) {
  FishingServices::use(std::make_shared<QuietServices>());
  rt::HeadlessHost host;
  auto screen = std::make_shared<FishingSceneAnimation>(1, FishingSceneAnimation::ID_ACTION_THROW_BAIT);
  host.stage().addChild(screen);
  host.tick(60);
  host.clickObject(*screen->getChildByName("throwBait_btn"));
  host.tick(20);
  host.pointerDown(300, 300);
  host.pointerUp(300, 300);
  runFrames(state, host);
  FishingServices::use(nullptr);
}

void BM_CaughtFishSceneFrame(benchmark::State& state) {
  FishingServices::use(std::make_shared<QuietServices>());
  rt::HeadlessHost host;
  host.stage().addChild(std::make_shared<GotFishScene>(4, 7, 2));
  runFrames(state, host);
  FishingServices::use(nullptr);
}

}  // namespace

BENCHMARK(BM_FishingPlaceCastFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaughtFishSceneFrame)->Unit(benchmark::kMillisecond);
