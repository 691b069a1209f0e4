// The butcher's block (scene 23, item 1; the same butcher is item 1 of
// panorama 9) and the frying pan (scene 35, item 1). A raw ingredient laid on
// the block is chopped by the cleaver and taken back chopped; minced beef
// and bacon slices are fried in the pan, each after two shakes. Row 23,
// slot 0 holds what lies on the block: 0 nothing, an even number a raw
// ingredient, the next odd number its chopped form.

#include <string>

#include "chapters/level_5/level_5.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"

namespace amb {

namespace {

struct Chop {
  int raw;      // the inventory item laid on the block
  int state;    // the block's state with it; state + 1 once chopped
  int product;  // what the chopped state gives back
};
constexpr Chop kChops[] = {
    {level_5::kRawBeef, 2, level_5::kMinced},
    {level_5::kCucumber, 4, level_5::kCucumberSlices},
    {level_5::kTomato, 6, level_5::kKetchup},
    {level_5::kGoatBacon, 8, level_5::kBaconSlices},
};
constexpr int kMaxLines = 3;  // the butcher speaks his line at most three times in the chapter

// The pan's frames: empty, minced beef frying, the burger done, bacon frying, crispy bacon done.
constexpr int kPanEmpty = 1, kBeefFrying = 10, kBeefDone = 11, kBaconFrying = 13, kBaconDone = 14;

}  // namespace

void level_5::makeHakker(rt::Clip* butcher) {
  rt::Clip* arm = kid(butcher, "arm");
  if (arm) arm->setRotation(20);
  if (rt::Clip* hand = kid(arm, "binnen")) hand->setRotation(10);
  if (rt::Clip* vlees = kid(butcher, "vlees")) vlees->gotoAndStop(std::max(1, static_cast<int>(info(kChopRow, kChopSlot))));
}

void level_5::clickHakker(rt::Clip* butcher, int selectedNum, bool up) {
  if (!live()) return;
  rt::Clip* hoofd = kid(butcher, "hoofd");
  // 1. The head speaks, once a visit and three times in the chapter.
  if (clickedOn(hoofd) && !butcher->hasVar("praten") && info(kButcherRow, kButcherSlot) < kMaxLines) {
    butcher->setVar("praten", 1);
    setInfo(kButcherRow, kButcherSlot, info(kButcherRow, kButcherSlot) + 1);
    lockTime = 20;
    talk("The butcher's son is always hungry.", "voice_5d");
    sound("voice5hungry", 0.3);
    objectClass->beweegMond(hoofd, 1, false, 1);
    return;
  }
  // 2 to 9. Lay a raw ingredient on the empty block, or take the chopped one.
  const int block = static_cast<int>(info(kChopRow, kChopSlot));
  for (const Chop& c : kChops) {
    if (selectedNum == c.raw && block == 0) {
      setInfo(kChopRow, kChopSlot, c.state);
      makeHakker(butcher);
      useItem();
      sound("pop", 0.5);
      return;
    }
    if (block == c.state + 1) {
      if (!give(c.product)) return;
      setInfo(kChopRow, kChopSlot, 0);
      makeHakker(butcher);
      return;
    }
  }
  // 10. The first release of a visit raises the cleaver; it falls by itself
  // 1.5 s later. The second run reads the selection of its own moment, so it
  // never lays down or uses up an item that is no longer selected.
  if (!butcher->hasVar("hakken")) {
    butcher->setVar("hakken", 1);
    rt::Clip* arm = kid(butcher, "arm");
    to(arm, 1, {{rt::Prop::Rotation, 30}});
    to(kid(arm, "binnen"), 0.8, {{rt::Prop::Rotation, 40}});
    auto kept = keep(butcher);
    after(1.5, [this, kept, up] { clickHakker(kept.get(), thisWorld->selectedNum, up); });
    return;
  }
  // 11. The chop.
  chop(butcher);
}

void level_5::chop(rt::Clip* butcher) {
  rt::Clip* arm = kid(butcher, "arm");
  rt::Clip* hand = kid(arm, "binnen");
  auto swing = [this](rt::Clip* part, double rest) {
    if (!part) return;
    auto kept = keep(part);
    to(part, 0.1, {{rt::Prop::Rotation, rest}}, opts(rt::Ease::QuadOut, 1, [this, kept] {
         to(kept.get(), 0.1, {{rt::Prop::Rotation, 0}}, opts(rt::Ease::QuadOut, 6));
       }));
  };
  swing(arm, 20);
  swing(hand, 10);
  auto kept = keep(butcher);
  after(0.3, [this, kept] {
    const int block = static_cast<int>(info(kChopRow, kChopSlot));
    for (const Chop& c : kChops) {
      if (block != c.state) continue;
      setInfo(kChopRow, kChopSlot, c.state + 1);
      makeHakker(kept.get());
      sound("squishy", 0.5);
      return;
    }
    sound("pickup", 0.5);
  });
}

// ---------------------------------------------------------------------------
// The pan

void level_5::sizzle(rt::Clip* pan) {
  sound("sizzle", 0.5);
  to(kid(pan, "voedsel"), 0.1, {{rt::Prop::Y, -2, true}}, opts(rt::Ease::QuadOut, 22));
}

void level_5::shake(rt::Clip* pan) {
  rt::Clip* food = kid(pan, "voedsel");
  if (!food) return;
  sizzle(pan);
  to(pan, 0.5, {{rt::Prop::X, -20, true}}, opts(rt::Ease::QuadOut, 6));
  to(food, 0.6, {{rt::Prop::X, 15, true}}, opts(rt::Ease::QuadOut, 6));
}

// One shake of the food frying; the count is the visit's, shared by both foods.
void level_5::fry(rt::Clip* pan, int doneFrame) {
  const int step = pan->var("step").integer() + 1;
  pan->setVar("step", step);
  shake(pan);
  if (step >= 2) {
    setFrame(pan, doneFrame);
    sizzle(pan);
  }
}

void level_5::clickPan(rt::Clip* pan, int selectedNum, bool) {
  switch (pan->currentFrame()) {
    case kPanEmpty:
      if (selectedNum == kMinced) {
        setFrame(pan, kBeefFrying);
        useItem();
        sizzle(pan);
        sound("pop2", 0.5);
      } else if (selectedNum == kBaconSlices) {
        setFrame(pan, kBaconFrying);
        useItem();
        sizzle(pan);
        sound("pop3", 0.5);
      }
      break;
    case kBeefFrying:
      fry(pan, kBeefDone);
      break;
    case kBeefDone:
      if (give(kBurger)) setFrame(pan, kPanEmpty);
      break;
    case kBaconFrying:
      fry(pan, kBaconDone);
      break;
    case kBaconDone:
      if (give(kCrispyBacon)) setFrame(pan, kPanEmpty);
      break;
    default:
      break;
  }
}

}  // namespace amb
