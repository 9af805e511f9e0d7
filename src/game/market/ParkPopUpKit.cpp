#include "game/market/ParkPopUpKit.hpp"

#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace park_popup {

void activateButton(const std::shared_ptr<rt::SimpleButton>& button, const void* owner, std::function<void()> onClick) {
  if (!button) return;
  button->setEnabled(true);
  button->removeEventListener(rt::MouseEvent::CLICK, owner);
  button->addEventListener(rt::MouseEvent::CLICK, [fn = std::move(onClick)](rt::Event&) { fn(); }, owner);
}

void deactivateButton(const std::shared_ptr<rt::SimpleButton>& button, const void* owner) {
  if (!button) return;
  button->setEnabled(false);
  button->removeEventListener(rt::MouseEvent::CLICK, owner);
}

void slideOut(rt::DisplayObject& clip, const std::string& property, double to, std::function<void()> then) {
  rt::Tweener::killTweensOf(&clip);
  auto self = clip.sharedSelf();
  if (!self) {
    then();
    return;
  }
  std::weak_ptr<rt::DisplayObject> weak = self;
  rt::Tweener::to(self, 0.5, {{property, to}}, rt::Ease::CircOut, 0, [weak, then = std::move(then)] {
    if (weak.lock()) then();
  });
}

}  // namespace park_popup
