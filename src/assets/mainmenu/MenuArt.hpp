#pragma once
// Drawing helpers of the title menu and the island map: buttons made from a
// drawing (a place, an icon), signs, lock covers, trees and water.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Geometry.hpp"
#include "runtime/display/Graphics.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"

namespace art::menu {

using Draw = std::function<void(rt::Graphics&)>;

// A button whose states are one drawing: brighter under the pointer, pressed
// down a little, and a hit area of the given box and of `alsoHit` (a sign
// drawn beside it that answers as the button does).
std::shared_ptr<rt::SimpleButton> makeDrawnButton(Draw draw, rt::Rect hit, const std::vector<rt::Rect>& alsoHit = {});
// A round button with a ring, a gradient face and an icon drawn about (0, 0).
std::shared_ptr<rt::SimpleButton> makeIconButton(double diameter, std::uint32_t color, Draw icon,
                                                 const std::string& caption = "");
// Round icon buttons placed on frame 1 of `mc`, one per row.
struct IconButtonRow {
  const char* name;
  double x, y;
  std::uint32_t color;
  void (*icon)(rt::Graphics&);
  const char* caption;
};
void placeIconButtons(rt::MovieClip& mc, std::vector<IconButtonRow> rows, double diameter);
// A white plus: the more-games icon.
void iconPlus(rt::Graphics& g);

// A lock cover over the box: a dark veil with a padlock in the middle. It also
// takes the clicks on `alsoCovers` (its place's sign), unseen.
std::shared_ptr<rt::SimpleButton> makeLockCover(rt::Rect box, const std::vector<rt::Rect>& alsoCovers = {});
// A wooden sign with a label, its post standing at (0, 0). It takes no clicks:
// its place's button has the sign's area (signArea) in its hit area.
std::shared_ptr<rt::Sprite> makeSign(const std::string& label);
// The area the sign of `label` covers when its post stands at `at`.
rt::Rect signArea(const std::string& label, rt::Point at);

// Gives `mc` `frames` frames over which one child, made by `make` and named
// `name`, moves as `at` says (position and horizontal mirror), set by each
// frame's script so the child stays one instance that can keep animating.
struct Mover {
  rt::Point at;
  bool mirrored = false;
};
void buildMover(rt::MovieClip& mc, int frames, const std::string& name,
                std::function<std::shared_ptr<rt::DisplayObject>()> make, std::function<Mover(int)> at,
                double scale = 1);

// A closed smooth curve through the points (x, y pairs), as a path to fill or stroke.
void smoothBlob(rt::Graphics& g, const std::vector<double>& xy);
// An island of that outline: foam, a sand rim and grass `grassInset` inside it.
void drawIsland(rt::Graphics& g, const std::vector<double>& outline, double grassInset);

void drawTree(rt::Graphics& g, double x, double y, double size);
void drawPalm(rt::Graphics& g, double x, double y, double size, bool leanLeft = false);
void drawRock(rt::Graphics& g, double x, double y, double size);
// Curved foam lines on water, `offset` shifting them sideways.
void drawWaveLines(rt::Graphics& g, double x, double y, double width, double offset, double alpha);

}  // namespace art::menu
