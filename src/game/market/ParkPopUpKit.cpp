/*
 * Connects a pop-up's buttons to its handlers and moves the pop-up out before its closing step
 * runs. Both button calls key the listener by the owner's address, so switching a button off needs
 * the same owner that switched it on.
 */
#include "game/market/ParkPopUpKit.hpp"

#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace park_popup {

void activateButton(const std::shared_ptr<rt::SimpleButton>& button, rt::DisplayObject& owner,
                    std::function<void()> onClick) {
  if (!button) return;
  // Dropping the owner's earlier listener first makes a second activation replace the action;
  // otherwise one click would run both.
  deactivateButton(button, owner);
  button->setEnabled(true);
  rt::Listener fn = [fn = std::move(onClick)](rt::Event&) { fn(); };
  if (auto self = owner.sharedSelf())
    button->addEventListener(rt::MouseEvent::CLICK, std::move(fn), std::weak_ptr<const void>(self));
  else
    button->addEventListener(rt::MouseEvent::CLICK, std::move(fn), static_cast<const void*>(&owner));
}

void deactivateButton(const std::shared_ptr<rt::SimpleButton>& button, const rt::DisplayObject& owner) {
  if (!button) return;
  button->setEnabled(false);
  // A guarded listener is keyed by the guard's object, the owner's display base.
  button->removeEventListener(rt::MouseEvent::CLICK, static_cast<const void*>(&owner));
}

void slideOut(rt::DisplayObject& clip, const std::string& property, double to, std::function<void()> then,
              double seconds) {
  // An entrance still moving the clip would pull against the slide.
  rt::Tweener::killTweensOf(&clip);
  auto self = clip.sharedSelf();
  if (!self) {
    then();
    return;
  }
  std::weak_ptr<rt::DisplayObject> weak = self;
  rt::Tweener::to(self, seconds, {{property, to}}, rt::Ease::CircOut, 0, [weak, then = std::move(then)] {
    if (weak.lock()) then();
  });
}

}  // namespace park_popup
