/*
 * Gives scene objects child lookup and tweens that accept null, a hit test at the mouse position,
 * and delayed callbacks tied to the owner's life. Callbacks given to opts or after pass through
 * guarded; one set directly on a TweenOptions is not wrapped here.
 */
#include "engine/SceneOwner.h"

#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

bool SceneOwner::clickedOn(const rt::DisplayObject* clip) const {
  if (!clip) {
    rt::trace("NO ITEM TO CLICK");
    return false;
  }
  return clip->hitTestPoint(mouseX(), mouseY());
}

rt::DisplayObject* SceneOwner::child(const rt::DisplayObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  const rt::Container* c = const_cast<rt::DisplayObject*>(parent)->asContainer();
  return c ? c->getChildByName(name) : nullptr;
}

rt::Clip* SceneOwner::kid(const rt::DisplayObject* parent, std::string_view name) {
  rt::DisplayObject* o = child(parent, name);
  return o ? o->asClip() : nullptr;
}

// A missing first child comes back as null, which the outer call accepts as its parent.
rt::Clip* SceneOwner::kid(const rt::DisplayObject* parent, std::string_view a, std::string_view b) {
  return kid(kid(parent, a), b);
}

rt::ClipPtr SceneOwner::keep(rt::Clip* clip) {
  return clip ? std::static_pointer_cast<rt::Clip>(clip->self()) : nullptr;
}

double SceneOwner::mouseX() const { return thisStage ? thisStage->mouseX() : rt::runtime().stage().mouseX(); }
double SceneOwner::mouseY() const { return thisStage ? thisStage->mouseY() : rt::runtime().stage().mouseY(); }

void SceneOwner::endSteps() { life.end(); }

// The lambda holds a raw this, so the life guard must come before the read of thisWorld. That test
// is made when the callback runs, so clearing thisWorld also silences callbacks already queued.
std::function<void()> SceneOwner::guarded(std::function<void()> fn) {
  return life.guard([this, fn = std::move(fn)] {
    if (thisWorld) fn();
  });
}

rt::TweenOptions SceneOwner::opts(rt::Ease e, int legs, std::function<void()> done, double delay) {
  rt::TweenOptions o;
  o.ease = e;
  o.legs = legs;
  o.delay = delay;
  // An empty done must stay unset: wrapped, it would look callable and throw when run.
  if (done) o.onComplete = guarded(std::move(done));
  return o;
}

void SceneOwner::to(rt::DisplayObject* o, double seconds, std::vector<rt::PropValue> props, rt::TweenOptions o2) {
  if (o) rt::runtime().tweens().to(o->self(), seconds, std::move(props), std::move(o2));
}

void SceneOwner::from(rt::DisplayObject* o, double seconds, std::vector<rt::PropValue> props, rt::TweenOptions o2) {
  if (o) rt::runtime().tweens().from(o->self(), seconds, std::move(props), std::move(o2));
}

void SceneOwner::after(double seconds, std::function<void()> fn) {
  rt::runtime().tweens().delayedCall(nullptr, seconds, guarded(std::move(fn)));
}

void SceneOwner::animateChild(rt::DisplayObject* c, double seconds, std::vector<rt::PropValue> props,
                              rt::TweenOptions o2, bool fromValues) {
  if (c) {
    if (fromValues) from(c, seconds, std::move(props), std::move(o2));
    else to(c, seconds, std::move(props), std::move(o2));
    return;
  }
  // Without a child no tween can finish, so the completion runs at once, ignoring the delay, and a
  // chain of steps continues. Plain to and from drop it instead.
  if (o2.onComplete) o2.onComplete();
}

}  // namespace amb
