/*
 * Plays a script against a headless game and turns the outcome into an exit code. runPlayer()
 * reads the arguments and the script, and Runner::run() hands the commands one by one to exec(),
 * which acts through the pointer helpers and the scene functions or passes on to check(). Errors
 * leave through cannotRun() and checkFailed(), which throw Stop up to run(). The Game is replaced
 * at each start, while the save folder, the seed, the platform code and the list of links stay
 * with the Runner.
 */
#include "app/play/runner.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/play/describe.h"
#include "app/play/scene.h"
#include "app/play/targets.h"
#include "platform/storage.h"
#include "shell/SavedRecord.h"

namespace play {

namespace {

// Waits are limited in game ticks and not in wall time, so a slow machine does not change a
// verdict.
constexpr int kIdleLimitTicks = 10 * rt::Runtime::kTicksPerSecond;

std::string fmt(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// The stored record's files in a save folder, of every platform code.
void removeStoredRecord(const std::string& dir) {
  // The error-code form of remove() does not throw, and a file that is not there is an ordinary
  // case.
  std::error_code ec;
  for (const char* f : {"saveGame.sav", "saveGame.sav.bak", "Ambrelle", "Ambrelle.bak"})
    std::filesystem::remove(std::filesystem::path(dir) / f, ec);
}

// The headless system service: it records every link the game asks it to
// open (refused ones too), for `expect link`.
class LinkRecorder : public rt::FakeSystemService {
public:
  explicit LinkRecorder(std::shared_ptr<std::vector<std::string>> links) : links_(std::move(links)) {}
  bool openUrl(const std::string& url) override {
    links_->push_back(url);
    return rt::FakeSystemService::openUrl(url);
  }

private:
  // Shared with the Runner, because each start makes a new service while the list of links goes
  // on.
  std::shared_ptr<std::vector<std::string>> links_;
};

std::string jsonText(const rt::Value& v) {
  nlohmann::json j = v;
  return j.dump();
}

}  // namespace

Runner::Runner(Script script, RunOptions options) : script_(std::move(script)), options_(std::move(options)) {
  // The scene functions drive the pointer through these callbacks. They capture `this`, so the
  // Runner must stay at the address where it was built.
  acts_.press = [this](double x, double y) { pressAt(x, y); };
  acts_.release = [this](double x, double y) { releaseAt(x, y); };
  acts_.move = [this](double x, double y) { pointerTo(x, y); };
  acts_.tick = [this] { tick(); };
}

Runner::~Runner() {
  // The game goes first, so that it is no longer there to use the folder when the folder is
  // removed.
  game_.reset();
  if (!tempSaveDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempSaveDir_, ec);
  }
}

std::ostream& Runner::out() const { return options_.out ? *options_.out : std::cout; }
std::ostream& Runner::err() const { return options_.err ? *options_.err : std::cerr; }
std::string Runner::where(const Command& c) const {
  // A command that carries no file name of its own is placed in the script itself.
  return (c.file.empty() ? script_.name : c.file) + ":" + std::to_string(c.line);
}

// Ends the run because a command could not be carried out, as opposed to a check that gave another
// result. It throws and does not return, so callers use a pointer right after testing it here,
// with no else branch.
void Runner::cannotRun(const Command& c, const std::string& why) {
  failure_ = where(c) + ": cannot run '" + c.source + "': " + why;
  err() << failure_ << "\n";
  throw Stop{kCannotRun};
}

// Ends the run because the game was not in the expected state. Like cannotRun() it throws, which
// is why code after a failed check needs no return.
void Runner::checkFailed(const Command& c, const std::string& found) {
  failure_ = where(c) + ": " + c.source + ": " + found;
  err() << failure_ << "\n";
  throw Stop{kCheckFailed};
}

// The ticks the Runner makes go through here, which keeps the tick count, the trace and the window
// in step with the game.
void Runner::tick() {
  game_->runtime().tick();
  ++ticks_;
  flushTrace();
  // A display made just for a screenshot is not told of ticks; the window option decides.
  if (options_.window && display_) display_->ticked(game_->runtime());
}

void Runner::flushTrace() {
  if (!options_.trace || !game_) return;
  rt::Trace& t = game_->runtime().trace();
  for (const std::string& line : t.lines()) err() << "trace: " << line << "\n";
  // Cleared after printing, so that the next flush does not print the same lines again.
  t.clear();
}

bool Runner::screenshot(const std::string& file, std::string& why) {
  // The display is made at the first picture and kept for later ones. With a window, run() has
  // already made it, and pictures are drawn by that same display.
  if (!display_) {
    if (!options_.display) {
      why = "this program draws no pictures (it was built without the desktop front end)";
      return false;
    }
    DisplayRequest req;
    req.title = script_.name;
    display_ = options_.display(req, why);
    if (!display_) return false;
  }
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  // A bare file name has an empty parent, for which there is no folder to make.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return display_->screenshot(game_->runtime(), file, why);
}

void Runner::ticks(int n) {
  for (int i = 0; i < n; ++i) tick();
}

// Tells whether a fade, a pop-up's tween or a scene move is under way; a game without Main counts
// as idle. The recorder uses the same test to begin its script, so a recorded `start` and a
// replayed one end on the same condition. Changing it shifts the point from which recorded ticks
// count.
bool gameIdle(app::Game& game) {
  if (!game.hasMain()) return true;
  amb::Main& m = game.main();
  if (m.blackScreen()) return false;
  if (m.runningMenu() && game.runtime().tweens().isTweening(m.runningMenu())) return false;
  return !sceneBusy(game);
}

bool Runner::idle() const { return !game_ || gameIdle(*game_); }

void Runner::waitIdle(const Command& c) {
  for (int i = 0; i < kIdleLimitTicks; ++i) {
    // The test comes before the tick, so a game that is already idle is not moved on by a tick.
    // Scripts that count ticks depend on that.
    if (idle()) return;
    tick();
  }
  // The last tick of the loop may have ended the move, so the state is tested once more before
  // failing.
  if (idle()) return;
  // Main exists here, because idle() is true without a game or without Main. The cases below
  // follow the order of the tests in gameIdle(), so the message names the first thing that blocks.
  amb::Main& m = game_->main();
  std::string what = m.blackScreen()   ? "a screen fade"
                     : m.runningMenu() && game_->runtime().tweens().isTweening(m.runningMenu())
                         ? "a pop-up slide"
                         : "a scene move";
  checkFailed(c, "the game was not idle after 10 s (" + what + " still under way)");
}

// ---------------------------------------------------------------------------
// Start and stop

void Runner::startGame(const Command& c) {
  app::GameOptions go;
  go.assets = options_.assets;
  go.platform = platform_;
  go.seed = seed_;
  go.measurer = options_.measurer;
  go.install = options_.install;
  go.system = std::make_shared<LinkRecorder>(links_);
  // A temporary folder made by an earlier start is used again, so the record written before a
  // `restart` is there to be read after it.
  if (options_.saveDir.empty() && tempSaveDir_.empty()) {
    // Without a save folder the run gets a folder of its own, removed at
    // the end: a script never plays on the player's own record by accident.
    std::string tmpl = (std::filesystem::temp_directory_path() / "ambrelle-play-XXXXXX").string();
    // mkdtemp() replaces the X characters in place, so it needs a writable buffer ending in a zero
    // byte.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) cannotRun(c, "no temporary save folder could be made");
    tempSaveDir_ = buf.data();
  }
  go.saveDir = options_.saveDir.empty() ? tempSaveDir_ : options_.saveDir;
  // The record is removed at the first start alone; a later `restart` has to find what the script
  // saved in between.
  if (options_.freshSave && !freshDone_) removeStoredRecord(go.saveDir);
  freshDone_ = true;
  rt::makeFolders(go.saveDir);

  std::string error;
  // Just the building of the game is timed, summed over the starts, so that run() can take it out
  // of the tick rate.
  auto b0 = std::chrono::steady_clock::now();
  game_ = app::Game::create(go, error);
  buildSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - b0).count();
  if (!game_) cannotRun(c, "the game cannot be built: " + error);
  // The new Game begins with an empty list of sounds, so the mark returns to 0. linkMark_ stays,
  // because links_ carries on across starts.
  soundMark_ = 0;
  game_->startMain();
  amb::Main& m = game_->main();

