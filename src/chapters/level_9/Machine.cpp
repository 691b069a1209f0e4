// The symbol machine (scene 33; drawn at 7 as item 33) and its five dials
// (scene 32): each of five codes opens a hatch; four hatches hold keys and
// the fifth code shows the hidden symbol (achievement 44). The bronze and
// silver keys open the chain lock (scene 36; drawn at 7 as item 36), which
// unchains the gate at 7; the golden and copper keys open the door (scene
// 29; drawn at 21 as item 29) to the signal flames.

#include <cmath>
#include <string>

#include "chapters/level_9/level_9.h"
#include "engine/Manager.h"

namespace amb {

namespace {
constexpr int kMoonPanoramaPos = 7, kMachinePos = 33, kMachineFar = 33, kGateFar = 37, kDoorFar = 29;
constexpr int kDoorOuterPos = 21, kFlamesPos = 22, kDialsPos = 32;
constexpr int kSymbolHatch = 5;
std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }
}  // namespace

// Adds half a step and floors, so the result is the nearest multiple of 30 and a tie goes upward:
// 44 gives 30, 45 gives 60, and -45 gives -30.
double level_9::dialSnap(double rotation) { return std::floor(rotation / 30 + 0.5) * 30; }

// Uses the same rounding as dialSnap, so the stored number agrees with the angle the dial settles
// on. Negative steps wrap by 12: -90 is step -3 and becomes 9, while 180 and -180 both give 6. For
// angles from -180 to 180 the result lies in 0 to 11.
int level_9::dialValue(double rotation) {
  const int v = static_cast<int>(std::floor(rotation / 30 + 0.5));
  return v < 0 ? v + 12 : v;
}

// Returns the code's number counted from 1, or 0 when nothing opens. Code 2 also needs all the
// powders burned, and codes 3 and 4 need the gate open; a code set too early simply gives 0 and
// can be set again later.
int level_9::solvedCode(const std::array<int, 5>& dials, const std::array<int, 5>& hatches, bool powders,
                        bool gateOpen) {
  for (std::size_t c = 0; c < kCodes.size(); ++c) {
    // A hatch that is already open or emptied drops out here, so leaving the dials on a solved
    // code doesn't trigger it a second time.
    if (dials != kCodes[c] || hatches[c] != kHatchClosed) continue;
    if (c == 1 && !powders) continue;
    if ((c == 2 || c == 3) && !gateOpen) continue;
    return static_cast<int>(c) + 1;
  }
  return 0;
}

void level_9::makeApparaat(rt::Clip* it) {
  // The starting positions are written once, behind a flag, so later visits keep what the player
  // has set. makeSymbolen reads the same slots without filling them, so this must have run before
  // the dials are drawn.
  if (info(kDialRow, kDialsStarted) == 0) {
    setInfo(kDialRow, kDialsStarted, 1);
    for (int z = 1; z <= 5; ++z) setInfo(kDialRow, z, kDialStart[static_cast<std::size_t>(z - 1)]);
  }
  for (int z = 1; z <= 5; ++z) {
    if (rt::Clip* luik = kid(it, numbered("luik", z))) {
      // Frames count from 1, so a stored 0 is raised to the first frame.
      luik->gotoAndStop(std::max(1, static_cast<int>(info(kHatchRow, z))));
      if (rt::Clip* ding = kid(luik, "ding")) ding->gotoAndStop(z);
    }
    if (rt::Clip* pijl = kid(it, numbered("pijl", z))) {
      pijl->setRotation(info(kDialRow, z) * 30);
      // clickSymbolen reads this tag on release to know which slot of the dial row to write.
      pijl->setVar("num", z);
    }
  }
}

