// Chapter 10's rules that a naive build gets wrong: the puzzles' rounding,
// the night's guards and writes, the closing sequence and the final show on
// the frame clock, and the rules mended so that the chapter can always end.
// Played through the chapter screen's press and release on the shipped greybox.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "chapters/level_10/level_10.h"
#include "common/shipped_chapter.h"
#include "shell/Main.h"

namespace {

using amb::level_10;

// ---------------------------------------------------------------------------
// The arithmetic of the puzzles

TEST(Level10Rounding, WheelSliderTileAndPinRoundHalvesUpWithinTheirRanges) {
  struct Case {
    double v;
    int wheel, slider, tile, pin;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0},        {15, 1, 0, 0, 4},     {-15, 0, 0, 0, -4},     {-14.9, 0, 0, 0, -4},
      {-60, 10, -2, -1, -15}, {180, 6, 5, 3, 45},   {-180, 6, -5, -3, -45}, {120, 4, 3, 2, 30},
      {300, 10, 8, 5, -15},   {30, 1, 1, 1, 8},     {-30, 11, -1, 0, -7},   {53.8125, 2, 2, 1, 13},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(level_10::wheelPosition(c.v), c.wheel) << c.v;
    EXPECT_EQ(level_10::sliderPosition(c.v), c.slider) << c.v;
    EXPECT_EQ(level_10::tileCell(c.v), c.tile) << c.v;
    EXPECT_EQ(level_10::pinBand(c.v), c.pin) << c.v;
  }
  // A slider halfway between two steps goes down the panel; the panel's ends are 0 and 8.
  EXPECT_EQ(level_10::sliderPosition(2.5 * level_10::kSliderStep), 3);
  EXPECT_EQ(level_10::sliderPosition(287), 8);
}

TEST(Level10MakeUp, AGroupTakesAPaintOnlyWhenAllItsPresentPointsCarryIt) {
  std::array<int, 100> frames{};
  for (int n = 20; n < 30; ++n) frames[n] = 4;  // stripe 2 all white
  for (int n = 30; n < 35; ++n) frames[n] = 2;  // stripe 3 half red ...
  for (int n = 35; n < 40; ++n) frames[n] = 3;  // ... half green
  frames[50] = 3;                               // stripe 5: one present point, green
  for (int n = 60; n < 70; ++n) frames[n] = 1;  // stripe 6 all skin
  const std::array<int, 10> g = level_10::stripeGroups(frames);
  EXPECT_EQ(g[2], 4);
  EXPECT_EQ(g[3], 0);
  EXPECT_EQ(g[5], 3);
  EXPECT_EQ(g[6], 1);
  EXPECT_EQ(g[0], 0);
}

TEST(Level10Archer, AimStepsSweepDownThenUpAndTheDrummerFollowsTheMajority) {
  int dir = 0, step = 4;
  std::vector<int> seen;
  for (int i = 0; i < 12; ++i) seen.push_back(step = level_10::nextAim(step, dir));
  EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 5, 4}));
  EXPECT_DOUBLE_EQ(level_10::aimOffset(1), -22.5);
  EXPECT_EQ(level_10::drumSide({1, 2, 7}), 1);
  EXPECT_EQ(level_10::drumSide({6, 9}), 2);
  EXPECT_EQ(level_10::drumSide({3, 8}), 0);
}

// ---------------------------------------------------------------------------
// The chapter on the shipped greybox

class Level10 : public ::testing::Test {
protected:
  testcommon::ShippedChapter world{10};
  void night() { world.setInfo(level_10::kRitualRow, level_10::kRitual, 1); }
  void seconds(double s) { world.ticks(static_cast<int>(s * 30)); }
};

TEST_F(Level10, TheNightClosesTheWaysToEightAndNineAndTheShaft) {
  world.open(3);
  night();
  world.click(9);
  world.ticks(20);
  EXPECT_EQ(world.pos(), 3);
  world.go(4);
  world.click(2);
  world.ticks(20);
  EXPECT_EQ(world.pos(), 4);
  world.setState(15, 1, 3, 10);
  world.go(15);
  world.click(1);
  world.ticks(20);
  EXPECT_EQ(world.pos(), 15);
  // By day the same clicks move on.
  world.setInfo(level_10::kRitualRow, level_10::kRitual, 0);
  world.click(1);
  world.ticks(20);
  EXPECT_EQ(world.pos(), 68);
}

