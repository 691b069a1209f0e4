// Overlays, the thought bubble, the achievement notice and particle
// placement. For now these keep only the state the rest of the chapter
// screen relies on: the achievement is won, one bubble at most exists (and
// closes on the next setFrame, a release over it and every scene entry),
// and a placed particle is a small clip on the scene that goes away by
// itself.
#include "engine/ChapterBase.h"
#include "engine/Manager.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {

rt::Runtime& R() { return rt::runtime(); }

constexpr double kParticleLife = 0.5;

}  // namespace

void Manager::makeOverlay(const std::string&) {}

void Manager::openWolkje(double x, double y, int picture, bool mirror, double scale, double) {
  if (!wereld) return;
  if (wolkje) {
    if (wolkje->var("picture").integer() != picture) closeWolkje();
    return;
  }
  wolkje = R().library().createClip("wolkjeMC");
  if (!wolkje) wolkje = rt::make<rt::Clip>();
  wolkje->name = "wolkje";
  wolkje->x = x;
  wolkje->y = y;
  wolkje->scaleX = mirror ? -scale : scale;
  wolkje->scaleY = scale;
  wolkje->setVar("picture", picture);
  wereld->addChild(wolkje);
}

void Manager::closeWolkje() {
  if (!wolkje) return;
  if (wolkje->parent()) wolkje->parent()->removeChild(wolkje.get());
  wolkje.reset();
}

void Manager::openAchievement(int num, double, double) {
  if (main) main->winAchievement(num);
}

void Manager::createParticle(int kind, double x, double y, bool, const std::string&) {
  placeParticle(std::to_string(kind), x, y);
}

void Manager::createParticle(const std::string& symbol, double x, double y, bool, const std::string&) {
  placeParticle(symbol, x, y);
}

void Manager::placeParticle(const std::string& kind, double x, double y) {
  if (!wereld) return;
  auto particle = rt::make<rt::Clip>();
  particle->name = "particle";
  particle->mouseEnabled = false;
  particle->x = x;
  particle->y = y;
  particle->setVar("kind", kind.empty() || kind[0] < '0' || kind[0] > '9' ? -1 : std::stoi(kind));
  wereld->addChild(particle);
  R().tweens().delayedCall(particle, kParticleLife, life.guard([particle] {
    if (rt::Container* p = particle->parent()) p->removeChild(particle.get());
  }));
}

}  // namespace amb
