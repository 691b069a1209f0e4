// The altar room's five safes (close-ups 31 to 35, views 51 to 55). Each lock
// unlocks the safe, the next release opens the door, the one after gives the
// mask (safe n: item 30 + n) and marks the safe done, which lights a lamp of
// the cube hatch. Safes 2 and 5 keep their lights in rows 32 and 35; the
// progress of safes 1, 3 and 4 lasts one visit, on the safe clip.

#include "chapters/level_10/level_10.h"
#include "engine/Manager.h"

namespace amb {

namespace {

constexpr std::array<int, 11> kSafe1Code = {0, 1, 2, 1, 2, 2, 1, 1, 1, 1, 1};

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

void press(rt::Clip* button) {
  if (button) button->play();
}

}  // namespace

void level_10::makeAltaar(rt::Clip* it) {
  for (int n = 0; n <= 9; ++n)
    if (rt::Clip* k = kid(it, numbered("kluis", n))) k->gotoAndStop(1);
}

bool level_10::takeMask(rt::Clip* it, int n) {
  if (!give(30 + n)) return false;
  setFrame(it, 10);
  setMasker(n);
  return true;
}

// The two releases after a lock gave way (frame `unlocked`): the first opens
// the door (frame `open`), the second gives the mask. True when it was one.
bool level_10::openSafe(rt::Clip* it, int n, int unlocked, int open) {
  const int f = it->currentFrame();
  if (f == unlocked) {
    setFrame(it, open);
    sound("unlock2", 0.5);
    return true;
  }
  if (f == open) {
    takeMask(it, n);
    return true;
  }
  return false;
}

// --- Safe 1: two buttons, a sequence of ten ---

void level_10::makeKluis1(rt::Clip* it) {
  for (int n = 0; n <= 14; ++n)
    if (rt::Clip* p = kid(it, numbered("p", n))) p->gotoAndStop(2);
}

void level_10::clickKluis1(rt::Clip* it, int, bool) {
  if (openSafe(it, 1, 2, 3) || it->currentFrame() != 1) return;
  int entry = 0;
  if (clickedOn(kid(it, "knop1"))) entry = 1;
  else if (clickedOn(kid(it, "knop2"))) entry = 2;
  if (entry == 0) return;
  press(kid(it, numbered("knop", entry)));
  sound("wood", 0.5);
  const int s = it->hasVar("step") ? it->var("step").integer() : 1;
  if (entry == kSafe1Code[static_cast<std::size_t>(s)]) {
    if (rt::Clip* p = kid(it, numbered("p", s))) p->gotoAndStop(1);
    if (s == 10) {
      setFrame(it, 2);
      sound("unlock", 0.5);
    } else {
      it->setVar("step", s + 1);
    }
  } else {
    sound("error", 0.5);
    it->setVar("step", 1);
    makeKluis1(it);
  }
}

// --- Safe 2: a hidden cursor over six lights ---

// The ten switches `prefix`0 to 9 show frame 2 where their slot of `row` is
// set; the first time every switch stands set, the safe opens (frame 2, recorded).
void level_10::showSwitches(rt::Clip* it, const char* prefix, int row) {
  bool all = true;
  for (int n = 0; n <= 9; ++n)
    if (rt::Clip* c = kid(it, numbered(prefix, n))) {
      c->gotoAndStop(info(row, n) != 0 ? 2 : 1);
      if (c->currentFrame() != 2) all = false;
    }
  if (all && it->currentFrame() == 1) {
    setFrame(it, 2);
    thisWorld->makeOverlay("flare");
    sound("unlock", 0.5);
  }
}

void level_10::makeKluis2(rt::Clip* it) {
  showSwitches(it, "c", kSafe2Row);
}

void level_10::clickKluis2(rt::Clip* it, int, bool) {
  if (openSafe(it, 2, 2, 3)) return;
  const int f = it->currentFrame();
  if (f == 1 && clickedOn(kid(it, "knop1"))) {
    if (it->hasVar("cursor")) {
      const int c = it->var("cursor").integer();
      if (rt::Clip* light = kid(it, numbered("c", c)))
        setInfo(kSafe2Row, c, light->currentFrame() == 1 ? 1 : 0);
    }
    makeKluis2(it);
    press(kid(it, "knop1"));
    sound("pickup", 0.5);
    it->clearVar("cursor");
  } else if (f == 1 && clickedOn(kid(it, "knop2"))) {
    const int c = it->hasVar("cursor") ? it->var("cursor").integer() : -1;
    it->setVar("cursor", c < 0 || c >= 5 ? 0 : c + 1);
    press(kid(it, "knop2"));
    sound("wood", 0.5);
  }
}

// --- Safe 3: nine buttons in order ---

void level_10::makeKluis3(rt::Clip* it) {
  for (int n = 0; n <= 9; ++n)
    if (rt::Clip* c = kid(it, numbered("c", n))) {
      c->gotoAndStop(1);
      if (rt::Clip* b = kid(c, "binnen")) b->gotoAndStop(n);
    }
}

void level_10::clickKluis3(rt::Clip* it, int, bool) {
  if (openSafe(it, 3, 2, 3) || it->currentFrame() != 1) return;
  if (!it->hasVar("expected")) it->setVar("expected", 1);
  for (int n = 0; n <= 9; ++n) {
    rt::Clip* c = kid(it, numbered("c", n));
    if (!c || !clickedOn(c)) continue;
    const int expected = it->var("expected").integer();
    if (n == expected) {
      sound("wood", 0.5);
      c->gotoAndStop(2);
      it->setVar("expected", expected + 1);
      if (expected + 1 == 10) {
        thisWorld->makeOverlay("flare");
        setFrame(it, 2);
        sound("unlock", 0.5);
        return;
      }
    } else {
      for (int m = 0; m <= 9; ++m)
        if (rt::Clip* b = kid(it, numbered("c", m))) b->gotoAndStop(1);
      it->setVar("expected", 1);
      sound("error", 0.5);
      sound("pickup", 0.5);
      return;
    }
  }
}

// --- Safe 4: a dial swung past sixteen pins in a fixed order ---

void level_10::clickKluis4(rt::Clip* it, int, bool up) {
  const int f = it->currentFrame();
  if (up) {
    draaiThing.reset();
    openSafe(it, 4, 3, 4);
    return;
  }
  if (f >= 3) return;
  if (!it->hasVar("count")) it->setVar("count", 0);
  if (rt::Clip* disc = kid(it, "schijf")) startTurn(disc->self());
}

void level_10::updateDraaiKluis(rt::Clip* it) {
  rt::Clip* disc = kid(it, "schijf");
  if (!draaiThing || !disc || draaiThing.get() != disc || it->currentFrame() >= 3) return;
  const int band = pinBand(disc->rotation());
  for (int n = 1; n <= 16; ++n) {
    rt::Clip* pin = kid(it, numbered("p", n));
    if (!pin || pin->currentFrame() != 1 || pinBand(pin->rotation()) != band) continue;
    pin->gotoAndStop(2);
    sound("tik", 0.5);
    const int count = it->var("count").integer();
    if (n == kPinOrder[static_cast<std::size_t>(count)]) {
      it->setVar("count", count + 1);
      if (count + 1 == 16) {
        setFrame(it, 3);
        draaiThing.reset();
        return;
      }
    } else {
      sound("error", 0.3);
      it->setVar("count", 0);
      for (int m = 1; m <= 16; ++m)
        if (rt::Clip* p = kid(it, numbered("p", m))) p->gotoAndStop(1);
      to(disc, 0.6, {{rt::Prop::Rotation, 0}}, opts(rt::Ease::BackOut));
      lockTime = 30;
      draaiThing.reset();
      return;
    }
  }
}

// --- Safe 5: a ring of six lights, toggled and turned ---

void level_10::makeKluis5(rt::Clip* it) {
  showSwitches(it, "b", kSafe5Row);
}

void level_10::clickKluis5(rt::Clip* it, int, bool) {
  if (openSafe(it, 5, 2, 4)) return;
  if (clickedOn(kid(it, "knop1"))) {
    setInfo(kSafe5Row, 2, info(kSafe5Row, 2) != 0 ? 0 : 1);
    makeKluis5(it);
    press(kid(it, "knop1"));
    sound("pickup", 0.5);
  } else if (clickedOn(kid(it, "knop2"))) {
    std::array<double, 6> v{};
    for (int k = 0; k < 6; ++k) v[static_cast<std::size_t>(k)] = info(kSafe5Row, k);
    for (int k = 0; k < 6; ++k) setInfo(kSafe5Row, (k + 1) % 6, v[static_cast<std::size_t>(k)]);
    makeKluis5(it);
    press(kid(it, "knop2"));
    sound("wood", 0.5);
  }
}

}  // namespace amb
