/*
 * Pins down the text form of QVArray, in which pieces joined by "_" each hold index, 0, value and
 * tag. The writer's output is compared with fixed texts and then fed to two readers. updateContent
 * is lenient: it changes an existing list in place and passes over pieces it can't use.
 * parseStrict builds a new list and gives nothing at all if one piece is off. The last test leaves
 * the text aside and covers searching and removing.
 */
#include <gtest/gtest.h>

#include "game/core/QVArray.hpp"
#include "game/core/QVArrayText.hpp"
#include "runtime/crypto/Crypto.hpp"

namespace {

// Makes a new object on each call, so two holders of the same number still differ when compared by
// pointer.
std::shared_ptr<GuardedNumber> holder(double v) { return std::make_shared<GuardedNumber>(v); }

TEST(QVArrayText, WritesEveryTagAsTheSavedGameHasIt) {
  auto nested = std::make_shared<QVArray>(QVArray{1, 2});
  struct Case {
    const char* name;
    QVArray list;
    std::string text;
  };
  // A plain number is tagged NM and a guarded one MD, though both print the same digits. A nested
  // list is written as its own text in Base64, which keeps its "_" and "#" from being taken for
  // the outer list's.
  const Case cases[] = {
      {"empty", QVArray{}, ""},
      {"numbers", QVArray{1, 2, 3}, "0#0#1#NM_1#0#2#NM_2#0#3#NM"},
      {"booleans", QVArray{true, false}, "0#0#1#BO_1#0#0#BO"},
      {"guarded", QVArray{holder(-1), holder(0), holder(500000)}, "0#0#-1#MD_1#0#0#MD_2#0#500000#MD"},
      {"fraction and text", QVArray{0.35, "abc"}, "0#0#0.35#NM_1#0#abc#ST"},
      {"nested", QVArray{nested}, "0#0#" + rt::base64Encode("0#0#1#NM_1#0#2#NM") + "#MA"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.list.getContentOnString(), c.text) << c.name;
}

TEST(QVArrayText, RoundTripsNestedListsOfEveryKind) {
  auto inner = std::make_shared<QVArray>(QVArray{holder(1), holder(0), 7.5, "x", true});
  auto deeper = std::make_shared<QVArray>(QVArray{std::make_shared<QVArray>(QVArray{holder(42)})});
  QVArray list{inner, deeper, -3, false};
  QVArray back;
  back.updateContent(list.getContentOnString());
  EXPECT_EQ(back.getContentOnString(), list.getContentOnString());
  ASSERT_TRUE(back.getQVArray(0));
  EXPECT_EQ(back.getQVArray(0)->getGuardedNumber(0)->value(), 1);
  EXPECT_EQ(back.getQVArray(0)->get(3).text(), "x");
  EXPECT_EQ(back.getQVArray(1)->getQVArray(0)->getGuardedNumber(0)->value(), 42);
  EXPECT_EQ(back.get(2).number(), -3);
  EXPECT_EQ(back.get(3), QVValue(false));
  // What the writer produces must pass the strict reader too, or a good save would be refused.
  auto strict = QVArrayText::parseStrict(list.getContentOnString());
  ASSERT_TRUE(strict);
  EXPECT_EQ(strict->getContentOnString(), list.getContentOnString());
}

TEST(QVArrayText, ReadsByPositionIntoTheHoldersInPlace) {
  auto a = holder(1), b = holder(1), c = holder(1);
  QVArray list{a, b, c};
  list.updateContent("0#0#5#MD_1#0#7#MD");
  // These compare pointers: code that holds a GuardedNumber must see the loaded value without
  // fetching it again.
  EXPECT_EQ(list.getGuardedNumber(0), a);
  EXPECT_EQ(list.getGuardedNumber(1), b);
  EXPECT_EQ(a->value(), 5);
  EXPECT_EQ(b->value(), 7);
  EXPECT_EQ(c->value(), 1);  // reading never shortens the list
}

TEST(QVArrayText, ReadingCases) {
  struct Case {
    const char* name;
    QVArray start;
    std::string text;
    std::string after;
  };
  // A piece's place in the text decides its element, and a skipped piece still uses up its place.
  // With {1, 2}, an unknown tag in the first piece leaves 1 alone while the second piece still
  // turns 2 into 8.
  const Case cases[] = {
      {"empty text changes nothing", QVArray{1}, "", "0#0#1#NM"},
      {"a number into an empty list", QVArray{}, "0#0#4#NM", "0#0#4#NM"},
      {"the index field is not used", QVArray{}, "7#0#4#NM_9#0#5#NM", "0#0#4#NM_1#0#5#NM"},
      {"an unknown tag skips only its piece", QVArray{1, 2}, "0#0#9#XX_1#0#8#NM", "0#0#1#NM_1#0#8#NM"},
      {"a short piece skips only itself", QVArray{1, 2}, "0#0#9_1#0#8#NM", "0#0#1#NM_1#0#8#NM"},
      {"MD over a plain number leaves it", QVArray{3}, "0#0#9#MD", "0#0#3#NM"},
      {"MA over a plain number leaves it", QVArray{3}, "0#0#MCMwIzEjTk0=#MA", "0#0#3#NM"},
      {"MA with broken Base64 leaves it", QVArray{}, "0#0#@@#MA_1#0#1#NM", "1#0#1#NM"},
      {"a leading number is read", QVArray{}, "0#0#12abc#NM", "0#0#12#NM"},
      {"no number leaves the element", QVArray{5}, "0#0#abc#NM", "0#0#5#NM"},
      {"BO reads 1 as true, else false", QVArray{}, "0#0#1#BO_1#0#yes#BO", "0#0#1#BO_1#0#0#BO"},
  };
  for (const auto& c : cases) {
    QVArray list = c.start;
    list.updateContent(c.text);
    EXPECT_EQ(list.getContentOnString(), c.after) << c.name;
  }
}

TEST(QVArrayText, AnUnsetElementIsSkippedSoItsNeighbourMovesUp) {
  QVArray list;
  list.set(0, 10);
  // Element 1 is never set, yet the length is 3. Only the pieces for 10 and 30 are written, and
  // reading by place puts 30 at index 1.
  list.set(2, 30);
  EXPECT_EQ(list.length(), 3);
  QVArray back;
  back.updateContent(list.getContentOnString());
  EXPECT_EQ(back.length(), 2);
  EXPECT_EQ(back.getNumber(1), 30);
}

TEST(QVArrayText, StrictReadingRefusesAnythingNotWrittenByTheGame) {
  // Numbers must be spelled just as the writer spells them, so 07, 1.50, 1e3, +1 and -0 are
  // refused although each has a clear value.
  for (const char* bad : {"0#0#1#NM_", "0#0#1#NM__1#0#1#NM", "1#0#1#NM", "0#1#1#NM", "0#0#1#NM#x", "0#0##NM",
                          "0#0#1x#MD", "0#0#+1#NM", "0#0#07#NM", "0#0#1.50#NM", "0#0#1e3#MD", "0#0#-0#MD", "0#0#2#BO", "0#0#1#XX", "0#0#!!#MA", "0#0#1",
                          "0#0#MCMwIzEjTk0=#MA_1#0#MSMwIzEjTk0=#MA"})
    EXPECT_FALSE(QVArrayText::parseStrict(bad)) << bad;
  EXPECT_TRUE(QVArrayText::parseStrict(""));
  EXPECT_TRUE(QVArrayText::parseStrict("0#0#-12#MD_1#0#0.5#NM_2#0#abc#ST_3#0#0#BO"));
}

TEST(QVArrayText, NestingDeeperThanTheLimitIsRefused) {
  std::string text = "0#0#1#NM";
  for (int i = 0; i < QVArrayText::MAX_DEPTH + 2; ++i) text = "0#0#" + rt::base64Encode(text) + "#MA";
  EXPECT_FALSE(QVArrayText::parseStrict(text));
  QVArray list;
  // The lenient reader meets the same limit but keeps the outer element.
  list.updateContent(text);  // reads what it may, and ends
  EXPECT_EQ(list.length(), 1);
}

TEST(QVArray, SpliceIndexOfAndLength) {
  auto h = holder(1);
  QVArray list{1, "a", true, h};
  EXPECT_EQ(list.indexOf(QVValue("a")), 1);
  // True is found at 2, not at 0: a boolean doesn't equal the number 1.
  EXPECT_EQ(list.indexOf(QVValue(true)), 2);
  EXPECT_EQ(list.indexOf(QVValue(h)), 3);
  EXPECT_EQ(list.indexOf(QVValue(holder(1))), -1);  // another holder of the same number
  EXPECT_EQ(list.indexOf(QVValue(1.0)), 0);
  EXPECT_EQ(list.indexOf(QVValue(2)), -1);
  // An index past the end, here 4 of 4, removes nothing; -1 removes the last element. Further
  // down, -9 reaches before the start of a list of two and also removes nothing.
  list.splice(4);
  EXPECT_EQ(list.length(), 4);
  list.splice(-1);
  EXPECT_EQ(list.length(), 3);
  list.splice(0);
  EXPECT_EQ(list.get(0).text(), "a");
  list.splice(-9);
  EXPECT_EQ(list.length(), 2);
  // Reading outside the list gives an unset value instead of failing.
  EXPECT_FALSE(list.get(2).isSet());
  EXPECT_FALSE(list.get(-1).isSet());
}

}  // namespace
