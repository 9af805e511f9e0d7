/*
 * Runs a whole park frame by frame and checks what visitors and stands do to the game state. A
 * visitor is admitted for a ticket, walks from node to node, may be bound to a stand at the node
 * beside it, is served at the stand node and walks on. Several tests then disturb that path by
 * selling, rebuilding, trading in or restoring the stand under way. The rest cover buying and
 * selling stands, their saved text, drawing order, hiding and removal. Many tests tick once and
 * clear the visitors first, so that the ones they place have the park to themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ParkFixture.hpp"
#include "game/database/DatabaseCustomerPathNodes.hpp"
#include "game/core/QVEvent.hpp"
#include "game/market/FlyingCoin.hpp"
#include "game/market/NPCZEL.hpp"
#include "runtime/display/TextField.hpp"

namespace {
const DatabaseCustomerPathNodes& paths() { return DatabaseCustomerPathNodes::getInstance(); }

// A visitor placed on a node and told it has arrived there.
std::shared_ptr<NPCZEL> visitorAt(EnviroZEL& park, int node) {
  // A new visitor goes to the end of the park's list, which is how it is fetched on the next line.
  park.attachCustomer(paths().getXOfNode(1, node), paths().getYOfNode(1, node), 4);
  auto v = park.getCustomer(park.getNumberOfCustomer() - 1);
  v->setIdNodeNow(node);
  // The park answers the arrival before this call returns. The visitor's node is then already the
  // one it walks to next: placed on node 4 and bound to slot 3, it reports 15. It may also have
  // left the park, and the returned handle keeps it alive.
  v->dispatchEvent(rt::Event(NPCZEL::EVENT_REACH_NODE_POSITION, true));
  return v;
}

// Builds a stand and fills all five goods, or just the one named by slotK. The slot must be free:
// on a taken one nothing is attached and the stand already there would be stocked instead.
std::shared_ptr<Stand> stockedStand(EnviroZEL& park, int type, int slot, int slotK = 0, int amount = 50) {
  park.attachStandFromPanel(type, slot);
  auto s = park.getStandOnSlot(slot);
  for (int k = 1; k <= 5; ++k)
    if (!slotK || k == slotK) s->setNumberOfGoodsStock(k, amount);
  // Comes after the stock is set, so the stand works out its sales from the goods it now holds.
  s->updateFormulaAndStartNewCountingDown();
  return s;
}
}  // namespace

TEST(EnviroZELTest, SpawnCadenceByTicketPrice) {
  // price -> seconds watched -> attempts in that time (the first runs at start)
  struct Case { int price; double seconds; int attempts; };
  // Attempts are the watched time over the interval, plus the first. Price 10 means one attempt in
  // 20 s, so 40 s give 40 / 20 + 1 = 3; price 0 means one each frame, so 2 s give 60 + 1.
  const Case cases[] = {{0, 2, 61}, {1, 4, 21}, {2, 8, 11}, {5, 20, 5}, {10, 40, 3}};
  for (const auto& c : cases) {
    ParkStage s;
    ParkStage::catchEverything();
    auto& park = s.openPark(c.price);
    s.tick(static_cast<int>(c.seconds * 30) - 1);
    const int admitted = s.state().getTotalVisitor();
    EXPECT_LE(admitted, c.attempts) << "price " << c.price;  // never more than one attempt a frame
    // Admission is a matter of chance even here, so a fifth of the attempts may fail. The division
    // is in whole numbers: 61 attempts require 48 visitors, 3 require 2.
    EXPECT_GE(admitted, c.attempts * 8 / 10) << "price " << c.price;
    EXPECT_EQ(s.state().getTotalIncomeFromTickets(), admitted * c.price);
    EXPECT_EQ(s.state().getTotalVisitorEachDay(1), admitted);
    (void)park;
  }
}

TEST(EnviroZELTest, PopularityFiveAdmitsFiveInAHundred) {
  ParkStage s;
  s.openPark(0);
  // One attempt at the start and one in each of 2999 frames. Five in a hundred of 3000 is 150, and
  // the bounds leave 50 on either side for chance.
  s.tick(2999);  // 3000 attempts
  const int admitted = s.state().getTotalVisitor();
  EXPECT_GT(admitted, 100);
  EXPECT_LT(admitted, 200);
}

TEST(EnviroZELTest, AdmissionBooksTheTicketThenReportsInOrder) {
  ParkStage s;
  ParkStage::catchEverything();
  s.recordReports();
  s.state().setUserMoney(100);
  auto& park = s.openPark(3);
  // Stops at the first admission, so the figures below are those of a single ticket: 100 + 3 gold,
  // one visitor.
  for (int t = 0; t < 30 * 60 && park.getNumberOfCustomer() == 0; ++t) s.tick();  // 95 in 100 attempts admit
  ASSERT_EQ(park.getNumberOfCustomer(), 1);
  EXPECT_EQ(s.state().getUserMoney(), 103);
  EXPECT_EQ(s.state().getTotalIncomeEachDay(1), 3);
  EXPECT_EQ(s.state().getTotalIncomeFromTicketEachDay(1), 3);
  EXPECT_EQ(s.state().getTotalVisitorEachDay(1), 1);
  const std::vector<std::string> expected = {
      "ID_QUEST_GET_50_INCOME_FROM_TICKET_SALES=3", "ID_QUEST_GET_500_TOTAL_INCOME_A_DAY=3",
      "ID_QUEST_GET_100_VISITORS_A_DAY=1",          "ID_QUEST_GET_300_INCOME_FROM_TICKET_A_DAY=3",
      "ID_QUEST_GET_30000_TOTAL_INCOME=3",          "ID_ACHIEVEMENT_HAVE_TOTAL_INCOME_500000_GOLD=3",
      "ID_ACHIEVEMENT_HAVE_1000_VISITORS=1",        "ID_ACHIEVEMENT_HAVING_BALANCE_500000_GOLD=103",
  };
  // The log may hold earlier reports, so its tail alone is compared. This check keeps the
  // subtraction below from reaching before the beginning of the log.
  ASSERT_GE(s.log.lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(s.log.lines.end() - expected.size(), s.log.lines.end()), expected);
  auto v = park.getCustomer(0);
  EXPECT_EQ(v->getIdNodeNow(), 25);  // every visitor walks 27 -> 25 first
  EXPECT_EQ(v->getFigureFrame(), 4);
}

TEST(EnviroZELTest, SaleBooksThenReportsInOrder) {
  ParkStage s;
  auto& park = s.openPark(10);
  s.tick(1);
  // Clears a visitor admitted at the opening. At price 10 the next attempt is about 20 s away,
  // later than this test lasts.
  park.removeAllCustomers();
  auto stand = stockedStand(park, 2, 3, 4);  // river stand, Pirarucu only (15 gold)
  s.seconds(1);
  // Recording starts after the stand is set up, so the log holds the sale's reports and can be
  // compared whole.
  s.recordReports();
  // A baseline rather than a fixed sum, since the opening may have sold a ticket.
  const double money = s.state().getUserMoney();
  auto v = visitorAt(park, 4);  // the turn-off node of slot 3
  EXPECT_TRUE(stand->isCloseForOtherCustomer());
  EXPECT_EQ(v->getIdPositionStandToBuyGoods(), 3);
  EXPECT_EQ(v->getIdNodeNow(), 15);
  // The walk takes about 0.7 s and the sale 1.125 s, so at 1.2 s the sale is under way and after
  // the next 1.2 s it is over.
  s.seconds(1.2);  // walks 84 px to the stand node and is served
  EXPECT_TRUE(stand->isOnTradingProcess());
  EXPECT_EQ(v->getFigureFrame(), 8);  // standing, facing the stand up and left
  s.seconds(1.2);
  EXPECT_FALSE(stand->isOnTradingProcess());
  // The visitor pays the price of 15 out of 20 gold and keeps 5.
  EXPECT_EQ(v->getMoney(), 5);
  EXPECT_EQ(v->getIdPositionStandToBuyGoods(), 0);
  EXPECT_EQ(v->getIdNodeNow(), 16);
  EXPECT_EQ(park.getNumberOfFlyingCoin(), 1);
  EXPECT_EQ(s.state().getUserMoney(), money + 15);
  EXPECT_EQ(s.state().getTotalIncomeFromStands(), 15);
  EXPECT_EQ(s.state().getTotalIncomeFromStandEachDay(1), 15);
  EXPECT_EQ(s.state().getTotalItemSoldEachDay(1), 1);
  EXPECT_EQ(s.state().getTotalFishSold(), 1);
  EXPECT_EQ(s.state().getTotalFishSoldEachType(16), 1);
  const std::vector<std::string> expected = {
      "ID_QUEST_SELL_20_FISH=1",
      "ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND=15",
      "ID_QUEST_GET_500_TOTAL_INCOME_A_DAY=" + std::to_string(s.state().getTotalIncomeEachDay(1)),
      "ID_QUEST_GET_3000_TOTAL_INCOME_A_DAY=" + std::to_string(s.state().getTotalIncomeEachDay(1)),
      "ID_QUEST_SELL_100_FISH_FROM_AROWANA_RIVER_OR_TIRANY_LAKE=1",
      "ID_QUEST_GET_2000_INCOME_FROM_STAND_A_DAY=15",
      "ID_QUEST_GET_30000_TOTAL_INCOME=" + std::to_string(15 + s.state().getTotalIncomeFromTickets()),
      "ID_QUEST_SELL_300_FISH_FROM_BEACH=0",
      "ID_QUEST_GET_500_VISITORS_A_DAY=" + std::to_string(s.state().getTotalVisitorEachDay(1)),
      "ID_ACHIEVEMENT_SELL_5000_FISH=1",
      "ID_ACHIEVEMENT_HAVE_TOTAL_INCOME_500000_GOLD=" + std::to_string(15 + s.state().getTotalIncomeFromTickets()),
      "ID_ACHIEVEMENT_HAVING_BALANCE_500000_GOLD=" + std::to_string(static_cast<long long>(money + 15)),
  };
  EXPECT_EQ(s.log.lines, expected);
  s.seconds(1.1);
  EXPECT_EQ(park.getNumberOfFlyingCoin(), 0);
}

TEST(EnviroZELTest, RoutingOfUnboundVisitors) {
  ParkStage s;
  auto& park = s.openPark(10);
  s.tick(1);
  park.removeAllCustomers();
  // node -> where an unbound visitor may go next (-1: it leaves)
  struct Case { int node; std::vector<int> next; };
  const Case cases[] = {{27, {25}}, {25, {26, 20}}, {17, {18}}, {2, {3}}, {22, {-1}}, {26, {-1}}, {28, {-1}}};
  // Node 25 has two ways on, so each node is tried twelve times. Either way is accepted; the test
  // does not require both to turn up.
  for (const auto& c : cases)
    for (int round = 0; round < 12; ++round) {
      auto v = visitorAt(park, c.node);
      // A visitor that has left is no longer last in the list and counts as -1. The count is
      // tested first, so an empty list is not indexed.
      int went = park.getNumberOfCustomer() && park.getCustomer(park.getNumberOfCustomer() - 1) == v ? v->getIdNodeNow() : -1;
      EXPECT_NE(std::find(c.next.begin(), c.next.end(), went), c.next.end()) << "from " << c.node << " to " << went;
      park.removeAllCustomers();
    }
}

TEST(EnviroZELTest, BindingSkipsClosedEmptyAndTooDearStandsAndNeverBindsTwice) {
  ParkStage s;
  auto& park = s.openPark(10);
  s.tick(1);
  park.removeAllCustomers();
  park.attachStandFromPanel(1, 1);  // no stock: passed by
  auto empty = visitorAt(park, 2);
  EXPECT_EQ(empty->getIdPositionStandToBuyGoods(), 0);
  EXPECT_EQ(empty->getIdNodeNow(), 3);
  auto stand = stockedStand(park, 4, 5);
  s.seconds(1);
  // Placed by hand instead of through visitorAt, because the purse must be set before the arrival
  // event: that is when the park decides on a binding.
  park.attachCustomer(paths().getXOfNode(1, 8), paths().getYOfNode(1, 8), 1);
  auto poor = park.getCustomer(park.getNumberOfCustomer() - 1);
  poor->setMoney(14);  // the ocean stand's cheapest good is 15
  poor->setIdNodeNow(8);
  poor->dispatchEvent(rt::Event(NPCZEL::EVENT_REACH_NODE_POSITION, true));
  EXPECT_EQ(poor->getIdPositionStandToBuyGoods(), 0);
  auto first = visitorAt(park, 8);
  EXPECT_EQ(first->getIdPositionStandToBuyGoods(), 5);
  // Recalculating the stand must not open it again while its visitor is still walking there.
  stand->addPriceOfGoodsInStand(1, 1);  // a price change while the visitor is on the way
  stand->updateFormulaAndStartNewCountingDown();
  s.seconds(0.5);
  auto second = visitorAt(park, 8);
  EXPECT_EQ(second->getIdPositionStandToBuyGoods(), 0) << "a bound stand took a second visitor";
  first->remove();  // a bound visitor that goes away frees its stand
  s.seconds(0.5);
  EXPECT_FALSE(stand->isCloseForOtherCustomer());
}

// A visitor bound to a stand that is sold and rebuilt on its slot arrives at
// the new stand, which is open, and is served there; a second visitor binds
// during that sale. Whatever ends the second visitor's binding, the stand must
// open again after the sale and serve the next visitor. All walks are real:
// from the neighbour node (4) to the stand node (15) of slot 3 takes 0.68 s,
// less than the 1.125 s sale.
TEST(EnviroZELTest, EveryEndOfABindingLetsTheStandServeTheNextVisitor) {
  enum Road { TurnedAwayDuringTheSale, CompletionGoesToTheOther };
  for (Road road : {TurnedAwayDuringTheSale, CompletionGoesToTheOther}) {
    SCOPED_TRACE(road == TurnedAwayDuringTheSale ? "turned away during the sale" : "the completion goes to the other");
    ParkStage s;
    auto& park = s.openPark(10);
    s.tick(1);
    park.removeAllCustomers();
    auto old = stockedStand(park, 1, 3);
    s.seconds(1);
    // Listed first, the other visitor takes the completion of the slot's sale:
    // from node 2 it reaches node 4 after 2.28 s, in the middle of the sale.
    std::shared_ptr<NPCZEL> other;
    // Placed before the first visitor so that it comes earlier in the list, which decides who
    // receives the sale's completion.
    if (road == CompletionGoesToTheOther) {
      other = visitorAt(park, 2);
      s.seconds(0.8);
    }
    auto first = visitorAt(park, 4);
    ASSERT_EQ(first->getIdPositionStandToBuyGoods(), 3);
    // A binding names the slot, not the stand, so the visitor keeps walking and is served by
    // whatever stands on slot 3 when it arrives.
    park.onSellStand(old, 750);
    auto fresh = stockedStand(park, 1, 3);
    s.seconds(0.75);
    ASSERT_TRUE(fresh->isOnTradingProcess()) << "the first visitor is served by the new stand";
    if (road == TurnedAwayDuringTheSale) {
      // The first visitor's sale runs from about 0.68 s to 1.8 s. Binding at 0.8 s brings the
      // other to the stand node at about 1.48 s, inside that sale.
      s.seconds(0.05);
      other = visitorAt(park, 4);
      ASSERT_EQ(other->getIdPositionStandToBuyGoods(), 3) << "bound during the sale";
      s.seconds(0.75);  // it reaches the stand node while the sale still runs
      EXPECT_TRUE(fresh->isOnTradingProcess());
      EXPECT_EQ(other->getIdPositionStandToBuyGoods(), 0) << "turned away: never two sales";
      EXPECT_EQ(other->getIdNodeNow(), 16);
    } else {
      // Counted from the other's start, the first visitor is served from about 1.48 s to 2.6 s.
      // This wait ends at 2.35 s, just after the other is bound at 2.28 s.
      s.seconds(0.8);
      ASSERT_EQ(other->getIdPositionStandToBuyGoods(), 3) << "bound at node 4 during the sale";
      // Now at 2.8 s: the sale ended at about 2.6 s, and the other would reach the stand node at
      // about 2.96 s.
      s.seconds(0.45);  // the sale ends before it reaches the stand node
      EXPECT_FALSE(fresh->isOnTradingProcess());
      EXPECT_EQ(other->getIdPositionStandToBuyGoods(), 0) << "the completion went to the first visitor listed";
      EXPECT_EQ(first->getIdPositionStandToBuyGoods(), 3);
      // The watchdog runs 5 s from the start of the sale, so it fires at about 6.5 s; this wait
      // ends at 6.6 s.
      s.seconds(3.8);  // the served visitor's watchdog releases it
      EXPECT_EQ(first->getIdPositionStandToBuyGoods(), 0);
    }
    // On the first road the sale is still running at this point, so nothing has been booked yet.
    EXPECT_EQ(s.state().getTotalFishSold(), road == TurnedAwayDuringTheSale ? 0 : 1);
    s.seconds(2);  // the sale, and the countdown after it
    EXPECT_EQ(s.state().getTotalFishSold(), 1);
    EXPECT_FALSE(fresh->isCloseForOtherCustomer()) << "the stand stayed closed for good";
    auto next = visitorAt(park, 4);
    EXPECT_EQ(next->getIdPositionStandToBuyGoods(), 3);
    s.seconds(2);
    EXPECT_EQ(s.state().getTotalFishSold(), 2) << "the next visitor was served";
    EXPECT_EQ(next->getIdPositionStandToBuyGoods(), 0);
  }
}

// Visitor A, bound to the lake stand on slot 3 by that stand, is held on its way
// (its walk paused) while another visitor bound to slot 3 from before ends its
// binding, by each road that leaves a stand on the slot. The stand must stay
// closed while A is bound, and open after A's own sale for the next visitor.
TEST(EnviroZELTest, AStandStaysClosedWhileAnyVisitorIsStillOnItsWayToIt) {
  struct Bound {
    std::shared_ptr<Stand> stand;
    std::shared_ptr<NPCZEL> a;
    // Shared because the listener keeps counting after the record has been returned by value from
    // the function that made it.
    std::shared_ptr<int> reopened = std::make_shared<int>(0);  // since A was bound
  };
  // The park's own binding of A at the slot's neighbour node, then its walk held.
  auto bindAndHoldUp = [](EnviroZEL& park, std::shared_ptr<Stand> stand) {
    Bound bound{std::move(stand), visitorAt(park, 4)};
    // Stops the walk without touching the binding: the visitor stays bound to slot 3 but does not
    // arrive until it is told to move again.
    rt::Tweener::killTweensOf(bound.a.get());
    bound.stand->addEventListener(Stand::EVENT_OPEN_FOR_A_NEW_CUSTOMER,
                                  [n = bound.reopened](rt::Event&) { ++*n; }, bound.reopened.get());
    return bound;
  };
  // Sold and built again while visitors are on their way to it.
  auto rebuilt = [](EnviroZEL& park) {
    // Visitors bound to the slot before this stay bound, although the new stand knows nothing of
    // them.
    park.onSellStand(park.getStandOnSlot(3), 750);
    return stockedStand(park, 1, 3);
  };
  struct Case {
    const char* road;
    std::function<Bound(ParkStage&, EnviroZEL&)> run;
  };
  const Case cases[] = {
      {"the other leaves the park", [&](ParkStage&, EnviroZEL& park) {
         auto other = visitorAt(park, 4);
         auto bound = bindAndHoldUp(park, rebuilt(park));
         other->remove();
         return bound;
       }},
      {"the other's watchdog: its stand was traded in during its sale", [&](ParkStage& s, EnviroZEL& park) {
         // Placed on the stand node itself, so its sale starts at once, without a walk.
         auto other = visitorAt(park, 15);
         EXPECT_TRUE(park.getStandOnSlot(3)->isOnTradingProcess());
         park.onTradeInAStand(park.getStandOnSlot(3));
         park.onTradeInAStandConfirmed(1);
         auto fresh = park.getStandOnSlot(3);
         for (int k = 1; k <= 5; ++k) fresh->setNumberOfGoodsStock(k, 50);
         fresh->updateFormulaAndStartNewCountingDown();
         // The other's watchdog fires 5 s after its sale began. Visitor A is bound at 4.5 s,
         // before that, and the 0.6 s below carry the clock past it.
         s.seconds(4.5);
         auto bound = bindAndHoldUp(park, fresh);
         EXPECT_EQ(other->getIdPositionStandToBuyGoods(), 3);
         s.seconds(0.6);
         EXPECT_EQ(other->getIdPositionStandToBuyGoods(), 0) << "released by its watchdog";
         return bound;
       }},
      {"the other turned away while the stand serves an earlier visitor", [&](ParkStage& s, EnviroZEL& park) {
         // Three visitors share the slot. The first arrives at about 0.68 s and is served; the
         // second, bound 0.2 s later, arrives at about 0.88 s and is turned away; A is held back.
         // The last wait ends at 2 s, after the sale is over at about 1.8 s.
         auto served = visitorAt(park, 4);
         rebuilt(park);
         s.seconds(0.2);
         auto other = visitorAt(park, 4);
         auto bound = bindAndHoldUp(park, rebuilt(park));
         s.seconds(0.6);  // the earlier visitor reaches the stand node first
         EXPECT_TRUE(bound.stand->isOnTradingProcess());
         s.seconds(0.2);
         EXPECT_EQ(other->getIdPositionStandToBuyGoods(), 0) << "turned away: never two sales";
         s.seconds(1);
         EXPECT_EQ(served->getIdPositionStandToBuyGoods(), 0) << "the earlier visitor's sale completed";
         return bound;
       }},
      {"the other's problem report: the stand was restored", [&](ParkStage& s, EnviroZEL& park) {
         const std::string saved = park.getAllStandsOnSingleString();
         auto other = visitorAt(park, 4);
         park.setAllStandsFromSingleString(saved);  // a load: a stand with no draw list yet
         auto bound = bindAndHoldUp(park, park.getStandOnSlot(3));
         // Just longer than the 0.68 s walk, so the other has arrived and been sent on without a
         // sale.
         s.seconds(0.7);
         EXPECT_EQ(other->getIdPositionStandToBuyGoods(), 0) << "sent on by the problem report";
         EXPECT_EQ(s.state().getTotalFishSold(), 0);
         return bound;
       }},
      {"the other's sale completes", [&](ParkStage& s, EnviroZEL& park) {
         auto other = visitorAt(park, 4);
         auto bound = bindAndHoldUp(park, rebuilt(park));
         // Long enough for the walk and the sale, about 1.8 s together. The end of this sale must
         // not open the stand, as A is still bound to it.
         s.seconds(2);
         EXPECT_EQ(other->getIdPositionStandToBuyGoods(), 0);
         EXPECT_EQ(s.state().getTotalFishSold(), 1);
         return bound;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    ParkStage s;
    ParkStage::catchEverything();  // no type is locked for the trade-in
    auto& park = s.openPark(10);
    s.tick(1);
    park.removeAllCustomers();
    stockedStand(park, 1, 3);
    s.seconds(1);
    auto [stand, a, reopened] = c.run(s, park);
    ASSERT_EQ(a->getIdPositionStandToBuyGoods(), 3);
    s.seconds(2);
    EXPECT_EQ(*reopened, 0) << "the stand reopened while A is on its way";
    EXPECT_TRUE(stand->isCloseForOtherCustomer());
    // Tries the binding itself besides the flag: a visitor at the neighbour node has to pass by.
    auto late = visitorAt(park, 4);
    EXPECT_EQ(late->getIdPositionStandToBuyGoods(), 0) << "a third visitor bound";
    late->remove();
    // A walks on and is served; then the stand serves the next visitor.
    const int sold = s.state().getTotalFishSold();
    // A's node is still the one it was heading for when its walk was stopped, so this resumes the
    // same walk.
    a->move(paths().getXOfNode(1, a->getIdNodeNow()), paths().getYOfNode(1, a->getIdNodeNow()));
    s.seconds(2);
    EXPECT_EQ(s.state().getTotalFishSold(), sold + 1);
    EXPECT_EQ(a->getIdPositionStandToBuyGoods(), 0);
    // After a sale the stand counts down before it opens for the next visitor.
    s.seconds(1);
    EXPECT_FALSE(stand->isCloseForOtherCustomer());
    auto next = visitorAt(park, 4);
    EXPECT_EQ(next->getIdPositionStandToBuyGoods(), 3);
    s.seconds(2);
    EXPECT_EQ(s.state().getTotalFishSold(), sold + 2) << "the next visitor was served";
  }
}

TEST(EnviroZELTest, VisitorWhoseStandWasSoldWalksOnUnbound) {
  ParkStage s;
  auto& park = s.openPark(10);
  s.tick(1);
  park.removeAllCustomers();
  auto stand = stockedStand(park, 1, 2);
  s.seconds(1);
  auto v = visitorAt(park, 3);
  ASSERT_EQ(v->getIdNodeNow(), 16);
  // The visitor is already on its way to node 16. It arrives to find no stand on the slot, drops
  // its binding and goes on to 17.
  park.onSellStand(stand, stand->getCurrentStandValue());
  s.seconds(1);
  EXPECT_EQ(v->getIdPositionStandToBuyGoods(), 0);
  EXPECT_FALSE(v->isCommandedToComeToStand());
  EXPECT_EQ(v->getIdNodeNow(), 17);
}

TEST(EnviroZELTest, RestoredStandTurnsTheFirstVisitorAwayWithoutAWatchdog) {
  ParkStage s;
  auto& park = s.openPark(10);
  s.tick(1);
  park.removeAllCustomers();
  auto stand = stockedStand(park, 3, 4);
  const std::string text = park.getAllStandsOnSingleString();
  park.setAllStandsFromSingleString(text);
  auto restored = park.getStandOnSlot(4);
  ASSERT_TRUE(restored);
  // A stand restored from text cannot serve at once. The visitor is sent on to node 13 straight
  // away, so no watchdog is left to release it later, and a second later the same stand serves the
  // next one.
  auto v = visitorAt(park, 12);  // straight onto the stand node
  EXPECT_EQ(v->getIdPositionStandToBuyGoods(), 0);
  EXPECT_FALSE(v->isWatchdogArmed());
  EXPECT_EQ(v->getIdNodeNow(), 13);
  s.seconds(1);
  auto next = visitorAt(park, 12);
  s.tick(1);
  EXPECT_TRUE(restored->isOnTradingProcess());
  (void)next;
}

TEST(EnviroZELTest, WatchdogReleasesAVisitorWhoseStandWentAwayDuringTheSale) {
  ParkStage s;
  auto& park = s.openPark(10);
  s.tick(1);
  park.removeAllCustomers();
  auto stand = stockedStand(park, 1, 3);
  const std::string saved = park.getAllStandsOnSingleString();
  s.seconds(1);
  auto v = visitorAt(park, 15);
  ASSERT_TRUE(stand->isOnTradingProcess());
  const double money = s.state().getUserMoney();
  // The text was taken before the sale, so a different stand now holds the slot. The old one's
  // completion never reaches the visitor, which leaves the watchdog to free it. The two waits, 4.9
  // s and 0.2 s, enclose its 5 s.
  park.setAllStandsFromSingleString(saved);  // a load replaces the stand during the sale
  s.seconds(4.9);
  EXPECT_EQ(v->getIdNodeNow(), 15);
  s.seconds(0.2);
  EXPECT_EQ(v->getIdNodeNow(), 16);
  EXPECT_EQ(s.state().getUserMoney(), money);  // the replaced stand's sale books nothing
  EXPECT_EQ(s.state().getTotalFishSold(), 0);
}

TEST(EnviroZELTest, DepthOrderByFootLine) {
  ParkStage s;
  auto& park = s.openPark(10);
  s.tick(1);
  park.removeAllCustomers();
  park.attachStandFromPanel(1, 2);  // y 332.5
  park.attachCustomer(10, 400, 1);
  park.attachCustomer(10, 332.2, 1);  // same band as the stand: beneath it
  park.attachCustomer(10, -20, 1);     // off the band: beneath everything
  park.attachCustomer(10, 100, 1);
  park.attachCustomer(10, 480, 1);
  // Called directly, so the order is checked without waiting for the park's own periodic sorting.
  park.onFrequentlyRearrangeTheDepthOfAllCustomers();
  const auto& layer = park.getCustomerContainer();
  std::vector<double> ys;
  // Stands and visitors share one layer, whose first child is the lowest. Sorted by y, a figure
  // further down the screen covers those behind it.
  for (int i = 0; i < layer->numChildren(); ++i) ys.push_back(layer->getChildAt(i)->y());
  EXPECT_EQ(ys, (std::vector<double>{-20, 100, 332.2, 332.5, 400, 480}));
}

TEST(EnviroZELTest, BuyOncePerTapOnAFreeSlotOnly) {
  ParkStage s;
  ParkStage::catchEverything();  // no type is locked
  auto& park = s.openPark(10);
  EXPECT_EQ(park.getNumberOfStand(), 0);
  for (int slot = 1; slot <= 5; ++slot) EXPECT_TRUE(park.isSlotMarkerActive(slot));
  s.state().setUserMoney(1500);
  // The tap selects the slot that the purchase below fills, so it must come first.
  park.getSlotMarker(2)->dispatchEvent(rt::Event("click", true));
  EXPECT_EQ(park.getIdChoosenStandPosition(), 2);
  park.onBuyANewStand(3);
  park.onBuyANewStand(3);  // the same tap's event again
  EXPECT_EQ(park.getNumberOfStand(), 1);
  EXPECT_EQ(s.state().getUserMoney(), 0);
  EXPECT_EQ(s.state().getTotalExpenseEachDay(1), 1500);
  EXPECT_EQ(s.state().getNumberOfStand(), 1);
  EXPECT_FALSE(park.isSlotMarkerActive(2));
  EXPECT_FALSE(park.getSlotMarker(2)->visible());
  // Neither a taken slot, nor slot 0, nor type 9 adds a stand; the slots run from 1 to 5.
  park.attachStandFromPanel(1, 2);  // never on a taken slot
  park.attachStandFromPanel(1, 0);
  park.attachStandFromPanel(9, 4);
  EXPECT_EQ(park.getNumberOfStand(), 1);
}

TEST(EnviroZELTest, SellCreditsTheValueAndFreesTheSlot) {
  ParkStage s;
  auto& park = s.openPark(10);
  park.attachStandFromPanel(1, 3);
  const double money = s.state().getUserMoney();
  const int income = s.state().getTotalIncomeEachDay(1);
  park.onSellStand(park.getStand(0), 750);
  EXPECT_EQ(park.getNumberOfStand(), 0);
  EXPECT_EQ(s.state().getNumberOfStand(), 0);
  EXPECT_EQ(s.state().getUserMoney(), money + 750);
  EXPECT_EQ(s.state().getTotalIncomeEachDay(1), income + 750);
  // The price of a sold stand counts as the day's income but not as income from stands, which is
  // for goods sold.
  EXPECT_EQ(s.state().getTotalIncomeFromStands(), 0);
  EXPECT_TRUE(park.isSlotMarkerActive(3));
  EXPECT_TRUE(park.getSlotMarker(3)->visible());
}

TEST(EnviroZELTest, TradeInKeepsTheSlotAndHoldsTheStandItself) {
  ParkStage s;
  ParkStage::catchEverything();  // no type is locked
  auto& park = s.openPark(10);
  park.attachStandFromPanel(1, 1);
  auto traded = stockedStand(park, 2, 4);
  const double money = s.state().getUserMoney();
  park.onTradeInAStand(traded);
  // Removes the stand at index 0, so the one being traded moves from index 1 to 0. A remembered
  // index would now be wrong; the stand itself is not.
  park.onSellStand(park.getStand(0), 750);  // the list changes between the two steps
  // The number carried by the event is the type of the new stand; the slot comes from the stand
  // being traded.
  park.dispatchEvent(QVEvent(EnviroZEL::EVENT_TRADE_IN_A_STAND_CONFIRMED, true, false, {4}));
  ASSERT_EQ(park.getNumberOfStand(), 1);
  auto fresh = park.getStandOnSlot(4);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->getIdTypeStand(), 4);
  EXPECT_TRUE(fresh->isAllGoodsStockEmptyOrAllSold());
  EXPECT_EQ(s.state().getUserMoney(), money + 750);  // only the sale moved money
  // The first confirmation used up the pending trade, so the stand keeps type 4.
  park.onTradeInAStandConfirmed(3);  // a second confirmation trades nothing
  EXPECT_EQ(park.getStandOnSlot(4)->getIdTypeStand(), 4);
}

TEST(EnviroZELTest, StandsTextKeepsOrderAndDropsBadStands) {
  ParkStage s;
  auto& park = s.openPark(10);
  stockedStand(park, 1, 3, 2, 7);
  stockedStand(park, 4, 1, 5, 9);
  const std::string text = park.getAllStandsOnSingleString();
  ASSERT_NE(text.find(EnviroZEL::SPLITTER_SAVE), std::string::npos);
  // Skips the splitter's 11 characters, leaving the text of the second stand alone.
  const std::string second = text.substr(text.find(EnviroZEL::SPLITTER_SAVE) + 11);
  const int heads = static_cast<int>(Stand::arrayOfIdAvailableHeadSeller.size());

  // Splits into five parts: an empty one, the two good stands, a broken one and a repeat of slot
  // 1. Two stands survive, and the first to claim a slot keeps it.
  park.setAllStandsFromSingleString(std::string("inisplitter") + text + "inisplitter" + "garbage<<CUPCUP>>1" +
                                    "inisplitter" + second);  // empty part, bad part, slot 1 twice
  ASSERT_EQ(park.getNumberOfStand(), 2);
  EXPECT_EQ(park.getStand(0)->getIdStandPositionInItsEnviro(), 3);
  EXPECT_EQ(park.getStand(1)->getIdStandPositionInItsEnviro(), 1);
  EXPECT_EQ(park.getStand(0)->getNumberOfGoodsStock(2), 7);
  EXPECT_EQ(park.getStand(1)->getNumberOfGoodsStock(5), 9);
  EXPECT_EQ(s.state().getNumberOfStand(), 2);
  EXPECT_EQ(static_cast<int>(Stand::arrayOfIdAvailableHeadSeller.size()), heads);  // restored stands take no head
  // Saving again gives the first text exactly, so the rejected parts leave no trace.
  EXPECT_EQ(park.getAllStandsOnSingleString(), text);
  EXPECT_FALSE(park.isSlotMarkerActive(3));
  // An empty text is a valid save without stands: it clears the park and frees all five slots.
  park.setAllStandsFromSingleString("");
  EXPECT_EQ(park.getNumberOfStand(), 0);
  for (int slot = 1; slot <= 5; ++slot) EXPECT_TRUE(park.isSlotMarkerActive(slot)) << slot;
  EXPECT_EQ(park.getAllStandsOnSingleString(), "");
}

TEST(EnviroZELTest, HiddenParkKeepsSellingQuietly) {
  ParkStage s;
  auto& park = s.openPark(10);
  s.tick(1);
  park.removeAllCustomers();
  auto stand = stockedStand(park, 2, 3);
  park.hide();
  EXPECT_TRUE(park.isHidden());
  EXPECT_FALSE(park.visible());
  // Hiding stops the sorting alone. Arrivals and sales go on, so the state keeps changing while
  // the park is out of sight.
  EXPECT_FALSE(park.isDepthSortRunning());
  EXPECT_TRUE(park.isSpawnLoopRunning());
  s.seconds(1);
  visitorAt(park, 15);
  s.seconds(1.2);
  EXPECT_EQ(s.state().getTotalFishSold(), 1);
  EXPECT_EQ(park.getNumberOfFlyingCoin(), 1);
  park.show();
  EXPECT_TRUE(park.isDepthSortRunning());
}

TEST(EnviroZELTest, RemovedParkAdmitsAndBooksNothingMore) {
  ParkStage s;
  ParkStage::catchEverything();
  auto& park = s.openPark(0);
  stockedStand(park, 1, 3);
  s.seconds(3);
  // At price 0 there is an attempt each frame, about 90 in 3 s, so the park is well filled before
  // it is removed.
  ASSERT_GT(park.getNumberOfCustomer(), 20);
  int removes = 0;
  park.addEventListener(EnviroZEL::EVENT_REMOVE, [&](rt::Event&) { ++removes; }, &removes);
  park.remove();
  EXPECT_EQ(removes, 1);
  EXPECT_EQ(park.getNumberOfCustomer(), 0);
  EXPECT_EQ(park.getNumberOfStand(), 0);
  EXPECT_EQ(s.state().getNumberOfStand(), 0);
  const int visitors = s.state().getTotalVisitor();
  const double money = s.state().getUserMoney();
  // Time for some 300 more attempts, and for any sale that was under way to end, had the removal
  // left them running.
  s.seconds(10);
  EXPECT_EQ(s.state().getTotalVisitor(), visitors);
  EXPECT_EQ(s.state().getUserMoney(), money);
  EXPECT_EQ(EnviroZEL::getInstance().get(), &park);  // the record outlives the removal
}

TEST(EnviroZELTest, FishSoldByWaters) {
  ParkStage s;
  // One fish of each type, so a result equals the number of types in the chosen waters: 5 for one,
  // 10 for two, whatever their order.
  for (int f = 1; f <= 20; ++f) s.state().addTotalFishSoldEachType(f, 1);
  EXPECT_EQ(EnviroZEL::getTotalFishSoldOnSelectedEnviro({2, 1}), 10);
  EXPECT_EQ(EnviroZEL::getTotalFishSoldOnSelectedEnviro({3}), 5);
}

TEST(EnviroZELTest, CloseLeavesBeforeHidingAndStandClickMovesTheArrow) {
  ParkStage s;
  auto& park = s.openPark(10);
  park.attachStandFromPanel(1, 1);
  park.attachStandFromPanel(2, 2);
  park.getStand(0)->dispatchEvent(rt::Event("click", true));
  EXPECT_TRUE(park.getStand(0)->isChoosenArrowShown());
  park.getStand(1)->dispatchEvent(rt::Event("click", true));
  EXPECT_FALSE(park.getStand(0)->isChoosenArrowShown());
  EXPECT_TRUE(park.getStand(1)->isChoosenArrowShown());

  // Starts as true so that the test also fails if the event is never heard.
  bool hiddenWhenHeard = true;
  // Samples the park at the moment of the event, since by the end of the click it is hidden in any
  // case.
  park.addEventListener(EnviroZEL::SHOW_MAIN_MENU, [&](rt::Event&) { hiddenWhenHeard = park.isHidden(); }, &s);
  park.find<rt::DisplayObject>("close_btn")->dispatchEvent(rt::Event("click", true));
  EXPECT_FALSE(hiddenWhenHeard);
  EXPECT_TRUE(park.isHidden());
  EXPECT_FALSE(park.isDepthSortRunning());
}

TEST(EnviroZELTest, GetInstanceRefreshesTheTicketText) {
  ParkStage s;
  EXPECT_EQ(EnviroZEL::getInstance(), nullptr);
  auto& park = s.openPark(3);
  auto text = park.find<rt::TextField>("ticketPrice_txt");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "3");
  s.state().setTicketPrice(7);
  // The call itself rewrites the ticket text, so it has to come before the text is read again.
  EXPECT_EQ(EnviroZEL::getInstance().get(), &park);
  EXPECT_EQ(text->text(), "7");
}
