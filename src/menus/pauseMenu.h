#pragma once
// The pause screen (screen 3): the game's settings and ways out. It holds
// the chapter it was opened for; Continue returns there.

#include "menus/MenuParts.h"

namespace amb {

class pauseMenu : public MenuScreen {
public:
  pauseMenu(int levelNum, Main& main);
};

// The language screen (screen 8): one button per language the loaded
// translations offer, or a message when none can be offered.
class languageMenu : public MenuScreen {
public:
  languageMenu(int levelNum, Main& main);
};

// The end screen (screen 9), after the tenth chapter.
class endMenu : public MenuScreen {
public:
  endMenu(int levelNum, Main& main);
};

}  // namespace amb
