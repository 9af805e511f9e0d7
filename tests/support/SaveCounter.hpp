#pragma once
// Counts the saved games the game writes, by listening to its save notice. For
// as long as it lives the game counts as in play (nothing is written otherwise)
// and starts from an empty store; it leaves the store empty and the game out of
// play.
#include "game/core/GameNotices.hpp"
#include "game/core/SaveLoadManager.hpp"

class SaveCounter {
 public:
  SaveCounter() {
    auto& saves = SaveLoadManager::getInstance();
    saves.clearAllSavedData();
    saves.setIsGameInPlay(true);
    heard_ = GameNotices::getInstance().subscribe(GameNotice::GameSaved, [this](int) { ++count; });
  }
  ~SaveCounter() {
    auto& saves = SaveLoadManager::getInstance();
    saves.setIsGameInPlay(false);
    saves.clearAllSavedData();
  }
  SaveCounter(const SaveCounter&) = delete;
  SaveCounter& operator=(const SaveCounter&) = delete;

  int count = 0;

 private:
  GameNotices::Subscription heard_;
};
