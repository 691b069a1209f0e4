// The desktop program's command line, locale and log path rules.
#ifdef AMB_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <map>

#include "app/desktop/log.h"
#include "app/desktop/options.h"

namespace {

using app::DesktopOptions;
using app::parseDesktopOptions;

// An empty argument list is valid input. The options are asserted before anything reads them,
// because each check below dereferences p.options; when there are none, the parser's own error is
// printed.
TEST(DesktopOptions, DefaultsWithoutArguments) {
  auto p = parseDesktopOptions({});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_TRUE(p.options->assets.empty());
  EXPECT_EQ(p.options->screen, DesktopOptions::Screen::Default);
  EXPECT_DOUBLE_EQ(p.options->scale, 1);
  EXPECT_TRUE(p.options->screenshot.empty());
  EXPECT_FALSE(p.options->mute);
  EXPECT_FALSE(p.options->stats);
}

TEST(DesktopOptions, EveryOptionIsRead) {
  // --after-ticks stands beside --screenshot here because the parser refuses it alone, as the
  // bad-argument cases show. --assets may be repeated and collects its values, while the flags
  // take no value.
  auto p = parseDesktopOptions({"--assets", "a", "--assets", "b", "--save-dir", "s", "--fullscreen", "--scale", "1.5",
                                "--mute", "--screenshot", "out.png", "--after-ticks", "40", "--show", "fixtureBox",
                                "--stats"});
  ASSERT_TRUE(p.options) << p.error;
  const DesktopOptions& o = *p.options;
  EXPECT_EQ(o.assets, (std::vector<std::string>{"a", "b"}));  // stacking order kept
  EXPECT_EQ(o.saveDir, "s");
  EXPECT_EQ(o.screen, DesktopOptions::Screen::Fullscreen);
  EXPECT_DOUBLE_EQ(o.scale, 1.5);
  EXPECT_TRUE(o.mute);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.afterTicks, 40);
  EXPECT_EQ(o.show, "fixtureBox");
  EXPECT_TRUE(o.stats);

  auto w = parseDesktopOptions({"--fullscreen", "--windowed", "--screenshot", "x.png", "--frames", "3"});
  ASSERT_TRUE(w.options) << w.error;
  EXPECT_EQ(w.options->screen, DesktopOptions::Screen::Windowed);  // the last one wins
  // The value given with --frames is read back from afterTicks, so both option names fill one
  // field.
  EXPECT_EQ(w.options->afterTicks, 3);
  EXPECT_TRUE(parseDesktopOptions({"--help"}).options->help);
  EXPECT_TRUE(parseDesktopOptions({"--version"}).options->version);
}

// A refused command line gives no options at all, and an error text that names the option to
// blame.
TEST(DesktopOptions, BadArgumentsAreRefusedWithTheirName) {
  struct Case {
    std::vector<std::string> args;
    // Searched for as a part of the error, so the rest of the message can be reworded without
    // breaking the test.
    std::string mentions;
  };
  // The cases cover an unknown option, a missing or empty value, text that is not a number,
  // numbers out of range (scale 0 and 100, ticks -1) and a number with a trailing letter ("3x").
  // The --after-ticks case without a screenshot must name --screenshot, the option it lacks.
  const std::vector<Case> cases = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"--assets"}, "--assets"},
      {{"--assets", ""}, "--assets"},
      {{"--save-dir"}, "--save-dir"},
      {{"--scale", "zero"}, "--scale"},
      {{"--scale", "0"}, "--scale"},
      {{"--scale", "100"}, "--scale"},
      {{"--screenshot"}, "--screenshot"},
      {{"--screenshot", "a.png", "--after-ticks", "-1"}, "--after-ticks"},
      {{"--screenshot", "a.png", "--after-ticks", "3x"}, "--after-ticks"},
      {{"--after-ticks", "3"}, "--screenshot"},
      {{"--show"}, "--show"},
  };
  for (const Case& c : cases) {
    auto p = parseDesktopOptions(c.args);
    // The first argument labels a failure, so a new case needs at least one argument.
    EXPECT_FALSE(p.options) << c.args[0];
    EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
  }
}

