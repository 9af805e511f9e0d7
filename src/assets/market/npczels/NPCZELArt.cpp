// The twenty visitor looks, one clip each with eight frames: walking towards
// top right, down right, down left and top left, then the same standing. The
// left-facing frames mirror the right-facing drawings; the drawing hangs so that
// the feet meet the visitor's point at (69.9, 124.75) of the clip.
#include <string>

#include "assets/market/ParkPeople.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {

constexpr double FEET_X = 69.9, FEET_Y = 124.75;

void paintVisitorClip(rt::MovieClip& mc, int look) {
  const auto& k = art::park::VISITOR_LOOKS[look - 1];
  mc.setTotalFrames(8);
  for (int frame = 1; frame <= 8; ++frame) {
    const int quadrant = (frame - 1) % 4 + 1;
    const bool walking = frame <= 4;
    const bool front = quadrant == 2 || quadrant == 3;
    const bool left = quadrant == 3 || quadrant == 4;
    rt::Placement at;
    at.x = FEET_X;
    at.y = FEET_Y;
    at.scaleX = left ? -1 : 1;
    mc.place(frame, frame, "npc_mc", [&k, walking, front] {
      auto s = std::make_shared<rt::Shape>();
      art::park::drawVisitor(s->graphics(), k, front, walking ? 1.0 : 0.0);
      return s;
    }, at);
  }
}

bool registerAll() {
  for (int look = 1; look <= 20; ++look)
    rt::ClassRegistry::instance().add("market.npczels.NPCZEL" + std::to_string(look),
                                      [look](rt::MovieClip& mc) { paintVisitorClip(mc, look); });
  return true;
}
const bool registered = registerAll();

}  // namespace