  // The preloader: wait until its continue button has faded in, then press
  // it as a player would.
  rt::Clip* pre = m.preloader();
  rt::DisplayObject* cont = pre ? pre->getChildByName("continueButton") : nullptr;
  if (!cont) cannotRun(c, "the preloader has no continue button");
  // The button fades in by alpha, and the press waits until it is fully opaque.
  for (int i = 0; i < kIdleLimitTicks && cont->alpha < 1; ++i) tick();
  if (cont->alpha < 1) checkFailed(c, "the preloader's continue button did not show within 10 s");
  // The click goes to a point where the button really receives the pointer, so a covered button
  // stops the run instead of being pressed through.
  auto p = reachablePoint(game_->runtime().stage(), *cont, {});
  if (!p) cannotRun(c, "no point of the continue button receives the pointer");
  clickAt(p->x, p->y);
  for (int i = 0; i < kIdleLimitTicks && !m.gameLoaded(); ++i) tick();
  if (!m.gameLoaded()) checkFailed(c, "the game did not start within 10 s of the continue button");
  // Loading may end in a fade or another move, so the start is over once the game is idle as well.
  // The script's next command counts from there.
  waitIdle(c);
}

void Runner::stopGame() {
  if (!game_) return;
  // Main is dropped without its pending write, then the whole Game goes with its runtime. A
  // `restart` therefore loads the packs again and keeps just what is in the save folder and in the
  // Runner.
  game_->stopMain();
  game_.reset();
}

