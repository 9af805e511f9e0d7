#pragma once
// A game state whose outside partners (map, park, shell tips, quest and
// achievement flags) are small in-memory fakes, reset before every test.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/BreedingManager.hpp"
#include "game/core/GameNotices.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/database/DatabaseFish.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "support/GameStateFakes.hpp"

class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = state();
    if (!before_) before_ = s.links;  // SetUp may run again inside a test
    p.install(s);
    // The views the state refreshes, counted as a screen would hear them.
    auto& notices = GameNotices::getInstance();
    moneyHeard = notices.subscribe(GameNotice::UserMoneyChanged, [this](int) { ++p.moneyRefreshes; });
    stockHeard = notices.subscribe(GameNotice::OwnedFishChanged, [this](int f) { p.stockRefreshes.push_back(f); });
    BreedingManager::getInstance().resetAllData();
    s.resetAllData();
    p.parkResets = p.engineResets = 0;
    auto& saves = SaveLoadManager::getInstance();
    saves.clearAllSavedData();
    saves.setIsGameInPlay(true);
  }
  void TearDown() override {
    state().links = *before_;  // whatever the shell had installed
    SaveLoadManager::getInstance().setIsGameInPlay(false);
  }
  static GlobalVariableManager& state() { return GlobalVariableManager::getInstance(); }
  // Everything the saved game holds, as the game would write it now.
  static std::vector<std::string> snapshot() {
    state().saveGame();
    return state().arrayOfSavedVariable;
  }

  // Entry by entry, so a failure names the entry.
  static void expectSameEntries(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "entry " << i;
  }

  rt::HeadlessHost host;  // fresh tween engines
  FakePartners p;
  GameNotices::Subscription moneyHeard, stockHeard;

 private:
  std::optional<GlobalVariableManager::Links> before_;
};
