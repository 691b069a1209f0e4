// The runner: scripts played headless through the real shell and menus, with
// their exit codes and messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/play/runner.h"
#include "fixture_chapter.h"

namespace {

class PlayRunner : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("amb-play-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs a script; returns the exit code, with what was printed in out/err.
  int play(const std::string& text, bool freshSave = true, bool fixture = true) {
    auto parsed = play::parseScript(text, "t.play");
    EXPECT_TRUE(parsed.script) << parsed.error.line << ": " << parsed.error.message;
    if (!parsed.script) return -1;
    play::RunOptions o;
    o.saveDir = dir_.string();
    o.freshSave = freshSave;
    if (fixture) {
      o.assets = {AMB_FIXTURE_PACK};
      o.install = playfixture::install;
    }
    out.str("");
    err.str("");
    o.out = &out;
    o.err = &err;
    play::Runner r(std::move(*parsed.script), o);
    int code = r.run();
    ticks = r.ticksRun();
    return code;
  }

  std::filesystem::path dir_;
  std::ostringstream out, err;
  std::uint64_t ticks = 0;
};

TEST_F(PlayRunner, StartReachesTheStartScreenThroughThePreloader) {
  EXPECT_EQ(play("start\nexpect screen 0\nexpect popup none\nexpect talking none\n"), 0) << err.str();
  EXPECT_NE(out.str().find("play: t.play: passed; 4 commands"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("ticks/s; text measurer: deterministic measurer"), std::string::npos);
  // The continue button fades in over a second before it is pressed.
  EXPECT_GT(ticks, 30u);
}

TEST_F(PlayRunner, AFailedCheckStopsWithCodeOneNamingTheLineAndWhatWasFound) {
  EXPECT_EQ(play("start\n\nexpect screen 3\nexpect screen 0\n"), 1);
  EXPECT_EQ(err.str(), "t.play:3: expect screen 3: found screen 0\n");
  EXPECT_NE(out.str().find("FAILED"), std::string::npos);
}

TEST_F(PlayRunner, AMissingTargetCannotRun) {
  EXPECT_EQ(play("start\nclick @knop77\n"), 2);
  EXPECT_NE(err.str().find("t.play:2: cannot run 'click @knop77': nothing named 'knop77'"), std::string::npos)
      << err.str();
  EXPECT_EQ(play("start\nclick 3\n"), 2);
  EXPECT_NE(err.str().find("not the chapter screen"), std::string::npos) << err.str();
}

TEST_F(PlayRunner, ClicksGoThroughTheInputPathAndSoundsAreCheckedOnce) {
  // A new game: the play button opens the opening cutscene.
  EXPECT_EQ(play("start\nclick @knop\nexpect screen 5\nexpect sound menuSelect\n"), 0) << err.str();
  EXPECT_EQ(play("start\nclick @knop\nexpect sound menuSelect\nexpect sound menuSelect\n"), 1);
  EXPECT_NE(err.str().find("t.play:4: expect sound menuSelect: no sound was played"), std::string::npos) << err.str();
  // The other-games pop-up slides in; the check waits for it to settle.
  EXPECT_EQ(play("start\nclick @knop3\nexpect popup 16\nexpect sound woosh2\n"), 0) << err.str();
  EXPECT_EQ(play("start\nclick @knop3\nexpect popup none\n"), 1);
  EXPECT_NE(err.str().find("found pop-up 16"), std::string::npos) << err.str();
}

TEST_F(PlayRunner, RestartDropsPendingWritesAndStartsFromTheStoredRecord) {
  struct Case {
    const char* between;  // what runs between opening chapter 1 and the restart
    int status;           // chapter 1's status after the restart
  };
  for (const Case& c : {Case{"", 0}, Case{"wait 2\n", 1}}) {
    std::string script = std::string("start\nchapter 1\nexpect screen 2\nexpect status 1 1\n") + c.between +
                         "restart\nexpect screen 0\nexpect status 1 " + std::to_string(c.status) + "\n";
    EXPECT_EQ(play(script), 0) << c.between << err.str();
  }
}

TEST_F(PlayRunner, ExpectSavedComparesTheStoreWithTheRecordInMemory) {
  EXPECT_EQ(play("start\nexpect saved\n"), 1);
  EXPECT_NE(err.str().find("nothing is stored"), std::string::npos) << err.str();
  EXPECT_EQ(play("start\nchapter 1\nwait 2\nexpect saved\n"), 0) << err.str();
  // The stored record is kept between runs without --fresh-save.
  EXPECT_EQ(play("start\nexpect status 1 1\nexpect saved\n", false), 0) << err.str();
}

TEST_F(PlayRunner, ChecksOnTheRecord) {
  EXPECT_EQ(play("start\nexpect achievements 0\nexpect status 1 0\n"), 0) << err.str();
  EXPECT_EQ(play("start\nexpect achievement 3\n"), 1);
  EXPECT_NE(err.str().find("achievement 3 is not won"), std::string::npos);
}

TEST_F(PlayRunner, DumpPrintsTheStateAsJson) {
  EXPECT_EQ(play("start\nclick @knop3\nidle\ndump\n"), 0) << err.str();
  EXPECT_NE(out.str().find("\"screen\": 0"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\"popup\": 16"), std::string::npos) << out.str();
}

TEST_F(PlayRunner, BackKeyActsOnlyUnderPlatformOne) {
  struct Case {
    const char* platform;
    const char* popupAfter;
  };
  for (const Case& c : {Case{"", "16"}, Case{"platform 1\n", "none"}, Case{"platform 2\n", "16"}}) {
    std::string script = std::string(c.platform) + "start\nclick @knop3\nexpect popup 16\nkey back\nexpect popup " +
                         c.popupAfter + "\n";
    EXPECT_EQ(play(script), 0) << script << err.str();
  }
}

TEST_F(PlayRunner, TouchBuildsArePlayedThroughTouchEventsToo) {
  // From platform code 5 on the chapter screen listens to touches only.
  EXPECT_EQ(play("platform 5\nstart\nchapter 1\nclick 2\nclick 3\nexpect scene 20\nclick 51\nwait 1\n"
                 "expect inventory has 51\n"),
            0)
      << err.str();
}

TEST_F(PlayRunner, FocusLossMutesTheEffectsUntilFocusReturns) {
  // The start screen's music played before the focus went; the pop-up's
  // sound is not played while the focus is away.
  EXPECT_EQ(play("start\nfocus lost\nclick @knop3\nexpect popup 16\nexpect sound woosh2\n"), 1);
  EXPECT_NE(err.str().find("played since the previous sound check: mainMusic\n"), std::string::npos) << err.str();
  EXPECT_EQ(play("start\nfocus lost\nfocus gained\nclick @knop3\nexpect sound woosh2\n"), 0) << err.str();
}

TEST_F(PlayRunner, AGameThatNeverSettlesFailsAfterTenSeconds) {
  // Without a chapter class the chapter screen's black layer never lifts.
  EXPECT_EQ(play("start\nchapter 10\nexpect screen 2\n", true, false), 1);
  EXPECT_EQ(err.str(), "t.play:3: expect screen 2: the game was not idle after 10 s (a scene move still under way)\n");
  EXPECT_LE(ticks, 400u);
}

TEST_F(PlayRunner, SceneTargetsThatDoNotExistCannotRun) {
  const std::pair<const char*, const char*> cases[] = {
      {"click 7", "scene 1 has no item 7"},
      {"click 2.lid", "item 2 has no child 'lid'"},
      {"select 51", "item 51 is not in the inventory"},
      {"arrow back", "the back arrow is not shown in scene 1"},
      {"scroll -100", "scene 1 does not scroll"},
  };
  for (const auto& [line, says] : cases) {
    EXPECT_EQ(play(std::string("start\nchapter 1\n") + line + "\n"), 2) << line;
    EXPECT_NE(err.str().find(says), std::string::npos) << line << ": " << err.str();
  }
}

TEST_F(PlayRunner, ShowAndDumpDescribeTheScene) {
  EXPECT_EQ(play("start\nchapter 1\ngoto 20\nshow\nclick 51\nwait 1\ndump\n"), 0) << err.str();
  const std::string o = out.str();
  EXPECT_NE(o.find("scene 20 of chapter 1, offset 0:\n"), std::string::npos) << o;
  EXPECT_NE(o.find("  5 (d5) frame 1 \"chest \xc2\xb7 locked\"  click at 450 250\n"), std::string::npos) << o;
  EXPECT_NE(o.find("  51 (d51) frame 1 \"key\"  click at 250 330\n"), std::string::npos) << o;
  EXPECT_NE(o.find("\"scene\": 20"), std::string::npos) << o;
  EXPECT_NE(o.find("\"inventory\": [\n  {\n   \"item\": 51,\n   \"slot\": 1\n  }\n ]"), std::string::npos) << o;
  EXPECT_NE(o.find("\"talking\": \"key\""), std::string::npos) << o;
}

TEST_F(PlayRunner, TheSameScriptAndSeedPlayTheSameGame) {
  const std::string script =
      "seed 3\nstart\nchapter 1\nclick 2\nclick 3\nclick 51\nwait 1\nuse 51 on 5\nwait 2\ndump\n";
  auto dumpOf = [&] {
    EXPECT_EQ(play(script), 0) << err.str();
    std::string o = out.str();
    return o.substr(0, o.find("play: "));  // the summary's wall time differs
  };
  const std::string first = dumpOf();
  EXPECT_NE(first.find("\"scene\": 20"), std::string::npos) << first;
  EXPECT_EQ(dumpOf(), first);
}

TEST(PlayCommandLine, ArgumentsAndUnreadableInputsCannotRun) {
  EXPECT_EQ(play::runPlayer({"--play"}), 2);
  EXPECT_EQ(play::runPlayer({"--play", "/nonexistent/x.play"}), 2);
  EXPECT_EQ(play::runPlayer({"--play", "x.play", "--seed", "-3"}), 2);
  EXPECT_EQ(play::runPlayer({"--play", "x.play", "--frobnicate"}), 2);
  // A pack that cannot be loaded stops the run at start.
  const auto dir = std::filesystem::temp_directory_path() / "amb-play-cli";
  std::filesystem::create_directories(dir);
  const auto script = dir / "s.play";
  std::ofstream(script) << "start\nexpect screen 0\n";
  EXPECT_EQ(play::runPlayer({"--play", script.string(), "--save-dir", (dir / "saves").string()}), 0);
  EXPECT_EQ(play::runPlayer({"--play", script.string(), "--assets", (dir / "no-such-pack").string()}), 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
