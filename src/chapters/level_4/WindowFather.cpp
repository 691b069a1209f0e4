// The father's window and its slider lock (scene 8, item 35; the lock at 22,
// item 1), the father (item 1 of 8 and of 21) and his memory. Row 22 holds
// the sliders' values in 40-unit steps (slots 1 to 5), whether the start
// values are written (99) and whether the fly's entry was shown (77).
//
// Father frames: 1 waiting, 2 the fly has come, 3 the fly on him, 4 after
// the encounter (shown only), 5 back at 8, 6 cube risen, 7 memory open,
// 8 memory closed, 9 the black cube given.

#include <array>

#include "chapters/level_4/level_4.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"

namespace amb {

namespace {
constexpr double kStep = 40;
constexpr int kSliders = 5;
constexpr std::array<int, 4> kStartValues = {-2, 0, 4, 6};
constexpr std::array<int, 4> kSolution = {-3, -1, 5, 7};
// Horizontal bounds of sliders 1 and 2, and of 3 to 5.
constexpr double kLeftMin = -125, kLeftMax = 85, kRightMin = 156, kRightMax = 373;
std::string slider(int n) { return "d" + std::to_string(n); }
}  // namespace

void level_4::makeRaam(rt::Clip* it) {
  if (it->currentFrame() == 2) {
    rt::Clip* binnen = kid(it, "binnen");
    moveFly(keep(binnen), true);
    sound("spanning", 0.5);
    if (info(kWindowRow, kWindowFlySeen) == 0) {
      setInfo(kWindowRow, kWindowFlySeen, 1);
      from(binnen, 4, {{rt::Prop::X, 400}});
      lockTime = 100;
    }
  }
  if (info(kWindowRow, kWindowStarted) == 0) {
    for (int n = 1; n <= 4; ++n) setInfo(kWindowRow, n, kStartValues[static_cast<std::size_t>(n - 1)]);
    setInfo(kWindowRow, kWindowStarted, 1);
  }
  for (int n = 1; n <= kSliders; ++n) {
    rt::Clip* s = kid(it, slider(n));
    if (!s) continue;
    s->gotoAndStop(n);
    // Sliders 1 to 4 always stand at their stored value, 0 included, since 0
    // is part of the code; slider 5, outside the code, stays as drawn at 0.
    const double v = info(kWindowRow, n);
    if (n <= 4 || v != 0) s->x = v * kStep;
  }
}

void level_4::clickRaam(rt::Clip* it, int, bool up) {
  if (it->var("win").truthy()) {
    if (up) {
      sound("unlock2", 0.5);
      moveTo(kFatherPos);
    }
    return;
  }
  if (!up) {
    rt::Clip* found = nullptr;
    int num = 0;
    for (int n = 1; n <= kSliders; ++n)
      if (rt::Clip* s = kid(it, slider(n)); s && clickedOn(s)) {
        found = s;
        num = n;
      }
    if (found) {
      startDrag(found, true, num <= 2 ? kLeftMin : kRightMin, num <= 2 ? kLeftMax : kRightMax);
      found->setVar("num", num);
    }
  } else if (rt::DisplayObject* d = thisWorld->dragThing.get(); d && d->parent() == it && d->hasVar("num")) {
    sound("wood", 0.1);
    const int value = sliderValue(d->x);
    setInfo(kWindowRow, d->var("num").integer(), value);
    to(d, 0.5, {{rt::Prop::X, value * kStep}});
  }
  bool solved = true;
  for (int n = 1; n <= 4; ++n) solved = solved && info(kWindowRow, n) == kSolution[static_cast<std::size_t>(n - 1)];
  const int frame = it->currentFrame();
  if (solved && up && frame == 1) {
    record(35, 2, kFatherPos);
    it->setVar("win", 1);
    sound("unlock", 0.5);
    thisWorld->makeOverlay("flare");
  } else if (frame == 1 && thisWorld->currentPos <= Manager::kPanoramas) {
    moveTo(kLockPos);
  } else if (frame == 2) {
    setFrame(it, 3);
    if (rt::Clip* father = item(1)) clickVader(father, -1, true, true);
  }
}

void level_4::recordVader(int frame) {
  record(1, frame, kFatherPos);
  record(1, frame, kFatherClosePos);
}

void level_4::clickVader(rt::Clip* it, int, bool, bool change) {
  const int pos = thisWorld->currentPos;
  const int frame = it->currentFrame();
  rt::Clip* hoofd = kid(it, "hoofd");
  using rt::Prop;
  // In the close-up he speaks once a visit; the steps below are still tried.
  if (pos >= kFatherClosePos && frame == 1 && !it->hasVar("praten") && clickedOn(hoofd)) {
    it->setVar("praten", 1);
    lockTime = 60;
    talk("Help me! I need her memories.", "voice_4b");
    sound("voice4need", 0.4);
    objectClass->beweegMond(hoofd, 3, false, 1);
  }
  if ((frame == 1 || frame == 3) && pos < 10 && !change) {
    moveTo(kFatherClosePos);
  } else if (frame == 1 && change) {
    setFrame(it, 2);
    record(1, 2, kFatherClosePos);
    moveFly(keep(it), true);
    from(kid(it, "fly"), 4, {{Prop::X, -306}});
  } else if (frame == 2) {
    recordVader(3);
    moveTo(kFatherClosePos);
  } else if (frame == 3) {
    it->gotoAndStop(4);
    if (rt::Clip* h = kid(it, "hoofd")) h->gotoAndStop(2);
    sound("slime", 0.5);
    from(kid(it, "kop"), 1, {{Prop::X, 25}});
    thisWorld->openAchievement(16, 340, 190);
  } else if (frame == 4) {
    record(1, 5, kFatherPos);
    moveTo(kFatherPos);
  } else if (frame == 5) {
    setFrame(it, 6);
    sound("spirit", 0.5);
    record(1, 6, kFatherClosePos);
    from(kid(it, "cube"), 2, {{Prop::Y, 170}}, opts(rt::Ease::BackOut));
  } else if (frame == 6 && clickedOn(kid(it, "cube"))) {
    if (rt::Clip* picture = item(9)) objectClass->openMemory(picture);
    setFrame(it, 7);
    record(1, 7, kFatherClosePos);
    thisWorld->makeOverlay("flashBlack");
    if (rt::Clip* window = item(35)) setFrame(window, 3);
  } else if (frame == 8 && give(kBlackCube)) {
    setFrame(it, 9);
    record(1, 9, kFatherClosePos);
  }
}

void level_4::swayVader(const rt::ClipPtr& it) {
  if (!live()) return;
  using rt::Prop;
  rt::Clip* hoofd = kid(it.get(), "hoofd");
  for (const char* arm : {"arm1", "arm2"})
    if (rt::Clip* a = kid(it.get(), arm)) to(a, 3, {{Prop::Rotation, -10}}, opts(rt::Ease::QuadInOut, 2));
  if (hoofd) to(hoofd, 3, {{Prop::Rotation, 10}}, opts(rt::Ease::QuadInOut, 2, [this, it] { swayVader(it); }));
}

void level_4::makeVader(rt::Clip* it) {
  const int frame = it->currentFrame();
  if (frame == 1) {
    swayVader(keep(it));
  } else if (frame == 5) {
    moveFly(keep(it), false);
    from(kid(it, "fly"), 4, {{rt::Prop::X, -50}});
  } else if (kid(it, "fly")) {
    moveFly(keep(it), true);
  }
}

}  // namespace amb
