/*
 * Turns script text into a flat list of checked commands, or a single error that gives script,
 * line and reason. A reader walks the text line by line, strips comments and blanks, and hands
 * each remaining line to a fresh line parser, which checks every word and range before it yields a
 * command. An include line makes the reader recurse, so the commands of the included script land
 * in the same list at that place. The reader also keeps state across all the scripts of one run:
 * whether start has been seen, and which scripts are still open, to catch an include cycle.
 * Nothing is executed here; the first error ends the whole read.
 */
#include "app/play/script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/storage.h"
#include "shell/SavedRecord.h"

namespace play {

namespace {

struct Token {
  std::string text;
  std::size_t begin = 0;  // offset in the line
};

// The line without its comment: `#` outside double quotes starts one.
std::string_view stripComment(std::string_view line) {
  // Quote state starts afresh with each call, so a quoted text can't run over a line end.
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted && c == '\\') {
      // Skips the escaped character, so that \" doesn't close the text. In "a\"#b" the # is still
      // inside quotes and stays part of the line.
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

// The casts to unsigned char matter: isspace is undefined for negative char values, which bytes of
// UTF-8 text can be. Carriage returns count as space, so lines ending in CR LF read the same as
// those ending in LF.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits on white space alone and knows nothing of quotes, so a quoted text with spaces becomes
// several tokens. Commands that need such text take it through rest(), which uses the stored
// offset.
std::vector<Token> tokenize(std::string_view s) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    // Trailing space leaves i at the end here; without this check an empty token would be added.
    if (i >= s.size()) break;
    std::size_t b = i;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    out.push_back({std::string(s.substr(b, i - b)), b});
  }
  return out;
}

std::optional<long long> toInt(std::string_view s) {
  long long v = 0;
  if (s.empty()) return std::nullopt;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up, so "12x" and "1.5" are refused, as are numbers too large for
  // long long. from_chars takes a minus sign but no leading plus.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> toNumber(std::string_view s) {
  double v = 0;
  if (s.empty()) return std::nullopt;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan"; the finite check keeps them out, since range
  // comparisons with nan would not reject it.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Parses one line into one command. An object serves for a single parse, because the argument
// checks append to cmd_.n and would add to what an earlier parse left there. It holds a view of
// the line, so the text must outlive it.
class LineParser {
public:
  LineParser(std::string_view line, int lineNo) : line_(line), toks_(tokenize(line)), no_(lineNo) {}

  std::optional<Command> parse(std::string& error);

private:
  std::size_t count() const { return toks_.size(); }
  const std::string& tok(std::size_t i) const { return toks_[i].text; }
  // Gives the original text from token i to the end of the line, inner spaces included; joining
  // the tokens again would lose the spacing.
  std::string_view rest(std::size_t i) const { return i < count() ? trim(line_.substr(toks_[i].begin)) : ""; }

  // Returns false so that a check can fail in one statement. Checks are chained with &&, so those
  // after a failed one don't run and the first message is the one reported.
  bool fail(std::string msg) {
    error_ = std::move(msg);
    return false;
  }
  // Argument checks. Each takes token i and appends to cmd_.n.
  bool integer(std::size_t i, const char* what, long long lo = -1000000000, long long hi = 1000000000) {
    if (i >= count()) return fail(std::string("missing ") + what);
    auto v = toInt(tok(i));
    if (!v) return fail(std::string(what) + " must be a whole number, not '" + tok(i) + "'");
    if (*v < lo || *v > hi)
      return fail(std::string(what) + " must lie between " + std::to_string(lo) + " and " + std::to_string(hi));
    // Values are stored as double next to those from number(), in the order the checks run. The
    // widest range in use goes to 4000000000, which a double holds exactly.
    cmd_.n.push_back(static_cast<double>(*v));
    return true;
  }
  bool number(std::size_t i, const char* what, double lo = -1e9) {
    if (i >= count()) return fail(std::string("missing ") + what);
    auto v = toNumber(tok(i));
    if (!v) return fail(std::string(what) + " must be a number, not '" + tok(i) + "'");
    if (*v < lo) return fail(std::string(what) + " must not be negative");
    cmd_.n.push_back(*v);
    return true;
  }
  bool keyword(std::size_t i, const char* word) {
    if (i >= count()) return fail(std::string("missing '") + word + "'");
    if (tok(i) != word) return fail(std::string("expected '") + word + "', not '" + tok(i) + "'");
    return true;
  }
  // Stores the matching word in cmd_.word. The list for the message is built on the way, so a
  // missing or wrong word yields text such as "left or right or back".
  bool oneOf(std::size_t i, std::initializer_list<const char*> words, const char* what) {
    std::string list;
    for (const char* w : words) {
      if (i < count() && tok(i) == w) {
        cmd_.word = w;
        return true;
      }
      list += list.empty() ? "" : " or ";
      list += w;
    }
    if (i >= count()) return fail(std::string("missing ") + what + " (" + list + ")");
    return fail(std::string(what) + " must be " + list + ", not '" + tok(i) + "'");
  }
  // Token i is the first one the command has no use for, so its presence is an error. Commands
  // that end in free text, such as a list value, don't call this.
  bool end(std::size_t i) {
    if (i < count()) return fail("unexpected '" + tok(i) + "' after the command");
    return true;
  }
  // A target at token i; sets `used` to the tokens it took.
  bool target(std::size_t i, std::size_t& used);
  bool xy(std::size_t i) { return number(i, "X") && number(i + 1, "Y"); }
  // The rest of the line from token i: a number or a list.
  bool value(std::size_t i) {
    // A list may contain spaces, as in [1, [2, 3]], so the value is taken from the raw line and
    // not from one token. Anything after the value makes the parse fail, which is why no end()
    // follows.
    std::string_view v = rest(i);
    auto parsed = parseValue(v);
    if (v.empty()) return fail("missing the value (a number or a list such as [1,[2,3]])");
    if (!parsed) return fail("the value must be a number or a list such as [1,[2,3]], not '" + std::string(v) + "'");
    cmd_.value = *parsed;
    return true;
  }

  std::string_view line_;
  std::vector<Token> toks_;
  int no_;
  Command cmd_;
  std::string error_;
};

// Accepts three forms: "slot 3" takes two tokens, while "12.door" and "@panel.door" take one.
// Callers must place their next argument by `used`, which is set only on the successful forms and
// on item or named targets whose parts are all non-empty.
bool LineParser::target(std::size_t i, std::size_t& used) {
  if (i >= count()) return fail("missing target");
  Target& t = cmd_.target;
  const std::string& s = tok(i);
  if (s == "slot") {
    if (i + 1 >= count()) return fail("missing the slot number after 'slot'");
    auto k = toInt(tok(i + 1));
    if (!k || *k < 1 || *k > 21) return fail("slot must be a whole number from 1 to 21, not '" + tok(i + 1) + "'");
    t.kind = Target::Kind::Slot;
    t.slot = static_cast<int>(*k);
    t.text = "slot " + tok(i + 1);
    used = 2;
    return true;
  }
  std::vector<std::string> parts;
  std::string_view body = s;
  bool named = !body.empty() && body.front() == '@';
  if (named) body.remove_prefix(1);
  std::size_t b = 0;
  // Cuts the name at its dots. "12.a.b" gives 12, a, b; a leading, trailing or doubled dot, or a
  // lone @, gives an empty part and is refused.
  while (true) {
    std::size_t dot = body.find('.', b);
    std::string_view part = body.substr(b, dot == std::string_view::npos ? std::string_view::npos : dot - b);
    if (part.empty()) return fail("target '" + s + "' has an empty name");
    parts.emplace_back(part);
    if (dot == std::string_view::npos) break;
    b = dot + 1;
  }
  t.text = s;
  used = 1;
  if (named) {
    t.kind = Target::Kind::Named;
    t.path = std::move(parts);
    return true;
  }
  auto item = toInt(parts.front());
  if (!item || *item < 0 || *item > 105)
    return fail("target '" + s + "' is neither an item number 0 to 105, '@name' nor 'slot K'");
  t.kind = Target::Kind::Item;
  t.item = static_cast<int>(*item);
  // The item number has its own field, so the path keeps only the children: "12.a.b" leaves a, b.
  // For an @ target the path holds the first name too.
  t.path.assign(parts.begin() + 1, parts.end());
  return true;
}

std::optional<Command> LineParser::parse(std::string& error) {
  cmd_.line = no_;
  cmd_.source = std::string(trim(line_));
  // Needs at least one token. The reader skips lines that are empty after trimming, so this holds
  // for its calls.
  const std::string w = tok(0);
  std::size_t used = 0;
  bool ok = true;
  auto simple = [&](Op op) {
    cmd_.op = op;
    return end(1);
  };
  if (w == "seed") {
    cmd_.op = Op::Seed;
    ok = integer(1, "the seed", 0, 4000000000LL) && end(2);
  } else if (w == "platform") {
    cmd_.op = Op::Platform;
    ok = integer(1, "the platform code", -2, 99) && end(2);
  } else if (w == "start") {
    ok = simple(Op::Start);
  } else if (w == "restart") {
    ok = simple(Op::Restart);
  } else if (w == "screen") {
    cmd_.op = Op::Screen;
    ok = integer(1, "the screen number", 0, 999);
    if (ok && count() > 2) {
      // The flag tells a given argument of 0 from none at all, and also sets where the line must
      // end: after token 2 with an argument, after token 1 without.
      cmd_.hasArg = true;
      ok = integer(2, "the screen's argument");
    }
    ok = ok && end(cmd_.hasArg ? 3 : 2);
  } else if (w == "chapter") {
    cmd_.op = Op::Chapter;
    ok = integer(1, "the chapter", 1, 10) && end(2);
  } else if (w == "goto") {
    cmd_.op = Op::Goto;
    ok = integer(1, "the scene", 1, 139) && end(2);
  } else if (w == "wait") {
    cmd_.op = Op::Wait;
    ok = number(1, "the seconds", 0) && end(2);
  } else if (w == "ticks") {
    cmd_.op = Op::Ticks;
    ok = integer(1, "the tick count", 0, 100000000) && end(2);
  } else if (w == "idle") {
    ok = simple(Op::Idle);
  } else if (w == "click" || w == "press" || w == "release") {
    cmd_.op = w == "click" ? Op::Click : w == "press" ? Op::Press : Op::Release;
    ok = target(1, used) && end(1 + used);
  } else if (w == "tap") {
    cmd_.op = Op::Tap;
    ok = xy(1) && end(3);
  } else if (w == "use") {
    cmd_.op = Op::Use;
    ok = integer(1, "the inventory item", 1, 105) && keyword(2, "on") && target(3, used) && end(3 + used);
  } else if (w == "select") {
    cmd_.op = Op::Select;
    ok = integer(1, "the inventory item", 1, 105) && end(2);
  } else if (w == "drag") {
    ok = target(1, used);
    // The word after the target moves with the target's length. In "drag 12 to 100 200" i is 2 and
    // X is token 3; in "drag slot 4 to 100 200" i is 3 and X is token 4.
    std::size_t i = 1 + used;
    if (ok && i < count() && tok(i) == "to") {
      cmd_.op = Op::DragTo;
      ok = xy(i + 1) && end(i + 3);
    } else if (ok && i < count() && tok(i) == "by") {
      cmd_.op = Op::DragBy;
      ok = number(i + 1, "DX") && number(i + 2, "DY") && end(i + 3);
    } else if (ok) {
      // Reached only when the target itself was good; the test of ok keeps this message from
      // replacing the one target() has set.
      ok = fail("drag needs 'to X Y' or 'by DX DY' after its target");
    }
  } else if (w == "turn") {
    ok = target(1, used);
    const std::size_t i = 1 + used;
    if (ok && i < count() && (tok(i) == "by" || tok(i) == "to")) {
      cmd_.op = tok(i) == "by" ? Op::Turn : Op::TurnTo;
      ok = number(i + 1, "the degrees") && end(i + 2);
    } else if (ok) {
      ok = fail(i < count() ? "expected 'by' or 'to', not '" + tok(i) + "'" : "turn needs 'by DEG' or 'to DEG' after its target");
    }
  } else if (w == "arrow") {
    cmd_.op = Op::Arrow;
    ok = oneOf(1, {"left", "right", "back"}, "the arrow") && end(2);
  } else if (w == "swipe") {
    cmd_.op = Op::Swipe;
    ok = oneOf(1, {"left", "right"}, "the direction") && end(2);
  } else if (w == "scroll") {
    cmd_.op = Op::Scroll;
    ok = number(1, "the offset") && end(2);
  } else if (w == "key") {
    cmd_.op = Op::KeyBack;
    ok = oneOf(1, {"back"}, "the key") && end(2);
  } else if (w == "focus") {
    cmd_.op = Op::Focus;
    ok = oneOf(1, {"lost", "gained"}, "the focus change") && end(2);
  } else if (w == "move" || w == "down" || w == "up") {
    cmd_.op = w == "move" ? Op::Move : w == "down" ? Op::Down : Op::Up;
    ok = xy(1) && end(3);
  } else if (w == "leave") {
    ok = simple(Op::Leave);
  } else if (w == "dump") {
    ok = simple(Op::Dump);
  } else if (w == "show") {
    ok = simple(Op::Show);
  } else if (w == "screenshot") {
    cmd_.op = Op::Screenshot;
    if (count() < 2) ok = fail("missing the file to write (a PNG)");
    else {
      cmd_.word = tok(1);
      ok = end(2);
    }
  } else if (w == "expect") {
    const std::string what = count() > 1 ? tok(1) : "";
    if (what == "scene") {
      cmd_.op = Op::ExpectScene;
      ok = integer(2, "the scene", 0, 139) && end(3);
    } else if (what == "screen") {
      cmd_.op = Op::ExpectScreen;
      ok = integer(2, "the screen number", -1, 999) && end(3);
    } else if (what == "popup") {
      cmd_.op = Op::ExpectPopup;
      if (count() > 2 && tok(2) == "none") {
        cmd_.none = true;
        ok = end(3);
      } else {
        ok = integer(2, "the pop-up number (or none)", 0, 999) && end(3);
      }
    } else if (what == "frame") {
      cmd_.op = Op::ExpectFrame;
      // "expect frame slot 4 2" has used = 2, so the frame is token 4 and the line must end at
      // token 5. The target goes to cmd_.target, which leaves the frame as the only entry in
      // cmd_.n.
      ok = target(2, used) && integer(2 + used, "the frame") && end(3 + used);
    } else if (what == "shown" || what == "hidden") {
      cmd_.op = what == "shown" ? Op::ExpectShown : Op::ExpectHidden;
      ok = target(2, used) && end(2 + used);
    } else if (what == "rotation") {
      cmd_.op = Op::ExpectRotation;
      ok = target(2, used) && number(2 + used, "the degrees") && end(3 + used);
    } else if (what == "progress" || what == "setting") {
      const bool progress = what == "progress";
      cmd_.op = progress ? Op::ExpectProgress : Op::ExpectSetting;
      // The highest index comes from the size of the saved record, so these limits follow when its
      // arrays change size.
      ok = progress ? integer(2, "the progress slot", 0, amb::SavedRecord::kProgress - 1)
                    : integer(2, "the settings slot", 0, amb::SavedRecord::kSettings - 1);
      ok = ok && value(3);
    } else if (what == "link") {
      cmd_.op = Op::ExpectLink;
      if (count() < 3) ok = fail("missing the start of the link");
      else {
        cmd_.word = tok(2);
        ok = end(3);
      }
    } else if (what == "state") {
      cmd_.op = Op::ExpectState;
      ok = integer(2, "the scene", 0, 139) && integer(3, "the item", 0, 105) && integer(4, "the value") && end(5);
    } else if (what == "slot") {
      cmd_.op = Op::ExpectSlot;
      ok = integer(2, "the row", 0, 139) && integer(3, "the slot", 0, 105) && value(4);
    } else if (what == "inventory") {
      // An empty string stands for a missing word here, which lets one failure branch below choose
      // between two messages.
      const std::string how = count() > 2 ? tok(2) : "";
      if (how == "has" || how == "lacks") {
        cmd_.op = how == "has" ? Op::ExpectInventoryHas : Op::ExpectInventoryLacks;
        ok = integer(3, "the inventory item", 1, 105) && end(4);
      } else if (how == "count") {
        cmd_.op = Op::ExpectInventoryCount;
        ok = integer(3, "the count", 0, 22) && end(4);
      } else {
        ok = fail(how.empty() ? "expect inventory needs has, lacks or count"
                              : "unknown word 'expect inventory " + how + "' (has, lacks or count)");
      }
    } else if (what == "selected") {
      cmd_.op = Op::ExpectSelected;
      ok = integer(2, "the inventory item", 0, 105) && end(3);
    } else if (what == "achievement") {
      cmd_.op = Op::ExpectAchievement;
      ok = integer(2, "the achievement", 0, 49) && end(3);
    } else if (what == "achievements") {
      cmd_.op = Op::ExpectAchievements;
      ok = integer(2, "the count", 0, 50) && end(3);
    } else if (what == "status") {
      cmd_.op = Op::ExpectStatus;
      ok = integer(2, "the chapter", 1, 10) && integer(3, "the status") && end(4);
    } else if (what == "talking") {
      cmd_.op = Op::ExpectTalking;
      std::string_view v = rest(2);
      // The bare word none sets a flag, while "" in quotes gives an empty word without it, so the
      // two stay distinct.
      if (v == "none") {
        cmd_.none = true;
      } else if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
        std::string text;
        bool closed = false;
        for (std::size_t i = 1; i < v.size(); ++i) {
          if (v[i] == '\\' && i + 1 < v.size()) {
            text += v[++i];
          } else if (v[i] == '"') {
            // The first unescaped quote must be the last character. "a" "b" stops at the quote
            // after a and is refused; "a\" uses up its final quote as an escape and never closes.
            closed = i == v.size() - 1;
            break;
          } else {
            text += v[i];
          }
        }
        if (!closed) ok = fail("the text must be one quoted string (write \\\" for a quote inside it)");
        cmd_.word = text;
      } else {
        ok = fail(v.empty() ? "missing the text (\"TEXT\" or none)" : "the text must be quoted: \"TEXT\", or none");
      }
    } else if (what == "sound") {
      cmd_.op = Op::ExpectSound;
      if (count() < 3) ok = fail("missing the sound name");
      else {
        cmd_.word = tok(2);
        ok = end(3);
      }
    } else if (what == "saved") {
      cmd_.op = Op::ExpectSaved;
      ok = end(2);
    } else {
      ok = fail(what.empty() ? "expect needs what to check" : "unknown word 'expect " + what + "'");
    }
  } else {
    ok = fail("unknown word '" + w + "'");
  }
  if (!ok) {
    error = error_;
    return std::nullopt;
  }
  return cmd_;
}

}  // namespace

