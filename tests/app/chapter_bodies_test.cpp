// The chapter bodies (tests/play/bodies) are the walks the chapter scripts
// and the whole-game script share.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

// The whole-game script plays the bodies in a row, each chapter opened by the
// previous one's fresco: a body that opens a screen, a chapter or a scene by a
// shortcut would hide a hand-over that does not work, and one that checks the
// achievement count or its chapter's status fails in the whole game or on a
// replay (docs/play-scripts.md).
TEST(ChapterBodies, UseNoShortcutAndNoCountOfOtherChapters) {
  const fs::path bodies = fs::path(AMB_TEST_DATA) / ".." / "play" / "bodies";
  ASSERT_TRUE(fs::is_directory(bodies));
  const std::regex forbidden(R"(^\s*(start|platform|screen|chapter|goto|expect\s+achievements|expect\s+status)(\s|$))");
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(bodies)) {
    if (!e.is_regular_file() || e.path().extension() != ".play") continue;
    ++files;
    std::ifstream in(e.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      if (std::regex_search(line, forbidden))
        ADD_FAILURE() << fs::relative(e.path(), bodies).string() << ":" << n << ": " << line;
  }
  EXPECT_GT(files, 0);
}
