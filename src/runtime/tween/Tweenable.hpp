#pragma once
// Anything whose named number properties a tween can read and write.
#include <string_view>

namespace rt {

class Tweenable {
 public:
  virtual ~Tweenable() = default;
  // Reads a property; false when the object has no property of that name.
  virtual bool getTweenProperty(std::string_view name, double& out) const = 0;
  virtual void setTweenProperty(std::string_view name, double value) = 0;
};

// A free-standing number to tween, read back through `value` (or onUpdate).
class TweenValue : public Tweenable {
 public:
  explicit TweenValue(double v = 0) : value(v) {}
  double value;
  bool getTweenProperty(std::string_view, double& out) const override { out = value; return true; }
  void setTweenProperty(std::string_view, double v) override { value = v; }
};

}  // namespace rt