TEST(DesktopOptions, HelpNamesEveryOption) {
  // The help is only searched for substrings, which leaves its layout free. Besides the options it
  // has to mention the window keys and where the log files are.
  const std::string help = app::desktopHelpText();
  for (const char* opt : {"--assets", "--save-dir", "--fullscreen", "--windowed", "--scale", "--mute", "--screenshot",
                          "--after-ticks", "--show", "--stats", "--help", "--version", "F11", "Alt+Enter",
                          "Velmoor/Ambrelle/log.txt", "log.1.txt"})
    EXPECT_NE(help.find(opt), std::string::npos) << opt;
}

TEST(DesktopLocale, LanguageCodeFromLocaleNames) {
  // The encoding after the dot and the modifier after the @ are dropped, and so is the country,
  // except for Chinese: zh_TW gives zh-TW, and a bare zh counts as zh-CN. Names that hold no
  // language, such as C, POSIX or digits, give an empty code.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"es_ES.UTF-8", "es"}, {"zh_CN", "zh-CN"},    {"zh_TW.UTF-8", "zh-TW"}, {"zh", "zh-CN"},
      {"nl_NL@euro", "nl"},  {"pt_BR.UTF-8", "pt"}, {"ja_JP.eucJP", "ja"},    {"de", "de"},
      {"C", ""},             {"POSIX", ""},         {"C.UTF-8", ""},          {"", ""},
      {"1234", ""},
  };
  for (const auto& [locale, code] : cases) EXPECT_EQ(app::languageFromLocale(locale), code) << locale;
}

// Global because fakeEnv is passed as a plain function and cannot capture anything. Each test
// assigns the whole map before a call, so no variable carries over from an earlier check.
std::map<std::string, std::string> gEnv;
// Answers like getenv: null for a name that is not in the map, but an empty string for a variable
// set to nothing. The pointer leads into gEnv and is good only until the map is next assigned.
const char* fakeEnv(const char* name) {
  auto it = gEnv.find(name);
  return it == gEnv.end() ? nullptr : it->second.c_str();
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. Each step adds a stronger variable with
// another language, so a wrong order shows up as the wrong code.
TEST(DesktopLocale, FirstSetVariableDecides) {
  gEnv = {{"LANG", "fr_FR.UTF-8"}};
  EXPECT_EQ(app::languageFromEnvironment(fakeEnv), "fr");
  gEnv = {{"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "fr_FR.UTF-8"}};
  EXPECT_EQ(app::languageFromEnvironment(fakeEnv), "ko");
  gEnv = {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "fr_FR"}};
  EXPECT_EQ(app::languageFromEnvironment(fakeEnv), "ru");
  gEnv = {{"LC_ALL", ""}, {"LANG", "it_IT"}};  // an empty variable counts as unset
  EXPECT_EQ(app::languageFromEnvironment(fakeEnv), "it");
  gEnv = {};
  EXPECT_EQ(app::languageFromEnvironment(fakeEnv), "");
}

TEST(DesktopLog, PathFollowsXdgStateHome) {
  gEnv = {{"XDG_STATE_HOME", "/tmp/state"}, {"HOME", "/home/p"}};
  EXPECT_EQ(app::logFilePath(fakeEnv), "/tmp/state/Velmoor/Ambrelle/log.txt");
  gEnv = {{"HOME", "/home/p"}};
  EXPECT_EQ(app::logFilePath(fakeEnv), "/home/p/.local/state/Velmoor/Ambrelle/log.txt");
  gEnv = {{"XDG_STATE_HOME", "relative"}, {"HOME", "/home/p"}};  // not absolute: ignored, as the XDG rules say
  EXPECT_EQ(app::logFilePath(fakeEnv), "/home/p/.local/state/Velmoor/Ambrelle/log.txt");
  // With neither variable set there is no folder to build on, and the path comes back empty
  // instead of relative.
  gEnv = {};
  EXPECT_EQ(app::logFilePath(fakeEnv), "");
}

// Same rules as the log path, with .local/share as the fallback under HOME: the relative "data" is
// passed over, and without HOME the result is empty.
TEST(DesktopSaveFolder, FollowsXdgDataHome) {
  gEnv = {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}};
  EXPECT_EQ(app::defaultSaveFolder(fakeEnv), "/data/Velmoor/Ambrelle");
  gEnv = {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}};
  EXPECT_EQ(app::defaultSaveFolder(fakeEnv), "/home/p/.local/share/Velmoor/Ambrelle");
  gEnv = {};
  EXPECT_EQ(app::defaultSaveFolder(fakeEnv), "");
}

}  // namespace

#endif  // AMB_HAVE_DESKTOP