// ---------------------------------------------------------------------------
// Pointer

void Runner::pointerTo(double x, double y) { game_->runtime().queuePointerMove(x, y); }

// Queues the move before the press, so that the pointer is already at the point when the press is
// handled, and then ticks once to let the runtime take the queue. From platform code 5 up a touch
// goes along with the press.
void Runner::pressAt(double x, double y) {
  rt::Runtime& r = game_->runtime();
  r.queuePointerMove(x, y);
  r.queuePointerDown(x, y);
  if (platform_ >= 5) r.queueTouchBegin(x, y);
  tick();
}

void Runner::releaseAt(double x, double y) {
  rt::Runtime& r = game_->runtime();
  r.queuePointerMove(x, y);
  r.queuePointerUp(x, y);
  if (platform_ >= 5) r.queueTouchEnd(x, y);
  tick();
}

void Runner::clickAt(double x, double y) {
  // Press and release each make a tick of their own, so a click takes two ticks and the game sees
  // the button held in between.
  pressAt(x, y);
  releaseAt(x, y);
}

rt::DisplayObject* Runner::findNamed(const Target& t, std::string& whereFound) {
  amb::Main& m = game_->main();
  struct Root {
    rt::DisplayObject* obj;
    const char* name;
  };
  // The order settles equal names: a part of the running pop-up is found before one of the screen,
  // and the host is searched last.
  std::vector<Root> roots;
  if (m.runningMenu()) roots.push_back({m.runningMenu(), "the pop-up"});
  if (m.runningLevel()) roots.push_back({m.runningLevel(), "the screen"});
  roots.push_back({&m.root(), "the host"});
  for (const Root& r : roots) {
    rt::DisplayObject* o = findPath(*r.obj, t.path);
    if (o) {
      whereFound = r.name;
      return o;
    }
  }
  return nullptr;
}

// Finds a target without asking whether it can be clicked. A missing object gives null with the
// reason in `why`, and the caller decides what that means: `expect hidden` passes on it, while
// `expect frame` fails. A scene target that cannot be looked up at all stops the run here.
rt::DisplayObject* Runner::objectOf(const Command& c, const Target& t, std::string& why) {
  if (t.kind == Target::Kind::Named) {
    std::string found;
    rt::DisplayObject* o = findNamed(t, found);
    if (!o) why = "nothing named '" + t.text.substr(1) + "' in the pop-up, the screen or the host";
    return o;
  }
  rt::DisplayObject* o = nullptr;
  if (sceneObject(*game_, t, o, why) == kCannotRun) cannotRun(c, why);
  return o;
}

// Finds where to put the pointer for a target, and stops the run when there is no such point.
// Unlike objectOf() it needs a spot that receives the pointer, so a part that exists but is
// covered is refused.
rt::Point Runner::pointOf(const Command& c, const Target& t) {
  rt::Stage& stage = game_->runtime().stage();
  if (t.kind == Target::Kind::Named) {
    std::string found;
    rt::DisplayObject* o = findNamed(t, found);
    if (!o) cannotRun(c, "nothing named '" + t.text.substr(1) + "' in the pop-up, the screen or the host");
    auto p = reachablePoint(stage, *o, {});
    if (!p) cannotRun(c, "no point of '" + t.text + "' in " + found + " receives the pointer (covered, hidden or off the stage)");
    return *p;
  }
  std::string why;
  // The callbacks go along, so looking for a point in the scene may itself use the pointer and
  // tick the game.
  auto p = scenePointScrolling(*game_, t, acts_, why);
  if (!p) cannotRun(c, why);
  return *p;
}