// Commands named in the list count as not acting, and so do the checks. An Op added to neither
// group falls to the default and counts as acting, so a new one that shouldn't must be listed
// here.
bool acts(Op op) {
  switch (op) {
    case Op::Seed:
    case Op::Platform:
    case Op::Start:
    case Op::Restart:
    case Op::Wait:
    case Op::Ticks:
    case Op::Idle:
    case Op::Move:
    case Op::Down:
    case Op::Up:
    case Op::Leave:
    case Op::Dump:
    case Op::Screenshot:
      return false;
    default:
      return !isCheck(op);
  }
}

// Compares enum positions, so the Expect values must stay in one unbroken run from ExpectScene to
// ExpectSaved. A check added outside that run would count as an action.
bool isCheck(Op op) { return op >= Op::ExpectScene && op <= Op::ExpectSaved; }

// Reads the text as JSON but lets through only a number or nested lists of numbers, such as 5, []
// or [1,[2,3]]. Strings, objects, true and null give nullopt.
std::optional<rt::Value> parseValue(std::string_view text) {
  text = trim(text);
  if (text.empty()) return std::nullopt;
  // With false as the last argument a syntax error doesn't throw; it gives a discarded value,
  // tested on the next line.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  // Numbers and lists of them only.
  std::vector<const nlohmann::json*> todo{&j};
  // Walks the nested lists with its own stack. The pointers into j stay valid because j isn't
  // changed during the walk.
  while (!todo.empty()) {
    const nlohmann::json* e = todo.back();
    todo.pop_back();
    if (e->is_array()) {
      for (const auto& c : *e) todo.push_back(&c);
    } else if (!e->is_number()) {
      return std::nullopt;
    }
  }
  return j.get<rt::Value>();
}

