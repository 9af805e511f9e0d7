#pragma once
// A recorded vector drawing: line styles, fills (plain or gradient) and paths.
// It only records; the host's renderer turns it into pixels (and caches them,
// so a drawing that does not change costs almost nothing to show again).
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/Geometry.hpp"

namespace rt {

struct GradientStop {
  double ratio;     // 0..1 along the gradient
  std::uint32_t color;  // 0xRRGGBB
  double alpha = 1;
};

enum class GradientKind { Linear, Radial };

struct Gradient {
  GradientKind kind = GradientKind::Linear;
  std::vector<GradientStop> stops;
  // Linear: from (x0, y0) to (x1, y1). Radial: centre (x0, y0), radius r, focus (x1, y1).
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, r = 0;
};

enum class LineCap { Round, Butt, Square };

class Graphics {
 public:
  enum class Op { LineStyle, NoLine, BeginFill, BeginGradient, EndFill, MoveTo, LineTo, CurveTo, CubicTo,
                  Rect, RoundRect, Circle, Ellipse };
  struct Command {
    Op op;
    double v[6] = {0, 0, 0, 0, 0, 0};
    std::uint32_t color = 0;
    double alpha = 1;
    LineCap cap = LineCap::Round;
    int gradient = -1;  // index into gradients()
  };

  void clear();
  void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1, LineCap cap = LineCap::Round);
  void noLine();
  void beginFill(std::uint32_t color, double alpha = 1);
  void beginLinearGradient(std::vector<GradientStop> stops, double x0, double y0, double x1, double y1);
  void beginRadialGradient(std::vector<GradientStop> stops, double cx, double cy, double r,
                           double fx, double fy);
  void beginRadialGradient(std::vector<GradientStop> stops, double cx, double cy, double r) {
    beginRadialGradient(std::move(stops), cx, cy, r, cx, cy);
  }
  void endFill();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double cx, double cy, double x, double y);  // quadratic
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double radius);
  void drawCircle(double cx, double cy, double r);
  void drawEllipse(double x, double y, double w, double h);  // in the box x, y, w, h
  // Closed polygon through the points (x0, y0, x1, y1, ...).
  void drawPolygon(const std::vector<double>& xy);

  bool empty() const { return commands_.empty(); }
  const std::vector<Command>& commands() const { return commands_; }
  const std::vector<Gradient>& gradients() const { return gradients_; }
  // Local bounds, stroke widths included.
  Rect bounds() const;
  // Whether the point lies inside a filled area (overlapping shapes of one fill
  // make their union) or, without
  // shapeFlag, inside the bounds.
  bool hitTest(Point p, bool shapeFlag) const;
  // Changes on every edit; renderers key their caches on it.
  std::uint64_t version() const { return version_; }

 private:
  void push(Command c);
  std::vector<Command> commands_;
  std::vector<Gradient> gradients_;
  std::uint64_t version_ = 1;
  mutable bool boundsValid_ = false;
  mutable Rect bounds_;
};

}  // namespace rt
