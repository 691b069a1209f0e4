// The shipped pack carries what the shared objects need, and every chapter
// clip's fresco can finish its chapter.
#include <gtest/gtest.h>

#include <fstream>

#include "common/pack.h"
#include "engine/ObjectsClass.h"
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

// The rows of the memory pictures only: the test chapters of the shared
// template hold a memory scene and the shared scenes, not a chapter's own.
std::vector<amb::ProgressClip> memoryRows() {
  std::vector<amb::ProgressClip> rows;
  for (const amb::ProgressClip& r : amb::progressClips()) {
    const amb::ObjectsClass::Memory m = amb::ObjectsClass::memoryOf(r.chapter);
    if (r.scene == m.scene && r.item == m.picture) rows.push_back(r);
  }
  return rows;
}

}  // namespace

TEST(SharedPack, ShippedPackHasTheSharedObjectsSymbols) {
  rt::Runtime runtime;
  ASSERT_TRUE(testcommon::loadShippedPack(runtime));
  testcommon::expectNoPackFaults(runtime.library(), {amb::requireSharedObjectSymbols});
  for (const auto& f : amb::frescoFaults(runtime.library())) ADD_FAILURE() << f;
  for (const auto& f : amb::progressClipFaults(runtime.library())) ADD_FAILURE() << f;
}

TEST(SharedPack, TheSharedTemplateKeepsTheFrescoRuleInEveryChapter) {
  rt::Runtime runtime;
  ASSERT_TRUE(testcommon::loadShippedPack(runtime));
  auto err = runtime.library().loadManifestText(readAll(std::string(AMB_TEST_DATA) + "/ending_levels.json"),
                                                "ending_levels.json");
  ASSERT_FALSE(err.has_value()) << err->message;
  EXPECT_TRUE(amb::frescoFaults(runtime.library()).empty());
  for (const auto& f : amb::progressClipFaults(runtime.library(), memoryRows())) ADD_FAILURE() << f;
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

// Clips the chapters wait on: each row's clip must come to rest on its frame
// by itself, have its frames and its children.
TEST(SharedPack, ClipsTheChaptersWaitOnAreCheckedByTheirRows) {
  struct Case {
    const char* what;
    const char* cube;  // the memory cube's scripts
    const char* fault;  // "" none
  };
  const Case cases[] = {
      {"runs to 64", R"({"64": "stop"})", ""},
      {"runs on past the end and round to 64", R"({"64": "stop", "70": {"gotoAndPlay": 1}})", ""},
      {"jumps to 64", R"({"2": {"gotoAndStop": 64}})", ""},
      {"stops on its first frame", R"({"1": "stop", "64": "stop"})",
       "level_3: scene 45, item 9, cube (fxCube) comes to rest at frame 1, not 64"},
      {"stops early", R"({"40": "stop"})", "level_3: scene 45, item 9, cube (fxCube) comes to rest at frame 40, not 64"},
      {"loops", R"({"63": {"gotoAndPlay": 1}})", "level_3: scene 45, item 9, cube (fxCube) never comes to rest, not at frame 64"},
      {"a loop of gotos", R"({"1": {"gotoAndPlay": 3}, "3": {"gotoAndPlay": 1}})",
       "level_3: scene 45, item 9, cube (fxCube) never comes to rest, not at frame 64"},
  };
  for (const Case& c : cases) {
    rt::Runtime runtime;
    ASSERT_TRUE(testcommon::loadShippedPack(runtime));
    const std::string pack = std::string(R"({"symbols": {
      "fxCube": {"kind": "clip", "frames": 72, "scripts": )") + c.cube + R"(},
      "fxMemory": {"kind": "clip", "frames": 2, "timeline": [{"frames": 2, "child": "cube", "symbol": "fxCube"},
                   {"frames": 2, "child": "vlak", "symbol": "memoryVlak"}]},
      "level_3": {"kind": "clip", "frames": 50, "timeline": [{"frames": 45, "child": "d9", "symbol": "fxMemory"}]}}})";
    auto err = runtime.library().loadManifestText(pack, "memory.json");
    ASSERT_FALSE(err.has_value()) << err->message;
    std::vector<std::string> faults = amb::progressClipFaults(runtime.library(), memoryRows());
    std::erase_if(faults, [](const std::string& f) { return f.rfind("level_3:", 0) != 0; });
    const std::vector<std::string> expected = *c.fault ? std::vector<std::string>{c.fault} : std::vector<std::string>{};
    EXPECT_EQ(faults, expected) << c.what;
  }
  // A chapter's own rows: the item, the clip under it, its frames and children.
  rt::Runtime runtime;
  ASSERT_TRUE(testcommon::loadShippedPack(runtime));
  ASSERT_FALSE(runtime.library()
                   .loadManifestText(R"({"symbols": {
      "fxEgg": {"kind": "clip", "frames": 8, "scripts": {"1": "stop"}},
      "fxTree": {"kind": "clip", "timeline": [{"child": "ei", "symbol": "fxEgg"}]},
      "level_8": {"kind": "clip", "frames": 30, "timeline": [{"frames": 14, "child": "d1", "symbol": "fxTree"}]}}})",
                                     "chapter8.json")
                   .has_value());
  const std::vector<amb::ProgressClip> rows = {
      {8, 14, 1, "ei", 0, {}, 10},          // too few frames
      {8, 14, 1, "", 0, {"ei", "vogel"}},   // a child missing
      {8, 14, 1, "tak.blad", 0, {}},        // a path that leads nowhere
      {8, 14, 2, "", 0, {"ei"}},            // no such item in the scene
      {8, 21, 1, "ei", 0, {}},              // nor in another
      {8, 14, 1, "ei", 1, {}},              // rests where it must
      {11, 14, 1, "ei", 0, {}, 10},         // a chapter the packs lack: skipped
  };
  const std::vector<std::string> expected = {
      "level_8: scene 14, item 1, ei (fxEgg) has 8 frames, not 10",
      "level_8: scene 14, item 1 (fxTree) lacks vogel",
      "level_8: scene 14, item 1 lacks tak.blad",
      "level_8: scene 14, item 2 is missing",
      "level_8: scene 21, item 1 is missing",
  };
  EXPECT_EQ(amb::progressClipFaults(runtime.library(), rows), expected);
}
