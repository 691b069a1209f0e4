#pragma once
// particleMC: one self-animating particle. It holds one particle bitmap, runs
// one short motion and then removes itself: the click ring, drifting fluff,
// the white smoke where a fresco spark lands, falling hair and rising notes.
// Particles are made by Manager::createParticle, which places them on the
// chapter object of the current scene.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"

namespace amb {

class Manager;

class particleMC : public rt::Clip {
public:
  // Kinds in use: 0 fluff, 2 the click ring, 12 white smoke, 21 hair.
  particleMC(int kind, Manager& world, std::string action = "none");
  // A particle asked for by its symbol name (kind 0).
  particleMC(const std::string& symbol, Manager& world, std::string action = "none");
  ~particleMC() override;

  // Takes the particle out of its parent, once.
  void remove();

  // The symbol a kind shows ("" for a kind that has none).
  static std::string symbolFor(int kind);

  std::int32_t nummer = 0;
  std::string action;
  bool dead = false;
  double startScale = 1;
  // The particle's bitmap, null when its symbol does not exist.
  rt::DisplayObject* picture() const { return picture_.get(); }
  // The motion it chose when it reached the stage ("" before).
  const std::string& motion() const { return motion_; }

private:
  void build(const std::string& symbol, bool centred);
  void start();
  // The removal check at the start of a step; false when the particle ended.
  bool stepCheck(bool bounds, bool top);
  Manager* world() const;
  void fladder();
  void sonar();
  void fall();
  void omhoog();

  std::weak_ptr<rt::TweenTarget> world_;
  rt::DisplayPtr picture_;
  std::string motion_;
  rt::ListenerId addedListener_ = 0;
};

}  // namespace amb
