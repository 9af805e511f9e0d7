#pragma once
// The stock manager of one goods slot of one stand. Its fish-stock panel moves
// the player's own fish of the slot's species onto the stand at the wholesale
// price, or takes fish back for half that price; its restock panel sets the
// slot's quick-restock amount. It is shown and taken off at once (no slide).
//
// Easy to get wrong: the limits of plus and minus are those of the moment they
// were tapped; the stand sells and breeding adds fish behind the pop-up. OK
// therefore checks again and clamps, so money, owned fish and the slot's stock
// never go below 0, and it applies once: no fish is paid for twice or made
// from nothing. getInstance() is the pop-up built last while it lives; the
// live-well stock texts follow the game's notices while it is on stage.
#include <memory>

#include "game/core/GameNotices.hpp"
#include "game/core/GuardedNumber.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"

class Stand;

class PopUp_ManageStock : public rt::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "market.PopUp_ManageStock";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  PopUp_ManageStock(std::shared_ptr<Stand> stand, int idSequenceOfGoodsBox);
  ~PopUp_ManageStock() override;
  static std::shared_ptr<PopUp_ManageStock> getInstance();

  // Writes the player's stock of idFish into both panels.
  virtual void updateBreederStock_txt();
  // Buttons off, notices dropped, then EVENT_REMOVE (once).
  void remove();
  bool isRemoved() const { return removed_; }

  std::shared_ptr<Stand> getStandReference() const { return standReference; }
  int getIdSequenceOfGoodsBox() const { return idSequenceOfGoodsBox; }
  int getWholesalePrice() const;
  void setWholesalePrice(double value = 0);
  int getFishAmount() const;
  void setFishAmount(double value = 0);
  void addFishAmount(double value = 1);
  int getTotalCost() const;
  void setTotalCost(double value = 0);
  bool isRestockPanelShown() const { return restockShown_; }

  void onClickAddTicketPrice_btn();
  void onClickReduceTicketPrice_btn();
  void onClickFishStock_btn();
  void onClickRestockTab_btn();
  void onClickOk_btn();
  void onClickClose_btn();

  int idFish = 1;

  std::shared_ptr<rt::MovieClip> fishImage_mc, fishStockManager_mc, restockManager_mc;
  std::shared_ptr<rt::TextField> fishName_txt;
  std::shared_ptr<rt::SimpleButton> fishStock_btn, restockTab_btn, ok_btn, close_btn;

 private:
  void init();
  void showPanel(bool restock);
  void updateAmountTexts();
  void applyFishStock();
  void applyRestock();
  int ownedFish() const;

  std::shared_ptr<Stand> standReference;
  int idSequenceOfGoodsBox = 1;
  GuardedNumber wholesalePrice, fishAmount, totalCost;
  bool restockShown_ = false;
  bool started_ = false;
  bool removed_ = false;
  GameNotices::Subscription fishNotice_;
};
