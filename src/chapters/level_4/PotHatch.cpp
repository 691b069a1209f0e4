// The small givers: the pot (scene 29, item 1; seen from 9 as item 29),
// fired with the wood and the candle, from which a woman rises with a
// carrot; the planked hatch (28, item 1; seen from 13 as item 28) whose
// thirteen planks fly off one a click (row 28, slot n for plank n) before
// the worm can be taken; and four things lifted out of their scenes.

#include "chapters/level_4/level_4.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"

namespace amb {

namespace {
constexpr int kPotFarPos = 9, kPotFarItem = 29;
constexpr int kPlanks = 13;
std::string plank(int n) { return "plank" + std::to_string(n); }
}  // namespace

void level_4::clickPot(rt::Clip* it, int selectedNum, bool) {
  using rt::Prop;
  const int frame = it->currentFrame();
  auto step = [this, it](int f) {
    setFrame(it, f);
    record(kPotFarItem, f, kPotFarPos);
  };
  rt::Clip* deksel = kid(it, "deksel");
  if (frame == 1 && clickedOn(deksel)) {
    // The lid takes the click first, also with the wood selected.
    from(deksel, 0.5, {{Prop::Y, deksel->y - 5}}, opts(rt::Ease::BounceOut));
    lockTime = 30;
    sound("metal", 0.2);
  } else if (frame == 1 && selectedNum == kWood) {
    step(2);
    useItem();
    sound("wood", 0.3);
  } else if (frame == 2 && selectedNum == kCandle) {
    step(3);
    sound("fire_burn", 0.3);
    if (deksel) {
      deksel->setRotation(-2);
      to(deksel, 0.1, {{Prop::Y, deksel->y - 2}, {Prop::Rotation, 2}}, opts(rt::Ease::QuadOut, 12));
    }
    lockTime = 30;
  } else if (frame == 3 && !it->hasVar("step")) {
    it->setVar("step", 1);
  } else if (frame == 3) {
    step(4);
    from(kid(it, "deksel2"), 0.7, {{Prop::Y, -180}}, opts(rt::Ease::BounceOut));
    from(kid(it, "vrouw"), 2, {{Prop::Y, -110}}, opts(rt::Ease::QuadOut, 1, {}, 1));
    sound("woosh", 0.3);
    lockTime = 30;
  } else if (frame == 4) {
    step(5);
    from(kid(it, "arm"), 0.8, {{Prop::Y, -115}}, opts(rt::Ease::BackOut));
    lockTime = 30;
    sound("woosh", 0.3);
  } else if (frame == 5 && give(kCarrot)) {
    step(6);
    lockTime = 30;
  } else if (frame >= 6 && !it->hasVar("praten")) {
    it->setVar("praten", 1);
    lockTime = 60;
    talk("Go and find your brother. He needs you.", "voice_4c");
    sound("voice4find", 0.3);
    objectClass->beweegMond(kid(it, "vrouw"), 1, false, 2);
  }
}

void level_4::makeLuik(rt::Clip* it) {
  for (int n = 1; n <= kPlanks; ++n)
    if (info(kPlankRow, n) >= 1)
      if (rt::Clip* p = kid(it, plank(n))) p->visible = false;
}

void level_4::clickLuik(rt::Clip* it, int, bool) {
  // A plank still in place is one that has not flown off: its slot, not its
  // visibility, says so, since a plank flown off still answers the hit test.
  for (int n = 1; n <= kPlanks; ++n) {
    rt::Clip* p = kid(it, plank(n));
    if (!p || info(kPlankRow, n) != 0 || !clickedOn(p)) continue;
    to(p, 0.7, {{rt::Prop::Y, -400}});
    setInfo(kPlankRow, n, 1);
    lockTime = 20;
    sound("woosh", 0.2);
    return;
  }
  const int frame = it->currentFrame();
  if (frame == 1 && clickedOn(kid(it, "worm"))) {
    if (give(kWorm)) setFrame(it, 3);
  } else if (frame == 3 && !it->hasVar("praten") && clickedOn(kid(it, "hoofd"))) {
    it->setVar("praten", 1);
    lockTime = 100;
    sound("hmpf3", 0.3);
    objectClass->beweegMond(kid(it, "hoofd"), 1, false, 1);
  }
}

// A lift: the thing rises 40 units with a back-out ease; when it is up the
// item shows frame 2 (recorded) and the thing enters the inventory. A lift
// started again replaces the running one, so the thing is given once.
void level_4::lift(rt::Clip* it, rt::Clip* part, const std::string& name, double volume, double seconds, int lock,
                   int gives, int otherPos, int otherItem) {
  if (!it || it->currentFrame() != 1) return;
  sound(name, volume);
  if (lock > 0) lockTime = lock;
  if (part && !part->hasVar("liftY")) part->setVar("liftY", part->y);
  rt::ClipPtr c = keep(it);
  animateChild(part, seconds, {{rt::Prop::Y, part ? part->var("liftY").num() - 40 : 0}},
               opts(rt::Ease::BackOut, 1, [this, c, gives, otherPos, otherItem] {
                 // With the inventory full the thing stays, to be lifted again.
                 if (!give(gives)) return;
                 setFrame(c.get(), 2);
                 if (otherPos >= 0) record(otherItem, 2, otherPos);
               }));
}

}  // namespace amb
