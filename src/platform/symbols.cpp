/*
 * Turns JSON manifests into clip, bitmap, sound and font symbols stored by name, and makes display
 * objects from them. The parse helpers throw a Refusal on bad input, and parseInto catches it and
 * returns a PackError that adds the file and symbol. loadPack and loadManifestText parse into a
 * separate Loaded set, check its references and containment loops against a probe copy of the
 * library, and merge only after that, so a refused pack leaves the library as it was. createClip
 * and create then look names up in the merged maps, with factories bound by bindClass taking the
 * place of the plain Clip.
 */
#include "platform/symbols.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/png.h"
#include "platform/storage.h"

namespace rt {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Carries only the reason. The helpers don't know which file or symbol they are reading, so
// parseInto adds both when it catches this. It doesn't derive from std::exception, so a helper
// called outside parseInto's try block needs its own catch for this type.
struct Refusal {
  std::string what;
};

[[noreturn]] void refuse(const std::string& what) { throw Refusal{what}; }

// Returns 0xAARRGGBB. A six-digit colour gets full alpha, so "#112233" gives 0xFF112233.
Color parseColor(const json& j, const char* key) {
  if (!j.is_string()) refuse(std::string("'") + key + "' must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
  const std::string s = j.get<std::string>();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') refuse(std::string("bad colour '") + s + "'");
  unsigned v = 0;
  auto [p, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), v, 16);
  // from_chars stops at the first character that is no hex digit and still reports success, so the
  // end pointer must be compared too. Without that, "#12zz56" would pass as 0x12.
  if (ec != std::errc() || p != s.data() + s.size()) refuse(std::string("bad colour '") + s + "'");
  if (s.size() == 7) return 0xFF000000u | v;
  // The manifest puts alpha last while Color keeps it in the top byte. For "#11223380", v is
  // 0x11223380: v >> 8 gives 0x00112233, the low byte 0x80 moves up to 0x80000000, and the result
  // is 0x80112233.
  return (v >> 8) | ((v & 0xFFu) << 24);  // #rrggbbaa -> aarrggbb
}

double num(const json& j, const char* key) {
  if (!j.is_number()) refuse(std::string("'") + key + "' must be a number");
  const double d = j.get<double>();
  if (!std::isfinite(d)) refuse(std::string("'") + key + "' must be finite");
  return d;
}

// Accepts 3 and 3.0 alike, since the test is on the value and not on how it was written. The bound
// of 1e9 keeps the cast inside the range of a 32-bit int.
int whole(const json& j, const char* key) {
  const double d = num(j, key);
  if (d != std::floor(d) || d < -1e9 || d > 1e9) refuse(std::string("'") + key + "' must be a whole number");
  return static_cast<int>(d);
}

// Refuses a misspelt key instead of ignoring it, so an entry doesn't quietly fall back to a
// default. A new manifest key must be added to the list at the matching call, or packs that use it
// are refused.
void allowKeys(const json& obj, std::initializer_list<const char*> keys, const std::string& where) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool ok = false;
    for (const char* k : keys)
      if (it.key() == k) ok = true;
    if (!ok) refuse("unknown key '" + it.key() + "' in " + where);
  }
}

// Reads pairs from a flat list: [0, 0, 10, 5] gives the points (0, 0) and (10, 5). An odd count is
// refused before the loop, which is what makes j[i + 1] valid in its last round.
std::vector<Point> points(const json& j, const char* key, std::size_t minPts) {
  if (!j.is_array() || j.size() % 2 != 0 || j.size() / 2 < minPts)
    refuse(std::string("'") + key + "' must be a flat list of at least " + std::to_string(minPts) + " points");
  std::vector<Point> pts;
  for (std::size_t i = 0; i < j.size(); i += 2) pts.push_back({num(j[i], key), num(j[i + 1], key)});
  return pts;
}

