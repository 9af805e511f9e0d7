/*
 * Shows one tip per frame and keeps the current frame's OK button wired and moving. The first
 * arrival on the stage runs init(), which shows the frame and calls wireOk(); a turn to another
 * tip goes through unwireOk(), the frame change and wireOk() again. The bob is a chain of tweens,
 * each starting the next until removed_ is set or ok_ points to another button.
 */
#include "game/core/PopUp_TipsAndTutorial.hpp"

#include <algorithm>

#include "game/core/GameNotices.hpp"
#include "game/core/SoundManager.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

// An id outside the range is pulled to the nearest tip: 0 shows tip 1, 20 shows tip 15.
PopUp_TipsAndTutorial::PopUp_TipsAndTutorial(int idTutorial)
    : idTutorial_(std::clamp(idTutorial, 1, NUMBER_OF_TUTORIALS)) {
  rt::ClassRegistry::instance().paint("core.PopUp_TipsAndTutorial", *this);
  addEventListener(
      rt::Event::ADDED_TO_STAGE,
      [this](rt::Event& e) {
        if (e.target() == this) init();
      },
      this);
}

PopUp_TipsAndTutorial::~PopUp_TipsAndTutorial() {
  if (auto ok = ok_.lock()) rt::Tweener::killTweensOf(ok.get());
}

void PopUp_TipsAndTutorial::init() {
  if (started_ || removed_) return;
  started_ = true;
  SoundManager::getInstance().play_sFX_Notification();
  gotoAndStop(idTutorial_);
  wireOk();
}

void PopUp_TipsAndTutorial::wireOk() {
  auto ok = findByName("ok_btn");
  ok_ = ok;
  if (!ok) return;  // a frame without OK has no way out but the callers' close
  restingY_ = ok->y();
  ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onClickOk_btn(); },
                       std::weak_ptr<const void>(sharedSelf()));
  bob();
}

void PopUp_TipsAndTutorial::unwireOk() {
  auto ok = ok_.lock();
  if (!ok) return;
  rt::Tweener::killTweensOf(ok.get());
  ok->removeEventListenersOf(static_cast<const rt::DisplayObject*>(this));
}

void PopUp_TipsAndTutorial::bob() {
  auto ok = ok_.lock();
  if (!ok || removed_) return;
  // With a resting y of 200 the first swing goes to 210; there y no longer equals 200, so the next
  // goes back.
  double to = ok->y() == restingY_ ? restingY_ + BOB_DEPTH : restingY_;
  std::weak_ptr<rt::DisplayObject> self = sharedSelf();
  std::weak_ptr<rt::DisplayObject> button = ok;
  rt::Tweener::to(ok, BOB_SECONDS, {{"y", to}}, rt::Ease::Linear, 0, [self, button] {
    // The next swing only while this pop-up is open and still shows this button.
    auto s = std::dynamic_pointer_cast<PopUp_TipsAndTutorial>(self.lock());
    if (s && !s->removed_ && s->ok_.lock() == button.lock()) s->bob();
  });
}

void PopUp_TipsAndTutorial::onClickOk_btn() {
  if (removed_) return;
  SoundManager::getInstance().play_sFX_Drip();
  // The park slides its ticket-price pop-up out with the ticket tip.
  GameNotices::getInstance().announce(GameNotice::TipClosed, idTutorial_);
  // Tip 1 has entry 0, true, and turns to tip 2; tip 2 has entry 1, false, and closes.
  if (!arrayOfIsToNextMove[idTutorial_ - 1]) remove();
  else updateIdTutorial(idTutorial_ + 1);
}

void PopUp_TipsAndTutorial::updateIdTutorial(int idTutorial) {
  if (removed_) return;
  // Must come before wireOk(), which overwrites ok_: the old button's listener and tween are
  // reached only through it.
  unwireOk();
  idTutorial_ = std::clamp(idTutorial, 1, NUMBER_OF_TUTORIALS);
  gotoAndStop(idTutorial_);
  wireOk();
  // Keeps the pop-up alive until the listeners have run, even if one of them drops the last other
  // reference.
  auto hold = sharedSelf();
  dispatchEvent(rt::Event(EVENT_TURNED));
}

void PopUp_TipsAndTutorial::remove() {
  if (removed_) return;
  removed_ = true;
  unwireOk();
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
