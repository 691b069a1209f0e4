/*
 * Rectangle union and the matrix work that places objects and finds hits. compose builds a
 * transform, operator* nests one in another, inverted leads back, and transformBounds gives the
 * upright box around a transformed rectangle. The methods return new values and leave their
 * operands unchanged.
 */
#include "platform/geometry.h"

#include <limits>
#include <numbers>

namespace rt {

Rect Rect::united(const Rect& o) const {
  if (o.empty()) return *this;
  if (empty()) return o;
  const double l = std::min(x, o.x), t = std::min(y, o.y);
  const double r = std::max(x + width, o.x + o.width), b = std::max(y + height, o.y + o.height);
  return {l, t, r - l, b - t};
}

Matrix Matrix::compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
  Matrix m;
  // Leaving b and c at exactly 0 lets applyInverse take its plain division path.
  if (rotationDeg == 0) {
    m.a = scaleX;
    m.d = scaleY;
  } else {
    const double r = rotationDeg * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    m.a = c * scaleX;
    m.b = s * scaleX;
    m.c = -s * scaleY;
    m.d = c * scaleY;
  }
  m.tx = x;
  m.ty = y;
  return m;
}

Matrix Matrix::operator*(const Matrix& n) const {
  Matrix m;
  m.a = a * n.a + c * n.b;
  m.b = b * n.a + d * n.b;
  m.c = a * n.c + c * n.d;
  m.d = b * n.c + d * n.d;
  m.tx = a * n.tx + c * n.ty + tx;
  m.ty = b * n.tx + d * n.ty + ty;
  return m;
}

Matrix Matrix::inverted() const {
  const double det = a * d - b * c;
  if (det == 0 || !std::isfinite(det)) {
    // Nothing maps back: send every point far away so that no hit is found.
    const double far = std::numeric_limits<double>::max() / 4;
    // The zeros cancel any finite point, so apply yields (far, far).
    return Matrix{0, 0, 0, 0, far, far};
  }
  Matrix m;
  m.a = d / det;
  m.b = -b / det;
  m.c = -c / det;
  m.d = a / det;
  // Needs m.a to m.d from above; an unrotated scale of 2 with tx 10 gives -5.
  m.tx = -(m.a * tx + m.c * ty);
  m.ty = -(m.b * tx + m.d * ty);
  return m;
}

Rect Matrix::transformBounds(const Rect& r) const {
  // Under rotation any corner can become an extreme, so all four are needed.
  const Point p[4] = {apply({r.x, r.y}), apply({r.x + r.width, r.y}), apply({r.x, r.y + r.height}),
                      apply({r.x + r.width, r.y + r.height})};
  double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
  for (const auto& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rr = std::max(rr, q.x);
    bb = std::max(bb, q.y);
  }
  return {l, t, rr - l, bb - t};
}

}  // namespace rt
