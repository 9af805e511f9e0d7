/*
 * Runs the quest panel from its slide-in to its removal. Reaching the stage starts the slide and
 * enables OK; a click on OK slides the panel out and then calls remove(), which ends the quest
 * list and sends EVENT_REMOVE. One flag for each stage keeps it from happening twice.
 */
#include "game/quest/PopUp_QuestManager.hpp"

#include "game/core/SoundManager.hpp"
#include "game/quest/QuestManagerUI.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

PopUp_QuestManager::PopUp_QuestManager() {
  rt::ClassRegistry::instance().paint("quest.PopUp_QuestManager", *this);
  ok_btn = getChild<rt::SimpleButton>("ok_btn");
  questStatusManager_mc = getChild<QuestManagerUI>("questStatusManager_mc");
  deactivateOk_btn();
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { onAddedToStage(); }, this);
}

PopUp_QuestManager::~PopUp_QuestManager() = default;

void PopUp_QuestManager::onAddedToStage() {
  if (started_ || removed_) return;
  started_ = true;
  setY(480);
  if (auto self = sharedSelf()) rt::Tweener::to(self, 1.0, {{"y", 0}}, rt::Ease::ElasticOut);
  activateOk_btn();
}

void PopUp_QuestManager::activateOk_btn() {
  if (!ok_btn) return;
  ok_btn->setEnabled(true);
  // Dropping the old listener first leaves one click handler however often this is called.
  ok_btn->removeEventListener(rt::MouseEvent::CLICK, this);
  ok_btn->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onClickOk_btn(); }, this);
}

void PopUp_QuestManager::deactivateOk_btn() {
  if (!ok_btn) return;
  ok_btn->setEnabled(false);
  ok_btn->removeEventListener(rt::MouseEvent::CLICK, this);
}

void PopUp_QuestManager::onClickOk_btn() {
  // Once per panel: a second click during the slide-out would slide and remove twice.
  if (closing_ || removed_) return;
  closing_ = true;
  deactivateOk_btn();
  SoundManager::getInstance().play_sFX_Drip();
  // Ends a slide-in that is still running, so that two tweens do not both move y.
  rt::Tweener::killTweensOf(this);
  if (auto self = sharedSelf()) rt::Tweener::to(self, 0.5, {{"y", -480}}, rt::Ease::CircOut, 0, [this] { remove(); });
  else remove();
}

void PopUp_QuestManager::remove() {
  if (removed_) return;
  // Set before the event goes out, so a listener calling remove() again does nothing.
  removed_ = true;
  rt::Tweener::killTweensOf(this);
  deactivateOk_btn();
  if (questStatusManager_mc) questStatusManager_mc->remove();
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
