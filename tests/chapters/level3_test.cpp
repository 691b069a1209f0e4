// Chapter 3's rules that a naive build gets wrong, played through the chapter
// screen's press and release on the shipped greybox.

#include <gtest/gtest.h>

#include "chapters/level_3/level_3.h"
#include "common/shipped_chapter.h"
#include "platform/symbols.h"

namespace {

using amb::level_3;

class World : public testcommon::ShippedChapter {
public:
  World() : ShippedChapter(3) {}
  // Opens the chapter at a scene, item states of the record set first.
  void at(int pos) {
    open(pos);
    ticks(10);
  }
  void record(int pos, int item, double frame) { setState(pos, item, frame, 3); }
  // Writes a chapter state slot of the record before the chapter opens.
  void prime(int row, int slot, const rt::Value& v) {
    main->extraArray.listAt(3).listAt(static_cast<std::size_t>(row)).set(static_cast<std::size_t>(slot), v);
  }
  // A press at one point and a release at another, as a swipe.
  void swipe(double x, double y, double dx, double dy) {
    press(x, y);
    ticks(1);
    release(x + dx, y + dy);
    ticks(1);
  }
};

// ---------------------------------------------------------------------------
// Dispatch

TEST(Dispatch, TheTreeAndTheGraveLeadByTheirFrames) {
  struct Case {
    int pos, item, frame;
    std::string child;
    int to;
  };
  const Case cases[] = {
      {4, 35, 1, "boom", 36}, {4, 35, 3, "boom", 8}, {10, 5, 1, "", 46}, {10, 5, 2, "", 46},
      {10, 5, 3, "", 45},     {10, 5, 6, "", 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pos) + "/" + std::to_string(c.item) + " frame " + std::to_string(c.frame));
    World w;
    w.record(c.pos, c.item, c.frame);
    w.at(c.pos);
    ASSERT_EQ(w.item(c.item)->currentFrame(), c.frame);
    if (c.pos == 4) w.manager().wereld->x = -370;  // the tree stands at the right end
    w.click(c.item, c.child);
    w.ticks(20);
    EXPECT_EQ(w.pos(), c.to);
  }
}

TEST(Dispatch, TheChestHearsThePressOtherCloseUpsOnlyTheRelease) {
  World w;
  w.at(39);
  // A press on the chest and a release elsewhere on it is a swipe: the press was heard.
  w.swipe(400, 250, 0, 60);
  EXPECT_EQ(w.info(level_3::kBoardRow, 0), 0) << "a number slot reads 0: the board is a list";
  const rt::Value board = w.manager().worldInfoArray.get(level_3::kBoardRow).get(0);
  EXPECT_EQ(board.get(3).integer(6), 0) << "the block above the empty cell moved down";
  EXPECT_EQ(board.get(4).integer(6), 1);

  // The scissors answer the release only: a press alone gives nothing.
  w.go(23);
  const rt::Point p = w.hitPoint(1);
  w.press(p.x, p.y);
  w.ticks(2);
  EXPECT_FALSE(w.has(level_3::kScissors));
  w.release(p.x, p.y);
  w.ticks(2);
  EXPECT_TRUE(w.has(level_3::kScissors));
}

TEST(Dispatch, TheTreeFallsToFourAxeBlowsAndTheAxeStays) {
  World w;
  w.at(36);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "without the axe nothing";
  w.hold(level_3::kAxe);
  for (int i = 0; i < 4; ++i) w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 5);
  EXPECT_EQ(w.state(4, 35), 3);
  EXPECT_EQ(w.state(4, 5), 2);
  EXPECT_TRUE(w.has(level_3::kAxe));
  w.click(1);
  w.ticks(20);
  EXPECT_EQ(w.pos(), 4);
}

// ---------------------------------------------------------------------------
// Insect man

TEST(InsectMan, TheThirdSweetBringsTheGnatsInTheSameRelease) {
  World w;
  w.prime(level_3::kSweetRow, 1, 2);  // honey and sap given on earlier visits
  w.prime(level_3::kSweetRow, 2, 2);
  w.record(31, 1, 3);
  w.at(31);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  w.hold(level_3::kBerries);
  w.click(1, "bakje");
  EXPECT_EQ(w.item(1)->currentFrame(), 6) << "the sweet (A) and the gnats (B) in one release";
  EXPECT_EQ(w.state(10, 1), 6);
  EXPECT_EQ(w.chapter().lockTime, 299) << "the arrival locks input";
  // The gnats land within the lock; the last one moves to the panorama with frame 7.
  w.seconds(4);
  EXPECT_EQ(w.pos(), 10);
  EXPECT_EQ(w.state(31, 1), 7);
  EXPECT_EQ(w.state(10, 1), 7);
}

