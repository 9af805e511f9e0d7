// The hub places through the real shell: the equipment shop and the live well
// from the map and back, the shop's gold following the game, and the map's
// status pop-up following the gold.
#include <gtest/gtest.h>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/StringOperation.hpp"
#include "game/equipment/EquipmentShop.hpp"
#include "game/livewell/LiveWellManager.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/mainmenu/PopUp_PlayerStatus.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

std::string text(const rt::Container& c, const std::string& name) {
  auto t = c.find<rt::TextField>(name);
  return t ? t->text() : "<missing>";
}

std::string gold() {
  return StringOperation::getSplitNumberStringBy3(GlobalVariableManager::getInstance().getUserMoney());
}

TEST(HubScenario, ShopAndLiveWellFromTheMapAndBack) {
  rt::HeadlessHost host;
  auto main = std::make_shared<Main>();
  host.stage().addChild(main);
  host.seconds(5);
  auto menu = main->getMainMenuManager();
  ASSERT_TRUE(menu);
  KAVMap* map = menu->getKAVMap();
  ASSERT_TRUE(map);
  main->removeAllPopUp_TipsAndTutorials();
  auto& state = GlobalVariableManager::getInstance();

  map->dispatchEvent(rt::Event(KAVMap::GO_TO_EQUIPMENTSHOP, true));
  host.seconds(2);  // past the wipe
  auto shop = main->getEquipmentShop();
  ASSERT_TRUE(shop);
  EXPECT_FALSE(menu->visible());
  state.addUserMoney(2500);  // as the park's takings do
  EXPECT_EQ(text(*shop, "userMoney_txt"), gold());
  host.clickObject(*shop->find<rt::SimpleButton>("close_btn"));
  EXPECT_EQ(main->getNumberOfEquipmentShop(), 0);
  EXPECT_EQ(shop->parent(), nullptr);
  EXPECT_TRUE(menu->visible());
  state.addUserMoney(1);  // no shop left to refresh

  host.seconds(1);
  main->removeAllPopUp_TipsAndTutorials();
  map->dispatchEvent(rt::Event(KAVMap::GO_TO_LIVEWELL, true));
  host.seconds(2);
  auto well = main->getLiveWellManager();
  ASSERT_TRUE(well);
  int removes = 0;
  well->addEventListener(LiveWellManager::EVENT_REMOVE, [&](rt::Event&) { ++removes; });
  host.clickObject(*well->find<rt::SimpleButton>("close_btn"));
  EXPECT_EQ(main->getLiveWellManager(), nullptr);
  EXPECT_EQ(well->parent(), nullptr);
  EXPECT_EQ(removes, 1);  // the shell leaves a live well that has gone alone
  EXPECT_TRUE(menu->visible());

  // The map's status pop-up follows the gold while it is open.
  host.seconds(1);
  main->removeAllPopUp_TipsAndTutorials();
  menu->setY(-480);  // the menu as it stands in a game: scrolled to the map
  host.clickObject(*map->find<rt::SimpleButton>("playerStatus_btn"));
  ASSERT_EQ(map->getNumberOfPopUp_PlayerStatus(), 1);
  auto status = map->getPopUp_PlayerStatus();
  state.addUserMoney(40);
  EXPECT_EQ(text(*status, "userMoney_txt"), gold());
}

}  // namespace
