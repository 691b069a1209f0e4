// The fisherman's tackle: the bamboo gives the stick, the pumpkin the worm
// (both need the machete, which is not used up), the boat the hook and the
// way to the small chest. The bamboo and the pumpkin are also seen on the
// main panorama, whose copies follow every recorded frame.

#include "chapters/level_1/level_1.h"
#include "engine/Manager.h"

namespace amb {

void level_1::clickBamboe(rt::Clip* it, int selectedNum) {
  using rt::Prop;
  auto frameBoth = [this, it](int f) {
    setFrame(it, f);
    thisWorld->setOtherFrame(22, f, 2);
  };
  const int frame = it->currentFrame();
  if (frame == 1 && selectedNum == kMachete) {
    frameBoth(2);
    if (rt::Clip* s = kid(it, "stok2")) from(s, 0.7, {{Prop::Rotation, s->rotation() + 10}}, opts(rt::Ease::ElasticOut));
    sound("chop", 0.5);
  } else if (frame == 1) {
    // Without the machete the bamboo only sways.
    if (rt::Clip* s = kid(it, "stok")) {
      s->setRotation(0);
      from(s, 0.7, {{Prop::Rotation, -10}}, opts(rt::Ease::ElasticOut));
    }
    sound("crack_wood", 0.5);
  } else if (frame == 2) {
    frameBoth(3);
    if (rt::Clip* s = kid(it, "stok2")) from(s, 0.7, {{Prop::Rotation, s->rotation() + 10}}, opts(rt::Ease::ElasticOut));
    sound("crack_wood", 0.5);
  } else if (frame == 3) {
    if (!give(kStick)) return;
    frameBoth(4);
  }
}

void level_1::clickPompoen(rt::Clip* it, int selectedNum) {
  const int frame = it->currentFrame();
  if (frame >= 1 && frame <= 5 && selectedNum == kMachete) {
    setFrame(it, frame + 1);
    thisWorld->setOtherFrame(21, frame + 1, 2);
    sound("squishy", 0.5);
  } else if (frame == 6 && clickedOn(kid(it, "worm"))) {
    if (!give(kWorm)) return;
    setFrame(it, 7);
    thisWorld->setOtherFrame(21, 7, 2);
  }
}

void level_1::clickBoot(rt::Clip* it) {
  rt::Clip* kistje = kid(it, "kistje");
  rt::Clip* haakje = kid(it, "haakje");
  const bool onChest = clickedOn(kistje);
  const bool onHook = haakje && haakje->visible && clickedOn(haakje);
  if (it->currentFrame() == 1 && onChest) {
    // Pull the small chest out from where it is stowed.
    setFrame(it, 2);
    if (rt::Clip* k = kid(it, "kistje")) from(k, 0.7, {{rt::Prop::X, 30}, {rt::Prop::Y, 78}});
    sound("wood_slide", 0.3);
  } else if (it->currentFrame() == 2 && onChest) {
    moveTo(37);
  }
  if (onHook) {
    if (!give(kHook)) return;
    setInfo(kHookRow, 0, 1);
    if (rt::Clip* h = kid(it, "haakje")) h->visible = false;
  }
}

void level_1::makeBoot(rt::Clip* it) {
  if (rt::Clip* kistje = kid(it, "kistje")) kistje->gotoAndStop(state(37, 1) >= 2 ? 2 : 1);
  if (info(kHookRow, 0) != 0)
    if (rt::Clip* haakje = kid(it, "haakje")) haakje->visible = false;
}

}  // namespace amb
