// The three sources of the insect man's sweets: the bee nest of close-up 22
// (seven holes clicked in order free the honey), the birch of close-up 33
// (the axe taps its sap; on later visits it changes on and finally lets a
// butterfly out, achievement 12) and the berry bush of close-up 34.

#include <algorithm>

#include "chapters/level_3/level_3.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

constexpr int kHoles = 8;   // g1 .. g8 where the art has them
constexpr int kSolved = 8;  // the step after the seventh right hole

// The hole's glow flashes up and back.
rt::TweenOptions flash() {
  rt::TweenOptions o;
  o.legs = 2;
  return o;
}

}  // namespace

// ---------------------------------------------------------------------------
// Bee nest: frames 1 unsolved, 2 solved, 3 honey taken. The order lasts one
// visit (the step counter lives on the clip).

void level_3::clickNest(rt::Clip* it) {
  if (it->currentFrame() == 2 && clickedOn(kid(it, "honing"))) {
    if (!give(kHoney)) return;
    setFrame(it, 3);
    return;
  }
  if (it->currentFrame() >= 2) return;
  int stap = it->hasVar("stap") ? static_cast<int>(it->var("stap").num()) : 1;
  bool hit = false;
  for (int i = 1; i <= kHoles; ++i) {
    rt::Clip* hole = kid(it, "g" + std::to_string(i));
    if (!hole || !clickedOn(hole)) continue;
    hit = true;
    rt::Clip* light = kid(hole, "light");
    if (light) {
      light->gotoAndStop(1);
      light->alpha = 0;
      to(light, 0.3, {{rt::Prop::Alpha, 0.6}}, flash());
    }
    sound("buzz", 0.2);
    lockTime = 70;
    if (i == stap) {
      ++stap;
      it->setVar("stap", stap);
      if (stap == kSolved) {
        setFrame(it, 2);
        thisWorld->makeOverlay("flare");
        sound("event_complete", 0.5);
        if (rt::Clip* honing = kid(it, "honing")) honing->gotoAndPlay(2);
        return;
      }
    } else {
      if (stap > 1) {
        if (light) light->gotoAndStop(2);
        sound("error", 0.8);
      }
      stap = 1;
      it->setVar("stap", stap);
    }
  }
  if (!hit) return;
  // The bumblebees of the holes done so far fly out and back.
  for (int i = 1; i <= std::min(stap, kHoles); ++i) {
    rt::Clip* bee = kid(kid(it, "g" + std::to_string(i)), "hommel");
    if (!bee) continue;
    bee->scaleX = 1;
    rt::ClipPtr b = keep(bee);
    to(bee, 1 + rt::random() * 0.5, {{rt::Prop::X, -120}}, opts(rt::Ease::QuadOut, 1, [this, b] {
         b->scaleX = -1;
         sound("buzz", 0.1);
         to(b.get(), 1 + rt::random() * 0.5, {{rt::Prop::X, 30}});
       }));
  }
}

// ---------------------------------------------------------------------------
// Birch: 1 untouched, 2 tapped, 3 sap ready, 4 sap taken (frames 2 to 4 are
// mirrored on panorama 10), then 5 and 7 on the next two visits, 8 and 9 by
// clicks, the butterfly leaving at 9.

void level_3::mirrorBerk(rt::Clip* it, int frame) {
  setFrame(it, frame);
  thisWorld->setOtherFrame(33, frame, 10);
}

void level_3::makeBerk(rt::Clip* it) {
  if (it->currentFrame() == 4) setFrame(it, 5);
  else if (it->currentFrame() == 5) setFrame(it, 7);
}

void level_3::clickBerk(rt::Clip* it, int selectedNum) {
  switch (it->currentFrame()) {
    case 1:
      if (selectedNum != kAxe || !clickedOn(kid(it, "vlak"))) return;
      mirrorBerk(it, 2);
      sound("water", 0.5);
      sound("chop", 0.5);
      lockTime = 60;
      // The sap is ready two seconds later, unless a click was quicker (the
      // sap must not come back once it has been taken).
      after(2, [this, c = keep(it)] {
        if (c->currentFrame() == 2) mirrorBerk(c.get(), 3);
      });
      return;
    case 2:
      mirrorBerk(it, 3);
      return;
    case 3:
      if (!give(kSap)) return;
      mirrorBerk(it, 4);
      return;
    case 7:
      setFrame(it, 8);
      sound("pop", 0.5);
      return;
    case 8:
      setFrame(it, 9);
      sound("rustle", 0.5);
      if (rt::Clip* butterfly = kid(it, "vlinder")) {
        butterfly->visible = true;
        from(butterfly, 3, {{rt::Prop::X, 66}, {rt::Prop::Y, 520}, {rt::Prop::Rotation, 0}});
        thisWorld->openAchievement(12, 340, 190);
      }
      return;
    default:
      return;
  }
}

// ---------------------------------------------------------------------------
// Berry bush: 1 with berries, 2 picked (mirrored on panorama 10).

void level_3::clickBesjes(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  if (!give(kBerries)) return;
  setFrame(it, 2);
  thisWorld->setOtherFrame(34, 2, 10);
}

}  // namespace amb
