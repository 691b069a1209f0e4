// The mouth man has a frog in his mouth. Clicked on the face he swallows it
// and it drops through his trousers, unless he wears the belt from the well's
// side room: then the frog is caught, and the player takes it from the same
// man in the main panorama (frog 2). Shown the frog flute he has a word.

#include "chapters/level_2/level_2.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"

namespace amb {

namespace {
constexpr int kMainPos = 2, kMouthPos = 27, kWellPos = 16, kFarBeltItem = 6;
constexpr int kFalling = 2, kCatching = 10, kCaught = 11, kTaken = 12;
}  // namespace

void level_2::makeMondMan(rt::Clip* man) {
  if (rt::Clip* riem = kid(man, "riem"); riem && info(kBeltRow, kBeltSlot) > 0) riem->gotoAndStop(2);
}

// Also the delayed continuation of the swallow, called with no selection.
void level_2::clickMondMan(const rt::ClipPtr& man, int selectedNum) {
  using rt::Prop;
  if (!live()) return;
  rt::Clip* m = man.get();
  rt::Clip* face = kid(m, "gezicht");
  rt::Clip* riem = kid(m, "riem");
  const int faceFrame = face ? face->currentFrame() : 0;
  auto next = [this, man] { clickMondMan(man, -1); };
  if (riem && riem->currentFrame() == 1 && selectedNum == kBelt && clickedOn(riem)) {
    riem->gotoAndStop(2);
    setInfo(kBeltRow, kBeltSlot, 1);
    useItem();
    sound("wood", 0.5);
  } else if (m->currentFrame() == 1 && faceFrame == 1 && clickedOn(face)) {
    face->gotoAndStop(2);
    lockTime = 30;
    after(0.2, next);
  } else if (m->currentFrame() == 1 && faceFrame == 2) {
    sound("gulp", 0.5);
    face->gotoAndStop(3);
    auto dangle = [this, man, next] {
      rt::Clip* f = kid(man.get(), "gezicht");
      if (f) f->gotoAndStop(4);
      to(kid(f, "hangKikker"), 0.7, {{Prop::Rotation, 10}}, opts(rt::Ease::QuadOut, 12));
      lockTime = 30;
      sound("slime", 0.1);
      after(1.4, next);
    };
    animateChild(kid(face, "kikker"), 0.5, {{Prop::Y, 65}}, opts(rt::Ease::QuadOut, 1, dangle));
  } else if (m->currentFrame() == 1 && faceFrame == 4) {
    if (riem && riem->currentFrame() >= 2) {
      // Caught in the belted trousers: recorded for both views before the fall ends.
      m->gotoAndStop(kCatching);
      if (rt::Clip* f = kid(m, "gezicht")) f->gotoAndStop(3);
      if (rt::Clip* r = kid(m, "riem")) r->gotoAndStop(2);
      sound("woosh3", 0.5);
      thisWorld->setOtherFrame(1, kCaught, kMainPos);
      thisWorld->setOtherFrame(1, kCaught, thisWorld->currentPos);
      auto land = [this, man] {
        if (man->currentFrame() == kCatching) setFrame(man.get(), kCaught);
      };
      animateChild(kid(m, "kikker"), 1.3, {{Prop::Y, -317}}, opts(rt::Ease::QuadOut, 1, land), true);
    } else {
      // Through the trousers and gone; the face stays open for the next try.
      m->gotoAndStop(kFalling);
      if (rt::Clip* f = kid(m, "gezicht")) f->gotoAndStop(2);
      sound("woosh2", 0.5);
      auto lost = [this, man] {
        if (man->currentFrame() != kFalling) return;
        man->gotoAndStop(1);
        sound("squishy_short", 0.5);
      };
      animateChild(kid(m, "kikker"), 0.6, {{Prop::Y, -317}}, opts(rt::Ease::QuadOut, 1, lost), true);
    }
  }
  face = kid(m, "gezicht");
  const bool calm = face && face->currentFrame() <= 2;
  if (m->currentFrame() != kCaught || !calm || m->hasVar("praten")) return;
  if (selectedNum == kFlute) {
    m->setVar("praten", 1);
    thisWorld->openAchievement(7, 340, 190);
    talk("I only play guitar.", "voice_2a");
    sound("voice2guitar", 0.4);
    objectClass->beweegMond(face, 1, false, 3);
  } else if (clickedOn(face)) {
    m->setVar("praten", 1);
    talk("You took my favorite plague.", "voice_2b");
    sound("voice2favorite", 0.3);
    objectClass->beweegMond(face, 1, false, 3);
  }
}

void level_2::clickMan(rt::Clip* man) {
  if (man->currentFrame() >= kCaught && clickedOn(kid(man, "kikker"))) {
    if (!give(kFrog2)) return;
    setFrame(man, kTaken);
    getFirstFrog();
  } else {
    moveTo(kMouthPos);
  }
}

void level_2::clickRiem(rt::Clip* belt) {
  if (belt->currentFrame() != 1 || !clickedOn(kid(belt, "belt"))) return;
  if (!give(kBelt)) return;
  setFrame(belt, 2);
  thisWorld->setOtherFrame(kFarBeltItem, 2, kWellPos);
}

}  // namespace amb
