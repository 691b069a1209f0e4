/*
 * Holds the steps that menu screens and pop-ups share from construction to removal. A constructor
 * binds its pack symbol first, because the child look-ups and the wiring after it can find only
 * what the symbol brought in. ButtonSet records the buttons it hands to the menu kit, and remove()
 * gives them back from that record before it drops Main and goes on to the shell's base class.
 */
#include "menus/MenuParts.h"

#include "menus/MenuClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

void bindOwnSymbol(rt::Clip& clip, std::string_view symbol) {
  // The name is set before the look-up, so the clip carries it even when the pack lacks the
  // symbol.
  clip.name = std::string(symbol);
  if (auto sym = rt::runtime().library().clip(symbol)) {
    clip.bindSymbol(std::move(sym));
  } else {
    rt::trace(std::string(symbol) + " symbol not found");
  }
}

rt::Clip* childClip(const rt::Container& parent, std::string_view name) {
  rt::DisplayObject* o = parent.getChildByName(name);
  return o ? o->asClip() : nullptr;
}

void ButtonSet::wire(Main& main, rt::Container& parent, int from, int to, const std::string& menu,
                     const std::function<bool(int)>& invert) {
  MenuClass* kit = main.menuClass();
  if (!kit) return;
  // Both ends count, and numbers without a child are skipped, so callers can pass a wide range
  // such as 0 to 99.
  for (int n = from; n <= to; ++n) {
    rt::Clip* b = childClip(parent, "knop" + std::to_string(n));
    if (!b) continue;
    // The weak pointer keeps the record from holding a button alive; number and menu are stored
    // because destroyButton takes them again.
    wired_.push_back({b->self(), n, menu});
    kit->makeButton(b, n, menu, invert ? invert(n) : false);
  }
}

void ButtonSet::unwire(Main* main) {
  MenuClass* kit = main ? main->menuClass() : nullptr;
  for (const Entry& e : wired_) {
    auto b = e.button.lock();
    if (b && kit && b->asClip()) kit->destroyButton(b->asClip(), e.num, e.menu);
  }
  // Cleared even when there was no kit to call, so a second unwire does nothing.
  wired_.clear();
}

void MenuScreen::remove() {
  // Must run before main_ is cleared, since the kit is reached through it.
  buttons_.unwire(main_);
  main_ = nullptr;
  Screen::remove();
}

void MenuPopup::remove() {
  buttons_.unwire(main_);
  main_ = nullptr;
  Popup::remove();
}

void applySocialRule(rt::Container& screen, int languageNum) {
  const char* hide[2];
  if (languageNum == 2) {
    hide[0] = "knop17";
    hide[1] = "knop12";
  } else if (languageNum == 5) {
    hide[0] = "knop16";
    hide[1] = "knop12";
  } else {
    hide[0] = "knop16";
    hide[1] = "knop17";
  }
  for (const char* n : hide) {
    if (rt::DisplayObject* b = screen.getChildByName(n)) {
      b->visible = false;
      // The shift is relative: a second call on the same screen would move the buttons another
      // 1000.
      b->y += 1000;
    }
  }
}

void hopRateButton(rt::DisplayObject& button, double delay, const rt::Liveness& life) {
  auto& tw = rt::runtime().tweens();
  std::weak_ptr<rt::DisplayObject> weak = button.self();
  rt::TweenOptions up;
  up.delay = delay;
  // The way down starts only when the way up is complete, and -15 and +15 cancel out, so the
  // button ends where it began.
  up.onComplete = life.guard([weak] {
    if (auto b = weak.lock()) {
      rt::TweenOptions down;
      down.ease = rt::Ease::BounceOut;
      rt::runtime().tweens().to(b, 0.7, {{rt::Prop::Y, 15, true}}, down);
    }
  });
  tw.to(button.self(), 0.1, {{rt::Prop::Y, -15, true}}, up);
}

}  // namespace amb
