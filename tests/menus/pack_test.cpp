// The shipped pack carries every symbol and child the menus use, so that
// each screen and pop-up can be used by reading it.

#include <gtest/gtest.h>

#include <set>

#include "common/pack.h"
#include "menus/MenuClass.h"
#include "menus/MenuPack.h"
#include "platform/storage.h"
#include "platform/xml.h"
#include "platform/runtime.h"
#include "shell/ShellPack.h"

namespace {

rt::Clip* sub(rt::Container& c, const std::string& name) {
  rt::DisplayObject* o = c.getChildByName(name);
  return o ? o->asClip() : nullptr;
}

}  // namespace

TEST(MenusPack, ShippedPackHasTheMenuSymbols) {
  rt::Runtime runtime;
  ASSERT_TRUE(testcommon::loadShippedPack(runtime));
  testcommon::expectNoPackFaults(runtime.library(), {amb::requireShellSymbols, amb::requireMenuSymbols});
}

TEST(MenusPack, NestedChildrenAndFramesTheCodeUses) {
  rt::Runtime runtime;
  ASSERT_TRUE(testcommon::loadShippedPack(runtime));
  auto& lib = runtime.library();

  // Tiles: each with its picture and a hidden arrow.
  auto select = lib.createClip("LevelSelect");
  for (int n = 1; n <= 10; ++n) {
    rt::Clip* tile = sub(*select, "k" + std::to_string(n));
    ASSERT_NE(tile, nullptr) << n;
    ASSERT_NE(sub(*tile, "binnen"), nullptr) << n;
    ASSERT_NE(tile->getChildByName("pijl"), nullptr) << n;
    EXPECT_FALSE(tile->getChildByName("pijl")->visible) << n;
  }
  // The achievement tile's picture has a frame per achievement.
  auto ach = lib.createClip("achKnopMC");
  ASSERT_NE(sub(*ach, "binnen"), nullptr);
  EXPECT_EQ(sub(*ach, "binnen")->totalFrames(), 50);

  // Labelled buttons carry `txt`, the social and captioned ones do not; the
  // toggles have a frame per setting.
  auto pause = lib.createClip("pauseMenu");
  for (int n : {1, 2, 3, 4, 5, 7, 8, 81, 82, 83, 84, 85})
    EXPECT_NE(sub(*sub(*pause, "knop" + std::to_string(n)), "txt"), nullptr) << n;
  for (int n : {11, 12, 13, 15, 16, 17, 19, 20})
    EXPECT_EQ(sub(*pause, "knop" + std::to_string(n))->getChildByName("txt"), nullptr) << n;
  const std::pair<int, int> toggleFrames[] = {{81, 2}, {82, 2}, {83, 3}, {84, 16}, {85, 2}};
  for (auto [n, frames] : toggleFrames) EXPECT_EQ(sub(*pause, "knop" + std::to_string(n))->totalFrames(), frames) << n;
  auto lang = lib.createClip("languageMenu");
  for (int n = 10; n <= 25; ++n) EXPECT_NE(sub(*sub(*lang, "knop" + std::to_string(n)), "txt"), nullptr) << n;

  // The cutscene: the title words in part 1 ("presents" inside woord3), the
  // boat in parts 2 and 3 with its rowing frames.
  auto intro = lib.createClip("introScene");
  EXPECT_EQ(intro->totalFrames(), 3);
  intro->gotoAndStop(1);
  for (const char* c : {"woord1", "woord2", "woord3", "knop"}) EXPECT_NE(intro->getChildByName(c), nullptr) << c;
  EXPECT_NE(sub(*sub(*intro, "woord3"), "vlak1"), nullptr);
  for (int f : {2, 3}) {
    intro->gotoAndStop(f);
    ASSERT_NE(sub(*intro, "boot"), nullptr) << f;
    EXPECT_GE(sub(*intro, "boot")->totalFrames(), 50);
  }
  // Pop-ups with frames of their own.
  EXPECT_EQ(lib.createClip("helpMenu")->totalFrames(), 3);
  EXPECT_EQ(lib.createClip("velmoorMenu")->totalFrames(), 2);
}

