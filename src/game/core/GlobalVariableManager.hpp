#pragma once
// The one game-state object: gold, day and tick, ticket price, equipment in use,
// quest level, the explorer's place, the villa flag, all-time totals, the
// per-day statistics of the last 30 days, catch statistics by bait and rod, fish
// sold per species and the live-well stock. It also gathers and applies the 39
// saved entries for SaveLoadManager.
//
// Easy to get wrong: counters are whole numbers (getters cut fractions and
// stop at the int's edge; the adds of those the save holds as ints stop there
// too, through WholeCount), gold is real. Nothing here saves by itself, and nothing here calls a screen: the
// parts of the save that others keep come through `links`, and the refreshes
// go out as GameNotices (money, live-well stock).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/EachDayRing.hpp"
#include "game/core/GuardedNumber.hpp"
#include "game/core/QVArray.hpp"
#include "game/core/Settings.hpp"

class GlobalVariableManager {
 public:
  static constexpr const char* GAME_TITLE = Settings::GAME_TITLE;
  static constexpr const char* GAME_VERSION = Settings::GAME_VERSION;
  static constexpr double BYTES_SIZE_OF_THIS_GAME = Settings::BYTES_SIZE_OF_THIS_GAME;
  static constexpr int SUBDAY_COUNTER_MAX_AS_NEW_DAY = 1000;
  static constexpr const char* DEVELOPER_URL = Settings::DEVELOPER_URL;
  static constexpr const char* SPONSOR_URL = Settings::SPONSOR_URL;
  static constexpr const char* QV_HIGHSCORE_ID = Settings::QV_HIGHSCORE_ID;
  static constexpr const char* ID_GOOGLE_ANALYTICS = Settings::ID_GOOGLE_ANALYTICS;
  static constexpr int NUMBER_OF_SAVED_VARIABLES = 39;

  // What the state saves, loads and resets but does not own. The owner of each
  // part fills its links when it is built (the map, the park, the seller-head
  // pool, the shell's tips, the quest and achievement engines); tests fill them
  // the same way. A link nobody filled is skipped. Changes the state makes on
  // its own it announces through GameNotices instead.
  struct Links {
    // Map: the explorer's place, and setting it on load without a save.
    std::function<std::optional<int>()> getMapOrigin;
    std::function<void(int)> setMapOriginOnLoad;
    // The park: its stands text, rebuilding from it, and the reset steps.
    std::function<std::string()> getAllStandsText;
    std::function<void(const std::string&)> setAllStandsFromText;
    std::function<void()> removeAllStandsAndAquariumFish;
    // The pool of free seller heads (replaced whole on load).
    std::function<std::vector<int>()> getHeadPool;
    std::function<void(const std::vector<int>&)> setHeadPool;
    // The shell's list of tips shown (booleans, index TutorialId - 1).
    std::function<std::shared_ptr<QVArray>()> getTutorialShown;
    std::function<void(std::shared_ptr<QVArray>)> setTutorialShown;
    // Quest and achievement completion flags.
    std::function<bool(int level, int index)> isQuestCompleted;
    std::function<void(int level, int index, bool)> setQuestCompleted;
    std::function<void()> resetQuests;
    std::function<bool(int id)> isAchievementCompleted;
    std::function<void(int id, bool)> setAchievementCompleted;
    std::function<void()> resetAchievements;
  };

  static GlobalVariableManager& getInstance();
  GlobalVariableManager();
  GlobalVariableManager(const GlobalVariableManager&) = delete;
  GlobalVariableManager& operator=(const GlobalVariableManager&) = delete;

  // Counters.
  void setTotalBreed(int v = 0);
  void addTotalBreed(int n = 1);
  int getTotalBreed() const;
  void setTotalFishSold(int v = 0);
  void addTotalFishSold(int n = 1);
  int getTotalFishSold() const;
  void setNumberOfStand(int v = 0);
  void addNumberOfStand(int n = 1);
  int getNumberOfStand() const;
  void setSubdayCounter(int v = 0);
  void addSubdayCounter(int n = 1);
  int getSubdayCounter() const;
  void setDay(int v = 0);
  // The new-day step: adds n days, then clears the new day's slot in all seven rings.
  void addDay(int n = 1);
  int getDay() const;

  void setTotalVisitor(int v = 0);
  int getTotalVisitor() const;

  void setTotalIncomeFromTickets(double v = 0);
  void addTotalIncomeFromTickets(double amount = 0);
  int getTotalIncomeFromTickets() const;
  void setTotalIncomeFromStands(double v = 0);
  void addTotalIncomeFromStands(double amount = 0);
  int getTotalIncomeFromStands() const;

  void setTicketPrice(int v = 0);
  int getTicketPrice() const;
  void setCurrentLevelQuest(int v = 0);
  int getCurrentLevelQuest() const;
  void setIdRadarUsed(int v = 0);
  int getIdRadarUsed() const;
  void setIdRodUsed(int v = 0);
  int getIdRodUsed() const;
  void setIdBaitUsed(int v = 0);
  int getIdBaitUsed() const;
  void setOriginOfExplorer(int v = 0);
  int getOriginOfExplorer() const;

