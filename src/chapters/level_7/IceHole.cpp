// The ice hole of scene 33, opened by the skater's cracks: three clicks
// bring up a floe with a man frozen in it. The pointy wood is set into the
// floe's crack and driven in with the hammer, one floe frame a blow, and
// springs back out onto the ice. On the floe's last frame the man leads to
// the brother (scene 32), who trades the key for the squirrel fur.

#include <cmath>

#include "chapters/level_7/level_7.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {
using rt::Prop;
}  // namespace

void level_7::makeWak(rt::Clip* hole) {
  rt::Clip* ice = kid(hole, "ice");
  // The floe's frame first: its crack is a fresh child on every frame, so
  // the pointy wood set into it is shown on the crack of the frame shown.
  if (ice && hole->currentFrame() >= 5) {
    ice->gotoAndStop(rt::Value(info(kHoleRow, kFloeSlot)).integer());
    if (rt::Clip* man = kid(ice, "man")) man->gotoAndStop(rt::Value(state(32, 1)).integer());
  }
  if (info(kHoleRow, kWoodInSlot) == 1)
    if (rt::Clip* crack = kid(ice, "barst")) crack->gotoAndStop(2);
  if (rt::Clip* priem = kid(hole, "priem"); priem && info(kHoleRow, kWoodOutSlot) <= 0) priem->visible = false;
}

void level_7::makeIceBlok(rt::Clip* hole, int floeFrame) {
  rt::ClipPtr blok = rt::runtime().library().createClip("iceblokMC");
  if (!blok) {
    rt::trace("iceblokMC not found");
    return;
  }
  blok->name = "iceblok";
  const rt::Point at = hole->globalToLocal({mouseX(), mouseY()});
  blok->x = at.x;
  blok->y = at.y;
  blok->gotoAndStop(1 + static_cast<int>(std::floor(rt::random() * 4)));
  if (rt::random() < 0.5) blok->scaleX = -blok->scaleX;
  hole->addChild(blok);
  const double t = 1 + rt::random();
  to(blok.get(), t, {{Prop::Y, 365.0 + 4 * floeFrame}}, opts(rt::Ease::BounceOut));
  to(blok.get(), t, {{Prop::X, rt::random() * 500 - 200}});
}

void level_7::clickWak(rt::Clip* hole, int selectedNum) {
  rt::Clip* priem = kid(hole, "priem");
  if (priem && priem->visible && clickedOn(priem)) {
    if (!give(kPointyWood)) return;
    priem->visible = false;
    setInfo(kHoleRow, kWoodOutSlot, 0);
    return;
  }
  const int frame = hole->currentFrame();
  if (frame == 1) return;
  rt::Clip* wak = kid(hole, "wak");
  rt::Clip* ice = kid(hole, "ice");
  if (frame == 2) {
    sound("crack_ice_long", 0.5);
    setFrame(hole, 3);
    if (wak) from(wak, 3, {{Prop::Y, wak->y - 30}, {Prop::Rotation, -5}}, opts(rt::Ease::ElasticOut));
  } else if (frame == 3) {
    sound("crack_ice", 0.5);
    setFrame(hole, 4);
    to(kid(hole, "wak"), 1, {{Prop::Y, 460}});
  } else if (frame == 4) {
    setFrame(hole, 5);
    from(kid(hole, "ice"), 5, {{Prop::Y, 800}, {Prop::Rotation, 10}});
    sound("crack_ice_long", 0.5);
  } else if (frame == 5 && ice) {
    rt::Clip* crack = kid(ice, "barst");
    if (crack && crack->currentFrame() == 1 && selectedNum == kPointyWood && clickedOn(crack)) {
      crack->gotoAndStop(2);
      sound("crack_wood", 0.5);
      useItem();
      setInfo(kHoleRow, kWoodInSlot, 1);
    } else if (crack && crack->currentFrame() == 2 && selectedNum == kHammer && clickedOn(crack)) {
      ice->gotoAndStop(ice->currentFrame() + 1);
      for (const char* s : {"crack_ice", "hit_vase", "wood"}) sound(s, 0.5);
      setInfo(kHoleRow, kWoodInSlot, 0);
      from(ice, 3, {{Prop::Y, ice->y + 20}, {Prop::Rotation, ice->rotation() + 5}}, opts(rt::Ease::ElasticOut));
      if (rt::Clip* next = kid(ice, "barst")) next->gotoAndStop(1);
      if (priem) {
        priem->visible = true;
        from(priem, 0.7, {{Prop::Y, priem->y - 140}}, opts(rt::Ease::BounceOut));
      }
      setInfo(kHoleRow, kWoodOutSlot, 1);
      for (int i = 0; i < 3; ++i) makeIceBlok(hole, ice->currentFrame());
      setInfo(kHoleRow, kFloeSlot, ice->currentFrame());
    } else if (!crack && clickedOn(kid(ice, "man"))) {
      moveTo(32);
    }
  }
  thisWorld->setOtherFrame(1, hole->currentFrame(), 2);
}

void level_7::clickBroer(rt::Clip* brother, int selectedNum) {
  const int frame = brother->currentFrame();
  if (frame == 1 && selectedNum == kFur) {
    setFrame(brother, 2);
    if (rt::DisplayObject* muts = SceneOwner::child(brother, "muts")) from(muts, 0.7, {{Prop::Y, muts->y - 50}}, opts(rt::Ease::BounceOut));
    useItem();
    sound("pop2", 0.5);
  } else if (frame == 2) {
    if (!give(kKey)) return;
    setFrame(brother, 3);
  } else if (frame == 3 && !brother->hasVar("praten")) {
    brother->setVar("praten", 1);
    talk("It is so cold on this island.", "voice_7b");
    sound("voice7cold", 0.3);
    objectClass->beweegMond(brother, 1, false, 3);
    lockTime = 100;
  }
}

}  // namespace amb
