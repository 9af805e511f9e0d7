#pragma once
// A container with a vector drawing of its own beneath its children.
#include "runtime/display/Container.hpp"
#include "runtime/display/Graphics.hpp"

namespace rt {

class Sprite : public Container {
 public:
  Graphics& graphics() { invalidate(); return graphics_; }
  const Graphics& graphics() const { return graphics_; }
  Rect contentBounds() const override { return graphics_.bounds().united(Container::contentBounds()); }
  const Graphics* ownGraphics() const override { return &graphics_; }
  bool hitContent(Point local, bool shapeFlag) const override { return graphics_.hitTest(local, shapeFlag); }

 private:
  Graphics graphics_;
};

}  // namespace rt
