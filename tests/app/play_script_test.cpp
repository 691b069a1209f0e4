// The play-script parser: every word with its arguments, and the errors that
// make a script unrunnable (exit code 2 naming the line).
#include <gtest/gtest.h>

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

struct Good {
  const char* line;
  Op op;
  std::vector<double> n;
};

TEST(PlayScript, EveryWordParsesWithItsArguments) {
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
      {"expect frame 3 2", Op::ExpectFrame, {3, 2}},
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
  };
  for (const Good& g : cases) {
    play::Command c = one(g.line);
    EXPECT_EQ(c.op, g.op) << g.line;
    EXPECT_EQ(c.n, g.n) << g.line;
    EXPECT_EQ(c.line, 2) << g.line;
    EXPECT_EQ(c.source, g.line);
  }
}

TEST(PlayScript, TargetsAndWords) {
  play::Command c = one("click 12.lid.knob");
  EXPECT_EQ(c.target.kind, Target::Kind::Item);
  EXPECT_EQ(c.target.item, 12);
  EXPECT_EQ(c.target.path, (std::vector<std::string>{"lid", "knob"}));
  c = one("click @k2.pijl");
  EXPECT_EQ(c.target.kind, Target::Kind::Named);
  EXPECT_EQ(c.target.path, (std::vector<std::string>{"k2", "pijl"}));
  c = one("use 7 on slot 3");
  EXPECT_EQ(c.target.kind, Target::Kind::Slot);
  EXPECT_EQ(c.target.slot, 3);
  EXPECT_EQ(one("arrow left").word, "left");
  EXPECT_EQ(one("focus gained").word, "gained");
  EXPECT_TRUE(one("expect popup none").none);
  EXPECT_TRUE(one("expect talking none").none);
  c = one(R"(expect talking "A line # with \"quotes\"")");
  EXPECT_EQ(c.word, R"(A line # with "quotes")");
  c = one("expect slot 3 1 [1, [2,3]]   # a board");
  EXPECT_EQ(c.value, play::parseValue("[1,[2,3]]").value());
  EXPECT_TRUE(c.value.isList());
  c = one("screen 2 7");
  EXPECT_TRUE(c.hasArg);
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

struct Bad {
  const char* script;
  int line;
  const char* says;
};

TEST(PlayScript, ScriptsThatCannotRunNameTheLine) {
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
      {"start\nturn 3 90\n", 2, "expected 'by'"},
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
      {"start\nseed 3\n", 2, "seed must come before start"},
      {"start\nplatform 1\n", 2, "platform must come before start"},
      {"start\nstart\n", 2, "already started"},
  };
  for (const Bad& b : cases) {
    auto r = parseScript(b.script, "t.play");
    EXPECT_FALSE(r.script) << b.script;
    EXPECT_EQ(r.error.line, b.line) << b.script;
    EXPECT_NE(r.error.message.find(b.says), std::string::npos) << b.script << " said: " << r.error.message;
  }
}

TEST(PlayScript, ActingCommandsAreTheOnesThatWaitForIdle) {
  for (Op op : {Op::Click, Op::Tap, Op::Use, Op::Arrow, Op::Screen, Op::Chapter, Op::Goto, Op::KeyBack, Op::Focus})
    EXPECT_TRUE(play::acts(op));
  for (Op op : {Op::Move, Op::Down, Op::Up, Op::Leave, Op::Wait, Op::Ticks, Op::Idle, Op::Dump, Op::ExpectScreen})
    EXPECT_FALSE(play::acts(op));
  EXPECT_TRUE(play::isCheck(Op::ExpectSaved));
  EXPECT_FALSE(play::isCheck(Op::Show));
}

}  // namespace
