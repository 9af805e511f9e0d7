// Snapshots of the hub screens: the equipment shop with its rack and purchase
// question, the live well with a species' detail, the loadout picker and
// the player status.
#include "Snapshot.hpp"
#include "game/achievement/AchievementManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/equipment/EquipmentShop.hpp"
#include "game/equipment/PopUp_EquipmentStatus.hpp"
#include "game/livewell/LiveWellManager.hpp"
#include "game/mainmenu/PopUp_PlayerStatus.hpp"

namespace {

using Table = DatabaseEquipmentShop;

// A game some way in: gold to spend, a radar and two baits bought, some fish caught.
void midGame() {
  // State and tables are shared instances that outlive a scene, so each is cleared before it is
  // filled; otherwise an earlier scene's purchases and catches could show here.
  auto& state = GlobalVariableManager::getInstance();
  state.resetAllData();
  auto& table = Table::getInstance();
  table.resetStatus();
  for (int id : {1, 3, 4}) table.setEquipmentStatus(id, Table::BOUGHT);
  state.setUserMoney(12480);
  auto& fish = DatabaseFish::getInstance();
  fish.resetStatus();
  for (int id : {1, 3, 5, 6, 8, 10, 11, 12, 14, 15, 16, 18, 20}) {
    fish.addFishFound(id, 3 + id);
    // Works out left to right as (id * 7) % 40, which spreads the amounts: species 12 gets 84 % 40
    // = 4, species 11 gets 37, and none of the listed ids comes out at 0.
    state.addOwnedFishAmount(id, id * 7 % 40);
  }
  for (int id : {5, 12, 18}) fish.addMonsterFishFound(id, 2);
}

// The mid-game data is in place before the shop is built. A scene that needs other numbers must
// set them after this call, since midGame resets them.
std::shared_ptr<EquipmentShop> openShop(rt::HeadlessHost& host) {
  midGame();
  auto shop = std::make_shared<EquipmentShop>();
  host.stage().addChild(shop);
  host.tick(2);
  return shop;
}

std::shared_ptr<LiveWellManager> openWell(rt::HeadlessHost& host) {
  midGame();
  auto well = std::make_shared<LiveWellManager>();
  host.stage().addChild(well);
  host.tick(2);
  return well;
}

}  // namespace

SNAPSHOT("equipment_shop", [](rt::HeadlessHost& host) {
  auto shop = openShop(host);
  // Shows the frame directly instead of moving the pointer; without a clip of that name the scene
  // is the plain shop.
  if (auto item = shop->find<rt::MovieClip>("equipment2_mc")) item->gotoAndStop(2);  // under the pointer
  host.tick(1);
});
SNAPSHOT("equipment_shop_rack", [](rt::HeadlessHost& host) {
  auto shop = openShop(host);
  shop->onClickAchievement_btn();
  host.seconds(0.6);
  shop->onBadgeOver(3);
  shop->onBadgeOut();
  // No out call follows this one, so badge 9 is still pointed at when the scene ends.
  shop->onBadgeOver(9);
  host.tick(1);
});
SNAPSHOT("equipment_purchase", [](rt::HeadlessHost& host) {
  auto shop = openShop(host);
  shop->onClickEquipment(13);
  host.tick(1);
});
SNAPSHOT("equipment_purchase_too_dear", [](rt::HeadlessHost& host) {
  auto shop = openShop(host);
  // Set after openShop, which would put the gold back to 12480, and before the click, so that the
  // purchase question opens on 120.
  GlobalVariableManager::getInstance().setUserMoney(120);
  shop->onClickEquipment(8);
  host.tick(1);
});
SNAPSHOT("live_well", [](rt::HeadlessHost& host) { openWell(host); });
SNAPSHOT("live_well_detail", [](rt::HeadlessHost& host) {
  auto well = openWell(host);
  well->onClickLiveWell(12);
  host.tick(1);
});
// The longest descriptions of the table.
SNAPSHOT("live_well_detail_blue_gill", [](rt::HeadlessHost& host) {
  auto well = openWell(host);
  DatabaseFish::getInstance().addFishFound(3, 1);
  well->onClickLiveWell(3);
  host.tick(1);
});
SNAPSHOT("loadout_picker", [](rt::HeadlessHost& host) {
  midGame();
  GlobalVariableManager::getInstance().setIdRadarUsed(1);
  auto picker = std::make_shared<PopUp_EquipmentStatus>();
  host.stage().addChild(picker);
  host.seconds(1.1);
  picker->onClickSlot(4);
});
SNAPSHOT("player_status", [](rt::HeadlessHost& host) {
  midGame();
  auto& state = GlobalVariableManager::getInstance();
  // Loadout and incomes are set after midGame's reset and before the pop-up is built, so it can
  // read them from its start.
  state.setIdRadarUsed(1);
  state.setIdBaitUsed(2);
  state.setIdRodUsed(3);
  state.addTotalIncomeFromStands(18250);
  state.addTotalIncomeFromTickets(4312);
  auto status = std::make_shared<PopUp_PlayerStatus>();
  host.stage().addChild(status);
  host.seconds(1.2);
});
