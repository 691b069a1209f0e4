#pragma once
// Where the player presses: points inside a target's shape that the
// runtime's own event picking delivers to the target.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace play {

// The first descendant of `root` (breadth first, root excluded) named
// path[0], then below it the first named path[1], and so on. Null when a
// name is missing.
rt::DisplayObject* findPath(rt::DisplayObject& root, const std::vector<std::string>& path);

// Whether a press at the stage point reaches `target`: the picked object is
// the target or one of its descendants.
bool reaches(rt::Stage& stage, const rt::DisplayObject& target, rt::Point p);

// A point on the stage inside the target's drawn shape that picking
// delivers to it and that `accept` (when given) allows: the centre of its
// bounds when it qualifies, else the qualifying point of a fine grid nearest
// to the centre. Nothing when no point qualifies.
std::optional<rt::Point> reachablePoint(rt::Stage& stage, const rt::DisplayObject& target,
                                        const std::function<bool(rt::Point)>& accept);

}  // namespace play
