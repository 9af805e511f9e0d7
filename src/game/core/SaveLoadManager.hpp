#pragma once
// The only code that writes, reads, tests or clears the saved game: one field
// of the local store "TarvickGames_brinmoor_vestral". It alone decides whether
// a game is in play, that is whether it may be saved.
//
// Easy to get wrong:
// - Nothing is saved while no game is in play: from start-up until a new game
//   has its park with the first stand, or a continue has loaded; nor during a
//   new game's slide and wipe; nor after the run's last save. So the player's
//   save is never overwritten by the reset state of start-up, nor by a new game
//   not yet set up. The others say what happened (newGameChosen,
//   newGameSetUp, playEnded); loadGame puts a continued game in play itself.
// - A saved game that does not pass every check counts as no saved game: it is
//   moved aside into the store "TarvickGames_brinmoor_vestral_damaged" (kept,
//   never overwritten) and isSavedDataExist() is false. A store file the store
//   itself could not read is kept aside by the store. Where either copy could
//   not be made, the damaged save stays where it was and nothing is written
//   over it until the player, told so, confirms a new game. This manager alone
//   holds what became of it (damagedSave()); the store only reports its file.
// - A write that fails is told: one line on stderr for each run of failures,
//   and isLastSaveFailed() until a save succeeds. The game goes on.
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
  // Removes every field of the store and writes it at once; not while a
  // damaged save is left in place.
  virtual void clearAllSavedData();
  // Gathers, wraps and writes the saved game. False (nothing written) while no
  // game is in play, or when the store could not be written.
  virtual bool saveGame();
  // Checks and applies the saved game; true when it was applied, and the game
  // is then in play. A failed load changes nothing in the game and sets the
  // save aside.
  virtual bool loadGame();

  // What became of a saved game found unreadable (by the store or by the
  // checks), until the next good save or the player's new game. Each case has
  // its own question below.
  enum class DamagedSave {
    None,
    // isSavedGameSetAside(): a copy is safe elsewhere. Nothing is lost, and
    // New Game asks no question.
    KeptAside,
    // isSavedGameLeftInPlace(): no copy could be made and the file stays as it
    // is. New Game asks the confirmation: yes (newGameChosen) plays on and the
    // new game's first save takes the old file's place; no leaves the file as
    // it is.
    LeftInPlace,
  };
  DamagedSave damagedSave() const { return damaged_; }
  bool isSavedGameSetAside() const { return damaged_ == DamagedSave::KeptAside; }
  bool isSavedGameLeftInPlace() const { return damaged_ == DamagedSave::LeftInPlace; }
  // The last write of the saved game failed and no save has worked since.
  bool isLastSaveFailed() const { return writeFailed_; }

  // The player chose a new game: out of play until it is set up. A damaged
  // save left in place may now be saved over: the player confirmed it.
  void newGameChosen();
  // The chosen new game has its park, the first stand to come: in play.
  void newGameSetUp();
  // The run ends after its last save: nothing is written from here on.
  void playEnded();
  bool isGameInPlay() const { return play_ == Play::InPlay; }
  // Tests: a game in play, or none, without going through the title.
  void setIsGameInPlay(bool inPlay = true) { play_ = inPlay ? Play::InPlay : Play::None; }

  static std::string storeName();
  // Tests: reopen the store (after they changed its folder), as a new run does.
  void reopenStore();

 private:
  enum class Play { None, SettingUp, InPlay };
  void setAside(const std::string& stored);
  // Writes the store; never while a damaged save is left in place. A failed
  // write is told.
  bool write();
  // Tells a failed write of the saved game, once for a run of failures.
  bool wrote(bool ok);

  std::shared_ptr<rt::LocalStore> store_;
  Play play_ = Play::None;
  DamagedSave damaged_ = DamagedSave::None;
  bool writeFailed_ = false;
};
