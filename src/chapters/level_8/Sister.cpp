// The sister of scene 30 is blind until she has the goat's eyes; then her arms
// lead to the eye (scene 31), where three patches of mist are wiped off the
// chapter's symbol (achievement 39), and to a far view of the fireflies
// (scene 32). In scene 3 the fireflies are dragged until five hidden places
// are covered; one firefly then falls and can be picked up for the bird.
//
// Row 3 of the chapter state holds each firefly's [x, y]: fireflies 0 to 4 are
// stored at every check, so they stay where the player left them.

#include <cmath>

#include "chapters/level_8/level_8.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {
constexpr double kCoverDistance = 40;
std::string fly(int w) { return "l" + std::to_string(w); }
std::string place(int w) { return "p" + std::to_string(w); }
}  // namespace

void level_8::clickZus(rt::Clip* it, int selectedNum) {
  const int frame = it->currentFrame();
  if (frame == 1 && selectedNum == kGoatEyes) {
    setFrame(it, 2);
    thisWorld->setOtherFrame(30, 3, 9);
    useItem();
    sound("pop3", 0.5);
  } else if (frame == 1 && !it->hasVar("praten")) {
    it->setVar("praten", 1);
    talk("My eyes are blinded by the fog. Find me eyes that can see through it.", "voice_8b");
    sound("voice8eyes", 0.5);
    if (rt::Clip* mond = kid(it, "mond")) mond->play();
    lockTime = 100;
  } else if (frame == 2 && clickedOn(kid(it, "arm1"))) {
    moveTo(31);
  } else if (frame == 2 && clickedOn(kid(it, "arm2"))) {
    moveTo(32);
  }
}

void level_8::makeOog(rt::Clip* it) {
  if (state(kGoatPos, kGoatItem) >= 2)
    if (rt::Clip* geit = kid(it, "geit")) geit->gotoAndStop(2);
}

void level_8::clickOog(rt::Clip* clip) {
  const rt::ClipPtr it = keep(clip);
  if (it->currentFrame() >= 2) {
    if (it->currentFrame() == 2 && clickedOn(kid(it.get(), "symbool"))) {
      setFrame(it.get(), 3);
      thisWorld->openAchievement(39, 340, 190);
    }
    return;
  }
  for (int i = 1; i <= 3; ++i) {
    rt::Clip* patch = kid(it.get(), place(i));
    if (!patch || !clickedOn(patch)) continue;
    to(patch, 3, {{rt::Prop::Alpha, 0}}, opts(rt::Ease::QuadOut, 1, [this, it] {
         for (int j = 1; j <= 3; ++j)
           if (rt::Clip* p = kid(it.get(), place(j)); p && p->alpha > 0) return;
         if (it->currentFrame() == 1) setFrame(it.get(), 2);
       }));
    return;
  }
}

// One firefly drifts about its place, and in scene 3 its glow flickers.
void level_8::drift(const rt::ClipPtr& f, bool glow, const rt::ClipPtr& swarm) {
  using rt::Prop;
  if (!live() || (swarm && swarm->currentFrame() >= 2)) return;
  rt::Clip* binnen = kid(f.get(), "binnen");
  const double t = 2 + rt::random() * 2;
  if (glow) to(kid(binnen, "licht"), t, {{Prop::Alpha, 0.5 + rt::random() * 0.5}});
  const double rot = rt::random() * 90 - 45, dx = rt::random() * 20 - 10, dy = rt::random() * 20 - 10;
  if (!binnen) return;
  to(binnen, t, {{Prop::Rotation, rot}, {Prop::X, dx}, {Prop::Y, dy}},
     opts(rt::Ease::QuadInOut, 1, [this, f, glow, swarm] { drift(f, glow, swarm); }));
}

