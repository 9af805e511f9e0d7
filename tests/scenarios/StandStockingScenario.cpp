// A player stocks a stand and lets the market sell, through the real shell,
// map, fishing place, minigame, park and pop-ups, by pointer alone: a game at
// level 4 (set up as earlier play and saved) is continued, a fish is caught at
// the lake, the stand is opened, a slot stocked through the stock manager, a
// price set, a quick-restock amount set and used, and the park sells for a
// game day. Quests 4.2 and 4.3 complete by play, and the game saved on the way
// to the title holds the stocked stand, which continuing brings back.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/GoodsBox.hpp"
#include "game/market/PopUp_ManageStock.hpp"
#include "game/market/PopUp_StandManagement.hpp"
#include "game/market/PopUp_TicketPrice.hpp"
#include "game/market/Stand.hpp"
#include "game/quest/PopUp_QuestManager.hpp"
#include "game/quest/QuestManager.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "game/ruvezuzivevad/RuvezuZivevadManager.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/services/Services.hpp"
#include "support/MinigamePlayer.hpp"
#include "support/RunningShell.hpp"

namespace {

constexpr int BLUE_GILL = 3, BROWN_TROUT = 10;

class StandStockingScenario : public RunningShell {
 protected:
  void SetUp() override {
    MathFunctions::seed(7);
    RunningShell::SetUp();
  }

  // Closes an open tip with its OK, as a player does before going on.
  void closeTips() {
    for (int i = 0; i < 5 && main->getNumberOfPopUp_TipsAndTutorial() > 0; ++i) {
      auto ok = main->getPopUp_TipsAndTutorial()->ok_btn();
      ASSERT_TRUE(ok);
      ASSERT_TRUE(host.clickObject(*ok));
      host.seconds(0.6);
    }
  }
  void tap(const std::shared_ptr<rt::DisplayObject>& o, const std::string& what) {
    ASSERT_TRUE(o) << what;
    ASSERT_TRUE(o->visible()) << what;
    clickAt(*o);
  }
  void tap(rt::Container& in, const std::string& name) { tap(in.findByName(name), name); }
  void walkTo(int place) {
    closeTips();
    tap(map->getPlaceButton(place), "place " + std::to_string(place));
    ASSERT_TRUE(map->isThePlayerWalking());
    for (int i = 0; i < 3000 && map->isThePlayerWalking(); ++i) host.tick();
    host.seconds(0.6);  // the wipe opens the place
  }

  // Casts at the fishing place shown until a fish is landed (a player tries
  // again after a lost one), then back to throwing.
  void fishOnce() {
    for (int cast = 0; cast < 4 && caught == -1; ++cast) ASSERT_NO_FATAL_FAILURE(castOnce());
    ASSERT_NE(caught, -1) << "the scripted player landed a fish";
  }
  void castOnce() {
    auto place = main->getFishingSceneAnimation();
    ASSERT_TRUE(place);
    host.seconds(2);
    closeTips();
    tap(*place, "throwBait_btn");
    host.tick(30);
    host.pointerDown(300, 300);
    host.pointerUp(300, 300);
    host.tick(60);
    ASSERT_EQ(main->getNumberOfRuvezuZivevadManager(), 1);
    auto game = main->getRuvezuZivevadManager();
    for (int i = 0; i < 9000 && main->getNumberOfRuvezuZivevadManager() == 1; ++i) {
      auto bait = game->getBait();
      bool start = bait && bait->y() > 0 && (!game->isFishingStarted() || game->isGamePaused());
      if (start || minigame_player::wantsTap(*game)) host.click(400, 240);
      host.tick();
    }
    ASSERT_EQ(main->getNumberOfRuvezuZivevadManager(), 0) << "the trip ended";
    auto pull = main->getFishingSceneAnimation();
    ASSERT_TRUE(pull);
    if (pull->idFishGotten == -1) {
      host.tick(90);  // pulled in empty: back to throwing
      return;
    }
    caught = pull->idFishGotten;
    caughtNormal = pull->idSizeOfTheFish == DatabaseFish::ID_SIZE_NORMAL;
    host.tick(230);
    tap(pull->getGotFishScene()->getChildByName("backToFishing_btn"), "backToFishing_btn");
    host.tick(1);
    if (rt::Interstitials::instance().overlayVisible()) host.click(652, 88);
  }

  static std::string textIn(const std::shared_ptr<rt::MovieClip>& panel, const char* name) {
    auto t = panel ? panel->getChild<rt::TextField>(name) : nullptr;
    return t ? t->text() : "<missing>";
  }
  std::shared_ptr<GoodsBox> box(int n) { return park->getPopUp_StandManagement()->getGoodsBox(n); }
  std::shared_ptr<rt::SimpleButton> inPanel(const std::shared_ptr<rt::MovieClip>& panel, const char* name) {
    return panel->getChild<rt::SimpleButton>(name);
  }

