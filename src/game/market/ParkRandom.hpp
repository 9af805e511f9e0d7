#pragma once
// Random draws of the park: floor(r × n) for r uniform in [0, 1).
// Stand-in engine until the shared MathFunctions engine is on main.
#include <cmath>
#include <random>

inline std::mt19937& parkRandomEngine() {
  static std::mt19937 engine(12345);
  return engine;
}

inline int parkRandom(double n) {
  std::uniform_real_distribution<double> d(0.0, 1.0);
  return static_cast<int>(std::floor(d(parkRandomEngine()) * n));
}