// First finds the one kind the object names, then reads the geometry of that kind, then the fill
// and outline that rect, ellipse and polygon share. The kind must be settled first because the
// meaning of "line" and the colour key to read depend on it.
ShapePrim parseShape(const json& j) {
  if (!j.is_object()) refuse("a shape must be an object");
  allowKeys(j, {"rect", "ellipse", "polygon", "line", "label", "at", "size", "align", "fill", "line", "lineWidth",
                "dashed", "color"},
            "a shape");
  ShapePrim s;
  int kinds = 0;
  if (j.contains("rect")) {
    s.kind = ShapePrim::Kind::Rect;
    ++kinds;
  }
  if (j.contains("ellipse")) {
    s.kind = ShapePrim::Kind::Ellipse;
    ++kinds;
  }
  if (j.contains("polygon")) {
    s.kind = ShapePrim::Kind::Polygon;
    ++kinds;
  }
  if (j.contains("label")) {
    s.kind = ShapePrim::Kind::Label;
    ++kinds;
  }
  // "line" is both a kind (an array of points) and the outline colour (a string).
  const bool lineKind = j.contains("line") && j["line"].is_array();
  if (lineKind) {
    s.kind = ShapePrim::Kind::Line;
    ++kinds;
  }
  // Counting catches both an object with no kind and one with two. A polygon with an array under
  // "line" counts as two and is refused, while a string there is its outline colour and leaves the
  // count at one.
  if (kinds != 1) refuse("a shape must be exactly one of rect, ellipse, polygon, line, label");
  s.lineWidth = j.contains("lineWidth") ? num(j["lineWidth"], "lineWidth") : 1;
  s.dashed = j.value("dashed", false);
  switch (s.kind) {
    case ShapePrim::Kind::Rect:
    case ShapePrim::Kind::Ellipse: {
      const json& r = s.kind == ShapePrim::Kind::Rect ? j["rect"] : j["ellipse"];
      if (!r.is_array() || r.size() != 4) refuse("rect and ellipse take [x, y, width, height]");
      // The second point holds width and height, not the opposite corner: [10, 20, 30, 40] becomes
      // (10, 20) and (30, 40).
      s.pts = {{num(r[0], "x"), num(r[1], "y")}, {num(r[2], "width"), num(r[3], "height")}};
      if (s.pts[1].x < 0 || s.pts[1].y < 0) refuse("a negative width or height");
      break;
    }
    case ShapePrim::Kind::Polygon: s.pts = points(j["polygon"], "polygon", 3); break;
    case ShapePrim::Kind::Line:
      s.pts = points(j["line"], "line", 2);
      s.filled = false;
      // A line's stroke colour comes from "color", because its "line" key already holds the
      // points. Opaque white is used when it is left out.
      s.line = j.contains("color") ? parseColor(j["color"], "color") : 0xFFFFFFFFu;
      break;
    case ShapePrim::Kind::Label: {
      if (!j["label"].is_string()) refuse("'label' must be a text");
      s.text = j["label"].get<std::string>();
      // A label has one anchor point, the origin unless "at" gives another. Only the first point
      // of "at" is used.
      s.pts = {{0, 0}};
      if (j.contains("at")) {
        const auto at = points(j["at"], "at", 1);
        s.pts[0] = at[0];
      }
      s.size = j.contains("size") ? num(j["size"], "size") : 12;
      s.fill = j.contains("color") ? parseColor(j["color"], "color") : 0xFFE8E8E8u;
      const std::string al = j.value("align", std::string("center"));
      if (al == "left") s.align = -1;
      else if (al == "center") s.align = 0;
      else if (al == "right") s.align = 1;
      else refuse("align must be left, center or right");
      break;
    }
  }
  if (s.kind == ShapePrim::Kind::Rect || s.kind == ShapePrim::Kind::Ellipse || s.kind == ShapePrim::Kind::Polygon) {
    // "none" turns filling off, while leaving the key out gives an opaque dark grey. A shape that
    // should show only its outline therefore has to say "none".
    if (j.contains("fill")) {
      if (j["fill"].is_string() && j["fill"].get<std::string>() == "none") {
        s.filled = false;
        s.fill = 0;
      } else {
        s.fill = parseColor(j["fill"], "fill");
      }
    } else {
      s.fill = 0xFF404448u;
    }
    if (j.contains("line") && !lineKind) s.line = parseColor(j["line"], "line");
  }
  return s;
}

// Writes only the fields whose keys are present, so the others keep the defaults of Transform. The
// caller checks the allowed keys beforehand.
void parseTransform(const json& j, Transform& t) {
  if (j.contains("x")) t.x = num(j["x"], "x");
  if (j.contains("y")) t.y = num(j["y"], "y");
  if (j.contains("scaleX")) t.scaleX = num(j["scaleX"], "scaleX");
  if (j.contains("scaleY")) t.scaleY = num(j["scaleY"], "scaleY");
  // Read after scaleX and scaleY, so it wins over both: {"scaleX": 3, "scale": 2} ends with 2 on
  // each axis.
  if (j.contains("scale")) t.scaleX = t.scaleY = num(j["scale"], "scale");
  if (j.contains("rotation")) t.rotation = num(j["rotation"], "rotation");
  if (j.contains("alpha")) t.alpha = num(j["alpha"], "alpha");
  if (j.contains("visible")) {
    if (!j["visible"].is_boolean()) refuse("'visible' must be true or false");
    t.visible = j["visible"].get<bool>();
  }
}

// Sets the inclusive frame range of an entry, counted from 1. Without "frames" the entry spans the
// whole clip, and a single number N means [N, N].
void parseSpan(const json& j, int frames, TimelineEntry& e) {
  if (!j.contains("frames")) {
    e.from = 1;
    e.to = frames;
    return;
  }
  const json& f = j["frames"];
  if (f.is_number()) {
    e.from = e.to = whole(f, "frames");
  } else if (f.is_array() && f.size() == 2) {
    e.from = whole(f[0], "frames");
    e.to = whole(f[1], "frames");
  } else {
    refuse("'frames' of an entry must be a frame or [from, to]");
  }
  // In a clip of 10 frames [3, 10] passes, while [3, 11], [0, 4] and [5, 3] are refused. Testing
  // from >= 1, to <= frames and from <= to is enough to keep both ends in range.
  if (e.from < 1 || e.to > frames || e.from > e.to)
    refuse("span [" + std::to_string(e.from) + ", " + std::to_string(e.to) + "] lies outside frames 1 to " +
           std::to_string(frames));
}

