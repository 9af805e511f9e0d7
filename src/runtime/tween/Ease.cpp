/*
 * Turns elapsed fraction u into progress by one formula per curve, with both ends pinned to
 * exactly 0 and 1. Between them the result may leave that range, so callers must not take it as
 * bounded.
 */
#include "runtime/tween/Ease.hpp"

#include <cmath>

namespace rt {

namespace {
// Four arcs of one parabola. As 7.5625 is 2.75 squared, the first reaches 1 at u = 1/2.75; the
// next ones dip to 0.75, 0.9375 and 0.984375 and meet at 1.
double bounceOut(double u) {
  if (u < 1 / 2.75) return 7.5625 * u * u;
  if (u < 2 / 2.75) { u -= 1.5 / 2.75; return 7.5625 * u * u + 0.75; }
  if (u < 2.5 / 2.75) { u -= 2.25 / 2.75; return 7.5625 * u * u + 0.9375; }
  u -= 2.625 / 2.75;
  return 7.5625 * u * u + 0.984375;
}
}  // namespace

double applyEase(Ease e, double u) {
  if (u <= 0) return 0;
  if (u >= 1) return 1;
  switch (e) {
    case Ease::Linear: return u;
    case Ease::QuadIn: return u * u;
    case Ease::QuadOut: return u * (2 - u);
    case Ease::QuadInOut: return u < 0.5 ? 2 * u * u : -1 + (4 - 2 * u) * u;
    case Ease::CircIn: return 1 - std::sqrt(1 - u * u);
    case Ease::CircOut: return std::sqrt(1 - (1 - u) * (1 - u));
    case Ease::CircInOut:
      return u < 0.5 ? (1 - std::sqrt(1 - 4 * u * u)) / 2 : (std::sqrt(1 - (2 * u - 2) * (2 * u - 2)) + 1) / 2;
    case Ease::SineIn: return 1 - std::cos(u * M_PI / 2);
    case Ease::SineOut: return std::sin(u * M_PI / 2);
    case Ease::SineInOut: return -(std::cos(M_PI * u) - 1) / 2;
    case Ease::ElasticOut: {
      const double period = 0.3;
      // At u = 1 this would give about 1.0005, which the pinned end hides.
      return std::pow(2, -10 * u) * std::sin((u - period / 4) * (2 * M_PI) / period) + 1;
    }
    case Ease::BounceOut: return bounceOut(u);
    case Ease::BackOut: { const double s = 1.70158; double v = u - 1; return v * v * ((s + 1) * v + s) + 1; }
    // Dips below 0 first: u = 0.5 gives about -0.088.
    case Ease::BackIn: { const double s = 1.70158; return u * u * ((s + 1) * u - s); }
    case Ease::StrongOut: { double v = 1 - u; return 1 - v * v * v * v * v; }
    case Ease::StrongIn: return u * u * u * u * u;
  }
  return u;
}

}  // namespace rt
