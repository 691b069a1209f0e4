// The arrow-man (scene 20, seen from 14 as item 2) stands as the archer's
// target: an arrow at place 6 brings the apple and then the worm, arrows at
// place 5 tear his arm until it shows the tenth symbol (scene 29). The
// chicken (scene 50) eats the worm and lays the egg. The owl's pellet (scene
// 40) opens and spills pieces that keep their places.

#include "chapters/level_10/level_10.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {
constexpr int kFarPos = 14, kFarItem = 2, kSymbolPos = 29, kOwlFarPos = 4, kPelletFarItem = 24;
}

// Writes the same frame to the man and to the record of his far view, so scene 14 stays in step.
// Changing his frame by any other route would let the two views drift apart.
void level_10::setPijlMan(rt::Clip* it, int frame) {
  setFrame(it, frame);
  record(kFarPos, kFarItem, frame);
}

void level_10::makePijlMan(rt::Clip* it) {
  if (info(kArcherRow, kArrowStarted) == 0) {
    // Place 10 stands for no arrow: below, the arrow is shown only while the place is under 10.
    // The started flag makes this seeding happen once, so later builds keep the stored place.
    setInfo(kArcherRow, kArrowPlace, 10);
    setInfo(kArcherRow, kArrowStarted, 1);
  }
  if (rt::Clip* worm = kid(it, "worm")) worm->visible = true;
  const int torn = static_cast<int>(info(kArcherRow, kArmTorn));
  // The tear count doubles as the arm's frame, with 0 raised to 1 because frames count from 1.
  // Counts 0 and 1 therefore look alike, and count 4 gives the frame that clickPijlMan accepts as
  // the way to the symbol.
  if (rt::Clip* arm = kid(it, "arm")) arm->gotoAndStop(torn < 1 ? 1 : torn);
  const int place = static_cast<int>(info(kArcherRow, kArrowPlace));
  // Only the arrow-man himself reacts; the view from 14 shows what he shows.
  if (it->currentFrame() == 1 && place == 6) setPijlMan(it, 2);
  else if (it->currentFrame() == 4 && place == 6) setPijlMan(it, 5);
  if (rt::Clip* pijl = kid(it, "pijl")) {
    pijl->visible = place < 10;
    if (place < 10) pijl->gotoAndStop(place);
  }
}

