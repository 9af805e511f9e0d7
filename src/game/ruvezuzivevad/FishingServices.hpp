#pragma once
// What the fishing-place screen, the caught-fish scene and the bait/rod/line
// clips ask of the rest of the game (shell, sound, game state, fish table, quests,
// saved game), in one place. The default forwards each call to the game's own
// single instances and quietly does nothing where one does not exist; a test
// installs a recording stand-in with use().
#include <memory>
#include <string>

class FishingServices {
 public:
  virtual ~FishingServices() = default;

  static FishingServices& get();
  // Installs a stand-in; null puts the default back.
  static void use(std::shared_ptr<FishingServices> services);

  // Shell
  virtual void removeAds();
  virtual void attachTipIfHasNotBeenShown(int tutorialId);

  // Sound
  virtual void stopAllSounds();
  virtual void playFishingMusic();
  virtual void playGotFishJingle();
  virtual void playDrip();
  virtual void playQuickMove();
  virtual void playNotification();

  // Game state
  virtual int getIdRadarUsed();
  virtual int getIdBaitUsed();
  virtual int getIdRodUsed();
  virtual void addOwnedFishAmount(int fishId);

  // Fish table (filing a catch makes its statistics and reports)
  virtual std::string getFishName(int fishId);
  virtual void addFishFound(int fishId);
  virtual void addMonsterFishFound(int fishId);

  // Quests and the saved game
  virtual void reportQuest(const std::string& stringId);
  virtual void saveGame();
};
