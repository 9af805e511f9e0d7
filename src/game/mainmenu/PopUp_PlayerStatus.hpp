#pragma once
// The player-status pop-up of the island map: money and all-time incomes. The
// game state rewrites its texts after every change of the money.
#include "runtime/display/MovieClip.hpp"

class PopUp_PlayerStatus : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  virtual void updateUserMoneyText() {}
  virtual void updateTotalIncomeFromTicketText() {}
  virtual void updateTotalIncomeFromStandsText() {}
  virtual void updateTotalIncomeText() {}
};
