/*
 * Compares the tables for stands, goods and visitor paths with hand-written expectations. Stands
 * and goods are checked by id, row and price, including ids just past either end. The path nodes
 * are treated as a graph: first the successors each node may give, then the stand nodes with their
 * turn-offs, and finally a walk over every edge from the entry. The tests only query the tables,
 * so they need no reset and no order.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/database/DatabaseCustomerPathNodes.hpp"
#include "game/database/DatabaseGoods.hpp"
#include "game/database/DatabaseStand.hpp"

TEST(DatabaseStandTest, FourTypesAtOnePrice) {
  const auto& t = DatabaseStand::getInstance();
  // Slot 0 is filler, so that a type from 1 to 4 can index the array directly.
  const char* names[] = {"", "Lake Fish", "River Fish", "Sea Fish", "Ocean Fish"};
  for (int type = 1; type <= 4; ++type) {
    EXPECT_EQ(t.getStandTypeName(type), names[type]);
    EXPECT_EQ(t.getPrice(type), 1500);
  }
  EXPECT_EQ(t.getPrice(0), 0);  // the header row is no type
  EXPECT_EQ(t.getPrice(5), 0);
}

TEST(DatabaseGoodsTest, EveryPairFindsItsOwnRowAndRowsAreComplete) {
  const auto& g = DatabaseGoods::getInstance();
  std::set<int> rows;
  for (int c = 1; c <= 4; ++c)
    for (int i = 1; i <= 5; ++i) {
      int r = g.getIdInDatabase(c, i);
      // Rows are grouped by the first argument, five to a group and counted from 1: the pair (3,
      // 2) lands on row 5 * 2 + 2 = 12.
      EXPECT_EQ(r, 5 * (c - 1) + i);
      rows.insert(r);
      EXPECT_EQ(g.getWholesalePrice(c, i), 7);
      EXPECT_GT(g.getMaxPrice(c, i), 0);
      EXPECT_LE(g.getNormalSellingPrice(c, i), g.getMaxPrice(c, i));
      EXPECT_GT(g.getGoodsPopularityConstantaValueInEnviro(c, i), 0);
    }
  EXPECT_EQ(rows.size(), 20u);
  EXPECT_EQ(g.getIdInDatabase(0, 0), -1);  // never the header
  EXPECT_EQ(g.getIdInDatabase(5, 1), -1);
  EXPECT_EQ(g.getIdInDatabase(1, 6), -1);
}

TEST(DatabaseGoodsTest, ReachabilityFactor) {
  const auto& g = DatabaseGoods::getInstance();
  struct Case { int c, i; double price, factor; };
  // The price is cut, not rounded, before it is compared: 35.9 becomes 35, still within the
  // maximum, whereas rounding to 36 would give a factor of 0.
  const Case cases[] = {
      {2, 4, 0, 1.1},     // Pirarucu, max 35
      {2, 4, 35, 0.1},    // at the maximum: still 0.1
      {2, 4, 36, 0},      // one above: nothing
      {2, 4, 35.9, 0.1},  // the price counts as a whole number
      {1, 1, 15, 0.35},   // Blue Gill at its initial price
      {2, 5, 20, 0.1},    // Puffer Fish starts at its maximum
  };
  for (const auto& k : cases)
    EXPECT_NEAR(g.getValueOfGoodsPriceReachable(k.c, k.i, k.price), k.factor, 1e-12)
        << k.c << "," << k.i << " at " << k.price;
}

namespace {
const DatabaseCustomerPathNodes& paths() { return DatabaseCustomerPathNodes::getInstance(); }
}

TEST(DatabaseCustomerPathNodesTest, SuccessorsAndExits) {
  // node -> the successors it may give
  struct Case { int node; std::set<int> next; };
  // A successor of -1 means that the walk ends at that node.
  const Case cases[] = {
      {1, {2}},   {2, {3}},    {3, {4}},    {4, {5}},    {5, {6}},    {6, {7, 13}}, {7, {8}},
      {8, {9}},   {9, {10}},   {10, {11}},  {11, {12}},  {12, {13}},  {13, {14, 21}}, {14, {5, 15}},
      {15, {16}}, {16, {17}},  {17, {18}},  {18, {1}},   {19, {20}},  {20, {14, 21}}, {21, {22, 24}},
      {22, {-1}}, {23, {24}},  {24, {25, 28}}, {25, {26, 20}}, {26, {-1}}, {27, {25}}, {28, {-1}},
  };
  EXPECT_EQ(paths().getNumberOfNode(1), 28);
  for (const auto& k : cases) {
    std::set<int> seen;
    // The successor is drawn at random, so each node is asked 200 times to let both branches of a
    // fork turn up. Comparing whole sets also rejects a successor that is not listed.
    for (int n = 0; n < 200; ++n) seen.insert(paths().getOneOfIdNextNodeRandomly(1, k.node));
    EXPECT_EQ(seen, k.next) << "node " << k.node;
  }
}

TEST(DatabaseCustomerPathNodesTest, EntryStandRowsAndReachability) {
  EXPECT_EQ(paths().getOneOfIdAttachingNodeRandomly(1), 27);
  EXPECT_EQ(paths().getXOfNode(1, 27), 808);
  EXPECT_EQ(paths().getYOfNode(1, 27), 402);
  EXPECT_EQ(paths().getOneOfIdAttachingNodeRandomly(2), -1);
  const int node[] = {0, 17, 16, 15, 12, 11}, neighbour[] = {0, 2, 3, 4, 7, 8};
  for (int slot = 1; slot <= 5; ++slot)
    for (int layout : {1, 2, 7}) {
      EXPECT_EQ(paths().getIdNodeOfStand(layout, slot), node[slot]);
      EXPECT_EQ(paths().getIdNeighbourOfIdNodeOfStand(layout, slot), neighbour[slot]);
    }
  for (int slot = 1; slot <= 5; ++slot) {
    // the turn-off lies 75 left of and 39 (slot 4: 39 or 74) above the stand node
    int s = paths().getIdNodeOfStand(1, slot), n = paths().getIdNeighbourOfIdNodeOfStand(1, slot);
    EXPECT_EQ(paths().getXOfNode(1, s) - paths().getXOfNode(1, n), slot == 4 ? 74 : 75);
    EXPECT_EQ(paths().getYOfNode(1, s) - paths().getYOfNode(1, n), 39);
    EXPECT_NE(paths().getOneOfIdNextNodeRandomly(1, s), -1);  // served visitors can always walk on
  }
  // Every node reachable from the entry, except 19 and 23; every walk can leave.
  std::set<int> reached{27}, todo{27};
  while (!todo.empty()) {
    int n = *todo.begin();
    todo.erase(todo.begin());
    const auto* p = paths().node(1, n);
    for (int s : {p->next1, p->next2})
      if (s != -1 && reached.insert(s).second) todo.insert(s);
  }
  // 28 nodes less 19 and 23, which no reached node leads to.
  EXPECT_EQ(reached.size(), 26u);
  EXPECT_FALSE(reached.count(19));
  EXPECT_FALSE(reached.count(23));
  // Passing the end marker -1 back in gives -1 again, so a finished walk stays finished.
  EXPECT_EQ(paths().getOneOfIdNextNodeRandomly(1, 0), -1);
  EXPECT_EQ(paths().getOneOfIdNextNodeRandomly(1, -1), -1);
}
