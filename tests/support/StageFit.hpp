#pragma once
// Whether a drawn object lies inside the 800 × 480 picture, measured on its
// stage bounds (strokes included, hidden children left out). The message
// names each visible child that sticks out, so a failure says which part of a
// panel to move rather than only that the panel is too big.
#include <sstream>
#include <string>

#include "runtime/display/Container.hpp"

namespace stagefit {

constexpr double STAGE_WIDTH = 800, STAGE_HEIGHT = 480;

// Empty when the rectangle is inside the picture; otherwise each side it
// crosses, with its coordinate.
inline std::string crossing(const rt::Rect& r) {
  std::ostringstream out;
  if (r.x < 0) out << "left " << r.x << " < 0; ";
  if (r.y < 0) out << "top " << r.y << " < 0; ";
  if (r.x + r.width > STAGE_WIDTH) out << "right " << r.x + r.width << " > " << STAGE_WIDTH << "; ";
  if (r.y + r.height > STAGE_HEIGHT) out << "bottom " << r.y + r.height << " > " << STAGE_HEIGHT << "; ";
  return out.str();
}

// Empty when all of `o` is in view; otherwise what crosses the picture's edge.
inline std::string overflow(const rt::DisplayObject& o) {
  const std::string whole = crossing(o.getBounds(nullptr));
  if (whole.empty()) return {};
  std::string out = (o.name().empty() ? std::string("object") : o.name()) + ": " + whole;
  if (auto* c = dynamic_cast<const rt::Container*>(&o))
    for (int i = 0; i < c->numChildren(); ++i) {
      const auto& child = *c->getChildAt(i);
      if (!child.visible()) continue;
      const std::string part = crossing(child.getBounds(nullptr));
      if (!part.empty())
        out += "\n  " + (child.name().empty() ? "child " + std::to_string(i) : child.name()) + ": " + part;
    }
  return out;
}

}  // namespace stagefit
