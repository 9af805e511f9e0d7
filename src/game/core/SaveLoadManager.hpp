#pragma once
// The only code that writes, reads, tests or clears the saved game: one field
// of the local store "TarvickGames_brinmoor_vestral".
//
// Easy to get wrong:
// - Nothing is saved while no game is in play: from start-up until a new game
//   has its park with the first stand (the shell calls setIsGameInPlay(true)
//   then) or a continue has loaded. So the player's save is never overwritten
//   by the reset state of start-up, nor by a new game not yet set up.
// - A saved game that does not pass every check counts as no saved game: it is
//   moved aside into the store "TarvickGames_brinmoor_vestral_damaged" (kept,
//   never overwritten) and isSavedDataExist() is false. A store file the store
//   itself could not read is kept aside by the store. Either way
//   isSavedGameSetAside() is true until the next good save, so the player can
//   be told. While a damaged save could not be kept elsewhere nothing is
//   saved over it.
#include <memory>
#include <string>

namespace rt {
class LocalStore;
}

class SaveLoadManager {
 public:
  static constexpr const char* STORE_NAME_PREFIX = "TarvickGames_";
  static constexpr const char* SAVED_FIELD = "oosneoyz";

  // The one manager; the store opens at the first use.
  static SaveLoadManager& getInstance();
  SaveLoadManager();
  virtual ~SaveLoadManager() = default;

  // True when a saved game is there and passes every check.
  virtual bool isSavedDataExist();
  // Removes every field of the store and writes it at once.
  virtual void clearAllSavedData();
  // Gathers, wraps and writes the saved game. False (nothing written) while no
  // game is in play, or when the store could not be written.
  virtual bool saveGame();
  // Checks and applies the saved game; true when it was applied. A failed load
  // changes nothing in the game and sets the save aside.
  virtual bool loadGame();

  // A saved game was set aside as unreadable (by the store or by the checks)
  // and no good save was made since.
  bool isSavedGameSetAside() const { return setAside_; }

  void setIsGameInPlay(bool inPlay = true) { gameInPlay_ = inPlay; }
  bool isGameInPlay() const { return gameInPlay_; }

  static std::string storeName();
  // Tests: reopen the store (after they changed its folder).
  void reopenStore();

 private:
  void setAside(const std::string& stored);
  std::shared_ptr<rt::LocalStore> store_;
  bool gameInPlay_ = false;
  bool setAside_ = false;
  bool damagedInPlace_ = false;  // a damaged save that could not be kept aside
};
