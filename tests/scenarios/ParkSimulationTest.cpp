// Ten park days (two in the sanitizer build) at the heaviest load: five stocked stands, popularity 95, ticket
// price 0 and 1. Checks that stock never goes below 0, that a stand serves one
// visitor at a time, and that the per-day rings add up to the all-time totals;
// prints visitors and sales per day and the peak crowd.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "game/core/QVEvent.hpp"
#include "game/market/NPCZEL.hpp"
#include "game/market/ParkFixture.hpp"

namespace {

// The sanitizer build runs unoptimised and many times slower: two days there.
#if defined(BV_SANITIZE)
constexpr int DAYS = 2;
#else
constexpr int DAYS = 10;
#endif
constexpr int TICKS_PER_DAY = 3000;  // the day clock: 1000 steps of 0.1 s

struct Figures {
  std::vector<int> visitors, sales;
  int peak = 0;
};

Figures runDays(int ticketPrice) {
  ParkStage s;
  ParkStage::catchEverything();
  const double startMoney = s.state().getUserMoney();
  auto& park = s.openPark(ticketPrice);
  const int types[] = {1, 2, 3, 4, 1};
  for (int slot = 1; slot <= 5; ++slot) {
    park.attachStandFromPanel(types[slot - 1], slot);
    auto stand = park.getStandOnSlot(slot);
    for (int k = 1; k <= 5; ++k) stand->setNumberOfGoodsStock(k, 400);
    stand->updateFormulaAndStartNewCountingDown();
  }
  std::map<const void*, int> completions;
  park.addEventListener(Stand::EVENT_COMPLETE_TRADING_PROCESS, [&](rt::Event& e) { ++completions[e.target()]; },
                        &completions);
  Figures f;
  for (int day = 1; day <= DAYS; ++day) {
    EXPECT_EQ(s.state().getDay(), day);
    for (int t = 0; t < TICKS_PER_DAY; ++t) {
      s.tick();
      f.peak = std::max(f.peak, park.getNumberOfCustomer());
      if (t % 15) continue;
      for (int i = 0; i < park.getNumberOfStand(); ++i) {
        auto stand = park.getStand(i);
        int bound = 0;
        for (int c = 0; c < park.getNumberOfCustomer(); ++c)
          bound += park.getCustomer(c)->getIdPositionStandToBuyGoods() == stand->getIdStandPositionInItsEnviro();
        EXPECT_LE(bound, 1) << "two visitors bound to one stand";
        int sold = 0;
        for (int k = 1; k <= 5; ++k) {
          EXPECT_GE(stand->getNumberOfGoodsStock(k), 0);
          sold += stand->getNumberOfGoodsSold(k);
        }
        // Sales start at most once before their completion.
        int done = completions[stand.get()];
        EXPECT_TRUE(sold == done || (sold == done + 1 && stand->isOnTradingProcess())) << sold << " vs " << done;
      }
    }
    f.visitors.push_back(s.state().getTotalVisitorEachDay(day));
    f.sales.push_back(s.state().getTotalItemSoldEachDay(day));
    s.state().addDay(1);
  }
  auto& g = s.state();
  long visitors = 0, sold = 0, tickets = 0, stands = 0, income = 0;
  for (int day = 1; day <= DAYS; ++day) {
    visitors += g.getTotalVisitorEachDay(day);
    sold += g.getTotalItemSoldEachDay(day);
    tickets += g.getTotalIncomeFromTicketEachDay(day);
    stands += g.getTotalIncomeFromStandEachDay(day);
    income += g.getTotalIncomeEachDay(day);
  }
  EXPECT_EQ(visitors, g.getTotalVisitor());
  EXPECT_EQ(sold, g.getTotalFishSold());
  EXPECT_EQ(tickets, g.getTotalIncomeFromTickets());
  EXPECT_EQ(stands, g.getTotalIncomeFromStands());
  EXPECT_EQ(income, tickets + stands);
  EXPECT_EQ(tickets, visitors * ticketPrice);
  EXPECT_DOUBLE_EQ(g.getUserMoney(), startMoney + tickets + stands);
  int soldOnStands = 0;
  for (int i = 0; i < park.getNumberOfStand(); ++i)
    for (int k = 1; k <= 5; ++k) soldOnStands += park.getStand(i)->getNumberOfGoodsSold(k);
  EXPECT_GE(soldOnStands, sold);
  EXPECT_LE(soldOnStands, sold + 5);

  std::printf("ticket price %d: peak %d visitors at once\n  day  visitors  sales\n", ticketPrice, f.peak);
  for (int d = 0; d < DAYS; ++d) std::printf("  %3d  %8d  %5d\n", d + 1, f.visitors[d], f.sales[d]);
  return f;
}

}  // namespace

TEST(ParkSimulationTest, DaysAtTicketPriceZero) {
  Figures f = runDays(0);
  // One admission attempt a frame, 95 in 100 admitted: about 2,850 visitors a day.
  for (int v : f.visitors) {
    EXPECT_GT(v, 2700);
    EXPECT_LE(v, TICKS_PER_DAY + 1);
  }
  EXPECT_GT(f.peak, 250);
  for (int n : f.sales) EXPECT_GT(n, 0);
}

TEST(ParkSimulationTest, DaysAtTicketPriceOne) {
  Figures f = runDays(1);
  // One attempt every 0.2 s: about 475 visitors a day.
  for (int v : f.visitors) {
    EXPECT_GT(v, 400);
    EXPECT_LE(v, 501);
  }
  for (int n : f.sales) EXPECT_GT(n, 0);
}
