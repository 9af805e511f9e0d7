// Growing the park through the real shell, park and saved game, by pointer
// taps only: a new game earns gold from visitors, buys a second stand from a
// free plot's marker, stocks it through its stand pop-up and stock manager,
// trades the first stand in for another water from its stand-body tab, and
// later buys a third. The gold, the stands, their stock and the saved game
// agree after every step, and the two quests that ask for stands complete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/core/SavedGameEnvelope.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/core/Settings.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/mainmenu/PopUp_NewGameLoadGame.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/GoodsBox.hpp"
#include "game/market/PopUp_ManageStock.hpp"
#include "game/market/PopUp_StandManagement.hpp"
#include "game/market/StandBodyManager.hpp"
#include "game/market/PopUp_BuyANewStand.hpp"
#include "game/market/Stand.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/store/LocalStore.hpp"

namespace {

class StandPurchaseScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    DatabaseKAVMap::resetInstance();
    SaveLoadManager::getInstance().clearAllSavedData();
    SaveLoadManager::getInstance().setIsGameInPlay(false);
    boot();
  }
  void TearDown() override {
    if (main) host.stage().removeChild(main.get());
  }
  void boot() {
    // A fresh program: the old park goes with the old shell (held here it would
    // keep selling, and saving, while the new one starts) and no game is in play.
    park.reset();
    SaveLoadManager::getInstance().setIsGameInPlay(false);
    if (main) host.stage().removeChild(main.get());
    main = std::make_shared<Main>();
    host.stage().addChild(main);
    host.seconds(5);
    menu = main->getMainMenuManager();
    ASSERT_TRUE(menu);
  }
  void tap(const rt::DisplayObject& o, const std::string& what) {
    ASSERT_TRUE(o.visible()) << what;
    ASSERT_TRUE(host.clickObject(o)) << what;
  }
  void tapChild(rt::Container& in, const std::string& name) {
    auto b = in.find<rt::DisplayObject>(name);
    ASSERT_TRUE(b) << name;
    tap(*b, name);
  }
  // Taps away every open tip and lets the quest banners play out, so nothing
  // covers the park.
  void clearTheView() {
    for (int i = 0; i < 5 && main->getNumberOfPopUp_TipsAndTutorial() > 0; ++i) {
      auto tip = main->getPopUp_TipsAndTutorial();
      host.seconds(1.1);
      if (auto ok = tip->ok_btn()) tap(*ok, "tip OK");
      host.seconds(0.6);
    }
    auto quests = main->getQuestManager();
    for (int i = 0; i < 40 && quests && quests->numChildren() > 0; ++i) host.seconds(1);
  }
  // The saved game as it is on disk: its gold and its stands text.
  struct Saved {
    double money = -1;
    std::string stands;
  };
  Saved saved() {
    Saved out;
    auto store = rt::LocalStore::open(SaveLoadManager::storeName(), Settings::SAVE_STORE_PATH);
    auto stored = store->get(SaveLoadManager::SAVED_FIELD);
    if (!stored) return out;
    auto payload = SavedGameEnvelope::open(*stored);
    if (!payload) return out;
    auto entries = SavedGamePayload::check(*payload);
    if (!entries) return out;  // a save that fails its checks counts as none
    out.money = std::stod((*entries)[4]);
    out.stands = (*entries)[15];
    return out;
  }
  // Gold in, gold out: what the player holds is what the books say.
  void expectLedger(const std::string& step) {
    const double earned = state.getTotalIncomeFromTickets() + state.getTotalIncomeFromStands() - incomeAtStart;
    EXPECT_DOUBLE_EQ(state.getUserMoney(), moneyAtStart + earned - spent) << step;
    EXPECT_EQ(state.getNumberOfStand(), park->getNumberOfStand()) << step;
  }
  void expectSavedStands(const std::string& step) {
    auto s = saved();
    EXPECT_EQ(s.stands, park->getAllStandsOnSingleString()) << step;
  }
  std::shared_ptr<PopUp_BuyANewStand> buyPopUp() { return park->getPopUp_BuyANewStand(0); }
  // Pages the open pop-up to a stand type with its arrows.
  void pageTo(int type) {
    auto p = buyPopUp();
    ASSERT_TRUE(p);
    for (int i = 0; i < 4 && p->getIdStandChoosen() != type; ++i) tap(*p->next_btn, "next");
    ASSERT_EQ(p->getIdStandChoosen(), type);
  }
  // Buys a stand of a type on a free slot, as a player taps it.
  void buyOn(int slot, int type) {
    tap(*park->getSlotMarker(slot), "marker");
    host.seconds(1);
    pageTo(type);
    const double price = 1500;
    const int expense = state.getTotalExpenseEachDay(state.getDay());
    tap(*buyPopUp()->buy_btn, "buy");
    spent += price;
    expectSavedStands("the purchase saved the game");
    EXPECT_DOUBLE_EQ(saved().money, state.getUserMoney()) << "the purchase saved the game";
    host.seconds(0.6);
    EXPECT_EQ(park->getNumberOfPopUp_BuyANewStand(), 0);
    EXPECT_EQ(state.getTotalExpenseEachDay(state.getDay()), expense + price);
  }

  rt::HeadlessHost host;
  std::shared_ptr<Main> main;
  std::shared_ptr<MainMenuManager> menu;
  std::shared_ptr<EnviroZEL> park;
  GlobalVariableManager& state = GlobalVariableManager::getInstance();
  double moneyAtStart = 0, incomeAtStart = 0, spent = 0;
};

