/*
 * Draws the object into a temporary Cairo surface, then copies it out pixel by pixel, dividing the
 * alpha back out of each colour.
 */
#include "runtime/host/WindowIcon.hpp"

#include <cairo.h>

#include "runtime/display/DisplayObject.hpp"
#include "runtime/host/CairoRenderer.hpp"

namespace rt {

std::vector<std::uint32_t> WindowIcon::pixels(const DisplayObject& icon, int size) {
  std::vector<std::uint32_t> out;
  if (size <= 0) return out;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  CairoRenderer().render(cr, icon, Matrix{});
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  out.reserve(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    // Rows are found by stride, which Cairo chooses and which may exceed size * 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < size; ++x) {
      std::uint32_t p = row[x];
      std::uint32_t a = p >> 24;
      if (a == 0) {
        out.push_back(0);
        continue;
      }
      // Adding a / 2 rounds to nearest: alpha 128 with a stored 64 gives (16320 + 64) / 128 = 128.
      // Zero alpha must be handled before this division.
      auto straight = [&](int shift) { return (((p >> shift) & 0xFF) * 255 + a / 2) / a; };
      out.push_back(a << 24 | straight(16) << 16 | straight(8) << 8 | straight(0));
    }
  }
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace rt
