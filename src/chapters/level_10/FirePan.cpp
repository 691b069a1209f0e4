// The fire and the pan (scene 49): the candle lights the fire, the egg in the
// pan hatches over it, and the chick is caught after it has run to and fro.
// The make-up (scene 48): with the brush and a paint the player paints the
// sister's face; hidden check points, ten per stripe, turn into painted
// stripes; five stripes in the right paints solve it.

#include "chapters/level_10/level_10.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

constexpr int kFireItem = 2, kSisterPos = 30, kSisterFarPos = 5, kSisterFarItem = 3;
// Indexed by the paint number. Entry 0 is never drawn with, since a stroke needs a chosen paint.
constexpr std::array<rt::Color, 5> kPaintColour = {0, 0xFFE7DADA, 0xFFAD7070, 0xFF8CC175, 0xFFFFFFFF};
// One wanted paint for each stripe, with 0 for stripes that are not checked. Stripes 2 to 6 must
// read 4, 2, 4, 3, 3.
constexpr std::array<int, 10> kTargetStripes = {0, 0, 4, 2, 4, 3, 3, 0, 0, 0};

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

void level_10::clickVuur(rt::Clip* it, int selectedNum, bool) {
  if (selectedNum != kCandle) return;
  setFrame(it, 2);
  useItem();
  sound("fire_burn", 0.5);
}

void level_10::clickPan(rt::Clip* it, int selectedNum, bool) {
  using rt::Prop;
  const int f = it->currentFrame();
  rt::Clip* fire = item(kFireItem);
  // The candle is tested before the pan's own frame, so the fire can be lit through the pan at any
  // stage, before or after the egg goes in.
  if (selectedNum == kCandle && fire) {
    setFrame(fire, 2);
    useItem();
    thisWorld->makeOverlay("flare");
    sound("fire_burn", 0.5);
  } else if (f == 1 && selectedNum == kEgg) {
    useItem();
    setFrame(it, 2);
    from(kid(it, "ei"), 1, {{Prop::ScaleX, 0.8}, {Prop::ScaleY, 0.8}});
    sound("crack_wood", 0.5);
  } else if (f == 2 && fire && fire->currentFrame() == 2) {
    // The egg hatches only over a burning fire, which is frame 2 of the fire's clip. Without it a
    // click on the egg changes nothing.
    setFrame(it, 3);
    from(kid(it, "kop"), 0.5, {{Prop::Y, 50}});
    sound("pop", 0.5);
  } else if (f == 3) {
    setFrame(it, 4);
  } else if (f == 4) {
    setFrame(it, 5);
    rt::Clip* kuiken = kid(it, "kuiken");
    from(kuiken, 0.5, {{Prop::Y, -20}}, opts(rt::Ease::BounceOut));
    if (rt::Clip* sh = kid(kuiken, "shadow")) from(sh, 1, {{Prop::Alpha, 0}});
    sound("poing", 0.5);
  } else if (f == 5) {
    runChick(it);
  }
}

void level_10::runChick(rt::Clip* it) {
  using rt::Prop;
  // The count starts at 0 on the first click, so the fifth click is run 4 and catches the chick.
  // It is stored after give: a refusal leaves it at 3, and the next click tries the catch again.
  const int run = it->hasVar("runs") ? it->var("runs").integer() + 1 : 0;
  if (run == 4 && !give(kChick)) return;
  it->setVar("runs", run);
  if (run == 2) thisWorld->openAchievement(46, 340, 190);
  if (rt::Clip* k = kid(it, "kuiken"); k && run == 4) k->visible = false;
  if (run == 4) setFrame(it, 6);
  // The frame change may take the chick off: look it up after.
  rt::Clip* kuiken = kid(it, "kuiken");
  if (!kuiken) return;
  rt::Clip* p1 = kid(kuiken, "poot1");
  rt::Clip* p2 = kid(kuiken, "poot2");
  rt::Clip* wing = kid(kuiken, "vleugel");
  // The legs start at opposite ends of the same swing, 55 and -15, and each moves to the other's
  // angle, so they step alternately.
  if (p1) p1->setRotation(55);
  if (p2) p2->setRotation(-15);
  to(p1, 0.1, {{Prop::Rotation, -15}}, opts(rt::Ease::Linear, 21));
  to(p2, 0.1, {{Prop::Rotation, 55}}, opts(rt::Ease::Linear, 21));
  to(wing, 0.1, {{Prop::Rotation, -20}}, opts(rt::Ease::Linear, 21));
  sound("rustle", 0.5);
  kuiken->scaleX = -kuiken->scaleX;
  rt::ClipPtr k = keep(kuiken);
  // The side the chick is on decides its goal: from x below 0 it runs to 150, otherwise to -50.
  // Flipping scaleX just before turns it round for each run.
  to(kuiken, 1, {{Prop::X, kuiken->x < 0 ? 150.0 : -50.0}}, opts(rt::Ease::Linear, 1, [k] {
       for (const char* part : {"poot1", "poot2", "vleugel"})
         if (rt::DisplayObject* c = SceneOwner::child(k.get(), part)) {
           // Killing a tween leaves the limb wherever it was in its swing, so the rotation is put
           // back to 0 as well.
           rt::runtime().tweens().killTweensOf(c);
           c->setRotation(0);
         }
     }));
}

