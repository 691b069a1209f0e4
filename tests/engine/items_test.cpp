// Scene items: names, states at discovery, the hit order, press and release
// pairing, the chapter's dispatch table and lockTime, pick-ups, setFrame and
// setOtherFrame.

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/symbols.h"

using namespace enginetest;
using amb::Manager;

TEST(ItemNames, NumberDepthAndIgnoredTail) {
  struct Case {
    const char* name;
    int item, depth;
  };
  const Case cases[] = {{"d38_18", 38, 18}, {"d45_9BM", 45, 9}, {"d1BM", 1, -1}, {"d49", 49, -1},
                        {"d46_16BM", 46, 16}, {"d9BM", 9, -1}, {"d0", 0, -1}};
  for (const Case& c : cases) {
    auto parsed = rt::parseItemName(c.name);
    ASSERT_TRUE(parsed) << c.name;
    EXPECT_EQ(parsed->item, c.item) << c.name;
    EXPECT_EQ(parsed->depth, c.depth) << c.name;
  }
  for (const char* bad : {"d", "dx", "d4x", "d_5", "d5_x"}) EXPECT_FALSE(rt::parseItemName(bad)) << bad;
}

TEST(Discovery, PropertiesOfEveryItem) {
  EngineWorld w;
  Manager& m = w.open(1, 2);
  rt::Clip* d12 = m.itemArray[12].get();
  EXPECT_EQ(d12->var("num").integer(), 12);
  EXPECT_EQ(d12->var("itemNum").integer(), 12);
  EXPECT_DOUBLE_EQ(d12->var("diepte").num(), 5);
  EXPECT_DOUBLE_EQ(d12->var("startX").num(), 500);
  EXPECT_FALSE(m.itemArray[3]->hasVar("diepte"));
  EXPECT_FALSE(m.itemArray[51]->var("getThis").truthy());  // a panorama has no pick-ups
  w.go(20);
  EXPECT_TRUE(m.itemArray[60]->var("getThis").truthy());
  EXPECT_TRUE(m.itemArray[61]->var("getThis").truthy());
  EXPECT_FALSE(m.itemArray[50]->var("getThis").truthy());  // 50 is an ordinary item
  EXPECT_FALSE(m.itemArray[3]->var("getThis").truthy());
}

TEST(Discovery, SavedStatesAreApplied) {
  struct Case {
    double saved;
    bool present;
    int frame;
    double after;
  };
  const Case cases[] = {{0, true, 1, 1}, {4, true, 4, 4}, {-1, false, 0, -1}, {-2, false, 0, -2}, {-7, false, 0, -7}};
  for (const Case& c : cases) {
    EngineWorld w;
    w.setState(20, 5, c.saved);
    Manager& m = w.open(1, 20);
    const rt::ClipPtr& five = m.itemArray[5];
    EXPECT_EQ(five != nullptr, c.present) << c.saved;
    EXPECT_EQ(m.wereld->getChildByName("d5") != nullptr, c.present) << c.saved;
    if (five) {
      EXPECT_EQ(five->currentFrame(), c.frame);
      EXPECT_FALSE(five->isPlaying());
    }
    EXPECT_DOUBLE_EQ(w.state(20, 5), c.after) << c.saved;
    w.go(21);
    w.go(20);
    EXPECT_DOUBLE_EQ(w.state(20, 5), c.after) << "a later visit, saved " << c.saved;
  }
}

// A saved state far beyond the int range (a damaged record) is read as the
// highest frame number: the item shows its last frame, as for any state past
// its frames, and the state is left as saved.
TEST(Discovery, SavedStatesBeyondTheIntRangeShowTheLastFrame) {
  EngineWorld w;
  w.setState(20, 5, 1e12);
  Manager& m = w.open(1, 20);
  const rt::ClipPtr& five = m.itemArray[5];
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(five->currentFrame(), five->totalFrames());
  EXPECT_DOUBLE_EQ(w.state(20, 5), 1e12);
}

