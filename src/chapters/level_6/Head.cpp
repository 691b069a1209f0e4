// The patient's head and his mouth. The head sleeps until two matches prop
// its eyes open; awake it takes the medicine and swallows it, and then its
// mouth can be entered. The upper teeth are out of order: each is dragged
// sideways onto a slot, swapping with the tooth there, until tooth n stands in
// slot n; then the jaws close and the head is recorded at frame 5. Stitched
// after the operation (frame 10), the head answers every click with "BOAR".
//
// Chapter state: row 32, slot 1 the eyes' frame (3 once the matches are in),
// slot 99 set once "BOAR" has been said.

#include <cmath>

#include "chapters/level_6/level_6.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"

namespace amb {

namespace {

constexpr int kTeethSetUp = 20;   // teeth numbers the set-up looks for
constexpr int kTeethDragged = 15;  // teeth numbers a press can take
constexpr double kBovenShut = 24, kOnderShut = 82, kLipsShut = 0.7;

}  // namespace

void level_6::makeHoofd(rt::Clip* it, bool ownScene) {
  const int eyes = rt::Value(info(kHeadRow, kEyesSlot)).integer();
  if (eyes != 0)
    if (rt::Clip* ogen = kid(it, "ogen")) ogen->gotoAndStop(eyes);
  if (!ownScene) it->gotoAndStop(rt::Value(state(32, 1)).integer());
}

void level_6::clickHoofd(rt::Clip* it, int selectedNum) {
  const int f = it->currentFrame();
  rt::Clip* mond = kid(it, "mondVlak");
  rt::Clip* ogen = kid(it, "ogen");
  const bool onMouth = mond && clickedOn(mond);
  if (f == 2 && onMouth && selectedNum == kMedicine) {
    setFrame(it, 3);
    useItem();
    sound("pop2", 0.5);
  } else if (f == 3 && onMouth) {
    setFrame(it, 4);
    thisWorld->makeOverlay("flare");
    sound("gulp", 0.5);
  } else if ((f == 4 || f == 5) && onMouth) {
    moveTo(33);
  } else if (f == 10) {
    talk("BOAR", "");
    sound("voice6boar", 0.5);
    objectClass->beweegMond(it, 1, false, 3);
    setInfo(kHeadRow, kBoarSlot, 1);
    lockTime = 90;
  } else if (ogen && ogen->currentFrame() == 1 && clickedOn(ogen) && selectedNum == kMatches) {
    ogen->gotoAndStop(3);
    setInfo(kHeadRow, kEyesSlot, 3);
    useItem();
    sound("pop", 0.5);
  } else if (ogen && ogen->currentFrame() == 1 && clickedOn(ogen)) {
    ogen->gotoAndPlay(10);
  } else if (ogen && ogen->currentFrame() == 3 && f == 1) {
    setFrame(it, 2);
  }
}

void level_6::makeMond(rt::Clip* it) {
  rt::Clip* boven = kid(it, "boven");
  rt::Clip* onder = kid(it, "onder");
  const bool solved = it->currentFrame() >= 2;
  if (solved) {
    if (boven) boven->y = kBovenShut;
    if (onder) onder->y = kOnderShut;
    if (rt::Clip* lips = kid(it, "lippen")) lips->scaleY = kLipsShut;
    if (rt::Clip* signs = kid(it, "tekens")) signs->stop();
  }
  for (int n = 0; n < kTeethSetUp; ++n) {
    rt::Clip* tooth = kid(boven, "t" + std::to_string(n));
    if (!tooth) continue;
    const int slot = solved ? n : toothSlot(tooth->x);
    tooth->setVar("num", n);
    tooth->setVar("pos", slot);
    tooth->x = slot * kToothStep;
  }
  if (boven) boven->setVar("startY", boven->y);
  if (onder) onder->setVar("startY", onder->y);
}

// The teeth are in order when the k-th existing tooth, by number, stands in slot k.
bool level_6::checkGood(rt::Clip* it) const {
  rt::Clip* boven = kid(it, "boven");
  int place = 0;
  for (int n = 0; n < kTeethSetUp; ++n) {
    rt::Clip* tooth = kid(boven, "t" + std::to_string(n));
    if (!tooth) continue;
    if (tooth->var("pos").integer() != place) return false;
    ++place;
  }
  return true;
}

void level_6::closeJaws(rt::Clip* it) {
  lockTime = 60;
  to(kid(it, "boven"), 0.5, {{rt::Prop::Y, kBovenShut}});
  to(kid(it, "onder"), 0.5, {{rt::Prop::Y, kOnderShut}});
  to(kid(it, "lippen"), 0.5, {{rt::Prop::ScaleY, kLipsShut}});
}

void level_6::clickMond(rt::Clip* clip, bool up) {
  const rt::ClipPtr it = keep(clip);
  if (it->currentFrame() >= 2) return;
  rt::Clip* boven = kid(it.get(), "boven");
  if (!up) {
    rt::Clip* taken = nullptr;
    for (int n = 0; n < kTeethSetUp && n < kTeethDragged; ++n)
      if (rt::Clip* tooth = kid(boven, "t" + std::to_string(n)); tooth && clickedOn(tooth)) taken = tooth;
    if (!taken) return;
    startDrag(taken, true, -20, 500);
    boven->setChildIndex(taken, boven->numChildren() - 1);
    return;
  }
  rt::DisplayObject* dragged = thisWorld->dragThing.get();
  if (dragged && dragged->parent() == boven && dragged->hasVar("pos")) {
    const int target = toothSlot(dragged->x);
    const int old = dragged->var("pos").integer();
    to(dragged, 0.5, {{rt::Prop::X, target * kToothStep}}, opts(rt::Ease::QuadOut, 1, {}, 0.2));
    for (int n = 0; n < kTeethSetUp; ++n) {
      rt::Clip* tooth = kid(boven, "t" + std::to_string(n));
      if (!tooth || tooth == dragged || tooth->var("pos").integer() != target) continue;
      tooth->setVar("pos", old);
      boven->setChildIndex(tooth, 0);
      to(tooth, 0.5, {{rt::Prop::X, old * kToothStep}});
    }
    dragged->setVar("pos", target);
    after(1, [this, it] { checkTanden(it); });
    return;
  }
  if (!dragged && clickedOn(kid(it.get(), "tong"))) {
    closeJaws(it.get());
    sound("woosh", 0.5);
    if (checkGood(it.get())) {
      setFrame(it.get(), 2);
      thisWorld->setOtherFrame(1, 5, 32);
      if (rt::Clip* signs = kid(it.get(), "tekens")) signs->gotoAndPlay(2);
      return;
    }
    after(1, [this, it] {
      rt::Clip* b = kid(it.get(), "boven");
      rt::Clip* o = kid(it.get(), "onder");
      if (b) to(b, 0.5, {{rt::Prop::Y, b->var("startY").num()}});
      if (o) to(o, 0.5, {{rt::Prop::Y, o->var("startY").num()}});
      to(kid(it.get(), "lippen"), 0.5, {{rt::Prop::ScaleY, 1}});
    });
  }
}

void level_6::checkTanden(const rt::ClipPtr& it) {
  if (it->currentFrame() >= 2 || !checkGood(it.get())) return;
  closeJaws(it.get());
  sound("event_complete", 0.5);
  setFrame(it.get(), 2);
  thisWorld->setOtherFrame(1, 5, 32);
  if (rt::Clip* signs = kid(it.get(), "tekens")) signs->gotoAndPlay(2);
}

}  // namespace amb
