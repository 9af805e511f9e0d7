/*
 * Lets the player choose a signed fish amount for one goods slot and applies it on OK. Plus and
 * minus edit the same number on both panels, and restockShown_ decides what it means: fish to
 * move, or the quick-restock amount. In the fish panel a positive amount goes from the player to
 * the stand and a negative one comes back. The taps change nothing but the pop-up's own numbers
 * and texts; OK passes them to applyFishStock() or applyRestock(), then removes the pop-up.
 * Switching tabs reloads the number, so an unconfirmed choice is lost.
 */
#include "game/market/PopUp_ManageStock.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/LastInstance.hpp"
#include "game/core/WholeCount.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/market/ParkGameState.hpp"
#include "game/market/ParkPopUpKit.hpp"
#include "game/market/PopUp_StandManagement.hpp"
#include "game/market/Stand.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {
LastInstance<PopUp_ManageStock> lastBuilt;

int whole(double v) { return WholeCount::of(v); }

// The gold of `amount` fish at `wholesale`: putting them on costs the price,
// taking them back refunds half. In doubles: a count near the int's edge times
// a price lies past it.
double costOf(int amount, int wholesale) {
  // The sign picks the rate, and truncation goes toward zero. At wholesale 25, 3 fish cost 75,
  // while -3 gives -75 / 2 = -37.5, cut to -37: a refund of 37. An amount of 0 gives 0.
  return std::trunc(static_cast<double>(amount) * wholesale / (amount > 0 ? 1 : 2));
}

constexpr double TAB_RAISE = 8;
constexpr double TAB_FADED_ALPHA = 0.6;

// A missing panel gives a null button, which the wiring calls skip.
std::shared_ptr<rt::SimpleButton> buttonIn(const std::shared_ptr<rt::MovieClip>& panel, const char* name) {
  return panel ? panel->getChild<rt::SimpleButton>(name) : nullptr;
}
void setText(const std::shared_ptr<rt::MovieClip>& panel, const char* name, const std::string& text) {
  if (!panel) return;
  if (auto t = panel->getChild<rt::TextField>(name)) t->setText(text);
}
}  // namespace

PopUp_ManageStock::PopUp_ManageStock(std::shared_ptr<Stand> stand, int slot)
    : standReference(std::move(stand)), idSequenceOfGoodsBox(slot) {
  lastBuilt.record(this);
  int category = 0, index = 0;
  if (standReference) {
    category = standReference->getIdCategoryOfGoods(slot);
    index = standReference->getIdTypeGoodsInItsCategory(slot);
  }
  idFish = park_state::getIdFish(category, index);
  setWholesalePrice(park_state::getWholesalePrice(category, index));
  rt::ClassRegistry::instance().paint(CLASS_NAME, *this);
  gotoAndStop(1);
  fishImage_mc = getChild<rt::MovieClip>("fishImage_mc");
  fishName_txt = getChild<rt::TextField>("fishName_txt");
  fishStockManager_mc = getChild<rt::MovieClip>("fishStockManager_mc");
  restockManager_mc = getChild<rt::MovieClip>("restockManager_mc");
  fishStock_btn = getChild<rt::SimpleButton>("fishStock_btn");
  restockTab_btn = getChild<rt::SimpleButton>("restockTab_btn");
  ok_btn = getChild<rt::SimpleButton>("ok_btn");
  close_btn = getChild<rt::SimpleButton>("close_btn");
  // An id below 1 names no fish, so the picture and the name stay as painted.
  if (fishImage_mc && idFish >= 1) {
    fishImage_mc->gotoAndStop(idFish);
    if (auto sized = fishImage_mc->getChild<rt::MovieClip>("fish_mc")) sized->gotoAndStop(2);
  }
  if (fishName_txt && idFish >= 1) fishName_txt->setText(DatabaseFish::getInstance().getName(idFish));
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
  addEventListener(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { fishNotice_.reset(); }, this);
}

PopUp_ManageStock::~PopUp_ManageStock() { lastBuilt.forget(this); }

std::shared_ptr<PopUp_ManageStock> PopUp_ManageStock::getInstance() { return lastBuilt.get(); }

int PopUp_ManageStock::getWholesalePrice() const { return whole(wholesalePrice.value()); }
void PopUp_ManageStock::setWholesalePrice(double v) { wholesalePrice.setValue(whole(v)); }
int PopUp_ManageStock::getFishAmount() const { return whole(fishAmount.value()); }
void PopUp_ManageStock::setFishAmount(double v) { fishAmount.setValue(whole(v)); }
void PopUp_ManageStock::addFishAmount(double v) { setFishAmount(WholeCount::sum(getFishAmount(), whole(v))); }
int PopUp_ManageStock::getTotalCost() const { return whole(totalCost.value()); }
void PopUp_ManageStock::setTotalCost(double v) { totalCost.setValue(whole(v)); }