// Accepts a bare word or an object with exactly one goto key. The target frame is only checked to
// be a whole number here; parseClip tests it against the frame count, which this function doesn't
// know.
FrameAction parseAction(const json& j) {
  FrameAction a;
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (s == "stop") a.kind = FrameAction::Kind::Stop;
    else if (s == "play") a.kind = FrameAction::Kind::Play;
    else refuse("unknown script '" + s + "'");
    return a;
  }
  if (j.is_object() && j.size() == 1) {
    if (j.contains("gotoAndPlay")) {
      a.kind = FrameAction::Kind::GotoAndPlay;
      a.frame = whole(j["gotoAndPlay"], "gotoAndPlay");
      return a;
    }
    if (j.contains("gotoAndStop")) {
      a.kind = FrameAction::Kind::GotoAndStop;
      a.frame = whole(j["gotoAndStop"], "gotoAndStop");
      return a;
    }
  }
  refuse("a script is \"stop\", \"play\", {\"gotoAndPlay\": N} or {\"gotoAndStop\": N}");
}

// The order of the steps matters: the frame count is read first because spans and script frames
// are checked against it, and the mask comes after the timeline because it must name one of the
// entries.
std::shared_ptr<ClipSymbol> parseClip(const std::string& name, const json& j) {
  allowKeys(j, {"kind", "frames", "timeline", "scripts", "mask", "note"}, "a clip");
  auto c = std::make_shared<ClipSymbol>();
  c->name = name;
  // The frame count sizes what the timeline makes per frame: a fixed limit.
  constexpr double kMaxFrames = 100000;
  if (j.contains("frames")) {
    const double n = num(j["frames"], "frames");
    if (n != std::floor(n) || n < 1) refuse("'frames' must be a whole number of 1 or more");
    // Compared while still a double, before the cast below, since a huge value would not fit an
    // int. snprintf writes the count without decimals and cuts it to fit the buffer.
    if (n > kMaxFrames) {
      char count[32];
      std::snprintf(count, sizeof count, "%.0f", n);
      refuse(std::string("has ") + count + " frames, more than the 100000 a clip may have");
    }
    c->frames = static_cast<int>(n);
  }
  if (j.contains("timeline")) {
    if (!j["timeline"].is_array()) refuse("'timeline' must be a list");
    for (const json& ej : j["timeline"]) {
      if (!ej.is_object()) refuse("a timeline entry must be an object");
      TimelineEntry e;
      parseSpan(ej, c->frames, e);
      // The three tests are bools that add up as 0 or 1, so an entry with both "child" and "text"
      // gives 2 and is refused like an entry with none.
      const int kinds = ej.contains("shapes") + ej.contains("child") + ej.contains("text");
      if (kinds != 1) refuse("a timeline entry must be one of shapes, child, text");
      if (ej.contains("shapes")) {
        allowKeys(ej, {"frames", "shapes", "x", "y", "scaleX", "scaleY", "scale", "rotation", "alpha", "visible"},
                  "a shapes entry");
        e.kind = TimelineEntry::Kind::Shapes;
        if (!ej["shapes"].is_array()) refuse("'shapes' must be a list");
        for (const json& sj : ej["shapes"]) e.shapes.push_back(parseShape(sj));
        parseTransform(ej, e.transform);
        // Shapes entries take no mouse input. "mouseEnabled" isn't among their allowed keys, so a
        // manifest can't turn it on.
        e.mouseEnabled = false;
      } else if (ej.contains("child")) {
        allowKeys(ej, {"frames", "child", "symbol", "x", "y", "scaleX", "scaleY", "scale", "rotation", "alpha",
                       "visible", "mouseEnabled"},
                  "a child entry");
        e.kind = TimelineEntry::Kind::Child;
        if (!ej["child"].is_string()) refuse("'child' must be a name");
        e.name = ej["child"].get<std::string>();
        if (!ej.contains("symbol") || !ej["symbol"].is_string()) refuse("child '" + e.name + "' needs a 'symbol'");
        // Kept as a name and not looked up here, since the symbol may come from another manifest
        // of the pack or from an earlier pack. The loaders resolve it once the whole set is
        // parsed.
        e.symbol = ej["symbol"].get<std::string>();
        parseTransform(ej, e.transform);
        if (ej.contains("mouseEnabled")) e.mouseEnabled = ej["mouseEnabled"].get<bool>();
      } else {
        allowKeys(ej, {"frames", "text", "font", "size", "align", "color", "width", "height", "multiline",
                       "wordWrap", "value", "x", "y", "scaleX", "scaleY", "scale", "rotation", "alpha", "visible",
                       "mouseEnabled", "bold"},
                  "a text entry");
        e.kind = TimelineEntry::Kind::Text;
        if (!ej["text"].is_string()) refuse("'text' must be a name");
        e.name = ej["text"].get<std::string>();
        // An alias into the entry, so the reads below fill e.text in place. Keys that are left out
        // keep the defaults of TextSpec, such as a field of 100 by 20.
        TextSpec& t = e.text;
        if (ej.contains("font")) {
          if (!ej["font"].is_string()) refuse("'font' must be a font symbol");
          t.fontSymbol = ej["font"].get<std::string>();
        }
        if (ej.contains("size")) t.format.size = num(ej["size"], "size");
        if (ej.contains("color")) t.format.color = parseColor(ej["color"], "color");
        // get<bool>() throws a json exception when the value is no boolean. parseInto catches that
        // as well and reports it with the symbol's name, so no separate type check is needed here.
        if (ej.contains("bold")) t.format.bold = ej["bold"].get<bool>();
        if (ej.contains("align")) {
          const std::string al = ej["align"].get<std::string>();
          if (al == "left") t.format.align = TextAlign::Left;
          else if (al == "center") t.format.align = TextAlign::Center;
          else if (al == "right") t.format.align = TextAlign::Right;
          else refuse("align must be left, center or right");
        }
        if (ej.contains("width")) t.width = num(ej["width"], "width");
        if (ej.contains("height")) t.height = num(ej["height"], "height");
        if (ej.contains("multiline")) t.multiline = ej["multiline"].get<bool>();
        if (ej.contains("wordWrap")) t.wordWrap = ej["wordWrap"].get<bool>();
        if (ej.contains("value")) {
          if (!ej["value"].is_string()) refuse("'value' must be a text");
          t.text = ej["value"].get<std::string>();
        }
        if (ej.contains("mouseEnabled")) e.mouseEnabled = ej["mouseEnabled"].get<bool>();
        parseTransform(ej, e.transform);
      }
      c->entries.push_back(std::move(e));
    }
  }
  if (j.contains("scripts")) {
    if (!j["scripts"].is_object()) refuse("'scripts' must map frames to scripts");
    // JSON object keys are strings, so the frame number has to be parsed from text. The whole key
    // must be used up: "12" is accepted and "12a" is refused.
    for (auto it = j["scripts"].begin(); it != j["scripts"].end(); ++it) {
      int frame = 0;
      auto [p, ec] = std::from_chars(it.key().data(), it.key().data() + it.key().size(), frame);
      if (ec != std::errc() || p != it.key().data() + it.key().size() || frame < 1 || frame > c->frames)
        refuse("script frame '" + it.key() + "' is not a frame of the clip");
      // One frame may hold a single script or a list of them. Both end up as a vector, in the
      // order of the manifest.
      std::vector<FrameAction> acts;
      if (it.value().is_array())
        for (const json& a : it.value()) acts.push_back(parseAction(a));
      else
        acts.push_back(parseAction(it.value()));
      // Only the goto actions carry a frame that means something; Stop and Play keep the default
      // and are passed over. In a clip of 5 frames, gotoAndPlay 6 is refused here at load time.
      for (const auto& a : acts)
        if ((a.kind == FrameAction::Kind::GotoAndPlay || a.kind == FrameAction::Kind::GotoAndStop) &&
            (a.frame < 1 || a.frame > c->frames))
          refuse("script of frame " + it.key() + " goes to frame " + std::to_string(a.frame) +
                 ", outside the clip");
      c->scripts[frame] = std::move(acts);
    }
  }
  if (j.contains("mask")) {
    if (!j["mask"].is_string()) refuse("'mask' must be a child name");
    c->mask = j["mask"].get<std::string>();
    // A mask may be a child or a text entry. Shapes entries have no name to refer to, so they are
    // left out of the search.
    bool found = false;
    for (const auto& e : c->entries)
      if (e.kind != TimelineEntry::Kind::Shapes && e.name == c->mask) found = true;
    if (!found) refuse("mask '" + c->mask + "' is no child of the clip");
  }
  return c;
}