namespace {

// Reads a script and the scripts it includes, in place, into one list of
// commands; the first error stops it.
class ScriptReader {
public:
  explicit ScriptReader(ScriptLoader load) : load_(std::move(load)) {}

  // `display` names the script in messages; `path` is where it is read from
  // and where the scripts it includes are looked for.
  bool read(std::string_view text, const std::string& display, const std::string& path);

  Script script;
  ParseError error;

private:
  bool fail(const std::string& file, int line, std::string message) {
    error = {file, line, std::move(message)};
    return false;
  }
  bool include(const std::string& display, const std::string& path, int lineNo, std::string_view line);
  // The key a script is known by in the cycle check.
  std::string key(const std::string& path) const {
    // With a loader the paths may not exist on disk, so they are compared as normalised text. For
    // real files, links and relative parts are resolved, so that two spellings of one file give
    // the same key; if that reports an error, the text form is used.
    std::filesystem::path p(path);
    if (load_) return p.lexically_normal().string();
    std::error_code ec;
    auto canon = std::filesystem::weakly_canonical(std::filesystem::absolute(p, ec), ec);
    return ec ? p.lexically_normal().string() : canon.string();
  }

  ScriptLoader load_;
  // Shared by all scripts of one run, so a start inside an included script also counts for the
  // lines after the include.
  bool started_ = false;
  struct Open {
    std::string key, display;
  };
  std::vector<Open> reading_;  // the scripts being read, outermost first
};

bool ScriptReader::read(std::string_view text, const std::string& display, const std::string& path) {
  // Stays on the stack while this script and those it includes are read. It is taken off only on
  // success, as an error ends the whole read.
  reading_.push_back({key(path), display});
  int lineNo = 0;
  std::size_t pos = 0;
  // The test is <= so that the part after the last line break is read too, even when empty.
  // Without a further break pos is set to size + 1, which ends the loop.
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    std::string_view line = trim(stripComment(raw));
    if (line.empty()) continue;
    // The character after the word is tested too, so that a longer word such as "includes" goes to
    // the line parser and is reported as unknown.
    if (line == "include" || line.starts_with("include ") || line.starts_with("include\t")) {
      if (!include(display, path, lineNo, line)) return false;
      continue;
    }
    LineParser p(line, lineNo);
    std::string err;
    auto cmd = p.parse(err);
    if (!cmd) return fail(display, lineNo, err);
    cmd->file = display;
    if (cmd->op == Op::Platform && started_) return fail(display, lineNo, "platform must come before start");
    if (cmd->op == Op::Start) {
      if (started_) return fail(display, lineNo, "the game is already started (restart starts it again)");
      // Set while reading, not while running: the order of lines in the joined scripts decides
      // what is allowed. Before start only seed, platform and include may appear; after it seed is
      // still accepted but platform is not.
      started_ = true;
    } else if (!started_ && cmd->op != Op::Seed && cmd->op != Op::Platform) {
      return fail(display, lineNo, "'" + cmd->source + "' needs a running game: start comes first");
    }
    script.commands.push_back(std::move(*cmd));
  }
  // Once closed, a script may be included again further on; only including one that is still open
  // is a cycle.
  reading_.pop_back();
  return true;
}

