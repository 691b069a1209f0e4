#pragma once
// Points, rectangles and 2D affine matrices in stage units.

#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(double px, double py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
  // Smallest rectangle holding both; an empty side is ignored.
  Rect united(const Rect& o) const;
};

// | a c tx |
// | b d ty |
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale, then rotation (degrees), then translation.
  static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg);
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this ∘ inner: first `inner`, then this.
  Matrix operator*(const Matrix& inner) const;
  Matrix inverted() const;  // a singular matrix inverts to one that maps everything far away
  // inverted().apply(p), without building the inverse for the common case
  // of an unrotated transform.
  Point applyInverse(Point p) const {
    if (b == 0 && c == 0 && a != 0 && d != 0) return {(p.x - tx) / a, (p.y - ty) / d};
    return inverted().apply(p);
  }
  Rect transformBounds(const Rect& r) const;
};

}  // namespace rt