// The first hatch under the pointer settles the click: an open one hands over its key, a closed or
// emptied one does nothing. Only a click outside the hatches can reach the symbol or lead on to
// the dials.
void level_9::clickApparaat(rt::Clip* it) {
  for (int z = 1; z <= 5; ++z) {
    rt::Clip* luik = kid(it, numbered("luik", z));
    if (!luik || !clickedOn(luik)) continue;
    if (luik->currentFrame() == kHatchOpen) {
      // The fifth hatch holds nothing: its code shows the symbol instead.
      if (z != kSymbolHatch && !give(10 + z)) return;
      setInfo(kHatchRow, z, kHatchEmptied);
      makeApparaat(it);
    }
    return;
  }
  // Frame 2 is the one clickSymbolen records once the fifth code is solved. The stored flag keeps
  // the achievement from being opened twice; after that, a click here goes on to the dials.
  if (it->currentFrame() == 2 && on(it, "icon") && info(kSymbolRow, kSymbolTaken) == 0) {
    thisWorld->openAchievement(kAchSymbol, 340, 190);
    setFrame(it, 3);
    setInfo(kSymbolRow, kSymbolTaken, 1);
    return;
  }
  moveTo(kDialsPos);
}

void level_9::makeSymbolen(rt::Clip* it) {
  for (int z = 1; z <= 5; ++z)
    if (rt::Clip* pijl = kid(it, numbered("pijl", z))) {
      pijl->setRotation(info(kDialRow, z) * 30);
      pijl->setVar("num", z);
    }
}

// A press picks a dial and starts the turn; the release snaps it, stores its value and tests all
// five dials against the codes.
void level_9::clickSymbolen(rt::Clip* it, bool up) {
  if (!up) {
    // Of the dials under the pointer the highest-numbered one turns.
    rt::Clip* turned = nullptr;
    for (int z = 1; z <= 5; ++z)
      if (rt::Clip* pijl = kid(it, numbered("pijl", z)); pijl && clickedOn(pijl)) turned = pijl;
    if (!turned) return;
    // Moves the held dial to the top of the child list, so it is drawn over its neighbours while
    // it turns.
    it->setChildIndex(turned, it->numChildren() - 1);
    startTurn(turned->self(), 350, 240);
    return;
  }
  if (!draaiThing) return;
  rt::DisplayObject* dial = draaiThing.get();
  // The angle is read before the snapping tween starts, and both the tween and the stored value
  // derive from it. Released at 100, the dial settles at 90 and 3 is stored.
  const double r = dial->rotation();
  to(dial, 0.5, {{rt::Prop::Rotation, dialSnap(r)}}, opts(rt::Ease::BackOut));
  const int z = dial->var("num").integer();
  if (z >= 1 && z <= 5) setInfo(kDialRow, z, dialValue(r));
  draaiThing.reset();
  sound("wood", 0.1);
  std::array<int, 5> dials{}, hatches{};
  for (int i = 0; i < 5; ++i) {
    dials[static_cast<std::size_t>(i)] = static_cast<int>(info(kDialRow, i + 1));
    hatches[static_cast<std::size_t>(i)] = static_cast<int>(info(kHatchRow, i + 1));
  }
  // The powder flag comes from clickVuur and the gate's frame from clickKetting, so progress
  // elsewhere decides which codes can open.
  const int code = solvedCode(dials, hatches, info(kPowderRow, kAllPowders) == 1,
                              state(kMoonPanoramaPos, kGateFar) >= 2);
  if (code == 0) return;
  thisWorld->makeOverlay("flare");
  setInfo(kHatchRow, code, kHatchOpen);
  sound("event_complete", 0.5);
  if (code == kSymbolHatch) {
    // Both views of the machine are put on the symbol frame: the close-up itself and the small one
    // drawn at scene 7.
    record(1, 2, kMachinePos);
    record(kMachineFar, 2, kMoonPanoramaPos);
  }
  after(2, [this] { moveTo(kMachinePos); });
}

