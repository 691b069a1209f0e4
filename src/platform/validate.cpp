/*
 * Queues what the game needs from a symbol library and checks the library against that queue,
 * reporting problems as text. requireSymbol and requireChild only append, so they must come before
 * run() or wrongKind(), which read the queue and leave it unchanged. run() gathers faults from
 * three sources: the library's reference check, the child names in level clips, and the queue.
 * wrongKind() looks only at kinds and stops at the first mismatch.
 */
#include "platform/validate.h"

namespace rt {

void PackValidator::requireSymbol(std::string symbol, std::string why, SymbolKind kind) {
  reqs_.push_back({std::move(symbol), {}, std::move(why), kind});
}

// An empty child name turns this into a plain symbol requirement, because run() tells the two
// apart by that string alone.
void PackValidator::requireChild(std::string symbol, std::string child, std::string why) {
  reqs_.push_back({std::move(symbol), std::move(child), std::move(why), SymbolKind::Clip});
}

namespace {

const char* kindName(SymbolKind k) {
  switch (k) {
    case SymbolKind::Clip: return "a clip";
    case SymbolKind::Bitmap: return "a bitmap";
    case SymbolKind::Sound: return "a sound";
    case SymbolKind::Font: return "a font";
    case SymbolKind::Picture: return "a clip or a bitmap";
    case SymbolKind::Any: break;
  }
  return "a symbol";
}

}  // namespace

std::optional<std::string> PackValidator::wrongKind() const {
  for (const auto& r : reqs_) {
    // Absent symbols are skipped here, since run() reports them; this method judges only what is
    // defined.
    if (r.kind == SymbolKind::Any || !lib_.has(r.symbol)) continue;
    SymbolKind is = SymbolKind::Any;
    std::string source;
    if (auto c = lib_.clip(r.symbol)) {
      is = SymbolKind::Clip;
      source = c->source;
    } else if (const BitmapSymbol* b = lib_.bitmap(r.symbol)) {
      is = SymbolKind::Bitmap;
      source = b->source;
    } else if (const SoundSymbol* s = lib_.sound(r.symbol)) {
      is = SymbolKind::Sound;
      source = s->source;
    } else if (const FontSymbol* f = lib_.font(r.symbol)) {
      is = SymbolKind::Font;
      source = f->source;
    }
    const bool fits = is == r.kind || (r.kind == SymbolKind::Picture && (is == SymbolKind::Clip || is == SymbolKind::Bitmap));
    if (fits) continue;
    return source + ": symbol '" + r.symbol + "' is " + kindName(is) + ", but the game needs " + kindName(r.kind) +
           " (" + r.why + ")";
  }
  return std::nullopt;
}

bool symbolHasChild(const ClipSymbol& c, const std::string& child) {
  for (const auto& e : c.entries)
    if (e.kind != TimelineEntry::Kind::Shapes && e.name == child) return true;
  return false;
}

std::vector<std::string> PackValidator::run() const {
  std::vector<std::string> faults = lib_.checkReferences();
  for (const std::string& name : lib_.clipNames()) {
    // Searching from position 0 makes this a prefix test: "level_3" passes, "my_level_3" does not.
    if (name.rfind("level_", 0) != 0) continue;
    auto c = lib_.clip(name);
    for (const auto& e : c->entries) {
      if (e.kind == TimelineEntry::Kind::Shapes) continue;
      // The 'd' may stand anywhere, so "shadow" is put to the parser just like "d12"; unnamed
      // children pass.
      if (e.name.find('d') != std::string::npos && !parseItemName(e.name))
        faults.push_back(c->source + ": symbol '" + name + "': child '" + e.name +
                         "' has a 'd' but is no item name (d + number [_ depth] [B ...])");
    }
  }
  for (const auto& r : reqs_) {
    if (r.child.empty()) {
      if (!lib_.has(r.symbol)) faults.push_back("missing symbol '" + r.symbol + "' (" + r.why + ")");
      continue;
    }
    auto c = lib_.clip(r.symbol);
    if (!c)
      faults.push_back("missing clip '" + r.symbol + "' (" + r.why + ")");
    else if (!symbolHasChild(*c, r.child))
      faults.push_back(c->source + ": clip '" + r.symbol + "' lacks child '" + r.child + "' (" + r.why + ")");
  }
  return faults;
}

}  // namespace rt
