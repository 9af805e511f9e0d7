// The goods boxes of the stand pop-up: what each shows by stock and fish owned
// (money changes none of it), the quick restock's amounts, cost and reports,
// the price arrows' repeat on the game clock and where it stops, and a sale
// while the pop-up is open.
#include <gtest/gtest.h>

#include "StandPopUpFixture.hpp"
#include "game/database/DatabaseQuest.hpp"

namespace {

// Ids of the fish that the fixture's stand sells in slots 1 and 2, so owning them is what brings
// out the buttons of box(1) and box(2).
constexpr int BLUE_GILL = 3, BROWN_TROUT = 10;

// The cases share one stand and one game state, so each sets everything it depends on, opens its
// own pop-up and takes it off again at the end.
TEST_F(StandPopUpTest, BoxesShowStockAndButtonsByStockAndFishOwnedNotByMoney) {
  struct Case {
    int stock, owned;
    double money;
    const char* sold;
    // True only with no stock and at least one fish owned. The {0, 2, 0} case keeps it true with
    // no gold at all, so an unaffordable restock is still offered and is only refused at the
    // click.
    bool restock;  // button and coin
    // Follows the fish owned at opening, whatever the stock: 7 in stock with none owned hides it,
    // 0 in stock with 2 owned shows it.
    bool manage;
  } cases[] = {
      {7, 0, 500, "STOCK : 7", false, false}, {7, 2, 500, "STOCK : 7", false, true},
      {0, 0, 500, "NO STOCK", false, false},  {0, 2, 500, "NO STOCK", true, true},
      {0, 2, 0, "NO STOCK", true, true},      {3, 4, 0, "STOCK : 3", false, true},
  };
  for (const auto& c : cases) {
    state().setUserMoney(c.money);
    // addOwnedFishAmount takes a change, not a total, so the difference to the present count is
    // added: going from 2 owned to 0 adds -2.
    state().addOwnedFishAmount(BLUE_GILL, c.owned - state().getOwnedFishAmount(BLUE_GILL));
    stand->setNumberOfGoodsStock(1, c.stock);
    // 12 is above every owned count in the table, so the fish owned decide the cost: min(12, 2) is
    // 2 fish, shown as 14.
    stand->setNumberOfQuickRestock(1, 12);
    openStandPopUp();
    auto b = box(1);
    ASSERT_TRUE(b);
    SCOPED_TRACE(testing::Message() << "stock " << c.stock << " owned " << c.owned << " money " << c.money);
    EXPECT_EQ(text(b->sold_txt), c.sold);
    EXPECT_EQ(shown(b->restock_btn), c.restock);
    EXPECT_EQ(shown(b->coinRestock_mc), c.restock);
    // The cost is wholesale 7 × min(restock amount, fish owned), plain digits.
    EXPECT_EQ(text(b->restockAmount_txt), c.restock ? std::to_string(7 * c.owned) : std::string());
    EXPECT_EQ(shown(b->manageStock_btn), c.manage);
    EXPECT_TRUE(shown(b->prevPrice_btn) && shown(b->nextPrice_btn));
    EXPECT_EQ(text(b->price_txt), "15");
    s.park->getPopUp_StandManagement()->remove();
  }
}

// A click moves the whole capped amount or nothing. With 5 fish owned and an amount of 12, 5 fish
// go for 5 × 7 = 35 gold; with 34 gold none go, not the 4 that the gold would cover.
TEST_F(StandPopUpTest, QuickRestockMovesTheOwnedFishAtTheWholesalePrice) {
  struct Case {
    int owned, restockAmount;
    double money;
    const char* costText;
    int moved;
    // A double, because the last case costs 7 × 2147483647 = 15032385529, which a 32-bit int can't
    // hold.
    double cost;
  } cases[] = {
      {5, 12, 100, "35", 5, 35},          // capped at the fish owned
      {3, 0, 100, "7", 1, 7},             // an amount of 0 restocks one fish
      {5, 5, 35, "35", 5, 35},            // money exactly the cost
      {5, 5, 34, "35", 0, 0},             // one gold short: only the drip
      {200, 200, 5000, "1400", 200, 1400},  // no thousands separator
      // counts at the int's edge: the cost is past it, and paid in full
      {2147483647, 2147483647, 1e11, "15032385529", 2147483647, 15032385529.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "owned " << c.owned << " amount " << c.restockAmount << " money " << c.money);
    state().setUserMoney(c.money);
    state().addOwnedFishAmount(BLUE_GILL, c.owned - state().getOwnedFishAmount(BLUE_GILL));
    // The case before may have left fish in the slot, and the restock button shows only when the
    // stock is 0.
    stand->setNumberOfGoodsStock(1, 0);
    stand->setNumberOfQuickRestock(1, c.restockAmount);
    // The day's expense keeps growing from case to case, so the test compares the change since
    // this reading and not the total.
    const double expense = state().arrayOfTotalExpenseEachDay.get(today());
    openStandPopUp();
    auto b = box(1);
    EXPECT_EQ(text(b->restockAmount_txt), c.costText);
    // Cleared after the opening, so that the first line found later was written by the click
    // itself.
    s.log.lines.clear();
    const int drips = sounds.count("drip");
    click(*b->restock_btn);
    // Checked for the refused click as well: the sound answers the tap, not the purchase.
    EXPECT_EQ(sounds.count("drip") - drips, 1);
    EXPECT_EQ(stand->getNumberOfGoodsStock(1), c.moved);
    // Stock and owned fish change by the same count, so a restock neither creates nor loses fish.
    EXPECT_EQ(state().getOwnedFishAmount(BLUE_GILL), c.owned - c.moved);
    EXPECT_DOUBLE_EQ(state().getUserMoney(), c.money - c.cost);
    EXPECT_DOUBLE_EQ(state().arrayOfTotalExpenseEachDay.get(today()) - expense, c.cost);
    if (c.moved) {
      EXPECT_EQ(text(b->sold_txt), "STOCK : " + std::to_string(c.moved));
      EXPECT_FALSE(shown(b->restock_btn));
      EXPECT_FALSE(shown(b->coinRestock_mc));
      EXPECT_EQ(text(b->restockAmount_txt), "");
      ASSERT_FALSE(s.log.lines.empty());
      EXPECT_EQ(s.log.lines.front(),
                std::string(DatabaseQuest::ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK) + "=" + std::to_string(c.moved));
      EXPECT_FALSE(stand->getWeightedGoodsList().empty()) << "the stand recounted its goods";
    } else {
      EXPECT_TRUE(s.log.lines.empty());
      EXPECT_EQ(text(b->sold_txt), "NO STOCK");
    }
    s.park->getPopUp_StandManagement()->remove();
  }
}

// 20 fish and 1000 gold cover both restocks of 5 fish at 35 gold each, so neither is cut short and
// the two reports must be equal. A running total would make the second one 10.
TEST_F(StandPopUpTest, EachQuickRestockReportsItsOwnAmountNotARunningTotal) {
  state().setUserMoney(1000);
  state().addOwnedFishAmount(BLUE_GILL, 20);
  stand->setNumberOfQuickRestock(1, 5);
  openStandPopUp();
  s.log.lines.clear();
  click(*box(1)->restock_btn);
  // Emptying the slot brings the restock button back in the open box, which the second click
  // needs.
  stand->setNumberOfGoodsStock(1, 0);  // sold out again
  click(*box(1)->restock_btn);
  const std::string five = std::string(DatabaseQuest::ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK) + "=5";
  ASSERT_EQ(s.log.lines.size(), 2u);
  EXPECT_EQ(s.log.lines[0], five);
  EXPECT_EQ(s.log.lines[1], five);
}

// Steps fall at the press, at 1 s and then every 0.1 s. Held for 1.25 s that is 0, 1.0, 1.1 and
// 1.2, so 4 steps; held for 2.05 s it is the press and the 11 steps from 1.0 to 2.0, so 12. The
// times lie between two steps, so that frame rounding can't add or drop one.
TEST_F(StandPopUpTest, HeldPriceArrowStepsAtThePressAfterOneSecondThenEveryTenth) {
  struct Case {
    bool plus;
    double heldSeconds;
    int change;
  } cases[] = {
      {true, 0, 1},     {true, 0.5, 1},   {true, 1.05, 2},  {true, 1.25, 4},
      {true, 2.05, 12}, {false, 1.05, -2}, {false, 0, -1},
  };
  openStandPopUp();
  auto b = box(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.plus ? "plus" : "minus") << " held " << c.heldSeconds);
    // Each case starts again from 40, far enough above zero that the minus cases never meet the
    // lower limit.
    stand->setPriceOfGoodsInStand(2, 40);
    const int drips = sounds.count("drip");
    press(c.plus ? *b->nextPrice_btn : *b->prevPrice_btn);
    s.seconds(c.heldSeconds);
    releaseAt(5, 470);  // far from the box: a release anywhere ends it
    // Longer than the one-second delay before repeating, so a repeat that outlived the release
    // would show in the price and in the sounds.
    s.seconds(1.5);
    EXPECT_EQ(stand->getPriceOfGoodsInThisStand(2), 40 + c.change);
    EXPECT_EQ(text(b->price_txt), std::to_string(40 + c.change));
    EXPECT_EQ(sounds.count("drip") - drips, std::abs(c.change));
    EXPECT_FALSE(b->isPriceRepeating());
  }
}

