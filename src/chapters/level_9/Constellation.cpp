// The constellation dials (scene 48): three dials push the stars of a
// constellation out of their drawn places; with every dial on its solution
// the stars fall back and the next of five constellations follows. After
// the fifth, frame 10 shows a picture the dials move freely.

#include <cmath>
#include <string>

#include "chapters/level_9/level_9.h"
#include "engine/Manager.h"

namespace amb {

namespace {
constexpr int kStarPos = 48, kLastConstellation = 5, kFreeFrame = 10, kStars = 29;
constexpr double kDialStartRot[] = {40, -40, 40};
const char* const kDials[] = {"pijl1", "pijl2", "pijl3"};
}  // namespace

bool level_9::starDialSet(double offset) { return std::floor(offset / 16 + 0.5) == 0; }

void level_9::makeConstellation(rt::Clip* it) {
  for (int i = 0; i < 3; ++i) {
    rt::Clip* d = kid(it, kDials[i]);
    if (!d) continue;
    const double stored = info(kStarRow, i + 1);
    d->setRotation(stored != 0 ? stored : kDialStartRot[i]);
  }
  const int frame = it->currentFrame();
  if (frame >= 1 && frame <= kLastConstellation) {
    const auto& m = kMargins[static_cast<std::size_t>(frame - 1)];
    it->setVar("margeX", m[0]);
    it->setVar("margeY", m[1]);
    it->setVar("margeG", m[2]);
  }
  for (int z = 1; z <= kStars; ++z)
    if (rt::DisplayObject* p = SceneOwner::child(it, "p" + std::to_string(z))) {
      p->setVar("startX", p->x);
      p->setVar("startY", p->y);
    }
  for (int i = 0; i < 4; ++i) updateConstellation(it, true);
}

void level_9::updateConstellation(rt::Clip* it, bool now) {
  if (!now && !draaiThing) return;
  double r[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (rt::Clip* d = kid(it, kDials[i])) r[i] = d->rotation();
  if (it->currentFrame() >= kFreeFrame) {
    if (rt::DisplayObject* pic = SceneOwner::child(it, "plaatje")) {
      pic->x = 150 + 3 * r[0];
      pic->y = -3 * r[1];
      pic->setRotation(r[2]);
    }
    return;
  }
  if (!it->hasVar("margeX")) return;
  const double mx = it->var("margeX").num(), my = it->var("margeY").num(), mg = it->var("margeG").num();
  for (int z = 1; z <= kStars; ++z) {
    rt::DisplayObject* p = SceneOwner::child(it, "p" + std::to_string(z));
    if (!p || !p->hasVar("startX")) continue;
    p->x = p->var("startX").num() + (r[0] - mx) * (1 - std::abs(240 - p->y) / 200);
    p->y = p->var("startY").num() + (r[1] + my) * (1 - std::abs(360 - p->x) / 200);
    if (z % 2 == 0) p->x += r[2] - mg;
    else p->y += r[2] - mg;
  }
}

void level_9::clickConstellation(const rt::ClipPtr& it, bool up) {
  if (!live()) return;
  if (it->hasVar("win") && it->var("win").truthy()) {
    // One step per solution: the delayed call and a click in the meantime
    // both come here, and only the first moves on.
    it->setVar("win", 0);
    const int frame = it->currentFrame();
    record(1, frame >= kLastConstellation ? kFreeFrame : frame + 1, kStarPos);
    moveTo(kStarPos);
  }
  if (!up) {
    for (int i = 0; i < 3; ++i) {
      rt::Clip* d = kid(it.get(), kDials[i]);
      if (d && clickedOn(d)) {
        d->setVar("num", i + 1);
        startTurn(d->self(), 350, 240);
        return;
      }
    }
    return;
  }
  if (!draaiThing) return;
  sound("wood", 0.2);
  double r[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (rt::Clip* d = kid(it.get(), kDials[i])) {
      r[i] = d->rotation();
      setInfo(kStarRow, i + 1, r[i]);
    }
  draaiThing.reset();
  if (!it->hasVar("margeX") || it->currentFrame() > kLastConstellation) return;
  const bool solved = starDialSet(r[0] - it->var("margeX").num()) && starDialSet(r[1] + it->var("margeY").num()) &&
                      starDialSet(r[2] - it->var("margeG").num());
  if (!solved) return;
  it->setVar("win", 1);
  thisWorld->makeOverlay("flare");
  sound("event_complete", 0.5);
  after(2.5, [this, it] { clickConstellation(it, true); });
}

}  // namespace amb
