// The two gates of the chapter. The main gate on the main panorama opens once
// the hand in the hatch wall has taken the shrimp; the locked gate at scene 25
// opens with the key from the owl totem, and the preta behind it leads on to
// the lake.
//
// Chapter state: row 25, slot 2 is the main gate (0 shut, 2 shrimp given and
// the opening not yet shown, 3 open); row 3, slot 0 is 1 once the locked gate
// has been opened.

#include "chapters/level_1/level_1.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

void level_1::clickLuikOgen(rt::Clip* it, int selectedNum) {
  if (it->currentFrame() == 1) {
    it->gotoAndStop(2);
    from(kid(it, "luik"), 1, {{rt::Prop::X, 30}});
    sound("wood_slide", 0.3);
  } else if (it->currentFrame() == 2) {
    thisWorld->openWolkje(310, 180, 1);
    if (!it->hasVar("praten")) {
      it->setVar("praten", 1);
      sound("hmpf1", 0.3);
    }
  }
  // The shrimp shown to the eyes opens the hand hatch, or brings its arm out.
  rt::Clip* hand = item(2);
  if (selectedNum == kShrimp && hand && hand->currentFrame() <= 2) {
    clickLuikHand(item(2), -1);
    sound("woosh2", 0.3);
  }
}

void level_1::clickLuikHand(rt::Clip* clip, int selectedNum) {
  const rt::ClipPtr it = keep(clip);
  if (!thisWorld) return;
  using rt::Prop;
  auto again = [this, it, selectedNum] { after(1, [this, it, selectedNum] { clickLuikHand(it.get(), selectedNum); }); };
  switch (it->currentFrame()) {
    case 1:
      it->gotoAndStop(2);
      from(kid(it.get(), "luik"), 1, {{Prop::X, 30}});
      lockTime = 20;
      sound("wood_slide", 0.5);
      break;
    case 2:
      it->gotoAndStop(3);
      from(kid(it.get(), "arm"), 1, {{Prop::X, 0}, {Prop::Rotation, 0}});
      sound("woosh2", 0.1);
      lockTime = 20;
      break;
    case 3:
      if (selectedNum == kShrimp) {
        setFrame(it.get(), 4);
        useItem();
        setInfo(kMainGateRow, kMainGateSlot, 2);
        from(kid(it.get(), "arm2", "shrimp"), 0.7, {{Prop::Y, -80}}, opts(rt::Ease::BounceOut));
        sound("pop", 0.1);
        again();
      } else if (rt::Clip* arm = kid(it.get(), "arm")) {
        arm->play();
      }
      break;
    case 4: {
      setFrame(it.get(), 5);
      from(kid(it.get(), "luik2"), 1, {{Prop::X, -120}});
      sound("wood_slide", 0.5);
      to(kid(it.get(), "arm2"), 1, {{Prop::X, -80}});
      if (rt::Clip* eyes = item(1)) to(kid(eyes, "luik"), 1, {{Prop::X, 30}}, opts(rt::Ease::QuadOut, 1, {}, 0.5));
      again();
      break;
    }
    case 5:
      moveTo(2);
      break;
    default:
      break;
  }
}

void level_1::makePoort(rt::Clip* it) {
  if (thisStage->testingMode && info(kMainGateRow, kMainGateSlot) <= 1) setInfo(kMainGateRow, kMainGateSlot, 2);
  rt::Clip* poort = kid(it, "poort");
  if (!poort) return;
  poort->gotoAndStop(rt::Value(info(kMainGateRow, kMainGateSlot)).integer());
  if (poort->currentFrame() != 2) return;
  // The opening is shown once: the view turns to the gate as it slides open.
  x = -300;
  thisWorld->openAchievement(0, 340, 190);
  setInfo(kMainGateRow, kMainGateSlot, 3);
  if (rt::Clip* d1 = kid(poort, "deur1")) {
    d1->play();
    sound("poort_slide", 0.3);
  }
  if (rt::Clip* d2 = kid(poort, "deur2")) d2->play();
}

void level_1::clickPoort(rt::Clip* it) {
  rt::Clip* poort = kid(it, "poort");
  if (!clickedOn(poort)) return;
  moveTo(poort->currentFrame() <= 1 ? 28 : 6);
}

void level_1::clickSlot(rt::Clip* it, int selectedNum) {
  using rt::Prop;
  switch (it->currentFrame()) {
    case 1:
      if (selectedNum == kKey) {
        setFrame(it, 2);
        useItem();
        sound("key_in_lock", 0.5);
      } else if (thisStage->testingMode) {
        setFrame(it, 2);
      } else {
        if (rt::Clip* slot = kid(it, "slot")) from(slot, 2, {{Prop::Rotation, 10}}, opts(rt::Ease::ElasticOut));
        sound("locked", 0.5);
      }
      break;
    case 2:
      setFrame(it, 3);
      sound("unlock2", 0.5);
      break;
    case 3:
      setFrame(it, 4);
      for (const char* n : {"deur1", "ring1", "ring2"}) to(kid(it, n), 3, {{Prop::X, -522, true}});
      for (const char* n : {"deur2", "ring3", "ring4", "stang"}) to(kid(it, n), 3, {{Prop::X, 522, true}});
      // The next entry shows the gate open.
      thisWorld->setFrame(it, 5, thisWorld->currentPos);
      setInfo(kLockedGateRow, 0, 1);
      sound("poort_slide", 0.5);
      break;
    default:
      break;
  }
}

void level_1::clickPreta(rt::Clip* it) {
  switch (it->currentFrame()) {
    case 1:
      it->gotoAndStop(2);
      sound("preta1", 0.5);
      talk("Free me from this place, I beg you.", "voice_1f");
      lockTime = 60;
      break;
    case 2:
      it->gotoAndStop(4);
      sound("preta1b", 0.5);
      talk("Open the way and I will show you the lake.", "voice_1t");
      lockTime = 60;
      break;
    case 4:
      setFrame(it, 10);
      thisWorld->makeOverlay("crack");
      sound("scary4", 0.5);
      break;
    case 10:
      moveTo(13);
      break;
    default:
      break;
  }
  if (rt::Clip* vlak = kid(it, "vlak")) to(vlak, 0.2, {{rt::Prop::Alpha, 0.4}}, opts(rt::Ease::QuadOut, 2));
}

}  // namespace amb
