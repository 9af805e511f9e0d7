#pragma once
// A stage and a frame loop on a clean game clock and a fresh game state, for
// the park's tests; recording stand-ins of the quest and achievement engines.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/achievement/AchievementManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/Stand.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/FrameLoop.hpp"
#include "runtime/tween/TweenEngine.hpp"

// Every report of both engines, in order, as "id=value".
struct ReportLog {
  std::vector<std::string> lines;
  void add(std::string_view id, double v) {
    lines.push_back(std::string(id) + "=" + (v == QuestManager::NO_VALUE ? std::string("-") : std::to_string(static_cast<long long>(v))));
  }
};

class RecordingQuests : public QuestManager {
 public:
  explicit RecordingQuests(ReportLog& log) : log_(log) {}
  bool updateStatus(std::string_view id, double value) override {
    log_.add(id, value);
    return false;
  }

 private:
  ReportLog& log_;
};

class RecordingAchievements : public AchievementManager {
 public:
  explicit RecordingAchievements(ReportLog& log) : log_(log) {}
  void updateStatus(std::string_view id, double value) override { log_.add(id, value); }

 private:
  ReportLog& log_;
};

struct ParkStage {
  ParkStage() {
    rt::TweenEngine::main().killAll();
    rt::TweenEngine::timeline().killAll();
    MathFunctions::seed(7);
    Stand::resetHeadPool();
    EnviroZEL::resetInstance();
    auto& gv = GlobalVariableManager::getInstance();
    before_ = gv.links;
    gv.links.removeAllStandsAndAquariumFish = [] {};
    gv.resetAllData();
    DatabaseFish::getInstance().resetStatus();
  }
  ~ParkStage() {
    if (park) park->remove();
    rt::TweenEngine::main().killAll();
    rt::TweenEngine::timeline().killAll();
    EnviroZEL::resetInstance();
    GlobalVariableManager::getInstance().links = before_;
  }
  void tick(int n = 1) { loop.ticks(n); }
  void seconds(double s) { loop.seconds(s); }
  GlobalVariableManager& state() { return GlobalVariableManager::getInstance(); }
  GlobalVariableManager::Links before_;

  // Every species caught, also as a monster: popularity 95.
  static void catchEverything() {
    auto& fish = DatabaseFish::getInstance();
    for (int i = 0; i < 20; ++i) {
      fish.arrayOfNumberOfFishCatched->set(i, 1);
      fish.arrayOfNumberOfMonsterFishCatched->set(i, 1);
    }
  }
  // Opens a park on the stage (which starts it) with the given ticket price.
  EnviroZEL& openPark(int ticketPrice) {
    state().setTicketPrice(ticketPrice);
    park = std::make_shared<EnviroZEL>();
    stage->addChild(park);
    return *park;
  }
  void recordReports() {
    quests = std::make_shared<RecordingQuests>(log);
    achievements = std::make_shared<RecordingAchievements>(log);
  }

  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
  rt::FrameLoop loop{*stage};
  std::shared_ptr<EnviroZEL> park;
  ReportLog log;
  std::shared_ptr<RecordingQuests> quests;
  std::shared_ptr<RecordingAchievements> achievements;
};

// A stand of a type on a slot, put on the stage (which runs its init).
inline std::shared_ptr<Stand> placeStand(ParkStage& s, int type, int slot = 3, int head = 0, int value = -1) {
  auto stand = std::make_shared<Stand>(100, 200, type, 1, 1, 1, slot, 2, 1, false, head, value);
  s.stage->addChild(stand);
  return stand;
}
