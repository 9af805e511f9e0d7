// The buy-a-stand pop-up and the park's buy and trade-in: what each type shows
// by catches and gold, paging, the results of buying and trading in, and the
// roads that must buy nothing (a second tap, a stale pop-up, a taken slot, a
// locked type, gold gone before the tap), and a trade-in during a sale, which
// books nothing.
#include <gtest/gtest.h>

#include <string>

#include "ParkFixture.hpp"
#include "game/core/QVEvent.hpp"
#include "game/database/DatabaseCustomerPathNodes.hpp"
#include "game/market/NPCZEL.hpp"
#include "game/market/PopUp_BuyANewStand.hpp"

namespace {

constexpr int BUY = PopUp_BuyANewStand::ID_BUSINESS_MODEL_BUYING_A_NEW_STAND;
constexpr int TRADE_IN = PopUp_BuyANewStand::ID_BUSINESS_MODEL_BUYING_TRADE_IN_A_STAND;

// One fish caught in each listed water (1 lake .. 4 ocean).
void catchIn(std::initializer_list<int> waters) {
  auto& fish = DatabaseFish::getInstance();
  for (int w : waters) fish.arrayOfNumberOfFishCatched->set(DatabaseFish::ARRAY_OF_FISH_IN_ENVIRONMENT[w - 1][0] - 1, 1);
}

bool tap(ParkStage& s, const rt::DisplayObject& o) {
  if (!o.visible()) return false;
  rt::Rect r = o.getBounds(nullptr);
  if (r.isEmpty()) return false;
  s.stage->click(r.x + r.width / 2, r.y + r.height / 2);
  return true;
}

std::shared_ptr<PopUp_BuyANewStand> openAlone(ParkStage& s, int mode) {
  auto p = std::make_shared<PopUp_BuyANewStand>(mode);
  s.stage->addChild(p);
  s.seconds(1);
  return p;
}

// Taps the free marker of a slot; the pop-up it opens, slid in.
std::shared_ptr<PopUp_BuyANewStand> tapMarker(ParkStage& s, EnviroZEL& park, int slot) {
  tap(s, *park.getSlotMarker(slot));
  s.seconds(1);
  return park.getPopUp_BuyANewStand(0);
}

TEST(PopUp_BuyANewStandTest, LockAndPriceTextsByCatchesAndGold) {
  struct Case {
    int mode, type;
    bool caught;
    double money;
    const char* message2;
    bool buy, ok, lock;
  } cases[] = {
      {BUY, 1, true, 1500, "Lake Fish Stand", true, false, false},
      {BUY, 1, true, 1499, "YOUR MONEY IS INSUFFICIENT!", false, false, false},
      {BUY, 2, false, 99999, "YOU MUST HAVE AT LEAST ONE River Fish\nTO BUY THIS STAND!", false, false, true},
      {BUY, 3, true, 0, "YOUR MONEY IS INSUFFICIENT!", false, false, false},
      {BUY, 3, false, 0, "YOU MUST HAVE AT LEAST ONE Sea Fish\nTO BUY THIS STAND!", false, false, true},
      {BUY, 4, true, 1500.5, "Ocean Fish Stand", true, false, false},
      {TRADE_IN, 2, true, 0, "River Fish Stand", false, true, false},
      {TRADE_IN, 3, false, 0, "YOU MUST HAVE AT LEAST ONE Sea Fish\nTO BUY THIS STAND!", false, false, true},
      {TRADE_IN, 4, true, 99999, "Ocean Fish Stand", false, true, false},
  };
  for (const auto& c : cases) {
    ParkStage s;
    if (c.caught) catchIn({c.type});
    s.state().setUserMoney(c.money);
    auto p = openAlone(s, c.mode);
    for (int t = 1; t < c.type; ++t) p->onClickNext_btn();
    const std::string where = std::to_string(c.mode) + "/" + std::to_string(c.type) + "/" + std::to_string(c.money);
    EXPECT_EQ(p->getIdStandChoosen(), c.type) << where;
    EXPECT_EQ(p->stand_mc->currentFrame(), c.type) << where;
    EXPECT_EQ(p->message2_txt->text(), c.message2) << where;
    EXPECT_EQ(p->buy_btn->visible(), c.buy) << where;
    EXPECT_EQ(p->ok_btn->visible(), c.ok) << where;
    EXPECT_EQ(p->locker_mc->visible(), c.lock) << where;
    EXPECT_EQ(p->message1_txt->text(), c.mode == BUY ? "DO YOU WANT TO BUY A STAND\nFOR 1,500 GOLD?"
                                                     : "FEEL FREE TO CHOOSE WHICH STAND YOU WANT TO TRADE IN..")
        << where;
  }
}

TEST(PopUp_BuyANewStandTest, PagingWrapsWithinTheFourTypesAndShowsEachTypesSeller) {
  ParkStage s;
  catchIn({1, 3});
  auto p = openAlone(s, TRADE_IN);
  EXPECT_EQ(p->getIdStandChoosen(), 1);
  const char* keys = "<<<<<>>>>>>>>>";
  const int expected[] = {4, 3, 2, 1, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1};
  for (int i = 0; keys[i]; ++i) {
    ASSERT_TRUE(tap(s, keys[i] == '<' ? *p->prev_btn : *p->next_btn));
    const int t = p->getIdStandChoosen();
    ASSERT_EQ(t, expected[i]) << "tap " << i;
    // Locked, open, locked...: the OK button follows every page.
    EXPECT_EQ(p->ok_btn->visible(), t == 1 || t == 3) << "tap " << i;
    auto seller = p->stand_mc->find<rt::MovieClip>("seller_mc");
    ASSERT_TRUE(seller);
    EXPECT_EQ(seller->find<rt::MovieClip>("shirt_mc")->currentFrame(), Stand::arrayOfSellerIdColorShirt[t - 1]);
    EXPECT_EQ(seller->find<rt::MovieClip>("apron_mc")->currentFrame(), Stand::arrayOfSellerIdColorShirt[t - 1]);
    EXPECT_EQ(seller->find<rt::MovieClip>("head_mc")->currentFrame(), 1);
  }
  for (auto [set, got] : {std::pair{0, 4}, {5, 1}, {-3, 1}, {9, 1}, {-100, 4}, {3, 3}}) {
    p->setIdStandChoosen(set);
    EXPECT_EQ(p->getIdStandChoosen(), got) << set;
  }
}

TEST(PopUp_BuyANewStandTest, BuyAndTradeInResults) {
  struct Case {
    const char* what;
    int mode;
    double money;
    int type;
    double moneyAfter, expenseAfter;
    int stands, typeOnSlot;  // slot 2 for a buy, slot 3 (the first stand) for a trade-in
    bool marker2Free;
  } cases[] = {
      {"buy with exactly the price", BUY, 1500, 1, 0, 1500, 2, 1, false},
      {"buy with more", BUY, 4000, 2, 2500, 1500, 2, 2, false},
      {"buy short of one gold", BUY, 1499, 1, 1499, 0, 1, 0, true},
      {"buy of a locked type", BUY, 9000, 4, 9000, 0, 1, 0, true},
      {"trade-in with no gold", TRADE_IN, 0, 2, 0, 0, 1, 2, true},
      {"trade-in for the same type", TRADE_IN, 300, 1, 300, 0, 1, 1, true},
      {"trade-in for a locked type", TRADE_IN, 300, 4, 300, 0, 1, 1, true},
  };
  for (const auto& c : cases) {
    ParkStage s;
    catchIn({1, 2, 3});
    auto& park = s.openPark(10);
    park.attachStandFromPanel(1, 3);
    auto first = park.getStandOnSlot(3);
    first->setNumberOfGoodsStock(2, 9);
    s.state().setUserMoney(c.money);
    std::shared_ptr<PopUp_BuyANewStand> p;
    if (c.mode == BUY) {
      p = tapMarker(s, park, 2);
    } else {
      park.onTradeInAStand(first);
      s.seconds(1);
      p = park.getPopUp_BuyANewStand(0);
    }
    ASSERT_TRUE(p) << c.what;
    p->setIdStandChoosen(c.type);
    p->updateAppearance();
    // The button a player would tap, or the event itself when none shows (any road).
    auto button = c.mode == BUY ? p->buy_btn : p->ok_btn;
    if (!tap(s, *button))
      p->dispatchEvent(QVEvent(c.mode == BUY ? PopUp_BuyANewStand::EVENT_BUY_A_NEW_STAND
                                             : PopUp_BuyANewStand::EVENT_TRADE_IN_A_STAND_CONFIRMED,
                               c.mode == TRADE_IN, false, {c.type}));
    s.seconds(0.6);
    EXPECT_EQ(park.getNumberOfPopUp_BuyANewStand(), 0) << c.what;
    EXPECT_DOUBLE_EQ(s.state().getUserMoney(), c.moneyAfter) << c.what;
    EXPECT_EQ(s.state().getTotalExpenseEachDay(1), c.expenseAfter) << c.what;
    EXPECT_EQ(park.getNumberOfStand(), c.stands) << c.what;
    EXPECT_EQ(s.state().getNumberOfStand(), c.stands) << c.what;
    EXPECT_EQ(park.isSlotMarkerActive(2), c.marker2Free) << c.what;
    EXPECT_FALSE(park.isSlotMarkerActive(3)) << c.what;
    const int slot = c.mode == BUY ? 2 : 3;
    auto now = park.getStandOnSlot(slot);
    EXPECT_EQ(now ? now->getIdTypeStand() : 0, c.typeOnSlot) << c.what;
    if (c.mode == TRADE_IN && c.what == std::string("trade-in for the same type")) {
      EXPECT_NE(now, first) << "a new stand, even of the same type";
      EXPECT_TRUE(now->isAllGoodsStockEmptyOrAllSold()) << "the old stand's stock went with it";
    }
  }
}

TEST(PopUp_BuyANewStandTest, OnePopUpAtATimeEachWithItsOwnSlot) {
  ParkStage s;
  catchIn({1});
  auto& park = s.openPark(10);
  s.state().setUserMoney(5000);
  auto first = tapMarker(s, park, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getIdStandPosition(), 1);
  // A second marker while one is open (by any road): the first goes, the new one carries its slot.
  park.getSlotMarker(4)->dispatchEvent(rt::Event("click", true));
  EXPECT_EQ(park.getNumberOfPopUp_BuyANewStand(), 1);
  auto second = park.getPopUp_BuyANewStand(0);
  EXPECT_EQ(second->getIdStandPosition(), 4);
  EXPECT_TRUE(first->isRemoved());
  EXPECT_EQ(first->parent(), nullptr);
  // The stale pop-up's buy reaches nothing.
  first->dispatchEvent(QVEvent(PopUp_BuyANewStand::EVENT_BUY_A_NEW_STAND, false, false, {1}));
  EXPECT_EQ(park.getNumberOfStand(), 0);
  s.seconds(1);
  const double before = s.state().getUserMoney();  // no ticket comes within 20 s at price 10
  // Two taps on buy, a third while it slides, and the event again: one stand, one charge.
  ASSERT_TRUE(tap(s, *second->buy_btn));
  tap(s, *second->buy_btn);
  second->onClickBuy_btn();
  s.tick(3);
  second->dispatchEvent(QVEvent(PopUp_BuyANewStand::EVENT_BUY_A_NEW_STAND, false, false, {1}));
  park.onBuyANewStand(1);
  s.seconds(0.6);
  EXPECT_EQ(park.getNumberOfStand(), 1);
  ASSERT_TRUE(park.getStandOnSlot(4));
  EXPECT_FALSE(park.getStandOnSlot(1));
  EXPECT_DOUBLE_EQ(s.state().getUserMoney(), before - 1500);
  EXPECT_EQ(s.state().getTotalExpenseEachDay(1), 1500);
  EXPECT_EQ(park.getNumberOfPopUp_BuyANewStand(), 0);
}

TEST(PopUp_BuyANewStandTest, SlotTakenOrGoldGoneBeforeTheTapBuysNothing) {
  ParkStage s;
  catchIn({1});
  auto& park = s.openPark(10);
  s.state().setUserMoney(1500);
  auto p = tapMarker(s, park, 2);
  ASSERT_TRUE(p->buy_btn->visible());
  // The gold goes after the button showed: the tap tests it again.
  s.state().setUserMoney(1200);
  p->onClickBuy_btn();
  EXPECT_EQ(park.getNumberOfStand(), 0);
  EXPECT_EQ(p->message2_txt->text(), "YOUR MONEY IS INSUFFICIENT!");
  EXPECT_FALSE(p->buy_btn->visible());
  EXPECT_FALSE(p->hasAnswered());
  // The park tests it too, whatever the pop-up sent.
  p->dispatchEvent(QVEvent(PopUp_BuyANewStand::EVENT_BUY_A_NEW_STAND, false, false, {1}));
  EXPECT_EQ(park.getNumberOfStand(), 0);
  EXPECT_DOUBLE_EQ(s.state().getUserMoney(), 1200);
  // A slot taken meanwhile by another road is refused.
  s.seconds(0.6);
  s.state().setUserMoney(5000);
  p = tapMarker(s, park, 2);
  park.attachStandFromPanel(1, 2);
  const double before = s.state().getUserMoney();
  p->onClickBuy_btn();
  EXPECT_EQ(park.getNumberOfStand(), 1);
  EXPECT_DOUBLE_EQ(s.state().getUserMoney(), before);
  EXPECT_EQ(s.state().getTotalExpenseEachDay(1), 0);
}

TEST(PopUp_BuyANewStandTest, ATicketThatBringsTheGoldToThePriceBringsTheButtonBack) {
  ParkStage s;
  ParkStage::catchEverything();  // popularity 95: a visitor comes at once
  s.state().setUserMoney(1499);
  s.state().setTicketPrice(1);
  auto& park = s.openPark(1);
  s.state().setUserMoney(1499);
  auto p = tapMarker(s, park, 5);
  // Wait for the gold to reach the price through a ticket.
  for (int i = 0; i < 300 && s.state().getUserMoney() < 1500; ++i) {
    if (i == 0) {
      s.state().setUserMoney(1499);
      park.updateUserMoney_txt();
      EXPECT_EQ(p->message2_txt->text(), "YOUR MONEY IS INSUFFICIENT!");
      EXPECT_FALSE(p->buy_btn->visible());
    }
    s.tick(1);
  }
  ASSERT_GE(s.state().getUserMoney(), 1500);
  EXPECT_TRUE(p->buy_btn->visible());
  EXPECT_EQ(p->message2_txt->text(), "Lake Fish Stand");
}

TEST(PopUp_BuyANewStandTest, ALockedTypeIsBoughtByNoRoad) {
  ParkStage s;
  catchIn({1});
  auto& park = s.openPark(10);
  park.attachStandFromPanel(1, 3);
  s.state().setUserMoney(9000);
  auto p = tapMarker(s, park, 1);
  p->setIdStandChoosen(2);
  p->onClickBuy_btn();  // the button is hidden, the call is refused too
  EXPECT_FALSE(p->hasAnswered());
  p->dispatchEvent(QVEvent(PopUp_BuyANewStand::EVENT_BUY_A_NEW_STAND, false, false, {2}));
  p->dispatchEvent(QVEvent(PopUp_BuyANewStand::EVENT_BUY_A_NEW_STAND, false, false, {7}));
  EXPECT_EQ(park.getNumberOfStand(), 1);
  s.seconds(0.6);
  park.onTradeInAStand(park.getStandOnSlot(3));
  auto t = park.getPopUp_BuyANewStand(0);
  t->setIdStandChoosen(4);
  t->updateAppearance();
  t->onClickOk_btn();
  EXPECT_FALSE(t->hasAnswered());
  park.dispatchEvent(QVEvent(EnviroZEL::EVENT_TRADE_IN_A_STAND_CONFIRMED, true, false, {4}));
  EXPECT_EQ(park.getStandOnSlot(3)->getIdTypeStand(), 1);
  EXPECT_DOUBLE_EQ(s.state().getUserMoney(), 9000);
}

// A park whose stand pop-ups the test can watch: it records, at the moment the
// park closes them, whether the stand being traded in is still there.
class WatchedPark : public EnviroZEL {
 public:
  std::shared_ptr<Stand> watched;
  std::vector<bool> standPresentAtClose;

