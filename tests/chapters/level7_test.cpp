// Chapter 7's rules that a naive build gets wrong: the hail's place in the
// chain, its band and series, the targets' hit tests, the ice-slide rule and
// its boards, the skater's cracks, the snowman's carrot game, the maker's
// cycle, the globe's slots and the squirrel under the icicle. Played through
// the chapter screen's press and release on the shipped greybox, or, for the
// pure rules, on the class's own functions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/level_7/level_7.h"
#include "common/shipped_chapter.h"
#include "platform/runtime.h"

namespace {

using amb::level_7;

class World : public testcommon::ShippedChapter {
public:
  World() : ShippedChapter(7) {}
  // Stones under the hail layer of the scene.
  int stones() {
    rt::Clip* layer = item(10);
    int n = 0;
    if (layer)
      for (int i = 0; i < layer->numChildren(); ++i) n += layer->getChildAt(i)->name == "hagel";
    return n;
  }
  void tap(double x, double y) {
    press(x, y);
    release(x, y);
    ticks(1);
  }
  void setItemState(int pos, int item, double v) { setState(pos, item, v, 7); }
};

// --- Hail -------------------------------------------------------------------

TEST(Hail, TheBandAndTheStrengthOfAStone) {
  struct Case {
    double x, y;
    bool in;
  } cases[] = {{49, 300, false}, {50, 300, true}, {650, 300, true}, {651, 300, false}, {300, 410, true},
               {300, 411, false}};
  for (const Case& c : cases) EXPECT_EQ(level_7::inHailBand(c.x, c.y), c.in) << c.x << ", " << c.y;
  // The globe's strength follows the selection; any other selection (the
  // hammer, an item just used, nothing) throws plain stones, never mighty ones.
  for (auto [sel, strength] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {9, 0}, {0, 0}, {-1, 0}})
    EXPECT_EQ(level_7::stoneStrength(sel), strength) << sel;
}

TEST(Hail, TheEntryComesAfterTheBranchAndSnowmanEntriesThatKeepTheirFrames) {
  // Without a globe a release on the whole branch shakes it; with one it calls hail.
  {
    World w;
    w.open(14);
    w.click(7, "takje");
    EXPECT_GT(w.chapter().lockTime, 20) << "the branch shook";
    EXPECT_EQ(w.stones(), 0);
    w.ticks(40);
    w.hold(1);
    w.click(7, "takje");
    EXPECT_EQ(w.stones(), 1) << "the first stone of a series";
    EXPECT_EQ(w.chapter().lockTime, 0);
  }
  // The finished snowman: its own entry at frame 6 only without a globe.
  World w;
  w.setItemState(28, 1, 6);
  w.open(28);
  w.hold(1);
  w.click(1, "tak1");
  EXPECT_EQ(w.stones(), 1);
  EXPECT_NE(w.words(), "Snow! Nothing is as lovely as fresh snow.") << "no line: the click called hail";
  w.ticks(200);
  w.manager().useItem();
  w.click(1, "hoofd");
  EXPECT_EQ(w.words(), "Snow! Nothing is as lovely as fresh snow.");
}

TEST(Hail, SeriesOfFourOrOneAndSplitStonesAreNotCounted) {
  World w;
  w.open(4);
  w.hold(1);
  w.tap(300, 200);
  w.tap(300, 200);  // a second release during the series throws nothing
  w.ticks(120);
  EXPECT_EQ(w.stones(), 4) << "four stones, one series";
  EXPECT_FALSE(w.item(10)->hasVar("tel")) << "the series is over";
  w.go(4);
  w.hold(3);
  w.tap(300, 200);
  w.ticks(90);
  EXPECT_EQ(w.stones(), 1) << "the mighty globe throws one stone a series";
  // At the well house the mighty stone breaks into four that leave the count alone.
  w.go(13);
  w.tap(400, 200);
  w.ticks(60);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.stones(), 4) << "the split stones";
  w.ticks(30);
  EXPECT_FALSE(w.item(10)->hasVar("tel")) << "the series clears as if there were no split stones";
  w.tap(400, 200);
  w.ticks(60);
  EXPECT_EQ(w.item(1)->currentFrame(), 3) << "so the next series can start";
  // The plain globe only bounces off the house.
  w.go(13);
  w.hold(1);
  w.tap(400, 200);
  w.ticks(120);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
}

