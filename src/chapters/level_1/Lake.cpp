// The end of the chapter: the coffin rises from the lake (the memory owner),
// its close-up is nailed shut with six nails and hides the chapter's symbol;
// the cube inside opens the memory, and afterwards the black cube. The well
// top shows a man in the well. Row 29, slots 1 to 6 hold the nails' frames
// (0 or 1 in, 2 half out, 3 out), slot 7 whether the symbol was found.

#include "chapters/level_1/level_1.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {
constexpr int kNails = 6;
std::string nailName(int i) { return "nail" + std::to_string(i); }
}  // namespace

// One click moves the scene one step: frame 1 raises the coffin, 2 readies the way, 3 leads to the
// close-up. Frame 4 is recorded from clickKist once the lid is off. Frames 5 and 7, reached after
// taking a cube, have no action here.
void level_1::clickKistWater(rt::Clip* it) {
  using rt::Prop;
  switch (it->currentFrame()) {
    case 1: {
      setFrame(it, 2);
      if (rt::Clip* kist = kid(it, "kist")) {
        auto keep = SceneOwner::keep(kist);
        // The coffin comes up from y 140 and 20 degrees off into its placed pose. Rocking waits
        // for the callback because rockLake takes the pose it finds as its base, and during the
        // rise that pose is still changing.
        from(kist, 6, {{Prop::Rotation, kist->rotation() - 20}, {Prop::Y, 140}},
             opts(rt::Ease::ElasticOut, 1, [this, keep] { rockLake(keep); }));
      }
      from(kid(it, "lijn"), 1, {{Prop::Alpha, 0}});
      sound("water_bubbles", 0.3);
      break;
    }
    case 2:
      thisWorld->setOtherFrame(34, 2, 2);
      setFrame(it, 3);
      // The set-up normally runs on entering the scene, so after a frame change within a visit it
      // is called by hand to set the coffin of frame 3 rocking.
      makeKistWater(it);
      break;
    case 3:
      moveTo(29);
      break;
    case 4:
      if (clickedOn(kid(it, "cube"))) {
        objectClass->openMemory(item(9));
        setFrame(it, 5);
      }
      break;
    case 6:
      if (clickedOn(kid(it, "cube"))) {
        if (!give(ObjectsClass::kBlackCube)) return;
        setFrame(it, 7);
      }
      break;
    default:
      break;
  }
}

void level_1::makeKistWater(rt::Clip* it) {
  const int frame = it->currentFrame();
  if (frame == 4) from(kid(it, "cube"), 1, {{rt::Prop::Y, 33}}, opts(rt::Ease::BackOut));
  if (frame == 1) {
    for (const char* b : {"bubble1", "bubble2"})
      if (rt::Clip* c = kid(it, b)) bubble(keep(c), false);
  }
  if (frame >= 2)
    if (rt::Clip* kist = kid(it, "kist")) rockLake(keep(kist));
}

// Runs without end: the callback calls the method again, with a new time of 2 to 4 seconds and new
// random offsets. The pointer captured by value keeps the clip alive between rounds.
void level_1::rockLake(const rt::ClipPtr& kist) {
  const double t = 2 + rt::random() * 2;
  to(kist.get(), t,
     {{rt::Prop::Rotation, kist->rotation() - rt::random() * 10}, {rt::Prop::Y, kist->y + rt::random() * 20}},
     opts(rt::Ease::QuadOut, 2, [this, kist] { rockLake(kist); }));
}

void level_1::bubble(const rt::ClipPtr& c, bool well) {
  using rt::Prop;
  // A burst bubble is left at frame 2, scale 3 and alpha 0, so all of these are put back before
  // the clip is used again.
  c->gotoAndStop(1);
  c->alpha = 1;
  c->scaleX = c->scaleY = 0.6 + rt::random() * 0.5;
  if (well) {
    c->x = 150 + rt::random() * 150;
    c->y = 150 + rt::random() * 150;
  } else {
    c->x = -70 + rt::random() * 300;
    c->y = 60 + rt::random() * 20;
  }
  from(c.get(), 0.3 + rt::random() * 0.3, {{Prop::ScaleX, 0.1}, {Prop::ScaleY, 0.1}},
       opts(rt::Ease::QuadOut, 1, [this, c, well] {
         c->gotoAndStop(2);
         to(c.get(), 1, {{Prop::ScaleX, 3}, {Prop::ScaleY, 3}, {Prop::Alpha, 0}});
         sound("bubble_pop", 0.1);
         // The pause of 1 to 2 seconds is at least as long as the one-second fade above, so the
         // bubble is not reset while it is still bursting.
         after(1 + rt::random(), [this, c, well] { bubble(c, well); });
       }));
}

void level_1::makeKist(rt::Clip* it) {
  rt::Clip* kist = kid(it, "kist");
  if (!kist) return;
  kist->gotoAndStop(it->currentFrame());
  // Nail 5 starts half out: an unset slot becomes 2, so this nail needs one click to come out,
  // where a nail starting at frame 1 needs two.
  if (info(kNailRow, 5) <= 0) setInfo(kNailRow, 5, 2);
  for (int i = 1; i <= kNails; ++i)
    if (rt::Clip* nail = kid(kist, nailName(i))) nail->gotoAndStop(rt::Value(info(kNailRow, i)).integer());
  auto keep = SceneOwner::keep(it);
  after(0.1, [this, keep] { rockCoffin(keep); });
}