TEST(HitOrder, FiftyAndUpComeFirst) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  w.press(300, 350);  // item 60 lies over item 3
  EXPECT_EQ(count("press 60 -1"), 1u);
  EXPECT_EQ(m.clickedItem, m.itemArray[60]);
  w.release(250, 300);  // only item 3 here: not the pressed item
  EXPECT_EQ(count("release 3 -1"), 0u);
  w.click(250, 300);
  EXPECT_EQ(count("release 3 -1"), 1u);
  w.click(100, 100);
  EXPECT_EQ(count("release 50 -1"), 1u);
  // A point on no item reaches nobody.
  w.click(300, 150);
  EXPECT_EQ(fixtureLog().calls.size(), 3u);
}

TEST(PressAndRelease, EachClickIsPassedOnTwiceOverTheSameItem) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  w.clickItem(8);
  EXPECT_EQ(count("press 8 -1"), 1u);
  EXPECT_EQ(count("release 8 -1"), 1u);
  // Press on 8, release on 5: the chapter sees only the press.
  const rt::Point p5 = w.at(5);
  w.press(w.at(8).x, w.at(8).y);
  w.release(p5.x, p5.y);
  EXPECT_EQ(count("press 8 -1"), 2u);
  EXPECT_EQ(count("release 5 -1"), 0u);
  EXPECT_EQ(m.itemArray[5]->currentFrame(), 1);
  EXPECT_EQ(m.clickedItem, nullptr);  // forgotten at every release
  // A release without a press reaches nothing.
  w.release(p5.x, p5.y);
  EXPECT_EQ(count("release 5 -1"), 0u);
  // The selected inventory item goes with both calls.
  m.setInventory(12, true);
  m.selectedNum = 12;
  w.clickItem(8);
  EXPECT_EQ(count("press 8 12"), 1u);
  EXPECT_EQ(count("release 8 12"), 1u);
}

TEST(Dispatch, OnlyTheFirstMatchingRuleRunsAndLockTimeHoldsAll) {
  EngineWorld w;
  Manager& m = w.open(1, 21);
  w.clickItem(5);
  EXPECT_EQ(count("release 21-5 first -1"), 1u);
  EXPECT_EQ(count("release 21-5 second -1"), 0u);
  w.go(20);
  w.clickItem(11);  // sets lockTime to 5
  EXPECT_EQ(w.chapter()->lockTime, 5);
  w.clickItem(8);
  EXPECT_EQ(count("press 8 -1"), 0u);
  w.ticks(4);
  w.clickItem(8);
  EXPECT_EQ(count("release 8 -1"), 0u);
  w.ticks(1);
  EXPECT_EQ(w.chapter()->lockTime, 0);
  w.clickItem(8);
  EXPECT_EQ(count("press 8 -1"), 1u);
  EXPECT_EQ(count("release 8 -1"), 1u);
  // A state machine on the item's frame, recorded for the next visit.
  w.clickItem(5);
  w.clickItem(5);
  EXPECT_EQ(m.itemArray[5]->currentFrame(), 3);
  w.go(21);
  EXPECT_EQ(m.itemArray[5]->currentFrame(), 1);  // scene 21 has its own state
  w.go(20);
  EXPECT_EQ(m.itemArray[5]->currentFrame(), 3);
}

TEST(Dispatch, ClickedOnTestsTheShapeAndTracesAMissingClip) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  w.move(200, 200);
  EXPECT_TRUE(w.chapter()->clickedOn(m.itemArray[5].get()));
  EXPECT_FALSE(w.chapter()->clickedOn(m.itemArray[8].get()));
  EXPECT_FALSE(w.chapter()->clickedOn(nullptr));
  EXPECT_TRUE(w.rt->trace().contains("NO ITEM TO CLICK"));
}

