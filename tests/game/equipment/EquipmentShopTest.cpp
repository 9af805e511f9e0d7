/*
 * Drives the equipment shop on a test stage, partly with simulated pointer moves and clicks and
 * partly by calling its handlers directly. The tests cover how items are drawn by status, the
 * purchase question, the sliding panels, the achievement tooltips and the closing of the shop.
 * Money and achievements come from the shared fixture, and a test sets them before opening the
 * shop when the first drawing has to show them.
 */
#include <gtest/gtest.h>

#include "support/HubFixture.hpp"
#include <cmath>

#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/equipment/EquipmentShop.hpp"
#include "game/equipment/PopUp_AchievementInfo.hpp"
#include "game/equipment/PopUp_BuyEquipmentConfirmation.hpp"

namespace {

using Table = DatabaseEquipmentShop;

// Holds the shop together with counters for the two events it sends. Opening is a separate step
// from the setup, so that each test can prepare its state first.
class EquipmentShopTest : public HubTest {
 protected:
  void open() {
    shop = std::make_shared<EquipmentShop>();
    // The listeners capture the fixture itself, so the shop must not send events after the fixture
    // is gone.
    shop->addEventListener(EquipmentShop::EVENT_REMOVE, [this](rt::Event&) { ++removes; });
    shop->addEventListener(EquipmentShop::SHOW_MAIN_MENU, [this](rt::Event&) { ++backs; });
    host.stage().addChild(shop);
  }
  std::shared_ptr<rt::MovieClip> panel() const { return shop->getChild<rt::MovieClip>("shop_mc"); }
  std::shared_ptr<rt::MovieClip> rack() const { return shop->getChild<rt::MovieClip>("rack_mc"); }
  std::shared_ptr<rt::MovieClip> item(int n) const {
    return panel()->getChild<rt::MovieClip>("equipment" + std::to_string(n) + "_mc");
  }
  std::shared_ptr<rt::MovieClip> badge(int n) const {
    return rack()->getChild<rt::MovieClip>("achievement" + std::to_string(n) + "_mc");
  }
  std::string price(int n) const { return text(*panel(), "price" + std::to_string(n) + "_txt"); }

