// The cocoon (scene 23, item 1; seen from 14 as item 23) and the three
// creatures its flies visit once it shows frame 4: the rabbit (31, item 1;
// from 5 as item 31), the hermit (30, item 1; from 13 as item 3) and the
// bird (36, item 1; from 2 as item 13). Readied, each gets its fly on the
// next entry, then yields its heart in its close-up; on the next two entries
// the fly leaves and the creature rests.

#include "chapters/level_4/level_4.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {
constexpr int kCoconPos = 23, kCoconFarPos = 14, kCoconFarItem = 23;
constexpr int kRabbitPos = 31, kRabbitFarPos = 5, kRabbitFarItem = 31;
constexpr int kHermitClosePos = 30, kHermitFarItem = 3;
constexpr int kBirdPos = 36, kBirdFarPos = 2, kBirdFarItem = 13;
constexpr int kFliesFrom = 4;  // the cocoon frame from which the flies come
}  // namespace

// ---------------------------------------------------------------------------
// Cocoon: 1 -> 3 -> 4 -> 5 -> 6, one step a click.

void level_4::clickCocon(rt::Clip* it, int, bool) {
  using rt::Prop;
  // Frame 5 takes two clicks: the first only turns "man" to its frame 2, and the second finds it
  // there and goes on to 6.
  const int frame = it->currentFrame();
  if (frame == 1) {
    setFrame(it, 3);
    if (rt::Clip* barst = kid(it, "barst")) barst->gotoAndPlay(2);
    lockTime = 20;
    sound("crack_wood", 0.3);
  } else if (frame == 3) {
    setFrame(it, 4);
    lockTime = 20;
    sound("wood", 0.3);
  } else if (frame == 4) {
    setFrame(it, 5);
    from(kid(it, "man"), 2, {{Prop::Y, 360}});
    sound("big_fly", 0.3);
    sound("spanning", 0.5);
    lockTime = 50;
  } else if (frame == 5 && kid(it, "man") && kid(it, "man")->currentFrame() == 1) {
    kid(it, "man")->gotoAndStop(2);
    lockTime = 20;
  } else if (frame == 5) {
    setFrame(it, 6);
    moveFly(keep(it), false);
    if (rt::Clip* fly = kid(it, "fly")) {
      fly->visible = true;
      to(fly, 5, {{Prop::Y, -330}});
    }
    lockTime = 130;
    thisWorld->openAchievement(15, 340, 190);
  }
  // Read after the branches, so the far view gets the frame this click led to. A click that
  // changed nothing writes the same frame again.
  record(kCoconFarItem, it->currentFrame(), kCoconFarPos);
}

// ---------------------------------------------------------------------------
// Shared steps of the creatures

void level_4::recordCreature(int pos1, int item1, int pos2, int item2, int frame) {
  // Both views get the same frame, so whichever is entered next goes on from it.
  record(item1, frame, pos1);
  record(item2, frame, pos2);
}

// With slideIn the fly starts at X 600 and ends where the clip places it; otherwise it starts from
// its place and ends at X 166.
void level_4::arriveFly(rt::Clip* it, bool slideIn) {
  moveFly(keep(it), true);
  sound("spanning", 0.5);
  if (rt::Clip* fly = kid(it, "fly")) {
    if (slideIn) from(fly, 5, {{rt::Prop::X, 600}});
    else to(fly, 5, {{rt::Prop::X, 166}});
  }
  lockTime = 130;
}

void level_4::leaveFly(rt::Clip* it, bool buzzSound) {
  moveFly(keep(it), false);
  if (buzzSound) sound("big_fly", 0.3);
  to(kid(it, "fly"), 7, {{rt::Prop::X, -700}, {rt::Prop::Y, -200}});
}

