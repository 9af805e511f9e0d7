/*
 * Drives single stands on a park's clock and checks what they sell, at what price, and when they
 * close and reopen. The usual order is to stock the goods, recalculate with
 * updateFormulaAndStartNewCountingDown, bind a visitor, start the trade and let time pass. The
 * recalculation matters because a sale picks from a weighted list that does not follow stock
 * changes by itself, and two tests leave it out on purpose. Recorder notes what the stand reports,
 * while bindAVisitor plays the park's side. The pool of seller heads is static, so stands share
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ParkFixture.hpp"
#include "game/core/QVEvent.hpp"
#include "game/market/Stand.hpp"

namespace {

// Keeps event names in the order they arrive. Prices and fish grow together, one entry for each
// completed sale, so the same index in both belongs to the same sale.
struct Recorder {
  std::vector<std::string> events;
  std::vector<double> prices, fish;
  void attach(Stand& s) {
    for (const char* type : {Stand::EVENT_COMPLETE_TRADING_PROCESS, Stand::EVENT_THERE_IS_A_PROBLEM_IN_THE_STAND,
                             Stand::EVENT_OPEN_FOR_A_NEW_CUSTOMER, Stand::EVENT_REMOVE})
      s.addEventListener(type, [this](rt::Event& e) {
        events.push_back(e.type());
        // A completed sale carries two numbers: first the price paid, then the fish id.
        if (auto* p = dynamic_cast<QVEvent*>(&e); p && e.type() == Stand::EVENT_COMPLETE_TRADING_PROCESS) {
          prices.push_back(p->getSentNumber(0));
          fish.push_back(p->getSentNumber(1));
        }
      }, this);
  }
};

// The park's part in one binding: it closes the stand for the visitor, and ends
// the binding when the stand reports that visitor's sale or problem.
void bindAVisitor(Stand& s) {
  // Only the address counts: it names the owner of these listeners. Being static, it is the same
  // in every call, so a later call can find and drop what an earlier one added.
  static const char endsTheBinding = 0;
  // Without this, each further binding of the same stand would add another pair of listeners, and
  // one sale would cancel the binding several times. Listeners of other owners, such as a
  // Recorder, stay.
  s.removeEventListenersOf(&endsTheBinding);
  for (const char* type : {Stand::EVENT_COMPLETE_TRADING_PROCESS, Stand::EVENT_THERE_IS_A_PROBLEM_IN_THE_STAND})
    s.addEventListener(type, [&s](rt::Event&) { s.cancelBinding(); }, &endsTheBinding);
  s.setIsCloseForOtherCustomer(true);
}

// Changes the stock only. The weighted list stays as it was until the caller recalculates.
void stockAll(Stand& s, int amount) {
  for (int k = 1; k <= 5; ++k) s.setNumberOfGoodsStock(k, amount);
}

}  // namespace

// The delay is 3 seconds divided by the best weight among the goods: 3 / 4 = 0.75, 3 / 6 = 0.5 and
// 3 / 8 = 0.375.
TEST(StandTest, WeightsAndReopeningDelayPerTypeAtInitialPrices) {
  struct Case { int type; std::vector<int> weights; double delay; std::vector<int> fish; };
  const Case cases[] = {
      {1, {3, 2, 2, 4, 3}, 0.75, {3, 10, 14, 15, 18}},
      {2, {4, 2, 4, 6, 1}, 0.5, {1, 5, 8, 16, 17}},
      {3, {4, 4, 2, 3, 2}, 0.75, {6, 11, 12, 13, 20}},
      {4, {6, 3, 8, 8, 6}, 0.375, {2, 4, 7, 9, 19}},
  };
  for (const auto& c : cases) {
    ParkStage park;
    auto s = placeStand(park, c.type);
    stockAll(*s, 3);
    s->updateAllVariablesValueRelatedToAIFormulaForToday();
    std::map<int, int> count;
    // The list names a slot once for each unit of its weight, so counting the repeats gives the
    // weight back.
    for (int k : s->getWeightedGoodsList()) ++count[k];
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(count[k], c.weights[k - 1]) << "type " << c.type << " slot " << k;
      EXPECT_EQ(s->getIdFishOfGoods(k), c.fish[k - 1]);
      EXPECT_EQ(s->getIdCategoryOfGoods(k), c.type);
      EXPECT_EQ(s->getIdTypeGoodsInItsCategory(k), k);
    }
    EXPECT_DOUBLE_EQ(s->getDelayStandQualityValueOpenForANewCustomer(), c.delay);
  }
}

// The rows for category 1, index 1 fit POP × (1.1 − price / MAX) rounded down, with POP 10 and MAX
// 20: 11 at price 0, 3.5 and so 3 at 15, 1 at 20, and 0.5 and so 0 at 21.
TEST(StandTest, WeightAtAPrice) {
  struct Case { int category, index; double price; int weight; };
  const Case cases[] = {
      {1, 1, 0, 11}, {1, 2, 0, 8}, {1, 3, 0, 6}, {2, 2, 0, 7}, {4, 2, 0, 5},  // 1.1 × POP
      {1, 1, 20, 1},                                   // at MAX with POP 10 still sells
      {1, 2, 20, 0}, {4, 2, 30, 0}, {2, 2, 20, 0},     // at MAX below POP 10 never
      {1, 1, 21, 0},                                   // one gold above MAX
      {1, 1, 15, 3}, {2, 5, 20, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Stand::goodsWeight(c.category, c.index, c.price), c.weight) << c.category << "," << c.index << " @" << c.price;
}

TEST(StandTest, NewStandTakesHeadFromPoolAndHalfThePrice) {
  ParkStage park;
  std::vector<int> heads;
  for (int i = 0; i < 18; ++i) heads.push_back(placeStand(park, 1 + i % 4)->getIdHeadSeller());
  // Sorted because the order in which heads are drawn does not matter, only that none comes twice.
  // This needs a full pool of 18 at the start.
  std::sort(heads.begin(), heads.end());
  for (int i = 0; i < 18; ++i) EXPECT_EQ(heads[i], i + 1);  // every head once
  EXPECT_TRUE(Stand::arrayOfIdAvailableHeadSeller.empty());
  auto late = placeStand(park, 2);
  EXPECT_EQ(late->getIdHeadSeller(), 1);  // empty pool: head 1
  EXPECT_EQ(late->getCurrentStandValue(), 750);
  // A head and a value given by the caller are used as they are, even though the pool is empty by
  // now.
  auto restored = placeStand(park, 3, 4, 9, 333);
  EXPECT_EQ(restored->getIdHeadSeller(), 9);
  EXPECT_EQ(restored->getCurrentStandValue(), 333);
  EXPECT_EQ(restored->getIdColourUpper(), Stand::ID_COLOUR_YELLOW);
  EXPECT_EQ(restored->getIdColourLower(), Stand::ID_COLOUR_YELLOW);
}

TEST(StandTest, SaleTakesStockAtOnceAndCompletesAfterServiceThenReopens) {
  ParkStage park;
  auto s = placeStand(park, 1);
  Recorder rec;
  rec.attach(*s);
  // With a single slot stocked the pick is certain, so the price and the fish id can be checked
  // exactly.
  s->setNumberOfGoodsStock(4, 2);  // Peacock Bass only, price 20
  s->updateFormulaAndStartNewCountingDown();
  bindAVisitor(*s);
  ASSERT_TRUE(s->startTradingProcess());
  // The fish leaves the stock when the trade starts, a good second before the sale is reported.
  EXPECT_EQ(s->getNumberOfGoodsStock(4), 1);
  EXPECT_EQ(s->getNumberOfGoodsSold(4), 1);
  EXPECT_FALSE(s->startTradingProcess());  // one sale at a time
  park.seconds(1.1);
  EXPECT_TRUE(rec.prices.empty());
  park.tick(2);  // 1.125 s
  ASSERT_EQ(rec.prices.size(), 1u);
  EXPECT_EQ(rec.prices[0], 20);
  EXPECT_EQ(rec.fish[0], 15);
  EXPECT_TRUE(s->isCloseForOtherCustomer());
  park.seconds(3.0 / 4 + 0.05);  // reopens after 3 / best weight 4
  EXPECT_FALSE(s->isCloseForOtherCustomer());
  EXPECT_EQ(rec.events.back(), Stand::EVENT_OPEN_FOR_A_NEW_CUSTOMER);
}

TEST(StandTest, LastFishSoldLeavesTheStandClosedWithoutACountdown) {
  ParkStage park;
  auto s = placeStand(park, 2);
  s->setNumberOfGoodsStock(1, 1);
  s->updateFormulaAndStartNewCountingDown();
  bindAVisitor(*s);
  ASSERT_TRUE(s->startTradingProcess());
  park.seconds(2);
  EXPECT_TRUE(s->isAllGoodsStockEmptyOrAllSold());
  EXPECT_EQ(s->getDelayStandQualityValueOpenForANewCustomer(), Stand::NO_COUNTDOWN);
  // This flag stays true although no delay is set, so it does not mean that the stand will open by
  // itself.
  EXPECT_TRUE(s->isOnCountingDownOpenForNewCustomer());
  park.seconds(60);
  EXPECT_TRUE(s->isCloseForOtherCustomer());
  s->setNumberOfGoodsStock(1, 1);  // a restock opens it after the new delay
  s->updateFormulaAndStartNewCountingDown();
  // Slot 1 has weight 4 at its initial price, so the delay is 3 / 4 = 0.75 seconds and 0.8 is just
  // enough.
  park.seconds(0.8);
  EXPECT_FALSE(s->isCloseForOtherCustomer());
}

TEST(StandTest, ChangeDuringBindingOrSaleNeverReopensTheStandEarly) {
  ParkStage park;
  auto s = placeStand(park, 4);
  stockAll(*s, 5);
  s->updateFormulaAndStartNewCountingDown();
  park.seconds(1);
  bindAVisitor(*s);  // a visitor is on its way
  // This starts a delay of 0.375 seconds, which runs out well within the second that follows. The
  // binding alone must keep the stand closed.
  s->updateFormulaAndStartNewCountingDown();  // the player changes a price meanwhile
  park.seconds(1);
  EXPECT_TRUE(s->isCloseForOtherCustomer()) << "bound stand reopened by a price change";
  ASSERT_TRUE(s->startTradingProcess());
  s->setNumberOfGoodsStock(1, 9);  // a restock during the sale restarts the countdown
  s->updateFormulaAndStartNewCountingDown();
  park.seconds(0.5);  // the restarted countdown (0.375 s) ends during the sale
  EXPECT_TRUE(s->isCloseForOtherCustomer()) << "selling stand reopened";
  EXPECT_TRUE(s->isOnTradingProcess());
  park.seconds(1.2);
  EXPECT_FALSE(s->isCloseForOtherCustomer());
}

TEST(StandTest, StaleListNeverSellsAnEmptySlot) {
  ParkStage park;
  auto s = placeStand(park, 1);
  s->setNumberOfGoodsStock(1, 1);
  s->setNumberOfGoodsStock(2, 1);
  s->updateFormulaAndStartNewCountingDown();
  s->setNumberOfGoodsStock(1, 0);  // taken away without a recalculation
  for (int round = 0; round < 3; ++round) {
    bindAVisitor(*s);
    // The result is ignored on purpose: slot 2 holds one fish for three rounds, so not every round
    // can sell. What counts is that slot 1, still in the old list, never sells and never drops
    // below zero.
    s->startTradingProcess();
    park.seconds(2);
  }
  for (int k = 1; k <= 5; ++k) EXPECT_GE(s->getNumberOfGoodsStock(k), 0);
  EXPECT_EQ(s->getNumberOfGoodsSold(1), 0);
  EXPECT_EQ(s->getNumberOfGoodsSold(2), 1);
}

TEST(StandTest, EmptyListTurnsTheVisitorAwayThenRecovers) {
  ParkStage park;
  auto s = placeStand(park, 1);
  Recorder rec;
  rec.attach(*s);
  stockAll(*s, 2);  // stocked but never recalculated (as a restored stand)
  bindAVisitor(*s);
  EXPECT_FALSE(s->startTradingProcess());
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(rec.events[0], Stand::EVENT_THERE_IS_A_PROBLEM_IN_THE_STAND);
  EXPECT_FALSE(s->isOnTradingProcess());
  EXPECT_EQ(s->getNumberOfGoodsStock(1), 2);
  // The test never recalculates, yet the stand reopens and the next trade succeeds, so being
  // turned away must itself lead to a new list. The delay for this type is 0.75 seconds.
  park.seconds(0.8);
  EXPECT_FALSE(s->isCloseForOtherCustomer());
  bindAVisitor(*s);
  EXPECT_TRUE(s->startTradingProcess());
}

TEST(StandTest, RemovedStandReportsNothingMore) {
  ParkStage park;
  auto s = placeStand(park, 1);
  Recorder rec;
  rec.attach(*s);
  stockAll(*s, 2);
  s->updateFormulaAndStartNewCountingDown();
  bindAVisitor(*s);
  ASSERT_TRUE(s->startTradingProcess());
  // Removed in the middle of a sale, and twice. The five seconds are longer than the service time,
  // so a sale still running would report itself; one removal event is all that may arrive.
  s->remove();
  s->remove();
  park.seconds(5);
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(rec.events[0], Stand::EVENT_REMOVE);
}

TEST(StandTest, PricesStayAtZeroOrAboveAndSmallestPriceOnlyFalls) {
  ParkStage park;
  auto s = placeStand(park, 1);
  EXPECT_EQ(s->getSmallestPriceOfAvailableGoods(), 10);  // Tilapia
  // The price was 10, so a step of -25 stops at 0 instead of going to -15. There is no such stop
  // upwards at 1000, as slot 1 shows with 15 + 1000 = 1015.
  s->addPriceOfGoodsInStand(3, -25);
  EXPECT_EQ(s->getPriceOfGoodsInThisStand(3), 0);
  s->setPriceOfGoodsInStand(2, -4);
  EXPECT_EQ(s->getPriceOfGoodsInThisStand(2), 0);
  s->addPriceOfGoodsInStand(1, 1000);
  EXPECT_EQ(s->getPriceOfGoodsInThisStand(1), 1015);
  s->calculateTheSmallestPriceOfAvailableGoods();
  EXPECT_EQ(s->getSmallestPriceOfAvailableGoods(), 0);
  s->setPriceOfGoodsInStand(3, 50);
  s->setPriceOfGoodsInStand(2, 50);
  s->calculateTheSmallestPriceOfAvailableGoods();
  EXPECT_EQ(s->getSmallestPriceOfAvailableGoods(), 0);  // never raised
}

// A memory scanner looking for a stand's numbers by their plain value finds
// none of them in the stand: not the value, a price, a stock nor a restock amount.
TEST(StandTest, NumbersAreNotInPlainSightInTheStand) {
  ParkStage park;
  auto s = placeStand(park, 3, 2, 17, 731245);
  // Large, distinct numbers, so that a match in the bytes is unlikely to be chance.
  std::vector<int> numbers{731245};
  for (int k = 1; k <= 5; ++k) {
    s->setPriceOfGoodsInStand(k, 610200 + k);
    s->setNumberOfGoodsStock(k, 520300 + k);
    s->setNumberOfQuickRestock(k, 430400 + k);
    numbers.insert(numbers.end(), {610200 + k, 520300 + k, 430400 + k});
  }
  // Looks at the stand object's own bytes only, not at memory it points to.
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.get());
  // Moves on one byte at a time, so a number is found at any alignment. The limit keeps the last
  // comparison inside the object.
  auto found = [&](const auto& plain) {
    for (size_t at = 0; at + sizeof plain <= sizeof(Stand); ++at)
      if (std::memcmp(bytes + at, &plain, sizeof plain) == 0) return true;
    return false;
  };
  for (int n : numbers) {
    EXPECT_FALSE(found(n)) << n << " as a whole number";
    EXPECT_FALSE(found(static_cast<double>(n))) << n << " as a real";
  }
  // The getters must still give the plain numbers, otherwise values that were simply lost would
  // pass the search above.
  EXPECT_EQ(s->getCurrentStandValue(), 731245);
  EXPECT_EQ(s->getPriceOfGoodsInThisStand(5), 610205);
  EXPECT_EQ(s->getNumberOfGoodsStock(5), 520305);
  EXPECT_EQ(s->getNumberOfQuickRestock(5), 430405);
}
