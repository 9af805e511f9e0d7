/*
 * Shows a stand's value and turns clicks on its two buttons into events that carry the stand.
 * activate() has to run first: before it, and again after remove(), a click does nothing. Both
 * handlers read the bound stand at click time, so a later activate() with another stand redirects
 * the same buttons.
 */
#include "game/market/StandBodyManager.hpp"

#include "game/market/ParkGameState.hpp"
#include "game/market/ParkPopUpKit.hpp"
#include "game/market/Stand.hpp"
#include "game/market/StandEvent.hpp"
#include "runtime/art/ClassRegistry.hpp"

RT_REGISTER_CLASS(StandBodyManager::CLASS_NAME, StandBodyManager);

StandBodyManager::StandBodyManager() {
  rt::ClassRegistry::instance().paint(CLASS_NAME, *this);
  gotoAndStop(1);
  currentStandValue_txt = getChild<rt::TextField>("currentStandValue_txt");
  sell_btn = getChild<rt::SimpleButton>("sell_btn");
  tradeIn_btn = getChild<rt::SimpleButton>("tradeIn_btn");
}

void StandBodyManager::activate(const std::shared_ptr<Stand>& stand) {
  if (removed_ || !stand) return;
  standReference = stand;
  active_ = true;
  park_popup::activateButton(sell_btn, *this, [this] { onClickSell_btn(); });
  park_popup::activateButton(tradeIn_btn, *this, [this] { onClickTradeIn_btn(); });
  if (currentStandValue_txt) currentStandValue_txt->setText(park_state::splitBy3(stand->getCurrentStandValue()));
}

void StandBodyManager::onClickSell_btn() {
  auto stand = standReference;
  if (!active_ || !stand || stand->isRemoved() || stand->isOnTradingProcess()) return;
  park_state::playDrip();
  // Keeps the tab alive through the dispatch, since a listener may drop the last other reference
  // to it.
  auto keep = sharedSelf();
  dispatchEvent(StandEvent(EVENT_SELL_STAND, stand, {static_cast<double>(stand->getCurrentStandValue())}));
}

void StandBodyManager::onClickTradeIn_btn() {
  auto stand = standReference;
  if (!active_ || !stand || stand->isRemoved()) return;
  park_state::playDrip();
  auto keep = sharedSelf();
  dispatchEvent(StandEvent(EVENT_TRADE_IN_A_STAND, stand));
}

void StandBodyManager::remove() {
  if (removed_) return;
  // Set before EVENT_REMOVE goes out, so a listener that calls remove() again returns at once.
  removed_ = true;
  active_ = false;
  park_popup::deactivateButton(sell_btn, *this);
  park_popup::deactivateButton(tradeIn_btn, *this);
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
