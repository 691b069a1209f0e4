// The smaller handlers: the black boar that sometimes shows in panorama 4 and
// once clicked makes the wild boar appear at scene 11; the safe on the shared
// combination lock (scene 46); the bucket, the lettuce, the knife and the
// paper; the goat's close-up, whose head bleats and whose body leads to the
// drawing board. Row 4, slot 11 is the boar flag: 0, 1 the black boar was
// clicked, 2 the wild boar has been shown.

#include <cmath>

#include "chapters/level_5/level_5.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {
constexpr double kOffStage = -10000;
constexpr int kLettuceFar = 7, kLettuceFarPos = 2;  // the lettuce in panorama 2
constexpr int kTableFar = 40, kTableFarPos = 9;     // the small table in panorama 9
constexpr int kSymbols = 10;  // symbols on each of the safe's wheels
}  // namespace

void level_5::makeZwijnZwart(rt::Clip* boar) {
  // Three entries in four it is not there; never again once it was clicked.
  const bool away = rt::puzzleRandom() * 4 < 3;
  if (!away && info(kBoarRow, kBoarSlot) < 1) return;
  // Off the scene for this visit: hidden, and far off the stage so that no
  // press finds it (hit tests ignore visibility).
  boar->visible = false;
  boar->x = kOffStage;
}

void level_5::clickZwijnZwart(rt::Clip* boar, int, bool) {
  if (info(kBoarRow, kBoarSlot) > 0) return;
  setInfo(kBoarRow, kBoarSlot, 1);
  to(boar, 0.5, {{rt::Prop::Alpha, 0}});
  thisWorld->makeOverlay("crack");
  sound("spirit", 0.5);
}

void level_5::makeZwijn(rt::Clip* boar) {
  if (info(kBoarRow, kBoarSlot) != 1) return;
  boar->gotoAndStop(2);
  setInfo(kBoarRow, kBoarSlot, 2);
}

void level_5::clickZwijn(rt::Clip* boar, int, bool) {
  if (boar->currentFrame() == 1) {
    moveTo(13);
  } else if (boar->currentFrame() == 2) {
    boar->gotoAndStop(1);
    thisWorld->makeOverlay("crack");
    setInfo(kBoarRow, kBoarSlot, 2);
    thisWorld->openAchievement(22, 340, 190);
    sound("scary", 0.5);
  }
}

void level_5::clickKluis(rt::Clip* safe, int selectedNum, bool up) {
  const int frame = safe->currentFrame();
  if (up && frame == 2) {
    setFrame(safe, 3);
    sound("unlock", 0.5);
  } else if (up && frame == 3) {
    setFrame(safe, 4);
    sound("unlock2", 0.5);
  } else if (frame == 1) {
    objectClass->clickSlot(safe, selectedNum, up);
    if (info(kSafeRow, kSafeFlagSlot) == 1) {
      setFrame(safe, 2);
      setInfo(kSafeRow, kSafeFlagSlot, 2);
    }
  }
}

// While a wheel strip is dragged its inner copy of the symbols keeps in view.
void level_5::wrapWheel() {
  rt::DisplayObject* strip = thisWorld->dragThing.get();
  rt::DisplayObject* inner = SceneOwner::child(strip, "binnen");
  if (!inner) return;
  const double length = strip->hasVar("lijstLength") ? strip->var("lijstLength").num() : kSymbols;
  const double series = 70 * length;
  if (series > 0) inner->y = -std::ceil(strip->y / series) * series;
}

void level_5::clickEmmer(rt::Clip* bucket, int, bool) {
  if (bucket->currentFrame() != 1 || !give(kBucket)) return;
  setFrame(bucket, 2);
}

void level_5::clickSla(rt::Clip* lettuce, int, bool) {
  if (lettuce->currentFrame() != 1 || !give(kLettuce)) return;
  setFrame(lettuce, 2);
  thisWorld->setOtherFrame(kLettuceFar, 2, kLettuceFarPos);
}

void level_5::clickTafeltje(rt::Clip* table, int, bool) {
  if (table->currentFrame() == 1 && clickedOn(kid(table, "mes"))) {
    if (!give(kKnife)) return;
    setFrame(table, 2);
    thisWorld->setOtherFrame(kTableFar, 2, kTableFarPos);
  } else if (clickedOn(kid(table, "papier"))) {
    moveTo(kPaperPos);
  }
}

void level_5::clickPapier(rt::Clip* paper, int, bool) {
  if (paper->currentFrame() == 1) {
    // Opened for this visit only: it is folded again on the next.
    paper->gotoAndStop(2);
    sound("woosh", 0.5);
  } else if (clickedOn(kid(paper, "vlak1")) && thisStage && thisStage->languageNum >= 1) {
    talk("Velmoor Burger", "velmoor_burger");
  }
}

void level_5::clickGeit(rt::Clip* goat, int, bool) {
  rt::Clip* hoofd = kid(goat, "hoofd");
  if (!clickedOn(hoofd)) {
    moveTo(kBoardPos);
    return;
  }
  lockTime = 25;
  rt::Clip* kaak = kid(hoofd, "kaak");
  to(hoofd, 0.3, {{rt::Prop::Rotation, 5}}, opts(rt::Ease::QuadOut, 2));
  to(kaak, 0.3, {{rt::Prop::Rotation, -8}}, opts(rt::Ease::QuadOut, 2));
  to(kid(kaak, "sik"), 0.5, {{rt::Prop::Rotation, -7}}, opts(rt::Ease::QuadOut, 2));
  sound("sick_goat", 0.5);
}

}  // namespace amb
