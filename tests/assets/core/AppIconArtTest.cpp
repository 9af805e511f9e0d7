#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/core/AppIconArt.hpp"
#include "runtime/host/CairoRenderer.hpp"

namespace {

// The icon drawn at `size` into a larger transparent picture, its square starting at (margin, margin).
struct IconPicture {
  int size, margin, side;
  std::vector<std::uint32_t> pixels;

  explicit IconPicture(int s) : size(s), margin(std::max(8, s / 4)), side(s + 2 * margin) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    rt::CairoRenderer renderer;
    renderer.render(cr, *art::makeAppIcon(size), rt::Matrix{1, 0, 0, 1, double(margin), double(margin)});
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]);
    cairo_surface_destroy(surface);
  }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * side + x]; }
  bool inside(int x, int y) const { return x >= margin && y >= margin && x < margin + size && y < margin + size; }
};

int alpha(std::uint32_t p) { return p >> 24; }

// Warm against the blue sea: what a fish must be to stand out in the badge.
bool standsOutOfTheSea(std::uint32_t p) {
  const int r = (p >> 16) & 0xFF, b = p & 0xFF;
  return alpha(p) > 200 && r > b + 60;
}

const int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Each size is drawn for that size: it reaches the edges of its own square,
// never past them (a desktop would cut it off), and is round (the corners
// stay clear for the desktop's background).
TEST(AppIconArt, EachSizeFillsItsOwnSquareAndNothingOutside) {
  for (int size : ICON_SIZES) {
    IconPicture icon(size);
    int left = icon.side, right = -1, top = icon.side, bottom = -1, outside = 0;
    for (int y = 0; y < icon.side; ++y)
      for (int x = 0; x < icon.side; ++x) {
        if (alpha(icon.at(x, y)) == 0) continue;
        if (!icon.inside(x, y)) ++outside;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    EXPECT_EQ(outside, 0) << size << " px";
    const int slack = std::max(1, size / 16);
    EXPECT_LE(left - icon.margin, slack) << size << " px";
    EXPECT_LE(top - icon.margin, slack) << size << " px";
    EXPECT_GE(right - icon.margin, size - 1 - slack) << size << " px";
    EXPECT_GE(bottom - icon.margin, size - 1 - slack) << size << " px";
    EXPECT_EQ(alpha(icon.at(icon.margin, icon.margin)), 0) << size << " px";
    EXPECT_EQ(alpha(icon.at(icon.margin + size - 1, icon.margin)), 0) << size << " px";
  }
}

// The fish is what says "fishing": inside the rim, at the smallest sizes too,
// it must cover a good share of the sea in a colour that stands out of it, and
// sit in the middle, not drift to an edge.
TEST(AppIconArt, TheFishStandsOutLargeAndCentredAtEverySize) {
  for (int size : ICON_SIZES) {
    IconPicture icon(size);
    const double c = icon.margin + size / 2.0, r = 0.36 * size;
    long sea = 0, fish = 0;
    double sumX = 0, sumY = 0;
    for (int y = 0; y < icon.side; ++y)
      for (int x = 0; x < icon.side; ++x) {
        const double dx = x + 0.5 - c, dy = y + 0.5 - c;
        if (dx * dx + dy * dy > r * r) continue;
        ++sea;
        if (standsOutOfTheSea(icon.at(x, y))) ++fish, sumX += dx, sumY += dy;
      }
    EXPECT_GT(double(fish) / sea, 0.25) << size << " px";
    ASSERT_GT(fish, 0) << size << " px";
    EXPECT_LT(std::abs(sumX / fish), 0.1 * size) << size << " px";
    EXPECT_LT(std::abs(sumY / fish), 0.1 * size) << size << " px";
  }
}

}  // namespace
