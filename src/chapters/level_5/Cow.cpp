// The sick cow (scene 33, item 1; panorama 2 shows her as item 13): milked
// into the bucket, her head wins an achievement when clicked three times in
// one visit, and her boils lead to scene 22, where the twelve boils round a
// ring must be pressed one after another around it before the knife cuts the
// raw beef out. The milk turns into cheese in the press (scene 30, item 1;
// panorama 4 shows it as item 14) in seven steps, one with the knife.

#include <algorithm>
#include <string>

#include "chapters/level_5/level_5.h"
#include "engine/Manager.h"

namespace amb {

namespace {
constexpr int kCowFar = 13, kCowFarPos = 2;   // the cow in panorama 2
constexpr int kPressFar = 14, kPressFarPos = 4;  // the press in panorama 4
constexpr int kMaxBoil = 99, kRing = 12;
std::string boilName(int n) { return "p" + std::to_string(n); }
}  // namespace

void level_5::makeKoe(rt::Clip* cow) {
  if (rt::Clip* zweren = kid(cow, "zweren")) zweren->gotoAndStop(std::max(1, static_cast<int>(state(kBoilsPos, 1))));
}

void level_5::clickKoe(rt::Clip* cow, int selectedNum, bool) {
  const int frame = cow->currentFrame();
  rt::Clip* kop = kid(cow, "kop");
  rt::Clip* bak = kid(cow, "bak");
  rt::Clip* uier = kid(cow, "uier");
  if (selectedNum == kBucket) {
    useItem();
    setFrame(cow, 2);
    thisWorld->setOtherFrame(kCowFar, 2, kCowFarPos);
    if (rt::Clip* back = kid(cow, "bakAchter")) {
      from(back, 1, {{rt::Prop::Y, back->y - 15}}, opts(rt::Ease::BounceOut));
      if (rt::Clip* front = kid(cow, "bak")) from(front, 1, {{rt::Prop::Y, front->y - 15}}, opts(rt::Ease::BounceOut));
    }
    sound("pop", 0.5);
  } else if (clickedOn(kop)) {
    kop->play();
    sound("cow", 0.2);
    lockTime = 50;
    from(kop, 1, {{rt::Prop::Y, kop->y + 3}}, opts(rt::Ease::BackOut));
    const int count = cow->var("step").integer() + 1;
    cow->setVar("step", count);
    if (count >= 3) thisWorld->openAchievement(20, 340, 190);
  } else if (frame == 3 && clickedOn(bak)) {
    if (!give(kMilk)) return;
    thisWorld->setOtherFrame(kCowFar, 4, kCowFarPos);
    setFrame(cow, 4);
  } else if (clickedOn(uier)) {
    uier->gotoAndStop(2);
    auto kept = keep(uier);
    after(2, [kept] { kept->gotoAndStop(1); });
    const double own = uier->scaleY;
    uier->scaleY = 0.9;
    to(uier, 0.7, {{rt::Prop::ScaleY, own}}, opts(rt::Ease::BackOut));
    sound("pour", 0.5);
    lockTime = 30;
    if (frame == 2) setFrame(cow, 3);
    to(kid(cow, "melk"), 1, {{rt::Prop::Alpha, 1}}, opts(rt::Ease::QuadOut, 2));
  } else if (frame == 2 && clickedOn(bak)) {
    if (!give(kBucket)) return;
    setFrame(cow, 1);
  } else if (clickedOn(kid(cow, "zweren"))) {
    moveTo(kBoilsPos);
  }
}

// ---------------------------------------------------------------------------
// The boils

void level_5::makeZweren(rt::Clip* boils) {
  for (int n = 0; n <= kMaxBoil; ++n)
    if (rt::Clip* p = kid(boils, boilName(n))) p->gotoAndStop(n + 1);
}

void level_5::clickZweren(rt::Clip* boils, int selectedNum, bool) {
  static const struct {
    int from, to;
    const char* sound;
  } kCuts[] = {{20, 22, "squishy"}, {22, 23, "slime"}, {23, 24, "squishy"}, {24, 25, "slime"}, {25, 26, nullptr}};
  const int frame = boils->currentFrame();
  if (frame >= kBoilsTreated) {
    for (const auto& cut : kCuts) {
      if (cut.from != frame) continue;
      if (frame == kBoilsTreated && selectedNum != kKnife) return;
      if (cut.to == kBoilsDone && !give(kRawBeef)) return;
      setFrame(boils, cut.to);
      if (cut.sound) sound(cut.sound, 0.5);
      return;
    }
    return;
  }
  // The order puzzle: round the ring, each boil next to the last one pressed.
  auto ring = [](rt::Clip* boil) { return kid(boil, "rondje"); };
  for (int n = 0; n <= kMaxBoil; ++n) {
    rt::Clip* boil = kid(boils, boilName(n));
    if (!boil || !clickedOn(boil) || !ring(boil) || ring(boil)->visible) continue;
    sound("squishy_short", 0.3);
    ring(boil)->visible = true;
    if (!boil->hasVar("ownScale")) boil->setVar("ownScale", boil->scaleX);
    const double own = boil->var("ownScale").num();
    boil->scaleX = boil->scaleY = 0.6;
    to(boil, 1, {{rt::Prop::ScaleX, own}, {rt::Prop::ScaleY, own}}, opts(rt::Ease::BounceOut));
    const bool first = !boils->hasVar("zweer");
    const int last = boils->var("zweer").integer();
    const bool next = n == last + 1 || n == last - 1 || (n == 1 && last == kRing) || (n == kRing && last == 1);
    if (first || next) {
      boils->setVar("zweer", n);
    } else {
      boils->clearVar("zweer");
      for (int m = 0; m <= kMaxBoil; ++m)
        if (rt::Clip* r = ring(kid(boils, boilName(m)))) r->visible = false;
      sound("error", 0.3);
    }
  }
  bool all = true;
  for (int n = 0; n <= kMaxBoil; ++n)
    if (rt::Clip* r = ring(kid(boils, boilName(n))); r && !r->visible) all = false;
  if (!all) return;
  setFrame(boils, kBoilsTreated);
  thisWorld->makeOverlay("flare");
  sound("event_complete", 0.5);
}

// ---------------------------------------------------------------------------
// The cheese press

void level_5::setPressFrame(rt::Clip* press, int frame) {
  setFrame(press, frame);
  thisWorld->setOtherFrame(kPressFar, frame, kPressFarPos);
}

void level_5::clickKaas(rt::Clip* press, int selectedNum, bool) {
  auto kept = keep(press);
  switch (press->currentFrame()) {
    case 1:
      if (selectedNum != kMilk) return;
      useItem();
      setPressFrame(press, 2);
      sound("pour", 0.5);
      from(kid(press, "melk"), 0.7, {{rt::Prop::Y, 85}});
      break;
    case 2:
      setPressFrame(press, 3);
      from(kid(press, "melk"), 0.7, {{rt::Prop::Y, 50}});
      sound("water_bubbles", 0.5);
      break;
    case 3:
      setPressFrame(press, 4);
      from(kid(press, "deksel"), 2, {{rt::Prop::Y, -60}}, opts(rt::Ease::BackOut));
      sound("wood_slide", 0.5);
      break;
    case 4:
      setPressFrame(press, 5);
      break;
    case 5:
      // The cheese comes out; the frame follows the animation (or at once without the art).
      lockTime = 30;
      sound("woosh", 0.5);
      animateChild(kid(press, "kaas"), 0.7, {{rt::Prop::Y, -85}}, opts(rt::Ease::QuadOut, 1, [this, kept] {
                     setPressFrame(kept.get(), 6);
                     from(kid(kept.get(), "kaas2"), 0.7, {{rt::Prop::Y, -85}}, opts(rt::Ease::BounceOut));
                   }));
      break;
    case 6:
      if (selectedNum != kKnife) return;
      setPressFrame(press, 7);
      sound("squishy", 0.5);
      break;
    case 7:
      lockTime = 30;
      sound("woosh", 0.5);
      animateChild(kid(press, "stuk"), 0.8, {{rt::Prop::Y, -50}}, opts(rt::Ease::BackOut, 1, [this, kept] {
                     if (!give(kCheese)) return;
                     setPressFrame(kept.get(), 8);
                   }));
      break;
    default:
      break;
  }
}

}  // namespace amb
