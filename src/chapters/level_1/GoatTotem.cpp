// The goat drinks the blood and gives the fourth leech; the owl totem is a
// pump: each leech put into its slot is pumped by dragging the wings up, and
// after four the totem drops the key. Row 39, slot 0 counts the leeches pumped.

#include "chapters/level_1/level_1.h"
#include "engine/Manager.h"

namespace amb {

namespace {
// A straight line from count to the y of the blood in the bottle: 140 with none pumped, 70 after
// two, 0 after four. Nothing clamps it, so a count above four would give a negative y.
double bloodLevel(double count) { return 140 - 35 * count; }
}  // namespace

// The frame is the goat's progress: 1 waits for the blood, 2 and 3 move on at the next click
// wherever it lands, 4 offers the leech. These cases stand before the head and machete replies, so
// a click on the head in frame 2 starts the drinking instead of a shake.
void level_1::clickGeit(rt::Clip* it, int selectedNum) {
  using rt::Prop;
  const int frame = it->currentFrame();
  if (frame == 1 && selectedNum == kJugWithBlood && clickedOn(kid(it, "bak"))) {
    setFrame(it, 2);
    if (rt::Clip* bloed = kid(it, "bloed")) {
      from(bloed, 0.7, {{Prop::ScaleY, 1}});
      sound("pour", 0.5);
    }
    useItem();
    give(kJug);
    return;
  }
  rt::Clip* hoofd = kid(it, "hoofd");
  rt::Clip* kaak = kid(hoofd, "kaak");
  rt::Clip* sik = kid(kaak, "sik");
  auto shake = [&](double a, double b, double c, int legs) {
    to(hoofd, a, {{Prop::Rotation, 5}}, opts(rt::Ease::QuadOut, legs));
    to(kaak, b, {{Prop::Rotation, -8}}, opts(rt::Ease::QuadOut, legs));
    to(sik, c, {{Prop::Rotation, -7}}, opts(rt::Ease::QuadOut, legs));
  };
  if (frame == 2) {
    setFrame(it, 3);
    if (rt::Clip* head = kid(it, "drinkHoofd")) {
      to(head, 0.2, {{Prop::Y, 360}}, opts(rt::Ease::QuadOut, 8));
      sound("eat", 0.5);
    }
    lockTime = 20;
  } else if (frame == 3) {
    setFrame(it, 4);
    sound("goat1", 0.5);
  } else if (frame == 4 && clickedOn(kid(it, "zuiger"))) {
    // The frame moves on after give succeeds; a refused leech leaves the goat in frame 4, where it
    // can be clicked again.
    if (!give(kLeechGoat)) return;
    setFrame(it, 5);
  } else if (clickedOn(hoofd)) {
    lockTime = 25;
    shake(0.3, 0.3, 0.5, 2);
    sound("goat1", 0.5);
  } else if (selectedNum == kMachete) {
    lockTime = 25;
    shake(0.2, 0.2, 0.3, 4);
    sound("sick_goat", 0.5);
    if (info(kGoatRow, 0) == 0) {
      setInfo(kGoatRow, 0, 1);
      thisWorld->openAchievement(2, 340, 190);
    }
  }
}

void level_1::makeOwlTotem(rt::Clip* it) {
  if (rt::Clip* bloed = kid(it, "fles", "bloed")) bloed->y = bloodLevel(info(kCountRow, 0));
}

void level_1::dropKey(rt::Clip* it) {
  setFrame(it, 4);
  if (rt::Clip* key = kid(it, "sleutel")) {
    from(key, 1, {{rt::Prop::Y, -285}}, opts(rt::Ease::BounceOut));
    sound("ting", 0.5);
  }
}

void level_1::clickOwlTotem(rt::Clip* clip, int selectedNum, bool up) {
  const rt::ClipPtr it = keep(clip);
  rt::Clip* wings = kid(it.get(), "vleugels");
  if (!up && clickedOn(wings)) startDrag(wings, false, -290, -115);
  rt::Clip* luik = kid(it.get(), "luik");
  // The hatch's resting y is noted at the first click, before updateOwlTotem moves it, because a
  // new leech must bring the hatch back there.
  if (!it->hasVar("luikY") && luik) it->setVar("luikY", luik->y);
  const int frame = it->currentFrame();
  const bool leech = selectedNum >= kLeech && selectedNum <= kLeechLast;
  if (up && frame == 1 && leech && clickedOn(kid(it.get(), "vlak"))) {
    setFrame(it.get(), 2);
    to(luik, 0.5, {{rt::Prop::Y, it->var("luikY").num()}});
    if (rt::Clip* z = kid(it.get(), "zuiger")) {
      from(z, 0.7, {{rt::Prop::Y, z->y - 10}}, opts(rt::Ease::BounceOut));
      useItem();
      sound("pop", 0.5);
    }
  } else if (up && frame == 4 && clickedOn(kid(it.get(), "vlak"))) {
    if (!give(kKey)) return;
    setFrame(it.get(), 5);
  } else if (info(kCountRow, 0) >= 4 && frame <= 3) {
    dropKey(it.get());
  }
}

void level_1::updateOwlTotem(const rt::ClipPtr& it) {
  rt::Clip* wings = kid(it.get(), "vleugels");
  rt::Clip* luik = kid(it.get(), "luik");
  if (!wings || !luik) return;
  // The hatch follows the wings: y is 0 with the wings at -115 and 56 at their upper bound of
  // -290. The 50 needed for a stroke is reached at about -271, just short of that bound.
  luik->y = -(wings->y + 115) * 0.32;
  if (it->currentFrame() != 2 || luik->y < 50) return;
  // One stroke pumps the leech in the slot.
  it->gotoAndStop(3);
  // Frame 3 is shown without being recorded. The record gets frame 1 instead, so leaving while the
  // blood rises brings back a totem ready for the next leech.
  thisWorld->setOtherFrame(1, 1, thisWorld->currentPos);
  const double count = info(kCountRow, 0) + 1;
  setInfo(kCountRow, 0, count);
  sound("statueFill", 0.5);
  sound("slime", 0.5);
  animateChild(kid(it.get(), "fles", "bloed"), 2, {{rt::Prop::Y, bloodLevel(count)}},
               opts(rt::Ease::QuadOut, 1, [this, it] {
                 // The frame is tested again because a click during the two seconds of filling may
                 // already have dropped the key; resetting to frame 1 then would take it away.
                 if (info(kCountRow, 0) >= 4 && it->currentFrame() <= 3) dropKey(it.get());
                 else if (it->currentFrame() <= 3) setFrame(it.get(), 1);
               }));
}

}  // namespace amb
