/*
 * Follows a purchase from the question the shop opens to everything it changes. A click on Yes
 * takes the gold, marks the item as bought, puts it in use, books the expense, reports quests and
 * achievements, saves, and redraws the shop. Questions are opened through the shop, so the tests
 * cover both classes together. The statuses, the player's state and the recorded reports are
 * shared, so tests that loop over purchases reset them for each case.
 */
#include <gtest/gtest.h>

#include "support/HubFixture.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/equipment/EquipmentShop.hpp"
#include "game/equipment/PopUp_BuyEquipmentConfirmation.hpp"
#include "runtime/display/SimpleButton.hpp"

namespace {

using Table = DatabaseEquipmentShop;
using Question = PopUp_BuyEquipmentConfirmation;

class PurchaseTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    shop = std::make_shared<EquipmentShop>();
    host.stage().addChild(shop);
    // Opening the shop has already reported its visit quest. Clearing the list leaves only the
    // reports that a purchase causes.
    quests->reports.clear();
  }
  // Asks for an item through the shop, as a click on it does.
  std::shared_ptr<Question> ask(int id) {
    shop->onClickEquipment(id);
    return shop->getPopUp_BuyEquipmentConfirmation();
  }
  void buy(int id) {
    auto q = ask(id);
    // A failed assertion here returns only from this helper; the calling test is marked as failed
    // but runs on.
    ASSERT_TRUE(q);
    q->onClickYes_btn();
  }
  std::shared_ptr<EquipmentShop> shop;
};

TEST_F(PurchaseTest, TheGoldMustBeMoreThanThePrice) {
  struct Case {
    double gold;
    bool affordable;
  };
  // Item 1 costs 50 and the gold has to exceed that: 50 is refused and 51 accepted. 50.5 is
  // accepted as well, so the gold is not cut to a whole number before the comparison.
  for (const Case c : {Case{50, false}, Case{51, true}, Case{0, false}, Case{49.5, false}, Case{50.5, true}}) {
    SCOPED_TRACE(c.gold);
    state().setUserMoney(c.gold);
    auto q = ask(1);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->isAffordable(), c.affordable);
    auto ok = q->find<rt::SimpleButton>("ok_btn");
    if (c.affordable) {
      EXPECT_EQ(text(*q, "itemDetails_txt"), Table::getInstance().getName(1) + "\n" + Table::getInstance().getDescription(1));
      EXPECT_EQ(text(*q, "messageConfirmation_txt"), "ARE YOU SURE TO BUY THIS ITEM \n FOR 50 GOLD?");
      EXPECT_NE(ok->x(), 400);
      EXPECT_TRUE(q->find<rt::SimpleButton>("yes_btn")->visible());
    } else {
      EXPECT_EQ(text(*q, "itemDetails_txt"), "SORRY!\n YOU HAVE INSUFFICIENT MONEY!");
      EXPECT_EQ(text(*q, "messageConfirmation_txt"), " ");
      // Without enough gold only the OK button is left to press, and it moves to x 400.
      EXPECT_DOUBLE_EQ(ok->x(), 400);
      EXPECT_FALSE(q->find<rt::SimpleButton>("yes_btn")->visible());
      EXPECT_FALSE(q->find<rt::SimpleButton>("no_btn")->visible());
    }
    EXPECT_EQ(q->find<rt::MovieClip>("equipment_mc")->currentFrame(), 1);
    // Closes the question with the button that this variant offers. Neither button may charge gold
    // or change the status, as the checks below confirm.
    c.affordable ? q->onClickNo_btn() : q->onClickOk_btn();
    EXPECT_EQ(shop->getNumberOfPopUp_BuyEquipmentConfirmation(), 0);
    EXPECT_EQ(Table::getInstance().getIdEquipmentStatus(1), Table::UNBOUGHT);
    EXPECT_DOUBLE_EQ(state().getUserMoney(), c.gold);
  }
  state().setUserMoney(100000);
  // The price in the question has no thousands separator, unlike the gold shown in the shop.
  EXPECT_EQ(text(*ask(2), "messageConfirmation_txt"), "ARE YOU SURE TO BUY THIS ITEM \n FOR 2000 GOLD?");
}

