// The cupboard's lock: two discs turned with the pointer until both stand
// upright. The cupboard then opens and gives the frog flute.

#include <cmath>

#include "chapters/level_2/level_2.h"
#include "engine/Manager.h"

namespace amb {

namespace {
constexpr int kCupboardPos = 14, kDiscsPos = 22, kWellPos = 16, kFarCupboardItem = 14;
}  // namespace

// Rounds to the nearest ten degrees, with halves going upward: 14 gives floor(1.9) * 10 = 10, 15
// gives 20, and -5 gives 0.
double level_2::snapAngle(double rotation) { return std::floor(rotation / 10 + 0.5) * 10; }

void level_2::makeSchijf(rt::Clip* discs) {
  if (rt::Clip* s1 = kid(discs, "schijf1")) s1->setRotation(130);
  if (rt::Clip* s2 = kid(discs, "schijf2")) s2->setRotation(240);
}

void level_2::clickSchijf(rt::Clip* discs, bool up) {
  if (discs->currentFrame() >= 2) {
    if (up) moveTo(kCupboardPos);
    return;
  }
  rt::Clip* s1 = kid(discs, "schijf1");
  rt::Clip* s2 = kid(discs, "schijf2");
  if (!up) {
    // On both discs, the upper one turns.
    if (clickedOn(s1)) startTurn(s1->self());
    if (clickedOn(s2)) startTurn(s2->self());
    return;
  }
  // The disc being turned snaps into place before the test below. The test itself runs on each
  // release while the lock is closed, whether or not a disc was turned.
  if (draaiThing) {
    draaiThing->setRotation(snapAngle(draaiThing->rotation()));
    draaiThing.reset();
    sound("wood", 0.2);
  }
  // Any angle from -5 up to, but not including, 5 counts as upright.
  if (s1 && s2 && snapAngle(s1->rotation()) == 0 && snapAngle(s2->rotation()) == 0) {
    // Frame 2 is what clickKastje takes as unlocked; until then its click leads here.
    thisWorld->setOtherFrame(1, 2, kCupboardPos);
    setFrame(discs, 2);
    thisWorld->makeOverlay("flare");
    sound("unlock2", 0.5);
  }
}

void level_2::clickKastje(rt::Clip* cupboard) {
  switch (cupboard->currentFrame()) {
    case 1:
      moveTo(kDiscsPos);
      break;
    case 2:
      setFrame(cupboard, 3);
      thisWorld->setOtherFrame(kFarCupboardItem, 3, kWellPos);
      sound("unlock", 0.5);
      break;
    case 3:
      // When the flute can't be given, the cupboard stays at frame 3, so a later click tries
      // again.
      if (!give(kFlute)) return;
      setFrame(cupboard, 4);
      thisWorld->setOtherFrame(kFarCupboardItem, 4, kWellPos);
      break;
    default:
      break;
  }
}

}  // namespace amb
