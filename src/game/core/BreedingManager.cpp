/*
 * Keeps two parallel lists, species ids and seconds counted, and gives each entry an endlessly
 * repeating one-second tween whose repeat callback advances that entry by its index. When an entry
 * reaches its species' delay, its count returns to zero, the offspring go into the global stock
 * and breeding total, and the achievement check and a FishBred notice follow. Loading refills both
 * lists from text and starts the timers anew, so timers and entries keep matching indices.
 */
#include "game/core/BreedingManager.hpp"

#include "game/achievement/AchievementManager.hpp"
#include "game/core/GameNotices.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/QVArray.hpp"
#include "game/core/WholeCount.hpp"
#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseFish.hpp"

BreedingManager& BreedingManager::getInstance() {
  static BreedingManager m;
  return m;
}

BreedingManager::BreedingManager()
    : clock_(std::make_shared<rt::TweenValue>()), alive_(std::make_shared<bool>(true)) {
  // The engine must outlive this manager, whose destructor stops its timers.
  rt::TweenEngine::timeline();
  resetAllData();
}

BreedingManager::~BreedingManager() { stopTimers(); }

void BreedingManager::startBreeding(int fishId, int progress) {
  arrayOfFishTimerData->push(static_cast<double>(fishId));
  arrayOfProgressData->push(static_cast<double>(progress));
  // The new breeder is the last entry, so its index is the count less one; both pushes come first
  // because the timer finds its entry by that index.
  startTimer(getNumberOfBreeder() - 1);
}

void BreedingManager::restartBreeding(const std::string& breedersText, const std::string& progressText) {
  resetAllData();
  arrayOfFishTimerData->updateContent(breedersText);
  arrayOfProgressData->updateContent(progressText);
  // Both lists keep one entry per breeder, also when the saved texts disagree.
  while (arrayOfProgressData->length() < arrayOfFishTimerData->length()) arrayOfProgressData->push(0);
  // With 3 ids and 5 progress values the last two values go; with 3 ids and 2 values the loop
  // above has added one zero.
  arrayOfProgressData->truncate(arrayOfFishTimerData->length());
  for (int i = 0; i < getNumberOfBreeder(); ++i) startTimer(i);
}

void BreedingManager::resetAllData() {
  // Timers stop before the lists are replaced, since each carries an index into them.
  stopTimers();
  arrayOfFishTimerData = std::make_shared<QVArray>();
  arrayOfProgressData = std::make_shared<QVArray>();
}

int BreedingManager::getNumberOfBreeder() const {
  return arrayOfFishTimerData ? static_cast<int>(arrayOfFishTimerData->length()) : 0;
}

int BreedingManager::getBreederFishId(int i) const {
  if (i < 0 || i >= getNumberOfBreeder()) return 0;
  return WholeCount::of(arrayOfFishTimerData->getNumber(i));
}

int BreedingManager::getBreederProgress(int i) const {
  if (i < 0 || i >= getNumberOfBreeder()) return 0;
  return WholeCount::of(arrayOfProgressData->getNumber(i));
}

void BreedingManager::breedingStep(int i) {
  if (i < 0 || i >= getNumberOfBreeder()) return;
  int fishId = getBreederFishId(i);
  int progress = WholeCount::sum(getBreederProgress(i), 1);
  auto& fish = DatabaseFish::getInstance();
  // Reached, not equal: a progress saved past the delay still breeds.
  if (progress < fish.getBreedingDelay(fishId)) {
    arrayOfProgressData->set(i, progress);
    return;
  }
  // With a delay of 60, a stored 59 becomes 60 and gets here. A stored 75 does so on its next
  // second and yields one batch, the surplus being dropped.
  arrayOfProgressData->set(i, 0);
  int n = static_cast<int>(fish.getOffspringAmount(fishId));
  auto& state = GlobalVariableManager::getInstance();
  state.addOwnedFishAmount(fishId, n);
  // Raised before the achievement check, which reads the new total.
  state.addTotalBreed(n);
  if (auto a = AchievementManager::getInstance())
    a->updateStatus(DatabaseAchievement::ID_ACHIEVEMENT_BREED_1000_FISH, state.getTotalBreed());
  // The stock pop-up of this species re-shows its breeder stock.
  GameNotices::getInstance().announce(GameNotice::FishBred, fishId);
}

void BreedingManager::startTimer(int index) {
  rt::TweenVars v;
  v.repeat = -1;
  // The weak pointer makes a late call do nothing once the manager is gone; this is used only
  // after that test.
  v.onRepeat = [this, index, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.lock()) breedingStep(index);
  };
  timers_.push_back(rt::TweenEngine::timeline().to(clock_, 1.0, std::move(v)));
}

void BreedingManager::stopTimers() {
  for (auto id : timers_) rt::TweenEngine::timeline().kill(id);
  timers_.clear();
}
