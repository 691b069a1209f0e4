/*
 * Turns command-line arguments, locale names and environment variables into plain values.
 * parseDesktopOptions() walks the arguments once and stops at the first bad one, returning either
 * the options or an error text. The environment is read through a function passed in, and an empty
 * string stands for no answer. languageFromEnvironment() picks the variable and
 * languageFromLocale() reduces its value to a code.
 */
#include "app/desktop/options.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace app {

namespace {

// The whole string must be a number: "12" passes, while "12x", "+12", an empty string and a value
// too large for int fail. A minus sign is accepted, so callers check the range.
bool parseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// strtod() stops at the first character it cannot use, so "1.5x" ends early and fails. It also
// accepts "nan" and "inf", which are left to the caller's range check.
bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

}  // namespace

// A repeated option overwrites the earlier value, except --assets, which adds to the list in
// order.
ParsedOptions parseDesktopOptions(const std::vector<std::string>& args) {
  DesktopOptions o;
  bool ticksGiven = false;
  auto fail = [](std::string msg) { return ParsedOptions{std::nullopt, std::move(msg)}; };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the current one and moves `i` onto it, so the loop does not read it
    // as an option. A missing or empty value leaves `i` alone and gives false.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--assets") {
      if (!value(v)) return fail("--assets needs a folder");
      o.assets.push_back(v);
    } else if (a == "--save-dir") {
      if (!value(v)) return fail("--save-dir needs a folder");
      o.saveDir = v;
    } else if (a == "--fullscreen") {
      o.screen = DesktopOptions::Screen::Fullscreen;
    } else if (a == "--windowed") {
      o.screen = DesktopOptions::Screen::Windowed;
    } else if (a == "--scale") {
      double s = 0;
      // Written as a negated range so that NaN, for which both comparisons are false, is refused
      // too.
      if (!value(v) || !parseNumber(v, s) || !(s >= 0.25 && s <= 8))
        return fail("--scale needs a number from 0.25 to 8");
      o.scale = s;
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--screenshot") {
      if (!value(v)) return fail("--screenshot needs a file name");
      o.screenshot = v;
    } else if (a == "--after-ticks" || a == "--frames") {
      int n = 0;
      if (!value(v) || !parseInt(v, n) || n < 0) return fail(a + " needs a whole number of ticks (0 or more)");
      o.afterTicks = n;
      // afterTicks is 1 by default, so its value cannot tell whether the option was given.
      ticksGiven = true;
    } else if (a == "--show") {
      if (!value(v)) return fail("--show needs a symbol name");
      o.show = v;
    } else if (a == "--record") {
      if (!value(v)) return fail("--record needs a file");
      o.record = v;
    } else if (a == "--stats") {
      o.stats = true;
    } else {
      return fail("unknown argument \"" + a + "\" (see --help)");
    }
  }
  // Checked after the loop, so the two options may come in either order.
  if (ticksGiven && o.screenshot.empty()) return fail("--after-ticks only goes with --screenshot FILE");
  return {o, {}};
}

std::string desktopHelpText() {
  return "Usage: ambrelle [options]\n"
         "\n"
         "  --assets DIR         load the asset pack in DIR over the greybox pack (repeatable;\n"
         "                       later packs replace symbols of earlier ones by name)\n"
         "  --save-dir DIR       keep the saved game in DIR\n"
         "  --fullscreen         start in full screen\n"
         "  --windowed           start in a window (the default)\n"
         "  --scale N            window size N times 800 by 480 (0.25 to 8)\n"
         "  --mute               no sound output\n"
         "  --screenshot FILE    run the game, write the window to FILE (PNG) and exit\n"
         "  --after-ticks N      ticks (30 a second) to run before the screenshot (default 1)\n"
         "  --show SYMBOL        developer: show one symbol of the pack on the stage\n"
         "  --record FILE        write the session's input to FILE as a play script\n"
         "  --stats              at exit, print what the frames cost: ticks, frames drawn and\n"
         "                       skipped, tick, draw and present times, peak memory\n"
         "  --play SCRIPT        run a play script in the headless player (with --window\n"
         "                       [--speed X] in the window; see docs/play-scripts.md)\n"
         "  --help               this text\n"
         "  --version            the program's version\n"
         "\n"
         "Keys: F11 or Alt+Enter toggles full screen.\n"
         "\n"
         "The log: $XDG_STATE_HOME/Velmoor/Ambrelle/log.txt (by default\n"
         "~/.local/state/Velmoor/Ambrelle/log.txt); the previous run's is log.1.txt beside it.\n"
         "The saved game: saveGame.sav in the save folder ($XDG_DATA_HOME/Velmoor/Ambrelle,\n"
         "by default ~/.local/share/Velmoor/Ambrelle).\n";
}

std::string defaultSaveFolder(const char* (*getenvFn)(const char*)) {
  // A relative XDG_DATA_HOME is passed over and HOME is tried next.
  if (const char* d = getenvFn("XDG_DATA_HOME"); d && *d == '/') return std::string(d) + "/Velmoor/Ambrelle";
  if (const char* h = getenvFn("HOME"); h && *h) return std::string(h) + "/.local/share/Velmoor/Ambrelle";
  return {};
}

std::string languageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  std::size_t end = locale.find_first_of(".@");
  // Without a "." or "@" `end` is npos and the whole name is kept. "es_ES.UTF-8" becomes "es_ES"
  // and then "es"; "C.UTF-8" becomes "C" and gives no language.
  std::string_view name = locale.substr(0, end);
  if (name.empty() || name == "C" || name == "POSIX") return {};
  std::size_t sep = name.find_first_of("_-");
  std::string lang;
  // The cast matters: tolower() is undefined for a negative char, which a byte above 127 can be.
  for (char c : name.substr(0, sep)) lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Language codes have two or three letters, so a name such as "english" gives nothing.
  if (lang.size() < 2 || lang.size() > 3) return {};
  for (char c : lang)
    if (c < 'a' || c > 'z') return {};
  if (lang != "zh") return lang;
  // Chinese keeps its region: simplified unless the territory says otherwise.
  std::string region = "CN";
  // "zh_TW" gives "zh-TW"; "zh" and "zh_", with nothing after the separator, keep CN.
  if (sep != std::string_view::npos && sep + 1 < name.size()) {
    region.clear();
    for (char c : name.substr(sep + 1)) region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return "zh-" + region;
}

std::string languageFromEnvironment(const char* (*getenvFn)(const char*)) {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = getenvFn(var);
    // An empty variable counts as unset. With LC_ALL=C and LANG=es_ES.UTF-8 the loop returns at
    // LC_ALL with an empty code and does not read LANG.
    if (!v || !*v) continue;
    // A variable that is set decides, as setlocale would; "C" says English.
    std::string code = languageFromLocale(v);
    return code;
  }
  return {};
}

}  // namespace app
