// The clock and what it holds, the end of the chapter. The dial's two hands
// are turned to 8 and 5 while the patient's teeth are in order; the solved
// dial gives the clockwork and takes the heart, which opens both clock views
// onto the safe. The safe, a combination lock on wheels of ten symbols, opens
// on its code once the patient has said "BOAR"; emptied, it reveals the memory
// picture in the clock at scene 8, whose closing leaves the black cube.
//
// Chapter state: row 31, slots 1 and 2 the hands' positions 0 to 11, slot 11
// set once they were first placed; row 23, slot 0 the safe's wheels and slot
// 91 its code flag (0, 1 code shown, 2 opened).

#include <cmath>

#include "chapters/level_6/level_6.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"

namespace amb {

void level_6::makeKlok(rt::Clip* it) {
  if (rt::Clip* kluis = kid(it, "kluis")) kluis->gotoAndStop(rt::Value(state(23, 1)).integer());
  const double dial = state(31, 1);
  if (rt::Clip* face = kid(it, "wijzerplaat"); face && dial >= 3 && dial <= 5) face->gotoAndStop(2);
}

void level_6::clickKlok(rt::Clip* it) {
  switch (it->currentFrame()) {
    case 1:
      talk("locked", "");
      sound("locked", 0.5);
      break;
    case 2:
      if (clickedOn(kid(it, "kluis"))) moveTo(23);
      break;
    case 3:
      moveTo(8);
      break;
    default:
      break;
  }
}

void level_6::clickCube(rt::Clip* it) {
  if (it->currentFrame() == 3) {
    objectClass->openMemory(item(9));
    setFrame(it, 4);
    thisWorld->makeOverlay("flashBlack");
  } else if (it->currentFrame() == 5) {
    if (!give(kBlackCube)) return;
    setFrame(it, 6);
  }
}

void level_6::makeWijzerplaat(rt::Clip* dial) {
  if (info(kDialRow, kDialSetSlot) == 0) {
    setInfo(kDialRow, kHand2Slot, kHand2Start);
    setInfo(kDialRow, kDialSetSlot, 1);
  }
  rt::Clip* hand1 = kid(dial, "wijzer1");
  if (!hand1) return;
  hand1->setRotation(info(kDialRow, kHand1Slot) * 30);
  if (rt::Clip* hand2 = kid(dial, "wijzer2")) hand2->setRotation(info(kDialRow, kHand2Slot) * 30);
  if (state(8, 3) >= 2) tick(keep(hand1), thisWorld->currentPos == 8 ? 0.05 : 0.2);
}

// The running clock: hand 1 moves on every second while the scene lasts.
void level_6::tick(const rt::ClipPtr& hand, double volume) {
  after(1, [this, hand, volume] {
    to(hand.get(), 0.2, {{rt::Prop::Rotation, 3, true}});
    sound("wood", volume);
    tick(hand, volume);
  });
}

void level_6::clickWijzerplaat(rt::Clip* clip, bool up) {
  const rt::ClipPtr it = keep(clip);
  using rt::Prop;
  const int f = it->currentFrame();
  if (up && f == 3) {
    rt::Clip* klok = kid(it.get(), "klok");
    if (klok) it->setChildIndex(klok, it->numChildren() - 1);
    sound("pickup", 0.5);
    lockTime = 30;
    animateChild(klok, 0.7, {{Prop::Y, 80}}, opts(rt::Ease::BackOut, 1, [this, it] {
                   if (!give(kClockwork)) return;
                   if (rt::Clip* k = kid(it.get(), "klok")) k->visible = false;
                   setFrame(it.get(), 4);
                 }));
    return;
  }
  if (up && f == 4 && thisWorld->selectedNum == kHeart) {
    setFrame(it.get(), 5);
    if (rt::Clip* hart = kid(it.get(), "hart")) {
      const int index = it->getChildIndex(hart);
      it->setChildIndex(hart, it->numChildren() - 1);
      auto h = keep(hart);
      from(hart, 0.7, {{Prop::Y, 80}}, opts(rt::Ease::BackIn, 1, [this, it, h, index] {
             it->setChildIndex(h.get(), index);
             sound("squishy", 0.5);
           }));
    }
    useItem();
    sound("pickup", 0.5);
    lockTime = 30;
    return;
  }
  if (up && f == 5) {
    setFrame(it.get(), 6);
    sound("unlock2", 0.5);
    thisWorld->setOtherFrame(3, 2, 8);
    thisWorld->setOtherFrame(1, 2, 30);
    if (rt::Clip* hand1 = kid(it.get(), "wijzer1")) tick(keep(hand1), 0.4);
    return;
  }
  if (up && f == 2) {
    if (rt::Clip* h = kid(it.get(), "wijzer1")) h->visible = false;
    if (rt::Clip* h = kid(it.get(), "wijzer2")) h->visible = false;
    setFrame(it.get(), 3);
    sound("unlock", 0.5);
    return;
  }
  if (f >= 2) return;
  if (!up) {
    rt::Clip* held = nullptr;
    for (const char* name : {"wijzer1", "wijzer2"})
      if (rt::Clip* h = kid(it.get(), name); h && clickedOn(h)) held = h;
    if (!held) return;
    it->setChildIndex(held, it->numChildren() - 1);
    startTurn(held->self(), kDialX, kDialY);
    return;
  }
  if (!draaiThing) return;
  rt::DisplayObject* held = draaiThing.get();
  const double snapped = roundHalfUp(held->rotation() / 30) * 30.0;
  to(held, 0.5, {{Prop::Rotation, snapped}}, opts(rt::Ease::BackOut));
  rt::Clip* hand1 = kid(it.get(), "wijzer1");
  rt::Clip* hand2 = kid(it.get(), "wijzer2");
  const int p1 = hand1 ? handPosition(hand1->rotation()) : rt::Value(info(kDialRow, kHand1Slot)).integer();
  const int p2 = hand2 ? handPosition(hand2->rotation()) : rt::Value(info(kDialRow, kHand2Slot)).integer();
  setInfo(kDialRow, kHand1Slot, p1);
  setInfo(kDialRow, kHand2Slot, p2);
  if (p1 == kHand1Goal && p2 == kHand2Goal && state(33, 1) >= 2) {
    setFrame(it.get(), 2);
    thisWorld->makeOverlay("flash");
    sound("event_complete", 0.5);
  }
  draaiThing.reset();
}

void level_6::clickKluisKlok(rt::Clip* it, int selectedNum, bool up) {
  const int f = it->currentFrame();
  if (f == 1 || f == 2) {
    if (up) sound("wood", 0.1);
    objectClass->clickSlot(it, selectedNum, up);
  }
  if (!up) return;
  const double flag = info(kSafeRow, kSafeCodeSlot);
  if (flag == 1 && info(kHeadRow, kBoarSlot) >= 1) {
    setFrame(it, 2);
    setInfo(kSafeRow, kSafeCodeSlot, 2);
    thisWorld->makeOverlay("flare");
    sound("event_complete", 0.5);
  } else if (flag == 1) {
    // Not yet: the lock raises the flag again at its next call while the
    // wheels still show the code.
    setInfo(kSafeRow, kSafeCodeSlot, 0);
  } else if (f == 2) {
    setFrame(it, 3);
    sound("unlock", 0.5);
  } else if (f == 3) {
    thisWorld->setOtherFrame(1, 3, 30);
    thisWorld->setOtherFrame(3, 3, 8);
    setFrame(it, 4);
    moveTo(8);
  }
}

}  // namespace amb
