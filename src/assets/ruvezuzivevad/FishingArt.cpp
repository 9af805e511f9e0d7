/*
 * Turns animation frames into poses and points, and draws the fishing scene from them. The cast
 * and pull functions depend on nothing but the frame and the rod's length, so frames can be asked
 * for in any order; pose, rod angle and bait position fit together only when taken for the same
 * frame and rod. Their points are measured from the fisherman's feet, with y growing downwards and
 * the water to his left. The drawing functions look up colours by id, and each paints from back to
 * front.
 */
#include "assets/ruvezuzivevad/FishingArt.hpp"

#include <algorithm>
#include <cmath>

#include "assets/common/Palette.hpp"

namespace art::fishing {
namespace {

constexpr double PI = 3.14159265358979323846;
double rad(double deg) { return deg * PI / 180.0; }
double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
// Starts fast and slows down: t = 0.5 already gives 0.75.
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }
// Slow at both ends, and the two halves meet at 0.5: t = 0.25 gives 0.125 and 0.75 gives 0.875.
double easeInOut(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
rt::Point lerp(rt::Point a, rt::Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Where the cast bait lands and where the line of the pull-in starts, from his feet.
constexpr rt::Point WATER_POINT{-420, -30};

// The row order is the id order, as placeLook reads row enviroId - 1. The rods and baits below
// work the same way.
const PlaceLook PLACES[] = {
    {"Tirany Lake", 0x6CC6F0, 0xD4F1FF, 0x58B8C9, 0x23707F, 0x5F9E55, 0x3F7A3E, 0x7CC65A, 0x4F9A3C, 205, {610, 372}},
    {"Arowana River", 0x78BDE8, 0xE2F2FF, 0x5FA7A0, 0x2E6461, 0x4C7D3F, 0x2F5A2C, 0x9A8E7C, 0x6E6455, 195, {612, 370}},
    {"Ironia Beach", 0x4FC3F7, 0xFFF1C9, 0x3FC8D9, 0x127FA8, 0x5BAA6A, 0x3D7F4C, 0xF2D79B, 0xD9B573, 215, {608, 376}},
    {"Coelazilla Ocean", 0x3B8FD6, 0xB9E2FF, 0x2A7FBF, 0x0B3D6E, 0x5C7FA0, 0x3E5C7A, 0xA8703F, 0x6E4423, 228, {600, 356}},
};

const RodLook RODS[] = {
    {"Regular Rod", 0x8A5A2B, 0xC99A5B, 0x3B2A1A, 0x9AA3AB, 0xF4F4F4, 150},
    {"Meranti Rod", 0x9C3D24, 0xD9744F, 0x2E1B12, 0xC9A23A, 0xFFF3C4, 160},
    {"Super Rod", 0x1E5FAF, 0x7CC2FF, 0x1A1A22, 0xD8DEE4, 0xB7F0FF, 170},
    {"Jarvis Rod", 0x1B1B1B, 0xE3B93B, 0xB8860B, 0xFFD23F, 0xFFE9A8, 180},
};

const BaitLook BAITS[] = {
    {"Spinner Bait", 0xE5533D, 0xFFD23F, 0xD8DEE4},
    {"Vibration", 0x3E9BE0, 0xE9FBFF, 0x1B3F73},
    {"Rattle Vibration", 0x5DBB46, 0xF6F2A0, 0x2C5E22},
    {"Metal Jig", 0xC7CED6, 0xF4F7FA, 0x5B6672},
    {"Grub", 0xB05FD0, 0xE8C2F5, 0x6A2C85},
};

}  // namespace

// Ids outside the table take its nearest end, so 0 gives the first row and 9 the last. The upper
// bound is written out here and must grow with the table.
const PlaceLook& placeLook(int enviroId) { return PLACES[std::clamp(enviroId, 1, 4) - 1]; }
const RodLook& rodLook(int rodId) { return RODS[std::clamp(rodId, 1, 4) - 1]; }
const BaitLook& baitLook(int baitId) { return BAITS[std::clamp(baitId, 1, 5) - 1]; }

// The angle runs anticlockwise from pointing right, and the sine is subtracted because y grows
// downwards. With a length of 100, 90 degrees puts the tip 100 above the hands and 180 degrees
// puts it 100 to their left, over the water.
rt::Point rodTip(rt::Point hands, double angleDeg, double length) {
  return {hands.x + length * std::cos(rad(angleDeg)), hands.y - length * std::sin(rad(angleDeg))};
}

// The cast: the rod swings from over his shoulder to out over the water in
// eight frames; the bait leaves the tip there and lands on frame 22.
double castRodAngle(int frame) {
  // t is 0 on frame 1 and 1 from frame 8 on, so the angle goes from 60 to 155 and then swings
  // about 155 ever more weakly, for example to about 157.6 on frame 10.
  double t = clamp01((frame - 1) / 7.0);
  double a = 60 + (155 - 60) * easeInOut(t);
  if (frame > 8) a -= 6 * std::exp(-(frame - 8) / 3.0) * std::cos((frame - 8) * 1.3);  // the rod settles
  return a;
}

// Uses the same frames and easing as castRodAngle, so hands, body and rod finish the swing
// together on frame 8. The lean goes from -6, away from the water, to 10, towards it.
ArmPose castPose(int frame) {
  double t = easeInOut(clamp01((frame - 1) / 7.0));
  ArmPose p;
  p.hands = lerp({8, -104}, {-24, -90}, t);
  p.lean = -6 + 16 * t;
  return p;
}

// Must agree with castBait, whose flight starts at frame 8 and lasts 14 frames.
bool castBaitLanded(int frame) { return frame >= 22; }

rt::Point castBait(int frame, double rodLength) {
  rt::Point tip = rodTip(castPose(frame).hands, castRodAngle(frame), rodLength);
  if (frame <= 8) return {tip.x, tip.y + 16};
  // The start of the flight is fixed at the tip of frame 8. Taking the current tip instead would
  // make the arc shake while the rod settles.
  rt::Point release = rodTip(castPose(8).hands, castRodAngle(8), rodLength);
  release.y += 16;
  double t = clamp01((frame - 8) / 14.0);
  rt::Point p = lerp(release, WATER_POINT, t);
  // The lift is zero at both ends, so the bait leaves the rod without a jump and lands on
  // WATER_POINT whatever the rod's length. On frame 15, t is 0.5 and the lift is 123.75.
  p.y -= 150 * std::sin(t * PI) * (1 - 0.35 * t);  // a high arc, landing steeply
  return p;
}

// Angle, bend, hands and lean all follow sin(frame * 0.55), so the whole figure heaves in one
// rhythm of about 11.4 frames. The angle stays between 105 and 119.
double pullRodAngle(int frame) { return 112 + 7 * std::sin(frame * 0.55); }
// Bends by 8 to 20 while the catch is hauled in and eases to 6 from frame 34, the frame on which
// pullHook reaches the rod.
double pullRodBend(int frame) { return frame < 34 ? 14 + 6 * std::sin(frame * 0.55) : 6; }

ArmPose pullPose(int frame) {
  ArmPose p;
  p.hands = {-12 + 2 * std::sin(frame * 0.55), -92};
  p.lean = -8 + 3 * std::sin(frame * 0.55);
  p.reeling = true;
  // One turn of the reel takes 8 frames, given as a fraction: frame 10 gives 0.25.
  p.reelTurn = std::fmod(frame / 8.0, 1.0);
  return p;
}

rt::Point pullHook(int frame, double rodLength) {
  rt::Point tip = rodTip(pullPose(frame).hands, pullRodAngle(frame), rodLength);
  // Worked out anew from each frame's tip, so the hook follows the heaving rod while it comes in
  // and after it hangs.
  rt::Point dangle{tip.x + 2, tip.y + 58};
  // At frame 34 the sway is zero and the haul below would have reached t = 1, so both branches
  // meet at dangle and the hook does not jump.
  if (frame >= 34) return {dangle.x + 5 * std::sin((frame - 34) * 0.6) * std::exp(-(frame - 34) / 8.0), dangle.y};
  // Easing out brings the hook in quickly at first and slowly near the rod.
  double t = easeOut(clamp01((frame - 1) / 33.0));
  rt::Point p = lerp(WATER_POINT, dangle, t);
  p.y -= 40 * std::sin(t * PI);  // lifted clear of the water
  return p;
}

// --- The fisherman --------------------------------------------------------

namespace {
constexpr std::uint32_t SKIN = 0xF2C29B, SKIN_SHADE = 0xD9A27A;
constexpr std::uint32_t BEARD = 0xB5562B, HAT = 0xC9B27C, HAT_BAND = 0x6E4423;
constexpr std::uint32_t SHIRT = 0xC8423A, SHIRT_SHADE = 0x9E2F2A, VEST = 0x6F8F3A, VEST_SHADE = 0x52702A;
constexpr std::uint32_t TROUSERS = 0x2F4A6B, BOOTS = 0x3B2A1A;

// Turns a point of the upper body about the hips.
rt::Point leanAbout(rt::Point p, double leanDeg) {
  const rt::Point hip{0, -62};
  // A lean of 10 moves the head's centre about 11 to the left and 1 down, while points near the
  // hips hardly move.
  double a = rad(-leanDeg);  // leaning towards the water (left) is anticlockwise on screen
  double dx = p.x - hip.x, dy = p.y - hip.y;
  return {hip.x + dx * std::cos(a) - dy * std::sin(a), hip.y + dx * std::sin(a) + dy * std::cos(a)};
}

// Leans each corner and flattens the points into the x, y list that drawPolygon takes. The parts
// of one torso need the same lean, or gaps open between them. The outline stays set afterwards, so
// what follows must choose its own.
void polygon(rt::Graphics& g, std::uint32_t fill, const std::vector<rt::Point>& pts, double lean,
             std::uint32_t edge = palette::TEXT_DARK) {
  std::vector<double> xy;
  for (auto p : pts) {
    auto q = leanAbout(p, lean);
    xy.push_back(q.x);
    xy.push_back(q.y);
  }
  g.lineStyle(2, edge, 0.55);
  g.beginFill(fill);
  g.drawPolygon(xy);
  g.endFill();
}

void arm(rt::Graphics& g, rt::Point shoulder, rt::Point hand, std::uint32_t sleeve) {
  // The elbow drops below the straight line so the arm bends naturally.
  rt::Point mid = lerp(shoulder, hand, 0.5);
  double len = std::hypot(hand.x - shoulder.x, hand.y - shoulder.y);
  // A short reach bends the elbow more: 40 between shoulder and hand drops it by 12, and from
  // about 63 on the drop stays at 4.
  rt::Point elbow{mid.x + 4, mid.y + std::max(4.0, 26 - len * 0.35)};
  // The wider dark stroke goes first and shows 1.5 on either side of the sleeve as its outline.
  g.lineStyle(11, palette::TEXT_DARK, 0.55);
  g.moveTo(shoulder.x, shoulder.y);
  g.lineTo(elbow.x, elbow.y);
  g.lineTo(hand.x, hand.y);
  g.lineStyle(8, sleeve);
  g.moveTo(shoulder.x, shoulder.y);
  g.lineTo(elbow.x, elbow.y);
  g.lineTo(hand.x, hand.y);
  g.noLine();
}
}  // namespace

// The order of drawing gives the depth: back arm, body, head, front arm, then both hands. Only the
// shoulders, torso and head follow the lean; the hands are used as given, so they stay where the
// rod is held.
void drawFisherman(rt::Graphics& g, const ArmPose& pose) {
  double lean = pose.lean;
  // Shadow on the ground.
  g.noLine();
  g.beginFill(palette::SHADOW, 0.22);
  g.drawEllipse(-30, -6, 60, 12);
  g.endFill();
  // Legs and boots (they do not lean).
  g.lineStyle(2, palette::TEXT_DARK, 0.55);
  g.beginFill(TROUSERS);
  // The trousers start at -64, close to the point the body leans about, and the belt drawn later
  // covers the join.
  g.drawPolygon({-14, -64, -2, -64, -6, -10, -18, -10});
  g.drawPolygon({2, -64, 14, -64, 16, -10, 4, -10});
  g.endFill();
  g.beginFill(BOOTS);
  g.drawRoundRect(-26, -12, 22, 12, 6);
  g.drawRoundRect(0, -12, 20, 12, 6);
  g.endFill();
  // Back arm goes behind the body.
  rt::Point backShoulder = leanAbout({9, -108}, lean);
  // Without a back hand of its own, the pose puts it 6 to the right of and 4 below the front one.
  rt::Point backHand = pose.backHand.value_or(rt::Point{pose.hands.x + 6, pose.hands.y + 4});
  arm(g, backShoulder, backHand, SHIRT_SHADE);
  // Torso: shirt, then the vest with its pockets.
  polygon(g, SHIRT, {{-17, -112}, {15, -112}, {17, -62}, {-17, -62}}, lean);
  polygon(g, VEST, {{-17, -110}, {-6, -110}, {-4, -64}, {-18, -64}}, lean);
  polygon(g, VEST_SHADE, {{6, -110}, {15, -110}, {17, -64}, {4, -64}}, lean);
  polygon(g, VEST_SHADE, {{-16, -90}, {-7, -90}, {-7, -80}, {-16, -80}}, lean);
  polygon(g, VEST, {{-16, -78}, {-7, -78}, {-7, -68}, {-16, -68}}, lean);
  // Belt.
  polygon(g, HAT_BAND, {{-17, -66}, {17, -66}, {17, -60}, {-17, -60}}, lean);
  // Head: neck, face, nose, eye, beard, bucket hat.
  rt::Point head = leanAbout({-2, -128}, lean);
  // Only the centre of the head is leaned. Face, beard and hat are set off from it upright, so the
  // head moves with the body but does not tilt.
  g.lineStyle(2, palette::TEXT_DARK, 0.55);
  g.beginFill(SKIN);
  g.drawCircle(head.x, head.y, 15);
  g.drawCircle(head.x - 15, head.y + 1, 4.5);  // nose
  g.endFill();
  g.noLine();
  g.beginFill(SKIN_SHADE);
  g.drawCircle(head.x + 9, head.y + 1, 4);  // ear
  g.endFill();
  g.beginFill(palette::TEXT_DARK);
  g.drawCircle(head.x - 8, head.y - 3, 2);
  g.endFill();
  g.lineStyle(2, palette::TEXT_DARK, 0.55);
  g.beginFill(BEARD);
  g.moveTo(head.x + 8, head.y + 4);
  g.curveTo(head.x + 6, head.y + 24, head.x - 6, head.y + 24);
  g.curveTo(head.x - 17, head.y + 20, head.x - 14, head.y + 6);
  g.curveTo(head.x - 4, head.y + 10, head.x + 8, head.y + 4);
  g.endFill();
  g.beginFill(HAT);
  g.drawEllipse(head.x - 24, head.y - 14, 44, 10);
  g.moveTo(head.x - 14, head.y - 10);
  g.curveTo(head.x - 13, head.y - 30, head.x, head.y - 30);
  g.curveTo(head.x + 13, head.y - 30, head.x + 12, head.y - 10);
  g.lineTo(head.x - 14, head.y - 10);
  g.endFill();
  g.noLine();
  g.beginFill(HAT_BAND);
  g.drawRect(head.x - 13, head.y - 16, 25, 4);
  g.endFill();
  // Front arm over the body, hands on the rod.
  rt::Point frontShoulder = leanAbout({-9, -108}, lean);
  arm(g, frontShoulder, pose.hands, SHIRT);
  g.lineStyle(2, palette::TEXT_DARK, 0.55);
  g.beginFill(SKIN);
  g.drawCircle(pose.hands.x, pose.hands.y, 6);
  g.drawCircle(backHand.x, backHand.y, 5.5);
  g.endFill();
  g.noLine();
}

// The drawn tip lies bend * 0.8 below the point rodTip gives, so a bend of 20 lowers it by 16;
// this matters wherever a line is tied to it.
void drawRod(rt::Graphics& g, int rodId, rt::Point hands, double angleDeg, double bend) {
  const RodLook& r = rodLook(rodId);
  double c = std::cos(rad(angleDeg)), s = -std::sin(rad(angleDeg));
  rt::Point butt{hands.x - 28 * c, hands.y - 28 * s};
  rt::Point tip = rodTip(hands, angleDeg, r.length);
  // Bend: the blank curves down towards the line's pull.
  rt::Point mid = lerp(hands, tip, 0.55);
  rt::Point ctrl{mid.x - s * bend, mid.y + c * bend};
  // The side is chosen by where the rod points, so the curve's control point moves outwards and
  // down both to the left and to the right. At 180 degrees it moves straight down by bend.
  if (c < 0) ctrl = {mid.x + s * bend, mid.y - c * bend};
  tip = {tip.x, tip.y + bend * 0.8};
  g.lineStyle(5, palette::TEXT_DARK, 0.6);
  g.moveTo(butt.x, butt.y);
  g.lineTo(hands.x, hands.y);
  g.curveTo(ctrl.x, ctrl.y, tip.x, tip.y);
  g.lineStyle(3.5, r.blank);
  g.moveTo(butt.x, butt.y);
  g.lineTo(hands.x, hands.y);
  g.curveTo(ctrl.x, ctrl.y, tip.x, tip.y);
  g.lineStyle(2, r.blankTip);
  // A curve ends along the line from its control point to its end, so this short straight piece
  // lies close to the bent blank.
  rt::Point nearTip = lerp(ctrl, tip, 0.55);
  g.moveTo(nearTip.x, nearTip.y);
  g.lineTo(tip.x, tip.y);
  g.lineStyle(6.5, r.grip);
  g.moveTo(butt.x, butt.y);
  g.lineTo(butt.x + 20 * c, butt.y + 20 * s);
  // Reel under the rod near the hands.
  rt::Point reel{hands.x + 10 * c + 6, hands.y + 10 * s + 9};
  g.lineStyle(1.5, palette::TEXT_DARK, 0.7);
  g.beginFill(r.reel);
  g.drawCircle(reel.x, reel.y, 6);
  g.endFill();
  g.noLine();
}

// The curve hangs only half as deep as its control point: a sag of 40 puts its middle 20 below the
// straight line, and 0 draws it straight.
void drawLine(rt::Graphics& g, int rodId, rt::Point from, rt::Point to, double sag) {
  rt::Point mid = lerp(from, to, 0.5);
  g.lineStyle(1.3, rodLook(rodId).line, 0.95);
  g.moveTo(from.x, from.y);
  g.curveTo(mid.x, mid.y + sag, to.x, to.y);
  g.noLine();
}

// (x, y) is where the line is tied, not the bait's centre; the bait hangs below it. All lengths
// and line widths scale with k.
void drawBait(rt::Graphics& g, int baitId, double x, double y, double k) {
  const BaitLook& b = baitLook(baitId);
  g.lineStyle(1.2 * k, palette::TEXT_DARK, 0.8);
  // Clamped like baitLook, so an id out of range gets the shape that belongs to its colours.
  switch (std::clamp(baitId, 1, 5)) {
    case 1: {  // Spinner Bait: a wire arm with a blade and a skirted head
      g.moveTo(x, y);
      g.lineTo(x - 2 * k, y + 10 * k);
      g.lineTo(x + 6 * k, y + 4 * k);
      g.beginFill(b.accent);
      g.drawEllipse(x + 4 * k, y - 2 * k, 9 * k, 6 * k);
      g.endFill();
      g.beginFill(b.body);
      g.drawCircle(x - 2 * k, y + 12 * k, 4 * k);
      g.endFill();
      g.beginFill(b.belly);
      g.drawPolygon({x - 5 * k, y + 14 * k, x + 1 * k, y + 14 * k, x + 4 * k, y + 24 * k, x - 8 * k, y + 24 * k});
      g.endFill();
      break;
    }
    case 2:
    case 3: {  // Vibration and Rattle Vibration: a deep flat body with a lip
      g.moveTo(x, y);
      g.lineTo(x, y + 4 * k);
      g.beginFill(b.body);
      g.drawEllipse(x - 7 * k, y + 4 * k, 14 * k, 18 * k);
      g.endFill();
      g.beginFill(b.belly);
      g.drawEllipse(x - 4 * k, y + 12 * k, 8 * k, 9 * k);
      g.endFill();
      g.beginFill(palette::TEXT_DARK);
      g.drawCircle(x - 2 * k, y + 8 * k, 1.6 * k);
      g.endFill();
      if (baitId == 3) {  // the rattle's beads
        g.beginFill(b.accent);
        g.drawCircle(x + 2 * k, y + 14 * k, 1.5 * k);
        g.drawCircle(x + 2 * k, y + 18 * k, 1.5 * k);
        g.endFill();
      }
      break;
    }
    case 4: {  // Metal Jig: a long shiny slab
      g.moveTo(x, y);
      g.lineTo(x, y + 3 * k);
      g.beginFill(b.body);
      g.drawPolygon({x - 3 * k, y + 3 * k, x + 3 * k, y + 3 * k, x + 5 * k, y + 14 * k, x, y + 26 * k,
                     x - 5 * k, y + 14 * k});
      g.endFill();
      g.noLine();
      g.beginFill(b.belly, 0.9);
      g.drawPolygon({x - 1 * k, y + 6 * k, x + 1.5 * k, y + 6 * k, x + 1 * k, y + 18 * k});
      g.endFill();
      break;
    }
    default: {  // Grub: a soft curly tail on a jig head
      g.moveTo(x, y);
      g.lineTo(x, y + 3 * k);
      g.beginFill(b.accent);
      g.drawCircle(x, y + 6 * k, 3.5 * k);
      g.endFill();
      // The tail is no filled shape but one thick stroke along two curves, so its width is the
      // line's width.
      g.lineStyle(5 * k, b.body);
      g.moveTo(x, y + 9 * k);
      g.curveTo(x + 2 * k, y + 18 * k, x - 3 * k, y + 20 * k);
      g.curveTo(x - 8 * k, y + 22 * k, x - 4 * k, y + 27 * k);
      g.noLine();
      break;
    }
  }
  g.noLine();
  // The hook's point below the bait.
  g.lineStyle(1.1 * k, 0x5B6672);
  g.moveTo(x + 1 * k, y + 20 * k);
  g.curveTo(x + 1 * k, y + 26 * k, x + 5 * k, y + 24 * k);
  g.noLine();
}

// Fills a square of the given size about (0, 0), corner to corner. Lengths scale with size but the
// line widths are fixed. The light tip takes the last 30 percent of the diagonal and the grip the
// first 25.
void drawRodIcon(rt::Graphics& g, int rodId, double size) {
  const RodLook& r = rodLook(rodId);
  double h = size / 2;
  // Lying from the lower left (grip) to the upper right (tip).
  g.lineStyle(5, palette::TEXT_DARK, 0.6);
  g.moveTo(-h, h);
  g.lineTo(h, -h);
  g.lineStyle(3, r.blank);
  g.moveTo(-h, h);
  g.lineTo(h, -h);
  g.lineStyle(2, r.blankTip);
  g.moveTo(h * 0.4, -h * 0.4);
  g.lineTo(h, -h);
  g.lineStyle(6, r.grip);
  g.moveTo(-h, h);
  g.lineTo(-h * 0.5, h * 0.5);
  g.lineStyle(1.5, palette::TEXT_DARK, 0.7);
  g.beginFill(r.reel);
  g.drawCircle(-h * 0.3, h * 0.55, size * 0.1);
  g.endFill();
  g.lineStyle(1, r.line, 0.9);
  g.moveTo(h, -h);
  g.curveTo(h + 2, -h * 0.2, h * 0.75, h * 0.3);
  g.noLine();
}

void drawRadarIcon(rt::Graphics& g, int radarId, double size) {
  double r = size / 2;
  g.lineStyle(2, palette::TEXT_DARK, 0.7);
  g.beginFill(radarId == 0 ? palette::LOCK : 0x103A2A);
  g.drawCircle(0, 0, r);
  g.endFill();
  if (radarId == 0) {  // none: a crossed-out dish
    g.lineStyle(3, 0xD8DEE4);
    g.moveTo(-r * 0.5, -r * 0.5);
    g.lineTo(r * 0.5, r * 0.5);
    g.moveTo(r * 0.5, -r * 0.5);
    g.lineTo(-r * 0.5, r * 0.5);
    g.noLine();
    return;
  }
  static const std::uint32_t glow[] = {0x5DBB46, 0x3FD9C8, 0xFFD23F};
  // Id 0 has returned above, so the colours start at id 1.
  std::uint32_t c = glow[std::clamp(radarId, 1, 3) - 1];
  g.lineStyle(1.2, c, 0.8);
  for (int ring = 1; ring <= 2; ++ring) g.drawCircle(0, 0, r * ring / 3.0);
  g.moveTo(-r, 0);
  g.lineTo(r, 0);
  g.moveTo(0, -r);
  g.lineTo(0, r);
  g.noLine();
  g.beginFill(c, 0.45);  // the sweep, wider for the better radar
  // Radars 1, 2 and 3 sweep 50, 70 and 90 degrees.
  double sweep = 30 + 20 * radarId;
  g.moveTo(0, 0);
  // Nine points stand in for the arc, running clockwise from straight up; 0.95 of the radius keeps
  // the sweep inside the rim.
  for (int i = 0; i <= 8; ++i) {
    double a = rad(-90 + sweep * i / 8.0);
    g.lineTo(r * 0.95 * std::cos(a), r * 0.95 * std::sin(a));
  }
  g.lineTo(0, 0);
  g.endFill();
  g.beginFill(c);
  // One dot for each radar level, so the level can be read without the colour.
  for (int i = 0; i < radarId; ++i) g.drawCircle(-r * 0.35 + i * r * 0.3, r * 0.35, 2.2);
  g.endFill();
}

// Covers an 800 by 480 stage from back to front, with everything but the sun and clouds hung on
// the place's horizon.
void drawPlaceBackdrop(rt::Graphics& g, int enviroId) {
  const PlaceLook& p = placeLook(enviroId);
  g.noLine();
  g.beginLinearGradient({{0, p.skyTop}, {1, p.skyBottom}}, 0, 0, 0, p.horizonY);
  // Reaches one unit below the horizon so that no seam shows between sky and water.
  g.drawRect(0, 0, 800, p.horizonY + 1);
  g.endFill();
  // Sun and a few clouds.
  g.beginRadialGradient({{0, 0xFFF6C8}, {0.6, 0xFFE27A, 0.9}, {1, 0xFFE27A, 0}}, 140, 70, 60);
  g.drawCircle(140, 70, 60);
  g.endFill();
  // One outline per cloud, so the two puffs neither cut a hole nor overlap in alpha.
  const double clouds[3][3] = {{330, 60, 1}, {520, 95, 0.7}, {700, 50, 0.85}};
  for (auto& [cx, cy, s] : clouds) {
    g.beginFill(0xFFFFFF, 0.85);
    g.moveTo(cx - 40 * s, cy + 1 * s);
    g.curveTo(cx - 40 * s, cy - 12 * s, cx - 18 * s, cy - 12 * s);
    g.curveTo(cx - 14 * s, cy - 28 * s, cx + 3 * s, cy - 26 * s);
    g.curveTo(cx + 24 * s, cy - 26 * s, cx + 24 * s, cy - 11 * s);
    g.curveTo(cx + 40 * s, cy - 10 * s, cx + 40 * s, cy + 1 * s);
    g.curveTo(cx + 40 * s, cy + 14 * s, cx, cy + 14 * s);
    g.curveTo(cx - 40 * s, cy + 14 * s, cx - 40 * s, cy + 1 * s);
    g.endFill();
  }
  // Far land on the horizon.
  g.beginFill(p.farLand);
  if (enviroId == 4) {  // open sea: one small island far off
    g.moveTo(250, p.horizonY);
    g.curveTo(300, p.horizonY - 30, 360, p.horizonY);
  } else {
    g.moveTo(0, p.horizonY);
    g.curveTo(120, p.horizonY - 70, 240, p.horizonY - 20);
    g.curveTo(380, p.horizonY - 90, 520, p.horizonY - 25);
    g.curveTo(650, p.horizonY - 60, 800, p.horizonY - 15);
    g.lineTo(800, p.horizonY);
  }
  // Shared by both outlines. The land is closed along its foot, while for the island the line only
  // runs back along the horizon and adds no area.
  g.lineTo(0, p.horizonY);
  g.endFill();
  g.beginFill(p.farLandShade, 0.8);
  if (enviroId != 4) {
    g.moveTo(0, p.horizonY);
    g.curveTo(200, p.horizonY - 30, 420, p.horizonY - 8);
    g.curveTo(600, p.horizonY - 35, 800, p.horizonY - 5);
    g.lineTo(800, p.horizonY);
    g.lineTo(0, p.horizonY);
  }
  g.endFill();
  // Water.
  g.beginLinearGradient({{0, p.waterTop}, {1, p.waterBottom}}, 0, p.horizonY, 0, 480);
  g.drawRect(0, p.horizonY, 800, 480 - p.horizonY);
  g.endFill();
  // Glints on the water.
  g.lineStyle(2, palette::FOAM, 0.5);
  // Fixed arithmetic scatters the glints, so a place looks the same each time it is drawn. The
  // second seven lie 18 lower, between the rows of the first: i = 8 gives y = horizonY + 68, x =
  // 576 and a width of 48.
  for (int i = 0; i < 14; ++i) {
    double y = p.horizonY + 14 + (i % 7) * 36 + (i / 7) * 18;
    double x = 40 + ((i * 137) % 560);
    double w = 20 + (i % 3) * 14;
    g.moveTo(x, y);
    g.lineTo(x + w, y);
  }
  g.noLine();
}

void drawSunburst(rt::Graphics& g, double cx, double cy, std::uint32_t color, double alpha) {
  g.noLine();
  g.beginFill(color, alpha);
  // Sixteen rays stand 22.5 degrees apart, each 10 wide with a gap of 12.5. From the middle of an
  // 800 by 480 stage the corners are about 466 away, so a length of 900 runs well past them.
  for (int i = 0; i < 16; ++i) {
    double a0 = rad(i * 22.5), a1 = rad(i * 22.5 + 10);
    g.moveTo(cx, cy);
    g.lineTo(cx + 900 * std::cos(a0), cy + 900 * std::sin(a0));
    g.lineTo(cx + 900 * std::cos(a1), cy + 900 * std::sin(a1));
    g.lineTo(cx, cy);
  }
  g.endFill();
}

// Ring i starts at t = 0.2 * i, then grows about (x, y) and fades out over one unit of t. At t =
// 0.5 the rings are at 0.5, 0.3 and 0.1, and the first is 38 by 10. The last is gone only at t =
// 1.4.
void drawRipples(rt::Graphics& g, double x, double y, double t) {
  for (int i = 0; i < 3; ++i) {
    double k = clamp01(t - i * 0.2);
    // A ring that has not started would otherwise show as a small ellipse at its strongest.
    if (k <= 0) continue;
    g.lineStyle(2, palette::FOAM, 0.8 * (1 - k));
    g.drawEllipse(x - 6 - 26 * k, y - 2 - 6 * k, 12 + 52 * k, 4 + 12 * k);
  }
  g.noLine();
}

}  // namespace art::fishing
