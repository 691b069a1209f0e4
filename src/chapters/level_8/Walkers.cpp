// The large walking locusts of the chapter, and the two animals they meet:
// the goat of scene 5, whom the egg's locust stabs so that her eyes can be
// taken, and the bird of scenes 14 and 21, who, fed a firefly, calls until the
// locust has withdrawn; then the branch is shaken until the egg falls, and the
// egg gives the key.
//
// A walking locust moves by -50 x its horizontal scale per step: a positive
// scale faces and walks left. Its target `gotoX` is set by the caller; a walk
// under way heads for a new target without a second walk starting.

#include <cmath>

#include "chapters/level_8/level_8.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {
std::string numbered(const char* base, int n) { return base + std::to_string(n); }
}  // namespace

void level_8::clickMonster(rt::Clip* monster) {
  if (!monster || !monster->visible || monster->hasVar("lopen")) return;
  walkStep(keep(monster));
}

void level_8::walkStep(const rt::ClipPtr& m) {
  using rt::Prop;
  // 1., 2. The walk ends once the locust has passed its target.
  if (!live()) return;
  const double gotoX = m->var("gotoX").num();
  if ((m->scaleX > 0 && m->x < gotoX) || (m->scaleX < 0 && m->x > gotoX)) {
    m->clearVar("step");
    m->clearVar("lopen");
    return;
  }
  // 3. A rabbit near it hops away.
  m->setVar("lopen", 1);
  if (rt::Clip* rabbit = kid(m->parent(), "b10")) {
    if (rabbit->x > m->x - 300 && rabbit->x < m->x) moveRabbit(rabbit, true);
    else if (rabbit->x >= m->x && rabbit->x < m->x + 300) moveRabbit(rabbit, false);
  }
  // 4. The step's motion: each part there and back, 0.1 s each way.
  for (int n = 1; n <= 4; ++n) {
    const double delay = 0.05 * (n - 1);
    rt::Clip* poot = kid(m.get(), numbered("poot", n));
    to(poot, 0.1, {{Prop::Rotation, n <= 2 ? 5.0 : -5.0, true}}, opts(rt::Ease::QuadOut, 2, {}, delay));
    rt::Clip* in = kid(poot, "binnen");
    to(in, 0.1, {{Prop::Rotation, 20}}, opts(rt::Ease::QuadOut, 2, {}, delay));
    to(kid(in, "binnen"), 0.1, {{Prop::Rotation, -25}}, opts(rt::Ease::QuadOut, 2, {}, delay));
    to(kid(m.get(), numbered("schaduw", n)), 0.1, {{Prop::Alpha, 0}}, opts(rt::Ease::QuadOut, 2, {}, delay));
  }
  rt::Clip* lijf = kid(m.get(), "lijf");
  rt::Clip* vleugel = kid(m.get(), "vleugel");
  if (lijf && vleugel) {
    rt::Clip* arm1 = kid(lijf, "arm1");
    rt::Clip* arm2 = kid(lijf, "arm2");
    to(arm1, 0.1, {{Prop::Rotation, 5}}, opts(rt::Ease::QuadOut, 2));
    to(arm2, 0.1, {{Prop::Rotation, 10}}, opts(rt::Ease::QuadOut, 2, {}, 0.05));
    to(kid(arm1, "binnen"), 0.1, {{Prop::Rotation, -10}}, opts(rt::Ease::QuadOut, 2));
    to(kid(arm2, "binnen"), 0.1, {{Prop::Rotation, -10}}, opts(rt::Ease::QuadOut, 2));
    to(vleugel, 0.1, {{Prop::Rotation, -8}}, opts(rt::Ease::QuadOut, 2));
  } else if (lijf) {
    to(lijf, 0.1, {{Prop::Rotation, -5}}, opts(rt::Ease::QuadOut, 2));
  }
  // 5., 6. A step, then the next.
  sound("legs", 0.1);
  m->setVar("step", 1);
  to(m.get(), 0.4, {{Prop::X, m->x - 50 * m->scaleX}}, opts(rt::Ease::QuadOut, 1, [this, m] { walkStep(m); }));
}