// The last steps of a fed creature that shows frame `nodding`: a click nods
// its head, the next opens it, a click on its heart gives the heart; `record`
// keeps each frame in the creature's other view. True when a step ran.
bool level_4::heartSteps(rt::Clip* it, int nodding, int heart, const std::function<void(int)>& record) {
  // Two clicks share the frame `nodding`, told apart by the clip's "step" variable. With nodding
  // at 4 the clicks go 4 (nod), 5 (open), 6 (heart given).
  const int frame = it->currentFrame();
  if (frame == nodding && !it->hasVar("step")) {
    it->setVar("step", 1);
    nod(kid(it, "hoofd"));
    sound("slurp", 0.5);
    return true;
  }
  if (frame == nodding) {
    setFrame(it, nodding + 1);
    record(nodding + 1);
    sound("pop", 0.3);
    return true;
  }
  // The order of the tests matters: takeHeart hands over the item, so it must run only after the
  // click is known to be on the heart. If it fails, the frame stays and the heart can be clicked
  // again.
  if (frame == nodding + 1 && clickedOn(kid(it, "hartje")) && takeHeart(it, heart)) {
    setFrame(it, nodding + 2);
    record(nodding + 2);
    return true;
  }
  return false;
}

// The reference c keeps the clip alive until the timer fires. "kop" is looked up only then,
// because heartSteps changes the frame right after this returns.
bool level_4::takeHeart(rt::Clip* it, int heart) {
  if (!give(heart)) return false;
  rt::ClipPtr c = keep(it);
  after(1.5, [this, c] {
    if (rt::Clip* kop = kid(c.get(), "kop")) kop->gotoAndStop(2);
  });
  return true;
}

// ---------------------------------------------------------------------------
// Rabbit

void level_4::makeKonijn(rt::Clip* it) {
  // The frame is read once, so one entry makes at most one step: entered at 6 the rabbit shows 7,
  // and 8 has to wait for the next entry.
  const int frame = it->currentFrame();
  auto both = [this](int f) { recordCreature(kRabbitPos, 1, kRabbitFarPos, kRabbitFarItem, f); };
  // Frame 2 stays on record when the fly arrives, so the fly comes again on later entries until it
  // is clicked. Its visibility is what clickKonijn checks to know that it came.
  if (frame == 2) {
    if (state(kCoconPos, 1) >= kFliesFrom) arriveFly(it, true);
    else if (rt::Clip* fly = kid(it, "fly")) fly->visible = false;
  } else if (frame == 6) {
    it->gotoAndStop(7);
    both(7);
    leaveFly(it, true);
  } else if (frame == 7) {
    it->gotoAndStop(8);
    both(8);
  }
}

