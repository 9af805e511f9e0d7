#include "game/quest/PopUp_QuestManager.hpp"

#include "game/quest/QuestManagerUI.hpp"

PopUp_QuestManager::PopUp_QuestManager() = default;
PopUp_QuestManager::~PopUp_QuestManager() = default;

void PopUp_QuestManager::remove() {
  if (removed_) return;
  removed_ = true;
  dispatchEvent(rt::Event(EVENT_REMOVE));
}

void PopUp_QuestManager::activateOk_btn() {}
void PopUp_QuestManager::deactivateOk_btn() {}
void PopUp_QuestManager::onClickOk_btn() {}
void PopUp_QuestManager::onAddedToStage() {}
