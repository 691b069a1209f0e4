// The family: the father drinks the blood and gives a leech, the plate hides
// another, the grandmother has one on her nose. The portrait and the family
// painting only speak; the player's younger self in the painting wins an
// achievement.

#include "chapters/level_1/level_1.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"

namespace amb {

void level_1::clickTafel() {
  rt::Clip* table = item(1);
  if (clickedOn(kid(table, "glas"))) moveTo(30);
  else if (clickedOn(kid(table, "bord"))) moveTo(32);
}

void level_1::makeTafel(rt::Clip* it) {
  // The plate takes its frame from the state kept under 32, the number clickTafel passes to moveTo
  // for the plate.
  if (rt::Clip* bord = kid(it, "bord")) bord->gotoAndStop(rt::Value(state(32, 1)).integer());
}

// Steps the father through his frames: 2 asks for a drink, 3 has the filled glass, 4 drinks, 5
// offers the leech and 6 talks. Frame 1 becomes 2 before the switch, so the first click already
// gets the answer of frame 2.
void level_1::clickVaderHoofd(rt::Clip* clip, int selectedNum) {
  const rt::ClipPtr it = keep(clip);
  using rt::Prop;
  if (it->currentFrame() == 1) setFrame(it.get(), 2);
  rt::Clip* arm = kid(it.get(), "arm");
  switch (it->currentFrame()) {
    case 2:
      if (selectedNum == kJugWithBlood) {
        setFrame(it.get(), 3);
        from(kid(arm, "wijn"), 1.5, {{Prop::Y, 130}});
        sound("pour", 0.5);
        // The father's copy in scene 9 follows at two points only: frame 2 when the glass is
        // filled, and frame 3 when the leech is taken.
        thisWorld->setOtherFrame(2, 2, 9);
        useItem();
        give(kJug);
      } else if (!it->hasVar("praten")) {
        // This mark on the clip limits the request to one time; later clicks without the filled
        // jug do nothing.
        it->setVar("praten", 1);
        lockTime = 100;
        to(arm, 0.25, {{Prop::Y, -20, true}}, opts(rt::Ease::QuadOut, 2));
        sound("voice1thirsty", 0.3);
        talk("I am so thirsty... bring me something to drink.", "voice_1a");
        objectClass->beweegMond(it.get(), 1, false, 3);
      }
      break;
    case 3:
      setFrame(it.get(), 4);
      break;
    case 4:
      drink(it);
      break;
    case 5:
      lockTime = 30;
      animateChild(kid(it.get(), "zuiger"), 0.8, {{Prop::Y, 100}}, opts(rt::Ease::BackOut, 1, [this, it] {
                     // The leech is handed over when the animation ends, not at the click. If
                     // give() fails the frame stays 5 and another click tries again.
                     if (!give(kLeechFather)) return;
                     setFrame(it.get(), 6);
                     from(kid(it.get(), "arm"), 1.5, {{Prop::Y, 170}});
                     lockTime = 30;
                     thisWorld->setOtherFrame(2, 3, 9);
                   }));
      break;
    case 6:
      // With no step set the first line is spoken and step becomes 1; the next click speaks the
      // second and sets 2, after which he stays silent.
      if (!it->hasVar("step")) {
        sound("voice1suffering", 0.4);
        talk("The island has suffered since your mother died.", "voice_1b");
        objectClass->beweegMond(it.get(), 1, false, 3);
        lockTime = 100;
        it->setVar("step", 1);
      } else if (it->var("step").integer() == 1) {
        sound("voice1prayed", 0.4);
        talk("She prayed every day for your return.", "voice_1c");
        objectClass->beweegMond(it.get(), 0.5, false, 3);
        lockTime = 100;
        it->setVar("step", 2);
      }
      break;
    default:
      break;
  }
}

void level_1::drink(const rt::ClipPtr& it) {
  using rt::Prop;
  lockTime = 110;
  rt::Clip* arm = kid(it.get(), "arm");
  rt::Clip* glas = kid(it.get(), "glas");
  rt::Clip* wijn = kid(glas, "wijn");
  // The resting pose is stored only once. The clip stays at frame 4 while he drinks, so a repeated
  // call could otherwise store a pose from the middle of the movement.
  if (arm && !it->hasVar("armX")) {
    it->setVar("armX", arm->x);
    it->setVar("armY", arm->y);
    it->setVar("armR", arm->rotation());
  }
  to(arm, 1, {{Prop::X, 530}, {Prop::Y, 250}, {Prop::Rotation, -20}});
  to(glas, 1, {{Prop::Rotation, -30}});
  // The wine is a child of the glass, so its +30 cancels the glass's -30 and the surface stays
  // level while the glass tilts.
  to(wijn, 1, {{Prop::Rotation, 30}});
  // The father has drunk when the wine is down, also where the art has no glass.
  animateChild(wijn, 2, {{Prop::Y, 60}}, opts(rt::Ease::QuadOut, 1, [this, it] {
                 to(kid(it.get(), "glas"), 1, {{Prop::Rotation, 0}});
                 if (it->hasVar("armX"))
                   to(kid(it.get(), "arm"), 1,
                      {{Prop::X, it->var("armX").num()}, {Prop::Y, it->var("armY").num()},
                       {Prop::Rotation, it->var("armR").num()}});
                 // The arm and glass take 1 second to return, so waiting 1.3 leaves 0.3 to spare
                 // before the frame changes. After the 2 second drink, frame 5 comes about 3.3
                 // seconds from the start.
                 after(1.3, [this, it] { setFrame(it.get(), 5); });
               }));
  sound("slurp", 0.5);
}

// The plate goes from frame 1 straight to 4, where its two parts slide apart, and to 5 once the
// leech is taken. A failed give() leaves it at 4.
void level_1::clickBord(rt::Clip* it) {
  if (it->currentFrame() == 1) {
    lockTime = 30;
    setFrame(it, 4);
    from(kid(it, "deel2"), 1, {{rt::Prop::X, 227}});
    from(kid(it, "deel1"), 1, {{rt::Prop::X, 88}});
    sound("slime", 0.5);
  } else if (it->currentFrame() == 4 && clickedOn(kid(it, "zuiger"))) {
    if (!give(kLeech)) return;
    setFrame(it, 5);
  }
}

void level_1::makeZuiger(rt::Clip* it) {
  if (rt::Clip* z = kid(it, "zuiger")) z->visible = false;
}

// Until the leech is taken the clip is at frame 1, and progress is held by its children: the nose
// at frame 1 still has the leech, the arm at frame 2 holds it. From frame 2 on she only speaks,
// once.
void level_1::clickZuiger(rt::Clip* it) {
  using rt::Prop;
  if (it->currentFrame() >= 2) {
    if (it->hasVar("step")) return;
    sound("voice1mother", 0.3);
    talk("My grandson, home at last!", "voice_1s");
    objectClass->beweegMond(it, 3, false, 3);
    it->setVar("step", 1);
    lockTime = 100;
    return;
  }
  rt::Clip* neus = kid(it, "neus");
  rt::Clip* leech = kid(neus, "zuiger");
  rt::Clip* arm = kid(it, "arm");
  const bool onNose = clickedOn(neus);
  // This test comes before the push, so the press that brings the leech to 60 does not release it.
  // From y = 40 one press moves it to 65, and the next press on the nose pops it out.
  if (onNose && neus->currentFrame() == 1 && leech && leech->y >= 60) {
    // The leech pops out into her hand.
    neus->gotoAndStop(2);
    if (arm) {
      arm->gotoAndStop(2);
      from(arm, 0.8, {{Prop::Rotation, arm->rotation() + 20}}, opts(rt::Ease::BackOut));
    }
    sound("pop2", 0.5);
  } else if (onNose && neus->currentFrame() == 1) {
    // Each press on the nose pushes the leech further down.
    to(neus, 0.2, {{Prop::ScaleY, 0.95}}, opts(rt::Ease::QuadOut, 2));
    if (leech) {
      to(leech, 0.4, {{Prop::Y, 25, true}});
      leech->play();
    }
    lockTime = 30;
    sound("slime", 0.3);
  } else if (neus && neus->currentFrame() == 1 && leech && leech->y <= -25) {
    // A click off the nose stirs the leech only while it is still high, at y = -25 or less.
    to(leech, 0.4, {{Prop::Y, 13, true}}, opts(rt::Ease::QuadOut, 2));
    lockTime = 30;
    sound("squishy_short", 0.3);
  } else if (arm && arm->currentFrame() == 2 && clickedOn(kid(arm, "zuiger"))) {
    // The frames change only after give() succeeds, so otherwise the leech stays in her hand and
    // can be clicked again.
    if (!give(kLeech)) return;
    setFrame(it, 2);
    arm->gotoAndStop(3);
  }
}

void level_1::clickPortret() { talk("Mother... what happened to you?", "voice_1g"); }

void level_1::clickSchilderij(rt::Clip* it) {
  static const char* const kLines[][2] = {
      {"My uncle. He never liked the sea.", "voice_1h"},
      {"Grandmother, always worried about us.", "voice_1i"},
      {"My little brother, the fisherman.", "voice_1j"},
      {"My little sister.", "voice_1k"},
      {"That is me, fifteen years younger.", "voice_1l"},
      {"Mother. I miss her.", "voice_1m"},
      {"Father, proud as ever.", "voice_1n"},
  };
  for (int i = 0; i < 7; ++i) {
    if (!clickedOn(kid(it, "vlak" + std::to_string(i + 1)))) continue;
    talk(kLines[i][0], kLines[i][1]);
    // Index 4 is the area vlak5, the player's younger self. The achievement call is made on each
    // click there, along with the spoken line.
    if (i == 4) thisWorld->openAchievement(1, 340, 190);
    return;
  }
}

}  // namespace amb
