// The desktop program as a whole: started as a process, under a virtual X
// display where it needs one, looked at through its screenshot.
//
// The golden image of the fixture scene is rewritten only when the
// environment variable AMB_UPDATE_GOLDEN=1 is set.
#ifdef AMB_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/desktop/offscreen.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string kFixture = std::string(AMB_TEST_DATA) + "/desktop/fixture-pack";
const std::string kGolden = std::string(AMB_TEST_DATA) + "/desktop/golden/fixture-scene.png";

fs::path stateHome() { return fs::temp_directory_path() / ("amb-desktop-state-" + std::to_string(getpid())); }

struct Result {
  int exitCode = -1;
  std::string err;  // standard error
};

// Runs a program with an argument vector; `unset` names variables removed
// from the environment, `set` ones added ("NAME=value").
Result run(std::vector<std::string> argv, const std::vector<std::string>& unset = {},
           std::vector<std::string> set = {}) {
#ifdef __SANITIZE_ADDRESS__
  // The program's own memory is checked by the tests that draw in this
  // process; in the program, the X11, GL and D-Bus libraries behind SDL keep
  // allocations the leak checker would report.
  set.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
#endif
  const fs::path errFile = fs::temp_directory_path() / ("amb-desktop-err-" + std::to_string(getpid()));
  std::vector<std::string> envs;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    // Drivers chosen by other tests of this process do not leak into the program.
    bool drop = kv.rfind("SDL_VIDEODRIVER=", 0) == 0 || kv.rfind("SDL_AUDIODRIVER=", 0) == 0 ||
                kv.rfind("SDL_RENDER_DRIVER=", 0) == 0;
    for (const std::string& u : unset) drop |= kv.rfind(u + "=", 0) == 0;
    for (const std::string& s : set) drop |= kv.rfind(s.substr(0, s.find('=') + 1), 0) == 0;
    if (!drop) envs.push_back(kv);
  }
  envs.insert(envs.end(), set.begin(), set.end());
  // Each run gets a log folder of its own.
  envs.push_back("XDG_STATE_HOME=" + stateHome().string());
  std::vector<char*> av, ev;
  for (auto& a : argv) av.push_back(a.data());
  av.push_back(nullptr);
  for (auto& e : envs) ev.push_back(e.data());
  ev.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  Result r;
  if (posix_spawnp(&pid, av[0], &fa, nullptr, av.data(), ev.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&fa);
  std::ifstream in(errFile);
  std::stringstream ss;
  ss << in.rdbuf();
  r.err = ss.str();
  fs::remove(errFile);
  return r;
}

bool haveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Runs the program under Xvfb to write a screenshot to `file`.
Result shoot(const std::vector<std::string>& extra, const std::string& file) {
  // Tests run in parallel: each looks for a free display from a number of its own.
  std::vector<std::string> argv = {"xvfb-run", "-a", "-n", std::to_string(100 + getpid() % 5000),
                                   "-s", "-screen 0 1920x1200x24", AMB_PROGRAM_PATH, "--mute", "--screenshot", file};
  argv.insert(argv.end(), extra.begin(), extra.end());
  return run(argv);
}

app::Image screenshot(const std::vector<std::string>& extra, const std::string& name) {
  const std::string file = (fs::temp_directory_path() / ("amb-" + name + "-" + std::to_string(getpid()) + ".png")).string();
  const Result r = shoot(extra, file);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  app::Image img = app::loadImage(file);
  fs::remove(file);
  return img;
}

const std::vector<std::string> kFixtureScene = {"--assets", kFixture, "--show", "fixtureScene", "--after-ticks", "2"};

std::uint32_t rgb(std::uint32_t p) { return p & 0xFFFFFFu; }
int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Known pixels of the fixture scene (stage units).
struct Probe {
  int x, y;
  std::uint32_t color;
  const char* what;
};
const std::vector<Probe> kProbes = {
    {150, 120, 0xFF0000, "red box"},
    {600, 195, 0xFFFF00, "yellow triangle in the ball"},
    {540, 200, 0x0000FF, "blue ball"},
    {360, 60, 0x00FF00, "green solid bitmap"},
    {50, 250, 0x202428, "background"},
    {700, 440, 0x202428, "hidden box is not drawn"},
    {130, 380, 0x901214, "box at half alpha over the background"},
    {407, 361, 0xFF0000, "turned box"},
};

void expectProbes(const app::Image& img, int scale) {
  for (const Probe& p : kProbes) {
    const std::uint32_t got = img.at(p.x * scale, p.y * scale);
    for (int shift : {16, 8, 0})
      EXPECT_NEAR(channel(got, shift), channel(p.color, shift), 6) << p.what << std::hex << " got " << rgb(got);
  }
}

