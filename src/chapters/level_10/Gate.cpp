// The gate of the underground (scene 69, worked in its close-up 59): four
// vertical sliders set to a code unlock it, once the owl's pellet has been
// opened; the open gate leads to the altar room.

#include "chapters/level_10/level_10.h"
#include "engine/Manager.h"
#include "shell/Main.h"

namespace amb {

namespace {

constexpr int kAltarPos = 24, kOutsidePos = 69, kPelletPos = 40;
// Slot 0 is a filler, so that slider numbers 1 to 4 index both tables directly.
constexpr std::array<int, 5> kStart = {0, 3, 5, 4, 1};
constexpr std::array<int, 5> kCode = {0, 4, 2, 6, 1};

}  // namespace

void level_10::makePoort(rt::Clip* it) {
  if (it->currentFrame() >= 2) return;
  // Seeds the sliders once. Later builds place them from the stored positions, each multiplied by
  // the step height.
  if (info(kGateRow, kGateStarted) == 0) {
    for (int n = 1; n <= 4; ++n) setInfo(kGateRow, n, kStart[static_cast<std::size_t>(n)]);
    setInfo(kGateRow, kGateStarted, 1);
  }
  rt::Clip* panel = kid(it, "luik");
  for (int n = 1; n <= 9; ++n)
    if (rt::Clip* k = kid(panel, "k" + std::to_string(n))) k->y = info(kGateRow, n) * kSliderStep;
}

void level_10::clickPoort(rt::Clip* it, int, bool up) {
  const int f = it->currentFrame();
  if (up && f == 2) {
    setFrame(it, 3);
    record(kOutsidePos, 1, 3);
    lockTime = 30;
    if (rt::Clip* leaf = kid(it, "luik2")) {
      from(leaf, 3, {{rt::Prop::Y, 0}});
      sound("poort_slide", 0.5);
    }
    return;
  }
  if (up && f == 3) {
    moveTo(kAltarPos);
    return;
  }
  if (f >= 2) return;
  rt::Clip* panel = kid(it, "luik");
  if (!up) {
    if (rt::Clip* k = topUnder(panel, "k", 1, 9, &draggedNum_)) {
      startDrag(k, false, 0, 287);
      panel->setChildIndex(k, panel->numChildren() - 1);
    }
    return;
  }
  // A release counts only if the press caught a slider; topUnder left its number in draggedNum_.
  if (!thisWorld->dragThing || draggedNum_ == 0) return;
  rt::DisplayObject* k = thisWorld->dragThing.get();
  sound("wood", 0.1);
  // The dropped height becomes a whole position, which is stored at once while the slider glides
  // to it. The code test below therefore need not wait for the tween.
  const int p = sliderPosition(k->y);
  setInfo(kGateRow, draggedNum_, p);
  to(k, 0.4, {{rt::Prop::Y, p * kSliderStep}});
  draggedNum_ = 0;
  for (int n = 1; n <= 4; ++n)
    if (info(kGateRow, n) != kCode[static_cast<std::size_t>(n)]) return;
  // With the right code but a closed pellet the gate stays shut. The test runs only on release, so
  // a slider must be let go again after the pellet is opened.
  if (state(kPelletPos, 1) < 2 && !testing()) return;
  setFrame(it, 2);
  thisWorld->makeOverlay("flare");
  sound("event_complete", 0.5);
}

}  // namespace amb