// ---------------------------------------------------------------------------
// Commands

void Runner::exec(const Command& c) {
  // Acting commands, checks and `show` begin on an idle game, so a script need not wait out fades
  // and slides itself. Other commands run at once, on the tick the script has reached. Before the
  // first start there is no game, which counts as idle, and no tick is made.
  if (acts(c.op) || isCheck(c.op) || c.op == Op::Show) waitIdle(c);
  // Null until `start` has run. The cases below that use r or game_ without a test need a started
  // game.
  rt::Runtime* r = game_ ? &game_->runtime() : nullptr;
  switch (c.op) {
    case Op::Seed:
      // Before the first start it is the run's seed (which --seed replaces);
      // later it reseeds the running game's random sources from here on.
      if (game_) game_->runtime().reseed(static_cast<std::uint64_t>(c.n[0]));
      else if (!options_.seed) seed_ = static_cast<std::uint64_t>(c.n[0]);
      return;
    case Op::Platform:
      // Main gets the new code at the next start, but the pointer commands read platform_ straight
      // away to decide about touches.
      platform_ = static_cast<int>(c.n[0]);
      return;
    case Op::Start:
      startGame(c);
      return;
    case Op::Restart:
      stopGame();
      startGame(c);
      return;
    case Op::Screen:
      // Without a second argument the screen is opened with -1.
      game_->main().openScreen(static_cast<int>(c.n[0]), c.hasArg ? static_cast<int>(c.n[1]) : -1);
      return;
    case Op::Chapter:
      // A chapter is screen 2 with the chapter number as its argument.
      game_->main().openScreen(2, static_cast<int>(c.n[0]));
      return;
    case Op::Goto: {
      std::string why;
      if (!gotoScene(*game_, static_cast<int>(c.n[0]), why)) cannotRun(c, why);
      return;
    }
    case Op::Wait:
      // Seconds are rounded to whole ticks, so a wait of less than half a tick makes none.
      ticks(static_cast<int>(std::lround(c.n[0] * rt::Runtime::kTicksPerSecond)));
      return;
    case Op::Ticks:
      ticks(static_cast<int>(c.n[0]));
      return;
    case Op::Idle:
      waitIdle(c);
      return;
    case Op::Click: {
      rt::Point p = pointOf(c, c.target);
      clickAt(p.x, p.y);
      return;
    }
    case Op::Press: {
      rt::Point p = pointOf(c, c.target);
      pressAt(p.x, p.y);
      return;
    }
    case Op::Release: {
      // The point is looked up afresh, since the tick of the press may have moved the target or
      // what covers it.
      rt::Point p = pointOf(c, c.target);
      releaseAt(p.x, p.y);
      return;
    }
    case Op::Tap:
      clickAt(c.n[0], c.n[1]);
      return;
    case Op::KeyBack:
      r->queueAppEvent(rt::AppEvent::BackKey);
      tick();
      return;
    case Op::Focus:
      r->queueAppEvent(c.word == "lost" ? rt::AppEvent::Deactivate : rt::AppEvent::Activate);
      tick();
      return;
    case Op::Move:
      // The raw pointer commands queue input and make no tick. The script's own `ticks` lines
      // decide when the runtime takes it, which is how the recorder writes a session, and several
      // inputs can share one tick.
      r->queuePointerMove(c.n[0], c.n[1]);
      return;
    case Op::Down:
      r->queuePointerMove(c.n[0], c.n[1]);
      r->queuePointerDown(c.n[0], c.n[1]);
      if (platform_ >= 5) r->queueTouchBegin(c.n[0], c.n[1]);
      return;
    case Op::Up:
      r->queuePointerMove(c.n[0], c.n[1]);
      r->queuePointerUp(c.n[0], c.n[1]);
      if (platform_ >= 5) r->queueTouchEnd(c.n[0], c.n[1]);
      return;
    case Op::Leave:
      r->queuePointerLeave();
      return;
    case Op::Use:
    case Op::Select:
    case Op::DragTo:
    case Op::DragBy:
    case Op::Turn:
    case Op::TurnTo:
    case Op::Arrow:
    case Op::Swipe:
    case Op::Scroll: {
      SceneActions acts = acts_;
      // This lookup is bound to the current command, so that its errors name the right line. It
      // goes into a local copy because it refers to `c`, which does not outlive the command.
      acts.pointOf = [this, &c](const Target& t) { return pointOf(c, t); };
      std::string why;
      int code = sceneAction(*game_, c, acts, why);
      // The scene functions return a code and do not throw, so their result is turned into a stop
      // here; other codes let the script go on.
      if (code == kCannotRun) cannotRun(c, why);
      if (code == kCheckFailed) checkFailed(c, why);
      return;
    }
    case Op::Dump:
      out() << dumpJson() << "\n";
      return;
    case Op::Show:
      show(c);
      return;
    case Op::Screenshot: {
      std::string why;
      if (!screenshot(c.word, why)) cannotRun(c, why);
      return;
    }
    // Ops not named above are taken as checks, and check() in turn hands those it does not know to
    // sceneCheck().
    default:
      check(c);
      return;
  }
}

