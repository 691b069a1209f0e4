#pragma once
// The writer of recorded sessions: the desktop program's `--record FILE`
// hands it the raw input it queues into the runtime and tells it of every
// tick; it writes a play script of raw input commands with `ticks` between
// them, after a `seed` line, that `ambrelle --play FILE` replays to the same
// state.
//
// Hooking it into a front end:
//
//   play::ScriptRecorder rec(file, seed, platform);   // seed: the runtime's
//   ...each input event, as it is queued into the runtime:
//   rec.pointerMove(x, y); runtime.queuePointerMove(x, y);
//   rec.pointerDown(x, y); runtime.queuePointerDown(x, y);
//   rec.pointerUp(x, y);   runtime.queuePointerUp(x, y);
//   rec.pointerLeave();    runtime.queuePointerLeave();
//   rec.focus(false);      runtime.queueAppEvent(rt::AppEvent::Deactivate);
//   ...after every tick:
//   runtime.tick(); rec.ticked(game);
//   ...when the session ends (before Main goes):
//   rec.finish(game);
//
// The script starts where the player's `start` ends: the first tick after
// which the game has left the preloader and is idle. Input before that (the
// press on the preloader's continue button) is what `start` does itself and
// is not written. The session's end adds checks of the state it reached.

#include <cstdint>
#include <ostream>
#include <string>

#include "app/game.h"

namespace play {

class ScriptRecorder {
public:
  ScriptRecorder(std::ostream& out, std::uint64_t seed, int platform = 0);

  void pointerMove(double x, double y) { event("move", x, y); }
  void pointerDown(double x, double y) { event("down", x, y); }
  void pointerUp(double x, double y) { event("up", x, y); }
  // The pointer left the window (the stage).
  void pointerLeave() { word("leave"); }
  void focus(bool gained) { word(gained ? "focus gained" : "focus lost"); }
  void backKey() { word("key back"); }

  // After every tick of the runtime.
  void ticked(app::Game& game);
  // The ticks left since the last input and the checks of the final state.
  void finish(app::Game& game);

  bool started() const { return started_; }

private:
  void event(const char* what, double x, double y);
  void word(const char* text);
  void flushTicks();

  std::ostream& out_;
  bool started_ = false;
  bool finished_ = false;
  std::uint64_t pending_ = 0;
};

// Shortest text of a number that reads back to the same double.
std::string numberText(double v);

}  // namespace play
