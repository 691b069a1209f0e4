// The chapter's smaller handlers: the ice on the well top (the hammer), the
// hidden symbol behind the well house's stone, the chest at the well with the
// memory and the black cube, the bell jar, the icicle and the squirrel, the
// skull's horns, the twig at the well and the scarf.

#include <algorithm>
#include <cmath>

#include "chapters/level_7/level_7.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {
using rt::Prop;
constexpr int kBrokenTop = 34;  // the well top's last frame, recorded once the ice is broken
}  // namespace

// Walks the well top through its frames. Four hammer blows lead from 2 to 6; the clicks at 6 and
// 15 only set the clip playing on and need no selected item.
void level_7::clickPutBoven(rt::Clip* top, int selectedNum) {
  const int frame = top->currentFrame();
  if (frame == 1 && clickedOn(SceneOwner::child(top, "hamer"))) {
    // When give fails the hammer stays in place and the frame is kept, so the click can be
    // repeated.
    if (!give(kHammer)) return;
    setFrame(top, 2);
  } else if (frame == 2 && selectedNum == kHammer && info(kWellTopRow, kWellIceSlot) == 0) {
    top->gotoAndStop(3);
    sound("crack_ice", 0.5);
  } else if (frame >= 3 && frame <= 5 && selectedNum == kHammer) {
    top->gotoAndStop(frame + 1);
    sound("crack_ice", 0.5);
  } else if (frame == 6) {
    top->play();
    thisWorld->makeOverlay("crack");
  } else if (frame == 15) {
    top->play();
    thisWorld->openAchievement(32, 340, 190);
    // With the slot set, the hammer branch of frame 2 no longer answers.
    setInfo(kWellTopRow, kWellIceSlot, 1);
    thisWorld->setFrame(top, kBrokenTop, 15);
  }
}

// Works on frame 1 only, so the achievement is not opened again by later clicks.
void level_7::clickSteen(rt::Clip* symbol) {
  if (symbol->currentFrame() != 1) return;
  setFrame(symbol, 2);
  thisWorld->openAchievement(34, 340, 190);
}

// Takes the chest from locked to empty, one frame a click. Without the key, frame 2 only talks and
// makes the locked sound.
void level_7::clickKistje(rt::Clip* chest, int selectedNum) {
  const int frame = chest->currentFrame();
  rt::DisplayObject* cube = SceneOwner::child(chest, "cube");
  if (frame == 2 && selectedNum == kKey) {
    setFrame(chest, 3);
    useItem();
    sound("key_in_lock", 0.5);
    lockTime = 10;
  } else if (frame == 2) {
    talk("locked", "");
    sound("locked", 0.3);
    lockTime = 30;
  } else if (frame == 3) {
    setFrame(chest, 4);
    // The cube is fetched anew because the one found above belongs to the frame before setFrame.
    from(SceneOwner::child(chest, "cube"), 1, {{Prop::Y, 30}});
    sound("spirit", 0.5);
  } else if (frame == 4 && clickedOn(cube)) {
    objectClass->openMemory(item(9));
    setFrame(chest, 5);
    thisWorld->makeOverlay("flashBlack");
  } else if (frame == 6 && clickedOn(cube)) {
    // The cube leaves the chest only if give succeeds; otherwise frame 6 remains and it can be
    // tried again.
    if (!give(ObjectsClass::kBlackCube)) return;
    setFrame(chest, 7);
  }
}

void level_7::clickStolp(rt::Clip* jar) {
  rt::Clip* stolp = kid(jar, "stolp");
  if (!stolp) {
    // Without the jar's art the strawberries are simply there to take.
    if (jar->currentFrame() <= 1 && give(kStrawberries)) {
      setFrame(jar, 2);
      thisWorld->setOtherFrame(37, 2, 8);
    }
    return;
  }
  // The resting height is noted on the first click, before the jar has moved, since later clicks
  // compare against it.
  if (!stolp->hasVar("startY")) stolp->setVar("startY", stolp->y);
  const double rest = stolp->var("startY").num();
  // At rest the click lifts the jar 30 units. Off its rest, a click takes the strawberries if they
  // are still there, and otherwise lowers the jar.
  if (stolp->y == rest) {
    to(stolp, 0.7, {{Prop::Y, rest - 30}}, opts(rt::Ease::BackOut));
    sound("woosh", 0.5);
  } else if (jar->currentFrame() <= 1) {
    if (!give(kStrawberries)) return;
    setFrame(jar, 2);
    thisWorld->setOtherFrame(37, 2, 8);
  } else {
    to(stolp, 0.7, {{Prop::Y, rest}}, opts(rt::Ease::BounceOut));
  }
}

void level_7::clickPegel(rt::Clip* icicle) {
  const int frame = icicle->currentFrame();
  if (frame == 1) {
    icicle->gotoAndStop(2);
    sound("crack_ice", 0.5);
  } else if (frame == 2) {
    icicle->gotoAndStop(3);
    sound("wood", 0.5);
    to(kid(icicle, "pegel"), 0.5, {{Prop::Y, 100}});
    // The icicle strikes only when the squirrel's stored place is -1, its leftmost. Elsewhere it
    // falls for nothing and 24 is stored as the time to grow back.
    if (info(kSquirrelRow, kSquirrelPlace) == -1) {
      thisWorld->setOtherFrame(31, 2, 5);
      thisWorld->setOtherFrame(1, 2, 31);
      thisWorld->setOtherFrame(27, 4, 5);
      thisWorld->setFrame(icicle, 4, 27);
    } else {
      setInfo(kIcicleRow, 0, 24);
    }
  }
}

