#pragma once
// A runtime with fake services and a small pack loaded from text.

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime.h"

namespace rt::test {

class RuntimeTest : public ::testing::Test {
protected:
  Runtime rt;

  void loadPack(const std::string& json) {
    auto err = rt.library().loadManifestText(json, "test.json");
    ASSERT_FALSE(err.has_value()) << err->message;
  }
  ClipPtr clip(const std::string& symbol) {
    auto c = rt.library().createClip(symbol);
    EXPECT_TRUE(c) << symbol;
    return c;
  }
  ClipPtr onStage(const std::string& symbol) {
    auto c = clip(symbol);
    rt.stage().addChild(c);
    return c;
  }
};

}  // namespace rt::test
