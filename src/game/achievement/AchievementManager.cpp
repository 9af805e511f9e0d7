/*
 * Turns reported values into completion flags and shows a banner for each new completion.
 * updateStatus finds the id and threshold, sets the flag, queues the id and saves the game.
 * showNext takes one id from the queue and hands itself on as the callback, so the queue drains
 * one banner at a time. The saved game reaches the flags through functions that the constructor
 * installs.
 */
#include "game/achievement/AchievementManager.hpp"

#include "game/achievement/PopUp_AchievementNotification.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/GuardedNumber.hpp"
#include "game/core/QVArray.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/quest/BannerList.hpp"
#include "game/database/DatabaseAchievement.hpp"

AchievementManager* AchievementManager::instance_ = nullptr;

AchievementManager::AchievementManager() {
  instance_ = this;
  resetData();
  // The saved game keeps the flags of the engine built last.
  auto& links = GlobalVariableManager::getInstance().links;
  // The links look the engine up on each call instead of capturing this, so after its destruction
  // they report false or do nothing.
  links.isAchievementCompleted = [](int id) {
    auto a = getInstance();
    return a && a->isAchievementCompleted(id);
  };
  links.setAchievementCompleted = [](int id, bool done) {
    if (auto a = getInstance()) a->setIsAchievementCompleted(id, done);
  };
  links.resetAchievements = [] {
    if (auto a = getInstance()) a->resetData();
  };
}

AchievementManager::~AchievementManager() {
  // An older engine destroyed after a newer one was built must not clear the newer one's pointer.
  if (instance_ == this) instance_ = nullptr;
}

std::shared_ptr<AchievementManager> AchievementManager::getInstance() {
  if (!instance_) return nullptr;
  return std::dynamic_pointer_cast<AchievementManager>(instance_->weak_from_this().lock());
}

GuardedNumber* AchievementManager::flag(int id) const {
  if (!arrayOfAchievementCompleted) return nullptr;
  // Ids start at 1 and slots at 0, so id 12 is in slot 11.
  return arrayOfAchievementCompleted->getGuardedNumber(id - 1).get();
}

void AchievementManager::updateStatus(std::string_view stringId, double value) {
  auto& table = DatabaseAchievement::getInstance();
  int id = table.getIdInDatabaseWithStringId(stringId);
  if (id < 1) return;
  double threshold = table.getValueToComplete(id);
  // A threshold of -1 accepts any value, and the default NO_VALUE, the largest double, reaches any
  // finite threshold. The completed check prevents a second banner and save.
  if (isAchievementCompleted(id) || !(threshold == -1 || value >= threshold)) return;
  setIsAchievementCompleted(id, true);
  arrayOfCompletedAchievementToShow.push_back(id);
  // With a banner already on show, the id waits for that banner's callback.
  if (arrayOfPopUp_AchievementNotifications.empty()) showNext();
  SaveLoadManager::getInstance().saveGame();
}

bool AchievementManager::isAchievementCompleted(int id) const {
  auto* f = flag(id);
  return f && f->value() == 1;
}

void AchievementManager::setIsAchievementCompleted(int id, bool completed) {
  if (auto* f = flag(id)) f->setValue(completed ? 1 : 0);
}

void AchievementManager::resetData() {
  auto flags = std::make_shared<QVArray>();
  for (int i = 0; i < NUMBER_OF_ACHIEVEMENTS; ++i) flags->push(std::make_shared<GuardedNumber>(0));
  arrayOfAchievementCompleted = flags;
  arrayOfDelayedCompletedAchievementToShow = std::make_shared<QVArray>();
  // Banners of the game being left must not show in the next one.
  arrayOfCompletedAchievementToShow.clear();
  quest::removeAllBanners(*this, arrayOfPopUp_AchievementNotifications);
}

void AchievementManager::showNext() {
  if (arrayOfCompletedAchievementToShow.empty()) return;
  int id = arrayOfCompletedAchievementToShow.front();
  // The id leaves the queue before its banner is shown, so the callback moves on to the next one.
  arrayOfCompletedAchievementToShow.erase(arrayOfCompletedAchievementToShow.begin());
  quest::showBanner(*this, arrayOfPopUp_AchievementNotifications, std::make_shared<PopUp_AchievementNotification>(id),
                    [this] { showNext(); });
}

void AchievementManager::remove() {
  arrayOfCompletedAchievementToShow.clear();
  quest::removeAllBanners(*this, arrayOfPopUp_AchievementNotifications);
  // The flags are kept; only banners are dropped before listeners are told.
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
