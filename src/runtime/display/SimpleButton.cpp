/*
 * Shows one state object at a time as the button's only child, swapped by show() as its own mouse
 * listeners track the pointer. The hit object is used for bounds and hit tests and need not be on
 * display.
 */
#include "runtime/display/SimpleButton.hpp"

#include "runtime/events/MouseEvent.hpp"

namespace rt {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit) {
  setMouseChildren(false);
  setButtonMode(true);
  setStates(std::move(up), std::move(over), std::move(down), std::move(hit));
  // Listeners on itself die with it, so the raw capture is safe.
  addEventListener(MouseEvent::MOUSE_OVER, [this](Event&) { pointerOver_ = true; show(pressed_ ? State::Down : State::Over); }, this);
  // Leaving also forgets the press, so coming back with the pointer still held shows over, not
  // down.
  addEventListener(MouseEvent::MOUSE_OUT, [this](Event&) { pointerOver_ = false; pressed_ = false; show(State::Up); }, this);
  addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) { pressed_ = true; show(State::Down); }, this);
  addEventListener(MouseEvent::MOUSE_UP, [this](Event&) { pressed_ = false; show(pointerOver_ ? State::Over : State::Up); }, this);
}

SimpleButton::~SimpleButton() = default;

void SimpleButton::setStates(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                             std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit) {
  up_ = std::move(up);
  // The order matters, as each fallback reads a member set just before: with only an up state
  // given, over, down and hit all become that object.
  over_ = over ? std::move(over) : up_;
  down_ = down ? std::move(down) : over_;
  hit_ = hit ? std::move(hit) : up_;
  show(State::Up);
}

void SimpleButton::setEnabled(bool e) {
  enabled_ = e;
  setMouseEnabled(e);
  if (!e) show(State::Up);
}

void SimpleButton::show(State s) {
  if (!enabled_) s = State::Up;
  auto& want = s == State::Up ? up_ : s == State::Over ? over_ : down_;
  // Keeps the child in place when it already shows, sparing a removal and re-adding.
  if (numChildren() == 1 && getChildAt(0) == want) return;
  removeChildren();
  if (want) addChild(want);
}

Rect SimpleButton::contentBounds() const {
  Rect r = Container::contentBounds();
  if (hit_) r = r.united(hit_->localMatrix().applyToRect(hit_->contentBounds()));
  return r;
}

bool SimpleButton::hitContent(Point local, bool shapeFlag) const {
  // The point is taken through the inverse of the hit object's own matrix, into the space its
  // content is drawn in.
  return hit_ && hitsDeep(*hit_, hit_->localMatrix().inverted().apply(local), shapeFlag);
}

}  // namespace rt