// The branches are tried in order, and the first match takes the click. Frames run 1 (carrot
// wanted), 2 (fly awaited), 3 and 4 (head), 5 (heart), 6 and 7 (fly leaving), 8 (hand).
void level_4::clickKonijn(rt::Clip* it, int selectedNum, bool) {
  using rt::Prop;
  const int pos = thisWorld->currentPos;
  const int frame = it->currentFrame();
  auto both = [this](int f) { recordCreature(kRabbitPos, 1, kRabbitFarPos, kRabbitFarItem, f); };
  rt::Clip* fly = kid(it, "fly");
  // In a panorama a click only leads to the close-up, except at frame 2, where the fly itself is
  // handled further down.
  if (pos <= Manager::kPanoramas && frame != 2) {
    moveTo(kRabbitPos);
  } else if (frame == 1 && selectedNum == kCarrot) {
    sound("pop", 0.3);
    setFrame(it, 2);
    both(2);
    useItem();
    if (rt::Clip* konijn = kid(it, "konijn")) {
      konijn->play();
      from(konijn, 0.7, {{Prop::X, -8}});
    }
    sound("rabbit", 0.3);
    lockTime = 30;
  } else if (frame == 1) {
    if (rt::Clip* konijn = kid(it, "konijn")) {
      // The resting height is stored once. Taking it afresh on a click during the movement would
      // make a halfway height the new resting place.
      if (!konijn->hasVar("startY")) konijn->setVar("startY", konijn->y);
      rt::ClipPtr k = keep(konijn);
      to(konijn, 0.7, {{Prop::Y, 390}}, opts(rt::Ease::QuadOut, 1, [this, k] {
           sound("woosh2", 1);
           to(k.get(), 0.7, {{rt::Prop::Y, k->var("startY").num()}}, opts(rt::Ease::QuadOut, 1, {}, 1));
         }));
    }
    sound("rabbit", 0.3);
    lockTime = 60;
  } else if (frame == 8 && kid(it, "hand")) {
    rt::Clip* hand = kid(it, "hand");
    // "step" was the nod mark in heartSteps and counts clicks on the hand here. The sixth click
    // gives the achievement, and the stored flag keeps it from being given twice.
    const int clicks = it->var("step").integer() + 1;
    it->setVar("step", clicks);
    if (clicks >= 6 && info(kRabbitHandRow, kRabbitHandDone) == 0) {
      setInfo(kRabbitHandRow, kRabbitHandDone, 1);
      thisWorld->openAchievement(18, 340, 190);
      it->setVar("step", 0);
      if (!hand->hasVar("startY")) hand->setVar("startY", hand->y);
      rt::ClipPtr h = keep(hand);
      to(hand, 0.7, {{Prop::Y, 280}}, opts(rt::Ease::QuadOut, 1, [this, h] {
           sound("woosh", 0.3);
           to(h.get(), 0.7, {{rt::Prop::Y, h->var("startY").num()}}, opts(rt::Ease::QuadOut, 1, {}, 1));
         }));
      sound("woosh", 0.3);
      lockTime = 60;
    }
  } else if (frame == 2 && pos == kRabbitPos) {
    // The fly is dealt with in the far view, so a click on the close-up at this frame leads back
    // there.
    moveTo(kRabbitFarPos);
  } else if (frame == 2 && fly && fly->visible) {
    // Moving to the far view again enters it anew, now with frame 3 on record.
    both(3);
    moveTo(kRabbitFarPos);
  } else if (frame == 3) {
    // Frame 4 is shown but not recorded here, so the record stays at 3 until heartSteps opens the
    // head and records 5.
    it->gotoAndStop(4);
    from(kid(it, "hoofd"), 0.5, {{Prop::Y, 270}});
  } else {
    heartSteps(it, 4, kRabbitHeart, [this](int f) { record(kRabbitFarItem, f, kRabbitFarPos); });
  }
}

// A creature the flies visit, as its scene is entered: at `waiting` the fly
// comes once the cocoon has let the flies go (recorded as 5; the clip keeps
// its frame for this visit), else it stays hidden; at `leaving` the fly goes
// and the creature steps on, and on the next entry once more.
void level_4::flyVisit(rt::Clip* it, int frame, int waiting, int leaving, const std::function<void(int)>& record) {
  // Hiding the fly also blocks the click handlers that require it to be visible, so the creature
  // waits until the cocoon is far enough on.
  if (frame == waiting) {
    if (state(kCoconPos, 1) >= kFliesFrom) {
      arriveFly(it, false);
      record(5);
    } else if (rt::Clip* fly = kid(it, "fly")) {
      fly->visible = false;
    }
  } else if (frame == leaving) {
    // `leaving` must equal nodding + 2 of the creature's heartSteps call, the frame shown once the
    // heart is given: 6 for the hermit (4 + 2) and 8 for the bird (6 + 2).
    it->gotoAndStop(leaving + 1);
    record(leaving + 1);
    leaveFly(it, false);
  } else if (frame == leaving + 1) {
    it->gotoAndStop(leaving + 2);
    record(leaving + 2);
  }
}

// ---------------------------------------------------------------------------
// Hermit