// The price stops at zero instead of going negative, but the press is otherwise handled like a
// step that changed something.
TEST_F(StandPopUpTest, MinusAtZeroKeepsZeroButStillDripsAndRestartsTheCountdown) {
  stand->setPriceOfGoodsInStand(1, 0);
  openStandPopUp();
  const int drips = sounds.count("drip");
  press(*box(1)->prevPrice_btn);
  releaseAt(5, 5);
  EXPECT_EQ(stand->getPriceOfGoodsInThisStand(1), 0);
  EXPECT_EQ(sounds.count("drip") - drips, 1);
  EXPECT_TRUE(stand->isOnCountingDownOpenForNewCustomer());
}

TEST_F(StandPopUpTest, HeldArrowSkipsStepsWhileTheStandServesAndGoesOnAfter) {
  stand->setNumberOfGoodsStock(1, 5);
  stand->updateFormulaAndStartNewCountingDown();
  openStandPopUp();
  ASSERT_TRUE(stand->startTradingProcess());  // a sale of 1.125 s
  const int price = static_cast<int>(stand->getPriceOfGoodsInThisStand(4));
  const int drips = sounds.count("drip");
  press(*box(4)->nextPrice_btn);
  // Covers the step at the press and the first repeat at 1 s. Both fall inside the 1.125 s sale,
  // so both must be dropped, even though box 4 isn't the slot stocked above.
  s.seconds(1.05);
  EXPECT_EQ(stand->getPriceOfGoodsInThisStand(4), price) << "no step while serving";
  EXPECT_EQ(sounds.count("drip"), drips) << "and no sound";
  // Now 1.35 s into the press: the repeats at about 1.2 and 1.3 s come after the sale. The test
  // asks only for a higher price, not for an exact number of steps.
  s.seconds(0.3);  // the sale is over; the held arrow goes on by itself
  EXPECT_GT(stand->getPriceOfGoodsInThisStand(4), price);
  releaseAt(5, 5);
}

