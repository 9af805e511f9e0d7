// The stock manager, opened from a goods box: the limits of plus and minus in
// both panels, what OK books (stand stock, fish owned, money, the day's expense
// or income, the balance report), the check again at OK when the stand, the
// purse or the live well changed behind it, and the live-well texts.
#include <gtest/gtest.h>

#include "StandPopUpFixture.hpp"
#include "game/core/BreedingManager.hpp"
#include "game/database/DatabaseAchievement.hpp"

namespace {

constexpr int BLUE_GILL = 3;

class StockManagerTest : public StandPopUpTest {
 protected:
  // Owned Blue Gill, money and the slot's stock, then the stock manager of slot 1.
  std::shared_ptr<PopUp_ManageStock> open(int owned, double money, int onStand) {
    state().addOwnedFishAmount(BLUE_GILL, owned - state().getOwnedFishAmount(BLUE_GILL) + 1);
    state().setUserMoney(money);
    stand->setNumberOfGoodsStock(1, onStand);
    auto p = openStockManager(1);  // the stock button shows only while a fish is owned
    state().addOwnedFishAmount(BLUE_GILL, -1);
    return p;
  }
  // '+' and '-' press plus and minus of the panel shown.
  void press(PopUp_ManageStock& p, const std::string& keys) {
    auto panel = p.isRestockPanelShown() ? p.restockManager_mc : p.fishStockManager_mc;
    for (char k : keys)
      click(*panel->getChild<rt::SimpleButton>(k == '+' ? "addTicketPrice_btn" : "reduceTicketPrice_btn"));
  }
};

TEST_F(StockManagerTest, OpensOnTheFishStockPanelWithTheSpecies) {
  auto p = open(6, 100, 2);
  EXPECT_EQ(p->idFish, BLUE_GILL);
  EXPECT_EQ(text(p->fishName_txt), "Blue Gill");
  EXPECT_EQ(p->fishImage_mc->currentFrame(), BLUE_GILL);
  EXPECT_EQ(p->fishImage_mc->getChild<rt::MovieClip>("fish_mc")->currentFrame(), 2);
  EXPECT_TRUE(p->fishStockManager_mc->visible());
  EXPECT_FALSE(p->restockManager_mc->visible());
  EXPECT_EQ(textIn(p->fishStockManager_mc, "wholesalePrice_txt"), "7");
  EXPECT_EQ(textIn(p->fishStockManager_mc, "fishAmount_txt"), "0");
  EXPECT_EQ(textIn(p->fishStockManager_mc, "totalCost_txt"), "0");
  EXPECT_EQ(textIn(p->fishStockManager_mc, "breederStock_txt"), "6");
  EXPECT_EQ(textIn(p->restockManager_mc, "breederStock_txt"), "6");
  EXPECT_EQ(p->parent(), s.park.get());
  EXPECT_EQ(PopUp_ManageStock::getInstance(), p);
}

TEST_F(StockManagerTest, PlusAndMinusKeepToTheFishOwnedTheMoneyAndTheSlotsStock) {
  struct Case {
    int owned;
    double money;
    int onStand;
    const char* keys;
    int amount, cost;
  } cases[] = {
      {0, 100, 3, "+++", 0, 0},      // none owned: plus does nothing
      {0, 100, 3, "--", -2, -7},     // minus still takes fish back
      {5, 14, 0, "++", 1, 7},        // 2 × 7 is not below 14
      {5, 15, 0, "++", 2, 14},
      {2, 1000, 0, "+++", 2, 14},    // no more than owned
      {0, 100, 2, "---", -2, -7},    // no more than the slot holds
      {0, 100, 5, "-", -1, -3},      // half the wholesale, cut toward zero
      {0, 100, 5, "---", -3, -10},
      {0, 100, 5, "----", -4, -14},
      {4, 100, 4, "--+++", 1, 7},    // back through zero
      {4, 100, 0, "++-", 1, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "owned " << c.owned << " money " << c.money << " stand " << c.onStand << " "
                                    << c.keys);
    auto p = open(c.owned, c.money, c.onStand);
    const int drips = sounds.count("drip");
    press(*p, c.keys);
    EXPECT_EQ(sounds.count("drip") - drips, static_cast<int>(std::string(c.keys).size()));
    EXPECT_EQ(p->getFishAmount(), c.amount);
    EXPECT_EQ(p->getTotalCost(), c.cost);
    EXPECT_EQ(textIn(p->fishStockManager_mc, "fishAmount_txt"), std::to_string(c.amount));
    EXPECT_EQ(textIn(p->fishStockManager_mc, "totalCost_txt"), std::to_string(c.cost));
    click(*p->close_btn);
    EXPECT_EQ(stand->getNumberOfGoodsStock(1), c.onStand) << "close applies nothing";
    s.park->getPopUp_StandManagement()->remove();
  }
}

TEST_F(StockManagerTest, TheRestockPanelSetsTheQuickRestockAmountDownToZero) {
  auto p = open(3, 100, 0);
  stand->setNumberOfQuickRestock(1, 2);
  click(*p->restockTab_btn);
  EXPECT_TRUE(p->restockManager_mc->visible());
  EXPECT_FALSE(p->fishStockManager_mc->visible());
  EXPECT_EQ(textIn(p->restockManager_mc, "fishAmount_txt"), "2");
  press(*p, "---");
  EXPECT_EQ(p->getFishAmount(), 0);
  press(*p, "++++++++++++");  // no upper limit, whatever is owned
  EXPECT_EQ(p->getFishAmount(), 12);
  click(*p->ok_btn);
  EXPECT_EQ(stand->getNumberOfQuickRestock(1), 12);
  EXPECT_TRUE(p->isRemoved());
  EXPECT_EQ(s.park->getNumberOfPopUp_ManageStock(), 0);
  EXPECT_EQ(text(box(1)->restockAmount_txt), "21") << "the box shows the new cost: 7 × the 3 owned";
  EXPECT_EQ(state().getOwnedFishAmount(BLUE_GILL), 3) << "no fish moved";
}

TEST_F(StockManagerTest, SwitchingPanelsAndBackLeavesNothingToApply) {
  auto p = open(6, 100, 4);
  press(*p, "++");
  click(*p->restockTab_btn);
  EXPECT_EQ(p->getTotalCost(), 14) << "the restock panel keeps the cost";
  click(*p->fishStock_btn);
  EXPECT_EQ(p->getFishAmount(), 0);
  EXPECT_EQ(p->getTotalCost(), 0);
  EXPECT_EQ(textIn(p->fishStockManager_mc, "totalCost_txt"), "0");
  click(*p->ok_btn);
  EXPECT_EQ(stand->getNumberOfGoodsStock(1), 4);
  EXPECT_EQ(state().getOwnedFishAmount(BLUE_GILL), 6);
  EXPECT_DOUBLE_EQ(state().getUserMoney(), 100);
}

TEST_F(StockManagerTest, OkBooksTheMoveInStockFishMoneyAndTheDay) {
  const std::string balance = DatabaseAchievement::ID_ACHIEVEMENT_HAVING_BALANCE_500000_GOLD;
  struct Case {
    const char* keys;
    int onStand, stockAfter, ownedAfter;
    double moneyAfter;
    int expense, income;
    const char* balanceReport;  // null: none
  } cases[] = {
      {"++++", 2, 6, 2, 72, 28, 0, nullptr},  // four fish at 7
      {"---", 3, 0, 9, 110, 0, 10, "=100"},   // three back for 10; the money before the refund
      {"", 2, 2, 6, 100, 0, 0, "=100"},       // nothing moves, the report still goes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    auto p = open(6, 100, c.onStand);
    const int expense = state().getTotalExpenseEachDay(today()), income = state().getTotalIncomeEachDay(today());
    press(*p, c.keys);
    s.log.lines.clear();
    click(*p->ok_btn);
    const int stockAfter = c.stockAfter;
    EXPECT_EQ(stand->getNumberOfGoodsStock(1), stockAfter);
    EXPECT_EQ(state().getOwnedFishAmount(BLUE_GILL), c.ownedAfter);
    EXPECT_DOUBLE_EQ(state().getUserMoney(), c.moneyAfter);
    EXPECT_EQ(state().getTotalExpenseEachDay(today()) - expense, c.expense);
    EXPECT_EQ(state().getTotalIncomeEachDay(today()) - income, c.income);
    bool reported = false;
    for (const auto& line : s.log.lines) reported |= c.balanceReport && line == balance + c.balanceReport;
    EXPECT_EQ(reported, c.balanceReport != nullptr);
    EXPECT_TRUE(p->isRemoved());
    EXPECT_EQ(text(box(1)->sold_txt), stockAfter ? "STOCK : " + std::to_string(stockAfter) : "NO STOCK");
    s.park->getPopUp_StandManagement()->remove();
  }
}

TEST_F(StockManagerTest, OkChecksAgainAndNeverGoesBelowZeroOrPaysTwice) {
  // The live well shrank behind the pop-up: only the fish still owned move.
  auto p = open(6, 100, 0);
  press(*p, "++++");
  state().addOwnedFishAmount(BLUE_GILL, -5);
  click(*p->ok_btn);
  click(*p->ok_btn);  // a second tap on the closed pop-up
  EXPECT_EQ(stand->getNumberOfGoodsStock(1), 1);
  EXPECT_EQ(state().getOwnedFishAmount(BLUE_GILL), 0);
  EXPECT_DOUBLE_EQ(state().getUserMoney(), 93);
  s.park->getPopUp_StandManagement()->remove();

  // The stand sold while three were being taken back: only the fish left come back.
  p = open(0, 100, 3);
  press(*p, "---");
  stand->setNumberOfGoodsStock(1, 1);
  click(*p->ok_btn);
  EXPECT_EQ(stand->getNumberOfGoodsStock(1), 0);
  EXPECT_EQ(state().getOwnedFishAmount(BLUE_GILL), 1);
  EXPECT_DOUBLE_EQ(state().getUserMoney(), 103);
  s.park->getPopUp_StandManagement()->remove();

  // The purse went down: no more fish than it pays for, and never to 0 or below.
  p = open(6, 100, 0);
  press(*p, "+++++");
  state().setUserMoney(21);
  click(*p->ok_btn);
  EXPECT_EQ(stand->getNumberOfGoodsStock(1), 2);
  EXPECT_DOUBLE_EQ(state().getUserMoney(), 7);
  EXPECT_EQ(state().getOwnedFishAmount(BLUE_GILL), 4);
}

TEST_F(StockManagerTest, BreedingRefreshesBothStockTextsButNotTheAmount) {
  auto p = open(2, 100, 0);
  press(*p, "+");
  BreedingManager breeding;
  breeding.startBreeding(BLUE_GILL);
  s.seconds(10.05);
  EXPECT_EQ(textIn(p->fishStockManager_mc, "breederStock_txt"), "3");
  EXPECT_EQ(textIn(p->restockManager_mc, "breederStock_txt"), "3");
  EXPECT_EQ(p->getFishAmount(), 1);
  EXPECT_EQ(p->getTotalCost(), 7);
  click(*p->close_btn);
  s.seconds(10);
  EXPECT_EQ(textIn(p->fishStockManager_mc, "breederStock_txt"), "3") << "a closed pop-up is left alone";
  breeding.resetAllData();
}

TEST_F(StockManagerTest, TheParksRemovalTakesItsStockPopUpsAlong) {
  auto p = open(2, 100, 0);
  s.park->remove();
  EXPECT_TRUE(p->isRemoved());
  EXPECT_EQ(s.park->getNumberOfPopUp_ManageStock(), 0);
  EXPECT_EQ(p->parent(), nullptr);
}

}  // namespace

// The tab of the panel on show stands higher and in full colour; the other
// sits lower and faded, so the player sees which panel OK applies.
TEST_F(StockManagerTest, TheShownPanelsTabLooksSelected) {
  auto p = open(6, 100, 4);
  struct Step {
    const char* tab;
    bool restock;
  } steps[] = {{"opened", false}, {"restock", true}, {"fish stock", false}, {"restock again", true}};
  for (const auto& step : steps) {
    if (std::string(step.tab) != "opened") click(step.restock ? *p->restockTab_btn : *p->fishStock_btn);
    ASSERT_EQ(p->isRestockPanelShown(), step.restock) << step.tab;
    const auto& chosen = step.restock ? p->restockTab_btn : p->fishStock_btn;
    const auto& other = step.restock ? p->fishStock_btn : p->restockTab_btn;
    EXPECT_LT(chosen->y(), other->y()) << step.tab;
    EXPECT_EQ(chosen->alpha(), 1) << step.tab;
    EXPECT_LE(other->alpha(), 0.7) << step.tab;
  }
}
