// Every manifest of the shipped pack loaded together, as the game loads it:
// no symbol name is claimed by two manifests (each chapter's pack is built on
// its own branch of work, so two may pick one name), everything the code
// needs is there, and every chapter the packs hold can be finished by the
// pack checks (the fresco rule and the clips the chapters wait on).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "app/game.h"
#include "common/temp_dir.h"
#include "engine/ChapterBase.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> manifestsIn(const std::string& folder) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// One line per symbol name that two manifests of the folder define: the name
// and both files. A manifest that is not JSON with "symbols" is a line too.
std::vector<std::string> sharedNames(const std::string& folder) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> owner;
  for (const fs::path& m : manifestsIn(folder)) {
    std::ifstream in(m);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object()) {
      faults.push_back(m.filename().string() + ": not a manifest");
      continue;
    }
    for (auto it = doc["symbols"].begin(); it != doc["symbols"].end(); ++it) {
      auto [at, fresh] = owner.emplace(it.key(), m.filename().string());
      if (!fresh)
        faults.push_back("symbol '" + it.key() + "' is defined in " + at->second + " and in " +
                         m.filename().string());
    }
  }
  return faults;
}

// The chapter numbers of the folder's chapter manifests (chapterN.json).
std::vector<int> chapterManifests(const std::string& folder) {
  std::vector<int> out;
  const std::regex name("chapter([0-9]+)\\.json");
  for (const fs::path& m : manifestsIn(folder)) {
    std::smatch match;
    const std::string file = m.filename().string();
    if (std::regex_match(file, match, name)) out.push_back(std::stoi(match[1]));
  }
  return out;
}

}  // namespace

TEST(AllPacks, NoSymbolNameIsClaimedByTwoManifests) {
  for (const std::string& f : sharedNames(AMB_ASSETS_DIR)) ADD_FAILURE() << f;
}

TEST(AllPacks, ANameClaimedTwiceIsNamedWithBothFiles) {
  testcommon::TempDir dir;
  std::ofstream(dir.file("chapter5.json")) << R"({"symbols": {"potMC": {"kind": "clip"}, "x5": {"kind": "clip"}}})";
  std::ofstream(dir.file("chapter7.json")) << R"({"symbols": {"x7": {"kind": "clip"}, "potMC": {"kind": "clip"}}})";
  std::ofstream(dir.file("chapter8.json")) << "{\"symbols\": [";
  const std::vector<std::string> expected = {"symbol 'potMC' is defined in chapter5.json and in chapter7.json",
                                             "chapter8.json: not a manifest"};
  EXPECT_EQ(sharedNames(dir.str()), expected);
}

TEST(AllPacks, TheShippedPackHasEveryChapterItHoldsAndNoFault) {
  std::string error;
  auto game = app::Game::create(app::GameOptions{}, error);
  ASSERT_TRUE(game) << error;
  // The validator with every layer's requirements, the fresco rule and the
  // clips the chapters wait on, over all the manifests at once.
  for (const std::string& f : game->packFaults()) ADD_FAILURE() << f;
  // Those checks skip a chapter the packs lack: each chapter manifest must
  // hold its chapter clip, and the program must have the chapter's class.
  app::gameClasses();
  const std::vector<int> chapters = chapterManifests(AMB_ASSETS_DIR);
  EXPECT_FALSE(chapters.empty());
  for (int n : chapters) {
    const std::string level = amb::ChapterRegistry::nameOf(n);
    EXPECT_TRUE(game->runtime().library().hasClip(level)) << "chapter" << n << ".json lacks " << level;
    EXPECT_TRUE(amb::ChapterRegistry::has(level)) << "chapter " << n << " has a pack but no class";
  }
}
