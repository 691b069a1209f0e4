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
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_NE(faults[0].find("'door'"), std::string::npos);
  EXPECT_NE(faults[1].find("pijlR"), std::string::npos);
  EXPECT_NE(faults[2].find("inventItem3"), std::string::npos);
}

}  // namespace
}  // namespace rt::test
