/*
 * Opens chapter 1 and checks that position, chapter object, first frame and item 2 exist.
 */
#include "fixture.h"

using namespace enginetest;

TEST(EngineSmoke, OpensTheFixtureChapter) {
  EngineWorld w;
  amb::Manager& m = w.open(1);
  EXPECT_EQ(m.currentPos, 1);
  ASSERT_NE(w.chapter(), nullptr);
  EXPECT_EQ(m.wereld->currentFrame(), 1);
  EXPECT_NE(m.itemArray[2], nullptr);
}