TEST(PickUp, ARiseThenTheInventory) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  rt::ClipPtr pebble = m.itemArray[60];
  const double y0 = pebble->y;
  w.clickItem(60);
  EXPECT_EQ(count("press 60 -1"), 1u);
  EXPECT_EQ(count("release 60 -1"), 0u);  // the chapter never sees the release
  EXPECT_EQ(w.plays("pop"), 1);
  w.ticks(3);
  w.click(w.at(60).x, w.at(60).y);  // a second click while it rises
  EXPECT_EQ(w.plays("pop"), 2);
  w.ticks(15);
  EXPECT_LT(pebble->y, y0 - 29);
  EXPECT_EQ(pebble->parent(), nullptr);
  EXPECT_EQ(m.itemArray[60], nullptr);
  EXPECT_DOUBLE_EQ(w.state(20, 60), -1);
  EXPECT_EQ(m.inventNumArray.integer(1), 60);
  EXPECT_EQ(m.inventNumArray.integer(2), 0);  // once
  EXPECT_EQ(w.plays("ting") + w.plays("tong"), 1);
  EXPECT_EQ(w.main->talkingWords(), "pebble");
  w.go(21);
  w.go(20);
  EXPECT_EQ(m.itemArray[60], nullptr);
}

TEST(PickUp, PressOnOneItemReleaseOnAPickUpPicksItUp) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  w.press(w.at(5).x, w.at(5).y);
  w.release(w.at(61).x, w.at(61).y);
  w.ticks(15);
  EXPECT_EQ(m.inventNumArray.integer(1), 61);
  EXPECT_EQ(count("release 5 -1"), 0u);
}

TEST(PickUp, AFullInventoryLeavesTheItemInTheScene) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  for (int i = 1; i <= 18; ++i) m.setInventory(i, true);
  rt::ClipPtr pebble = m.itemArray[60];
  const double y0 = pebble->y;
  w.clickItem(60);
  w.ticks(12);
  EXPECT_TRUE(w.rt->trace().contains("inventory full: item 60 stays in the scene"));
  EXPECT_EQ(pebble->parent(), m.wereld.get());
  EXPECT_EQ(m.itemArray[60], pebble);
  EXPECT_DOUBLE_EQ(w.state(20, 60), 1);
  w.ticks(12);
  EXPECT_DOUBLE_EQ(pebble->y, y0);
  // Two pick-ups rising at once with one slot left: only one takes it.
  m.setInventory(18, false);
  w.clickItem(60);
  w.clickItem(61);
  w.ticks(15);
  EXPECT_EQ(m.inventNumArray.integer(18), 60);
  EXPECT_NE(m.itemArray[61], nullptr);
  EXPECT_DOUBLE_EQ(w.state(20, 61), 1);
}

TEST(PickUp, ASceneChangeDuringTheRiseDropsIt) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  w.clickItem(60);
  m.moveRoom(21);
  w.ticks(15);
  EXPECT_EQ(m.currentPos, 21);
  EXPECT_EQ(m.inventNumArray.integer(1), 0);
  EXPECT_DOUBLE_EQ(w.state(20, 60), 1);
}

TEST(SetFrame, WithAndWithoutPositionAndNegativeFrames) {
  struct Case {
    int frame, pos;
    double alpha;
    int shownFrame;      // -1: gone after the fade
    int statePos;
    double state;
  };
  const Case cases[] = {
      {3, -1, 1, 3, 20, 3},     // shows and records here
      {3, 25, 1, 1, 25, 3},     // another scene: the clip is untouched
      {3, 20, 1, 1, 20, 3},     // the current one given: recorded, not shown
      {-1, -1, 1, -1, 20, -1},  // fades out and is removed
      {-1, -1, 0.5, 1, 20, -1}, // half transparent: stays until the next entry
      {-1, 25, 1, 1, 25, -1},
  };
  for (const Case& c : cases) {
    EngineWorld w;
    Manager& m = w.open(1, 20);
    rt::ClipPtr five = m.itemArray[5];
    five->alpha = c.alpha;
    m.openWolkje(100, 100, 1);
    ASSERT_NE(m.wolkje, nullptr);
    w.main->levelsArray.set(1, 0);
    m.setFrame(five, c.frame, c.pos);
    EXPECT_TRUE(m.wolkje->hasVar("closing")) << "every setFrame closes the bubble";
    EXPECT_TRUE(w.main->levelsArray.get(1).sameAs(m.setItemArray)) << "handed to the record";
    EXPECT_DOUBLE_EQ(w.state(c.statePos, 5), c.state) << c.frame << " at " << c.pos;
    w.ticks(20);
    if (c.shownFrame < 0) {
      EXPECT_EQ(five->parent(), nullptr);
      EXPECT_EQ(m.itemArray[5], nullptr);
    } else {
      EXPECT_EQ(five->parent(), m.wereld.get()) << c.frame << " at " << c.pos;
      EXPECT_EQ(five->currentFrame(), c.shownFrame);
    }
  }
}

