// The player's pictures and window: `screenshot` and `--screenshot` draw with
// the desktop program's own renderer, `--window` plays to the same verdict,
// `--trace` shows the game's trace lines, and the window keeps its pace.
#ifdef AMB_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/desktop/offscreen.h"
#include "app/desktop/play_display.h"
#include "app/play/runner.h"
#include "fixture_chapter.h"

namespace fs = std::filesystem;

namespace {

// The times are handed to the pacer as numbers, so the test needs no clock and does not sleep.
TEST(PlayPacer, KeepsTheSpeedDrawsAtMostTheFrameRateAndRestartsAfterAStall) {
  // The three lists run in parallel: entry i of each belongs to tick i, so they must have the same
  // length.
  struct Case {
    const char* what;
    double speed;
    std::vector<double> now;    // when each tick has run
    std::vector<double> waits;  // how long to wait after it
    std::vector<bool> draws;
  };
  const double t = 1.0 / 30;
  // After tick i the next one is due i tick lengths from the start. At real speed tick 3 runs at
  // 2t + 0.01 and the next is due at 3t, which leaves t - 0.01 to wait. At ten times the speed
  // tick 5 is the next one drawn, because 5 * t / 10 is 1/60 s. After the stall the schedule
  // counts from 0.5, so the tick after the late one waits a full t again.
  const Case cases[] = {
      {"real speed", 1, {0, 0, t, 2 * t + 0.01}, {0, t, t, t - 0.01}, {true, true, true, true}},
      // Ten times as fast: 300 ticks a second, drawn 60 times a second.
      {"ten times", 10, {0, 0, 0, 0, 0, 0}, {0, t / 10, 2 * t / 10, 3 * t / 10, 4 * t / 10, 5 * t / 10},
       {true, false, false, false, false, true}},
      // Half a second late (the packs loaded at a restart): no racing after it.
      {"after a stall", 1, {0, 0.5, 0.5, 0.5 + t}, {0, 0, t, t}, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    app::PlayPacer p(c.speed);
    for (std::size_t i = 0; i < c.now.size(); ++i) {
      const app::PlayPacer::Step s = p.ticked(c.now[i]);
      EXPECT_NEAR(s.wait, c.waits[i], 1e-9) << c.what << " tick " << i;
      EXPECT_EQ(s.draw, c.draws[i]) << c.what << " tick " << i;
    }
  }
}

// Each test gets its own folder and its own output streams. The run options point at those
// streams, so a runner must not outlive the test that made it.
class PlayDisplay : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep tests that run side by side out of each other's files.
    dir_ = fs::temp_directory_path() /
           ("amb-play-display-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // With fixture false the assets and the install hook keep their defaults, which plays the
  // shipped game. The fresh save keeps a second run in the same test from starting with the record
  // of the first.
  play::RunOptions options(bool fixture = true) {
    play::RunOptions o;
    o.saveDir = (dir_ / "saves").string();
    o.freshSave = true;
    if (fixture) {
      o.assets = {AMB_FIXTURE_PACK};
      o.install = playfixture::install;
    }
    o.display = app::playerDisplays();
    o.out = &out;
    o.err = &err;
    o.summary = false;
    return o;
  }
  // The script is named t.play because the expected messages begin with that name. The caller
  // keeps the runner, since the game and its stage are looked at after the run.
  std::unique_ptr<play::Runner> runner(const std::string& text, play::RunOptions o) {
    auto parsed = play::parseScript(text, "t.play");
    EXPECT_TRUE(parsed.script) << parsed.error.message;
    return std::make_unique<play::Runner>(std::move(*parsed.script), std::move(o));
  }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
  std::ostringstream out, err;
};

// The picture equals the stage renderer's offscreen frame of the same stage.
void expectSameAsOffscreen(const std::string& png, rt::Stage& stage) {
  // A failed ASSERT leaves only this helper, not the test that called it.
  const app::Image img = app::loadImage(png);
  ASSERT_FALSE(img.empty()) << png;
  ASSERT_EQ(img.width, 800);
  ASSERT_EQ(img.height, 480);
  app::OffscreenCanvas canvas(800, 480, true);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  canvas.drawStage(stage);
  std::size_t differ = 0, lit = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // The mask drops the top eight bits, so only the colour of a pixel counts.
      differ += (img.at(x, y) & 0xFFFFFF) != (canvas.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
      lit += (img.at(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(differ, 0u);
  // Two black frames would also be equal, so more than 10000 of the 384000 pixels must have some
  // colour.
  EXPECT_GT(lit, 10000u) << "the picture is black";
}

// The screenshot is the last command and follows idle, so the stage drawn for the comparison is
// still the one in the picture. The test does not create the shots folder; the screenshot has to.
TEST_F(PlayDisplay, AScreenshotIsTheRenderersFrameOfTheStage) {
  // The shipped chapter 1 on its island map.
  auto r = runner("start\nchapter 1\nidle\nscreenshot " + file("shots/island.png") + "\n", options(false));
  ASSERT_EQ(r->run(), 0) << err.str();
  expectSameAsOffscreen(file("shots/island.png"), r->game()->runtime().stage());
}

// A screenshot that cannot be taken gives code 2, as for a command that cannot run, and not the 1
// of a failed check.
TEST_F(PlayDisplay, ScreenshotsThatCannotBeTakenCannotRun) {
  play::RunOptions none = options();
  none.display = {};
  EXPECT_EQ(runner("start\nscreenshot " + file("a.png") + "\n", none)->run(), 2);
  EXPECT_NE(err.str().find("t.play:2: cannot run 'screenshot "), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("built without the desktop front end"), std::string::npos) << err.str();
  std::ofstream(file("plain")) << "x";  // a file where a folder should be
  EXPECT_EQ(runner("start\nscreenshot " + file("plain/a.png") + "\n", options())->run(), 2);
  EXPECT_NE(err.str().find("could not be written"), std::string::npos) << err.str();
}

TEST_F(PlayDisplay, TheScreenshotAtTheEndIsTakenWhateverTheVerdict) {
  struct Case {
    const char* script;
    int code;
  };
  for (const Case& c : {Case{"start\nexpect screen 0\n", 0}, Case{"start\nexpect screen 3\n", 1}}) {
    // Without this the second case could pass on the picture left by the first.
    fs::remove(file("end.png"));
    play::RunOptions o = options();
    o.screenshotAtEnd = file("end.png");
    auto r = runner(c.script, o);
    EXPECT_EQ(r->run(), c.code) << c.script << err.str();
    expectSameAsOffscreen(file("end.png"), r->game()->runtime().stage());
  }
}

// One script runs with tracing off and then on, and the comparison with trace demands that the
// line is absent in the first run and present in the second.
TEST_F(PlayDisplay, TraceLinesGoToTheErrorStreamOnlyWhenAsked) {
  for (bool trace : {false, true}) {
    err.str("");
    play::RunOptions o = options();
    o.trace = trace;
    // The pause screen's buttons trace as they are made.
    EXPECT_EQ(runner("start\nchapter 1\nclick @menuKnop\nexpect screen 3\n", o)->run(), 0) << err.str();
    EXPECT_EQ(err.str().find("trace: makeknop\n") != std::string::npos, trace) << err.str();
  }
}

TEST_F(PlayDisplay, TheWindowPlaysToTheSameVerdict) {
  // SDL reads these variables when it starts its video and makes a renderer, so they are set
  // before the first run opens a window.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);  // no GL driver needed
  struct Case {
    const char* script;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {"start\nchapter 1\nclick 2\nexpect scene 2\n", 0, ""},
      {"start\nchapter 1\nexpect scene 2\n", 1, "t.play:3: expect scene 2: found scene 1\n"},
  };
  for (const Case& c : cases) {
    // The whole error stream is compared below, so the message of an earlier row must not stay in
    // it.
    err.str("");
    play::RunOptions o = options();
    o.window = true;
    // At 30 ticks a second for real speed this makes 30000, a wait of 1/30000 s for each tick.
    o.speed = 1000;  // no real time passes
    EXPECT_EQ(runner(c.script, o)->run(), c.code) << c.script << err.str();
    EXPECT_EQ(err.str(), c.says);
  }
  // A picture from the window is its frame as drawn.
  play::RunOptions o = options();
  o.window = true;
  o.speed = 1000;
  auto r = runner("start\nscreenshot " + file("window.png") + "\n", o);
  EXPECT_EQ(r->run(), 0) << err.str();
  expectSameAsOffscreen(file("window.png"), r->game()->runtime().stage());
  // Without a way to open a window the run cannot start.
  o.display = {};
  // The options still ask for a window and only the display is taken away. The message has no line
  // number after t.play because the run stops before its first command.
  EXPECT_EQ(runner("start\n", o)->run(), 2);
  EXPECT_NE(err.str().find("t.play: cannot play in a window: this program has no window"), std::string::npos) << err.str();
}

TEST(PlayDisplayCommandLine, WindowSpeedScreenshotAndTraceArguments) {
  const auto dir = fs::temp_directory_path() / ("amb-play-display-cli-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const auto script = dir / "s.play";
  std::ofstream(script) << "start\nexpect screen 0\n";
  const std::string s = script.string(), saves = (dir / "saves").string();
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  // The first four rows are refused for their arguments: a speed without a window, a speed of
  // zero, one that is not a number, and a screenshot without its file. The last row plays the
  // script to its end without a window.
  const Case cases[] = {
      {{"--speed", "4"}, 2},  // only with --window
      {{"--window", "--speed", "0"}, 2},
      {{"--window", "--speed", "fast"}, 2},
      {{"--screenshot"}, 2},
      {{"--trace", "--screenshot", (dir / "end.png").string()}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--play", s, "--save-dir", saves};
    // The row's arguments go last, so a bare --screenshot ends the command line and has nothing
    // after it to take as its file.
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(play::runPlayer(args, {}, {}, app::playerDisplays()), c.code) << c.args.front();
  }
  // Only the last row names this file, so a readable picture here shows that its run wrote it.
  EXPECT_FALSE(app::loadImage((dir / "end.png").string()).empty());
  fs::remove_all(dir);
}

}  // namespace

#endif  // AMB_HAVE_DESKTOP
