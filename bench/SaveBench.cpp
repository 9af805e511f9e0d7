// Saving and loading a full late-game state (budget: under 5 ms each).
// "Gather" is the game state's part alone; "Save" adds the envelope and the
// store's synced write; "Load" reads, checks and applies the store's save.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "game/core/BreedingManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/core/SavedGameEnvelope.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "support/GameStateFakes.hpp"

namespace {

FakePartners& lateGame() {
  static FakePartners fakes = [] {
    std::string dir = "/tmp/bv-bench-XXXXXX";
    if (mkdtemp(dir.data())) setenv("XDG_DATA_HOME", dir.c_str(), 1);
    FakePartners f;
    auto& state = GlobalVariableManager::getInstance();
    f.install(state);
    state.resetAllData();
    f.fillLateGame(state);
    for (int i = 0; i < 12; ++i) BreedingManager::getInstance().startBreeding(1 + i % 20, i);
    auto& saves = SaveLoadManager::getInstance();
    saves.reopenStore();
    saves.setIsGameInPlay(true);
    saves.saveGame();
    return f;
  }();
  return fakes;
}

void Gather(benchmark::State& st) {
  lateGame();
  auto& state = GlobalVariableManager::getInstance();
  for (auto _ : st) {
    state.saveGame();
    benchmark::DoNotOptimize(SavedGameEnvelope::wrap(SavedGamePayload::join(state.arrayOfSavedVariable)));
  }
}

void Save(benchmark::State& st) {
  lateGame();
  for (auto _ : st) benchmark::DoNotOptimize(SaveLoadManager::getInstance().saveGame());
}

void Load(benchmark::State& st) {
  lateGame();
  for (auto _ : st) benchmark::DoNotOptimize(SaveLoadManager::getInstance().loadGame());
}

}  // namespace

BENCHMARK(Gather)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
