#include "game/quest/QuestManagerUI.hpp"

QuestManagerUI* QuestManagerUI::instance_ = nullptr;

QuestManagerUI::QuestManagerUI() { instance_ = this; }

QuestManagerUI::~QuestManagerUI() {
  if (instance_ == this) instance_ = nullptr;
}

std::shared_ptr<QuestManagerUI> QuestManagerUI::getInstance() {
  if (!instance_) return nullptr;
  return std::dynamic_pointer_cast<QuestManagerUI>(instance_->weak_from_this().lock());
}

void QuestManagerUI::updateSingleLevelBtn_mc(int) {}
void QuestManagerUI::chooseLevel(int) {}
void QuestManagerUI::remove() { removed_ = true; }
void QuestManagerUI::onAddedToStage() {}
void QuestManagerUI::showRows(int) {}
