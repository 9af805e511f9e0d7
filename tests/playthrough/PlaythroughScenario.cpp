// The whole game played by a scripted player through the real screens, from a
// new game on: fishing at the waters, the equipment shop, the park's gate and
// stands, the tips and the quest panel, until the villa is bought. At every
// level-up it saves by going back to the title, quits, starts the program
// again on the same saved game, continues, and checks that nothing was lost.
// It prints, for each level, the game day, the fishing trips and the gold at
// the moment the level was reached.
//
// The game clock runs at full speed (headless ticks as fast as they go);
// scripts/playthrough runs this alone with its progress.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/equipment/EquipmentShop.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/GoodsBox.hpp"
#include "game/market/PopUp_BuyANewStand.hpp"
#include "game/market/PopUp_ManageStock.hpp"
#include "game/market/PopUp_StandManagement.hpp"
#include "game/market/PopUp_TicketPrice.hpp"
#include "game/market/Stand.hpp"
#include "game/equipment/PopUp_EquipmentStatus.hpp"
#include "game/mainmenu/PopUp_BuyVilla.hpp"
#include <algorithm>
#include "game/quest/QuestManager.hpp"
#include "support/GameSnapshot.hpp"
#include "support/ScriptedPlayer.hpp"

namespace {

using Equip = DatabaseEquipmentShop;

// Progress lines go to the terminal when asked (scripts/playthrough).
bool verbose() { return std::getenv("BV_PLAYTHROUGH_PROGRESS") != nullptr; }

class Playthrough {
 public:
  struct Row {
    int level, day, trips;
    double gold;
  };

  Playthrough() {
    SaveLoadManager::getInstance().clearAllSavedData();
    player.boot();
    player.onTick = [this] { watch(); };
  }

  ScriptedPlayer player;
  GlobalVariableManager& state = GlobalVariableManager::getInstance();
  std::vector<Row> table;
  std::vector<std::string> faults;
  int checkpoints = 0;

  int level() const { return state.getCurrentLevelQuest(); }
  bool done(int l, int i) const {
    auto q = player.shell() ? player.shell()->getQuestManager() : nullptr;
    return q && q->isQuestCompleted(l, i);
  }
  bool villaQuestDone() const { return done(12, 4); }
  std::string openQuests() const {
    std::string open;
    const int l = level();
    for (int i = 1; i <= (l >= 7 ? 4 : l >= 4 ? 3 : 2); ++i)
      if (!done(l, i)) open += " " + std::to_string(l) + "." + std::to_string(i);
    return open;
  }

  void log(const std::string& line) const {
    if (verbose()) std::printf("[day %3d, level %2d, %4d trips, %8.0f gold] %s\n", state.getDay(), level(),
                               player.trips(), state.getUserMoney(), line.c_str()), std::fflush(stdout);
  }

  // Every tick: a new level goes into the table and asks for a checkpoint.
  void watch() {
    if (!player.shell() || !SaveLoadManager::getInstance().isGameInPlay()) return;
    int l = level();
    if (table.empty() || l > table.back().level) {
      table.push_back({l, state.getDay(), player.trips(), state.getUserMoney()});
      checkpointDue = table.size() > 1;
      log("reached level " + std::to_string(l));
    }
  }

  // Save by going to the title, quit, start again, continue, compare.
  void checkpoint() {
    checkpointDue = false;
    auto map = player.map();
    // The banners and the quest panel of the level-up come first.
    player.waitFor([&] { return player.onMap() && player.clickable("close_btn", map); }, 20);
    if (!player.onMap() || !player.clickable("close_btn", map)) {
      log(std::string("no checkpoint: on map ") + (player.onMap() ? "yes" : "no") + ", close " + (player.clickable("close_btn", map) ? "yes" : "no"));
      return;
    }
    player.click("close_btn", map);  // back to the title, which saves
    const GameSnapshot before = GameSnapshot::take(player.main());
    player.boot();
    if (!player.continueGame()) {
      faults.push_back("continue not offered after the save at level " + std::to_string(before.level));
      return;
    }
    const GameSnapshot after = GameSnapshot::take(player.main());
    for (auto& d : before.differences(after))
      faults.push_back("level " + std::to_string(before.level) + ": " + d + " differs after continue");
    ++checkpoints;
    log("saved, restarted and continued");
    player.waitFor([&] { return player.onMap(); }, 10);
  }

