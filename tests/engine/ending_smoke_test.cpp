/*
 * Opens chapter 1 and checks its starting scene and the frames of items 1 and 49.
 */
#include "ending_fixture.h"

using namespace endingtest;

TEST(EndingFixture, OpensOnTheIslandMap) {
  World w;
  amb::Manager& m = w.open(1);
  EXPECT_EQ(m.currentPos, 1);
  ASSERT_NE(w.item(1), nullptr);
  EXPECT_EQ(w.item(1)->currentFrame(), 10);
  EXPECT_EQ(w.item(49)->currentFrame(), 1);
}
