/*
 * Slides the panel once, after its first arrival on the stage, then sends EVENT_REMOVE. Sending is
 * all remove() does about leaving: taking the panel off its parent is left to whoever listens.
 */
#include "game/core/PopUp_Intercontent.hpp"

#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/tween/TweenEngine.hpp"

PopUp_Intercontent::PopUp_Intercontent() {
  rt::ClassRegistry::instance().paint("core.PopUp_Intercontent", *this);
  // The panel takes every press while it covers the stage.
  setMouseChildren(false);
  addEventListener(
      rt::Event::ADDED_TO_STAGE,
      [this](rt::Event& e) {
        if (e.target() != this || started_) return;
        started_ = true;
        // The weak pointer keeps the callback from holding the panel alive or reaching it once it
        // is gone.
        std::weak_ptr<rt::DisplayObject> weak = sharedSelf();
        rt::Tweener::to(sharedSelf(), DURATION, {{"x", x() + 800}}, rt::Ease::CircIn, DELAY, [weak] {
          if (auto s = std::dynamic_pointer_cast<PopUp_Intercontent>(weak.lock())) s->remove();
        });
      },
      this);
}

PopUp_Intercontent::~PopUp_Intercontent() { rt::Tweener::killTweensOf(this); }

void PopUp_Intercontent::remove() {
  if (removed_) return;
  removed_ = true;
  rt::Tweener::killTweensOf(this);
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
