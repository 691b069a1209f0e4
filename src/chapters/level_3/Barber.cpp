// The scissors of close-up 23 and the barber of close-up 40. Given the
// scissors he cuts the head in front of him in five cuts; after the fifth the
// ear can be taken (achievement 11), the hole on the main panorama opens and
// the head can be looked at in close-up 30.
//
// The head's frame (1 uncut to 6 ear reachable, 7 ear taken) is kept in row
// 9, slot 0; slot 1 is 1 once the fifth cut has opened the hole.

#include <algorithm>

#include "chapters/level_3/level_3.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {
constexpr int kEarFrame = 6, kEarTaken = 7;
constexpr int kHairParticle = 21;
}  // namespace

// Scissors: 1 lying there, 2 taken (mirrored as item 23 of the well scene).
void level_3::clickSchaar(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  if (!give(kScissors)) return;
  setFrame(it, 2);
  thisWorld->setOtherFrame(23, 2, 16);
}

void level_3::makeKapper(rt::Clip* it) {
  if (rt::Clip* head = kid(it, "hoofd")) head->gotoAndStop(std::max(1, rt::Value(info(kHeadRow, 0)).integer()));
}

void level_3::clickKapper(rt::Clip* it, int selectedNum) {
  // 1. The scissors handed over.
  if (selectedNum == kScissors) {
    setFrame(it, 2);
    thisWorld->setOtherFrame(1, 2, 9);
    useItem();
    sound("ting", 0.5);
    return;
  }
  // 2. His line, while he has no scissors.
  rt::Clip* speaker = kid(it, "lijf", "hoofd");
  if (clickedOn(speaker) && it->currentFrame() == 1 && !it->hasVar("praten")) {
    it->setVar("praten", 1);
    talk("Lice are not welcome here.", "voice_3c");
    sound("voice3lice", 0.4);
    objectClass->beweegMond(speaker, 1, false, 1);
  }
  // 3. The head.
  rt::Clip* head = kid(it, "hoofd");
  const int hf = head ? head->currentFrame() : 0;
  if (head && hf == kEarFrame && clickedOn(kid(head, "oor"))) {
    if (!give(kEar)) return;
    head->gotoAndStop(kEarTaken);
    thisWorld->openAchievement(11, 340, 190);
  } else if (head && hf >= kEarFrame && clickedOn(kid(head, "vlak"))) {
    moveTo(30);
  } else if (head && hf < kEarFrame && it->currentFrame() >= 2) {
    knip(it, true);
  } else if (clickedOn(kid(it, "arm"))) {
    knip(it, false);
  }
  // 4.
  if (head) setInfo(kHeadRow, 0, head->currentFrame());
}

// A cut: the blades and the hand snip; with movement the arm swings too and
// the head advances one frame 0.4 s after the click.
void level_3::knip(rt::Clip* it, bool moving) {
  using rt::Prop;
  sound("scissors", 0.5);
  lockTime = 30;
  rt::Clip* arm = kid(it, "arm");
  rt::Clip* inner = kid(arm, "binnen");
  const double delay = moving ? 0.3 : 0;
  const std::pair<const char*, double> snips[] = {{"schaar1", 12}, {"schaar2", -12}, {"hand", -10}};
  for (const auto& [name, turn] : snips)
    if (rt::Clip* part = kid(inner, name))
      to(part, 0.1, {{Prop::Rotation, part->rotation() + turn}}, opts(rt::Ease::QuadOut, 8, {}, delay));
  if (!moving) return;
  if (arm) to(arm, 0.5, {{Prop::Rotation, 30}}, opts(rt::Ease::QuadOut, 2));
  after(0.4, [this, c = keep(it)] { cutStep(c.get()); });
}

void level_3::cutStep(rt::Clip* it) {
  for (int i = 0; i < 5; ++i) thisWorld->createParticle(kHairParticle, 370, 240);
  rt::Clip* head = kid(it, "hoofd");
  if (!head || head->currentFrame() >= kEarFrame) return;
  head->gotoAndStop(head->currentFrame() + 1);
  setInfo(kHeadRow, 0, head->currentFrame());
  if (head->currentFrame() != kEarFrame) return;
  if (rt::Clip* ear = kid(head, "oor"))
    from(ear, 1, {{rt::Prop::Rotation, ear->rotation() + 35}}, opts(rt::Ease::ElasticOut));
  if (info(kHeadRow, 1) <= 0) {
    // The way into the hole on the main panorama opens.
    setInfo(kHeadRow, 1, 1);
    thisWorld->setOtherFrame(1, 2, 29);
    thisWorld->setOtherFrame(6, 2, 2);
  }
}

}  // namespace amb
