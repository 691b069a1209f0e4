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

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/ChapterBase.h"
#include "engine/Manager.h"
#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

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

// A folder under the system's temporary folder, removed at the end.
class TempDir {
public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("amb-engine-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string str() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
  std::filesystem::path path_;
};

// Runtime, packs and Main with the Manager as its chapter screen.
class EngineWorld {
public:
  std::shared_ptr<rt::FakeSystemService> system = std::make_shared<rt::FakeSystemService>();
  std::shared_ptr<rt::RecordingSoundOutput> sound = std::make_shared<rt::RecordingSoundOutput>();
  std::unique_ptr<rt::Runtime> rt;
  std::unique_ptr<amb::Main> main;
  TempDir soundDir;
  TempDir saveDir;
  std::vector<int> chapters;

  // `chapters`: the chapter numbers that get the fixture class and clip.
  explicit EngineWorld(std::vector<int> chapterNumbers = {1}, bool withSaveDir = false, int onMobile = 0)
      : chapters(std::move(chapterNumbers)) {
    fixtureLog().clear();
    rt::Services s;
    s.system = system;
    s.sound = sound;
    rt = std::make_unique<rt::Runtime>(s);
    if (auto err = rt->library().loadPack(AMB_ASSETS_DIR)) throw std::runtime_error(err->message);
    // Sounds with a file of their own name, so the recording output tells them apart.
    std::vector<std::string> names = {"pop", "ting", "tong", "drops", "endingMusic", "forest"};
    std::string manifest = "{\"symbols\": {";
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::ofstream(soundDir.file(names[i] + ".ogg")).put('x');
      manifest += (i ? "," : "") + std::string("\"") + names[i] + "MC\": {\"kind\": \"sound\", \"file\": \"" +
                  names[i] + ".ogg\"}";
    }
    std::ofstream(soundDir.file("sounds.json")) << manifest + "}}";
    if (auto err = rt->library().loadPack(soundDir.str())) throw std::runtime_error(err->message);
    std::vector<std::string> clipNames;
    for (int n : chapters) clipNames.push_back(amb::ChapterRegistry::nameOf(n));
    if (auto err = rt->library().loadManifestText(fixtureManifest(clipNames), "fixture.json"))
      throw std::runtime_error(err->message);
    for (const std::string& n : clipNames)
      amb::ChapterRegistry::add(n, [](int level, amb::Main& stage, amb::Manager& world) -> amb::ChapterPtr {
        return rt::make<FixtureChapter>(level, stage, world);
      });
    amb::MainOptions o;
    o.onMobile = onMobile;
    if (withSaveDir) o.saveDir = saveDir.str();
    amb::Manager::install(o.classes);
    main = std::make_unique<amb::Main>(std::move(o));
    main->continueUp();
    rt->ticks(20);
  }
  ~EngineWorld() {
    main.reset();
    for (int n : chapters) amb::ChapterRegistry::erase(amb::ChapterRegistry::nameOf(n));
    amb::Sounds::reset();
    rt.reset();
  }
  EngineWorld(const EngineWorld&) = delete;
  EngineWorld& operator=(const EngineWorld&) = delete;

  // Opens chapter n's screen at once (the screen fade is the shell's) and
  // lets the first scene fade in. `resume`: the position to resume at.
  amb::Manager& open(int chapter, int resume = 0) {
    if (resume > 0) {
      if (!main->progressArray.get(5).isList()) main->progressArray.set(5, rt::Value::list(15, 1));
      main->progressArray.get(5).set(static_cast<std::size_t>(chapter), resume);
    }
    // The pointer rests on the stage, as a real one would before a press.
    rt->stage().pointerMove(400, 240);
    main->openScreenNow(2, chapter);
    ticks(20);
    return manager();
  }
  amb::Manager& manager() { return *dynamic_cast<amb::Manager*>(main->runningLevel()); }
  FixtureChapter* chapter() { return dynamic_cast<FixtureChapter*>(manager().wereld.get()); }

  void ticks(int n) { rt->ticks(n); }
  void move(double x, double y) { rt->stage().pointerMove(x, y); }
  void press(double x, double y) { rt->stage().pointerDown(x, y); }
  void release(double x, double y) { rt->stage().pointerUp(x, y); }
  void click(double x, double y) {
    press(x, y);
    release(x, y);
  }
  // A scene move and its fades.
  void go(int pos) {
    manager().moveRoom(pos);
    ticks(14);
  }
  // The stage point of an item's registration point.
  rt::Point at(int item) { return manager().itemArray[static_cast<std::size_t>(item)]->localToGlobal({0, 0}); }
  void clickItem(int item) {
    rt::Point p = at(item);
    click(p.x, p.y);
  }
  int plays(const std::string& soundName) const {
    int n = 0;
    for (const auto& e : sound->entries())
      if (std::filesystem::path(e.file).filename() == soundName + ".ogg") ++n;
    return n;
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
  double state(int pos, int item) {
    return manager().setItemArray.get(static_cast<std::size_t>(pos)).num(static_cast<std::size_t>(item));
  }
  // Writes an item state of chapter `chapter` in the record (before or while its screen runs).
  void setState(int pos, int item, double v, int chapter = 1) {
    main->levelsArray.get(static_cast<std::size_t>(chapter)).listAt(static_cast<std::size_t>(pos)).set(
        static_cast<std::size_t>(item), v);
  }
};

}  // namespace enginetest
