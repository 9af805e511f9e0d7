#pragma once
// A quest engine on a headless stage, the real place table, a map stand-in
// that hears the engine's notices (its refresh calls back into the engine as
// the real map's does) and counted saves.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameNotices.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/quest/PopUp_QuestNotification.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/SaveCounter.hpp"

// What the map heard.
struct MapHeard {
  std::map<int, int> opened;  // place -> times opened
  int panelsOpened = 0;
};

class QuestFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalVariableManager::getInstance().resetAllData();
    DatabaseKAVMap::resetInstance();  // the places open at the start
    quests = std::make_shared<QuestManager>();
    host.stage().addChild(quests);
    wire(*quests);
    setLevel(1);
  }
  void TearDown() override { host.stage().removeChild(quests.get()); }

  void wire(QuestManager& q) {
    // The real map's refresh opens what is due first, as here.
    auto& notices = GameNotices::getInstance();
    refreshSub = notices.subscribe(GameNotice::PlaceUnlocked, [this, &q](int place) {
      ++map.opened[place];
      q.updateToUnlockPlaces();
    });
    panelSub = notices.subscribe(GameNotice::LevelUpShown, [this](int) { ++map.panelsOpened; });
  }
  GameNotices::Subscription refreshSub, panelSub;

  static void setLevel(int level) { GlobalVariableManager::getInstance().setCurrentLevelQuest(level); }
  static int level() { return GlobalVariableManager::getInstance().getCurrentLevelQuest(); }
  static DatabaseKAVMap& places() { return DatabaseKAVMap::getInstance(); }

  // Marks quests done without reports ("L_i" texts), as a loaded game would.
  void complete(const std::vector<std::string>& keys) {
    for (auto& k : keys) quests->setIsQuestCompleted(std::stoi(k), std::stoi(k.substr(k.find('_') + 1)));
  }
  // Every quest of the levels below `level` done, then the level set.
  void startAt(int level) {
    for (int l = 1; l < level; ++l)
      for (int i = 1; i <= quests->getNumberOfQuestInLevel(l); ++i) quests->setIsQuestCompleted(l, i);
    setLevel(level);
  }

  static std::string text(const QuestManager::QuestToShow& e) {
    if (e.allLevelsCompleted) return "ALL";
    return (e.levelCompleted ? "L" : "") + std::to_string(e.level) + (e.levelCompleted ? "" : "." + std::to_string(e.index));
  }
  // The banner on show followed by the waiting ones: "1.2", "L1", "ALL".
  std::vector<std::string> banners() const {
    std::vector<std::string> out;
    for (auto& b : quests->arrayOfPopUp_QuestNotifications)
      out.push_back(text({b->level(), b->index(), b->levelCompleted(), b->allLevelsCompleted()}));
    for (auto& e : quests->arrayOfCompletedQuestToShow) out.push_back(text(e));
    return out;
  }
  std::vector<std::string> completed() const {
    std::vector<std::string> out;
    for (int l = 1; l <= 12; ++l)
      for (int i = 1; i <= quests->getNumberOfQuestInLevel(l); ++i)
        if (quests->isQuestCompleted(l, i)) out.push_back(std::to_string(l) + "." + std::to_string(i));
    return out;
  }

  rt::HeadlessHost host;
  std::shared_ptr<QuestManager> quests;
  MapHeard map;
  SaveCounter saveCounter;
  int& saves = saveCounter.count;
};
