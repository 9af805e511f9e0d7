// The shop and the live well: both are removed on the way back, and the live well's request, which comes after
// it has removed itself, is still acted on without touching it again.
#include <gtest/gtest.h>

#include "ShellFakes.hpp"
#include "game/core/QVEvent.hpp"
#include "game/equipment/EquipmentShop.hpp"
#include "game/livewell/LiveWellManager.hpp"

namespace {

TEST_F(ShellTest, TheShopOpensFromTheMapAndIsRemovedOnTheWayBack) {
  toTitle();
  menu()->arriveAt(KAVMap::GO_TO_EQUIPMENTSHOP);
  host.seconds(0.3);
  auto shop = main->getEquipmentShop();
  ASSERT_TRUE(shop);
  EXPECT_TRUE(saw("menu.hide"));
  shop->dispatchEvent(QVEvent("SHOW_MAIN_MENU"));
  EXPECT_EQ(main->getNumberOfEquipmentShop(), 0);
  EXPECT_TRUE(menu()->visible());
  EXPECT_FALSE(saw("sound.titleMusic"));
}

TEST_F(ShellTest, TheLiveWellThatRemovedItselfIsStillTakenBackToTheMap) {
  toTitle();
  menu()->arriveAt(KAVMap::GO_TO_LIVEWELL);
  host.seconds(0.3);
  auto well = main->getLiveWellManager();
  ASSERT_TRUE(well);
  well->remove();
  EXPECT_EQ(main->getNumberOfLiveWellManager(), 0);
  well->dispatchEvent(QVEvent("SHOW_MAIN_MENU"));
  EXPECT_TRUE(menu()->visible());
  host.seconds(0.6);
  EXPECT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 1);
}

}  // namespace