TEST(DesktopProgram, ScreenshotOfTheFixtureSceneShowsItsContent) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (tools/setup installs it)";
  const app::Image img = screenshot(kFixtureScene, "fixture");
  ASSERT_FALSE(img.empty());
  EXPECT_EQ(img.width, 800);
  EXPECT_EQ(img.height, 480);
  // The log went to its file too.
  std::ifstream log(stateHome() / "Velmoor/Ambrelle/log.txt");
  std::stringstream logText;
  logText << log.rdbuf();
  EXPECT_NE(logText.str().find("screenshot: "), std::string::npos) << logText.str();
  std::set<std::uint32_t> colours(img.pixels.begin(), img.pixels.end());
  EXPECT_GT(colours.size(), 10u) << "not one flat colour";
  expectProbes(img, 1);

  // Against the golden image, with room for antialiasing differences.
  if (const char* upd = std::getenv("AMB_UPDATE_GOLDEN"); upd && std::string(upd) == "1") {
    fs::create_directories(fs::path(kGolden).parent_path());
    const Result r = shoot(kFixtureScene, kGolden);
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  const app::Image golden = app::loadImage(kGolden);
  ASSERT_FALSE(golden.empty()) << "missing " << kGolden << " (run with AMB_UPDATE_GOLDEN=1 to make it)";
  ASSERT_EQ(golden.width, img.width);
  ASSERT_EQ(golden.height, img.height);
  std::size_t off = 0;
  for (std::size_t i = 0; i < img.pixels.size(); ++i) {
    int d = 0;
    for (int shift : {16, 8, 0}) d = std::max(d, std::abs(channel(img.pixels[i], shift) - channel(golden.pixels[i], shift)));
    if (d > 40) ++off;
  }
  EXPECT_LT(off, img.pixels.size() / 200) << off << " pixels differ from the golden image";
}

TEST(DesktopProgram, ScaleSizesTheWindowAndTheStageWithIt) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (tools/setup installs it)";
  const app::Image img =
      screenshot({"--assets", kFixture, "--show", "fixtureScene", "--after-ticks", "1", "--scale", "2"}, "scaled");
  ASSERT_FALSE(img.empty());
  EXPECT_EQ(img.width, 1600);
  EXPECT_EQ(img.height, 960);
  expectProbes(img, 2);
}

TEST(DesktopProgram, ShippedPackStarts) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (tools/setup installs it)";
  bool manifests = false;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(AMB_ASSETS_DIR, ec)) manifests |= e.path().extension() == ".json";
  if (!manifests) GTEST_SKIP() << "no shipped pack yet";
  const app::Image img = screenshot({"--after-ticks", "30"}, "shipped");
  EXPECT_EQ(img.width, 800);
  EXPECT_EQ(img.height, 480);
}

TEST(DesktopProgram, ProblemsEndWithOneSentenceAndExitCodeTwo) {
  const fs::path broken = fs::temp_directory_path() / ("amb-broken-pack-" + std::to_string(getpid()));
  fs::create_directories(broken);
  std::ofstream(broken / "bad.json") << "{ \"symbols\": { \"x\": { \"kind\": \"clip\", ";
  const fs::path empty = fs::temp_directory_path() / ("amb-empty-pack-" + std::to_string(getpid()));
  fs::create_directories(empty);
  const fs::path wrongKind = fs::temp_directory_path() / ("amb-wrong-kind-pack-" + std::to_string(getpid()));
  fs::create_directories(wrongKind);
  std::ofstream(wrongKind / "art.json") << R"({"symbols": {"talkingBalk": {"kind": "sound"}}})";

  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // Without a display and without being asked for a screenshot.
  const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  const std::vector<Case> cases = {
      {{"--assets", broken.string(), "--screenshot", "/dev/null"}, "bad.json"},
      {{"--assets", "/no/such/folder", "--screenshot", "/dev/null"}, "/no/such/folder"},
      {{"--assets", empty.string(), "--screenshot", "/dev/null"}, "no manifest"},
      {{"--assets", wrongKind.string(), "--screenshot", "/dev/null"}, "art.json: symbol 'talkingBalk' is a sound"},
      {{"--assets", kFixture, "--show", "noSuchSymbol", "--screenshot", "/dev/null"}, "noSuchSymbol"},
      {{"--assets", kFixture}, "no display"},
      {{"--no-such-option"}, "--no-such-option"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {AMB_PROGRAM_PATH, "--mute"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const Result r = run(argv, noDisplay);
    EXPECT_EQ(r.exitCode, 2) << c.says << ": " << r.err;
    // The last line is the explanation: one sentence naming the problem.
    std::string last = r.err;
    while (!last.empty() && last.back() == '\n') last.pop_back();
    last = last.substr(last.rfind('\n') == std::string::npos ? 0 : last.rfind('\n') + 1);
    EXPECT_EQ(last.rfind("ambrelle: ", 0), 0u) << last;
    EXPECT_NE(last.find(c.says), std::string::npos) << last;
    EXPECT_EQ(last.back(), '.') << last;
  }
  fs::remove_all(broken);
  fs::remove_all(empty);
  fs::remove_all(wrongKind);
}

TEST(DesktopProgram, WithoutASoundDeviceTheTerminalHasOnlyTheProgramsOwnLines) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (tools/setup installs it)";
  const std::string file = (fs::temp_directory_path() / ("amb-silent-" + std::to_string(getpid()) + ".png")).string();
  // The ALSA driver on a machine without a sound card prints its own errors;
  // on one with a card the device opens and nothing is said about sound.
  const Result r = run({"xvfb-run", "-a", "-n", std::to_string(100 + (getpid() + 7) % 5000), "-s",
                        "-screen 0 1024x768x24", AMB_PROGRAM_PATH, "--screenshot", file, "--assets", kFixture, "--show",
                        "fixtureScene"},
                       {}, {"SDL_AUDIODRIVER=alsa"});
  fs::remove(file);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::istringstream lines(r.err);
  int soundLines = 0;
  for (std::string line; std::getline(lines, line);) {
    // The log's lines: a lower-case topic and a colon.
    const std::size_t colon = line.find(':');
    const bool ours = colon != std::string::npos && colon > 0 &&
                      std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon),
                                  [](char ch) { return (ch >= 'a' && ch <= 'z') || ch == ' '; });
    EXPECT_TRUE(ours) << line;
    soundLines += line.rfind("sound:", 0) == 0 ? 1 : 0;
  }
  EXPECT_LE(soundLines, 1) << r.err;
}

