#pragma once
// The gate's ticket-price pop-up: the player edits a price of 0 to 10 gold with
// the plus and minus buttons; OK stores it as the park's ticket price, the close
// button (or the ticket-price tip's OK, through removeUsingTween) leaves the
// game's price as it was. The park creates it and takes it off on EVENT_REMOVE.
//
// It reads the game's price when it is put on stage, not when it is made. The
// buttons stay live while it slides out; remove() is the one place they go off.
// A price above 10 (only a changed saved game holds one) is shown as it is: plus
// leaves it, minus lowers it.
#include <memory>

#include "game/core/GuardedNumber.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"

class PopUp_TicketPrice : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr int MIN_TICKET_PRICE = 0;
  static constexpr int MAX_TICKET_PRICE = 10;

  PopUp_TicketPrice();
  ~PopUp_TicketPrice() override;

  // The price being edited, not the game's.
  void setTicketPrice(int price = 0);
  void addTicketPrice(int amount = 1);
  int getTicketPrice() const;

  // Slides out to x -800 over 0.5 s, then removes itself; the edited price is not applied.
  virtual void removeUsingTween();
  // Buttons and listeners off, then EVENT_REMOVE (once).
  virtual void remove();
  bool isRemoved() const { return removed_; }

  void activateAddTicketPrice_btn();
  void deactivateAddTicketPrice_btn();
  void onClickAddTicketPrice_btn();
  void activateReduceTicketPrice_btn();
  void deactivateReduceTicketPrice_btn();
  void onClickReduceTicketPrice_btn();
  void activateOk_btn();
  void deactivateOk_btn();
  void onClickOk_btn();
  void activateClose_btn();
  void deactivateClose_btn();
  void onClickClose_btn();

  std::shared_ptr<rt::TextField> ticketPrice_txt;
  std::shared_ptr<rt::SimpleButton> addTicketPrice_btn, reduceTicketPrice_btn, ok_btn, close_btn;

 private:
  void init();
  void updateTicketPrice_txt();

  GuardedNumber ticketPrice;
  bool started_ = false;
  bool sliding_ = false;
  bool removed_ = false;
};