void level_8::moveRabbit(rt::Clip* rabbit, bool left) {
  if (rabbit->currentFrame() != 1 || !rabbit->visible) return;
  rabbit->scaleX = left ? -std::abs(rabbit->scaleX) : std::abs(rabbit->scaleX);
  rabbit->gotoAndPlay(2);
  to(rabbit, 0.8, {{rt::Prop::X, rabbit->x + 150 * rabbit->scaleX}});
}

void level_8::walkOff(rt::Clip* m, double right, double left) {
  if (m->x < 300) {
    m->setVar("gotoX", right);
    m->scaleX = -std::abs(m->scaleX);
  } else {
    m->setVar("gotoX", left);
    m->scaleX = std::abs(m->scaleX);
  }
  clickMonster(m);
}

// ---------------------------------------------------------------------------
// The goat

void level_8::clickGeit(rt::Clip* it) {
  using rt::Prop;
  rt::Clip* monster = kid(it, "monster");
  // 1. Her eyes once she is wounded; else her head bleats.
  if (it->currentFrame() == 2 && clickedOn(kid(it, "ogen"))) {
    if (!give(kGoatEyes)) return;
    setFrame(it, 3);
    thisWorld->setOtherFrame(3, 3, 3);
  } else if (it->currentFrame() == 1 && clickedOn(kid(it, "hoofd"))) {
    lockTime = 25;
    rt::Clip* hoofd = kid(it, "hoofd");
    to(hoofd, 0.3, {{Prop::Rotation, 5, true}}, opts(rt::Ease::QuadOut, 2));
    rt::Clip* kaak = kid(hoofd, "kaak");
    to(kaak, 0.3, {{Prop::Rotation, -8, true}}, opts(rt::Ease::QuadOut, 2));
    to(kid(kaak, "sik"), 0.5, {{Prop::Rotation, -7, true}}, opts(rt::Ease::QuadOut, 2));
    sound("goat1", 0.5);
  }
  if (!monster) return;
  // 2. Once she is wounded the locust walks off when clicked.
  if (it->currentFrame() >= 2 && clickedOn(monster)) walkOff(monster, 800, 100);
  // 3. The egg's locust approaches, stabs, and wounds her.
  if (info(kEggLocustRow, 0) <= 0 || it->currentFrame() != 1) return;
  rt::Clip* poot = kid(monster, "poot1");
  rt::Clip* in = kid(poot, "binnen");
  rt::Clip* in2 = kid(in, "binnen");
  if (monster->x > 700) {
    monster->setVar("gotoX", monster->x - 150);
    clickMonster(monster);
  } else if (!it->hasVar("prikken")) {
    lockTime = 100;
    it->setVar("prikken", 1);
    sound("rustle", 0.5);
    to(poot, 0.7, {{Prop::Rotation, 10}});
    to(in, 0.8, {{Prop::Rotation, 30}});
    auto keepPoot = keep(poot), keepIn = keep(in), keepIn2 = keep(in2);
    to(in2, 1, {{Prop::Rotation, -20}}, opts(rt::Ease::QuadOut, 1, [this, keepPoot, keepIn, keepIn2] {
         sound("roar", 0.3);
         for (const rt::ClipPtr& part : {keepPoot, keepIn, keepIn2}) {
           if (!part) continue;
           // -2, +2, -2 ... and back: 20 moves of 0.1 s.
           part->setRotation(part->rotation() + 2);
           to(part.get(), 0.1, {{Prop::Rotation, -2, true}}, opts(rt::Ease::Linear, 20));
         }
       }));
  } else {
    setFrame(it, 2);
    thisWorld->makeOverlay("crack");
    sound("sick_goat", 0.5);
    sound("insect_crack", 0.3);
    for (rt::Clip* part : {poot, in, in2})
      if (part) {
        rt::runtime().tweens().killTweensOf(part);
        part->setRotation(0);
      }
  }
}

// ---------------------------------------------------------------------------
// The bird's tree (scenes 14 and 21 draw the same object)

void level_8::setTreeFrame(rt::Clip* it, int frame) {
  setFrame(it, frame);
  thisWorld->setOtherFrame(1, frame, thisWorld->currentPos == 14 ? 21 : 14);
}