TEST(InsectMan, OneSetUpStepPerEntry) {
  World w;
  for (int s = 1; s <= 3; ++s) w.prime(level_3::kSweetRow, s, 2);
  w.record(31, 1, 1);
  w.at(31);
  EXPECT_EQ(w.item(1)->currentFrame(), 2) << "three sweets recorded, but one step per set-up";
  w.go(10);
  EXPECT_EQ(w.item(1)->currentFrame(), 2) << "the far view shows no plate, cup or bowl to count";
  w.go(31);
  EXPECT_EQ(w.item(1)->currentFrame(), 3) << "the next entry takes the next step";
  w.go(10);
  w.go(31);
  EXPECT_EQ(w.item(1)->currentFrame(), 3) << "two sweets' worth is all a set-up shows";
}

TEST(InsectMan, TheGnatsClearOncePerVisitThenTheSeedNeedsItsOwnClicks) {
  World w;
  w.record(31, 1, 7);
  w.at(31);
  rt::Clip* gnats = w.clip(1, "vliegen");
  ASSERT_NE(gnats, nullptr);
  const int n = gnats->numChildren();
  ASSERT_GE(n, 3);
  // All but two swatted: still covered.
  for (int i = 0; i < n - 2; ++i) gnats->getChildAt(i)->asClip()->gotoAndStop(2);
  w.click(1, "hoofdVlak");
  EXPECT_EQ(w.item(1)->currentFrame(), 7);
  // Swatting one more leaves one: cleared, and the seed is not out yet.
  w.click(1, "vliegen." + gnats->getChildAt(n - 2)->name);
  EXPECT_EQ(w.item(1)->currentFrame(), 8);
  EXPECT_FALSE(w.won(10));
  w.click(1, "hoofdVlak");
  EXPECT_EQ(w.item(1)->currentFrame(), 9);
  EXPECT_TRUE(w.won(10));
  EXPECT_FALSE(w.has(level_3::kBulb)) << "only the seed itself gives the bulb";
  w.click(1, "zaadje");
  EXPECT_TRUE(w.has(level_3::kBulb));
  EXPECT_EQ(w.state(10, 1), 10);
  // The swatting is not kept: a new visit at frame 7 shows every gnat again.
  w.record(31, 1, 7);
  w.go(10);
  w.go(31);
  for (int i = 0; i < w.clip(1, "vliegen")->numChildren(); ++i)
    EXPECT_EQ(w.clip(1, "vliegen")->getChildAt(i)->asClip()->currentFrame(), 1);
}

TEST(InsectMan, TheCirclingFliesStopWithTheVisit) {
  World w;
  w.loadSounds({"flies"});
  w.record(31, 1, 2);
  w.at(31);
  w.seconds(2);
  EXPECT_GT(w.plays("flies"), 0) << "they circle while he waits for his sweets";
  w.go(34);  // the berry bush: no insect man at all
  const int before = w.plays("flies");
  w.seconds(3);
  EXPECT_EQ(w.plays("flies"), before);
}

TEST(InsectMan, LeftDuringTheArrivalOneClickEndsIt) {
  World w;
  w.record(31, 1, 6);
  w.at(31);
  w.click(1, "hoofdVlak");
  w.ticks(20);
  EXPECT_EQ(w.pos(), 10);
  EXPECT_EQ(w.state(31, 1), 7);
  EXPECT_EQ(w.state(10, 1), 7);
}

// ---------------------------------------------------------------------------
// Bee nest, birch

TEST(Nest, HolesInOrderAndErrorOnlyAfterAStart) {
  World w;
  w.loadSounds({"error"});
  w.at(22);
  auto hole = [&w](int i) {
    w.click(1, "g" + std::to_string(i));
    w.seconds(2.4);
  };
  hole(2);
  EXPECT_EQ(w.plays("error"), 0) << "a wrong first hole is no error";
  hole(1);
  hole(3);
  EXPECT_EQ(w.plays("error"), 1) << "the order was started";
  EXPECT_EQ(w.clip(1, "g3.light")->currentFrame(), 2) << "the wrong glow";
  for (int i = 1; i <= 7; ++i) hole(i);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  w.click(1, "honing");
  EXPECT_TRUE(w.has(level_3::kHoney));
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
}

