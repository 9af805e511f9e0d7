#pragma once
// The explorer: a side-view figure in a wide-brimmed hat with a backpack, feet
// at (0, 0), facing right. A walk cycle is eight frames; frame 1 has the legs
// together, so a stopped cycle reads as standing.
#include <functional>
#include <memory>

#include "runtime/display/Geometry.hpp"
#include "runtime/display/Graphics.hpp"
#include "runtime/display/MovieClip.hpp"

namespace art::explorer {

constexpr int WALK_FRAMES = 8;

// phase 0..1 through a stride; `wave` raises the front arm (0..1).
void drawExplorer(rt::Graphics& g, double phase, double wave = 0);

// The walk cycle as a clip of WALK_FRAMES frames.
std::shared_ptr<rt::MovieClip> makeWalkCycle();

// Where a moving figure is on a frame of its clip.
struct Pose {
  rt::Point at;
  bool facingLeft = false;
};
using PoseAt = std::function<Pose(int frame)>;

// Gives `mc` `frames` frames on which a walk cycle "explorer_mc" moves along
// `poseAt` (set by each frame's script, so it stays one playing instance).
void buildMovingFigure(rt::MovieClip& mc, int frames, PoseAt poseAt);

}  // namespace art::explorer
