/*
 * Drives a real Main over fake services and keeps a log of what it does, so that tests can check
 * both the events and their order. options() hands Main the factories from probes(), and the
 * screens and pop-ups they build write to the one log that the fixture also holds. Entries are
 * plain strings such as "build 2 6" or "remove popup 1", which count() and indexOf() match
 * exactly. m must be set, by boot(), play() or the test itself, before go(), screen() or popup()
 * is used, since these dereference it.
 */
#pragma once
// A Main over a runtime with fake services, whose screens and pop-ups are
// probes that log what the host does to them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/storage.h"
#include "shell/Main.h"
#include "shell/Screen.h"
#include "shell/Sounds.h"

namespace shelltest {

using Log = std::shared_ptr<std::vector<std::string>>;

class ProbeScreen : public amb::Screen {
public:
  ProbeScreen(Log log, int number, int argument, bool chapter) : log_(std::move(log)), number_(number), chapter_(chapter) {
    levelNum = argument;
    name = "screen " + std::to_string(number);
    // Something to draw and hit: the whole stage.
    auto s = rt::make<rt::Shape>();
    rt::ShapePrim r;
    r.pts = {{0, 0}, {800, 480}};
    r.fill = 0xFF202020;
    s->prims.push_back(r);
    addChild(s);
  }
  void update() override { ++updates; }
  // Logged before the base class takes the screen off, so the entry precedes anything that the
  // base call sets off.
  void remove() override {
    log_->push_back("remove " + std::to_string(number_));
    Screen::remove();
  }
  bool isChapterScreen() const override { return chapter_; }
  void saveGame() override { log_->push_back("saveGame " + std::to_string(number_)); }
  void clickBack() override { log_->push_back("clickBack"); }
  int updates = 0;
  int number() const { return number_; }

private:
  Log log_;
  int number_;
  bool chapter_;
};

class ProbePopup : public amb::Popup {
public:
  ProbePopup(Log log, int number, int argument) : log_(std::move(log)), number_(number), argument_(argument) {
    name = "popup " + std::to_string(number);
    auto s = rt::make<rt::Shape>();
    rt::ShapePrim r;
    r.pts = {{-200, -120}, {400, 240}};
    r.fill = 0xFF303030;
    s->prims.push_back(r);
    addChild(s);
  }
  void remove() override {
    log_->push_back("remove popup " + std::to_string(number_));
    Popup::remove();
  }
  int number() const { return number_; }
  int argument() const { return argument_; }

private:
  Log log_;
  int number_;
  int argument_;
};

class Host : public ::testing::Test {
protected:
  static constexpr int kFade = 13;  // ticks of a 0.4 s fade, and one to spare

  World w;
  TempDir saves;
  Log log = std::make_shared<std::vector<std::string>>();
  std::unique_ptr<amb::Main> m;
  // Called inside a factory just before the screen is built.
  std::function<void(int number, int argument)> onBuild;

  // The factories capture this fixture, so a Main built from them must not outlive it.
  amb::ShellClasses probes() {
    amb::ShellClasses c;
    // Number 2 is absent because chapters come from the separate chapter factory below; 4 is
    // absent too, and host_test.cpp uses it as a number without an entry.
    for (int n : {0, 1, 3, 5, 7, 8, 9, 99}) {
      c.screens[n] = [this, n](amb::Main&, int arg) -> amb::ScreenPtr {
        if (onBuild) onBuild(n, arg);
        log->push_back("build " + std::to_string(n) + " " + std::to_string(arg));
        return rt::make<ProbeScreen>(log, n, arg, false);
      };
    }
    c.chapter = [this](amb::Main&, int n, rt::Value, rt::Value, rt::Value) -> amb::ScreenPtr {
      if (onBuild) onBuild(2, n);
      log->push_back("build 2 " + std::to_string(n));
      return rt::make<ProbeScreen>(log, 2, n, true);
    };
    for (int n : {1, 2, 6, 7, 13, 16, 19, 20}) {
      c.popups[n] = [this, n](amb::Main&, int arg) -> amb::PopupPtr {
        log->push_back("popup " + std::to_string(n) + " " + std::to_string(arg));
        return rt::make<ProbePopup>(log, n, arg);
      };
    }
    return c;
  }

  amb::MainOptions options(int code = 0) {
    amb::MainOptions o;
    o.onMobile = code;
    o.saveDir = saves.str();
    o.classes = probes();
    return o;
  }

  void ticks(int n) { w.rt->ticks(n); }
  void boot(int code = 0) { m = std::make_unique<amb::Main>(options(code)); }
  // Boots, presses continue and waits until the first screen is in and the
  // start-up layer has faded out.
  void play(int code = 0) {
    // A Main that already exists is kept, and code is then ignored; this lets a test install its
    // own options first.
    if (!m) boot(code);
    m->continueUp();
    ticks(kFade);
    ticks(kFade);
  }
  // A screen change through the fade, to its end.
  void go(int number, int argument = -1) {
    // The first wait covers the fade-in and the swap, the second the fade-out, after which
    // requests are taken again.
    m->openScreen(number, argument);
    ticks(kFade);
    ticks(kFade);
  }
  ProbeScreen* screen() const { return dynamic_cast<ProbeScreen*>(m->runningLevel()); }
  ProbePopup* popup() const { return dynamic_cast<ProbePopup*>(m->runningMenu()); }
  int count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : *log) n += e == entry;
    return n;
  }
  int indexOf(const std::string& entry) const {
    for (std::size_t i = 0; i < log->size(); ++i)
      if ((*log)[i] == entry) return static_cast<int>(i);
    // A missing entry gives -1, which compares as earlier than any found index, so check for it
    // before comparing order.
    return -1;
  }
  std::string savePath(int code = 0) const { return saves.file(code == 0 ? "saveGame.sav" : "Ambrelle"); }
  void click(double x, double y) {
    w.rt->queuePointerDown(x, y);
    w.rt->queuePointerUp(x, y);
    ticks(1);
  }
  // Takes Main down while the log, onBuild and the runtime still exist; by member order alone,
  // onBuild would go before it.
  void TearDown() override { m.reset(); }
};

}  // namespace shelltest
