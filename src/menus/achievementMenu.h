#pragma once
// The achievements screen (screen 7): fifty tiles, one column per chapter;
// a won tile opens the achievement detail pop-up; the bonus button shows
// once all fifty are won.

#include "menus/MenuParts.h"

namespace amb {

class achievementMenu : public MenuScreen {
public:
  achievementMenu(int levelNum, Main& main);
  // The tile of achievement r (0 to 49), or null.
  rt::Clip* tile(int r) const;
  void clickKnop(rt::DisplayObject& tile);
  void clickBonus();

private:
  std::vector<std::weak_ptr<rt::DisplayObject>> tiles_;
};

}  // namespace amb
