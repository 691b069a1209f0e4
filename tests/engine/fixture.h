#pragma once
// A small chapter of our own to run the scene engine on: its greybox clip
// (written below as a manifest and loaded under every chapter name a test
// needs), the chapter class with a few rules that log what reaches them, and
// a world with the shipped pack, a Main whose chapter screen is the Manager,
// and helpers to press, release and step the clock.
//
// Scenes of the fixture clip (frame p is scene p):
//   1  island map: 2 island, 1 intro card, 49 background
//   2  main panorama (1400 wide): 3 way to 20, 12 depth 5, 13 depth 18, 14 depth 10, 51
//   3, 4, 5, 6, 8 panoramas with item 1; 9 a panorama with item 33 at the left edge
//   11, 16, 24, 45, 46, 47, 69, 80, 95 close-ups with item 1
//   20 the test close-up: 5 a state machine, 8 logs press and release,
//      3 under pick-up 60 (hit order), 61 a second pick-up, 7 twice (d7, d7BM),
//      9 a drag piece, 10 a turning disc, 11 sets lockTime, 50 an ordinary
//      item above 49, 4 a clip named badly ("d4x": skipped)
//   21 close-up with item 5 only
//   30 a close-up with 60 items (d1 to d60) for the benchmark

#include <functional>
#include <string>
#include <vector>

// By its own path: the benchmarks include this fixture without the tests'
// folder on their include path.
#include "../common/chapter_world.h"
#include "engine/ChapterBase.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace enginetest {

inline std::string thing(const std::string& child, double x, double y, double scale = 1,
                         const std::string& symbol = "fxThing", const std::string& frames = "") {
  std::string s = "{\"child\": \"" + child + "\", \"symbol\": \"" + symbol + "\", \"x\": " + std::to_string(x) +
                  ", \"y\": " + std::to_string(y) + ", \"scaleX\": " + std::to_string(scale) +
                  ", \"scaleY\": " + std::to_string(scale);
  if (!frames.empty()) s += ", \"frames\": " + frames;
  return s + "}";
}

// The fixture clip's manifest, the clip defined under each of `names`.
inline std::string fixtureManifest(const std::vector<std::string>& names) {
  std::vector<std::string> e;
  e.push_back(R"({"frames": [1, 99], "shapes": [{"rect": [0, 0, 1400, 480], "fill": "#1e2126"}]})");
  e.push_back(thing("d2", 400, 240, 2, "fxThing", "1"));
  e.push_back(thing("d1", 150, 120, 1, "fxThing", "1"));
  e.push_back(thing("d49", 560, 120, 1, "fxThing", "1"));
  e.push_back(thing("d3", 300, 240, 1, "fxThing", "2"));
  e.push_back(thing("d12_5", 500, 100, 1, "fxThing", "2"));
  e.push_back(thing("d13_18", 900, 100, 1, "fxThing", "2"));
  e.push_back(thing("d14_10", 1200, 300, 1, "fxThing", "2"));
  e.push_back(thing("d51", 1000, 380, 1, "fxThing", "2"));
  e.push_back(thing("d1", 300, 240, 1, "fxThing", "[3, 8]"));
  e.push_back(thing("d33", 30, 240, 1, "fxThing", "9"));
  e.push_back(thing("d1", 300, 240, 1, "fxThing", "[10, 19]"));
  e.push_back(thing("d5", 200, 200, 1, "fxThing", "[20, 21]"));
  e.push_back(thing("d8", 400, 200, 1, "fxThing", "20"));
  e.push_back(thing("d3", 300, 350, 2, "fxThing", "20"));
  e.push_back(thing("d60", 300, 350, 1, "fxPick", "20"));
  e.push_back(thing("d61", 560, 380, 1, "fxPick", "20"));
  e.push_back(thing("d7", 550, 150, 1, "fxThing", "20"));
  e.push_back(thing("d7BM", 600, 150, 1, "fxThing", "20"));
  e.push_back(thing("d9", 150, 380, 1, "fxThing", "20"));
  e.push_back(thing("d10", 450, 300, 1, "fxThing", "20"));
  e.push_back(thing("d11", 600, 260, 1, "fxThing", "20"));
  e.push_back(thing("d50", 100, 100, 0.5, "fxThing", "20"));
  e.push_back(thing("d4x", 700, 50, 0.2, "fxThing", "20"));
  e.push_back(thing("lijn", 0, 0, 0.1, "fxThing", "[1, 99]"));
  for (int i = 1; i <= 60; ++i) {
    const double x = 80 + ((i - 1) % 10) * 55;
    const double y = 60 + ((i - 1) / 10) * 60;
    e.push_back(thing("d" + std::to_string(i) + (i % 3 == 0 ? "_" + std::to_string(i % 20) : ""), x, y, 0.4,
                      "fxThing", "30"));
  }
  e.push_back(thing("d1", 300, 240, 1, "fxThing", "[31, 99]"));
  std::string timeline;
  for (std::size_t i = 0; i < e.size(); ++i) timeline += (i ? ",\n" : "") + e[i];
  std::string out = R"({"symbols": {
    "fxThing": {"kind": "clip", "frames": 6, "timeline": [
      {"shapes": [{"rect": [-30, -30, 60, 60], "fill": "#6a5a7a"}]}],
      "scripts": {"1": "stop"}},
    "fxPick": {"kind": "clip", "timeline": [{"shapes": [{"rect": [-20, -20, 40, 40], "fill": "#e8d048"}]}]})";
  for (const std::string& n : names)
    out += ",\n\"" + n + "\": {\"kind\": \"clip\", \"frames\": 99, \"timeline\": [" + timeline + "]}";
  return out + "}}";
}

