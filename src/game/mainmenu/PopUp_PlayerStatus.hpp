#pragma once
// The player-status pop-up of the island map: the equipment in use, the gold,
// the quest level and quests done, the fish caught, the stands, the incomes,
// and for each of the twenty species whether, how often and how big it was
// caught. Everything is read at the opening; only the gold and the three
// incomes follow changes, through the four refreshes the game state calls.
#include <cstdint>

#include "game/mainmenu/MenuPopUp.hpp"

class PopUp_PlayerStatus : public MenuPopUp {
 public:
  static constexpr const char* CLASS_NAME = "mainmenu.PopUp_PlayerStatus";
  static constexpr int NUMBER_OF_SPECIES = 20;
  static constexpr std::uint32_t CAUGHT_COUNT_COLOR = 0xFFFF00;

  PopUp_PlayerStatus();

  virtual void updateUserMoneyText();
  virtual void updateTotalIncomeFromTicketText();
  virtual void updateTotalIncomeFromStandsText();
  virtual void updateTotalIncomeText();

  void onClickClose_btn();
  // Slides out to y -480, then remove().
  void removeUsingTween();

 protected:
  void init() override;

 private:
  void writeValues();
};