  // --- Doing things as a player ---------------------------------------------
  bool toMap() {
    if (!player.backToMap()) return false;
    if (checkpointDue) checkpoint();
    return player.onMap();
  }

  // Fishes at a water until `enough` holds or `casts` casts are made.
  void fish(int place, int casts, const std::function<bool()>& enough = [] { return false; }) {
    if (!toMap() || !player.travel(place)) return;
    player.wait(2.5);  // the buttons slide in
    for (int i = 0; i < casts && !enough() && !checkpointDue; ++i) player.fishOnce();
    toMap();
  }

  bool owns(int item) const { return Equip::getInstance().getIdEquipmentStatus(item) == Equip::BOUGHT; }

  // Buys an item in the shop, when the gold is there.
  bool buy(int item) {
    if (owns(item)) return true;
    if (state.getUserMoney() <= Equip::getInstance().getPrice(item)) return false;
    if (!toMap() || !player.travel(KAVMap::PLACE_EQUISHOP)) return false;
    player.wait(1.5);
    auto shop = player.main().getEquipmentShop();
    const std::string name = "equipment" + std::to_string(item) + "_mc";
    if (shop && player.clickUntil(name, [&] { return player.clickable("yes_btn", shop.get()) != nullptr; }, 10, shop.get())) {
      player.wait(1.2);
      player.clickUntil("yes_btn", [&] { return owns(item); }, 5, shop.get());
      player.wait(1);
    }
    log(owns(item) ? "bought " + Equip::getInstance().getName(item) : "could not buy item " + std::to_string(item));
    toMap();
    return owns(item);
  }

  void visitShop() {
    if (toMap() && player.travel(KAVMap::PLACE_EQUISHOP)) player.wait(2);
    toMap();
  }

  // Lets the park earn while the player waits on the map.
  void earn(double seconds) {
    toMap();
    player.wait(seconds);
  }

  // --- The market --------------------------------------------------------------
  EnviroZEL* park() const { return player.park(); }

  bool openMarket() {
    if (park() && park()->visible() && !player.menu()->visible()) return true;
    if (!toMap() || !player.travel(KAVMap::PLACE_MARKET)) return false;
    player.wait(1.5);
    return true;
  }

  bool openStand(int slot) {
    auto stand = park()->getStandOnSlot(slot);
    if (!stand) return false;
    for (int i = 0; i < 10 && park()->getNumberOfPopUp_StandManagement() == 0; ++i) {
      player.clickObject(*stand);
      player.wait(1.2);  // the stand's tips come first the first time
    }
    player.wait(0.8);
    return park()->getNumberOfPopUp_StandManagement() > 0;
  }

  void closeStand() {
    auto pop = park()->getPopUp_StandManagement();
    if (pop) player.clickUntil("close_btn", [&] { return park()->getNumberOfPopUp_StandManagement() == 0; }, 5, pop.get());
    player.wait(0.6);
  }

  // The stock manager of goods box n, plus `times`, OK; `restock` sets the quick-restock amount instead.
  void manageStock(GoodsBox& box, int times, bool restock) {
    if (!player.click("manageStock_btn", &box)) return;
    player.wait(0.3);
    auto stock = park()->getPopUp_ManageStock();
    if (!stock) return;
    if (restock) {
      player.click("restockTab_btn", stock.get());
      player.wait(0.2);
    }
    const rt::DisplayObject* panel = restock ? stock->restockManager_mc.get() : stock->fishStockManager_mc.get();
    for (int i = 0; i < times; ++i) {
      if (!player.click("addTicketPrice_btn", panel)) break;
      player.wait(1.0 / 30);
    }
    player.click("ok_btn", stock.get());
    player.wait(0.3);
  }

