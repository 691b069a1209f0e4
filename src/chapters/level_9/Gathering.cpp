// The mill's ingredients and the crow egg: the moss at the well top (15),
// the pickaxe (9) and the rock it breaks at the well (16), the woodpecker
// (26) whose pecks in the order of the branches free the bark, and the
// chest (28; drawn at 13 as item 28) with the shell, then, once the boat has
// landed and the owl has come, your mother's bones and the crow egg.

#include <cmath>
#include <string>

#include "chapters/level_9/level_9.h"
#include "engine/Manager.h"

namespace amb {

namespace {
constexpr int kTreePos = 8, kTreeFar = 26, kChestFarPos = 13, kChestFar = 28, kChestPos = 28, kChestItem = 1;
constexpr int kBranches = 5, kSolvedAt = 5, kEggClicks = 3;
constexpr double kBranchReach = 35, kPeckAbove = 50;
}  // namespace

int level_9::peckStep(int step, int w) { return w != step ? 1 : step + 1; }

void level_9::clickPutBoven(rt::Clip* it) {
  if (it->currentFrame() != 1 || !on(it, "mos") || !give(kMoss)) return;
  setFrame(it, 2);
}

void level_9::clickPikhouweel(rt::Clip* it) {
  if (it->currentFrame() != 1 || !give(kPickaxe)) return;
  setFrame(it, 2);
}

void level_9::clickRots(rt::Clip* it, int selectedNum) {
  if (it->currentFrame() == 1 && selectedNum == kPickaxe) {
    setFrame(it, 2);
    from(kid(it, "steen"), 0.7, {{rt::Prop::Y, -10}}, opts(rt::Ease::BounceOut));
    sound("hit_vase", 0.5);
  } else if (it->currentFrame() == 2 && give(kBlueRock)) {
    setFrame(it, 3);
  }
}

void level_9::makeSpecht(rt::Clip* it) {
  for (int w = 1; w <= kBranches; ++w)
    if (rt::Clip* tak = kid(it, "tak" + std::to_string(w))) tak->gotoAndStop(w);
  it->setVar("step", 1);
}

void level_9::takeBark(rt::Clip* it) {
  if (!give(kBark)) return;
  setFrame(it, 4);
  record(kTreeFar, 2, kTreePos);
}

void level_9::clickSpecht(rt::Clip* it) {
  const int frame = it->currentFrame();
  if (frame == 2) {
    setFrame(it, 3);
    rt::Clip* schors = kid(it, "schors");
    if (schors) {
      sound("woosh", 0.2);
      lockTime = 30;
    }
    rt::ClipPtr tree = keep(it);
    animateChild(schors, 0.8, {{rt::Prop::X, 330}}, opts(rt::Ease::BackOut, 1, [this, tree] { takeBark(tree.get()); }),
                 true);
    return;
  }
  if (frame == 3) return takeBark(it);
  if (frame != 1) return;
  rt::Clip* specht = kid(it, "specht");
  if (!specht) return;
  rt::Clip* head = kid(specht, "binnen");
  if (head && clickedOn(head)) {
    // A peck: the head swings while input is locked.
    lockTime = 30;
    peck(keep(head));
    rt::Clip* gaatje = kid(it, "gaatje");
    const double markY = specht->y - kPeckAbove;
    if (gaatje) {
      gaatje->y = markY;
      gaatje->gotoAndPlay(1);
    }
    for (int w = 1; w <= kBranches; ++w) {
      rt::Clip* tak = kid(it, "tak" + std::to_string(w));
      if (!tak || std::abs(tak->y - markY) >= kBranchReach) continue;
      const int step = peckStep(it->var("step").integer(), w);
      it->setVar("step", step);
      if (step >= kSolvedAt) {
        setFrame(it, 2);
        sound("crack_wood", 0.5);
      }
      to(tak, 0.2, {{rt::Prop::Rotation, -10}}, opts(rt::Ease::QuadOut, 8));
      sound("poing", 0.5);
    }
    return;
  }
  // Anywhere else on the tree the bird climbs to the pointer's height (in
  // the tree's own coordinates, where the bird's y is measured).
  const double py = it->globalToLocal({mouseX(), mouseY()}).y;
  specht->gotoAndStop(2);
  rt::ClipPtr bird = keep(specht);
  to(specht, std::abs(py - specht->y) * 0.005, {{rt::Prop::Y, py}},
     opts(rt::Ease::QuadOut, 1, [bird] { bird->gotoAndStop(1); }));
}

void level_9::peck(const rt::ClipPtr& head) {
  to(head.get(), 0.1, {{rt::Prop::Rotation, -40}}, opts(rt::Ease::QuadOut, 1, [this, head] {
       to(head.get(), 0.1, {{rt::Prop::Rotation, 0}}, opts(rt::Ease::QuadOut, 1, [this, head] {
            sound("wood", 0.5);
            if (lockTime > 0) peck(head);
          }));
     }));
}

void level_9::makeKist(rt::Clip* it) {
  if (it->currentFrame() != 2 || info(kFlagsRow, kBoatLanded) < 1) return;
  setFrame(it, 3);
  record(kChestItem, 3, kChestPos);
  from(kid(it, "vogel"), 6, {{rt::Prop::X, -1000}, {rt::Prop::Y, -1000}}, opts(rt::Ease::Linear));
  sound("owl", 0.5);
}

void level_9::clickKist(rt::Clip* it) {
  const bool farView = thisWorld->currentPos == kChestFarPos;
  // The owl figure's head tilts on the first release on it in a visit.
  if (rt::Clip* uil = kid(it, "uil"); uil && clickedOn(uil) && !it->hasVar("praten")) {
    to(kid(uil, "kop"), 1, {{rt::Prop::Rotation, 10}}, opts(rt::Ease::QuadOut, 2));
    sound("owl", 0.5);
    it->setVar("praten", 1);
  }
  rt::ClipPtr chest = keep(it);
  // Records the chest's frame in both views (the far view only up to frame 5).
  auto both = [this, farView](rt::Clip* c, int frame) {
    setFrame(c, frame);
    if (!farView && frame <= 5) record(kChestFar, frame, kChestFarPos);
  };
  switch (it->currentFrame()) {
    case 1: {
      rt::Clip* schelp = kid(it, "schelp");
      animateChild(schelp, 0.7, {{rt::Prop::Y, schelp ? schelp->y - 70 : 0}},
                   opts(rt::Ease::QuadOut, 1, [this, chest, both] {
                     if (chest->currentFrame() != 1 || !give(kShell)) return;
                     both(chest.get(), 2);
                   }));
      lockTime = 25;
      sound("woosh", 0.2);
      break;
    }
    case 3:
      if (on(it, "vogel")) {
        thisWorld->openAchievement(kAchOwl, 340, 190);
        sound("owl", 0.5);
      } else if (!farView) {
        both(it, 4);
        sound("unlock2", 0.5);
      }
      break;
    case 4: {
      thisWorld->openAchievement(kAchBones, 340, 190);
      rt::Clip* botten = kid(it, "botten");
      animateChild(botten, 0.7, {{rt::Prop::Y, botten ? botten->y - 130 : 0}},
                   opts(rt::Ease::QuadOut, 1, [this, chest, both] {
                     if (chest->currentFrame() != 4 || !give(kBones)) return;
                     both(chest.get(), 5);
                   }));
      sound("woosh", 0.2);
      lockTime = 30;
      break;
    }
    case 5: {
      const int step = it->var("step").integer() + 1;
      it->setVar("step", step);
      if (step >= kEggClicks) setFrame(it, 6);
      break;
    }
    case 6: {
      sound("woosh", 0.2);
      rt::Clip* ei = kid(it, "ei");
      animateChild(ei, 0.7, {{rt::Prop::Y, ei ? ei->y - 130 : 0}}, opts(rt::Ease::QuadOut, 1, [this, chest] {
                     if (chest->currentFrame() != 6 || !give(kCrowEgg)) return;
                     setFrame(chest.get(), 7);
                   }));
      lockTime = 30;
      break;
    }
    default:
      break;
  }
}

}  // namespace amb
