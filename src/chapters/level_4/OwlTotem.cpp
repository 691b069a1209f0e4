// The owl totem (scene 24, item 1; seen from 14 as item 24): a heart laid
// on its place is pumped through by raising the wings until the hatch under
// the place stands open; each pumped heart raises the bottle's blood a step
// (row 24, slot 0 counts them). After the third the diamond shows. The
// diamond opens the wall hatch (scene 33, item 1; seen from 14 as item 2).

#include "chapters/level_4/level_4.h"
#include "engine/Manager.h"
#include "shell/Main.h"

namespace amb {

namespace {
constexpr int kHearts = 3;
double bloodLevel(double pumped) { return 140 - 47 * pumped; }
constexpr int kTotemFarPos = 14, kPassagePos = 19;
}  // namespace

void level_4::makeOwlTotem(rt::Clip* it) {
  if (rt::Clip* bloed = kid(it, "fles", "bloed")) bloed->y = bloodLevel(info(kTotemRow, kHeartsPumped));
}

void level_4::showPrize(rt::Clip* it) {
  setFrame(it, 4);
  sound("ting", 0.5);
  from(kid(it, "sleutel"), 1, {{rt::Prop::Y, -285}}, opts(rt::Ease::BounceOut));
}

void level_4::clickOwlTotem(rt::Clip* it, int selectedNum, bool up) {
  rt::Clip* wings = kid(it, "vleugels");
  if (!up && clickedOn(wings)) startDrag(wings, false, -290, -115);
  rt::Clip* luik = kid(it, "luik");
  if (luik && !luik->hasVar("startY")) luik->setVar("startY", luik->y);
  const int frame = it->currentFrame();
  const bool heart = selectedNum >= kRabbitHeart && selectedNum <= kBirdHeart;
  if (up && frame == 1 && heart && clickedOn(kid(it, "vlak"))) {
    setFrame(it, 2);
    if (luik) to(luik, 0.7, {{rt::Prop::Y, luik->var("startY").num()}});
    sound("pop", 0.5);
    if (rt::Clip* hart = kid(it, "hart")) {
      hart->gotoAndStop(selectedNum - 20);
      from(hart, 0.7, {{rt::Prop::Y, hart->y - 10}}, opts(rt::Ease::BounceOut));
    }
    useItem();
  } else if (up && frame == 4 && clickedOn(kid(it, "vlak"))) {
    if (give(kDiamond)) setFrame(it, 5);
  } else if (up && info(kTotemRow, kHeartsPumped) >= kHearts && frame <= 3) {
    showPrize(it);
  }
}

void level_4::updateOwlTotem(rt::Clip* it) {
  rt::Clip* wings = kid(it, "vleugels");
  rt::Clip* luik = kid(it, "luik");
  if (!wings || !luik) return;
  luik->y = -(wings->y + 115) * 0.32;
  if (it->currentFrame() != 2 || luik->y < 50) return;
  // The hatch is open: the heart drops through, once.
  it->gotoAndStop(3);
  const double pumped = info(kTotemRow, kHeartsPumped) + 1;
  setInfo(kTotemRow, kHeartsPumped, pumped);
  record(1, 1, thisWorld->currentPos);
  sound("statueFill", 0.5);
  sound("slime", 0.5);
  rt::ClipPtr totem = keep(it);
  animateChild(kid(it, "fles", "bloed"), 2, {{rt::Prop::Y, bloodLevel(pumped)}},
               opts(rt::Ease::QuadOut, 1, [this, totem] {
                 if (info(kTotemRow, kHeartsPumped) >= kHearts && totem->currentFrame() <= 3) showPrize(totem.get());
                 else if (totem->currentFrame() <= 3) setFrame(totem.get(), 1);
               }));
}

void level_4::clickLuikWand(rt::Clip* it, int selectedNum, bool) {
  const int frame = it->currentFrame();
  if (frame == 1 && (selectedNum == kDiamond || (thisStage && thisStage->testingMode))) {
    setFrame(it, 2);
    record(2, 2, kTotemFarPos);
    if (selectedNum == kDiamond) {
      useItem();
      sound("unlock2", 0.6);
    }
  } else if (frame == 2) {
    setFrame(it, 3);
    record(2, 3, kTotemFarPos);
    from(kid(it, "poort"), 2, {{rt::Prop::X, -8}});
    sound("poort_slide", 0.3);
  } else if (frame == 3) {
    moveTo(kPassagePos);
  }
}

}  // namespace amb
