/*
 * Checks the place table of DatabaseKAVMap through its singleton: frames per place, open flags,
 * the walker's direction between two places and the answers for ids outside 1 to 7. Every test
 * starts from a reset instance, because unlocking a place changes shared state that would
 * otherwise carry over into the next test.
 */
#include <gtest/gtest.h>

#include "game/database/DatabaseKAVMap.hpp"

namespace {

class DatabaseKAVMapTest : public ::testing::Test {
 protected:
  void SetUp() override { DatabaseKAVMap::resetInstance(); }
  DatabaseKAVMap& table() { return DatabaseKAVMap::getInstance(); }
};

TEST_F(DatabaseKAVMapTest, FramesAndOpenFlagsPerPlace) {
  struct Row {
    int place, right, left;
    bool open;
  };
  const Row rows[] = {{1, 133, 227, false}, {2, 181, 180, true}, {3, 266, 94, true}, {4, 360, 360, true},
                      {5, 97, 264, false},  {6, 111, 247, true}, {7, 133, 227, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.place);
    EXPECT_EQ(table().getPlaceFrame(r.place, DatabaseKAVMap::RIGHT), r.right);
    EXPECT_EQ(table().getPlaceFrame(r.place, DatabaseKAVMap::LEFT), r.left);
    // The side is not validated: a string that is neither constant gives the left frame, so a
    // mistyped side raises no error.
    EXPECT_EQ(table().getPlaceFrame(r.place, "anything else"), r.left);
    EXPECT_EQ(table().isPlaceUnlocked(r.place), r.open);
  }
}

TEST_F(DatabaseKAVMapTest, WalkerMatrix) {
  const char* rows[] = {"-RRLLLR", "L-RRLLR", "LL-RRRR", "RLL-RRR", "RRLL-RR", "RRRLL-R", "RRRLLL-"};
  for (int from = 1; from <= 7; ++from)
    for (int to = 1; to <= 7; ++to) {
      SCOPED_TRACE(testing::Message() << from << "->" << to);
      // The row is the start and the column the destination, both shifted to zero: 1 to 4 reads
      // rows[0][3], 'L', while 4 to 1 reads rows[3][0], 'R'. A '-' stands for staying put, where
      // an empty string is expected.
      char c = rows[from - 1][to - 1];
      EXPECT_EQ(table().getExplorer(from, to), c == '-' ? std::string() : std::string(1, c));
    }
}

TEST_F(DatabaseKAVMapTest, OpenAndCloseAgain) {
  table().setPlaceToUnlocked(5);
  EXPECT_TRUE(table().isPlaceUnlocked(5));
  table().setPlaceToUnlocked(5, false);
  EXPECT_FALSE(table().isPlaceUnlocked(5));
}

TEST_F(DatabaseKAVMapTest, IdsOutsideTheTableAreInert) {
  // 0 and 8 sit directly beside the valid range. Writing first and reading afterwards shows that
  // the write left no trace.
  for (int bad : {0, -1, 8, 100}) {
    table().setPlaceToUnlocked(bad);
    EXPECT_FALSE(table().isPlaceUnlocked(bad));
    EXPECT_EQ(table().getPlaceFrame(bad, DatabaseKAVMap::RIGHT), 0);
    EXPECT_EQ(table().getExplorer(bad, 4), "");
    EXPECT_EQ(table().getExplorer(4, bad), "");
  }
}

}  // namespace
