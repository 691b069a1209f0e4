#pragma once
// The runtime: one object that holds the stage, the symbol library, the
// tween engine, sound, the system service, the text measurer, the random
// source and the trace sink, and runs the frame clock.
//
// Order of one tick (30 a second, fixed step):
//  1. queued input events and loader completions, one at a time;
//  2. playing timelines of clips on the stage advance and run their scripts;
//  3. tweens and timers advance by 1/30 s and fire;
//  4. frame listeners (Main.update) in the order they were added;
//  then the front end draws.
//
// The game code reaches the runtime through rt::runtime(); exactly one
// Runtime exists at a time.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/sound.h"
#include "platform/symbols.h"
#include "platform/system.h"
#include "platform/tween.h"

namespace rt {

// A seedable source of uniform numbers in [0, 1), the same sequence on every
// platform for a seed.
class Random {
public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  double next();  // [0, 1)
  // A whole number in [0, n) (0 when n <= 0).
  int below(int n);
  std::uint64_t seed() const { return seed_; }

private:
  std::uint64_t seed_ = 1, s_[4] = {};
};

// One sink for the debug lines the game writes.
class Trace {
public:
  void line(std::string text);
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view needle) const;
  void clear() { lines_.clear(); }
  bool echo = false;        // also print to stderr
  std::size_t keep = 4096;  // lines kept (oldest dropped first)

private:
  std::vector<std::string> lines_;
};

// Events of the application around the game.
enum class AppEvent : std::uint8_t { Activate, Deactivate, BackKey };

struct Services {
  std::shared_ptr<SystemService> system;         // default: FakeSystemService
  std::shared_ptr<SoundOutput> sound;            // default: RecordingSoundOutput
  std::shared_ptr<TextMeasurer> measurer;        // default: FixedTextMeasurer
  std::uint64_t seed = 1;
};

class Runtime {
public:
  static constexpr int kTicksPerSecond = 30;
  static constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

  explicit Runtime(Services s = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Stage& stage() { return *stage_; }
  std::shared_ptr<Stage> stagePtr() { return stage_; }
  SymbolLibrary& library() { return library_; }
  TweenEngine& tweens() { return tweens_; }
  // Two streams of draws. `random()` serves everything that only looks
  // alive (drifting particles, flicker, plumes, loops), much of it on clocks
  // of its own. `puzzleRandom()` serves only the draws that set what the
  // player must do (a sequence to follow, the turns to undo, whether a
  // creature shows): the decorations never shift it, so after `reseed` the
  // same presses meet the same puzzles however long the game ran before.
  Random& random() { return random_; }
  Random& puzzleRandom() { return puzzleRandom_; }
  // Both streams start over from one seed.
  void reseed(std::uint64_t seed);
  Trace& trace() { return trace_; }
  SystemService& system() { return *services_.system; }
  SoundOutput& soundOutput() { return *services_.sound; }
  SoundPlayer& sound() { return soundPlayer_; }
  TextMeasurer& measurer() { return *services_.measurer; }
  void setMeasurer(std::shared_ptr<TextMeasurer> m) { services_.measurer = std::move(m); }

  // --- The frame clock ---
  void tick();
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }
  std::uint64_t frameCount() const { return frame_; }
  double seconds() const { return static_cast<double>(frame_) * kTickSeconds; }

  using FrameListener = std::function<void()>;
  std::uint32_t addFrameListener(FrameListener fn);
  void removeFrameListener(std::uint32_t id);

  // --- Input, queued for the next tick ---
  void queuePointerMove(double sx, double sy);
  void queuePointerDown(double sx, double sy);
  void queuePointerUp(double sx, double sy);
  void queuePointerLeave();
  void queueTouchBegin(double sx, double sy);
  void queueTouchEnd(double sx, double sy);
  void queueRightClick(double sx, double sy);
  void queueAppEvent(AppEvent e);
  // Runs a step at the start of the next tick, with the input.
  void queue(std::function<void()> step);

  // --- Application events ---
  // Handlers run in order; a back-key handler that returns true consumes
  // the key. An unconsumed back key is left to the system (counted here).
  using AppHandler = std::function<bool(AppEvent)>;
  std::uint32_t addAppHandler(AppHandler fn);
  void removeAppHandler(std::uint32_t id);
  int unconsumedBackKeys() const { return unconsumedBack_; }
  // The desktop context menu: when suppressed, a right click is answered by
  // a handler that does nothing.
  void suppressContextMenu(bool on) { contextMenuSuppressed_ = on; }
  bool contextMenuSuppressed() const { return contextMenuSuppressed_; }

  // Called by every clip as it is destroyed: the timeline phase of a tick
  // skips clips that a script destroyed meanwhile.
  void noteDestroyed(const Clip* o) {
    if (advancing_) destroyedInTick_.push_back(o);
  }

  // --- Text files ---
  // Loads a text file by a path relative to the pack folders (the last
  // pack that has it wins). The result arrives on a later tick: ok with the
  // text, or not ok on an input/output error (also for absolute paths,
  // paths that climb out with "..", and web addresses, which this program
  // does not fetch).
  using TextLoaded = std::function<void(bool ok, const std::string& text)>;
  void loadText(const std::string& relPath, TextLoaded done);

private:
  void dispatchApp(AppEvent e);

  Services services_;
  std::shared_ptr<Stage> stage_;
  SymbolLibrary library_;
  TweenEngine tweens_;
  Random random_;
  Random puzzleRandom_;
  Trace trace_;
  SoundPlayer soundPlayer_;
  std::deque<std::function<void()>> queue_;
  struct Listener {
    std::uint32_t id;
    FrameListener fn;
  };
  std::vector<Listener> frameListeners_;
  struct AppListener {
    std::uint32_t id;
    AppHandler fn;
  };
  std::vector<AppListener> appHandlers_;
  std::uint32_t nextId_ = 1;
  std::uint64_t frame_ = 0;
  bool advancing_ = false;
  std::vector<const Clip*> destroyedInTick_;
  std::vector<Clip*> playingScratch_;
  int unconsumedBack_ = 0;
  bool contextMenuSuppressed_ = false;
};

// The one runtime (it must exist).
Runtime& runtime();
bool hasRuntime();

// Shortcuts used all over the game code.
inline double random() { return runtime().random().next(); }
inline double puzzleRandom() { return runtime().puzzleRandom().next(); }
inline void trace(std::string text) { runtime().trace().line(std::move(text)); }

}  // namespace rt
