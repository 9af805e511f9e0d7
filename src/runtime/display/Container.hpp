#pragma once
// A display object with an ordered child list (index 0 at the back). Adding a
// child that has a parent moves it. Walks over the children always go over a
// copy of the list, so a handler may add or remove children meanwhile.
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.hpp"

namespace rt {

class Container : public DisplayObject {
 public:
  ~Container() override;

  // Returns the child, or null when it could not be added (null, itself, an ancestor).
  std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
  std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // Returns the removed child, or null when it is not a child of this one.
  std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  // First child with that name, or null.
  std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
  template <class T>
  std::shared_ptr<T> getChild(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  // Depth-first search of the whole subtree by name.
  std::shared_ptr<DisplayObject> findByName(std::string_view name) const;
  template <class T>
  std::shared_ptr<T> find(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(findByName(name));
  }
  int getChildIndex(const DisplayObject* child) const;  // -1 when absent
  bool setChildIndex(const DisplayObject* child, int index);
  bool swapChildren(const DisplayObject* a, const DisplayObject* b);
  bool contains(const DisplayObject* o) const;  // itself or a descendant
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  const Container* asContainer() const override { return this; }

  // When false, pointer events over children target this container instead.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  Rect contentBounds() const override;

 protected:
  // For subclasses that keep their own children (timeline clips) in order.
  void insertChildRaw(std::shared_ptr<DisplayObject> child, int index);

 private:
  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true;
};

// Sends ADDED_TO_STAGE / REMOVED_FROM_STAGE to an object and all its descendants.
void notifyStageChange(const std::shared_ptr<DisplayObject>& object, bool added);

}  // namespace rt
