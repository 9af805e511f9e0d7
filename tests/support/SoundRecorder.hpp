/*
 * Counts the game's sound calls by name for a test: building the recorder installs a counting
 * player in SoundManager, each overridden call adds one under its key, and the recorder's end sets
 * the instance to null.
 */
#pragma once
// Puts a recording sound player in place for one test.
#include <map>
#include <memory>
#include <string>

#include "game/core/SoundManager.hpp"

class RecordingSoundManager : public SoundManager {
 public:
  void play_sFX_Notification() override { ++played["notification"]; }
  void play_sFX_Drip() override { ++played["drip"]; }
  void play_sFX_QuickMove() override { ++played["quickMove"]; }
  void play_BGM_MainMenu() override {
    ++played["titleMusic"];
    SoundManager::play_BGM_MainMenu();
  }
  void play_BGM_FishingScene() override {
    ++played["fishingMusic"];
    SoundManager::play_BGM_FishingScene();
  }
  std::map<std::string, int> played;
};

struct SoundRecorder {
  SoundRecorder() : player(std::make_shared<RecordingSoundManager>()) { SoundManager::setInstance(player); }
  ~SoundRecorder() { SoundManager::setInstance(nullptr); }
  int count(const std::string& name) const {
    // Looked up with find, since operator[] would add a zero entry for a sound that was not
    // played.
    auto it = player->played.find(name);
    return it == player->played.end() ? 0 : it->second;
  }
  std::shared_ptr<RecordingSoundManager> player;
};
