#pragma once
// Pieces the menu screens and pop-ups share: binding a class to the pack
// symbol of its name, child look-ups, the set of buttons a screen wired,
// the pop-up base that carries a chapter number, and the social-button and
// hop rules of the pause and end screens.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "shell/Screen.h"

namespace amb {

class Main;
class MenuClass;

// Shows the pack symbol `symbol` in `clip` (its frames and children). A
// symbol the pack lacks leaves the clip empty and is traced.
void bindOwnSymbol(rt::Clip& clip, std::string_view symbol);
// The child of that name as a clip, or null.
rt::Clip* childClip(const rt::Container& parent, std::string_view name);

// The menu-kit buttons one screen or pop-up wired, so that its remove()
// can unwire them.
class ButtonSet {
public:
  // Hands every child `knop` + N, N from `from` to `to`, to the menu kit
  // under `menu`; invert(N) says whether its label is black.
  void wire(Main& main, rt::Container& parent, int from, int to, const std::string& menu,
            const std::function<bool(int)>& invert);
  void unwire(Main* main);

private:
  struct Entry {
    std::weak_ptr<rt::DisplayObject> button;
    int num;
    std::string menu;
  };
  std::vector<Entry> wired_;
};

// A screen of the menus: keeps Main (cleared by remove(), which every
// delayed step checks) and unwires its buttons when removed.
class MenuScreen : public Screen {
public:
  void remove() override;

protected:
  Main* main_ = nullptr;
  ButtonSet buttons_;
};

// A pop-up of the menus. levelNum is the chapter the restart and replay
// pop-ups ask about; the kit's actions read it from the button's parent.
class MenuPopup : public Popup {
public:
  int levelNum = -1;
  void remove() override;

protected:
  Main* main_ = nullptr;
  ButtonSet buttons_;
};

// The social buttons a language shows: hides two of 12, 16 and 17 and
// moves them 1000 units down (Chinese keeps 16, Russian 17, others 12).
void applySocialRule(rt::Container& screen, int languageNum);

// The rate button's hop: 15 units up in 0.1 s after `delay` seconds, then
// back with a bounce over 0.7 s. Guarded by `life`.
void hopRateButton(rt::DisplayObject& button, double delay, const rt::Liveness& life);

}  // namespace amb
