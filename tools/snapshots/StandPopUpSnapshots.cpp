// Snapshot scenes of the stand pop-ups: the goods tab of a lake stand with
// slots in every state (stocked, empty with fish to restock, empty with none),
// the stand-body tab, the stock manager's two panels, and the twenty goods
// pictures beside the fish drawings they stand for.
#include <memory>
#include <string>

#include "Snapshot.hpp"
#include "assets/common/FishPainter.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/GoodsBox.hpp"
#include "game/market/PopUp_ManageStock.hpp"
#include "game/market/PopUp_StandManagement.hpp"
#include "game/market/Stand.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

namespace {

// A park with a lake stand on slot 3 whose slots show every state a box has.
std::shared_ptr<Stand> stockedLakeStand(rt::HeadlessHost& host) {
  Stand::resetHeadPool();
  auto& s = GlobalVariableManager::getInstance();
  s.resetAllData();
  s.setUserMoney(2460);
  s.addOwnedFishAmount(3, 6);    // Blue Gill: stocked, and more in the live well
  s.addOwnedFishAmount(14, 12);  // Tilapia: none on the stand, a restock offered
  s.addOwnedFishAmount(15, 3);   // Peacock Bass
  auto park = std::make_shared<EnviroZEL>();
  host.stage().addChild(park);
  park->attachStandFromPanel(1, 3);
  auto stand = park->getStandOnSlot(3);
  stand->setNumberOfGoodsStock(1, 14);
  stand->setNumberOfGoodsStock(2, 3);
  stand->setNumberOfGoodsStock(4, 125);
  stand->setPriceOfGoodsInStand(4, 1250);
  stand->setNumberOfQuickRestock(3, 5);
  stand->showChoosenArrow_mc();
  return stand;
}

std::shared_ptr<PopUp_StandManagement> openStandPopUp(rt::HeadlessHost& host) {
  auto stand = stockedLakeStand(host);
  auto p = std::make_shared<PopUp_StandManagement>(stand);
  host.stage().addChild(p);
  host.seconds(0.5);
  return p;
}

std::shared_ptr<PopUp_ManageStock> openStockManager(rt::HeadlessHost& host) {
  auto standPopUp = openStandPopUp(host);
  auto p = std::make_shared<PopUp_ManageStock>(standPopUp->getStandReference(), 1);
  host.stage().addChild(p);
  host.tick(2);
  return p;
}

}  // namespace

SNAPSHOT("park_stand_goods", [](rt::HeadlessHost& host) { openStandPopUp(host); });

SNAPSHOT("park_stand_body", [](rt::HeadlessHost& host) {
  auto p = openStandPopUp(host);
  p->onClickManageStandBtn(PopUp_StandManagement::ID_MANAGE_STAND_BODY);
  host.tick(2);
});

SNAPSHOT("park_stock_manager_fish", [](rt::HeadlessHost& host) {
  auto p = openStockManager(host);
  for (int i = 0; i < 4; ++i) p->onClickAddTicketPrice_btn();
  host.tick(2);
});

SNAPSHOT("park_stock_manager_take_back", [](rt::HeadlessHost& host) {
  auto p = openStockManager(host);
  for (int i = 0; i < 3; ++i) p->onClickReduceTicketPrice_btn();
  host.tick(2);
});

SNAPSHOT("park_stock_manager_restock", [](rt::HeadlessHost& host) {
  auto p = openStockManager(host);
  p->onClickRestockTab_btn();
  p->onClickAddTicketPrice_btn();
  host.tick(2);
});

// Each goods picture on the left of its species' fish drawing, five per row.
SNAPSHOT("park_goods_pictures", [](rt::HeadlessHost& host) {
  auto bg = std::make_shared<rt::Shape>();
  bg->graphics().beginFill(0xFFF4DC);
  bg->graphics().drawRect(0, 0, 800, 480);
  bg->graphics().endFill();
  host.stage().addChild(bg);
  for (int category = 1; category <= 4; ++category)
    for (int index = 1; index <= 5; ++index) {
      const double x = 20 + (index - 1) * 156, y = 60 + (category - 1) * 112;
      auto goods = rt::ClassRegistry::instance().create("market.goods.Goods" +
                                                        std::to_string((category - 1) * 10 + index));
      goods->setPosition(x + 44, y);
      host.stage().addChild(goods);
      auto fish = std::make_shared<rt::Shape>();
      art::FishPose pose;
      pose.scale = 0.6;
      const int fishId = DatabaseFish::getInstance().getIdFish(category, index);
      art::paintFish(fish->graphics(), fishId, art::FISH_SIZE_NORMAL, pose);
      fish->setPosition(x + 118, y - 4);
      host.stage().addChild(fish);
      auto name = std::make_shared<rt::TextField>(DatabaseFish::getInstance().getName(fishId),
                                                  rt::TextFormat{"DejaVu Sans", 11, 0x3B2A1A, true,
                                                                 rt::TextAlign::Center},
                                                  150);
      name->setPosition(x, y + 40);
      host.stage().addChild(name);
    }
  host.tick(1);
});
