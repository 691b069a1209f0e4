// The small things of the chapter: the shovel of scene 9 digs the hole of
// scene 5, which shows a chest and leads to its close-up (scene 20); the key
// opens it and gives the mist horn. Also the bush of scene 25, the owl sign of
// scene 9 (it translates) and the drifting mist of scenes 3, 4, 5 and 14.

#include "chapters/level_8/level_8.h"
#include "engine/Manager.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

void level_8::clickSchep(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  if (!give(kShovel)) return;
  setFrame(it, 2);
}

void level_8::clickGat(rt::Clip* it, int selectedNum) {
  const int frame = it->currentFrame();
  if (frame == 1 && selectedNum == kShovel) {
    setFrame(it, 2);
    sound("dig", 0.5);
  } else if (frame == 2) {
    setFrame(it, 3);
    if (rt::Clip* kist = kid(it, "kist")) {
      from(kist, 0.7, {{rt::Prop::Y, -30}}, opts(rt::Ease::BounceOut));
      sound("woosh", 0.5);
    }
  } else if (frame == 3) {
    moveTo(20);
  }
}

void level_8::clickKistje(rt::Clip* clip, int selectedNum) {
  const rt::ClipPtr it = keep(clip);
  const int frame = it->currentFrame();
  if (frame == 1 && selectedNum == kKey) {
    setFrame(it.get(), 2);
    useItem();
    sound("unlock2", 0.5);
  } else if (frame == 2) {
    // The horn rises out of the chest and is given when it arrives; a visit
    // left before then finds the chest still open with the horn inside.
    lockTime = 30;
    sound("woosh3", 0.5);
    animateChild(kid(it.get(), "hoorn"), 1, {{rt::Prop::Y, -200}}, opts(rt::Ease::BackOut, 1, [this, it] {
                   if (it->currentFrame() > 2) return;
                   if (!give(kMistHorn)) return;
                   setFrame(it.get(), 3);
                 }));
  } else if (frame == 1) {
    talk("locked", "");
    sound("locked", 0.3);
    lockTime = 30;
  }
}

void level_8::clickBosje(rt::Clip* it) {
  if (it->currentFrame() != 2) return;
  if (!give(kBushThing)) return;
  setFrame(it, 3);
  thisWorld->setOtherFrame(3, 3, 13);
}

void level_8::clickOwls() {
  if (thisStage->languageNum <= 0) return;
  talk("The Owls are not what they seem.", "owls");
  lockTime = 30;
}

void level_8::makeMist(const rt::ClipPtr& mist) {
  to(mist.get(), 3 + rt::random() * 3, {{rt::Prop::Alpha, 0.5 + rt::random() * 0.4}},
     opts(rt::Ease::QuadInOut, 1, [this, mist] { makeMist(mist); }));
}

}  // namespace amb