TEST(Hail, TheTargetsHitTests) {
  struct Case {
    int pos, item, startFrame, globe;
    double x;
    int frame;  // the target's frame after two series
  } cases[] = {
      {28, 1, 6, 1, 366, 7},  // the head: four hits knock the diamond out
      {28, 1, 6, 1, 200, 6},  // beside it: nothing
      {14, 7, 1, 1, 180, 1},  // a plain stone only shakes the branch
      {14, 7, 1, 2, 180, 2},  // a powerful one breaks it
      {14, 7, 1, 2, 450, 1},  // far from it: nothing
  };
  for (const Case& c : cases) {
    World w;
    w.setItemState(c.pos, c.item, c.startFrame);
    w.open(c.pos);
    w.hold(c.globe);
    w.tap(c.x, 120);
    w.ticks(100);
    if (w.item(c.item)->currentFrame() == c.startFrame) {
      w.tap(c.x, 120);
      w.ticks(100);
    }
    EXPECT_EQ(w.item(c.item)->currentFrame(), c.frame) << "scene " << c.pos << " x " << c.x << " globe " << c.globe;
  }
}

// --- The globe stand ---------------------------------------------------------

TEST(GlobeStand, OneDiamondPerSlotAndTheGlobeTakesTheLevel) {
  World w;
  w.open(25);
  EXPECT_EQ(w.info(25, 1), 2) << "slot 1 is filled from the first visit";
  w.hold(22);
  w.click(1, "d1");
  EXPECT_TRUE(w.has(22)) << "a filled slot takes no diamond";
  w.click(1, "d0");
  EXPECT_FALSE(w.has(22));
  EXPECT_EQ(w.info(25, 0), 2);
  w.hold(24);
  w.click(1, "d0");
  EXPECT_TRUE(w.has(24));
  EXPECT_EQ(w.clip(1, "globe")->currentFrame(), 2);
  w.manager().useItem();
  w.click(1, "globe");
  w.ticks(30);
  EXPECT_TRUE(w.has(2)) << "the powerful snow globe";
  EXPECT_EQ(w.state(8, 3), 2);
}

// --- Ice slide ---------------------------------------------------------------

TEST(IceSlide, TheSlideRule) {
  // One row: a block at column 1, moving right.
  struct Case {
    std::vector<int> row;
    int col;  // where it ends; -1 a nudge; 1 it stays
  } cases[] = {
      {{9, 6, 1, 9, 9, 9, 9, 9, 9}, 2},        // into the hole next to it
      {{9, 6, 2, 1, 9, 9, 9, 9, 9}, 3},        // over one filled hole
      {{9, 6, 2, 2, 2, 2, 1, 9, 9}, 6},        // over four
      {{9, 6, 2, 2, 2, 2, 2, 1, 9}, -1},       // five are too many: a nudge
      {{9, 6, 2, 6, 1, 9, 9, 9, 9}, -1},       // a block behind the filled hole
      {{9, 6, 2, 9, 9, 9, 9, 9, 9}, -1},       // a wall behind it
      {{9, 6, 6, 1, 9, 9, 9, 9, 9}, 1},        // a block (or a cell a block left) next to it
      {{9, 6, 9, 1, 9, 9, 9, 9, 9}, 1},        // a wall, or a cell a moving block is bound for
  };
  for (const Case& c : cases) {
    const level_7::Cell to = level_7::slideTarget({c.row}, 0, 1, 0, 1);
    EXPECT_EQ(to.col, c.col) << "row starting " << c.row[2] << c.row[3];
  }
  // A swipe needs more than 5 units along its larger axis; equal axes count as vertical.
  EXPECT_EQ(level_7::swipeOf(5, 0), (level_7::Cell{0, 0}));
  EXPECT_EQ(level_7::swipeOf(6, 0), (level_7::Cell{0, 1}));
  EXPECT_EQ(level_7::swipeOf(-6, 2), (level_7::Cell{0, -1}));
  EXPECT_EQ(level_7::swipeOf(8, 8), (level_7::Cell{1, 0}));
  EXPECT_EQ(level_7::swipeOf(-8, -8), (level_7::Cell{-1, 0}));
}