void level_9::makeKetting(rt::Clip* it) {
  for (int s = 1; s <= 2; ++s) {
    const int st = static_cast<int>(info(kChainRow, s));
    if (rt::Clip* slot = kid(it, numbered("slot", s)); slot && st != 0) slot->gotoAndStop(st);
  }
}

// The tests run in order: insert a matching key, turn an inserted one, open the lock once both are
// turned, and otherwise rattle it. Slot states go from 2 (key in) to 3 (turned), and the two slots
// can be worked in either order.
void level_9::clickKetting(rt::Clip* it, int selectedNum) {
  if (it->currentFrame() != 1) return;
  rt::Clip* slot1 = kid(it, "slot1");
  rt::Clip* slot2 = kid(it, "slot2");
  rt::Clip* binnen = kid(it, "binnen");
  const bool on1 = slot1 && clickedOn(slot1), on2 = slot2 && clickedOn(slot2);
  auto keyIn = [&](int s) {
    setInfo(kChainRow, s, 2);
    useItem();
    makeKetting(it);
    sound("key_in_lock", 0.5);
  };
  auto turnKey = [&](int s) {
    setInfo(kChainRow, s, 3);
    makeKetting(it);
    sound("unlock2", 0.5);
  };
  if (on1 && selectedNum == kBronzeKey) return keyIn(1);
  if (on2 && selectedNum == kSilverKey) return keyIn(2);
  if (on1 && slot1->currentFrame() == 2) return turnKey(1);
  if (on2 && slot2->currentFrame() == 2) return turnKey(2);
  if (info(kChainRow, 1) >= 3 && info(kChainRow, 2) >= 3) {
    // Frame 3 shows during the spin and the callback ends on frame 2. Neither is frame 1, so the
    // check at the top ignores further clicks.
    setFrame(it, 2);
    it->gotoAndStop(3);
    rt::ClipPtr lock = keep(it);
    animateChild(binnen, 2, {{rt::Prop::Rotation, 360, true}}, opts(rt::Ease::QuadOut, 1, [lock] {
                   lock->gotoAndStop(2);
                 }));
    sound("chain_rattle", 0.5);
    // This frame on the gate is what lets clickSymbolen accept the third and fourth codes.
    record(kGateFar, 2, kMoonPanoramaPos);
    setInfo(kFlagsRow, kChainOpen, 1);
    return;
  }
  if (binnen && clickedOn(binnen)) {
    sound("locked", 0.5);
    lockTime = 30;
    const double own = binnen->rotation();
    binnen->setRotation(5);
    to(binnen, 0.7, {{rt::Prop::Rotation, own}}, opts(rt::Ease::ElasticOut));
  }
}

// The frame is the door's whole state: 1 has no key, 2 the golden one, 3 the copper one, 4 both,
// and 5 is unlocked. Golden first runs 1, 2, 4 and copper first runs 1, 3, 4. Each step is copied
// to the door at scene 21, where frame 5 lets a click pass straight to the flames.
void level_9::clickDeur(rt::Clip* it, int selectedNum) {
  const int frame = it->currentFrame();
  auto step = [&](int to, bool key, const char* snd) {
    setFrame(it, to);
    record(kDoorFar, to, kDoorOuterPos);
    if (key) useItem();
    sound(snd, 0.5);
  };
  if (frame == 1 && selectedNum == kGoldenKey) return step(2, true, "key_in_lock");
  if (frame == 1 && selectedNum == kCopperKey) return step(3, true, "key_in_lock");
  if (frame == 2 && selectedNum == kCopperKey) return step(4, true, "key_in_lock");
  if (frame == 3 && selectedNum == kGoldenKey) return step(4, true, "key_in_lock");
  if (frame == 4) return step(5, false, "unlock");
  // Reached with no key or an unsuitable one; nothing is used up and the frame stays.
  if (frame >= 1 && frame <= 3) return sound("locked", 0.5);
  if (frame == 5) moveTo(kFlamesPos);
}

}  // namespace amb
