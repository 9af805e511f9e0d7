#pragma once
// What the title menu, the island map and their pop-ups ask of the rest of the
// game (sound, saved game, game state, quests, breeding, the shell and the day
// display), gathered in one place. The default forwards every call to the game's
// own single instances; a test installs a recording stand-in with use().
#include <memory>
#include <string>

class HubServices {
 public:
  virtual ~HubServices() = default;

  // The services in force (the forwarding default unless a test installed one).
  static HubServices& get();
  // Installs a stand-in; null puts the default back.
  static void use(std::shared_ptr<HubServices> services);

  // Sound
  virtual void playDrip();
  virtual void playQuickMove();
  virtual void stopAllSounds();
  virtual void playTitleMusic();
  virtual void playFishingMusic();

  // Saved game
  virtual void saveGame();
  virtual bool isSavedDataExist();
  // A damaged saved game, until the next good save. Kept aside: a copy is
  // safe elsewhere, and New Game asks no question.
  virtual bool isSavedGameSetAside();
  // Left in place: no copy could be made and the file stays. New Game asks the
  // confirmation; yes plays on and the new game's first save takes the old
  // file's place, no leaves the file as it is.
  virtual bool isSavedGameLeftInPlace();
  // The last save could not be written, and none has been since.
  virtual bool isLastSaveFailed();
  virtual void clearAllSavedData();
  virtual void loadGame();

  // Game state
  virtual void resetAllData();
  virtual int getOriginOfExplorer();
  virtual int getDay();
  virtual int getSubdayCounter();
  virtual int getCurrentLevelQuest();
  virtual bool isHasConqueredTheVilla();
  virtual void setIsHasConqueredTheVilla(bool owned);
  virtual double getTotalIncomeFromStands();
  virtual double getTotalIncomeFromTickets();
  // The player chose (or confirmed) a new game: the saved game says when it is
  // in play, and a damaged save left in place may now be saved over.
  virtual void newGameChosen();
  virtual std::string highScoreId();
  // The whole links, query included.
  virtual std::string sponsorUrl();
  virtual std::string addToSiteUrl();

  // floor(r * n) for r uniform in [0, 1), from the game's one random engine.
  virtual int getRandom(int n);

  // Breeding and quests
  virtual void resetBreeding();
  virtual void updateToUnlockPlaces();
  virtual void frequentlyCheckAndUpdateTheQuestCloged();
  // True when the report completed the quest.
  virtual bool reportQuest(const std::string& id);

  // Shell. Each of these asks the shell for a service (open a tip, run the
  // day clock, make or drop the park, close a screen, record or open a link)
  // and so calls it directly. What only reports that something happened goes
  // out as an event or a GameNotice, which the shell hears.
  virtual bool trackPlayClick();  // false when there is no analytics tracker
  virtual void openDeveloperLink();
  // The interstitial service's more-apps page.
  virtual void showMoreApps();
  virtual void removeOpenTip();
  virtual void attachTipIfHasNotBeenShown(int tutorialId);
  virtual void stopDayTimer();
  virtual void activateDayTimer();
  virtual int getNumberOfEnviroZEL();
  virtual void attachEnviroZEL();
  virtual void removeAllEnviroZELs();
  virtual void closeLiveWellAndEquipmentShop();

  // Day display
  virtual void updateCircularLoader(double fraction);
  virtual void updateDay(int day);
};
