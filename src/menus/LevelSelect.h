#pragma once
// The chapter select (screen 1): one tile `k1` to `k10` per chapter opened
// so far, an arrow `pijl` on the chapter in its first play; a finished
// chapter goes through the replay pop-up first.

#include "menus/MenuParts.h"

namespace amb {

class LevelSelect : public MenuScreen {
public:
  LevelSelect(int levelNum, Main& main, int zoom = 0);
  // Whether the clip's shape holds Main's pointer position (visibility not
  // considered); a missing clip answers false and is traced.
  bool clickedOn(const rt::DisplayObject* clip) const;
  // The release on the screen: the first tile under the pointer acts.
  void stageUp();

private:
  rt::ListenerId down_ = 0, up_ = 0;
};

}  // namespace amb
