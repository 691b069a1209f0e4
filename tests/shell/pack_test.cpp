// The shipped pack carries what the shell needs, and the translations file
// is what the game expects of it.

#include <gtest/gtest.h>

#include <set>

#include "common/pack.h"
#include "platform/runtime.h"
#include "platform/storage.h"
#include "platform/xml.h"
#include "shell/ShellPack.h"

// The pack must load into the runtime before anything is asked of its library, so a failed load
// ends the test at once. The fault check takes a list of functions that name required symbols, and
// here that list is the shell's own.
TEST(ShellPack, ShippedPackHasTheShellSymbols) {
  rt::Runtime runtime;
  ASSERT_TRUE(testcommon::loadShippedPack(runtime));
  testcommon::expectNoPackFaults(runtime.library(), {amb::requireShellSymbols});
  // The talking bar has a frame per style, each with its text field.
  auto bar = runtime.library().createClip("talkingBalk");
  // Stops the test when the clip is missing, since the lines below go through the pointer.
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->totalFrames(), 3);
  // Frames count from 1. The field is looked up again after each jump, because a child present on
  // one frame says nothing about the next.
  for (int f = 1; f <= 3; ++f) {
    bar->gotoAndStop(f);
    EXPECT_NE(bar->getChildByName("txt"), nullptr) << f;
  }
}

// Parses the XML from the assets folder directly, so no runtime or pack is needed.
TEST(ShellPack, TranslationsFileHasOneEntryPerKeyAndOffersEnglishOnly) {
  auto text = rt::readFile(std::string(AMB_ASSETS_DIR) + "/ambrelle-translations.xml");
  ASSERT_TRUE(text);
  rt::XmlResult doc = rt::parseXml(*text);
  ASSERT_TRUE(doc.root) << doc.error;
  EXPECT_EQ(doc.root->name, "language");
  ASSERT_FALSE(doc.root->children.empty());
  // Valid only because the assertion above has ruled out an empty list.
  const rt::XmlElement& first = doc.root->children.front();
  ASSERT_NE(first.attribute("name"), nullptr);
  EXPECT_EQ(*first.attribute("name"), "rate the game");
  EXPECT_EQ(first.child("CZECH"), nullptr);
  EXPECT_EQ(first.child("SWEDISH"), nullptr);
  std::set<std::string> keys;
  for (const auto& e : doc.root->children) {
    ASSERT_EQ(e.name, "TRANSLATION");
    ASSERT_NE(e.attribute("name"), nullptr);
    // insert reports false in second when the key is already in the set, which is how a repeated
    // name shows up.
    EXPECT_TRUE(keys.insert(*e.attribute("name")).second) << "duplicate " << *e.attribute("name");
    for (const auto& lang : e.children) EXPECT_EQ(lang.name, "ENGLISH") << *e.attribute("name");
  }
  EXPECT_LE(keys.size(), 1000u);
  // A sample of keys from different groups, with the first and last achievement (0 and 49) among
  // them.
  for (const char* k : {"voice_1a", "voice_1t", "voice_10h", "tutorial_5", "memory_7b", "book_10", "intro_7",
                        "achievement_0", "achievement_49", "song_12", "lake_day_3", "letter_date", "owls",
                        "velmoor_burger", "key", "cure", "time", "end_txt_1", "end_txt_3", "reset_txt", "reset2_txt",
                        "replay_txt", "info_txt", "translators_txt", "instructions_txt_1", "instructions_txt_2",
                        "quobble_txt_1", "Gnats", "like us!", "Continue", "The Tenth Plague", "Frogs"})
    EXPECT_TRUE(keys.count(k)) << k;
}