TEST(IceSlide, EveryBoardCanBeSolved) {
  struct Move {
    int row, col, dr, dc;
  };
  const std::vector<std::vector<Move>> solutions = {
      {{4, 6, 0, -1}, {4, 4, -1, 0}, {3, 5, 0, 1}},
      {{3, 8, 0, -1}, {4, 7, -1, 0}, {4, 5, -1, 0}, {3, 4, 0, 1}},
      {{5, 4, -1, 0}, {5, 5, -1, 0}, {4, 3, 0, 1}, {3, 7, 0, -1}, {5, 6, -1, 0}, {2, 7, 0, -1}},
      {{2, 4, 0, 1}, {1, 5, 1, 0}, {5, 5, -1, 0}, {4, 4, 0, 1}, {1, 6, 1, 0}, {5, 6, -1, 0}, {3, 4, 0, 1}},
      {{1, 6, 1, 0}, {2, 7, 0, -1}, {1, 5, 1, 0}, {3, 6, 0, -1}, {4, 5, 0, -1}, {2, 4, 1, 0}},
  };
  for (int b = 0; b < 5; ++b) {
    auto grid = level_7::boardLayout(b);
    int blocks = 0, holes = 0;
    for (const auto& r : grid)
      for (int c : r) blocks += c == 6, holes += c == 1;
    EXPECT_EQ(blocks, holes) << "board " << b + 1;
    EXPECT_EQ(blocks, static_cast<int>(solutions[static_cast<std::size_t>(b)].size()));
    for (const Move& m : solutions[static_cast<std::size_t>(b)]) {
      const level_7::Cell to = level_7::slideTarget(grid, m.row, m.col, m.dr, m.dc);
      ASSERT_GE(to.row, 0) << "board " << b + 1 << " block " << m.row << "," << m.col;
      ASSERT_FALSE(to.row == m.row && to.col == m.col) << "board " << b + 1 << " block " << m.row << "," << m.col;
      grid[static_cast<std::size_t>(to.row)][static_cast<std::size_t>(to.col)] = 2;
    }
    for (const auto& r : grid)
      for (int c : r) EXPECT_NE(c, 1) << "board " << b + 1 << " keeps a hole";
  }
  EXPECT_EQ(level_7::boardLayout(7), level_7::boardLayout(3)) << "after the fifth board, the fourth's layout";
}

// --- Skater --------------------------------------------------------------------

TEST(Skater, AStoneWithin17UnitsCracksTheIceButNotWhileDragging) {
  struct Case {
    double dy;
    bool dragging, cracks;
  } cases[] = {{16, false, true}, {17, false, false}, {-16, false, true}, {0, true, false}};
  for (const Case& c : cases) {
    World w;
    w.open(38);
    w.ticks(5);
    rt::Clip* her = w.clip(1, "vrouw");
    rt::runtime().tweens().killTweensOf(her);  // she stands still for the test
    rt::Clip* stone = w.clip(1, "steen1");
    stone->x = her->x;
    stone->y = her->y + c.dy;
    if (c.dragging) w.manager().dragThing = w.clip(1, "steen2")->self();
    w.ticks(1);
    EXPECT_EQ(w.clip(1, "barst1")->currentFrame() != 1, c.cracks) << "dy " << c.dy << " dragging " << c.dragging;
  }
}

TEST(Skater, ACrackCracksTheMarksItCoversAfterItsTime) {
  World w;
  w.open(38);
  w.ticks(5);
  rt::Clip* her = w.clip(1, "vrouw");
  rt::runtime().tweens().killTweensOf(her);
  rt::Clip* mark = w.clip(1, "p1");
  her->x = mark->x;
  her->y = mark->y;
  w.clip(1, "steen1")->x = mark->x;
  w.clip(1, "steen1")->y = mark->y;
  w.ticks(40);
  EXPECT_EQ(mark->currentFrame(), 1) << "judged only 1.6 s after the crack starts";
  w.ticks(15);
  EXPECT_EQ(mark->currentFrame(), 2);
  EXPECT_EQ(w.info(39, 1), 2);
  EXPECT_EQ(w.clip(1, "p2")->currentFrame(), 1) << "a mark the crack does not cover stays whole";
}

// --- Snowman -----------------------------------------------------------------

// The snowman at its carrot game; `side` sets the carrot's side before each arm.
class CarrotGame : public ::testing::Test {
protected:
  void SetUp() override {
    w.setItemState(28, 1, 2);
    for (int s = 1; s <= 7; ++s) w.main->extraArray.get(7).listAt(28).set(static_cast<std::size_t>(s), 1);
    w.open(28);
  }
  void arm(int n, int carrotSide) {
    w.ticks(40);  // the carrot has picked a side and the lock is over
    w.clip(1, "wortel")->gotoAndStop(carrotSide);
    w.click(1, n == 1 ? "tak1" : "tak2");
  }
  World w;
};

TEST_F(CarrotGame, AStartClickThenSevenRightArms) {
  arm(1, 2);  // the start click is never judged
  for (int i = 0; i < 6; ++i) arm(i % 2 + 1, i % 2 + 1);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  arm(2, 2);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  EXPECT_EQ(w.state(14, 28), 3) << "the view from the field follows";
}

