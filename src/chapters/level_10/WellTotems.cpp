// The way down through the well: the rope (scene 21), the well wheel whose
// three hands are turned to a code (scene 15), and the rope's end in the
// underground (scene 69). And the nine fire totems: a small totem opens its
// close-up, where its wings are pulled up to light it.

#include "chapters/level_10/level_10.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

constexpr int kShaftPos = 68;
// Positions of hands 1 to 3 in steps of 30 degrees, so 4 stands for 120. Slot 0 only pads the
// list, so that the hand's number is the index.
constexpr std::array<int, 4> kWheelCode = {0, 4, 5, 10};
// Each hand starts off its code, so the wheel can't be solved before it is touched.
constexpr std::array<int, 4> kWheelStart = {0, 6, 3, 7};

struct SmallTotem {
  int pos, item, closeUp;
};
// The same nine scene and item pairs are listed in buildChain, and both lists must stay in step.
// The close-up minus 80 is the totem's icon and its slot in the totem row.
constexpr SmallTotem kTotems[] = {{2, 13, 81}, {2, 14, 82}, {3, 13, 83}, {4, 13, 84}, {5, 13, 85},
                                  {13, 13, 86}, {13, 14, 87}, {21, 13, 88}, {14, 13, 89}};

}  // namespace

void level_10::clickTouw(rt::Clip* it, int, bool) {
  if (it->currentFrame() != 1) return;
  if (!give(kRope)) return;
  setFrame(it, 2);
}

void level_10::makePutWiel(rt::Clip* it) {
  // The start positions are written once; afterwards the flag protects what the player has turned.
  if (info(kWheelRow, kWheelStarted) == 0) {
    for (int n = 1; n <= 3; ++n) setInfo(kWheelRow, n, kWheelStart[static_cast<std::size_t>(n)]);
    setInfo(kWheelRow, kWheelStarted, 1);
  }
  for (int n = 1; n <= 9; ++n)
    if (rt::Clip* hand = kid(it, "pijl" + std::to_string(n))) {
      hand->gotoAndStop(n);
      hand->setRotation(info(kWheelRow, n) * 30);
    }
}

void level_10::clickPutWiel(rt::Clip* it, int selectedNum, bool up) {
  const int f = it->currentFrame();
  // Only by day does the roped wheel lead down. During the ritual the release falls through and
  // ends at the frame test below.
  if (up && f >= 3 && ritual() <= 0) {
    moveTo(kShaftPos);
    return;
  }
  if (up && f == 2 && selectedNum == kRope) {
    setFrame(it, 3);
    useItem();
    sound("pickup", 0.5);
    return;
  }
  if (f >= 2) return;
  if (!up) {
    for (int n = 1; n <= 3; ++n)
      if (rt::Clip* hand = kid(it, "pijl" + std::to_string(n)); hand && clickedOn(hand)) {
        startTurn(hand->self());
        // Remembered for the release, which may come when the mouse is no longer over the hand.
        turnedHand_ = n;
        return;
      }
    return;
  }
  if (!draaiThing || turnedHand_ == 0) return;
  rt::DisplayObject* hand = draaiThing.get();
  sound("wood", 0.05);
  // Read before the tween moves the hand. At -100 degrees the step is -3, so the hand settles at
  // -90 and position 9 is stored, which is the same direction.
  const int p = wheelPosition(hand->rotation());
  // The hand settles on the nearer side: one released just past -180 goes
  // to -180, not the long way round to 180.
  to(hand, 0.7, {{rt::Prop::Rotation, wheelStep(hand->rotation()) * 30.0}});
  setInfo(kWheelRow, turnedHand_, p);
  draaiThing.reset();
  turnedHand_ = 0;
  for (int n = 1; n <= 3; ++n)
    if (info(kWheelRow, n) != kWheelCode[static_cast<std::size_t>(n)]) return;
  thisWorld->makeOverlay("flare");
  setFrame(it, 2);
  if (rt::Clip* water = kid(it, "water")) {
    water->alpha = 1;
    to(water, 4, {{rt::Prop::ScaleX, 0.2}, {rt::Prop::ScaleY, 0.2}});
    to(water, 4, {{rt::Prop::Rotation, 300}});
    to(water, 2, {{rt::Prop::Alpha, 0}}, opts(rt::Ease::QuadOut, 1, {}, 2));
    sound("water_bubbles", 0.5);
  }
}

void level_10::clickTouwOmhoog(rt::Clip* it, int, bool) {
  // The gate decides what the rope does: from its frame 2 on, a release moves the rope into place
  // and gives it frame 2, in which it no longer leads to the shaft.
  rt::Clip* gate = item(1);
  const int f = it->currentFrame();
  if (gate && gate->currentFrame() >= 2 && f == 1) {
    setFrame(it, 2);
    from(it, 1.3, {{rt::Prop::Y, it->y + 330}});
    sound("chain_rattle", 0.5);
  } else if (f == 1) {
    moveTo(kShaftPos);
  }
}

void level_10::clickTotemKlein(rt::Clip* it, int, bool) {
  const int pos = thisWorld->currentPos;
  for (const SmallTotem& t : kTotems)
    if (t.pos == pos && item(t.item) == it) moveTo(t.closeUp);
}

// Maps both views of a totem to one number from 1 to 9: scene 84 gives 4, and so does item 13 of
// scene 4. Lighting the close-up therefore lights the small one. Without a totem the result is 0.
int level_10::totemIcon(int pos, int itemNum) const {
  if (pos >= 81 && pos <= 89) return pos - 80;
  for (const SmallTotem& t : kTotems)
    if (t.pos == pos && t.item == itemNum) return t.closeUp - 80;
  return 0;
}

void level_10::makeTotem(rt::Clip* it) {
  const int pos = thisWorld->currentPos;
  int num = 1;
  for (int n : {1, 13, 14})
    if (item(n) == it) num = n;
  const int icon = totemIcon(pos, num);
  it->setVar("icon", icon);
  if (rt::Clip* ic = kid(it, "icon")) ic->gotoAndStop(icon);
  if (info(kTotemRow, icon) != 0) it->gotoAndStop(2);
  // Comes after the frame is chosen, so that hatch and flame match the wings that frame shows.
  updateTotem(it);
}

void level_10::clickTotem(rt::Clip* it, int, bool up) {
  rt::Clip* wings = kid(it, "vleugels");
  if (!up && it->currentFrame() == 1 && clickedOn(wings)) startDrag(wings, false, -105, 10);
}

void level_10::updateTotem(rt::Clip* it) {
  rt::Clip* wings = kid(it, "vleugels");
  if (!wings) return;
  const double w = wings->y;
  // At rest the wings are at 10, with the hatch at -66 and no flame. Pulled up to -40 they give a
  // hatch at -38.5, alpha 1 and scale 2.
  if (rt::DisplayObject* luik = SceneOwner::child(it, "luik")) luik->y = -66 - (w - 10) * 0.55;
  if (rt::DisplayObject* vuur = SceneOwner::child(it, "vuur")) {
    vuur->alpha = -(w - 10) * 0.02;
    vuur->scaleX = vuur->scaleY = -(w - 10) * 0.04;
  }
  // The drag reaches -105, so -100 can be met without hitting the stop. The frame test makes the
  // lighting happen once.
  if (w <= -100 && it->currentFrame() == 1) {
    const int icon = it->hasVar("icon") ? it->var("icon").integer() : thisWorld->currentPos - 80;
    setInfo(kTotemRow, icon, 2);
    it->gotoAndStop(2);
    sound("fire_burn", 0.5);
  }
}

}  // namespace amb
