#include "game/achievement/AchievementManager.hpp"

#include "game/achievement/PopUp_AchievementNotification.hpp"

AchievementManager* AchievementManager::instance_ = nullptr;

AchievementManager::AchievementManager() { instance_ = this; }

AchievementManager::~AchievementManager() {
  if (instance_ == this) instance_ = nullptr;
}

std::shared_ptr<AchievementManager> AchievementManager::getInstance() {
  if (!instance_) return nullptr;
  return std::dynamic_pointer_cast<AchievementManager>(instance_->weak_from_this().lock());
}

void AchievementManager::updateStatus(std::string_view, double) {}
bool AchievementManager::isAchievementCompleted(int) const { return false; }
void AchievementManager::setIsAchievementCompleted(int, bool) {}
void AchievementManager::resetData() {}
void AchievementManager::remove() { dispatchEvent(rt::Event(EVENT_REMOVE)); }