 protected:
  void removeAllPopUp_StandManagements() override {
    EnviroZEL::removeAllPopUp_StandManagements();
    if (watched) standPresentAtClose.push_back(getStandOnSlot(watched->getIdStandPositionInItsEnviro()) == watched);
  }
};

TEST(PopUp_BuyANewStandTest, TradeInDuringASaleBooksNothingAndClosesPopUpsFirst) {
  ParkStage s;
  catchIn({1, 2});
  s.state().setTicketPrice(10);
  auto park = std::make_shared<WatchedPark>();
  s.park = park;
  s.stage->addChild(park);
  s.tick(1);
  park->removeAllCustomers();
  park->attachStandFromPanel(1, 3);
  auto stand = park->getStandOnSlot(3);
  for (int k = 1; k <= 5; ++k) stand->setNumberOfGoodsStock(k, 50);
  stand->updateFormulaAndStartNewCountingDown();
  s.seconds(1);
  // A visitor arriving at the stand's node is served.
  const auto& paths = DatabaseCustomerPathNodes::getInstance();
  const int node = paths.getIdNodeOfStand(1, 3);
  park->attachCustomer(paths.getXOfNode(1, node), paths.getYOfNode(1, node), 4);
  auto v = park->getCustomer(park->getNumberOfCustomer() - 1);
  v->setIdNodeNow(node);
  v->dispatchEvent(rt::Event(NPCZEL::EVENT_REACH_NODE_POSITION, true));
  ASSERT_TRUE(stand->isOnTradingProcess());
  const int fish = stand->getIdGoodsInDatabaseOfTheJustBoughtGoods();
  const double money = s.state().getUserMoney();
  const int purse = v->getMoney();
  park->watched = stand;
  park->onTradeInAStand(stand);
  s.tick(10);  // the sale is still under way (1.125 s)
  auto p = park->getPopUp_BuyANewStand(0);
  ASSERT_TRUE(p);
  p->setX(0);  // no need to wait for the whole slide
  p->setIdStandChoosen(2);
  p->updateAppearance();
  // The trade-in comes this long after the watchdog was armed.
  const double tradedAt = 10.0 / rt::FrameLoop::FPS;
  ASSERT_TRUE(tap(s, *p->ok_btn));
  // The old stand's sale is dropped: no money moves, nothing is booked, no coin.
  EXPECT_DOUBLE_EQ(s.state().getUserMoney(), money);
  EXPECT_EQ(s.state().getTotalFishSold(), 0);
  EXPECT_EQ(s.state().getTotalFishSoldEachType(fish), 0);
  EXPECT_EQ(s.state().getTotalItemSoldEachDay(1), 0);
  EXPECT_EQ(s.state().getTotalIncomeFromStands(), 0);
  EXPECT_EQ(v->getMoney(), purse);
  EXPECT_EQ(park->getNumberOfFlyingCoin(), 0);
  // The stand pop-ups closed while the old stand was still there; then it went.
  EXPECT_EQ(park->standPresentAtClose, std::vector<bool>{true});
  EXPECT_TRUE(stand->isRemoved());
  EXPECT_EQ(park->getStandOnSlot(3)->getIdTypeStand(), 2);
  // The visitor waits at the stand node until its watchdog, 5 s after it was armed, sends it on.
  s.seconds(5 - tradedAt - 0.05);
  EXPECT_EQ(v->getIdNodeNow(), node);
  EXPECT_EQ(v->getIdPositionStandToBuyGoods(), 3);
  s.seconds(0.1);
  EXPECT_NE(v->getIdNodeNow(), node);
  EXPECT_EQ(v->getIdPositionStandToBuyGoods(), 0);
  EXPECT_FALSE(v->isWatchdogArmed());
  EXPECT_EQ(v->getMoney(), purse);
  s.seconds(2);
  EXPECT_EQ(s.state().getTotalFishSold(), 0);
  EXPECT_DOUBLE_EQ(s.state().getUserMoney(), money);
}

}  // namespace
