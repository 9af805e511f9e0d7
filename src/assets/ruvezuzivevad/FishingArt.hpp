#pragma once
// Shared drawing of the fishing places: the look of each water, the fisherman
// (one figure drawn from a pose), rods and baits from their tables, and the cast
// and pull-in paths that keep the pose, the line and the bait in step frame by
// frame. Fisherman coordinates have their origin between his feet; he faces left,
// towards the water.
#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/display/Geometry.hpp"
#include "runtime/display/Graphics.hpp"
#include "runtime/display/MovieClip.hpp"

namespace art::fishing {

// One row per water (EnvironmentId 1..4).
struct PlaceLook {
  const char* title;
  std::uint32_t skyTop, skyBottom;
  std::uint32_t waterTop, waterBottom;
  std::uint32_t farLand, farLandShade;  // hills, forest or islands on the horizon
  std::uint32_t ground, groundShade;    // what the fisherman stands on
  double horizonY;
  rt::Point fishermanAt;                // stage position of his feet
};
const PlaceLook& placeLook(int enviroId);

// Rods (RodId 1..4) and baits (BaitId 1..5).
struct RodLook {
  const char* name;
  std::uint32_t blank, blankTip, grip, reel, line;
  double length;
};
const RodLook& rodLook(int rodId);
struct BaitLook {
  const char* name;
  std::uint32_t body, belly, accent;
};
const BaitLook& baitLook(int baitId);

// Frames of the fisherman's animations.
// The caught-fish scene's monster badge: a spiky ring squashed to an oval, its
// word inside the inner ring.
constexpr double MONSTER_BADGE_OUTER = 86, MONSTER_BADGE_INNER = 68, MONSTER_BADGE_SQUASH = 0.66;
constexpr double MONSTER_WORD_SIZE = 18;

constexpr int CAST_FRAMES = 30;
constexpr int PULL_FRAMES = 45;

struct ArmPose {
  rt::Point hands;   // where both hands hold the rod
  double lean = 0;   // body lean in degrees (positive: towards the water)
  bool reeling = false;
  double reelTurn = 0;  // 0..1 around the reel
  std::optional<rt::Point> backHand;  // the other hand apart (holding a fish up)
};
// The cast: the pose at a frame, the rod tip and where the bait is.
ArmPose castPose(int frame);
double castRodAngle(int frame);  // degrees, 90 straight up, 180 towards the water
rt::Point castBait(int frame, double rodLength);
bool castBaitLanded(int frame);
// The pull-in: rod angle, bend and where the hook is.
ArmPose pullPose(int frame);
double pullRodAngle(int frame);
double pullRodBend(int frame);
rt::Point pullHook(int frame, double rodLength);
// The tip of a rod held at `hands` at an angle.
rt::Point rodTip(rt::Point hands, double angleDeg, double length);

// Drawing.
void drawFisherman(rt::Graphics& g, const ArmPose& pose);
void drawRod(rt::Graphics& g, int rodId, rt::Point hands, double angleDeg, double bend = 0);
void drawLine(rt::Graphics& g, int rodId, rt::Point from, rt::Point to, double sag);
// A bait picture centred on the point where the line ties on.
void drawBait(rt::Graphics& g, int baitId, double x, double y, double scale = 1);
// A rod picture lying diagonally in a box about `size` wide, centred on (0, 0).
void drawRodIcon(rt::Graphics& g, int rodId, double size);
// A radar picture (RadarId 0 none, 1..3), centred on (0, 0).
void drawRadarIcon(rt::Graphics& g, int radarId, double size);
// The backdrop of a water: sky, far land, water and sun over the whole stage.
void drawPlaceBackdrop(rt::Graphics& g, int enviroId);
// Rays of light from a point, for the celebration.
void drawSunburst(rt::Graphics& g, double cx, double cy, std::uint32_t color, double alpha);
// Water rings where the bait lies (grow with `t` 0..1).
void drawRipples(rt::Graphics& g, double x, double y, double t);

}  // namespace art::fishing
