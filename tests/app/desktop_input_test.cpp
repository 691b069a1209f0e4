// The desktop front end turning window input into runtime input: pointer
// positions in stage units through the letterbox, buttons, keys for full
// screen, focus as the application's events. Runs on SDL's dummy video
// driver, so no display is needed.
#ifdef AMB_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/desktop/front_end.h"
#include "app/desktop/fonts.h"
#include "app/desktop/frame_clock.h"
#include "app/desktop/log.h"
#include "app/desktop/offscreen.h"
#include "platform/runtime.h"

namespace {

using FE = app::DesktopFrontEnd;

class DesktopInput : public ::testing::Test {
protected:
  std::shared_ptr<rt::FakeSystemService> system = std::make_shared<rt::FakeSystemService>();
  std::unique_ptr<rt::Runtime> runtime;
  FE fe;
  std::vector<std::string> seen;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);  // no GL driver needed
    rt::Services s;
    s.system = system;
    runtime = std::make_unique<rt::Runtime>(s);
    FE::Config c;
    c.width = 1600;  // twice as wide as the stage's aspect: bars left and right
    c.height = 480;
    std::string error;
    ASSERT_TRUE(fe.open(c, nullptr, error)) << error;
    fe.attach(runtime.get(), nullptr);
    rt::Stage& st = runtime->stage();
    for (auto [type, name] : {std::pair{rt::EventType::MouseDown, "down"}, {rt::EventType::MouseUp, "up"},
                              {rt::EventType::RightClick, "right"}, {rt::EventType::MouseLeave, "leave"},
                              {rt::EventType::TouchBegin, "touch"}, {rt::EventType::TouchEnd, "untouch"}}) {
      std::string n = name;
      st.on(type, [this, n](rt::Event& e) {
        seen.push_back(n + " " + std::to_string(static_cast<int>(e.stageX)) + "," + std::to_string(static_cast<int>(e.stageY)));
      });
    }
  }
  void TearDown() override { fe.attach(nullptr, nullptr); }
};

TEST_F(DesktopInput, PointerPositionsAreInStageUnitsAlsoInTheBars) {
  struct Case {
    double wx, wy, sx, sy;
  };
  for (const Case& c : {Case{400, 100, 0, 100}, Case{800, 240, 400, 240}, Case{1200, 480, 800, 480},
                        Case{0, 10, -400, 10}, Case{1599, 0, 1199, 0}}) {
    fe.pointerMoved(c.wx, c.wy);
    runtime->tick();
    EXPECT_DOUBLE_EQ(runtime->stage().mouseX(), c.sx) << c.wx;
    EXPECT_DOUBLE_EQ(runtime->stage().mouseY(), c.sy) << c.wx;
  }
}

TEST_F(DesktopInput, PrimaryButtonPressesAndReleasesOtherButtonsDoNothing) {
  fe.buttonPressed(1, 500, 50);
  fe.buttonReleased(1, 510, 60);
  fe.buttonPressed(2, 500, 50);  // middle: nothing
  fe.buttonReleased(2, 500, 50);
  fe.buttonReleased(3, 500, 50);  // secondary release: nothing
  runtime->tick();
  EXPECT_EQ(seen, (std::vector<std::string>{"down 100,50", "up 110,60"}));

  seen.clear();
  fe.buttonPressed(3, 500, 50);  // the secondary button is the context-menu click
  runtime->tick();
  EXPECT_EQ(seen, (std::vector<std::string>{"right 100,50"}));
  seen.clear();
  runtime->suppressContextMenu(true);  // answered by a handler that does nothing
  fe.buttonPressed(3, 500, 50);
  runtime->tick();
  EXPECT_TRUE(seen.empty());
}

TEST_F(DesktopInput, TouchAndLeavingTheWindowReachTheStage) {
  fe.touched(true, 600, 100);
  fe.touched(false, 600, 100);
  fe.windowChanged(FE::WindowChange::PointerLeft);
  runtime->tick();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "touch 200,100");
  EXPECT_EQ(seen[1], "untouch 200,100");
  EXPECT_EQ(seen[2].rfind("leave", 0), 0u);
}

TEST_F(DesktopInput, F11AndAltEnterToggleFullScreen) {
  fe.keyPressed(FE::Key::FullscreenF11, false);
  EXPECT_TRUE(system->fullscreen);
  fe.keyPressed(FE::Key::Enter, false);  // Enter alone: nothing
  EXPECT_TRUE(system->fullscreen);
  fe.keyPressed(FE::Key::Enter, true);
  EXPECT_FALSE(system->fullscreen);
  fe.keyPressed(FE::Key::Other, true);
  EXPECT_FALSE(system->fullscreen);
}

TEST_F(DesktopInput, FocusChangesAreTheApplicationsEvents) {
  std::vector<rt::AppEvent> events;
  runtime->addAppHandler([&](rt::AppEvent e) {
    events.push_back(e);
    return false;
  });
  fe.windowChanged(FE::WindowChange::FocusLost);
  EXPECT_TRUE(events.empty());  // queued for the next tick
  runtime->tick();
  fe.windowChanged(FE::WindowChange::FocusGained);
  runtime->tick();
  EXPECT_EQ(events, (std::vector<rt::AppEvent>{rt::AppEvent::Deactivate, rt::AppEvent::Activate}));
}

TEST_F(DesktopInput, ScreenshotRunsTheTicksAndTheTraceGoesToTheLog) {
  const std::string dir = ::testing::TempDir() + "amb-trace-" + std::to_string(::getpid());
  ASSERT_TRUE(app::openLogFile(dir + "/log.txt"));
  int ticks = 0;
  runtime->addFrameListener([&] { rt::trace("tick " + std::to_string(++ticks)); });
  std::string error;
  ASSERT_TRUE(fe.screenshot(3, dir + "/shot.png", error)) << error;
  app::closeLogFile();
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(runtime->trace().lines().empty());  // drained into the log
  std::ifstream in(dir + "/log.txt");
  std::stringstream text;
  text << in.rdbuf();
  // Each line after its time stamp.
  std::string lines;
  for (std::string line; std::getline(text, line);) lines += line.substr(line.find(' ') + 1) + "\n";
  EXPECT_NE(lines.find("trace: tick 1\ntrace: tick 2\ntrace: tick 3\n"), std::string::npos) << text.str();
  EXPECT_EQ(app::loadImage(dir + "/shot.png").width, 1600);
  std::filesystem::remove_all(dir);
}

TEST(DesktopFrameClock, FixedStepWithBoundedCatchUp) {
  app::FrameClock clock(1.0 / 30);
  EXPECT_EQ(clock.advance(0), 1);  // the first tick runs at once
  struct Step {
    double seconds;
    int ticks;
  };
  // Real time in, ticks out: whole steps only, the remainder kept.
  for (const Step& s : {Step{0.01, 0}, Step{0.03, 1}, Step{1.0 / 30, 1}, Step{0.5, 4}, Step{0.0, 0}, Step{-1, 0},
                        Step{2.0 / 30 + 0.001, 2}}) {
    EXPECT_EQ(clock.advance(s.seconds), s.ticks) << s.seconds;
  }
  // After a long stall the backlog is dropped, not run later.
  EXPECT_EQ(clock.advance(10), app::FrameClock::kMaxCatchUp);
  EXPECT_EQ(clock.advance(0), 0);
  EXPECT_GT(clock.untilNext(), 0);
  EXPECT_LE(clock.untilNext(), 1.0 / 30);
}

}  // namespace

#endif  // AMB_HAVE_DESKTOP
