/*
 * Sets itself up on the first stage entry, then ends through remove(), called by its own timer or
 * by someone else. Both ways send EVENT_REMOVE, and only once.
 */
#include "game/ruvezuzivevad/FishOnScene.hpp"

#include "game/core/SoundManager.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {
void playNotification() { SoundManager::getInstance().play_sFX_Notification(); }
}  // namespace

FishOnScene::FishOnScene(int id) : idMessage(id) {
  rt::ClassRegistry::instance().paint("ruvezuzivevad.FishOnScene", *this);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { onAddedToStage(); }, this);
}

FishOnScene::~FishOnScene() { rt::Tweener::killDelayedCallsTo(static_cast<const rt::DisplayObject*>(this)); }

void FishOnScene::onAddedToStage() {
  if (setUp_ || removed_) return;
  setUp_ = true;
  auto self = sharedSelf();
  auto message = getChild<rt::MovieClip>("message_mc");
  if (message) {
    message->gotoAndStop(idMessage);
    message->setScaleX(3);
    message->setScaleY(3);
    rt::Tweener::to(message, 0.5, {{"scaleX", 1}, {"scaleY", 1}}, rt::Ease::BounceOut);
  }
  std::weak_ptr<const void> guard(self);
  if (idMessage == ID_MESSAGE_FISH_ON) {
    playNotification();
    // The fish-on message sounds twice, 0.2 s apart; the other message is silent.
    rt::Tweener::delayedCall(0.2, [] { playNotification(); }, guard);
  }
  rt::Tweener::delayedCall(2, [this] { remove(); }, guard);
}

void FishOnScene::remove() {
  if (removed_) return;
  removed_ = true;
  rt::Tweener::killDelayedCallsTo(static_cast<const rt::DisplayObject*>(this));
  // The bounce runs on the child clip, not on this object, so it has to be stopped separately from
  // the delayed calls above.
  if (auto message = getChild<rt::MovieClip>("message_mc")) rt::Tweener::killTweensOf(message.get());
  rt::Event e(EVENT_REMOVE);
  dispatchEvent(e);
}
