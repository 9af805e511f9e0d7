#pragma once
// A stage with one catch minigame on it, its end reports written down, and the
// scripted player at the controls when a test wants it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RecordingSound.hpp"
#include "support/MinigamePlayer.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/core/QVEvent.hpp"
#include "game/ruvezuzivevad/Bait.hpp"
#include "game/ruvezuzivevad/Barrier.hpp"
#include "game/ruvezuzivevad/FishOnScene.hpp"
#include "game/ruvezuzivevad/FlappyFish.hpp"
#include "game/ruvezuzivevad/RuvezuZivevadManager.hpp"
#include "runtime/host/HeadlessHost.hpp"

// What the shell would hear: [EnvironmentId, FishId, SizeId, justLostAFish].
struct TripReport {
  int env, fish, size;
  bool lost;
  int frame;
  bool operator==(const TripReport& o) const {
    return env == o.env && fish == o.fish && size == o.size && lost == o.lost;
  }
};

// A shell that only records what the minigame asks of it about the tap tip.
class TipRecordingMain : public Main {
 public:
  std::vector<int> tipsAsked;
  int tipsClosed = 0;
  bool tipShown = false;
  void attachPopUp_TipsAndTutorialIfHasNotBeenShown(int id) override { tipsAsked.push_back(id); }
  void remove_PopUp_TipsAndTutorial() override { ++tipsClosed; }
  bool isTutorialHasBeenShown(int) const override { return tipShown; }
};

class MinigameKit : public ::testing::Test {
 protected:
  void SetUp() override {
    MathFunctions::seed(1234);
    GlobalVariableManager::getInstance().resetAllData();
  }
  void TearDown() override {
    if (game) game->remove();
    SoundManager::setInstance(nullptr);
  }

  void loadout(int radar, int bait, int rod) {
    auto& state = GlobalVariableManager::getInstance();
    state.setIdRadarUsed(radar);
    state.setIdBaitUsed(bait);
    state.setIdRodUsed(rod);
  }

  // Puts a minigame of (water, strength) on stage and records its reports.
  RuvezuZivevadManager& start(int env, double strength) {
    game = std::make_shared<RuvezuZivevadManager>(env, strength);
    game->addEventListener(RuvezuZivevadManager::SHOW_MAIN_MENU, [this](rt::Event& e) {
      auto& q = dynamic_cast<QVEvent&>(e);
      reports.push_back({static_cast<int>(q.getSentNumber(0)), static_cast<int>(q.getSentNumber(1)),
                         static_cast<int>(q.getSentNumber(2)), q.getSentValue(3).boolean(), frames + 1});  // during the tick being run
    });
    host.stage().addChild(game);
    return *game;
  }

  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      host.tick();
      ++frames;
    }
  }
  void tap() { host.click(400, 240); }
  std::shared_ptr<Bait> bait() const { return game->getBait(); }

  // The first counted tap, then keeps the bait still for a moment.
  void startRunning() {
    while (bait()->y() <= 0) tick();
    tap();
  }
  // Holds the bait where it is for the next frame.
  void hold() { bait()->speed = -bait()->getWeight(); }

  // One frame of the scripted player.
  void playFrame() {
    if (minigame_player::wantsTap(*game)) tap();
    tick();
  }

  void playUntilReported(int maxFrames = 4000) {
    for (int i = 0; i < maxFrames && reports.empty(); ++i) playFrame();
  }

  rt::HeadlessHost host;
  std::shared_ptr<RecordingSound> sound = RecordingSound::install();
  std::shared_ptr<RuvezuZivevadManager> game;
  std::vector<TripReport> reports;
  int frames = 0;
};
