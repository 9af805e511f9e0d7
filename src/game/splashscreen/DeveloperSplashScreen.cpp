/*
 * Plays a timed logo screen: the first arrival on the stage queues both fades, and the end of the
 * second calls remove(), which tells listeners through EVENT_REMOVE.
 */
#include "game/splashscreen/DeveloperSplashScreen.hpp"

#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/tween/TweenEngine.hpp"

DeveloperSplashScreen::DeveloperSplashScreen() {
  rt::ClassRegistry::instance().paint("splashscreen.DeveloperSplashScreen", *this);
  setMouseChildren(false);
  addEventListener(
      rt::Event::ADDED_TO_STAGE,
      [this](rt::Event& e) {
        if (e.target() == this) init();
      },
      this);
}

DeveloperSplashScreen::~DeveloperSplashScreen() { rt::Tweener::killTweensOf(this); }

void DeveloperSplashScreen::init() {
  if (started_) return;
  started_ = true;
  gotoAndStop(2);
  setAlpha(0);
  auto self = sharedSelf();
  // The callback holds only a weak pointer, so a pending fade-out does nothing if the screen is
  // already gone.
  std::weak_ptr<rt::DisplayObject> weak = self;
  rt::Tweener::to(self, 1, {{"alpha", 1}}, rt::Ease::CircOut);
  rt::Tweener::to(self, 0.5, {{"alpha", 0}}, rt::Ease::CircOut, 3, [weak] {
    if (auto s = std::dynamic_pointer_cast<DeveloperSplashScreen>(weak.lock())) s->remove();
  });
}

void DeveloperSplashScreen::remove() {
  if (removed_) return;
  removed_ = true;
  // An early remove() also cancels the pending fade-out.
  rt::Tweener::killTweensOf(this);
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
