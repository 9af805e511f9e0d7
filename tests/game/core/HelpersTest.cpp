/*
 * Covers four small helpers on their own, with no game state: text formatting, random draws, event
 * payloads and a number kept in disguised form. Most checks compare with exact values; the random
 * ones fix the seed first so that a run can be repeated.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "game/core/GuardedNumber.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/core/QVEvent.hpp"
#include "game/core/StringOperation.hpp"

namespace {

TEST(StringOperation, GroupsDigitsByThreeFromTheRight) {
  struct Case {
    double n;
    const char* sep;
    const char* text;
  };
  // Lengths that are a multiple of three matter most: a separator must not follow the minus sign,
  // so -100 stays whole and -123456 becomes -123,456.
  const Case cases[] = {
      {0, ",", "0"},           {999, ",", "999"},         {1000, ",", "1,000"},
      {100000, ",", "100,000"}, {1234567, ",", "1,234,567"}, {1234567, ".", "1.234.567"},
      {-1000, ",", "-1,000"},  {-100, ",", "-100"},        {-123456, ",", "-123,456"},
      {500000, ",", "500,000"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringOperation::getSplitNumberStringBy3(c.n, c.sep), c.text) << c.n;
}

TEST(StringOperation, TiesWordsAndWritesNumbers) {
  EXPECT_EQ(StringOperation::getTiedString("Brinmoor Vestral"), "brinmoor_vestral");
  EXPECT_EQ(StringOperation::getTiedString("a  b"), "a__b");
  // The third argument 2 gives upper case, where the calls above get lower case by default.
  EXPECT_EQ(StringOperation::getTiedString("Ab Cd", "-", 2), "AB-CD");
  // Negative zero loses its sign, 1e16 is written in full without an exponent, and infinity
  // becomes 0.
  const std::pair<double, const char*> numbers[] = {{3, "3"}, {-2, "-2"}, {0.35, "0.35"}, {-0.0, "0"},
                                                     {500000, "500000"}, {1e16, "10000000000000000"},
                                                     {1.0 / 0.0, "0"}};
  for (auto [n, text] : numbers) EXPECT_EQ(StringOperation::getNumberText(n), text);
  EXPECT_EQ(StringOperation::getTextOfStringId("ID_QUEST_GET_2000_TOTAL_INCOME"), "Get 2000 Total Income");
}

TEST(MathFunctions, RandomDrawsStayInRangeAndRepeatUnderASeed) {
  MathFunctions::seed(7);
  std::set<int> seen, signs;
  // Two thousand draws make it practically certain that all five values and both signs turn up.
  // The upper bound is excluded, so getRandom(1) can give just 0.
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(MathFunctions::getRandom(0), 0);
    EXPECT_EQ(MathFunctions::getRandom(1), 0);
    int r = MathFunctions::getRandom(5);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 5);
    seen.insert(r);
    int s = MathFunctions::getRandomPositiveOrNegative(1);
    ASSERT_TRUE(s == 1 || s == -1);
    signs.insert(s);
    int m = MathFunctions::getRandomPositiveOrNegative(3);
    ASSERT_TRUE(m != 0 && m >= -3 && m <= 3);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(signs.size(), 2u);
  MathFunctions::seed(11);
  int a = MathFunctions::getRandom(1000);
  // Seeding again with 11 must restart the sequence, so the first draw after it equals the first
  // one before.
  MathFunctions::seed(11);
  EXPECT_EQ(MathFunctions::getRandom(1000), a);
  EXPECT_EQ(MathFunctions::getDistance2Point(0, 0, 3, 4), 5);
}

TEST(QVEvent, PayloadIsReadByPositionAndSharedByCopies) {
  QVEvent e("EVENT_PLAY_FISHING", true, false, {3, 0.75, "x"});
  EXPECT_EQ(e.type(), "EVENT_PLAY_FISHING");
  EXPECT_TRUE(e.bubbles());
  EXPECT_EQ(e.getSentNumber(0), 3);
  EXPECT_EQ(e.getSentValue(1).number(), 0.75);
  EXPECT_EQ(e.getSentValue(2).text(), "x");
  // Reading past the last of the three values gives an unset value, or the caller's fallback,
  // instead of failing.
  EXPECT_FALSE(e.getSentValue(3).isSet());
  EXPECT_EQ(e.getSentNumber(3, -1), -1);
  QVEvent copy = e;
  EXPECT_EQ(copy.payload(), e.payload());
  QVEvent plain("EVENT_REMOVE");
  EXPECT_FALSE(plain.bubbles());
  EXPECT_FALSE(plain.hasPayload());
  EXPECT_FALSE(plain.getSentValue().isSet());
}

TEST(GuardedNumber, HoldsItsValueButNotInPlainSight) {
  GuardedNumber g(500000);
  double plain = 500000;
  // Compares the first eight bytes and then the next eight with the plain double, so the object
  // must be at least sixteen bytes long for the second read.
  EXPECT_NE(std::memcmp(&g, &plain, sizeof plain), 0);
  EXPECT_NE(std::memcmp(reinterpret_cast<const char*>(&g) + sizeof plain, &plain, sizeof plain), 0);
  g.addValue(-1);
  EXPECT_EQ(g.value(), 499999);
  g.setValue(0.5);
  EXPECT_EQ(g.value(), 0.5);
}

}  // namespace
