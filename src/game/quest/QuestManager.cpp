#include "game/quest/QuestManager.hpp"

#include "game/quest/PopUp_QuestNotification.hpp"

QuestManager* QuestManager::instance_ = nullptr;

QuestManager::QuestManager() { instance_ = this; }

QuestManager::~QuestManager() {
  if (instance_ == this) instance_ = nullptr;
}

std::shared_ptr<QuestManager> QuestManager::getInstance() {
  if (!instance_) return nullptr;
  return std::dynamic_pointer_cast<QuestManager>(instance_->weak_from_this().lock());
}

bool QuestManager::updateStatus(std::string_view, double) { return false; }
bool QuestManager::isQuestCompleted(int, int) const { return false; }
void QuestManager::setIsQuestCompleted(int, int, bool) {}
int QuestManager::getNumberOfQuestInLevel(int) const { return 0; }
int QuestManager::getNumberOfCompletedQuestInLevel(int) const { return 0; }
bool QuestManager::isAllQuestInLevelCompleted(int) const { return false; }
int QuestManager::getTotalCompletedQuest() const { return 0; }
void QuestManager::addToDelayedCompletedQuest(int, int) {}
bool QuestManager::isQuestCompletedButDelayed(int, int) const { return false; }
bool QuestManager::isThereQuestCompletedButDelayed() const { return false; }
int QuestManager::getNumberOfLevelInThisGame() const { return 12; }
void QuestManager::resetData() {}
void QuestManager::updateToUnlockPlaces() {}
void QuestManager::frequentlyCheckAndUpdateTheQuestCloged() {}
void QuestManager::remove() { dispatchEvent(rt::Event(EVENT_REMOVE)); }
void QuestManager::pushNewCompletedQuestToShow(int, int) {}
void QuestManager::pushTheCurrentLevelHasBeenCompleted(int, int) {}