// Sets up the squirrel's scene from the stored values. On frame 1 this call also moves the
// icicle's growth on by one step.
void level_7::makeEekhoorn(rt::Clip* squirrel) {
  if (squirrel->currentFrame() >= 2) {
    if (rt::DisplayObject* nuts = SceneOwner::child(squirrel, "nootjes"); nuts && info(kIcicleRow, 1) >= 1) nuts->visible = false;
    return;
  }
  if (info(kIcicleRow, 0) > 0) setInfo(kIcicleRow, 0, std::max(0.0, info(kIcicleRow, 0) - 4));
  const double x = info(kSquirrelRow, kSquirrelPlace) * 40;
  for (const char* part : {"eekhoorn", "schaduw"})
    if (rt::DisplayObject* o = SceneOwner::child(squirrel, part)) o->x = x;
  // The counter falls by 4 a call and the frame is 16 minus it, at least 1. From 24 it goes 20,
  // 16, 12, 8, 4, 0, showing frames 1, 1, 4, 8, 12 and 16.
  if (rt::Clip* pegel = kid(squirrel, "pegel")) pegel->gotoAndStop(std::max(1, 16 - rt::Value(info(kIcicleRow, 0)).integer()));
}

void level_7::clickEekhoorn(rt::Clip* squirrel) {
  const int frame = squirrel->currentFrame();
  if (frame >= 2) {
    rt::DisplayObject* nuts = SceneOwner::child(squirrel, "nootjes");
    // The nuts are tried before the fur, so a click on them does not take the fur as well. Their
    // slot is what makeEekhoorn reads to keep them hidden.
    if (nuts && nuts->visible && clickedOn(nuts)) {
      if (!give(kPistachios)) return;
      nuts->visible = false;
      setInfo(kIcicleRow, 1, 1);
    } else if (frame == 2) {
      if (!give(kFur)) return;
      setFrame(squirrel, 3);
      thisWorld->setOtherFrame(31, 3, 5);
    }
    return;
  }
  rt::Clip* animal = kid(squirrel, "eekhoorn");
  if (animal && clickedOn(animal)) {
    // The lock is set before the hop's tweens start.
    lockTime = 20;
    // Legs, their inner joints and the innermost, each turning there and back.
    const struct {
      const char* leg;
      double t1, t2, t3;
    } legs[] = {{"poot1", 0.3, 0.3, 0.2}, {"poot2", 0.3, 0.2, 0.3}};
    for (const auto& l : legs) {
      rt::Clip* leg = kid(animal, l.leg);
      rt::Clip* inner = kid(leg, "binnen");
      to(leg, l.t1, {{Prop::Rotation, 70}}, opts(rt::Ease::QuadOut, 2));
      to(inner, l.t2, {{Prop::Rotation, -10}}, opts(rt::Ease::QuadOut, 2));
      to(kid(inner, "binnen"), l.t3, {{Prop::Rotation, 40}}, opts(rt::Ease::QuadOut, 2));
    }
    to(animal, 0.3, {{Prop::Y, animal->y - 40}}, opts(rt::Ease::QuadOut, 2));
    sound("woosh3", 1);
    sound("rabbit", 0.2);
    int place = rt::Value(info(kSquirrelRow, kSquirrelPlace)).integer() + (animal->scaleX > 0 ? 1 : -1);
    // The squirrel turns at the ends, which keeps a stored place within -1 to 4. From 4 facing
    // right, 5 becomes 3 and it faces left; from -1 facing left, -2 becomes 0.
    if (place > 4) {
      place = 3;
      animal->scaleX = -std::abs(animal->scaleX);
    } else if (place < -1) {
      place = 0;
      animal->scaleX = std::abs(animal->scaleX);
    }
    // The new place is stored at once, not when the hop ends, so clickPegel goes by where the
    // squirrel is heading.
    setInfo(kSquirrelRow, kSquirrelPlace, place);
    for (const char* part : {"eekhoorn", "schaduw"})
      to(SceneOwner::child(squirrel, part), 0.6, {{Prop::X, place * 40.0}});
    return;
  }
  if (rt::Clip* pegel = kid(squirrel, "pegel"); pegel && clickedOn(pegel)) {
    pegel->play();
    // A counter of 0 makes the next set-up show the icicle at frame 16.
    setInfo(kIcicleRow, 0, 0);
  }
}

// Frames 1 and 2 yield one horn each, and from frame 3 on clicks do nothing. The frame advances
// only after give succeeds, so a refused horn is not lost.
void level_7::clickSchedel(rt::Clip* skull) {
  const int frame = skull->currentFrame();
  if (frame > 2) return;
  if (!give(kHorn)) return;
  setFrame(skull, frame + 1);
  thisWorld->setOtherFrame(30, frame + 1, 3);
}

// Shared by finds that hold a single item: frame 1 means still there, frame 2 taken.
void level_7::clickFind(rt::Clip* find, int itemNum) {
  if (find->currentFrame() != 1) return;
  if (!give(itemNum)) return;
  setFrame(find, 2);
}

}  // namespace amb
