// The snowman of scene 28 (seen from afar as item 28 of scene 14): seven
// parts build it (frame 1); then the carrot game (2: after a start click,
// seven arms in a row on the side the carrot points to), bending the twig
// arms (3) and the button sequence (4: each button's side names the arm)
// bring it to life (6). Hail on its head knocks a diamond out (7, shown only).

#include <cmath>

#include "chapters/level_7/level_7.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

using rt::Prop;

// The part children by slot of row 28.
const char* const kParts[] = {"", "wortel", "hoed", "tak1", "tak2", "knopen", "ogen", "sjaal"};
constexpr int kButtonCount = 5;

}  // namespace

void level_7::makeSneeuwpop(rt::Clip* s, bool move) {
  bool missing = false;
  for (int slot = 1; slot <= 7; ++slot) {
    rt::DisplayObject* part = SceneOwner::child(s, kParts[slot]);
    if (!part) continue;
    part->visible = info(kSnowmanRow, slot) >= 1;
    if (!part->visible) missing = true;
  }
  for (int n = 1; n <= 2; ++n)
    if (rt::Clip* tak = kid(s, n == 1 ? "tak1" : "tak2")) tak->gotoAndStop(rt::Value(info(kArmRow, n)).integer());
  if (s->currentFrame() == 1 && !missing) setFrame(s, 2);
  if (s->currentFrame() == 2) {
    if (rt::Clip* t1 = kid(s, "tak1")) from(t1, 0.4, {{Prop::Rotation, t1->rotation() - 5}}, opts(rt::Ease::QuadOut, 6));
    if (rt::Clip* t2 = kid(s, "tak2")) from(t2, 0.5, {{Prop::Rotation, t2->rotation() + 5}}, opts(rt::Ease::QuadOut, 6));
  }
  rt::DisplayObject* knopen = SceneOwner::child(s, "knopen");
  if (move && knopen && knopen->visible && !s->hasVar("array")) layOutButtons(s);
}

// A new sequence of five sides, each button moved to its side, unlit.
void level_7::layOutButtons(rt::Clip* s) {
  rt::Value seq = rt::Value::list();
  for (int i = 0; i < kButtonCount; ++i) seq.push(rt::puzzleRandom() < 0.5 ? 1 : 2);
  s->setVar("array", seq);
  rt::DisplayObject* knopen = SceneOwner::child(s, "knopen");
  for (int i = 0; i < kButtonCount; ++i) {
    if (rt::Clip* p = kid(knopen, "p" + std::to_string(i))) {
      to(p, 0.5, {{Prop::X, seq.num(static_cast<std::size_t>(i)) * 20 - 30}});
      p->gotoAndStop(1);
    }
  }
}

void level_7::clickSneeuwpop(rt::Clip* s, int selectedNum) {
  const int frame = s->currentFrame();
  // 1. The diamond knocked out.
  if (frame == 7 && clickedOn(SceneOwner::child(s, "diamand"))) {
    if (!give(kDiamondSnowman)) return;
    setFrame(s, 8);
    thisWorld->setOtherFrame(28, 8, 14);
    return;
  }
  // 2. The finished snowman speaks once a visit.
  if (frame == 6 && !s->hasVar("praten") && clickedOn(SceneOwner::child(s, "hoofd"))) {
    s->setVar("praten", 1);
    talk("Snow! Nothing is as lovely as fresh snow.", "voice_7a");
    sound("voice7snow", 0.3);
    objectClass->beweegMond(kid(s, "hoofd"), 1, false, 1);
    return;
  }
  // 3, 4. The arms spring back; each runs the stage's twig step.
  if (frame >= 2) {
    for (int n = 1; n <= 2; ++n) {
      rt::Clip* tak = kid(s, n == 1 ? "tak1" : "tak2");
      if (!tak || !tak->visible || !clickedOn(tak)) continue;
      if (!tak->hasVar("startR")) tak->setVar("startR", tak->rotation());
      const double rest = tak->var("startR").num();
      tak->setRotation(rest);
      from(tak, 0.7, {{Prop::Rotation, rest + (n == 1 ? -20 : 20)}}, opts(rt::Ease::ElasticOut));
      clickTak(s, n);
      sound("poing", 0.5);
    }
  }
  // 5. A part goes in.
  if (s->currentFrame() == 1 && selectedNum >= 50 && selectedNum <= 60) {
    setInfo(kSnowmanRow, selectedNum - 50, 1);
    makeSneeuwpop(s);
    useItem();
    sound("pop", 0.5);
  }
  // 6. The view from scene 14 follows.
  thisWorld->setOtherFrame(28, s->currentFrame(), 14);
}

