#pragma once
// "Quit the game?": yes ends the application (nothing is saved on the way
// out); no slides the question away and removes it, so that asking again
// brings a fresh one and hidden ones never pile up.
#include "game/mainmenu/MenuPopUp.hpp"

class PopUp_QuitConfirmation : public MenuPopUp {
 public:
  PopUp_QuitConfirmation();
  void onClickYes_btn();
  void onClickNo_btn();

 protected:
  void init() override;
};
