// The end of the game. Once the black cube has sunk into the well (scene 16),
// the closing sequence walks the villagers up with their torches, lights the
// flames and moves to the final scene 47, whose show passes the memories of
// every chapter and then opens the end screen (first play) or the chapter
// select (replay). The villagers' frame is recorded at every step, so a
// restart in the middle resumes where the sequence was; the show starts
// again from its first beat.

#include <cmath>

#include "chapters/level_10/level_10.h"
#include "engine/Manager.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {

constexpr int kVillagers = 5, kPicture = 20, kStrip = 2;

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

// ---------------------------------------------------------------------------
// The closing sequence at the well

void level_10::startEindScene(rt::Clip* it) {
  // Below frame 2 the well has not reached its end state and nothing is scheduled. Otherwise the
  // first step follows after three seconds, with the well held so the callback has a valid clip.
  if (it->currentFrame() < 2) return;
  lockTime = 100;
  rt::ClipPtr well = keep(it);
  after(3, [this, well] { clickPutEinde(well.get(), -1, true); });
}

void level_10::makeMensen(rt::Clip* it) {
  for (int n = 0; n <= 9; ++n)
    if (rt::Clip* p = kid(it, numbered("p", n))) {
      p->stop();
      // From ritual value 2 on, the figures are put on frame 3. clickPutEinde therefore stores 2
      // before it calls this method; the other way round they would stay as they were.
      if (ritual() >= 2) p->gotoAndStop(3);
    }
}

void level_10::nextPutStep(rt::Clip* it, double seconds) {
  rt::ClipPtr well = keep(it);
  // Each step schedules its successor through the click handler itself, so timed steps and clicks
  // share one path. The selected item and the button state are ignored there.
  after(seconds, [this, well] { clickPutEinde(well.get(), -1, true); });
}

void level_10::clickPutEinde(rt::Clip* it, int, bool) {
  if (!live()) return;
  if (ritual() <= 0 && testing()) setInfo(kRitualRow, kRitual, 1);
  rt::Clip* men = item(kVillagers);
  if (!men) return;
  // The villagers' frame and the ritual value together choose one step per call. Starting from
  // ritual value 1 the waits are 6, 4, 4, 4 and 4 seconds, so the move to the final scene comes 22
  // seconds after the first step.
  const int f = men->currentFrame();
  const int r = ritual();
  if (r == 1) {
    setInfo(kRitualRow, kRitual, 2);
    makeMensen(men);
    sound("glow1", 0.5);
    // Each entry holds a starting offset and a duration. The tween runs from the offset to the
    // figure's own place: p1 standing at x 200 would start at -100 and walk for 5 seconds. The
    // longest walk, p4's 6 seconds, equals the wait before the next step.
    const std::pair<const char*, std::pair<double, double>> walks[] = {
        {"p1", {-300, 5}}, {"p2", {-300, 5.5}}, {"p3", {300, 5}}, {"p4", {300, 6}}, {"p5", {300, 5.5}}};
    for (const auto& [name, w] : walks)
      if (rt::Clip* p = kid(men, name)) from(p, w.second, {{rt::Prop::X, p->x + w.first}});
    lockTime = 250;
    nextPutStep(it, 6);
  } else if (f == 1 && r == 2 && !marked(it, "fakkelDown")) {
    // The sign mirrors the turn for figures facing the other way. Nested rotations add up, so with
    // the arm at 0 the flame ends upright: for p1, -120 + 120, and for p3, 120 - 120. The random
    // durations only let it sway on the way.
    const std::pair<const char*, double> dirs[] = {{"p1", 1}, {"p2", 1}, {"p4", 1}, {"p3", -1}, {"p5", -1}};
    for (const auto& [name, d] : dirs) {
      rt::Clip* arm = kid(kid(men, name), "arm");
      if (!arm) continue;
      to(arm, 1 + rt::random() * 2, {{rt::Prop::Rotation, 0}});
      rt::Clip* binnen = kid(arm, "binnen");
      to(binnen, 1 + rt::random() * 2, {{rt::Prop::Rotation, -120 * d}});
      to(kid(binnen, "vuur"), 1 + rt::random() * 2, {{rt::Prop::Rotation, 120 * d}});
    }
    lockTime = 250;
    sound("fire_burn", 0.5);
    sound("glow2", 1);
    // This step and the next share frame 1 and ritual value 2, and the mark is all that tells them
    // apart. Without it the torches would be lowered again and again and the flames never lit.
    mark(it, "fakkelDown");
    nextPutStep(it, 4);
  } else if (f == 1 && r == 2) {
    for (int n = 0; n <= 9; ++n)
      if (rt::Clip* v = kid(men, numbered("vlam", n))) {
        // The flames are made transparent first so that they can fade in, each over its own 4 to 6
        // seconds.
        v->alpha = 0;
        to(v, 4 + rt::random() * 2, {{rt::Prop::Alpha, 1}});
      }
    sound("fire_woosh", 0.5);
    lockTime = 250;
    thisWorld->makeOverlay("flare");
    setFrame(men, 2);
    nextPutStep(it, 4);
  } else if (f == 2 && r == 2) {
    setFrame(men, 3);
    lockTime = 250;
    thisWorld->makeOverlay("flare");
    sound("fire_woosh", 0.5);
    nextPutStep(it, 4);
  } else if (f == 3) {
    setFrame(men, 4);
    lockTime = 250;
    if (rt::Clip* pic = item(kPicture)) {
      to(pic, 4, {{rt::Prop::Alpha, 1}});
      sound("fire_burn", 0.5);
      nextPutStep(it, 4);
    }
  } else if (f == 4) {
    moveTo(kFinalPos);
  }
}

