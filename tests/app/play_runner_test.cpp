// The runner: scripts played headless through the real shell and menus, with
// their exit codes and messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unistd.h>

#include "app/play/runner.h"
#include "chapters/Chapters.h"
#include "engine/ChapterBase.h"
#include "fixture_chapter.h"

namespace {

class PlayRunner : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("amb-play-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Classes installed over the game's own when the shipped game plays.
  std::function<void(amb::ShellClasses&)> over;

  // Runs a script; returns the exit code, with what was printed in out/err.
  int play(const std::string& text, bool freshSave = true, bool fixture = true, const play::ScriptLoader& load = {},
           std::optional<std::uint64_t> seed = {}) {
    auto parsed = play::parseScript(text, "t.play", load);
    EXPECT_TRUE(parsed.script) << parsed.error.line << ": " << parsed.error.message;
    if (!parsed.script) return -1;
    play::RunOptions o;
    o.saveDir = dir_.string();
    o.freshSave = freshSave;
    o.seed = seed;
    if (fixture) {
      o.assets = {AMB_FIXTURE_PACK};
      o.install = playfixture::install;
    } else if (over) {
      o.install = over;
    }
    out.str("");
    err.str("");
    o.out = &out;
    o.err = &err;
    play::Runner r(std::move(*parsed.script), o);
    int code = r.run();
    ticks = r.ticksRun();
    finalSeed = r.game() ? r.game()->runtime().random().seed() : 0;
    nextDraw = r.game() ? r.game()->runtime().random().next() : -1;
    return code;
  }

  std::filesystem::path dir_;
  std::ostringstream out, err;
  std::uint64_t ticks = 0;
  std::uint64_t finalSeed = 0;
  double nextDraw = -1;  // the game's next random number after the run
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
    const char* between;  // what runs between the pick-up and the restart
    const char* key;      // the key after the restart
  };
  // Opening the chapter is written at once; the pick-up one second later,
  // so a restart (a killed program) within that second loses only it.
  for (const Case& c : {Case{"", "lacks"}, Case{"wait 2.5\n", "has"}}) {
    std::string script = std::string("start\nchapter 1\nclick 2\nclick 3\nclick 51\n") + c.between +
                         "restart\nexpect status 1 1\nchapter 1\nexpect inventory " + c.key + " 51\n";
    EXPECT_EQ(play(script), 0) << c.between << err.str();
  }
}

