#pragma once
// The start screen (screen 0): the play button `knop` continues the game
// where it stands; `knop3` is a menu-kit button (the other-games pop-up).

#include "menus/MenuParts.h"

namespace amb {

class startMenu : public MenuScreen {
public:
  startMenu(int levelNum, Main& main);
  void remove() override;
  // Play: the chapter select once the last-opened chapter is finished, the
  // opening cutscene before any chapter was opened, else that chapter.
  void startNu();

private:
  rt::ListenerId playListener_ = 0;
  std::weak_ptr<rt::DisplayObject> play_;
};

}  // namespace amb