TEST(SetFrame, RemovalKeepsStatesOfMinusTwoAndBelow) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  rt::ClipPtr five = m.itemArray[5];
  w.setState(20, 5, -2);  // written directly by chapter code during the visit
  m.setFrame(five, -1);
  w.ticks(20);
  EXPECT_EQ(five->parent(), nullptr);
  EXPECT_DOUBLE_EQ(w.state(20, 5), -2);
}

TEST(SetFrame, AFadeOutThatEndsInAnotherSceneIsDropped) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  m.setFrame(m.itemArray[5], -1);
  m.moveRoom(21);
  w.ticks(20);
  ASSERT_EQ(m.currentPos, 21);
  EXPECT_NE(m.itemArray[5], nullptr);  // scene 21's own item 5 is untouched
  EXPECT_DOUBLE_EQ(w.state(21, 5), 1);
  EXPECT_DOUBLE_EQ(w.state(20, 5), -1);
}

TEST(OtherFrames, RecordedForOtherScenesAndTheCurrentOne) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  w.main->levelsArray.set(1, 0);
  m.setOtherFrame(5, 4, 21, 30);
  EXPECT_DOUBLE_EQ(w.state(21, 5), 4);
  EXPECT_DOUBLE_EQ(w.state(30, 5), 4);
  EXPECT_EQ(m.itemArray[5]->currentFrame(), 1);
  EXPECT_FALSE(w.main->levelsArray.get(1).isList()) << "no hand-over";
  m.setOtherFrame(5, 2, 20);
  EXPECT_DOUBLE_EQ(w.state(20, 5), 2);
  EXPECT_EQ(m.itemArray[5]->currentFrame(), 1);
  m.setOtherFrame(5, 3);
  EXPECT_EQ(m.itemArray[5]->currentFrame(), 3);
  EXPECT_DOUBLE_EQ(w.state(20, 5), 3);
  w.go(21);
  EXPECT_EQ(m.itemArray[5]->currentFrame(), 4);
}

TEST(OutOfTable, TracedNeverWritten) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  const std::size_t rowSize = m.setItemArray.get(20).size();
  m.setOtherFrame(150, 2, 20);
  m.setOtherFrame(5, 2, 140);
  m.setOtherFrame(5, 2, 21, 999);
  m.setOtherFrame(77, 2);  // no such clip in the scene
  m.setFrame(static_cast<rt::Clip*>(nullptr), 2);
  auto part = rt::make<rt::Clip>();  // a clip that is no scene item
  part->name = "part";
  const double item0 = w.state(20, 0);
  m.setFrame(part, 3);
  EXPECT_DOUBLE_EQ(w.state(20, 0), item0);
  EXPECT_TRUE(w.rt->trace().contains("setFrame: part is no scene item"));
  EXPECT_EQ(m.setItemArray.get(20).size(), rowSize);
  EXPECT_EQ(m.setItemArray.size(), 140u);
  EXPECT_DOUBLE_EQ(w.state(21, 5), 2);
  EXPECT_TRUE(w.rt->trace().contains("item state: no entry for item 150 at position 20"));
  EXPECT_TRUE(w.rt->trace().contains("setOtherFrame: the scene has no item 77"));
  EXPECT_TRUE(w.rt->trace().contains("setFrame: no item"));
}
