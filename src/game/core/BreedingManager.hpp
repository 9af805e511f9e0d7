#pragma once
// Breeding of monster fish. From a species' second monster catch on, each
// further monster catch adds one breeder; every breeder adds the species'
// offspring to the live-well stock each time it has counted the species'
// breeding delay in seconds. One timer per breeder runs on the second tween
// engine, so breeding goes on while the application is deactivated.
//
// Never displayed. Saved with the game (its two lists); restartBreeding reads
// their texts back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/tween/TweenEngine.hpp"

class QVArray;

class BreedingManager {
 public:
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

  int getNumberOfBreeder() const;
  int getNumberOfTimer() const { return static_cast<int>(timers_.size()); }
  int getBreederFishId(int index) const;
  int getBreederProgress(int index) const;
  // FishId of each breeder in the order they started (saved entry 14), and the
  // whole seconds each has counted since its last offspring (entry 16). Plain
  // numbers; both always have the same length.
  std::shared_ptr<QVArray> arrayOfFishTimerData;
  std::shared_ptr<QVArray> arrayOfProgressData;

 private:
  void startTimer(int index);
  void stopTimers();
  std::vector<rt::TweenId> timers_;  // one per breeder, same index
  std::shared_ptr<rt::TweenValue> clock_;  // what the timers "tween"
  std::shared_ptr<bool> alive_;
};