TEST_F(Level10, APassageLeadsOnAtFramesOneAndFourOnly) {
  for (int frame : {1, 2, 3, 4}) {
    world.setState(2, 11, frame, 10);
    world.open(2);
    world.click(11);
    world.ticks(20);
    EXPECT_EQ(world.pos(), frame == 1 || frame == 4 ? 6 : 2) << frame;
  }
}

TEST_F(Level10, TheBlackCubeStartsTheNightAndWritesItsFrames) {
  world.setState(42, 1, 5, 10);
  world.open(42);
  world.click(1);
  world.ticks(5);
  EXPECT_TRUE(world.has(level_10::kBlackCube));
  EXPECT_EQ(world.info(0, 66), 1);
  const std::vector<std::array<int, 3>> writes = {{5, 3, 20}, {5, 6, 20}, {4, 39, 20}, {4, 2, 2},  {3, 9, 2},
                                                  {11, 11, 2}, {3, 11, 2}, {6, 11, 2}, {5, 11, 2}, {2, 11, 2},
                                                  {69, 5, 2},  {24, 25, 2}, {41, 1, 6}, {42, 1, 6}, {42, 11, 2}};
  for (const auto& [pos, item, frame] : writes) EXPECT_EQ(world.state(pos, item), frame) << pos << " " << item;
  // With the inventory full nothing is taken and the night does not start.
  world.setState(42, 1, 5, 10);
  world.setInfo(0, 66, 0);
  world.go(42);
  world.fillInventory(20);
  world.click(1);
  EXPECT_EQ(world.info(0, 66), 0);
  EXPECT_EQ(world.state(42, 1), 5);
}

TEST_F(Level10, TheArcherAndTheArrowManKeepTheMasksTheirBearersNeed) {
  world.open(46);
  world.hold(level_10::kBoarMask);
  world.click(1);
  EXPECT_EQ(world.item(1)->currentFrame(), 10);
  EXPECT_TRUE(world.has(level_10::kBoarMask));
  world.go(20);
  world.hold(level_10::kRabbitMask);
  world.click(1);
  EXPECT_EQ(world.item(1)->currentFrame(), 10);
  EXPECT_TRUE(world.has(level_10::kRabbitMask));
  EXPECT_EQ(world.state(14, 2), 10);
}

TEST_F(Level10, TheOwlGivesItsFeatherEvenWithoutTheFeatherInItsArt) {
  world.open(39);
  rt::Clip* owl = world.item(1);
  owl->removeChild(owl->getChildByName("veer"));
  world.click(1);
  world.ticks(30);
  EXPECT_TRUE(world.has(level_10::kFeather));
  EXPECT_EQ(world.info(39, 0), 1);
}

TEST_F(Level10, TheClosingSequenceKeepsItsOrderAndMovesOnceToTheFinalScene) {
  world.setState(16, 1, 3, 10);
  world.open(17);
  night();
  world.setInfo(99, 0, 1);
  world.go(16);
  // Without the picture of its fifth step the sequence waits there for a release.
  world.chapter().itemArray[20].reset();
  world.manager().takeOffItem(20);
  seconds(3.1);
  EXPECT_EQ(world.info(0, 66), 2);
  EXPECT_EQ(world.item(5)->currentFrame(), 1);
  // Releases are dropped while the step's lock lasts.
  world.click(1);
  EXPECT_EQ(world.item(5)->currentFrame(), 1);
  seconds(6 + 4);
  EXPECT_EQ(world.item(5)->currentFrame(), 2);
  seconds(4);
  EXPECT_EQ(world.item(5)->currentFrame(), 3);
  seconds(4);
  EXPECT_EQ(world.item(5)->currentFrame(), 4);
  EXPECT_EQ(world.state(16, 5), 4);
  seconds(10);
  EXPECT_EQ(world.pos(), 16);
  world.click(1);
  world.ticks(20);
  EXPECT_EQ(world.pos(), 47);
}

