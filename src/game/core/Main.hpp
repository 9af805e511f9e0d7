#pragma once
// The document class: the root of the game's display and the owner of every
// screen. It lays out three layers (screens, pop-ups, the black frame), runs the
// start-up (loading screen, marker, developer splash, then the title menu with
// a hidden market park), routes every change of screen behind the wipe, keeps
// the day clock and the tutorial tips, and holds the advert managers.
//
// Screens are made through `creators`, so tests can put recording fakes in
// (derived from the real classes) before Main goes on stage. Easy to get wrong:
// the market park is never removed on a return to the map (it hides itself and
// keeps running), and the live well asks to leave after it has removed itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"

class QVArray;
class MainMenuManager;
class EnviroZEL;
class FishingSceneAnimation;
class RuvezuZivevadManager;
class EquipmentShop;
class LiveWellManager;
class QuestManager;
class AchievementManager;
class PopUp_TipsAndTutorial;
class PopUp_Intercontent;
class DeveloperSplashScreen;
class ChartboostManager;
class AdmobManager;
namespace rt {
class Analytics;
class Event;
class Container;
}

class Main : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_OPEN_SPONSOR_LINK_SPECIFIC = "EVENT_OPEN_SPONSOR_LINK_SPECIFIC";
  static constexpr const char* EVENT_SHOW_ADS = "EVENT_SHOW_ADS";
  static constexpr const char* FISHING_SCENE_EVENT_SHOW_ADS = "FISHING_SCENE_EVENT_SHOW_ADS";
  static constexpr const char* EVENT_PRELOADER_PLAY_BUTTON_CLICKED = "EVENT_PRELOADER_PLAY_BUTTON_CLICKED";
  static constexpr const char* EVENT_THIS_GAME_IS_LOADED_PERFECTLY = "EVENT_THIS_GAME_IS_LOADED_PERFECTLY";
  static constexpr int ID_LOCATION_LAKE = 1;
  static constexpr int ID_LOCATION_RIVER = 2;
  static constexpr int ID_LOCATION_BEACH = 3;
  static constexpr int ID_LOCATION_OCEAN = 4;
  static constexpr int ID_ACTION_THROW_BAIT = 1;
  static constexpr int ID_ACTION_PULL_BAIT = 2;

  // How Main makes each screen. The defaults make the real classes; a test sets
  // its fakes before adding Main to the stage.
  struct Creators {
    std::function<std::shared_ptr<MainMenuManager>()> mainMenuManager;
    std::function<std::shared_ptr<EnviroZEL>()> enviroZEL;
    std::function<std::shared_ptr<FishingSceneAnimation>(int idPlace, int idAction, int idFish, int idSize,
                                                         bool justLostAFish)>
        fishingSceneAnimation;
    std::function<std::shared_ptr<RuvezuZivevadManager>(int idEnviro, double throwStrength)> ruvezuZivevadManager;
    std::function<std::shared_ptr<EquipmentShop>()> equipmentShop;
    std::function<std::shared_ptr<LiveWellManager>()> liveWellManager;
    std::function<std::shared_ptr<QuestManager>()> questManager;
    std::function<std::shared_ptr<AchievementManager>()> achievementManager;
    std::function<std::shared_ptr<AdmobManager>()> admobManager;
    std::function<std::shared_ptr<ChartboostManager>(const std::string& appId, const std::string& appSignature)>
        chartboostManager;
  };

  // What Main asks of the game state and the saved game. The defaults forward
  // to the game's own objects; a test replaces single entries.
  struct GameHooks {
    std::function<void()> resetAllData;
    std::function<int()> getSubdayCounter;
    std::function<void(int)> setSubdayCounter;
    std::function<int()> getDay;
    std::function<void()> addDay;  // also clears the new day's statistics
    std::function<bool()> isHasConqueredTheVilla;
    std::function<void()> saveGame;
    // A new game's park is made, its first stand about to be placed: from
    // here on it may be saved.
    std::function<void()> newGameSetUp;
  };

  Main();
  ~Main() override;
  // The shell constructed last, while it exists.
  static std::shared_ptr<Main> getInstance();

  Creators creators;
  GameHooks game;

  // --- Operations the other parts of the game call -------------------------
  // The analytics tracker, or null where the service is not supported (callers
  // then record nothing).
  rt::Analytics* getGATracker() const;
  // Hides the banner advert; never fails.
  virtual void removeAds();
  // Opens the developer's page in the browser.
  virtual void openDeveloperLink();
  // The day clock: activate runs one tick now and schedules the next; stop
  // cancels the pending tick. There is never more than one pending tick.
  virtual void activateDayTimer();
  virtual void stopDayTimer();
  bool isDayTimerRunning() const;

  // Tips (TutorialId 1..15).
  virtual void attachPopUp_TipsAndTutorialIfHasNotBeenShown(int idTutorial);
  virtual void updatePopUp_TipsAndTutorialIfHasNotBeenShown(int idTutorial);
  virtual void remove_PopUp_TipsAndTutorial();
  virtual bool isTutorialHasBeenShown(int idTutorial) const;
  // Marks a tip shown (tip 15's entry is added when it is first marked).
  void setTutorialHasBeenShown(int idTutorial);
  // A fresh list: tips 1 to 14 not shown, no entry for tip 15 (the game
  // state's reset calls it).
  void resetTutorialShown();
  // Saves the game through the saved-game manager.
  void saveGame();
  // The tips already shown: booleans, entry id - 1. Replaced by the game
  // state's reset, saved and loaded with the game.
  std::shared_ptr<QVArray> arrayOfIdTutorialShown;

  // Screens, one list per kind (oldest first).
  void attachMainMenuManager();
  std::shared_ptr<MainMenuManager> getMainMenuManager(int index = 0) const;
  int getNumberOfMainMenuManager() const;
  void removeAllMainMenuManagers();

  virtual void attachEnviroZEL();
  std::shared_ptr<EnviroZEL> getEnviroZEL(int index = 0) const;
  int getNumberOfEnviroZEL() const;
  virtual void removeAllEnviroZELs();

  void attachFishingSceneAnimation(int idPlace, int idAction, int idFish = -1, int idSize = -1,
                                   bool justLostAFish = false);
  std::shared_ptr<FishingSceneAnimation> getFishingSceneAnimation(int index = 0) const;
  int getNumberOfFishingSceneAnimation() const;
  void removeAllFishingSceneAnimations();

  void attachRuvezuZivevadManager(int idEnviro, double throwStrength);
  std::shared_ptr<RuvezuZivevadManager> getRuvezuZivevadManager(int index = 0) const;
  int getNumberOfRuvezuZivevadManager() const;
  void removeAllRuvezuZivevadManagers();

  void attachEquipmentShop();
  std::shared_ptr<EquipmentShop> getEquipmentShop(int index = 0) const;
  int getNumberOfEquipmentShop() const;
  void removeAllEquipmentShops();

  void attachLiveWellManager();
  std::shared_ptr<LiveWellManager> getLiveWellManager(int index = 0) const;
  int getNumberOfLiveWellManager() const;
  void removeAllLiveWellManagers();

  std::shared_ptr<PopUp_TipsAndTutorial> getPopUp_TipsAndTutorial(int index = 0) const;
  int getNumberOfPopUp_TipsAndTutorial() const;
  void removeAllPopUp_TipsAndTutorials();

  void attachPopUp_Intercontent(double x, double y);
  std::shared_ptr<PopUp_Intercontent> getPopUp_Intercontent(int index = 0) const;
  int getNumberOfPopUp_Intercontent() const;

  void attachDeveloperSplashScreen();
  std::shared_ptr<DeveloperSplashScreen> getDeveloperSplashScreen(int index = 0) const;
  int getNumberOfDeveloperSplashScreen() const;

  std::shared_ptr<QuestManager> getQuestManager(int index = 0) const;
  std::shared_ptr<AchievementManager> getAchievementManager(int index = 0) const;
  std::shared_ptr<ChartboostManager> getChartboostManager(int index = 0) const;
  std::shared_ptr<AdmobManager> getAdmobManager(int index = 0) const;

  // The three layers (null before start-up).
  std::shared_ptr<rt::Container> container1;
  std::shared_ptr<rt::Container> container2;
  std::shared_ptr<rt::Container> container3;
  std::shared_ptr<rt::DisplayObject> blackFrame_mc;

  // The volumes recorded at the last deactivation (-1 before the first).
  double soundBGMBeforeDeactivated = -1;
  double soundSFXBeforeDeactivated = -1;
  double soundVOIBeforeDeactivated = -1;

  // Start-up after the splash: reset, title menu with its music, hidden park.
  void startGame2();
  // Application notices (also reached through rt::AppNotices).
  void onDeactivateNative();
  void onActivateNative();
  // The desktop window's close button (not the phone's exit request, which is
  // refused): a game in play is saved as going back to the title saves it,
  // then the host ends the program.
  void onWindowClose();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
