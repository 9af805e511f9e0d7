#include "game/core/SaveLoadManager.hpp"

#include "game/core/GameNotices.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SavedGameEnvelope.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/core/Settings.hpp"
#include "game/core/StringOperation.hpp"
#include "runtime/store/LocalStore.hpp"

SaveLoadManager& SaveLoadManager::getInstance() {
  static SaveLoadManager instance;
  return instance;
}

SaveLoadManager::SaveLoadManager() { reopenStore(); }

std::string SaveLoadManager::storeName() {
  return std::string(STORE_NAME_PREFIX) + StringOperation::getTiedString(Settings::GAME_TITLE);
}

void SaveLoadManager::reopenStore() {
  store_ = rt::LocalStore::open(storeName(), Settings::SAVE_STORE_PATH);
  setAside_ = store_->wasSetAside();
  damagedInPlace_ = false;
}

bool SaveLoadManager::isSavedDataExist() {
  auto stored = store_->get(SAVED_FIELD);
  if (!stored) return false;
  auto payload = SavedGameEnvelope::open(*stored);
  if (payload && SavedGamePayload::check(*payload)) return true;
  setAside(*stored);
  return false;
}

void SaveLoadManager::clearAllSavedData() { store_->clear(); }

bool SaveLoadManager::saveGame() {
  if (play_ != Play::InPlay || damagedInPlace_) return false;
  auto& state = GlobalVariableManager::getInstance();
  state.saveGame();
  store_->set(SAVED_FIELD, SavedGameEnvelope::wrap(SavedGamePayload::join(state.arrayOfSavedVariable)));
  if (!store_->flush()) return false;
  setAside_ = false;
  GameNotices::getInstance().announce(GameNotice::GameSaved);
  return true;
}

bool SaveLoadManager::loadGame() {
  auto stored = store_->get(SAVED_FIELD);
  if (!stored) return false;
  auto payload = SavedGameEnvelope::open(*stored);
  auto entries = payload ? SavedGamePayload::split(*payload) : std::nullopt;
  auto& state = GlobalVariableManager::getInstance();
  if (entries) state.arrayOfSavedVariable = std::move(*entries);
  if (!entries || !state.loadGame()) {
    setAside(*stored);
    return false;
  }
  play_ = Play::InPlay;
  return true;
}

void SaveLoadManager::newGameChosen() { play_ = Play::SettingUp; }

void SaveLoadManager::newGameSetUp() {
  // A set-up that comes after the run ended puts nothing in play.
  if (play_ == Play::SettingUp) play_ = Play::InPlay;
}

void SaveLoadManager::playEnded() { play_ = Play::None; }

void SaveLoadManager::setAside(const std::string& stored) {
  // Keep the damaged save under a field of its own in a store of its own, then
  // forget it here, so it counts as no save and is never overwritten.
  auto aside = rt::LocalStore::open(storeName() + "_damaged", Settings::SAVE_STORE_PATH);
  int n = 1;
  while (aside->get(std::string(SAVED_FIELD) + "_" + std::to_string(n))) ++n;
  aside->set(std::string(SAVED_FIELD) + "_" + std::to_string(n), stored);
  setAside_ = true;
  if (!aside->flush()) {
    damagedInPlace_ = true;  // keep it where it is rather than lose it
    return;
  }
  store_->remove(SAVED_FIELD);
  store_->flush();
}
