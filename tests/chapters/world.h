#pragma once
// The shipped game with chapter 1 running on the Manager: a runtime with fake
// services and the shipped pack, Main with the real chapter screen and the
// chapter classes, and helpers to click an item (or one of its children) the
// way a player does, through the chapter screen's press and release.

#include <atomic>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "chapters/Chapters.h"
#include "chapters/level_1/level_1.h"
#include "engine/Manager.h"
#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace ch1test {

class World {
public:
  std::shared_ptr<rt::FakeSystemService> system = std::make_shared<rt::FakeSystemService>();
  std::shared_ptr<rt::RecordingSoundOutput> sound = std::make_shared<rt::RecordingSoundOutput>();
  std::unique_ptr<rt::Runtime> rt;
  std::unique_ptr<amb::Main> main;

  explicit World(bool testingMode = false, int languageNum = 0) {
    rt::Services s;
    s.system = system;
    s.sound = sound;
    rt = std::make_unique<rt::Runtime>(s);
    if (auto err = rt->library().loadPack(AMB_ASSETS_DIR)) throw std::runtime_error(err->message);
    amb::MainOptions o;
    o.testingMode = testingMode;
    amb::Manager::install(o.classes);
    amb::installChapters();
    main = std::make_unique<amb::Main>(std::move(o));
    main->continueUp();
    rt->ticks(20);
    main->languageNum = languageNum;
  }
  ~World() {
    main.reset();
    amb::Sounds::reset();
    rt.reset();
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Opens chapter 1 at a scene and lets it fade in.
  amb::Manager& open(int resume = 1) {
    if (!main->progressArray.get(5).isList()) main->progressArray.set(5, rt::Value::list(15, 1));
    main->progressArray.get(5).set(1, resume);
    rt->stage().pointerMove(400, 240);
    main->openScreenNow(2, 1);
    ticks(20);
    return manager();
  }
  amb::Manager& manager() { return *dynamic_cast<amb::Manager*>(main->runningLevel()); }
  amb::ChapterBase& chapter() { return *manager().wereld; }
  int pos() { return manager().currentPos; }

  void ticks(int n) { rt->ticks(n); }
  // A scene move with its two fades.
  void go(int p) {
    manager().moveRoom(p);
    ticks(14);
  }

  rt::Clip* item(int n) { return manager().itemArray[static_cast<std::size_t>(n)].get(); }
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
    const rt::Point p = centre(n, path);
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
  double state(int p, int n) {
    return manager().setItemArray.get(static_cast<std::size_t>(p)).num(static_cast<std::size_t>(n));
  }
  void setState(int p, int n, double v) {
    main->levelsArray.get(1).listAt(static_cast<std::size_t>(p)).set(static_cast<std::size_t>(n), v);
  }
  bool won(int achievement) { return main->progressArray.get(11).integer(static_cast<std::size_t>(achievement)) == 1; }
  const std::string& words() { return main->talkingWords(); }
};

}  // namespace ch1test