void Runner::check(const Command& c) {
  amb::Main& m = game_->main();
  auto want = [&](std::size_t i) { return static_cast<int>(c.n[i]); };
  switch (c.op) {
    case Op::ExpectScreen:
      if (m.screenNum() != want(0)) checkFailed(c, "found screen " + std::to_string(m.screenNum()));
      return;
    case Op::ExpectPopup: {
      int n = game_->runningPopupNumber();
      // Kept apart from the number, because -1 stands both for no pop-up and for one outside the
      // table. `expect popup none` must fail on the second.
      bool any = m.runningMenu() != nullptr;
      if (c.none) {
        if (any) checkFailed(c, n >= 0 ? "found pop-up " + std::to_string(n) : "found a pop-up");
      } else if (!any) {
        checkFailed(c, "found no pop-up");
      } else if (n != want(0)) {
        checkFailed(c, "found pop-up " + std::to_string(n));
      }
      return;
    }
    case Op::ExpectTalking: {
      rt::Clip* bar = m.runningTalking();
      // A bar that is closing counts as no line, even though it is still there.
      bool shown = bar && !m.talkingClosing();
      std::string words = shown ? m.talkingWords() : "";
      std::string txt;
      if (shown) {
        if (auto* tf = bar->child<rt::TextField>("txt")) txt = tf->text();
      }
      if (c.none) {
        if (shown) checkFailed(c, "found \"" + words + "\"");
      } else if (!shown) {
        checkFailed(c, "found no line in the talking bar");
      } else if (words != c.word && txt != c.word) {
        checkFailed(c, "found \"" + words + "\"" + (txt != words ? " (shown as \"" + txt + "\")" : ""));
      }
      return;
    }
    case Op::ExpectSound: {
      const auto& played = game_->soundsPlayed();
      // A sound may have been played under its name or under the name with "MC" added, and the
      // script can use the short one for both.
      const std::string want1 = c.word, want2 = c.word + "MC";
      for (std::size_t i = soundMark_; i < played.size(); ++i) {
        if (played[i] == want1 || played[i] == want2) {
          // The mark goes to the end of the list and not just past the match. With the mark at 2,
          // five sounds played and a match at index 3, the next check starts at 5, so the sound at
          // index 4 is passed over.
          soundMark_ = played.size();
          return;
        }
      }
      std::string list;
      for (std::size_t i = soundMark_; i < played.size(); ++i) {
        std::string s = played[i];
        // The suffix is cut so that the message lists names as a script would write them:
        // "clickMC" is shown as "click".
        if (s.size() > 2 && s.ends_with("MC")) s.resize(s.size() - 2);
        list += (list.empty() ? "" : ", ") + s;
      }
      // This throws, so control does not run on into the next case.
      checkFailed(c, list.empty() ? "no sound was played since the previous sound check"
                                  : "played since the previous sound check: " + list);
    }
    case Op::ExpectFrame: {
      std::string why;
      rt::DisplayObject* o = objectOf(c, c.target, why);
      if (!o) checkFailed(c, why);
      auto* clip = dynamic_cast<rt::Clip*>(o);
      // An object without frames is a mistake in the script and not a wrong state of the game,
      // hence the other verdict.
      if (!clip) cannotRun(c, "'" + c.target.text + "' is not a clip: it has no frames");
      if (clip->currentFrame() != want(0)) checkFailed(c, "found frame " + std::to_string(clip->currentFrame()));
      return;
    }
    case Op::ExpectShown:
    case Op::ExpectHidden: {
      // A part that does not exist is not shown.
      std::string why;
      rt::DisplayObject* o = objectOf(c, c.target, why);
      // isShown() writes `why` just when the object is hidden. When there is no object, `why`
      // still holds the reason from objectOf(), and the message below uses whichever applies.
      const bool shown = o && isShown(*o, &why);
      if (c.op == Op::ExpectShown && !shown) checkFailed(c, o ? "found it hidden: " + why : why);
      if (c.op == Op::ExpectHidden && shown) checkFailed(c, "found it shown");
      return;
    }
    case Op::ExpectRotation: {
      std::string why;
      rt::DisplayObject* o = objectOf(c, c.target, why);
      if (!o) checkFailed(c, why);
      // remainder() folds the difference into -180 to 180, so full turns do not matter. With 350
      // expected and -10 found, the difference of -360 becomes 0 and passes; half a degree either
      // way is allowed.
      if (std::abs(std::remainder(o->rotation() - c.n[0], 360.0)) > 0.5)
        checkFailed(c, "found rotation " + fmt(o->rotation()));
      return;
    }
    case Op::ExpectProgress:
    case Op::ExpectSetting: {
      const rt::Value v = (c.op == Op::ExpectProgress ? m.progressArray : m.settingArray).get(static_cast<std::size_t>(want(0)));
      if (!(v == c.value)) checkFailed(c, "found " + jsonText(v));
      return;
    }
    case Op::ExpectLink: {
      const std::vector<std::string>& links = *links_;
      for (std::size_t i = linkMark_; i < links.size(); ++i) {
        // The start of the address is enough for a match, so a script can leave out a changing
        // tail. The mark then moves past the whole list, as it does for sounds.
        if (links[i].starts_with(c.word)) {
          linkMark_ = links.size();
          return;
        }
      }
      std::string list;
      for (std::size_t i = linkMark_; i < links.size(); ++i) list += (list.empty() ? "" : ", ") + links[i];
      checkFailed(c, list.empty() ? "no link was opened since the previous link check"
                                  : "opened since the previous link check: " + list);
    }
    case Op::ExpectAchievement: {
      // The list test comes first, so a record whose entry 11 is not a list counts as not won.
      bool won = m.progressArray.get(11).isList() && m.progressArray.get(11).get(want(0)).truthy();
      if (!won) checkFailed(c, "achievement " + std::to_string(want(0)) + " is not won");
      return;
    }
    case Op::ExpectAchievements: {
      int count = 0;
      const rt::Value flags = m.progressArray.get(11);
      // Counted over the same 50 flags as the recorder's closing check, so that the two numbers
      // agree.
      for (std::size_t i = 0; i < 50; ++i) count += flags.isList() && flags.get(i).truthy() ? 1 : 0;
      if (count != want(0)) checkFailed(c, "found " + std::to_string(count) + " won");
      return;
    }
    case Op::ExpectStatus: {
      const rt::Value status = m.progressArray.get(12);
      // A record without a status list reads as status 0.
      double v = status.isList() ? status.num(static_cast<std::size_t>(want(0))) : 0;
      if (v != c.n[1]) checkFailed(c, "found status " + fmt(v));
      return;
    }
    case Op::ExpectSaved: {
      const amb::RecordStore* store = m.store();
      if (!store) checkFailed(c, "the game has no store");
      // The file is read back from disk and decoded, so this checks what a later start would find.
      // A change in memory that has not been written yet makes it fail.
      auto bytes = rt::readFile(store->path());
      if (!bytes) checkFailed(c, "nothing is stored at " + store->path());
      amb::DecodedRecord d = amb::decodeRecord(*bytes);
      if (d.status != amb::DecodedRecord::Status::Ok) checkFailed(c, "the stored record is unreadable");
      const std::pair<const char*, std::pair<const rt::Value*, const rt::Value*>> parts[] = {
          {"levelsArray", {&d.record.levelsArray, &m.levelsArray}},
          {"extraArray", {&d.record.extraArray, &m.extraArray}},
          {"inventArray", {&d.record.inventArray, &m.inventArray}},
          {"progressArray", {&d.record.progressArray, &m.progressArray}},
          {"settingArray", {&d.record.settingArray, &m.settingArray}},
      };
      // The parts are compared in the order listed, and the message names the first that differs.
      for (const auto& [name, pair] : parts) {
        if (!(*pair.first == *pair.second)) checkFailed(c, std::string("the stored ") + name + " differs from the one in memory");
      }
      return;
    }
    default: {
      std::string found;
      // The scene's own checks report through a code like its actions; any code but these two is a
      // pass.
      int code = sceneCheck(*game_, c, found);
      if (code == kCannotRun) cannotRun(c, found);
      if (code == kCheckFailed) checkFailed(c, found);
      return;
    }
  }
}

