// The stand pop-up through the park: opening on the goods tab with its slide,
// one pop-up at a time, the tabs, the close button's slide and a removal that
// runs once, the stand's arrow hidden by every road out, the stand-body tab's
// value, sale and trade-in, and refreshes that reach a closed pop-up.
#include <gtest/gtest.h>

#include "StandPopUpFixture.hpp"
#include "assets/market/ParkPeople.hpp"
#include "game/market/PopUp_BuyANewStand.hpp"
#include "game/market/SellerOfStand.hpp"
#include "game/market/StandEvent.hpp"
#include "support/StageFit.hpp"

namespace {

constexpr int BLUE_GILL_INDEX = 2;  // catch counters are kept by fish id - 1

TEST_F(StandPopUpTest, AStandClickSlidesInItsPopUpOnTheGoodsTab) {
  click(*stand);
  ASSERT_EQ(s.park->getNumberOfPopUp_StandManagement(), 1);
  auto p = s.park->getPopUp_StandManagement();
  EXPECT_EQ(p->getStandReference(), stand);
  EXPECT_EQ(p->parent(), s.park.get());
  EXPECT_EQ(s.park->getChildIndex(p.get()), s.park->numChildren() - 1) << "on top of the park";
  EXPECT_DOUBLE_EQ(p->y(), 300);
  s.seconds(0.31);
  EXPECT_NEAR(p->y(), 0, 1e-9);
  EXPECT_EQ(p->manageStandBtn_mc[1]->currentFrame(), 2);
  EXPECT_EQ(p->manageStandBtn_mc[2]->currentFrame(), 1);
  EXPECT_TRUE(p->goodsBoxManager_mc->visible());
  EXPECT_FALSE(p->standBodyManager_mc->visible());
  EXPECT_FALSE(p->circleButtonBlocker1_mc->visible());
  EXPECT_TRUE(stand->isChoosenArrowShown());
  EXPECT_EQ(PopUp_StandManagement::getInstance(), p);
  // The seller wears the stand's head and colours.
  EXPECT_EQ(p->seller_mc->getChild<rt::MovieClip>("head_mc")->currentFrame(), stand->getIdHeadSeller());
  EXPECT_EQ(p->seller_mc->getChild<rt::MovieClip>("shirt_mc")->currentFrame(), Stand::ID_COLOUR_GREEN);
  EXPECT_EQ(p->seller_mc->getChild<rt::MovieClip>("apron_mc")->currentFrame(), Stand::ID_COLOUR_GREEN);
}

TEST_F(StandPopUpTest, AnotherStandsClickReplacesThePopUpAtOnceAndMovesTheArrow) {
  s.park->attachStandFromPanel(1, 5);
  auto second = s.park->getStandOnSlot(5);
  auto first = openStandPopUp();
  click(*second);
  EXPECT_TRUE(first->isRemoved()) << "removed without a slide";
  EXPECT_EQ(first->parent(), nullptr);
  ASSERT_EQ(s.park->getNumberOfPopUp_StandManagement(), 1);
  EXPECT_EQ(s.park->getPopUp_StandManagement()->getStandReference(), second);
  EXPECT_FALSE(stand->isChoosenArrowShown());
  EXPECT_TRUE(second->isChoosenArrowShown());
  click(*second);  // the same stand again: a new pop-up too
  EXPECT_EQ(s.park->getNumberOfPopUp_StandManagement(), 1);
  EXPECT_TRUE(second->isChoosenArrowShown());
}

TEST_F(StandPopUpTest, TabsSwitchTheContentAndEveryOpeningStartsOnGoods) {
  auto p = openStandPopUp();
  const int drips = sounds.count("drip");
  click(*p->manageStandBtn_mc[2]);
  EXPECT_EQ(p->getIdManageStand(), PopUp_StandManagement::ID_MANAGE_STAND_BODY);
  EXPECT_EQ(p->manageStandBtn_mc[1]->currentFrame(), 1);
  EXPECT_EQ(p->manageStandBtn_mc[2]->currentFrame(), 2);
  EXPECT_FALSE(p->goodsBoxManager_mc->visible());
  EXPECT_TRUE(p->standBodyManager_mc->visible());
  click(*p->manageStandBtn_mc[2]);  // the chosen tab: a drip and nothing else
  EXPECT_EQ(sounds.count("drip") - drips, 2);
  EXPECT_TRUE(p->standBodyManager_mc->visible());
  click(*p->close_btn);
  s.seconds(0.4);
  auto again = openStandPopUp();
  EXPECT_EQ(again->getIdManageStand(), PopUp_StandManagement::ID_MANAGE_STAND_GOODS);
  EXPECT_TRUE(again->goodsBoxManager_mc->visible());
}

// Once slid in, the whole panel is in view on either tab: its border and
// corners, the seller's stall down to its foot, and the seller in any head.
TEST_F(StandPopUpTest, ThePanelAndItsSellerLieInsideThePicture) {
  auto p = openStandPopUp();
  ASSERT_NEAR(p->y(), 0, 1e-9);
  for (int tab : {PopUp_StandManagement::ID_MANAGE_STAND_GOODS, PopUp_StandManagement::ID_MANAGE_STAND_BODY}) {
    SCOPED_TRACE(tab);
    click(*p->manageStandBtn_mc[tab]);
    ASSERT_EQ(p->getIdManageStand(), tab);
    EXPECT_EQ(stagefit::overflow(*p), "");
  }
  for (int head = 1; head <= static_cast<int>(art::park::SELLER_HEADS.size()); ++head) {
    p->seller_mc->showAppearance(head, Stand::ID_COLOUR_GREEN, Stand::ID_COLOUR_GREEN);
    EXPECT_EQ(stagefit::overflow(*p->seller_mc), "") << "head " << head;
  }
}

TEST_F(StandPopUpTest, CloseHidesTheArrowAtTheClickThenSlidesDownAndGoesOnce) {
  auto p = openStandPopUp();
  int removes = 0;
  p->addEventListener(PopUp_StandManagement::EVENT_REMOVE, [&](rt::Event&) { ++removes; });
  click(*p->close_btn);
  EXPECT_FALSE(stand->isChoosenArrowShown());
  click(*p->close_btn);  // pressed again while it slides
  p->removeUsingTween();
  s.seconds(0.15);
  EXPECT_GT(p->y(), 0);
  EXPECT_LT(p->y(), 300);
  EXPECT_EQ(s.park->getNumberOfPopUp_StandManagement(), 1);
  s.seconds(0.2);
  EXPECT_EQ(removes, 1);
  EXPECT_EQ(s.park->getNumberOfPopUp_StandManagement(), 0);
  EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(StandPopUpTest, ASlidingPopUpNeverTakesItsSuccessorOffThePark) {
  s.park->attachStandFromPanel(1, 5);  // above the board: clickable while it shows
  auto upper = s.park->getStandOnSlot(5);
  auto p = openStandPopUp();
  click(*p->close_btn);
  click(*upper);  // a new pop-up while the old one slides out
  s.seconds(1);
  ASSERT_EQ(s.park->getNumberOfPopUp_StandManagement(), 1);
  auto now = s.park->getPopUp_StandManagement();
  EXPECT_NE(now, p);
  EXPECT_FALSE(now->isRemoved());
  EXPECT_EQ(now->parent(), s.park.get());
  EXPECT_TRUE(upper->isChoosenArrowShown());
  EXPECT_FALSE(stand->isChoosenArrowShown());
}

TEST_F(StandPopUpTest, TheArrowHidesByEveryRoadTheStandPopUpGoes) {
  // The park's close button.
  openStandPopUp();
  click(*s.park->find<rt::DisplayObject>("close_btn"));
  EXPECT_EQ(s.park->getNumberOfPopUp_StandManagement(), 0);
  EXPECT_FALSE(stand->isChoosenArrowShown());
  s.park->show();
  // The park's removal.
  openStandPopUp();
  ASSERT_TRUE(stand->isChoosenArrowShown());
  auto keep = stand;
  s.park->remove();
  EXPECT_FALSE(keep->isChoosenArrowShown());
  EXPECT_EQ(s.park->getNumberOfPopUp_StandManagement(), 0);
}

TEST_F(StandPopUpTest, TheStandBodyShowsHalfTheStandPrice) {
  auto p = openStandPopUp();
  click(*p->manageStandBtn_mc[2]);
  EXPECT_EQ(text(p->standBodyManager_mc->currentStandValue_txt), "750");
  EXPECT_EQ(p->standBodyManager_mc->getStandReference(), stand);
}

TEST_F(StandPopUpTest, SellIsIgnoredWhileServingAndThenSellsAtOnce) {
  stand->setNumberOfGoodsStock(1, 3);
  stand->updateFormulaAndStartNewCountingDown();
  state().setUserMoney(100);
  const int income = state().getTotalIncomeEachDay(today());
  auto p = openStandPopUp();
  click(*p->manageStandBtn_mc[2]);
  auto body = p->standBodyManager_mc;
  ASSERT_TRUE(stand->startTradingProcess());
  const int drips = sounds.count("drip");
  click(*body->sell_btn);
  EXPECT_EQ(sounds.count("drip"), drips) << "no sound while the stand serves";
  EXPECT_EQ(s.park->getNumberOfStand(), 1);
  s.seconds(1.2);  // the sale is over
  click(*body->sell_btn);
  EXPECT_EQ(s.park->getNumberOfStand(), 0);
  EXPECT_TRUE(stand->isRemoved());
  EXPECT_TRUE(p->isRemoved());
  EXPECT_FALSE(stand->isChoosenArrowShown());
  EXPECT_DOUBLE_EQ(state().getUserMoney(), 100 + 750);
  EXPECT_EQ(state().getTotalIncomeEachDay(today()) - income, 750);
  EXPECT_TRUE(s.park->isSlotMarkerActive(3));
}

TEST_F(StandPopUpTest, SellingClosesTheStandsStockPopUpsSoTheirOkMovesNothing) {
  state().setUserMoney(500);
  state().addOwnedFishAmount(3, 6);
  s.park->attachStandFromPanel(1, 1);
  auto other = s.park->getStandOnSlot(1);
  auto stock = openStockManager(1);
  stock->onClickAddTicketPrice_btn();
  ASSERT_EQ(stock->getFishAmount(), 1);
  // A stock pop-up of another stand stays (the veil keeps the player from
  // this; the park must still get it right).
  s.park->dispatchEvent(StandEvent(GoodsBox::EVENT_MANAGE_STOCK, other, {1}));
  auto otherStock = s.park->getPopUp_ManageStock(1);
  ASSERT_TRUE(otherStock);
  s.park->getPopUp_StandManagement()->standBodyManager_mc->onClickSell_btn();
  EXPECT_TRUE(stock->isRemoved());
  EXPECT_FALSE(otherStock->isRemoved());
  EXPECT_EQ(s.park->getNumberOfPopUp_ManageStock(), 1);
  stock->onClickOk_btn();  // a late OK on the closed pop-up
  EXPECT_EQ(state().getOwnedFishAmount(3), 6);
  EXPECT_DOUBLE_EQ(state().getUserMoney(), 500 + 750);
}

TEST_F(StandPopUpTest, TradeInOpensTheTradeInPopUpAlsoWhileServingAndItsOkClosesThePopUps) {
  DatabaseFish::getInstance().arrayOfNumberOfFishCatched->set(BLUE_GILL_INDEX, 1);  // lake stands open
  state().addOwnedFishAmount(3, 2);
  stand->setNumberOfGoodsStock(1, 3);
  stand->updateFormulaAndStartNewCountingDown();
  auto p = openStandPopUp();
  auto stock = openStockManager(1);
  click(*stock->close_btn);
  click(*p->manageStandBtn_mc[2]);
  ASSERT_TRUE(stand->startTradingProcess());
  const int drips = sounds.count("drip");
  click(*p->standBodyManager_mc->tradeIn_btn);
  EXPECT_EQ(sounds.count("drip") - drips, 1);
  ASSERT_EQ(s.park->getNumberOfPopUp_BuyANewStand(), 1) << "also while the stand serves";
  auto tradeIn = s.park->getPopUp_BuyANewStand();
  EXPECT_EQ(tradeIn->getIdBusinessModel(), PopUp_BuyANewStand::ID_BUSINESS_MODEL_BUYING_TRADE_IN_A_STAND);
  EXPECT_FALSE(p->isRemoved()) << "the stand pop-up stays beneath";
  s.seconds(1.1);
  click(*tradeIn->ok_btn);
  EXPECT_TRUE(p->isRemoved());
  EXPECT_EQ(s.park->getNumberOfPopUp_StandManagement(), 0);
  EXPECT_FALSE(stand->isChoosenArrowShown());
  EXPECT_TRUE(stand->isRemoved());
  ASSERT_TRUE(s.park->getStandOnSlot(3));
  EXPECT_NE(s.park->getStandOnSlot(3), stand);
}

TEST_F(StandPopUpTest, ARefreshThatReachesAClosedPopUpChangesNothing) {
  stand->setNumberOfGoodsStock(1, 4);
  auto p = openStandPopUp();
  auto b = p->getGoodsBox(1);
  ASSERT_EQ(text(b->sold_txt), "STOCK : 4");
  p->remove();
  stand->setNumberOfGoodsStock(1, 9);
  p->updateAppearanceAllGoodsBoxes();
  EXPECT_EQ(text(b->sold_txt), "STOCK : 4");
  EXPECT_FALSE(b->manageStock_btn->enabled());
  p.reset();
  b.reset();
  s.tick(2);
  EXPECT_EQ(PopUp_StandManagement::getInstance(), nullptr) << "a pop-up that is gone is not handed out";
  stand->setNumberOfGoodsStock(1, 2);  // a refresh with nobody left to hear it
}

}  // namespace
