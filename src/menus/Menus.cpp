/*
 * Fills the shell's tables with factories for the menu kit, the screens and the pop-ups. The index
 * is the number that Main's openScreen or openMenu is called with, and the int is that call's
 * argument, handed on to the constructor. The lambdas capture nothing and build a new object per
 * call, so the tables hold no menu state.
 */
#include "menus/Menus.h"

#include "menus/LevelSelect.h"
#include "menus/MenuClass.h"
#include "menus/Popups.h"
#include "menus/achievementMenu.h"
#include "menus/introScene.h"
#include "menus/pauseMenu.h"
#include "menus/startMenu.h"
#include "shell/Main.h"

namespace amb {

void installMenus(ShellClasses& c) {
  c.menuClass = [](Main& m) { return std::make_shared<MenuClass>(m); };
  c.screens[0] = [](Main& m, int a) -> ScreenPtr { return rt::make<startMenu>(a, m); };
  c.screens[1] = [](Main& m, int a) -> ScreenPtr { return rt::make<LevelSelect>(a, m); };
  // Index 2, which startMenu and introScene open for a chapter, is not assigned here and keeps the
  // entry it had.
  c.screens[3] = [](Main& m, int a) -> ScreenPtr { return rt::make<pauseMenu>(a, m); };
  c.screens[5] = [](Main& m, int a) -> ScreenPtr { return rt::make<introScene>(a, m); };
  c.screens[7] = [](Main& m, int a) -> ScreenPtr { return rt::make<achievementMenu>(a, m); };
  c.screens[8] = [](Main& m, int a) -> ScreenPtr { return rt::make<languageMenu>(a, m); };
  c.screens[9] = [](Main& m, int a) -> ScreenPtr { return rt::make<endMenu>(a, m); };
  // The constructor takes Main alone, so the argument is dropped, as for pop-ups 6 and 16.
  c.screens[99] = [](Main& m, int) -> ScreenPtr { return rt::make<adultScreen>(m); };
  c.popups[1] = [](Main& m, int a) -> PopupPtr { return rt::make<resetMenu>(m, a); };
  c.popups[2] = [](Main& m, int a) -> PopupPtr { return rt::make<reset2Menu>(m, a); };
  c.popups[6] = [](Main& m, int) -> PopupPtr { return rt::make<transMenu>(m); };
  c.popups[7] = [](Main& m, int a) -> PopupPtr { return rt::make<replayMenu>(m, a); };
  c.popups[13] = [](Main& m, int a) -> PopupPtr { return rt::make<achPopup>(m, a); };
  c.popups[16] = [](Main& m, int) -> PopupPtr { return rt::make<velmoorMenu>(m); };
  // For help and credits the int is the frame to show, and these constructors take it before Main,
  // unlike the other pop-ups.
  c.popups[19] = [](Main& m, int a) -> PopupPtr { return rt::make<helpMenu>(a, m); };
  c.popups[20] = [](Main& m, int a) -> PopupPtr { return rt::make<infoMenu>(a, m); };
}

}  // namespace amb