void level_4::makeHeremiet(rt::Clip* it) {
  const int frame = it->currentFrame();
  flyVisit(it, frame, 2, 6,
           [this](int f) { recordCreature(kHermitPos, kHermitFarItem, kHermitClosePos, 1, f); });
  if (rt::Clip* smoke = kid(it, "smoke")) makeSmoke(smoke);
}

// At frame 1 a click leads to the crab walk, whose last win records frame 2 for this item. From
// frame 3 on, the far view only leads to the close-up, where the head and the gift follow.
void level_4::clickHeremiet(rt::Clip* it, int, bool) {
  const int pos = thisWorld->currentPos;
  const int frame = it->currentFrame();
  auto both = [this](int f) { recordCreature(kHermitPos, kHermitFarItem, kHermitClosePos, 1, f); };
  rt::Clip* fly = kid(it, "fly");
  const bool onFly = fly && fly->visible && clickedOn(fly);
  if (frame == 1) {
    moveTo(kCrabPos);
  } else if (frame >= 3 && pos == kHermitPos) {
    moveTo(kHermitClosePos);
  } else if (frame == 2 && onFly && fly->currentFrame() >= 2) {
    // The fly needs two clicks: the first turns it to its frame 2 in the branch below, and the
    // second lands here and moves the hermit on to 3.
    both(3);
    moveTo(kHermitPos);
  } else if (frame == 2 && onFly) {
    fly->gotoAndStop(2);
  } else if (frame == 3) {
    it->gotoAndStop(4);
    from(kid(it, "hoofd"), 0.5, {{rt::Prop::Y, 270}});
  } else {
    // The hermit goes through the same steps as the other two but yields kCrabMeat.
    heartSteps(it, 4, kCrabMeat, both);
  }
}

// ---------------------------------------------------------------------------
// Bird

void level_4::makeVogel(rt::Clip* it) {
  const int frame = it->currentFrame();
  if (thisWorld->currentPos == kBirdFarPos) {
    // Seen from afar the bird has no smoke and no wing marks.
    for (const char* c : {"smoke", "v1", "v2", "v3"})
      if (rt::DisplayObject* o = it->getChildByName(c)) it->removeChild(o);
  } else if (rt::Clip* smoke = kid(it, "smoke")) {
    makeSmoke(smoke);
  }
  flyVisit(it, frame, 4, 8, [this](int f) { recordCreature(kBirdPos, 1, kBirdFarPos, kBirdFarItem, f); });
}

// Walks the bird to toX in the given seconds while its body bobs and its legs swing. Those loops
// have their own repeat counts, unrelated to `seconds`, so the callback at the end of the walk
// stops them and restores the pose.
void level_4::walkVogel(rt::Clip* it, double toX, bool right, double seconds) {
  using rt::Prop;
  rt::Clip* vogel = kid(it, "vogel");
  if (!vogel) return;
  sound("rustle", 0.3);
  // Taking the absolute value first makes the direction depend on `right` alone, however often the
  // bird has turned.
  vogel->scaleX = std::abs(vogel->scaleX) * (right ? 1 : -1);
  rt::Clip* lijf = kid(vogel, "lijf");
  if (lijf) {
    if (!lijf->hasVar("startY")) lijf->setVar("startY", lijf->y);
    to(lijf, 0.2, {{Prop::Y, lijf->var("startY").num() + 4}}, opts(rt::Ease::QuadOut, 16));
  }
  rt::Clip* poot1 = kid(vogel, "poot1");
  rt::Clip* poot2 = kid(vogel, "poot2");
  rt::Clip* in1 = kid(poot1, "binnen");
  rt::Clip* in2 = kid(poot2, "binnen");
  auto swing = [this](rt::Clip* c, double from, double to2) {
    if (!c) return;
    c->setRotation(from);
    to(c, 0.2, {{rt::Prop::Rotation, to2}}, opts(rt::Ease::Linear, 21));
  };
  // The legs start at opposite angles and swing against each other, and so do their inner parts.
  swing(poot1, 65, -65);
  swing(poot2, -65, 65);
  swing(in1, 100, 0);
  swing(in2, 0, 100);
  rt::ClipPtr bird = keep(it);
  rt::ClipPtr v = keep(vogel);
  // Each tween is killed before its value is reset, or it would go on overwriting the resting
  // pose. The peck at frame 3 needs x below 100, which the walk to 13 gives.
  to(vogel, seconds, {{Prop::X, toX}}, opts(rt::Ease::Linear, 1, [this, bird, v] {
       if (rt::Clip* body = kid(v.get(), "lijf")) {
         rt::runtime().tweens().killTweensOf(body);
         body->y = body->var("startY").num();
       }
       for (rt::Clip* c : {kid(v.get(), "poot1"), kid(v.get(), "poot2"), kid(v.get(), "poot1", "binnen"),
                           kid(v.get(), "poot2", "binnen")}) {
         if (!c) continue;
         rt::runtime().tweens().killTweensOf(c);
         c->setRotation(0);
       }
       // Stopped beside the worm, the bird pecks at it.
       if (bird->currentFrame() == 3 && v->x < 100) v->gotoAndStop(2);
     }));
}

