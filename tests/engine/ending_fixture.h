#pragma once
// A chapter of our own for the shared objects: the test chapters level_1 to
// level_10 of tests/data/ending_levels.json, built on the shared scene template
// (island map, well top, well, cube holder, fresco) with each chapter's
// memory scene, memory picture and memory owner. The chapter class routes
// the shared dispatch entries and set-ups to its ObjectsClass, as every
// chapter does; the memory owner opens the memory and then gives the black
// cube.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/ChapterBase.h"
#include "engine/LoopClips.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "menus/Menus.h"
#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace endingtest {

class Folder {
public:
  Folder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("amb-ending-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  std::string str() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
  std::filesystem::path path_;
};

// A chapter on the shared template, with every shared entry of a chapter.
class EndingChapter : public amb::ChapterBase {
public:
  EndingChapter(int level, amb::Main& stage, amb::Manager& world) : ChapterBase(level, stage, world) {
    itemNameArray[45] = "black cube";
    const amb::ObjectsClass::Memory mem = amb::ObjectsClass::memoryOf(level);
    rule(1, 2, On::Release, [this](const Click&) { clickEiland(); });
    rule(1, 1, On::Release, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
    rule(mem.scene, mem.picture, On::Release,
         [this](const Click& c) { objectClass->clickMemory(c.item, c.selectedNum, c.up); });
    rule(mem.scene, mem.owner, On::Release, [this, mem](const Click& c) {
      if (c.frame() < mem.ownerFrame - 1) {
        thisWorld->setFrame(c.item, mem.ownerFrame - 1);
        objectClass->openMemory(item(mem.picture));
      } else if (c.frame() == mem.ownerFrame) {
        thisWorld->setInventory(amb::ObjectsClass::kBlackCube, true);
        thisWorld->setFrame(c.item, mem.ownerFrame + 1);
      }
    });
    rule(16, 1, On::Release, [this](const Click& c) { objectClass->clickPut(c.item, c.selectedNum, c.up); });
    rule(17, 1, On::Release, [this](const Click& c) { objectClass->clickHouder(c.item, c.selectedNum, c.up); });
    rule(18, 1, On::Both, [this](const Click& c) { objectClass->clickFresco(c.item, c.selectedNum, c.up); });
    if (level == 5)
      rule(46, 1, On::Both, [this](const Click& c) { objectClass->clickSlot(c.item, c.selectedNum, c.up); });
  }

protected:
  void setUpScene(int pos, rt::Value) override {
    if (pos == 1 && item(1)) objectClass->makeIntro(item(1));
    for (int p : amb::ObjectsClass::backgroundPositions(levelNum))
      if (p == pos && item(49)) objectClass->makeAchtergrond(item(49));
    if (item(43)) objectClass->makeSeizoen(item(43));
    if (pos == 16 && item(1)) objectClass->makePut(item(1));
    if (pos == 18 && item(1)) objectClass->makeFresco(item(1));
    if (levelNum == 5 && pos == 46 && item(1)) objectClass->makeSlot(item(1), 10, {6, 3, 7, 9});
  }
  void updateScene() override {
    const amb::ObjectsClass::Memory mem = amb::ObjectsClass::memoryOf(levelNum);
    rt::Clip* pic = item(mem.picture);
    if (thisWorld->currentPos == mem.scene && pic && pic->currentFrame() >= 2) objectClass->updateMemory(pic);
    if (thisWorld->currentPos == 18 && item(1)) objectClass->updateFresco(item(1));
    // While a strip is dragged its inner copy wraps round with it.
    if (levelNum == 5 && thisWorld->currentPos == 46 && thisWorld->dragThing) {
      rt::DisplayObject* strip = thisWorld->dragThing.get();
      auto* inner = strip->asContainer() ? strip->asContainer()->getChildByName("binnen") : nullptr;
      const double series = 70.0 * strip->var("lijstLength").num();
      if (inner && series > 0) inner->y = -std::ceil(strip->y / series) * series;
    }
  }
};

// Every sound the shared objects and the chapter screen play, each with a
// file of its own name so that the recording output tells them apart.
inline std::vector<std::string> soundNames() {
  std::vector<std::string> names = {
      "ballon", "pop3", "twinkle", "glow1", "glow2", "shine", "chain_rattle", "fire_woosh", "event_complete",
      "houder_open", "houder_close", "cube_shine", "spirit", "rattle", "levelIntro1", "levelIntro2",
      "voice1memory", "voice2memory", "voice4memory", "voice6memory", "voice7memory", "voice7memory2",
      "voice8memory", "voice9memory", "voice10memory", "cube_suck", "drops", "pop", "ting", "tong", "mainMusic"};
  for (int n = 1; n <= 10; ++n) {
    names.push_back("voice_chapter" + std::to_string(n));
    names.push_back("music" + std::to_string(n));
    names.push_back("ambient" + std::to_string(n));
  }
  return names;
}

// Runtime with fake services, the shipped pack, the test chapters, a Main
// with the menus and the Manager, and a save folder.
class World {
public:
  std::shared_ptr<rt::FakeSystemService> system = std::make_shared<rt::FakeSystemService>();
  std::shared_ptr<rt::RecordingSoundOutput> sound = std::make_shared<rt::RecordingSoundOutput>();
  std::unique_ptr<rt::Runtime> rt;
  std::unique_ptr<amb::Main> main;
  Folder soundDir;
  Folder saveDir;

