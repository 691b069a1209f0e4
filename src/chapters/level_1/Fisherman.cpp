// The fisherman: four pieces of tackle in a fixed order, then a fishing cycle
// that runs by itself and yields the shrimp. The line state L is the frame of
// the rod's line end: 1 rod in hand, 3 line in the water, 2 biting, 4 fish on
// the hook, 5 fish taken; it is kept in row 19, slot 0.

#include "chapters/level_1/level_1.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {

struct Tackle {
  int frame;
  int item;
  const char* sound;
};
// What the fisherman wants at each frame, and the bubble picture that says so (10 + frame).
constexpr Tackle kTackle[] = {{1, 11, "pop"}, {2, 12, "woosh"}, {3, 13, "pickup"}, {4, 14, "squishy"}};

}  // namespace

void level_1::makeVisser(rt::Clip* it) {
  if (info(kLineRow, 0) >= 5) {
    setFrame(it, 7);
    return;
  }
  if (it->currentFrame() == 6)
    if (rt::Clip* onder = kid(it, "arm1", "onder")) onder->gotoAndStop(rt::Value(info(kLineRow, 0)).integer());
}

void level_1::setVisserFrame(rt::Clip* it, int frame) {
  setFrame(it, frame);
  thisWorld->setOtherFrame(1, frame, 2);
}

void level_1::clickVisser(rt::Clip* clip, int selectedNum) {
  const rt::ClipPtr it = keep(clip);
  if (!thisWorld) return;
  const int frame = it->currentFrame();
  if (frame >= 7) {
    if (it->hasVar("praten")) return;
    it->setVar("praten", 1);
    talk("Brother! You came back to us.", "voice_1d");
    sound("voice1brother", 0.3);
    objectClass->beweegMond(kid(it.get(), "gezicht"), 1, false, 1);
    return;
  }
  for (const Tackle& t : kTackle) {
    if (frame != t.frame) continue;
    if (selectedNum == t.item) {
      setVisserFrame(it.get(), frame + 1);
      sound(t.sound, 0.5);
      useItem();
    } else {
      thisWorld->openWolkje(450, 180, 10 + frame);
    }
    return;
  }
  if (frame == 5) setVisserFrame(it.get(), 6);
  if (it->currentFrame() != 6) return;

  rt::Clip* arm1 = kid(it.get(), "arm1");
  rt::Clip* arm2 = kid(it.get(), "arm2");
  rt::Clip* onder = kid(arm1, "onder");
  rt::Clip* lijn = kid(onder, "lijn");
  rt::Clip* hoofd = kid(it.get(), "hoofd");
  if (!arm1 || !arm2 || !onder || !lijn || !hoofd) return;
  // The rest rotations, taken at the first fishing step of the visit.
  if (!it->hasVar("restTaken")) {
    it->setVar("restTaken", 1);
    for (rt::Clip* c : {arm1, arm2, lijn, hoofd, it.get()}) c->setVar("startR", c->rotation());
  }
  auto rest = [](rt::Clip* c) { return c->var("startR").num(); };
  auto again = [this, it, selectedNum](double seconds) {
    after(seconds, [this, it, selectedNum] { clickVisser(it.get(), selectedNum); });
  };
  const int line = std::max(1, onder->currentFrame());
  using rt::Prop;
  if (line == 1 && !it->hasVar("werp")) {
    // Wind up for the cast.
    const double t = 0.6;
    to(arm1, t, {{Prop::Rotation, 55, true}});
    to(arm2, t, {{Prop::Rotation, 58, true}});
    to(lijn, t, {{Prop::Rotation, 305, true}});
    to(hoofd, t, {{Prop::Rotation, 20, true}});
    to(it.get(), t, {{Prop::Rotation, 5, true}});
    sound("visser1", 0.5);
    lockTime = 30;
    it->setVar("werp", 1);
    again(3);
  } else if (line == 1) {
    // Cast: the line goes into the water.
    onder->gotoAndStop(3);
    for (rt::Clip* c : {arm1, arm2, hoofd}) to(c, 0.5, {{Prop::Rotation, rest(c)}}, opts(rt::Ease::BackOut));
    to(it.get(), 0.5, {{Prop::Rotation, rest(it.get())}});
    lijn->setRotation(rest(lijn));
    sound("visser2", 0.5);
    lockTime = 30;
    again(1);
  } else if (line == 3) {
    // A bite.
    onder->gotoAndStop(2);
    to(arm1, 0.1, {{Prop::Rotation, 3, true}}, opts(rt::Ease::QuadOut, 26));
    to(arm2, 0.1, {{Prop::Rotation, 4, true}}, opts(rt::Ease::QuadOut, 26));
    to(it.get(), 3, {{Prop::Rotation, 10, true}});
    to(lijn, 3, {{Prop::Rotation, -10, true}});
    sound("visser3", 0.5);
    lockTime = 100;
    again(3);
  } else if (line == 2) {
    // Reel in.
    onder->gotoAndStop(4);
    auto& tw = rt::runtime().tweens();
    for (rt::Clip* c : {arm1, arm2, lijn, it.get()}) tw.killTweensOf(c);
    arm1->setRotation(rest(arm1));
    arm2->setRotation(rest(arm2));
    it->setRotation(0);
    lijn->setRotation(0);
    from(lijn, 1.5, {{Prop::Rotation, -30}}, opts(rt::Ease::ElasticOut));
    sound("visser4", 0.5);
    lockTime = 30;
    again(3);
  } else if (line == 4) {
    // The catch: the shrimp.
    if (!give(kShrimp)) return;
    onder->gotoAndStop(5);
    lockTime = 10;
    again(3);
  }
  setInfo(kLineRow, 0, onder->currentFrame());
}

}  // namespace amb
