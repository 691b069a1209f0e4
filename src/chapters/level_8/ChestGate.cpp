// The two steps that open the chapter from the main panorama: the axe chest
// of scene 35 (three sliders set to the code, and the band's song complete)
// gives the axe; the gate of scene 38 takes three blows of it and opens onto
// scene 6 (achievement 35). The gate state is the item state of scene 38,
// item 1: 4 closed, 5 and 6 after one and two blows, 7 opened, 8 open.

#include <cmath>

#include "chapters/level_8/level_8.h"
#include "engine/Manager.h"
#include "shell/Main.h"

namespace amb {

namespace {
constexpr double kSliderMin = 60, kSliderMax = 450, kSliderStep = 70;
}  // namespace

void level_8::makeBijlKist(rt::Clip* it) {
  for (int w = 0; w <= 3; ++w) {
    rt::Clip* s = kid(it, "s" + std::to_string(w));
    if (!s) continue;
    s->gotoAndStop(std::max(1, w));
    if (const double p = info(kChestRow, w); p != 0) s->x = p * kSliderStep;
  }
}

void level_8::clickBijlKist(rt::Clip* it, bool up) {
  // 1. Unlocked: a release opens it; open: a release gives the axe.
  if (up && it->currentFrame() == 2) {
    setFrame(it, 3);
    thisWorld->setOtherFrame(14, 2, 2);
    sound("unlock2", 0.5);
  } else if (up && it->currentFrame() == 3) {
    if (!give(kAxe)) return;
    setFrame(it, 4);
  }
  // 2.
  if (it->currentFrame() >= 2) return;
  // 3. A press takes the slider under the pointer.
  if (!up) {
    rt::Clip* hit = nullptr;
    int num = 0;
    for (int w = 0; w <= 3; ++w)
      if (rt::Clip* s = kid(it, "s" + std::to_string(w)); s && clickedOn(s)) {
        hit = s;
        num = w;
      }
    if (!hit) return;
    hit->setVar("num", num);
    startDrag(hit, true, kSliderMin, kSliderMax);
    it->setChildIndex(hit, it->numChildren() - 1);
    return;
  }
  // 4. A release settles the dragged slider on the nearest of its six places.
  rt::DisplayObject* d = thisWorld->dragThing.get();
  if (d && d->hasVar("startX") && d->parent() == it) {
    // The drag closes in on its target without quite reaching it: the x is
    // taken to a thousandth first, so that a slider held at 105 takes place 2.
    const double x = std::round(d->x * 1000) / 1000;
    const int p = std::clamp(static_cast<int>(std::floor(x / kSliderStep + 0.5)), 1, 6);
    setInfo(kChestRow, d->var("num").integer(), p);
    to(d, 0.5, {{rt::Prop::X, p * kSliderStep}});
  }
  // 5. The code set and the song complete: the chest unlocks.
  if (info(kChestRow, 1) == kChestCode[1] && info(kChestRow, 2) == kChestCode[2] &&
      info(kChestRow, 3) == kChestCode[3] && state(kBandPos, kBandItem) >= 2) {
    thisWorld->makeOverlay("flare");
    setFrame(it, 2);
    sound("unlock", 0.5);
  }
}

void level_8::makePoort(rt::Clip* it) {
  int gate = static_cast<int>(state(kGatePos, kGateItem));
  if (gate <= 1) gate = 4;
  else if (gate == 7) gate = 8;
  if (thisWorld->currentPos == kGatePos) setFrame(it, gate);
  else thisWorld->setOtherFrame(kGateItem, gate, kGatePos);
  if (rt::Clip* poort = kid(it, "poort")) poort->gotoAndStop(gate);
}

void level_8::clickPoort(rt::Clip* it, int selectedNum) {
  rt::Clip* poort = kid(it, "poort");
  // 1. The gate itself leads on: to its close-up until it is open, then through.
  if (poort && clickedOn(poort)) {
    moveTo(poort->currentFrame() <= 6 ? kGatePos : 6);
    return;
  }
  // 2., 3. In scene 38: three blows with the axe, then through.
  if (thisWorld->currentPos != kGatePos) return;
  const int frame = it->currentFrame();
  if (frame == 4 && (selectedNum == kAxe || thisStage->testingMode)) {
    setFrame(it, 5);
    thisWorld->setOtherFrame(29, 10, 2);
    if (selectedNum == kAxe) sound("chop", 0.5);
  } else if (frame == 5) {
    setFrame(it, 6);
    sound("chop", 0.5);
  } else if (frame == 6) {
    setFrame(it, 7);
    thisWorld->openAchievement(35, 340, 190);
    sound("chop", 0.5);
  } else if (frame >= 7) {
    moveTo(6);
  }
  if (poort) poort->gotoAndStop(it->currentFrame());
}

}  // namespace amb