void level_10::clickPijlMan(rt::Clip* it, int selectedNum, bool) {
  const int f = it->currentFrame();
  if (f >= 10) return;
  // He puts the rabbit mask on, but keeps the passage's mask for its bearer:
  // spent here, the bearer of scene 2 would block the only way to 6.
  if (selectedNum == kRabbitMask) {
    setPijlMan(it, 10);
    setMasker(5);
    return;
  }
  rt::Clip* pijl = kid(it, "pijl");
  // The inner shaft is what gets pulled out and hidden, while the outer clip keeps the frame that
  // matches the arrow's place.
  rt::Clip* shaft = kid(kid(pijl, "binnen"), "binnen");
  if (f == 1 && !marked(it, "praten") && clickedOn(kid(it, "gezicht"))) {
    mark(it, "praten");
    talk("Shoot true, my friend. I trust your aim.", "voice_10d");
    sound("voice10hope", 0.5);
    jaw(kid(it, "gezicht"), 1, 2);
    lockTime = 100;
  } else if (rt::Clip* arm = kid(it, "arm"); arm && arm->currentFrame() >= 4 && clickedOn(arm)) {
    // This test comes before the arrow branches, so once the arm is on frame 4 a click on it
    // changes the scene even where an arrow overlaps it.
    moveTo(kSymbolPos);
  } else if (f == 5 && clickedOn(pijl)) {
    // At frame 5 the first click on the arrow only drops the apple and bares the worm. The arrow
    // stays at place 6, and a later click falls through to the branch that pulls it out.
    setPijlMan(it, 6);
    sound("woosh2", 1);
    rt::Clip* worm = kid(it, "worm");
    if (rt::Clip* appel = kid(it, "appel")) {
      sound("slime", 0.5);
      // The worm is looked up after the frame change and held by the callback, which shows it only
      // when the apple has finished bouncing.
      rt::ClipPtr w = keep(worm);
      from(appel, 1, {{rt::Prop::Y, 10}}, opts(rt::Ease::BounceOut, 1, [w] {
             if (w) w->visible = true;
           }));
    }
  } else if (f == 6 && clickedOn(kid(it, "worm"))) {
    // The worm is handed over before the frame moves on. If give refuses, the man stays at frame 6
    // and the worm can be clicked again.
    if (!give(kWorm)) return;
    setPijlMan(it, 7);
  } else if (pijl && pijl->visible && shaft && shaft->visible && clickedOn(pijl)) {
    sound("woosh2", 0.5);
    if (info(kArcherRow, kArrowPlace) == 5) {
      const double torn = info(kArcherRow, kArmTorn) + 1;
      setInfo(kArcherRow, kArmTorn, torn);
      if (rt::Clip* torn_arm = kid(it, "arm")) torn_arm->gotoAndStop(static_cast<int>(torn));
      sound("rip", 0.5);
    }
    rt::ClipPtr s = keep(shaft);
    // The arrow is given when the pull ends, not at the click. Repeated clicks can start several
    // pulls, so the first to succeed hides the shaft and the later ones stop at the visible test,
    // giving one arrow. If give refuses, the shaft slides back to 0 and the stored place is left
    // alone.
    to(shaft, 0.7, {{rt::Prop::Y, -50}}, opts(rt::Ease::BackOut, 1, [this, s] {
         if (!s->visible) return;
         if (!give(kArrow)) {
           s->y = 0;
           return;
         }
         s->visible = false;
         setInfo(kArcherRow, kArrowPlace, 10);
       }));
  } else if (f == 2 && selectedNum == kApple) {
    sound("pop3", 0.5);
    // Frame 4 is the man with the apple on; makePijlMan turns it into 5 once an arrow stands at
    // place 6, just as it turns 1 into 2.
    setPijlMan(it, 4);
    if (rt::Clip* appel = kid(it, "appel")) from(appel, 0.7, {{rt::Prop::Y, appel->y - 30}}, opts(rt::Ease::BounceOut));
    useItem();
  }
}

void level_10::clickSymboolArm(rt::Clip* it, int, bool) {
  if (it->currentFrame() != 1 || !clickedOn(kid(it, "symbool"))) return;
  // Leaving frame 1 closes the guard above, so the achievement is asked for once per change of
  // frame.
  setFrame(it, 2);
  thisWorld->openAchievement(49, 340, 190);
}

// ---------------------------------------------------------------------------
// The chicken

