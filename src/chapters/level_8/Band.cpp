// The band of scene 29: three men sing a song of twelve lines, one man at a
// time. Each line says, by a trait, which man sings next; a wrong man strikes
// a wrong chord and the song starts over with man 2. After the twelfth line a
// click on any man completes the song (the axe chest waits for it). From then
// on each man plays his own rhythm of long and short strums. While a man
// sings, strikes a chord or plays, clicks on the band are ignored.

#include "chapters/level_8/level_8.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {

struct SongRow {
  const char* line;
  const char* sound;
  int length;
};

// Rows 1 to 12: the line sung on reaching the row, its sound, and the length
// number of the singer's motion. The next man is level_8::kSongNext[row].
const SongRow kSong[13] = {
    {"", "", 0},
    {"The locusts sing and the father plays on.", "songDad", 19},
    {"The locusts sing and now the brother plays.", "songBrother", 21},
    {"The locusts sing for the man with the hat.", "songHat", 19},
    {"The locusts sing for the one in the middle.", "songMiddle", 21},
    {"The locusts sing for the man of skin and bones.", "songBones", 19},
    {"The locusts sing for the man with the big nose.", "songNose", 21},
    {"The locusts sing for the man on the right.", "songRight", 19},
    {"The locusts sing for the man with grey hair.", "songGrey", 21},
    {"The locusts sing for the fat man.", "songFat", 19},
    {"The locusts sing for the man with the feathers.", "songFeathers", 21},
    {"The locusts sing for the man with the clock.", "songClock", 19},
    {"The locusts sing, and the song is at its end: any of us may close it.", "songLast", 27},
};

// Each man's rhythm: 1 a long strum, 2 a short one.
const int kRhythm[4][4] = {{0, 0, 0, 0}, {1, 2, 1, 2}, {1, 1, 2, 2}, {2, 2, 1, 2}};

}  // namespace

void level_8::strum(rt::Clip* arm, int moves, double seconds, std::function<void()> done) {
  if (!arm) {
    if (done) done();
    return;
  }
  to(arm, seconds, {{rt::Prop::Rotation, arm->var("startR").num() + 15}}, opts(rt::Ease::QuadOut, moves, std::move(done)));
}

namespace {
// The arm back where it was first used in this visit.
rt::Clip* restArm(rt::Clip* man) {
  rt::Clip* arm = man ? SceneOwner::kid(man, "arm1") : nullptr;
  if (!arm) return nullptr;
  if (!arm->hasVar("startR")) arm->setVar("startR", arm->rotation());
  rt::runtime().tweens().killTweensOf(arm);
  arm->setRotation(arm->var("startR").num());
  return arm;
}
}  // namespace

void level_8::clickBand(rt::Clip* it) {
  for (int w = 0; w <= 3; ++w) {
    rt::Clip* man = kid(it, "man" + std::to_string(w));
    if (!man || !clickedOn(man)) continue;
    if (it->hasVar("spelen")) return;
    if (it->currentFrame() >= 2) {
      // The song is complete: each man plays his rhythm.
      it->setVar("step", 0);
      restArm(man);
      it->setVar("spelen", 1);
      beat(keep(it), keep(man), w);
      continue;
    }
    const int step = it->var("step").integer();
    if (step >= 12) {
      thisWorld->makeOverlay("flare");
      setFrame(it, 2);
      sound("sparkle", 0.2);
      rt::Clip* man2 = kid(it, "man2");
      strum(restArm(man2), 6, 0.2);
      sound("guitar_short", 0.4);
    } else if (w == kSongNext[step]) {
      manSings(it, man, w, kSong[step + 1].length);
      it->setVar("step", step + 1);
      talk(kSong[step + 1].line, "song_" + std::to_string(step + 1));
      sound(kSong[step + 1].sound, 0.4);
    } else {
      wrongChord(it, man);
      it->setVar("step", 0);
    }
  }
}

void level_8::manSings(rt::Clip* it, rt::Clip* man, int w, int length) {
  using rt::Prop;
  it->setVar("spelen", 1);
  rt::Clip* arm = restArm(man);
  rt::Clip* hoofd = kid(man, "hoofd");
  objectClass->beweegMond(hoofd, length / 10.0, false, 2);
  auto keepIt = keep(it);
  strum(arm, length + 1, 0.2, guarded([keepIt] { keepIt->clearVar("spelen"); }));
  if (hoofd) {
    if (w == 2) to(hoofd, 0.2, {{Prop::X, 2, true}, {Prop::Y, 2, true}}, opts(rt::Ease::QuadOut, length + 1));
    else to(hoofd, 0.2, {{Prop::Rotation, 5, true}}, opts(rt::Ease::QuadOut, length + 1));
  }
  sound("guitar" + std::to_string(w >= 1 && w <= 3 ? w : 1), 0.1);
}

void level_8::wrongChord(rt::Clip* it, rt::Clip* man) {
  it->setVar("spelen", 1);
  sound("guitar_wrong", 0.2);
  auto keepIt = keep(it);
  strum(restArm(man), 6, 0.2, guarded([keepIt] { keepIt->clearVar("spelen"); }));
}

void level_8::beat(const rt::ClipPtr& it, const rt::ClipPtr& man, int g) {
  if (!live()) return;
  const int step = it->var("step").integer();
  if (step >= 4 || g < 1 || g > 3) {
    it->clearVar("spelen");
    return;
  }
  it->setVar("step", step + 1);
  rt::Clip* arm = kid(man.get(), "arm1");
  double next = 0;
  if (kRhythm[g][step] == 1) {
    if (arm) to(arm, 0.3, {{rt::Prop::Rotation, arm->var("startR").num() + 15}}, opts(rt::Ease::QuadOut, 2));
    sound("guitar_long", 0.4);
    next = 0.9;
  } else {
    strum(arm, 6, 0.2);
    sound("guitar_short", 0.4);
    next = 1.4;
  }
  after(next, [this, it, man, g] { beat(it, man, g); });
}

}  // namespace amb
