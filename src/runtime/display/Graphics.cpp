/*
 * Records drawing calls as a flat list of commands, then replays that list to work out bounds and
 * hit tests. Edits reach the list through push() or clear(), which also take a new version and
 * drop the cached bounds. hitTest() first asks bounds(), then turns paths into straight-edged
 * polygons with Flattener and sums their winding numbers, one fill run at a time. Replay order
 * matters, because a line style or fill applies to the commands recorded after it.
 */
#include "runtime/display/Graphics.hpp"

#include <cmath>

namespace rt {

namespace {
// One counter serves all drawings, so a number handed out by an edit is not handed out again to
// another drawing. It is incremented before use: the first edit gets 2, while an untouched drawing
// still holds 1.
std::uint64_t nextVersion = 1;

// Flattens the recorded drawing into closed polygons, one list per fill run.
struct Flattener {
  std::vector<std::vector<Point>> polys;
  std::vector<Point> cur;
  Point pen;
  // Ends the current outline. Fewer than three points enclose no area and are dropped; the closing
  // edge is not stored, since winding() joins the last point to the first.
  void flush() {
    if (cur.size() >= 3) polys.push_back(cur);
    cur.clear();
  }
  void moveTo(Point p) { flush(); cur.push_back(p); pen = p; }
  // After a flush the outline is empty, so the line first puts down the pen position as its
  // starting point.
  void lineTo(Point p) { if (cur.empty()) cur.push_back(pen); cur.push_back(p); pen = p; }
  void quad(Point c, Point e) {
    // Copied because each lineTo() below moves the pen, while the formula needs the fixed start of
    // the curve.
    Point s = pen;
    for (int i = 1; i <= 12; ++i) {
      double t = i / 12.0, u = 1 - t;
      // Twelve chords stand in for the curve. From (0, 0) with control (10, 20) and end (20, 0),
      // step i = 6 gives t = 0.5 and the point (10, 10).
      lineTo({u * u * s.x + 2 * u * t * c.x + t * t * e.x, u * u * s.y + 2 * u * t * c.y + t * t * e.y});
    }
  }
  void cubic(Point c1, Point c2, Point e) {
    Point s = pen;
    for (int i = 1; i <= 16; ++i) {
      double t = i / 16.0, u = 1 - t;
      lineTo({u * u * u * s.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * e.x,
              u * u * u * s.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * e.y});
    }
  }
  void ellipse(double cx, double cy, double rx, double ry) {
    flush();
    // The 32 points lie on the curve, so the chords between them run slightly inside it: with
    // radius 100 the middle of a chord is about 99.5 from the centre.
    for (int i = 0; i < 32; ++i) {
      double a = i * 2 * M_PI / 32;
      cur.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    flush();
  }
  void rect(double x, double y, double w, double h) {
    flush();
    // With positive sizes the corners turn the same way as the ellipse points, so overlapping
    // shapes add to the winding sum instead of cancelling out.
    cur = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    flush();
  }
};

// Winding number of the closed polygon around the point.
int winding(const std::vector<Point>& poly, Point p) {
  int w = 0;
  // j trails i and starts at the last point, which makes the closing edge the first one tested.
  // For an empty polygon the subtraction wraps around, but the loop body never runs.
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point& a = poly[j];
    const Point& b = poly[i];
    // The sign tells on which side of the edge a to b the point lies.
    double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    // One end of the edge is tested with <= and the other with >, so a vertex level with the point
    // is not counted twice. In the square (0, 0) to (10, 10), the point (5, 5) gets +1 from the
    // right edge and nothing from the others, giving 1.
    if (a.y <= p.y) {
      if (b.y > p.y && side > 0) ++w;
    } else if (b.y <= p.y && side < 0) {
      --w;
    }
  }
  return w;
}
}  // namespace

void Graphics::push(Command c) {
  commands_.push_back(c);
  version_ = ++nextVersion;
  boundsValid_ = false;
}

void Graphics::clear() {
  commands_.clear();
  // Commands refer to gradients by index, so both lists must be emptied together.
  gradients_.clear();
  version_ = ++nextVersion;
  boundsValid_ = false;
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, LineCap cap) {
  Command c{Op::LineStyle};
  c.v[0] = thickness;
  c.color = color;
  c.alpha = alpha;
  c.cap = cap;
  push(c);
}
void Graphics::noLine() { push(Command{Op::NoLine}); }
void Graphics::beginFill(std::uint32_t color, double alpha) {
  Command c{Op::BeginFill};
  c.color = color;
  c.alpha = alpha;
  push(c);
}
void Graphics::beginLinearGradient(std::vector<GradientStop> stops, double x0, double y0, double x1, double y1) {
  gradients_.push_back({GradientKind::Linear, std::move(stops), x0, y0, x1, y1, 0});
  Command c{Op::BeginGradient};
  // The gradient must be stored first: its index is the new size less one, 0 for the first.
  c.gradient = static_cast<int>(gradients_.size()) - 1;
  push(c);
}
void Graphics::beginRadialGradient(std::vector<GradientStop> stops, double cx, double cy, double r, double fx,
                                   double fy) {
  gradients_.push_back({GradientKind::Radial, std::move(stops), cx, cy, fx, fy, r});
  Command c{Op::BeginGradient};
  c.gradient = static_cast<int>(gradients_.size()) - 1;
  push(c);
}
void Graphics::endFill() { push(Command{Op::EndFill}); }
void Graphics::moveTo(double x, double y) { push(Command{Op::MoveTo, {x, y}}); }
void Graphics::lineTo(double x, double y) { push(Command{Op::LineTo, {x, y}}); }
void Graphics::curveTo(double cx, double cy, double x, double y) { push(Command{Op::CurveTo, {cx, cy, x, y}}); }
void Graphics::cubicCurveTo(double a, double b, double c, double d, double x, double y) {
  push(Command{Op::CubicTo, {a, b, c, d, x, y}});
}
void Graphics::drawRect(double x, double y, double w, double h) { push(Command{Op::Rect, {x, y, w, h}}); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double r) {
  push(Command{Op::RoundRect, {x, y, w, h, r}});
}
void Graphics::drawCircle(double cx, double cy, double r) { push(Command{Op::Circle, {cx, cy, r}}); }
void Graphics::drawEllipse(double x, double y, double w, double h) { push(Command{Op::Ellipse, {x, y, w, h}}); }
void Graphics::drawPolygon(const std::vector<double>& xy) {
  if (xy.size() < 4) return;
  moveTo(xy[0], xy[1]);
  // Stops before an unpaired last number: of seven values, the first six make three points and the
  // seventh is ignored.
  for (size_t i = 2; i + 1 < xy.size(); i += 2) lineTo(xy[i], xy[i + 1]);
  lineTo(xy[0], xy[1]);
}

Rect Graphics::bounds() const {
  if (boundsValid_) return bounds_;
  BoundsBuilder bb;
  // Half the stroke width in force at this point of the replay; add() widens each point by it on
  // all sides.
  double half = 0;
  auto add = [&](double x, double y) {
    bb.add(x - half, y - half);
    bb.add(x + half, y + half);
  };

  for (const auto& c : commands_) {
    switch (c.op) {
      // Strokes count as at least 1 wide. After a thickness of 4, a rectangle from (10, 10) to
      // (30, 30) yields bounds from (8, 8) to (32, 32).
      case Op::LineStyle: half = std::max(c.v[0], 1.0) / 2; break;
      case Op::NoLine: half = 0; break;
      case Op::MoveTo: case Op::LineTo: add(c.v[0], c.v[1]); break;
      // A curve stays within the hull of its end and control points, so adding the control points
      // is enough, though the box may be larger than the curve.
      case Op::CurveTo: add(c.v[0], c.v[1]); add(c.v[2], c.v[3]); break;
      case Op::CubicTo: add(c.v[0], c.v[1]); add(c.v[2], c.v[3]); add(c.v[4], c.v[5]); break;
      case Op::Rect: case Op::RoundRect: case Op::Ellipse:
        add(c.v[0], c.v[1]); add(c.v[0] + c.v[2], c.v[1] + c.v[3]); break;
      case Op::Circle: add(c.v[0] - c.v[2], c.v[1] - c.v[2]); add(c.v[0] + c.v[2], c.v[1] + c.v[2]); break;
      default: break;
    }
  }
  bounds_ = bb.rect();
  boundsValid_ = true;
  return bounds_;
}

bool Graphics::hitTest(Point p, bool shapeFlag) const {
  Rect b = bounds();
  if (!b.contains(p.x, p.y)) return false;
  if (!shapeFlag) return true;
  Flattener f;
  bool filling = false;
  // Flushes first so that an outline still open counts too, then clears the polygons so the next
  // fill starts with none of these.
  auto test = [&]() {
    f.flush();
    // Non-zero winding: overlapping shapes of one fill make their union.
    int w = 0;
    for (auto& poly : f.polys) w += winding(poly, p);
    f.polys.clear();
    return w != 0;
  };
  for (const auto& c : commands_) {
    switch (c.op) {
      case Op::BeginFill: case Op::BeginGradient:
        // A new fill also ends the one in progress, which has to be tested before its polygons mix
        // with the next.
        if (filling && test()) return true;
        filling = true;
        break;
      case Op::EndFill:
        if (filling && test()) return true;
        filling = false;
        break;
      case Op::MoveTo: f.moveTo({c.v[0], c.v[1]}); break;
      case Op::LineTo: f.lineTo({c.v[0], c.v[1]}); break;
      case Op::CurveTo: f.quad({c.v[0], c.v[1]}, {c.v[2], c.v[3]}); break;
      case Op::CubicTo: f.cubic({c.v[0], c.v[1]}, {c.v[2], c.v[3]}, {c.v[4], c.v[5]}); break;
      case Op::Rect: case Op::RoundRect: f.rect(c.v[0], c.v[1], c.v[2], c.v[3]); break;
      case Op::Circle: f.ellipse(c.v[0], c.v[1], c.v[2], c.v[2]); break;
      // Turns the box into centre and radii: 10, 20, 40, 20 becomes centre (30, 30) with radii 20
      // and 10.
      case Op::Ellipse: f.ellipse(c.v[0] + c.v[2] / 2, c.v[1] + c.v[3] / 2, c.v[2] / 2, c.v[3] / 2); break;
      default: break;
    }
  }
  // A fill that was never ended is still tested here.
  return filling && test();
}

}  // namespace rt
