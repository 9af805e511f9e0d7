#pragma once
// An owner's list of one kind of pop-up: attach (adds it on top of the owner
// and listens for its EVENT_REMOVE), get by index, count, remove all, and the
// removal handler that takes a pop-up off the owner and out of the list.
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

  std::shared_ptr<T> attach(rt::Container& owner, std::shared_ptr<T> popUp, OnRemoved onRemoved = {}) {
    std::weak_ptr<rt::DisplayObject> weakOwner = owner.sharedSelf();
    std::weak_ptr<T> weakPopUp = popUp;
    popUp->addEventListener(T::EVENT_REMOVE, [this, weakOwner, weakPopUp, onRemoved](rt::Event&) {
      auto o = std::dynamic_pointer_cast<rt::Container>(weakOwner.lock());
      auto p = weakPopUp.lock();
      if (o && p) take(*o, p);
      if (onRemoved) onRemoved();
    }, std::weak_ptr<const void>(weakOwner));
    items_.push_back(popUp);
    owner.addChild(popUp);
    return popUp;
  }

  std::shared_ptr<T> get(int index = 0) const {
    return index >= 0 && index < count() ? items_[index] : nullptr;
  }
  int count() const { return static_cast<int>(items_.size()); }
  const std::vector<std::shared_ptr<T>>& items() const { return items_; }

  // Removes the last until none is left; each removal goes through the pop-up's own remove().
  void removeAll(rt::Container& owner) {
    while (!items_.empty()) {
      auto last = items_.back();
      last->remove();
      if (!items_.empty() && items_.back() == last) take(owner, last);  // one that sent nothing
    }
  }

 private:
  void take(rt::Container& owner, const std::shared_ptr<T>& p) {
    p->removeEventListenersOf(static_cast<const void*>(owner.sharedSelf().get()));
    owner.removeChild(p.get());
    std::erase(items_, p);
  }
  std::vector<std::shared_ptr<T>> items_;
};
