#pragma once
// One goods slot of a stand on the stand pop-up's goods tab: the goods picture,
// the price with a minus and a plus arrow that repeat while held, the stock,
// the quick restock (a preset number of the player's own fish moved onto the
// stand at the wholesale price in one click) and the button that asks the park
// for the stock manager (EVENT_MANAGE_STOCK, bubbling, [stand, slot]). It keeps
// nothing of its own: prices and stock live in the stand, money and owned fish
// in the game state, and it refreshes on their notices while on stage.
//
// Easy to get wrong: a held arrow steps at the press, 1 s later and then every
// 0.1 s of game time, and stops on a release anywhere on the stage, when the
// box is removed and when it leaves the stage, so no repeat outlives the box.
// manageStock_btn is decided once when the pop-up opens; refreshes only hide it.
#include <array>
#include <memory>

#include "game/core/GameNotices.hpp"
#include "game/core/GuardedNumber.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/tween/TweenEngine.hpp"

class Goods;
class Stand;

class GoodsBox : public rt::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "market.GoodsBox";
  static constexpr const char* EVENT_MANAGE_STOCK = "EVENT_MANAGE_STOCK";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr double FIRST_REPEAT_DELAY = 1.0;
  static constexpr double REPEAT_DELAY = 0.1;

  GoodsBox();
  ~GoodsBox() override;

  // Binds the stand and its slot, refreshes, shows the price and enables the
  // four buttons. The flag false leaves the box unbound and its buttons off.
  void activate(bool flag, const std::shared_ptr<Stand>& stand, int slot);
  // The set-up on opening: price arrows shown; stock and restock buttons shown
  // only when the player owns fish of the slot's species.
  void showAllChangableValueChangerButtonsAndNoteInfos();
  void updateAppearance();
  void updatePrice_txt();
  // Buttons and repeats off, notices dropped, then EVENT_REMOVE (once).
  void remove();
  bool isRemoved() const { return removed_; }

  int getIdSequenceGoodsBox() const;
  void setIdSequenceGoodsBox(int slot = 0);
  std::shared_ptr<Stand> getStandReference() const { return standReference; }
  void setStandReference(const std::shared_ptr<Stand>& stand) { standReference = stand; }

  // The quick-restock cost shown for the slot: wholesale × the restock amount
  // (0 counts as 1) capped at the fish owned.
  int quickRestockAmount() const;
  // Its gold: wholesale × that amount, in doubles (both may be large).
  double quickRestockCost() const;
  bool isPriceRepeating() const;

  std::shared_ptr<Goods> goods_mc;
  std::shared_ptr<rt::TextField> price_txt, sold_txt, restockAmount_txt;
  std::shared_ptr<rt::SimpleButton> prevPrice_btn, nextPrice_btn, restock_btn, manageStock_btn;
  std::shared_ptr<rt::DisplayObject> coinRestock_mc;

 private:
  enum Arrow { MINUS = 0, PLUS = 1 };
  void enableButtons();
  void disableButtons();
  void onPressPrice(Arrow arrow);
  void onRepeatPrice(Arrow arrow);
  void stepPrice(int change);
  void stopRepeating();
  void listenForRelease();
  void stopListeningForRelease();
  void onClickRestock_btn();
  void onClickManageStock_btn();
  void onAddedToStage();
  void onRemovedFromStage();
  int fishOfSlot() const;
  bool bound() const;

  std::shared_ptr<Stand> standReference;
  GuardedNumber idSequenceGoodsBox{0};
  double priceFontSize_ = 16;
  bool enabled_ = false;
  bool removed_ = false;
  std::array<rt::TweenId, 2> repeat_{};
  std::weak_ptr<rt::DisplayObject> releaseStage_;
  GameNotices::Subscription moneyNotice_, fishNotice_, standNotice_;
};
