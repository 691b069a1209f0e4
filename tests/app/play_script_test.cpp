// The play-script parser: every word with its arguments, and the errors that
// make a script unrunnable (exit code 2 naming the line).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "app/play/script.h"

namespace {

using play::Op;
using play::parseScript;
using play::Target;

play::Command one(const std::string& line) {
  auto r = parseScript("start\n" + line + "\n", "t.play");
  EXPECT_TRUE(r.script) << line << ": " << r.error.message;
  if (!r.script || r.script->commands.size() != 2) return {};
  return r.script->commands[1];
}

// `n` lists just the numbers the command keeps in its own `n`. Numbers that belong to a target
// stay out: `turn 4 by -90` expects {-90}, and `expect frame 3 2` expects {2}.
struct Good {
  const char* line;
  Op op;
  std::vector<double> n;
};

TEST(PlayScript, EveryWordParsesWithItsArguments) {
  // A trailing value that may be a list is also kept out of `n`: `expect slot 0 4 7` expects {0,
  // 4}, and `expect progress 8 3` expects {8}. `expect state 5 51 -1` takes plain numbers, so all
  // three appear.
  const Good cases[] = {
      {"restart", Op::Restart, {}},
      {"screen 3", Op::Screen, {3}},
      {"screen 5 2", Op::Screen, {5, 2}},
      {"chapter 4", Op::Chapter, {4}},
      {"goto 17", Op::Goto, {17}},
      {"wait 1.5", Op::Wait, {1.5}},
      {"ticks 40", Op::Ticks, {40}},
      {"idle", Op::Idle, {}},
      {"click 12", Op::Click, {}},
      {"press @knop3", Op::Press, {}},
      {"release slot 2", Op::Release, {}},
      {"tap 400 240", Op::Tap, {400, 240}},
      {"use 7 on 3.lock", Op::Use, {7}},
      {"select 9", Op::Select, {9}},
      {"drag 51 to 300 200.5", Op::DragTo, {300, 200.5}},
      {"drag 51 by -20 15", Op::DragBy, {-20, 15}},
      {"turn 4 by -90", Op::Turn, {-90}},
      {"turn 4.dial to 270", Op::TurnTo, {270}},
      {"arrow back", Op::Arrow, {}},
      {"swipe left", Op::Swipe, {}},
      {"scroll -370", Op::Scroll, {-370}},
      {"key back", Op::KeyBack, {}},
      {"focus lost", Op::Focus, {}},
      {"move 10 20", Op::Move, {10, 20}},
      {"down -5 500", Op::Down, {-5, 500}},
      {"up 1 2", Op::Up, {1, 2}},
      {"leave", Op::Leave, {}},
      {"expect scene 2", Op::ExpectScene, {2}},
      {"expect screen 0", Op::ExpectScreen, {0}},
      {"expect popup 13", Op::ExpectPopup, {13}},
      {"expect frame 3 2", Op::ExpectFrame, {2}},
      {"expect frame 5.kop 3", Op::ExpectFrame, {3}},
      {"expect frame @endMenu 1", Op::ExpectFrame, {1}},
      {"expect shown 12.lid", Op::ExpectShown, {}},
      {"expect hidden @bonusKnop", Op::ExpectHidden, {}},
      {"expect rotation 4.dial -89.5", Op::ExpectRotation, {-89.5}},
      {"expect progress 8 3", Op::ExpectProgress, {8}},
      {"expect setting 0 0", Op::ExpectSetting, {0}},
      {"expect link https://example.org/", Op::ExpectLink, {}},
      {"expect state 5 51 -1", Op::ExpectState, {5, 51, -1}},
      {"expect slot 0 4 7", Op::ExpectSlot, {0, 4}},
      {"expect inventory has 51", Op::ExpectInventoryHas, {51}},
      {"expect inventory lacks 51", Op::ExpectInventoryLacks, {51}},
      {"expect inventory count 0", Op::ExpectInventoryCount, {0}},
      {"expect selected 0", Op::ExpectSelected, {0}},
      {"expect achievement 4", Op::ExpectAchievement, {4}},
      {"expect achievements 2", Op::ExpectAchievements, {2}},
      {"expect status 1 2", Op::ExpectStatus, {1, 2}},
      {"expect sound pop", Op::ExpectSound, {}},
      {"expect saved", Op::ExpectSaved, {}},
      {"dump", Op::Dump, {}},
      {"show", Op::Show, {}},
      {"screenshot out/island.png", Op::Screenshot, {}},
      {"seed 9", Op::Seed, {9}},
  };
  for (const Good& g : cases) {
    play::Command c = one(g.line);
    EXPECT_EQ(c.op, g.op) << g.line;
    // Comparing whole vectors also checks the count, so a number too many or too few fails. Exact
    // equality works because the fractions used, such as 1.5 and -89.5, have exact binary forms.
    EXPECT_EQ(c.n, g.n) << g.line;
    EXPECT_EQ(c.line, 2) << g.line;
    EXPECT_EQ(c.source, g.line);
  }
}

TEST(PlayScript, TargetsAndWords) {
  // A leading number makes an item target; the names after it, split at the dots, become the path
  // from that item downwards.
  play::Command c = one("click 12.lid.knob");
  EXPECT_EQ(c.target.kind, Target::Kind::Item);
  EXPECT_EQ(c.target.item, 12);
  EXPECT_EQ(c.target.path, (std::vector<std::string>{"lid", "knob"}));
  // With `@` there is no item number: the sign is dropped and the first name becomes the first
  // path element.
  c = one("click @k2.pijl");
  EXPECT_EQ(c.target.kind, Target::Kind::Named);
  EXPECT_EQ(c.target.path, (std::vector<std::string>{"k2", "pijl"}));
  // The target is where the item is used, not the item itself; the 7 goes to `n`, as the table
  // above expects for `use`.
  c = one("use 7 on slot 3");
  EXPECT_EQ(c.target.kind, Target::Kind::Slot);
  EXPECT_EQ(c.target.slot, 3);
  EXPECT_EQ(one("arrow left").word, "left");
  EXPECT_EQ(one("focus gained").word, "gained");
  // `none` sets a flag, which keeps it distinct from a pop-up number or a quoted text.
  EXPECT_TRUE(one("expect popup none").none);
  EXPECT_TRUE(one("expect talking none").none);
  // Inside quotes a # is text and does not start a comment, and each \" becomes a plain quote. The
  // outer quotes are not part of the word.
  c = one(R"(expect talking "A line # with \"quotes\"")");
  EXPECT_EQ(c.word, R"(A line # with "quotes")");
  // The value runs over several space-separated pieces up to the comment. Comparing parsed values
  // rather than text makes the spaces inside the list irrelevant.
  c = one("expect slot 3 1 [1, [2,3]]   # a board");
  EXPECT_EQ(c.value, play::parseValue("[1,[2,3]]").value());
  EXPECT_TRUE(c.value.isList());
  c = one("screen 2 7");
  EXPECT_TRUE(c.hasArg);
  // The last number is the frame; everything before it, dots included, is the target.
  c = one("expect frame 5.kop.oog 3");
  EXPECT_EQ(c.target.item, 5);
  EXPECT_EQ(c.target.path, (std::vector<std::string>{"kop", "oog"}));
  c = one("expect hidden slot 4");
  EXPECT_EQ(c.target.kind, Target::Kind::Slot);
  EXPECT_EQ(c.target.slot, 4);
  EXPECT_EQ(one("expect progress 12 [0,2,1]").value, play::parseValue("[0,2,1]").value());
  EXPECT_EQ(one("expect link https://a.example/x?y=1").word, "https://a.example/x?y=1");
  EXPECT_EQ(one("screenshot shots/a.png").word, "shots/a.png");
}

TEST(PlayScript, CommentsBlankLinesAndLineNumbers) {
  auto r = parseScript("# a script\n\nseed 42   # fixed\nplatform 1\n  start  \n\n# end\nidle\n", "t.play");
  ASSERT_TRUE(r.script) << r.error.message;
  const auto& cs = r.script->commands;
  ASSERT_EQ(cs.size(), 4u);
  EXPECT_EQ(cs[0].op, Op::Seed);
  EXPECT_EQ(cs[0].n[0], 42);
  EXPECT_EQ(cs[0].line, 3);
  EXPECT_EQ(cs[1].op, Op::Platform);
  EXPECT_EQ(cs[2].line, 5);
  EXPECT_EQ(cs[3].line, 8);
}

// `says` is a fragment that must occur somewhere in the message, so the wording around it may
// change without breaking the row.
struct Bad {
  const char* script;
  int line;
  const char* says;
};

TEST(PlayScript, ScriptsThatCannotRunNameTheLine) {
  // Nearly every row begins with `start`, since a command such as `click` before it fails with
  // "start comes first" instead of the error under test. Range rows sit just outside the limits,
  // such as progress slot 15 for 0 to 14, and settings slots -1 and 12 for 0 to 11. `back` is a
  // valid arrow but not a valid swipe.
  const Bad cases[] = {
      {"start\nclik 3\n", 2, "unknown word 'clik'"},
      {"start\nexpect colour 3\n", 2, "unknown word 'expect colour'"},
      {"start\nexpect inventory holds 3\n", 2, "unknown word 'expect inventory holds'"},
      {"start\nclick\n", 2, "missing target"},
      {"start\nclick 3 4\n", 2, "unexpected '4'"},
      {"start\nclick 300\n", 2, "item number 0 to 105"},
      {"start\nclick @a..b\n", 2, "empty name"},
      {"start\nclick slot x\n", 2, "slot must be a whole number"},
      {"start\nwait -1\n", 2, "must not be negative"},
      {"start\nticks 1.5\n", 2, "whole number"},
      {"start\ntap 3\n", 2, "missing Y"},
      {"start\nuse 7 at 3\n", 2, "expected 'on'"},
      {"start\ndrag 3 over 1 2\n", 2, "'to X Y' or 'by DX DY'"},
      {"start\nturn 3 90\n", 2, "expected 'by' or 'to'"},
      {"start\nturn 3\n", 2, "'by DEG' or 'to DEG'"},
      {"start\nexpect frame 3\n", 2, "missing the frame"},
      {"start\nexpect frame @a.b x\n", 2, "the frame must be a whole number"},
      {"start\nexpect shown\n", 2, "missing target"},
      {"start\nexpect hidden 3 4\n", 2, "unexpected '4'"},
      {"start\nexpect rotation 3\n", 2, "missing the degrees"},
      {"start\nexpect progress 15 1\n", 2, "the progress slot must lie between 0 and 14"},
      {"start\nexpect setting 12 1\n", 2, "the settings slot must lie between 0 and 11"},
      {"start\nexpect setting -1 1\n", 2, "the settings slot must lie between 0 and 11"},
      {"start\nexpect progress 8\n", 2, "missing the value"},
      {"start\nexpect link\n", 2, "missing the start of the link"},
      {"start\nscreenshot\n", 2, "missing the file"},
      {"start\nscreenshot a.png b.png\n", 2, "unexpected 'b.png'"},
      {"start\narrow up\n", 2, "must be left or right or back"},
      {"start\nswipe back\n", 2, "must be left or right"},
      {"start\nkey home\n", 2, "must be back"},
      {"start\nchapter 11\n", 2, "between 1 and 10"},
      {"start\nexpect talking hello\n", 2, "must be quoted"},
      {"start\nexpect talking \"a\" b\"\n", 2, "one quoted string"},
      {"start\nexpect slot 1 2 [1,\"x\"]\n", 2, "number or a list"},
      {"start\nexpect slot 1 2\n", 2, "missing the value"},
      {"start\nexpect popup\n", 2, "missing the pop-up number"},
      {"\n\nclick 3\n", 3, "start comes first"},
      {"start\nplatform 1\n", 2, "platform must come before start"},
      {"start\nstart\n", 2, "already started"},
  };
  for (const Bad& b : cases) {
    auto r = parseScript(b.script, "t.play");
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every row that fails.
    EXPECT_FALSE(r.script) << b.script;
    EXPECT_EQ(r.error.line, b.line) << b.script;
    EXPECT_EQ(r.error.file, "t.play") << b.script;
    EXPECT_NE(r.error.message.find(b.says), std::string::npos) << b.script << " said: " << r.error.message;
  }
}

// Scripts in memory, by path, for the included ones.
struct Files {
  // Keys are resolved paths: an include of `bodies/one.play` from `plays/main.play` is looked up
  // as `plays/bodies/one.play`.
  std::map<std::string, std::string> texts;
  // The returned function holds a pointer to this object, so the object must outlive it. Texts are
  // looked up at each call, not copied when the loader is made.
  play::ScriptLoader loader() const {
    return [this](const std::string& path) -> std::optional<std::string> {
      auto it = texts.find(path);
      // An empty result means the script does not exist, which the parser reports as an included
      // script it cannot read. An existing but empty script would return an empty string instead.
      if (it == texts.end()) return std::nullopt;
      return it->second;
    };
  }
};

TEST(PlayScript, IncludedScriptsRunInPlaceAndNameTheirOwnLines) {
  Files f;
  // The include path is relative to the script containing it: `../common/tail.play` seen from
  // `plays/bodies` gives `plays/common/tail.play`.
  f.texts["plays/bodies/one.play"] = "seed 5\nclick 2\ninclude ../common/tail.play\n";
  f.texts["plays/common/tail.play"] = "\n# the tail\nexpect scene 2\n";
  // Including the same script twice in a row is allowed; only a script that is still being
  // included counts as a cycle. The total is 8: `start`, three commands from each include, and
  // `idle`.
  auto r = parseScript("start\ninclude bodies/one.play\ninclude bodies/one.play\nidle\n", "plays/main.play", f.loader());
  ASSERT_TRUE(r.script) << r.error.file << ":" << r.error.line << ": " << r.error.message;
  const auto& cs = r.script->commands;
  ASSERT_EQ(cs.size(), 8u);
  const std::pair<std::string, int> where[] = {{"plays/main.play", 1}, {"plays/bodies/one.play", 1},
                                               {"plays/bodies/one.play", 2}, {"plays/common/tail.play", 3},
                                               {"plays/bodies/one.play", 1}, {"plays/bodies/one.play", 2},
                                               {"plays/common/tail.play", 3}, {"plays/main.play", 4}};
  for (std::size_t i = 0; i < cs.size(); ++i) {
    EXPECT_EQ(cs[i].file, where[i].first) << i;
    EXPECT_EQ(cs[i].line, where[i].second) << i;
  }
  EXPECT_EQ(cs[1].op, Op::Seed);
  EXPECT_EQ(cs[3].op, Op::ExpectScene);
}

TEST(PlayScript, IncludesThatCannotRunNameTheIncludingLine) {
  Files f;
  f.texts["a.play"] = "click 2\ninclude b.play\n";
  // The detour through `sub/..` resolves to `a.play`, so the cycle must be found on normalised
  // paths, not on the text as written.
  f.texts["b.play"] = "idle\ninclude sub/../a.play\n";
  f.texts["self.play"] = "include ./self.play\n";
  f.texts["bad.play"] = "idle\nclick\n";
  f.texts["platform.play"] = "platform 1\n";
  f.texts["setup.play"] = "seed 4\nplatform 1\nstart\n";
  struct Case {
    const char* script;
    const char* file;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"start\ninclude a.play\n", "b.play", 2, "'a.play' includes itself (a.play -> b.play -> a.play)"},
      {"start\ninclude self.play\n", "self.play", 1, "'self.play' includes itself (self.play -> self.play)"},
      {"start\ninclude main.play\n", "main.play", 2, "'main.play' includes itself"},
      {"start\ninclude missing.play\n", "main.play", 2, "cannot read the included script missing.play"},
      {"start\ninclude\n", "main.play", 2, "missing the script to include"},
      {"start\ninclude a.play b.play\n", "main.play", 2, "unexpected 'b.play'"},
      {"start\ninclude bad.play\n", "bad.play", 2, "missing target"},
      {"start\ninclude platform.play\n", "platform.play", 1, "platform must come before start"},
      {"include a.play\n", "a.play", 1, "start comes first"},
      {"include setup.play\nstart\n", "main.play", 2, "already started"},
  };
  for (const Case& c : cases) {
    auto r = parseScript(c.script, "main.play", f.loader());
    EXPECT_FALSE(r.script) << c.script;
    EXPECT_EQ(r.error.file, c.file) << c.script;
    EXPECT_EQ(r.error.line, c.line) << c.script;
    EXPECT_NE(r.error.message.find(c.says), std::string::npos) << c.script << " said: " << r.error.message;
  }
  // A set-up that starts the game may be included before anything else.
  EXPECT_TRUE(parseScript("include setup.play\nidle\n", "main.play", f.loader()).script);
}

TEST(PlayScript, ScriptFilesIncludeFilesBesideThem) {
  // The process number keeps test processes running at the same time out of each other's
  // directory.
  const auto dir = std::filesystem::temp_directory_path() / ("amb-play-include-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "bodies");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // parser opens the file.
  std::ofstream(dir / "main.play") << "start\ninclude bodies/body.play\n";
  std::ofstream(dir / "bodies" / "body.play") << "seed 2\nexpect screenn 0\n";
  auto r = play::parseScriptFile((dir / "main.play").string());
  EXPECT_FALSE(r.script);
  // The error names the included file relative to the main script's directory, without the
  // temporary path.
  EXPECT_EQ(r.error.file, "bodies/body.play");
  EXPECT_EQ(r.error.line, 2);
  // Opening the file for writing again empties it first, so the corrected text replaces the
  // misspelt word.
  std::ofstream(dir / "bodies" / "body.play") << "seed 2\nexpect screen 0\n";
  r = play::parseScriptFile((dir / "main.play").string());
  ASSERT_TRUE(r.script) << r.error.message;
  EXPECT_EQ(r.script->name, "main.play");
  EXPECT_EQ(r.script->commands.back().file, "bodies/body.play");
  // A main script that cannot be opened gives an error result too, with its own message, different
  // from the one for an included script.
  r = play::parseScriptFile((dir / "none.play").string());
  EXPECT_FALSE(r.script);
  EXPECT_NE(r.error.message.find("cannot read the script"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(PlayScript, ActingCommandsAreTheOnesThatWaitForIdle) {
  // Finished gestures and moves to another screen act, while the raw pointer steps below (move,
  // down, up, leave) do not, though `tap` does.
  for (Op op : {Op::Click, Op::Tap, Op::Use, Op::Arrow, Op::Screen, Op::Chapter, Op::Goto, Op::KeyBack, Op::Focus})
    EXPECT_TRUE(play::acts(op));
  for (Op op : {Op::Move, Op::Down, Op::Up, Op::Leave, Op::Wait, Op::Ticks, Op::Idle, Op::Dump, Op::Screenshot,
                Op::ExpectScreen, Op::Seed})
    EXPECT_FALSE(play::acts(op));
  // Checks are a separate group from acting commands: `show` is not a check, and `expect screen`
  // does not act.
  EXPECT_TRUE(play::isCheck(Op::ExpectSaved));
  EXPECT_TRUE(play::isCheck(Op::ExpectLink));
  EXPECT_TRUE(play::acts(Op::TurnTo));
  EXPECT_FALSE(play::isCheck(Op::Show));
}

}  // namespace
