// The patient's body. Twelve boils are popped around their ring: the first
// may be any, then each next one in number order (11 is followed by 0); a boil
// out of turn makes them all whole again. With the boils gone the knife opens
// the chest in four cuts, the heart comes out, the clockwork goes in
// (achievement 26) and the needle closes the wound, which makes the head
// speak. The nipple counts its pokes per visit (achievement 28 at the
// seventh). The patient view at scene 28 shows head, body and boils as last
// recorded.

#include "chapters/level_6/level_6.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

constexpr int kBoils = 12;

}  // namespace

void level_6::makeZweren(rt::Clip* boils) {
  boils->clearVar("stap");
  for (int n = 0; n < kBoils; ++n)
    if (rt::Clip* p = kid(boils, "p" + std::to_string(n))) p->gotoAndStop(n % 3 + 1);
}

void level_6::clickZweren(rt::Clip* it) {
  if (it->currentFrame() >= 2) return;
  for (int n = 0; n <= 14; ++n) {
    rt::Clip* boil = kid(it, "p" + std::to_string(n));
    rt::Clip* bult = kid(boil, "bult");
    if (!bult || bult->currentFrame() != 1 || !clickedOn(boil)) continue;
    bult->gotoAndStop(2);
    sound("squishy_short", 0.5);
    if (it->hasVar("stap") && it->var("stap").integer() != n) {
      // Out of turn: every boil is whole again.
      sound("error", 0.5);
      it->clearVar("stap");
      for (int k = 0; k <= 14; ++k)
        if (rt::Clip* b = kid(kid(it, "p" + std::to_string(k)), "bult")) b->gotoAndStop(1);
      return;
    }
    it->setVar("stap", n + 1);
    bool whole = false;
    for (int k = 0; k <= 14; ++k)
      if (rt::Clip* b = kid(kid(it, "p" + std::to_string(k)), "bult"); b && b->currentFrame() == 1) whole = true;
    if (!whole) {
      setFrame(it, 2);
      for (int k = 0; k <= 14; ++k)
        if (rt::Clip* p = kid(it, "p" + std::to_string(k)))
          to(p, 0.5, {{rt::Prop::Alpha, 0}}, opts(rt::Ease::QuadOut, 1, {}, rt::random() * 2));
    }
    if (it->var("stap").integer() >= kBoils && it->currentFrame() == 1) it->setVar("stap", 0);
  }
}

void level_6::makeOperatie(rt::Clip* it) {
  if (rt::Clip* head = kid(it, "hoofd")) makeHoofd(head, false);
  if (rt::Clip* body = kid(it, "lijf")) body->gotoAndStop(rt::Value(state(29, 2)).integer());
  if (rt::Clip* boils = kid(it, "zweren")) boils->gotoAndStop(rt::Value(state(29, 1)).integer());
}

void level_6::clickOperatie(rt::Clip* clip, int selectedNum) {
  const rt::ClipPtr it = keep(clip);
  using rt::Prop;
  if (clickedOn(kid(it.get(), "tepel"))) {
    moveTo(36);
    return;
  }
  rt::Clip* boils = item(1);
  if (boils && boils->currentFrame() == 1) return;
  if (it->currentFrame() < 5 && selectedNum == kKnife) {
    setFrame(it.get(), it->currentFrame() + 1);
    sound("squishy", 0.5);
  }
  const int f = it->currentFrame();
  rt::Clip* hart = kid(it.get(), "hart");
  if (f == 5 && hart && clickedOn(hart)) {
    it->setChildIndex(hart, it->numChildren() - 1);
    sound("woosh", 0.5);
    const double y = hart->y;
    auto h = keep(hart);
    animateChild(hart, 0.7, {{Prop::Y, -80}}, opts(rt::Ease::BackOut, 1, [this, it, h, y] {
                   if (!give(kHeart)) {
                     // Back in the chest, so that the next click takes it again.
                     h->y = y;
                     return;
                   }
                   h->visible = false;
                   setFrame(it.get(), 6);
                 }));
  } else if (f == 6 && selectedNum == kClockwork) {
    // The clockwork counts at the release: achievement and frame 8 are kept
    // even when the scene is left while it lands.
    sound("woosh", 0.5);
    setFrame(it.get(), 7);
    thisWorld->setFrame(it.get(), 8, thisWorld->currentPos);
    useItem();
    thisWorld->openAchievement(26, 340, 190);
    animateChild(kid(it.get(), "klok"), 0.7, {{Prop::Y, -80}}, opts(rt::Ease::BackIn, 1, [this, it] {
                   if (it->currentFrame() != 7) return;  // the needle came first: the landing lowers nothing
                   it->gotoAndStop(8);
                   sound("rattle", 0.5);
                   for (int w = 0; w <= 9; ++w)
                     if (rt::Clip* wheel = kid(kid(it.get(), "klok"), "wiel" + std::to_string(w)))
                       to(wheel, 10 + rt::random() * 20, {{Prop::Rotation, 2000}}, opts(rt::Ease::Linear));
                 }),
                 true);
  } else if ((f == 7 || f == 8) && selectedNum == kNeedle) {
    setFrame(it.get(), 9);
    thisWorld->setOtherFrame(1, 2, 14);
    sound("rustle", 0.5);
    thisWorld->setOtherFrame(1, 10, 32);
    useItem();
  }
}

void level_6::clickTepel(rt::Clip* it) {
  rt::Clip* inner = kid(it, "binnen");
  if (it->currentFrame() != 1 || !inner || !clickedOn(inner)) return;
  const int step = (it->hasVar("step") ? it->var("step").integer() : 1) + 1;
  it->setVar("step", step);
  lockTime = 10;
  sound("poing", 0.5);
  inner->scaleX = inner->scaleY = 1;
  from(inner, 0.7, {{rt::Prop::ScaleX, 0.9}, {rt::Prop::ScaleY, 1.3}}, opts(rt::Ease::ElasticOut));
  if (step >= 8) thisWorld->openAchievement(28, 340, 190);
}

}  // namespace amb