TEST_F(Level10, TheShowWithTheOwlMaskAddsOneMemoryAndWinsOnce) {
  world.main->progressArray.listAt(12).set(10, 1);
  world.open(47);
  world.hold(level_10::kOwlMask);
  world.click(1);
  EXPECT_EQ(world.item(1)->currentFrame(), 2);
  EXPECT_TRUE(world.won(48));
  world.hold(level_10::kBlackCube);
  world.click(1);
  EXPECT_EQ(world.item(1)->currentFrame(), 2);
  seconds(2 + 3.5 * 11 + 0.5);
  EXPECT_EQ(world.item(2)->currentFrame(), 12);
  seconds(3.5 + 6 + 3 + 10 + 1);
  EXPECT_EQ(world.main->progressArray.get(12).integer(10), 2);
  EXPECT_EQ(world.main->progressArray.integer(14), 1);
  EXPECT_EQ(world.main->screenNum(), 9);
}

TEST_F(Level10, TheLastBeatDuringAScreenFadeLeavesTheChapterUnfinished) {
  world.main->progressArray.listAt(12).set(10, 1);
  world.open(47);
  // Without the mask the last beat comes 56 s after the entry; just before it the player
  // presses the menu button, whose screen fade is still running when the beat comes.
  seconds(55.1);
  ASSERT_NE(world.managerOrNull(), nullptr);
  ASSERT_EQ(world.item(1)->currentFrame(), 3);
  world.main->openScreen(3);
  ASSERT_NE(world.main->blackScreen(), nullptr);
  seconds(3);
  // No end screen could open, so the chapter is not finished either: the show plays again
  // when the chapter is resumed.
  EXPECT_EQ(world.main->screenNum(), 3);
  EXPECT_EQ(world.main->progressArray.get(12).integer(10), 1);
  EXPECT_EQ(world.main->progressArray.integer(14), 0);
}

TEST_F(Level10, TheDrummerTalksOnceThenTenDrumsFollowingTheBonesDropABone) {
  world.open(43);
  world.click(1, "hoofd");
  EXPECT_TRUE(world.won(45));
  seconds(3.5);
  rt::Clip* drummer = world.item(1);
  for (int i = 0; i < 10; ++i) {
    const int side = drummer->hasVar("expected") ? drummer->var("expected").integer() : 0;
    world.click(1, side == 1 ? "armL" : side == 2 ? "armR" : "hoofd");
    seconds(1.3);
    if (i == 0) {
      // The beat came at 1.2 s: the one bone drawn has begun its rattle toward -10 degrees.
      int down = 0, up = 0;
      for (int n = 1; n <= 10; ++n) {
        const double r = world.clip(1, "b" + std::to_string(n))->rotation();
        down += r < 0;
        up += r > 0;
      }
      EXPECT_EQ(down, 1);
      EXPECT_EQ(up, 0);
    }
    seconds(0.5);
  }
  EXPECT_EQ(drummer->currentFrame(), 2);
  world.click(1, "ding");
  world.ticks(5);
  EXPECT_TRUE(world.has(level_10::kPointyBone));
  EXPECT_EQ(drummer->currentFrame(), 3);
  EXPECT_EQ(world.info(43, 1), 1);
}

// How far a rotation lies past `from`, going forward, in 0 to 360.
double forwardOf(double r, double from) { return std::fmod(r - from + 720, 360); }
// How far apart two rotations lie, either way round.
double apart(double a, double b) { return std::min(forwardOf(a, b), forwardOf(b, a)); }

