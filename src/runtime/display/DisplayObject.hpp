#pragma once
// A node of the display tree: a transform (x, y, scale, rotation in degrees),
// alpha, visibility, a name, and the pointer switches. A parent owns its children
// through shared pointers; the parent link is a plain pointer that the parent
// clears when it lets go of the child, so it is never left dangling.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Geometry.hpp"
#include "runtime/events/EventDispatcher.hpp"
#include "runtime/tween/Tweenable.hpp"

namespace rt {

class Container;
class Graphics;
class MovieClip;
class Stage;
class TextField;

class DisplayObject : public EventDispatcher, public Tweenable {
 public:
  DisplayObject();
  ~DisplayObject() override;
  // Display objects alive right now, on stage or not: a count that keeps
  // growing in a steady game is a leak of objects someone still holds.
  static std::size_t liveCount();

  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v);
  void setRotation(double degrees);
  void setAlpha(double v);
  void setVisible(bool v);

  // Size of the bounds in the parent's space; setting it scales the object.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Pointer: a disabled object is never the target of a pointer event; its own
  // content lets the pointer through to what lies below, while its enabled
  // children still take it. Shapes are never targets: their nearest container is.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  // Hand cursor while the pointer is over the object or its children.
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }

  // Rendering hint: draw the whole subtree once and reuse it until it changes.
  bool cacheAsBitmap() const { return cacheAsBitmap_; }
  void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; invalidate(); }
  // Clips this object's drawing to the mask's shape (the mask is not drawn itself).
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> m) { mask_ = std::move(m); invalidate(); }

  Container* parent() const { return parent_; }
  // The stage when this object is on it, else null.
  Stage* stage() const;
  DisplayObject* root() const;

  Matrix localMatrix() const;
  // Local coordinates to stage coordinates and back.
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;

  // Bounds of this object and its children, in `space` (null: the stage/root space).
  Rect getBounds(const DisplayObject* space) const;
  // Bounds of own content only (graphics, text), in local coordinates.
  virtual Rect contentBounds() const { return {}; }
  // Stage point test: against bounds, or against the drawn shapes with shapeFlag.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  bool hitTestObject(const DisplayObject& other) const;
  // Whether the local point lies on own content (shape or text); children aside.
  virtual bool hitContent(Point local, bool shapeFlag) const;

  // What this node is, for the walks over the whole tree that run every frame
  // (far cheaper there than a dynamic_cast per node and kind).
  virtual const Container* asContainer() const { return nullptr; }
  virtual const Graphics* ownGraphics() const { return nullptr; }
  virtual const TextField* asTextField() const { return nullptr; }
  virtual MovieClip* asMovieClip() { return nullptr; }

  // Changes whenever anything that affects the drawing of this subtree changes.
  std::uint64_t renderVersion() const { return renderVersion_; }
  // Like renderVersion, but blind to this object's own placement (position,
  // scale, rotation, alpha, visibility): what a cached picture of it depends on.
  // Versions are unique across all objects, so an old number never comes back.
  std::uint64_t contentVersion() const { return contentVersion_; }
  // Call when own content changed (drawing, text, children).
  void invalidate();

  bool getTweenProperty(std::string_view name, double& out) const override;
  void setTweenProperty(std::string_view name, double value) override;

  template <class T>
  std::shared_ptr<T> sharedAs() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }
  std::shared_ptr<DisplayObject> sharedSelf();

 protected:
  EventDispatcher* eventParent() const override;
  // Own placement changed: the parents' content changed, own content did not.
  void invalidatePlacement();

 private:
  friend class Container;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  std::string name_;
  bool mouseEnabled_ = true;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
  bool cacheAsBitmap_ = false;
  std::shared_ptr<DisplayObject> mask_;
  Container* parent_ = nullptr;
  bool leaving_ = false;  // its removal notices are under way
  std::uint64_t renderVersion_;
  std::uint64_t contentVersion_;
};

// Whether a point in `o`'s local space lies on its content or on a visible child's.
bool hitsDeep(const DisplayObject& o, Point local, bool shapeFlag);

}  // namespace rt
