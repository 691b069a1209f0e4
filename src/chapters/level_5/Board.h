#pragma once
// The connect-the-points board's geometry: when a link line reaches a point,
// and when a line crosses a link. Kept apart from the chapter class so that
// the rules can be checked on their own.

#include <memory>
#include <optional>
#include <vector>

#include "platform/display.h"
#include "platform/geometry.h"

namespace amb::ch5 {

// A point of the board as the reach test sees it.
struct BoardPoint {
  int num = 0;
  double x = 0, y = 0;
  int frame = 1;  // frame - 1 links are still missing; 1: satisfied
};

// One link: the point reached (a) and the start point (c).
struct Link {
  double ax = 0, ay = 0, cx = 0, cy = 0;
  int reached = 0, start = 0;
};

// A passing pointer reaches a point within this distance (horizontal plus vertical, strictly below).
constexpr double kReach = 25;

// Whether the segment from the pointer (p, q) to the start (r, s) crosses the
// link. Both parameters must lie strictly inside (0, 1); parallel segments
// never cross, and neither does a link that has an end point at exactly
// either end of the segment (links that meet at a point leave each other be).
bool crosses(const Link& link, double p, double q, double r, double s);

// Whether a link already joins points m and n (in either direction).
bool joined(const std::vector<Link>& links, int m, int n);

// The first point, in ascending number above `after`, that a link line from
// `start` reaches with the pointer at (x, y): it is not the start, it still
// needs a link, no link joins it and the start, and it lies within reach.
std::optional<BoardPoint> reached(const std::vector<BoardPoint>& points, const std::vector<Link>& links, int start,
                                  double x, double y, int after = 0);

// The links made and the line in progress of one visit of the board.
struct BoardState {
  std::vector<std::shared_ptr<rt::Shape>> lijnen;  // the links' drawings, in the order made
  std::vector<Link> waardes;                       // the links, in the same order
  std::shared_ptr<rt::Shape> layer;                // the line in progress (null: none)
  bool veeg = false;                               // the line in progress is a sweep
  int startPoint = 0;                              // its start point (link lines)
  rt::Point basePoint{};                           // its start position
  bool advanced = false;                           // the level was left for the next in this visit
};

}  // namespace amb::ch5
