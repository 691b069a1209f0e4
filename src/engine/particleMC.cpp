/*
 * Shows one picture as a short-lived particle that animates itself and then leaves its parent.
 * Construction builds the picture and waits for the stage event, which starts one motion chosen by
 * action first and kind second. The motions hand their steps to the tween engine, and completion
 * callbacks either begin another leg or remove the particle. Those callbacks hold weak pointers,
 * so a pending tween's callback does nothing once the particle is gone.
 */
#include "engine/particleMC.h"

#include <cmath>

#include "engine/Manager.h"
#include "platform/runtime.h"
#include "platform/tween.h"

namespace amb {

namespace {

rt::TweenEngine& T() { return rt::runtime().tweens(); }
double r() { return rt::random(); }
double roundHalfUp(double v) { return std::floor(v + 0.5); }

}  // namespace

// A kind outside these cases yields an empty name, which build reports by number and leaves
// without a picture.
std::string particleMC::symbolFor(int kind) {
  switch (kind) {
    case 0: return "particlePluisje";
    case 2: return "particleWhiteCircle";
    case 12: return "particleWhiteSmoke";
    case 21: return "particleHaar";
    default: return "";
  }
}

particleMC::particleMC(int kind, Manager& w, std::string act) : nummer(kind), action(std::move(act)) {
  world_ = w.weak_from_this();
  build(symbolFor(kind), kind == 2 || kind == 12);
}

particleMC::particleMC(const std::string& symbol, Manager& w, std::string act) : nummer(0), action(std::move(act)) {
  world_ = w.weak_from_this();
  build(symbol, false);
}

particleMC::~particleMC() = default;

// Without a picture this returns before the stage listener is registered, so such a particle never
// starts a motion.
void particleMC::build(const std::string& symbol, bool centred) {
  name = "particle";
  setVar("kind", nummer);
  mouseEnabled = false;
  mouseChildren = false;
  if (action.empty()) action = "none";
  const rt::BitmapSymbol* bm = symbol.empty() ? nullptr : rt::runtime().library().bitmap(symbol);
  rt::DisplayPtr pic = bm ? rt::runtime().library().create(symbol) : nullptr;
  if (!pic) {
    rt::trace((symbol.empty() ? std::to_string(nummer) : symbol) + "  particle class not found");
    return;
  }
  pic->mouseEnabled = false;
  const double w = bm->width, h = bm->height;
  // The ring and the smoke are centred on the origin; the others hang with
  // their bottom-right corner on it.
  pic->x = centred ? -w / 2 : -w;
  pic->y = centred ? -h / 2 : -h;
  picture_ = pic;
  addChild(pic);
  addedListener_ = on(rt::EventType::AddedToStage, [this](rt::Event&) {
    off(addedListener_);
    addedListener_ = 0;
    start();
  });
}

Manager* particleMC::world() const { return static_cast<Manager*>(world_.lock().get()); }

// The flag is set before detaching, so a second call does nothing. Detaching may drop the last
// reference, so callers should touch no members afterwards.
void particleMC::remove() {
  if (dead) return;
  dead = true;
  if (rt::Container* p = parent()) p->removeChild(this);
}

// A non-empty motion_ means a motion was already chosen, so tweens are not started twice.
void particleMC::start() {
  if (!motion_.empty()) return;
  if (action == "omhoog") {
    motion_ = "omhoog";
    omhoog();
  } else if (nummer == 2 || nummer == 12) {
    motion_ = "sonar";
    sonar();
  } else if (nummer == 21) {
    motion_ = "fall";
    fall();
  } else {
    motion_ = "fladder";
    fladder();
  }
}

// A false result means the particle is dead or was just removed, and the caller must return at
// once.
bool particleMC::stepCheck(bool bounds, bool top) {
  if (dead) return false;
  Manager* w = world();
  if (!w || w->gameEnded || !w->onStage()) {
    remove();
    return false;
  }
  if (!bounds) return true;
  const double px = w->placeX, py = w->placeY;
  // The 800 by 480 view is shifted by the world's offset: with placeX at -100, x may run from 100
  // to 900.
  const bool outside = alpha <= 0 || x < 0 - px || x > 800 - px || y > 480 - py || (top && y < 0 - py);
  if (outside) {
    remove();
    return false;
  }
  return true;
}

void particleMC::fladder() {
  if (!stepCheck(true, true)) return;
  // Whole seconds: a random 0.27 gives 2.7, rounded to 3, so the leg lasts 7.
  const double t = 4 + roundHalfUp(10 * r());
  const double tx = x + 200 * r() - 100;
  const double ty = y + 200 * r() - 100;
  double rot = rotation() + 360 * r();
  if (rot > 360) rot -= 360;
  rt::TweenOptions o;
  o.ease = rt::Ease::Linear;
  auto self = std::static_pointer_cast<particleMC>(shared_from_this());
  o.onComplete = [w = std::weak_ptr<particleMC>(self)] {
    if (auto p = w.lock()) p->fladder();
  };
  // Each leg takes 0.2 off alpha, so the repeating flight ends by fading out if it does not leave
  // the view first.
  T().to(self, t,
         {{rt::Prop::X, tx}, {rt::Prop::Y, ty}, {rt::Prop::Alpha, alpha - 0.2}, {rt::Prop::Rotation, rot}}, o);
}

void particleMC::sonar() {
  if (dead) return;
  // Growth starts from nothing toward 0.8 of startScale, which is read here and so must be set
  // before the particle joins the stage.
  scaleX = scaleY = 0;
  rt::TweenOptions o;
  auto self = std::static_pointer_cast<particleMC>(shared_from_this());
  o.onComplete = [w = std::weak_ptr<particleMC>(self)] {
    if (auto p = w.lock()) p->remove();
  };
  T().to(self, 0.5,
         {{rt::Prop::ScaleX, 0.8 * startScale}, {rt::Prop::ScaleY, 0.8 * startScale}, {rt::Prop::Alpha, 0}}, o);
}

void particleMC::fall() {
  // The top edge is not checked, so a particle may start above the view and fall in.
  if (!stepCheck(true, false)) return;
  setRotation(360 * r());
  scaleX = scaleY = 1;
  const double t = 1 + r();
  const double tx = x + 100 * r() - 50;
  const double rot = 360 * r();
  auto self = std::static_pointer_cast<particleMC>(shared_from_this());
  T().to(self, t, {{rt::Prop::X, tx}, {rt::Prop::Rotation, rot}});
  rt::TweenOptions o;
  // BackIn pulls slightly upward before the drop; sideways drift runs in its own tween of equal
  // length.
  o.ease = rt::Ease::BackIn;
  o.onComplete = [w = std::weak_ptr<particleMC>(self)] {
    if (auto p = w.lock()) p->remove();
  };
  T().to(self, t, {{rt::Prop::Y, 500}}, o);
}

void particleMC::omhoog() {
  if (!stepCheck(false, false)) return;
  alpha = 0;
  auto self = std::static_pointer_cast<particleMC>(shared_from_this());
  T().to(self, 1, {{rt::Prop::Alpha, 1}});
  rt::TweenOptions o;
  o.onComplete = [w = std::weak_ptr<particleMC>(self)] {
    if (auto p = w.lock()) p->remove();
  };
  // Only this eight-second rise removes the particle; the one-second fade-in beside it has no
  // completion.
  T().to(self, 8, {{rt::Prop::Y, -300}, {rt::Prop::X, x + 300 * r() - 150}}, o);
}

}  // namespace amb
