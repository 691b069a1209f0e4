// The insect man of close-up 31, seen from panorama 10: three sweets (honey,
// birch sap, berries) on his plate, cup and bowl; then a cloud of gnats flies
// onto him, the player swats them away, and he spits out a seed, the flower
// bulb for the bell jar (achievement 10).
//
// His frame is mirrored: shown here and recorded for item 1 of scenes 10 and
// 31. 1 no sweet, 2 one, 3 two, 6 the gnats arrive, 7 covered with gnats,
// 8 cleared, 9 the seed out, 10 the seed taken.

#include <cmath>
#include <numbers>

#include "chapters/level_3/level_3.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {

constexpr int kManRow = 10;
constexpr double kLaunchGap = 0.07;  // seconds between two incoming gnats

struct Sweet {
  const char* holder;
  int slot;
  int item;
  const char* sound;
};
constexpr Sweet kSweets[] = {{"bord", 1, level_3::kHoney, "pop2"},
                             {"beker", 2, level_3::kSap, "pop"},
                             {"bakje", 3, level_3::kBerries, "pop3"}};

double r() { return rt::random(); }

}  // namespace

void level_3::mirrorMan(rt::Clip* it, int frame) {
  setFrame(it, frame);
  thisWorld->setOtherFrame(1, frame, 10, 31);
}

void level_3::makeInsectMan(rt::Clip* it) {
  // 1. The sweets he has.
  int count = 0;
  for (const Sweet& s : kSweets) {
    rt::Clip* holder = kid(it, s.holder);
    if (!holder || info(kManRow, s.slot) < 2) continue;
    ++count;
    holder->gotoAndStop(2);
  }
  // 2. One step per set-up.
  if (it->currentFrame() == 1 && count >= 1) mirrorMan(it, 2);
  else if (it->currentFrame() == 2 && count >= 2) mirrorMan(it, 3);
  // 3. Covered with gnats he sits lower in his close-up.
  if (thisWorld->currentPos == 31 && it->currentFrame() >= 7) {
    it->y = 340;
    if (rt::Clip* two = item(2)) two->y = -250;
  }
  // 4. The flies that circle him while he waits for his sweets.
  const int f = it->currentFrame();
  if (f >= 2 && f <= 4)
    for (int i = 0; i <= 19; ++i)
      if (rt::Clip* fly = kid(it, "m" + std::to_string(i))) circleFly(keep(fly));
}

// One leg of a circling fly; the next starts when it ends. A new leg takes x
// and y over from one under way, whose completion is then dropped, so
// starting the flies again never doubles them.
void level_3::circleFly(const rt::ClipPtr& fly) {
  if (!fly->hasVar("startX")) fly->setVar("startX", fly->x);
  const double startX = fly->var("startX").num();
  double ty = fly->y + r() * 50 - 25;
  if (ty < -390) ty += 50;
  if (ty > -150) ty -= 50;
  double tx;
  rt::Container* parent = fly->parent();
  if (fly->x > startX) {
    tx = startX - 80 - r() * 20;
    if (parent) parent->setChildIndex(fly.get(), parent->numChildren() - 1);
  } else {
    tx = startX + 80 + r() * 20;
    if (parent) parent->setChildIndex(fly.get(), 0);
  }
  fly->scaleX = -fly->scaleX;
  sound("flies", 0.4);
  to(fly.get(), 0.5 + r() * 0.5, {{rt::Prop::X, tx}, {rt::Prop::Y, ty}},
     opts(rt::Ease::CubicInOut, 1, [this, fly] { circleFly(fly); }));
}

