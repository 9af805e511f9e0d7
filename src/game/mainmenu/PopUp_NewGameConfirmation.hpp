#pragma once
// "Start a new game? The saved game will be erased." Yes tells the owner
// (EVENT_NEW_GAME_CONFIRMED) and stays until the owner goes; no removes it.
#include "game/mainmenu/MenuPopUp.hpp"

class PopUp_NewGameConfirmation : public MenuPopUp {
 public:
  static constexpr const char* EVENT_NEW_GAME_CONFIRMED = "EVENT_NEW_GAME_CONFIRMED";

  PopUp_NewGameConfirmation();
  void onClickYes_btn();
  void onClickNo_btn();

 protected:
  void init() override;
};
