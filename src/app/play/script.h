#pragma once
// Play scripts: the parsed form of a script and its parser. The language is
// documented in docs/play-scripts.md; one command per line, `#` starts a
// comment, blank lines are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace play {

// What a pointer command acts on.
struct Target {
  enum class Kind { Item, Named, Slot };
  Kind kind = Kind::Item;
  int item = 0;                    // Item: the scene item number
  std::vector<std::string> path;   // Item: children below the item; Named: the names from the screen or pop-up down
  int slot = 0;                    // Slot: inventory slot
  std::string text;                // as written, for messages
};

enum class Op {
  // Flow
  Seed, Platform, Start, Restart, Screen, Chapter, Goto, Wait, Ticks, Idle,
  // Pointer and keys
  Click, Press, Release, Tap, Use, Select, DragTo, DragBy, Turn, Arrow, Swipe, Scroll, KeyBack, Focus,
  // Raw input
  Move, Down, Up, Leave,
  // Checks
  ExpectScene, ExpectScreen, ExpectPopup, ExpectFrame, ExpectState, ExpectSlot, ExpectInventoryHas,
  ExpectInventoryLacks, ExpectInventoryCount, ExpectSelected, ExpectAchievement, ExpectAchievements,
  ExpectStatus, ExpectTalking, ExpectSound, ExpectSaved,
  // Output
  Dump, Show,
};

struct Command {
  int line = 0;           // 1-based line in the script
  Op op = Op::Idle;
  std::string source;     // the command as written, without its comment
  std::vector<double> n;  // numeric arguments in the order written
  Target target;          // pointer commands with a target
  std::string word;       // arrow/swipe direction, focus lost/gained, sound name, talking text
  bool none = false;      // `expect popup none`, `expect talking none`
  bool hasArg = false;    // `screen N ARG`
  rt::Value value;        // `expect slot`: the expected value
};

struct Script {
  std::string name;  // file name, for messages
  std::vector<Command> commands;
};

struct ParseError {
  int line = 0;
  std::string message;
};

// Parses a whole script; the first error stops it.
struct ParseResult {
  std::optional<Script> script;
  ParseError error;
};
ParseResult parseScript(std::string_view text, const std::string& name = "script");

// Whether a command acts on the game (and so first waits until the game is
// idle). Raw input, timing and output commands do not.
bool acts(Op op);
// Whether a command is a check.
bool isCheck(Op op);

// The expected value of `expect slot`: a number or a list such as [1,[2,3]].
std::optional<rt::Value> parseValue(std::string_view text);

}  // namespace play
