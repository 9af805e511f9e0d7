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
  // Clicks the bridge again as soon as the open question's veil uncovers it
  // (its elastic slide overshoots to the left), as a quick double click does.
  void clickBridgeAgainWhenItShows() {
    auto bridge = map->getChild<rt::SimpleButton>("lockedBridge_btn");
    const auto r = bridge->getBounds(nullptr);
    for (int i = 0; i < 15; ++i) {
      host.tick();
      if (bridge->contains(host.stage().targetAt(r.x + r.width / 2, r.y + r.height / 2).get())) break;
    }
    clickBridge();
  }
  // The open questions, oldest first; question() is the one on top.
  std::vector<std::shared_ptr<PopUp_BuyVilla>> questions() const {
    std::vector<std::shared_ptr<PopUp_BuyVilla>> all;
    for (int i = 0; i < map->numChildren(); ++i)
      if (auto p = std::dynamic_pointer_cast<PopUp_BuyVilla>(map->getChildAt(i))) all.push_back(p);
    return all;
  }
  std::shared_ptr<PopUp_BuyVilla> question() const {
    auto all = questions();
    return all.empty() ? nullptr : all.back();
  }
  std::string message() const { return question()->find<rt::TextField>("message_txt")->text(); }

  rt::HeadlessHost host;
  std::shared_ptr<FakeHubServices> services;
  std::shared_ptr<KAVMap> map;
  GlobalVariableManager& state = GlobalVariableManager::getInstance();
  int bought = 0;
};

// Each click on the bridge at level 12 opens a question; gold decides the
// buttons of each; at other levels the bridge only drips.
TEST_F(BuyVilla, EachClickOnTheBridgeOpensAQuestion) {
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
    clickBridgeAgainWhenItShows();
    EXPECT_EQ(services->count("drip"), 2);
    const int opened = c.level == 12 ? 2 : 0;
    ASSERT_EQ(map->getNumberOfPopUp_BuyVilla(), opened);
    host.seconds(1.2);
    for (auto& asked : questions()) {
      EXPECT_EQ(asked->find<rt::TextField>("message_txt")->text(), c.offered ? ASK : SHORT);
      EXPECT_EQ(asked->button("yes_btn")->visible(), c.offered);
      EXPECT_EQ(asked->button("no_btn")->visible(), c.offered);
      EXPECT_EQ(asked->button("ok_btn")->visible(), !c.offered);
    }
    for (int i = 0; i < opened; ++i) {
      ASSERT_TRUE(host.clickObject(*question()->button(c.offered ? "no_btn" : "ok_btn")));
      host.seconds(0.6);
    }
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(state.getUserMoney(), c.gold);
    EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 0);
  }
}

// Two questions open, yes on both, in either order: the first yes buys the
// villa (leaving 0 of exactly the price); the other finds it owned and only
// closes, charging nothing and sending nothing, even with too little gold left
// for a second villa. A second click on a leaving question does nothing. Both
// end off the map, with nothing holding them.
TEST_F(BuyVilla, YesOnTwoQuestionsBuysOnceInEitherOrder) {
  struct Case {
    bool newerFirst;  // the one on top, or the one under it while the newer still slides in
    double gold;
  } cases[] = {{true, 100000}, {false, 100000}, {true, 250000}, {false, 250000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.newerFirst ? "newer" : "older") + " first, gold " + std::to_string(static_cast<int>(c.gold)));
    fresh();
    map->addEventListener(PopUp_BuyVilla::EVENT_BUY_VILLA, [this](rt::Event&) { services->villa = true; });
    state.setUserMoney(c.gold);
    clickBridge();
    auto older = question();
    clickBridgeAgainWhenItShows();
    auto newer = question();
    ASSERT_NE(older.get(), newer.get());
    ASSERT_EQ(map->getChildIndex(newer.get()), map->getChildIndex(older.get()) + 1) << "the newer on top";
    if (c.newerFirst) host.seconds(1.2);
    auto first = c.newerFirst ? newer : older, second = c.newerFirst ? older : newer;
    ASSERT_TRUE(host.clickObject(*first->button("yes_btn")));
    ASSERT_TRUE(first->isLeaving());
    ASSERT_FALSE(second->isLeaving()) << "the click went to the question answered first";
    host.clickObject(*first->button("yes_btn"));  // again, as it leaves
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(state.getUserMoney(), c.gold - PopUp_BuyVilla::PRICE);
    host.seconds(1.2);
    ASSERT_FALSE(first->parent());
    ASSERT_EQ(map->getNumberOfPopUp_BuyVilla(), 1);

    const int drips = services->count("drip");
    ASSERT_TRUE(host.clickObject(*second->button("yes_btn")));
    EXPECT_EQ(services->count("drip"), drips + 1);
    EXPECT_EQ(second->find<rt::TextField>("message_txt")->text(), ASK) << "no shortfall for a villa owned";
    EXPECT_TRUE(second->isLeaving());
    host.seconds(1);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(state.getUserMoney(), c.gold - PopUp_BuyVilla::PRICE);
    EXPECT_FALSE(second->parent());
    EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 0);

    std::weak_ptr<PopUp_BuyVilla> gone[] = {first, second};
    older.reset(), newer.reset(), first.reset(), second.reset();
    host.tick();
    for (auto& g : gone) EXPECT_TRUE(g.expired()) << "no listener or tween keeps a closed question";
  }
}

// The gold is judged once, when the question opens: a yes after the gold fell
// below the price still buys, takes the whole price and slides out, rather
// than turning into the shortfall message.
TEST_F(BuyVilla, YesDoesNotTestTheGoldAgain) {
  state.setUserMoney(100000);
  clickBridge();
  host.seconds(1.2);
  ASSERT_EQ(message(), ASK);
  auto asked = question();
  state.addUserMoney(-1);
  ASSERT_TRUE(host.clickObject(*asked->button("yes_btn")));
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(state.getUserMoney(), 99999 - PopUp_BuyVilla::PRICE);
  EXPECT_EQ(asked->find<rt::TextField>("message_txt")->text(), ASK);
  EXPECT_FALSE(asked->button("ok_btn")->visible());
  EXPECT_TRUE(asked->isLeaving());
  host.seconds(1);
  EXPECT_FALSE(asked->parent());
  EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 0);
}

}  // namespace
