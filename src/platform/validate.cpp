#include "platform/validate.h"

namespace rt {

void PackValidator::requireSymbol(std::string symbol, std::string why) {
  reqs_.push_back({std::move(symbol), {}, std::move(why)});
}

void PackValidator::requireChild(std::string symbol, std::string child, std::string why) {
  reqs_.push_back({std::move(symbol), std::move(child), std::move(why)});
}

bool symbolHasChild(const ClipSymbol& c, const std::string& child) {
  for (const auto& e : c.entries)
    if (e.kind != TimelineEntry::Kind::Shapes && e.name == child) return true;
  return false;
}

std::vector<std::string> PackValidator::run() const {
  std::vector<std::string> faults = lib_.checkReferences();
  for (const std::string& name : lib_.clipNames()) {
    if (name.rfind("level_", 0) != 0) continue;
    auto c = lib_.clip(name);
    for (const auto& e : c->entries) {
      if (e.kind == TimelineEntry::Kind::Shapes) continue;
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
