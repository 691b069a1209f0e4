// The objects every chapter shares: the memory picture, the cube holder, the
// well and the fresco (the chapter's ending); the intro card with the
// background and season clips; the combination lock, blinking eyes and the
// moving jaw.
#include "engine/ObjectsClass.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "engine/Manager.h"
#include "menus/MenuClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace amb {

namespace {

rt::Runtime& R() { return rt::runtime(); }
double r() { return rt::random(); }
// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. stepAt relies on this to snap
// the lock's strips.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// A value held within [a, b].
double held(double v, double a, double b) {
  if (v <= a) return a;
  if (v >= b) return b;
  return v;
}

// Builds the numbered child names used throughout, so numbered("binnen", 3) gives "binnen3".
std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

// ---------------------------------------------------------------------------
// Tables

ObjectsClass::Memory ObjectsClass::memoryOf(int chapter) {
  // closeMemory reads owner and ownerFrame from the row: the entry of itemArray that changes as
  // the picture closes, and the frame it gets.
  switch (chapter) {
    case 1: return {27, 9, 2, 6};
    case 2: return {9, 9, 5, 5};
    case 3: return {45, 9, 1, 5};
    case 4: return {8, 9, 1, 8};
    case 5: return {52, 3, 1, 5};
    case 6: return {8, 9, 3, 5};
    case 7: return {16, 9, 3, 6};
    case 8: return {27, 9, 1, 5};
    case 9: return {14, 9, 6, 5};
    case 10: return {42, 9, 1, 5};
    default: return {};
  }
}

// 0 stands for a chapter without a season frame, as for 1, 3 and 4; makeSeizoen then leaves the
// clip on the frame it has and just stops it.
int ObjectsClass::seasonFrame(int chapter) {
  switch (chapter) {
    case 2: return 5;
    case 5: return 10;
    case 6: return 7;
    case 7: return 6;
    case 8: return 5;
    case 9: return 8;
    case 10: return 8;
    default: return 0;
  }
}

// The chapter number is the row index. Row 0 is empty and also answers for any number outside 1 to
// 10, so the lookup cannot leave the table. The table is static because a reference into it is
// returned.
const std::vector<int>& ObjectsClass::backgroundPositions(int chapter) {
  static const std::vector<std::vector<int>> table = {
      {},
      {2, 13},
      {2, 11, 13, 27},
      {2, 11, 13, 25},
      {2, 11, 13},
      {2, 13},
      {2, 11, 13, 44},
      {2, 11, 13, 16, 17, 32, 33, 44, 49},
      {2, 13, 29},
      {2, 11, 13, 16, 17, 28},
      {2, 11, 13, 16, 17, 61, 81, 82, 86, 87},
  };
  return table[chapter >= 1 && chapter <= 10 ? static_cast<std::size_t>(chapter) : 0];
}

// A key without a line gives an empty string. Chapters 3, 5 and 9 have none, as memoryStep does
// not call say for them; chapter 7 has a second line under memory_7b.
std::string ObjectsClass::memoryLine(const std::string& key) {
  if (key == "memory_1") return "Accept this sacrifice and grant us enlightenment.";
  if (key == "memory_2") return "Come to me, Jorrit, my first-born son.";
  if (key == "memory_4") return "One day you will learn the true nature of sacrifice.";
  if (key == "memory_6") return "Without great sacrifices this island would not exist.";
  if (key == "memory_7") return "You are ready to meet your destiny.";
  if (key == "memory_7b") return "Please, take me instead!";
  if (key == "memory_8") return "Leave. Now!";
  if (key == "memory_10") return "Memories are the key to the past, and to the future.";
  return {};
}

// ---------------------------------------------------------------------------
// The instance

ObjectsClass::ObjectsClass(Main& stage, Manager& world, int level) : SceneOwner(&stage, &world), levelNum(level) {}

// Delayed steps and tween ends started by this class capture a bare this, so they must not outlive
// the object.
ObjectsClass::~ObjectsClass() { endSteps(); }

// Takes the object out of play without destroying it. The steps end first; then the pointers are
// cleared, and the methods that need the world test them and return.
void ObjectsClass::remove() {
  endSteps();
  thisStage = nullptr;
  thisWorld = nullptr;
}

// The delay stands before the end step and the legs, so callers that want just an end step or legs
// pass 0 first. Two legs run out and back to the starting value; an even number therefore leaves
// the target where it began.
void ObjectsClass::tween(rt::DisplayObject* target, double seconds, std::vector<rt::PropValue> props, double delay,
                         std::function<void()> done, int legs) {
  to(target, seconds, std::move(props), opts(rt::Ease::QuadOut, legs, std::move(done), delay));
}

// The tween runs from alpha 0 up to the alpha the target has now. A null target is skipped, which
// lets callers loop over names the picture may not have.
void ObjectsClass::fadeFrom(rt::DisplayObject* target, double seconds, double delay) {
  if (!target) return;
  rt::TweenOptions o;
  o.delay = delay;
  R().tweens().from(target->self(), seconds, {{rt::Prop::Alpha, 0}}, o);
}

void ObjectsClass::say(const std::string& key) {
  if (thisStage) thisStage->openTalking(memoryLine(key), 1, key);
}

// ---------------------------------------------------------------------------
// Memory picture

void ObjectsClass::openMemory(rt::Clip* picture) {
  if (!thisWorld || !picture) return;
  // 1.
  Sounds::playMusic("cube_suck", 0.3, true);
  Sounds::playMusic("cube_suck", 0.3);
  Sounds::playSound("glow1", 0.5);
  // 2.
  if (picture->currentFrame() != 1) return;
  // setFrame shows frame 2 at once and records it, so the picture counts as open before the fades
  // are done. A second call then stops at the frame test above and cannot restart them, though it
  // does repeat the sounds.
  thisWorld->setFrame(picture, 2);
  // The cube's frame acts as the clock of the opening: clickMemory ignores releases up to frame
  // 50, and closing needs frame 64.
  if (rt::Clip* cube = kid(picture, "cube")) cube->gotoAndPlay(2);
  for (int i = 0; i <= 9; ++i) fadeFrom(child(picture, numbered("binnen", i)), 4);
  fadeFrom(child(picture, "forest"), 3);
  fadeFrom(child(picture, "vlak"), 3);
  if (rt::DisplayObject* frame = child(picture, "frame")) {
    R().tweens().from(frame->self(), 2, {{rt::Prop::ScaleX, 1.4}, {rt::Prop::ScaleY, 1.4}});
  }
}

// Makes the picture flicker by small random steps from the present values, so each call continues
// from the one before. The alpha steps lie between -0.05 and 0.05 and held keeps them in range:
// alpha 0.98 with a draw of 0.9 would reach 1.02 and is held at 1.
void ObjectsClass::updateMemory(rt::Clip* picture) {
  if (!thisWorld || !picture) return;
  // 1.
  if (rt::DisplayObject* inner = child(child(picture, "vlak"), "binnen"))
    inner->alpha = held(inner->alpha + 0.1 * r() - 0.05, 0.3, 1);
  // 2.
  if (rt::DisplayObject* forest = child(picture, "forest")) forest->x = held(forest->x + 2 * r() - 1, -170, 0);
  // 3.
  picture->alpha = held(picture->alpha + 0.1 * r() - 0.05, 0.8, 1);
  // 4.
  if (rt::Clip* inner = kid(child(picture, "cube"), "binnen")) {
    // Picks one of six frames by rounding up: a draw of 0.4 gives 2.4 and so frame 3.
    inner->gotoAndStop(static_cast<int>(std::ceil(6 * r())));
    inner->alpha = held(inner->alpha + 0.1 * r() - 0.05, 0.3, 0.6);
  }
}

// Holds back the closing of the picture for the given seconds. clickMemory tests whether the
// variable exists, not its value, so it has to be cleared rather than set to 0. The weak pointer
// lets the timer end quietly if the picture is gone. The picture must not be null.
void ObjectsClass::lockMemory(rt::Clip* picture, double seconds) {
  picture->setVar("locked", 1);
  std::weak_ptr<rt::Clip> w = std::static_pointer_cast<rt::Clip>(picture->self());
  after(seconds, [w] {
    if (auto p = w.lock()) p->clearVar("locked");
  });
}

// The chapter's memory steps; true when one ran.
bool ObjectsClass::memoryStep(rt::Clip* picture) {
  // Scatters the children of a group: each moves up to 50 sideways, goes to height toY and turns
  // to an angle between -500 and 500, in its own time. With base 3 and spread 5 that takes 3 to 8
  // seconds. A missing or childless kind of group is skipped.
  auto drift = [this](rt::DisplayObject* group, double base, double spread, double toY) {
    rt::Container* c = group ? group->asContainer() : nullptr;
    if (!c) return;
    for (const rt::DisplayPtr& ch : c->childrenSnapshot()) {
      const double t = base + spread * r();
      const double tx = ch->x + 100 * r() - 50;
      const double rot = 1000 * r() - 500;
      tween(ch.get(), t, {{rt::Prop::X, tx}, {rt::Prop::Y, toY}, {rt::Prop::Rotation, rot}});
    }
  };
  rt::Clip* b1 = kid(picture, "binnen1");
  rt::Clip* b2 = kid(picture, "binnen2");
  const int f1 = b1 ? b1->currentFrame() : 0;
  const int f2 = b2 ? b2->currentFrame() : 0;
  // The inner clip's own frame is the progress: a step runs on its expected frame and moves the
  // clip one frame on, so the same step cannot run twice. When no step is left the answer is
  // false, and clickMemory goes on to the closing. Chapter 5 has no case here because clickMemory
  // handles its open picture earlier.
  switch (levelNum) {
    case 1:
      if (!b1 || f1 > 1) return false;
      b1->gotoAndStop(2);
      if (rt::DisplayObject* rondjes = child(b1, "rondjes")) drift(rondjes, 3, 5, -250);
      else rt::trace("memory picture: binnen1 has no rondjes");
      Sounds::playSound("voice1memory", 0.3);
      say("memory_1");
      lockMemory(picture, 2);
      return true;
    case 2:
      if (!b1 || f1 > 1) return false;
      b1->gotoAndStop(2);
      if (rt::DisplayObject* armen = child(b1, "armen")) {
        // The arms start at -5 and swing to 5 and back; twelve legs, an even number, leave them at
        // -5.
        armen->setRotation(-5);
        tween(armen, 1, {{rt::Prop::Rotation, 5}}, 0, {}, 12);
      }
      Sounds::playSound("voice2memory", 0.7);
      say("memory_2");
      lockMemory(picture, 1);
      return true;
    case 3:
      if (!b1 || f1 > 1) return false;
      b1->gotoAndStop(2);
      drift(child(b1, "blaadjes"), 3, 15, -200);
      Sounds::playSound("shine", 0.3);
      lockMemory(picture, 1);
      return true;
    case 4:
      if (!b1 || f1 != 1) return false;
      b1->gotoAndStop(2);
      Sounds::playSound("voice4memory", 0.3);
      say("memory_4");
      lockMemory(picture, 2);
      return true;
    case 6:
      if (!b2 || f2 > 1) return false;
      b2->gotoAndStop(2);
      if (rt::DisplayObject* arm = child(b2, "arm")) tween(arm, 1, {{rt::Prop::Rotation, 0}});
      if (rt::Clip* bloed = kid(b2, "bloed")) bloed->gotoAndPlay(2);
      Sounds::playSound("voice6memory", 0.3);
      say("memory_6");
      lockMemory(picture, 1);
      return true;
    // Three releases take binnen2 through frames 1 to 4: it moves to y 25 with the first line,
    // speaks the second line, then moves to y -50. On frame 4 the case returns false, so the next
    // release may close the picture.
    case 7:
      if (!b2) return false;
      if (f2 == 1) {
        b2->gotoAndStop(2);
        tween(b2, 3, {{rt::Prop::Y, 25}});
        Sounds::playSound("chain_rattle", 0.5);
        Sounds::playSound("voice7memory", 0.3);
        say("memory_7");
        lockMemory(picture, 2);
        return true;
      }
      if (f2 == 2) {
        b2->gotoAndStop(3);
        Sounds::playSound("voice7memory2", 0.3);
        say("memory_7b");
        lockMemory(picture, 1);
        return true;
      }
      if (f2 == 3) {
        b2->gotoAndStop(4);
        tween(b2, 3, {{rt::Prop::Y, -50}});
        Sounds::playSound("chain_rattle", 0.5);
        lockMemory(picture, 2);
        return true;
      }
      return false;
    case 8:
      if (!b1 || f1 != 1) return false;
      b1->gotoAndStop(2);
      tween(b1, 4, {{rt::Prop::X, 300}});
      Sounds::playSound("voice8memory", 0.3);
      say("memory_8");
      lockMemory(picture, 2);
      return true;
    case 9:
      if (!b1 || f1 != 1) return false;
      b1->gotoAndStop(2);
      for (int i = 0; i <= 9; ++i) {
        if (rt::DisplayObject* c = child(b1, numbered("c", i))) {
          // Each piece starts 150 lower and invisible and arrives at its present place in 3 to 8
          // seconds, so they settle one by one.
          R().tweens().from(c->self(), 3 + 5 * r(), {{rt::Prop::Y, c->y + 150}, {rt::Prop::Alpha, 0}});
        }
      }
      Sounds::playSound("voice9memory", 0.6);
      Sounds::playSound("fire_woosh", 0.5);
      Sounds::playSound("shine", 0.5);
      lockMemory(picture, 2);
      return true;
    case 10:
      if (!b1) return false;
      if (f1 == 1) {
        b1->gotoAndStop(2);
        fadeFrom(child(b1, "recept"), 2);
        if (thisWorld) thisWorld->makeOverlay("flare");
        Sounds::playSound("shine", 0.5);
        lockMemory(picture, 2);
        return true;
      }
      if (f1 == 2) {
        b1->gotoAndStop(3);
        Sounds::playSound("voice10memory", 0.6);
        Sounds::playSound("shine", 0.5);
        say("memory_10");
        lockMemory(picture, 2);
        return true;
      }
      return false;
    default:
      return false;
  }
}

// The tests run in a fixed order: an opening cube swallows the release, a picture on frame 1 is
// not open, chapter 5 goes its own way, then a memory step has precedence over closing. The lock
// is tested after memoryStep, so it delays the closing but not a further step.
void ObjectsClass::clickMemory(rt::Clip* picture, int, bool up) {
  if (!thisWorld || !picture || !up) return;
  rt::Clip* cube = kid(picture, "cube");
  // 1.
  if (cube && cube->currentFrame() <= 50) return;
  // 2.
  if (picture->currentFrame() == 1) return;
  // 3.
  if (levelNum == 5 && picture->currentFrame() == 2) {
    // For chapter 5 the open picture is a passage: a release on vlak leads to room 53, and other
    // releases end here without reaching the steps or the closing.
    if (clickedOn(child(picture, "vlak"))) thisWorld->moveRoom(53);
    return;
  }
  // 4.
  if (memoryStep(picture)) return;
  // 5.
  if (!cube || cube->currentFrame() != 64 || picture->hasVar("locked")) return;
  // Once the cube has left frame 64, further releases fail the test above, so the closing is not
  // started again while the parts fade.
  cube->play();
  Sounds::playSound("glow2", 0.5);
  tween(child(picture, "forest"), 2, {{rt::Prop::Alpha, 0}});
  tween(child(picture, "vlak"), 2, {{rt::Prop::Alpha, 0}});
  for (int i = 0; i <= 9; ++i) tween(child(picture, numbered("binnen", i)), 2, {{rt::Prop::Alpha, 0}});
  tween(child(picture, "frame"), 2, {{rt::Prop::ScaleX, 1.4}, {rt::Prop::ScaleY, 1.4}});
  // The shared pointer keeps the picture alive for the two seconds of the fade, after which
  // closeMemory puts it back.
  auto keep = std::static_pointer_cast<rt::Clip>(picture->self());
  after(2, [this, keep] { closeMemory(keep); });
}

// Undoes the opening after the fade. The owner changes first, if it is in the scene's item table;
// then the picture returns to frame 1, the one frame from which openMemory opens it. Last, the
// chapter's own music replaces that of the picture.
void ObjectsClass::closeMemory(const std::shared_ptr<rt::Clip>& picture) {
  if (!thisWorld) return;
  const Memory m = memoryOf(levelNum);
  // 1.
  if (m.owner > 0) {
    if (rt::Clip* owner = thisWorld->itemArray[static_cast<std::size_t>(m.owner)].get())
      thisWorld->setFrame(owner, m.ownerFrame);
  }
  // 2.
  thisWorld->setFrame(picture.get(), 1);
  // 3.
  if (levelNum == 10) {
    Sounds::playMusic("drops", 1, true);
    Sounds::playMusic("drops", 1);
  } else {
    // The names follow the chapter, so chapter 5 gets music5 and ambient5; chapter 10 uses drops
    // for both calls instead.
    Sounds::playMusic("music" + std::to_string(levelNum), 1, true);
    Sounds::playMusic("ambient" + std::to_string(levelNum), 1);
  }
}

// ---------------------------------------------------------------------------
// Cube holder

void ObjectsClass::clickHouder(rt::Clip* holder, int selectedNum, bool up) {
  if (!thisWorld || !holder || !up) return;
  // The holder's frame is its state, and each release moves it on by at most one: 1 opens, 2 takes
  // the black cube, 3 closes with the cube inside. Frame 4 has no branch, so a finished holder
  // ignores releases. setFrame records each change, and makePut later reads the result.
  const int frame = holder->currentFrame();
  if (frame == 2 && selectedNum == kBlackCube) {
    // Empties the slot of the selected item and drops the selection, so the cube leaves the
    // inventory as it appears in the holder.
    thisWorld->useItem();
    thisWorld->setFrame(holder, 3);
    thisWorld->makeOverlay("flare");
    Sounds::playSound("event_complete", 0.5);
    if (levelNum == 10) Sounds::stopMusic();
  } else if (frame == 2 && thisStage && thisStage->testingMode) {
    // In testing mode the holder fills without the cube, and the inventory is left as it is.
    thisWorld->setFrame(holder, 3);
    Sounds::playSound("event_complete", 0.5);
    if (levelNum == 10) Sounds::stopMusic();
  } else if (frame == 1) {
    thisWorld->setFrame(holder, 2);
    Sounds::playSound("houder_open", 0.5);
  } else if (frame == 3) {
    thisWorld->setFrame(holder, 4);
    // Entry 0 of row 99 marks the cube as delivered. makeFresco shows witCube by it, and without a
    // visible witCube the ending in clickFresco cannot start.
    thisWorld->worldInfoArray.listAt(99).set(0, 1);
    Sounds::playSound("houder_close", 0.5);
    after(1, [this] { thisWorld->moveRoom(kWellPos); });
  }
}

// ---------------------------------------------------------------------------
// Well

void ObjectsClass::makePut(rt::Clip* well) {
  if (!thisWorld || !well) return;
  // 1.
  if (rt::DisplayObject* front = child(well, "voorkant")) {
    // Hides the parts with a number below the chapter's: in chapter 4, p0 to p3 go and p4 onwards
    // stay.
    for (int i = 0; i <= 11 && i < levelNum; ++i)
      if (rt::DisplayObject* p = child(front, numbered("p", i))) p->visible = false;
  }
  // The recorded frame of item 1 at the holder's position. It reaches 4 when clickHouder closes
  // the holder over the cube, which is what sets off the well below.
  const int holderFrame = thisWorld->setItemArray.get(kHolderPos).integer(1);
  // 2.
  if (holderFrame >= 4 && well->currentFrame() == 1) {
    thisWorld->setFrame(well, 2);
    // With a position given, setOtherFrame writes the state table and moves no clip. The entry is
    // thus at 3 before the cube has risen, and a player who leaves during the rise finds it so. It
    // has to follow setFrame, which could otherwise write its 2 over the 3.
    thisWorld->setOtherFrame(1, 3, kWellPos);
    Sounds::playSound("chain_rattle", 0.5);
    // The cube rises into the beam; the well opens when it is up, also in a
    // pack whose well has no cube to animate.
    auto keep = std::static_pointer_cast<rt::Clip>(well->self());
    animateChild(child(well, "cube"), 2, {{rt::Prop::Y, 187}}, opts(rt::Ease::QuadOut, 1, [this, keep] {
                   thisWorld->setFrame(keep.get(), 3);
                   beamFlicker(kid(keep.get(), "beam"));
                   thisWorld->makeOverlay("flare");
                   Sounds::playSound("cube_shine", 0.5);
                 }),
                 true);
  }
  // 3.
  if (rt::Clip* cube = kid(well, "cube")) cube->gotoAndStop(holderFrame);
  // 4.
  if (rt::Clip* beam = kid(well, "beam")) beamFlicker(beam);
}

// Starts the loops of the beam: one for the light pair and one for each part b1 to b6 that exists.
// Each loop restarts itself from the end of its own tween, so one call is enough per showing of
// the beam.
void ObjectsClass::beamFlicker(rt::Clip* beam) {
  if (!beam || !thisWorld) return;
  if (rt::DisplayObject* light = child(beam, "light")) {
    light->alpha = 0.4;
    rt::DisplayObject* light2 = child(beam, "light2");
    lightCycle(light->self(), light2 ? light2->self() : nullptr);
  }
  for (int i = 1; i <= 6; ++i)
    if (rt::DisplayObject* part = child(beam, numbered("b", i))) beamFlash(part->self());
}

// One pulse out and back with random width and strength, after which the next is drawn. Both
// lights share the time t, so they finish together though just the first carries the end step. The
// two legs return to the starting values, which keeps the pulses from drifting.
void ObjectsClass::lightCycle(const std::shared_ptr<rt::DisplayObject>& light,
                              const std::shared_ptr<rt::DisplayObject>& light2) {
  if (!thisWorld) return;
  const double t = 0.5 + r();
  tween(light.get(), t, {{rt::Prop::ScaleX, 0.2 + 0.5 * r()}, {rt::Prop::Alpha, 0.3 * r()}}, 0,
        [this, light, light2] { lightCycle(light, light2); }, 2);
  if (light2) tween(light2.get(), t, {{rt::Prop::ScaleX, 0.2 + 0.5 * r()}, {rt::Prop::Alpha, 0.2 + 0.3 * r()}}, 0, {}, 2);
}

// One flash of a beam part: it is reset to no size and full alpha, turned to a random angle
// between -70 and 70, then stretched over 0.5 to 1.5 seconds. The longer tween starts the next
// flash. The two tweens drive different properties of the same clip and so do not compete. Without
// a binnen the loop ends.
void ObjectsClass::beamFlash(const std::shared_ptr<rt::DisplayObject>& part) {
  if (!thisWorld) return;
  rt::DisplayObject* inner = child(part.get(), "binnen");
  if (!inner) return;
  inner->scaleX = inner->scaleY = 0;
  inner->alpha = 1;
  part->setRotation(140 * r() - 70);
  const double d = 0.5 + r();
  tween(inner, d / 3, {{rt::Prop::ScaleX, 2 * r() - 1}}, 0, {}, 2);
  tween(inner, d, {{rt::Prop::Y, -30 * r()}, {rt::Prop::ScaleY, 1 + r()}, {rt::Prop::Alpha, 0.5}}, 0,
        [this, part] { beamFlash(part); });
}

// On frame 1 the cube leads back to the holder. Of the other two areas topVlak is tested first, so
// it wins where both lie under the pointer.
void ObjectsClass::clickPut(rt::Clip* well, int, bool up) {
  if (!thisWorld || !well || !up) return;
  // 1.
  if (well->currentFrame() <= 1 && clickedOn(child(well, "cube"))) thisWorld->moveRoom(kHolderPos);
  // 2.
  if (clickedOn(child(well, "topVlak")))
    thisWorld->moveRoom(15);
  else if (clickedOn(child(well, "voorkant")))
    thisWorld->moveRoom(kFrescoPos);
}

// ---------------------------------------------------------------------------
// Fresco

void ObjectsClass::makeFresco(rt::Clip* fresco) {
  if (!thisWorld || !fresco) return;
  fresco->gotoAndStop(3);
  for (int i = 0; i <= 11; ++i) {
    // All the k clips start hidden; clickFresco later shows the one of the next chapter. Of the p
    // clips, those below the present chapter are hidden.
    if (rt::DisplayObject* k = child(fresco, numbered("k", i))) k->visible = false;
    if (rt::DisplayObject* p = child(fresco, numbered("p", i)); p && i < levelNum) p->visible = false;
  }
  rt::DisplayObject* white = child(fresco, "witCube");
  if (!white) {
    rt::trace("fresco: no witCube");
    return;
  }
  // Set by clickHouder when the holder closes over the cube.
  white->visible = thisWorld->worldInfoArray.get(99).num(0) != 0;
}

void ObjectsClass::updateFresco(rt::Clip*) {}

// The ending runs through the fresco's step variable. A release on witCube sets 1 and sends the
// light; lightSpark sets 2 after its last spark; the next release shows the next chapter's clip
// and sets 3; a release on that clip hands over. While step is 1 releases do nothing. The
// hand-over is tested first because witCube stays visible to the end.
void ObjectsClass::clickFresco(rt::Clip* fresco, int, bool up) {
  if (!thisWorld || !thisStage || !fresco || !up) return;
  // No screen can open while a screen fade runs: the status must not be set
  // for a hand-over that would be refused.
  if (thisStage->blackScreen()) return;
  const int n = levelNum;
  rt::DisplayObject* next = child(fresco, numbered("k", n + 1));
  // 1. The hand-over. The last chapter leaves through its own ending: its
  // fresco names no chapter after it.
  if (next && next->visible && clickedOn(next)) {
    if (n >= 10) return;
    rt::Value status = thisStage->progressArray.listAt(12);
    const double s = status.num(static_cast<std::size_t>(n));
    // Setting the status to 2 also guards against a second hand-over, as neither branch takes 2.
    // In chapter 4 with status 1, entry 4 becomes 2 and screen 2 opens for chapter 5; another
    // release then finds 2 and does nothing.
    if (s <= 1) {
      status.set(static_cast<std::size_t>(n), 2);
      thisStage->openScreen(2, n + 1);
    } else if (s >= 3) {
      // A replay opens no chapter, so no chapter opening writes the record:
      // it is written here, or a player who quits at the chapter select
      // would come back inside the finished chapter.
      status.set(static_cast<std::size_t>(n), 2);
      thisStage->saveToDisk();
      thisStage->openScreen(1);
    }
    return;
  }
  // 2.
  rt::DisplayObject* white = child(fresco, "witCube");
  if (!white || !white->visible) return;
  rt::DisplayObject* panel = child(fresco, numbered("p", n));
  if (panel && !fresco->hasVar("step") && clickedOn(white)) {
    fresco->setVar("step", 1);
    // The chapter's own k clip is hidden, but its position still serves as the target of the
    // light.
    if (rt::DisplayObject* own = child(fresco, numbered("k", n))) sendLight(fresco, own);
    tween(panel, 6, {{rt::Prop::Alpha, 0}});
    thisWorld->makeOverlay("flare");
  } else if (next && fresco->var("step").integer() == 2) {
    next->visible = true;
    if (rt::Clip* nc = next->asClip()) nc->gotoAndPlay(2);
    Sounds::playSound("rattle", 1);
    fresco->setVar("step", 3);
  }
}

void ObjectsClass::sendLight(rt::Clip* fresco, rt::DisplayObject* target) {
  const double tx = target->x, ty = target->y;
  // 1.
  if (rt::DisplayObject* beam = child(fresco, "beam")) {
    Sounds::playSound("spirit", 0.5);
    beam->visible = true;
    const double dx = tx + 28 - beam->x, dy = ty + 28 - beam->y;
    // The added 90 fits a beam that points up at rotation 0: for a target straight above, dx 0 and
    // dy -100 give an angle of -90, and so a rotation of 0.
    beam->setRotation(std::atan2(dy, dx) * 180 / std::numbers::pi + 90);
    if (rt::DisplayObject* inner = child(beam, "binnen")) {
      inner->scaleY = 0;
      inner->scaleX = 1;
      // The length is scaled as if the beam measured 100 at scale 1: a target at dx 150 and dy 200
      // lies 250 away and gives 2.5. The width flickers in an even number of legs and ends at 1
      // again.
      tween(inner, 0.5, {{rt::Prop::ScaleY, std::sqrt(dx * dx + dy * dy) / 100}});
      tween(inner, 0.1, {{rt::Prop::ScaleX, 2}}, 0, {}, 32);
    }
  }
  // 2.
  lightSpark(std::static_pointer_cast<rt::Clip>(fresco->self()), tx, ty);
}

void ObjectsClass::lightSpark(const std::shared_ptr<rt::Clip>& fresco, double tx, double ty) {
  if (!thisWorld) return;
  const int steps = fresco->var("lightStep").integer() + 1;
  fresco->setVar("lightStep", steps);
  if (steps >= 15) {
    fresco->setVar("step", 2);
    tween(child(fresco.get(), "beam"), 1, {{rt::Prop::Alpha, 0}});
    return;
  }
  rt::ClipPtr spark = R().library().createClip("lightMC");
  if (!spark) spark = rt::make<rt::Clip>();
  spark->name = "light";
  spark->mouseEnabled = false;
  spark->x = 0;
  spark->y = 114;
  spark->scaleX = spark->scaleY = 2 + 2 * r();
  spark->alpha = 1;
  fresco->addChild(spark);
  // The spark lands up to 15 to either side of the point the beam aims at, 28 in from the target's
  // corner position.
  const double ex = tx + 28 + 30 * r() - 15;
  const double ey = ty + 28 + 30 * r() - 15;
  tween(spark.get(), 0.2, {{rt::Prop::ScaleX, 1}, {rt::Prop::ScaleY, 1}, {rt::Prop::X, ex}, {rt::Prop::Y, ey}}, 0,
        [this, spark, tx, ty] {
          if (spark->parent()) spark->parent()->removeChild(spark.get());
          // tx and ty are places inside the fresco, so the fresco's offset is added for the
          // particle.
          thisWorld->createParticle(12, tx + 13 + kFrescoX, ty + 13 + kFrescoY);
        });
  after(0.2 + 0.1 * r(), [this, fresco, tx, ty] { lightSpark(fresco, tx, ty); });
}

// ---------------------------------------------------------------------------
// Intro card, background and season clips

void ObjectsClass::introBackground(rt::Clip* bg) {
  // makeIntro has already tested the clip and the world. The frame follows the chapter; the cases
  // below then make the picture agree with what the player has changed there.
  bg->gotoAndStop(levelNum);
  bg->stop();
  const rt::Value& items = thisWorld->setItemArray;
  const rt::Value& states = thisWorld->worldInfoArray;
  auto state = [&items](int pos, int item) { return items.get(static_cast<std::size_t>(pos)).num(static_cast<std::size_t>(item)); };
  switch (levelNum) {
    case 1:
    case 6:
      if (rt::DisplayObject* o = child(bg, "opening")) o->visible = states.get(25).num(2) > 1;
      break;
    case 7:
      // Both clips follow the same state: schaatser shows below 2 and schots from 5 on, so with a
      // state of 3 neither is there.
      if (rt::DisplayObject* o = child(bg, "schots")) o->visible = state(33, 1) >= 5;
      if (rt::DisplayObject* o = child(bg, "schaatser")) o->visible = state(33, 1) < 2;
      break;
    case 8:
      if (rt::DisplayObject* o = child(bg, "bandje")) o->visible = state(2, 29) < 10;
      if (rt::DisplayObject* o = child(bg, "planken")) o->visible = state(38, 1) < 6;
      break;
    case 10:
      if (rt::Clip* man = kid(bg, "man")) man->gotoAndStop(rt::Value(state(2, 11)).integer());
      break;
    default: break;
  }
}

void ObjectsClass::placeIntroText(rt::DisplayObject* holder, const std::string& code, const std::string& menu) {
  rt::DisplayObject* vlak = child(holder, "vlak1");
  if (!vlak || !thisStage) return;
  if (MenuClass* kit = thisStage->menuClass()) {
    kit->makeTxt(vlak, code, menu, true, 29);
    return;
  }
  rt::trace("intro card: no menu kit for " + code);
}

void ObjectsClass::makeIntro(rt::Clip* card) {
  if (!thisWorld || !card) return;
  // 1.
  if (rt::Clip* bg = thisWorld->itemArray[49].get()) introBackground(bg);
  // 2.
  card->gotoAndStop(10);
  card->stop();
  // 3.
  rt::DisplayObject* t1 = child(card, "tekstVlak1");
  rt::Value intro = thisWorld->worldInfoArray.listAt(1);
  // Entry 44 marks the introduction as played. On later visits the method ends here, with the
  // background and the card's frame already set but no texts, voice or delay.
  if (!t1 || intro.num(44) > 0) return;
  rt::DisplayObject* t2 = child(card, "tekstVlak2");
  // 3.1
  intro.set(44, 1);
  // 3.2
  if (rt::Clip* island = thisWorld->itemArray[2].get()) {
    // The island's own y is kept on the clip before it is moved out of view to 3000, as the timer
    // has no other source for it. Testing mode skips the wait.
    island->setVar("posY", island->y);
    if (!(thisStage && thisStage->testingMode)) {
      island->y = 3000;
      std::weak_ptr<rt::Clip> w = std::static_pointer_cast<rt::Clip>(island->self());
      after(3, [w] {
        if (auto is = w.lock()) is->y = is->var("posY").num();
      });
    }
  }
  const std::string n = std::to_string(levelNum);
  // 3.3
  placeIntroText(t1, "chapter" + n, "introPlague");
  placeIntroText(t2, "titel" + n, "intro");
  // 3.4
  after(0.6, [n] { Sounds::playSound("voice_chapter" + n, 0.5); });
  // 3.5
  for (auto [holder, delay] : {std::pair{t1, 1.0}, std::pair{t2, 2.5}}) {
    if (!holder) continue;
    // Hidden now, not by the tween, because the tween starts after a delay of 1 or 2.5 seconds.
    holder->alpha = 0;
    tween(holder, 1, {{rt::Prop::Alpha, 1}, {rt::Prop::Y, -100, true}}, delay);
  }
  // 3.6
  Sounds::playSound(levelNum % 2 == 0 ? "levelIntro2" : "levelIntro1", 0.5);
}

void ObjectsClass::clickIntro(rt::Clip*, int, bool) {}

void ObjectsClass::makeAchtergrond(rt::Clip* background) {
  if (!background) return;
  background->gotoAndStop(levelNum);
  background->stop();
}

void ObjectsClass::makeSeizoen(rt::Clip* season) {
  if (!season) return;
  if (const int f = seasonFrame(levelNum); f > 0) season->gotoAndStop(f);
  season->stop();
}

// ---------------------------------------------------------------------------
// Combination lock

namespace {

// The symbol a wheel of `length` symbols shows at value v: (-v) mod length.
int shownSymbol(int v, int length) {
  if (length <= 0) return 0;
  // Wide enough to negate INT_MIN (a record value far below the int range).
  const long long m = (-static_cast<long long>(v)) % length;
  // C++ keeps the sign of the dividend, so a negative remainder is lifted into 0 to length - 1.
  // With ten symbols, v 1 gives -1 and so 9, while v -3 gives 3.
  return static_cast<int>(m < 0 ? m + length : m);
}

// The whole wheel step nearest to a strip position, held within the int range.
int stepAt(double stripY) {
  // One symbol is 70 high: a strip at 100 is at 1.43 and snaps to step 1, one at 105 is at 1.5 and
  // snaps to 2. The limits are tested before the cast, which has no defined result outside the int
  // range.
  const double s = roundHalfUp(stripY / 70);
  if (!(s > INT_MIN)) return INT_MIN;  // NaN too
  if (s >= INT_MAX) return INT_MAX;
  return static_cast<int>(s);
}

// Shifts the inner strip by whole series so that both positions together stay above -series and at
// most 0, however far the wheel has turned. With ten symbols a series is 700: a strip at 140 gets
// -700, together -560; one at -140 gets 0.
double innerY(double stripY, int length) {
  const double series = 70.0 * length;
  return length > 0 ? -std::ceil(stripY / series) * series : 0;
}

rt::Value codeValue(const std::vector<int>& code) {
  if (code.empty()) return rt::Value();
  rt::Value v = rt::Value::list(0);
  for (int d : code) v.push(d);
  return v;
}

}  // namespace

// Turns steps into strip positions, so step 3 puts the strip at 210, and copies them into the
// lock's array. That list must exist already, which is why makeSlot sets it first. A wheel without
// a strip is passed over and its entry stays as it was.
void ObjectsClass::setWheels(rt::Clip* lock, const rt::Value& values, int lijstLength) {
  rt::Value array = lock->var("array");
  for (std::size_t t = 0; t < values.size(); ++t) {
    rt::DisplayObject* strip = child(child(lock, numbered("cijfer", static_cast<int>(t))), "lijst");
    if (!strip) continue;
    const int v = values.integer(t);
    strip->y = 70.0 * v;
    if (rt::DisplayObject* inner = child(strip, "binnen")) inner->y = innerY(strip->y, lijstLength);
    array.set(t, v);
  }
}

void ObjectsClass::makeSlot(rt::Clip* lock, int lijstLength, const std::vector<int>& code1,
                            const std::vector<int>& code2, const std::vector<int>& code3,
                            const std::vector<int>& code4) {
  if (!thisWorld || !lock) return;
  // 1.
  lock->setVar("lijstLength", lijstLength);
  const std::vector<int>* codes[] = {&code1, &code2, &code3, &code4};
  for (int k = 1; k <= 4; ++k) {
    const std::string key = numbered("goodArray", k);
    if (codes[k - 1]->empty())
      lock->clearVar(key);
    else
      lock->setVar(key, codeValue(*codes[k - 1]));
  }
  lock->setVar("array", rt::Value::list(14, 0));
  lock->clearVar("moving");
  // 2, 3.
  const auto p = static_cast<std::size_t>(thisWorld->currentPos);
  // Entry 0 of the position's row holds the wheel steps clickSlot saved there. Without such a list
  // the wheels stay as built, except in chapter 6, which falls back on the steps saved in row 23.
  rt::Value own = thisWorld->worldInfoArray.get(p).get(0);
  if (own.isList()) {
    setWheels(lock, own, lijstLength);
  } else if (levelNum == 6) {
    rt::Value shared = thisWorld->worldInfoArray.get(23).get(0);
    if (shared.isList()) setWheels(lock, shared, lijstLength);
  }
}

// A press picks up a wheel, a release snaps it to a whole step, and both end by comparing the
// shown symbols with the codes. While a released wheel is still sliding into place, the moving
// mark turns every press and release away.
void ObjectsClass::clickSlot(rt::Clip* lock, int, bool up) {
  if (!thisWorld || !lock) return;
  // 1.
  if (lock->hasVar("moving")) return;
  const int length = lock->var("lijstLength").integer();
  rt::Value array = lock->var("array");
  if (!array.isList()) {
    array = rt::Value::list(14, 0);
    lock->setVar("array", array);
  }
  rt::Value row = thisWorld->worldInfoArray.listAt(static_cast<std::size_t>(thisWorld->currentPos));
  const double mx = mouseX(), my = mouseY();
  if (up && thisWorld->dragThing) {
    // 2.
    rt::DisplayPtr strip = thisWorld->dragThing;
    const int c = stepAt(strip->y);
    const int t = strip->var("num").integer();
    const int oldY = lock->var("oldY").integer();
    const double downY = lock->var("mouseDownY").num();
    // A drag that ends on the step it began on counts as a push by one in the pointer's direction.
    // Pressed on step 2 and released at strip position 150, the wheel is still nearest 2; with the
    // pointer lower than at the press it goes to 3, y 210. An unmoved pointer leaves it at 2.
    int value = c;
    if (my > downY && oldY == c)
      value = c == INT_MAX ? c : c + 1;
    else if (my < downY && oldY == c)
      value = c == INT_MIN ? c : c - 1;
    array.set(static_cast<std::size_t>(std::max(t, 0)), value);
    lock->setVar("moving", 1);
    std::weak_ptr<rt::Clip> w = std::static_pointer_cast<rt::Clip>(lock->self());
    tween(strip.get(), 0.2, {{rt::Prop::Y, 70.0 * value}}, 0, [w] {
      if (auto l = w.lock()) l->clearVar("moving");
    });
    // Ends the drag, so a following release does not snap this wheel again.
    thisWorld->dragThing.reset();
    row.set(0, array);
  } else if (!up) {
    // 3.
    for (int t = 0; t <= 9; ++t) {
      rt::DisplayObject* wheel = child(lock, numbered("cijfer", t));
      if (!wheel || !wheel->hitTestPoint(mx, my)) continue;
      rt::DisplayObject* strip = child(wheel, "lijst");
      if (!strip) break;
      strip->setVar("num", t);
      strip->setVar("minY", 0);
      strip->setVar("lijstLength", length);
      lock->setVar("mouseDownY", my);
      // The step at the press, which the release compares with its own to tell a push from a
      // longer drag.
      lock->setVar("oldY", stepAt(strip->y));
      double ax = 0, ay = 0;
      const rt::DisplayObject* a = strip->parent();
      for (int i = 0; i < 3 && a; ++i, a = a->parent()) {
        ax += a->x;
        ay += a->y;
      }
      strip->setVar("startX", strip->x - (mx - ax));
      // The strip's position less the pointer's, with the offsets of up to three parents taken
      // off. With the strip at 140, the pointer at 300 and parents adding up to 200, it is 40;
      // adding the pointer's 100 gives 140 again, so the strip does not jump when grabbed.
      strip->setVar("startY", strip->y - (my - ay));
      thisWorld->dragThing = strip->self();
      break;
    }
  }
  // 4.
  rt::Value shown = rt::Value::list(14, 0);
  for (std::size_t i = 0; i < 14; ++i) shown.set(i, shownSymbol(array.integer(i), length));
  lock->setVar("checkArray", shown);
  for (int k = 1; k <= 4; ++k) {
    rt::Value code = lock->var(numbered("goodArray", k));
    if (!code.isList()) continue;
    int wrong = 0;
    for (std::size_t i = 0; i < code.size() && i < 14; ++i) {
      const int d = code.integer(i);
      // A 0 in a code accepts any symbol: the code 3, 0, 5 is met by 3, 7, 5.
      if (d != 0 && shown.integer(i) != d) ++wrong;
    }
    lock->setVar(numbered("wrong", k), wrong);
    // Entries 91 to 94 of the row record codes 1 to 4 as found. An entry is written while it is
    // still 0, so a higher value put there later is kept, and turning the wheels away does not
    // take it back.
    if (wrong == 0 && row.num(static_cast<std::size_t>(90 + k)) == 0) row.set(static_cast<std::size_t>(90 + k), 1);
  }
  row.set(0, array);
}

// ---------------------------------------------------------------------------
// Blinking eyes and the moving jaw

void ObjectsClass::makeOgen(rt::Clip* clip) {
  if (!clip) return;
  blinkStep(std::static_pointer_cast<rt::Clip>(clip->self()));
}

// Runs one half of a blink and plans the other: frame 2 lasts half a second, frame 1 lasts 2 to 7
// seconds. The weak pointer lets the chain end when the clip is gone; it also ends if the eyes
// stand on any other frame.
void ObjectsClass::blinkStep(const std::weak_ptr<rt::Clip>& w) {
  // 1.
  if (!thisWorld) return;
  auto clip = w.lock();
  if (!clip) return;
  // 2.
  rt::Clip* eyes = kid(child(clip.get(), "hoofd"), "ogen");
  // The eyes may sit in the head or directly in the clip; the head is tried first.
  if (!eyes) eyes = kid(clip.get(), "ogen");
  if (!eyes) return;
  // 3.
  if (eyes->currentFrame() == 2) {
    eyes->gotoAndStop(1);
    after(2 + 5 * r(), [this, w] { blinkStep(w); });
  } else if (eyes->currentFrame() == 1) {
    eyes->gotoAndStop(2);
    after(0.5, [this, w] { blinkStep(w); });
  }
}

void ObjectsClass::beweegMond(rt::Clip* clip, double tijd, bool, double pos) {
  if (!clip) return;
  jawStep(std::static_pointer_cast<rt::Clip>(clip->self()), tijd, pos, 0);
}

// Moves the jaw out and back once, then calls itself with the time used so far, until that reaches
// tijd; a tijd of 0 moves nothing. The weak pointer stops the chain when the clip is gone.
void ObjectsClass::jawStep(const std::weak_ptr<rt::Clip>& w, double tijd, double pos, double counter) {
  // 1.
  auto clip = w.lock();
  if (!clip || !thisWorld || counter >= tijd) return;
  rt::DisplayObject* jaw = child(clip.get(), "kaak");
  if (!jaw) return;
  // 2.
  const double delay = 0.1 * r();
  const double dur = 0.05 + 0.15 * r();
  counter += delay + dur;
  // 3.
  const double to = jaw->y + 0.5 * pos + 0.5 * pos * r();
  // The travel is between half of pos and all of it: 5 to 10 for a pos of 10. Two legs bring the
  // jaw back to its start, so the next step measures from the same place and the mouth does not
  // wander.
  tween(jaw, dur, {{rt::Prop::Y, to}}, delay, [this, w, tijd, pos, counter] { jawStep(w, tijd, pos, counter); }, 2);
}

}  // namespace amb
