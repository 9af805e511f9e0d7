/*
 * Backs the outside links of the global state with plain members, so a test can set what the state
 * reads and look at what it wrote. `install` connects an object to the state; `fillLateGame` then
 * writes partly into the singletons and partly straight into the members, so both calls must be
 * made on the same object for a save to see the whole state.
 */
#pragma once
// In-memory stand-ins for the game state's outside partners (map, park, shell
// tips, quest and achievement flags), and a late-game state to save.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/Stand.hpp"
#include "game/market/StandSaveText.hpp"

struct FakePartners {
  int mapOrigin = 4;
  // Stays 0 until the load link is called, which tells a place set by loading from one the test
  // wrote into `mapOrigin`.
  int mapOriginSetOnLoad = 0;
  std::string stands;
  std::vector<int> heads;
  std::shared_ptr<QVArray> tips;
  // Indexed directly by level and quest number, both counted from 1, so row and column 0 go
  // unused. There is room for levels 1 to 12 with up to 4 quests, and the index is not checked.
  std::array<std::array<bool, 5>, 13> quests{};
  std::array<bool, 13> achievements{};
  int parkResets = 0, engineResets = 0, moneyRefreshes = 0;
  std::vector<int> stockRefreshes;

  // Points the game state's links at this object (which must outlive them).
  void install(GlobalVariableManager& s) {
    GlobalVariableManager::Links h;
    h.getMapOrigin = [this] { return std::optional<int>(mapOrigin); };
    h.setMapOriginOnLoad = [this](int place) { mapOriginSetOnLoad = mapOrigin = place; };
    h.getAllStandsText = [this] { return stands; };
    h.setAllStandsFromText = [this](const std::string& t) { stands = t; };
    // Only counts the call; the text in `stands` stays as it was.
    h.removeAllStandsAndAquariumFish = [this] { ++parkResets; };
    h.getHeadPool = [this] { return heads; };
    h.setHeadPool = [this](const std::vector<int>& v) { heads = v; };
    h.getTutorialShown = [this] { return tips; };
    h.setTutorialShown = [this](std::shared_ptr<QVArray> t) { tips = std::move(t); };
    h.isQuestCompleted = [this](int l, int i) { return quests[l][i]; };
    h.setQuestCompleted = [this](int l, int i, bool d) { quests[l][i] = d; };
    h.resetQuests = [this] {
      ++engineResets;
      quests = {};
    };
    h.isAchievementCompleted = [this](int id) { return achievements[id]; };
    h.setAchievementCompleted = [this](int id, bool d) { achievements[id] = d; };
    h.resetAchievements = [this] { achievements = {}; };
    // Replaces the whole set of links at once, so a caller that wants the former ones back must
    // copy them before this call.
    s.links = h;
  }

  // A state far into a game: every list full, every counter moved.
  void fillLateGame(GlobalVariableManager& s) {
    auto& fish = DatabaseFish::getInstance();
    s.setIdBaitUsed(3);
    s.setIdRodUsed(4);
    // Different offsets keep the lists apart: fish 5 gets 45, 2, 105 and 305, so a value restored
    // to the wrong list or fish shows.
    for (int f = 1; f <= 20; ++f) {
      fish.addFishFound(f, 40 + f);
      fish.addMonsterFishFound(f, f % 4 + 1);
      s.addOwnedFishAmount(f, 100 + f);
      s.addTotalFishSoldEachType(f, 300 + f);
    }
    for (int d = 1; d <= 30; ++d) {
      s.addTotalVisitorEachDay(d, 400 + d);
      s.addTotalItemSoldEachDay(d, 90 + d);
      s.addTotalExpenseEachDay(d, 1200 + d);
      s.addTotalIncomeEachDay(d, 5000 + d);
      s.addTotalIncomeFromStandEachDay(d, 3000 + d);
      s.addTotalIncomeFromTicketEachDay(d, 2000 + d);
    }
    for (int b = 1; b <= 5; ++b) s.addTotalMonsterFishCatchUsingCertainBait(b, b);
    for (int e : {1, 2, 3, 4, 5, 6, 8, 12, 13, 14})
      DatabaseEquipmentShop::getInstance().setEquipmentStatus(e, DatabaseEquipmentShop::BOUGHT);
    s.setUserMoney(987654);
    s.setDay(437);
    s.setSubdayCounter(612);
    s.setTicketPrice(25);
    s.setCurrentLevelQuest(11);
    s.setIdRadarUsed(3);
    s.setTotalIncomeFromStands(1234567);
    s.setTotalIncomeFromTickets(765432);
    s.setTotalFishSold(45678);
    s.setTotalBreed(321);
    s.setIsHasConqueredTheVilla(true);
    mapOrigin = 7;
    heads = {3, 9, 12, 17};
    stands.clear();
    for (int type = 1; type <= 3; ++type) {
      Stand stand(0, 0, type, 1, 1, type, type + 1, 0, 0, false, type * 2);
      stands += (type > 1 ? EnviroZEL::SPLITTER_SAVE : "") + StandSaveText::write(stand);
    }
    tips = std::make_shared<QVArray>();
    // Tips 0, 3, 6, 9 and 12 stay unshown and the other ten are shown, so both values occur.
    for (int t = 0; t < 15; ++t) tips->push(t % 3 != 0);
    // Quests per level for levels 1 to 10, all completed; level 11, the current one, keeps its
    // flags false.
    const int counts[] = {2, 2, 2, 3, 3, 3, 4, 4, 4, 4};
    for (int l = 1; l <= 10; ++l)
      for (int i = 1; i <= counts[l - 1]; ++i) quests[l][i] = true;
    for (int a = 1; a <= 8; ++a) achievements[a] = true;
  }
};
