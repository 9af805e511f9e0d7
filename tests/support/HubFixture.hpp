#pragma once
// A fresh game on a headless stage for the hub screens: the game state of a
// new game with in-memory partners, recording quest and achievement engines,
// a recording sound player, and a shell stand-in that records tips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/achievement/AchievementManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "support/GameStateFakes.hpp"
#include "support/SoundRecorder.hpp"

struct RecordingQuests : QuestManager {
  bool updateStatus(std::string_view id, double value) override {
    reports.emplace_back(id);
    return QuestManager::updateStatus(id, value);
  }
  std::vector<std::string> reports;
};

struct RecordingAchievements : AchievementManager {
  void updateStatus(std::string_view id, double value) override {
    reports.emplace_back(id);
    AchievementManager::updateStatus(id, value);
  }
  std::vector<std::string> reports;
};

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
    auto& fish = DatabaseFish::getInstance();
    fish.hooks = {};
    fish.hooks.reportQuest = [](std::string_view, double) { return false; };
    fish.hooks.reportAchievement = [](std::string_view, double) {};
    fish.hooks.startBreeding = [](int) {};
    s.resetAllData();
    fish.resetStatus();
    DatabaseEquipmentShop::getInstance().resetStatus();
    quests = std::make_shared<RecordingQuests>();
    quests->hooks.saveGame = [] {};
    quests->resetData();
    achievements = std::make_shared<RecordingAchievements>();
    achievements->hooks.saveGame = [] {};
    achievements->resetData();
    shell = std::make_shared<TipRecordingMain>();
    shell->resetTutorialShown();
    auto& saves = SaveLoadManager::getInstance();
    saves.clearAllSavedData();
    saves.setIsGameInPlay(true);
  }
  void TearDown() override {
    state().links = before_;
    DatabaseFish::getInstance().hooks = {};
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
