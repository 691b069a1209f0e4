// The grave, chapter 3's last puzzle and its memory owner: item 1 of scenes
// 46 (before the plaque sequence) and 45 (after it, with the memory picture),
// seen as item 5 of panorama 10. Vases and flowers on places 1 to 3 call a
// swarm of flies; in the plaque close-up 47 the flies settle and a ghost
// shows; then the grave's cube opens the memory, and after it has closed the
// cube is the black cube.
//
// Grave frames: 1 waiting, 2 flies gathered, 3 memory ready, 4 memory open,
// 5 memory closed, 6 black cube taken; recorded for all three views after
// every click. Row 26: slots 1 to 4 the vase kind on a place (vase item - 20),
// slots 11 to 14 the flower item in it. Plaque frames: 1 plain, 2 flies
// hovering, 3 settled, 4 ghost shown, 10 done.

#include <string>

#include "chapters/level_3/level_3.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {

// Places vaas1 .. vaas4 may be drawn; only places 1 to 3 take a vase or a
// flower: two vases and three flowers exist, and the flies come for places
// 1 to 3, so a piece put on a fourth place would be lost for good.
constexpr int kShownPlaces = 4, kPlaces = 3;
constexpr int kFlowerSlot = 10;  // slot of place i's flower: 10 + i

double r() { return rt::random(); }
std::string placeName(int i) { return "vaas" + std::to_string(i); }
bool isVase(int item) { return item >= level_3::kVaseFirst && item <= level_3::kVase23; }
bool isFlower(int item) { return item >= level_3::kFlower1 && item <= level_3::kFlower3; }

}  // namespace

void level_3::makeGraf(rt::Clip* it) {
  // 1. Place 1 holds a vase from the start.
  if (info(kGraveRow, 1) <= 0) setInfo(kGraveRow, 1, 1);
  // 2. After the plaque sequence the plaque drops onto the grave, once.
  if (it->currentFrame() == 3 && info(kPlaqueRow, kPlaqueSlot) <= 0) {
    setInfo(kPlaqueRow, kPlaqueSlot, 1);
    if (rt::Clip* plaque = kid(it, "plaquette")) from(plaque, 0.7, {{rt::Prop::Y, -344}}, opts(rt::Ease::BounceOut));
    sound("wood", 0.5);
  }
  // 3. What stands on each place.
  for (int i = 1; i <= kShownPlaces; ++i) {
    rt::Clip* place = kid(it, placeName(i));
    if (!place) continue;
    const int vase = rt::Value(info(kGraveRow, i)).integer();
    const int flower = rt::Value(info(kGraveRow, kFlowerSlot + i)).integer();
    if (rt::Clip* v = kid(place, "vaas")) {
      v->visible = vase != 0;
      if (vase) v->gotoAndStop(vase);
    }
    if (rt::Clip* b = kid(place, "bloem")) {
      b->visible = flower != 0;
      if (flower) b->gotoAndStop(flower);
    }
  }
}

void level_3::clickGraf(rt::Clip* it, int selectedNum) {
  using rt::Prop;
  // 1. A vase or a flower put on a place.
  for (int i = 1; i <= kPlaces; ++i) {
    rt::Clip* place = kid(it, placeName(i));
    if (!place || !clickedOn(place)) continue;
    if (isVase(selectedNum) && info(kGraveRow, i) <= 0) {
      setInfo(kGraveRow, i, selectedNum - 20);
      makeGraf(it);
      useItem();
      if (rt::Clip* v = kid(place, "vaas")) from(v, 0.7, {{Prop::Y, v->y - 40}}, opts(rt::Ease::BounceOut));
      sound("pop", 0.5);
    } else if (isFlower(selectedNum) && info(kGraveRow, i) >= 1 && info(kGraveRow, kFlowerSlot + i) <= 0) {
      setInfo(kGraveRow, kFlowerSlot + i, selectedNum);
      makeGraf(it);
      useItem();
      sound("pop", 0.5);
      if (rt::Clip* b = kid(place, "bloem")) from(b, 0.7, {{Prop::Y, b->y - 40}}, opts(rt::Ease::BounceOut));
    }
  }
  // 2.
  auto complete = [this] {
    for (int i = 1; i <= kPlaces; ++i)
      if (info(kGraveRow, i) < 1 || info(kGraveRow, kFlowerSlot + i) < 1) return false;
    return true;
  };
  const int frame = it->currentFrame();
  if (frame <= 2 && clickedOn(kid(it, "plaquette"))) {
    moveTo(47);
  } else if (frame == 1 && complete()) {
    fliesGather(it);
  } else if (frame == 3 && thisWorld->currentPos == 46) {
    moveTo(45);
  } else if (frame == 3 && clickedOn(kid(it, "cube"))) {
    objectClass->openMemory(item(9));
    setFrame(it, 4);
    thisWorld->makeOverlay("flashBlack");
  } else if (frame == 5 && clickedOn(kid(it, "cube"))) {
    if (give(ObjectsClass::kBlackCube)) setFrame(it, 6);
  }
  // 3. All three views of the grave follow.
  thisWorld->setOtherFrame(5, it->currentFrame(), 10);
  thisWorld->setOtherFrame(1, it->currentFrame(), 45, 46);
}

