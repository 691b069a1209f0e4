// The shadow play (scene 39; drawn at 21 as item 39): a candle the player
// drags casts the shadows of six hanging figures. The family at the fire
// (scene 14) leads to five close-ups (51 to 55) where each figure acts and
// speaks, one way before the chain lock has opened and another after; the
// father first speaks the chapter's two lines.

#include <cmath>
#include <string>

#include "chapters/level_9/level_9.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"

namespace amb {

namespace {
constexpr int kYoyo = 8;  // to the angle and back, seven repeats
std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }
}  // namespace

// Forces one pass, because the shadows need their places before a drag has begun.
void level_9::makeSchaduwSpel(rt::Clip* it) { updateSchaduwSpel(it, true); }

// Outside a forced pass it works only during a drag, since the shadows depend on the candle and on
// hangers that aren't moved here.
void level_9::updateSchaduwSpel(rt::Clip* it, bool now) {
  if (!now && !thisWorld->dragThing) return;
  rt::Clip* kaars = kid(it, "kaars");
  if (!kaars) return;
  for (int w = 0; w <= 5; ++w) {
    rt::Clip* hanger = kid(it, numbered("hanger", w));
    rt::Clip* schaduw = kid(it, numbered("schaduw", w));
    if (!hanger || !schaduw) continue;
    // The shadow lies as far from the figure as the candle does, on the other side: a figure at x
    // 300 with the candle at 200 casts its shadow at 400.
    schaduw->x = hanger->x - (kaars->x - hanger->x);
    // The higher the candle, the higher the shadow: with the candle at y 450 it sits 50 above the
    // figure, at 340 it sits 160 above.
    schaduw->y = hanger->y - (500 - kaars->y);
    // The shadow fades with its distance from the figure: 100 across and 50 up make 150, which
    // lowers the alpha from 0.8 to 0.65.
    schaduw->alpha = 0.8 - (std::abs(schaduw->x - hanger->x) + std::abs(schaduw->y - hanger->y)) * 0.001;
  }
}

void level_9::clickSchaduwSpel(rt::Clip* it, bool up) {
  rt::Clip* kaars = kid(it, "kaars");
  if (up || !kaars || !clickedOn(kaars)) return;
  it->setChildIndex(kaars, it->numChildren() - 1);
  startDrag(kaars, true, 0, 670);
  kaars->setVar("minY", 340);
  kaars->setVar("maxY", 450);
}

// ---------------------------------------------------------------------------
// The family

void level_9::restAfter(const rt::ClipPtr& figure, double seconds) {
  // Frame 1 is the resting pose and the only one in which the figures accept a click, so this
  // timer also makes them clickable again.
  after(seconds, [figure] { figure->gotoAndStop(1); });
}

// Each tween calls this again when it ends, so the body rocks between the two angles: from 0 it
// goes to left, then right, then left. Returning the figure to frame 1 stops the chain, so the
// caller must leave frame 1 before the first call and arrange the rest afterwards.
void level_9::sway(const rt::ClipPtr& figure, const rt::ClipPtr& body, double left, double right, bool hands) {
  if (!live() || figure->currentFrame() <= 1) return;
  to(body.get(), 1, {{rt::Prop::Rotation, body->rotation() >= 0 ? left : right}},
     opts(rt::Ease::QuadInOut, 1, [this, figure, body, left, right, hands] { sway(figure, body, left, right, hands); }));
  if (hands)
    for (const char* arm : {"armR", "armL"})
      if (rt::Clip* hand = kid(kid(body.get(), arm), "hand"))
        to(hand, 0.1, {{rt::Prop::Rotation, -20}}, opts(rt::Ease::QuadOut, kYoyo));
}

void level_9::swing(rt::Clip* c, double angle, double seconds, double delay) {
  to(c, seconds, {{rt::Prop::Rotation, angle}}, opts(rt::Ease::QuadOut, kYoyo, {}, delay));
}

// Does nothing for a missing head, so callers can pass the result of kid unchecked.
void level_9::talkHead(rt::Clip* head) {
  if (objectClass && head) objectClass->beweegMond(head, 1, false, 2);
}

