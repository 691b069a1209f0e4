// The turn from day to night. The statue (scene 42), unlocked by the shield,
// opens the memory picture and gives the black cube, which starts the ritual
// night: torch-bearers stand in five passages until each gets his own mask.
// Also here: Preta beside the statue, the cube hatch of the altar room, the
// grandmother, the sister, the owl and the floating cubes of the way out.

#include <cmath>

#include "chapters/level_10/level_10.h"
#include "engine/Manager.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {

constexpr int kShieldPos = 41, kStatuePos = 42, kAltarPos = 24, kPretaItem = 11;

struct Bearer {
  int pos, mask, leadsTo;
  double swing;
  const char* voice;
};
constexpr Bearer kBearers[] = {
    {11, 31, 13, 10, "voice10destiny"}, {3, 32, 11, 10, "voice10oom"}, {6, 33, 4, -10, "voice10zus"},
    {5, 34, 3, 10, "voice10oma"},       {2, 35, 6, -10, "voice10broer"},
};
// Gives null for a scene without a bearer, and both click handlers return early on it. The pointer
// goes into the constant table, so it stays valid for the whole run.
const Bearer* bearerAt(int pos) {
  for (const Bearer& b : kBearers)
    if (b.pos == pos) return &b;
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Statue and the night

void level_10::clickStandBeeld(rt::Clip* it, int, bool) {
  // The frame is the stage of the statue. Frames 1 and 6 upwards only lead to the close-up, 2
  // turns to 3, 3 opens the memory and turns to 4, and 5 hands out the cube. A release in frame 4
  // does nothing here.
  const int f = it->currentFrame();
  if (f == 1 || f >= 6) {
    moveTo(kShieldPos);
  } else if (f == 2) {
    setFrame(it, 3);
    // The close-up gets the same frame as the statue, so that either scene opens at the same
    // stage. setShield does this in the other direction.
    record(kShieldPos, 1, 3);
    sound("unlock2", 0.5);
  } else if (f == 3) {
    if (item(9)) objectClass->openMemory(item(9));
    setFrame(it, 4);
    record(kShieldPos, 1, 4);
  } else if (f == 5) {
    // If the cube can't be given, nothing has changed yet: frame 5 stays and the night doesn't
    // start, so a later release tries again.
    if (!give(kBlackCube)) return;
    setFrame(it, 6);
    record(kShieldPos, 1, 6);
    if (rt::Clip* preta = item(kPretaItem)) setFrame(preta, 2);
    changeWorld();
  }
}

// Writes the night into scenes other than the one on screen, as recorded frames that they show
// when entered. Called once the cube has been given.
void level_10::changeWorld() {
  record(5, 3, 20);
  record(5, 6, 20);
  record(4, 39, 20);
  record(4, 2, 2);
  record(3, 9, 2);
  // Frame 2 closes the five passages: clickPersoon then hands the release to clickFakkel instead
  // of moving on.
  for (const Bearer& b : kBearers) record(b.pos, 11, 2);
  record(69, 5, 2);
  record(kAltarPos, 25, 2);
  // ritual() reads this flag. At 1 the ways guarded by `day` close, and the well wheel no longer
  // leads into the shaft.
  setInfo(kRitualRow, kRitual, 1);
}

void level_10::clickPreta(rt::Clip* it, int, bool) {
  const int f = it->currentFrame();
  if (f == 1 && !marked(it, "praten")) {
    talk("Only the darkness can show you the light.", "voice_10f");
    mark(it, "praten");
    sound("preta10", 0.5);
  } else if (f == 2 && !marked(it, "praten")) {
    lockTime = 50;
    talk("The night has come. Give each of them his face.", "voice_10g");
    mark(it, "praten");
    sound("preta10b", 0.5);
  } else if (f == 2) {
    // Recorded before the two-second fade begins, so the result doesn't depend on the player
    // staying to the end of it.
    record(kStatuePos, kPretaItem, 3);
    to(it, 2, {{rt::Prop::Alpha, 0}});
  }
}

// ---------------------------------------------------------------------------
// The cube hatch: one lamp per emptied safe; five open it.

void level_10::makeCubeLuik(rt::Clip* it) {
  // Counted afresh at each set-up rather than added to, so coming back can't count a safe twice.
  int lit = 0;
  for (int z = 0; z <= 13; ++z) {
    rt::Clip* lamp = kid(it, "lamp" + std::to_string(z));
    // setMasker records 10 + n for a finished safe: safe 3 leaves 13 in slot 3, which passes this
    // test and lights lamp3. A number without a lamp clip isn't counted.
    if (lamp && state(kAltarPos, z) >= 2) {
      lamp->gotoAndStop(2);
      ++lit;
    }
  }
  // clickCubeLuik relies on this count, so the set-up has to run before the first click.
  it->setVar("goed", lit);
}

void level_10::clickCubeLuik(rt::Clip* it, int, bool) {
  const int f = it->currentFrame();
  if (f == 1 && it->var("goed").num() >= 5) {
    setFrame(it, 3);
    from(kid(it, "luik"), 2, {{rt::Prop::Y, -52}});
    sound("wood_slide", 0.5);
  } else if (f == 3) {
    moveTo(kStatuePos);
  }
}

// Takes the safe's number, 1 to 5, and records it as done in two places. For n = 3, item 1 of
// scene 53 gets frame 10 and item 3 of the altar room gets frame 13. takeMask calls it only after
// the mask was given.
void level_10::setMasker(int n) {
  record(50 + n, 1, 10);
  record(kAltarPos, n, 10 + n);
}

// ---------------------------------------------------------------------------
// Passages and torch-bearers

void level_10::clickPersoon(rt::Clip* it, int selectedNum, bool up) {
  const Bearer* b = bearerAt(thisWorld->currentPos);
  if (!b) return;
  const int f = it->currentFrame();
  // Frames 1 and 4 are the open passage, before the night and after the bearer stepped aside. In
  // scene 11 either one leads to scene 13.
  if (f == 1 || f == 4) moveTo(b->leadsTo);
  else clickFakkel(it, selectedNum, up);
}

void level_10::clickFakkel(rt::Clip* it, int selectedNum, bool) {
  const Bearer* b = bearerAt(thisWorld->currentPos);
  if (!b) return;
  it->setVar("nummer", b->mask);
  const int f = it->currentFrame();
  // The deer mask's bearer first speaks of destiny, whatever is selected.
  if (b->mask == kDeerMask && !marked(it, "praten")) {
    // Returning here keeps a mask that is already selected from being used up by the speech. The
    // mark also stops the shared request for a mask further down from playing for this bearer.
    mark(it, "praten");
    sound("voice10destiny", 0.5);
    talk(ObjectsClass::memoryLine("memory_7"), "memory_7");
    jaw(kid(it, "hoofd"), 3, 1);
    return;
  }
  if (f == 2 && selectedNum == b->mask) {
    // The frame changes first, because the mask clip is looked up among the children of the new
    // frame.
    setFrame(it, 3);
    if (rt::Clip* m = kid(it, "masker")) from(m, 0.7, {{rt::Prop::Y, m->y - 20}}, opts(rt::Ease::BounceOut));
    useItem();
    sound("woosh", 0.3);
  } else if (f == 2) {
    if (rt::Clip* arm = kid(it, "arm")) {
      lockTime = 40;
      to(arm, 0.3, {{rt::Prop::Rotation, arm->rotation() + b->swing}}, opts(rt::Ease::QuadOut, 4));
      rt::Clip* binnen = kid(arm, "binnen");
      if (binnen) to(binnen, 0.3, {{rt::Prop::Rotation, binnen->rotation() + b->swing}}, opts(rt::Ease::QuadOut, 4));
      // The flame is nested in both turning parts, so it turns back by twice the swing to stay
      // upright: with a swing of 10, 10 + 10 - 20 = 0.
      if (rt::Clip* vuur = kid(binnen, "vuur"))
        to(vuur, 0.3, {{rt::Prop::Rotation, vuur->rotation() - 2 * b->swing}}, opts(rt::Ease::QuadOut, 4));
    }
    if (!marked(it, "praten")) {
      mark(it, "praten");
      talk("The time has come. Where is my mask?", "voice_10a");
      jaw(kid(it, "hoofd"), 1, 1);
      sound(b->voice, 0.5);
    }
  } else if (f == 3) {
    thisWorld->makeOverlay("flare");
    // Frame 4 is recorded before the same scene is entered again. Its set-up then calls
    // makeFakkel, which needs frame 4 to play the step aside.
    record(thisWorld->currentPos, 11, 4);
    moveTo(thisWorld->currentPos);
  }
}

void level_10::makeFakkel(rt::Clip* it) {
  const int pos = thisWorld->currentPos;
  // The flag is kept per scene, so the drum and the step aside happen on one entry only; later
  // visits show the bearer already in place.
  if (info(pos, kSteppedAside) != 0 || it->currentFrame() != 4) return;
  setInfo(pos, kSteppedAside, 1);
  sound("timpani", 0.5);
  // The clip's own x is where the slide ends and the offset is where it starts. In scene 5 a clip
  // at x 200 comes from 230, in the others from 170.
  from(it, 2, {{rt::Prop::X, it->x + (pos == 5 ? 30 : -30)}});
}

// ---------------------------------------------------------------------------
// Grandmother, sister, owl

void level_10::clickOma(rt::Clip* it, int, bool) {
  if (marked(it, "praten")) return;
  mark(it, "praten");
  talk("Tonight the whole island celebrates. Be proud, child.", "voice_10b");
  sound("voice10celebrate", 0.3);
  jaw(kid(it, "hoofd"), 3, 2);
  lockTime = 100;
}

void level_10::clickZus(rt::Clip* it, int, bool) {
  const int f = it->currentFrame();
  if (f == 1) {
    moveTo(48);
  } else if (f == 2) {
    if (!give(kCandle)) return;
    setFrame(it, 3);
    // Item 3 of scene 5 is the smaller view that leads here, so it has to show the lit candle
    // stage too.
    record(5, 3, 3);
  } else if (f == 3) {
    rt::Clip* mond = kid(it, "mond");
    if (!mond || marked(it, "praten")) return;
    mark(it, "praten");
    talk("Such beautiful colours. Take the candle to the fire.", "voice_10c");
    sound("voice10color", 0.5);
    mond->play();
  }
}

void level_10::clickUil(rt::Clip* it, int selectedNum, bool) {
  const int f = it->currentFrame();
  rt::Clip* kop = kid(it, "kop");
  // The feather comes before everything else: until its flag is set, no other branch can be
  // reached, whatever the frame or the selected item.
  if (info(kOwlRow, kFeatherGiven) == 0) {
    // The feather is given whether or not the art shows it flying off.
    rt::Clip* veer = kid(it, "veer");
    if (veer) veer->visible = true;
    sound("woosh", 0.1);
    lockTime = 30;
    // The callback runs after the animation, when the scene may have changed. The captured handle
    // keeps the clip alive until then.
    rt::ClipPtr owl = keep(it);
    animateChild(veer, 0.7, {{rt::Prop::X, veer ? veer->x + 80 : 0}},
                 opts(rt::Ease::BackOut, 1, [this, owl] {
                   // When the feather can't be given, the flag stays 0 and the feather is hidden
                   // again, so the next release repeats the flight.
                   if (!give(kFeather)) {
                     if (rt::Clip* v = kid(owl.get(), "veer")) v->visible = false;
                     return;
                   }
                   setInfo(kOwlRow, kFeatherGiven, 1);
                   if (rt::Clip* v = kid(owl.get(), "veer")) v->visible = false;
                 }));
  } else if (f == 1 && selectedNum == kChick) {
    useItem();
    setFrame(it, 2);
    sound("pop", 0.5);
  } else if (f == 2 || f == 3) {
    // One release per step: 2 to 3, then 3 to 4. Frame 4 has its own branch, which jumps to 11.
    setFrame(it, f + 1);
    sound("gulp", 0.5);
    // Looked up again because the pointer fetched at the top belongs to the frame before setFrame.
    if ((kop = kid(it, "kop"))) from(kop, 1, {{rt::Prop::Rotation, kop->rotation() - 20}}, opts(rt::Ease::BackOut));
  } else if (f == 4) {
    setFrame(it, 11);
    sound("slime", 0.5);
    lockTime = 30;
    if ((kop = kid(it, "kop"))) to(kop, 0.3, {{rt::Prop::Rotation, kop->rotation() - 10}}, opts(rt::Ease::QuadOut, 6));
  } else if (f == 11 && (!kop || kop->currentFrame() == 1)) {
    setFrame(it, 12);
    lockTime = 30;
    if (rt::Clip* bal = kid(it, "bal")) {
      sound("squishy", 0.5);
      from(bal, 2, {{rt::Prop::Rotation, 10}}, opts(rt::Ease::ElasticOut));
    }
  } else if (f == 12) {
    // The ball is handed on once. Frame 2 of item 24 in scene 4 is what opens the way to scene 40.
    if (state(4, 24) <= 1) {
      record(4, 24, 2);
      sound("woosh", 0.1);
      if (rt::Clip* bal = kid(it, "bal")) to(bal, 0.6, {{rt::Prop::Y, 260}});
    }
    record(thisWorld->currentPos, 1, 1);
  }
}

// ---------------------------------------------------------------------------
// The way out: cubes float up in the dark.

void level_10::makeCubes(rt::Clip* it) {
  for (int n = 0; n <= 13; ++n) {
    rt::Clip* c = kid(it, "c" + std::to_string(n));
    if (!c) continue;
    c->scaleX = c->scaleY = 0.3 + rt::random() * 0.5;
    // Each cube starts at its own point of the animation, so they don't move in step: a random
    // 0.33 gives frame 7.
    c->gotoAndPlay(static_cast<int>(std::ceil(rt::random() * 20)));
    c->x += rt::random() * 30 - 10;
    c->y += rt::random() * 30 - 10;
    // The target is worked out from the y already shifted above, so a cube rises 100 to 300 from
    // where it really stands, over 12 to 16 seconds.
    to(c, 12 + rt::random() * 4, {{rt::Prop::Y, c->y - (rt::random() * 200 + 100)}});
  }
}

}  // namespace amb
