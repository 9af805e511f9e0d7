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

const char* const ASK = "ARE YOU SURE TO BUY DOVAVAD UZAVU\nFOR 100,000 GOLD?";
const char* const SHORT = "YOU NEED 100,000 GOLD\nTO BUY DOVAVAD UZAVU!";

class BuyVilla : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  // A new map and services at level 12, no villa.
  void fresh() {
    if (map) host.stage().removeChild(map.get());
    DatabaseKAVMap::resetInstance();
    services = std::make_shared<FakeHubServices>();
    services->level = 12;
    HubServices::use(services);
    map = std::make_shared<KAVMap>();
    host.stage().addChild(map);
    bought = 0;
    map->addEventListener(PopUp_BuyVilla::EVENT_BUY_VILLA, [this](rt::Event&) { ++bought; });
  }
  void TearDown() override { HubServices::use(nullptr); }

  void clickBridge() { ASSERT_TRUE(host.clickObject(*map->getChild<rt::SimpleButton>("lockedBridge_btn"))); }
  std::shared_ptr<PopUp_BuyVilla> question() const {
    for (int i = map->numChildren() - 1; i >= 0; --i)
      if (auto p = std::dynamic_pointer_cast<PopUp_BuyVilla>(map->getChildAt(i))) return p;
    return nullptr;
  }
  std::string message() const { return question()->find<rt::TextField>("message_txt")->text(); }

  rt::HeadlessHost host;
  std::shared_ptr<FakeHubServices> services;
  std::shared_ptr<KAVMap> map;
  GlobalVariableManager& state = GlobalVariableManager::getInstance();
  int bought = 0;
};

// The bridge at level 12 opens one question however often it is clicked; gold
// decides the buttons; yes buys once and leaves the rest of the gold.
TEST_F(BuyVilla, TheBridgeOffersTheVillaOnceAndItIsBoughtOnce) {
  struct Case {
    double gold;
    int level;
    bool offered;
  } cases[] = {{100000, 12, true}, {99999, 12, false}, {500000, 11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    fresh();
    services->level = c.level;
    state.setUserMoney(c.gold);
    clickBridge();
    clickBridge();
    EXPECT_EQ(services->count("drip"), 2);
    if (c.level != 12) {
      EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 0);
      continue;
    }
    ASSERT_EQ(map->getNumberOfPopUp_BuyVilla(), 1) << "one question at a time";
    host.seconds(1.2);
    EXPECT_EQ(message(), c.offered ? ASK : SHORT);
    EXPECT_EQ(question()->button("yes_btn")->visible(), c.offered);
    EXPECT_EQ(question()->button("no_btn")->visible(), c.offered);
    EXPECT_EQ(question()->button("ok_btn")->visible(), !c.offered);
    auto asked = question();
    ASSERT_TRUE(host.clickObject(*asked->button(c.offered ? "yes_btn" : "ok_btn")));
    host.clickObject(*asked->button(c.offered ? "yes_btn" : "ok_btn"));  // a second click as it leaves
    host.seconds(1);
    EXPECT_EQ(bought, c.offered ? 1 : 0);
    EXPECT_EQ(state.getUserMoney(), c.offered ? 0 : c.gold);
    EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 0);
    EXPECT_FALSE(asked->parent());
  }
}

// A question sliding away may be replaced by the next click; a second question
// finds the villa bought by the first and takes nothing.
TEST_F(BuyVilla, AQuestionThatFindsTheVillaOwnedTakesNothing) {
  state.setUserMoney(250000);
  clickBridge();
  host.seconds(1.2);
  auto first = question();
  ASSERT_TRUE(host.clickObject(*first->button("no_btn")));
  host.seconds(0.2);
  clickBridge();  // while the first slides out, past the bridge
  ASSERT_EQ(map->getNumberOfPopUp_BuyVilla(), 2);
  host.seconds(1.2);
  EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 1);
  services->villa = true;  // bought meanwhile, as a menu's sequence would record it
  ASSERT_TRUE(host.clickObject(*question()->button("yes_btn")));
  host.seconds(1);
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(state.getUserMoney(), 250000);
  EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 0);
}

// Yes tests the gold again: money spent while the question was open turns it
// into the shortfall message, and OK closes it without a purchase.
TEST_F(BuyVilla, YesTestsTheGoldAgain) {
  state.setUserMoney(100000);
  clickBridge();
  host.seconds(1.2);
  ASSERT_EQ(message(), ASK);
  state.addUserMoney(-1);
  ASSERT_TRUE(host.clickObject(*question()->button("yes_btn")));
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(message(), SHORT);
  EXPECT_FALSE(question()->button("yes_btn")->visible());
  ASSERT_TRUE(question()->button("ok_btn")->visible());
  EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 1);
  ASSERT_TRUE(host.clickObject(*question()->button("ok_btn")));
  host.seconds(1);
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(state.getUserMoney(), 99999);
  EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 0);
}

}  // namespace