TEST_F(Level10, AWheelHandSettlesOnItsNearestStepTheShortWayRound) {
  struct Case {
    double released;
    int stored;
    double settles;
  };
  // Just past -180 the nearest step is -180 itself: the hand must not swing round to +180.
  const Case cases[] = {{-170, 6, -180}, {170, 6, 180}, {-100, 9, -90}, {44, 1, 30}};
  world.open(15);
  for (const Case& c : cases) {
    rt::Clip* hand = world.clip(1, "pijl1");
    const rt::Point at = world.hitPoint(1, "pijl1");
    world.press(at.x, at.y);
    hand->setRotation(c.released);
    world.release(at.x, at.y);
    world.ticks(10);
    EXPECT_EQ(world.info(15, 1), c.stored) << c.released;
    // Midway the hand lies between where it was let go and its step.
    const double gone = forwardOf(hand->rotation(), std::min(c.released, c.settles));
    EXPECT_LE(gone, std::abs(c.settles - c.released) + 0.5) << c.released << " at " << hand->rotation();
    world.ticks(20);
    EXPECT_LE(apart(hand->rotation(), c.settles), 0.5) << c.released;
  }
}

TEST_F(Level10, AShieldPieceTurnsOneStepForwardFromEveryTurn) {
  world.open(41);
  rt::Clip* piece = world.clip(1, "p1");
  for (int t = 0; t <= 5; ++t) {
    // The other pieces stay off upright so the shield does not unlock meanwhile.
    for (int n = 2; n <= 13; ++n)
      if (rt::Clip* p = world.clip(1, "p" + std::to_string(n))) {
        p->setVar("turn", 1);
        p->setRotation(60);
      }
    piece->setVar("turn", t);
    piece->setRotation(t * 60);
    world.click(1, "p1");
    world.ticks(8);
    EXPECT_EQ(piece->var("turn").integer(), (t + 1) % 6);
    // Midway through its 0.6 s the piece lies within the step ahead of where it was.
    EXPECT_LE(forwardOf(piece->rotation(), t * 60), 60.5) << t << " at " << piece->rotation();
    world.ticks(20);
    EXPECT_LE(apart(piece->rotation(), (t + 1) * 60), 0.5) << t;
  }
  EXPECT_EQ(world.item(1)->currentFrame(), 1);
}

TEST_F(Level10, SafeFourJudgesThePinsItsDiscPassesAndSkipsTouchedOnes) {
  world.open(34);
  rt::Clip* safe = world.item(1);
  rt::Clip* disc = world.clip(1, "schijf");
  ASSERT_NE(disc, nullptr);
  // A fixture of pin angles: pin 3 lies between pins 1 and 2, the rest far off.
  for (int n = 1; n <= 16; ++n) world.clip(1, "p" + std::to_string(n))->setRotation(n == 1 ? 0 : 100 + n);
  world.clip(1, "p2")->setRotation(24);
  world.clip(1, "p3")->setRotation(12);
  auto swing = [&](double from, double to) {
    for (double r = from; from < to ? r <= to : r >= to; r += from < to ? 2 : -2) {
      disc->setRotation(r);
      world.ticks(1);
    }
  };
  const rt::Point c = world.centre(1, "schijf");
  world.press(c.x, c.y);
  world.ticks(1);
  EXPECT_EQ(world.clip(1, "p1")->currentFrame(), 2);
  // Swinging on to pin 2 passes pin 3, out of its turn: the dial resets and the turn ends.
  swing(0, 24);
  EXPECT_EQ(world.clip(1, "p1")->currentFrame(), 1);
  EXPECT_EQ(world.clip(1, "p3")->currentFrame(), 1);
  EXPECT_EQ(safe->var("count").integer(), 0);
  EXPECT_EQ(world.chapter().draaiThing, nullptr);
  EXPECT_GT(world.chapter().lockTime, 0);
  // In order: 1, then 2 reached the other way round past nothing, and 3 on the way back.
  for (int n = 1; n <= 16; ++n) world.clip(1, "p" + std::to_string(n))->setRotation(n == 1 ? 0 : 100 + n);
  world.clip(1, "p2")->setRotation(-12);
  world.clip(1, "p3")->setRotation(12);
  world.ticks(40);
  world.release(c.x, c.y);
  world.ticks(1);
  disc->setRotation(0);
  world.press(c.x, c.y);
  world.ticks(1);
  swing(0, -12);
  swing(-12, 12);
  EXPECT_EQ(safe->var("count").integer(), 3);
  EXPECT_EQ(world.clip(1, "p2")->currentFrame(), 2);
  EXPECT_EQ(safe->currentFrame(), 1);
}

}  // namespace
