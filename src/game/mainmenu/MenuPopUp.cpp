/*
 * Carries a pop-up from its first showing to its removal: the constructor paints it and waits for
 * the stage, the slides move it in and out, and remove() ends it. Click listeners and tweens are
 * tied to this object, so unwireAll and the kill calls can find them by its address. started_,
 * leaving_ and removed_ only ever turn true, so init, slideOut and remove each take effect once.
 */
#include "game/mainmenu/MenuPopUp.hpp"

#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

MenuPopUp::MenuPopUp(const std::string& artName) {
  rt::ClassRegistry::instance().paint(artName, *this);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) {
    // The event comes again when the pop-up is put back on stage; a second init would wire the
    // buttons twice.
    if (started_ || removed_) return;
    started_ = true;
    init();
  }, this);
}

MenuPopUp::~MenuPopUp() {
  rt::Tweener::killTweensOf(this);
  rt::Tweener::killDelayedCallsTo(this);
}

std::shared_ptr<rt::SimpleButton> MenuPopUp::button(const std::string& name) const {
  return find<rt::SimpleButton>(name);
}

void MenuPopUp::wire(const std::string& name, std::function<void()> onClick) {
  auto b = button(name);
  if (!b) return;
  b->setEnabled(true);
  b->addEventListener(rt::MouseEvent::CLICK, [fn = std::move(onClick)](rt::Event&) { fn(); },
                      std::weak_ptr<const void>(sharedSelf()));
  wired_.push_back(name);
}

void MenuPopUp::unwireAll() {
  const void* key = static_cast<const void*>(sharedSelf().get());
  for (auto& name : wired_)
    if (auto b = button(name)) {
      b->removeEventListenersOf(key);
      b->setEnabled(false);
    }
  wired_.clear();
}

void MenuPopUp::slideInFromBelow() { slideIn("y", 480); }

void MenuPopUp::slideIn(const char* axis, double from) {
  if (axis == std::string("x")) setX(from);
  else setY(from);
  rt::Tweener::to(sharedSelf(), 1.0, {{axis, 0}}, rt::Ease::ElasticOut);
}

void MenuPopUp::slideOutUpwards(std::function<void()> then) { slideOut("y", -480, std::move(then)); }

void MenuPopUp::slideOut(const char* axis, double to, std::function<void()> then) {
  if (leaving_ || removed_) return;
  leaving_ = true;
  unwireAll();  // no second click while it leaves
  std::weak_ptr<rt::DisplayObject> weak = sharedSelf();
  // A slide in that is still running would pull the same axis back towards 0.
  rt::Tweener::killTweensOf(this);
  rt::Tweener::to(sharedSelf(), 0.5, {{axis, to}}, rt::Ease::CircOut, 0, [weak, then = std::move(then)] {
    // Callers' callbacks hold a bare this, so they are skipped once the pop-up is gone.
    if (weak.lock() && then) then();
  });
}

void MenuPopUp::follow(GameNotice notice, GameNotices::Handler handler) {
  if (!removed_) notices_.push_back(GameNotices::getInstance().subscribe(notice, std::move(handler)));
}

void MenuPopUp::remove() {
  if (removed_) return;
  removed_ = true;
  unwireAll();
  notices_.clear();
  rt::Tweener::killTweensOf(this);
  rt::Tweener::killDelayedCallsTo(this);
  // A listener may drop the last owner during the event.
  auto hold = sharedSelf();
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
