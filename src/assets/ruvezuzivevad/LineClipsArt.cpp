// The rod, line and bait-flight clips of the fisherman's two poses, one frame
// per rod. Each frame holds an animation that follows the pose frame by frame:
// the cast (rod swing, line and flying bait) and the pull-in (bent rod, line
// being reeled up, the hook with the bait display on it).
#include <cmath>

#include "assets/common/Palette.hpp"
#include "assets/ruvezuzivevad/FishingArt.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace art::fishing {
namespace {

// Rod ids run from 1 to RODS and double as frame numbers in the registered clips.
constexpr int RODS = 4;

std::shared_ptr<rt::MovieClip> stopsAtEnd(std::shared_ptr<rt::MovieClip> mc, int last) {
  // The clip holds this script, so it captures a raw pointer; a shared_ptr here would make the
  // clip own itself and never be freed.
  rt::MovieClip* self = mc.get();
  mc->addFrameScript(last, [self] { self->stop(); });
  return mc;
}

// Pose, rod angle and bait point all come from the same frame number, so rod and line stay joined;
// makeCastFlight reads the same castBait, which keeps its tackle on the line's end.
std::shared_ptr<rt::MovieClip> makeCastLine(int rodId) {
  auto mc = std::make_shared<rt::MovieClip>();
  double len = rodLook(rodId).length;
  for (int f = 1; f <= CAST_FRAMES; ++f) {
    mc->placeShape(f, f, [rodId, f, len](rt::Graphics& g) {
      ArmPose pose = castPose(f);
      double angle = castRodAngle(f);
      // The rod bends by 8 on frames 9 to 21 only and is straight otherwise.
      drawRod(g, rodId, pose.hands, angle, f > 8 && f < 22 ? 8 : 0);
      rt::Point tip = rodTip(pose.hands, angle, len);
      rt::Point bait = castBait(f, len);
      drawLine(g, rodId, tip, bait, castBaitLanded(f) ? 40 : 6);
    });
  }
  return stopsAtEnd(mc, CAST_FRAMES);
}

// A float over a small lure; colours follow the rod.
void drawTackle(rt::Graphics& g, int rodId, rt::Point at, bool inWater) {
  const RodLook& r = rodLook(rodId);
  g.lineStyle(1.5, palette::TEXT_DARK, 0.7);
  g.beginFill(0xFFFFFF);
  g.drawEllipse(at.x - 5, at.y - 7, 10, 14);
  g.endFill();
  // Same top and width as the white float but half its height, so the colour covers only the upper
  // half, from at.y - 7 to at.y.
  g.beginFill(rodId == 1 ? palette::BUTTON_RED : r.blank);
  g.drawEllipse(at.x - 5, at.y - 7, 10, 7);
  g.endFill();
  if (!inWater) {
    g.lineStyle(1, r.line, 0.9);
    g.moveTo(at.x, at.y + 7);
    g.lineTo(at.x, at.y + 16);
    g.noLine();
    g.beginFill(0x5B6672);
    g.drawCircle(at.x, at.y + 17, 2.5);
    g.endFill();
  }
  g.noLine();
}

std::shared_ptr<rt::MovieClip> makeCastFlight(int rodId) {
  auto mc = std::make_shared<rt::MovieClip>();
  double len = rodLook(rodId).length;
  for (int f = 1; f <= CAST_FRAMES; ++f) {
    mc->placeShape(f, f, [rodId, f, len](rt::Graphics& g) {
      rt::Point at = castBait(f, len);
      bool landed = castBaitLanded(f);
      if (landed) {
        // Progress counts from frame 22: frame 24 gives 0.25.
        drawRipples(g, at.x, at.y + 6, (f - 22) / 8.0);
        if (f < 26) {  // the splash
          g.beginFill(palette::FOAM, 0.9);
          // Five drops in an arch, the middle one highest, all rising 2 px a frame: at frame 24
          // the middle top is at.y - 14 and the outer tops at.y - 6.
          for (int i = -2; i <= 2; ++i) g.drawEllipse(at.x + i * 7 - 2, at.y - 10 + std::abs(i) * 4 - (f - 22) * 2, 4, 8);
          g.endFill();
        }
      }
      drawTackle(g, rodId, at, landed);
    });
  }
  return stopsAtEnd(mc, CAST_FRAMES);
}

std::shared_ptr<rt::MovieClip> makePullLine(int rodId) {
  auto mc = std::make_shared<rt::MovieClip>();
  double len = rodLook(rodId).length;
  for (int f = 1; f <= PULL_FRAMES; ++f) {
    mc->placeShape(f, f, [rodId, f, len](rt::Graphics& g) {
      ArmPose pose = pullPose(f);
      double angle = pullRodAngle(f);
      double bend = pullRodBend(f);
      drawRod(g, rodId, pose.hands, angle, bend);
      rt::Point tip = rodTip(pose.hands, angle, len);
      // rodTip is given no bend, so the line's end is lowered here to follow the bent rod: a bend
      // of 10 moves it down 8 px.
      tip.y += bend * 0.8;
      rt::Point hook = pullHook(f, len);
      if (f < 12) drawRipples(g, -420, -26, f / 12.0);
      drawLine(g, rodId, tip, hook, f < 34 ? 10 : 2);
    });
  }
  // The bait display rides the hook; it shows the landed fish once asked.
  rt::Placement at;
  // Frame 1 gets its position from the placement; the scripts below take over from frame 2.
  rt::Point start = pullHook(1, len);
  at.x = start.x;
  at.y = start.y;
  mc->place(1, PULL_FRAMES, "bait_mc", [] {
    std::shared_ptr<rt::DisplayObject> d = rt::ClassRegistry::instance().create("ruvezuzivevad.FishingSceneAnimationBait");
    // An empty clip stands in when the class can't be created, so the placement still gets a
    // child.
    return d ? d : std::make_shared<rt::MovieClip>();
  }, at);
  rt::MovieClip* self = mc.get();
  for (int f = 2; f <= PULL_FRAMES; ++f) {
    rt::Point p = pullHook(f, len);
    mc->addFrameScript(f, [self, p, f] {
      if (auto hook = self->getChildByName("bait_mc")) hook->setPosition(p.x, p.y);
      // The last frame's script both moves the hook and stops the clip, so stopsAtEnd isn't needed
      // here.
      if (f == PULL_FRAMES) self->stop();
    });
  }
  return mc;
}

// Frame r holds the clip built for rod r, so the parent's frame selects the rod.
template <class Make>
void paintPerRod(rt::MovieClip& mc, const char* childName, Make make) {
  for (int r = 1; r <= RODS; ++r) mc.place(r, r, childName, [r, make] { return make(r); });
}

}  // namespace

RT_REGISTER_ART("ruvezuzivevad.SingleLineThrow", [](rt::MovieClip& mc) { paintPerRod(mc, "singleLine_mc", makeCastLine); });
RT_REGISTER_ART("ruvezuzivevad.SingleBaitThrow", [](rt::MovieClip& mc) { paintPerRod(mc, "bait_mc", makeCastFlight); });
RT_REGISTER_ART("ruvezuzivevad.SingleLinePull", [](rt::MovieClip& mc) { paintPerRod(mc, "singleLine_mc", makePullLine); });

}  // namespace art::fishing
