/*
 * Puts the singleton game state in a known new-game condition before a test and unhooks it
 * afterwards. Hooks carry calls from GlobalVariableManager into FakePartners, where a test can set
 * the answers and count the calls. SetUp must install the hooks before it resets the state, since
 * the reset itself calls some of them. The singletons outlive the fixture, so TearDown has to take
 * back the lambdas that point into it.
 */
#pragma once
// A game state whose outside partners (map, park, shell tips, quest and
// achievement flags) are small in-memory fakes, reset before every test.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/core/BreedingManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/database/DatabaseFish.hpp"
#include "runtime/host/HeadlessHost.hpp"

// Quest and achievement ids index these arrays directly, without a range check: a level or
// achievement must stay within 0 to 12 and a quest within 0 to 4.
struct FakePartners {
  int mapOrigin = 4;
  int mapOriginSetOnLoad = 0;
  std::string stands;
  std::vector<int> heads;
  std::shared_ptr<QVArray> tips;
  std::array<std::array<bool, 5>, 13> quests{};
  std::array<bool, 13> achievements{};
  int parkResets = 0, engineResets = 0, moneyRefreshes = 0;
  std::vector<int> stockRefreshes;
};

class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = state();
    // The lambdas capture this, so they are valid just as long as the fixture object lives.
    GlobalVariableManager::Hooks h;
    h.getMapOrigin = [this] { return std::optional<int>(p.mapOrigin); };
    h.setMapOriginOnLoad = [this](int place) { p.mapOriginSetOnLoad = place; };
    h.getAllStandsText = [this] { return p.stands; };
    h.setAllStandsFromText = [this](const std::string& t) { p.stands = t; };
    h.removeAllStandsAndAquariumFish = [this] { ++p.parkResets; };
    h.getHeadPool = [this] { return p.heads; };
    h.setHeadPool = [this](const std::vector<int>& v) { p.heads = v; };
    h.getTutorialShown = [this] { return p.tips; };
    h.setTutorialShown = [this](std::shared_ptr<QVArray> t) { p.tips = std::move(t); };
    h.isQuestCompleted = [this](int l, int i) { return p.quests[l][i]; };
    h.setQuestCompleted = [this](int l, int i, bool d) { p.quests[l][i] = d; };
    h.isAchievementCompleted = [this](int id) { return p.achievements[id]; };
    h.setAchievementCompleted = [this](int id, bool d) { p.achievements[id] = d; };
    h.resetQuestsAndAchievements = [this] {
      ++p.engineResets;
      p.quests = {};
      p.achievements = {};
    };
    h.onUserMoneyAdded = [this] { ++p.moneyRefreshes; };
    h.onOwnedFishAmountAdded = [this](int f) { p.stockRefreshes.push_back(f); };
    s.hooks = h;
    // Assigning an empty set first drops hooks left by another test; the three set below then do
    // nothing when called.
    DatabaseFish::getInstance().hooks = {};
    DatabaseFish::getInstance().hooks.reportQuest = [](std::string_view, double) { return false; };
    DatabaseFish::getInstance().hooks.reportAchievement = [](std::string_view, double) {};
    DatabaseFish::getInstance().hooks.startBreeding = [](int) {};
    BreedingManager::getInstance().resetAllData();
    s.resetAllData();
    // The reset above went through the hooks and raised these counters; zeroing them lets a test
    // count from its own first call.
    p.parkResets = p.engineResets = 0;
    auto& saves = SaveLoadManager::getInstance();
    saves.clearAllSavedData();
    saves.setIsGameInPlay(true);
  }
  void TearDown() override {
    state().hooks = {};
    DatabaseFish::getInstance().hooks = {};
    SaveLoadManager::getInstance().setIsGameInPlay(false);
  }
  static GlobalVariableManager& state() { return GlobalVariableManager::getInstance(); }
  // Everything the saved game holds, as the game would write it now.
  static std::vector<std::string> snapshot() {
    // Saving comes first because it refreshes the saved list; the result is a copy, so later saves
    // don't change a snapshot already taken.
    state().saveGame();
    return state().arrayOfSavedVariable;
  }

  rt::HeadlessHost host;  // fresh tween engines
  FakePartners p;
};