void level_8::makeBrindel(rt::Clip* it) {
  if (info(kBirdRow, 0) <= 0)
    if (rt::Clip* brindel = kid(it, "brindel")) brindel->visible = false;
  if (it->currentFrame() >= 3)
    if (rt::Clip* monster = kid(it, "monster")) monster->x = 600;
}

void level_8::spring(rt::Clip* binnen) {
  if (!binnen) return;
  from(binnen, 0.8, {{rt::Prop::ScaleX, 1.1}, {rt::Prop::ScaleY, 0.9}}, opts(rt::Ease::ElasticOut));
}

void level_8::birdCall(rt::Clip* it) {
  using rt::Prop;
  spring(kid(it, "brindel", "binnen"));
  sound("owl", 0.5);
  rt::Clip* monster = kid(it, "monster");
  if (monster && monster->x > 550) {
    monster->setVar("gotoX", monster->x - 150);
    clickMonster(monster);
    return;
  }
  // The locust has withdrawn. The goat's last frame is recorded only once her
  // eyes are taken: recorded earlier it would keep her from ever giving them.
  if (state(kGoatPos, kGoatItem) >= 3) thisWorld->setOtherFrame(kGoatItem, 5, kGoatPos);
  setTreeFrame(it, 3);
  thisWorld->makeOverlay("flashBlack");
  from(kid(it, "vogel"), 3, {{Prop::X, 360}, {Prop::Y, 170}});
  if (rt::Clip* tak = kid(it, "tak")) from(tak, 2, {{Prop::Rotation, tak->rotation() - 30}}, opts(rt::Ease::ElasticOut));
}

void level_8::clickBrindel(rt::Clip* it, int selectedNum) {
  using rt::Prop;
  const int pos = thisWorld->currentPos;
  rt::Clip* brindel = kid(it, "brindel");
  // 1. The locust walks off when clicked.
  if (rt::Clip* monster = kid(it, "monster"); monster && clickedOn(monster)) walkOff(monster, 600, 100);
  // 2. The branch and the egg, once the bird sits on the branch.
  if (it->currentFrame() >= 3) {
    rt::Clip* tak = kid(it, "tak");
    if (tak && clickedOn(tak)) {
      sound("poing", 0.3);
      from(tak, 1.5, {{Prop::Rotation, tak->rotation() + 10}}, opts(rt::Ease::ElasticOut));
      if (!it->hasVar("takStep")) {
        it->setVar("takStep", 0);
      } else if (it->currentFrame() == 3) {
        if (it->var("takStep").num() >= 2) {
          setTreeFrame(it, 4);
          sound("crack_wood", 0.5);
          if (rt::Clip* ei = kid(it, "ei")) {
            from(ei, 0.8, {{Prop::Y, 230}}, opts(rt::Ease::BounceOut));
            sound("woosh3", 0.3);
          }
        } else {
          it->setVar("takStep", it->var("takStep").num() + 1);
        }
      }
    } else if (it->currentFrame() == 4 && clickedOn(kid(it, "ei"))) {
      if (!give(kKey)) return;
      setTreeFrame(it, 5);
    }
    return;
  }
  const int frame = it->currentFrame();
  if (frame == 1 && pos == 14 && clickedOn(brindel)) {
    // 3. The bird close by.
    moveTo(21);
  } else if (frame == 2 && pos == 21) {
    // 4. Two calls, then back to the tree.
    const int step = it->var("step").integer() + 1;
    it->setVar("step", step);
    if (step <= 2) birdCall(it);
    else moveTo(14);
  } else if (frame == 2 && pos == 14) {
    birdCall(it);
  } else if (frame == 1 && selectedNum == kFirefly && brindel && brindel->visible) {
    // 6. The feeding.
    lockTime = 30;
    sound("pop", 0.5);
    brindel->gotoAndStop(2);
    spring(kid(brindel, "binnen"));
    useItem();
    setTreeFrame(it, 2);
    auto keepBird = keep(brindel);
    after(1.5, [this, keepBird] {
      keepBird->gotoAndStop(1);
      sound("gulp", 0.5);
      spring(kid(keepBird.get(), "binnen"));
    });
  } else if (frame == 1 && brindel && brindel->currentFrame() == 1 && brindel->visible) {
    spring(kid(brindel, "binnen"));
    lockTime = 30;
    sound("rustle", 0.5);
  }
}

}  // namespace amb