TEST_F(StandPopUpTest, HeldArrowStopsWhenThePopUpGoes) {
  openStandPopUp();
  auto popUp = s.park->getPopUp_StandManagement();
  press(*box(3)->nextPrice_btn);
  // Long enough for the repeat to be running, with steps at 1.0 and 1.1 s, so the removal
  // interrupts a live repeat and not just the first delay.
  s.seconds(1.15);
  const double price = stand->getPriceOfGoodsInThisStand(3);
  s.park->getPopUp_StandManagement()->remove();
  // The test's own pointer has to go too, or it would keep the pop-up alive during the wait below.
  popUp.reset();
  s.seconds(2);  // still held, but the box is gone
  EXPECT_EQ(stand->getPriceOfGoodsInThisStand(3), price);
  releaseAt(5, 5);  // a release after the box went reaches nothing
  EXPECT_EQ(stand->getPriceOfGoodsInThisStand(3), price);
}

TEST_F(StandPopUpTest, HeldArrowStopsWhenTheBoxLeavesTheStage) {
  openStandPopUp();
  auto b = box(3);
  press(*b->nextPrice_btn);
  s.park->hide();  // still on stage: the repeat goes on while hidden
  s.seconds(1.05);
  const double price = stand->getPriceOfGoodsInThisStand(3);
  // Taking the park off takes the box off the stage with it, without any remove() on the pop-up.
  // The test still holds the box, so it can ask below whether the repeat has ended.
  s.stage->removeChild(s.park.get());
  s.seconds(1);
  EXPECT_EQ(stand->getPriceOfGoodsInThisStand(3), price);
  EXPECT_FALSE(b->isPriceRepeating());
  s.stage->addChild(s.park);
}