void level_1::rockCoffin(const rt::ClipPtr& it) {
  rt::Clip* kist = kid(it.get(), "kist");
  if (!kist) return;
  const double t = 2 + rt::random() * 2;
  // The turn lies between 2 degrees back and 3 forward: a random value of 0.5 gives +0.5. Both
  // clips share the angle, time and y step so that they move together, and the callback hangs on
  // the coffin's tween alone, which keeps a single loop running.
  const double rot = kist->rotation() - rt::random() * 5 + 3;
  const double dy = rt::random() * 20;
  if (rt::Clip* vaag = kid(it.get(), "kistVaag"))
    to(vaag, t, {{rt::Prop::Rotation, rot}, {rt::Prop::Y, vaag->y + dy}}, opts(rt::Ease::QuadOut, 2));
  to(kist, t, {{rt::Prop::Rotation, rot}, {rt::Prop::Y, kist->y + dy}},
     opts(rt::Ease::QuadOut, 2, [this, it] { rockCoffin(it); }));
}

void level_1::clickKist(rt::Clip* it) {
  rt::Clip* kist = kid(it, "kist");
  if (!kist) return;
  if (kist->currentFrame() == 1) {
    // The lid comes loose on the first click after every nail is out.
    bool nailIn = false;
    // Tested before this click moves a nail, so the click that pulls the last one out leaves the
    // lid shut. A nail clip that isn't found does not hold the lid.
    for (int i = 1; i <= kNails; ++i)
      if (rt::Clip* nail = kid(kist, nailName(i)); nail && nail->currentFrame() <= 2) nailIn = true;
    if (!nailIn) {
      kist->gotoAndStop(2);
      setFrame(it, 2);
      // Puts item 2 of scene 27 in frame 4, where clickKistWater lets the cube be clicked.
      thisWorld->setOtherFrame(2, 4, 27);
      if (rt::Clip* lid = kid(kist, "deksel")) {
        from(lid, 2, {{rt::Prop::X, -335}, {rt::Prop::Y, -130}, {rt::Prop::Rotation, 0}});
        sound("wood_slide", 0.3);
      }
    }
    for (int i = 1; i <= kNails; ++i) {
      rt::Clip* nail = kid(kist, nailName(i));
      if (!nail || !clickedOn(nail) || nail->currentFrame() >= 3) continue;
      nail->gotoAndStop(nail->currentFrame() + 1);
      // The slot outlives the visit; makeKist reads it to put the nail back in this frame.
      setInfo(kNailRow, i, nail->currentFrame());
      sound("wood", 0.3);
    }
    // Ends the click here even when the lid has just come off; otherwise the same click would fall
    // into the frame 2 case below and open the next stage at once.
    return;
  }
  rt::Clip* symbool = kid(kist, "symbool");
  if (kist->currentFrame() == 2 && clickedOn(kist)) {
    kist->gotoAndStop(3);
    setFrame(it, 3);
    sound("wood", 0.5);
  } else if (kist->currentFrame() == 3 && clickedOn(kid(kist, "cube"))) {
    moveTo(27);
    thisWorld->setOtherFrame(2, 4, 27);
    sound("spirit", 0.5);
  } else if (symbool && clickedOn(symbool) && info(kNailRow, 7) <= 0) {
    to(symbool, 1, {{rt::Prop::Alpha, 1}});
    setInfo(kNailRow, 7, 1);
    thisWorld->openAchievement(4, 340, 190);
  }
}

void level_1::makeBovenPut(rt::Clip* it) {
  if (rt::Clip* man = kid(it, "man")) {
    auto keep = SceneOwner::keep(man);
    from(man, 1, {{rt::Prop::Y, man->y + 20}}, opts(rt::Ease::QuadOut, 1, [this, keep] { wanderMan(keep); }));
  }
  for (const char* b : {"bubble", "bubble2"})
    if (rt::Clip* c = kid(it, b)) bubble(keep(c), true);
}

// The man fades to a new random alpha between 0 and 0.3 every 2 to 4 seconds, so he stays faint.
void level_1::wanderMan(const rt::ClipPtr& man) {
  to(man.get(), 2 + rt::random() * 2, {{rt::Prop::Alpha, rt::random() * 0.3}},
     opts(rt::Ease::QuadOut, 1, [this, man] { wanderMan(man); }));
}

void level_1::clickWell(rt::Clip* it) {
  rt::Clip* man = kid(it, "man");
  if (!man) return;
  // The count is kept on the clip and not in the state table, so it starts over with a new visit.
  // Clicks one and two only count, the third opens the achievement, the fourth speaks, and later
  // ones are ignored.
  const int step = it->var("step").integer() + 1;
  if (step > 4) return;
  it->setVar("step", step);
  if (step == 3) {
    to(man, 2, {{rt::Prop::Alpha, 0.3}});
    thisWorld->openAchievement(3, 340, 190);
  } else if (step == 4) {
    talk("Don't you see? I am you.", "voice_1e");
  }
}

}  // namespace amb
