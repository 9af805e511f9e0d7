// The shell's own drawing: the black frame around the stage. It lies over
// everything and hides whatever a screen or the sliding wipe puts outside the
// 800 × 480 stage, so a letterboxed window never shows it.
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {
void paintMain(rt::MovieClip& mc) {
  auto frame = std::make_shared<rt::Shape>();
  auto& g = frame->graphics();
  constexpr double M = 1200;  // far enough to cover any window shape
  g.beginFill(0x000000);
  g.drawRect(-M, -M, 800 + 2 * M, M);        // above
  g.drawRect(-M, 480, 800 + 2 * M, M);       // below
  g.drawRect(-M, 0, M, 480);                 // left
  g.drawRect(800, 0, M, 480);                // right
  g.endFill();
  frame->setName("blackFrame_mc");
  frame->setMouseEnabled(false);
  mc.addChild(frame);
}
RT_REGISTER_ART("core.Main", paintMain);
}  // namespace
