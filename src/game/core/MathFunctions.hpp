#pragma once
// Random numbers and distances. Every random draw of the game goes through the
// one engine here, so a test can seed it and get the same game every run.
#include <cstdint>
#include <random>

class MathFunctions {
 public:
  // floor(r * n) for r uniform in [0, 1): for a whole n >= 1, 0..n-1 with equal
  // chance; 0 for n = 0.
  static int getRandom(double n = 1);
  // Plus or minus 1..n (never 0), the sign drawn second with equal chance.
  static int getRandomPositiveOrNegative(double n = 1);
  static double getDistance2Point(double x1, double y1, double x2, double y2);

  // A uniform draw in [0, 1) from the shared engine.
  static double random01();
  static void seed(std::uint32_t value);
  static std::mt19937& engine();
};
