#pragma once
// A chapter of our own for the shared objects: the test chapters level_1 to
// level_10 of tests/data/ending_levels.json, built on the shared scene template
// (island map, well top, well, cube holder, fresco) with each chapter's
// memory scene, memory picture and memory owner. The chapter class routes
// the shared dispatch entries and set-ups to its ObjectsClass, as every
// chapter does; the memory owner opens the memory and then gives the black
// cube.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/chapter_world.h"
#include "engine/ChapterBase.h"
#include "engine/LoopClips.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "menus/Menus.h"
#include "platform/runtime.h"

namespace endingtest {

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
class World : public testcommon::ChapterWorld {
public:
  explicit World(bool testingMode = false, std::uint64_t seed = 7) : ChapterWorld(std::nullopt, seed) {
    loadShippedPack();
    loadSounds(soundNames());
    std::ifstream in(std::string(AMB_TEST_DATA) + "/ending_levels.json");
    const std::string levels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    loadManifest(levels, "ending_levels.json");
    registerChapters<EndingChapter>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    amb::MainOptions o;
    o.testingMode = testingMode;
    o.saveDir = saveDir.str();
    o.classes = amb::ShellClasses::standIns();
    amb::installMenus(o.classes);
    amb::Manager::install(o.classes);
    boot(std::move(o));
    start(30);
  }

  // Opens chapter n's screen at position `resume` (through Main's fade).
  amb::Manager& open(int chapter, int resume = 1) {
    setResume(chapter, resume);
    main->openScreen(2, chapter);
    ticks(30);
    return manager();
  }
  amb::ChapterBase* chapter() { return manager().wereld.get(); }
  amb::ObjectsClass& objects() { return *chapter()->objectClass; }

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