// Resolves a path of the manifest inside the pack folder; refuses escapes.
std::string packPath(const std::string& folder, const json& j, const char* key) {
  // Refuses any ".." part, even in a path like "img/../a.png" that would end up inside the folder
  // again. The result is the folder joined with the path and normalised, so "packs/a" and
  // "./img/x.png" give "packs/a/img/x.png".
  if (!j.is_string()) refuse(std::string("'") + key + "' must be a relative path");
  const std::string rel = j.get<std::string>();
  const fs::path p(rel);
  if (rel.empty() || p.is_absolute()) refuse(std::string("'") + key + "' must be a relative path");
  for (const auto& part : p)
    if (part == "..") refuse(std::string("'") + key + "' may not leave the pack folder");
  return (fs::path(folder) / p).lexically_normal().string();
}

// Checks a PNG file in full (its chunks, CRCs and all its image data) and
// reads its size; refuses anything that would fail when drawn.
void pngSize(const std::string& path, double& w, double& h) {
  // 256 << 20 is 268435456 bytes. The size is tested before the file is read into memory. If
  // asking for the size fails, the code goes on and lets the read report the trouble.
  constexpr std::size_t kMaxFile = 256u << 20;
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (!ec && size > kMaxFile) refuse("image '" + path + "' is larger than 256 MB");
  const auto bytes = readRegularFile(path);
  if (!bytes) refuse("image '" + path + "' cannot be read");
  PngInfo info;
  if (auto why = checkPng(*bytes, info, 16384)) refuse("image '" + path + "': " + *why);
  // Both outputs are written only after the check has passed, so a refusal leaves the caller's
  // values alone.
  w = info.width;
  h = info.height;
}

