#include "game/achievement/PopUp_AchievementNotification.hpp"

PopUp_AchievementNotification::PopUp_AchievementNotification(int achievementId) : id_(achievementId) {}
PopUp_AchievementNotification::~PopUp_AchievementNotification() = default;

void PopUp_AchievementNotification::remove() {
  if (removed_) return;
  removed_ = true;
  dispatchEvent(rt::Event(EVENT_REMOVE));
}

void PopUp_AchievementNotification::onAddedToStage() {}
