#include "engine/SharedPack.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

#include "engine/LoopClips.h"
#include "engine/ObjectsClass.h"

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

// ---------------------------------------------------------------------------
// Clips the chapters wait on

const std::vector<ProgressClip>& progressClips() {
  static const std::vector<ProgressClip> rows = [] {
    std::vector<ProgressClip> r;
    // Every chapter's memory picture: its cube runs to frame 64 by itself,
    // also when the scene is entered with the picture already open; the
    // flicker needs vlak.binnen. Chapter 1's first step drifts binnen1.rondjes.
    for (int n = 1; n <= 10; ++n) {
      const ObjectsClass::Memory m = ObjectsClass::memoryOf(n);
      r.push_back({n, m.scene, m.picture, "cube", 64});
      std::vector<std::string> needs = {"cube", "vlak.binnen"};
      if (n == 1) needs.push_back("binnen1.rondjes");
      r.push_back({n, m.scene, m.picture, "", 0, needs});
    }
    // Rows of the chapters themselves follow here.
    // Chapter 2: the items whose frames are the puzzles' states, and the children its steps need.
    r.push_back({2, 2, 1, "", 0, {"kikker", "riem"}, 12});         // the man outside: his frog
    r.push_back({2, 3, 43, "", 0, {"poort"}});                     // the way to the lake path
    r.push_back({2, 9, 5, "", 0, {"cube"}, 6});                    // the final chest
    r.push_back({2, 14, 1, "", 0, {}, 4});                         // the cupboard
    r.push_back({2, 21, 1, "", 0, {}, 2});                         // the frog-jump board
    r.push_back({2, 22, 1, "", 0, {"schijf1", "schijf2"}, 2});     // the discs
    r.push_back({2, 24, 1, "", 0, {"kikker"}, 3});                 // the pairs board
    r.push_back({2, 25, 1, "", 0, {}, 3});                         // the key cup
    r.push_back({2, 27, 1, "", 0, {"gezicht", "riem"}, 11});       // the mouth man
    r.push_back({2, 27, 1, "gezicht", 0, {}, 4});                  // his face's swallow
    r.push_back({2, 28, 1, "", 0, {"kikker", "armL", "armR", "hoofd.ogen"}, 5});  // the woman
    r.push_back({2, 28, 1, "kikker", 0, {}, 6});                   // her frog: one frame per pattern reached
    r.push_back({2, 29, 1, "", 0, {"cup"}, 8});                    // the swallower
    r.push_back({2, 29, 1, "hoofd", 0, {}, 5});                    // his head's swallow
    r.push_back({2, 42, 1, "", 0, {}, 5});                         // the frog pot
    r.push_back({2, 43, 1, "", 0, {"belt"}, 2});                   // the belt on its hook
    r.push_back({2, 46, 1, "", 0, {"kom", "kaars"}, 2});           // the table
    // Chapter 4: the frames its puzzles step through and the children they wait on (the memory's
    // first step shows binnen1's frame 2; the rabbit's fly seen from 5 is clicked to go on).
    for (const ProgressClip& c : std::vector<ProgressClip>{
             {4, 8, 9, "binnen1", 0, {}, 2},
             {4, 8, 1, "", 0, {"cube"}, 9},
             {4, 21, 1, "", 0, {}, 9},
             {4, 8, 35, "", 0, {}, 3},
             {4, 22, 1, "", 0, {"d1", "d2", "d3", "d4"}},
             {4, 23, 1, "", 0, {}, 6},
             {4, 24, 1, "", 0, {"vleugels", "luik", "vlak"}, 5},
             {4, 27, 1, "", 0, {"slide", "p1", "p2", "p3", "schep"}, 4},
             {4, 28, 1, "", 0, {"worm"}, 3},
             {4, 29, 1, "", 0, {}, 6},
             {4, 5, 31, "", 0, {"fly"}, 8},
             {4, 31, 1, "", 0, {"hartje"}, 8},
             {4, 13, 3, "", 0, {}, 8},
             {4, 30, 1, "", 0, {"hartje"}, 8},
             {4, 36, 1, "", 0, {"vogel", "steen", "hartje"}, 10},
             {4, 36, 1, "vogel", 0, {}, 2},
             {4, 33, 1, "", 0, {}, 3},
             {4, 40, 1, "", 0, {"kreeft"}, 4},
             {4, 40, 1, "kreeft", 0, {}, 4},
         })
      r.push_back(c);
    // Chapter 3: the ways through the two gates; the insect man's plate, cup
    // and bowl (the gnats come only when all three show their sweet), his
    // gnats (clearing them leads to the seed) and the seed; the nest's holes
    // and honey; the hole's second treasure (the way to the chest); the bell
    // jar's glass (up and down are read from it); the window's flower (taken
    // back for the grave); the birch's tapping place; the lice woman's arm;
    // the cut head with its ear; the wheel's disc, parts and vase; the axe by
    // the snail wood; the grave's places, plaque and cube.
    const std::vector<ProgressClip> chapter3 = {
        {3, 2, 43, "", 0, {"poort"}},
        {3, 3, 43, "", 0, {"poort"}},
        {3, 31, 1, "", 0, {"bord", "beker", "bakje", "vliegen", "zaadje", "hoofdVlak"}, 10},
        {3, 22, 1, "", 0, {"g1", "g2", "g3", "g4", "g5", "g6", "g7", "honing"}, 3},
        {3, 29, 1, "", 0, {"schat2"}, 6},
        {3, 37, 1, "", 0, {"stolp"}, 7},
        {3, 16, 6, "", 0, {"bloem"}, 4},
        {3, 33, 1, "", 0, {"vlak"}, 9},
        {3, 25, 1, "", 0, {"arm"}, 3},
        {3, 25, 1, "arm", 0, {}, 4},
        {3, 40, 1, "", 0, {"hoofd", "hoofd.oor", "hoofd.vlak"}, 2},
        {3, 40, 1, "hoofd", 0, {}, 7},
        {3, 42, 1, "", 0, {"schijf", "deel1", "deel2", "deel3", "vaas"}, 10},
        {3, 42, 1, "deel1", 0, {}, 4},
        {3, 43, 1, "", 0, {"mes"}, 3},
        {3, 24, 1, "", 0, {"p1", "p2", "p3", "p4"}, 3},
        {3, 45, 1, "", 0, {"vaas1", "vaas2", "vaas3", "cube"}, 6},
        {3, 46, 1, "", 0, {"vaas1", "vaas2", "vaas3", "plaquette"}, 6},
        {3, 47, 1, "", 0, {}, 10},
    };
    r.insert(r.end(), chapter3.begin(), chapter3.end());
    // Chapter 5: the board's levels and points, the field's grid, clues and shapes, the ring of
    // boils, and the parts the cow, the table, the father, the toilet, the small table, the burger
    // and the two gates lead on through.
    r.push_back({5, 38, 1, "", 0, {"bodem", "p10", "p11", "p20", "p21", "p22", "p23", "p30", "p31"}, 25});
    r.push_back({5, 38, 1, "p31", 0, {}, 4});
    r.push_back({5, 34, 1, "", 0, {"p0", "p55", "a0", "a5", "b0", "b5", "v1", "v4"}, 21});
    r.push_back({5, 34, 1, "a0", 0, {"overlay"}, 7});
    r.push_back({5, 22, 1, "", 0, {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11", "p12"}, 26});
    r.push_back({5, 22, 1, "p12", 0, {"rondje"}, 13});
    r.push_back({5, 33, 1, "", 0, {"kop", "uier", "bak", "zweren"}, 4});
    r.push_back({5, 26, 1, "", 0, {"bord"}});
    r.push_back({5, 26, 3, "verband", 0, {}, 6});
    r.push_back({5, 47, 1, "", 0, {"vlak"}, 4});
    r.push_back({5, 40, 1, "", 0, {"mes", "papier"}, 2});
    r.push_back({5, 49, 1, "", 0, {"d1", "d2", "d3", "d4", "d5", "d6"}, 8});
    r.push_back({5, 2, 43, "", 0, {"poort"}, 10});
    r.push_back({5, 3, 43, "", 0, {"poort"}, 10});
    // Chapter 6: the children its road cannot go on without, and the frames it shows.
    r.push_back({6, 2, 43, "poort", 0, {}, 3});
    r.push_back({6, 39, 2, "", 0, {}, 5});
    r.push_back({6, 43, 1, "", 0, {"arm2.flesje"}, 2});  // the second flask of blood
    r.push_back({6, 45, 1, "", 0, {"klep"}, 6});
    r.push_back({6, 40, 1, "", 0, {"neus", "arm.peper"}, 5});
    r.push_back({6, 38, 1, "", 0, {"fles.d1", "fles.d2", "fles.d3", "fles.d4", "fles.d5", "fles.d6"}, 3});
    r.push_back({6, 22, 1, "", 0, {"vlak1", "vlak2", "peper", "mes"}, 4});
    r.push_back({6, 32, 1, "", 0, {"ogen", "mondVlak"}, 10});
    r.push_back({6, 33, 1, "", 0, {"boven", "tong"}, 2});
    r.push_back({6, 29, 1, "", 0, {"p0.bult", "p1.bult", "p2.bult", "p3.bult", "p4.bult", "p5.bult", "p6.bult",
                                   "p7.bult", "p8.bult", "p9.bult", "p10.bult", "p11.bult"}, 2});
    r.push_back({6, 29, 2, "", 0, {"hart"}, 9});
    r.push_back({6, 31, 1, "", 0, {"wijzer1", "wijzer2"}, 6});
    r.push_back({6, 30, 1, "", 0, {"kluis"}, 3});
    r.push_back({6, 23, 1, "", 0, {"cijfer0.lijst", "cijfer1.lijst", "cijfer2.lijst", "cijfer3.lijst"}, 4});
    r.push_back({6, 8, 3, "", 0, {}, 6});
    // Chapter 8: the crickets' egg cracks at its tenth frame; the goat's and
    // the bird tree's walking locusts must be there for the goat to be
    // wounded and the bird's calls to end.
    r.push_back({8, 4, 4, "ei", 0, {}, 10});
    r.push_back({8, 5, 5, "", 0, {"monster"}});
    r.push_back({8, 14, 1, "", 0, {"monster", "brindel.binnen"}});
    r.push_back({8, 21, 1, "", 0, {"monster", "brindel.binnen"}});
    // Chapter 9: the moon's tear needs its drop (without it the moon stays at frame 3 and no
    // moon stone falls); the frames the puzzles step through and the children they wait on.
    const std::vector<ProgressClip> chapter9 = {
        {9, 44, 1, "", 0, {"traan", "traan.druppel"}, 4},
        {9, 2, 43, "", 0, {"poort"}},
        {9, 3, 43, "", 0, {"poort"}},
        {9, 7, 44, "", 0, {"maan"}, 2},
        {9, 13, 1, "", 0, {"vlak"}},
        {9, 13, 28, "", 0, {"vogel"}, 5},
        {9, 14, 6, "", 0, {"cube"}, 6},
        {9, 15, 1, "", 0, {"mos"}, 2},
        {9, 16, 8, "", 0, {}, 3},
        {9, 24, 1, "", 0, {"schijf1", "schijf2", "schijf3"}},
        {9, 26, 1, "", 0, {"specht", "specht.binnen", "tak1", "tak2", "tak3", "tak4"}, 4},
        {9, 27, 1, "", 0, {}, 3},
        {9, 28, 1, "", 0, {"vogel"}, 7},
        {9, 29, 1, "", 0, {}, 5},
        {9, 21, 29, "", 0, {}, 5},
        {9, 32, 1, "", 0, {"pijl1", "pijl2", "pijl3", "pijl4", "pijl5"}},
        {9, 33, 1, "", 0, {"luik1", "luik2", "luik3", "luik4", "icon"}, 3},
        {9, 36, 1, "", 0, {"slot1", "slot2"}, 2},
        {9, 36, 1, "slot1", 0, {}, 3},
        {9, 36, 1, "slot2", 0, {}, 3},
        {9, 43, 1, "", 0, {"cube"}, 3},
        {9, 48, 1, "", 0, {"pijl1", "pijl2", "pijl3"}, 10},
    };
    r.insert(r.end(), chapter9.begin(), chapter9.end());
    // Chapter 10: the ending needs the well's villagers (their four frames are the closing
    // sequence's steps) and the picture that times its fifth step, the final scene's figure
    // and its strip of memories (eleven frames, twelve with the owl mask); on the way there,
    // the torch-bearers' four frames, the statue's cube, the gate's and the hatch's states.
    const std::vector<ProgressClip> chapter10 = {
        {10, 16, 5, "", 0, {"p1", "p2", "p3", "p4", "p5"}, 4},
        {10, 16, 20, "", 0, {}},
        {10, 47, 1, "", 0, {}, 3},
        {10, 47, 2, "", 0, {}, 12},
        {10, 2, 11, "", 0, {}, 4},
        {10, 3, 11, "", 0, {}, 4},
        {10, 5, 11, "", 0, {}, 4},
        {10, 6, 11, "", 0, {}, 4},
        {10, 11, 11, "", 0, {}, 4},
        {10, 42, 1, "", 0, {}, 9},
        {10, 41, 1, "", 0, {"vlak.punt1", "vlak.d1"}, 9},
        {10, 24, 10, "", 0, {"lamp1", "lamp5"}, 3},
        {10, 59, 1, "", 0, {"luik.k1", "luik.k4"}, 3},
        {10, 69, 5, "", 0, {}, 2},
        {10, 15, 1, "", 0, {"pijl1", "pijl2", "pijl3"}, 3},
        {10, 34, 1, "", 0, {"schijf", "p1", "p16"}, 10},
    };
    r.insert(r.end(), chapter10.begin(), chapter10.end());
    // Chapter 7: the frames its puzzles step through and the children they wait on. The
    // skater's cracks rest at frame 1 and run long enough to be judged 1.6 s after they start;
    // the maker's ball must melt to frame 15 for the maker to start over.
    for (const ProgressClip& c : std::vector<ProgressClip>{
             {7, 13, 1, "", 0, {"deur"}, 8},
             {7, 14, 7, "", 0, {}, 3},
             {7, 14, 28, "", 0, {"vlak"}},
             {7, 15, 1, "", 0, {"hamer"}, 34},
             {7, 16, 3, "", 0, {"cube"}, 7},
             {7, 20, 1, "", 0, {"diamand"}, 3},
             {7, 21, 1, "", 0, {"bak", "bol", "hoorn", "pegel"}, 10},
             {7, 21, 1, "bol", 0, {}, 15},
             {7, 22, 1, "", 0, {"hoed"}, 6},
             {7, 25, 1, "", 0, {"globe", "d1"}, 2},
             {7, 25, 1, "globe", 0, {}, 3},
             {7, 28, 1, "", 0, {"wortel", "tak1", "tak2", "knopen", "hoofd", "diamand"}, 8},
             {7, 28, 1, "knopen", 0, {"p0", "p1", "p2", "p3", "p4"}},
             {7, 28, 1, "tak1", 0, {}, 3},
             {7, 28, 1, "tak2", 0, {}, 3},
             {7, 31, 1, "", 0, {"eekhoorn", "nootjes"}, 3},
             {7, 32, 1, "", 0, {}, 3},
             {7, 33, 1, "", 0, {"ice", "priem"}, 5},
             {7, 33, 1, "ice", 0, {"barst", "man"}, 2},
             {7, 37, 1, "", 0, {}, 5},
             {7, 38, 1, "", 0, {"vrouw", "steen1", "steen2", "barst1", "barst2", "vis"}, 3},
             {7, 38, 1, "barst1", 1, {}, 60},
             {7, 38, 1, "barst2", 1, {}, 60},
             {7, 44, 1, "", 0, {}, 2},
         })
      r.push_back(c);
    return r;
  }();
  return rows;
}

namespace {

using SymbolPtr = std::shared_ptr<const rt::ClipSymbol>;

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream ss(path);
  std::string part;
  while (std::getline(ss, part, '.'))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// The clip symbols of the children named `name` of `parent`, on any frame.
std::vector<SymbolPtr> childSymbols(const rt::SymbolLibrary& library, const rt::ClipSymbol& parent,
                                    const std::string& name) {
  std::vector<SymbolPtr> out;
  for (const rt::TimelineEntry& e : parent.entries)
    if (e.kind == rt::TimelineEntry::Kind::Child && e.name == name)
      if (auto sym = library.clip(e.symbol)) out.push_back(sym);
  return out;
}

// The symbols a path of child names leads to from `from`.
std::vector<SymbolPtr> follow(const rt::SymbolLibrary& library, std::vector<SymbolPtr> from,
                              const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    std::vector<SymbolPtr> next;
    for (const SymbolPtr& s : from)
      for (SymbolPtr c : childSymbols(library, *s, part)) next.push_back(std::move(c));
    from = std::move(next);
  }
  return from;
}

// The frame a fresh instance of the clip comes to rest on by itself, as the
// runtime plays it: a clip of more than one frame starts playing at frame 1,
// goes on a frame a tick (after the last, frame 1 again) and obeys the frame
// scripts of each frame it enters. 0 when it never rests.
int restingFrame(const rt::ClipSymbol& clip) {
  const int total = std::max(1, clip.frames);
  int frame = 1;
  bool playing = total > 1;
  std::set<std::pair<int, bool>> seen;
  auto enter = [&](int f) {
    // Scripts of the frames a goto leads to run too, as far as the runtime follows them.
    for (int depth = 0; depth <= 16; ++depth) {
      frame = f;
      auto it = clip.scripts.find(frame);
      if (it == clip.scripts.end()) return;
      bool moved = false;
      for (const rt::FrameAction& a : it->second) {
        using K = rt::FrameAction::Kind;
        if (a.kind == K::Stop) playing = false;
        if (a.kind == K::Play) playing = true;
        if (a.kind == K::GotoAndPlay || a.kind == K::GotoAndStop) {
          playing = a.kind == K::GotoAndPlay;
          const int to = std::clamp(a.frame, 1, total);
          if (to != frame) {
            f = to;
            moved = true;
            break;
          }
        }
      }
      if (!moved) return;
    }
  };
  enter(1);
  while (playing) {
    if (!seen.insert({frame, playing}).second) return 0;
    enter(frame >= total ? 1 : frame + 1);
  }
  return frame;
}

}  // namespace

std::vector<std::string> progressClipFaults(const rt::SymbolLibrary& library, const std::vector<ProgressClip>& rows) {
  std::vector<std::string> faults;
  for (const ProgressClip& row : rows) {
    const std::string level = "level_" + std::to_string(row.chapter);
    auto chapter = library.clip(level);
    if (!chapter) continue;
    std::vector<SymbolPtr> items;
    for (const rt::TimelineEntry& e : chapter->entries) {
      if (e.kind != rt::TimelineEntry::Kind::Child || e.from > row.scene || e.to < row.scene) continue;
      auto parsed = rt::parseItemName(e.name);
      if (!parsed || parsed->item != row.item) continue;
      if (auto sym = library.clip(e.symbol)) items.push_back(sym);
    }
    const std::string where = level + ": scene " + std::to_string(row.scene) + ", item " + std::to_string(row.item);
    if (items.empty()) {
      faults.push_back(where + " is missing");
      continue;
    }
    const std::string what = row.clip.empty() ? where : where + ", " + row.clip;
    const std::vector<SymbolPtr> clips = follow(library, items, splitPath(row.clip));
    if (clips.empty()) {
      faults.push_back(where + " lacks " + row.clip);
      continue;
    }
    for (const SymbolPtr& clip : clips) {
      const std::string named = what + " (" + clip->name + ")";
      if (row.frames > 0 && clip->frames < row.frames)
        faults.push_back(named + " has " + std::to_string(clip->frames) + " frames, not " +
                         std::to_string(row.frames));
      if (row.restsAt > 0) {
        const int rests = restingFrame(*clip);
        if (rests == 0)
          faults.push_back(named + " never comes to rest, not at frame " + std::to_string(row.restsAt));
        else if (rests != row.restsAt)
          faults.push_back(named + " comes to rest at frame " + std::to_string(rests) + ", not " +
                           std::to_string(row.restsAt));
      }
      for (const std::string& child : row.children) {
        std::vector<std::string> parts = splitPath(child);
        if (parts.empty()) continue;
        const std::string last = parts.back();
        parts.pop_back();
        bool found = false;
        for (const SymbolPtr& parent : follow(library, {clip}, parts))
          found = found || rt::symbolHasChild(*parent, last);
        if (!found) faults.push_back(named + " lacks " + child);
      }
    }
  }
  return faults;
}

}  // namespace amb
