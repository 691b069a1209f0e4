/*
 * Finds display objects by name and works out where a press would land on them. findPath walks
 * down from a root one name at a time, and reaches asks the stage's own picking what lies under a
 * point. reachablePoint combines that with a shape test and the caller's filter, trying points
 * until one passes. Nothing is kept between calls, so an answer holds only for the display tree as
 * it stood then.
 */
#include "app/play/targets.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace play {

rt::DisplayObject* findPath(rt::DisplayObject& root, const std::vector<std::string>& path) {
  rt::DisplayObject* at = &root;
  for (const std::string& name : path) {
    rt::DisplayObject* found = nullptr;
    std::deque<rt::DisplayObject*> todo{at};
    while (!todo.empty() && !found) {
      rt::DisplayObject* o = todo.front();
      todo.pop_front();
      const rt::Container* c = o->asContainer();
      if (!c) continue;
      for (const rt::DisplayPtr& ch : c->children()) {
        if (ch->name == name) {
          found = ch.get();
          break;
        }
        todo.push_back(ch.get());
      }
    }
    // The first match is final: if it lacks the next name the result is null, even when a later
    // object of the same name has it. An empty path returns the root itself.
    if (!found) return nullptr;
    at = found;
  }
  return at;
}

bool reaches(rt::Stage& stage, const rt::DisplayObject& target, rt::Point p) {
  for (const rt::DisplayObject* o = stage.pick(p.x, p.y); o; o = o->parent()) {
    if (o == &target) return true;
  }
  return false;
}

std::optional<rt::Point> reachablePoint(rt::Stage& stage, const rt::DisplayObject& target,
                                        const std::function<bool(rt::Point)>& accept) {
  rt::Rect b = target.boundsIn(nullptr);
  // Only points on the stage: a player cannot press beyond its edges.
  double x0 = std::max(b.x, 0.0), y0 = std::max(b.y, 0.0);
  double x1 = std::min(b.x + b.width, rt::Stage::kWidth), y1 = std::min(b.y + b.height, rt::Stage::kHeight);
  if (x1 < x0 || y1 < y0) return std::nullopt;
  auto ok = [&](rt::Point p) {
    return target.hitTestPoint(p.x, p.y) && reaches(stage, target, p) && (!accept || accept(p));
  };
  const rt::Point centre{(b.x + b.width / 2), (b.y + b.height / 2)};
  // The centre comes from the unclipped bounds, so it can lie off the stage. It is then not tried,
  // but still orders the grid points below.
  if (centre.x >= x0 && centre.x <= x1 && centre.y >= y0 && centre.y <= y1 && ok(centre)) return centre;
  // Grids of rising fineness; within one, the point nearest the centre wins.
  for (int n : {8, 32, 96}) {
    std::vector<rt::Point> pts;
    pts.reserve(static_cast<std::size_t>(n * n));
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        // Samples are cell midpoints: with n = 8 they lie at 1/16, 3/16 and so on up to 15/16 of
        // the clipped width and height.
        pts.push_back({x0 + (x1 - x0) * (i + 0.5) / n, y0 + (y1 - y0) * (j + 0.5) / n});
      }
    }
    std::sort(pts.begin(), pts.end(), [&](const rt::Point& a, const rt::Point& c) {
      return std::hypot(a.x - centre.x, a.y - centre.y) < std::hypot(c.x - centre.x, c.y - centre.y);
    });
    for (const rt::Point& p : pts) {
      if (ok(p)) return p;
    }
  }
  return std::nullopt;
}

}  // namespace play