bool ScriptReader::include(const std::string& display, const std::string& path, int lineNo, std::string_view line) {
  std::vector<Token> toks = tokenize(line);
  if (toks.size() < 2) return fail(display, lineNo, "missing the script to include");
  if (toks.size() > 2) return fail(display, lineNo, "unexpected '" + toks[2].text + "' after the command");
  const std::string& file = toks[1].text;
  namespace fs = std::filesystem;
  // Both the path and the name in messages are taken from the including
  // script's own.
  const std::string incPath = (fs::path(path).parent_path() / file).lexically_normal().string();
  // Two paths are kept because the name shown may be shorter than the one read. For
  // "tests/a/main.txt" shown as "main.txt", including "b.txt" reads "tests/a/b.txt" and reports
  // "b.txt". An absolute file name replaces the parent directory in both.
  const std::string incDisplay = (fs::path(display).parent_path() / file).lexically_normal().string();
  const std::string k = key(incPath);
  for (std::size_t i = 0; i < reading_.size(); ++i) {
    if (reading_[i].key != k) continue;
    std::string chain;
    // Starts at the repeated script, not the outermost one: if a includes b, b includes c and c
    // includes b, the message shows b -> c -> b.
    for (std::size_t j = i; j < reading_.size(); ++j) chain += reading_[j].display + " -> ";
    return fail(display, lineNo, "'" + incDisplay + "' includes itself (" + chain + incDisplay + ")");
  }
  std::optional<std::string> text;
  if (load_) {
    // A loader replaces the file system entirely; when it finds nothing, the file isn't looked for
    // on disk.
    text = load_(incPath);
  } else if (auto bytes = rt::readFile(incPath)) {
    text = std::move(*bytes);
  }
  if (!text) return fail(display, lineNo, "cannot read the included script " + incPath);
  // The nested read appends to the same command list, which puts the included commands in place.
  // The text stays alive in this frame until that read returns, as the line views point into it.
  return read(*text, incDisplay, incPath);
}

}  // namespace

// The name serves both as the label in messages and as the path that includes are resolved
// against. With an empty loader, includes are read from disk.
ParseResult parseScript(std::string_view text, const std::string& name, const ScriptLoader& load) {
  ParseResult r;
  ScriptReader reader(load);
  reader.script.name = name;
  if (!reader.read(text, name, name)) {
    // Only the error is passed on; commands gathered before it stay in the reader and are lost
    // with it.
    r.error = reader.error;
    return r;
  }
  r.script = std::move(reader.script);
  return r;
}

ParseResult parseScriptFile(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  auto text = rt::readFile(path);
  if (!text) {
    ParseResult r;
    r.error = {name, 0, "cannot read the script " + path};
    return r;
  }
  ParseResult r;
  ScriptReader reader({});
  reader.script.name = name;
  // Messages show the bare file name, while the full path is passed along so that includes are
  // found beside the script and not in the working directory.
  if (!reader.read(*text, name, path)) {
    r.error = reader.error;
    return r;
  }
  r.script = std::move(reader.script);
  return r;
}

}  // namespace play
