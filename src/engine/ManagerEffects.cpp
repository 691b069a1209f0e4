// Overlays, the thought bubble, the achievement notice and particle
// placement: one overlay, one bubble and one notice at a time.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ChapterBase.h"
#include "engine/Manager.h"
#include "engine/particleMC.h"
#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace amb {

namespace {

rt::Runtime& R() { return rt::runtime(); }

struct OverlayKind {
  const char* name;
  const char* symbol;
  double seconds;
};

// Scanned in order by overlayKind, whose fallback is entry 0, so the flare has to stay first.
// "hail" reuses the flash picture with a shorter fade, 0.3 seconds against 0.5.
constexpr OverlayKind kOverlays[] = {
    {"flare", "flareMC", 4}, {"crack", "crackMC", 4},       {"flash", "flashMC", 0.5},
    {"flashBlack", "flashBlackMC", 0.5}, {"hail", "flashMC", 0.3},
};

const OverlayKind& overlayKind(const std::string& name) {
  for (const OverlayKind& k : kOverlays)
    if (name == k.name) return k;
  return kOverlays[0];  // any other name is a flare
}

// Only detaches the object from its parent. The caller still holds its own pointer and must reset
// it afterwards.
void takeOff(const rt::DisplayPtr& o) {
  if (o && o->parent()) o->parent()->removeChild(o.get());
}

}  // namespace

// ---------------------------------------------------------------------------
// Overlay

void Manager::makeOverlay(const std::string& name) {
  // A request made while an overlay is still fading is dropped, not queued; overLay is set below
  // and cleared again when the fade completes.
  if (overLay || !main) return;
  const OverlayKind& kind = overlayKind(name);
  rt::DisplayPtr pic = R().library().create(kind.symbol);
  if (!pic) {
    rt::trace(std::string(kind.symbol) + "  overlay picture not found");
    return;
  }
  pic->name = "overLay";
  pic->mouseEnabled = false;
  // The picture is stretched to 730 by 500 whatever its own size: one 365 wide gets scaleX 2. A
  // zero width or height keeps its scale, which avoids a division by zero.
  const double w = pic->width(), h = pic->height();
  if (w > 0) pic->scaleX = 730 / w;
  if (h > 0) pic->scaleY = 500 / h;
  pic->x = 0;
  pic->y = 0;
  pic->alpha = 1;
  // Directly beneath the inventory panel: over the scene and the arrows.
  const int below = inventory ? getChildIndex(inventory.get()) : -1;
  // Inserting at the panel's own index pushes the panel one place up. Without a panel the picture
  // goes under the black layer, so a scene fade still covers it, and with neither it goes on top.
  if (below >= 0)
    addChildAt(pic, below);
  else
    addChildAt(pic, blackLayer ? std::max(0, getChildIndex(blackLayer.get())) : numChildren());
  overLay = pic;
  rt::TweenOptions o;
  // The callback holds the picture weakly and compares it with overLay, so a late completion
  // cannot take off a different overlay.
  o.onComplete = life.guard([this, w = std::weak_ptr<rt::TweenTarget>(pic)] {
    auto shown = w.lock();
    if (!shown || overLay.get() != shown.get()) return;
    takeOff(overLay);
    overLay.reset();
  });
  R().tweens().to(pic, kind.seconds, {{rt::Prop::Alpha, 0}}, o);
}

// ---------------------------------------------------------------------------
// Thought bubble

