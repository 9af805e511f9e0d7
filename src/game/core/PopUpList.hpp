#pragma once
// An owner's list of one kind of child (a pop-up, or a screen of the shell):
// attach (adds it on top of the owner, or of one of the owner's layers, and
// listens for its EVENT_REMOVE), get by index, count, remove all, and the
// removal handler that takes the child off its layer and out of the list.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Container.hpp"
#include "runtime/events/Event.hpp"

template <class T>
class PopUpList {
 public:
  using OnRemoved = std::function<void()>;
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  // What becomes of the owner's other listeners on a child that leaves. A screen
  // may still ask its owner for something after it left (its way back to the
  // map), so it keeps them; by default they all go.
  enum class Leave { DropListeners, KeepOtherListeners };

  std::shared_ptr<T> attach(rt::Container& owner, std::shared_ptr<T> popUp, OnRemoved onRemoved = {}) {
    return attachOn(owner, owner, std::move(popUp), std::move(onRemoved));
  }

  // The same with the child added on `layer`; the owner still hears it and is the
  // key of its listeners. A null child is ignored.
  std::shared_ptr<T> attachOn(rt::DisplayObject& owner, rt::Container& layer, std::shared_ptr<T> child,
                              OnRemoved onRemoved = {}, Leave leave = Leave::DropListeners) {
    if (!child) return nullptr;
    std::weak_ptr<rt::DisplayObject> weakOwner = owner.sharedSelf();
    std::weak_ptr<T> weakChild = child;
    child->addEventListener(EVENT_REMOVE, [this, weakOwner, weakChild, onRemoved, leave](rt::Event&) {
      auto o = weakOwner.lock();
      auto c = weakChild.lock();
      if (o && c) take(*o, c, leave);
      if (onRemoved) onRemoved();
    }, std::weak_ptr<const void>(weakOwner));
    items_.push_back(child);
    layer.addChild(child);
    return child;
  }

  std::shared_ptr<T> get(int index = 0) const {
    return index >= 0 && index < count() ? items_[index] : nullptr;
  }
  int count() const { return static_cast<int>(items_.size()); }
  bool has(const rt::DisplayObject* child) const {
    return std::any_of(items_.begin(), items_.end(), [child](const auto& c) { return c.get() == child; });
  }
  const std::vector<std::shared_ptr<T>>& items() const { return items_; }

  // Removes the last until none is left; each removal goes through the child's own remove().
  void removeAll(rt::DisplayObject& owner) {
    while (!items_.empty()) {
      auto last = items_.back();
      last->remove();
      if (!items_.empty() && items_.back() == last) take(owner, last, Leave::DropListeners);  // one that sent nothing
    }
  }

 private:
  void take(rt::DisplayObject& owner, const std::shared_ptr<T>& c, Leave leave) {
    const void* key = static_cast<const void*>(owner.sharedSelf().get());
    if (leave == Leave::KeepOtherListeners) c->removeEventListener(EVENT_REMOVE, key);
    else c->removeEventListenersOf(key);
    if (auto* parent = c->parent()) parent->removeChild(c.get());
    std::erase(items_, c);
  }
  std::vector<std::shared_ptr<T>> items_;
};
