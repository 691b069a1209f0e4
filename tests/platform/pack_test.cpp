/*
 * Holds a pack against what the game expects of it. The tests fill the symbol library of a
 * Runtime, from the shipped pack or from manifest text, and hand that library to a PackValidator.
 * Requirements are registered first with requireChild and requireSymbol; after that run() lists
 * the faults, and wrongKind() gives a message when a required symbol exists but has an unfit kind.
 */
#include <gtest/gtest.h>

#include "common/pack.h"
#include "platform/runtime.h"
#include "platform/validate.h"

namespace rt::test {
namespace {

// The shipped pack loads and passes the generic checks.
TEST(ShippedPack, LoadsAndValidates) {
  Runtime rt;
  ASSERT_TRUE(testcommon::loadShippedPack(rt));
  testcommon::expectNoPackFaults(rt.library());
}

TEST(Validator, ReportsBadItemNamesAndMissingRequirements) {
  Runtime rt;
  ASSERT_FALSE(rt.library()
                   .loadManifestText(R"({"symbols": {
      "Thing": {"kind": "clip"},
      "level_3": {"kind": "clip", "frames": 2, "timeline": [
        {"child": "d12_4", "symbol": "Thing"}, {"child": "door", "symbol": "Thing"}, {"child": "pijlL", "symbol": "Thing"}]}}})",
                                     "m.json")
                   .has_value());
  PackValidator v(rt.library());
  v.requireChild("level_3", "pijlL", "arrows");
  v.requireChild("level_3", "pijlR", "arrows");
  v.requireSymbol("inventItem3", "inventory pictures");
  const auto faults = v.run();
  // The order counts for the checks below: first the odd child name found in the pack, then the
  // missing child, then the missing symbol. The child d12_4 reads as item 12 at depth 4, and pijlL
  // is both required and present, so neither adds a fault.
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_NE(faults[0].find("'door'"), std::string::npos);
  EXPECT_NE(faults[1].find("pijlR"), std::string::npos);
  EXPECT_NE(faults[2].find("inventItem3"), std::string::npos);
}

TEST(Validator, ARequiredSymbolOfTheWrongKindIsNamedWithItsFile) {
  Runtime rt;
  ASSERT_FALSE(rt.library()
                   .loadManifestText(R"({"symbols": {
      "talkingBalk": {"kind": "sound"}, "popMC": {"kind": "sound"}, "flareMC": {"kind": "bitmap", "width": 2, "height": 2},
      "Lettertype0": {"kind": "font", "family": "Noto Sans"}, "menuKnopMC": {"kind": "clip"}}})",
                                     "art.json")
                   .has_value());
  // Picture is met by a bitmap (flareMC) and by a clip (menuKnopMC) alike, while Clip, Sound and
  // Font ask for that one kind.
  const struct Case {
    const char* symbol;
    SymbolKind kind;
    const char* says;  // null: the kind fits
  } cases[] = {
      {"talkingBalk", SymbolKind::Clip, "art.json: symbol 'talkingBalk' is a sound, but the game needs a clip (needed)"},
      {"popMC", SymbolKind::Sound, nullptr},
      {"flareMC", SymbolKind::Picture, nullptr},
      {"menuKnopMC", SymbolKind::Picture, nullptr},
      {"Lettertype0", SymbolKind::Sound, "symbol 'Lettertype0' is a font, but the game needs a sound"},
      {"menuKnopMC", SymbolKind::Font, "is a clip, but the game needs a font"},
      {"popMC", SymbolKind::Any, nullptr},
      {"missingMC", SymbolKind::Sound, nullptr},  // missing: a fault the game runs with, not a refusal
  };
  for (const Case& c : cases) {
    // A new validator for each row, so that a requirement of an earlier row cannot answer for this
    // one.
    PackValidator v(rt.library());
    v.requireSymbol(c.symbol, "needed", c.kind);
    const auto wrong = v.wrongKind();
    if (!c.says) {
      // The streamed text is evaluated only if the expectation fails, which is just when there is
      // a message to dereference.
      EXPECT_FALSE(wrong) << c.symbol << ": " << *wrong;
      continue;
    }
    ASSERT_TRUE(wrong) << c.symbol;
    EXPECT_NE(wrong->find(c.says), std::string::npos) << *wrong;
  }
  // A required child makes its symbol a required clip.
  PackValidator v(rt.library());
  v.requireChild("talkingBalk", "txt", "the talking bar");
  ASSERT_TRUE(v.wrongKind());
  // talkingBalk is a sound in this pack, and the reason given to requireChild comes back in the
  // brackets of the message.
  EXPECT_NE(v.wrongKind()->find("needs a clip (the talking bar)"), std::string::npos);
}

}  // namespace
}  // namespace rt::test
