// The twenty visitor looks, one clip each with eight frames: walking towards
// top right, down right, down left and top left, then the same standing. The
// left-facing frames mirror the right-facing drawings; the drawing hangs so that
// the feet meet the visitor's point at (69.9, 124.75) of the clip.
#include <string>

#include "assets/market/ParkPeople.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Sprite.hpp"

namespace {

constexpr double FEET_X = 69.9, FEET_Y = 124.75;

// The figure npc_mc stays the same on all eight frames and holds the four
// drawings (walking and standing, from the back and from the front); each frame
// shows one of them, mirrored for the left-facing frames. Turning a visitor so
// never draws a new picture, only shows one it has already.
void paintVisitorClip(rt::MovieClip& mc, int look) {
  const auto& k = art::park::VISITOR_LOOKS[look - 1];
  mc.setTotalFrames(8);
  rt::Placement at;
  at.x = FEET_X;
  at.y = FEET_Y;
  mc.place(1, 8, "npc_mc", [&k] {
    auto figure = std::make_shared<rt::Sprite>();
    figure->setMouseEnabled(false);
    for (int pose = 0; pose < 4; ++pose) {  // 0 back walking, 1 front walking, 2 back standing, 3 front standing
      // Kept as a bitmap from first sight: hundreds of visitors come and go.
      auto s = std::make_shared<rt::Sprite>();
      art::park::drawVisitor(s->graphics(), k, pose % 2 == 1, pose < 2 ? 1.0 : 0.0);
      s->setCacheAsBitmap(true);
      s->setVisible(pose == 0);
      figure->addChild(s);
    }
    return figure;
  }, at);
  rt::MovieClip* clip = &mc;
  for (int frame = 1; frame <= 8; ++frame) {
    const int quadrant = (frame - 1) % 4 + 1;
    const int pose = (frame <= 4 ? 0 : 2) + (quadrant == 2 || quadrant == 3 ? 1 : 0);
    const bool left = quadrant == 3 || quadrant == 4;
    mc.addFrameScript(frame, [clip, pose, left] {
      auto figure = clip->getChild<rt::Sprite>("npc_mc");
      if (!figure) return;
      figure->setScaleX(left ? -1 : 1);
      for (int i = 0; i < figure->numChildren(); ++i) figure->getChildAt(i)->setVisible(i == pose);
    });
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
