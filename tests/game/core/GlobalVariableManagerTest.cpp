/*
 * Checks the game state's counters, rings and statistics through the fixture, both by their
 * getters and by the text entries of a saved game. The tests change the state, then reset, save or
 * load it and compare the outcome with exact values. Daily figures sit in rings of thirty slots,
 * while catch and sales statistics are lists that may be empty until first use. Positions in those
 * lists count from 1 in the accessors but from 0 in the saved text.
 */
#include "support/GameStateFixture.hpp"
#include "game/core/QVArrayText.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"

namespace {

using GameState = GameStateTest;

// Values far from their defaults are set first, so a field that the reset forgets is caught. The
// defaults are not all zero: day and ticket price start at 1, the bait at 5.
TEST_F(GameState, ResetGivesTheNewGameValues) {
  auto& s = state();
  s.setUserMoney(900);
  s.setDay(44);
  s.addTotalFishCatchUsingCertainBait(2, 7);
  s.addTotalMonsterFishCatchUsingCertainRod(3, 2);
  s.addTotalFishSoldEachType(9, 5);
  s.addTotalIncomeEachDay(44, 300);
  s.addOwnedFishAmount(3, 4);
  s.setIsHasConqueredTheVilla();
  DatabaseEquipmentShop::getInstance().setEquipmentStatus(13, DatabaseEquipmentShop::BOUGHT);
  s.resetAllData();

  EXPECT_EQ(s.getUserMoney(), 0);
  EXPECT_EQ(s.getDay(), 1);
  EXPECT_EQ(s.getSubdayCounter(), 0);
  EXPECT_EQ(s.getTicketPrice(), 1);
  EXPECT_EQ(s.getCurrentLevelQuest(), 1);
  EXPECT_EQ(s.getIdRadarUsed(), 0);
  EXPECT_EQ(s.getIdBaitUsed(), 5);
  EXPECT_EQ(s.getIdRodUsed(), 1);
  EXPECT_EQ(s.getOriginOfExplorer(), 4);
  EXPECT_FALSE(s.isHasConqueredTheVilla());
  EXPECT_EQ(s.getNumberOfStand(), 0);
  // Days 1 to 30 touch all thirty slots of the ring once, since day 30 falls in slot 0. The income
  // put on day 44 went to slot 14.
  for (int d = 1; d <= 30; ++d) EXPECT_EQ(s.getTotalIncomeEachDay(d), 0);
  for (int f = 1; f <= 20; ++f) EXPECT_EQ(s.getOwnedFishAmount(f), 0);
  // Statistics of the last game do not leak into the new one.
  EXPECT_EQ(s.getTotalFishCatchUsingCertainBait(2), 0);
  EXPECT_EQ(s.getTotalMonsterFishCatchUsingCertainRod(3), 0);
  EXPECT_EQ(s.getTotalFishSoldEachType(9), 0);
  EXPECT_EQ(DatabaseEquipmentShop::getInstance().getIdEquipmentStatus(13), DatabaseEquipmentShop::UNBOUGHT);
  // SetUp zeroed both counters after its own reset, so exactly one call each belongs to the reset
  // in this test.
  EXPECT_EQ(p.parkResets, 1);
  EXPECT_EQ(p.engineResets, 1);
  ASSERT_TRUE(p.tips);
  // The new-game tip list is fourteen false flags. The comparison is by content text, as the two
  // lists are separate objects.
  EXPECT_EQ(p.tips->getContentOnString(), QVArray({false, false, false, false, false, false, false, false, false,
                                                   false, false, false, false, false})
                                              .getContentOnString());
}

// The slot is the day modulo 30, so an amount for day 31 is also read as day 1, and older days are
// overwritten rather than kept.
TEST_F(GameState, RingsUseDayModThirtyAndANewDayClearsOnlyItsSlot) {
  auto& s = state();
  s.addTotalVisitorEachDay(30, 3);
  EXPECT_EQ(s.getTotalVisitorEachDay(60), 3);  // day 30 and 60 share slot 0
  EXPECT_EQ(s.getTotalVisitorEachDay(0), 3);
  EXPECT_EQ(s.getTotalVisitor(), 3);            // the all-time total grows too
  s.addTotalIncomeEachDay(31, 5);
  EXPECT_EQ(s.getTotalIncomeEachDay(1), 5);
  EXPECT_EQ(s.getTotalIncomeEachDay(31), 5);
  EXPECT_EQ(EachDayRing::slotOf(-1), 29);       // floor mod, never a negative slot

  // Slot 1 still holds the 5 from day 31 above. Moving from day 30 to 31 must empty that slot,
  // while the 8 in slot 2 and the 3 in slot 0 stay.
  s.setDay(30);
  s.addTotalIncomeEachDay(2, 8);
  s.addDay();  // day 31 -> slot 1 cleared
  EXPECT_EQ(s.getDay(), 31);
  EXPECT_EQ(s.getTotalIncomeEachDay(31), 0);
  EXPECT_EQ(s.getTotalIncomeEachDay(2), 8);
  EXPECT_EQ(s.getTotalVisitorEachDay(30), 3);
}

TEST_F(GameState, StatisticsStartEmptyAndFillWithZerosOnFirstUse) {
  auto& s = state();
  // Fresh empty lists stand for statistics that were never used. Both reading and adding must fill
  // them, to 20 entries for fish sold and 5 for baits.
  s.arrayOfTotalFishSoldEachType = std::make_shared<QVArray>();
  s.arrayOfTotalFishCatchUsingCertainBait = std::make_shared<QVArray>();
  EXPECT_EQ(s.getTotalFishSoldEachType(20), 0);
  EXPECT_EQ(s.arrayOfTotalFishSoldEachType->length(), 20);
  s.addTotalFishCatchUsingCertainBait(5);
  EXPECT_EQ(s.getTotalFishCatchUsingCertainBait(5), 1);
  EXPECT_EQ(s.arrayOfTotalFishCatchUsingCertainBait->length(), 5);
  EXPECT_EQ(s.getTotalFishCatchUsingCertainBait(9), 0);  // outside the list: nothing, no growth
  EXPECT_EQ(s.arrayOfTotalFishCatchUsingCertainBait->length(), 5);
}

// The list text of whole counts, as the saved game holds it.
std::string countsText(std::initializer_list<int> counts) {
  // An entry is index, 0, count and MD joined by #, with _ between entries: {0, 1} gives
  // 0#0#0#MD_1#0#1#MD.
  std::string text;
  int i = 0;
  for (int c : counts) {
    text += (i ? "_" : "") + std::to_string(i) + "#0#" + std::to_string(c) + "#MD";
    ++i;
  }
  return text;
}

// Indices into the saved list: 28 and 33 count by bait, 29 and 34 by rod, and 32 by kind of fish
// sold.
constexpr int UNUSED_STATISTICS[] = {28, 29, 32, 33, 34};

// A new game after a played one, saved before any catch or sale: its catch and
// sales statistics are the empty texts (the rings thirty zeros), and the first
// catch and sale fill them with zeros and count from there.
TEST_F(GameState, ANewGameSavesItsUnusedStatisticsEmptyAndCountsFromZero) {
  auto& s = state();
  p.fillLateGame(s);
  s.resetAllData();
  auto e = snapshot();
  for (int i : UNUSED_STATISTICS) EXPECT_EQ(e[static_cast<std::size_t>(i)], "") << "entry " << i;
  // The expected ring text is produced by the same writer as the save, so this checks the thirty
  // zeros and not the text format.
  EachDayRing zeroRing;
  zeroRing.reset();
  const std::string thirtyZeros = QVArrayText::write(*zeroRing.list());
  for (int i : {7, 8, 9, 10, 11, 30, 31}) EXPECT_EQ(e[static_cast<std::size_t>(i)], thirtyZeros) << "entry " << i;

  // The bait and rod in use decide where a catch is counted, so they are set before it. One
  // monster catch then raises four lists: position 2 in both bait lists and position 3 in both rod
  // lists.
  s.setIdBaitUsed(2);
  s.setIdRodUsed(3);
  DatabaseFish::getInstance().addMonsterFishFound(4);
  s.addTotalFishSoldEachType(9, 2);
  e = snapshot();
  EXPECT_EQ(e[28], countsText({0, 1, 0, 0, 0}));
  EXPECT_EQ(e[29], countsText({0, 0, 1, 0, 0}));
  EXPECT_EQ(e[33], countsText({0, 1, 0, 0, 0}));
  EXPECT_EQ(e[34], countsText({0, 0, 1, 0, 0}));
  EXPECT_EQ(e[32], countsText({0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Both forms of an unused statistic load over a played game: nothing of it
// stays, and counting starts from zero.
TEST_F(GameState, UnusedStatisticsLoadEmptyOrAsZeros) {
  auto& s = state();
  s.resetAllData();
  const auto newGame = snapshot();
  for (bool asZeros : {false, true}) {
    SCOPED_TRACE(asZeros ? "saved as zeros" : "saved empty");
    // A fresh copy for each pass keeps the zeros of one form from reaching the other; apart from
    // the five statistics the two saves are identical.
    auto e = newGame;
    if (asZeros) {
      for (int i : {28, 29, 33, 34}) e[static_cast<std::size_t>(i)] = countsText({0, 0, 0, 0, 0});
      e[32] = countsText({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    p.fillLateGame(s);
    // Replacing the saved list after the played game is filled in makes loadGame() work from the
    // new game's entries, so any count left over must come from the state itself.
    s.arrayOfSavedVariable = e;
    ASSERT_TRUE(s.loadGame());
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(s.getTotalFishCatchUsingCertainBait(k), 0);
      EXPECT_EQ(s.getTotalMonsterFishCatchUsingCertainBait(k), 0);
      EXPECT_EQ(s.getTotalFishCatchUsingCertainRod(k), 0);
      EXPECT_EQ(s.getTotalMonsterFishCatchUsingCertainRod(k), 0);
    }
    for (int f = 1; f <= 20; ++f) EXPECT_EQ(s.getTotalFishSoldEachType(f), 0);
    // Position 20 is the last one, so counting there must raise an existing entry and leave the
    // length at 20.
    s.addTotalFishSoldEachType(20);
    EXPECT_EQ(s.getTotalFishSoldEachType(20), 1);
    EXPECT_EQ(s.arrayOfTotalFishSoldEachType->length(), 20);
  }
}

// A kind of fish adds 4 when found and its monster 0.5 more: 5, then 9, then 9.5. All twenty kinds
// give 5 + 20 * 4.5 = 95. The loop adds monsters alone, so a monster must also count as finding
// its kind, and kind 3 must not count twice.
TEST_F(GameState, PopularityRunsFromFiveToNinetyFive) {
  auto& s = state();
  auto& fish = DatabaseFish::getInstance();
  EXPECT_EQ(s.getVidadurivPopularity(), 5);
  fish.addFishFound(3);
  EXPECT_EQ(s.getVidadurivPopularity(), 9);
  fish.addMonsterFishFound(3);
  EXPECT_EQ(s.getVidadurivPopularity(), 9.5);
  for (int f = 1; f <= 20; ++f) fish.addMonsterFishFound(f);
  EXPECT_EQ(s.getVidadurivPopularity(), 95);
}

TEST_F(GameState, CountersAreWholeAndGoldIsReal) {
  auto& s = state();
  // The stand income drops its fraction, 10.75 becoming 10, while gold below keeps its 0.5.
  s.addTotalIncomeFromStands(10.75);
  EXPECT_EQ(s.getTotalIncomeFromStands(), 10);
  s.addUserMoney(0.5);
  EXPECT_EQ(s.getUserMoney(), 0.5);
  // Adding nothing still refreshes the views, which with the 0.5 before it makes the two refreshes
  // expected below.
  s.addUserMoney(0);
  s.setUserMoney(7);
  EXPECT_EQ(p.moneyRefreshes, 2);  // only the adder refreshes the views
  s.addOwnedFishAmount(7, 2);
  // A negative amount takes stock away through the same adder, and it reports fish 7 a second
  // time.
  s.addOwnedFishAmount(7, -1);
  EXPECT_EQ(s.getOwnedFishAmount(7), 1);
  EXPECT_EQ(p.stockRefreshes, (std::vector<int>{7, 7}));
}

}  // namespace