  // Puts the live well's fish on the stands whose goods they are, keeping gold
  // for the next purchase; sets and uses a quick restock of ten once.
  void stockStands() {
    if (!openMarket()) return;
    for (int slot = 1; slot <= 5; ++slot) {
      auto stand = park()->getStandOnSlot(slot);
      if (!stand || !openStand(slot)) continue;
      auto pop = park()->getPopUp_StandManagement();
      for (int k = 1; k <= 5 && pop; ++k) {
        auto box = pop->getGoodsBox(k);
        const int fishId = Stand::fishOf(stand->getIdTypeStand(), k);
        const int owned = state.getOwnedFishAmount(fishId);
        if (!box || owned <= 0) continue;
        if (!done(4, 3) && owned >= 10 && stand->getNumberOfQuickRestock(k) < 10) {
          manageStock(*box, 10 - stand->getNumberOfQuickRestock(k), true);
          player.click("restock_btn", box.get());
          player.wait(0.3);
          log("quick restock of " + std::to_string(stand->getNumberOfQuickRestock(k)));
          continue;
        }
        // Sixty a slot keeps the stands selling without sinking all the gold into stock.
        const int affordable = static_cast<int>((state.getUserMoney() - 100) / 7);
        const int n = std::min({owned, affordable, 60 - stand->getNumberOfGoodsStock(k)});
        if (n > 0) manageStock(*box, n, false);
      }
      closeStand();
    }
  }

  // Buys a stand of a water's type on a free plot.
  bool buyStand(int type) {
    if (state.getUserMoney() < 1500 + 200 || !openMarket()) return false;
    int slot = 0;
    for (int s = 1; s <= 5 && !slot; ++s)
      if (!park()->getStandOnSlot(s)) slot = s;
    if (!slot) return false;
    auto marker = park()->getSlotMarker(slot);
    for (int i = 0; i < 5 && marker && park()->getNumberOfPopUp_BuyANewStand() == 0; ++i) {
      player.clickObject(*marker);
      player.wait(1.2);
    }
    auto buy = park()->getPopUp_BuyANewStand();
    if (!buy) return false;
    player.wait(0.5);
    for (int i = 0; i < 4 && buy->getIdStandChoosen() != type; ++i) {
      player.click("next_btn", buy.get());
      player.wait(0.2);
    }
    const int before = park()->getNumberOfStand();
    player.click("buy_btn", buy.get());
    player.wait(1);
    if (park()->getNumberOfPopUp_BuyANewStand() > 0) player.click("close_btn", park()->getPopUp_BuyANewStand().get());
    player.wait(0.6);
    log(park()->getNumberOfStand() > before ? "bought a stand of type " + std::to_string(type) : "no stand bought");
    return park()->getNumberOfStand() > before;
  }

  bool ticketPrice(int price) {
    if (state.getTicketPrice() == price) return true;
    return openMarket() && player.setTicketPrice(price);
  }

  // --- Gear --------------------------------------------------------------------
  // The loadout picker on the map: slot s of its rows (radars 1, 2, 12; baits
  // 3 to 7; rods 8 to 11).
  bool use(int slot) {
    if (!toMap()) return false;
    auto map = player.map();
    if (!player.clickUntil("equipmentStatus_btn", [&] { return map->getNumberOfPopUp_EquipmentStatus() > 0; }, 5, map))
      return false;
    player.wait(1.2);
    auto picker = map->getPopUp_EquipmentStatus();
    if (picker) player.click("equipment" + std::to_string(slot) + "_mc", picker.get());
    player.wait(0.3);
    if (picker) player.clickUntil("close_btn", [&] { return map->getNumberOfPopUp_EquipmentStatus() == 0; }, 5, picker.get());
    player.wait(0.6);
    return true;
  }
  void useBait(int baitId) {
    if (state.getIdBaitUsed() != baitId) use(baitId + 2);
  }
  void useRod(int rodId) {
    if (state.getIdRodUsed() != rodId) use(rodId + 7);
  }
  void useRadar(int radarId) {
    if (state.getIdRadarUsed() != radarId) use(radarId == 3 ? 12 : radarId);
  }

  void visitLiveWell() {
    if (toMap() && player.travel(KAVMap::PLACE_LIVEWELL)) player.wait(2);
    toMap();
  }