std::string Runner::dumpJson() const {
  nlohmann::json j;
  // Before a start there is nothing to describe, and the dump is an empty object.
  if (!game_ || !game_->hasMain()) return "{}";
  amb::Main& m = game_->main();
  j["tick"] = game_->runtime().frameCount();
  j["screen"] = m.screenNum();
  int pop = game_->runningPopupNumber();
  // Null means no pop-up, while -1 means one that runs but has no number in the table.
  j["popup"] = m.runningMenu() ? nlohmann::json(pop) : nlohmann::json(nullptr);
  if (m.runningTalking() && !m.talkingClosing()) j["talking"] = m.talkingWords();
  else j["talking"] = nullptr;
  j["idle"] = idle();
  if (m.runningMenu()) j["popupParts"] = partsJson(*m.runningMenu());
  // sceneDump() adds its keys to `j`. It has to come before the next test, which looks for "scene"
  // to tell whether the screen's parts are still to be listed.
  sceneDump(*game_, j);
  // Off the chapter screen, the screen's named parts.
  if (!j.contains("scene") && m.runningLevel()) j["screenParts"] = partsJson(*m.runningLevel());
  return j.dump(1);
}

void Runner::show(const Command&) { out() << sceneShow(*game_); }

// ---------------------------------------------------------------------------