// Slots 1 and 2 hold one fish each and either may be sold, so the test asks the stand which one
// went and checks that box. Only slot 2 has owned fish behind it, which is why the two outcomes
// differ.
TEST_F(StandPopUpTest, ASaleTakingTheLastFishRefreshesTheOpenBoxes) {
  stand->setNumberOfGoodsStock(1, 1);
  stand->setNumberOfGoodsStock(2, 1);
  state().addOwnedFishAmount(BROWN_TROUT, 4);
  stand->updateFormulaAndStartNewCountingDown();
  openStandPopUp();
  ASSERT_FALSE(shown(box(1)->manageStock_btn));
  ASSERT_TRUE(shown(box(2)->manageStock_btn));
  ASSERT_TRUE(stand->startTradingProcess());
  const int sold = stand->getIdSequenceOfTheJustBoughtGood();
  // Just over the 1.125 s a sale takes.
  s.seconds(1.2);
  auto b = box(sold);
  EXPECT_EQ(text(b->sold_txt), "NO STOCK") << "shown at the start of the sale";
  if (sold == 2) {  // fish owned: the restock and its cost
    EXPECT_TRUE(shown(b->restock_btn));
    EXPECT_EQ(text(b->restockAmount_txt), "7");
    EXPECT_TRUE(shown(b->manageStock_btn));
  } else {
    EXPECT_FALSE(shown(b->restock_btn));
    EXPECT_FALSE(shown(b->manageStock_btn));
  }
}

TEST_F(StandPopUpTest, ASoldOutSlotWithoutFishLosesItsStockButtonUntilReopened) {
  stand->setNumberOfGoodsStock(1, 2);
  state().addOwnedFishAmount(BLUE_GILL, 1);
  openStandPopUp();
  ASSERT_TRUE(shown(box(1)->manageStock_btn));
  // With this fish gone and the stock set to 0 on the next line, the slot has nothing to sell and
  // nothing to stock, and the open box drops its stock button at once.
  state().addOwnedFishAmount(BLUE_GILL, -1);
  stand->setNumberOfGoodsStock(1, 0);
  EXPECT_FALSE(shown(box(1)->manageStock_btn));
  state().addOwnedFishAmount(BLUE_GILL, 3);
  EXPECT_TRUE(shown(box(1)->restock_btn)) << "the restock comes back with fish";
  EXPECT_FALSE(shown(box(1)->manageStock_btn)) << "the stock button only at the next opening";
  s.park->getPopUp_StandManagement()->remove();
  openStandPopUp();
  EXPECT_TRUE(shown(box(1)->manageStock_btn));
}

// 999 + 1 is shown as 1,000: prices are grouped, unlike the restock cost, which shows 1400 without
// a separator.
TEST_F(StandPopUpTest, APriceStepShowsDigitGroupsAndNoUpperBound) {
  stand->setPriceOfGoodsInStand(5, 999);
  openStandPopUp();
  press(*box(5)->nextPrice_btn);
  releaseAt(5, 5);
  EXPECT_EQ(text(box(5)->price_txt), "1,000");
  EXPECT_EQ(stand->getPriceOfGoodsInThisStand(5), 1000);
}

}  // namespace