// Read afresh on every call, so the check on OK sees the stock of that moment and not the one at
// opening.
int PopUp_ManageStock::ownedFish() const { return park_state::getOwnedFishAmount(idFish); }

void PopUp_ManageStock::init() {
  if (removed_) return;
  // The live-well texts follow the stock while the pop-up shows (breeding adds to it).
  fishNotice_ = GameNotices::getInstance().subscribe(GameNotice::OwnedFishChanged, [this](int fish) {
    // Notices about other species are ignored.
    if (!removed_ && fish == idFish) updateBreederStock_txt();
  });
  // Going off stage drops the subscription, so the part above must run again at every showing. The
  // wiring and the reset to 0 below belong to the first showing alone; repeating them would wipe
  // the player's choice.
  if (started_) return;
  started_ = true;
  auto wire = [this](const std::shared_ptr<rt::SimpleButton>& b, void (PopUp_ManageStock::*fn)()) {
    park_popup::activateButton(b, *this, [this, fn] { (this->*fn)(); });
  };
  // The like-named buttons of both panels share their handlers, which tell the panels apart by
  // restockShown_.
  for (const auto& panel : {fishStockManager_mc, restockManager_mc}) {
    wire(buttonIn(panel, "addTicketPrice_btn"), &PopUp_ManageStock::onClickAddTicketPrice_btn);
    wire(buttonIn(panel, "reduceTicketPrice_btn"), &PopUp_ManageStock::onClickReduceTicketPrice_btn);
  }
  wire(fishStock_btn, &PopUp_ManageStock::onClickFishStock_btn);
  wire(restockTab_btn, &PopUp_ManageStock::onClickRestockTab_btn);
  wire(ok_btn, &PopUp_ManageStock::onClickOk_btn);
  wire(close_btn, &PopUp_ManageStock::onClickClose_btn);
  updateBreederStock_txt();
  setText(fishStockManager_mc, "wholesalePrice_txt", std::to_string(getWholesalePrice()));
  setFishAmount(0);
  setTotalCost(0);
  updateAmountTexts();
  showPanel(false);
}

void PopUp_ManageStock::updateBreederStock_txt() {
  if (removed_) return;
  const std::string owned = std::to_string(ownedFish());
  setText(fishStockManager_mc, "breederStock_txt", owned);
  setText(restockManager_mc, "breederStock_txt", owned);
}

void PopUp_ManageStock::updateAmountTexts() {
  auto panel = restockShown_ ? restockManager_mc : fishStockManager_mc;
  setText(panel, "fishAmount_txt", std::to_string(getFishAmount()));
  // The restock panel has no cost to show, as setting that amount moves no money.
  if (!restockShown_) setText(fishStockManager_mc, "totalCost_txt", std::to_string(getTotalCost()));
}

void PopUp_ManageStock::showPanel(bool restock) {
  restockShown_ = restock;
  if (fishStockManager_mc) fishStockManager_mc->setVisible(!restock);
  if (restockManager_mc) restockManager_mc->setVisible(restock);
  // The chosen tab stands higher and in full colour; the other sits lower, faded.
  if (fishStock_btn && restockTab_btn) {
    // The larger y is the resting height of a tab. Taking it from both keeps them from drifting:
    // with tabs at 100 and 92 it is 100 again, and the raised place of 92 passes to the other tab.
    const double low = std::max(fishStock_btn->y(), restockTab_btn->y());
    for (const auto& [tab, chosen] : {std::pair{fishStock_btn, !restock}, std::pair{restockTab_btn, restock}}) {
      tab->setY(chosen ? low - TAB_RAISE : low);
      tab->setAlpha(chosen ? 1 : TAB_FADED_ALPHA);
    }
  }
}

void PopUp_ManageStock::onClickAddTicketPrice_btn() {
  if (removed_) return;
  park_state::playDrip();
  if (restockShown_) {
    // The quick-restock amount is not limited by money or owned fish here.
    addFishAmount(1);
  } else if (const int amount = getFishAmount(); amount < 0) {
    // Below 0 a plus gives up one fish of the planned return, so neither the live well nor the
    // purse needs a test.
    addFishAmount(1);
    setTotalCost(costOf(getFishAmount(), getWholesalePrice()));
  } else if (amount < ownedFish() && (amount + 1.0) * getWholesalePrice() < park_state::getUserMoney()) {
    // The money test is strict, so some gold must be left over. With 100 gold at wholesale 20, the
    // fourth fish passes (80 < 100) and the fifth does not (100 < 100 fails). The 1.0 makes the
    // product a double, out of reach of int overflow.
    addFishAmount(1);
    setTotalCost(costOf(getFishAmount(), getWholesalePrice()));
  } else {
    return;
  }
  updateAmountTexts();
}