void level_8::makeVuurvliegjes(rt::Clip* it) {
  rt::Value stored = thisWorld->worldInfoArray.listAt(kFireflyRow);
  const rt::ClipPtr swarm = keep(it);
  for (int w = 0; w <= 11; ++w) {
    rt::Clip* l = kid(it, fly(w));
    if (l && !stored.get(static_cast<std::size_t>(w)).isList()) stored.set(static_cast<std::size_t>(w), {l->x, l->y});
    if (rt::Clip* p = kid(it, place(w))) p->visible = false;
    const rt::Value at = stored.get(static_cast<std::size_t>(w));
    if (!l || at.num(0) == 0) continue;
    if (rt::Clip* licht = kid(l, "binnen", "licht")) licht->alpha = 0;
    l->setVar("num", w);
    l->x = at.num(0);
    l->y = at.num(1);
    drift(keep(l), true, swarm);
  }
}

void level_8::makeOog2(rt::Clip* it) {
  if (it->currentFrame() >= 2) return;
  const rt::Value stored = thisWorld->worldInfoArray.get(kFireflyRow);
  rt::Clip* binnen = kid(it, "binnen");
  for (int w = 0; w <= 11; ++w) {
    rt::Clip* l = kid(binnen, fly(w));
    const rt::Value at = stored.get(static_cast<std::size_t>(w));
    if (!l || !at.isList()) continue;
    l->x = at.num(0);
    l->y = at.num(1);
    l->alpha = 0.5;
    if (rt::Clip* licht = kid(l, "binnen", "licht")) licht->alpha = 0;
    l->setVar("num", w);
    drift(keep(l), false, nullptr);
  }
}

void level_8::clickVuurvliegjes(rt::Clip* it, bool up) {
  // 1. The fallen firefly.
  if (it->currentFrame() == 3 && clickedOn(kid(it, "ding"))) {
    if (!give(kFirefly)) return;
    setFrame(it, 4);
  }
  if (it->currentFrame() >= 2) return;
  if (!up) {
    // A press takes the firefly under the pointer (the last one hit).
    rt::Clip* hit = nullptr;
    for (int w = 0; w <= 14; ++w)
      if (rt::Clip* l = kid(it, fly(w)); l && clickedOn(l)) hit = l;
    if (!hit) return;
    startDrag(hit, true, 40, 800);
    startDrag(hit, false, 40, 420);
    it->setChildIndex(hit, it->numChildren() - 1);
    return;
  }
  rt::DisplayObject* d = thisWorld->dragThing.get();
  if (d && d->hasVar("startX") && d->parent() == it) checkVuurvliegjes(it);
}

// Every place covered by one of fireflies 0 to 4: one firefly falls.
void level_8::checkVuurvliegjes(rt::Clip* clip) {
  using rt::Prop;
  rt::Value stored = thisWorld->worldInfoArray.listAt(kFireflyRow);
  bool uncovered = false;
  for (int w = 0; w <= 4; ++w) {
    rt::Clip* p = kid(clip, place(w));
    if (!p) continue;
    if (rt::Clip* l = kid(clip, fly(w))) stored.set(static_cast<std::size_t>(w), {l->x, l->y});
    bool covered = false;
    for (int f = 0; f <= 4 && !covered; ++f)
      if (rt::Clip* l = kid(clip, fly(f))) covered = std::hypot(l->x - p->x, l->y - p->y) < kCoverDistance;
    if (!covered) uncovered = true;
  }
  if (uncovered) return;
  const rt::ClipPtr it = keep(clip);
  sound("event_complete", 0.5);
  sound("buzz", 0.5);
  thisWorld->makeOverlay("flare");
  it->gotoAndStop(2);
  for (const char* n : {"l2", "l3"}) to(kid(it.get(), n), 0.4, {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}});
  rt::ClipPtr l1 = keep(kid(it.get(), "l1"));
  animateChild(l1.get(), 0.7, {{Prop::Y, 422}}, opts(rt::Ease::QuadIn, 1, [this, it, l1] {
                 const double x = l1 ? l1->x : 0;
                 if (l1) to(l1.get(), 0.4, {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}});
                 setFrame(it.get(), 3);
                 if (rt::Clip* ding = kid(it.get(), "ding"); ding && l1) ding->x = x;
                 thisWorld->setOtherFrame(1, 2, 32);
               }));
}

}  // namespace amb