TEST_F(PlayRunner, ExpectSavedComparesTheStoreWithTheRecordInMemory) {
  EXPECT_EQ(play("start\nexpect saved\n"), 1);
  EXPECT_NE(err.str().find("nothing is stored"), std::string::npos) << err.str();
  // The pause screen writes at once.
  EXPECT_EQ(play("start\nchapter 1\nscreen 3\nexpect saved\n"), 0) << err.str();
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
  over = [](amb::ShellClasses&) { amb::ChapterRegistry::erase("level_10"); };
  EXPECT_EQ(play("start\nchapter 10\nexpect screen 2\n", true, false), 1);
  amb::installChapters();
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

TEST_F(PlayRunner, ShowAndDumpListChildrenAndScreenParts) {
  EXPECT_EQ(play("start\nshow\ndump\nchapter 1\ngoto 16\nshow\ndump\n"), 0) << err.str();
  const std::string o = out.str();
  for (const char* line : {"screen:\n  @knop  frame 1  at 400 250\n", "  @knop3.txt  frame 1\n",
                           "  1 (d1) frame 1 \"well\"  click at 400 210\n      1.cube  frame 1\n      1.voorkant  frame 1\n",
                           "\"screenParts\": [\n  {\n   \"frame\": 1,\n   \"name\": \"knop\",\n   \"rotation\": 0.0,\n   \"shown\": true\n  }",
                           "\"children\": [\n    {\n     \"frame\": 1,\n     \"name\": \"cube\","})
    EXPECT_NE(o.find(line), std::string::npos) << line << "\nin:\n" << o;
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

// Checks of the new kinds, each holding, failing (exit 1, naming the line and
// what was found) or unable to run (exit 2).
TEST_F(PlayRunner, ChecksOnPartsScreensAndTheRecord) {
  struct Case {
    const char* script;  // after start
    int code;
    const char* says;    // in the failure message ("" when it holds)
  };
  const Case cases[] = {
      // Frames of children and of screen parts.
      {"chapter 1\ngoto 16\nexpect frame 1.cube 1\nexpect frame 1 1\n", 0, ""},
      {"chapter 1\ngoto 16\nexpect frame 1.cube 3\n", 1, "t.play:4: expect frame 1.cube 3: found frame 1"},
      {"chapter 1\ngoto 16\nexpect frame 1.lid 1\n", 1, "item 1 has no child 'lid'"},
      {"chapter 1\nexpect frame 7 1\n", 1, "scene 1 has no item 7"},
      {"expect frame @knop 1\nexpect frame @knop3.txt 1\n", 0, ""},
      {"expect frame @knop 2\n", 1, "t.play:2: expect frame @knop 2: found frame 1"},
      {"expect frame @knopje 1\n", 1, "nothing named 'knopje'"},
      {"expect frame 3 1\n", 2, "not the chapter screen"},
      // Shown and hidden: visibility, alpha, parts out of the view, missing parts.
      {"expect shown @knop3.txt\nexpect hidden @nothing\n", 0, ""},
      {"expect hidden @knop\n", 1, "t.play:2: expect hidden @knop: found it shown"},
      {"expect shown @nothing\n", 1, "nothing named 'nothing'"},
      {"chapter 1\nexpect hidden @pijlD\nexpect hidden @blackLayer\nclick 2\nexpect shown 3\nexpect shown 4\n", 0, ""},
      {"chapter 1\nexpect shown @pijlD\n", 1, "found it hidden: it is not visible"},
      {"chapter 1\nexpect shown @blackLayer\n", 1, "found it hidden: it has alpha 0"},
      {"chapter 1\ngoto 20\nexpect shown 51\nclick 51\nwait 1\nexpect hidden 51\n", 0, ""},
      // Rotation, within half a degree, by whole turns.
      {"chapter 1\ngoto 21\nturn 10 by 90\nexpect rotation 10 90\nexpect rotation 10 -270.4\n", 0, ""},
      {"chapter 1\ngoto 21\nturn 10 by 90\nexpect rotation 10 91\n", 1, "found rotation 90"},
      // Progress and settings slots.
      {"chapter 1\nexpect progress 13 1\nexpect progress 14 0\nexpect progress 12 [0,1,0,0,0,0,0,0,0,0,0,0,0,0,0]\n"
       "expect setting 7 -1\n",
       0, ""},
      {"chapter 1\nexpect progress 13 2\n", 1, "t.play:3: expect progress 13 2: found 1"},
      {"expect setting 3 [1]\n", 1, "found -1"},
      // Links: one opened since the previous link check, matching its start.
      {"chapter 1\ngoto 21\ndrag 9 to 520 330\nclick 6\nexpect link https://example.org/\nclick 6\n"
       "expect link https://example.org/fixture/lamp\n",
       0, ""},
      {"chapter 1\ngoto 21\ndrag 9 to 520 330\nclick 6\nexpect link https://example.org/\nexpect link https://\n", 1,
       "t.play:7: expect link https://: no link was opened since the previous link check"},
      {"chapter 1\ngoto 21\ndrag 9 to 520 330\nclick 6\nexpect link https://other.example/\n", 1,
       "opened since the previous link check: https://example.org/fixture/lamp"},
  };
  for (const Case& c : cases) {
    const std::string script = std::string("start\n") + c.script;
    EXPECT_EQ(play(script), c.code) << script << err.str();
    if (*c.says) {
      EXPECT_NE(err.str().find(c.says), std::string::npos) << script << " said: " << err.str();
    } else {
      EXPECT_EQ(err.str(), "") << script;
    }
  }
}

TEST_F(PlayRunner, TurnToTurnsUntilTheClipReadsTheAngle) {
  struct Case {
    const char* turns;
    int code;
    const char* says;  // the check that holds after it, or the failure
  };
  const Case cases[] = {
      {"turn 10 to 90\n", 0, "expect slot 21 2 90"},
      {"turn 10 to 90\nturn 10 to 0\n", 0, "expect slot 21 2 0"},
      {"turn 10 to -90\n", 0, "expect slot 21 2 -90"},
      // By whole turns: 270 reads -90; from -90 to 90 is half a turn either way.
      {"turn 10 to 270\n", 0, "expect rotation 10 -90"},
      {"turn 10 to -90\nturn 10 to 90\n", 0, "expect rotation 10 90"},
      {"turn 10 to 92\n", 0, "expect slot 21 2 90"},
      // A clip that does not turn never reads the angle.
      {"turn 6 to 45\n", 1, "t.play:4: turn 6 to 45: the turning clip stopped at 0 degrees"},
  };
  for (const Case& c : cases) {
    std::string script = std::string("start\nchapter 1\ngoto 21\n") + c.turns;
    if (c.code == 0) script += std::string(c.says) + "\n";
    EXPECT_EQ(play(script), c.code) << script << err.str();
    if (c.code != 0) {
      EXPECT_NE(err.str().find(c.says), std::string::npos) << script << " said: " << err.str();
    }
  }
}

TEST_F(PlayRunner, SeedBeforeStartIsTheRunsAndLaterReseedsTheGame) {
  struct Case {
    const char* script;
    std::optional<std::uint64_t> option;  // --seed
    std::uint64_t seed;                   // the game's random source's at the end
  };
  const Case cases[] = {
      {"start\n", {}, 1},
      {"seed 3\nstart\n", {}, 3},
      {"seed 3\nstart\n", 9, 9},
      {"seed 3\nstart\nseed 7\n", 9, 7},
      // A restart starts with the run's seed again.
      {"seed 3\nstart\nseed 7\nrestart\n", {}, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(play(c.script, true, true, {}, c.option), 0) << c.script << err.str();
    EXPECT_EQ(finalSeed, c.seed) << c.script;
  }
  // From a reseed on the game draws the same numbers, whatever the seed
  // before it and however much was drawn before.
  auto drawAfter = [&](const std::string& script) {
    EXPECT_EQ(play(script, true, false), 0) << script << err.str();
    return nextDraw;
  };
  const double reseeded = drawAfter("seed 9\nstart\nseed 5\nchapter 1\nwait 3\n");
  EXPECT_EQ(drawAfter("seed 2\nstart\nwait 3\nseed 5\nchapter 1\nwait 3\n"), reseeded);
  EXPECT_NE(drawAfter("seed 9\nstart\nchapter 1\nwait 3\n"), reseeded);
}

TEST_F(PlayRunner, FailuresInIncludedScriptsNameTheirFileAndLine) {
  const std::map<std::string, std::string> files = {{"bodies/b.play", "idle\nexpect screen 3\n"}};
  auto load = [&](const std::string& path) -> std::optional<std::string> {
    auto it = files.find(path);
    return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
  EXPECT_EQ(play("start\ninclude bodies/b.play\nexpect screen 0\n", true, true, load), 1);
  EXPECT_EQ(err.str(), "bodies/b.play:2: expect screen 3: found screen 0\n");
}

TEST(PlayCommandLine, ArgumentsAndUnreadableInputsCannotRun) {
  EXPECT_EQ(play::runPlayer({"--play"}), 2);
  EXPECT_EQ(play::runPlayer({"--play", "/nonexistent/x.play"}), 2);
  EXPECT_EQ(play::runPlayer({"--play", "x.play", "--seed", "-3"}), 2);
  EXPECT_EQ(play::runPlayer({"--play", "x.play", "--frobnicate"}), 2);
  // A pack that cannot be loaded stops the run at start.
  const auto dir = std::filesystem::temp_directory_path() / ("amb-play-cli-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto script = dir / "s.play";
  std::ofstream(script) << "start\nexpect screen 0\n";
  EXPECT_EQ(play::runPlayer({"--play", script.string(), "--save-dir", (dir / "saves").string()}), 0);
  EXPECT_EQ(play::runPlayer({"--play", script.string(), "--assets", (dir / "no-such-pack").string()}), 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