// What the scene set-up saw, for the tests of the scene entry order.
struct SetUpView {
  int pos = -1;
  bool onDisplay = true;
  double offset = 1;
  double depthX12 = 0;
  double fraction = -1;
  int sceneTable = -1;
  int previous = -1;
  int item5Frame = -1;
  int particles = -1;
  bool layerFading = false;
  bool arrowsOfScene = false;
  int lastSaved = -1;
  int saveIval = -1;
};

// The log of what reached the fixture's rules and hooks. Chapter objects
// live one visit; the log outlives them.
struct FixtureLog {
  std::vector<std::string> calls;
  std::vector<SetUpView> setUps;
  int updates = 0;
  int updatesWithDrag = 0;
  bool releaseSawDrag = false;
  int removed = 0;
  // How the drag piece (item 9) sets up its drag on the press.
  std::function<void(amb::Manager&, rt::Clip&)> startDrag;
  // The last fixture object (null once removed).
  class FixtureChapter* current = nullptr;
  void clear() { *this = FixtureLog{}; }
};
inline FixtureLog& fixtureLog() {
  static FixtureLog log;
  return log;
}
// How many times a call reached the fixture's rules ("press 8 0" and the like).
inline std::size_t count(const std::string& call) {
  std::size_t n = 0;
  for (const std::string& c : fixtureLog().calls)
    if (c == call) ++n;
  return n;
}