// A clip that contains itself, directly or through other clips, could never
// be made whole. Looks from each of `starts` through the clips of `lib`;
// answers the first such clip's source and the path that closes the loop.
std::optional<PackError> containmentLoop(const SymbolLibrary& lib, const std::vector<std::string>& starts) {
  // Depth-first search over child references. A name marked 1 is on the current path, so meeting
  // it again closes a loop; a name marked 2 was searched without finding one and is skipped, which
  // keeps clips shared by many parents from being walked again.
  std::map<std::string, int, std::less<>> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<bool(const std::string&)> visit = [&](const std::string& n) -> bool {
    auto c = lib.clip(n);
    // Names that are no clip, such as bitmaps, hold no children and end the search there.
    if (!c) return false;
    int& s = state[n];
    if (s == 2) return false;
    if (s == 1) {
      // The name is added a second time on purpose, so the path ends with the clip that closes the
      // loop. Returning true leaves path unpopped at each level, which is how the caller gets to
      // read it.
      path.push_back(n);
      return true;
    }
    s = 1;
    path.push_back(n);
    for (const auto& e : c->entries)
      if (e.kind == TimelineEntry::Kind::Child && visit(e.symbol)) return true;
    path.pop_back();
    state[n] = 2;
    return false;
  };
  for (const std::string& start : starts) {
    if (!visit(start)) continue;
    // The path ends where the loop closes; name the loop from its first clip.
    const std::string& closing = path.back();
    // Skips the clips that only lead to the loop. For the path X, A, B, A the closing name is A,
    // so from is 1 and the text becomes "A > B > A".
    std::size_t from = 0;
    while (path[from] != closing) ++from;
    std::string loop;
    for (std::size_t i = from; i < path.size(); ++i) loop += (i > from ? " > " : "") + path[i];
    auto c = lib.clip(closing);
    // A clip that holds itself directly gives the two names "A > A". A longer stretch means other
    // clips lie in between.
    const std::string what = path.size() - from == 2 ? "contains itself" : "contains itself through other clips";
    return PackError{c->source + ": symbol '" + closing + "' " + what + " (" + loop + ")"};
  }
  return std::nullopt;
}

}  // namespace

// Fills `out` and never touches the library, which is why it can be const. On an error `out` may
// already hold the symbols read before the bad one, so callers must drop it. References to other
// symbols aren't checked here.
std::optional<PackError> SymbolLibrary::parseInto(Loaded& out, std::string_view text, const std::string& sourceName,
                                                  const std::string& folder) const {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    return PackError{sourceName + ": not valid JSON: " + e.what()};
  }
  if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object())
    return PackError{sourceName + ": a manifest is an object with \"symbols\""};
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "symbols" && it.key() != "note") return PackError{sourceName + ": unknown key '" + it.key() + "'"};
  for (auto it = doc["symbols"].begin(); it != doc["symbols"].end(); ++it) {
    const std::string& name = it.key();
    const json& j = it.value();
    try {
      if (name.empty()) refuse("a symbol needs a name");
      if (out.clips.count(name) || out.bitmaps.count(name) || out.sounds.count(name) || out.fonts.count(name))
        refuse("defined twice in the pack");
      if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string()) refuse("a symbol needs a 'kind'");
      const std::string kind = j["kind"].get<std::string>();
      if (kind == "clip") {
        auto c = parseClip(name, j);
        c->source = sourceName;
        out.clips.emplace(name, std::move(c));
      } else if (kind == "bitmap") {
        allowKeys(j, {"kind", "width", "height", "color", "file", "note"}, "a bitmap");
        BitmapSymbol b;
        b.name = name;
        b.source = sourceName;
        if (j.contains("file")) {
          // With a file, the size comes from the PNG itself. Refusing width and height avoids two
          // sizes that disagree.
          if (j.contains("width") || j.contains("height")) refuse("a bitmap file has its own size");
          b.imagePath = packPath(folder, j["file"], "file");
          pngSize(b.imagePath, b.width, b.height);
        } else {
          if (!j.contains("width") || !j.contains("height")) refuse("a solid bitmap needs width and height");
          b.width = num(j["width"], "width");
          b.height = num(j["height"], "height");
          if (b.width < 0 || b.height < 0) refuse("a negative size");
          b.color = j.contains("color") ? parseColor(j["color"], "color") : 0xFF000000u;
        }
        out.bitmaps.emplace(name, std::move(b));
      } else if (kind == "sound") {
        allowKeys(j, {"kind", "file", "duration", "note"}, "a sound");
        SoundSymbol s;
        s.name = name;
        s.source = sourceName;
        // The file is optional: without it filePath stays empty and the sound is still a valid
        // symbol. A file that is named must exist, or the pack is refused.
        if (j.contains("file")) {
          s.filePath = packPath(folder, j["file"], "file");
          if (!fileExists(s.filePath)) refuse("sound file '" + s.filePath + "' cannot be read");
        }
        if (j.contains("duration")) s.duration = num(j["duration"], "duration");
        out.sounds.emplace(name, std::move(s));
      } else if (kind == "font") {
        allowKeys(j, {"kind", "family", "note"}, "a font");
        if (!j.contains("family") || !j["family"].is_string()) refuse("a font needs a 'family'");
        out.fonts.emplace(name, FontSymbol{name, sourceName, j["family"].get<std::string>()});
      } else {
        refuse("unknown kind '" + kind + "'");
      }
    } catch (const Refusal& r) {
      return PackError{sourceName + ": symbol '" + name + "': " + r.what};
    } catch (const json::exception& e) {
      return PackError{sourceName + ": symbol '" + name + "': " + e.what()};
    }
  }
  return std::nullopt;
}

