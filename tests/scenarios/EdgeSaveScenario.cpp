// A saved game at the very edge of what the loader's check accepts, played on:
// every counter and every list at its largest, all at once, built from the
// check's own bounds. Continue loads it; the player then runs the park until
// each stand (one of each type) has sold, looks at the report's charts, moves
// fish on and off a stand at the edge and sets a quick restock past it, lands
// a fish at each water, lets the quest engine poll at every level, goes back
// to the title (a save) and continues again (a load). Nothing may wrap or
// leave the edge, and what the game saves must still load. In the sanitizer
// build any overflow on the way ends the run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/EachDayRing.hpp"
#include "game/core/GameNotices.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/core/QVArray.hpp"
#include "game/core/QVArrayText.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/core/SavedGameEnvelope.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/core/Settings.hpp"
#include "game/core/StringOperation.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseGoods.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/GoodsBox.hpp"
#include "game/market/PopUp_ManageStock.hpp"
#include "game/market/PopUp_Report.hpp"
#include "game/market/PopUp_StandManagement.hpp"
#include "game/market/Stand.hpp"
#include "game/market/StandSaveText.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/store/LocalStore.hpp"
#include "support/ScriptedPlayer.hpp"

namespace {

using Payload = SavedGamePayload;
using Form = Payload::Form;

constexpr int INT_EDGE = std::numeric_limits<int>::max();
// The breeders' lists have no length bound but the store's size: a long herd.
constexpr int BREEDERS = 300;
// Entries the game changes in play by its rules, not by adding to a count.
constexpr int MAP_PLACE = 3, TICK = 26, STANDS = 15, BREEDER_SPECIES = 14, BREEDER_PROGRESS = 16, HEAD_POOL = 5;
constexpr int TICKET_PRICE = 12;

double largest(const Payload::Bounds& b) { return std::isinf(b.hi) ? std::numeric_limits<double>::max() : b.hi; }

std::string numbers(int count, double value, bool guarded) {
  QVArray list;
  for (int i = 0; i < count; ++i) {
    if (guarded) list.push(std::make_shared<GuardedNumber>(value));
    else list.push(value);
  }
  return list.getContentOnString();
}

// Prices are the player's choice, not counts: at the edge too, or as a new
// game has them (the ticket at 1, each goods at its normal price), so that
// visitors come and buy.
enum class Prices { Usual, AtTheEdge };

// Five stands, one of each type and a second lake stand, every count at the
// largest the stand's reading takes.
std::string edgeStands(Prices prices) {
  const int types[] = {1, 2, 3, 4, 1};
  std::string out;
  for (int slot = 1; slot <= Stand::NUMBER_OF_SLOTS; ++slot) {
    StandSaveText::Data d;
    d.type = d.colourUpper = d.colourLower = types[slot - 1];
    d.slot = slot;
    d.head = Stand::NUMBER_OF_SELLER_HEADS;
    for (int k = 1; k <= Stand::NUMBER_OF_SLOTS; ++k) {
      const int price = prices == Prices::AtTheEdge
                            ? StandSaveText::LARGEST
                            : static_cast<int>(DatabaseGoods::getInstance().getNormalSellingPrice(d.type, k));
      d.goods[k - 1] = d.goodsYesterday[k - 1] = {d.type, k, StandSaveText::LARGEST, price};
      d.stock[k - 1] = d.sold[k - 1] = d.stockYesterday[k - 1] = d.soldYesterday[k - 1] = StandSaveText::LARGEST;
      d.quickRestock[k - 1] = StandSaveText::LARGEST;
      d.flags[k - 1] = 1;
    }
    d.value = StandSaveText::LARGEST;
    if (slot > 1) out += EnviroZEL::SPLITTER_SAVE;
    out += StandSaveText::write(d);
  }
  return out;
}

std::string edgeEntry(int entry, Prices prices) {
  const auto b = Payload::boundsOf(entry);
  const int length = b.maxLength == Payload::ANY_LENGTH ? BREEDERS : b.maxLength;
  switch (b.form) {
    case Form::Whole:
      if (entry == TICKET_PRICE && prices == Prices::Usual) return "1";
      return StringOperation::getNumberText(b.hi);
    case Form::Amount: return StringOperation::getNumberText(std::numeric_limits<double>::max());
    case Form::Guarded: return numbers(length, largest(b), true);
    case Form::Plain: return numbers(length, largest(b), false);
    case Form::Booleans: {
      QVArray tips;
      for (int i = 0; i < length; ++i) tips.push(true);
      return tips.getContentOnString();
    }
    case Form::Quests: {
      QVArray levels;
      for (int level = 0; level < length; ++level) {
        auto flags = std::make_shared<QVArray>();
        for (int i = 0; i < DatabaseQuest::ARRAY_OF_NUMBER_OF_QUEST_IN_LEVEL[level]; ++i)
          flags->push(std::make_shared<GuardedNumber>(b.hi));
        levels.push(flags);
      }
      return levels.getContentOnString();
    }
    case Form::Stands: return edgeStands(prices);
    case Form::Nothing: return "";
    case Form::Flag: return "1";
  }
  return "";
}

std::vector<std::string> edgeEntries(Prices prices) {
  std::vector<std::string> e;
  for (int i = 0; i < Payload::NUMBER_OF_ENTRIES; ++i) e.push_back(edgeEntry(i, prices));
  return e;
}

// The saved game as it is on disk, when it passes the loader's check.
std::optional<std::vector<std::string>> savedEntries() {
  auto store = rt::LocalStore::open(SaveLoadManager::storeName(), Settings::SAVE_STORE_PATH);
  auto stored = store->get(SaveLoadManager::SAVED_FIELD);
  if (!stored) return std::nullopt;
  auto payload = SavedGameEnvelope::open(*stored);
  return payload ? Payload::check(*payload) : std::nullopt;
}

// The per-day statistics: a slot a day for the last thirty days.
bool isRing(int entry) {
  const auto b = Payload::boundsOf(entry);
  return b.form == Form::Guarded && b.maxLength == EachDayRing::NUMBER_OF_SLOTS;
}

// Each stand's sales, restock amounts and value still at the edge (its stock
// goes down with every sale).
void expectStandsAtTheEdge(std::string text) {
  const std::string splitter = EnviroZEL::SPLITTER_SAVE;
  int stands = 0;
  for (bool last = false; !last; ++stands) {
    const std::size_t at = text.find(splitter);
    last = at == std::string::npos;
    auto stand = StandSaveText::parse(text.substr(0, at));
    ASSERT_TRUE(stand);
    SCOPED_TRACE("stand on slot " + std::to_string(stand->slot));
    for (int k = 0; k < Stand::NUMBER_OF_SLOTS; ++k) {
      EXPECT_EQ(stand->sold[k], StandSaveText::LARGEST);
      EXPECT_EQ(stand->quickRestock[k], StandSaveText::LARGEST);
    }
    EXPECT_EQ(stand->value, StandSaveText::LARGEST);
    if (!last) text.erase(0, at + splitter.size());
  }
  EXPECT_EQ(stands, Stand::NUMBER_OF_SLOTS);
}

// Every count of the save still at the edge it was loaded with: the numbers
// entry by entry, and in the lists element by element, but the new day's
// slot of each ring (cleared when the day began) and what the game replaces
// by its rules (the explorer's place, the day's tick, the breeders, the head pool).
void expectStillAtTheEdge(const std::vector<std::string>& edge, const std::vector<std::string>& saved, int daySlot) {
  for (int i = 0; i < Payload::NUMBER_OF_ENTRIES; ++i) {
    if (i == MAP_PLACE || i == TICK || i == BREEDER_SPECIES || i == BREEDER_PROGRESS || i == HEAD_POOL) continue;
    SCOPED_TRACE("entry " + std::to_string(i));
    if (i == STANDS) {
      expectStandsAtTheEdge(saved[i]);
      continue;
    }
    if (!isRing(i)) {
      EXPECT_EQ(saved[i], edge[i]);
      continue;
    }
    auto was = QVArrayText::parseStrict(edge[i]), now = QVArrayText::parseStrict(saved[i]);
    ASSERT_TRUE(was && now);
    ASSERT_EQ(now->length(), was->length());
    for (int s = 0; s < was->length(); ++s) {
      if (s == daySlot) continue;
      EXPECT_EQ(now->getNumber(s), was->getNumber(s)) << "slot " << s;
    }
  }
}

class EdgeSave : public ::testing::Test {
 protected:
  void SetUp() override { SaveLoadManager::getInstance().clearAllSavedData(); }
  void TearDown() override { SaveLoadManager::getInstance().clearAllSavedData(); }