TEST(Birch, SapThenTwoMoreVisitsBeforeTheButterfly) {
  World w;
  w.at(33);
  w.click(1, "vlak");
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "without the axe nothing";
  w.hold(level_3::kAxe);
  w.click(1, "vlak");
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  w.seconds(2.1);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  EXPECT_EQ(w.state(10, 33), 3);
  w.click(1);
  EXPECT_TRUE(w.has(level_3::kSap));
  EXPECT_EQ(w.state(10, 33), 4);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 4) << "the late stages wait for later visits";
  w.go(10);
  w.go(33);
  EXPECT_EQ(w.item(1)->currentFrame(), 5);
  w.go(10);
  w.go(33);
  EXPECT_EQ(w.item(1)->currentFrame(), 7);
  EXPECT_EQ(w.state(10, 33), 4) << "the late stages are the close-up's own";
  w.click(1);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 9);
  EXPECT_TRUE(w.won(12));
}

// ---------------------------------------------------------------------------
// Barber

TEST(Barber, TheScissorsComeFirstThenTheLineOncePerVisit) {
  World w;
  w.loadSounds({"voice3lice"});
  w.at(40);
  w.click(1, "lijf.hoofd");
  EXPECT_EQ(w.words(), "Lice are not welcome here.");
  w.click(1, "lijf.hoofd");
  EXPECT_EQ(w.plays("voice3lice"), 1) << "once per visit";
  // Without scissors the arm only snips.
  w.click(1, "arm");
  w.seconds(1.2);
  EXPECT_EQ(w.info(level_3::kHeadRow, 0), 1);
  // The scissors on his head: the first match hands them over, no line, no cut.
  w.hold(level_3::kScissors);
  w.click(1, "lijf.hoofd");
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.state(9, 1), 2);
  EXPECT_FALSE(w.has(level_3::kScissors));
  EXPECT_EQ(w.clip(1, "hoofd")->currentFrame(), 1);
  for (int i = 0; i < 5; ++i) {
    w.click(1, "arm");
    w.seconds(1.2);
  }
  EXPECT_EQ(w.clip(1, "hoofd")->currentFrame(), 6);
  EXPECT_EQ(w.info(level_3::kHeadRow, 0), 6);
  EXPECT_EQ(w.state(2, 6), 2) << "the hole on the main panorama opens";
  EXPECT_EQ(w.state(29, 1), 2);
  w.click(1, "hoofd.oor");
  EXPECT_TRUE(w.has(level_3::kEar));
  EXPECT_TRUE(w.won(11));
  EXPECT_EQ(w.info(level_3::kHeadRow, 0), 7);
}

// ---------------------------------------------------------------------------
// Sliding-block chest

TEST(Chest, SwipesMoveTheBlockAgainstThemOnTheStoredBoard) {
  struct Case {
    double dx, dy;
    int movedCol, movedRow;  // -1: nothing moves
  };
  // The first board's empty cell is at column 6, row 4.
  const Case cases[] = {
      {0, -60, -1, -1},  // up: the cell below is a wall
      {-60, 0, -1, -1},  // left: the cell to the right is a wall
      {0, 60, 6, 3},     // down: the block above comes down
      {60, 0, 5, 4},     // right: the block on the left comes right
      {20, 0, -1, -1},   // exactly 20 is no swipe
      {21, 0, 5, 4},
      {0, -20, -1, -1},
      {30, 30, 6, 3},    // |dx| equal to |dy|: the vertical rule decides (down)
      {31, -30, 5, 4},   // strictly larger: horizontal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    World w;
    w.at(39);
    w.swipe(400, 250, c.dx, c.dy);
    const rt::Value board = w.manager().worldInfoArray.get(level_3::kBoardRow).get(0);
    ASSERT_TRUE(board.isList());
    if (c.movedCol < 0) {
      EXPECT_TRUE(board == level_3::firstBoard());
    } else {
      EXPECT_EQ(board.get(4).integer(6), 1);
      EXPECT_EQ(board.get(static_cast<std::size_t>(c.movedRow)).integer(static_cast<std::size_t>(c.movedCol)), 0);
    }
  }
}