void Manager::openWolkje(double px, double py, int picture, bool mirror, double scale, double place) {
  if (!wereld || !main) return;
  // Asking for the same picture leaves the bubble alone. Asking for another only starts the close,
  // so the caller has to ask again once wolkje is empty to get the new one.
  if (wolkje) {
    // The picture asked for when it opened (a picture past the art's last
    // frame shows that last frame, and is still the same picture).
    if (wolkje->var("picture").integer() != picture) closeWolkje();
    return;
  }
  Sounds::playSound("ballon", 0.2);
  rt::ClipPtr bubble = R().library().createClip("wolkjeMC");
  if (!bubble) bubble = rt::make<rt::Clip>();
  bubble->name = "wolkje";
  bubble->stop();
  // The position is in the chapter object's coordinates, because the bubble becomes its child and
  // scrolls with the view.
  bubble->x = px;
  bubble->y = py;
  bubble->scaleX = mirror ? -scale : scale;
  bubble->scaleY = scale;
  bubble->setVar("picture", picture);
  wereld->addChild(bubble);
  wolkje = bubble;

  auto part = [&](const char* n) { return bubble->getChildByName(n); };
  rt::DisplayObject* plaatje = part("plaatje");
  if (rt::Clip* pc = plaatje ? plaatje->asClip() : nullptr) pc->gotoAndStop(picture);
  // The dots trail from the origin to the cloud: with place at -18, stip2 sits at -3.6, stip3 at
  // -9 and the rest at -18.
  if (rt::DisplayObject* s = part("stip2")) s->y = place / 5;
  if (rt::DisplayObject* s = part("stip3")) s->y = place / 2;
  for (const char* n : {"stip4", "wolk", "plaatje"})
    if (rt::DisplayObject* s = part(n)) s->y = place;
  for (const char* n : {"stip1", "stip2", "stip3", "stip4", "wolk"}) {
    if (rt::DisplayObject* s = part(n)) {
      // The art's own scale is kept in "ss" before being zeroed, since grow needs it as its
      // target. One value serves both axes, so these parts are expected to have equal x and y
      // scales.
      s->setVar("ss", s->scaleX);
      s->scaleX = 0;
      s->scaleY = 0;
    }
  }
  if (plaatje) plaatje->alpha = 0;

  auto grow = [](rt::DisplayObject* s, double secs, double delay, bool horizontal, bool vertical) {
    if (!s) return;
    const double ss = s->var("ss").num();
    std::vector<rt::PropValue> props;
    if (horizontal) props.push_back({rt::Prop::ScaleX, ss});
    if (vertical) props.push_back({rt::Prop::ScaleY, ss});
    rt::TweenOptions o;
    o.delay = delay;
    R().tweens().to(s->self(), secs, std::move(props), o);
  };
  grow(part("stip1"), 0.3, 0, true, true);
  grow(part("stip2"), 0.3, 0.2, true, true);
  grow(part("stip3"), 0.3, 0.4, true, true);
  grow(part("stip4"), 0.3, 0.6, true, true);
  // The cloud gets two tweens from the same start: its height is full after 0.3 seconds, its width
  // only after 0.8, at 1.5 seconds in all.
  grow(part("wolk"), 0.3, 0.7, false, true);
  grow(part("wolk"), 0.8, 0.7, true, false);
  if (plaatje) {
    rt::TweenOptions o;
    o.delay = 1;
    R().tweens().to(plaatje->self(), 0.6, {{rt::Prop::Alpha, 1}}, o);
  }
}

void Manager::closeWolkje() {
  // wolkje stays set until the last dot has shrunk, so the "closing" mark is what keeps a second
  // call, such as another release on the bubble, from restarting the sound and tweens.
  if (!wolkje || wolkje->hasVar("closing")) return;
  rt::ClipPtr bubble = wolkje;
  bubble->setVar("closing", 1);
  Sounds::playSound("pop3", 0.2);
  auto shrink = [](rt::DisplayObject* s, double secs, double delay, std::vector<rt::PropValue> props,
                   std::function<void()> done = {}) {
    if (!s) {
      // A part missing from the art still has its completion run after the same total time, so a
      // bubble without stip1 is taken off too.
      if (done) R().tweens().delayedCall(nullptr, delay + secs, std::move(done));
      return;
    }
    rt::TweenOptions o;
    o.delay = delay;
    o.onComplete = std::move(done);
    R().tweens().to(s->self(), secs, std::move(props), o);
  };
  auto part = [&](const char* n) { return bubble->getChildByName(n); };
  // Closing runs opposite to opening, picture first and first dot last. The delays matter: stip1
  // ends at 1.4 seconds, after the others (stip2 at 1.1), so removing the bubble there cuts no
  // shrink short.
  shrink(part("plaatje"), 0.5, 0, {{rt::Prop::Alpha, 0}});
  shrink(part("wolk"), 0.5, 0.2, {{rt::Prop::ScaleX, 0}});
  shrink(part("wolk"), 0.3, 0.4, {{rt::Prop::ScaleY, 0}});
  shrink(part("stip4"), 0.3, 0.6, {{rt::Prop::ScaleX, 0}, {rt::Prop::ScaleY, 0}});
  shrink(part("stip3"), 0.3, 0.7, {{rt::Prop::ScaleX, 0}, {rt::Prop::ScaleY, 0}});
  shrink(part("stip2"), 0.3, 0.8, {{rt::Prop::ScaleX, 0}, {rt::Prop::ScaleY, 0}});
  // When the first dot is gone the bubble is taken off: this bubble only,
  // never one opened after this close began.
  shrink(part("stip1"), 0.3, 1.1, {{rt::Prop::ScaleX, 0}, {rt::Prop::ScaleY, 0}},
         life.guard([this, w = std::weak_ptr<rt::Clip>(bubble)] {
           rt::ClipPtr closed = w.lock();
           if (!closed) return;
           if (closed->parent()) closed->parent()->removeChild(closed.get());
           if (wolkje == closed) wolkje.reset();
         }));
}

