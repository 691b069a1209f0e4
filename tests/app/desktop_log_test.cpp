// The desktop program's log file: time stamps, the previous run's log kept,
// two programs writing one log.
#ifdef AMB_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/log.h"
#include "common/temp_dir.h"

namespace {

// A file that cannot be opened gives an empty list, so the callers' size checks and at(0) fail the
// test instead of reading a line that is not there.
std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(DesktopLog, LinesCarryATimeStampAndAStartKeepsThePreviousRunsLog) {
  testcommon::TempDir dir;
  const std::string path = dir.file("state/log.txt");
  EXPECT_EQ(app::previousLogPath(path), dir.file("state/log.1.txt"));
  // Each pass destroys its LogFile before the next one opens the path, so every open meets a
  // finished log. After three passes log.txt holds "third", log.1.txt holds "second" and "first"
  // is gone.
  for (const char* run : {"first", "second", "third"}) {
    app::LogFile log;
    ASSERT_TRUE(log.open(path)) << run;
    log.write(std::string("run ") + run);
  }
  const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z run third)");
  const auto now = linesOf(path);
  ASSERT_EQ(now.size(), 1u);
  EXPECT_TRUE(std::regex_match(now[0], stamped)) << now[0];
  const auto previous = linesOf(dir.file("state/log.1.txt"));
  ASSERT_EQ(previous.size(), 1u);
  EXPECT_NE(previous[0].find(" run second"), std::string::npos);
  // An empty log (a run that wrote nothing) does not push the previous one out.
  { app::LogFile quiet; ASSERT_TRUE(quiet.open(path)); }
  { app::LogFile again; ASSERT_TRUE(again.open(path)); }
  // The first of the two opens moved "run third" here; the second found an empty log and left it
  // in place.
  EXPECT_NE(linesOf(dir.file("state/log.1.txt")).at(0).find(" run third"), std::string::npos);
}

TEST(DesktopLog, TwoProgramsAtOnceKeepEveryLineOfBoth) {
  testcommon::TempDir dir;
  const std::string path = dir.file("log.txt");
  {
    app::LogFile earlier;
    ASSERT_TRUE(earlier.open(path));
    earlier.write("a run before both");
  }
  app::LogFile one, two;
  ASSERT_TRUE(one.open(path));  // keeps the earlier run's log as log.1.txt
  one.write("one started");
  ASSERT_TRUE(two.open(path));  // the log is in use: its lines join it
  for (int i = 0; i < 200; ++i) {
    one.write("one " + std::to_string(i));
    // The padding runs from 0 to 240 dots (i = 8 adds 40), so the two programs' lines differ in
    // length.
    two.write("two " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 7) * 40, '.'));
  }
  std::map<std::string, int> seen;
  for (const std::string& line : linesOf(path)) {
    // Cutting at the first space drops the stamp along with its own dot, so the next cut finds
    // only padding; a line without dots is kept whole.
    const std::string text = line.substr(line.find(' ') + 1);
    ++seen[text.substr(0, text.find('.'))];
  }
  EXPECT_EQ(seen["one started"], 1);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(seen["one " + std::to_string(i)], 1) << i;
    EXPECT_EQ(seen["two " + std::to_string(i)], 1) << i;
  }
  // 1 start line + 200 + 200; a torn or mixed line would add a key of its own.
  EXPECT_EQ(seen.size(), 401u);
  EXPECT_NE(linesOf(dir.file("log.1.txt")).at(0).find("a run before both"), std::string::npos);
}

}  // namespace

#endif