// Moves the parsed symbols over those already held. It can't refuse anything, so the loaders must
// finish their checks before calling it.
void SymbolLibrary::merge(Loaded&& in) {
  // A name belongs to one kind at a time. If a later pack turns the clip "logo" into a bitmap, the
  // old clip has to go, or create("logo") would still find the clip first.
  auto dropOthers = [this](const std::string& n) {
    syms_.clips.erase(n);
    syms_.bitmaps.erase(n);
    syms_.sounds.erase(n);
    syms_.fonts.erase(n);
  };
  for (auto& [n, v] : in.clips) {
    dropOthers(n);
    syms_.clips[n] = std::move(v);
  }
  for (auto& [n, v] : in.bitmaps) {
    dropOthers(n);
    syms_.bitmaps[n] = std::move(v);
  }
  for (auto& [n, v] : in.sounds) {
    dropOthers(n);
    syms_.sounds[n] = std::move(v);
  }
  for (auto& [n, v] : in.fonts) {
    dropOthers(n);
    syms_.fonts[n] = std::move(v);
  }
}

std::optional<PackError> SymbolLibrary::loadManifestText(std::string_view text, const std::string& sourceName,
                                                         const std::string& folder) {
  Loaded in;
  if (auto err = parseInto(in, text, sourceName, folder)) return err;
  // References are checked over the stack as it will be: an earlier pack may
  // provide a symbol that this one uses.
  SymbolLibrary probe = *this;
  // Merges a copy, because `in` is still needed for the checks and for the real merge. Clips are
  // held by shared_ptr to const, so the copies share the clip data and don't duplicate the
  // timelines.
  probe.merge(Loaded(in));
  for (const auto& [n, c] : in.clips)
    for (const auto& e : c->entries) {
      if (e.kind == TimelineEntry::Kind::Child && !probe.has(e.symbol))
        return PackError{sourceName + ": symbol '" + n + "': child '" + e.name + "' uses unknown symbol '" +
                         e.symbol + "'"};
      if (e.kind == TimelineEntry::Kind::Text && !e.text.fontSymbol.empty() && !probe.font(e.text.fontSymbol))
        return PackError{sourceName + ": symbol '" + n + "': text '" + e.name + "' uses unknown font '" +
                         e.text.fontSymbol + "'"};
    }
  // Searching from the new clips is enough: a loop made up only of clips that were there before
  // would have been found when they were loaded, so a new loop must pass through one of these.
  std::vector<std::string> fresh;
  for (const auto& [n, c] : in.clips) fresh.push_back(n);
  if (auto loop = containmentLoop(probe, fresh)) return loop;
  merge(std::move(in));
  return std::nullopt;
}

