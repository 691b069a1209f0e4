// The clay pit of close-up 32 (the shovel digs two lumps of clay) and the
// pottery wheel of close-up 42: started, given a lump of clay, and shaped by
// turning three parts until they all show 1 (vase 22) or all show 2 (vase
// 23), each combination once.
//
// Clay pit frames: 1 untouched, 4 dug, 5 first clay taken, 6 dug again, 7
// second clay taken (mirrored on item 32 of panorama 5). Wheel frames: 1
// idle, 2 turning, 3 clay on it, 4 shaping, 5 vase 22 ready, 10 vase 23 ready
// (mirrored on item 42 of panorama 9).

#include "chapters/level_3/level_3.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

constexpr int kShaping = 4, kVase22Ready = 5, kVase23Ready = 10;
const char* const kParts[] = {"deel1", "deel2", "deel3"};

}  // namespace

void level_3::clickKlei(rt::Clip* it, int selectedNum) {
  if (selectedNum == kShovel) {
    switch (it->currentFrame()) {
      case 1:
        setFrame(it, 4);
        sound("dig", 0.5);
        break;
      case 4:
        if (!give(kClay)) return;
        setFrame(it, 5);
        break;
      case 5:
        setFrame(it, 6);
        sound("dig", 0.5);
        break;
      case 6:
        if (!give(kClay)) return;
        setFrame(it, 7);
        break;
      default:
        break;
    }
  }
  if (rt::Clip* klei = kid(it, "klei")) from(klei, 0.7, {{rt::Prop::Y, klei->y - 30}}, opts(rt::Ease::BounceOut));
  thisWorld->setOtherFrame(32, it->currentFrame(), 5);
}

void level_3::setWheelFrame(rt::Clip* it, int frame) {
  setFrame(it, frame);
  thisWorld->setOtherFrame(42, frame, 9);
}

void level_3::makeVaasTafel(rt::Clip* it) {
  if (it->currentFrame() != kShaping) return;
  for (const char* name : kParts)
    if (rt::Clip* part = kid(it, name)) jitter(keep(part));
}

// The parts of the shape quiver on the turning wheel: there and back to a
// point near their own place, then again, for as long as they exist.
void level_3::jitter(const rt::ClipPtr& part) {
  if (!part->parent()) return;
  if (!part->hasVar("baseX")) part->setVar("baseX", part->x);
  const double base = part->var("baseX").num();
  to(part.get(), 0.1 + rt::random() * 0.2, {{rt::Prop::X, base + rt::random() * 6 - 3}},
     opts(rt::Ease::QuadOut, 2, [this, part] { jitter(part); }));
}

void level_3::clickVaasTafel(rt::Clip* it, int selectedNum) {
  using rt::Prop;
  rt::Clip* schijf = kid(it, "schijf");
  const bool onDisc = clickedOn(schijf);
  // 1. The wheel starts.
  if (it->currentFrame() == 1 && (onDisc || clickedOn(kid(it, "pedaal")))) {
    setWheelFrame(it, 2);
    sound("chain_rattle", 0.4);
  }
  // 2. With the frame as it now is.
  const int frame = it->currentFrame();
  rt::Clip* vaas = kid(it, "vaas");
  if (onDisc && frame == 2 && selectedNum == kClay) {
    useItem();
    setWheelFrame(it, 3);
    sound("pop2", 0.4);
  } else if (onDisc && frame == 3) {
    setWheelFrame(it, kShaping);
    const int start[] = {3, 1, 4};
    for (int i = 0; i < 3; ++i)
      if (rt::Clip* part = kid(it, kParts[i])) part->gotoAndStop(start[i]);
    sound("squishy", 0.4);
    makeVaasTafel(it);
  } else if (frame == kShaping) {
    int shown[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      rt::Clip* part = kid(it, kParts[i]);
      if (!part) continue;
      if (clickedOn(part)) {
        part->gotoAndStop(part->currentFrame() >= 4 ? 1 : part->currentFrame() + 1);
        part->scaleX = 1;
        from(part, 0.6, {{Prop::ScaleX, 0.8}}, opts(rt::Ease::ElasticOut));
        sound("squishy", 0.1);
        lockTime = 20;
      }
      shown[i] = part->currentFrame();
    }
    auto all = [&shown](int f) { return shown[0] == f && shown[1] == f && shown[2] == f; };
    int ready = 0;
    if (all(1) && info(kWheelRow, 1) <= 0) {
      setInfo(kWheelRow, 1, 1);
      ready = kVase22Ready;
    } else if (all(2) && info(kWheelRow, 2) <= 0) {
      setInfo(kWheelRow, 2, 1);
      ready = kVase23Ready;
    }
    if (ready) {
      sound("event_complete", 0.4);
      setWheelFrame(it, ready);
      if (rt::Clip* v = kid(it, "vaas")) from(v, 0.7, {{Prop::ScaleY, 1}}, opts(rt::Ease::ElasticOut));
    }
  } else if ((frame == kVase22Ready || frame == kVase23Ready) && clickedOn(vaas)) {
    // The vase rises off the wheel and is given; the wheel is idle again.
    animateChild(vaas, 0.7, {{Prop::Y, -80}}, opts(rt::Ease::BackOut, 1, [this, c = keep(it)] {
                   const int f = c->currentFrame();
                   if (f != kVase22Ready && f != kVase23Ready) return;
                   if (!give(f == kVase22Ready ? kVase22 : kVase23)) return;
                   setWheelFrame(c.get(), 1);
                 }));
  }
}

}  // namespace amb
