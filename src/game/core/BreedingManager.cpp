#include "game/core/BreedingManager.hpp"

BreedingManager& BreedingManager::getInstance() {
  static BreedingManager m;
  return m;
}

BreedingManager::BreedingManager() : clock_(std::make_shared<rt::TweenValue>()) { resetAllData(); }
BreedingManager::~BreedingManager() { stopTimers(); }

void BreedingManager::startBreeding(int, int) {}
void BreedingManager::restartBreeding(const std::string&, const std::string&) { resetAllData(); }
void BreedingManager::resetAllData() {
  stopTimers();
  fishIds_.clear();
  progress_.clear();
}
void BreedingManager::breedingStep(int) {}
int BreedingManager::getBreederFishId(int i) const { return i >= 0 && i < getNumberOfBreeder() ? fishIds_[i] : 0; }
int BreedingManager::getBreederProgress(int i) const { return i >= 0 && i < getNumberOfBreeder() ? progress_[i] : 0; }
std::string BreedingManager::getFishTimerDataText() const { return {}; }
std::string BreedingManager::getProgressDataText() const { return {}; }
void BreedingManager::startTimer(int) {}
void BreedingManager::stopTimers() {
  for (auto id : timers_) rt::TweenEngine::timeline().kill(id);
  timers_.clear();
}
