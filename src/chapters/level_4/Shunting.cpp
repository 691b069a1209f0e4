// The shunting slide (scene 27, item 1; seen from 9 as item 27). Three boxes
// stand in the upper row; the slide in the lower row covers three columns
// and shifts by up to two. A box lowered beside the slide is coupled to it
// and moves with it. Coupled in the order p3, p2, p1 from the left, the
// boxes open the cabinet, which holds the shovel and a speaking head.
// Nothing of the puzzle lasts but its solved frame: every visit starts from
// the drawn layout.

#include <cmath>

#include "chapters/level_4/level_4.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"

namespace amb {

namespace {
constexpr double kUpper = 117, kLower = 166, kColumn = 50;
constexpr double kSlideMin = 100, kSlideMax = 200;
constexpr int kFarPos = 9, kFarItem = 27;
int sameColumnKey(double x) { return static_cast<int>(std::floor(x / kColumn + 0.5)); }
std::string box(int n) { return "p" + std::to_string(n); }
}  // namespace

void level_4::makeVakjesPuzzle(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  for (int n = 1; n <= 3; ++n)
    if (rt::Clip* b = kid(it, box(n))) {
      b->gotoAndStop(n);
      b->setVar("locked", false);
      b->setVar("pos", slideColumn(b->x));
    }
  if (rt::Clip* slide = kid(it, "slide")) slide->setVar("pos", slideColumn(slide->x));
}

void level_4::updateVakjesPuzzle(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  rt::Clip* slide = kid(it, "slide");
  if (!slide) return;
  for (int n = 1; n <= 3; ++n)
    if (rt::Clip* b = kid(it, box(n)); b && b->var("locked").truthy())
      b->x = slide->x + kColumn * b->var("lockPos").num();
}

void level_4::clickVakjesPuzzle(rt::Clip* it, int selectedNum, bool up) {
  if (it->currentFrame() >= 2) {
    if (up) clickKast(it, selectedNum, up);
    return;
  }
  rt::Clip* slide = kid(it, "slide");
  if (!slide) return;
  if (!up) {
    rt::Clip* found = nullptr;
    for (int n = 1; n <= 3; ++n)
      if (rt::Clip* b = kid(it, box(n)); b && clickedOn(b)) found = b;
    bool taken = false;
    if (found) {
      bool shared = false;
      for (int n = 1; n <= 3; ++n)
        if (rt::Clip* b = kid(it, box(n)); b && b != found && sameColumnKey(b->x) == sameColumnKey(found->x))
          shared = true;
      if (!shared) {
        const int sp = slide->var("pos").integer();
        const int pos = found->var("pos").integer();
        // An uncoupled box over the slide's three columns can only dip.
        const bool over = !found->var("locked").truthy() && pos >= sp && pos <= sp + 2;
        startDrag(found, false, kUpper, over ? kUpper + 5 : kLower);
        taken = true;
      }
    }
    if (!taken && clickedOn(slide)) startDrag(slide, true, kSlideMin, kSlideMax);
    return;
  }
  rt::DisplayObject* d = thisWorld->dragThing.get();
  if (!d || d->parent() != it) return;
  if (d == slide) {
    lockTime = 10;
    slide->setVar("pos", slideColumn(slide->x));
    to(slide, 0.3, {{rt::Prop::X, std::floor(slide->x / kColumn + 0.5) * kColumn}});
    thisWorld->dragThing.reset();
    sound("wood", 0.1);
    return;
  }
  lockTime = 10;
  // Nearer the upper row goes up; a box exactly halfway goes down.
  if (std::abs(d->y - kUpper) < std::abs(d->y - kLower)) {
    to(d, 0.3, {{rt::Prop::Y, kUpper}});
    d->setVar("locked", false);
    d->setVar("pos", slideColumn(d->x));
  } else {
    to(d, 0.3, {{rt::Prop::Y, kLower}});
    d->setVar("locked", true);
    d->setVar("lockPos", std::floor((d->x - slide->x) / kColumn + 0.5));
  }
  thisWorld->dragThing.reset();
  sound("wood", 0.1);
  rt::Clip* p1 = kid(it, "p1");
  rt::Clip* p2 = kid(it, "p2");
  rt::Clip* p3 = kid(it, "p3");
  if (!p1 || !p2 || !p3) return;
  const bool coupled = p1->var("locked").truthy() && p2->var("locked").truthy() && p3->var("locked").truthy();
  // The x a coupled box will stand at, whatever the slide's tween shows now.
  auto at = [slide](rt::Clip* b) { return slide->x + kColumn * b->var("lockPos").num(); };
  if (coupled && at(p1) > at(p2) && at(p2) > at(p3)) {
    setFrame(it, 2);
    record(kFarItem, 2, kFarPos);
    sound("event_complete", 0.5);
    sound("unlock", 0.5);
  }
}

void level_4::clickKast(rt::Clip* it, int, bool) {
  const int frame = it->currentFrame();
  if (frame == 2) {
    it->gotoAndStop(3);
    record(kFarItem, 3, kFarPos);
    sound("unlock", 0.5);
  } else if (frame == 3 && clickedOn(kid(it, "schep"))) {
    if (!give(kShovel)) return;
    setFrame(it, 4);
    record(kFarItem, 4, kFarPos);
  } else if (frame >= 3 && !it->hasVar("praten")) {
    it->setVar("praten", 1);
    lockTime = 60;
    talk("Fear is what keeps you alive here.", "voice_4a");
    sound("voice4fear", 0.4);
    objectClass->beweegMond(kid(it, "hoofd"), 1, false, 2);
  }
}

}  // namespace amb