class FixtureChapter : public amb::ChapterBase {
public:
  FixtureChapter(int level, amb::Main& stage, amb::Manager& world) : ChapterBase(level, stage, world) {
    itemNameArray[60] = "pebble";
    itemNameArray[61] = "feather";
    itemNameArray[45] = "black cube";
    itemNameArray[2] = "";
    auto log = [](const std::string& what) {
      return [what](const Click& c) {
        fixtureLog().calls.push_back((c.up ? "release " : "press ") + what + " " + std::to_string(c.selectedNum));
      };
    };
    rule(1, 2, On::Release, [this](const Click&) { clickEiland(); });
    rule(1, 1, On::Release, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
    way(2, 3, 20);
    rule(20, 5, On::Release, [this, log](const Click& c) {
      log("5")(c);
      thisWorld->setFrame(c.item, c.frame() + 1);
    });
    rule(20, 8, On::Both, log("8"));
    rule(20, 3, On::Release, log("3"));
    rule(20, 7, On::Release, log("7"));
    rule(20, 50, On::Release, log("50"));
    rule(20, 60, On::Both, log("60"));
    rule(9, 33, On::Both, log("33"));
    rule(20, 11, On::Release, [this, log](const Click& c) {
      log("11")(c);
      lockTime = 5;
    });
    rule(20, 9, On::Both, [this, log](const Click& c) {
      log("9")(c);
      if (!c.up) {
        if (fixtureLog().startDrag) fixtureLog().startDrag(*thisWorld, *c.item);
      } else {
        fixtureLog().releaseSawDrag = thisWorld->dragThing != nullptr;
      }
    });
    rule(20, 10, On::Both, [this, log](const Click& c) {
      log("10")(c);
      if (!c.up) startTurn(c.item->self());
      else draaiThing.reset();
    });
    // The same entry twice: only the first runs.
    rule(21, 5, On::Release, log("21-5 first"));
    rule(21, 5, On::Release, log("21-5 second"));
    fixtureLog().current = this;
  }
  ~FixtureChapter() override {
    if (fixtureLog().current == this) fixtureLog().current = nullptr;
  }

  void remove() override {
    ++fixtureLog().removed;
    if (fixtureLog().current == this) fixtureLog().current = nullptr;
    ChapterBase::remove();
  }

  using ChapterBase::startTurn;
  using ChapterBase::turnStep;

protected:
  void setUpScene(int pos, rt::Value) override {
    amb::Manager& m = *thisWorld;
    SetUpView v;
    v.pos = pos;
    v.onDisplay = parent() != nullptr;
    v.offset = x;
    if (rt::Clip* c = item(12)) v.depthX12 = c->x;
    v.fraction = m.worldInfoArray.get(1).num(1);
    v.sceneTable = m.main->progressArray.get(5).integer(static_cast<std::size_t>(m.levelNum));
    rt::Value maps = m.main->progressArray.get(10);
    v.previous = maps.get(static_cast<std::size_t>(m.levelNum)).integer(static_cast<std::size_t>(pos));
    if (rt::Clip* c = item(5)) v.item5Frame = c->currentFrame();
    v.particles = 0;
    for (int i = 0; i < numChildren(); ++i)
      if (getChildAt(i)->name == "particle") ++v.particles;
    v.layerFading = rt::runtime().tweens().isTweening(m.blackLayer.get());
    v.arrowsOfScene = m.pijlD && m.pijlD->visible == (pos != 1);
    v.lastSaved = m.main->progressArray.integer(8);
    v.saveIval = m.saveIval;
    fixtureLog().setUps.push_back(v);
  }
  void updateScene() override {
    ++fixtureLog().updates;
    if (thisWorld->dragThing) ++fixtureLog().updatesWithDrag;
  }
};

// Runtime, packs and Main with the Manager as its chapter screen.
class EngineWorld : public testcommon::ChapterWorld {
public:
  std::vector<int> chapters;

  // `chapters`: the chapter numbers that get the fixture class and clip.
  // `pack`: the folder of the pack under them (the shipped one by default).
  explicit EngineWorld(std::vector<int> chapterNumbers = {1}, bool withSaveDir = false, int onMobile = 0,
                       const std::string& pack = AMB_ASSETS_DIR)
      : chapters(std::move(chapterNumbers)) {
    fixtureLog().clear();
    loadPack(pack);
    loadSounds({"pop", "ting", "tong", "drops", "endingMusic", "forest"});
    std::vector<std::string> clipNames;
    for (int n : chapters) clipNames.push_back(amb::ChapterRegistry::nameOf(n));
    loadManifest(fixtureManifest(clipNames), "fixture.json");
    registerChapters<FixtureChapter>(chapters);
    amb::MainOptions o;
    o.onMobile = onMobile;
    if (withSaveDir) o.saveDir = saveDir.str();
    amb::Manager::install(o.classes);
    boot(std::move(o));
    start(20);
  }

  // Opens chapter n's screen at once and lets the first scene fade in.
  // `resume`: the position to resume at.
  amb::Manager& open(int chapter, int resume = 0) {
    if (resume > 0) setResume(chapter, resume);
    return openNow(chapter);
  }
  FixtureChapter* chapter() { return dynamic_cast<FixtureChapter*>(manager().wereld.get()); }

  void move(double x, double y) { rt->stage().pointerMove(x, y); }
  void press(double x, double y) { rt->stage().pointerDown(x, y); }
  void release(double x, double y) { rt->stage().pointerUp(x, y); }
  void click(double x, double y) {
    press(x, y);
    release(x, y);
  }
  // The stage point of an item's registration point.
  rt::Point at(int item) { return manager().itemArray[static_cast<std::size_t>(item)]->localToGlobal({0, 0}); }
  void clickItem(int item) {
    rt::Point p = at(item);
    click(p.x, p.y);
  }
  int particles(double kind) {
    int n = 0;
    if (!manager().wereld) return 0;
    for (int i = 0; i < manager().wereld->numChildren(); ++i) {
      rt::DisplayObject* c = manager().wereld->getChildAt(i);
      if (c->name == "particle" && c->var("kind").num() == kind) ++n;
    }
    return n;
  }
};

}  // namespace enginetest
