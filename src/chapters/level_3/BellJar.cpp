// The bell jar of close-up 37: the two flower bulbs grow under it, one after
// the other, into flowers 1 and 2. Each flower takes: lift the jar, plant the
// bulb, lower it, click to grow, lift, take the flower. Item frames: 1 empty,
// 2 first bulb, 3 first flower, 4 taken, 5 second bulb, 6 second flower, 7
// taken; panorama 9 shows the jar at the frame of the last click.
//
// The window of the well scene (16, item 6) takes flower 1; the next visit a
// parrot sits by it (achievement 13 on its first click) and the flower can be
// taken back. Frames: 1 empty, 2 flower, 3 flower and parrot, 4 parrot only.

#include <cmath>

#include "chapters/level_3/level_3.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {
// The jar counts as down within this distance of its rest height.
constexpr double kRestTolerance = 0.5;
constexpr double kLift = 30;
}  // namespace

void level_3::growFlower(rt::Clip* it) {
  rt::Clip* bloem = kid(it, "bloem");
  if (!bloem) return;
  thisWorld->makeOverlay("flare");
  sound("crack_wood", 0.5);
  from(bloem, 1, {{rt::Prop::ScaleX, 0.5}, {rt::Prop::ScaleY, 0.5}}, opts(rt::Ease::BounceOut));
}

void level_3::clickStolp(rt::Clip* it, int selectedNum) {
  rt::Clip* stolp = kid(it, "stolp");
  // 1. The rest height, at the first click of the visit: the jar as drawn is
  // down. (Kept apart from the item's own startY, which the chapter screen sets.)
  if (stolp && !it->hasVar("jarRestY")) it->setVar("jarRestY", stolp->y);
  const double startY = it->var("jarRestY").num();
  const bool down = !stolp || (std::abs(stolp->y - startY) < kRestTolerance &&
                               !rt::runtime().tweens().isTweening(stolp));
  const int frame = it->currentFrame();
  if (down && (frame == 2 || frame == 5)) {
    // 2. The bulb grows under the lowered jar.
    setFrame(it, frame + 1);
    growFlower(it);
  } else if (down) {
    to(stolp, 0.7, {{rt::Prop::Y, startY - kLift}}, opts(rt::Ease::BackOut));
    sound("woosh3", 1);
  } else if (selectedNum == kBulb && frame == 1) {
    setFrame(it, 2);
    useItem();
    sound("pop2", 0.5);
  } else if (frame == 3) {
    if (!give(kFlower1)) return;
    setFrame(it, 4);
  } else if (selectedNum == kBulb && frame == 4) {
    setFrame(it, 5);
    useItem();
    sound("pop2", 0.5);
  } else if (frame == 6) {
    if (!give(kFlower2)) return;
    setFrame(it, 7);
  } else {
    to(stolp, 0.7, {{rt::Prop::Y, startY}}, opts(rt::Ease::BounceOut));
    sound("woosh4", 1);
  }
  // 4. Panorama 9 shows the jar as it is now.
  thisWorld->setOtherFrame(37, it->currentFrame(), 9);
}

void level_3::clickRaampje(rt::Clip* it, int selectedNum) {
  const int frame = it->currentFrame();
  if (selectedNum == kFlower1 && frame == 1) {
    setFrame(it, 2);
    // The next visit shows the parrot, until it has been clicked once.
    if (info(kParrotRow, kParrotSlot) <= 0) thisWorld->setOtherFrame(6, 3, 16);
    useItem();
    sound("pop", 0.5);
  } else if (frame == 2 && clickedOn(kid(it, "bloem"))) {
    if (!give(kFlower1)) return;
    setFrame(it, 1);
  } else if (frame == 3 && clickedOn(kid(it, "bloem"))) {
    if (!give(kFlower1)) return;
    setFrame(it, 4);
    thisWorld->setOtherFrame(6, 1, 16);
  } else if (frame >= 3 && clickedOn(kid(it, "brindel"))) {
    if (rt::Clip* parrot = kid(it, "brindel")) parrot->gotoAndPlay(2);
    sound("parrot", 0.5);
    if (info(kParrotRow, kParrotSlot) <= 0) {
      setInfo(kParrotRow, kParrotSlot, 1);
      thisWorld->openAchievement(13, 340, 190);
    }
    lockTime = 40;
  }
}

}  // namespace amb
