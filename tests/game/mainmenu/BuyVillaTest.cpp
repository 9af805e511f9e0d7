#include <gtest/gtest.h>

#include "FakeHubServices.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/PopUp_BuyVilla.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

// The bridge at level 12 opens the question; gold decides the buttons once;
// yes buys once, even when a second pop-up of the bridge is open too.
TEST(BuyVilla, TheBridgeOffersTheVillaAndItIsBoughtOnce) {
  struct Case {
    double gold;
    int level;
    bool offered;
  } cases[] = {{100000, 12, true}, {99999, 12, false}, {500000, 11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    DatabaseKAVMap::resetInstance();
    auto services = std::make_shared<FakeHubServices>();
    services->level = c.level;
    HubServices::use(services);
    auto& state = GlobalVariableManager::getInstance();
    state.setUserMoney(c.gold);
    rt::HeadlessHost host;
    auto map = std::make_shared<KAVMap>();
    host.stage().addChild(map);
    int bought = 0;
    map->addEventListener(PopUp_BuyVilla::EVENT_BUY_VILLA, [&](rt::Event&) { ++bought; });
    auto bridge = map->getChild<rt::SimpleButton>("lockedBridge_btn");
    ASSERT_TRUE(bridge);
    map->getChildByName("lockedBridge_btn")->setVisible(true);
    for (int i = 0; i < 2; ++i) bridge->dispatchEvent(*std::make_unique<rt::Event>("click"));
    if (c.level != 12) {
      EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 0);
      EXPECT_EQ(services->count("drip"), 2);
      HubServices::use(nullptr);
      continue;
    }
    ASSERT_EQ(map->getNumberOfPopUp_BuyVilla(), 2);
    host.seconds(1.2);
    std::shared_ptr<PopUp_BuyVilla> popUps[2];
    int k = 0;
    for (int i = 0; i < map->numChildren(); ++i)
      if (auto p = std::dynamic_pointer_cast<PopUp_BuyVilla>(map->getChildAt(i))) popUps[k++] = p;
    ASSERT_EQ(k, 2);
    auto& first = *popUps[0];
    EXPECT_EQ(first.find<rt::TextField>("message_txt")->text(),
              c.offered ? "ARE YOU SURE TO BUY DOVAVAD UZAVU\nFOR 100,000 GOLD?"
                        : "YOU NEED 100,000 GOLD\nTO BUY DOVAVAD UZAVU!");
    EXPECT_EQ(first.button("yes_btn")->visible(), c.offered);
    EXPECT_EQ(first.button("ok_btn")->visible(), !c.offered);
    if (c.offered) {
      ASSERT_TRUE(host.clickObject(*popUps[1]->button("yes_btn")));
      services->villa = true;  // the menu's sequence sets the flag
      host.seconds(1);
      ASSERT_TRUE(host.clickObject(*first.button("yes_btn")));
    } else {
      ASSERT_TRUE(host.clickObject(*popUps[1]->button("ok_btn")));
      host.seconds(1);
      ASSERT_TRUE(host.clickObject(*first.button("ok_btn")));
    }
    host.seconds(1);
    EXPECT_EQ(bought, c.offered ? 1 : 0);
    EXPECT_EQ(state.getUserMoney(), c.offered ? 0 : c.gold);
    EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 0);
    HubServices::use(nullptr);
  }
}

}  // namespace
