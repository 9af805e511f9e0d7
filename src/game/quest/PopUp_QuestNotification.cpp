#include "game/quest/PopUp_QuestNotification.hpp"

PopUp_QuestNotification::PopUp_QuestNotification(int level, int index, bool levelCompleted, bool allLevelsCompleted)
    : level_(level), index_(index), levelCompleted_(levelCompleted), allLevelsCompleted_(allLevelsCompleted) {}

PopUp_QuestNotification::~PopUp_QuestNotification() = default;

void PopUp_QuestNotification::remove() {
  if (removed_) return;
  removed_ = true;
  dispatchEvent(rt::Event(EVENT_REMOVE));
}

void PopUp_QuestNotification::onAddedToStage() {}
