// Recorded sessions: a desktop-like session fed through the recorder comes
// out as a script of raw input that the player replays to the same state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/play/recorder.h"
#include "app/play/runner.h"
#include "engine/Manager.h"
#include "fixture_chapter.h"

namespace {

// The desktop program's loop in small: input goes to the recorder and the
// runtime's queue; every tick is told to the recorder.
class Session {
public:
  Session(std::uint64_t seed, const std::string& saveDir) : rec_(text_, seed) {
    app::GameOptions o;
    o.assets = {AMB_FIXTURE_PACK};
    o.install = playfixture::install;
    o.seed = seed;
    o.saveDir = saveDir;
    std::string error;
    game_ = app::Game::create(o, error);
    EXPECT_TRUE(game_) << error;
    game_->startMain();
  }
  app::Game& game() { return *game_; }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      game_->runtime().tick();
      rec_.ticked(*game_);
    }
  }
  void move(double x, double y) {
    rec_.pointerMove(x, y);
    game_->runtime().queuePointerMove(x, y);
  }
  void down(double x, double y) {
    rec_.pointerDown(x, y);
    game_->runtime().queuePointerDown(x, y);
  }
  void up(double x, double y) {
    rec_.pointerUp(x, y);
    game_->runtime().queuePointerUp(x, y);
  }
  void leave() {
    rec_.pointerLeave();
    game_->runtime().queuePointerLeave();
  }
  void focus(bool gained) {
    rec_.focus(gained);
    game_->runtime().queueAppEvent(gained ? rt::AppEvent::Activate : rt::AppEvent::Deactivate);
  }
  // A hand moving to a point over a few ticks, then a click of a few ticks.
  void clickAt(double x, double y) {
    const double x0 = game_->runtime().stage().mouseX(), y0 = game_->runtime().stage().mouseY();
    for (int i = 1; i <= 6; ++i) {
      move(x0 + (x - x0) * i / 6, y0 + (y - y0) * i / 6);
      ticks(1);
    }
    down(x, y);
    ticks(3);
    up(x, y);
    ticks(2);
  }
  std::string finish() {
    rec_.finish(*game_);
    return text_.str();
  }
  bool started() const { return rec_.started(); }

private:
  std::ostringstream text_;
  play::ScriptRecorder rec_;
  std::unique_ptr<app::Game> game_;
};

class PlayRecorder : public ::testing::Test {
protected:
  void SetUp() override {
    // One folder per test: ctest runs them side by side.
    dir_ = std::filesystem::temp_directory_path() /
           ("amb-play-recorder-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "desktop");
    std::filesystem::create_directories(dir_ / "replay");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  int replay(const std::string& text, std::string& err) {
    auto parsed = play::parseScript(text, "recorded.play");
    EXPECT_TRUE(parsed.script) << parsed.error.line << ": " << parsed.error.message;
    if (!parsed.script) return -1;
    play::RunOptions o;
    o.saveDir = (dir_ / "replay").string();
    o.freshSave = true;
    o.assets = {AMB_FIXTURE_PACK};
    o.install = playfixture::install;
    std::ostringstream out, errs;
    o.out = &out;
    o.err = &errs;
    play::Runner r(std::move(*parsed.script), o);
    int code = r.run();
    err = errs.str();
    return code;
  }
  std::filesystem::path dir_;
};

// A session: through the preloader, the cutscene into chapter 1, the island,
// a drag of the view, the shed and the key, with a focus change between.
std::string recordSession(const std::string& saveDir, int* scene = nullptr) {
  Session s(5, saveDir);
  s.ticks(40);
  s.clickAt(400, 420);  // the preloader's continue button: start's own step, not written
  while (!s.started()) s.ticks(1);
  s.ticks(20);
  s.clickAt(400, 250);  // play: the opening cutscene
  s.ticks(36 * 30);     // the cutscene's three parts, then chapter 1
  s.clickAt(360, 240);  // the island
  s.ticks(20);
  // Drag the view to the left: the way to the shed comes into view.
  s.move(600, 100);
  s.down(600, 100);
  for (int i = 1; i <= 20; ++i) {
    s.move(600 - 15.5 * i, 100);
    s.ticks(1);
  }
  s.ticks(40);
  s.up(290, 100);
  s.ticks(40);
  s.move(820, 100);
  s.leave();
  s.ticks(3);
  s.focus(false);
  s.ticks(10);
  s.focus(true);
  s.ticks(5);
  s.clickAt(550, 240);  // the way to the shed
  s.ticks(20);
  s.clickAt(250, 330);  // the key
  s.ticks(45);
  if (scene) {
    auto* mg = dynamic_cast<amb::Manager*>(s.game().main().runningLevel());
    *scene = mg ? mg->currentPos : -1;
  }
  return s.finish();
}

TEST_F(PlayRecorder, ARecordedSessionReplaysToTheSameState) {
  int scene = 0;
  const std::string text = recordSession((dir_ / "desktop").string(), &scene);
  ASSERT_EQ(scene, 20) << text;  // the session really reached the shed
  EXPECT_EQ(text.rfind("# A recorded session", 0), 0u);
  EXPECT_NE(text.find("seed 5\nstart\nticks 20\nmove "), std::string::npos) << text;
  EXPECT_NE(text.find("move 820 100\nleave\nticks 3\nfocus lost\nticks 10\nfocus gained\n"), std::string::npos) << text;
  EXPECT_NE(text.find("expect scene 20\nexpect inventory has 51\nexpect inventory count 1\n"), std::string::npos)
      << text;
  std::string err;
  EXPECT_EQ(replay(text, err), 0) << err << text;
  // Where the recording is written for the play tests (a developer's step).
  if (const char* path = std::getenv("AMB_WRITE_RECORDING")) std::ofstream(path) << text;
}

TEST_F(PlayRecorder, AReplayThatDriftsFailsItsChecks) {
  std::string text = recordSession((dir_ / "desktop").string());
  // The click on the key a little later than recorded still lands, but a
  // click moved off the way to the shed leaves the yard.
  const std::string from = "down 550 240";
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, from.size(), "down 150 240");
  std::string err;
  EXPECT_EQ(replay(text, err), 1) << text;
  EXPECT_NE(err.find("expect scene 20: found scene 2"), std::string::npos) << err;
}

TEST(PlayRecorderText, NumbersReadBackExactly) {
  for (double v : {0.0, 12.5, -3.25, 399.99999999999994, 1.0 / 3})
    EXPECT_EQ(std::stod(play::numberText(v)), v);
  EXPECT_EQ(play::numberText(250), "250");
}

}  // namespace
