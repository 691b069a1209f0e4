// The four body fluids and the medicine made of them. The skull bleeds once it
// has chewed the grass; the grandmother reacts to what she is made to hold
// under her nose (onion: tears, pepper: snot, mushroom: saliva, blood: a
// nosebleed and achievement 27); each fluid is caught in an empty bottle. Six
// layers poured into the medicine bottle in the right order make the medicine.
//
// Chapter state: row 45, slot 1 the skull's bottle taken; row 40, slot 0 what
// the grandmother holds (0 nothing, 1 onion, 2 pepper, 3 mushroom, 4 blood),
// slots 1 to 3 tears, snot, saliva collected; row 37, slot 0 the nosebleed
// clicked; row 38, slots 1 to 6 the bottle's layers (fluid numbers, 0 empty).

#include "chapters/level_6/level_6.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "shell/Main.h"

namespace amb {

// ---------------------------------------------------------------------------
// The skull

void level_6::makeSkull(rt::Clip* it) {
  // The taken flag lives in chapter state, so a flask already picked up is hidden again whenever
  // the skull is set up.
  if (info(kSkullRow, kSkullBottleSlot) >= 1)
    if (rt::Clip* flask = kid(it, "flesje")) flask->visible = false;
}

// Gives item 3 of scene 2 the same frame, so both views of the skull stay in step; changing one
// alone would let them drift apart.
void level_6::setSkullFrame(rt::Clip* it, int frame) {
  setFrame(it, frame);
  thisWorld->setOtherFrame(3, frame, 2);
}

// The skull advances by frame: grass takes 1 to 3, working the jaw takes 3 to 4, a click takes 4
// to 5 where it bleeds, and a bottle takes 5 to 6. The order of the tests matters: the flask comes
// first, and frame 4 is caught before the jaw test, although that one admits it too.
void level_6::clickSkull(rt::Clip* clip, int selectedNum) {
  // The tween callback runs after this call has returned, so it captures this handle instead of
  // the raw pointer.
  const rt::ClipPtr it = keep(clip);
  using rt::Prop;
  const int f = it->currentFrame();
  rt::Clip* flask = kid(it.get(), "flesje");
  if (info(kSkullRow, kSkullBottleSlot) == 0 && flask && clickedOn(flask)) {
    if (!give(kBottle)) return;
    setInfo(kSkullRow, kSkullBottleSlot, 1);
    flask->visible = false;
  } else if (f == 1 && selectedNum == kGrass) {
    setSkullFrame(it.get(), 3);
    useItem();
    sound("pop", 0.5);
  } else if (f == 4) {
    setSkullFrame(it.get(), 5);
    if (rt::Clip* bloed = kid(it.get(), "bloed")) bloed->gotoAndPlay(2);
    sound("slime", 0.5);
  } else if (f == 5 && selectedNum >= kBottle && selectedNum <= kBottleLast) {
    // Any of the three bottles catches the blood: the grandmother may already
    // have filled the skull's own one.
    if (!give(kBlood)) return;
    // The bottle is used up only after the blood was accepted; a refused give returns above with
    // the selection and the skull unchanged.
    useItem();
    setSkullFrame(it.get(), 6);
  } else if (f <= 4 && clickedOn(kid(it.get(), "klep"))) {
    to(kid(it.get(), "klep"), 0.1, {{Prop::Rotation, -10}}, opts(rt::Ease::QuadOut, 10));
    sound("eat", 0.5);
    lockTime = 50;
    // Only a jaw holding grass moves on, and only when the straw has finished shrinking; at other
    // frames the jaw just flaps.
    if (f == 3)
      animateChild(kid(it.get(), "stro"), 0.6, {{Prop::ScaleX, 0.1}, {Prop::ScaleY, 0.1}},
                   opts(rt::Ease::QuadOut, 1, [this, it] { setSkullFrame(it.get(), 4); }));
  }
}

// ---------------------------------------------------------------------------
// The grandmother

void level_6::makeOma(rt::Clip* it) {
  const int held = rt::Value(info(kOmaRow, 0)).integer();
  // Ingredient numbers 1 to 3 are also the slots of their collected flags: with 2 in hand and slot
  // 2 set, the pepper has done its work and the hand is emptied. Blood, 4, has no such flag and
  // stays.
  if (held >= 1 && held <= 3 && info(kOmaRow, held) > 0) setInfo(kOmaRow, 0, 0);
  if (rt::Clip* thing = kid(it, "arm", "peper")) {
    const int now = rt::Value(info(kOmaRow, 0)).integer();
    thing->visible = now != 0;
    // The prop's frame equals the held number, and reactie picks its reaction from that frame.
    // With an empty hand the frame is left as it was.
    if (now != 0) thing->gotoAndStop(now);
  }
}

// Tests run from the most specific to the least: fill an empty hand, take back the blood, bottle a
// fluid, wipe the nosebleed, and only on the calm frame 1 sniff or speak.
void level_6::clickOma(rt::Clip* clip, int selectedNum) {
  const rt::ClipPtr it = keep(clip);
  const int held = rt::Value(info(kOmaRow, 0)).integer();
  const int f = it->currentFrame();
  // The slot is the number written to slot 0 of the row, not a slot to write to. Pepper stores 2,
  // which shows prop frame 2.
  struct Ingredient {
    int item, slot;
    const char* sound;
  };
  static constexpr Ingredient kIngredients[] = {
      {kOnion, 1, "pop"}, {kPepper, 2, "pop2"}, {kMushroom, 3, "pop"}, {kBlood, 4, "pop2"}};
  if (held == 0) {
    for (const Ingredient& g : kIngredients) {
      if (selectedNum != g.item) continue;
      setInfo(kOmaRow, 0, g.slot);
      useItem();
      makeOma(it.get());
      sound(g.sound, 0.5);
      return;
    }
  }
  rt::Clip* arm = kid(it.get(), "arm");
  const bool onArm = arm && clickedOn(arm);
  if (held == 4 && clickedOn(kid(arm, "peper"))) {
    if (!give(kBlood)) return;
    setInfo(kOmaRow, 0, 0);
    makeOma(it.get());
    return;
  }
  const bool bottle = selectedNum >= kBottle && selectedNum <= kBottleLast;
  // Frames 2 to 4 show tears, snot and saliva, so the fluid number is the frame less one: at frame
  // 3 the item is kFluidBase + 2 and the flag slot is 2.
  if (bottle && !onArm && f >= 2 && f <= 4) {
    collect(it.get(), kFluidBase + f - 1, f - 1);
    return;
  }
  if (f == 5 && !onArm && clickedOn(kid(it.get(), "bloed"))) {
    thisWorld->openAchievement(27, 340, 190);
    // Once this is set, reactie no longer starts a nosebleed when the blood is sniffed.
    setInfo(kNoseBleedRow, 0, 1);
    if (rt::Clip* neus = kid(it.get(), "neus")) neus->gotoAndPlay(1);
    lockTime = 20;
    animateChild(kid(it.get(), "bloed"), 0.2, {{rt::Prop::Y, -28}},
                 opts(rt::Ease::QuadOut, 1, [this, it] { setFrame(it.get(), 1); }));
    return;
  }
  if (f != 1) return;
  if (clickedOn(kid(it.get(), "neus"))) {
    sniff(it);
    return;
  }
  if (it->hasVar("praten")) return;
  it->setVar("praten", 1);
  // clickFles gives item 3 of scene 9 frame 3 when the medicine is taken, which selects the later
  // line here.
  if (state(9, 3) >= 3) {
    talk("Time heals a broken heart, they say.", "voice_6a");
    sound("voice6time", 0.3);
  } else {
    talk("Can you smell it? The air smells of death.", "voice_6b");
    sound("voice6air", 0.3);
  }
  objectClass->beweegMond(it.get(), 1, false, 2);
}

// Everything after the give depends on its success, so a refused fluid leaves the bottle, the
// ingredient and her reaction in place for another try.
void level_6::collect(rt::Clip* it, int fluidItem, int flagSlot) {
  if (!give(fluidItem)) return;
  setFrame(it, 1);
  useItem();
  setInfo(kOmaRow, flagSlot, 1);
  dumpDing(keep(it));
  lockTime = 20;
  // Cleared at once as well as in dumpDing's callback half a second later, so the stored hand is
  // already empty if the scene is left during the swing.
  setInfo(kOmaRow, 0, 0);
}

// Swings the arm out, hides the prop at the far end and returns to the angle measured before the
// swing.
void level_6::dumpDing(const rt::ClipPtr& it) {
  rt::Clip* arm = kid(it.get(), "arm");
  const double startR = arm ? arm->rotation() : 0;
  if (arm) arm->setVar("startR", startR);
  animateChild(arm, 0.5, {{rt::Prop::Rotation, -25}}, opts(rt::Ease::QuadOut, 1, [this, it, startR] {
                 if (rt::Clip* thing = kid(it.get(), "arm", "peper")) thing->visible = false;
                 setInfo(kOmaRow, 0, 0);
                 to(kid(it.get(), "arm"), 0.5, {{rt::Prop::Rotation, startR}});
                 sound("woosh3", 0.5);
               }));
}

// The reaction comes about two seconds after the click: half a second for the prop's tween, then a
// 1.5 second wait before reactie. An empty hand may be sniffed too; reactie sorts that out.
void level_6::sniff(const rt::ClipPtr& it) {
  using rt::Prop;
  rt::Clip* neus = kid(it.get(), "neus");
  rt::Clip* ogen = kid(it.get(), "ogen");
  if (neus) neus->play();
  if (ogen) ogen->play();
  lockTime = 75;
  sound("smell", 0.5);
  rt::Clip* arm = kid(it.get(), "arm");
  rt::Clip* thing = kid(arm, "peper");
  to(kid(arm, "vinger1"), 0.2, {{Prop::Rotation, 3, true}}, opts(rt::Ease::QuadOut, 6));
  to(kid(arm, "vinger2"), 0.2, {{Prop::Rotation, 3, true}}, opts(rt::Ease::QuadOut, 6));
  to(kid(arm, "vinger2", "binnen"), 0.2, {{Prop::Rotation, 3}}, opts(rt::Ease::QuadOut, 6));
  to(thing, 0.2, {{Prop::X, 5, true}}, opts(rt::Ease::QuadOut, 6));
  if (thing && thing->visible)
    if (rt::Clip* scent = kid(arm, "geur")) scent->play();
  animateChild(thing, 0.5, {{Prop::ScaleX, 1.2}, {Prop::ScaleY, 1.2}}, opts(rt::Ease::BackOut, 1, [this, it] {
                 if (rt::Clip* n = kid(it.get(), "neus")) n->play();
                 if (rt::Clip* o = kid(it.get(), "ogen")) o->play();
                 after(1.5, [this, it] { reactie(it); });
               }),
               true);
}

// Turns prop frame n into her frame n + 1, the relation clickOma relies on when it works out which
// fluid to bottle.
void level_6::reactie(const rt::ClipPtr& it) {
  rt::Clip* thing = kid(it.get(), "arm", "peper");
  if (!thing) return;
  rt::Clip* ogen = kid(it.get(), "ogen");
  auto eyesShut = [this, it, ogen](double seconds) {
    if (!ogen) return;
    ogen->gotoAndStop(2);
    // The eyes are looked up again when the delay ends, so the raw pointer is used only during
    // this call.
    after(seconds, [it] {
      if (rt::Clip* o = kid(it.get(), "ogen")) o->gotoAndStop(1);
    });
  };
  const int frame = thing->currentFrame();
  // The blood is looked at first, shown or not: its frame stays while hidden.
  if (frame == 4 && info(kNoseBleedRow, 0) == 0) {
    setFrame(it.get(), 5);
    eyesShut(1);
    lockTime = 20;
    from(kid(it.get(), "bloed"), 1, {{rt::Prop::Y, -28}});
    sound("slime", 0.5);
    return;
  }
  // Blood that is still shown after the nosebleed was clicked passes this test but matches no
  // branch below, so nothing happens.
  if (!thing->visible) return;
  if (frame == 1) {
    setFrame(it.get(), 2);
    eyesShut(2);
    sound("tear", 0.5);
  } else if (frame == 2) {
    setFrame(it.get(), 3);
    eyesShut(2);
    if (rt::Clip* neus = kid(it.get(), "neus")) neus->gotoAndPlay(50);
    lockTime = 20;
    if (rt::Clip* snot = kid(it.get(), "snot")) {
      snot->visible = false;
      auto s = keep(snot);
      after(2, [this, s] {
        s->visible = true;
        from(s.get(), 1, {{rt::Prop::Y, -28}});
      });
    }
    sound("slime", 0.5);
  } else if (frame == 3) {
    setFrame(it.get(), 4);
    sound("squishy_short", 0.5);
    eyesShut(1);
  }
}

// ---------------------------------------------------------------------------
// The medicine bottle

void level_6::makeFles(rt::Clip* it) {
  rt::Clip* fles = kid(it, "fles");
  if (!fles) return;
  fles->gotoAndStop(it->currentFrame());
  // The loop leaves pos at the highest filled layer: with slots 1 to 3 filled it ends at 3 and the
  // next pour goes to 4. An empty bottle has no pos, which clickFles reads as 0.
  it->clearVar("pos");
  for (int n = 1; n <= 12; ++n) {
    rt::Clip* layer = kid(fles, "d" + std::to_string(n));
    if (!layer) continue;
    const int fluid = rt::Value(info(kBottleRow, n)).integer();
    layer->visible = fluid != 0;
    if (fluid != 0) {
      layer->gotoAndStop(fluid);
      it->setVar("pos", n);
    }
  }
  if (rt::Clip* stream = kid(fles, "vloeistof")) stream->scaleY = 0;
}

void level_6::clickFles(rt::Clip* clip, int selectedNum) {
  const rt::ClipPtr it = keep(clip);
  using rt::Prop;
  rt::Clip* fles = kid(it.get(), "fles");
  if (clickedOn(kid(it.get(), "boek"))) {
    moveTo(42);
    return;
  }
  if (it->currentFrame() == 2 && fles && clickedOn(fles)) {
    if (!give(kMedicine)) return;
    setFrame(it.get(), 3);
    thisWorld->setOtherFrame(3, 3, 9);
    return;
  }
  // The fluid items are numbered consecutively, so a range test and a subtraction give the layer's
  // fluid number. Pouring never calls useItem, so one fluid can fill several layers.
  if (selectedNum < kTears || selectedNum > kBlood || !fles || fles->currentFrame() != 1) return;
  const int fluid = selectedNum - kFluidBase;
  const int pos = (it->hasVar("pos") ? it->var("pos").integer() : 0) + 1;
  it->setVar("pos", pos);
  if (rt::Clip* layer = kid(fles, "d" + std::to_string(pos))) {
    // Stored before the two-second growth, so the layer is kept even if the scene is left
    // meanwhile.
    setInfo(kBottleRow, pos, fluid);
    layer->visible = true;
    layer->gotoAndStop(fluid);
    if (rt::Clip* stream = kid(fles, "vloeistof")) {
      stream->gotoAndStop(fluid);
      stream->scaleY = 1;
      to(stream, 2, {{Prop::ScaleY, 0}});
    }
    lockTime = 60;
    sound("pour", 0.5);
    animateChild(layer, 2, {{Prop::ScaleY, 0}}, opts(rt::Ease::QuadOut, 1, [this, it] { checkFles(it.get()); }),
                 true);
    return;
  }
  // The bottle is full. Its check may not have run (the scene was left while
  // the last layer grew): a right medicine is made now instead of poured out.
  if (checkFles(it.get())) return;
  // A wrong mixture is thrown out only by the pour after the last layer, and that extra pour is
  // not kept. makeFles then hides the layers from the zeroed slots.
  for (int n = 1; n <= 6; ++n) setInfo(kBottleRow, n, 0);
  makeFles(it.get());
  thisWorld->makeOverlay("crack");
  it->clearVar("pos");
  sound("error", 0.5);
}

bool level_6::checkFles(rt::Clip* it) {
  // A bottle already turned into medicine returns false here, so the effects and the frame change
  // cannot run twice.
  if (it->currentFrame() != 1) return false;
  for (int n = 1; n <= 6; ++n)
    if (info(kBottleRow, n) != kMedicineLayers[static_cast<std::size_t>(n - 1)]) return false;
  thisWorld->makeOverlay("flare");
  rt::Clip* fles = kid(it, "fles");
  from(fles, 2, {{rt::Prop::ScaleX, 0.7}}, opts(rt::Ease::ElasticOut));
  sound("sparkle", 0.5);
  lockTime = 30;
  setFrame(it, 2);
  thisWorld->setOtherFrame(3, 2, 9);
  // makeFles normally copies the frame to the inner bottle but is not run here, so it is set
  // directly; clickFles pours only while that frame is 1.
  if (fles) fles->gotoAndStop(2);
  return true;
}

}  // namespace amb
