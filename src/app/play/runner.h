#pragma once
// The runner of play scripts: it builds the game headless, executes the
// script's commands on the frame clock and checks the game's state. Every
// pointer action goes through the runtime's input queue, as the desktop
// program's input does; only `screen`, `chapter` and `goto` call the game
// directly.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/play/display.h"
#include "app/play/scene.h"
#include "app/play/script.h"

namespace play {

// Exit codes of a run.
constexpr int kPassed = 0;
constexpr int kCheckFailed = 1;
constexpr int kCannotRun = 2;

struct RunOptions {
  std::vector<std::string> assets;     // packs over the shipped one
  std::string saveDir;                 // the save folder
  std::optional<std::uint64_t> seed;   // overrides the script's seed
  bool freshSave = false;              // remove the stored record before the first start
  std::ostream* out = nullptr;         // dump, show and the summary (null: std::cout)
  std::ostream* err = nullptr;         // failures (null: std::cerr)
  // The text measurer (null: the runtime's deterministic one).
  std::shared_ptr<rt::TextMeasurer> measurer;
  bool summary = true;                 // print the summary line at the end
  // Further classes installed over the game's own (test programs).
  std::function<void(amb::ShellClasses&)> install;
  // Pictures and the window (null: this build has neither).
  DisplayFactory display;
  bool window = false;          // play in a window at `speed` times real speed
  double speed = 1;
  bool trace = false;           // the game's trace lines go to `err` as they come
  std::string screenshotAtEnd;  // a PNG of the frame the script ends on
};

class Runner {
public:
  Runner(Script script, RunOptions options);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Runs the whole script; returns the exit code.
  int run();

  // After run(): the game as the script left it (null before start).
  app::Game* game() { return game_.get(); }
  std::uint64_t ticksRun() const { return ticks_; }
  // The last failure message (empty when none).
  const std::string& failure() const { return failure_; }

  // Whether no screen fade, no pop-up slide and no scene move is under way.
  bool idle() const;

private:
  struct Stop {
    int code;
  };
  void exec(const Command& c);
  [[noreturn]] void cannotRun(const Command& c, const std::string& why);
  [[noreturn]] void checkFailed(const Command& c, const std::string& found);
  void tick();
  void ticks(int n);
  void flushTrace();
  // Writes the frame as PNG; false with the reason.
  bool screenshot(const std::string& file, std::string& why);
  void waitIdle(const Command& c);
  void startGame(const Command& c);
  void stopGame();

  // Pointer helpers (queued input, then ticks).
  void pointerTo(double x, double y);
  void pressAt(double x, double y);
  void releaseAt(double x, double y);
  void clickAt(double x, double y);
  rt::Point pointOf(const Command& c, const Target& t);
  // The object a check's target names; null with the reason when there is
  // none (off the chapter screen an item target cannot run).
  rt::DisplayObject* objectOf(const Command& c, const Target& t, std::string& why);
  rt::DisplayObject* findNamed(const Target& t, std::string& where);

  void check(const Command& c);
  std::string dumpJson() const;
  void show(const Command& c);

  std::ostream& out() const;
  std::ostream& err() const;
  std::string where(const Command& c) const;

  Script script_;
  RunOptions options_;
  std::uint64_t seed_ = 1;
  int platform_ = 0;
  bool freshDone_ = false;
  std::unique_ptr<app::Game> game_;
  std::uint64_t ticks_ = 0;
  double buildSeconds_ = 0;
  std::size_t soundMark_ = 0;
  // The links the game asked to open, over restarts, and how many of them
  // the last `expect link` saw.
  std::shared_ptr<std::vector<std::string>> links_ = std::make_shared<std::vector<std::string>>();
  std::size_t linkMark_ = 0;
  std::string failure_;
  std::string tempSaveDir_;
  SceneActions acts_;
  std::unique_ptr<Display> display_;
};

// Whether no screen fade, no pop-up slide and no scene move is under way in
// the game (true before Main exists).
bool gameIdle(app::Game& game);

// The command line of the headless player: `--play SCRIPT [--assets DIR]...
// [--save-dir DIR] [--fresh-save] [--seed N] [--trace] [--screenshot FILE]
// [--window [--speed X]]`. Returns the exit code.
// `install` adds classes over the game's own (the fixture program).
// `measurer` makes the text measurer (null, or one that gives null: the
// deterministic one). `display` makes pictures and the window (null: the
// build has neither, and `screenshot` and `--window` cannot run).
int runPlayer(const std::vector<std::string>& args, std::function<void(amb::ShellClasses&)> install = {},
              std::function<std::shared_ptr<rt::TextMeasurer>()> measurer = {}, DisplayFactory display = {});

}  // namespace play
