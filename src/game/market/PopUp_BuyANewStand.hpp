#pragma once
// The buy-a-stand pop-up: the player pages through the four stand types and
// picks one, to buy a stand for a free slot (buy mode) or to replace a stand by
// one of the picked type (trade-in mode). A type stays locked until a fish of
// its water has been caught. The pop-up changes no game state: the park does
// the purchase or the trade-in on its events.
//
// It carries what it was opened for (the slot in buy mode, the stand itself in
// trade-in mode), so a purchase can never land where another tap pointed. Buy
// and OK answer once: after one of them the pop-up only slides away. The buy
// button tests the money again at the tap, and neither sends a locked type.
#include <memory>

#include "game/core/GameNotices.hpp"
#include "game/core/GuardedNumber.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"

class Stand;

class PopUp_BuyANewStand : public rt::MovieClip {
 public:
  static constexpr int ID_BUSINESS_MODEL_BUYING_A_NEW_STAND = 1;
  static constexpr int ID_BUSINESS_MODEL_BUYING_TRADE_IN_A_STAND = 2;
  static constexpr const char* EVENT_BUY_A_NEW_STAND = "EVENT_BUY_A_NEW_STAND";
  static constexpr const char* EVENT_TRADE_IN_A_STAND_CONFIRMED = "EVENT_TRADE_IN_A_STAND_CONFIRMED";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr int NUMBER_OF_STAND_TYPES = 4;
  static constexpr const char* MESSAGE_LOCKED = "YOU MUST HAVE AT LEAST ONE ";
  static constexpr const char* MESSAGE_INSUFFICIENT = "YOUR MONEY IS INSUFFICIENT!";

  explicit PopUp_BuyANewStand(int idBusinessModel = ID_BUSINESS_MODEL_BUYING_A_NEW_STAND);
  ~PopUp_BuyANewStand() override;

  int getIdBusinessModel() const { return idBusinessModel; }
  const std::string& getMessage() const { return message; }
  int getIdStandChoosen() const;
  // Any number pages onto one of the four types (0 is type 4, 5 is type 1).
  void setIdStandChoosen(int id = 0);

  // What the pop-up was opened for.
  void setIdStandPosition(int slot) { idStandPosition = slot; }
  int getIdStandPosition() const { return idStandPosition; }
  void setStandToTradeIn(const std::shared_ptr<Stand>& stand) { standToTradeIn = stand; }
  std::shared_ptr<Stand> getStandToTradeIn() const { return standToTradeIn.lock(); }
  // True once buy or OK has answered; the pop-up then sends nothing more.
  bool hasAnswered() const { return answered_; }

  // A type is open once a fish of its water has been caught.
  static bool isStandTypeOpen(int idTypeStand);
  // Shows the chosen type: picture, seller, name or lock, and the mode's button.
  void updateAppearance();
  // Buy mode, open type: the buy button and the name while the money covers the
  // price, else no button and "YOUR MONEY IS INSUFFICIENT!".
  void updateBuyButtonIfUserMoneyIsSufficient();

  void onClickPrev_btn();
  void onClickNext_btn();
  void onClickBuy_btn();
  void onClickOk_btn();
  void onClickClose_btn();

  // Slides out to x -800 over 0.5 s, then removes itself.
  virtual void removeUsingTween();
  // Buttons and listeners off, then EVENT_REMOVE (once).
  virtual void remove();
  bool isRemoved() const { return removed_; }

  std::shared_ptr<rt::TextField> message1_txt, message2_txt;
  std::shared_ptr<rt::MovieClip> stand_mc, locker_mc;
  std::shared_ptr<rt::SimpleButton> prev_btn, next_btn, buy_btn, ok_btn, close_btn;

 private:
  void init();
  bool shownTypeIsOpen() const;
  void showButton(const std::shared_ptr<rt::SimpleButton>& button, bool shown);

  int idBusinessModel;
  std::string message;
  GuardedNumber idStandChoosen;
  int idStandPosition = 0;
  std::weak_ptr<Stand> standToTradeIn;
  GameNotices::Subscription moneyNotice_;
  bool started_ = false;
  bool sliding_ = false;
  bool answered_ = false;
  bool removed_ = false;
};
