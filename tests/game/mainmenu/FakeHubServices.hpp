/*
 * Answers the title menu's and the map's requests from plain fields that a test sets, and logs the
 * actions as short strings in one list, so their order across different services can be checked.
 * Plain getters log nothing, so an empty list means that no logged action took place, not that
 * nothing was asked. Fields such as savedGame, villa and parks also change when the matching calls
 * come in.
 */
#pragma once
// A recording stand-in for what the title menu and the map ask of the game.
#include <set>
#include <string>
#include <vector>

#include "game/mainmenu/HubServices.hpp"
#include "game/mainmenu/KAVMap.hpp"

struct FakeHubServices : HubServices {
  std::vector<std::string> calls;  // in order, e.g. "drip", "save@4", "tip:10"
  // The stored place a starting map takes. saveGame() does not write it back; only resetAllData()
  // changes it here.
  int origin = KAVMap::PLACE_MARKET;
  int level = 1;
  // Follows saveGame() and clearAllSavedData(). The three flags after it are changed by no method
  // here, so a test sets the combination it wants.
  bool savedGame = false;
  bool keptAside = false;    // a damaged save was set aside
  bool leftInPlace = false;  // a damaged save could not be set aside
  bool saveFailed = false;   // the last save could not be written
  bool tracker = true;
  int parks = 1;
  int day = 1;
  int subday = 0;
  double standIncome = 0, ticketIncome = 0;
  bool villa = false;
  std::set<std::string> questOpen;  // quests a report completes

  // Places in the order saved, repeats included. rfind with position 0 matches only at the start,
  // and "save@" is five characters, so "save@4" gives 4.
  std::vector<int> savedOrigins() const {
    std::vector<int> v;
    for (auto& c : calls)
      if (c.rfind("save@", 0) == 0) v.push_back(std::stoi(c.substr(5)));
    return v;
  }
  // Compares whole strings: "save" does not count "save@4", and a tip needs its id, as in
  // "tip:10".
  int count(const std::string& call) const {
    int n = 0;
    for (auto& c : calls) n += c == call;
    return n;
  }

  void playDrip() override { calls.push_back("drip"); }
  void playQuickMove() override { calls.push_back("quickMove"); }
  void stopAllSounds() override { calls.push_back("stopAllSounds"); }
  void playTitleMusic() override { calls.push_back("titleMusic"); }
  void playFishingMusic() override { calls.push_back("fishingMusic"); }
  // Logs where the map says the explorer is at this moment, so a save made before the origin
  // changed shows the old place. 0 stands for no map.
  void saveGame() override {
    auto* map = KAVMap::getInstance();
    calls.push_back("save@" + std::to_string(map ? map->getOrigin() : 0));
    savedGame = true;
  }
  bool isSavedDataExist() override { return savedGame; }
  bool isSavedGameSetAside() override { return keptAside; }
  bool isSavedGameLeftInPlace() override { return leftInPlace; }
  bool isLastSaveFailed() override { return saveFailed; }
  void clearAllSavedData() override {
    calls.push_back("clearSave");
    savedGame = false;
  }
  void loadGame() override { calls.push_back("load"); }
  // Puts back the place alone; level, day, savedGame and the log keep their values.
  void resetAllData() override {
    calls.push_back("reset");
    origin = KAVMap::PLACE_MARKET;
  }
  int getOriginOfExplorer() override { return origin; }
  int getDay() override { return day; }
  int getSubdayCounter() override { return subday; }
  int getCurrentLevelQuest() override { return level; }
  bool isHasConqueredTheVilla() override { return villa; }
  void setIsHasConqueredTheVilla(bool owned) override { villa = owned; }
  double getTotalIncomeFromStands() override { return standIncome; }
  double getTotalIncomeFromTickets() override { return ticketIncome; }
  void newGameChosen() override { calls.push_back("newGameChosen"); }
  std::string sponsorUrl() override { return "https://portal.example/?utm_source=Tarvick%20Games&utm_medium=Games"; }
  std::string addToSiteUrl() override { return "https://portal.example/add?id=7&action=addtosite&link=addtosite"; }
  void resetBreeding() override { calls.push_back("resetBreeding"); }
  void updateToUnlockPlaces() override;
  void frequentlyCheckAndUpdateTheQuestCloged() override { calls.push_back("questPoll"); }
  // Erasing the id makes the first report of an open quest return true and a repeat return false.
  // Both are logged.
  bool reportQuest(const std::string& id) override {
    calls.push_back("quest:" + id);
    return questOpen.erase(id) > 0;
  }
  // Without a tracker the click returns false and leaves nothing in the log.
  bool trackPlayClick() override {
    if (tracker) calls.push_back("track:play");
    return tracker;
  }
  void openDeveloperLink() override { calls.push_back("developerLink"); }
  void showMoreApps() override { calls.push_back("moreApps"); }
  void removeOpenTip() override { calls.push_back("removeTip"); }
  void attachTipIfHasNotBeenShown(int id) override { calls.push_back("tip:" + std::to_string(id)); }
  void stopDayTimer() override { calls.push_back("stopDayTimer"); }
  void activateDayTimer() override { calls.push_back("activateDayTimer"); }
  int getNumberOfEnviroZEL() override { return parks; }
  void attachEnviroZEL() override {
    calls.push_back("attachPark");
    ++parks;
  }
  void removeAllEnviroZELs() override {
    calls.push_back("removeParks");
    parks = 0;
  }
  void closeLiveWellAndEquipmentShop() override { calls.push_back("closeShops"); }
  // to_string writes six decimals, so 0.5 is logged as "dial:0.500000".
  void updateCircularLoader(double f) override { calls.push_back("dial:" + std::to_string(f)); }
  void updateDay(int d) override { calls.push_back("day:" + std::to_string(d)); }
};
