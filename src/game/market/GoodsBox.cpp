/*
 * Connects one slot of a stand to its text fields and buttons, and turns clicks into changes of
 * the stand and of the game state. activate() sets the stand and slot that bound() checks, and
 * most reads of the stand sit behind that check. Game notices lead to updateAppearance(), while
 * the arrows run a chain of delayed calls through stepPrice(). Listeners and timers are tied to
 * the box by a weak guard, and the flags enabled_ and removed_ are tested again when a callback
 * arrives.
 */
#include "game/market/GoodsBox.hpp"

#include <algorithm>

#include "game/core/StringOperation.hpp"
#include "game/market/Goods.hpp"
#include "game/market/ParkGameState.hpp"
#include "game/market/Stand.hpp"
#include "game/market/StandEvent.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/MouseEvent.hpp"

RT_REGISTER_CLASS(GoodsBox::CLASS_NAME, GoodsBox);

namespace {
// The key of the box's listeners on its buttons and the stage: the box as a
// display object, as its guard gives it.
const void* keyOf(const GoodsBox* box) { return static_cast<const void*>(static_cast<const rt::DisplayObject*>(box)); }
void show(const std::shared_ptr<rt::DisplayObject>& o, bool on) {
  if (o) o->setVisible(on);
}
}  // namespace

GoodsBox::GoodsBox() {
  rt::ClassRegistry::instance().paint(CLASS_NAME, *this);
  gotoAndStop(1);
  goods_mc = getChild<Goods>("goods_mc");
  price_txt = getChild<rt::TextField>("price_txt");
  sold_txt = getChild<rt::TextField>("sold_txt");
  restockAmount_txt = getChild<rt::TextField>("restockAmount_txt");
  prevPrice_btn = getChild<rt::SimpleButton>("prevPrice_btn");
  nextPrice_btn = getChild<rt::SimpleButton>("nextPrice_btn");
  restock_btn = getChild<rt::SimpleButton>("restock_btn");
  manageStock_btn = getChild<rt::SimpleButton>("manageStock_btn");
  coinRestock_mc = getChildByName("coinRestock_mc");
  // The drawn size is remembered because updatePrice_txt() may shrink the field and needs the
  // original to start from.
  if (price_txt) priceFontSize_ = price_txt->format().size;
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { onAddedToStage(); }, this);
  addEventListener(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { onRemovedFromStage(); }, this);
}

GoodsBox::~GoodsBox() {
  for (auto id : repeat_)
    if (id) rt::Tweener::engine().kill(id);
  stopListeningForRelease();
}

int GoodsBox::getIdSequenceGoodsBox() const { return static_cast<int>(idSequenceGoodsBox.value()); }
void GoodsBox::setIdSequenceGoodsBox(int slot) { idSequenceGoodsBox.setValue(slot); }

// Slots count from 1 up to the number of kinds the stand handles, so the default slot 0 is
// unbound. A stand that has been removed also unbinds the box, even while the pointer is still
// held.
bool GoodsBox::bound() const {
  const int slot = getIdSequenceGoodsBox();
  return standReference && !standReference->isRemoved() && slot >= 1 &&
         slot <= standReference->getNumberOfKindOfGoodsCanBeHandled();
}

// Uses standReference without a null check, so callers test bound() first. The slot's category and
// type serve as the environment and number that identify the fish.
int GoodsBox::fishOfSlot() const {
  const int slot = getIdSequenceGoodsBox();
  return park_state::getIdFish(standReference->getIdCategoryOfGoods(slot),
                               standReference->getIdTypeGoodsInItsCategory(slot));
}

void GoodsBox::activate(bool flag, const std::shared_ptr<Stand>& stand, int slot) {
  if (removed_ || !flag) return;
  gotoAndStop(1);
  // Stand and slot must be in place before the refresh, which returns early while bound() is
  // false.
  setStandReference(stand);
  setIdSequenceGoodsBox(slot);
  updateAppearance();
  updatePrice_txt();
  enableButtons();
}

void GoodsBox::onAddedToStage() {
  if (removed_) return;
  auto refresh = [this](int) {
    if (!removed_) updateAppearance();
  };
  auto& hub = GameNotices::getInstance();
  moneyNotice_ = hub.subscribe(GameNotice::UserMoneyChanged, refresh);
  fishNotice_ = hub.subscribe(GameNotice::OwnedFishChanged, refresh);
  // The notice's number is compared with the stand's position in the park, not with this box's
  // goods slot; changes at other stands are ignored.
  standNotice_ = hub.subscribe(GameNotice::StandStockChanged, [this](int slot) {
    if (!removed_ && standReference && standReference->getIdStandPositionInItsEnviro() == slot) updateAppearance();
  });
  // Catches up on changes made while the box was off the stage and had no subscriptions.
  updateAppearance();
}

void GoodsBox::onRemovedFromStage() {
  // Off the stage no release can reach the box: a held arrow stops here.
  stopRepeating();
  moneyNotice_.reset();
  fishNotice_.reset();
  standNotice_.reset();
}