// Reads the .json files that lie directly in the folder, not those in subfolders. A folder without
// any still loads as a pack with no symbols and is added to the stack.
std::optional<PackError> SymbolLibrary::loadPack(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return PackError{folder + ": no such pack folder"};
  std::vector<fs::path> manifests;
  for (const auto& de : fs::directory_iterator(folder, ec))
    if (de.is_regular_file() && de.path().extension() == ".json") manifests.push_back(de.path());
  if (ec) return PackError{folder + ": " + ec.message()};
  // Directory order isn't specified, so sorting makes the outcome repeatable: when two manifests
  // define the same name, the error names the later one in path order.
  std::sort(manifests.begin(), manifests.end());
  // Every manifest of the pack is parsed into one set first, so the pack is
  // refused whole and its manifests may refer to one another.
  Loaded all;
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& m : manifests) {
    auto text = readFile(m.string());
    if (!text) return PackError{m.string() + ": cannot be read"};
    // Each manifest gets its own set, so a name that clashes with an earlier manifest can be
    // noticed before the sets are joined. Between packs the same name is a replacement, but within
    // one pack it is an error.
    Loaded one;
    if (auto err = parseInto(one, *text, m.string(), folder)) return err;
    for (auto& [n, v] : one.clips)
      if (!all.clips.emplace(n, v).second || all.bitmaps.count(n) || all.sounds.count(n) || all.fonts.count(n))
        return PackError{m.string() + ": symbol '" + n + "': defined twice in the pack"};
    // Tests all four maps, since a name must be unique across kinds: a sound "hit" in one manifest
    // clashes with a bitmap "hit" in another.
    auto addUnique = [&](auto& dst, auto& src) -> std::optional<PackError> {
      for (auto& [n, v] : src)
        if (all.clips.count(n) || all.bitmaps.count(n) || all.sounds.count(n) || all.fonts.count(n) ||
            !dst.emplace(n, v).second)
          return PackError{m.string() + ": symbol '" + n + "': defined twice in the pack"};
      return std::nullopt;
    };
    if (auto e = addUnique(all.bitmaps, one.bitmaps)) return e;
    if (auto e = addUnique(all.sounds, one.sounds)) return e;
    if (auto e = addUnique(all.fonts, one.fonts)) return e;
  }
  SymbolLibrary probe = *this;
  probe.merge(Loaded(all));
  // Errors here use the clip's own source, because the joined set comes from several manifests and
  // the loop no longer knows which one is at hand.
  for (const auto& [n, c] : all.clips)
    for (const auto& e : c->entries) {
      if (e.kind == TimelineEntry::Kind::Child && !probe.has(e.symbol))
        return PackError{c->source + ": symbol '" + n + "': child '" + e.name + "' uses unknown symbol '" +
                         e.symbol + "'"};
      if (e.kind == TimelineEntry::Kind::Text && !e.text.fontSymbol.empty() && !probe.font(e.text.fontSymbol))
        return PackError{c->source + ": symbol '" + n + "': text '" + e.name + "' uses unknown font '" +
                         e.text.fontSymbol + "'"};
    }
  std::vector<std::string> fresh;
  for (const auto& [n, c] : all.clips) fresh.push_back(n);
  if (auto loop = containmentLoop(probe, fresh)) return loop;
  // Nothing before this line changes the library, so each early return above leaves both the
  // symbols and the folder list as they were.
  merge(std::move(all));
  folders_.push_back(folder);
  return std::nullopt;
}

// The maps compare with std::less<>, so a string_view can be looked up without building a
// std::string first. The same holds for the lookups below.
bool SymbolLibrary::has(std::string_view name) const {
  return syms_.clips.count(name) || syms_.bitmaps.count(name) || syms_.sounds.count(name) || syms_.fonts.count(name);
}

// Hands out shared ownership, so a clip symbol that is in use stays alive even when a later pack
// replaces its name in the map.
std::shared_ptr<const ClipSymbol> SymbolLibrary::clip(std::string_view name) const {
  auto it = syms_.clips.find(name);
  return it == syms_.clips.end() ? nullptr : it->second;
}

// Points straight into the map, as sound() and font() do. Such a pointer dangles once a later load
// replaces that name, so look it up again after loading and don't store it.
const BitmapSymbol* SymbolLibrary::bitmap(std::string_view name) const {
  auto it = syms_.bitmaps.find(name);
  return it == syms_.bitmaps.end() ? nullptr : &it->second;
}

const SoundSymbol* SymbolLibrary::sound(std::string_view name) const {
  auto it = syms_.sounds.find(name);
  return it == syms_.sounds.end() ? nullptr : &it->second;
}

const FontSymbol* SymbolLibrary::font(std::string_view name) const {
  auto it = syms_.fonts.find(name);
  return it == syms_.fonts.end() ? nullptr : &it->second;
}

namespace {
// Guards against a clip that contains itself, directly or through others.
thread_local int g_createDepth = 0;
// createClip counts its nested calls on the same thread. Calls at depths 0 to 47 make the real
// object, and the next one inside them gets an empty Clip, which ends the nesting.
constexpr int kMaxCreateDepth = 48;
}  // namespace

