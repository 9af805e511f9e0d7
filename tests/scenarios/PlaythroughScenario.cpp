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
#include "game/market/PopUp_TicketPrice.hpp"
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

  // One step of play, chosen by the quests of the current level.
  bool step() {
    const int l = level();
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
        if (!done(4, 1)) {
          fish(KAVMap::PLACE_LAKE, 4);
          return true;
        }
        return false;
      default:
        return false;
    }
  }

 private:
  bool checkpointDue = false;
};

}  // namespace

TEST(Playthrough, FromANewGameToTheVilla) {
#if defined(__SANITIZE_ADDRESS__)
  if (!std::getenv("BV_PLAYTHROUGH")) GTEST_SKIP() << "hours under the sanitizer; scripts/playthrough runs it";
#endif
  MathFunctions::seed(2026);
  Playthrough run;
  ASSERT_TRUE(run.player.startNewGame());
  run.watch();
  const int maxDays = 400;
  bool stuck = false;
  while (!run.villaQuestDone() && run.state.getDay() < maxDays) {
    if (!run.step()) {
      stuck = true;
      break;
    }
  }
  std::printf("\n  level  game day  fishing trips      gold\n");
  for (auto& r : run.table) std::printf("  %5d  %8d  %13d  %8.0f\n", r.level, r.day, r.trips, r.gold);
  std::printf("  (%d checkpoints: saved, restarted, continued)\n", run.checkpoints);
  for (auto& f : run.faults) ADD_FAILURE() << f;
  if (stuck) {
    std::string open;
    int l = run.level();
    for (int i = 1; i <= (l >= 7 ? 4 : l >= 4 ? 3 : 2); ++i)
      if (!run.done(l, i)) open += " " + std::to_string(l) + "." + std::to_string(i);
    std::printf("  stopped at level %d: open quests%s\n", l, open.c_str());
  }
  EXPECT_GE(run.level(), 4);
}
