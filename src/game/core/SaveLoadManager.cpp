/*
 * Moves the game state between GlobalVariableManager and a local store, and decides when writing
 * is allowed. Saving needs play_ to be InPlay, which comes from a successful load or from
 * newGameChosen() followed by newGameSetUp(), and which playEnded() ends. While damaged_ is
 * LeftInPlace the store is not written; newGameChosen() lifts that. A stored save that can't be
 * read goes through setAside(), which copies it to another store before removing it here.
 */
#include "game/core/SaveLoadManager.hpp"

#include <cstdio>

#include "game/core/GameNotices.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SavedGameEnvelope.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/core/Settings.hpp"
#include "game/core/StringOperation.hpp"
#include "runtime/store/LocalStore.hpp"

namespace {
void tell(const std::string& line) { std::fprintf(stderr, "brinmoor-vestral: %s\n", line.c_str()); }
}  // namespace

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
  writeFailed_ = false;
  using Found = rt::LocalStore::Unreadable;
  damaged_ = store_->unreadable() == Found::MovedAside    ? DamagedSave::KeptAside
             : store_->unreadable() == Found::LeftInPlace ? DamagedSave::LeftInPlace
                                                          : DamagedSave::None;
  if (damaged_ == DamagedSave::LeftInPlace)
    tell("the unreadable saved game in " + store_->path() + " stays there, it could not be moved aside: " +
         store_->lastError());
}

// More than a query: a save that fails to open or to pass the check is handed to setAside(), so a
// second call may find none.
bool SaveLoadManager::isSavedDataExist() {
  auto stored = store_->get(SAVED_FIELD);
  if (!stored) return false;
  auto payload = SavedGameEnvelope::open(*stored);
  if (payload && SavedGamePayload::check(*payload)) return true;
  setAside(*stored);
  return false;
}

void SaveLoadManager::clearAllSavedData() {
  if (damaged_ == DamagedSave::LeftInPlace) return;  // it goes only by the player's new game
  wrote(store_->clear(rt::LocalStore::LeftFile::Replace));
}

bool SaveLoadManager::saveGame() {
  if (play_ != Play::InPlay || damaged_ == DamagedSave::LeftInPlace) return false;
  auto& state = GlobalVariableManager::getInstance();
  state.saveGame();
  store_->set(SAVED_FIELD, SavedGameEnvelope::wrap(SavedGamePayload::join(state.arrayOfSavedVariable)));
  if (!write()) return false;
  // Reached only after a successful flush, so that a later failure is told again.
  writeFailed_ = false;
  damaged_ = DamagedSave::None;
  GameNotices::getInstance().announce(GameNotice::GameSaved);
  return true;
}

bool SaveLoadManager::write() {
  if (damaged_ == DamagedSave::LeftInPlace) return false;  // until the player lets it go
  return wrote(store_->flush(rt::LocalStore::LeftFile::Replace));
}

bool SaveLoadManager::wrote(bool ok) {
  // Told once: writeFailed_ then stays set until saveGame() succeeds or the store is reopened.
  if (!ok && !writeFailed_)
    tell("the saved game could not be written to " + store_->path() + ": " + store_->lastError());
  writeFailed_ = writeFailed_ || !ok;
  return ok;
}

bool SaveLoadManager::loadGame() {
  auto stored = store_->get(SAVED_FIELD);
  if (!stored) return false;
  auto payload = SavedGameEnvelope::open(*stored);
  auto entries = payload ? SavedGamePayload::split(*payload) : std::nullopt;
  auto& state = GlobalVariableManager::getInstance();
  if (entries) state.arrayOfSavedVariable = std::move(*entries);
  // The state may still refuse entries that split well; both cases set the stored text aside and
  // leave play_ unchanged.
  if (!entries || !state.loadGame()) {
    setAside(*stored);
    return false;
  }
  play_ = Play::InPlay;
  return true;
}

void SaveLoadManager::newGameChosen() {
  // Saving is off from here until newGameSetUp(), so a half-made game is not stored.
  play_ = Play::SettingUp;
  if (damaged_ != DamagedSave::LeftInPlace) return;
  damaged_ = DamagedSave::None;
  store_->remove(SAVED_FIELD);  // no longer offered; the new game's save takes its place
}

void SaveLoadManager::newGameSetUp() {
  // A set-up that comes after the run ended puts nothing in play.
  if (play_ == Play::SettingUp) play_ = Play::InPlay;
}

void SaveLoadManager::playEnded() { play_ = Play::None; }

void SaveLoadManager::setAside(const std::string& stored) {
  // Keep the damaged save under a field of its own in a store of its own, then
  // forget it here, so it counts as no save and is never overwritten.
  auto aside = rt::LocalStore::open(storeName() + "_damaged", Settings::SAVE_STORE_PATH);
  // Copies set aside earlier are kept: with _1 and _2 taken, this one goes under _3.
  int n = 1;
  while (aside->get(std::string(SAVED_FIELD) + "_" + std::to_string(n))) ++n;
  aside->set(std::string(SAVED_FIELD) + "_" + std::to_string(n), stored);
  // The copy must be flushed before the save is removed below, or a failed write would lose both.
  if (!aside->flush()) {
    // Keep it where it is rather than lose it.
    if (damaged_ != DamagedSave::LeftInPlace)
      tell("the unreadable saved game in " + store_->path() + " stays there, it could not be copied to " +
           aside->path() + ": " + aside->lastError());
    damaged_ = DamagedSave::LeftInPlace;
    return;
  }
  // Set before write(), which does nothing while damaged_ is LeftInPlace.
  damaged_ = DamagedSave::KeptAside;
  store_->remove(SAVED_FIELD);
  write();
}