  std::shared_ptr<EnviroZEL> park;
  int caught = -1;
  bool caughtNormal = false;
};

TEST_F(StandStockingScenario, StockPriceRestockAndADayOfSalesCompleteLevelFourAndAreSaved) {
  // A new game, by the title's buttons: the park with its first lake stand.
  tap(*menu, "play_btn");
  host.seconds(1);
  tap(*menu->getPopUp_NewGameLoadGame(), "newGame_btn");
  host.seconds(2.5);
  ASSERT_EQ(main->getNumberOfEnviroZEL(), 1);

  // Earlier play, kept in the saved game: level 4 with its first quest done,
  // the lake's species caught, fish in the live well and some gold.
  auto quests = main->getQuestManager();
  for (int l = 1; l <= 3; ++l)
    for (int i = 1; i <= quests->getNumberOfQuestInLevel(l); ++i) quests->setIsQuestCompleted(l, i);
  quests->setIsQuestCompleted(4, 1);
  state.setCurrentLevelQuest(4);
  auto& fish = DatabaseFish::getInstance();
  for (int f : {3, 10, 14, 15, 18}) fish.addFishFound(f, 4);
  state.addOwnedFishAmount(BLUE_GILL, 40);
  state.addOwnedFishAmount(BROWN_TROUT, 12);
  state.setUserMoney(600);
  state.setTicketPrice(1);
  ASSERT_TRUE(SaveLoadManager::getInstance().saveGame());

  // The game is continued and the player fishes at the lake.
  boot();
  continueOnTheMap();
  ASSERT_EQ(state.getCurrentLevelQuest(), 4);
  quests = main->getQuestManager();
  walkTo(KAVMap::PLACE_LAKE);
  ASSERT_NO_FATAL_FAILURE(fishOnce());
  EXPECT_EQ(state.getOwnedFishAmount(caught),
            (caught == BLUE_GILL ? 40 : caught == BROWN_TROUT ? 12 : 0) + (caughtNormal ? 1 : 0));
  closeTips();
  tap(*main->getFishingSceneAnimation(), "quitFishing_btn");
  host.seconds(1);

  // To the market; the stand opens on a click.
  walkTo(KAVMap::PLACE_MARKET);
  park = main->getEnviroZEL();
  ASSERT_TRUE(park && park->visible());
  closeTips();
  auto stand = park->getStandOnSlot(3);
  ASSERT_TRUE(stand);
  tap(stand, "the stand");
  host.seconds(0.5);
  closeTips();
  ASSERT_EQ(park->getNumberOfPopUp_StandManagement(), 1);
  EXPECT_TRUE(stand->isChoosenArrowShown());

  // Blue Gill onto slot 1 through the stock manager: thirty fish at 7 gold.
  const int blueGill = state.getOwnedFishAmount(BLUE_GILL);
  const double gold = state.getUserMoney();
  tap(box(1)->manageStock_btn, "slot 1 stock");
  ASSERT_EQ(park->getNumberOfPopUp_ManageStock(), 1);
  auto stock = park->getPopUp_ManageStock();
  for (int i = 0; i < 30; ++i) tap(inPanel(stock->fishStockManager_mc, "addTicketPrice_btn"), "plus");
  EXPECT_EQ(stock->getTotalCost(), 210);
  EXPECT_EQ(textIn(stock->fishStockManager_mc, "totalCost_txt"), "210");
  tap(stock->ok_btn, "ok");
  EXPECT_EQ(park->getNumberOfPopUp_ManageStock(), 0);
  EXPECT_EQ(stand->getNumberOfGoodsStock(1), 30);
  EXPECT_EQ(state.getOwnedFishAmount(BLUE_GILL), blueGill - 30);
  EXPECT_GE(state.getUserMoney(), gold - 210);  // visitors may pay meanwhile
  EXPECT_EQ(box(1)->sold_txt->text(), "STOCK : 30");

  // A price: Blue Gill two gold cheaper, 15 down to 13.
  tap(box(1)->prevPrice_btn, "price down");
  tap(box(1)->prevPrice_btn, "price down");
  EXPECT_EQ(stand->getPriceOfGoodsInThisStand(1), 13);
  EXPECT_EQ(box(1)->price_txt->text(), "13");

  // Ten fish per quick restock for Brown Trout, then one quick restock.
  tap(box(2)->manageStock_btn, "slot 2 stock");
  stock = park->getPopUp_ManageStock();
  tap(stock->restockTab_btn, "restock tab");
  for (int i = 0; i < 9; ++i) tap(inPanel(stock->restockManager_mc, "addTicketPrice_btn"), "restock plus");
  tap(stock->ok_btn, "ok");
  EXPECT_EQ(stand->getNumberOfQuickRestock(2), 10);
  EXPECT_EQ(box(2)->restockAmount_txt->text(), "70");
  EXPECT_FALSE(quests->isQuestCompleted(4, 3));
  tap(box(2)->restock_btn, "quick restock");
  EXPECT_EQ(stand->getNumberOfGoodsStock(2), 10);
  EXPECT_TRUE(quests->isQuestCompleted(4, 3)) << "ten fish in one quick restock";

  // A free entrance to bring the crowd in, then the park sells for a game day.
  tap(park->getPopUp_StandManagement()->close_btn, "close");
  host.seconds(0.5);
  EXPECT_FALSE(stand->isChoosenArrowShown());
  tap(*park, "gate_btn");
  host.seconds(1.2);
  closeTips();  // the ticket tip's OK also takes its ticket pop-up away: the gate again
  host.seconds(0.6);
  if (park->getNumberOfPopUp_TicketPrice() == 0) tap(*park, "gate_btn");
  host.seconds(1.2);
  auto ticket = park->getPopUp_TicketPrice();
  ASSERT_TRUE(ticket);
  tap(ticket->reduceTicketPrice_btn, "ticket minus");
  tap(ticket->ok_btn, "ticket ok");
  host.seconds(0.6);
  EXPECT_EQ(state.getTicketPrice(), 0);
  const int day = state.getDay();
  for (int i = 0; i < 100; ++i) {  // a day is 1,000 ticks of 0.1 s
    host.seconds(1);
    closeTips();
  }
  EXPECT_EQ(state.getDay(), day + 1);
  EXPECT_GE(state.getTotalFishSold(), 20);
  EXPECT_TRUE(quests->isQuestCompleted(4, 2)) << "twenty fish sold";
  EXPECT_GE(state.getCurrentLevelQuest(), 5);

  // Five more Blue Gill on the stand, held back at a price over what anyone
  // pays: the plus arrow held from 13 up to 25.
  closeTips();
  tap(stand, "the stand");
  host.seconds(0.5);
  closeTips();
  tap(box(1)->manageStock_btn, "slot 1 stock");
  stock = park->getPopUp_ManageStock();
  for (int i = 0; i < 5; ++i) tap(inPanel(stock->fishStockManager_mc, "addTicketPrice_btn"), "plus");
  tap(stock->ok_btn, "ok");
  EXPECT_GE(stand->getNumberOfGoodsStock(1), 5);
  auto up = box(1)->nextPrice_btn->getBounds(nullptr);
  host.pointerMove(up.x + up.width / 2, up.y + up.height / 2);
  host.pointerDown(up.x + up.width / 2, up.y + up.height / 2);
  // Held until the box shows 25 (steps wait while the stand serves a visitor).
  for (int i = 0; i < 300 && box(1)->price_txt->text() != "25"; ++i) host.tick();
  host.pointerUp(700, 60);  // released away from the arrow
  host.seconds(1);
  EXPECT_EQ(stand->getPriceOfGoodsInThisStand(1), 25);
  const int onStand = stand->getNumberOfGoodsStock(1);
  EXPECT_GT(onStand, 0);
  tap(park->getPopUp_StandManagement()->close_btn, "close");
  host.seconds(0.5);

  // Out of the park and back to the title: the game is saved with the stand
  // (which goes on selling afterwards, so it is read at the moment of saving).
  tap(*park, "close_btn");
  host.seconds(1);
  closeTips();
  // The level-up's quest panel waits on the map; its OK takes it away.
  for (auto& child : std::vector<std::shared_ptr<rt::DisplayObject>>(map->children()))
    if (auto panel = std::dynamic_pointer_cast<PopUp_QuestManager>(child)) {
      host.seconds(1.2);
      tap(*panel, "ok_btn");
      host.seconds(0.6);
    }
  tap(*map, "close_btn");
  const std::string saved = stand->getAllDataOnString();
  int stocks[6] = {}, prices[6] = {};
  for (int k = 1; k <= 5; ++k) {
    stocks[k] = stand->getNumberOfGoodsStock(k);
    prices[k] = static_cast<int>(stand->getPriceOfGoodsInThisStand(k));
  }
  EXPECT_EQ(prices[1], 25);
  EXPECT_EQ(stocks[1], onStand) << "nobody buys Blue Gill at 25";
  ASSERT_TRUE(SaveLoadManager::getInstance().isSavedDataExist());

  // A fresh start and continue: the stand comes back with its stock and prices.
  boot();
  continueOnTheMap();
  auto again = main->getEnviroZEL();
  ASSERT_TRUE(again);
  auto restored = again->getStandOnSlot(3);
  ASSERT_TRUE(restored);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(restored->getNumberOfGoodsStock(k), stocks[k]) << "slot " << k;
    EXPECT_EQ(restored->getPriceOfGoodsInThisStand(k), prices[k]) << "slot " << k;
  }
  EXPECT_EQ(restored->getNumberOfQuickRestock(2), 10);
  EXPECT_EQ(restored->getAllDataOnString(), saved);
}

}  // namespace
