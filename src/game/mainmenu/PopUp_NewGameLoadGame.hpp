#pragma once
// New game or continue. Continue is offered only when a saved game exists;
// a new game over a saved game asks first, and so does one over a damaged save
// left in place (no copy of it exists elsewhere); over one kept aside it does
// not. A note (savedGameNote_txt) says when the saved game could not be read,
// and what became of it; while the last save failed, the failure line stands
// where the game promises a save on every trip (saving_txt), never both. The
// pop-up prepares the game state
// and then tells the title menu which way was chosen: REMOVE_THIS_AND_GO_TO_GAME,
// a QVEvent whose payload is [ID_NEW_GAME] or [ID_CONTINUE_GAME].
#include <string>

#include "game/mainmenu/MenuPopUp.hpp"
#include "game/core/PopUpList.hpp"
#include "game/mainmenu/PopUp_NewGameConfirmation.hpp"

class PopUp_NewGameLoadGame : public MenuPopUp {
 public:
  static constexpr const char* REMOVE_THIS_AND_GO_TO_GAME = "REMOVE_THIS_AND_GO_TO_GAME";
  static constexpr const char* ID_NEW_GAME = "ID_NEW_GAME";
  static constexpr const char* ID_CONTINUE_GAME = "ID_CONTINUE_GAME";

  PopUp_NewGameLoadGame();

  // The choice once made ("" before).
  const std::string& getIdGame() const { return idGame_; }
  void remove() override;

  void onClickQuit_btn();
  void onClickNewGame_btn();
  void onClickContinue_btn();

  void attachPopUp_NewGameConfirmation();
  std::shared_ptr<PopUp_NewGameConfirmation> getPopUp_NewGameConfirmation(int index = 0) const;
  int getNumberOfPopUp_NewGameConfirmation() const;
  void removeAllPopUp_NewGameConfirmations();

 protected:
  void init() override;

 private:
  void startNewGame();
  void continueGame();
  void goToGame(const char* id);

  PopUpList<PopUp_NewGameConfirmation> arrayOfPopUp_NewGameConfirmations;
  std::string idGame_;
  bool saveExisted_ = false;
};
