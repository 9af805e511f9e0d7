/*
 * Checks the text a stand is saved as: a fixed number of fields, written by getAllDataOnString and
 * taken back by updateAllDataInString. The helpers split that text and join it again, so a test
 * can read or replace one field by its index. The tests cover a new stand, a round trip into a
 * second stand, damaged texts that must leave their target unchanged, and a busy stand compared
 * byte for byte. The expected texts are written out as literals, so a change in the writer cannot
 * slip through by changing both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParkFixture.hpp"
#include "game/market/StandSaveText.hpp"

namespace {
// Cuts at each splitter, so n splitters give n + 1 fields. Empty fields are kept, and an empty
// text gives one empty field, which keeps the indexes in line with the saved layout.
std::vector<std::string> fields(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  const std::string join = Stand::STRING_SPLITTER_PER_DATA;
  while (true) {
    size_t at = text.find(join, from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + join.size();
  }
}
// The reverse of fields: an unchanged list gives back the very same text, which the refusal test
// relies on.
std::string joinFields(const std::vector<std::string>& f) {
  std::string out;
  for (size_t i = 0; i < f.size(); ++i) out += (i ? Stand::STRING_SPLITTER_PER_DATA : "") + f[i];
  return out;
}
}  // namespace

TEST(StandSaveTextTest, NewLakeStandWritesTheKnownFields) {
  ParkStage park;
  auto s = placeStand(park, 1, 3, 7);
  auto f = fields(s->getAllDataOnString());
  ASSERT_EQ(f.size(), 18u);
  EXPECT_EQ(f[0], "1");
  EXPECT_EQ(f[1], "1");
  EXPECT_EQ(f[4], "3");
  EXPECT_EQ(f[7], "0");
  EXPECT_EQ(f[8], "7");
  // Goods entries are joined by '_', and only the first one is compared here.
  EXPECT_EQ(f[9].substr(0, f[9].find('_')), "0#0#MCMwIzEjTURfMSMwIzEjTURfMiMwIzUjTURfMyMwIzE1I01E#MA");
  // Each entry starts with a number counted from 0, so slot 1 is saved under 0 and slot 5 under 4.
  // The third part is the amount.
  EXPECT_EQ(f[10], "0#0#0#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD");
  EXPECT_EQ(f[16], "750");
  EXPECT_EQ(f[17], "0#0#1#MD_1#0#1#MD_2#0#1#MD_3#0#1#MD_4#0#1#MD");
  // The 56 characters cover the first entry and the '_' after it. One item is given, yet the text
  // goes on to further entries, which are not compared.
  EXPECT_EQ(StandSaveText::goodsText({{{1, 1, 5, 15}}}).substr(0, 56),
            "0#0#MCMwIzEjTURfMSMwIzEjTURfMiMwIzUjTURfMyMwIzE1I01E#MA_");
}

TEST(StandSaveTextTest, RoundTripKeepsPricesStockSalesAndRestock) {
  ParkStage park;
  auto s = placeStand(park, 4, 5, 12, 600);
  // Slot 2 starts at 15 in this type, so the step of 9 gives the 24 read back below. Slot 3 is the
  // only one stocked, so the sale must come from it: 4 becomes 3, with one sold.
  s->addPriceOfGoodsInStand(2, 9);
  s->setNumberOfGoodsStock(3, 4);
  s->setNumberOfQuickRestock(5, 10);
  s->updateFormulaAndStartNewCountingDown();
  s->setIsCloseForOtherCustomer(true);
  ASSERT_TRUE(s->startTradingProcess());
  park.seconds(2);
  const std::string text = s->getAllDataOnString();

  auto copy = placeStand(park, 4, 5, 12, 600);
  ASSERT_TRUE(copy->updateAllDataInString(text));
  EXPECT_EQ(copy->getAllDataOnString(), text);
  EXPECT_EQ(copy->getPriceOfGoodsInThisStand(2), 24);
  EXPECT_EQ(copy->getNumberOfGoodsStock(3), 3);
  EXPECT_EQ(copy->getNumberOfGoodsSold(3), 1);  // sold counts since the stand was built
  EXPECT_EQ(copy->getNumberOfQuickRestock(5), 10);
  EXPECT_EQ(copy->getSmallestPriceOfAvailableGoods(), 15);  // from the initial prices until a price step
  EXPECT_TRUE(copy->getWeightedGoodsList().empty());        // first visitor is turned away
}

TEST(StandSaveTextTest, BadTextIsRefusedWhole) {
  ParkStage park;
  auto good = placeStand(park, 2, 1, 3);
  good->setNumberOfGoodsStock(1, 2);
  const auto f = fields(good->getAllDataOnString());
  // Works on a copy of the good fields, so each case has a single wrong field and is refused for
  // the reason it names.
  auto with = [&](int field, std::string value) {
    auto g = f;
    g[field] = std::move(value);
    return joinFields(g);
  };
  // Well formed, but of category 1, while the stand is of type 2. The refusal must come from the
  // mismatch and not from the shape of the text.
  const std::string lakeGoods = StandSaveText::goodsText({{{1, 1, 5, 15}, {1, 2, 5, 15}, {1, 3, 5, 10}, {1, 4, 5, 20}, {1, 5, 5, 20}}});
  struct Case { const char* why; std::string text; };
  const Case cases[] = {
      {"empty", ""},
      {"17 fields", joinFields(std::vector<std::string>(f.begin(), f.end() - 1))},
      {"type 0", with(0, "0")},
      {"type 5", with(0, "5")},
      {"slot 6", with(4, "6")},
      {"slot text", with(4, "x")},
      {"head 19", with(8, "19")},
      {"head 0", with(8, "0")},
      {"colour 9", with(1, "9")},
      {"fraction", with(4, "2.5")},
      {"negative stock", with(10, "0#0#-1#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD")},
      {"four stock entries", with(10, "0#0#1#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD")},
      {"stock tag", with(10, "0#0#1#ST_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD")},
      {"goods of another water", with(9, lakeGoods)},
      {"goods not base64", with(9, "0#0#@@@#MA_1#0#x#MA_2#0#x#MA_3#0#x#MA_4#0#x#MA")},
      {"negative value", with(16, "-5")},
      {"seller flag 2", with(7, "2")},
  };
  for (const auto& c : cases) {
    auto target = placeStand(park, 2, 1, 3);
    // Comparing the whole text before and after would also show a load that stopped halfway and
    // kept the fields it had already read.
    const std::string before = target->getAllDataOnString();
    EXPECT_FALSE(target->updateAllDataInString(c.text)) << c.why;
    EXPECT_EQ(target->getAllDataOnString(), before) << c.why;
  }
  // The same fields joined without a change are accepted, so the refusals above are not caused by
  // the splitting and joining.
  EXPECT_TRUE(StandSaveText::parse(joinFields(f)).has_value());
}

// The whole text of a stand that has been priced, stocked, sold from and set up
// for restocking, as saved games hold it: the writer may never change a byte.
TEST(StandSaveTextTest, ABusyStandWritesTheSavedTextToTheByte) {
  ParkStage park;
  auto s = placeStand(park, 2, 4, 9, 820);
  s->addPriceOfGoodsInStand(1, 6);
  s->addPriceOfGoodsInStand(5, -40);
  for (int k = 1; k <= 5; ++k) s->setNumberOfGoodsStock(k, 10 * k);
  s->setNumberOfQuickRestock(2, 0);
  s->setNumberOfQuickRestock(4, 12);
  s->updateFormulaAndStartNewCountingDown();
  s->setIsCloseForOtherCustomer(true);
  // The expected text has the sale in slot 2: stock 20 became 19, and the sold count is 1. A
  // change in how the stand picks a good would move both numbers to another slot.
  ASSERT_TRUE(s->startTradingProcess());
  park.seconds(2);
  const std::string expected =
      "2<<CUPCUP>>"
      "2<<CUPCUP>>"
      "2<<CUPCUP>>"
      "1<<CUPCUP>>"
      "4<<CUPCUP>>"
      "2<<CUPCUP>>"
      "1<<CUPCUP>>"
      "0<<CUPCUP>>"
      "9<<CUPCUP>>"
      "0#0#MCMwIzIjTURfMSMwIzEjTURfMiMwIzUjTURfMyMwIzIzI01E#MA_"
      "1#0#MCMwIzIjTURfMSMwIzIjTURfMiMwIzUjTURfMyMwIzE1I01E#MA_"
      "2#0#MCMwIzIjTURfMSMwIzMjTURfMiMwIzUjTURfMyMwIzEwI01E#MA_"
      "3#0#MCMwIzIjTURfMSMwIzQjTURfMiMwIzUjTURfMyMwIzE1I01E#MA_"
      "4#0#MCMwIzIjTURfMSMwIzUjTURfMiMwIzUjTURfMyMwIzAjTUQ=#MA<<CUPCUP>>"
      "0#0#10#MD_1#0#19#MD_2#0#30#MD_3#0#40#MD_4#0#50#MD<<CUPCUP>>"
      "0#0#0#MD_1#0#1#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD<<CUPCUP>>"
      "0#0#MCMwIzIjTURfMSMwIzEjTURfMiMwIzUjTURfMyMwIzE3I01E#MA_"
      "1#0#MCMwIzIjTURfMSMwIzIjTURfMiMwIzUjTURfMyMwIzE1I01E#MA_"
      "2#0#MCMwIzIjTURfMSMwIzMjTURfMiMwIzUjTURfMyMwIzEwI01E#MA_"
      "3#0#MCMwIzIjTURfMSMwIzQjTURfMiMwIzUjTURfMyMwIzE1I01E#MA_"
      "4#0#MCMwIzIjTURfMSMwIzUjTURfMiMwIzUjTURfMyMwIzIwI01E#MA<<CUPCUP>>"
      "0#0#0#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD<<CUPCUP>>"
      "0#0#0#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD<<CUPCUP>>"
      "0#0#0#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD<<CUPCUP>>"
      "820<<CUPCUP>>"
      "0#0#1#MD_1#0#0#MD_2#0#1#MD_3#0#12#MD_4#0#1#MD";
  EXPECT_EQ(s->getAllDataOnString(), expected);
}