TEST(MenusPack, TranslationsFileHasAnEntryForEveryMenuKey) {
  rt::Runtime runtime;
  auto text = rt::readFile(std::string(AMB_ASSETS_DIR) + "/ambrelle-translations.xml");
  ASSERT_TRUE(text);
  rt::XmlResult doc = rt::parseXml(*text);
  ASSERT_TRUE(doc.root);
  std::set<std::string> keys;
  for (const auto& e : doc.root->children)
    if (const std::string* n = e.attribute("name")) keys.insert(*n);
  std::set<std::string> wanted;
  for (const char* menu : {"start", "pause", "end", "language", "achievement", "achPopup", "reset", "reset2", "replay",
                           "help", "info", "trans", "velmoor"})
    for (int n = 0; n <= 99; ++n)
      if (auto l = amb::MenuClass::labelFor(n, menu)) wanted.insert(*l);
  const std::pair<const char*, const char*> texts[] = {
      {"like", "start"},      {"rate", "start"},         {"end_txt_1", "end"},        {"end_txt_3", "end"},
      {"reset", "reset"},     {"reset2", "reset2"},      {"replay", "replay"},        {"x", "trans"},
      {"instructions", "help"}, {"presents", "intro"}};
  for (auto [code, menu] : texts) wanted.insert(amb::MenuClass::textFor(code, menu, 1).key);
  wanted.insert(amb::MenuClass::textFor("instructionsTxt", "help", 0).key);
  wanted.insert(amb::MenuClass::textFor("instructionsTxt", "help", 1).key);
  for (int n = 0; n < 50; ++n) {
    wanted.insert(amb::MenuClass::textFor("name_" + std::to_string(n), "achPopup", 0).key);
    wanted.insert(amb::MenuClass::textFor("number_" + std::to_string(n), "achPopup", 0).key);
  }
  for (int c = 1; c <= 10; ++c) {
    wanted.insert(amb::MenuClass::textFor("titel" + std::to_string(c), "intro", 0).key);
    wanted.insert(amb::MenuClass::textFor("chapter" + std::to_string(c), "introPlague", 0).key);
  }
  for (int i = 1; i <= 7; ++i) wanted.insert("intro_" + std::to_string(i));
  for (const auto& k : wanted) EXPECT_TRUE(keys.count(k)) << k;
}

// A won tile's picture names its chapter and the achievement (the menu kit's
// names), inside the tile, on every one of its fifty frames.
TEST(MenusPack, AchievementPicturesNameTheirChapterAndAchievement) {
  rt::Runtime runtime;
  ASSERT_TRUE(testcommon::loadShippedPack(runtime));
  auto inner = runtime.library().clip("achKnopInner");
  ASSERT_TRUE(inner);
  rt::FixedTextMeasurer measure;
  for (int r = 0; r < 50; ++r) {
    const int f = r + 1;
    std::vector<const rt::ShapePrim*> captions;
    const rt::ShapePrim* tile = nullptr;
    for (const rt::TimelineEntry& e : inner->entries) {
      if (e.kind != rt::TimelineEntry::Kind::Shapes || e.from > f || e.to < f) continue;
      for (const rt::ShapePrim& s : e.shapes) {
        if (s.kind == rt::ShapePrim::Kind::Label) captions.push_back(&s);
        else if (s.kind == rt::ShapePrim::Kind::Rect && !tile) tile = &s;
      }
    }
    ASSERT_NE(tile, nullptr) << r;
    ASSERT_GE(captions.size(), 2u) << r;
    EXPECT_EQ(captions[0]->text, "ch " + std::to_string(r / 5 + 1)) << r;
    std::string name;
    for (std::size_t i = 1; i < captions.size(); ++i) name += (i > 1 ? " " : "") + captions[i]->text;
    std::string expected = amb::MenuClass::achArray[static_cast<std::size_t>(r)];
    while (!expected.empty() && expected.back() == ' ') expected.pop_back();
    EXPECT_EQ(name, expected) << r;
    const double in = tile->lineWidth / 2;
    for (const rt::ShapePrim* c : captions) {
      const double w = measure.lineWidth("", c->size, c->text);
      EXPECT_GE(c->pts[0].x - w / 2, tile->pts[0].x + in) << c->text;
      EXPECT_LE(c->pts[0].x + w / 2, tile->pts[0].x + tile->pts[1].x - in) << c->text;
      EXPECT_GE(c->pts[0].y, tile->pts[0].y + in) << c->text;
      EXPECT_LE(c->pts[0].y + measure.lineHeight("", c->size), tile->pts[0].y + tile->pts[1].y - in) << c->text;
    }
  }
}
