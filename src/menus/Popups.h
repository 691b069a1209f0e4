#pragma once
// The pop-ups of Main's pop-up table. Each is the pack clip of its name,
// placed by Main at x 400; its buttons are menu-kit buttons except the
// link buttons of the credits and other-games pop-ups.

#include <array>

#include "menus/MenuParts.h"

namespace amb {

// Pop-up 1: restart the chapter levelNum?
class resetMenu : public MenuPopup {
public:
  resetMenu(Main& main, int levelNum);
};

// Pop-up 2: reset everything? (the second argument is ignored)
class reset2Menu : public MenuPopup {
public:
  reset2Menu(Main& main, int levelNum = -1);
};

// Pop-up 6: thanks to the translators; its continue is the credits' one.
class transMenu : public MenuPopup {
public:
  explicit transMenu(Main& main);
};

// Pop-up 7: replay the finished chapter levelNum?
class replayMenu : public MenuPopup {
public:
  replayMenu(Main& main, int levelNum);
};

// Pop-up 13: the detail of achievement num.
class achPopup : public MenuPopup {
public:
  achPopup(Main& main, int num);
  int num;
};

// Pop-up 16: the maker's other games.
class velmoorMenu : public MenuPopup {
public:
  explicit velmoorMenu(Main& main);
  void remove() override;
  // Opens row `row` of the link table for this platform.
  void openOther(int row);

private:
  std::vector<std::pair<std::weak_ptr<rt::DisplayObject>, rt::ListenerId>> links_;
};

// Pop-up 19: the instructions, frame 1 desktop, 2 Android, 3 iOS.
class helpMenu : public MenuPopup {
public:
  helpMenu(int frame, Main& main);
};

// Pop-up 20: the credits, with the credited people's pages.
class infoMenu : public MenuPopup {
public:
  infoMenu(int frame, Main& main);
  void remove() override;
  void clickTirr();
  void clickUlvan();
  void clickPemmet();

private:
  void openCredit(int i);
  std::vector<std::pair<std::weak_ptr<rt::DisplayObject>, rt::ListenerId>> links_;
};

}  // namespace amb