// The carrot turns back to the middle and, when it gets there and `pick`,
// points to one of the arms.
void level_7::turnCarrot(rt::Clip* s, bool pick) {
  rt::Clip* wortel = kid(s, "wortel");
  if (!wortel) return;
  auto keepCarrot = keep(wortel);
  std::function<void()> done;
  if (pick)
    done = [this, keepCarrot] {
      const bool one = rt::puzzleRandom() < 0.5;
      keepCarrot->gotoAndStop(one ? 1 : 2);
      to(keepCarrot.get(), 0.5, {{Prop::Rotation, one ? 35.0 : -45.0}});
    };
  to(wortel, 0.5, {{Prop::Rotation, 0}}, opts(rt::Ease::QuadOut, 1, done, 0.3));
}

void level_7::clickTak(rt::Clip* s, int n) {
  const int frame = s->currentFrame();
  if (frame == 3) {
    rt::Clip* tak = kid(s, n == 1 ? "tak1" : "tak2");
    if (tak && tak->currentFrame() <= 2) {
      const int next = tak->currentFrame() + 1;
      tak->gotoAndStop(next);
      sound(next == 2 ? "pickup" : "pop3", 0.5);
      setInfo(kArmRow, n, next);
    }
    rt::Clip* t1 = kid(s, "tak1");
    rt::Clip* t2 = kid(s, "tak2");
    const bool bent1 = t1 ? t1->currentFrame() == 3 : info(kArmRow, 1) >= 3;
    const bool bent2 = t2 ? t2->currentFrame() == 3 : info(kArmRow, 2) >= 3;
    if (bent1 && bent2) {
      setFrame(s, 4);
      s->clearVar("step");
    }
  } else if (frame == 2) {
    lockTime = 20;
    const int step = s->var("step").integer();
    turnCarrot(s, true);
    if (!s->hasVar("step") || step == 0) {
      s->setVar("step", 1);
      return;
    }
    rt::Clip* wortel = kid(s, "wortel");
    if (wortel && wortel->currentFrame() == n) {
      s->setVar("step", step + 1);
      if (step + 1 == 8) {
        setFrame(s, 3);
        sound("event_complete", 0.3);
      }
    } else {
      // A wrong arm: the carrot stays in the middle until a new start click.
      s->setVar("step", 0);
      turnCarrot(s, false);
    }
  } else if (frame == 4) {
    lockTime = 20;
    if (!s->hasVar("step")) s->setVar("step", 0);
    if (!s->hasVar("array")) {
      layOutButtons(s);
      return;
    }
    const int step = s->var("step").integer();
    const rt::Value seq = s->var("array");
    if (seq.integer(static_cast<std::size_t>(step)) == n) {
      if (rt::Clip* p = kid(kid(s, "knopen"), "p" + std::to_string(step))) p->gotoAndStop(2);
      s->setVar("step", step + 1);
      if (step + 1 == kButtonCount) {
        s->clearVar("array");
        s->setVar("step", 0);
        sound("event_complete", 0.3);
        setFrame(s, 6);
        for (int i = 0; i <= 19; ++i) {
          rt::Clip* flake = kid(s, "vlok" + std::to_string(i));
          if (!flake) continue;
          const double t = 0.6 + rt::random() * 0.7;
          from(flake, t, {{Prop::Y, -180 - rt::random() * 40}}, opts(rt::Ease::BounceOut));
          from(flake, t, {{Prop::X, 280 + rt::random() * 40}});
        }
        thisWorld->openAchievement(31, 340, 190);
        layOutButtons(s);
      }
    } else {
      s->clearVar("array");
      s->setVar("step", 0);
      layOutButtons(s);
    }
  }
}

}  // namespace amb