TEST_F(PurchaseTest, EachItemPutsItsEquipmentInUse) {
  struct Case {
    int item, radar, bait, rod;
  };
  // Items 1, 2 and 8 set radars 1 to 3, items 3 to 6 set baits 1 to 4, and items 12 to 14 set rods
  // 2 to 4. The two columns an item does not concern must keep the start values of radar 0, bait 5
  // and rod 1.
  const Case cases[] = {{1, 1, 5, 1},  {2, 2, 5, 1},  {3, 0, 1, 1},  {4, 0, 2, 1},  {5, 0, 3, 1},  {6, 0, 4, 1},
                        {8, 3, 5, 1},  {12, 0, 5, 2}, {13, 0, 5, 3}, {14, 0, 5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Each case starts from the same equipment; otherwise a bait bought in one case would still be
    // in use in the next.
    Table::getInstance().resetStatus();
    state().setIdRadarUsed(0);
    state().setIdBaitUsed(5);
    state().setIdRodUsed(1);
    // Enough for every listed item, as the dearest of them, item 8, costs 5000.
    state().setUserMoney(10000);
    buy(c.item);
    EXPECT_EQ(Table::getInstance().getIdEquipmentStatus(c.item), Table::BOUGHT);
    EXPECT_EQ(state().getIdRadarUsed(), c.radar);
    EXPECT_EQ(state().getIdBaitUsed(), c.bait);
    EXPECT_EQ(state().getIdRodUsed(), c.rod);
    EXPECT_DOUBLE_EQ(state().getUserMoney(), 10000 - Table::getInstance().getPrice(c.item));
  }
}

TEST_F(PurchaseTest, BuyingTheFirstRadar) {
  state().setUserMoney(1000);
  state().setIdRadarUsed(3);  // chosen before: the new radar replaces it
  const int day = state().getDay();
  // Expenses are booked per day, so the test compares with the amount from before the purchase
  // instead of expecting a fixed total.
  const int expenseBefore = state().getTotalExpenseEachDay(day);
  buy(1);
  EXPECT_EQ(state().getIdRadarUsed(), 1);
  EXPECT_DOUBLE_EQ(state().getUserMoney(), 950);
  EXPECT_EQ(state().getTotalExpenseEachDay(day), expenseBefore + 50);
  EXPECT_EQ(quests->reports, std::vector<std::string>{DatabaseQuest::ID_QUEST_BUY_SAPPHIRE_RADAR});
  EXPECT_EQ(shell->tips, std::vector<int>{PopUp_TipsAndTutorial::ID_TUTORIAL_OWNED_SAPPHIRE_RADAR});
  // The purchase saves by itself; nothing in this test asks for it.
  EXPECT_TRUE(SaveLoadManager::getInstance().isSavedDataExist());
  // The shop redrew: the item is bought and the gold went down.
  EXPECT_EQ(text(*shop, "price1_txt"), "(bought)");
  EXPECT_EQ(text(*shop, "userMoney_txt"), "950");
  EXPECT_EQ(shop->getNumberOfPopUp_BuyEquipmentConfirmation(), 0);

  // Every later purchase reports the owned items again; the tip stays shown once.
  quests->reports.clear();
  // The 950 gold left over covers the 250 for this rod.
  buy(12);
  EXPECT_EQ(quests->reports, (std::vector<std::string>{DatabaseQuest::ID_QUEST_BUY_SAPPHIRE_RADAR,
                                                       DatabaseQuest::ID_QUEST_BUY_MERANTI_ROD}));
  EXPECT_EQ(shell->tips.size(), 1u);
}

TEST_F(PurchaseTest, CompletingASetReportsItsAchievement) {
  struct Case {
    std::vector<int> owned;
    int bought;
    const char* achievement;
    int badge;
  };
  // Each case owns all but one piece of a set and buys the last. The rod case buys the middle one,
  // so completing a set does not depend on the order.
  const Case cases[] = {
      {{3, 4, 5}, 6, DatabaseAchievement::ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_BAIT, 6},
      {{1, 2}, 8, DatabaseAchievement::ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_RADAR, 7},
      {{12, 14}, 13, DatabaseAchievement::ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_ROD, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.achievement);
    Table::getInstance().resetStatus();
    achievements->resetData();
    achievements->reports.clear();
    // Setting the status directly skips the purchase steps, so exactly one report is expected,
    // from the final piece.
    for (int id : c.owned) Table::getInstance().setEquipmentStatus(id, Table::BOUGHT);
    state().setUserMoney(100000);
    buy(c.bought);
    EXPECT_EQ(achievements->reports, std::vector<std::string>{c.achievement});
    // Ties the badge number to the reported achievement, so that the frame check below looks at
    // the right badge.
    ASSERT_EQ(DatabaseAchievement::getInstance().getStringId(c.badge), c.achievement);
    auto badge = shop->find<rt::MovieClip>("achievement" + std::to_string(c.badge) + "_mc");
    EXPECT_EQ(badge->currentFrame(), 1);
  }
}

TEST_F(PurchaseTest, APurchaseIsMadeOnceAndNeverOnCredit) {
  state().setUserMoney(600);
  auto q = ask(3);
  q->onClickYes_btn();
  q->onClickYes_btn();  // the second click of a double click
  // 600 less a single charge of 500. The booked expense is checked too, as it must not count the
  // second click.
  EXPECT_DOUBLE_EQ(state().getUserMoney(), 100);
  EXPECT_EQ(state().getTotalExpenseEachDay(state().getDay()), 500);

  // The gold fell while the question was open: nothing is bought.
  state().setUserMoney(400);
  q = ask(4);
  ASSERT_TRUE(q->isAffordable());
  // Item 4 costs 300. The question opened with 400 and counted as affordable, but exactly 300 is
  // not more than the price, so the check made again on Yes refuses.
  state().setUserMoney(300);
  q->onClickYes_btn();
  EXPECT_EQ(Table::getInstance().getIdEquipmentStatus(4), Table::UNBOUGHT);
  EXPECT_DOUBLE_EQ(state().getUserMoney(), 300);
  // The refused question stays open and switches to the refusal text, so the player still has to
  // close it with OK.
  EXPECT_EQ(text(*q, "itemDetails_txt"), "SORRY!\n YOU HAVE INSUFFICIENT MONEY!");
  q->onClickOk_btn();
  EXPECT_EQ(shop->getNumberOfPopUp_BuyEquipmentConfirmation(), 0);
}

}  // namespace
