// The shipped pack holds what the chapter screen needs.

#include <gtest/gtest.h>

#include "common/pack.h"
#include "engine/Requirements.h"
#include "platform/runtime.h"
#include "platform/validate.h"

TEST(EnginePack, ShippedPackHasEverySymbolTheChapterScreenNeeds) {
  rt::Runtime rt;
  ASSERT_TRUE(testcommon::loadShippedPack(rt));
  testcommon::expectNoPackFaults(rt.library(), {amb::requireEngineSymbols});
  // Frames the code shows: box frames 1 to 3, a picture per item number.
  EXPECT_GE(rt.library().clip("inventVakje")->frames, 3);
  for (int n = 1; n <= 10; ++n) EXPECT_GE(rt.library().clip("inventItem" + std::to_string(n))->frames, 110);
}

TEST(EnginePack, TheValidatorNamesAMissingArrow) {
  rt::Runtime rt;
  ASSERT_FALSE(rt.library().loadManifestText(R"({"symbols": {"Manager": {"kind": "clip"}}})", "m.json").has_value());
  rt::PackValidator v(rt.library());
  amb::requireEngineSymbols(v);
  bool named = false;
  for (const auto& f : v.run()) named = named || f.find("pijlD") != std::string::npos;
  EXPECT_TRUE(named);
}
