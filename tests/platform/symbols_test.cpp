/*
 * Loads manifests into a symbol library and checks which are refused, how packs combine, and what
 * is made from their symbols. loadPack reads the manifests of a folder, for which Packs gives each
 * test one on disk; loadManifestText takes a single manifest as a string. Both return an optional
 * error, and no value means that the pack was accepted. A refused pack leaves the library as it
 * was. Later packs may replace symbols by name, but the manifests within one pack may not define a
 * symbol twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "fixture.h"

namespace rt::test {
namespace {

namespace fs = std::filesystem;

class Packs : public RuntimeTest {
protected:
  fs::path dir;
  void SetUp() override {
    // The process id and the test name keep test processes that run side by side out of each
    // other's folders.
    dir = fs::temp_directory_path() / ("amb-pack-" + std::to_string(::getpid()) + "-" +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder of an earlier run that broke off may still be
    // there.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before a
  // load reads it. Binary mode keeps line ends as they are given.
  void write(const std::string& file, const std::string& text) { std::ofstream(dir / file, std::ios::binary) << text; }
};

TEST_F(Packs, BrokenPacksAreRefusedWithOneMessageNamingFileAndSymbol) {
  // mustSay is a part of the message, not the whole. Some rows sit just past a limit: with 3
  // frames, the span 2 to 4 and the script on frame 4 are each one frame too far. In "contain each
  // other", b holds a only from its second frame on, and that still counts as a cycle.
  struct Case {
    const char* what;
    const char* manifest;
    const char* mustSay;
  } cases[] = {
      {"bad JSON", R"({"symbols": {"a": )", "not valid JSON"},
      {"unknown kind", R"({"symbols": {"a": {"kind": "movie"}}})", "'a'"},
      {"unknown key", R"({"symbols": {"a": {"kind": "clip", "frame": 3}}})", "unknown key 'frame'"},
      {"unknown child symbol", R"({"symbols": {"a": {"kind": "clip", "timeline": [{"child": "c", "symbol": "Nope"}]}}})",
       "unknown symbol 'Nope'"},
      {"span outside", R"({"symbols": {"a": {"kind": "clip", "frames": 3, "timeline": [{"frames": [2, 4], "shapes": []}]}}})",
       "outside frames 1 to 3"},
      {"script outside", R"({"symbols": {"a": {"kind": "clip", "frames": 3, "scripts": {"4": "stop"}}}})", "'a'"},
      {"goto outside", R"({"symbols": {"a": {"kind": "clip", "frames": 3, "scripts": {"1": {"gotoAndPlay": 9}}}}})", "'a'"},
      {"bad colour", R"({"symbols": {"a": {"kind": "bitmap", "width": 1, "height": 1, "color": "red"}}})", "colour"},
      {"missing image", R"({"symbols": {"a": {"kind": "bitmap", "file": "nope.png"}}})", "cannot be read"},
      {"unreadable image", R"({"symbols": {"a": {"kind": "bitmap", "file": "junk.png"}}})", "not a PNG"},
      {"path escape", R"({"symbols": {"a": {"kind": "sound", "file": "../x.ogg"}}})", "leave the pack"},
      {"unknown font", R"({"symbols": {"a": {"kind": "clip", "timeline": [{"text": "t", "font": "F"}]}}})", "unknown font 'F'"},
      {"mask not a child", R"({"symbols": {"a": {"kind": "clip", "mask": "m"}}})", "mask"},
      {"contains itself", R"({"symbols": {"a": {"kind": "clip", "timeline": [{"child": "me", "symbol": "a"}]}}})",
       "symbol 'a' contains itself"},
      {"contain each other", R"({"symbols": {"a": {"kind": "clip", "timeline": [{"child": "b", "symbol": "b"}]},
          "b": {"kind": "clip", "frames": 2, "timeline": [{"frames": 2, "child": "a", "symbol": "a"}]}}})",
       "contains itself through other clips (a > b > a)"},
      {"too many frames", R"({"symbols": {"a": {"kind": "clip", "frames": 250000}}})", "symbol 'a': has 250000 frames"},
      {"a PNG whose header lies about its size", R"({"symbols": {"a": {"kind": "bitmap", "file": "lies.png"}}})",
       "less image data than its size calls for"},
      {"a PNG cut short", R"({"symbols": {"a": {"kind": "bitmap", "file": "cut.png"}}})", "cut short"},
  };
  // junk.png has to exist, or its row would end in "cannot be read" like the one for nope.png and
  // never reach the PNG check.
  write("junk.png", "this is not an image, only some text that is long enough");
  fs::copy_file(std::string(AMB_TEST_DATA) + "/png/bad-size-lies.png", dir / "lies.png");
  fs::copy_file(std::string(AMB_TEST_DATA) + "/png/bad-cut-short.png", dir / "cut.png");
  for (const auto& c : cases) {
    fs::remove(dir / "m.json");
    write("m.json", c.manifest);
    // A new library for each row, so any name found in it at the end must come from the pack just
    // refused.
    SymbolLibrary lib;
    auto err = lib.loadPack(dir.string());
    ASSERT_TRUE(err.has_value()) << c.what;
    EXPECT_NE(err->message.find("m.json"), std::string::npos) << c.what << ": " << err->message;
    EXPECT_NE(err->message.find(c.mustSay), std::string::npos) << c.what << ": " << err->message;
    EXPECT_TRUE(lib.allNames().empty()) << c.what << ": nothing of a refused pack is kept";
  }
}

TEST_F(Packs, ManifestsOfAPackSeeEachOtherButMayNotRedefine) {
  // Used is defined in the other manifest, so references can be settled only when the whole folder
  // has been read; a.json taken alone would name an unknown symbol.
  write("a.json", R"({"symbols": {"User": {"kind": "clip", "timeline": [{"child": "c", "symbol": "Used"}]}}})");
  write("b.json", R"({"symbols": {"Used": {"kind": "clip"}}})");
  SymbolLibrary lib;
  EXPECT_FALSE(lib.loadPack(dir.string()).has_value());
  write("c.json", R"({"symbols": {"Used": {"kind": "sound"}}})");
  // The second load needs an empty library. The first one already holds Used, and there the folder
  // would count as a later pack, which may replace symbols.
  SymbolLibrary again;
  auto err = again.loadPack(dir.string());
  ASSERT_TRUE(err.has_value());
  EXPECT_NE(err->message.find("defined twice"), std::string::npos);
}

TEST_F(Packs, ALaterPackReplacesSymbolsWholeByName) {
  loadPack(R"({"symbols": {"Thing": {"kind": "clip", "frames": 5}, "Other": {"kind": "clip"}}})");
  // The new Thing is a bitmap and nothing of the clip with 5 frames is merged into it, so hasClip
  // must turn false. Other is not named here and stays.
  auto err = rt.library().loadManifestText(R"({"symbols": {"Thing": {"kind": "bitmap", "width": 4, "height": 2}}})", "art.json");
  ASSERT_FALSE(err.has_value());
  EXPECT_FALSE(rt.library().hasClip("Thing"));
  ASSERT_NE(rt.library().bitmap("Thing"), nullptr);
  EXPECT_TRUE(rt.library().hasClip("Other"));
}

TEST_F(Packs, PngBitmapsAreCheckedWholeAndTakeTheirSizeFromTheFile) {
  // Made by an ordinary encoder: Huffman codes of both kinds, a palette,
  // interlacing, 16-bit samples.
  const struct Case {
    const char* file;
    int width, height;
  } cases[] = {{"rgba-40x30.png", 40, 30}, {"palette-interlaced-13x7.png", 13, 7}, {"gray16-5x3.png", 5, 3}};
  // The symbols are named after their files and the manifest gives no width or height, so the
  // sizes checked below can come only from the images.
  std::string manifest = R"({"symbols": {)";
  for (const Case& c : cases) {
    fs::copy_file(std::string(AMB_TEST_DATA) + "/png/" + c.file, dir / c.file);
    // This compares pointers, not text: c refers to the array element itself, so it holds for the
    // first row, which gets no comma before it.
    manifest += std::string(c.file == cases[0].file ? "" : ", ") + "\"" + c.file + "\": {\"kind\": \"bitmap\", \"file\": \"" +
                c.file + "\"}";
  }
  write("m.json", manifest + "}}");
  ASSERT_FALSE(rt.library().loadPack(dir.string()).has_value());
  for (const Case& c : cases) {
    // create() returns the general type; the cast gives null if the symbol was made as something
    // other than a bitmap.
    auto bm = std::dynamic_pointer_cast<Bitmap>(rt.library().create(c.file));
    ASSERT_TRUE(bm) << c.file;
    EXPECT_EQ(bm->bitmapWidth, c.width) << c.file;
    EXPECT_EQ(bm->bitmapHeight, c.height) << c.file;
    EXPECT_EQ(fs::path(bm->imagePath).filename(), c.file);
  }
}

TEST_F(Packs, ACodeClassBindsToTheSymbolOfItsName) {
  struct Mover : Clip {
    int made = 0;
  };
  loadPack(R"({"symbols": {"Mover": {"kind": "clip", "frames": 4, "timeline": [{"child": "arm", "symbol": "Arm"}]},
               "Arm": {"kind": "clip"},
               "Holder": {"kind": "clip", "timeline": [{"child": "m", "symbol": "Mover"}]}}})");
  // The class must be bound before the holder is created, because the children are made along with
  // it. The factory returns a bare Mover that knows nothing of the pack, so the 4 frames and the
  // arm checked below must be filled in by the library.
  rt.library().bindClass("Mover", [] { return make<Mover>(); });
  auto holder = rt.library().createClip("Holder");
  // The cast gives null when the child is missing and also when it was made as a plain Clip.
  auto* m = dynamic_cast<Mover*>(holder->getChildByName("m"));
  ASSERT_NE(m, nullptr) << "children of the bound symbol's name are made as the class";
  EXPECT_EQ(m->totalFrames(), 4);
  EXPECT_NE(m->getChildByName("arm"), nullptr);
}

TEST_F(Packs, ALaterPackThatMakesAClipContainItselfIsRefused) {
  loadPack(R"({"symbols": {"Loop": {"kind": "clip"}, "Holder": {"kind": "clip", "timeline": [{"child": "l", "symbol": "Loop"}]}}})");
  // A later pack makes Loop contain Holder, which contains Loop.
  auto err = rt.library().loadManifestText(
      R"({"symbols": {"Loop": {"kind": "clip", "timeline": [{"child": "h", "symbol": "Holder"}]}}})", "bad.json");
  // On its own the new Loop is well formed. The cycle Loop > Holder > Loop appears only together
  // with the Holder already loaded, so a later pack has to be checked against the combined
  // symbols.
  ASSERT_TRUE(err.has_value());
  EXPECT_NE(err->message.find("bad.json: symbol 'Loop' contains itself through other clips"), std::string::npos)
      << err->message;
  // The earlier packs stay as they were.
  EXPECT_TRUE(rt.library().checkReferences().empty());
  // Had the refused Loop been kept, making a Holder would make a Loop, which makes a Holder again,
  // without end.
  EXPECT_TRUE(rt.library().createClip("Holder")->getChildByName("l"));
}

// A name is a small d and the item number, then optionally an underscore and the depth. Thus
// d45_9BM is item 45 at depth 9, and d105 has no depth, shown as -1. Letters after the number are
// refused in d3x but accepted from a B on, as in d7Bfoo.
TEST(ItemNames, Parse) {
  struct Case {
    const char* name;
    bool ok;
    int item, depth;
  } cases[] = {{"d1", true, 1, -1},      {"d38_18", true, 38, 18}, {"d45_9BM", true, 45, 9}, {"d7Bfoo", true, 7, -1},
               {"d105", true, 105, -1}, {"d", false, 0, 0},       {"dx", false, 0, 0},      {"d3_", false, 0, 0},
               {"d3x", false, 0, 0},    {"pijlD", false, 0, 0},   {"d12_3_4", false, 0, 0}, {"D4", false, 0, 0}};
  for (const auto& c : cases) {
    auto r = parseItemName(c.name);
    EXPECT_EQ(r.has_value(), c.ok) << c.name;
    // Both tests are needed: r guards the dereference, and the numbers in the rows of refused
    // names are only fillers.
    if (r && c.ok) {
      EXPECT_EQ(r->item, c.item) << c.name;
      EXPECT_EQ(r->depth, c.depth) << c.name;
    }
  }
}

}  // namespace
}  // namespace rt::test