// ---------------------------------------------------------------------------
// The make-up

void level_10::makeMakeUp(rt::Clip* it) {
  // The mask keeps the brush strokes, which are added as children of this clip, inside the face.
  if (rt::Clip* vlak = kid(it, "vlak")) vlak->setMask(SceneOwner::child(it, "masker"));
  for (int n = 0; n <= 99; ++n)
    if (rt::DisplayObject* p = SceneOwner::child(it, numbered("p", n))) p->visible = false;
  for (int g = 0; g <= 9; ++g)
    if (rt::Clip* s = kid(it, numbered("streep", g))) {
      // An unpainted stripe is stored as 0 and shown as frame 1; otherwise the paint number is the
      // frame.
      const int paint = static_cast<int>(info(kMakeUpRow, g));
      s->gotoAndStop(paint < 1 ? 1 : paint);
      s->alpha = 0.8;
    }
}

void level_10::faceMouse(rt::Clip* it, double& x, double& y) const {
  x = mouseX();
  y = mouseY();
  const rt::DisplayObject* o = it;
  // Takes off the offsets of the clip and up to three parents, which holds only while none of them
  // is scaled or turned. A mouse x of 300 with offsets 100 and 20 becomes 180.
  for (int i = 0; i < 4 && o; ++i, o = o->parent()) {
    x -= o->x;
    y -= o->y;
  }
}

void level_10::clickMakeUp(rt::Clip* it, int selectedNum, bool up) {
  if (it->currentFrame() >= 2) {
    record(kSisterPos, 1, 2);
    record(kSisterFarPos, kSisterFarItem, 2);
    moveTo(kSisterPos);
    return;
  }
  if (!up) {
    rt::Clip* vlak = kid(it, "vlak");
    if (paint_ == 0 || selectedNum != kBrush || !vlak) return;
    double x = 0, y = 0;
    faceMouse(it, x, y);
    auto stroke = rt::make<rt::Shape>();
    stroke->lineStyle(20, kPaintColour[static_cast<std::size_t>(paint_)]);
    // The points are in the coordinates of the whole scene clip, but the stroke is a child of
    // vlak. The negative offset cancels vlak's position, so the line appears under the mouse.
    stroke->x = -vlak->x;
    stroke->y = -vlak->y;
    stroke->moveTo(x, y);
    vlak->addChild(stroke);
    drawThing = stroke;
    return;
  }
  if (selectedNum != kBrush) return;
  sound("tear", 0.05);
  for (int v = 1; v <= 4; ++v)
    if (clickedOn(kid(it, numbered("v", v)))) {
      paint_ = v;
      break;
    }
  // Tested on release only, against the stored stripes and not the strokes: one checked stripe
  // with another paint ends the method here.
  for (int g = 0; g <= 9; ++g)
    if (kTargetStripes[static_cast<std::size_t>(g)] != 0 &&
        info(kMakeUpRow, g) != kTargetStripes[static_cast<std::size_t>(g)])
      return;
  setFrame(it, 2);
  thisWorld->makeOverlay("flare");
  sound("sparkle", 0.5);
}

void level_10::updateMakeUp(rt::Clip* it) {
  if (paint_ == 0) return;
  double x = 0, y = 0;
  faceMouse(it, x, y);
  for (int n = 0; n <= 99; ++n) {
    rt::Clip* p = kid(it, numbered("p", n));
    if (!p || p->currentFrame() == paint_) continue;
    // The distance is the sum of both differences: 12 and 7 give 19 and count as touched, 10 and
    // 10 give 20 and do not.
    if (std::abs(p->x - x) + std::abs(p->y - y) >= 20) continue;
    p->gotoAndStop(paint_);
    // The frames are gathered afresh after each changed point, because a single point may complete
    // a stripe.
    std::array<int, 100> frames{};
    for (int m = 0; m <= 99; ++m)
      if (rt::Clip* q = kid(it, numbered("p", m))) frames[static_cast<std::size_t>(m)] = q->currentFrame();
    const std::array<int, 10> groups = stripeGroups(frames);
    for (int g = 0; g <= 9; ++g) {
      const int paint = groups[static_cast<std::size_t>(g)];
      rt::Clip* s = kid(it, numbered("streep", g));
      // Paint 1 or less never colours a stripe, and one already in this paint is left alone, so
      // the fade and the sound do not restart.
      if (paint < 2 || !s || s->currentFrame() == paint) continue;
      s->gotoAndStop(paint);
      s->alpha = 0;
      to(s, 2, {{rt::Prop::Alpha, 0.8}});
      setInfo(kMakeUpRow, g, paint);
      sound("rustle", 0.2);
    }
  }
}

}  // namespace amb
