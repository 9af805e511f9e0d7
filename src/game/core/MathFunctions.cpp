/*
 * One engine, created on first use, feeds random01, whose fraction the integer helpers scale, so
 * reseeding restarts the whole sequence.
 */
#include "game/core/MathFunctions.hpp"

#include <cmath>

std::mt19937& MathFunctions::engine() {
  static std::mt19937 e(std::random_device{}());
  return e;
}

void MathFunctions::seed(std::uint32_t value) { engine().seed(value); }

double MathFunctions::random01() {
  // 53 random bits: never 1.0, unlike generate_canonical on some libraries.
  std::uint64_t hi = engine()() >> 5, lo = engine()() >> 6;
  // hi keeps 27 bits and lo 26, so multiplying hi by 2^26 leaves room for lo before the division
  // by 2^53.
  return (static_cast<double>(hi) * 67108864.0 + static_cast<double>(lo)) * (1.0 / 9007199254740992.0);
}

int MathFunctions::getRandom(double n) { return static_cast<int>(std::floor(random01() * n)); }

int MathFunctions::getRandomPositiveOrNegative(double n) {
  int magnitude = getRandom(n) + 1;
  // Drawing the sign before the magnitude would change seeded results.
  return getRandom(2) == 0 ? -magnitude : magnitude;
}

double MathFunctions::getDistance2Point(double x1, double y1, double x2, double y2) {
  return std::hypot(x1 - x2, y1 - y2);
}
