// Snapshot scenes of the buy-a-stand pop-up (buy and trade-in, open, locked and
// short of gold) over the park, and of the park's two aquariums with fish,
// whole and close up.
#include <memory>

#include "Snapshot.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/PopUp_BuyANewStand.hpp"
#include "game/market/Stand.hpp"

namespace {

// A player who has fished the lake, the river and the beach, not yet the ocean.
std::shared_ptr<EnviroZEL> parkOfAnAngler(rt::HeadlessHost& host, double money) {
  MathFunctions::seed(5);
  Stand::resetHeadPool();
  auto& state = GlobalVariableManager::getInstance();
  state.resetAllData();
  state.setTicketPrice(10);  // one visitor now, the next in 20 s: the gold stays put
  auto& fish = DatabaseFish::getInstance();
  fish.resetStatus();
  for (int id : {3, 10, 14, 1, 5, 8, 6, 12}) fish.arrayOfNumberOfFishCatched->set(id - 1, 2);
  for (int id : {3, 14, 1, 8}) fish.arrayOfNumberOfMonsterFishCatched->set(id - 1, 1);
  auto park = std::make_shared<EnviroZEL>();
  host.stage().addChild(park);
  park->attachStandFromPanel(1, 3);
  state.setUserMoney(money);
  park->updateUserMoney_txt();
  return park;
}

void buyPopUp(rt::HeadlessHost& host, double money, int pageTo, bool tradeIn) {
  auto park = parkOfAnAngler(host, money);
  if (tradeIn) park->onTradeInAStand(park->getStand(0));
  else park->getSlotMarker(2)->dispatchEvent(rt::Event("click", true));
  host.seconds(1.2);
  auto p = park->getPopUp_BuyANewStand(0);
  if (!p) return;
  for (int i = 1; i < pageTo; ++i) p->onClickNext_btn();
  host.tick(2);
}

}  // namespace

SNAPSHOT("park_buy_stand_open", [](rt::HeadlessHost& host) { buyPopUp(host, 2480, 2, false); });
SNAPSHOT("park_buy_stand_locked", [](rt::HeadlessHost& host) { buyPopUp(host, 2480, 4, false); });
SNAPSHOT("park_buy_stand_short_of_gold", [](rt::HeadlessHost& host) { buyPopUp(host, 1499, 3, false); });
SNAPSHOT("park_trade_in_open", [](rt::HeadlessHost& host) { buyPopUp(host, 0, 3, true); });
SNAPSHOT("park_trade_in_locked", [](rt::HeadlessHost& host) { buyPopUp(host, 0, 4, true); });

SNAPSHOT("park_aquariums", [](rt::HeadlessHost& host) {
  parkOfAnAngler(host, 2480);
  host.tick(2);
});

SNAPSHOT("park_aquariums_zoom", [](rt::HeadlessHost& host) {
  auto park = parkOfAnAngler(host, 2480);
  // Every species caught, monsters too: both tanks full.
  auto& fish = DatabaseFish::getInstance();
  for (int i = 0; i < 20; ++i) {
    fish.arrayOfNumberOfFishCatched->set(i, 1);
    fish.arrayOfNumberOfMonsterFishCatched->set(i, 1);
  }
  park->hide();
  park->show();
  park->setScale(2.4);
  park->setPosition(60, -180);
  host.tick(2);
});
