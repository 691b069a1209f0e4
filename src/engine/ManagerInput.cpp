// Pointer input on the chapter screen: the press and release zones of the
// inventory and the arrows, the 400-unit slides and quick swipes, dragging
// the view with its coasting and parallax, the arrow fades, the drag
// protocol, and the frame step that interleaves them with the chapter's own.
#include <cmath>

#include "engine/ChapterBase.h"
#include "engine/Manager.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {

rt::Runtime& R() { return rt::runtime(); }

constexpr double kSlide = 400;
constexpr double kSlideSeconds = 1.2;
constexpr double kArrowFade = 0.5;
constexpr double kDragReturn = 0.8;
constexpr int kSwipeTicks = 8;
constexpr double kSwipeDistance = 20;

bool hit(const rt::DisplayObject* arrow) { return arrow && arrow->var("hit").truthy(); }
bool shown(const rt::DisplayObject* arrow) { return arrow && arrow->visible; }

}  // namespace

double Manager::panelX() const { return inventory ? inventory->x : kPanelStartX; }

// ---------------------------------------------------------------------------
// Press and release

void Manager::stageMouseDown() {
  // A mouse press stops a running slide where it is; only the slide: the
  // chapter object's own tweens and timers run on.
  if (slideTween_.active()) {
    slideTween_.kill();
    slidingWereld = false;
  }
  clickDown();
}

void Manager::stageMouseUp() { clickUp(); }

void Manager::clickDown() {
  if (!wereld || removed_) return;
  // 1. Nothing while the black layer is mostly shown.
  if (blackLayer->alpha > 0.3) return;
  const double mx = R().stage().mouseX();
  const double my = R().stage().mouseY();
  // 2. A press starts: a possible swipe, a view drag.
  mouseDown = true;
  moveSpeed = 0;
  hitX = mx;
  wereldX = offset();
  for (rt::DisplayObject* a : {pijlL, pijlR, pijlD, pijlU})
    if (a) a->setVar("hit", false);
  // 3. The inventory, or an arrow under the press.
  if (mx > panelX() - kPanelReach) {
    selectInventory(false);
  } else if (mx > kArrowRightX && my > kArrowPressTop && my < kArrowPressBottom && currentPos < 100 && shown(pijlR)) {
    pijlR->setVar("hit", true);
  } else if (mx < kArrowLeftX && my > kArrowPressTop && my < kArrowPressBottom && currentPos < 100 && shown(pijlL)) {
    pijlL->setVar("hit", true);
  } else if (my > kBackTop && mx > kBackLeft && mx < kBackRight && shown(pijlD) && pijlD->alpha >= 0.5) {
    pijlD->setVar("hit", true);
  }
  // 4. The item under the press gets the press call.
  clickItem(false);
}

void Manager::clickUp() {
  if (!wereld || removed_) return;
  // 1. Nothing while the black layer is mostly shown.
  if (blackLayer->alpha > 0.3) return;
  const double mx = R().stage().mouseX();
  const double my = R().stage().mouseY();
  // 2. A release on the thought bubble closes it.
  if (wolkje && wolkje->hitTestPoint(mx, my)) closeWolkje();
  // 3. The press ends.
  mouseDown = false;
  // 4. The release goes to a zone (inventory, back arrow, side arrows) or to the item.
  if (mx > panelX() - kPanelReach) {
    selectInventory(true);
  } else if (my > kBackTop && mx > kBackLeft && mx < kBackRight && currentPos > 1 && shown(pijlD) && hit(pijlD)) {
    moveRoom(getPrevious(), -1, true);
  } else if (mx > kArrowRightX && my > kArrowTop && my < kArrowBottom && currentPos <= kPanoramas && shown(pijlR) &&
             hit(pijlR)) {
    slideWereld(false);
  } else if (mx < kArrowLeftX && my > kArrowTop && my < kArrowBottom && currentPos <= kPanoramas && shown(pijlL) &&
             hit(pijlL)) {
    slideWereld(true);
  } else {
    if (clickedItem || dragThing) clickItem(true);
    if (wereld) createParticle(2, mx - offset(), my);
  }
  // 5. No item stays pressed.
  clickedItem.reset();
  // 6. A quick swipe slides the panorama.
  if (hitX != 0 && mouseTime < kSwipeTicks && !hit(pijlR) && !hit(pijlL)) {
    if (hitX - mx > kSwipeDistance) slideWereld(false);
    else if (hitX - mx < -kSwipeDistance) slideWereld(true);
  }
  // 7. The swipe is over.
  hitX = 0;
  mouseTime = 0;
}

void Manager::slideWereld(bool left) {
  if (!wereld) return;
  double target = offset() + (left ? kSlide : -kSlide);
  if (target <= -maxX) target = -maxX;
  else if (target >= 0) target = 0;
  slidingWereld = true;
  rt::TweenOptions o;
  o.onComplete = life.guard([this] { slidingWereld = false; });
  slideTween_ = R().tweens().to(wereld, kSlideSeconds, {{rt::Prop::X, target}}, o);
}

// ---------------------------------------------------------------------------
// The frame step

void Manager::placeDepthItems(bool rounded) {
  const double off = offset();
  for (const rt::ClipPtr& item : itemArray) {
    if (!item || !item->hasVar("diepte")) continue;
    const double x = (item->var("diepte").num() - 10) * off * 0.1 + item->var("startX").num();
    item->x = rounded ? std::floor(x) : x;
  }
}

void Manager::fadeArrow(rt::DisplayObject* arrow, double to, rt::TweenHandle& handle) {
  handle = R().tweens().to(arrow->self(), kArrowFade, {{rt::Prop::Alpha, to}});
}

