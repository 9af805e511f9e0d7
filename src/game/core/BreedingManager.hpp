#pragma once
// Breeding of monster fish. From a species' second monster catch on, each
// further monster catch adds one breeder; every breeder adds the species'
// offspring to the live-well stock each time it has counted the species'
// breeding delay in seconds. One timer per breeder runs on the second tween
// engine, so breeding goes on while the application is deactivated.
//
// Never displayed. Saved with the game: getFishTimerDataText() and
// getProgressDataText() are entries 14 and 16; restartBreeding reads them back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/tween/TweenEngine.hpp"

class BreedingManager {
 public:
  // The park's stock pop-up is the park's; these reach it when it exists.
  struct Hooks {
    // The species shown by the stock pop-up constructed last, if there is one.
    std::function<std::optional<int>()> stockPopUpFishId;
    // Re-shows that pop-up's breeder stock.
    std::function<void()> updateBreederStock_txt;
  };

  // The one manager, made on first use (which resets it).
  static BreedingManager& getInstance();
  BreedingManager();
  ~BreedingManager();
  BreedingManager(const BreedingManager&) = delete;
  BreedingManager& operator=(const BreedingManager&) = delete;

  // Adds a breeder of the species with the given progress and starts its timer.
  void startBreeding(int fishId = 1, int progress = 0);
  // Loading: replaces every breeder with the saved ones (texts of entries 14, 16).
  void restartBreeding(const std::string& breedersText, const std::string& progressText);
  // Stops every timer and forgets every breeder.
  void resetAllData();

  // One second of breeder i (its timer calls it).
  void breedingStep(int index);

  int getNumberOfBreeder() const { return static_cast<int>(fishIds_.size()); }
  int getNumberOfTimer() const { return static_cast<int>(timers_.size()); }
  int getBreederFishId(int index) const;
  int getBreederProgress(int index) const;
  // The saved texts of the two lists (list text form, plain numbers).
  std::string getFishTimerDataText() const;
  std::string getProgressDataText() const;

  Hooks hooks;

 private:
  void startTimer(int index);
  void stopTimers();
  std::vector<int> fishIds_;    // arrayOfFishTimerData
  std::vector<int> progress_;   // arrayOfProgressData
  std::vector<rt::TweenId> timers_;
  std::shared_ptr<rt::TweenValue> clock_;
};