// Resets his eyes as well as his pose, which is why he uses his own timers instead of restAfter.
// After the chain has opened the act lasts four seconds; before that it takes about two, one for
// the arm and one for the return.
void level_9::clickOom(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  rt::ClipPtr figure = keep(it);
  if (chainOpen()) {
    it->gotoAndStop(3);
    swing(kid(it, "arm"), 30, 0.5);
    sound("voice9oom2", 0.3);
    after(4, [this, figure] {
      if (rt::Clip* ogen = kid(figure.get(), "ogen")) ogen->gotoAndStop(1);
      figure->gotoAndStop(1);
    });
    return;
  }
  it->gotoAndStop(2);
  rt::Clip* armL = kid(it, "armL");
  rt::ClipPtr arm = keep(armL);
  // Runs when the arm has finished rising. It straightens the lean of -3 in half a second, well
  // before the timer returns him to the resting frame.
  auto back = [this, figure, arm] {
    if (rt::Clip* b = kid(arm.get(), "binnen")) b->gotoAndStop(2);
    to(figure.get(), 0.5, {{rt::Prop::Rotation, 0}}, opts(rt::Ease::BackIn));
    after(1, [this, figure] {
      if (rt::Clip* ogen = kid(figure.get(), "ogen")) ogen->gotoAndStop(1);
      figure->gotoAndStop(1);
    });
  };
  animateChild(armL, 1, {{rt::Prop::Rotation, 30}}, opts(rt::Ease::QuadOut, 1, back));
  to(kid(armL, "binnen"), 1, {{rt::Prop::Rotation, -30}});
  to(kid(it, "armR"), 1, {{rt::Prop::Y, -210}});
  to(it, 1, {{rt::Prop::Rotation, -3}});
  sound("voice9oom1", 0.3);
  talkHead(it);
  if (rt::Clip* ogen = kid(it, "ogen")) ogen->gotoAndStop(3);
}

// Both acts end through the same four-second rest, which is also what stops the swaying in the
// earlier one.
void level_9::clickBroer(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  rt::ClipPtr figure = keep(it);
  if (chainOpen()) {
    it->gotoAndStop(3);
    talkHead(kid(it, "hoofd"));
    rt::Clip* armR = kid(it, "armR");
    rt::Clip* armL = kid(it, "armL");
    swing(armR, 50, 1);
    // The left arm swings relative to its present angle, while the right arm goes to a fixed one.
    if (armL) swing(armL, armL->rotation() - 50, 1);
    swing(kid(armR, "binnen"), 10, 1);
    swing(kid(armL, "binnen"), 10, 1);
    sound("voice9broer2", 0.3);
  } else {
    it->gotoAndStop(2);
    sound("voice9broer1", 0.3);
    if (rt::Clip* lijf = kid(it, "lijf")) sway(figure, keep(lijf), -7, 7, true);
  }
  restAfter(figure, 4);
}

void level_9::clickZus(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  rt::ClipPtr figure = keep(it);
  if (chainOpen()) {
    it->gotoAndStop(3);
    talkHead(kid(it, "hoofd"));
    sound("voice9zus2", 0.3);
    restAfter(figure, 2);
    return;
  }
  it->gotoAndStop(2);
  // In this pose the head is a child of the body, whereas on frame 3 it hangs directly on the
  // figure; each branch needs its own path.
  talkHead(kid(it, "lijf", "hoofd"));
  sound("voice9zus1", 0.3);
  if (rt::Clip* lijf = kid(it, "lijf")) sway(figure, keep(lijf), -15, 10, false);
  restAfter(figure, 4);
}

void level_9::clickOma(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  rt::ClipPtr figure = keep(it);
  if (chainOpen()) {
    it->gotoAndStop(3);
    swing(kid(it, "armR", "hand"), -30, 0.5);
    if (rt::Clip* hand = kid(it, "armL", "hand")) swing(hand, hand->rotation() + 30, 0.5);
    sound("voice9oma2", 0.3);
  } else {
    it->gotoAndStop(2);
    // The right arm starts 0.3 seconds after the left, so the two swing out of step.
    swing(kid(it, "armR"), 20, 0.5, 0.3);
    swing(kid(it, "armL"), 20, 0.5);
    if (rt::Clip* mond = kid(it, "hoofd", "mond")) to(mond, 0.4, {{rt::Prop::Y, 177}}, opts(rt::Ease::QuadOut, kYoyo));
    sound("voice9oma1", 0.3);
  }
  restAfter(figure, 4);
}

// A stored count makes the first two clicks speak the chapter's lines, going from 0 to 1 to 2,
// while he stays on frame 1. Only from a count of 2 do clicks reach the two acts below.
void level_9::clickVader(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  const int lines = static_cast<int>(info(kFatherRow, kFatherLines));
  if (lines == 0 || lines == 1) {
    setInfo(kFatherRow, kFatherLines, lines + 1);
    if (lines == 0) {
      talk("My son, you must be prepared.", "voice_9a", 1);
      sound("voice9prepared", 0.5);
    } else {
      talk("The Day of the Lake is coming.", "voice_9b", 1);
      sound("voice9day", 0.5);
    }
    talkHead(kid(it, "hoofd"));
    lockTime = 20;
    return;
  }
  if (chainOpen()) {
    // He keeps this pose until the scene is entered again.
    it->gotoAndStop(3);
    talkHead(kid(it, "hoofd"));
    sound("voice9vader2", 0.3);
    return;
  }
  it->gotoAndStop(2);
  // The arms start at 10 degrees and move to the angle the frame gives them.
  for (const char* name : {"arm1", "arm2"})
    if (rt::Clip* arm = kid(it, name)) from(arm, 1, {{rt::Prop::Rotation, 10}});
  talkHead(kid(it, "hoofd"));
  sound("voice9vader1", 0.3);
  restAfter(keep(it), 2);
}

}  // namespace amb
