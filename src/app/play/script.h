#pragma once
// Play scripts: the parsed form of a script and its parser. The language is
// documented in docs/play-scripts.md; one command per line, `#` starts a
// comment, blank lines are ignored.

#include <functional>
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
  Click, Press, Release, Tap, Use, Select, DragTo, DragBy, Turn, TurnTo, Arrow, Swipe, Scroll, KeyBack, Focus,
  // Raw input
  Move, Down, Up, Leave,
  // Checks
  ExpectScene, ExpectScreen, ExpectPopup, ExpectFrame, ExpectState, ExpectSlot, ExpectInventoryHas,
  ExpectInventoryLacks, ExpectInventoryCount, ExpectSelected, ExpectAchievement, ExpectAchievements,
  ExpectStatus, ExpectTalking, ExpectSound, ExpectShown, ExpectHidden, ExpectRotation, ExpectProgress,
  ExpectSetting, ExpectLink, ExpectSaved,
  // Output
  Dump, Show, Screenshot,
};

struct Command {
  std::string file;       // the script it was written in, for messages (an included one's path from the first)
  int line = 0;           // 1-based line in that script
  Op op = Op::Idle;
  std::string source;     // the command as written, without its comment
  std::vector<double> n;  // numeric arguments in the order written
  Target target;          // pointer commands with a target
  std::string word;       // arrow/swipe direction, focus lost/gained, sound name, talking text, link prefix, file
  bool none = false;      // `expect popup none`, `expect talking none`
  bool hasArg = false;    // `screen N ARG`
  rt::Value value;        // `expect slot`, `expect progress`, `expect setting`: the expected value
};

struct Script {
  std::string name;  // file name, for messages
  std::vector<Command> commands;
};

struct ParseError {
  std::string file;  // the script the line is in
  int line = 0;
  std::string message;
};

// Parses a whole script; the first error stops it.
struct ParseResult {
  std::optional<Script> script;
  ParseError error;
};

// Reads the text of an included script by its path; nothing when it cannot
// be read.
using ScriptLoader = std::function<std::optional<std::string>(const std::string& path)>;

// Parses a script whose text is given. `name` names it in messages and is
// the path included scripts are found from (`include FILE` looks for FILE
// beside it). Without a loader, included scripts are read from files.
ParseResult parseScript(std::string_view text, const std::string& name = "script", const ScriptLoader& load = {});
// Reads and parses a script file; messages name it by its file name.
ParseResult parseScriptFile(const std::string& path);

// Whether a command acts on the game (and so first waits until the game is
// idle). Raw input, timing and output commands do not.
bool acts(Op op);
// Whether a command is a check.
bool isCheck(Op op);

// The expected value of `expect slot`: a number or a list such as [1,[2,3]].
std::optional<rt::Value> parseValue(std::string_view text);

}  // namespace play
