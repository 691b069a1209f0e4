// The frog pot: four frogs, the firewood and the candle's flame bring it to
// the boil, and the bowl comes out as frog soup. The head at the pot tells
// through the thought bubble what is still missing. The firewood lies at the
// lake shore; the bowl and the candle stand on the table.

#include <algorithm>

#include "chapters/level_2/level_2.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {
constexpr int kFarPotPos = 9, kFarPotItem = 2;
constexpr int kFarTablePos = 9, kFarTableItem = 46;
constexpr int kFrogsToBoil = 4;
}  // namespace

void level_2::makePot(rt::Clip* pot) {
  if (rt::Clip* smoke = kid(pot, "smoke"); smoke && pot->currentFrame() <= 2) pot->removeChild(smoke);
  if (rt::Clip* smoke = kid(pot, "smoke")) makeSmoke(smoke);
  if (rt::Clip* beam = kid(pot, "beam"); beam && beam->alpha >= 1) makeBeam(beam);
}

void level_2::clickPot(rt::Clip* pot, int selectedNum) {
  using rt::Prop;
  const double frogs = info(kPotRow, kPotSlot);
  const int frame = pot->currentFrame();
  if (selectedNum >= 1 && selectedNum <= 5) {
    setInfo(kPotRow, kPotSlot, frogs + 1);
    if (rt::Clip* frog = kid(pot, "kikker")) {
      sound("pop", 0.5);
      frog->gotoAndStop(selectedNum);
      from(frog, 1, {{Prop::Y, -160}, {Prop::Rotation, rt::random() * 45}},
           opts(rt::Ease::BackIn, 1, [this, p = keep(pot)] {
             if (rt::Clip* beam = kid(p.get(), "beam")) {
               beam->alpha = 1;
               makeBeam(beam);
             }
             sound("bubble_pop", 0.5);
           }));
    }
    useItem();
  } else if (frogs >= kFrogsToBoil && frame == 3) {
    sound("water_bubbles", 0.5);
    setFrame(pot, 4);
    from(kid(pot, "bubbles"), 2, {{Prop::Y, -110}});
    makePot(pot);
  } else if (frame == 4 && selectedNum == kBowl) {
    useItem();
    if (give(kSoup)) setFrame(pot, 5);
  } else if (rt::Clip* arm = kid(pot, "arm"); arm && clickedOn(arm) && arm->rotation() == 0) {
    // The arm stirs; it answers again once it is back at rest.
    to(arm, 0.6, {{Prop::Rotation, 20}}, opts(rt::Ease::QuadOut, 2));
    to(kid(pot, "arm2"), 0.6, {{Prop::X, 30}}, opts(rt::Ease::QuadOut, 2));
    to(kid(arm, "binnen"), 0.66, {{Prop::Rotation, -20}}, opts(rt::Ease::QuadOut, 2));
    sound("bubble_pop", 0.2);
  } else if (frame == 1 && selectedNum == kWood) {
    setFrame(pot, 2);
    useItem();
    sound("wood", 0.5);
  } else if (frame == 2 && selectedNum == kCandle) {
    // The candle lights the wood and stays in the inventory.
    setFrame(pot, 3);
    sound("fire_burn", 0.5);
  } else if (rt::Clip* head = kid(pot, "hoofd"); head && clickedOn(head)) {
    if (frame == 5 && !pot->hasVar("praten")) {
      pot->setVar("praten", 1);
      talk("Your mother used to sing you lullabies.", "voice_2c");
      sound("voice2lullabies", 0.3);
      objectClass->beweegMond(head, 1, false, 3);
    } else if (frogs < kFrogsToBoil) {
      // What the pot still lacks: the frogs, then the wood, then the fire.
      thisWorld->openWolkje(410, 120, 31 + std::max(0, infoInt(kPotRow, kPotSlot)));
    } else if (frame == 1 || frame == 2) {
      thisWorld->openWolkje(410, 120, frame == 1 ? 41 : 42);
    }
  }
  if (thisWorld) thisWorld->setOtherFrame(kFarPotItem, pot->currentFrame(), kFarPotPos);
}

void level_2::clickHout(rt::Clip* wood) {
  if (wood->currentFrame() != 1) return;
  lockTime = 30;
  sound("pickup", 0.5);
  auto take = [this, w = keep(wood)] {
    if (w->currentFrame() != 1) return;
    if (give(kWood)) setFrame(w.get(), 2);
  };
  animateChild(kid(wood, "hout"), 0.7, {{rt::Prop::Y, -40, true}}, opts(rt::Ease::BackOut, 1, take));
}

void level_2::makeTafeltje(rt::Clip* table) {
  if (info(kCandleRow, kCandleSlot) >= 1)
    if (rt::Clip* kaars = kid(table, "kaars")) kaars->visible = false;
}

void level_2::clickTafeltje(rt::Clip* table) {
  rt::Clip* kaars = kid(table, "kaars");
  if (table->currentFrame() == 1 && clickedOn(kid(table, "kom"))) {
    if (!give(kBowl)) return;
    setFrame(table, 2);
    thisWorld->setOtherFrame(kFarTableItem, 2, kFarTablePos);
  } else if (kaars && kaars->visible && clickedOn(kaars)) {
    if (!give(kCandle)) return;
    kaars->visible = false;
    setInfo(kCandleRow, kCandleSlot, 1);
  }
}

}  // namespace amb