  void storeEdgeSave(Prices prices) {
    edge = edgeEntries(prices);
    ASSERT_TRUE(Payload::checkEntries(edge)) << "the loader takes the edge save";
    auto store = rt::LocalStore::open(SaveLoadManager::storeName(), Settings::SAVE_STORE_PATH);
    store->set(SaveLoadManager::SAVED_FIELD, SavedGameEnvelope::wrap(Payload::join(edge)));
    ASSERT_TRUE(store->flush());
  }

  bool continueOnTheMap() {
    player.boot();
    return player.continueGame() && player.waitFor([&] { return player.onMap(); }, 20);
  }

  // The whole-number counters as the game reads them: each at the int's edge.
  void expectCountersAtTheEdge(const std::string& when) {
    SCOPED_TRACE(when);
    auto& fish = DatabaseFish::getInstance();
    for (int f = 1; f <= DatabaseFish::NUMBER_OF_FISH; ++f) {
      EXPECT_EQ(fish.getNumberOfFoundFish(f), INT_EDGE) << "fish " << f;
      EXPECT_EQ(fish.getNumberOfMonsterFoundFish(f), INT_EDGE) << "fish " << f;
      EXPECT_EQ(state.getTotalFishSoldEachType(f), INT_EDGE) << "fish " << f;
      EXPECT_EQ(state.getOwnedFishAmount(f), INT_EDGE) << "fish " << f;
    }
    EXPECT_EQ(fish.getTotalNumberOfCatchedFish(), INT_EDGE);
    for (int water = 1; water <= 4; ++water) EXPECT_EQ(fish.getTotalNumberOfCatchedFishInEnviro(water), INT_EDGE);
    EXPECT_EQ(state.getDay(), INT_EDGE);
    EXPECT_EQ(state.getTotalIncomeFromStands(), INT_EDGE);
    EXPECT_EQ(state.getTotalIncomeFromTickets(), INT_EDGE);
    EXPECT_EQ(state.getTotalVisitor(), INT_EDGE);
    EXPECT_EQ(state.getTotalFishSold(), INT_EDGE);
    EXPECT_EQ(state.getTotalBreed(), INT_EDGE);
    EXPECT_EQ(EnviroZEL::getTotalFishSoldOnSelectedEnviro({1, 2, 3, 4}), INT_EDGE);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(state.getTotalFishCatchUsingCertainBait(k), INT_EDGE);
      EXPECT_EQ(state.getTotalMonsterFishCatchUsingCertainRod(k), INT_EDGE);
    }
    EXPECT_EQ(state.getUserMoney(), std::numeric_limits<double>::max());
  }