void GoodsBox::enableButtons() {
  // Clearing the old listeners first means a second activate() does not stack them, which would
  // make one click act twice.
  disableButtons();
  enabled_ = true;
  // The guard ties the listeners to the life of the box and supplies the key by which
  // disableButtons() removes them.
  std::weak_ptr<const void> guard(sharedSelf());
  auto onPress = [&](const std::shared_ptr<rt::SimpleButton>& b, Arrow arrow) {
    if (!b) return;
    b->setEnabled(true);
    b->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this, arrow](rt::Event&) { onPressPrice(arrow); }, guard);
  };
  onPress(prevPrice_btn, MINUS);
  onPress(nextPrice_btn, PLUS);
  auto onClick = [&](const std::shared_ptr<rt::SimpleButton>& b, void (GoodsBox::*fn)()) {
    if (!b) return;
    b->setEnabled(true);
    b->addEventListener(rt::MouseEvent::CLICK, [this, fn](rt::Event&) { (this->*fn)(); }, guard);
  };
  onClick(restock_btn, &GoodsBox::onClickRestock_btn);
  onClick(manageStock_btn, &GoodsBox::onClickManageStock_btn);
}

void GoodsBox::disableButtons() {
  enabled_ = false;
  for (const auto& b : {prevPrice_btn, nextPrice_btn, restock_btn, manageStock_btn}) {
    if (!b) continue;
    b->setEnabled(false);
    b->removeEventListenersOf(keyOf(this));
  }
  stopRepeating();
}

void GoodsBox::showAllChangableValueChangerButtonsAndNoteInfos() {
  show(prevPrice_btn, true);
  show(nextPrice_btn, true);
  // bound() comes first in the test because fishOfSlot() needs a stand.
  const bool owns = bound() && park_state::getOwnedFishAmount(fishOfSlot()) > 0;
  show(manageStock_btn, owns);
  show(restock_btn, owns);
}

void GoodsBox::updatePrice_txt() {
  if (!price_txt || !bound()) return;
  price_txt->setText(park_state::splitBy3(standReference->getPriceOfGoodsInThisStand(getIdSequenceGoodsBox())));
  // A long price shrinks to stay on its tag between the arrows.
  price_txt->setSize(priceFontSize_);
  // The width is measured at the full size set just before, so a price that gets shorter also gets
  // its size back. With size 16, a box 40 wide and text 50 wide, the new size is 16 × 40 / 50 =
  // 12.8.
  if (price_txt->boxWidth() > 0 && price_txt->textWidth() > price_txt->boxWidth())
    price_txt->setSize(priceFontSize_ * price_txt->boxWidth() / price_txt->textWidth());
}

// A preset of 10 with 4 fish owned gives 4; a preset of 0 with 3 owned gives 1; with no fish owned
// the result is 0.
int GoodsBox::quickRestockAmount() const {
  if (!bound()) return 0;
  int amount = standReference->getNumberOfQuickRestock(getIdSequenceGoodsBox());
  if (amount == 0) amount = 1;
  return std::min(amount, park_state::getOwnedFishAmount(fishOfSlot()));
}

double GoodsBox::quickRestockCost() const {
  if (!bound()) return 0;
  const int slot = getIdSequenceGoodsBox();
  // The cast comes before the multiplication: 50,000 × 50,000 is 2.5 billion, which fits a double
  // but not a 32-bit int.
  return static_cast<double>(park_state::getWholesalePrice(standReference->getIdCategoryOfGoods(slot),
                                                           standReference->getIdTypeGoodsInItsCategory(slot))) *
         quickRestockAmount();
}

void GoodsBox::updateAppearance() {
  if (removed_ || !bound()) return;
  const int slot = getIdSequenceGoodsBox();
  const int c = standReference->getIdCategoryOfGoods(slot), t = standReference->getIdTypeGoodsInItsCategory(slot);
  if (goods_mc) {
    goods_mc->setIdCategoryAndTypeGoodsThenUpdateAppearance(c, t);
    goods_mc->setVisible(true);
  }
  show(price_txt, true);
  updatePrice_txt();
  const int s = standReference->getNumberOfGoodsStock(slot);
  const int o = park_state::getOwnedFishAmount(fishOfSlot());
  if (sold_txt) sold_txt->setText(s > 0 ? "STOCK : " + std::to_string(s) : "NO STOCK");
  // Restock is offered for an empty slot when a fish is owned: stock 0 with 5 owned shows the
  // button, the coin and the cost, while stock 3 or 0 owned hides the first two and blanks the
  // cost.
  const bool offerRestock = s <= 0 && o >= 1;
  if (s <= 0 && o <= 0) show(manageStock_btn, false);
  show(restock_btn, offerRestock);
  show(coinRestock_mc, offerRestock);
  if (restockAmount_txt)
    restockAmount_txt->setText(
        offerRestock ? StringOperation::getNumberText(quickRestockCost()) : "");
}

// ---------------------------------------------------------------- price arrows

bool GoodsBox::isPriceRepeating() const { return repeat_[MINUS] || repeat_[PLUS]; }

