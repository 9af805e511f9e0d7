#include "runtime/display/Container.hpp"

#include <algorithm>

#include "runtime/display/Stage.hpp"

namespace rt {

Container::~Container() {
  for (auto& c : children_) c->parent_ = nullptr;
}

void notifyStageChange(const std::shared_ptr<DisplayObject>& object, bool added) {
  if (!object) return;
  // The children are taken before the notice: a child that the handler adds
  // has had its own notice from addChild and must not get a second one.
  std::vector<std::shared_ptr<DisplayObject>> copy;
  auto* c = dynamic_cast<Container*>(object.get());
  if (c) copy = c->children();
  object->dispatchEvent(Event(added ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE));
  for (auto& child : copy)
    if (child->parent() == c) notifyStageChange(child, added);
}

void Container::insertChildRaw(std::shared_ptr<DisplayObject> child, int index) {
  index = std::clamp(index, 0, numChildren());
  child->parent_ = this;
  children_.insert(children_.begin() + index, std::move(child));
  invalidate();
}

std::shared_ptr<DisplayObject> Container::addChild(std::shared_ptr<DisplayObject> child) {
  return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (!child || child.get() == this) return nullptr;
  if (auto* asContainer = dynamic_cast<Container*>(child.get()); asContainer && asContainer->contains(this))
    return nullptr;
  if (child->parent_ == this) {
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return child;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  insertChildRaw(child, index);
  child->dispatchEvent(Event(Event::ADDED, true));
  if (stage() && child->parent_ == this) notifyStageChange(child, true);
  return child;
}

std::shared_ptr<DisplayObject> Container::removeChild(const DisplayObject* child) {
  int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return removeChildAt(i);
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  std::shared_ptr<DisplayObject> child = children_[index];
  if (!child->leaving_) {
    // Notices go out while the child is still in place, as listeners expect.
    // A listener that removes it again meanwhile just takes it out, without
    // a second round of notices.
    child->leaving_ = true;
    child->dispatchEvent(Event(Event::REMOVED, true));
    if (stage()) notifyStageChange(child, false);
    child->leaving_ = false;
  }
  // A listener may have moved it already.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) {
    children_.erase(it);
    child->parent_ = nullptr;
    invalidate();
  }
  return child;
}

void Container::removeChildren() {
  // Bounded: a child that refuses to leave cannot keep this loop going.
  for (int guard = numChildren() * 2 + 1; numChildren() > 0 && guard > 0; --guard)
    removeChildAt(numChildren() - 1);
}

std::shared_ptr<DisplayObject> Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

std::shared_ptr<DisplayObject> Container::getChildByName(std::string_view name) const {
  for (auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

std::shared_ptr<DisplayObject> Container::findByName(std::string_view name) const {
  if (auto c = getChildByName(name)) return c;
  for (auto& c : children_)
    if (auto* sub = dynamic_cast<Container*>(c.get()))
      if (auto f = sub->findByName(name)) return f;
  return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

bool Container::setChildIndex(const DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return false;
  index = std::clamp(index, 0, numChildren() - 1);
  auto c = children_[from];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, c);
  invalidate();
  return true;
}

bool Container::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  int i = getChildIndex(a), j = getChildIndex(b);
  if (i < 0 || j < 0) return false;
  std::swap(children_[i], children_[j]);
  invalidate();
  return true;
}

bool Container::contains(const DisplayObject* o) const {
  for (const DisplayObject* p = o; p; p = p->parent()) if (p == this) return true;
  return false;
}

Rect Container::contentBounds() const {
  // Own content plus each visible child's bounds, all in local coordinates.
  Rect r;
  for (auto& c : children_) {
    if (!c->visible()) continue;
    Rect cr = c->contentBounds();
    if (cr.isEmpty()) continue;
    r = r.united(c->localMatrix().applyToRect(cr));
  }
  return r;
}

}  // namespace rt
