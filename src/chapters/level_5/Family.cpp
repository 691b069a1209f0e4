// The family table (scene 26; panorama 8 shows the same table, father and
// uncle): the plate leads to the burger close-up (scene 49), where six
// ingredients and the bun are stacked. The uncle takes the finished burger,
// eats it and goes to the toilet (scene 47), where only the wrap cut from the
// father's bandage helps him; then the pot (scene 48) is filled and leads to
// the dung of the memory scene. The freed father speaks, and shown the cheese
// wins an achievement. Rows: 49 slots 0 to 9 the burger's layers, 9 slot 1
// the uncle's state, 26 slot 1 the father's headache line.

#include <algorithm>
#include <string>

#include "chapters/level_5/level_5.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {

// Layer codes of the burger by the inventory item that gives them; codes 1
// to 6 in slots 0 to 5 are the perfect order.
struct Layer {
  int item;
  int code;
};
constexpr Layer kLayers[] = {
    {level_5::kLettuce, 1}, {level_5::kBurger, 2},  {level_5::kCheese, 3},
    {level_5::kCrispyBacon, 4}, {level_5::kKetchup, 5}, {level_5::kCucumberSlices, 6},
};
constexpr int kLayerChildren = 9, kFullBurger = 6;
constexpr int kBandageCut = 6;        // the bandage's last frame: the father is free
constexpr int kFatherPanorama = 8;    // panorama 8 shows the father as item 4
constexpr int kToiletBubble = 17;     // the thought bubble of the uncle without the wrap
constexpr int kToiletFar = 14;        // scene 14 shows the end of the toilet visit as item 5
std::string layerName(int code) { return "d" + std::to_string(code); }

}  // namespace

void level_5::makeHamburger(rt::Clip* burger) {
  const bool onPlate = thisWorld->currentPos <= 30;
  if (onPlate) {
    const int recorded = static_cast<int>(state(kBurgerPos, 1));
    if (recorded == kBurgerBun) {
      burger->gotoAndStop(kBurgerBun);
    } else if (recorded == kBurgerTaken) {
      for (int n = 1; n <= kLayerChildren; ++n)
        if (rt::Clip* d = kid(burger, layerName(n))) d->visible = false;
      burger->gotoAndStop(kBurgerTaken);
      return;
    }
  }
  for (int n = 1; n <= kLayerChildren; ++n)
    if (rt::Clip* d = kid(burger, layerName(n))) d->visible = false;
  int placed = 0, inPlace = 0;
  for (int z = 0; z < kBurgerLayers; ++z) {
    const int code = static_cast<int>(info(kBurgerRow, z));
    rt::Clip* d = code >= 1 ? kid(burger, layerName(code)) : nullptr;
    if (!d) continue;
    d->visible = true;
    burger->setChildIndex(d, burger->numChildren() - 1);
    d->y = onPlate ? -1.8 * z + 17 : -11.0 * z - 40;
    ++placed;
    if (code == z + 1) ++inPlace;
  }
  if (rt::Clip* brood = kid(burger, "brood")) burger->setChildIndex(brood, burger->numChildren() - 1);
  if (burger->currentFrame() <= 2 && placed >= kFullBurger) {
    if (onPlate) burger->gotoAndStop(kBurgerSix);
    else setFrame(burger, kBurgerSix);
    if (inPlace >= kFullBurger) thisWorld->openAchievement(21, 340, 190);
  }
}

void level_5::clickHamburger(rt::Clip* burger, int selectedNum, bool) {
  for (const Layer& l : kLayers) {
    if (selectedNum != l.item) continue;
    for (int z = 0; z < kBurgerLayers; ++z) {
      if (info(kBurgerRow, z) > 0) continue;
      setInfo(kBurgerRow, z, l.code);
      makeHamburger(burger);
      if (rt::Clip* d = kid(burger, layerName(l.code)))
        from(d, 0.8, {{rt::Prop::Y, d->y - 40}}, opts(rt::Ease::BounceOut));
      useItem();
      sound("pop", 0.5);
      return;
    }
    return;
  }
  if (burger->currentFrame() == kBurgerSix) {
    setFrame(burger, kBurgerBun);
    if (rt::Clip* brood = kid(burger, "brood"))
      from(brood, 0.8, {{rt::Prop::Y, brood->y - 40}}, opts(rt::Ease::BounceOut));
  }
}

void level_5::clickTafel(rt::Clip* table) {
  if (clickedOn(kid(table, "bord"))) moveTo(kBurgerPos);
}

// ---------------------------------------------------------------------------
// The uncle

void level_5::makeOom(rt::Clip* uncle) {
  if (info(kUncleRow, kUncleSlot) >= 1) uncle->visible = false;
  if (rt::Clip* hoofd = kid(uncle, "hoofd")) hoofd->gotoAndStop(uncle->currentFrame() == 2 ? 2 : 1);
}

