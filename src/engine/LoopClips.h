#pragma once
// The ambient loop clips: small editor clips placed inside scene art (flies,
// flames, a torch, sparks, a leech, a flea, a crab's leg, blood, eyes). Each
// class carries frame scripts that send its playhead on from a random frame,
// so that copies of one loop do not move in step.

#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/symbols.h"

namespace amb {

// One frame script of a loop clip: on entering `frame` the clip plays on
// from target(r), r uniform in [0, 1); `stops` makes it stop instead.
struct LoopScript {
  int frame;
  std::function<int(double r)> target;
  bool stops = false;
};

struct LoopClipClass {
  std::string name;
  std::vector<LoopScript> scripts;
};

// The eleven classes and their scripts.
const std::vector<LoopClipClass>& loopClipClasses();

// A loop clip: the clip of the class's symbol with the class's scripts. The
// scripts are in place before the symbol is bound, so the first frame's
// script runs when the clip first shows.
class LoopClip : public rt::Clip {
public:
  explicit LoopClip(const LoopClipClass& cls);
};

// Binds every loop clip class to the symbol of its name.
void installLoopClips(rt::SymbolLibrary& library);

}  // namespace amb