int Runner::run() {
  // The seed is 1 unless one is given in the options, and a `seed` command before the first start
  // can replace just that default.
  seed_ = options_.seed.value_or(1);
  auto t0 = std::chrono::steady_clock::now();
  int code = kPassed;
  if (options_.window) {
    // The window opens before the game starts, so that the whole run shows.
    std::string why = "this program has no window (it was built without the desktop front end)";
    DisplayRequest req;
    req.window = true;
    req.speed = options_.speed;
    req.title = script_.name;
    // The text set above stays when there is no factory; a factory that fails gives its own
    // reason.
    if (options_.display) display_ = options_.display(req, why);
    if (!display_) {
      failure_ = script_.name + ": cannot play in a window: " + why;
      err() << failure_ << "\n";
      return kCannotRun;
    }
  }
  // Kept outside the loop, so that the handler below can still name the command that was running.
  const Command* last = nullptr;
  try {
    for (const Command& c : script_.commands) {
      last = &c;
      exec(c);
    }
  } catch (const Stop& s) {
    // The message was printed where Stop was thrown, so just the code is taken over.
    code = s.code;
  } catch (const std::exception& e) {
    // The game never raises by design; if it does, the run stops there.
    code = kCheckFailed;
    failure_ = (last ? where(*last) + ": " + last->source : script_.name) + ": the game raised an error: " + e.what();
    err() << failure_ << "\n";
  }
  // Prints what was traced after the last tick, for example by a command that made no tick before
  // it failed.
  flushTrace();
  if (!options_.screenshotAtEnd.empty() && game_) {
    // The picture of where the script ended, passed or not.
    std::string why;
    if (!screenshot(options_.screenshotAtEnd, why)) {
      err() << script_.name << ": the screenshot at the end cannot be taken: " << why << "\n";
      // A missing picture turns a passed run into one that could not run, but a failed check keeps
      // its own code.
      if (code == kPassed) code = kCannotRun;
    }
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (options_.summary) {
    const char* verdict = code == kPassed ? "passed" : code == kCheckFailed ? "FAILED" : "could not run";
    std::string measurer = game_ ? std::string(game_->runtime().measurer().describe()) : "none";
    // The rate leaves out building the game (loading the packs).
    const double playing = wall - buildSeconds_;
    // A run that ended before it played anything may leave no time to divide by, and its rate is
    // given as 0.
    double rate = playing > 0 ? static_cast<double>(ticks_) / playing : 0;
    // Times are rounded by scaling: a wall time of 1.23456 s becomes 1235 thousandths and is
    // printed as 1.235.
    out() << "play: " << script_.name << ": " << verdict << "; " << script_.commands.size() << " commands, " << ticks_
          << " ticks (" << fmt(std::round(static_cast<double>(ticks_) / rt::Runtime::kTicksPerSecond * 10) / 10)
          << " s of game time) in " << fmt(std::round(wall * 1000) / 1000) << " s ("
          << fmt(std::round(buildSeconds_ * 1000) / 1000) << " s loading the packs), "
          << static_cast<long long>(rate) << " ticks/s; text measurer: " << measurer << "\n";
  }
  return code;
}

// ---------------------------------------------------------------------------
// Command line

int runPlayer(const std::vector<std::string>& args, std::function<void(amb::ShellClasses&)> install,
              std::function<std::shared_ptr<rt::TextMeasurer>()> measurer, DisplayFactory display) {
  RunOptions o;
  o.install = std::move(install);
  o.display = std::move(display);
  bool speedGiven = false;
  std::string scriptPath;
  auto usage = [](const std::string& why) {
    std::cerr << "ambrelle: " << why
              << "\nusage: ambrelle --play SCRIPT [--assets DIR]... [--save-dir DIR] [--fresh-save] [--seed N] [--trace]"
                 " [--screenshot FILE] [--window [--speed X]]\n";
    return kCannotRun;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value and moves the loop index past it. It returns
    // false at the end of the list. The value is taken as it stands, even if it looks like an
    // option.
    auto value = [&](std::string& outValue) {
      if (i + 1 >= args.size()) return false;
      outValue = args[++i];
      return true;
    };
    std::string v;
    if (a == "--play") {
      if (!value(scriptPath)) return usage("--play needs a script file");
    } else if (a == "--assets") {
      if (!value(v)) return usage("--assets needs a folder");
      o.assets.push_back(v);
    } else if (a == "--save-dir") {
      if (!value(o.saveDir)) return usage("--save-dir needs a folder");
    } else if (a == "--fresh-save") {
      o.freshSave = true;
    } else if (a == "--seed") {
      if (!value(v)) return usage("--seed needs a number");
      char* end = nullptr;
      unsigned long long s = std::strtoull(v.c_str(), &end, 10);
      // strtoull() by itself accepts an empty text and a minus sign, which it wraps to a huge
      // number, and it stops quietly at "12x". The three tests refuse these.
      if (v.empty() || *end || v.front() == '-') return usage("--seed needs a whole number, not '" + v + "'");
      o.seed = s;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotAtEnd) || o.screenshotAtEnd.empty()) return usage("--screenshot needs a file");
    } else if (a == "--window") {
      o.window = true;
    } else if (a == "--speed") {
      if (!value(v)) return usage("--speed needs a number");
      char* end = nullptr;
      const double x = std::strtod(v.c_str(), &end);
      // Written as a negated range so that "nan", which strtod() accepts and which fails both
      // comparisons, is refused as well.
      if (v.empty() || *end || !(x >= 0.1 && x <= 1000)) return usage("--speed needs a number from 0.1 to 1000, not '" + v + "'");
      o.speed = x;
      speedGiven = true;
    } else {
      return usage("unknown argument '" + a + "'");
    }
  }
  if (scriptPath.empty()) return usage("no script given");
  // Tested after the loop, so --speed may stand before --window.
  if (speedGiven && !o.window) return usage("--speed only goes with --window");
  ParseResult parsed = parseScriptFile(scriptPath);
  if (!parsed.script) {
    if (parsed.error.line == 0) std::cerr << "ambrelle: " << parsed.error.message << "\n";
    else std::cerr << parsed.error.file << ":" << parsed.error.line << ": " << parsed.error.message << "\n";
    return kCannotRun;
  }
  // The measurer is made once the script has parsed, so a script with errors ends without opening
  // fonts. A null one leaves the choice to the runtime.
  if (measurer) o.measurer = measurer();
  Runner runner(std::move(*parsed.script), o);
  return runner.run();
}

}  // namespace play