// ---------------------------------------------------------------------------
// The final scene: the memory strip, the boy, the lines, the last picture.

void level_10::nextBeat(rt::Clip* it, double seconds) {
  rt::ClipPtr figure = keep(it);
  after(seconds, [this, figure] { makeEinde(figure.get()); });
}

void level_10::makeEinde(rt::Clip* it) {
  if (!live()) return;
  using rt::Prop;
  // The first call only hides the figures e0 to e11 and waits. Every later call plays one beat,
  // chosen from this clip's frame, the strip's frame and the marks, and books the next call.
  if (!marked(it, "begin")) {
    mark(it, "begin");
    for (int n = 0; n <= 11; ++n)
      if (rt::Clip* e = kid(it, numbered("e", n))) e->alpha = 0;
    nextBeat(it, 2);
    return;
  }
  const int f = it->currentFrame();
  rt::Clip* strip = item(kStrip);
  const int sf = strip ? strip->currentFrame() : 0;
  // Frame 3 is visited twice: the first visit speaks and sets the mark, the second, ten seconds
  // later, finds the mark and ends the game.
  if (f == 3 && !marked(it, "praten")) {
    mark(it, "praten");
    sound("voice10owl", 0.5);
    talk("Remember us. Ambrelle will rise again.", "voice_10h");
    to(kid(it, "hoofd"), 5, {{Prop::Alpha, 0}}, opts(rt::Ease::QuadOut, 1, {}, 5));
    to(kid(it, "morvel"), 4, {{Prop::Alpha, 0.3}}, opts(rt::Ease::QuadOut, 1, {}, 4));
    nextBeat(it, 10);
  } else if (f == 3) {
    ending();
  } else if (strip && ((sf < 11 && f == 1) || (sf < 12 && f == 2))) {
    // The strip runs to frame 11, or to 12 once the owl mask has put the scene on frame 2. If the
    // mask is given after the lines have begun, 11 is again below the limit, so one more picture
    // plays before the finale. The frame advances after the 0.3 second fade, well before the next
    // beat reads it.
    rt::ClipPtr figure = keep(it), st = keep(strip);
    to(strip, 0.3, {{Prop::Alpha, 0}}, opts(rt::Ease::QuadOut, 1, [this, figure, st] { stripStep(figure.get(), st.get()); }));
    sound("pauk", 1);
    nextBeat(it, 3.5);
  } else if (strip && !marked(it, "lijnen")) {
    sound("glow2", 1);
    sound("spirit", 1);
    to(strip, 0.3, {{Prop::Alpha, 0}});
    if (rt::Clip* jongen = kid(it, "jongen")) {
      to(jongen, 5.5, {{Prop::Alpha, 1}});
      to(jongen, 1, {{Prop::X, 295}}, opts(rt::Ease::ElasticIn, 1, {}, 5));
    }
    thisWorld->makeOverlay("flare");
    mark(it, "lijnen");
    drawLines(keep(it));
    to(kid(it, "glow"), 5, {{Prop::Alpha, 1}});
    nextBeat(it, 6);
  } else if (strip && (f == 1 || f == 2)) {
    // Reaching frame 3 also stops the loop in drawLines, which tests for it before starting
    // another line.
    it->gotoAndStop(3);
    if (rt::Clip* rondjes = kid(it, "rondjes"))
      for (int i = 0; i < rondjes->numChildren(); ++i) {
        rt::DisplayObject* c = rondjes->getChildAt(i);
        // Each circle drifts up to 50 sideways and leaves upwards over 3 to 18 seconds, so they
        // scatter instead of rising as a block.
        to(c, 3 + rt::random() * 15,
           {{Prop::X, c->x + rt::random() * 100 - 50}, {Prop::Y, -250}, {Prop::Rotation, rt::random() * 1000 - 500}});
      }
    for (int n = 0; n <= 11; ++n)
      if (rt::Clip* e = kid(it, numbered("e", n))) {
        // flicker keeps restarting an alpha tween on these figures. It has to be killed first, or
        // it would fight the fade-out.
        rt::runtime().tweens().killTweensOf(e);
        to(e, 1 + rt::random() * 2, {{Prop::Alpha, 0}, {Prop::Y, e->y - 40}});
      }
    thisWorld->makeOverlay("flash");
    sound("spirit", 0.5);
    sound("sparkle", 1);
    to(strip, 1, {{Prop::Alpha, 0}});
    if (rt::Clip* hoofd = kid(it, "hoofd")) {
      hoofd->alpha = 0;
      to(hoofd, 6, {{Prop::Alpha, 1}});
    }
    nextBeat(it, 3);
  }
}

