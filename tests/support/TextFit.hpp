#pragma once
// Whether a text field's laid-out text fits its box, measured as the renderer
// draws it: lines start 2 px in from the left and the top, and the box clips.
// Give it a HeadlessHost first, so that the real fonts measure.
#include <functional>
#include <string>
#include <vector>

#include "runtime/display/Container.hpp"
#include "runtime/display/TextField.hpp"

namespace textfit {

// Empty when the text fits; otherwise what sticks out and by how much.
inline std::string overflow(const rt::TextField& t) {
  std::string out;
  if (t.boxHeight() > 0 && 2 + t.textHeight() > t.boxHeight())
    out += std::to_string(t.lines().size()) + " lines, " + std::to_string(2 + t.textHeight()) + " px tall in " +
           std::to_string(t.boxHeight()) + "; ";
  if (t.boxWidth() > 0)
    for (size_t i = 0; i < t.lines().size(); ++i)
      if (2 + t.lineWidth(i) > t.boxWidth())
        out += "line \"" + t.lines()[i] + "\" " + std::to_string(t.lineWidth(i)) + " px wide in " +
               std::to_string(t.boxWidth()) + "; ";
  return out;
}

// Every text field under `root`, depth first.
inline std::vector<const rt::TextField*> textsUnder(const rt::DisplayObject& root) {
  std::vector<const rt::TextField*> out;
  std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
    if (auto* t = o.asTextField()) out.push_back(t);
    if (auto* c = dynamic_cast<const rt::Container*>(&o))
      for (int i = 0; i < c->numChildren(); ++i) walk(*c->getChildAt(i));
  };
  walk(root);
  return out;
}

}  // namespace textfit
