// Scene 27: grandmother in her boat, and a walking locust with a hook on a
// chain. With the mist horn she blows the locust back; once it has withdrawn
// far enough its hook comes down and carries her off. The empty boat leads to
// scene 28 and back, where the chapter's memory picture opens; closed, it
// leaves the boat at frame 5, and a click then gives the black cube. The
// locust's own frames are never recorded: every entry starts them afresh.

#include "chapters/level_8/level_8.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

void level_8::makeBoot(rt::Clip* it) {
  if (rt::Clip* cube = kid(it, "cube"); cube && info(kBoatRow, kCubeSlot) == 0) {
    from(cube, 1, {{rt::Prop::Y, -50}}, opts(rt::Ease::BackOut));
    setInfo(kBoatRow, kCubeSlot, 1);
  }
  rt::Clip* oma = kid(it, "binnen", "oma");
  if (oma && it->currentFrame() >= 2) oma->visible = false;
  if (oma && it->currentFrame() == 1 && info(kBoatRow, kHornSlot) > 0) oma->gotoAndStop(2);
  if (thisStage->high_performance != 3)
    if (rt::Clip* binnen = kid(it, "binnen")) rockBoot(keep(binnen));
}

// The boat rocks from one side to the other until the scene is left.
void level_8::rockBoot(const rt::ClipPtr& binnen) {
  const double angle = rt::random() * 5;
  const double target = binnen->rotation() >= 0 ? -angle : angle;
  to(binnen.get(), 2 + rt::random() * 2, {{rt::Prop::Rotation, target}},
     opts(rt::Ease::QuadInOut, 1, [this, binnen] { rockBoot(binnen); }));
}

void level_8::updateBoot(rt::Clip* it) {
  rt::Clip* monster = kid(it, "monster");
  rt::Clip* schaduw = kid(it, "schaduw");
  if (monster && schaduw && monster->x != schaduw->x) schaduw->x = monster->x;
}

void level_8::clickBoot(rt::Clip* it, int selectedNum) {
  using rt::Prop;
  const int frame = it->currentFrame();
  rt::Clip* monster = kid(it, "monster");
  rt::Clip* oma = kid(it, "binnen", "oma");
  const bool horn = info(kBoatRow, kHornSlot) > 0;
  if (frame == 1 && !horn) {
    if (selectedNum == kMistHorn || thisStage->testingMode) {
      setInfo(kBoatRow, kHornSlot, 1);
      if (oma) oma->gotoAndStop(2);
      if (selectedNum == kMistHorn) useItem();
      sound("pop2", 0.5);
    } else {
      thisWorld->openWolkje(450, 280, 28);
    }
    return;
  }
  if (frame == 1 && monster) {
    rt::Clip* haak = kid(monster, "haak");
    if (monster->x > 40) {
      // The horn: the locust backs off 150 units; four blasts.
      monster->setVar("gotoX", monster->x - 150);
      clickMonster(monster);
      if (oma) {
        to(oma, 1, {{Prop::Rotation, 20}}, opts(rt::Ease::QuadOut, 2));
        if (rt::Clip* hoofd = kid(oma, "hoofd")) hoofd->gotoAndPlay(2);
      }
      lockTime = 80;
      for (int i = 0; i < 4; ++i)
        after(0.6 * i, [this] {
          thisWorld->createParticle("particleNoot", 280, 280, true, "omhoog");
          sound("mist_horn", 0.5);
        });
    } else if (monster->currentFrame() == 1) {
      // The hook comes down.
      monster->gotoAndStop(2);
      rt::Clip* level = haak;
      if (haak) haak->setRotation(-15);
      if (rt::Clip* in = kid(haak, "binnen")) in->setRotation(-15);
      const double starts[5] = {90, 60, 90, 90, 90};
      const double times[5] = {2, 2, 3, 4, 5};
      for (int i = 0; i < 5 && level; ++i) {
        from(level, times[i], {{Prop::Rotation, starts[i]}});
        level = kid(level, "binnen");
      }
      sound("chain_rattle", 0.5);
    } else if (monster->currentFrame() == 2) {
      monster->gotoAndStop(3);
      to(haak, 1, {{Prop::Rotation, 0}});
      to(kid(haak, "binnen"), 1, {{Prop::Rotation, 0}});
      sound("rustle", 0.5);
    } else if (monster->currentFrame() == 3) {
      // Grandmother is carried off.
      monster->gotoAndStop(4);
      if (oma) oma->visible = false;
      to(haak, 3, {{Prop::Y, -560}});
      to(kid(monster, "oma"), 3, {{Prop::Y, -174}});
      sound("woosh4", 0.5);
      monster->setVar("gotoX", -600);
      clickMonster(monster);
    } else if (monster->currentFrame() == 4) {
      setFrame(it, 2);
      moveTo(28);
      thisWorld->setOtherFrame(26, 2, 13);
    }
    return;
  }
  if (frame == 2) {
    moveTo(28);
  } else if (frame == 3) {
    objectClass->openMemory(item(9));
    setFrame(it, 4);
    thisWorld->makeOverlay("flashBlack");
  } else if (frame == 5) {
    if (!give(ObjectsClass::kBlackCube)) return;
    setFrame(it, 6);
  }
}

void level_8::clickBootGroot(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  thisWorld->setOtherFrame(1, 3, 27);
  moveTo(27);
  sound("spirit", 0.5);
}

}  // namespace amb
