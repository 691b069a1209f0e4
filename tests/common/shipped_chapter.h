#pragma once
// The shipped game with one chapter running on the Manager: a runtime with
// fake services and the shipped pack, Main with the real chapter screen and
// every chapter class, and helpers to click an item (or one of its children)
// the way a player does, through the chapter screen's press and release.
// A chapter's test world is this with its number.

#include <sstream>
#include <stdexcept>
#include <string>

#include "chapters/Chapters.h"
#include "common/chapter_world.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace testcommon {

class ShippedChapter : public ChapterWorld {
public:
  explicit ShippedChapter(int chapterNum, bool testingMode = false, int languageNum = 0) : chapterNum_(chapterNum) {
    loadShippedPack();
    amb::MainOptions o;
    o.testingMode = testingMode;
    amb::Manager::install(o.classes);
    amb::installChapters();
    boot(std::move(o));
    start(20);
    main->languageNum = languageNum;
  }

  // Opens the chapter at a scene and lets it fade in.
  amb::Manager& open(int resume = 1) {
    setResume(chapterNum_, resume);
    return openNow(chapterNum_);
  }
  amb::ChapterBase& chapter() { return *manager().wereld; }
  int pos() { return manager().currentPos; }

  // An item, or a dotted path of children below it.
  rt::DisplayObject* find(int n, const std::string& path = "") {
    rt::DisplayObject* o = item(n);
    std::stringstream ss(path);
    std::string part;
    while (o && !path.empty() && std::getline(ss, part, '.')) {
      rt::Container* c = o->asContainer();
      o = c ? c->getChildByName(part) : nullptr;
    }
    return o;
  }
  rt::Clip* clip(int n, const std::string& path = "") {
    rt::DisplayObject* o = find(n, path);
    return o ? o->asClip() : nullptr;
  }
  rt::Point centre(int n, const std::string& path = "") {
    rt::DisplayObject* o = find(n, path);
    if (!o) throw std::runtime_error("no " + std::to_string(n) + " " + path);
    const rt::Rect b = o->boundsIn(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  // A point of the stage where the object's shapes take a press: its centre
  // when that hits, else the hitting point nearest to it (an item whose
  // children stand apart can have a hole at its centre).
  rt::Point hitPoint(int n, const std::string& path = "") {
    rt::DisplayObject* o = find(n, path);
    const rt::Point c = centre(n, path);
    if (o->hitTestPoint(c.x, c.y)) return c;
    const rt::Rect b = o->boundsIn(nullptr);
    rt::Point best = c;
    double bestD = -1;
    for (double y = b.y + 1; y < b.y + b.height; y += 3)
      for (double x = b.x + 1; x < b.x + b.width; x += 3) {
        const double d = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
        if ((bestD < 0 || d < bestD) && o->hitTestPoint(x, y)) {
          best = {x, y};
          bestD = d;
        }
      }
    return best;
  }

  void press(double x, double y) {
    rt->stage().pointerMove(x, y);
    rt->stage().pointerDown(x, y);
  }
  void release(double x, double y) {
    rt->stage().pointerMove(x, y);
    rt->stage().pointerUp(x, y);
  }
  // A click on an item or one of its children, then a tick.
  void click(int n, const std::string& path = "") {
    const rt::Point p = hitPoint(n, path);
    press(p.x, p.y);
    release(p.x, p.y);
    ticks(1);
  }
  // A drag of a child from its centre by (dx, dy), held for `hold` ticks.
  void drag(int n, const std::string& path, double dx, double dy, int hold = 20) {
    const rt::Point p = centre(n, path);
    press(p.x, p.y);
    for (int i = 1; i <= hold; ++i) {
      rt->stage().pointerMove(p.x + dx * i / hold, p.y + dy * i / hold);
      ticks(1);
    }
    ticks(10);
    release(p.x + dx, p.y + dy);
    ticks(1);
  }

  // Fills every free inventory slot with `itemNum`.
  void fillInventory(int itemNum) {
    while (manager().setInventory(itemNum, true)) {
    }
  }
  // Gives an inventory item and selects it in the panel.
  void hold(int itemNum) {
    amb::Manager& m = manager();
    int slot = -1;
    for (int r = 1; r <= 18 && slot < 0; ++r)
      if (m.inventNumArray.integer(static_cast<std::size_t>(r)) == itemNum) slot = r;
    if (slot < 0) {
      m.setInventory(itemNum, true);
      for (int r = 1; r <= 18 && slot < 0; ++r)
        if (m.inventNumArray.integer(static_cast<std::size_t>(r)) == itemNum) slot = r;
    }
    if (m.selectedNum == itemNum) return;
    const rt::Point p = m.inventVakjesArray[static_cast<std::size_t>(slot)]->localToGlobal({22, 0});
    press(p.x, p.y);
    release(p.x, p.y);
    ticks(1);
  }
  bool has(int itemNum) {
    for (int r = 1; r <= 18; ++r)
      if (manager().inventNumArray.integer(static_cast<std::size_t>(r)) == itemNum) return true;
    return false;
  }
  int count(int itemNum) {
    int n = 0;
    for (int r = 1; r <= 18; ++r)
      if (manager().inventNumArray.integer(static_cast<std::size_t>(r)) == itemNum) ++n;
    return n;
  }

  double info(int row, int slot) {
    return manager().worldInfoArray.get(static_cast<std::size_t>(row)).num(static_cast<std::size_t>(slot));
  }
  void setInfo(int row, int slot, double v) {
    manager().worldInfoArray.listAt(static_cast<std::size_t>(row)).set(static_cast<std::size_t>(slot), v);
  }
  bool won(int achievement) { return main->progressArray.get(11).integer(static_cast<std::size_t>(achievement)) == 1; }
  const std::string& words() { return main->talkingWords(); }

private:
  int chapterNum_;
};

}  // namespace testcommon
