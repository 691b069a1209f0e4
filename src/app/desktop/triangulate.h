#pragma once
// Ear-clipping triangulation of a simple polygon, for filling it with
// triangle geometry.

#include <vector>

namespace app {

namespace detail {
template <class P> double cross(const P& o, const P& a, const P& b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}
template <class P> bool inTriangle(const P& p, const P& a, const P& b, const P& c) {
  const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}
}  // namespace detail

// Index triples into `pts` (any type with x and y). Either winding works.
// Degenerate or self-crossing input still gives triangles (a fan of what is
// left), never a hang.
template <class P> std::vector<int> triangulate(const std::vector<P>& pts) {
  std::vector<int> tris;
  const int n = static_cast<int>(pts.size());
  if (n < 3) return tris;
  double area = 0;
  for (int i = 0; i < n; ++i) {
    const P &a = pts[i], &b = pts[(i + 1) % n];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  // Counter-clockwise order (in y-up terms) so that convex corners turn left.
  std::vector<int> v(n);
  for (int i = 0; i < n; ++i) v[i] = area >= 0 ? i : n - 1 - i;

  while (v.size() > 3) {
    const int m = static_cast<int>(v.size());
    bool clipped = false;
    for (int i = 0; i < m; ++i) {
      const int ia = v[(i + m - 1) % m], ib = v[i], ic = v[(i + 1) % m];
      if (detail::cross(pts[ia], pts[ib], pts[ic]) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (int k = 0; k < m && empty; ++k) {
        const int ik = v[k];
        if (ik != ia && ik != ib && ik != ic && detail::inTriangle(pts[ik], pts[ia], pts[ib], pts[ic])) empty = false;
      }
      if (!empty) continue;
      tris.insert(tris.end(), {ia, ib, ic});
      v.erase(v.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) {
      for (int i = 1; i + 1 < m; ++i) tris.insert(tris.end(), {v[0], v[i], v[i + 1]});
      return tris;
    }
  }
  tris.insert(tris.end(), {v[0], v[1], v[2]});
  return tris;
}

}  // namespace app
