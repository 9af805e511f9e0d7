#pragma once
// Blends two 0xRRGGBB colours: t = 0 gives a, t = 1 gives b.
#include <cmath>
#include <cstdint>

namespace art {

inline std::uint32_t mixColour(std::uint32_t a, std::uint32_t b, double t) {
  auto ch = [&](int s) {
    double va = (a >> s) & 0xFF, vb = (b >> s) & 0xFF;
    return static_cast<std::uint32_t>(std::lround(va + (vb - va) * t)) << s;
  };
  return ch(16) | ch(8) | ch(0);
}

}  // namespace art
