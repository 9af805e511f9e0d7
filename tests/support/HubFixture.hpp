#pragma once
// A fresh game on a headless stage for the hub screens: the game state of a
// new game with in-memory partners, recording quest and achievement engines
// (what a catch reports reaches them too), a recording sound player, and a
// shell stand-in that records tips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/achievement/AchievementManager.hpp"
#include "game/core/BreedingManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "support/GameStateFakes.hpp"
#include "support/RecordingEngines.hpp"
#include "support/SoundRecorder.hpp"

struct TipRecordingMain : Main {
  void attachPopUp_TipsAndTutorialIfHasNotBeenShown(int tip) override {
    if (isTutorialHasBeenShown(tip)) return;
    setTutorialHasBeenShown(tip);
    tips.push_back(tip);
  }
  std::vector<int> tips;
};

class HubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = state();
    before_ = s.links;
    partners.install(s);
    s.resetAllData();
    BreedingManager::getInstance().resetAllData();
    DatabaseFish::getInstance().resetStatus();
    DatabaseEquipmentShop::getInstance().resetStatus();
    quests = std::make_shared<RecordingQuests>();
    quests->resetData();
    achievements = std::make_shared<RecordingAchievements>();
    achievements->resetData();
    shell = std::make_shared<TipRecordingMain>();
    shell->resetTutorialShown();
    auto& saves = SaveLoadManager::getInstance();
    saves.clearAllSavedData();
    saves.setIsGameInPlay(true);
  }
  void TearDown() override {
    state().links = before_;
    SaveLoadManager::getInstance().setIsGameInPlay(false);
  }
  static GlobalVariableManager& state() { return GlobalVariableManager::getInstance(); }
  static std::string text(const rt::Container& c, const std::string& name) {
    auto t = c.find<rt::TextField>(name);
    return t ? t->text() : "<missing " + name + ">";
  }
  // Clicks the middle of a drawn object through the stage.
  void clickAt(const rt::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    host.click(b.x + b.width / 2, b.y + b.height / 2);
  }
  void moveTo(const rt::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    host.pointerMove(b.x + b.width / 2, b.y + b.height / 2);
  }

  rt::HeadlessHost host;
  SoundRecorder sounds;
  FakePartners partners;
  std::shared_ptr<RecordingQuests> quests;
  std::shared_ptr<RecordingAchievements> achievements;
  std::shared_ptr<TipRecordingMain> shell;

 private:
  GlobalVariableManager::Links before_;
};