TEST_F(CarrotGame, AWrongArmEvenAfterSixRightOnesNeedsANewStartClick) {
  arm(1, 1);
  for (int i = 0; i < 6; ++i) arm(1, 1);
  arm(2, 1);  // wrong
  for (int i = 0; i < 7; ++i) arm(1, 1);
  EXPECT_EQ(w.item(1)->currentFrame(), 2) << "the first of these seven was the new start click";
  arm(1, 1);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
}

// The button sides drawn after a reseed are the same however much the scene's
// decorations drew in between (they draw on clocks of their own).
TEST(SnowmanButtons, TheSidesAfterAReseedDoNotDependOnOtherDraws) {
  auto sides = [](int decorationDraws) {
    World w;
    w.setItemState(28, 1, 4);
    for (int s = 1; s <= 7; ++s) w.main->extraArray.get(7).listAt(28).set(static_cast<std::size_t>(s), 1);
    w.open(28);
    rt::runtime().reseed(13);
    for (int k = 0; k < decorationDraws; ++k) rt::random();
    w.item(1)->clearVar("array");
    w.click(1, "tak1");  // lays the buttons out anew
    std::vector<int> out;
    const rt::Value seq = w.item(1)->var("array");
    for (std::size_t i = 0; i < 5; ++i) out.push_back(seq.integer(i));
    return out;
  };
  const std::vector<int> quiet = sides(0);
  EXPECT_EQ(sides(1), quiet);
  EXPECT_EQ(sides(7), quiet);
}

// --- Ice-cream maker ---------------------------------------------------------

TEST(Maker, PistachiosBeforeStrawberriesAndPlainIceMelts) {
  World w;
  w.open(21);
  auto cycleToBall = [&w] {
    w.click(1, "pegel");
    w.click(1);
    w.ticks(55);
    w.click(1, "bak");
    w.ticks(55);
    w.click(1, "bak");
    w.ticks(90);
    EXPECT_EQ(w.item(1)->currentFrame(), 7);
  };
  // No ingredients: plain ice, which melts; the next click starts over.
  cycleToBall();
  EXPECT_EQ(w.clip(1, "bol")->currentFrame(), 3);
  w.click(1, "bol");
  EXPECT_EQ(w.state(21, 1), 1) << "recorded as ready while it melts";
  w.ticks(30);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  w.ticks(70);
  // Both kinds in the tray: pistachio first, then strawberry without new ones.
  w.hold(62);
  w.click(1, "bak");
  w.ticks(30);
  w.hold(14);
  w.click(1, "bak");
  w.ticks(30);
  for (int kind : {1, 2}) {
    cycleToBall();
    EXPECT_EQ(w.clip(1, "bol")->currentFrame(), kind);
    w.click(1, "bol");
    EXPECT_EQ(w.item(1)->currentFrame(), 7) << "without the horn nothing is scooped";
    w.hold(61);
    w.click(1, "bol");
    EXPECT_EQ(w.item(1)->currentFrame(), 7 + kind) << "the horn goes in and scoops in one release";
    w.ticks(30);
    w.click(1);
    EXPECT_TRUE(w.has(62 + kind));
    w.click(1);
    w.ticks(70);
  }
}

// --- Squirrel and icicle ---------------------------------------------------------

TEST(Squirrel, ItWalksToAndFroAndOnlyADropOnPlaceMinusOneHitsIt) {
  World w;
  w.open(31);
  std::vector<int> walk;
  for (int i = 0; i < 11; ++i) {
    w.click(1, "eekhoorn");
    walk.push_back(static_cast<int>(w.info(31, 1)));
    w.ticks(25);
  }
  EXPECT_EQ(walk, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 0, -1, 0, 1}));
  // At place 1 the icicle misses; it is whole again at the next visit.
  w.go(27);
  w.click(1);
  w.click(1);
  EXPECT_EQ(w.info(27, 0), 24);
  EXPECT_LE(w.state(31, 1), 1) << "the squirrel was missed";
  w.go(27);
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  // Walked back to -1, a later drop hits it.
  w.go(31);
  for (int i = 0; i < 8; ++i) {
    w.click(1, "eekhoorn");
    w.ticks(25);
  }
  ASSERT_EQ(w.info(31, 1), -1);
  w.go(27);
  w.click(1);
  w.click(1);
  EXPECT_EQ(w.state(31, 1), 2);
  EXPECT_EQ(w.state(5, 27), 4);
  EXPECT_EQ(w.state(27, 1), 4);
}

}  // namespace