  explicit World(bool testingMode = false, std::uint64_t seed = 7) {
    rt::Services s;
    s.system = system;
    s.sound = sound;
    s.seed = seed;
    rt = std::make_unique<rt::Runtime>(s);
    if (auto err = rt->library().loadPack(AMB_ASSETS_DIR)) throw std::runtime_error(err->message);
    const std::vector<std::string> names = soundNames();
    std::string manifest = "{\"symbols\": {";
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::ofstream(soundDir.file(names[i] + ".ogg")).put('x');
      manifest += (i ? "," : "") + std::string("\"") + names[i] + "MC\": {\"kind\": \"sound\", \"file\": \"" +
                  names[i] + ".ogg\"}";
    }
    std::ofstream(soundDir.file("sounds.json")) << manifest + "}}";
    if (auto err = rt->library().loadPack(soundDir.str())) throw std::runtime_error(err->message);
    std::ifstream in(std::string(AMB_TEST_DATA) + "/ending_levels.json");
    const std::string levels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto err = rt->library().loadManifestText(levels, "ending_levels.json"))
      throw std::runtime_error(err->message);
    for (int n = 1; n <= 10; ++n)
      amb::ChapterRegistry::add(amb::ChapterRegistry::nameOf(n),
                                [](int level, amb::Main& stage, amb::Manager& world) -> amb::ChapterPtr {
                                  return rt::make<EndingChapter>(level, stage, world);
                                });
    amb::MainOptions o;
    o.testingMode = testingMode;
    o.saveDir = saveDir.str();
    o.classes = amb::ShellClasses::standIns();
    amb::installMenus(o.classes);
    amb::Manager::install(o.classes);
    main = std::make_unique<amb::Main>(std::move(o));
    main->continueUp();
    rt->ticks(30);
  }
  ~World() {
    main.reset();
    for (int n = 1; n <= 10; ++n) amb::ChapterRegistry::erase(amb::ChapterRegistry::nameOf(n));
    amb::Sounds::reset();
    rt.reset();
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Opens chapter n's screen at position `resume` (through Main's fade).
  amb::Manager& open(int chapter, int resume = 1) {
    if (!main->progressArray.get(5).isList()) main->progressArray.set(5, rt::Value::list(15, 1));
    main->progressArray.get(5).set(static_cast<std::size_t>(chapter), resume);
    main->openScreen(2, chapter);
    ticks(30);
    return manager();
  }
  amb::Manager* managerOrNull() { return dynamic_cast<amb::Manager*>(main->runningLevel()); }
  amb::Manager& manager() { return *managerOrNull(); }
  amb::ChapterBase* chapter() { return manager().wereld.get(); }
  amb::ObjectsClass& objects() { return *chapter()->objectClass; }
  rt::Clip* item(int num) { return manager().itemArray[static_cast<std::size_t>(num)].get(); }

  void ticks(int n) { rt->ticks(n); }
  void seconds(double s) { rt->ticks(static_cast<int>(s * 30 + 0.5)); }
  void go(int pos) {
    manager().moveRoom(pos);
    ticks(14);
  }
  void click(double x, double y) {
    rt->stage().pointerMove(x, y);
    rt->stage().pointerDown(x, y);
    rt->stage().pointerUp(x, y);
  }
  // Clicks the stage point of a display object's point (default its origin).
  void clickOn(const rt::DisplayObject* o, double dx = 0, double dy = 0) {
    rt::Point p = o->localToGlobal({dx, dy});
    click(p.x, p.y);
  }
  // Puts the pointer over a display object's point.
  void pointAt(const rt::DisplayObject* o, double dx = 0, double dy = 0) {
    rt::Point p = o->localToGlobal({dx, dy});
    rt->stage().pointerMove(p.x, p.y);
  }
  int plays(const std::string& name) const {
    int n = 0;
    for (const auto& e : sound->entries())
      if (std::filesystem::path(e.file).filename() == name + ".ogg") ++n;
    return n;
  }
  const rt::RecordingSoundOutput::Entry* last(const std::string& name) const {
    const rt::RecordingSoundOutput::Entry* found = nullptr;
    for (const auto& e : sound->entries())
      if (std::filesystem::path(e.file).filename() == name + ".ogg") found = &e;
    return found;
  }
  static std::string nameOf(const rt::ChannelPtr& ch) {
    if (!ch) return "";
    std::string sym = ch->symbol();
    return sym.size() > 2 ? sym.substr(0, sym.size() - 2) : sym;
  }
  double state(int pos, int item) {
    return manager().setItemArray.get(static_cast<std::size_t>(pos)).num(static_cast<std::size_t>(item));
  }
  rt::Value& progress() { return main->progressArray; }
  double status(int chapter) { return main->progressArray.get(12).num(static_cast<std::size_t>(chapter)); }
  int childCount(const std::string& name) {
    int n = 0;
    if (!manager().wereld) return 0;
    for (const rt::DisplayPtr& c : manager().wereld->children()) n += c->name == name;
    return n;
  }
};

inline rt::DisplayObject* kid(const rt::DisplayObject* o, const std::string& name) {
  auto* c = const_cast<rt::DisplayObject*>(o)->asContainer();
  return c ? c->getChildByName(name) : nullptr;
}
inline rt::Clip* kidClip(const rt::DisplayObject* o, const std::string& name) {
  rt::DisplayObject* k = kid(o, name);
  return k ? k->asClip() : nullptr;
}

}  // namespace endingtest
