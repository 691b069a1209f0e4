// The moon puzzle: three discs at scene 24 set through five stages turn the
// moon red; the red moon at scene 44 sheds a drop (achievement 41); the
// moon stone then falls in at scene 5 and gives the red moon stone.

#include <cmath>

#include "chapters/level_9/level_9.h"
#include "engine/Manager.h"

namespace amb {

namespace {
constexpr int kMoonPanoramaPos = 7, kMoonPos = 44, kMoonFar = 44, kMoonItem = 1;
constexpr int kStages = 5;
constexpr double kDiscStart[] = {30, 130, 230};  // 230 reads back as -130
const char* const kDiscs[] = {"schijf1", "schijf2", "schijf3"};
}  // namespace

// A disc fits when it is less than 15 degrees from its target. Disc 2 may also sit at the mirrored
// angle, because the moon's phase depends only on the size of that angle.
bool level_9::discSet(int disc, double r, int stage) {
  // The last stage accepts the third disc at any angle, so only the first two have to be set.
  if (stage >= 4 && disc == 3) return true;
  if (stage < 0 || stage > 4 || disc < 1 || disc > 3) return false;
  const double t = kDiscTargets[static_cast<std::size_t>(stage)][static_cast<std::size_t>(disc - 1)];
  if (std::abs(t - r) < 15) return true;
  if (disc == 2 && std::abs(-t - r) < 15) return true;
  // -180 and 180 are the same position but 360 apart as numbers. A disc at 170 misses -180 by 350
  // in the plain test and passes here with 10.
  return t == -180 && std::abs(180 - r) < 15;
}

// The example turns 45 degrees back for each solved stage, so stage 2 shows it at -90. The
// starting angles are stored only once; afterwards the discs return to where the player left them.
void level_9::makePlaneten(rt::Clip* it) {
  const int stage = static_cast<int>(info(kPlanetRow, kPlanetStage));
  if (rt::Clip* v = kid(it, "voorbeeld")) v->setRotation(stage * -45.0);
  if (info(kPlanetRow, kDiscsStarted) == 0) {
    for (int i = 0; i < 3; ++i) setInfo(kPlanetRow, kDiscSlot + i, kDiscStart[i]);
    setInfo(kPlanetRow, kDiscsStarted, 1);
  }
  for (int i = 0; i < 3; ++i)
    if (rt::Clip* d = kid(it, kDiscs[i])) d->setRotation(info(kPlanetRow, kDiscSlot + i));
}

// Builds the moon from the discs' live angles, so it changes while a disc is still being turned.
// The first disc sets the redness (90 degrees gives alpha 0.5), the second the phase and the third
// the tilt.
void level_9::updatePlaneten(rt::Clip* it) {
  double r[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (rt::Clip* d = kid(it, kDiscs[i])) r[i] = d->rotation();
  if (rt::Clip* rood = kid(it, "rood")) rood->alpha = std::abs(r[0]) / 180;
  rt::Clip* zwart = kid(it, "zwart");
  if (zwart) {
    // Phase 0 (the disc near upright) is the first frame.
    const int phase = static_cast<int>(std::floor(std::abs(r[1]) / (180.0 / 17) + 0.5));
    zwart->gotoAndStop(std::max(1, phase));
    zwart->setRotation(r[2]);
  }
  if (rt::Clip* maan = kid(it, "maan")) maan->setRotation(r[2]);
}

void level_9::clickPlaneten(rt::Clip* it, bool up) {
  if (!up) {
    for (const char* name : kDiscs) {
      rt::Clip* d = kid(it, name);
      if (d && clickedOn(d)) {
        startTurn(d->self(), 350, 240);
        return;
      }
    }
    return;
  }
  if (!draaiThing) return;
  // The angles are saved before the puzzle is checked, so an unsuccessful setting also survives
  // leaving the scene. Unlike the machine's dials, the discs aren't snapped.
  draaiThing.reset();
  double r[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (rt::Clip* d = kid(it, kDiscs[i])) {
      r[i] = d->rotation();
      setInfo(kPlanetRow, kDiscSlot + i, r[i]);
    }
  const int stage = static_cast<int>(info(kPlanetRow, kPlanetStage));
  if (stage >= kStages) return;
  for (int i = 0; i < 3; ++i)
    if (!discSet(i + 1, r[i], stage)) return;
  thisWorld->makeOverlay("flare");
  sound("event_complete", 0.5);
  setInfo(kPlanetRow, kPlanetStage, stage + 1);
  // Finishing stage 4 stores 5 and puts the moon on frame 2 both at scene 7 and in its close-up,
  // which is the frame clickMaan starts from.
  if (stage + 1 >= kStages) {
    record(kMoonFar, 2, kMoonPanoramaPos);
    record(kMoonItem, 2, kMoonPos);
  }
  // Ends at the angle makePlaneten computes for the new stage, so the example looks the same on
  // the next visit.
  to(kid(it, "voorbeeld"), 2, {{rt::Prop::Rotation, -45.0 * (stage + 1)}});
}

// Only frames 2 and 3 react: the first click starts the tear, the second lets the drop fall and
// moves on to frame 4. The ordinary moon on frame 1 ignores clicks.
void level_9::clickMaan(rt::Clip* it) {
  rt::Clip* traan = kid(it, "traan");
  switch (it->currentFrame()) {
    case 2:
      setFrame(it, 3);
      if (traan) {
        traan->gotoAndPlay(2);
        sound("tear", 0.5);
      }
      break;
    case 3: {
      rt::Clip* druppel = kid(traan, "druppel");
      if (!druppel) return;
      setFrame(it, 4);
      to(druppel, 0.5, {{rt::Prop::Y, 450}});
      sound("pop2", 0.5);
      // makeMaanSteen waits for this flag before it lets the stone appear.
      setInfo(kMoonRow, kDropFallen, 1);
      thisWorld->openAchievement(kAchMoon, 340, 190);
      // Recorded back at the ordinary moon; the drop stays in view until the scene is left.
      record(kMoonFar, 1, kMoonPanoramaPos);
      record(kMoonItem, 1, kMoonPos);
      break;
    }
    default:
      break;
  }
}

// Until the drop has fallen, the stone is both hidden and moved far to the side. The fall plays
// only from frame 1, so a stone already on frame 2 or 3 isn't dropped again.
void level_9::makeMaanSteen(rt::Clip* it) {
  if (info(kMoonRow, kDropFallen) <= 0) {
    it->visible = false;
    it->x = 3000;
    return;
  }
  if (it->currentFrame() == 1) {
    setFrame(it, 2);
    from(kid(it, "steen"), 1.3, {{rt::Prop::Y, -700}}, opts(rt::Ease::BounceOut));
    sound("woosh", 1);
  }
}

void level_9::clickMaanSteen(rt::Clip* it) {
  // A refused item leaves the stone on frame 2, where it can be clicked again.
  if (it->currentFrame() != 2 || !give(kMoonStone)) return;
  setFrame(it, 3);
}

}  // namespace amb