void level_10::stripStep(rt::Clip* figure, rt::Clip* strip) {
  using rt::Prop;
  // The strip's frame is one ahead of the memory it shows: frame 2 plays voice1memory and reveals
  // e1, frame 10 plays voice9memory and reveals e9. Frames missing from the table change the
  // picture without a voice.
  const int n = strip->currentFrame() + 1;
  strip->gotoAndStop(n);
  static const std::pair<int, const char*> kVoices[] = {{2, "voice1memory"}, {3, "voice2memory"}, {5, "voice4memory"},
                                                        {7, "voice6memory"}, {8, "voice7memory"}, {9, "voice8memory"}};
  for (const auto& [fr, v] : kVoices)
    if (fr == n) sound(v, 0.2);
  if (n == 10) sound("voice9memory", 0.6);
  if (rt::Clip* e = kid(figure, numbered("e", n - 1))) {
    rt::ClipPtr ep = keep(e);
    const double x = e->x;
    to(e, 0.1, {{Prop::X, x + rt::random() * 4 - 2}}, opts(rt::Ease::QuadOut, 12, {}, 1));
    // The figure rises while it appears, and flickering starts only when this tween is done, so
    // the two never drive its alpha together.
    to(e, 2, {{Prop::Y, e->y - 30}, {Prop::Alpha, 1}}, opts(rt::Ease::QuadOut, 1, [this, ep] { flicker(ep); }));
  }
  to(strip, 0.6, {{Prop::Alpha, 0.8}});
}

void level_10::flicker(const rt::ClipPtr& c) {
  if (!live()) return;
  // Every pass picks a new alpha between 0.4 and 0.8 and a length of 0.5 to 1.5 seconds, then
  // calls itself. It ends when the level is no longer live or the tween is killed.
  to(c.get(), 0.5 + rt::random(), {{rt::Prop::Alpha, 0.4 + rt::random() * 0.4}},
     opts(rt::Ease::QuadOut, 1, [this, c] { flicker(c); }));
}

void level_10::drawLines(const rt::ClipPtr& figure) {
  if (!live() || figure->currentFrame() == 3) return;
  // Rounding up gives 1 to 13, or 0 if the random value is exactly 0. A number without a clip, or
  // a line already past frame 1, is passed over, so no line is started twice.
  const int n = static_cast<int>(std::ceil(rt::random() * 13));
  if (rt::Clip* l = kid(figure.get(), numbered("lijn", n)); l && l->currentFrame() == 1) l->play();
  after(0.1 + rt::random() * 0.1, [this, figure] { drawLines(figure); });
}

// The last beat. No screen opens while a screen fade runs, so the request
// waits for the fade to end rather than being dropped after the status has
// changed: the status and the screen change together.
void level_10::ending() {
  // The flag is cleared on entry and set again only while a fade still runs, so it is true exactly
  // when a call to this method is still owed.
  endPending_ = false;
  if (!thisStage || !live()) return;
  if (thisStage->blackScreen()) {
    endPending_ = true;
    return;
  }
  rt::Value status = thisStage->progressArray.listAt(12);
  // Up to 1 means a first play and 3 or more a replay. Both store 2, a value neither branch
  // accepts, so a repeated call opens no second screen.
  const double s = status.num(10);
  if (s <= 1) {
    status.set(10, 2);
    thisStage->openScreen(9);
  } else if (s >= 3) {
    // A replay opens no chapter that would write the record: it is written here.
    status.set(10, 2);
    thisStage->saveToDisk();
    thisStage->openScreen(1);
  }
}

void level_10::clickEinde(rt::Clip* it, int selectedNum, bool) {
  if (selectedNum != kOwlMask || it->currentFrame() != 1) return;
  // Frame 2 raises the strip's limit in makeEinde from 11 to 12, which is how the mask adds a
  // picture to the show.
  setFrame(it, 2);
  useItem();
  thisWorld->makeOverlay("flash");
  sound("glow", 0.5);
  sound("pop3", 0.5);
  thisWorld->openAchievement(48, 340, 190);
}

}  // namespace amb