TEST(Chest, TheBoardComesBackAsLeftAndTheLastDotSolvesIt) {
  World w;
  // One move from solved: two dotted blocks on their targets, the third next to its own.
  rt::Value board = level_3::firstBoard();
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 7; ++c)
      if (board.get(static_cast<std::size_t>(r)).integer(static_cast<std::size_t>(c)) != 9)
        board.get(static_cast<std::size_t>(r)).set(static_cast<std::size_t>(c), 1);
  board.get(3).set(1, 3);
  board.get(4).set(3, 3);
  board.get(2).set(5, 3);  // right of its target (6, 2) ...
  board.get(2).set(6, 0);  // ... which is empty: a swipe right moves it on
  w.prime(level_3::kBoardRow, 0, board);
  w.at(39);
  rt::Clip* chest = w.item(1);
  ASSERT_NE(w.find(1, "schuifBlokje_5_2"), nullptr) << "the blocks are named by their cells";
  EXPECT_FALSE(w.find(1, "schuifBlokje_5_2.stip")->visible);
  EXPECT_TRUE(w.find(1, "schuifBlokje_1_3.stip")->visible);
  w.swipe(400, 250, 0, 60);  // down: the block above (6, 1) fills the empty cell
  w.ticks(12);
  EXPECT_EQ(chest->currentFrame(), 1);
  w.go(29);
  w.go(39);
  const rt::Value kept = w.manager().worldInfoArray.get(level_3::kBoardRow).get(0);
  EXPECT_EQ(kept.get(2).integer(6), 1);
  EXPECT_EQ(kept.get(1).integer(6), 0);
  EXPECT_NE(w.find(1, "schuifBlokje_6_2"), nullptr);
  w.swipe(400, 250, 0, -60);  // up: back again
  w.swipe(400, 250, 60, 0);   // right: the dotted block onto its target
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.state(29, 1), 6);
  EXPECT_EQ(w.state(2, 6), 6);
  w.click(1);
  w.click(1);
  EXPECT_TRUE(w.has(level_3::kBulb));
  EXPECT_EQ(w.item(1)->currentFrame(), 4);
}

// ---------------------------------------------------------------------------
// Bell jar

TEST(BellJar, TheJarAsDrawnIsDownAndEachVisitStartsDown) {
  World w;
  w.at(37);
  rt::Clip* jar = w.clip(1, "stolp");
  const double rest = jar->y;
  w.click(1);
  w.seconds(1);
  EXPECT_NEAR(jar->y, rest - 30, 0.01) << "the first click lifts it";
  w.hold(level_3::kBulb);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  w.click(1);  // a lowering jar still counts as up: nothing grows yet
  w.ticks(3);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  w.seconds(1);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 3) << "down: the flower grows";
  EXPECT_EQ(w.state(9, 37), 3);
  w.click(1);
  w.seconds(1);
  w.go(9);
  w.go(37);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 3) << "left lifted, found down: the click lifts it";
  w.seconds(1);
  w.click(1);
  EXPECT_TRUE(w.has(level_3::kFlower1));
  EXPECT_EQ(w.state(9, 37), 4);
}

// ---------------------------------------------------------------------------
// Carnivorous plants

TEST(Plants, AFoodFillsItsSlotAndTheFlowerComesASecondAfterTheClick) {
  World w;
  for (int i = 1; i <= 3; ++i) w.prime(level_3::kPlantRow, i, level_3::kPlantClosed);
  w.at(24);
  w.click(1, "p1");  // a closed plant only wobbles
  w.seconds(1);
  w.hold(level_3::kMussel);
  w.click(1, "p4");
  EXPECT_EQ(w.info(level_3::kPlantRow, 4), level_3::kMussel - 30);
  EXPECT_EQ(w.clip(1, "p4.insect")->currentFrame(), level_3::kMussel - 30 + 1);
  w.seconds(0.8);
  EXPECT_EQ(w.info(level_3::kPlantRow, 4), level_3::kPlantClosed) << "closed over its food";
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "not before the second is up";
  w.seconds(0.3);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.state(4, 24), 2);
  w.click(1, "bloem");
  EXPECT_TRUE(w.has(level_3::kFlower3));
}

TEST(Plants, APlantLeftInsideItsDropShowsClosed) {
  World w;
  w.at(24);
  w.hold(level_3::kGnats);
  w.click(1, "p2");
  w.go(4);
  EXPECT_EQ(w.info(level_3::kPlantRow, 2), level_3::kGnats - 30) << "left before it closed";
  w.go(24);
  EXPECT_EQ(w.info(level_3::kPlantRow, 2), level_3::kPlantClosed);
  EXPECT_EQ(w.clip(1, "p2")->currentFrame(), 6);
}

// ---------------------------------------------------------------------------
// Snail wood

