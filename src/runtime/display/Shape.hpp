#pragma once
// A leaf that shows one vector drawing. It is never a pointer target itself: the
// pointer over its drawing targets its nearest enabled ancestor.
#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/Graphics.hpp"

namespace rt {

class Shape : public DisplayObject {
 public:
  Graphics& graphics() { invalidate(); return graphics_; }
  const Graphics& graphics() const { return graphics_; }
  Rect contentBounds() const override { return graphics_.bounds(); }
  const Graphics* ownGraphics() const override { return &graphics_; }
  bool hitContent(Point local, bool shapeFlag) const override { return graphics_.hitTest(local, shapeFlag); }

 private:
  Graphics graphics_;
};

}  // namespace rt
