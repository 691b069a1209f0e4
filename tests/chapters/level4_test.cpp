// Chapter 4's rules that a naive build gets wrong: the crab walk's board as
// data, and the chapter played through the chapter screen's press and release
// on the shipped greybox.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/level_4/CrabBoard.h"
#include "chapters/level_4/level_4.h"
#include "common/shipped_chapter.h"

namespace {

using amb::CrabBoard;
using amb::level_4;
using Outcome = CrabBoard::Outcome;

// ---------------------------------------------------------------------------
// The crab board

// Walks until the walk ends (or 200 steps); the outcome that ended it.
Outcome walk(CrabBoard& b, std::vector<int>* collected = nullptr) {
  for (int i = 0; i < 200; ++i) {
    const CrabBoard::Step s = b.step();
    if (collected && s.collected >= 0) collected->push_back(s.collected);
    if (s.outcome != Outcome::Walked) return s.outcome;
  }
  return Outcome::Walked;
}

int tileAt(const CrabBoard& b, int x, int y) {
  for (std::size_t i = 0; i < b.tiles.size(); ++i)
    if (b.tiles[i].x == x && b.tiles[i].y == y) return static_cast<int>(i);
  return -1;
}

TEST(CrabBoard, LevelOneAsBuiltWalksIntoTheRock) {
  CrabBoard b;
  b.load(CrabBoard::builtIn(1));
  EXPECT_EQ(b.posX, 1);
  EXPECT_EQ(b.posY, 5);
  EXPECT_EQ(walk(b), Outcome::Rock);
  EXPECT_EQ(b.posX, 6);
  EXPECT_EQ(b.posY, 5);
}

TEST(CrabBoard, LevelOneIsSolvedByTheUpShellOnThreeFiveAndTheDownShellOnNineTwo) {
  CrabBoard b;
  b.load(CrabBoard::builtIn(1));
  ASSERT_TRUE(b.drop(tileAt(b, 7, 7), 150, 250));
  ASSERT_TRUE(b.drop(tileAt(b, 8, 2), 450, 100));
  // The goal lights on the step that collects the last shell, not before.
  std::vector<int> collected;
  int litAt = -1;
  Outcome end = Outcome::Walked;
  for (int i = 0; i < 200 && end == Outcome::Walked; ++i) {
    const CrabBoard::Step s = b.step();
    if (s.collected >= 0) collected.push_back(s.collected);
    if (s.goalLit) litAt = static_cast<int>(collected.size());
    EXPECT_EQ(b.lit(), collected.size() == 3U);
    end = s.outcome;
  }
  EXPECT_EQ(end, Outcome::Won);
  EXPECT_EQ(litAt, 3);
  EXPECT_EQ(b.posX, 9);
  EXPECT_EQ(b.posY, 5);
  // Up at (3, 5), right at (3, 2), down at (9, 2).
  ASSERT_EQ(collected.size(), 3U);
  EXPECT_EQ(b.tiles[static_cast<std::size_t>(collected[0])].code, CrabBoard::kLastShell);
  EXPECT_EQ(b.tiles[static_cast<std::size_t>(collected[2])].x, 9);
  // Collected shells keep their code on their cells, so a reload shows them again.
  EXPECT_EQ(b.at(3, 5), 5);
  EXPECT_EQ(CrabBoard::fromValue(CrabBoard::toValue(b.cells))->at(2).at(9), 3);
}

// A small board of its own: start (1, 1) heading right.
CrabBoard custom(const std::vector<std::tuple<int, int, int>>& cells) {
  CrabBoard::Grid g{};
  g[1][1] = CrabBoard::kStart;
  for (auto [x, y, code] : cells) g[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = code;
  CrabBoard b;
  b.load(g);
  return b;
}

TEST(CrabBoard, TheGoalTakesTheCrabOnlyOnceLitAndAShellTurnsItOnce) {
  // The goal before the last shell: walked over; the shell turns the crab back onto it.
  CrabBoard b = custom({{3, 1, CrabBoard::kGoal}, {5, 1, 4}});
  std::vector<int> collected;
  EXPECT_EQ(walk(b, &collected), Outcome::Won);
  EXPECT_EQ(b.posX, 3);
  EXPECT_EQ(collected.size(), 1U);

  // A square of shells brings the crab back over the first one heading up: it keeps going up
  // (the shell, collected, turns it no more) and leaves the grid at the top.
  CrabBoard loop = custom({{2, 1, 2}, {5, 1, 3}, {5, 3, 4}, {2, 3, 5}, {9, 9, CrabBoard::kGoal}});
  EXPECT_EQ(walk(loop), Outcome::Edge);
  EXPECT_EQ(loop.posX, 2);
  EXPECT_EQ(loop.posY, 0);
  EXPECT_EQ(loop.heading, 3);
}

TEST(CrabBoard, ADropTakesAnEmptyCellAndRoundsHalvesUp) {
  struct Case {
    double x, y;
    int cx, cy;  // the cell the shell ends on
    const char* what;
  };
  // Level 1: start (1, 5), shells (3, 2) (8, 2) (7, 7), rock (6, 5), goal (9, 5); the shell dropped is (7, 7).
  const Case cases[] = {
      {200, 300, 4, 6, "an empty cell"},
      {124, 74, 2, 1, "just below the halves: (2, 1)"},
      {125, 75, 7, 7, "halves up: (3, 2), a shell"},
      {50, 250, 7, 7, "the crab's start"},
      {450, 250, 7, 7, "the goal"},
      {300, 250, 7, 7, "a rock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrabBoard b;
    b.load(CrabBoard::builtIn(1));
    const int t = tileAt(b, 7, 7);
    const bool moves = c.cx != 7 || c.cy != 7;
    EXPECT_EQ(b.drop(t, c.x, c.y), moves);
    EXPECT_EQ(b.tiles[static_cast<std::size_t>(t)].x, c.cx);
    EXPECT_EQ(b.tiles[static_cast<std::size_t>(t)].y, c.cy);
    EXPECT_EQ(b.at(c.cx, c.cy), 5);
    if (moves) {
      EXPECT_EQ(b.at(7, 7), 0);
    }
  }
}

TEST(CrabBoard, AStoredBoardMustBeTenRowsOfThirteen) {
  EXPECT_FALSE(CrabBoard::fromValue(rt::Value(0)).has_value());
  rt::Value shortRows = CrabBoard::toValue(CrabBoard::builtIn(2));
  shortRows.get(4).resize(12);
  EXPECT_FALSE(CrabBoard::fromValue(shortRows).has_value());
  EXPECT_EQ(*CrabBoard::fromValue(CrabBoard::toValue(CrabBoard::builtIn(4))), CrabBoard::builtIn(4));
}

TEST(SliderLock, ASliderStandsForItsXOverFortyHalvesUp) {
  const std::pair<double, int> cases[] = {{-125, -3}, {-100, -2}, {-61, -2}, {-60, -1}, {19, 0},
                                          {20, 1},    {156, 4},   {373, 9},  {280, 7}};
  for (auto [x, v] : cases) EXPECT_EQ(level_4::sliderValue(x), v) << x;
  EXPECT_EQ(level_4::slideColumn(100), 0);
  EXPECT_EQ(level_4::slideColumn(125), 1);
  EXPECT_EQ(level_4::slideColumn(250), 3);
}

// ---------------------------------------------------------------------------
// The chapter on the shipped greybox

class Ch4 : public testcommon::ShippedChapter {
public:
  Ch4() : ShippedChapter(4) {}
  void set(int pos, int item, double v) { setState(pos, item, v, 4); }
  // Clicks, then lets any lock run out.
  void tap(int n, const std::string& path = "") {
    click(n, path);
    ticks(140);
  }
};

// Of the two ways on the wall hatch seen from 14, its frame picks: the close-up while locked,
// the passage once unlocked.
TEST(Dispatch, TheWallHatchSeenFromFourteenLeadsByItsFrame) {
  for (auto [frame, to] : {std::pair{1, 33}, std::pair{2, 19}, std::pair{3, 19}}) {
    Ch4 w;
    w.set(14, 2, frame);
    w.open(14);
    w.click(2);
    w.ticks(20);
    EXPECT_EQ(w.pos(), to) << "frame " << frame;
  }
}

// Every list of steps runs one step per click, and the records that follow a
// click follow that one step.
TEST(OneStepPerClick, EveryListRunsOnlyTheFirstStepThatHolds) {
  struct Case {
    const char* what;
    int pos, item;
    std::string child;
    std::vector<std::pair<std::pair<int, int>, int>> states;  // ((pos, item), frame)
    int after;                                                 // the item's frame after one click
  };
  const Case cases[] = {
      {"cocoon 1 -> 3 only", 23, 1, "", {}, 3},
      {"cocoon 3 -> 4 only", 23, 1, "", {{{23, 1}, 3}}, 4},
      {"pot 3: the first click only marks", 29, 1, "", {{{29, 1}, 3}}, 3},
      {"pot 4 -> 5 only", 29, 1, "", {{{29, 1}, 4}}, 5},
      {"rabbit 3 -> 4 only", 31, 1, "", {{{31, 1}, 3}}, 4},
      {"hermit 3 -> 4 only", 30, 1, "", {{{30, 1}, 3}}, 4},
      {"bird 5 -> 6 only", 36, 1, "steen", {{{36, 1}, 5}}, 6},
      {"bird 6: the first click only nods", 36, 1, "steen", {{{36, 1}, 6}}, 6},
      {"cabinet 2 -> 3, no line yet", 27, 1, "", {{{27, 1}, 2}}, 3},
      {"wall hatch 1 stays without the diamond", 33, 1, "", {}, 1},
      {"father 5 -> 6, the cube not yet clicked", 8, 1, "", {{{8, 1}, 5}}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ch4 w;
    for (const auto& [at, f] : c.states) w.set(at.first, at.second, f);
    w.open(c.pos);
    w.ticks(140);
    w.tap(c.item, c.child);
    EXPECT_EQ(w.item(c.item)->currentFrame(), c.after);
    EXPECT_EQ(w.words(), "") << "no line in the same click";
  }
  // The records after the call follow the one step taken.
  Ch4 w;
  w.open(23);
  w.tap(1);
  EXPECT_EQ(w.state(14, 23), 3) << "the cocoon seen from 14";
  w.set(36, 1, 5);
  w.go(36);
  w.tap(1, "steen");
  EXPECT_EQ(w.state(2, 13), 6) << "the bird seen from 2";
}

// The father's first step speaks and still lets the next one run; his line
// comes once a visit.
TEST(OneStepPerClick, TheFatherSpeaksAndTheNextStepsAreStillTried) {
  Ch4 w;
  w.open(21);
  w.click(1, "hoofd");
  EXPECT_EQ(w.words(), "Help me! I need her memories.");
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "in the close-up nothing else holds at frame 1";
  w.set(8, 1, 2);
  w.go(8);
  w.ticks(20);
  w.click(1);
  w.ticks(20);
  EXPECT_EQ(w.pos(), 21);
  EXPECT_EQ(w.state(8, 1), 3);
  EXPECT_EQ(w.state(21, 1), 3);
}

TEST(Flies, TheFliesOfScenesTwoThreeAndFiveAreOffTheSceneAndOutOfTheHitOrder) {
  for (int pos : {2, 3, 5}) {
    SCOPED_TRACE(pos);
    Ch4 w;
    w.open(pos);
    EXPECT_EQ(w.item(2), nullptr);
    EXPECT_EQ(w.chapter().getChildByName("d2"), nullptr) << "not on the display";
    EXPECT_EQ(w.state(pos, 2), 1) << "its state unchanged (shown once)";
    w.go(pos);
    EXPECT_EQ(w.item(2), nullptr) << "and again on the next entry";
  }
}

TEST(CrabWalk, ARockReloadsTheBoardWithTheDroppedShellsAllShown) {
  Ch4 w;
  w.open(40);
  rt::Clip* board = w.item(1);
  ASSERT_NE(board->getChildByName("schelp_7_7"), nullptr);
  w.drag(1, "schelp_7_7", -200, -50);  // to (3, 6): off the crab's road
  EXPECT_NE(board->getChildByName("schelp_3_6"), nullptr);
  w.ticks(30);
  w.tap(1, "kreeft");
  w.ticks(100);
  EXPECT_EQ(w.pos(), 40);
  rt::Clip* again = w.item(1);
  EXPECT_NE(again, board) << "the scene was reloaded";
  EXPECT_NE(again->getChildByName("schelp_3_6"), nullptr) << "the dropped shell stays";
  EXPECT_EQ(again->getChildByName("schelp_7_7"), nullptr);
  EXPECT_EQ(w.clip(1, "kreeft")->currentFrame(), 1);
  EXPECT_EQ(w.clip(1, "kreeft")->x, 50);
}

TEST(CrabWalk, ShellsCannotBeDroppedOnTheEdgeColumnOrRows) {
  Ch4 w;
  w.open(40);
  w.drag(1, "schelp_3_2", -160, -80, 40);  // held at x 50, y 50: (1, 1)
  w.ticks(30);
  EXPECT_NE(w.item(1)->getChildByName("schelp_1_1"), nullptr);
  w.drag(1, "schelp_7_7", 260, 80, 40);  // held at row 8
  w.ticks(30);
  EXPECT_NE(w.item(1)->getChildByName("schelp_12_8"), nullptr);
}

TEST(CrabWalk, TheLastWinReadiesTheHermitAtOnceAndLeavesNoBoardBehind) {
  Ch4 w;
  w.set(40, 1, 4);
  // A board one step from the goal: the crab's start beside the last shell, the goal after it.
  rt::Value board = CrabBoard::toValue(CrabBoard::Grid{});
  board.get(5).set(1, 1);
  board.get(5).set(2, 2);
  board.get(5).set(3, 8);
  w.open(1);
  w.manager().worldInfoArray.listAt(40).set(4, board);
  w.go(40);
  w.click(1, "kreeft");
  w.ticks(40);
  ASSERT_EQ(w.pos(), 40);
  EXPECT_EQ(w.clip(1, "kreeft")->currentFrame(), 4) << "won";
  EXPECT_EQ(w.state(40, 1), 5);
  EXPECT_EQ(w.state(13, 3), 2) << "the hermit is readied at the win";
  // Left before the 2 s are up (lockTime holds no back arrow): the hermit no longer leads to the walk.
  w.go(13);
  w.ticks(140);
  EXPECT_EQ(w.item(3)->currentFrame(), 2);
  w.go(40);
  EXPECT_EQ(w.item(1)->getChildByName("schelp_3_5"), nullptr) << "no board after the last level";
  w.tap(1, "kreeft");
  EXPECT_EQ(w.pos(), 40);
}

TEST(SliderLock, StoredZerosPlaceSlidersOneToFourButSliderFiveStaysAsDrawn) {
  Ch4 w;
  w.open(22);
  EXPECT_EQ(w.clip(1, "d1")->x, -80);
  EXPECT_EQ(w.clip(1, "d2")->x, 0);
  EXPECT_EQ(w.clip(1, "d3")->x, 160);
  EXPECT_EQ(w.clip(1, "d4")->x, 240);
  w.setInfo(22, 1, 0);
  w.setInfo(22, 5, 0);
  w.go(22);
  EXPECT_EQ(w.clip(1, "d1")->x, 0) << "slider 1 at 0 shows at 0, where its code value says";
  EXPECT_EQ(w.clip(1, "d5")->x, 320) << "slider 5 keeps its drawn place";
  // The lock opens on the release that completes the code, whatever slider 5 shows.
  w.drag(1, "d1", -120, 0);
  w.drag(1, "d2", -40, 0);
  w.drag(1, "d3", 40, 0);
  EXPECT_LT(w.state(8, 35), 2);
  w.drag(1, "d4", 40, 0);
  EXPECT_EQ(w.info(22, 1), -3);
  EXPECT_EQ(w.state(8, 35), 2);
}

TEST(OwlTotem, EachHeartIsPumpedOnceAndTheBloodFollowsTheCount) {
  Ch4 w;
  w.open(24);
  EXPECT_EQ(w.clip(1, "fles.bloed")->y, 140);
  w.drag(1, "vleugels", 0, -175);
  EXPECT_EQ(w.info(24, 0), 0) << "no heart: nothing pumped";
  w.hold(level_4::kRabbitHeart);
  w.click(1, "vlak");
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  // One long stroke up and down again pumps one heart.
  w.drag(1, "vleugels", 0, -175, 30);
  w.drag(1, "vleugels", 0, 175, 10);
  w.drag(1, "vleugels", 0, -175, 10);
  w.seconds(2.5);
  EXPECT_EQ(w.info(24, 0), 1);
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  EXPECT_EQ(w.clip(1, "fles.bloed")->y, 93);
  w.setInfo(24, 0, 2);
  w.go(14);
  EXPECT_EQ(w.clip(24, "fles.bloed")->y, 46) << "seen from 14 too";
}

TEST(Shunting, TheSlideKeepsBoxesAboveItAndABoxSharingItsColumnCannotMove) {
  Ch4 w;
  w.open(27);
  rt::Clip* p1 = w.clip(1, "p1");
  w.drag(1, "slide", 100, 0);
  w.ticks(20);
  EXPECT_EQ(w.clip(1, "slide")->x, 200);
  w.drag(1, "p1", 0, 49);  // column 3 lies under the slide at 200 (columns 2 to 4)
  w.ticks(20);
  EXPECT_EQ(p1->y, 117);
  EXPECT_FALSE(p1->var("locked").truthy());
  // Slide back to 100: p1 in column 3 lowers and couples, then moves with the slide into p2's column.
  w.drag(1, "slide", -100, 0);
  w.ticks(20);
  w.drag(1, "p1", 0, 49);
  w.ticks(20);
  EXPECT_TRUE(p1->var("locked").truthy());
  EXPECT_EQ(p1->var("lockPos").integer(), 3);
  w.drag(1, "slide", 50, 0);
  w.ticks(20);
  EXPECT_EQ(p1->x, 300);
  const rt::Point c = w.centre(1, "p2");
  w.press(c.x, c.y);
  EXPECT_EQ(w.manager().dragThing, nullptr) << "p2 shares its column with p1";
  w.release(c.x, c.y);
  w.ticks(20);
}

TEST(Shunting, ABoxLetGoHalfwayBetweenTheRowsGoesDown) {
  Ch4 w;
  w.open(27);
  rt::Clip* p3 = w.clip(1, "p3");
  const rt::Point c = w.centre(1, "p3");
  w.press(c.x, c.y);
  w.ticks(1);
  ASSERT_EQ(w.manager().dragThing.get(), p3);
  p3->y = (117 + 166) / 2.0;
  w.release(c.x, c.y);
  w.ticks(20);
  EXPECT_TRUE(p3->var("locked").truthy());
  EXPECT_EQ(p3->y, 166);
}

TEST(Creatures, TheFliesComeOnlyOnceTheCocoonShowsFour) {
  struct Case {
    const char* who;
    int pos, item, ready;
    int farPos, farItem;  // the other view, recorded at 5 on arrival (0: no record)
  };
  const Case cases[] = {{"rabbit", 31, 1, 2, 0, 0}, {"hermit", 13, 3, 2, 30, 1}, {"bird", 2, 13, 4, 36, 1}};
  for (const Case& c : cases) {
    for (int cocoon : {3, 4}) {
      SCOPED_TRACE(std::string(c.who) + " cocoon " + std::to_string(cocoon));
      Ch4 w;
      w.set(23, 1, cocoon);
      w.set(c.pos, c.item, c.ready);
      w.open(c.pos);
      rt::Clip* fly = w.clip(c.item, "fly");
      ASSERT_NE(fly, nullptr);
      EXPECT_EQ(fly->visible, cocoon >= 4);
      EXPECT_EQ(w.chapter().lockTime > 0, cocoon >= 4);
      EXPECT_EQ(w.item(c.item)->currentFrame(), c.ready) << "the clip keeps its frame for the visit";
      // The hermit and the bird record their fly at once in both views; the rabbit records nothing.
      if (c.farPos) {
        EXPECT_EQ(w.state(c.farPos, c.farItem), cocoon >= 4 ? 5 : 0);
        EXPECT_EQ(w.state(c.pos, c.item), cocoon >= 4 ? 5 : c.ready);
      } else {
        EXPECT_EQ(w.state(c.pos, c.item), c.ready);
      }
    }
  }
}

// After the heart the fly leaves and the creature rests: each step is
// recorded in both views, so a return goes on from it and never repeats it.
TEST(Creatures, TheFlysLeavingAndTheRestAreRecordedInBothViews) {
  struct Case {
    const char* who;
    int pos, item, leaving, farPos, farItem;
  };
  const Case cases[] = {{"hermit", 13, 3, 6, 30, 1}, {"bird", 2, 13, 8, 36, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    Ch4 w;
    w.set(23, 1, 4);
    w.set(c.pos, c.item, c.leaving);
    w.open(c.pos);
    EXPECT_EQ(w.item(c.item)->currentFrame(), c.leaving + 1);
    EXPECT_EQ(w.state(c.pos, c.item), c.leaving + 1);
    EXPECT_EQ(w.state(c.farPos, c.farItem), c.leaving + 1);
    w.go(c.pos == 2 ? 3 : 2);
    w.go(c.pos);
    EXPECT_EQ(w.item(c.item)->currentFrame(), c.leaving + 2);
    EXPECT_EQ(w.state(c.pos, c.item), c.leaving + 2);
    EXPECT_EQ(w.state(c.farPos, c.farItem), c.leaving + 2);
  }
}

TEST(Creatures, TheBirdIsCaughtOnlyAfterWalkingToTheWorm) {
  Ch4 w;
  w.open(36);
  rt::Clip* vogel = w.clip(1, "vogel");
  EXPECT_GT(vogel->x, 100);
  w.tap(1, "vogel");
  EXPECT_EQ(vogel->x, 50) << "at frame 1 it walks to 50";
  w.tap(1, "vogel");
  EXPECT_EQ(vogel->x, 250) << "and back right";
  w.tap(1, "steen");
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "the stone without the twig only rocks";
  w.hold(level_4::kTwig);
  w.tap(1, "steen");
  w.hold(level_4::kWorm);
  w.tap(1, "steen");
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  w.tap(1, "steen");
  EXPECT_EQ(w.item(1)->currentFrame(), 3) << "not caught away from the worm";
  w.tap(1, "vogel");
  EXPECT_EQ(vogel->x, 13);
  EXPECT_EQ(vogel->currentFrame(), 2);
  w.tap(1, "steen");
  EXPECT_EQ(w.item(1)->currentFrame(), 4);
  EXPECT_EQ(w.state(2, 13), 4);
}

TEST(PlankedHatch, APlankFlownOffNoLongerCoversTheWorm) {
  Ch4 w;
  w.open(28);
  w.tap(1, "worm");
  EXPECT_FALSE(w.has(level_4::kWorm)) << "a plank in place takes the click";
  EXPECT_EQ(w.info(28, 6), 1);
  // Plank 7 flown off on an earlier visit: hidden, yet still where the hit test finds it.
  w.setInfo(28, 7, 1);
  w.go(28);
  EXPECT_FALSE(w.clip(1, "plank7")->visible);
  w.go(13);
  EXPECT_FALSE(w.clip(28, "plank7")->visible) << "the view from 13 too";
  w.go(28);
  w.tap(1, "worm");
  w.ticks(10);
  EXPECT_TRUE(w.has(level_4::kWorm));
  EXPECT_EQ(w.state(28, 1), 3);
}

// The lid answers first, even with the wood selected; the candle lights the
// fire and stays in the inventory.
TEST(Pot, TheLidTakesTheClickBeforeTheWoodAndTheCandleStays) {
  Ch4 w;
  w.open(29);
  w.hold(level_4::kWood);
  w.click(1, "deksel");
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  EXPECT_TRUE(w.has(level_4::kWood)) << "the wood was not used on the lid";
  w.seconds(1.5);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.state(9, 29), 2);
  EXPECT_FALSE(w.has(level_4::kWood));
  w.hold(level_4::kCandle);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  EXPECT_EQ(w.state(9, 29), 3);
  EXPECT_TRUE(w.has(level_4::kCandle));
}

TEST(Lifts, EachThingIsGivenOnceAndTheCarrotNeedsTheShovel) {
  Ch4 w;
  w.open(16);
  w.click(4);
  w.click(4);
  w.seconds(1.5);
  EXPECT_EQ(w.count(level_4::kTwig), 1);
  EXPECT_EQ(w.state(16, 4), 2);
  w.go(38);
  w.tap(1, "wortel");
  EXPECT_EQ(w.count(level_4::kCarrot), 0);
  w.hold(level_4::kShovel);
  w.tap(1, "wortel");
  EXPECT_EQ(w.count(level_4::kCarrot), 1);
  EXPECT_EQ(w.state(4, 38), 2);
  EXPECT_TRUE(w.has(level_4::kShovel)) << "the shovel stays";
  // With the inventory full the candle stays on its shelf, to be lifted later.
  w.go(9);
  w.fillInventory(99);
  w.tap(4, "kaars");
  EXPECT_EQ(w.item(4)->currentFrame(), 1);
  EXPECT_EQ(w.state(9, 4), 1);
}

TEST(Book, TheThirdClickOnTheFlapWinsAndTheCountOutlastsTheVisit) {
  Ch4 w;
  w.open(48);
  w.click(1, "flap");
  EXPECT_EQ(w.clip(1, "flap")->currentFrame(), 2);
  w.go(42);
  w.go(48);
  EXPECT_EQ(w.clip(1, "flap")->currentFrame(), 1) << "shown closed on entry";
  w.click(1, "vlak1");
  EXPECT_EQ(w.words(), "") << "in English the writing is not explained";
  EXPECT_EQ(w.clip(1, "flap")->currentFrame(), 2) << "a click off the flap shows the count";
  w.click(1, "flap");
  EXPECT_FALSE(w.won(19));
  w.click(1, "flap");
  EXPECT_TRUE(w.won(19));
  // The pages stop at 1 and 6.
  w.click(1, "knop1");
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  for (int i = 0; i < 7; ++i) w.click(1, "knop2");
  EXPECT_EQ(w.item(1)->currentFrame(), 6);
}

TEST(Book, InAnotherLanguageAnAreaWinsOverThePageButtonAndElevenRepeatsFive) {
  testcommon::ShippedChapter w(4, false, 3);
  w.open(48);
  w.click(1, "vlak1");
  EXPECT_EQ(w.words().empty(), false);
  for (int i = 0; i < 5; ++i) w.click(1, "knop2");
  ASSERT_EQ(w.item(1)->currentFrame(), 6);
  w.click(1, "vlak11");
  const std::string eleven = w.words();
  for (int i = 0; i < 3; ++i) w.click(1, "knop1");
  w.click(1, "vlak5");
  EXPECT_EQ(w.words(), eleven);
}

TEST(LittleWindow, ThreeClicksOfOneVisitThenNeverAgain) {
  Ch4 w;
  w.open(16);
  w.tap(8);
  EXPECT_EQ(w.item(8)->currentFrame(), 2);
  w.go(16);
  EXPECT_EQ(w.item(8)->currentFrame(), 1) << "left before the end: it starts over";
  w.tap(8);
  w.tap(8);
  EXPECT_EQ(w.words(), "Please... do not use my memories.");
  w.tap(8);
  EXPECT_TRUE(w.won(17));
  w.go(16);
  w.tap(8);
  EXPECT_EQ(w.item(8)->currentFrame(), 1);
}

}  // namespace