TEST(SnailWood, NineBlowsInOneVisit) {
  World w;
  w.record(43, 1, 2);
  w.at(43);
  w.hold(level_3::kAxe);
  auto blows = [&w](int n) {
    for (int i = 0; i < n; ++i) {
      w.click(1);
      w.seconds(0.7);
    }
  };
  blows(8);
  w.go(13);
  w.go(43);
  blows(8);
  EXPECT_EQ(w.item(1)->currentFrame(), 2) << "the count starts again on every visit";
  blows(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  EXPECT_EQ(w.state(13, 4), 3);
  EXPECT_TRUE(w.won(14));
}

// ---------------------------------------------------------------------------
// Pottery wheel

TEST(Wheel, PartsWrapFromFourToOneAndEachVaseComesOnce) {
  World w;
  w.at(42);
  w.hold(level_3::kClay);
  w.click(1, "schijf");
  EXPECT_EQ(w.item(1)->currentFrame(), 3) << "started and the clay put on in one click";
  w.click(1, "schijf");
  ASSERT_EQ(w.item(1)->currentFrame(), 4);
  EXPECT_EQ(w.clip(1, "deel3")->currentFrame(), 4);
  auto turn = [&w](int part) {
    w.click(1, "deel" + std::to_string(part));
    w.seconds(0.7);
  };
  turn(3);
  EXPECT_EQ(w.clip(1, "deel3")->currentFrame(), 1) << "4 goes back to 1";
  turn(1);
  turn(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 5) << "all at 1: vase 22";
  w.click(1, "vaas");
  w.seconds(1);
  EXPECT_TRUE(w.has(level_3::kVase22));
  EXPECT_EQ(w.state(9, 42), 1);
  // The second throw: all at 1 again does nothing, all at 2 makes vase 23.
  w.hold(level_3::kClay);
  w.click(1, "schijf");
  w.click(1, "schijf");
  turn(3);
  turn(1);
  turn(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 4);
  for (int p : {1, 2, 3}) turn(p);
  EXPECT_EQ(w.item(1)->currentFrame(), 10);
  w.click(1, "vaas");
  w.seconds(1);
  EXPECT_TRUE(w.has(level_3::kVase23));
}

// ---------------------------------------------------------------------------
// Grave

TEST(Grave, TheFliesComeForPlacesOneToThreeAndAFourthPlaceTakesNothing) {
  World w;
  w.at(46);
  // An art with a fourth place: a place beside the grave's third, its own child.
  rt::ClipPtr fourth = w.rt->library().createClip("c3_gravePlace");
  ASSERT_TRUE(fourth);
  fourth->name = "vaas4";
  fourth->x = 440;
  fourth->y = 200;
  w.item(1)->addChild(fourth);
  w.hold(level_3::kVase22);
  w.click(1, "vaas4");
  EXPECT_EQ(w.info(level_3::kGraveRow, 4), 0) << "a vase put there would be lost";
  EXPECT_TRUE(w.has(level_3::kVase22));
  // A flower needs a vase; place 1 has one from the start.
  w.hold(level_3::kFlower1);
  w.click(1, "vaas2");
  EXPECT_EQ(w.info(level_3::kGraveRow, 12), 0);
  w.click(1, "vaas1");
  EXPECT_EQ(w.info(level_3::kGraveRow, 11), 1);
  w.hold(level_3::kVase22);
  w.click(1, "vaas2");
  w.hold(level_3::kFlower2);
  w.click(1, "vaas2");
  w.hold(level_3::kVase23);
  w.click(1, "vaas3");
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  w.hold(level_3::kFlower3);
  w.click(1, "vaas3");
  EXPECT_EQ(w.item(1)->currentFrame(), 2) << "the click that completes places 1 to 3";
  EXPECT_EQ(w.state(10, 5), 2);
  EXPECT_EQ(w.state(47, 1), 2);
  EXPECT_EQ(w.state(45, 1), 2);
}

TEST(Grave, TheBlackCubeOnlyAfterTheMemoryClosed) {
  World w;
  w.record(45, 1, 3);
  w.at(45);
  EXPECT_EQ(w.info(level_3::kPlaqueRow, level_3::kPlaqueSlot), 1) << "the plaque dropped onto the grave";
  w.click(1, "cube");
  EXPECT_EQ(w.item(1)->currentFrame(), 4);
  EXPECT_EQ(w.item(9)->currentFrame(), 2) << "the memory opens";
  w.click(1, "cube");
  EXPECT_FALSE(w.has(amb::ObjectsClass::kBlackCube));
  w.manager().setFrame(w.item(1), 5);  // the memory closed
  w.click(1, "cube");
  EXPECT_TRUE(w.has(amb::ObjectsClass::kBlackCube));
  EXPECT_EQ(w.state(10, 5), 6);
  EXPECT_EQ(w.state(46, 1), 6);
}

}  // namespace
