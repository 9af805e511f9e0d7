#pragma once
// The stand-body tab of the stand pop-up: the stand's value, and the buttons
// that sell the stand or trade it in. It only asks: the park hears the
// bubbling EVENT_SELL_STAND ([stand, value]) and EVENT_TRADE_IN_A_STAND
// ([stand]) and does the sale or opens the trade-in pop-up. Selling is refused
// silently while the stand serves a visitor; trading in is not.
#include <memory>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"

class Stand;

class StandBodyManager : public rt::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "market.StandBodyManager";
  static constexpr const char* EVENT_SELL_STAND = "EVENT_SELL_STAND";
  static constexpr const char* EVENT_TRADE_IN_A_STAND = "EVENT_TRADE_IN_A_STAND";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  StandBodyManager();

  // Binds the tab to the stand, enables both buttons and shows the value.
  void activate(const std::shared_ptr<Stand>& stand);
  // Both buttons off, then EVENT_REMOVE (once).
  void remove();
  bool isRemoved() const { return removed_; }
  std::shared_ptr<Stand> getStandReference() const { return standReference; }

  void onClickSell_btn();
  void onClickTradeIn_btn();

  std::shared_ptr<rt::TextField> currentStandValue_txt;
  std::shared_ptr<rt::SimpleButton> sell_btn, tradeIn_btn;

 private:
  std::shared_ptr<Stand> standReference;
  bool active_ = false;
  bool removed_ = false;
};