void level_10::clickKip(rt::Clip* it, int selectedNum, bool) {
  using rt::Prop;
  // The frames form a loop: 1 waits for the worm, 2 has food lying, 3 is ready to lay, 4 shows the
  // egg, and taking the egg returns to 1, so another worm would start it again.
  const int f = it->currentFrame();
  rt::Clip* lijf = kid(it, "lijf");
  rt::Clip* nek = kid(lijf, "nek");
  if (f == 1 && selectedNum == kWorm) {
    setFrame(it, 2);
    sound("pop", 0.5);
    useItem();
    if (rt::Clip* v = kid(it, "voer")) from(v, 0.7, {{Prop::Y, v->y - 40}}, opts(rt::Ease::BounceOut));
  } else if (f == 2) {
    if (lijf) to(lijf, 0.3, {{Prop::Rotation, -50}}, opts(rt::Ease::QuadOut, 2));
    if (nek) to(nek, 0.3, {{Prop::Rotation, -15}}, opts(rt::Ease::QuadOut, 2));
    sound("woosh3", 0.2);
    rt::ClipPtr chicken = keep(it);
    // The food is changed only when the head is down, 0.3 seconds after the click. Each peck
    // advances it one frame, and the chicken reaches frame 3 on the food's last one: food of three
    // frames, starting at 1, takes two pecks.
    after(0.3, [this, chicken] {
      rt::Clip* v = kid(chicken.get(), "voer");
      rt::Clip* n = kid(kid(chicken.get(), "lijf"), "nek");
      sound("squishy", 0.5);
      if (v) v->nextFrame();
      if (n) n->gotoAndStop(2);
      rt::ClipPtr np = keep(n);
      after(0.4, [np] {
        if (np) np->gotoAndStop(1);
      });
      // Without the art's food the chicken eats it at once.
      if (!v || v->currentFrame() >= v->totalFrames()) setFrame(chicken.get(), 3);
    });
  } else if (f == 3) {
    setFrame(it, 4);
    // The body is fetched again because the frame change may have replaced the clip found at the
    // top.
    lijf = kid(it, "lijf");
    if (rt::Clip* ei = kid(it, "ei")) {
      from(ei, 0.7, {{Prop::Y, ei->y - 40}}, opts(rt::Ease::BounceOut));
      if (lijf) to(lijf, 0.3, {{Prop::Y, -30}}, opts(rt::Ease::QuadOut, 2));
      sound("pop3", 0.5);
    }
  } else if (f == 4 && clickedOn(kid(it, "ei"))) {
    if (!give(kEgg)) return;
    setFrame(it, 1);
  } else if (f == 1) {
    if (lijf) to(lijf, 0.3, {{Prop::Rotation, -3}}, opts(rt::Ease::QuadOut, 2));
    if (nek) to(nek, 0.3, {{Prop::Rotation, -3}}, opts(rt::Ease::QuadOut, 2));
  }
}

// ---------------------------------------------------------------------------
// The pellet

void level_10::makeBal(rt::Clip* it) {
  // A closed pellet has no places to restore. Once open, a piece without a stored pair keeps the
  // position the art gives it.
  if (it->currentFrame() < 2) return;
  const rt::Value row = thisWorld->worldInfoArray.get(kPelletRow);
  for (int n = 1; n <= 99; ++n) {
    rt::Clip* p = kid(it, "p" + std::to_string(n));
    const rt::Value at = row.get(static_cast<std::size_t>(n));
    if (p && at.isList()) {
      p->x = at.num(0);
      p->y = at.num(1);
    }
  }
}

void level_10::storePellet(rt::Clip* it) {
  // The row is written through the list that listAt returns, so set must reach the stored data and
  // not a private copy.
  rt::Value row = thisWorld->worldInfoArray.listAt(kPelletRow);
  for (int n = 1; n <= 99; ++n)
    if (rt::Clip* p = kid(it, "p" + std::to_string(n))) row.set(static_cast<std::size_t>(n), rt::Value{p->x, p->y});
}

void level_10::clickBal(rt::Clip* it, int, bool up) {
  const int f = it->currentFrame();
  if (up && f == 1) {
    setFrame(it, 2);
    sound("slime", 0.5);
    record(kOwlFarPos, kPelletFarItem, 3);
    // The places are stored before the pieces drop in from above them.
    storePellet(it);
    for (int n = 1; n <= 99; ++n)
      if (rt::Clip* p = kid(it, "p" + std::to_string(n)))
        from(p, 0.3 + rt::random() * 0.4, {{rt::Prop::Y, p->y - 30}}, opts(rt::Ease::BounceOut));
  } else if (!up && f == 2) {
    // Pressing picks the topmost piece under the mouse and raises it above the others. Only x and
    // y are stored, so this stacking order is not part of the saved places.
    if (rt::Clip* p = topUnder(it, "p", 1, 99)) {
      startDrag(p, true, -100, 580);
      startDrag(p, false, -120, 470);
      it->setChildIndex(p, it->numChildren() - 1);
    }
  } else if (up && f == 2) {
    // A release stores every piece, not just the dragged one, so no piece number has to be
    // remembered between press and release.
    storePellet(it);
  }
}

}  // namespace amb
