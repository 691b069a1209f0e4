// The shipped pack carries what the shared objects need, and every chapter
// clip's fresco can finish its chapter.
#include <gtest/gtest.h>

#include <fstream>

#include "common/pack.h"
#include "engine/SharedPack.h"
#include "platform/runtime.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A chapter clip whose scene 18 shows `fresco` as item 1.
std::string levelWithFresco(int n, const std::string& fresco) {
  return "\"level_" + std::to_string(n) + "\": {\"kind\": \"clip\", \"frames\": 20, \"timeline\": [" +
         "{\"frames\": 18, \"child\": \"d1\", \"symbol\": \"" + fresco + "\"}]}";
}

}  // namespace

TEST(SharedPack, ShippedPackHasTheSharedObjectsSymbols) {
  rt::Runtime runtime;
  ASSERT_TRUE(testcommon::loadShippedPack(runtime));
  testcommon::expectNoPackFaults(runtime.library(), {amb::requireSharedObjectSymbols});
  for (const auto& f : amb::frescoFaults(runtime.library())) ADD_FAILURE() << f;
}

TEST(SharedPack, TheSharedTemplateKeepsTheFrescoRuleInEveryChapter) {
  rt::Runtime runtime;
  ASSERT_TRUE(testcommon::loadShippedPack(runtime));
  auto err = runtime.library().loadManifestText(readAll(std::string(AMB_TEST_DATA) + "/ending_levels.json"),
                                                "ending_levels.json");
  ASSERT_FALSE(err.has_value()) << err->message;
  EXPECT_TRUE(amb::frescoFaults(runtime.library()).empty());
  testcommon::expectNoPackFaults(runtime.library());
}

TEST(SharedPack, AFrescoWithoutTheChaptersSymbolsIsAFault) {
  rt::Runtime runtime;
  ASSERT_TRUE(testcommon::loadShippedPack(runtime));
  // k3 missing; chapter 4's fresco lacks p4 and k5; chapter 5's scene 18 has no item 1.
  const std::string pack = R"({"symbols": {
    "fxFresco3": {"kind": "clip", "timeline": [{"child": "p3", "symbol": "panelMC"}, {"child": "k4", "symbol": "panelMC"}]},
    "fxFresco4": {"kind": "clip", "timeline": [{"child": "k4", "symbol": "panelMC"}]},
    "level_5": {"kind": "clip", "frames": 20, "timeline": [{"frames": 17, "child": "d1", "symbol": "frescoMC"}]},
    )" + levelWithFresco(3, "fxFresco3") + ",\n" + levelWithFresco(4, "fxFresco4") + "}}";
  auto err = runtime.library().loadManifestText(pack, "broken.json");
  ASSERT_FALSE(err.has_value()) << err->message;
  const auto faults = amb::frescoFaults(runtime.library());
  const std::vector<std::string> expected = {
      "level_3: the fresco of scene 18 lacks k3", "level_4: the fresco of scene 18 lacks p4",
      "level_4: the fresco of scene 18 lacks k5", "level_5: scene 18 has no fresco (item 1)"};
  EXPECT_EQ(faults, expected);
}

TEST(SharedPack, TheRuleIsCheckedOnThePacksAsTheyStack) {
  rt::Runtime runtime;
  ASSERT_TRUE(testcommon::loadShippedPack(runtime));
  ASSERT_FALSE(runtime.library()
                   .loadManifestText("{\"symbols\": {" + levelWithFresco(9, "frescoMC") + "}}", "chapter.json")
                   .has_value());
  EXPECT_TRUE(amb::frescoFaults(runtime.library()).empty());
  // A later pack replaces the fresco whole, without chapter 9's panel.
  ASSERT_FALSE(runtime.library()
                   .loadManifestText(R"({"symbols": {"frescoMC": {"kind": "clip", "timeline": [
                       {"child": "k9", "symbol": "panelMC"}, {"child": "k10", "symbol": "panelMC"}]}}})",
                                     "art.json")
                   .has_value());
  // Only chapter 9's own fault counts here: the shipped chapter packs use the same fresco.
  std::vector<std::string> ninth;
  for (const std::string& f : amb::frescoFaults(runtime.library()))
    if (f.rfind("level_9:", 0) == 0) ninth.push_back(f);
  EXPECT_EQ(ninth, (std::vector<std::string>{"level_9: the fresco of scene 18 lacks p9"}));
}