TEST(DesktopProgram, APlayScriptInTheWindowEndsWithTheHeadlessVerdict) {
  const fs::path dir = fs::temp_directory_path() / ("amb-window-play-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "pass.play") << "start\nexpect screen 0\nclick @knop3\nexpect popup 16\n";
  std::ofstream(dir / "fail.play") << "start\nexpect screen 3\n";
  auto play = [&](const char* script, bool display) {
    std::vector<std::string> argv = {AMB_PROGRAM_PATH, "--play", (dir / script).string(), "--save-dir",
                                     (dir / "saves").string(), "--window", "--speed", "1000"};
    if (!display) return run(argv, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    argv.insert(argv.begin(), {"xvfb-run", "-a", "-n", std::to_string(100 + getpid() % 5000), "-s", "-screen 0 1024x768x24"});
    return run(argv);
  };
  Result r = play("pass.play", false);
  EXPECT_EQ(r.exitCode, 2) << r.err;
  EXPECT_NE(r.err.find("cannot play in a window: no display is available"), std::string::npos) << r.err;
  if (haveXvfb()) {
    r = play("pass.play", true);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    r = play("fail.play", true);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("fail.play:2: expect screen 3: found screen 0"), std::string::npos) << r.err;
  }
  fs::remove_all(dir);
}

TEST(DesktopProgram, HelpAndVersionNeedNoDisplay) {
  EXPECT_EQ(run({AMB_PROGRAM_PATH, "--help"}, {"DISPLAY"}).exitCode, 0);
  EXPECT_EQ(run({AMB_PROGRAM_PATH, "--version"}, {"DISPLAY"}).exitCode, 0);
}

TEST(DesktopProgram, SigtermAndSigintEndTheGameAsClosingTheWindowDoes) {
  const fs::path saves = fs::temp_directory_path() / ("amb-signal-saves-" + std::to_string(getpid()));
  for (int sig : {SIGTERM, SIGINT}) {
    fs::remove_all(saves);
    fs::remove_all(stateHome());
    // The program on SDL's dummy video driver (asked for by name), its
    // standard error read through a pipe until the window is open.
    std::vector<std::string> envs;
    for (char** e = environ; *e; ++e) {
      std::string kv = *e;
      if (kv.rfind("SDL_", 0) != 0 && kv.rfind("XDG_STATE_HOME=", 0) != 0) envs.push_back(kv);
    }
    envs.insert(envs.end(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                             "XDG_STATE_HOME=" + stateHome().string()});
#ifdef __SANITIZE_ADDRESS__
    envs.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
#endif
    std::vector<std::string> argv = {AMB_PROGRAM_PATH, "--mute", "--save-dir", saves.string()};
    std::vector<char*> av, ev;
    for (auto& a : argv) av.push_back(a.data());
    av.push_back(nullptr);
    for (auto& e : envs) ev.push_back(e.data());
    ev.push_back(nullptr);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&fa, pipeFds[0]);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, av[0], &fa, nullptr, av.data(), ev.data()), 0);
    posix_spawn_file_actions_destroy(&fa);
    ::close(pipeFds[1]);
    std::string err;
    char buf[4096];
    while (err.find("window: renderer") == std::string::npos) {
      const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
      if (n <= 0) break;
      err.append(buf, static_cast<std::size_t>(n));
    }
    ASSERT_NE(err.find("window: renderer"), std::string::npos) << err;
    ::kill(pid, sig);
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // An orderly end: the run loop left, the program exited by itself.
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n" << err;
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << err;
    // Nothing was waiting to be written, so nothing was written on the way out.
    EXPECT_FALSE(fs::exists(saves / "saveGame.sav")) << sig;
    // The log file has the same lines, each after its time stamp.
    std::ifstream log(stateHome() / "Velmoor/Ambrelle/log.txt");
    std::string first;
    ASSERT_TRUE(std::getline(log, first));
    EXPECT_EQ(first.size() > 25 ? first.substr(10, 1) + first.substr(23, 2) : "", "TZ ") << first;
  }
  fs::remove_all(saves);
}

}  // namespace

#endif  // AMB_HAVE_DESKTOP
