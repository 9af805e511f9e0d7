#pragma once
// Small marks of the quest screens: padlock, tick box, tick, and the banner
// strip both quest and achievement banners slide in on.
#include <cstdint>
#include <string>

#include "runtime/display/Graphics.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

namespace art::quest {

void drawPadlock(rt::Graphics& g, double cx, double cy, double scale);
void drawTickBox(rt::Graphics& g, double cx, double cy);
void drawTick(rt::Graphics& g, double cx, double cy);

constexpr double BANNER_W = 800, BANNER_H = 96;
// A strip across the top of the stage from (0, 0): a gradient of `base` with a
// gold lower trim and rounded lower corners.
void drawBannerStrip(rt::Graphics& g, std::uint32_t base);
// A gold scroll with a star: the quest banner's emblem.
void drawQuestEmblem(rt::Graphics& g, double cx, double cy);

// Places a text field `name` on frames from..to, its w × h box with its
// top-left corner at (x, y); `wrap` breaks long lines inside the box.
void placeText(rt::MovieClip& mc, int from, int to, const std::string& name, const std::string& text,
               const rt::TextFormat& format, double x, double y, double w, double h, bool wrap = false);

}  // namespace art::quest
