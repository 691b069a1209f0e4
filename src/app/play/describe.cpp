/*
 * Describes display objects as text and JSON. namedParts() walks the tree into a flat list of
 * paths, partsJson() turns that list into JSON, and partState() and partJson() both rely on
 * textOf() and isShown(), so the two forms agree. The Part pointers are borrowed from the tree and
 * hold only while its objects live.
 */
#include "app/play/describe.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace play {

namespace {

std::string nameOf(const rt::DisplayObject& o) { return o.name.empty() ? std::string("an unnamed parent") : "'" + o.name + "'"; }

void collect(rt::DisplayObject& o, const std::string& path, std::vector<Part>& out) {
  const rt::Container* c = o.asContainer();
  if (!c) return;
  for (const rt::DisplayPtr& ch : c->children()) {
    std::string p = path;
    // An unnamed child adds nothing to the path but is still searched: "door" inside an unnamed
    // clip inside "panel" is listed as "panel.door".
    if (!ch->name.empty()) {
      p = path.empty() ? ch->name : path + "." + ch->name;
      out.push_back({p, ch.get()});
    }
    collect(*ch, p, out);
  }
}

// The text a part shows: its own as a text field, or that of an unnamed
// text field right inside it (a button's caption).
const rt::TextField* textOf(const rt::DisplayObject& o) {
  if (const auto* t = dynamic_cast<const rt::TextField*>(&o)) return t;
  if (const rt::Container* c = o.asContainer()) {
    for (const rt::DisplayPtr& ch : c->children()) {
      // A named text field is passed over here, because it is a part with an entry of its own.
      if (const auto* t = dynamic_cast<const rt::TextField*>(ch.get()); t && t->name.empty()) return t;
    }
  }
  return nullptr;
}

}  // namespace

bool isShown(const rt::DisplayObject& o, std::string* why) {
  // The walk goes upward from the object, so `why` names the nearest hidden one.
  for (const rt::DisplayObject* p = &o; p; p = p->parent()) {
    if (p->visible && p->alpha > 0) continue;
    if (why) {
      std::ostringstream s;
      s << (p == &o ? "it" : nameOf(*p) + " above it");
      if (!p->visible) s << " is not visible";
      else s << " has alpha " << p->alpha;
      *why = s.str();
    }
    return false;
  }
  if (!o.onStage()) {
    if (why) *why = "it is not on the stage";
    return false;
  }
  return true;
}

std::vector<Part> namedParts(rt::DisplayObject& root) {
  std::vector<Part> out;
  collect(root, "", out);
  return out;
}

std::string partState(const rt::DisplayObject& o) {
  std::ostringstream s;
  if (const auto* clip = dynamic_cast<const rt::Clip*>(&o)) s << "frame " << clip->currentFrame();
  // tellp() is above 0 once something is written, so blanks stand only between pieces: "frame 3
  // rotation 90".
  if (o.rotation() != 0) s << (s.tellp() > 0 ? " " : "") << "rotation " << o.rotation();
  if (const rt::TextField* t = textOf(o)) s << (s.tellp() > 0 ? " " : "") << "\"" << t->text() << "\"";
  if (!isShown(o)) s << (s.tellp() > 0 ? " " : "") << "hidden";
  return s.str();
}

nlohmann::json partJson(const Part& p) {
  nlohmann::json j;
  j["name"] = p.path;
  if (const auto* clip = dynamic_cast<const rt::Clip*>(p.object)) j["frame"] = clip->currentFrame();
  j["rotation"] = p.object->rotation();
  j["shown"] = isShown(*p.object);
  if (const rt::TextField* t = textOf(*p.object)) j["text"] = t->text();
  return j;
}

nlohmann::json partsJson(rt::DisplayObject& root) {
  nlohmann::json list = nlohmann::json::array();
  for (const Part& p : namedParts(root)) list.push_back(partJson(p));
  return list;
}

}  // namespace play
