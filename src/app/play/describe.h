#pragma once
// What the player reads off display objects for its checks, `show` and
// `dump`: whether an object is shown, and the named parts below an object
// with their frame, rotation and visibility.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/display.h"

namespace play {

// Whether an object is shown: it and every ancestor visible with alpha above
// 0, and it on the stage. A part scrolled out of the view still counts as
// shown. When it is not, `why` (when given) says which object hides it.
bool isShown(const rt::DisplayObject& o, std::string* why = nullptr);

// A named descendant with the path a target reaches it by: the names of the
// named objects from below the root down to it, joined by dots.
struct Part {
  std::string path;
  rt::DisplayObject* object = nullptr;
};
// Every named descendant of `root` (root excluded), in drawing order, each
// parent before its children.
std::vector<Part> namedParts(rt::DisplayObject& root);

// The state of a part for `show`: "frame F" for a clip, its rotation when
// not 0, its text (a text field's, or that of an unnamed text field right
// inside it, a button's caption), and "hidden" when not shown.
std::string partState(const rt::DisplayObject& o);
// The same as JSON: name, frame, rotation, shown (and text).
nlohmann::json partJson(const Part& p);
// Every named part of `root` as a JSON list of partJson.
nlohmann::json partsJson(rt::DisplayObject& root);

}  // namespace play
