#include "engine/SharedPack.h"

#include "engine/LoopClips.h"

namespace amb {

void requireSharedObjectSymbols(rt::PackValidator& v) {
  const std::string bubble = "the thought bubble";
  v.requireSymbol("wolkjeMC", bubble, rt::SymbolKind::Clip);
  for (const char* c : {"stip1", "stip2", "stip3", "stip4", "wolk", "plaatje"}) v.requireChild("wolkjeMC", c, bubble);
  v.requireChild("lijstjeMC", "binnen", "the achievement notice");
  v.requireSymbol("lightMC", "the fresco's light sparks", rt::SymbolKind::Clip);
  for (const char* s : {"flareMC", "crackMC", "flashMC", "flashBlackMC"}) v.requireSymbol(s, "overlays", rt::SymbolKind::Picture);
  for (const char* s : {"particlePluisje", "particleWhiteCircle", "particleWhiteSmoke", "particleHaar", "particleNoot",
                        "particleNoot2"})
    v.requireSymbol(s, "particles", rt::SymbolKind::Picture);
  for (const LoopClipClass& c : loopClipClasses()) v.requireSymbol(c.name, "ambient loop clips", rt::SymbolKind::Clip);
  std::vector<std::string> sounds = {
      "ballon", "pop3", "twinkle", "cube_suck", "glow1", "glow2", "shine", "chain_rattle", "fire_woosh",
      "event_complete", "houder_open", "houder_close", "cube_shine", "spirit", "rattle", "levelIntro1",
      "levelIntro2", "drops", "voice1memory", "voice2memory", "voice4memory", "voice6memory", "voice7memory",
      "voice7memory2", "voice8memory", "voice9memory", "voice10memory"};
  for (int n = 1; n <= 10; ++n) {
    sounds.push_back("voice_chapter" + std::to_string(n));
    sounds.push_back("music" + std::to_string(n));
    sounds.push_back("ambient" + std::to_string(n));
  }
  for (const std::string& s : sounds) v.requireSymbol(s + "MC", "sounds of the shared objects", rt::SymbolKind::Sound);
}

std::vector<std::string> frescoFaults(const rt::SymbolLibrary& library) {
  constexpr int kFrescoScene = 18;
  std::vector<std::string> faults;
  for (int n = 1; n <= 9; ++n) {
    const std::string level = "level_" + std::to_string(n);
    auto clip = library.clip(level);
    if (!clip) continue;
    std::vector<std::shared_ptr<const rt::ClipSymbol>> frescos;
    for (const rt::TimelineEntry& e : clip->entries) {
      if (e.kind != rt::TimelineEntry::Kind::Child || e.from > kFrescoScene || e.to < kFrescoScene) continue;
      auto item = rt::parseItemName(e.name);
      if (!item || item->item != 1) continue;
      if (auto sym = library.clip(e.symbol)) frescos.push_back(sym);
    }
    if (frescos.empty()) {
      faults.push_back(level + ": scene 18 has no fresco (item 1)");
      continue;
    }
    for (const std::string& child :
         {"k" + std::to_string(n), "p" + std::to_string(n), "k" + std::to_string(n + 1)}) {
      bool found = false;
      for (const auto& f : frescos) found = found || rt::symbolHasChild(*f, child);
      if (!found) faults.push_back(level + ": the fresco of scene 18 lacks " + child);
    }
  }
  return faults;
}

}  // namespace amb