  std::shared_ptr<EquipmentShop> shop;
  int removes = 0, backs = 0;
};

TEST_F(EquipmentShopTest, OpeningDrawsEveryItemByItsStatus) {
  state().setUserMoney(1234567);
  open();
  // Opening the shop is enough to report the visit quest; no click is needed.
  EXPECT_EQ(quests->reports, std::vector<std::string>{DatabaseQuest::ID_QUEST_VISIT_EQUIPMENT_SHOP});
  EXPECT_EQ(text(*shop, "userMoney_txt"), "1,234,567");
  struct Row {
    int id;
    const char* price;  // "" when hidden
    bool onSale;
  };
  // Three kinds of item appear: on sale with a price, bought with a label in place of the price,
  // and blocked with no visible price.
  const Row rows[] = {
      {1, "G 50", true},   {2, "G 2000", true}, {3, "G 500", true},  {4, "G 300", true},   {5, "G 200", true},
      {6, "G 1000", true}, {7, "(bought)", false}, {8, "G 5000", true}, {9, "", false},      {10, "", false},
      {11, "", false},     {12, "G 250", true}, {13, "G 1000", true}, {14, "G 3000", true}, {15, "", false},
      {16, "", false},     {17, "", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const std::string n = std::to_string(r.id);
    auto priceText = panel()->getChild<rt::TextField>("price" + n + "_txt");
    auto blocker = panel()->getChild<rt::DisplayObject>("blocker" + n + "_mc");
    ASSERT_TRUE(priceText && blocker && item(r.id));
    EXPECT_EQ(shop->getIdEquipmentOfItem(r.id), r.id);
    // An empty expected price stands for a blocked item, which saves a separate column.
    const bool blocked = *r.price == '\0';
    EXPECT_EQ(priceText->visible(), !blocked);
    if (!blocked) {
      EXPECT_EQ(priceText->text(), r.price);
    }
    // The item and its blocker trade places, and the one not in use is parked at id * 1000. For
    // blocked item 9 the item sits at 9000; for item 1 on sale it is the blocker that sits at
    // 1000.
    EXPECT_EQ(item(r.id)->x() == r.id * 1000.0, blocked);
    EXPECT_EQ(blocker->x() == r.id * 1000.0, !blocked);
    // Not blocked does not mean clickable: item 7 is in view but already bought, so it gets no
    // button mode.
    EXPECT_EQ(item(r.id)->buttonMode(), r.onSale);
    EXPECT_EQ(item(r.id)->currentFrame(), 1);
  }
}

TEST_F(EquipmentShopTest, OnlyItemsOnSaleLightUpAndOpenOneQuestion) {
  state().setUserMoney(100);
  open();
  moveTo(*item(1));
  EXPECT_EQ(item(1)->currentFrame(), 2);
  moveTo(*item(7));  // bought: stays on frame 1
  EXPECT_EQ(item(1)->currentFrame(), 1);
  EXPECT_EQ(item(7)->currentFrame(), 1);
  clickAt(*item(7));
  EXPECT_EQ(shop->getNumberOfPopUp_BuyEquipmentConfirmation(), 0);

  clickAt(*item(1));
  clickAt(*item(1));  // a double click, or a click through the question
  // A direct call for another item must not replace the open question either, which is why the
  // question still belongs to item 1 below.
  shop->onClickEquipment(2);
  ASSERT_EQ(shop->getNumberOfPopUp_BuyEquipmentConfirmation(), 1);
  EXPECT_EQ(shop->getPopUp_BuyEquipmentConfirmation()->getIdEquipment(), 1);
  EXPECT_EQ(sounds.count("drip"), 1);
}

TEST_F(EquipmentShopTest, RedrawsDoNotStackListeners) {
  state().setUserMoney(100000);
  open();
  // If each redraw added its listeners anew, the single click below would sound several times.
  for (int i = 0; i < 3; ++i) shop->updateShopAppearance();
  shop->onClickShop_btn();
  clickAt(*item(3));
  EXPECT_EQ(sounds.count("drip"), 2);  // the switch, then one for the click
  EXPECT_EQ(shop->getNumberOfPopUp_BuyEquipmentConfirmation(), 1);
}

TEST_F(EquipmentShopTest, PanelsSlideAndBadgesShowTheEngine) {
  achievements->setIsAchievementCompleted(4);
  open();
  // Frame 1 shows a completed achievement and frame 2 an open one.
  EXPECT_EQ(badge(4)->currentFrame(), 1);
  EXPECT_EQ(badge(5)->currentFrame(), 2);
  // The shop is already open at this point, so the badge can only change through the redraw that
  // the button triggers.
  achievements->setIsAchievementCompleted(5);
  shop->onClickAchievement_btn();
  EXPECT_EQ(badge(5)->currentFrame(), 1);  // the redraw does not wait for the slide
  // Long enough for the slide to finish, so the positions below are end positions. Both panels
  // travel 800 in the same direction.
  host.seconds(0.6);
  EXPECT_DOUBLE_EQ(panel()->x(), -800);
  EXPECT_DOUBLE_EQ(rack()->x(), 0);
  shop->onClickShop_btn();
  host.seconds(0.6);
  EXPECT_DOUBLE_EQ(panel()->x(), 0);
  EXPECT_DOUBLE_EQ(rack()->x(), 800);
}

TEST_F(EquipmentShopTest, TooltipsStandBesideTheirBadges) {
  open();
  struct Case {
    int badge;
    double dx, dy;
  };
  // The offsets depend on the badge's place in its row. Badges 1 and 7 push the tooltip 50 to the
  // right, 6 and 12 push it 50 to the left, and 3 and 10 leave x alone. The cases from 7 on also
  // lift it by 250.
  const Case cases[] = {{1, 50, 0}, {3, 0, 0}, {6, -50, 0}, {7, 50, -250}, {10, 0, -250}, {12, -50, -250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.badge);
    shop->onBadgeOver(c.badge);
    auto tip = shop->getPopUp_AchievementInfo();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getIdAchievement(), c.badge);
    // The position is cut to a whole number after the offset is added, so a fraction in the
    // badge's position does not reach the tooltip.
    EXPECT_DOUBLE_EQ(tip->x(), std::trunc(badge(c.badge)->x() + c.dx));
    EXPECT_DOUBLE_EQ(tip->y(), std::trunc(badge(c.badge)->y() + c.dy));
    EXPECT_EQ(text(*tip, "achievementName_txt"), DatabaseAchievement::getInstance().getName(c.badge));
    EXPECT_EQ(text(*tip, "details_txt"), DatabaseAchievement::getInstance().getDescription(c.badge));
    shop->onBadgeOut();
    EXPECT_EQ(shop->getNumberOfPopUp_AchievementInfo(), 0);
  }
  shop->onBadgeOut();  // none open: nothing happens
  EXPECT_EQ(shop->getNumberOfPopUp_AchievementInfo(), 0);
}

TEST_F(EquipmentShopTest, TheTooltipNeverTakesThePointerFromItsBadge) {
  open();
  shop->onClickAchievement_btn();
  host.seconds(0.6);
  moveTo(*badge(2));
  ASSERT_EQ(shop->getNumberOfPopUp_AchievementInfo(), 1);
  // Still on the badge, under the tooltip's top edge.
  const double x = badge(2)->x() + 2, y = badge(2)->y() + 34;
  // The badge must still be the target where the tooltip overlaps it. If the tooltip took the
  // pointer, the badge would see it leave and close the tooltip, which would then open again, over
  // and over.
  ASSERT_EQ(host.stage().targetAt(x, y)->name(), "achievement2_mc") << "the badge reaches below the tooltip's edge";
  host.pointerMove(x, y);
  // Lets two frames pass, so that a tooltip closing with a delay would be noticed too.
  host.tick(2);
  EXPECT_EQ(shop->getNumberOfPopUp_AchievementInfo(), 1);
  host.pointerMove(5, 470);
  EXPECT_EQ(shop->getNumberOfPopUp_AchievementInfo(), 0);
}

TEST_F(EquipmentShopTest, CloseAsksToLeaveAndRemoveClosesEverything) {
  // 100 gold covers the price of 50, so the late click further down cannot fail for lack of money.
  state().setUserMoney(100);
  open();
  clickAt(*shop->find<rt::DisplayObject>("close_btn"));
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(removes, 0);  // the shell removes it

  shop->onClickEquipment(1);
  shop->onBadgeOver(2);
  // Keeps the question alive after the shop has dropped it, so that it can still receive a click.
  auto question = shop->getPopUp_BuyEquipmentConfirmation();
  shop->remove();
  EXPECT_EQ(removes, 1);
  EXPECT_EQ(shop->getNumberOfPopUp_BuyEquipmentConfirmation(), 0);
  EXPECT_EQ(shop->getNumberOfPopUp_AchievementInfo(), 0);
  // Counting the children shows that both popups have left the display list and not merely the
  // shop's own counters.
  EXPECT_EQ(shop->numChildren(), 3);  // the two panels and the close button
  question->onClickYes_btn();  // a click that arrives late
  EXPECT_EQ(Table::getInstance().getIdEquipmentStatus(1), Table::UNBOUGHT);
  // Once removed, the shop opens no new popups, even when its handlers are called directly.
  shop->onClickEquipment(1);
  shop->onBadgeOver(1);
  EXPECT_EQ(shop->getNumberOfPopUp_BuyEquipmentConfirmation(), 0);
  EXPECT_EQ(shop->getNumberOfPopUp_AchievementInfo(), 0);
}

TEST_F(EquipmentShopTest, ShowAndHide) {
  open();
  shop->hide();
  EXPECT_FALSE(shop->visible());
  // Hiding also moves the shop away to x 5000, so show has to restore both the visibility and the
  // position.
  EXPECT_DOUBLE_EQ(shop->x(), 5000);
  shop->show();
  EXPECT_TRUE(shop->visible());
  EXPECT_DOUBLE_EQ(shop->x(), 0);
}

}  // namespace