void level_3::clickInsectMan(rt::Clip* it, int selectedNum) {
  // A. Sweets and the line.
  bool done = false;
  for (const Sweet& s : kSweets) {
    rt::Clip* holder = kid(it, s.holder);
    if (it->currentFrame() <= 3 && selectedNum == s.item && clickedOn(holder)) {
      holder->gotoAndStop(2);
      setInfo(kManRow, s.slot, 2);
      useItem();
      makeInsectMan(it);
      sound(s.sound, 0.4);
      done = true;
      break;
    }
  }
  if (!done && it->currentFrame() <= 3 && clickedOn(kid(it, "hoofdVlak")) && !it->hasVar("praten")) {
    it->setVar("praten", 1);
    talk("My blood sugar level is very low today.", "voice_3b");
    sound("voice3blood", 0.4);
    objectClass->beweegMond(kid(it, "lijf", "gezicht"), 1, false, 3);
  }

  // B. The gnats come.
  auto filled = [this, it](const char* name) {
    rt::Clip* c = kid(it, name);
    return c && c->currentFrame() >= 2;
  };
  if (it->currentFrame() <= 4 && filled("bakje") && filled("beker") && filled("bord")) {
    mirrorMan(it, 6);
    if (rt::Clip* vliegen = kid(it, "vliegen"))
      for (const rt::DisplayPtr& g : vliegen->childrenSnapshot()) g->visible = false;
    gnatsArrive(it);
    lockTime = 300;
  } else if (it->currentFrame() == 6) {
    // Left during the arrival: the next click ends it.
    thisWorld->setOtherFrame(1, 7, 10, 31);
    moveTo(10);
    sound("crack_wood", 0.4);
  }

  // C. The seed.
  if (it->currentFrame() == 8) {
    thisWorld->openAchievement(10, 340, 190);
    mirrorMan(it, 9);
    if (rt::Clip* seed = kid(it, "zaadje")) {
      from(seed, 0.7, {{rt::Prop::X, -100}});
      from(seed, 0.7, {{rt::Prop::Y, 50}}, opts(rt::Ease::BounceOut));
    }
    sound("pop3", 0.4);
  } else if (it->currentFrame() == 9 && clickedOn(kid(it, "zaadje"))) {
    if (!give(kBulb)) return;
    mirrorMan(it, 10);
  }

  // D. Clearing the gnats: not stored, so every visit starts with all of them.
  rt::Clip* vliegen = kid(it, "vliegen");
  if (!vliegen) return;
  bool hit = false;
  int alive = 0;
  for (const rt::DisplayPtr& g : vliegen->childrenSnapshot()) {
    rt::Clip* gnat = g->asClip();
    if (!gnat) continue;
    if (it->currentFrame() == 7 && gnat->currentFrame() == 1 && clickedOn(gnat)) {
      gnat->gotoAndStop(2);
      to(gnat, 2, {{rt::Prop::Alpha, 0}});
      hit = true;
      if (r() < 0.5) gnatAway(it, gnat);
    }
    if (gnat->currentFrame() == 1) ++alive;
  }
  if (hit) sound("buzz", 0.1);
  if (it->currentFrame() == 7 && alive <= 1 && !it->hasVar("goto")) {
    it->setVar("goto", 1);
    mirrorMan(it, 8);
  }
}

// The gnats arrive one after the other, each aimed at a child of `vliegen`;
// the last to land moves the view back to the panorama.
void level_3::gnatsArrive(rt::Clip* it) {
  sound("buzz_long", 0.1);
  rt::Clip* vliegen = kid(it, "vliegen");
  if (!vliegen) return;
  const auto targets = vliegen->childrenSnapshot();
  const rt::ClipPtr man = keep(it);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    rt::ClipPtr target = std::dynamic_pointer_cast<rt::Clip>(targets[i]);
    if (!target) continue;
    const bool last = i + 1 == targets.size();
    if (i == 0) launchGnat(man, target, last);
    else after(kLaunchGap * static_cast<double>(i), [this, man, target, last] { launchGnat(man, target, last); });
  }
}

void level_3::launchGnat(const rt::ClipPtr& man, const rt::ClipPtr& target, bool last) {
  rt::ClipPtr gnat = rt::runtime().library().createClip("mugMC");
  if (!gnat) {
    rt::trace("mugMC not found");
    return;
  }
  const rt::DisplayObject* group = target->parent();
  const double tx = target->x + (group ? group->x : 0);
  const double ty = target->y + (group ? group->y : 0);
  gnat->x = tx;
  gnat->y = ty;
  gnat->scaleX = gnat->scaleY = 0.5 + r() * 0.5;
  double heading = r() * 40 - 20;
  if (tx < 0) heading += 180;
  gnat->setRotation(heading);
  man->addChild(gnat);
  const double t = 2 + r();
  const double startX = tx + 600 * std::cos(heading * std::numbers::pi / 180);
  from(gnat.get(), t, {{rt::Prop::Rotation, r() * 1000}});
  if (rt::Clip* inner = kid(gnat.get(), "binnen")) from(inner, 1, {{rt::Prop::Y, 50 + r() * 50}});
  from(gnat.get(), t, {{rt::Prop::X, startX}}, opts(rt::Ease::Linear, 1, [this, man, gnat, target, last] {
         if (gnat->parent()) gnat->parent()->removeChild(gnat.get());
         target->visible = true;
         if (!last) return;
         thisWorld->setOtherFrame(1, 7, 10, 31);
         moveTo(10);
         lockTime = 60;
       }));
}

// A swatted gnat that flies off upward and is gone.
void level_3::gnatAway(rt::Clip* man, rt::DisplayObject* swatted) {
  rt::ClipPtr gnat = rt::runtime().library().createClip("mugMC");
  if (!gnat) return;
  const rt::DisplayObject* group = swatted->parent();
  gnat->x = swatted->x + (group ? group->x : 0);
  gnat->y = swatted->y + (group ? group->y : 0);
  gnat->scaleX = gnat->scaleY = 0.5 + r() * 0.5;
  gnat->setRotation(r() * 40 - 20);
  man->addChild(gnat);
  if (rt::Clip* inner = kid(gnat.get(), "binnen")) to(inner, 1, {{rt::Prop::Y, 10 + r() * 10}});
  to(gnat.get(), 4 + r() * 4,
     {{rt::Prop::X, gnat->x + r() * 400 - 200}, {rt::Prop::Y, gnat->y - 1000}, {rt::Prop::Rotation, r() * 1000}},
     opts(rt::Ease::Linear, 1, [gnat] {
       if (gnat->parent()) gnat->parent()->removeChild(gnat.get());
     }));
}

}  // namespace amb