void Manager::update() {
  if (!wereld || removed_) return;
  const double mx = R().stage().mouseX();
  const double my = R().stage().mouseY();
  // 1. How long the button has been held.
  if (mouseDown) ++mouseTime;
  // 2. The pointer leaving the stage counts as a release.
  const bool outside = mx >= stageWidth || my >= stageHeight || mx <= 0 || my <= 0;
  if (outside && !mouseBuiten) {
    mouseBuiten = true;
  } else if (mouseBuiten && !outside) {
    mouseBuiten = false;
    mouseDown = false;
  }
  // 3. A panorama coasts after a view drag.
  if (!mouseDown && moveSpeed > 0) {
    moveSpeed -= 0.5;
  } else if (!mouseDown && moveSpeed < 0) {
    moveSpeed += 0.5;
  } else if (hitX != 0 && std::abs(mx - hitX) > 10 && mouseDown && !dragThing && currentPos <= kPanoramas &&
             mx < 670) {
    moveSpeed = -std::floor((offset() - (wereldX + mx - hitX)) * 0.05);
  }
  // 4. Items with a depth follow the view at their own rate.
  // The depth items also follow the last step of a slide, whose end clears
  // slidingWereld before this step runs.
  if (moveSpeed != 0 || slidingWereld || offset() != placedOffset_) {
    double x = offset() + moveSpeed;
    if (x > 0) {
      x = 0;
      moveSpeed = 0;
    } else if (x < -maxX) {
      x = -maxX;
      moveSpeed = 0;
    }
    wereld->x = x;
    placeDepthItems(true);
    placedOffset_ = x;
  }
  // 5. A moving view cancels the item press.
  if (clickedItem && std::abs(moveSpeed) >= 0.5) clickedItem.reset();
  const double off = offset();
  // 6. The side arrows fade at the panorama's ends.
  if (currentPos <= kPanoramas && pijlL && pijlR) {
    if (off >= 0 && pijlL->alpha >= 1) fadeArrow(pijlL, 0, fadeL_);
    else if (off < 0 && pijlL->alpha <= 0) fadeArrow(pijlL, 1, fadeL_);
    else if (off <= -maxX && pijlR->alpha >= 1) fadeArrow(pijlR, 0, fadeR_);
    else if (off > -maxX && pijlR->alpha <= 0) fadeArrow(pijlR, 1, fadeR_);
  }
  // 7. The back arrow shows only near the view's left end at 3, 4 and 8, its right end at 5.
  if (pijlD) {
    if (currentPos == 3 || currentPos == 4 || currentPos == 8) {
      if (off <= -10 && pijlD->alpha >= 1) fadeArrow(pijlD, 0, fadeD_);
      else if (off > -10 && pijlD->alpha <= 0) fadeArrow(pijlD, 1, fadeD_);
    } else if (currentPos == 5) {
      if (off > -maxX + 10 && pijlD->alpha >= 1) fadeArrow(pijlD, 0, fadeD_);
      else if (off < -maxX + 10 && pijlD->alpha <= 0) fadeArrow(pijlD, 1, fadeD_);
    }
  }
  // 8. A dragged clip moves toward the pointer.
  dragFollow();
  // 9. The chapter's own frame step.
  {
    ChapterPtr w = wereld;
    w->update();
  }
  // 10. A drag ends once the button is up.
  dragDrop();
}

// ---------------------------------------------------------------------------
// The drag protocol

void Manager::dragFollow() {
  rt::DisplayObject* d = dragThing.get();
  if (!d || !d->hasVar("startX")) return;
  rt::DisplayObject* p1 = d->parent();
  rt::DisplayObject* p2 = p1 ? p1->parent() : nullptr;
  rt::DisplayObject* p3 = p2 ? p2->parent() : nullptr;
  if (!p1 || !p2 || !p3) return;
  const bool followX = d->hasVar("minX");
  const bool followY = d->hasVar("minY");
  const bool bound = d->hasVar("boundery");
  double tx = 0, ty = 0;
  if (followX) tx = d->var("startX").num() + R().stage().mouseX() - (p1->x + p2->x + p3->x);
  if (followY) ty = d->var("startY").num() + R().stage().mouseY() - (p1->y + p2->y + p3->y);
  if (bound) {
    if (followX) {
      if (tx < d->var("minX").num()) tx = d->var("minX").num();
      else if (d->hasVar("maxX") && tx > d->var("maxX").num()) tx = d->var("maxX").num();
    }
    if (followY) {
      if (ty < d->var("minY").num()) ty = d->var("minY").num();
      else if (d->hasVar("maxY") && ty > d->var("maxY").num()) ty = d->var("maxY").num();
    }
  }
  if (followX) {
    d->setVar("targetX", tx);
    d->x = d->x - (d->x - tx) * 0.2;
  }
  if (followY) {
    d->setVar("targetY", ty);
    d->y = d->y - (d->y - ty) * 0.2;
  }
}

void Manager::dragDrop() {
  rt::DisplayPtr d = dragThing;
  if (!d || !d->hasVar("startX") || mouseDown) return;
  if (d->hasVar("baseX")) {
    std::vector<rt::PropValue> to{{rt::Prop::X, d->var("baseX").num()}};
    if (d->hasVar("baseY")) to.push_back({rt::Prop::Y, d->var("baseY").num()});
    rt::TweenOptions o;
    o.ease = rt::Ease::BackOut;
    R().tweens().to(d, kDragReturn, std::move(to), o);
  }
  dragThing.reset();
}

}  // namespace amb