TEST_F(StandPurchaseScenario, EarnBuyStockTradeInAndOwnThree) {
  // A new game from the title goes straight to the market with its first stand.
  tapChild(*menu, "play_btn");
  host.seconds(1);
  tapChild(*menu->getPopUp_NewGameLoadGame(), "newGame_btn");
  host.seconds(2.5);
  park = main->getEnviroZEL();
  ASSERT_TRUE(park && park->visible());
  ASSERT_EQ(park->getNumberOfStand(), 1);
  clearTheView();

  // Where this game stands: levels 1 to 5 done, some gold put by, and the lake
  // and the river fished (their stands open; more catches bring more visitors).
  auto quests = main->getQuestManager();
  ASSERT_TRUE(quests);
  for (int l = 1; l <= 5; ++l)
    for (int i = 1; i <= quests->getNumberOfQuestInLevel(l); ++i) quests->setIsQuestCompleted(l, i);
  state.setCurrentLevelQuest(6);
  auto& fish = DatabaseFish::getInstance();
  for (int w : {1, 2})
    for (int id : DatabaseFish::ARRAY_OF_FISH_IN_ENVIRONMENT[w - 1]) {
      fish.addFishFound(id, 3);
      state.addOwnedFishAmount(id, 30);  // kept in the live well
    }
  state.setUserMoney(1000);
  moneyAtStart = state.getUserMoney();
  incomeAtStart = state.getTotalIncomeFromTickets() + state.getTotalIncomeFromStands();
  clearTheView();  // the catches' tips

  // Short of gold, the pop-up says so and offers no buy button.
  tap(*park->getSlotMarker(2), "marker 2");
  host.seconds(1);
  ASSERT_TRUE(buyPopUp());
  EXPECT_EQ(buyPopUp()->getIdStandPosition(), 2);
  EXPECT_EQ(buyPopUp()->message2_txt->text(), "YOUR MONEY IS INSUFFICIENT!");
  EXPECT_FALSE(buyPopUp()->buy_btn->visible());
  tap(*buyPopUp()->close_btn, "close");
  host.seconds(0.6);
  EXPECT_EQ(park->getNumberOfPopUp_BuyANewStand(), 0);

  // Earn: visitors pay their tickets while the park runs.
  for (int i = 0; i < 20000 && state.getUserMoney() < 1520; ++i) host.tick();
  ASSERT_GE(state.getUserMoney(), 1520) << "the visitors' tickets brought the gold";
  expectLedger("after earning");
  clearTheView();

  // Buy a river stand on plot 2.
  buyOn(2, 2);
  ASSERT_EQ(park->getNumberOfStand(), 2);
  auto river = park->getStandOnSlot(2);
  ASSERT_TRUE(river);
  EXPECT_EQ(river->getIdTypeStand(), 2);
  EXPECT_FALSE(park->isSlotMarkerActive(2));
  EXPECT_FALSE(park->getSlotMarker(2)->visible());
  EXPECT_TRUE(quests->isQuestCompleted(6, 2)) << "buy another new stand";
  EXPECT_FALSE(quests->isQuestCompleted(8, 3));
  expectLedger("after buying");

  // Stock it through its stand pop-up and the stock manager: twenty fish of its
  // first slot from the live well, at the wholesale price, once the tickets
  // have paid for them (the manager offers no more than the gold covers).
  for (int i = 0; i < 20000 && state.getUserMoney() < 150; ++i) host.tick();
  ASSERT_GE(state.getUserMoney(), 150);
  tap(*river, "the river stand");
  host.seconds(0.5);
  clearTheView();
  ASSERT_EQ(park->getNumberOfPopUp_StandManagement(), 1);
  auto standPopUp = park->getPopUp_StandManagement();
  ASSERT_EQ(standPopUp->getStandReference(), river);
  const int fishOnSlot1 = river->getIdFishOfGoods(1);
  const int owned = state.getOwnedFishAmount(fishOnSlot1);
  tap(*standPopUp->getGoodsBox(1)->manageStock_btn, "slot 1 stock");
  auto manager = park->getPopUp_ManageStock();
  ASSERT_TRUE(manager);
  auto plus = manager->fishStockManager_mc->getChild<rt::SimpleButton>("addTicketPrice_btn");
  ASSERT_TRUE(plus);
  for (int i = 0; i < 20; ++i) tap(*plus, "plus");
  const int cost = manager->getTotalCost();
  EXPECT_EQ(cost, 20 * 7);
  tap(*manager->ok_btn, "stock OK");
  spent += cost;
  EXPECT_EQ(park->getNumberOfPopUp_ManageStock(), 0);
  const int stock = river->getNumberOfGoodsStock(1);
  EXPECT_EQ(stock, 20);
  EXPECT_EQ(state.getOwnedFishAmount(fishOnSlot1), owned - 20);
  expectLedger("after stocking");
  tap(*standPopUp->close_btn, "stand pop-up close");
  host.seconds(0.5);
  // The park sells from it for a while; every fish gone from the stand is a fish sold.
  for (int i = 0; i < 60 * 30 && state.getTotalFishSold() < 3; ++i) host.tick();
  const int left = river->getNumberOfGoodsStock(1);
  EXPECT_GT(state.getTotalFishSold(), 0);
  EXPECT_EQ(stock - left, state.getTotalFishSold() + (river->isOnTradingProcess() ? 1 : 0));
  expectLedger("after selling");

  // Trade the first (lake) stand in for a river stand, while its slot keeps its place.
  auto lake = park->getStandOnSlot(3);
  ASSERT_TRUE(lake);
  clearTheView();
  const int expense = state.getTotalExpenseEachDay(state.getDay());
  tap(*lake, "the lake stand");
  host.seconds(0.5);
  clearTheView();
  auto lakePopUp = park->getPopUp_StandManagement();
  ASSERT_TRUE(lakePopUp);
  ASSERT_EQ(lakePopUp->getStandReference(), lake);
  tap(*lakePopUp->manageStandBtn_mc[2], "stand-body tab");
  host.seconds(0.5);
  tap(*lakePopUp->standBodyManager_mc->tradeIn_btn, "trade in");
  host.seconds(1);
  ASSERT_TRUE(buyPopUp());
  EXPECT_EQ(buyPopUp()->getIdBusinessModel(), PopUp_BuyANewStand::ID_BUSINESS_MODEL_BUYING_TRADE_IN_A_STAND);
  pageTo(3);
  EXPECT_FALSE(buyPopUp()->ok_btn->visible()) << "no beach fish caught: the sea stand is locked";
  pageTo(2);
  tap(*buyPopUp()->ok_btn, "OK");
  expectSavedStands("the trade-in saved the game");
  EXPECT_DOUBLE_EQ(saved().money, state.getUserMoney()) << "the trade-in saved the game";
  host.seconds(0.6);
  EXPECT_EQ(park->getNumberOfPopUp_BuyANewStand(), 0);
  EXPECT_TRUE(lake->isRemoved());
  EXPECT_EQ(park->getNumberOfPopUp_StandManagement(), 0) << "the stand pop-up went before its stand";
  ASSERT_EQ(park->getNumberOfStand(), 2);
  ASSERT_TRUE(park->getStandOnSlot(3));
  EXPECT_EQ(park->getStandOnSlot(3)->getIdTypeStand(), 2);
  EXPECT_TRUE(park->getStandOnSlot(3)->isAllGoodsStockEmptyOrAllSold());
  EXPECT_EQ(park->getStandOnSlot(2), river) << "the other stand and its stock are untouched";
  EXPECT_EQ(state.getTotalExpenseEachDay(state.getDay()), expense) << "a trade-in costs nothing";
  expectLedger("after the trade-in");

  // Levels 6 and 7 finish elsewhere; at level 8 a third stand completes its quest.
  quests->updateStatus(DatabaseQuest::ID_QUEST_CATCH_ALL_SPECIES_FROM_RIVER_AND_LAKE);
  quests->updateStatus(DatabaseQuest::ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND, 2000);
  ASSERT_EQ(state.getCurrentLevelQuest(), 7);
  quests->updateStatus(DatabaseQuest::ID_QUEST_BUY_SUPER_ROD);
  quests->updateStatus(DatabaseQuest::ID_QUEST_COLLECT_ALL_MONSTERS_FROM_AROWANA_RIVER_AND_TIRANY_LAKE);
  quests->updateStatus(DatabaseQuest::ID_QUEST_CATCH_5_FISH_USING_METAL_JIG, 5);
  quests->updateStatus(DatabaseQuest::ID_QUEST_GET_500_TOTAL_INCOME_A_DAY, 500);
  ASSERT_EQ(state.getCurrentLevelQuest(), 8);
  EXPECT_FALSE(quests->isQuestCompleted(8, 3)) << "two stands are not three";
  clearTheView();
  for (int i = 0; i < 40000 && state.getUserMoney() < 1520; ++i) host.tick();
  ASSERT_GE(state.getUserMoney(), 1520);
  clearTheView();
  buyOn(5, 1);
  EXPECT_EQ(park->getNumberOfStand(), 3);
  EXPECT_TRUE(quests->isQuestCompleted(8, 3)) << "own three stands";
  expectLedger("after the third stand");

  // The saved game comes back whole: a fresh start and Continue.
  const std::string stands = park->getAllStandsOnSingleString();
  ASSERT_TRUE(SaveLoadManager::getInstance().saveGame());
  const double money = state.getUserMoney();
  const double income = state.getTotalIncomeFromTickets() + state.getTotalIncomeFromStands();
  boot();
  tapChild(*menu, "play_btn");
  host.seconds(1);
  tapChild(*menu->getPopUp_NewGameLoadGame(), "continue_btn");
  park = main->getEnviroZEL();
  ASSERT_TRUE(park);
  EXPECT_EQ(park->getAllStandsOnSingleString(), stands);
  EXPECT_EQ(park->getNumberOfStand(), 3);
  EXPECT_EQ(state.getNumberOfStand(), 3);
  // The saved gold, and whatever the park has taken since the load.
  EXPECT_DOUBLE_EQ(state.getUserMoney(),
                   money + state.getTotalIncomeFromTickets() + state.getTotalIncomeFromStands() - income);
  auto continued = main->getQuestManager();
  ASSERT_TRUE(continued);
  EXPECT_EQ(state.getCurrentLevelQuest(), 8);
  EXPECT_TRUE(continued->isQuestCompleted(6, 2));
  EXPECT_TRUE(continued->isQuestCompleted(8, 3));
  for (int slot : {2, 3, 5}) EXPECT_FALSE(park->isSlotMarkerActive(slot)) << slot;
  for (int slot : {1, 4}) EXPECT_TRUE(park->isSlotMarkerActive(slot)) << slot;
}

}  // namespace
