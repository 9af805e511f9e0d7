#include "assets/ruvezuzivevad/FitDrawing.hpp"

#include <algorithm>

#include "runtime/display/Shape.hpp"
#include "runtime/display/Sprite.hpp"

namespace art {

void placeFitted(rt::MovieClip& mc, int frame, const rt::Rect& box, std::function<void(rt::Graphics&)> draw) {
  mc.place(frame, frame, "", [box, draw] {
    // The timeline sets a placed child's own transform, so the fit goes one level down.
    auto holder = std::make_shared<rt::Sprite>();
    auto& g = holder->graphics();
    g.noLine();
    g.beginFill(0, 0);
    g.drawRect(box.x, box.y, box.width, box.height);
    g.endFill();
    auto shape = std::make_shared<rt::Shape>();
    draw(shape->graphics());
    rt::Rect b = shape->graphics().bounds();
    if (!b.isEmpty()) {
      double sy = box.height / b.height;
      double sx = std::min(1.0, box.width / b.width);
      shape->setScaleX(sx);
      shape->setScaleY(sy);
      // Vertically onto the box exactly; sideways as drawn, pushed inside.
      double left = std::clamp(b.x * sx, box.x, box.right() - b.width * sx);
      shape->setPosition(left - b.x * sx, box.y - b.y * sy);
    }
    holder->addChild(shape);
    return holder;
  });
}

}  // namespace art