void GoodsBox::onPressPrice(Arrow arrow) {
  if (removed_ || !enabled_) return;
  // A timer left from an earlier press of this arrow would otherwise run beside the new one and
  // double the step rate.
  if (repeat_[arrow]) rt::Tweener::engine().kill(repeat_[arrow]);
  repeat_[arrow] = 0;
  listenForRelease();
  stepPrice(arrow == PLUS ? 1 : -1);
  if (removed_ || !enabled_) return;  // the step's refresh may have closed us
  std::weak_ptr<const void> guard(sharedSelf());
  repeat_[arrow] = rt::Tweener::delayedCall(FIRST_REPEAT_DELAY, [this, arrow] { onRepeatPrice(arrow); }, guard);
}

void GoodsBox::onRepeatPrice(Arrow arrow) {
  // This timer has fired, so its id is dropped before the step; otherwise stopRepeating() could be
  // handed a spent id. The next call is armed after the step, and only if the box is still open.
  repeat_[arrow] = 0;
  if (removed_ || !enabled_) return;
  stepPrice(arrow == PLUS ? 1 : -1);
  if (removed_ || !enabled_) return;
  std::weak_ptr<const void> guard(sharedSelf());
  repeat_[arrow] = rt::Tweener::delayedCall(REPEAT_DELAY, [this, arrow] { onRepeatPrice(arrow); }, guard);
}

void GoodsBox::stepPrice(int change) {
  if (!bound()) return;
  // The local pointer keeps the stand alive through the calls below, even if one of them leads to
  // standReference being replaced.
  auto stand = standReference;
  // While the stand serves, a step is skipped without a sound; a held arrow goes on.
  if (stand->isOnTradingProcess()) return;
  park_state::playDrip();
  // The price changes by 1 gold up or down before the stand is told to recalculate, and the text
  // is written last from the stored price.
  stand->addPriceOfGoodsInStand(getIdSequenceGoodsBox(), change);
  stand->updateFormulaAndStartNewCountingDown();
  stand->calculateTheSmallestPriceOfAvailableGoods();
  updatePrice_txt();
}

// Ends both arrows at once and drops the stage listener. A release, disableButtons() and leaving
// the stage all come through here, and calling it with nothing running is harmless.
void GoodsBox::stopRepeating() {
  for (auto& id : repeat_) {
    if (id) rt::Tweener::engine().kill(id);
    id = 0;
  }
  stopListeningForRelease();
}

void GoodsBox::listenForRelease() {
  auto* s = stage();
  if (!s) return;
  auto stageSelf = s->sharedSelf();
  // The listener is already on this stage, so pressing the second arrow adds no other. If the box
  // has moved to a different stage, the old listener is taken off first.
  if (releaseStage_.lock() == stageSelf) return;
  stopListeningForRelease();
  releaseStage_ = stageSelf;
  // A release anywhere ends both arrows' repeats.
  stageSelf->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { stopRepeating(); },
                              std::weak_ptr<const void>(sharedSelf()));
}

void GoodsBox::stopListeningForRelease() {
  // The stage is held weakly; if it is already gone there is nothing to detach from.
  if (auto s = releaseStage_.lock()) s->removeEventListenersOf(keyOf(this));
  releaseStage_.reset();
}

// ---------------------------------------------------------------- restock and stock manager

void GoodsBox::onClickRestock_btn() {
  if (removed_ || !enabled_ || !bound()) return;
  park_state::playDrip();
  auto stand = standReference;
  const int slot = getIdSequenceGoodsBox();
  const int fish = fishOfSlot();
  const int owned = park_state::getOwnedFishAmount(fish);
  if (owned <= 0) return;
  // Amount and cost are fixed before anything is booked, because both depend on the owned count
  // that the booking lowers. With a preset of 10, 6 fish owned and a wholesale price of 15, they
  // are 6 and 90.
  const int amount = quickRestockAmount();
  const double cost = quickRestockCost();
  // Gold equal to the cost is enough; with less, stock, fish and gold stay as they are.
  if (park_state::getUserMoney() < cost) return;
  stand->addNumberOfGoodsStock(slot, amount);
  park_state::bookFishPutOnStand(fish, amount, cost);
  park_state::reportQuickRestock(amount);
  // Refreshed after both the stock and the owned count have changed, so the restock offer
  // disappears once the slot is filled.
  updateAppearance();
  stand->updateFormulaAndStartNewCountingDown();
}

void GoodsBox::onClickManageStock_btn() {
  if (removed_ || !enabled_ || !bound()) return;
  park_state::playDrip();
  // Keeps the box alive until the dispatch returns, since a listener may let go of it.
  auto keep = sharedSelf();
  dispatchEvent(StandEvent(EVENT_MANAGE_STOCK, standReference, {static_cast<double>(getIdSequenceGoodsBox())}));
}

void GoodsBox::remove() {
  if (removed_) return;
  disableButtons();
  // Set before the dispatch, so a listener that calls remove() again returns at once.
  removed_ = true;
  moneyNotice_.reset();
  fishNotice_.reset();
  standNotice_.reset();
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