// ---------------------------------------------------------------------------
// Achievement notice

void Manager::openAchievement(int num, double, double) {
  // The win is reported to main before the check for a shown notice, so an achievement won during
  // another's notice still counts but gets no sound or notice of its own.
  if (!main) return;
  // 1. Only an achievement won now shows a notice.
  if (!main->winAchievement(num)) return;
  // 2. One notice at a time.
  if (lijstje) return;
  // 3. Its sound.
  Sounds::playSound("twinkle", 0.5);
  // 4. The notice, placed by the achievement.
  rt::ClipPtr notice = R().library().createClip("lijstjeMC");
  if (!notice) notice = rt::make<rt::Clip>();
  notice->name = "lijstje";
  notice->mouseEnabled = false;
  notice->mouseChildren = false;
  const bool central = num == 0 || num == 39;
  notice->x = central ? 340 : 580;
  notice->y = central ? 190 : 180;
  notice->scaleX = notice->scaleY = 1.2;
  // 5. Its picture fades in.
  if (rt::Clip* binnen = notice->child<rt::Clip>("binnen")) {
    // Frames count from 1 and achievements from 0, so achievement 39 shows frame 40.
    binnen->gotoAndStop(num + 1);
    R().tweens().from(binnen->self(), 2, {{rt::Prop::Alpha, 0}});
  }
  // 6. On top of everything of the chapter screen, the black layer too.
  addChild(notice);
  notice->play();
  lijstje = notice;
  // 7. It fades out after 3 seconds.
  rt::TweenOptions o;
  // With the 2-second fade after this delay, lijstje stays taken for 5 seconds, and wins in that
  // time show nothing.
  o.delay = 3;
  o.onComplete = life.guard([this, w = std::weak_ptr<rt::TweenTarget>(notice)] {
    auto shown = w.lock();
    if (!shown || lijstje.get() != shown.get()) return;
    takeOff(lijstje);
    lijstje.reset();
  });
  R().tweens().to(notice, 2, {{rt::Prop::Alpha, 0}}, o);
}

// ---------------------------------------------------------------------------
// Particles

void Manager::createParticle(int kind, double px, double py, bool, const std::string& action) {
  if (!wereld) return;
  auto particle = rt::make<particleMC>(kind, *this, action);
  // An x of -1 means no position was given: the particle keeps the one it was built with, and y is
  // ignored as well. Coordinates are the chapter object's, so clickUp subtracts the scroll offset
  // first: a release at 500 with the view at -370 gives x 870.
  if (px != -1) {
    particle->x = px;
    particle->y = py;
  }
  wereld->addChild(particle);
}

void Manager::createParticle(const std::string& symbol, double px, double py, bool, const std::string& action) {
  if (!wereld) return;
  auto particle = rt::make<particleMC>(symbol, *this, action);
  // Same rule as in the overload by kind: y counts only when x is given.
  if (px != -1) {
    particle->x = px;
    particle->y = py;
  }
  wereld->addChild(particle);
}

}  // namespace amb