  bool buyVilla() {
    if (!toMap()) return false;
    auto map = player.map();
    // The locked bridge asks whether to buy the villa.
    if (!player.clickUntil("lockedBridge_btn", [&] { return map->getNumberOfPopUp_BuyVilla() > 0; }, 5, map)) {
      log("the bridge does not ask for the villa");
      return false;
    }
    player.wait(1.2);
    player.click("yes_btn");
    log(state.isHasConqueredTheVilla() ? "bought the villa" : "the villa was not bought");
    player.waitFor([&] { return villaQuestDone(); }, 30);
    player.wait(4);
    return villaQuestDone();
  }

  // --- What to do next ------------------------------------------------------------
  int species(int water, bool monsters) const {
    int n = 0;
    auto& fish = DatabaseFish::getInstance();
    for (int f = 1; f <= 20; ++f)
      if (fish.getIdEnvironmentLiving(f) == water && (monsters ? fish.isMonsterFishFound(f) : fish.getNumberOfFoundFish(f) > 0)) ++n;
    return n;
  }
  int ownedTotal() const {
    int n = 0;
    for (int f = 1; f <= 20; ++f) n += state.getOwnedFishAmount(f);
    return n;
  }
  // The park earns while the player fishes; now and then the catch goes onto the stands.
  void fishAndSell(int place, int casts) {
    fish(place, casts);
    if (park() && ownedTotal() >= 5) stockStands();
  }
  bool hasStandOf(int type) const {
    for (int s = 1; s <= 5; ++s)
      if (auto st = park() ? park()->getStandOnSlot(s) : nullptr; st && st->getIdTypeStand() == type) return true;
    return false;
  }

  // One step of play, chosen by the quests of the current level.
  bool step() {
    const int l = level();
    // A ticket of 1 earns most at the gate; from level 10 on the stands earn more
    // from the biggest crowd, which a free entrance brings.
    const int price = l >= 10 ? 0 : 1;
    if (l >= 4 && state.getTicketPrice() != price) ticketPrice(price);
    switch (l) {
      case 1:
        fish(KAVMap::PLACE_LAKE, 5);
        return true;
      case 2:
        if (!done(2, 2)) visitShop();
        else fish(KAVMap::PLACE_LAKE, 3);  // more species, more popularity, more visitors
        return true;
      case 3:
        if (!owns(1) && !buy(1)) fish(KAVMap::PLACE_LAKE, 2);
        else if (!owns(12) && !buy(12)) fish(KAVMap::PLACE_LAKE, 2);
        return true;
      case 4:
        fishAndSell(KAVMap::PLACE_LAKE, 4);
        return true;
      case 5:
        if (!done(5, 3)) visitLiveWell();
        else if (!done(5, 2) && !owns(4) && !owns(5)) {
          if (!buy(5)) fishAndSell(KAVMap::PLACE_LAKE, 3);  // the rattle vibration
        } else fishAndSell(KAVMap::PLACE_RIVER, 4);
        return true;
      case 6:
        if (!done(6, 2) && !buyStand(2)) fishAndSell(species(2, false) < 5 ? KAVMap::PLACE_RIVER : KAVMap::PLACE_LAKE, 4);
        else fishAndSell(species(2, false) < 5 ? KAVMap::PLACE_RIVER : species(1, false) < 5 ? KAVMap::PLACE_LAKE
                                                                                             : KAVMap::PLACE_RIVER, 4);
        return true;
      case 7:
        if (!done(7, 1)) {
          if (!buy(13)) fishAndSell(KAVMap::PLACE_RIVER, 4);
        } else if (!done(7, 3)) {
          if (!owns(6) && !buy(6)) fishAndSell(KAVMap::PLACE_RIVER, 4);
          else if (owns(6)) { useBait(4); fishAndSell(KAVMap::PLACE_LAKE, 4); }
        } else fishAndSell(species(2, true) < 5 ? KAVMap::PLACE_RIVER : KAVMap::PLACE_LAKE, 4);
        return true;
      case 8:
        if (!done(8, 3) && !buyStand(3)) fishAndSell(KAVMap::PLACE_BEACH, 4);
        else fishAndSell(KAVMap::PLACE_BEACH, 4);
        return true;
      case 9:
        if (!done(9, 1) && !buy(2)) fishAndSell(KAVMap::PLACE_BEACH, 4);
        else fishAndSell(KAVMap::PLACE_BEACH, 4);
        return true;
      case 10:
        if (!hasStandOf(3) || park()->getNumberOfStand() < 5) buyStand(park()->getNumberOfStand() % 2 ? 3 : 4);
        fishAndSell(!done(10, 1) ? KAVMap::PLACE_SHIP : KAVMap::PLACE_BEACH, 4);
        return true;
      case 11:
        if (!done(11, 2)) {  // a Peacock Bass monster at the lake, on the Meranti rod
          useRod(2);
          fishAndSell(KAVMap::PLACE_LAKE, 4);
        } else if (!done(11, 3)) {  // a Marlin monster at the beach, on the Super rod
          useRod(3);
          fishAndSell(KAVMap::PLACE_BEACH, 4);
        } else if (!owns(8) && !buy(8)) {
          fishAndSell(KAVMap::PLACE_BEACH, 4);
        } else if (!done(11, 1)) {  // the ancient monster on the ocean: the ruby radar, the strongest rod
          useRadar(3);
          if (!owns(14)) buy(14);
          useRod(owns(14) ? 4 : 3);
          fishAndSell(KAVMap::PLACE_SHIP, 4);
        } else {
          fishAndSell(KAVMap::PLACE_BEACH, 4);
        }
        return true;
      case 12:
        if (!done(12, 1) || !done(12, 2)) {
          if (!owns(14)) buy(14);
          useRod(owns(14) ? 4 : 3);
          useRadar(3);
          useBait(!done(12, 1) ? 3 : 4);  // the rattle vibration, then the metal jig
          fishAndSell(KAVMap::PLACE_SHIP, 4);
        } else if (!done(12, 3)) {  // a whole day's crowd at the free entrance
          earn(30);
        } else if (state.getUserMoney() >= 100000 && buyVilla()) {
        } else {
          fishAndSell(KAVMap::PLACE_LAKE, 4);
        }
        return true;
      default:
        return false;
    }
  }

