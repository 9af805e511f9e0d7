/*
 * Keeps a display node's transform and answers questions about it: where it sits, how large it is
 * and whether a point hits it. Setters store a value and stamp new version numbers up the parent
 * chain, so a holder of an old number can tell that its picture is stale. Geometry starts from
 * contentBounds(), which subclasses override, and is carried between spaces by multiplying local
 * matrices along the same chain. Hit tests go the opposite way, taking a point down into each
 * child's space through inverted matrices.
 */
#include "runtime/display/DisplayObject.hpp"

#include "runtime/display/Container.hpp"
#include "runtime/display/Stage.hpp"

namespace rt {

namespace {
// Shared by all objects and only ever incremented, so two separate changes cannot yield the same
// version.
std::uint64_t versionCounter = 1;
std::size_t liveObjects = 0;
}

// contentVersion_ copies renderVersion_, which works because the header declares renderVersion_
// first; members initialize in declaration order.
DisplayObject::DisplayObject() : renderVersion_(++versionCounter), contentVersion_(renderVersion_) { ++liveObjects; }
DisplayObject::~DisplayObject() { --liveObjects; }
std::size_t DisplayObject::liveCount() { return liveObjects; }

void DisplayObject::invalidate() {
  std::uint64_t v = ++versionCounter;
  for (DisplayObject* o = this; o; o = o->parent_) o->renderVersion_ = o->contentVersion_ = v;
}

// Leaves this object's contentVersion_ alone: moving a sprite keeps its own cached picture valid,
// while each ancestor's picture, which shows it at the old place, goes stale.
void DisplayObject::invalidatePlacement() {
  std::uint64_t v = ++versionCounter;
  renderVersion_ = v;
  for (DisplayObject* o = parent_; o; o = o->parent_) o->renderVersion_ = o->contentVersion_ = v;
}

// The comparison here and in the setters below keeps a repeated write of the same value from
// invalidating every ancestor.
void DisplayObject::setX(double v) { if (x_ != v) { x_ = v; invalidatePlacement(); } }
void DisplayObject::setY(double v) { if (y_ != v) { y_ = v; invalidatePlacement(); } }
void DisplayObject::setPosition(double x, double y) { setX(x); setY(y); }
void DisplayObject::setScaleX(double v) { if (scaleX_ != v) { scaleX_ = v; invalidatePlacement(); } }
void DisplayObject::setScaleY(double v) { if (scaleY_ != v) { scaleY_ = v; invalidatePlacement(); } }
void DisplayObject::setScale(double v) { setScaleX(v); setScaleY(v); }
void DisplayObject::setRotation(double d) {
  // Kept in (-180, 180] like the usual display runtimes.
  d = std::fmod(d, 360.0);
  // fmod keeps the sign, so d lies in (-360, 360) here: 270 becomes -90, -190 becomes 170, and
  // -180 becomes 180.
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  if (rotation_ != d) { rotation_ = d; invalidatePlacement(); }
}
void DisplayObject::setAlpha(double v) { if (alpha_ != v) { alpha_ = v; invalidatePlacement(); } }
void DisplayObject::setVisible(bool v) { if (visible_ != v) { visible_ = v; invalidatePlacement(); } }

// With no parent, the null space means root space, so the object's own scale still counts.
double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

// Measured in the object's own space, the bounds exclude its current scale: unrotated content 50
// wide set to 100 gets scaleX 2, whatever it was before. Empty bounds leave the scale unchanged.
void DisplayObject::setWidth(double w) {
  Rect r = getBounds(this);
  if (r.width <= 0) return;
  double rot = rotation_;
  if (rot == 0) setScaleX(w / r.width);
  else setScaleX(scaleX_ * w / width());
}

void DisplayObject::setHeight(double h) {
  Rect r = getBounds(this);
  if (r.height <= 0) return;
  if (rotation_ == 0) setScaleY(h / r.height);
  else setScaleY(scaleY_ * h / height());
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return const_cast<DisplayObject*>(o);
}

Matrix DisplayObject::localMatrix() const {
  return Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  // Parents multiply from the left, so the child's transform applies first: a child at x 10 in a
  // parent at x 100 with scale 2 lands at 120.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  Rect local = contentBounds();
  if (local.isEmpty()) return {};
  Matrix toSpace = concatenatedMatrix();
  if (space) toSpace = space->concatenatedMatrix().inverted() * toSpace;
  // The result is the axis-aligned box around the four transformed corners, so rotated content can
  // report a box larger than itself.
  return toSpace.applyToRect(local);
}

bool DisplayObject::hitContent(Point local, bool) const { return contentBounds().contains(local.x, local.y); }

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  if (!shapeFlag) return getBounds(nullptr).contains(stageX, stageY);
  // The object's own visibility does not matter here, only its children's.
  if (!concatenatedMatrix().invertible()) return false;
  Point local = globalToLocal({stageX, stageY});
  if (hitContent(local, true)) return true;
  if (auto* c = dynamic_cast<const Container*>(this)) {
    // A child with a scale of 0 is skipped because inverted() returns an all-zero matrix for it,
    // which would turn every point into (0, 0).
    for (auto& child : c->children())
      if (child->localMatrix().invertible() &&
          hitsDeep(*child, child->localMatrix().inverted().apply(local), true))
        return true;
  }
  return false;
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

// An unknown name returns false and leaves out untouched. "scale" reads scaleX_ alone, though
// writing it sets both axes.
bool DisplayObject::getTweenProperty(std::string_view n, double& out) const {
  if (n == "x") out = x_;
  else if (n == "y") out = y_;
  else if (n == "scaleX") out = scaleX_;
  else if (n == "scaleY") out = scaleY_;
  else if (n == "scale") out = scaleX_;
  else if (n == "rotation") out = rotation_;
  else if (n == "alpha") out = alpha_;
  else if (n == "width") out = width();
  else if (n == "height") out = height();
  else return false;
  return true;
}

void DisplayObject::setTweenProperty(std::string_view n, double v) {
  if (n == "x") setX(v);
  else if (n == "y") setY(v);
  else if (n == "scaleX") setScaleX(v);
  else if (n == "scaleY") setScaleY(v);
  else if (n == "scale") setScale(v);
  else if (n == "rotation") setRotation(v);
  else if (n == "alpha") setAlpha(v);
  else if (n == "width") setWidth(v);
  else if (n == "height") setHeight(v);
}

// Gives null when no shared pointer owns the object, where shared_from_this() would throw.
std::shared_ptr<DisplayObject> DisplayObject::sharedSelf() {
  return std::dynamic_pointer_cast<DisplayObject>(weak_from_this().lock());
}

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

bool hitsDeep(const DisplayObject& o, Point local, bool shapeFlag) {
  // An invisible object hides its whole subtree from the test, even children that are themselves
  // visible.
  if (!o.visible()) return false;
  if (o.hitContent(local, shapeFlag)) return true;
  if (auto* c = dynamic_cast<const Container*>(&o)) {
    for (auto& child : c->children())
      if (child->localMatrix().invertible() &&
          hitsDeep(*child, child->localMatrix().inverted().apply(local), shapeFlag))
        return true;
  }
  return false;
}

}  // namespace rt