  void setUserMoney(double v = 0);
  // Adds (a negative amount subtracts), then announces UserMoneyChanged (the
  // shop's and the player-status pop-up's texts follow).
  void addUserMoney(double amount = 1);
  double getUserMoney() const;

  void setIsHasConqueredTheVilla(bool owned = true);
  bool isHasConqueredTheVilla() const;

  // Adds, then announces OwnedFishChanged with the fish id (the live-well detail follows).
  void addOwnedFishAmount(int fishId = 1, int amount = 1);
  int getOwnedFishAmount(int fishId = 1) const;

  void addTotalFishCatchUsingCertainBait(int baitId = 1, int amount = 1);
  int getTotalFishCatchUsingCertainBait(int baitId = 1);
  void addTotalMonsterFishCatchUsingCertainBait(int baitId = 1, int amount = 1);
  int getTotalMonsterFishCatchUsingCertainBait(int baitId = 1);
  void addTotalFishCatchUsingCertainRod(int rodId = 1, int amount = 1);
  int getTotalFishCatchUsingCertainRod(int rodId = 1);
  void addTotalMonsterFishCatchUsingCertainRod(int rodId = 1, int amount = 1);
  int getTotalMonsterFishCatchUsingCertainRod(int rodId = 1);

  void addTotalFishSoldEachType(int fishId = 1, int amount = 1);
  int getTotalFishSoldEachType(int fishId = 1);

  // Per-day rings (day is the game day; slot day mod 30).
  void addTotalVisitorEachDay(int day = 1, double amount = 1);  // also adds to totalVisitor
  void setTotalVisitorEachDay(int day = 1, double value = 0);
  int getTotalVisitorEachDay(int day = 1);
  void addTotalItemSoldEachDay(int day = 1, double amount = 1);
  void setTotalItemSoldEachDay(int day = 1, double value = 0);
  int getTotalItemSoldEachDay(int day = 1);
  void addTotalExpenseEachDay(int day = 1, double amount = 1);
  void setTotalExpenseEachDay(int day = 1, double value = 0);
  int getTotalExpenseEachDay(int day = 1);
  void addTotalIncomeEachDay(int day = 1, double amount = 1);
  void setTotalIncomeEachDay(int day = 1, double value = 0);
  int getTotalIncomeEachDay(int day = 1);
  void addTotalFishCatchEachDay(int day = 1, double amount = 1);
  void setTotalFishCatchEachDay(int day = 1, double value = 0);
  int getTotalFishCatchEachDay(int day = 1);
  void addTotalIncomeFromStandEachDay(int day = 1, double amount = 1);
  void setTotalIncomeFromStandEachDay(int day = 1, double value = 0);
  int getTotalIncomeFromStandEachDay(int day = 1);
  void addTotalIncomeFromTicketEachDay(int day = 1, double amount = 1);
  void setTotalIncomeFromTicketEachDay(int day = 1, double value = 0);
  int getTotalIncomeFromTicketEachDay(int day = 1);

  // 5 plus 4 per species caught plus 0.5 per species caught as a monster: 5 to 95.
  double getVidadurivPopularity() const;

  // The start values of a new game (also clears the statistics of the last game).
  void resetAllData();

  // Fills arrayOfSavedVariable (entries 0..38) from the live state.
  void saveGame();
  // Applies arrayOfSavedVariable when every entry passes SavedGamePayload's
  // checks; otherwise changes nothing and gives false.
  bool loadGame();
  std::vector<std::string> arrayOfSavedVariable;

  Links links;

  // Lists behind the statistics (the saved game reads and writes them).
  std::shared_ptr<QVArray> arrayOfOwnedFishAmount;
  EachDayRing arrayOfTotalVisitorEachDay, arrayOfTotalItemSoldEachDay, arrayOfTotalExpenseEachDay,
      arrayOfTotalIncomeEachDay, arrayOfTotalFishCatchEachDay, arrayOfTotalIncomeFromStandEachDay,
      arrayOfTotalIncomeFromTicketEachDay;
  std::shared_ptr<QVArray> arrayOfTotalFishCatchUsingCertainBait, arrayOfTotalFishCatchUsingCertainRod,
      arrayOfTotalMonsterFishCatchUsingCertainBait, arrayOfTotalMonsterFishCatchUsingCertainRod,
      arrayOfTotalFishSoldEachType;

 private:
  std::shared_ptr<QVArray> getTutorialShown() const;
  void setTutorialShown(std::shared_ptr<QVArray> tips);
  GuardedNumber userMoney_, day_{1}, subdayCounter_, ticketPrice_{1}, totalIncomeFromTickets_,
      totalIncomeFromStands_, totalVisitor_, totalFishSold_, numberOfStand_, totalBreed_, currentLevelQuest_{1},
      idRadarUsed_, idRoodUsed_{1}, idBaitUsed_{5}, originOfExplorer_{4}, hasConqueredTheVilla_;
};