void level_3::fliesGather(rt::Clip* it) {
  setFrame(it, 2);
  sound("buzz_long", 0.1);
  thisWorld->setOtherFrame(1, 2, 47);
  thisWorld->makeOverlay("flare");
  sound("flies", 0.5);
  lockTime = 200;
  rt::Clip* vliegen = kid(it, "vliegen");
  if (!vliegen) return;
  for (const rt::DisplayPtr& f : vliegen->childrenSnapshot()) {
    rt::ClipPtr fly = std::dynamic_pointer_cast<rt::Clip>(f);
    if (!fly) continue;
    const double homeX = fly->x, homeY = fly->y;
    from(fly.get(), 3 + r() * 12, {{rt::Prop::X, r() * 300 - 150}, {rt::Prop::Y, -500}},
         opts(rt::Ease::QuadOut, 1, [this, fly, homeX, homeY] { hover(fly, homeX, homeY, nullptr); }));
  }
}

// A fly hovers about its home, one leg after the other. With a plaque to
// watch, it stops at its next leg once the plaque shows frame 3 or more.
void level_3::hover(const rt::ClipPtr& fly, double homeX, double homeY, const rt::ClipPtr& plaque) {
  if (plaque && plaque->currentFrame() >= 3) return;
  to(fly.get(), 2 + r() * 2,
     {{rt::Prop::Rotation, r() * 90 - 45}, {rt::Prop::X, homeX + r() * 40 - 20}, {rt::Prop::Y, homeY + r() * 40 - 20}},
     opts(rt::Ease::QuadOut, 1, [this, fly, homeX, homeY, plaque] { hover(fly, homeX, homeY, plaque); }));
}

void level_3::makePlaquette(rt::Clip* it) {
  if (it->currentFrame() != 2) return;
  rt::Clip* vliegen = kid(it, "vliegen");
  if (!vliegen) return;
  const rt::ClipPtr plaque = keep(it);
  for (const rt::DisplayPtr& f : vliegen->childrenSnapshot()) {
    rt::ClipPtr fly = std::dynamic_pointer_cast<rt::Clip>(f);
    if (!fly) continue;
    fly->setVar("drawnX", fly->x);
    fly->setVar("drawnY", fly->y);
    fly->x = r() * 120 - 40;
    fly->y = r() * 80 - 40;
    hover(fly, fly->x, fly->y, plaque);
  }
}

void level_3::clickPlaquette(rt::Clip* it) {
  switch (it->currentFrame()) {
    case 2: {
      sound("buzz_long", 0.1);
      lockTime = 60;
      setFrame(it, 3);
      // The flies settle on their drawn places; this takes their hover over.
      if (rt::Clip* vliegen = kid(it, "vliegen"))
        for (const rt::DisplayPtr& f : vliegen->childrenSnapshot())
          if (f->hasVar("drawnX"))
            to(f.get(), 3 + r() * 4, {{rt::Prop::X, f->var("drawnX").num()}, {rt::Prop::Y, f->var("drawnY").num()}});
      break;
    }
    case 3:
      setFrame(it, 4);
      if (rt::Clip* ghost = kid(it, "preta")) from(ghost, 0.7, {{rt::Prop::Alpha, 1}});
      sound("scary", 0.5);
      thisWorld->makeOverlay("crack");
      break;
    case 4:
      thisWorld->setOtherFrame(5, 3, 10);
      thisWorld->setOtherFrame(1, 3, 45, 46);
      setFrame(it, 10);
      moveTo(45);
      break;
    default:
      break;
  }
}

}  // namespace amb
