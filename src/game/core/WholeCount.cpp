/*
 * Holds counters to the int's range by computing in a wider type first and converting last.
 */
#include "game/core/WholeCount.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/GuardedNumber.hpp"

namespace {
constexpr double LOWEST = std::numeric_limits<int>::min(), HIGHEST = std::numeric_limits<int>::max();
}

int WholeCount::of(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), LOWEST, HIGHEST));
}

int WholeCount::of(const GuardedNumber& g) { return of(g.value()); }

int WholeCount::sum(int a, int b) { return of(static_cast<double>(std::int64_t{a} + std::int64_t{b})); }

void WholeCount::add(GuardedNumber& g, double amount) {
  const double v = g.value() + amount;
  // The fraction is kept here, unlike in of: 2 plus 0.5 is stored as 2.5 and reads back as 2.
  g.setValue(std::isnan(v) ? 0 : std::clamp(v, LOWEST, HIGHEST));
}
