#include "runtime/display/Stage.hpp"

#include <vector>

#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/MouseEvent.hpp"

namespace rt {

namespace {
Stage* currentStage = nullptr;

// Whether the stage point lies inside the mask of `o` (a mask off the display
// sits in o's parent space, as the renderer draws it).
bool insideMask(const DisplayObject& o, Point stagePt) {
  const DisplayObject& m = *o.mask();
  if (m.parent()) return m.hitTestPoint(stagePt.x, stagePt.y, true);
  Matrix parentM = o.parent() ? o.parent()->concatenatedMatrix() : Matrix{};
  Point local = (parentM * m.localMatrix()).inverted().apply(stagePt);
  return hitsDeep(m, local, true) || m.hitContent(local, true);
}

// The deepest enabled object over the local point, or null. A disabled object is
// transparent: its own content catches nothing (the pointer goes on to what lies
// below), though its enabled children still may; text fields are disabled unless
// asked. Shapes are content of the nearest container and catch the pointer for
// it, covering what lies below. Masked-out parts catch nothing.
DisplayObject* pick(DisplayObject& o, Point local, Point stagePt) {
  if (!o.visible()) return nullptr;
  if (o.mask() && !insideMask(o, stagePt)) return nullptr;
  auto* c = dynamic_cast<Container*>(&o);
  if (!c) {
    auto* tf = dynamic_cast<TextField*>(&o);
    return tf && tf->mouseEnabled() && o.hitContent(local, true) ? &o : nullptr;
  }
  if (!c->mouseChildren() || dynamic_cast<SimpleButton*>(&o)) {
    return o.mouseEnabled() && hitsDeep(o, local, true) ? &o : nullptr;
  }
  auto kids = c->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    DisplayObject& child = **it;
    if (o.mask().get() == &child || !child.visible() || !child.localMatrix().invertible()) continue;
    Point p = child.localMatrix().inverted().apply(local);
    bool isText = dynamic_cast<TextField*>(&child) != nullptr;
    bool interactive = dynamic_cast<Container*>(&child) || isText;
    if (interactive) {
      if (DisplayObject* t = pick(child, p, stagePt)) return t;
    } else if (o.mouseEnabled() && child.hitContent(p, true) && (!child.mask() || insideMask(child, stagePt))) {
      return &o;
    }
  }
  return o.mouseEnabled() && o.hitContent(local, true) ? &o : nullptr;
}

std::vector<DisplayObject*> chain(DisplayObject* o) {
  std::vector<DisplayObject*> v;
  for (; o; o = o->parent()) v.push_back(o);
  return v;
}
}  // namespace

Stage::Stage() { currentStage = this; }
Stage::~Stage() { if (currentStage == this) currentStage = nullptr; }
Stage* Stage::current() { return currentStage; }

std::shared_ptr<DisplayObject> Stage::targetAt(double x, double y) {
  DisplayObject* t = pick(*this, localMatrix().inverted().apply({x, y}), {x, y});
  if (!t) t = this;
  if (auto s = t->sharedSelf()) return s;
  return sharedSelf();
}

void Stage::updateOver(const std::shared_ptr<DisplayObject>& target) {
  auto old = over_.lock();
  if (old == target) return;
  over_ = target;
  if (old) {
    MouseEvent out(MouseEvent::MOUSE_OUT, true, mouseX_, mouseY_);
    old->dispatchEvent(out);
  }
  // Roll events for the objects left and entered, ancestors included.
  auto oldChain = chain(old.get());
  auto newChain = chain(target.get());
  auto inChain = [](const std::vector<DisplayObject*>& v, DisplayObject* o) {
    for (auto* x : v) if (x == o) return true;
    return false;
  };
  for (auto* o : oldChain)
    if (!inChain(newChain, o)) {
      auto hold = o->sharedSelf();
      MouseEvent e(MouseEvent::ROLL_OUT, false, mouseX_, mouseY_);
      o->dispatchEvent(e);
    }
  if (target) {
    MouseEvent over(MouseEvent::MOUSE_OVER, true, mouseX_, mouseY_);
    target->dispatchEvent(over);
  }
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
    if (!inChain(oldChain, *it)) {
      auto hold = (*it)->sharedSelf();
      MouseEvent e(MouseEvent::ROLL_OVER, false, mouseX_, mouseY_);
      (*it)->dispatchEvent(e);
    }
}

void Stage::pointerMove(double x, double y) {
  mouseX_ = x;
  mouseY_ = y;
  auto t = targetAt(x, y);
  updateOver(t);
  MouseEvent e(MouseEvent::MOUSE_MOVE, true, x, y);
  t->dispatchEvent(e);
}

void Stage::pointerDown(double x, double y) {
  mouseX_ = x;
  mouseY_ = y;
  auto t = targetAt(x, y);
  updateOver(t);
  pressed_ = t;
  MouseEvent e(MouseEvent::MOUSE_DOWN, true, x, y);
  t->dispatchEvent(e);
}

void Stage::pointerUp(double x, double y) {
  mouseX_ = x;
  mouseY_ = y;
  auto t = targetAt(x, y);
  updateOver(t);
  MouseEvent up(MouseEvent::MOUSE_UP, true, x, y);
  t->dispatchEvent(up);
  auto pressed = pressed_.lock();
  pressed_.reset();
  // A click needs the press and the release on the same object, still on stage.
  if (pressed && pressed == t && t->stage() == this) {
    MouseEvent click(MouseEvent::CLICK, true, x, y);
    t->dispatchEvent(click);
  }
}

void Stage::click(double x, double y) {
  pointerMove(x, y);
  pointerDown(x, y);
  pointerUp(x, y);
}

bool Stage::wantsHandCursor() const {
  auto o = over_.lock();
  for (DisplayObject* p = o.get(); p; p = p->parent())
    if (p->buttonMode() && p->useHandCursor() && p->mouseEnabled()) return true;
  return false;
}

}  // namespace rt
