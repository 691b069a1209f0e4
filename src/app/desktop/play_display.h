#pragma once
// The headless player's pictures and window, drawn by the desktop program's
// own stage renderer: pictures on an offscreen software renderer of the
// desktop window's size (800 by 480), or the desktop window itself, which
// shows the script as it plays at a chosen speed.

#include "app/play/display.h"

namespace app {

// Makes the player's displays: the offscreen one, or with `window` the
// desktop window.
play::DisplayFactory playerDisplays();

// The pace of a script played in the window: after each tick, how long to
// wait so that the game runs at `speed` times real speed, and whether to
// draw (at most `fps` frames a second of real time; the first frame always
// draws). After a stall of more than a quarter second (packs loading at a
// restart) the pace starts again from there instead of racing to catch up.
class PlayPacer {
public:
  explicit PlayPacer(double speed, double fps = 60);

  struct Step {
    double wait = 0;  // seconds to wait before showing the tick
    bool draw = false;
  };
  // `now`: seconds on a steady clock, as the tick has run.
  Step ticked(double now);

private:
  double tickSeconds_;  // real seconds a tick lasts at the speed
  double drawEvery_;
  bool started_ = false;
  double origin_ = 0;     // when tick 0 was due
  long long ticks_ = 0;
  double lastDraw_ = 0;
};

}  // namespace app