 private:
  bool checkpointDue = false;
};

}  // namespace

TEST(Playthrough, FromANewGameToTheVilla) {
#if defined(BV_SANITIZE)
  if (!std::getenv("BV_PLAYTHROUGH")) GTEST_SKIP() << "hours under the sanitizer; scripts/playthrough runs it";
#endif
  MathFunctions::seed(2026);
  Playthrough run;
  ASSERT_TRUE(run.player.startNewGame());
  run.watch();
  const int maxDays = 400;
  int reported = 0;
  while (!run.villaQuestDone() && run.state.getDay() < maxDays) {
    if (run.state.getDay() >= reported + 10) {
      reported = run.state.getDay();
      run.log("open quests:" + run.openQuests() + "; gear in use: rod " + std::to_string(run.state.getIdRodUsed()) +
              ", bait " + std::to_string(run.state.getIdBaitUsed()) + ", radar " +
              std::to_string(run.state.getIdRadarUsed()) + "; " + std::to_string(run.player.landed()) + " landed");
    }
    if (!run.step()) break;
  }
  std::printf("\n  level  game day  fishing trips      gold\n");
  for (auto& r : run.table) std::printf("  %5d  %8d  %13d  %8.0f\n", r.level, r.day, r.trips, r.gold);
  if (run.villaQuestDone())
    std::printf("  villa  %8d  %13d  %8.0f  (bought, quest 12.4 complete)\n", run.state.getDay(), run.player.trips(),
                run.state.getUserMoney());
  std::printf("  (%d checkpoints: saved, restarted, continued)\n", run.checkpoints);
  for (auto& f : run.faults) ADD_FAILURE() << f;
  if (!run.villaQuestDone())
    std::printf("  stopped on day %d at level %d: open quests%s\n", run.state.getDay(), run.level(), run.openQuests().c_str());
  EXPECT_TRUE(run.villaQuestDone()) << "the villa bought and quest 12.4 complete";
}