// A bound class is made even when no pack has a symbol of that name; it then stays without one.
// The result is null if neither a symbol nor a factory is known, or if the factory itself returns
// null.
ClipPtr SymbolLibrary::createClip(std::string_view name) const {
  auto sym = clip(name);
  auto f = factories_.find(name);
  if (!sym && f == factories_.end()) return nullptr;
  if (g_createDepth >= kMaxCreateDepth) return make<Clip>();
  ++g_createDepth;
  ClipPtr c = f != factories_.end() ? f->second() : make<Clip>();
  // A class that has already bound a symbol keeps it; otherwise the one looked up is bound here.
  // The depth count is still raised at this point, so clips made during the binding count as
  // nested.
  if (c && sym && !c->symbol()) c->bindSymbol(sym);
  --g_createDepth;
  return c;
}

// Clips and bound classes come first, then bitmaps. Sounds and fonts have no display object, so
// their names give null just like unknown ones, and has() is the way to tell the two apart.
DisplayPtr SymbolLibrary::create(std::string_view name) const {
  if (auto c = createClip(name)) return c;
  if (const BitmapSymbol* b = bitmap(name)) {
    auto bm = make<Bitmap>(b->width, b->height, b->color);
    bm->imagePath = b->imagePath;
    return bm;
  }
  return nullptr;
}

// Binding a name again replaces the earlier factory. Factories live apart from the symbols, so
// merging a pack leaves them in place, and a class may be bound before its pack is loaded.
void SymbolLibrary::bindClass(const std::string& name, Factory f) { factories_[name] = std::move(f); }

std::vector<std::string> SymbolLibrary::clipNames() const {
  std::vector<std::string> out;
  for (const auto& [n, c] : syms_.clips) out.push_back(n);
  return out;
}

std::vector<std::string> SymbolLibrary::allNames() const {
  std::vector<std::string> out;
  for (const auto& [n, c] : syms_.clips) out.push_back(n);
  for (const auto& [n, c] : syms_.bitmaps) out.push_back(n);
  for (const auto& [n, c] : syms_.sounds) out.push_back(n);
  for (const auto& [n, c] : syms_.fonts) out.push_back(n);
  // Each map is in order by itself, but the four runs are joined one after another, so the whole
  // list needs a sort. clipNames reads a single map and gets its order for free.
  std::sort(out.begin(), out.end());
  return out;
}

// Applies the reference rules of the loaders to the merged library, but collects the broken
// references in a list where the loaders stop at the first. An empty list means no fault was
// found.
std::vector<std::string> SymbolLibrary::checkReferences() const {
  std::vector<std::string> faults;
  for (const auto& [n, c] : syms_.clips)
    for (const auto& e : c->entries) {
      if (e.kind == TimelineEntry::Kind::Child && !has(e.symbol))
        faults.push_back(c->source + ": symbol '" + n + "': child '" + e.name + "' uses unknown symbol '" + e.symbol +
                         "'");
      if (e.kind == TimelineEntry::Kind::Text && !e.text.fontSymbol.empty() && !font(e.text.fontSymbol))
        faults.push_back(c->source + ": symbol '" + n + "': text '" + e.name + "' uses unknown font '" +
                         e.text.fontSymbol + "'");
    }
  // A clip that contains itself would never finish being made.
  std::map<std::string, int, std::less<>> state;  // 0 new, 1 visiting, 2 done
  std::function<bool(const std::string&)> cyclic = [&](const std::string& n) -> bool {
    int& s = state[n];
    if (s == 1) return true;
    if (s == 2) return false;
    s = 1;
    if (auto c = clip(n))
      for (const auto& e : c->entries)
        if (e.kind == TimelineEntry::Kind::Child && cyclic(e.symbol)) return true;
    state[n] = 2;
    return false;
  };
  for (const auto& [n, c] : syms_.clips)
    if (cyclic(n)) {
      faults.push_back(c->source + ": symbol '" + n + "' contains itself");
      // Stops after one hit, because the names on the path just searched keep their mark of 1.
      // Going on would report other clips that lead to the same loop.
      break;
    }
  return faults;
}

// Reads from left to right with one shared index: "d38_18" gives item 38 and depth 18, "d45_9BM"
// gives 45 and 9, and "d7B_2" gives item 7 with depth -1, because nothing after the "B" is read.
std::optional<ItemName> parseItemName(std::string_view name) {
  if (name.size() < 2 || name[0] != 'd') return std::nullopt;
  std::size_t i = 1;
  // Reads at most six digits, so the value fits an int and from_chars can't overflow. In
  // "d1234567" the seventh digit is left over and is neither "_" nor "B", so the name is refused
  // and not cut short.
  auto digits = [&](int& out) {
    const std::size_t s = i;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9' && i - s < 6) ++i;
    if (i == s) return false;
    std::from_chars(name.data() + s, name.data() + i, out);
    return true;
  };
  ItemName r;
  if (!digits(r.item)) return std::nullopt;
  if (i < name.size() && name[i] == '_') {
    ++i;
    // An underscore promises a depth, so "d5_" and "d5_B" are refused.
    if (!digits(r.depth)) return std::nullopt;
  }
  if (i < name.size() && name[i] != 'B') return std::nullopt;
  return r;
}

}  // namespace rt
