#include "game/core/BreedingManager.hpp"

#include "game/achievement/AchievementManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/QVArray.hpp"
#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/market/PopUp_ManageStock.hpp"

namespace {

BreedingManager::Hooks defaultHooks() {
  BreedingManager::Hooks h;
  h.stockPopUpFishId = []() -> std::optional<int> {
    if (auto p = PopUp_ManageStock::getInstance()) return p->idFish;
    return std::nullopt;
  };
  h.updateBreederStock_txt = [] {
    if (auto p = PopUp_ManageStock::getInstance()) p->updateBreederStock_txt();
  };
  return h;
}

}  // namespace

BreedingManager& BreedingManager::getInstance() {
  static BreedingManager m;
  return m;
}

BreedingManager::BreedingManager()
    : hooks(defaultHooks()), clock_(std::make_shared<rt::TweenValue>()), alive_(std::make_shared<bool>(true)) {
  // The engine must outlive this manager, whose destructor stops its timers.
  rt::TweenEngine::timeline();
  resetAllData();
}

BreedingManager::~BreedingManager() { stopTimers(); }

void BreedingManager::startBreeding(int fishId, int progress) {
  arrayOfFishTimerData->push(static_cast<double>(fishId));
  arrayOfProgressData->push(static_cast<double>(progress));
  startTimer(getNumberOfBreeder() - 1);
}

void BreedingManager::restartBreeding(const std::string& breedersText, const std::string& progressText) {
  resetAllData();
  arrayOfFishTimerData->updateContent(breedersText);
  arrayOfProgressData->updateContent(progressText);
  // Both lists keep one entry per breeder, also when the saved texts disagree.
  while (arrayOfProgressData->length() < arrayOfFishTimerData->length()) arrayOfProgressData->push(0);
  arrayOfProgressData->truncate(arrayOfFishTimerData->length());
  for (int i = 0; i < getNumberOfBreeder(); ++i) startTimer(i);
}

void BreedingManager::resetAllData() {
  stopTimers();
  arrayOfFishTimerData = std::make_shared<QVArray>();
  arrayOfProgressData = std::make_shared<QVArray>();
}

int BreedingManager::getNumberOfBreeder() const {
  return arrayOfFishTimerData ? static_cast<int>(arrayOfFishTimerData->length()) : 0;
}

int BreedingManager::getBreederFishId(int i) const {
  if (i < 0 || i >= getNumberOfBreeder()) return 0;
  return static_cast<int>(arrayOfFishTimerData->getNumber(i));
}

int BreedingManager::getBreederProgress(int i) const {
  if (i < 0 || i >= getNumberOfBreeder()) return 0;
  return static_cast<int>(arrayOfProgressData->getNumber(i));
}

void BreedingManager::breedingStep(int i) {
  if (i < 0 || i >= getNumberOfBreeder()) return;
  int fishId = getBreederFishId(i);
  int progress = getBreederProgress(i) + 1;
  auto& fish = DatabaseFish::getInstance();
  // Reached, not equal: a progress saved past the delay still breeds.
  if (progress < fish.getBreedingDelay(fishId)) {
    arrayOfProgressData->set(i, progress);
    return;
  }
  arrayOfProgressData->set(i, 0);
  int n = static_cast<int>(fish.getOffspringAmount(fishId));
  auto& state = GlobalVariableManager::getInstance();
  state.addOwnedFishAmount(fishId, n);
  state.addTotalBreed(n);
  if (auto a = AchievementManager::getInstance())
    a->updateStatus(DatabaseAchievement::ID_ACHIEVEMENT_BREED_1000_FISH, state.getTotalBreed());
  if (hooks.stockPopUpFishId && hooks.stockPopUpFishId() == fishId && hooks.updateBreederStock_txt)
    hooks.updateBreederStock_txt();
}

void BreedingManager::startTimer(int index) {
  rt::TweenVars v;
  v.repeat = -1;
  v.onRepeat = [this, index, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.lock()) breedingStep(index);
  };
  timers_.push_back(rt::TweenEngine::timeline().to(clock_, 1.0, std::move(v)));
}

void BreedingManager::stopTimers() {
  for (auto id : timers_) rt::TweenEngine::timeline().kill(id);
  timers_.clear();
}
