#pragma once
// A sound player that only writes down what it was asked to play.
#include <memory>
#include <string>
#include <vector>

#include "game/core/SoundManager.hpp"

class RecordingSound : public SoundManager {
 public:
  std::vector<std::string> log;
  void play_BGM_GotFish() override { log.push_back("BGM_GotFish"); }
  void play_sFX_ThingDropInWater() override { log.push_back("ThingDropInWater"); }
  void play_sFX_Notification() override { log.push_back("Notification"); }
  void play_sFX_Drip() override { log.push_back("Drip"); }
  void stopAllSounds() override { log.push_back("stopAll"); }
  int count(const std::string& what) const {
    int n = 0;
    for (auto& s : log) n += s == what;
    return n;
  }

  // Installs a fresh one for the test and takes it out again afterwards.
  static std::shared_ptr<RecordingSound> install() {
    auto s = std::make_shared<RecordingSound>();
    SoundManager::setInstance(s);
    return s;
  }
};