// Frames 1 to 3 are played in the close-up: the twig used on the stone gives 2, the worm gives 3,
// and the bird pecking at it leads to 4.
void level_4::clickVogel(rt::Clip* it, int selectedNum, bool) {
  const int frame = it->currentFrame();
  auto both = [this](int f) { recordCreature(kBirdPos, 1, kBirdFarPos, kBirdFarItem, f); };
  rt::Clip* vogel = kid(it, "vogel");
  rt::Clip* steen = kid(it, "steen");
  // Once the bird pecks it shows its own frame 2, so it can no longer be sent walking and the next
  // click reaches the step to frame 4.
  const bool onBird = vogel && vogel->currentFrame() == 1 && clickedOn(vogel);
  // The limit of 100 separates the bird's two sides. If it stands at 50 when the worm is laid, one
  // click sends it to 250 and another brings it back to 13, beside the worm.
  if (frame <= 3 && onBird && vogel->x < 100) {
    walkVogel(it, 250, true, 2);
    lockTime = 60;
  } else if (frame <= 3 && onBird && vogel->x > 100) {
    walkVogel(it, frame == 3 ? 13 : 50, false, 2);
    lockTime = 70;
  } else if (frame == 1 && selectedNum == kTwig && clickedOn(steen)) {
    setFrame(it, 2);
    useItem();
    sound("pop", 0.3);
  } else if (frame == 2 && selectedNum == kWorm) {
    setFrame(it, 3);
    useItem();
    sound("pop2", 0.3);
  } else if (frame == 3 && vogel && vogel->currentFrame() == 2 && vogel->x < 100) {
    setFrame(it, 4);
    sound("squishy", 0.6);
  } else if (frame == 4) {
    moveTo(kBirdFarPos);
  } else if (frame == 5) {
    setFrame(it, 6);
    both(6);
  } else if (frame == 1 && clickedOn(steen)) {
    // Reached only without the twig, since the twig's branch comes earlier: the stone tilts by 10
    // degrees and falls back, and the frame stays at 1.
    sound("woosh3", 1);
    rt::ClipPtr s = keep(steen);
    to(steen, 0.5, {{rt::Prop::Rotation, -10}}, opts(rt::Ease::QuadOut, 1, [this, s] {
         sound("woosh4", 1);
         to(s.get(), 0.5, {{rt::Prop::Rotation, 0}}, opts(rt::Ease::BounceOut));
       }));
    lockTime = 60;
  } else {
    // For the bird the nod is at 6, the open head at 7 and the given heart at 8, from which
    // flyVisit sends the fly away on the next entry.
    heartSteps(it, 6, kBirdHeart, both);
  }
  // The bird seen from the main panorama follows the close-up.
  record(kBirdFarItem, it->currentFrame(), kBirdFarPos);
}

}  // namespace amb
