/*
 * Builds the pause, language and end screens, which work through their constructors alone: bind
 * the symbol, wire the buttons, then adjust texts and visibility for the current language. Clicks
 * are left to the menu kit, and clean-up to MenuScreen. The pause and end screens share the
 * social-button rule and the hop of the rate button.
 */
#include "menus/pauseMenu.h"

#include "menus/MenuClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

pauseMenu::pauseMenu(int level, Main& main) {
  levelNum = level;
  main_ = &main;
  bindOwnSymbol(*this, "pauseMenu");
  buttons_.wire(main, *this, 0, 99, "pause", [](int n) { return n > 80; });
  // The notice shows only for language number 10.
  if (rt::DisplayObject* adult = getChildByName("adult")) adult->visible = main.languageNum == 10;
  if (MenuClass* kit = main.menuClass()) {
    kit->makeTxt(getChildByName("vlak1"), "like", "start", false);
    kit->makeTxt(getChildByName("vlak2"), "rate", "start", false);
  }
  applySocialRule(*this, main.languageNum);

  // One hop, to draw the eye: the rate button one time in two where it is
  // shown, else the social buttons one time in two.
  const double d = rt::random();
  rt::DisplayObject* rate = getChildByName("knop15");
  // The two conditions draw separately. With a rate button it hops half the time, the social
  // buttons a quarter, and nothing hops in the remaining quarter; without one, the social buttons
  // hop half the time.
  if (rt::random() < 0.5 && rate) {
    hopRateButton(*rate, d + 1, life);
  } else if (rt::random() < 0.5) {
    const char* names[3] = {"knop11", "knop12", "knop13"};
    for (int i = 0; i < 3; ++i) {
      rt::DisplayObject* b = getChildByName(names[i]);
      if (!b) continue;
      rt::TweenOptions o;
      // Each button starts 0.2 s after the one before: with d = 0.5 the delays are 1.5, 1.7 and
      // 1.9 s.
      o.delay = d + 1 + 0.2 * i;
      o.legs = 2;
      rt::runtime().tweens().to(b->self(), 0.2, {{rt::Prop::Y, -10, true}}, o);
    }
  }
}

languageMenu::languageMenu(int level, Main& main) {
  levelNum = level;
  main_ = &main;
  bindOwnSymbol(*this, "languageMenu");
  rt::DisplayObject* message = getChildByName("messageTxt");
  for (int n = 0; n <= 99; ++n) {
    // Wired one number at a time, so that the button's visibility can be read right after the kit
    // has had it.
    buttons_.wire(main, *this, n, n, "language", nullptr);
    // Numbers below 10 are wired but don't count as languages. One visible button from 10 up is
    // enough to hide the message.
    if (n < 10) continue;
    rt::DisplayObject* b = getChildByName("knop" + std::to_string(n));
    if (b && b->visible && message) message->visible = false;
  }
  // Nothing to offer: the game runs in English (the stored choice stays).
  if (message && message->visible) main.languageNum = 0;
}

endMenu::endMenu(int level, Main& main) {
  levelNum = level;
  main_ = &main;
  bindOwnSymbol(*this, "endMenu");
  // The level doubles as the frame number; 0 or less falls back to frame 1.
  gotoAndStop(level <= 0 ? 1 : level);
  buttons_.wire(main, *this, 0, 99, "end", [](int n) { return n > 80; });
  if (MenuClass* kit = main.menuClass()) {
    kit->makeTxt(getChildByName("vlak1"), "like", "end", false);
    kit->makeTxt(getChildByName("vlak2"), "rate", "end", false);
    kit->makeTxt(getChildByName("vlak3"), "end_txt_1", "end", false);
    kit->makeTxt(getChildByName("vlak5"), "end_txt_3", "end", false);
  }
  applySocialRule(*this, main.languageNum);
  // Unlike on the pause screen no chance is involved: if the button exists, it hops after 2 s.
  if (rt::DisplayObject* rate = getChildByName("knop15")) hopRateButton(*rate, 2, life);
}

}  // namespace amb
