#pragma once
// Where the 800 × 480 stage sits in a window of any size: as large as fits,
// centred, its 5:3 shape kept, black bars on the remaining sides.
#include <algorithm>
#include <cmath>

#include "runtime/display/Geometry.hpp"
#include "runtime/display/Stage.hpp"

namespace rt {

struct Letterbox {
  double scale = 1;
  int offsetX = 0, offsetY = 0;  // output pixels
  int width = 800, height = 480;  // the stage's size in output pixels

  static Letterbox fit(int outputW, int outputH) {
    Letterbox b;
    b.scale = std::max(0.05, std::min(outputW / Stage::WIDTH, outputH / Stage::HEIGHT));
    b.width = std::max(1, static_cast<int>(std::lround(Stage::WIDTH * b.scale)));
    b.height = std::max(1, static_cast<int>(std::lround(Stage::HEIGHT * b.scale)));
    b.offsetX = (outputW - b.width) / 2;
    b.offsetY = (outputH - b.height) / 2;
    return b;
  }
  // An output pixel to the stage point under it.
  Point toStage(double px, double py) const { return {(px - offsetX) / scale, (py - offsetY) / scale}; }
  static bool onStage(Point p) { return p.x >= 0 && p.y >= 0 && p.x < Stage::WIDTH && p.y < Stage::HEIGHT; }
};

}  // namespace rt
