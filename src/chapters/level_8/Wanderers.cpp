// Three creatures wander from scene to scene, one stop per click: the crow
// (its route ends by showing the bird of scenes 14 and 21), the spirit the
// ghost releases (achievement 37) and the butterfly, which needs two clicks at
// a stop (achievement 38). Each has a row of the chapter state table with a
// slot per scene: 0 never there, 1 there now, 2 gone. The ghost of scene 11 is
// the spirit's source and the way to scene 13.

#include "chapters/level_8/level_8.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

// The next stop of a route after scene `pos`; 0 at its end.
int nextStop(const std::vector<int>& route, int pos) {
  for (std::size_t i = 0; i + 1 < route.size(); ++i)
    if (route[i] == pos) return route[i + 1];
  return 0;
}

const std::vector<int> kCrowRoute = {7, 4, 3, 5};
const std::vector<int> kSpiritRoute = {4, 7, 3, 13, 5};
const std::vector<int> kButterflyRoute = {14, 3, 7, 5};

// Takes a creature off the scene for this visit: not shown, and out of this
// visit's item table so that no click finds it. Its stored state is kept.
void takeOff(Manager& world, rt::Clip* c) {
  rt::ClipPtr keep = std::static_pointer_cast<rt::Clip>(c->self());
  if (rt::Container* p = c->parent()) p->removeChild(c);
  for (rt::ClipPtr& slot : world.itemArray)
    if (slot == keep) slot.reset();
}

}  // namespace

void level_8::makeKraai(rt::Clip* it) {
  if (info(kCrowRow, 7) <= 0) setInfo(kCrowRow, 7, 1);
  if (info(kCrowRow, thisWorld->currentPos) != 1) takeOff(*thisWorld, it);
}

void level_8::makePreta(rt::Clip* it) {
  if (info(kSpiritRow, thisWorld->currentPos) != 1) takeOff(*thisWorld, it);
}

void level_8::makeVlinder(rt::Clip* it) {
  if (info(kButterflyRow, 14) <= 0) setInfo(kButterflyRow, 14, 1);
  if (info(kButterflyRow, thisWorld->currentPos) != 1) takeOff(*thisWorld, it);
}

void level_8::clickKraai(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  const int pos = thisWorld->currentPos;
  it->gotoAndStop(2);
  setInfo(kCrowRow, pos, 2);
  sound("owl", 0.5);
  if (const int next = nextStop(kCrowRoute, pos)) setInfo(kCrowRow, next, 1);
  else setInfo(kBirdRow, 0, 1);
  const double dx = (pos == 7 || pos == 5) ? -1200 : 1200;
  to(it, 11, {{rt::Prop::X, it->x + dx}, {rt::Prop::Y, it->y - 60}});
}

void level_8::clickGhost(rt::Clip* it) {
  const int frame = it->currentFrame();
  if (frame == 1) {
    it->gotoAndStop(2);
    sound("preta2", 0.5);
    talk("I have seen your past in my memories, and I can see your future. Follow my spirit.", "voice_8a");
    lockTime = 30;
  } else if (frame == 2) {
    setFrame(it, 4);
    thisWorld->makeOverlay("crack");
    sound("scary4", 0.5);
    setInfo(kSpiritRow, 4, 1);
  } else if (frame >= 4) {
    moveTo(13);
  }
  if (rt::Clip* vlak = kid(it, "vlak")) to(vlak, 0.2, {{rt::Prop::Alpha, 0.4}}, opts(rt::Ease::QuadOut, 2));
}

void level_8::clickPreta(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  const int pos = thisWorld->currentPos;
  if (pos == 5) {
    thisWorld->openAchievement(37, 340, 190);
    it->gotoAndStop(3);
    sound("scary4", 0.5);
    thisWorld->makeOverlay("crack");
    it->alpha = 1;
    to(it, 3, {{rt::Prop::Alpha, 0}, {rt::Prop::Y, it->y - 100}});
    setInfo(kSpiritRow, 5, 2);
    return;
  }
  if (const int next = nextStop(kSpiritRoute, pos)) setInfo(kSpiritRow, next, 1);
  it->gotoAndStop(2);
  it->alpha = 0;
  to(it, 0.5, {{rt::Prop::Alpha, 0.5}}, opts(rt::Ease::QuadOut, 2));
  setInfo(kSpiritRow, pos, 2);
  sound("glow2", 0.5);
}

void level_8::clickVlinder(rt::Clip* it) {
  const int frame = it->currentFrame();
  if (frame == 1) {
    // Woken, not yet gone: nothing is stored, so a later visit finds it asleep.
    it->gotoAndStop(2);
    it->alpha = 0.3;
    to(it, 0.5, {{rt::Prop::Alpha, 1}});
    sound("poing", 0.5);
  } else if (frame == 2) {
    const int pos = thisWorld->currentPos;
    it->gotoAndStop(3);
    it->setRotation(0);
    sound("wings", 0.2);
    to(it, 2,
       {{rt::Prop::Y, -20}, {rt::Prop::X, it->x + rt::random() * 200 - 100}, {rt::Prop::Rotation, rt::random() * 60}},
       opts(rt::Ease::BackIn));
    setInfo(kButterflyRow, pos, 2);
    if (const int next = nextStop(kButterflyRoute, pos)) setInfo(kButterflyRow, next, 1);
    else thisWorld->openAchievement(38, 340, 190);
  }
}

}  // namespace amb
