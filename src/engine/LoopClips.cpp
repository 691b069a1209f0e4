/*
 * Gives each ambient loop its random jumps from one table: installLoopClips binds every row to a
 * factory, and the LoopClip it makes turns the row's scripts into frame scripts.
 */
#include "engine/LoopClips.h"

#include <cmath>

#include "platform/runtime.h"

namespace amb {

namespace {

int ceilOf(double v) { return static_cast<int>(std::ceil(v)); }
// Halves go up, so 2.5 becomes 3.
int roundOf(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

const std::vector<LoopClipClass>& loopClipClasses() {
  // Each formula stretches r over a range of frames. For vlooi_207 an r of 0.5 sends frame 1 to 25
  // + 50 = 75 and frame 107 to 25 + 110 = 135.
  static const std::vector<LoopClipClass> classes = {
      {"beweeg_vliegje_622", {{1, [](double r) { return ceilOf(10 * r); }}}},
      {"bloed_straal_275", {{1, [](double r) { return ceilOf(6 * r); }}}},
      {"crab_pootje_773", {{1, [](double r) { return roundOf(4 * r); }}}},
      {"moving_bloedzuiger_416", {{1, [](double r) { return roundOf(100 * r); }}}},
      {"oogjesasas_kopie_1642", {{1, nullptr, true}, {10, [](double r) { return roundOf(200 * r); }}}},
      {"uhagsd_1235", {{1, [](double r) { return ceilOf(5 * r); }}}},
      {"vlam_fakkel_1487", {{16, [](double r) { return ceilOf(10 * r); }}}},
      {"vlammwen_1405", {{24, [](double r) { return ceilOf(6 * r); }}}},
      {"vlieg_dood_dier_702", {{1, [](double r) { return roundOf(5 * r); }}}},
      {"vlooi_207", {{1, [](double r) { return roundOf(50 * r) + 50; }},
                     {107, [](double r) { return roundOf(50 * r) + 110; }}}},
      {"vonkje2_341", {{1, [](double r) { return ceilOf(20 * r); }}}},
  };
  return classes;
}

LoopClip::LoopClip(const LoopClipClass& cls) {
  name = cls.name;
  for (const LoopScript& s : cls.scripts) {
    // Tested before target is used, because a stopping script may have a null target, and calling
    // an empty function throws.
    if (s.stops) {
      addFrameScript(s.frame, [](rt::Clip& c) { c.stop(); });
    } else {
      // A target equal to the frame being entered is a goto to the frame
      // already shown, which runs no script: the loop plays on from there.
      addFrameScript(s.frame, [target = s.target](rt::Clip& c) { c.gotoAndPlay(target(rt::random())); });
    }
  }
  if (auto sym = rt::runtime().library().clip(cls.name)) bindSymbol(sym);
}

void installLoopClips(rt::SymbolLibrary& library) {
  for (const LoopClipClass& cls : loopClipClasses()) {
    // The pointer stays valid for later calls of the factory, since the table is a static constant
    // vector whose elements do not move.
    const LoopClipClass* c = &cls;
    library.bindClass(cls.name, [c] { return rt::make<LoopClip>(*c); });
  }
}

}  // namespace amb
