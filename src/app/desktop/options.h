#pragma once
// The desktop program's command line and the bits of its environment that
// need no window: parsed into plain values so they can be tested.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct DesktopOptions {
  enum class Screen { Default, Fullscreen, Windowed };

  std::vector<std::string> assets;  // pack folders in stacking order; empty: the default pack
  std::string saveDir;              // empty: the default save folder
  Screen screen = Screen::Default;
  double scale = 1;                 // window size as a multiple of 800 by 480
  bool mute = false;
  std::string screenshot;           // PNG file to write; empty: run normally
  int afterTicks = 1;               // ticks to run before the screenshot
  std::string show;                 // developer: a symbol to put on the stage
  std::string record;               // play script to write the session's input to; empty: none
  bool stats = false;               // print what the frames cost at exit
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  std::optional<DesktopOptions> options;  // null on an error
  std::string error;                      // one sentence naming the bad argument
};

// Parses the arguments after the program name.
ParsedOptions parseDesktopOptions(const std::vector<std::string>& args);

// The text printed by --help.
std::string desktopHelpText();

// The game's language code from a locale name: "es_ES.UTF-8" gives "es",
// "zh_CN" gives "zh-CN", "zh_TW.UTF-8" gives "zh-TW", "pt_BR" gives "pt".
// Empty for names that say no language ("", "C", "POSIX").
std::string languageFromLocale(std::string_view locale);

// The first of LC_ALL, LC_MESSAGES and LANG that names a language, by the
// rule above; empty when none does. `getenv` is injectable for tests.
std::string languageFromEnvironment(const char* (*getenvFn)(const char*));

// The folder of the saved game: $XDG_DATA_HOME/Velmoor/Ambrelle (an
// absolute XDG_DATA_HOME only), else ~/.local/share/Velmoor/Ambrelle; empty
// when neither variable helps.
std::string defaultSaveFolder(const char* (*getenvFn)(const char*));

}  // namespace app
