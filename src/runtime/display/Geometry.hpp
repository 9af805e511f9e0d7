#pragma once
// Points, rectangles and 2D affine matrices (x' = a·x + c·y + tx, y' = b·x + d·y + ty).
#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool contains(double px, double py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
  bool intersects(const Rect& o) const {
    return !isEmpty() && !o.isEmpty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  Rect united(const Rect& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
};

// Grows an axis-aligned box point by point; empty until the first point.
struct BoundsBuilder {
  double minX = std::numeric_limits<double>::infinity();
  double minY = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity();
  double maxY = -std::numeric_limits<double>::infinity();
  void add(double x, double y) {
    minX = std::min(minX, x); minY = std::min(minY, y);
    maxX = std::max(maxX, x); maxY = std::max(maxY, y);
  }
  bool empty() const { return minX > maxX; }
  Rect rect() const { return empty() ? Rect{} : Rect{minX, minY, maxX - minX, maxY - minY}; }
};

struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix fromTransform(double x, double y, double sx, double sy, double rotationDeg) {
    if (rotationDeg == 0) return {sx, 0, 0, sy, x, y};  // the usual case, without a sine
    double r = rotationDeg * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {sx * cs, sx * sn, -sy * sn, sy * cs, x, y};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this ∘ m: apply m first, then this.
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  // False for a collapsed transform (a scale of 0): such an object covers no area.
  bool invertible() const { return std::abs(a * d - b * c) >= 1e-12; }
  Matrix inverted() const {
    double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  Rect applyToRect(const Rect& r) const {
    if (r.isEmpty() && r.width == 0 && r.height == 0 && r.x == 0 && r.y == 0) return {};
    BoundsBuilder bb;
    for (Point p : {Point{r.x, r.y}, Point{r.right(), r.y}, Point{r.x, r.bottom()}, Point{r.right(), r.bottom()}}) {
      Point q = apply(p);
      bb.add(q.x, q.y);
    }
    return bb.rect();
  }
  // Largest scale factor of the matrix, for choosing a raster resolution.
  double maxScale() const {
    return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
  }
};

}  // namespace rt
