#include "game/market/PopUp_TicketPrice.hpp"

#include "runtime/tween/TweenEngine.hpp"

void PopUp_TicketPrice::removeUsingTween() {
  std::weak_ptr<PopUp_TicketPrice> self = sharedAs<PopUp_TicketPrice>();
  rt::Tweener::to(sharedSelf(), 0.5, {{"x", -800}}, rt::Ease::CircOut, 0, [self] {
    if (auto p = self.lock()) p->remove();
  });
}

void PopUp_TicketPrice::remove() {
  rt::Tweener::killTweensOf(this);
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