void PopUp_ManageStock::onClickReduceTicketPrice_btn() {
  if (removed_) return;
  park_state::playDrip();
  const int amount = getFishAmount();
  if (restockShown_) {
    if (amount <= 0) return;
    addFishAmount(-1);
  } else if (amount <= 0) {
    // At 0 or below, a minus plans one more fish to take back, down to what the stand holds. With
    // 3 in the slot the amount stops at -3; without a stand it stops at 0.
    const int onStand = standReference ? standReference->getNumberOfGoodsStock(idSequenceOfGoodsBox) : 0;
    if (-amount >= onStand) return;
    addFishAmount(-1);
    setTotalCost(costOf(getFishAmount(), getWholesalePrice()));
  } else {
    addFishAmount(-1);
    setTotalCost(costOf(getFishAmount(), getWholesalePrice()));
  }
  updateAmountTexts();
}

void PopUp_ManageStock::onClickRestockTab_btn() {
  if (removed_) return;
  park_state::playDrip();
  // The panel is switched before the texts are written, because updateAmountTexts() writes to the
  // panel on show.
  showPanel(true);
  setFishAmount(standReference ? standReference->getNumberOfQuickRestock(idSequenceOfGoodsBox) : 0);
  updateAmountTexts();
}

void PopUp_ManageStock::onClickFishStock_btn() {
  if (removed_) return;
  park_state::playDrip();
  // The number may still hold the restock amount, which must not turn into fish to buy.
  setFishAmount(0);
  setTotalCost(0);
  showPanel(false);
  updateAmountTexts();
}

void PopUp_ManageStock::onClickOk_btn() {
  if (removed_) return;
  park_state::playDrip();
  // Listeners of the removal event may drop the last reference to the pop-up.
  auto keep = sharedSelf();
  // A stand sold or traded in meanwhile takes nothing and gives nothing.
  if (standReference && !standReference->isRemoved()) {
    if (restockShown_) applyRestock();
    else applyFishStock();
  }
  remove();
}

void PopUp_ManageStock::applyFishStock() {
  auto stand = standReference;
  const int slot = idSequenceOfGoodsBox;
  const int w = getWholesalePrice();
  // Checked again: the stand sold, the purse and the live well changed since the taps.
  int amount = getFishAmount();
  if (amount > 0) {
    // Owned fish cap the amount first, then money. Asking for 10 with 8 owned, 100 gold and
    // wholesale 20 gives 8, then ceil(100 / 20) - 1 = 4, the same strict limit as the plus button.
    // A price of 0 skips the division, and an empty purse allows none.
    amount = std::min(amount, ownedFish());
    const double money = park_state::getUserMoney();
    if (w > 0) amount = std::min(amount, money > 0 ? WholeCount::of(std::ceil(money / w)) - 1 : 0);
    amount = std::max(amount, 0);
  } else if (amount < 0) {
    // No more comes back than the slot still holds: -5 with 3 left becomes -3.
    amount = -std::min(-amount, std::max(stand->getNumberOfGoodsStock(slot), 0));
  }
  setFishAmount(amount);
  // Worked out from the clamped amount, so the gold booked matches the fish that really move.
  const double cost = costOf(amount, w);
  setTotalCost(cost);

  // The amount keeps its sign, so a negative one takes fish off the stand. The open stand pop-up
  // is refreshed afterwards to show the new stock.
  stand->addNumberOfGoodsStock(slot, amount);
  if (auto standPopUp = PopUp_StandManagement::getInstance()) standPopUp->updateAppearanceAllGoodsBoxes();
  // The second branch gets negated values: -3 fish and a cost of -37 are booked as 3 fish and 37
  // gold. An unchanged amount of 0 also goes there, with 0 fish.
  if (cost > 0) park_state::bookFishPutOnStand(idFish, amount, cost);
  else park_state::bookFishTakenBack(idFish, -amount, -cost);
  // Comes after the stock change, and runs even when the amount was 0.
  stand->updateFormulaAndStartNewCountingDown();
}

void PopUp_ManageStock::applyRestock() {
  // Stores the amount in the slot; no fish or gold moves at this point.
  standReference->setNumberOfQuickRestock(idSequenceOfGoodsBox, std::max(getFishAmount(), 0));
  if (auto standPopUp = PopUp_StandManagement::getInstance()) standPopUp->updateAppearanceAllGoodsBoxes();
}

void PopUp_ManageStock::onClickClose_btn() {
  if (removed_) return;
  park_state::playDrip();
  // Closing throws the chosen amount away.
  remove();
}

void PopUp_ManageStock::remove() {
  if (removed_) return;
  removed_ = true;
  // Keeps the pop-up alive through the event below, whose listeners may release it.
  auto keep = sharedSelf();
  fishNotice_.reset();
  for (const auto& panel : {fishStockManager_mc, restockManager_mc}) {
    park_popup::deactivateButton(buttonIn(panel, "addTicketPrice_btn"), *this);
    park_popup::deactivateButton(buttonIn(panel, "reduceTicketPrice_btn"), *this);
  }
  for (const auto& b : {fishStock_btn, restockTab_btn, ok_btn, close_btn}) park_popup::deactivateButton(b, *this);
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