  // Back to the title saves; the save loads and holds every count where it was.
  void expectSavedAtTheEdgeAndContinued() {
    player.wait(3);
    const int daySlot = EachDayRing::slotOf(state.getDay());
    ASSERT_TRUE(player.leaveMapForTitle());
    auto saved = savedEntries();
    ASSERT_TRUE(saved) << "the game's own save passes the check";
    expectStillAtTheEdge(edge, *saved, daySlot);
    ASSERT_TRUE(continueOnTheMap());
    expectCountersAtTheEdge("continued");
  }

  ScriptedPlayer player;
  GlobalVariableManager& state = GlobalVariableManager::getInstance();
  std::vector<std::string> edge;
};

TEST_F(EdgeSave, PlaysOnAtEveryEdgeAndSavesWhatLoads) {
  ASSERT_NO_FATAL_FAILURE(storeEdgeSave(Prices::Usual));
  ASSERT_TRUE(continueOnTheMap());
  expectCountersAtTheEdge("loaded");

  // The park: visitors come and buy at every stand, a stand of each type among them.
  ASSERT_TRUE(player.travel(KAVMap::PLACE_MARKET));
  auto* park = player.park();
  ASSERT_TRUE(park);
  ASSERT_EQ(park->getNumberOfStand(), Stand::NUMBER_OF_SLOTS);
  // The stands that completed a sale: each counts it on top of its own edge.
  std::set<const void*> sold;
  park->addEventListener(Stand::EVENT_COMPLETE_TRADING_PROCESS, [&](rt::Event& e) { sold.insert(e.target()); }, &sold);
  auto everyStandSold = [&] { return static_cast<int>(sold.size()) == Stand::NUMBER_OF_SLOTS; };
  EXPECT_TRUE(player.waitFor(everyStandSold, 60)) << "a sale at each stand";
  EXPECT_GT(park->getNumberOfCustomer(), 0) << "visitors in the park";
  park->removeEventListener(Stand::EVENT_COMPLETE_TRADING_PROCESS, &sold);

  // The report's three charts of the last thirty days, every figure at the edge.
  ASSERT_TRUE(player.clickUntil("report_btn", [&] { return park->getNumberOfPopUp_Report() > 0; }, 10, park));
  auto report = park->getPopUp_Report();
  player.wait(1);
  for (const char* tab : {"chart2_btn", "chart3_btn", "chart1_btn"}) {
    EXPECT_TRUE(player.click(tab, report.get())) << tab;
    player.wait(0.3);
  }
  ASSERT_TRUE(player.clickUntil("ok_btn", [&] { return park->getNumberOfPopUp_Report() == 0; }, 10, report.get()));
  player.wait(1);

  // The lake stand's first slot: two more fish onto a stock at the edge, two
  // taken back, and one more fish per quick restock than the edge.
  auto lake = park->getStandOnSlot(1);
  ASSERT_TRUE(player.waitFor([&] { return player.clickObject(*lake) && park->getNumberOfPopUp_StandManagement() > 0; },
                             20));
  player.wait(1);
  auto box = [&] { return park->getPopUp_StandManagement()->getGoodsBox(1); };
  auto stockManager = [&](const char* arrow, int taps, bool restock) {
    ASSERT_TRUE(player.clickObject(*box()->manageStock_btn));
    player.wait(0.5);
    auto stock = park->getPopUp_ManageStock();
    ASSERT_TRUE(stock);
    if (restock) {
      ASSERT_TRUE(player.clickObject(*stock->restockTab_btn));
    }
    auto panel = restock ? stock->restockManager_mc : stock->fishStockManager_mc;
    for (int i = 0; i < taps; ++i) ASSERT_TRUE(player.click(arrow, panel.get())) << arrow;
    ASSERT_TRUE(player.clickObject(*stock->ok_btn));
    player.wait(0.5);
  };
  stockManager("addTicketPrice_btn", 2, false);
  EXPECT_EQ(lake->getNumberOfGoodsStock(1), StandSaveText::LARGEST) << "the stock stays at the edge";
  stockManager("reduceTicketPrice_btn", 2, false);
  EXPECT_LT(lake->getNumberOfGoodsStock(1), StandSaveText::LARGEST) << "two taken back";
  stockManager("addTicketPrice_btn", 1, true);
  EXPECT_EQ(lake->getNumberOfQuickRestock(1), StandSaveText::LARGEST) << "the restock amount stays at the edge";
  ASSERT_TRUE(player.clickObject(*park->getPopUp_StandManagement()->close_btn));
  player.wait(1);
  expectCountersAtTheEdge("after the park");
  ASSERT_TRUE(player.backToMap());

  // A fish at each water: the lake, the river, the beach and the ocean from the ship.
  for (int place : {KAVMap::PLACE_LAKE, KAVMap::PLACE_RIVER, KAVMap::PLACE_BEACH, KAVMap::PLACE_SHIP}) {
    SCOPED_TRACE("place " + std::to_string(place));
    ASSERT_TRUE(player.travel(place));
    // Each water's trips on numbers of their own, so a change elsewhere in the
    // run leaves them be; the first cast lands with these.
    MathFunctions::seed(16);
    int landed = player.landed();
    for (int cast = 0; cast < 20 && player.landed() == landed; ++cast) player.fishOnce();
    EXPECT_GT(player.landed(), landed) << "a fish landed";
    ASSERT_TRUE(player.backToMap());
  }
  expectCountersAtTheEdge("after the catches");

  // The quest engine's poll reads counters only at some levels: each of them in turn.
  auto quests = player.main().getQuestManager();
  ASSERT_TRUE(quests);
  for (int level = 1; level <= 12; ++level) {
    state.setCurrentLevelQuest(level);
    quests->frequentlyCheckAndUpdateTheQuestCloged();
  }
  state.setCurrentLevelQuest(12);
  expectCountersAtTheEdge("after the quest polls");

  expectSavedAtTheEdgeAndContinued();
}

TEST_F(EdgeSave, TicketAndGoodsPricedAtTheEdgeAreBookedAtTheEdge) {
  ASSERT_NO_FATAL_FAILURE(storeEdgeSave(Prices::AtTheEdge));
  // At that price a visitor comes in as the park opens and pays, and no other
  // after; no goods sell above their highest price. Only a ticket books gold here.
  int paid = 0;
  auto payments = GameNotices::getInstance().subscribe(GameNotice::UserMoneyChanged, [&](int) { ++paid; });
  ASSERT_TRUE(continueOnTheMap());
  EXPECT_EQ(state.getTicketPrice(), INT_EDGE);
  ASSERT_TRUE(player.travel(KAVMap::PLACE_MARKET));
  player.wait(10);
  EXPECT_EQ(paid, 1) << "one ticket";
  ASSERT_TRUE(player.backToMap());
  expectCountersAtTheEdge("after the park");
  expectSavedAtTheEdgeAndContinued();
}

}  // namespace
