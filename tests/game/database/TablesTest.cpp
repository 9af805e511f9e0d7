/*
 * Checks the quest, achievement, fish and equipment tables for complete rows, working lookups and
 * chosen values. The quest and fish tests go through all rows and compare independent routes to
 * the same data, such as text id, level and index, or a fish and the list of its water. Other
 * tests pin single values by hand. The equipment statuses are the one part these tests change, so
 * that test resets them before and after. The last test joins two tables by comparing quest texts
 * with shop names.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/StringOperation.hpp"
#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseQuest.hpp"

namespace {

TEST(DatabaseQuest, EveryRowIsCompleteAndFoundByItsIdAndPlace) {
  auto& q = DatabaseQuest::getInstance();
  std::set<std::string> ids;
  int row = 0;
  for (int level = 1; level <= q.getNumberOfLevel(); ++level) {
    // Levels and quest indexes count from 1, but the array of level sizes counts from 0, hence
    // level - 1.
    for (int index = 1; index <= DatabaseQuest::ARRAY_OF_NUMBER_OF_QUEST_IN_LEVEL[level - 1]; ++index) {
      ++row;  // rows run level by level without a gap
      // A missing row has to stop the test here, because the next line dereferences it.
      ASSERT_TRUE(q.row(row));
      std::string id = q.row(row)->stringId;
      EXPECT_EQ(id.rfind("ID_QUEST_", 0), 0u) << id;
      // insert reports false for an id that is already in the set, so a duplicate id fails at the
      // row that repeats it.
      EXPECT_TRUE(ids.insert(id).second) << id;
      EXPECT_EQ(q.getIdInDatabaseWithStringId(id), row);
      EXPECT_EQ(q.getIdQuestInDatabase(level, index), row);
      EXPECT_EQ(q.getIdLevel(row), level);
      EXPECT_EQ(q.getIdQuestInLevel(row), index);
      EXPECT_EQ(q.getDescription(level, index), StringOperation::getTextOfStringId(id));
    }
  }
  EXPECT_EQ(row, 39);
  EXPECT_EQ(q.getNumberOfLevel(), 12);
  EXPECT_FALSE(q.row(40));
  // The lookup compares the whole id exactly: neither a trailing space nor lower case is forgiven.
  EXPECT_EQ(q.getIdInDatabaseWithStringId("ID_QUEST_CATCH_A_FISH "), -1);
  EXPECT_EQ(q.getIdInDatabaseWithStringId("id_quest_catch_a_fish"), -1);
  // Level 1 holds two quests. Asking for a third must not run on into row 3, which belongs to a
  // later level.
  EXPECT_EQ(q.getIdQuestInDatabase(1, 3), -1);
}

TEST(DatabaseQuest, ThresholdsAndTexts) {
  auto& q = DatabaseQuest::getInstance();
  struct Case {
    int level, index, threshold;
    const char* text;
  };
  // A threshold of -1 marks a quest without a number to reach, such as exploring a lake or buying
  // a villa; catching a single fish has the threshold 1.
  const Case cases[] = {
      {1, 1, -1, "Explore Tirany Lake"},
      {1, 2, 1, "Catch A Fish"},
      {4, 1, 2, "Catch 2 Monster Of Same Species"},
      {5, 2, 5, "Catch 5 Fish Using Vibration Or Rattle Vibration Bait"},
      {8, 4, 100, "Get 100 Visitors A Day"},
      {9, 3, 10, "Sell 100 Fish From Arowana River Or Tirany Lake"},
      {10, 3, 30000, "Get 30000 Total Income"},
      {12, 2, 2, "Catch 2 Monster Clamydocelacus Using Metal Jig"},
      {12, 4, -1, "Buy Emerald Villa"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(q.getValueToCompleteQuest(c.level, c.index), c.threshold) << c.text;
    EXPECT_EQ(q.getDescription(c.level, c.index), c.text);
  }
}

TEST(DatabaseAchievement, RowsNamesThresholdsAndTexts) {
  auto& a = DatabaseAchievement::getInstance();
  struct Case {
    int id;
    const char* name;
    int threshold;
    const char* text;
  };
  const Case cases[] = {
      {1, "Fish Master", 1000, "Catch 1000 Fish"},
      {2, "Marliner", 50, "Catch 50 Marlins"},
      {6, "Bait Master", 4, "Own All Kinds Of Bait"},
      {10, "Rich Man", 500000, "Have Total Income 500000 Gold"},
      {11, "Gold Man", 500000, "Having Balance 500000 Gold"},
      {12, "The Ancient Reveal", -1, "Catch A Monster Coelacanth"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(a.getName(c.id), c.name);
    EXPECT_EQ(a.getValueToComplete(c.id), c.threshold);
    EXPECT_EQ(a.getDescription(c.id), c.text);
  }
  std::set<std::string> names;
  for (int id = 1; id <= 12; ++id) {
    // Goes from id to text id and back, so two rows sharing a text id, or a text id the lookup
    // cannot find, would show up.
    EXPECT_EQ(a.getIdInDatabaseWithStringId(a.getStringId(id)), id);
    EXPECT_EQ(a.getStringId(id).rfind("ID_ACHIEVEMENT_", 0), 0u);
    EXPECT_TRUE(names.insert(a.getName(id)).second);
  }
  // Quest ids and achievement ids are separate sets: a valid quest id is unknown here.
  EXPECT_EQ(a.getIdInDatabaseWithStringId("ID_QUEST_CATCH_A_FISH"), -1);
  EXPECT_EQ(a.getName(13), "");
}

TEST(DatabaseFish, EveryRowIsCompleteAndAgreesWithItsWater) {
  auto& f = DatabaseFish::getInstance();
  std::set<std::string> names;
  for (int id = 1; id <= 20; ++id) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(names.insert(f.getName(id)).second);
    auto desc = f.getDescription(id);
    // The lower bound also catches a description that is empty or badly cut short.
    EXPECT_GE(desc.size(), 180u);
    EXPECT_LE(desc.size(), 396u);
    EXPECT_EQ(f.getBreedingDelay(id), 10);
    EXPECT_EQ(f.getOffspringAmount(id), 1);
    EXPECT_EQ(f.getAdditionValueForVidadurivPopularity(id), 4);
    int water = f.getIdEnvironmentLiving(id);
    // These two are assertions that end the test, because water is used as an array index right
    // after them and a value outside 1 to 4 would read past the array.
    ASSERT_GE(water, 1);
    ASSERT_LE(water, 4);
    auto& group = DatabaseFish::ARRAY_OF_FISH_IN_ENVIRONMENT[static_cast<std::size_t>(water - 1)];
    // Each fish names its water and each water lists its fish. The two are stored apart, so adding
    // or moving a fish means changing both.
    EXPECT_NE(std::find(group.begin(), group.end(), id), group.end());
  }
  for (int water = 1; water <= 4; ++water) {
    auto& group = DatabaseFish::ARRAY_OF_FISH_IN_ENVIRONMENT[static_cast<std::size_t>(water - 1)];
    // Vectors are compared element by element, so the order of the fish in a water counts as well
    // as the selection.
    EXPECT_EQ(f.getArrayOfFishesInLocation(water), std::vector<int>(group.begin(), group.end()));
  }
  EXPECT_TRUE(f.getArrayOfFishesInLocation(5).empty());
}

TEST(DatabaseFish, LookupsAndCrowdPoints) {
  auto& f = DatabaseFish::getInstance();
  EXPECT_EQ(f.getIdFish(3, 4), 13);
  // Position 6 lies past the end of water 4, water 5 does not exist, and positions count from 1,
  // so 0 finds nothing either.
  EXPECT_EQ(f.getIdFish(4, 6), -1);
  EXPECT_EQ(f.getIdFish(5, 1), -1);
  EXPECT_EQ(f.getIdFish(1, 0), -1);
  EXPECT_EQ(f.getArrayOfFishesInLocation(2), (std::vector<int>{1, 5, 8, 16, 17}));
  EXPECT_EQ(f.getName(4), "Skipjack Tuna");
  EXPECT_EQ(f.getName(10), "Brown Trout");
  EXPECT_EQ(f.getWeight(7), 2.6);
  // Pool sizes of the catch minigame per water: 30, 24, 27, 12.
  const double pools[] = {30, 24, 27, 12};
  for (int water = 1; water <= 4; ++water) {
    double pool = 0;
    // A pool is the sum of the crowd points of all fish in one water. Changing the points of one
    // fish therefore shifts the total expected for its water.
    for (int id : f.getArrayOfFishesInLocation(water)) pool += f.getCrowdPoint(id);
    EXPECT_EQ(pool, pools[water - 1]) << water;
  }
  EXPECT_EQ(f.getCrowdPoint(4), 6);
  EXPECT_EQ(f.getCrowdPoint(2), 3);
  EXPECT_EQ(f.getCrowdPoint(19), 1);
  // An unknown fish counts 0 points and would add nothing to a pool.
  EXPECT_EQ(f.getCrowdPoint(21), 0);
}

TEST(DatabaseEquipmentShop, StartStatusesAndValues) {
  auto& e = DatabaseEquipmentShop::getInstance();
  // The shop table is a singleton whose statuses outlive a test, so the start state has to be
  // restored before it is read.
  e.resetStatus();
  // Entries in this string count from 0 while item ids count from 1. The 1 in entry 6 is therefore
  // item 7, which starts as bought, and the -1 in entries 8 to 10 and 14 to 16 belongs to items 9
  // to 11 and 15 to 17.
  EXPECT_EQ(e.arrayOfUnlockedStatus->getContentOnString(),
            "0#0#0#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD_5#0#0#MD_6#0#1#MD_7#0#0#MD_8#0#-1#MD_9#0#-1#MD_10#0#-1#MD_"
            "11#0#0#MD_12#0#0#MD_13#0#0#MD_14#0#-1#MD_15#0#-1#MD_16#0#-1#MD");
  const double strength[] = {0, 0.35, 0.5, 0.7};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(e.getRoodStrength(r), strength[r - 1]) << r;
  const double speed[] = {-8, -15, -22, -10, -10}, mass[] = {0.75, 1.25, 1.5, 2, 0.5};
  for (int b = 1; b <= 5; ++b) {
    EXPECT_EQ(e.getBaitUpSpeed(b), speed[b - 1]) << b;
    EXPECT_EQ(e.getBaitMass(b), mass[b - 1]) << b;
  }
  // Item 7 costs 0 and is also the one item that is owned from the start.
  const double prices[] = {50, 2000, 500, 300, 200, 1000, 0, 5000};
  for (int id = 1; id <= 8; ++id) EXPECT_EQ(e.getPrice(id), prices[id - 1]) << id;
  EXPECT_EQ(e.getPrice(12), 250);
  EXPECT_EQ(e.getName(7), "Grub");
  EXPECT_EQ(e.getName(1), "Sapphire Radar");
  EXPECT_EQ(e.getDescription(8), "Detect all kinds of monster fish, even the ancient ones!");
  e.setEquipmentStatus(13, DatabaseEquipmentShop::BOUGHT);
  EXPECT_EQ(e.getIdEquipmentStatus(13), DatabaseEquipmentShop::BOUGHT);
  // Shows that a reset undoes a purchase, and leaves the shared table in its start state for
  // whatever runs next.
  e.resetStatus();
  EXPECT_EQ(e.getIdEquipmentStatus(13), DatabaseEquipmentShop::UNBOUGHT);
}

}  // namespace

// The quests that send the player shopping name the items as the shop shows them.
TEST(DatabaseEquipmentShop, QuestsAskForItemsByTheirShopNames) {
  auto& quests = DatabaseQuest::getInstance();
  auto& shop = DatabaseEquipmentShop::getInstance();
  struct Case {
    int level, index, item;
  };
  // Item 1 is called "Sapphire Radar", so quest 1 of level 3 has to read "Buy Sapphire Radar".
  // Renaming an item in one table alone breaks this.
  for (Case c : {Case{3, 1, 1}, Case{3, 2, 12}, Case{7, 1, 13}, Case{9, 1, 2}})
    EXPECT_EQ(quests.getDescription(c.level, c.index), "Buy " + shop.getName(c.item)) << c.item;
}
