// The woman's croak puzzle: given the frog flute, her frog croaks patterns of
// left and right notes, which the player repeats on her left and right arm.
// Five patterns won, the frog is hers to give; afterwards her eyes lead to
// the eye close-up, the chapter's hidden symbol.
//
// Her frames 2 and 3 are recorded for both her views, and frame 5 once her
// frog is taken, so a return always finds her where the puzzle stands.

#include <algorithm>

#include "chapters/level_2/level_2.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"

namespace amb {

namespace {
constexpr int kWomanPos = 28, kFarWomanPos = 5, kFarWomanItem = 28;
constexpr int kEyePos = 31;
constexpr int kLastFrogFrame = 6;  // past the last pattern
}  // namespace

const std::vector<int>& level_2::pattern(int frogFrame) {
  static const std::vector<std::vector<int>> kPatterns = {
      {}, {1, 1}, {2, 2}, {1, 1, 2, 1}, {2, 1, 2, 1, 2, 2}, {1, 2, 1, 2, 1, 1, 2},
  };
  static const std::vector<int> kNone;
  if (frogFrame < 1 || frogFrame >= static_cast<int>(kPatterns.size())) return kNone;
  return kPatterns[static_cast<std::size_t>(frogFrame)];
}

void level_2::makeVrouw(rt::Clip* woman) {
  if (rt::Clip* frog = kid(woman, "kikker")) frog->gotoAndStop(std::max(1, infoInt(kWomanRow, kWomanSlot)));
}

void level_2::clickVrouw(const rt::ClipPtr& woman, int selectedNum) {
  rt::Clip* w = woman.get();
  rt::Clip* frog = kid(w, "kikker");
  rt::Clip* head = kid(w, "hoofd");
  const int frame = w->currentFrame();
  auto speak = [this, w, head](double volume) {
    w->setVar("praten", 1);
    talk("Good to feel your presence again, brother.", "voice_2e");
    sound("voice2presence", volume);
    objectClass->beweegMond(head, 1, false, 2);
  };
  if (frame >= 3) {
    if (frame == 3 && clickedOn(frog)) {
      if (!give(kFrog5)) return;
      // She shows her empty hands now; both views show frame 5 from the next entry.
      w->gotoAndStop(4);
      thisWorld->setOtherFrame(1, 5, kWomanPos);
      thisWorld->setOtherFrame(kFarWomanItem, 5, kFarWomanPos);
      getFirstFrog();
    } else if (frame == 5 && clickedOn(kid(head, "ogen"))) {
      moveTo(kEyePos);
    } else if (frame == 5 && clickedOn(head) && !w->hasVar("praten")) {
      speak(0.3);
    }
    return;
  }
  if (!w->hasVar("blaas")) w->setVar("blaas", 0);
  if (frame == 1 && selectedNum == kFlute) {
    setFrame(w, 2);
    thisWorld->setOtherFrame(kFarWomanItem, 2, kFarWomanPos);
    useItem();
    sound("wood", 0.5);
  } else if (frame == 1 && clickedOn(head) && !w->hasVar("praten")) {
    speak(0.4);
  } else if (frame == 1) {
    thisWorld->openWolkje(420, 180, 26);
  } else if (clickedOn(frog) && !w->hasVar("kwaak")) {
    from(frog, 0.6, {{rt::Prop::ScaleY, 0.7}}, opts(rt::Ease::ElasticOut));
    w->setVar("stap", 0);
    w->setVar("kwaak", 1);
    croakStep(woman);
  } else if (frame == 2 && clickedOn(kid(w, "armL"))) {
    armNote(woman, 1);
  } else if (frame == 2 && clickedOn(kid(w, "armR"))) {
    armNote(woman, 2);
  }
}

// One step of the frog's playback of the current pattern, every 0.85 s.
void level_2::croakStep(const rt::ClipPtr& woman) {
  rt::Clip* frog = kid(woman.get(), "kikker");
  const int frogFrame = frog ? frog->currentFrame() : kLastFrogFrame;
  const std::vector<int>& notes = pattern(frogFrame);
  const int stap = woman->var("stap").integer();
  if (frogFrame >= kLastFrogFrame || stap >= static_cast<int>(notes.size())) {
    woman->clearVar("kwaak");
    woman->setVar("stap", 0);
    return;
  }
  const bool left = notes[static_cast<std::size_t>(stap)] == 1;
  if (rt::Clip* blaas = kid(frog, "blaas")) blaas->gotoAndPlay(left ? 2 : 20);
  sound(left ? "frog2" : "frog1", 0.5);
  thisWorld->createParticle(left ? "particleNoot2" : "particleNoot", left ? 250 : 450, 120, true, "omhoog");
  woman->setVar("stap", stap + 1);
  after(0.85, [this, woman] { croakStep(woman); });
}

// A press on one of her arms plays a note: 1 the left, 2 the right.
void level_2::armNote(const rt::ClipPtr& woman, int note) {
  using rt::Prop;
  rt::Clip* w = woman.get();
  const bool left = note == 1;
  lockTime = 22;
  const double t = left ? 0.3 : 0.15;
  const int legs = left ? 2 : 4;
  to(kid(w, "hoofd"), t, {{Prop::Y, 2, true}}, opts(rt::Ease::QuadOut, legs));
  to(kid(w, "kikker"), t, {{Prop::Y, 2, true}}, opts(rt::Ease::QuadOut, legs));
  to(kid(w, "armL"), t, {{Prop::Rotation, 4, true}}, opts(rt::Ease::QuadOut, legs));
  to(kid(w, "armR"), t, {{Prop::Rotation, -4, true}}, opts(rt::Ease::QuadOut, legs));
  rt::Clip* arm = kid(w, left ? "armL" : "armR");
  for (int i = 1; i <= 4; ++i)
    to(kid(arm, "v" + std::to_string(i)), 0.2, {{Prop::Rotation, 10}}, opts(rt::Ease::QuadOut, 2, {}, 0.1 * i));
  sound(left ? "frog2" : "frog1", 0.5);
  thisWorld->createParticle(left ? "particleNoot2" : "particleNoot", left ? 230 : 530, 330, true, "omhoog");
  judgeNote(woman, note);
}

// A right note counts on; a wrong one starts the pattern over, and does not
// count as its first note.
void level_2::judgeNote(const rt::ClipPtr& woman, int note) {
  rt::Clip* frog = kid(woman.get(), "kikker");
  const std::vector<int>& notes = pattern(frog ? frog->currentFrame() : kLastFrogFrame);
  const int blaas = woman->var("blaas").integer();
  if (blaas >= 0 && blaas < static_cast<int>(notes.size()) && notes[static_cast<std::size_t>(blaas)] == note) {
    woman->setVar("blaas", blaas + 1);
    if (blaas + 1 == static_cast<int>(notes.size())) {
      after(0.6, [this, woman] { patternWon(woman); });
      lockTime = 30;
    }
  } else {
    woman->setVar("blaas", 0);
  }
}

void level_2::patternWon(const rt::ClipPtr& woman) {
  rt::Clip* frog = kid(woman.get(), "kikker");
  if (!frog) return;
  frog->gotoAndStop(frog->currentFrame() + 1);
  sound("pop", 0.5);
  setInfo(kWomanRow, kWomanSlot, frog->currentFrame());
  thisWorld->makeOverlay("flare");
  from(frog, 0.6, {{rt::Prop::ScaleY, 0.7}}, opts(rt::Ease::ElasticOut));
  woman->setVar("blaas", 0);
  if (frog->currentFrame() >= kLastFrogFrame) {
    sound("sparkle", 0.5);
    setFrame(woman.get(), 3);
    thisWorld->setOtherFrame(kFarWomanItem, 3, kFarWomanPos);
  }
}

void level_2::clickOog(rt::Clip* eye) {
  if (eye->currentFrame() != 1) return;
  setFrame(eye, 2);
  thisWorld->openAchievement(9, 340, 190);
}

}  // namespace amb
