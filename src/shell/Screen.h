#pragma once
// The screen and pop-up protocols of the application host, and the table of
// classes the host builds its screens, pop-ups and menu kit from.
//
// Main never names a concrete screen class: it asks ShellClasses for the
// factory registered under a screen or pop-up number. The shell registers
// stand-ins for every number; the menus and the scene engine replace them
// with their real classes before Main is created:
//
//   amb::ShellClasses classes = amb::ShellClasses::standIns();
//   classes.screens[0] = [](amb::Main& m, int arg) { return rt::make<startMenu>(arg, m); };
//   classes.chapter = [](amb::Main& m, int n, rt::Value items, rt::Value states, rt::Value invent) {...};
//   amb::MainOptions opts; opts.classes = classes;
//   amb::Main main(opts);

#include <functional>
#include <map>
#include <memory>

#include "platform/display.h"
#include "platform/liveness.h"
#include "platform/value.h"

namespace amb {

class Main;
class MenuClass;  // the button and text factory (src/menus)

// A screen: the one object Main runs at a time (start screen, chapter select,
// the chapter screen, pause, cutscene, achievements, language, end, notice).
// It is a clip: Main adds it to its display below everything else.
class Screen : public rt::Clip {
public:
  // Called once per frame tick while this is the running screen.
  virtual void update() {}
  // Called when another screen replaces this one, only while it is on the
  // display. Drops its listeners, ends its liveness (so its delayed steps do
  // nothing from now on) and takes itself off Main's display. Overrides
  // must call Screen::remove().
  virtual void remove();

  // The chapter number the screen was opened with (-1 when none). Main reads
  // it from the chapter screen (menu button) and the pause screen (back key).
  int levelNum = -1;

  // --- Chapter-screen extras (the Manager overrides them) ---
  // Whether this is the chapter screen.
  virtual bool isChapterScreen() const { return false; }
  // Hands the chapter's tables to the record (Main::saveGame).
  virtual void saveGame() {}
  // Back one scene, as the back arrow does (the device back key).
  virtual void clickBack() {}
  // The chapter screen's press flag; Main clears it when the talking bar is
  // released.
  bool mouseDown = false;

  // The owner token of this screen's delayed steps: guard every callback
  // with life.guard(...). remove() ends it.
  rt::Liveness life;
};

// A pop-up: at most one runs at a time, over the screen, under the border.
// Main places it, slides it in and out and takes it off the display.
class Popup : public rt::Clip {
public:
  // Drops the pop-up's listeners and buttons and ends its liveness. Main
  // takes it off the display itself. Overrides must call Popup::remove().
  virtual void remove();
  // The chapter number of the restart and replay pop-ups (-1 when none).
  int levelNum = -1;
  rt::Liveness life;
};

using ScreenPtr = std::shared_ptr<Screen>;
using PopupPtr = std::shared_ptr<Popup>;

struct ShellClasses {
  // Builds screen `number` with the argument of openScreen (-1: none).
  using ScreenFactory = std::function<ScreenPtr(Main&, int argument)>;
  // Builds the chapter screen (screen 2) for chapter n with the record's own
  // tables of that chapter (shared, not copied).
  using ChapterFactory =
      std::function<ScreenPtr(Main&, int chapter, rt::Value itemStates, rt::Value chapterStates, rt::Value inventory)>;
  // Builds pop-up `number` with the argument of openMenu (-1: none). For the
  // instructions pop-up (19) the argument is the frame to show (platform
  // code + 1, 1 for codes below 0).
  using PopupFactory = std::function<PopupPtr(Main&, int argument)>;
  using MenuClassFactory = std::function<std::shared_ptr<MenuClass>(Main&)>;

  // Screens 0, 1, 3, 5, 7, 8, 9 and 99. A number without a factory shows no
  // screen.
  std::map<int, ScreenFactory> screens;
  ChapterFactory chapter;
  // Pop-ups 1, 2, 6, 7, 13, 16, 19 and 20. A number without a factory opens
  // pop-up 1 (restart chapter).
  std::map<int, PopupFactory> popups;
  // Creates the one MenuClass while Main is constructed; none: no menu kit.
  MenuClassFactory menuClass;

  // Stand-ins for every screen and pop-up number: plain captioned clips that
  // keep the protocols (levelNum, remove, the chapter-screen extras).
  static ShellClasses standIns();
};

}  // namespace amb