void level_5::clickOom(rt::Clip* uncle, int, bool) {
  rt::Clip* hoofd = kid(uncle, "hoofd");
  const int frame = uncle->currentFrame();
  if (state(kBurgerPos, 1) >= 7 && frame == 1) {
    // He takes the burger from the plate.
    setFrame(uncle, 2);
    sound("woosh", 0.5);
    if (hoofd) hoofd->gotoAndStop(2);
    if (rt::Clip* bord = kid(item(1), "bord")) {
      thisWorld->setOtherFrame(1, kBurgerTaken, kBurgerPos);
      makeHamburger(bord);
    }
  } else if (frame == 2) {
    // He eats it and leaves for the toilet.
    setFrame(uncle, 3);
    if (hoofd) hoofd->gotoAndStop(1);
    sound("eat", 0.5);
    objectClass->beweegMond(hoofd, 1, false, 2);
    setInfo(kUncleRow, kUncleSlot, 1);
    auto kept = keep(uncle);
    after(2, [this, kept] {
      sound("slide_wood", 0.5);
      sound("fart", 0.3);
      to(kept.get(), 2, {{rt::Prop::X, 995}});
    });
  } else if (frame == 3) {
    moveTo(kFatherPanorama);
  } else if (!uncle->hasVar("praten")) {
    uncle->setVar("praten", 1);
    talk("Where is my burger? I am starving!", "voice_5e");
    sound("voice5burger", 0.5);
    objectClass->beweegMond(hoofd, 1, false, 3);
  }
}

// ---------------------------------------------------------------------------
// The father

void level_5::clickVader(rt::Clip* father, int selectedNum, bool) {
  const int frame = father->currentFrame();
  rt::Clip* hoofd = kid(father, "hoofd");
  rt::Clip* verband = kid(father, "verband");
  if (frame == 1 && selectedNum == kKnife && clickedOn(verband)) {
    // Each cut shows the bandage's next frame (a visit's work only).
    verband->gotoAndStop(verband->currentFrame() + 1);
    sound("rip", 0.3);
    if (verband->currentFrame() < std::min(kBandageCut, verband->totalFrames())) return;
    if (!give(kWrap)) return;
    setFrame(father, 2);
    thisWorld->setOtherFrame(4, 2, kFatherPanorama);
    return;
  }
  if (frame < 2 || father->hasVar("praten")) return;
  father->setVar("praten", 1);
  lockTime = 60;
  if (selectedNum == kCheese) {
    talk("Ah, a real Gouda! That is a cheese a man can trust.", "voice_5a");
    sound("voice5gouda", 0.5);
    thisWorld->openAchievement(23, 340, 190);
  } else if (info(kHeadacheRow, kHeadacheSlot) == 0) {
    talk("Thank you... but my head still aches.", "voice_5b");
    sound("voice5headache", 0.4);
    setInfo(kHeadacheRow, kHeadacheSlot, 1);
  } else {
    talk("I would not eat that meat. The cattle are sick.", "voice_5c");
    sound("voice5meat", 0.4);
  }
  objectClass->beweegMond(hoofd, 1, false, 2);
}

// ---------------------------------------------------------------------------
// The toilet and the pot

void level_5::clickWc(rt::Clip* toilet, int selectedNum, bool) {
  switch (toilet->currentFrame()) {
    case 1:
      // The door opens for this visit only: on the uncle while he sits there.
      toilet->gotoAndStop(info(kUncleRow, kUncleSlot) == 1 ? 3 : 2);
      sound("unlock", 0.5);
      break;
    case 3:
      if (selectedNum == kWrap) {
        useItem();
        setFrame(toilet, 4);
        sound("pop", 0.5);
        sound("fart", 0.3);
      } else {
        thisWorld->openWolkje(450, 180, kToiletBubble);
      }
      break;
    case 4:
      thisWorld->setOtherFrame(1, 2, kPotPos);
      setInfo(kUncleRow, kUncleSlot, 2);
      setFrame(toilet, 1);
      thisWorld->setOtherFrame(5, 2, kToiletFar);
      sound("unlock2", 0.5);
      sound("fart", 0.3);
      break;
    case 2:
      if (clickedOn(kid(toilet, "vlak"))) {
        moveTo(kPotPos);
      } else {
        toilet->gotoAndStop(1);
        sound("unlock2", 0.5);
      }
      break;
    default:
      break;
  }
}

void level_5::clickPot(rt::Clip* pot, int, bool) {
  if (pot->currentFrame() >= 2) moveTo(kMemoryPos);
}

void level_5::makePot(rt::Clip* pot) {
  if (rt::Clip* smoke = kid(pot, "smoke")) makeSmoke(smoke);
}

// Smoke over the pot: every plume runs its own endless cycle until the scene is left.
void level_5::makeSmoke(rt::Clip* smoke) {
  for (int i = 1; i <= 5; ++i)
    if (rt::Clip* part = kid(smoke, "deel" + std::to_string(i))) plume(part, true);
}

void level_5::plume(rt::Clip* part, bool first) {
  part->scaleX = part->scaleY = 0;
  part->alpha = 0.4 + rt::random() * 0.5;
  part->y = 0;
  const double t = 3 + rt::random() * 4;
  to(part, t / 3, {{rt::Prop::ScaleX, rt::random() * 2 - 1}}, opts(rt::Ease::QuadOut, 2));
  auto kept = keep(part);
  to(part, t, {{rt::Prop::Y, -rt::random() * 30}, {rt::Prop::ScaleY, 2}, {rt::Prop::Alpha, 0}},
     opts(rt::Ease::QuadOut, 1, [this, kept] { plume(kept.get(), false); }, first ? rt::random() * 3 : 0));
}

}  // namespace amb
