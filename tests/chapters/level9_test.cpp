// Chapter 9's rules that a naive build gets wrong: the puzzles' arithmetic as
// plain data, and the chapter played through the chapter screen's press and
// release on the shipped greybox.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "chapters/level_9/level_9.h"
#include "common/shipped_chapter.h"

namespace {

using amb::level_9;

// ---------------------------------------------------------------------------
// The rules as data

TEST(Level9Rules, DiscsCountWithinFifteenDegreesMirroredAndAtMinus180) {
  struct Case {
    int disc;
    double r;
    int stage;
    bool set;
  };
  const std::vector<Case> cases = {
      {1, -165.1, 0, true}, {1, -165, 0, false},  // target -180, measured directly
      {1, 165.1, 0, true},  {1, 165, 0, false},   // target -180 also counts near 180
      {2, 30, 0, true},     {2, -30, 0, true},    // disc 2: the mirrored angle counts too
      {2, 44.9, 0, true},   {2, 45, 0, false},    {2, -44.9, 0, true},
      {1, -30, 1, false},   {3, -90, 0, true},    {3, 90, 0, false},  // no mirror for the others
      {3, 179, 1, true},    {3, -179, 1, true},   // disc 3 of stage 1 wants -180
      {1, 17.9, 3, true},   {1, 18, 3, false},
      {3, 123, 3, false},   {3, 123, 4, true},    {3, -77, 4, true},  // free at stage 4
      {1, 179, 4, true},    {2, -170, 4, true},   {2, 160, 4, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(level_9::discSet(c.disc, c.r, c.stage), c.set)
        << "disc " << c.disc << " at " << c.r << ", stage " << c.stage;
}

TEST(Level9Rules, ConstellationDialsRoundInSixteensHalvesUp) {
  for (double d : {-8.0, -0.1, 0.0, 7.9}) EXPECT_TRUE(level_9::starDialSet(d)) << d;
  for (double d : {8.0, -8.1, 20.0, -30.0}) EXPECT_FALSE(level_9::starDialSet(d)) << d;
}

TEST(Level9Rules, SymbolDialsSnapToThirtiesAndReadZeroToEleven) {
  struct Case {
    double r, snap;
    int value;
  };
  for (const Case& c : std::vector<Case>{{14, 0, 0},     {15, 30, 1},    {-165, -150, 7}, {165, 180, 6},
                                         {180, 180, 6},  {-180, -180, 6}, {-15, 0, 0},    {-16, -30, 11},
                                         {-120, -120, 8}, {60, 60, 2}}) {
    EXPECT_DOUBLE_EQ(level_9::dialSnap(c.r), c.snap) << c.r;
    EXPECT_EQ(level_9::dialValue(c.r), c.value) << c.r;
  }
}

TEST(Level9Rules, CodesOpenOnlyClosedHatchesAndWaitForThePowdersAndTheGate) {
  const std::array<int, 5> closed{};
  auto code = [](int n) { return level_9::kCodes[static_cast<std::size_t>(n - 1)]; };
  struct Case {
    int code;
    bool powders, gate;
    int solved;
  };
  for (const Case& c : std::vector<Case>{{1, false, false, 1}, {5, false, false, 5}, {2, false, true, 0},
                                         {2, true, false, 2},  {3, true, false, 0}, {3, false, true, 3},
                                         {4, false, false, 0}, {4, true, true, 4}})
    EXPECT_EQ(level_9::solvedCode(code(c.code), closed, c.powders, c.gate), c.solved) << "code " << c.code;
  // A solved code cannot be solved again; the start values match no code.
  std::array<int, 5> hatches{};
  hatches[0] = level_9::kHatchOpen;
  EXPECT_EQ(level_9::solvedCode(code(1), hatches, true, true), 0);
  hatches[0] = level_9::kHatchEmptied;
  EXPECT_EQ(level_9::solvedCode(code(1), hatches, true, true), 0);
  EXPECT_EQ(level_9::solvedCode(level_9::kDialStart, closed, true, true), 0);
}

TEST(Level9Rules, TheBoatCrossesByTheOpeningsAndFallsBackThroughThem) {
  const level_9::BoatGrid g = level_9::boatGrid();
  struct Case {
    int col, row, flame, toCol, toRow;
    bool landed;
  };
  for (const Case& c : std::vector<Case>{
           {0, 0, 1, 0, 0, false},  {12, 0, 2, 12, 0, false}, {4, 0, 3, 4, 0, false}, {6, 0, 3, 6, 1, false},
           {6, 1, 3, 6, 0, false},  // right after crossing row 0: back through the opening
           {3, 1, 3, 3, 2, false},  {9, 1, 3, 9, 2, false},  {5, 1, 3, 5, 1, false},  {7, 2, 3, 7, 3, false},
           {3, 3, 3, 3, 4, false},  {6, 4, 3, 6, 5, true},   {5, 4, 1, 4, 4, false}}) {
    const level_9::Boat b = level_9::boatStep(g, {c.col, c.row, false}, c.flame);
    EXPECT_EQ(b.column, c.toCol) << c.col << "," << c.row << " flame " << c.flame;
    EXPECT_EQ(b.row, c.toRow) << c.col << "," << c.row << " flame " << c.flame;
    EXPECT_EQ(b.landed, c.landed) << c.col << "," << c.row << " flame " << c.flame;
  }
}

TEST(Level9Rules, TheWoodpeckerWantsTheBranchesInTheirOrder) {
  auto run = [](const std::vector<int>& pecks) {
    int step = 1;
    for (int w : pecks) step = level_9::peckStep(step, w);
    return step;
  };
  EXPECT_EQ(run({1, 2, 3, 4}), 5);
  EXPECT_EQ(run({1, 2, 1}), 1);             // branch 1 again expected
  EXPECT_EQ(run({1, 3, 2}), 1);             // after a wrong branch, 2 does not count ...
  EXPECT_EQ(run({1, 3, 1, 2, 3, 4}), 5);    // ... until 1 was pecked again
  EXPECT_EQ(run({1, 2, 3, 5}), 1);          // branch 5 always starts again
}

// ---------------------------------------------------------------------------
// The chapter on the shipped greybox

class World : public testcommon::ShippedChapter {
public:
  explicit World(bool testing = false, int language = 0) : ShippedChapter(9, testing, language) {}
  level_9& chapter9() { return static_cast<level_9&>(chapter()); }
  rt::Point at(int n, const std::string& path) { return hitPoint(n, path); }
};

TEST(Level9, DiscsStartAtThirtyOneThirtyAndMinusOneThirty) {
  World w;
  w.open(24);
  // 230 written to the disc reads back as -130; the stored value stays as written.
  EXPECT_DOUBLE_EQ(w.clip(1, "schijf1")->rotation(), 30);
  EXPECT_DOUBLE_EQ(w.clip(1, "schijf2")->rotation(), 130);
  EXPECT_DOUBLE_EQ(w.clip(1, "schijf3")->rotation(), -130);
  EXPECT_EQ(w.info(24, 13), 230);
  EXPECT_EQ(w.info(24, 66), 1);
  EXPECT_EQ(w.info(24, 0), 0);
}

TEST(Level9, ATurnLetGoOffTheItemGoesOnFollowingThePointer) {
  World w;
  w.open(24);
  const rt::Point p = w.at(1, "schijf1");
  w.press(p.x, p.y);
  w.ticks(1);
  ASSERT_TRUE(w.chapter().draaiThing);
  // Let go over no item: no release reaches the chapter, so the disc stays in hand.
  w.release(40, 300);
  w.ticks(1);
  ASSERT_TRUE(w.chapter().draaiThing);
  const double before = w.clip(1, "schijf1")->rotation();
  w.rt->stage().pointerMove(350 + 80, 240);
  w.ticks(30);
  EXPECT_NE(w.clip(1, "schijf1")->rotation(), before);
  EXPECT_EQ(w.info(24, 11), 30);  // nothing stored yet
  // A release over the item ends the turn and stores the rotations.
  w.press(p.x, p.y);
  w.release(p.x, p.y);
  w.ticks(1);
  EXPECT_FALSE(w.chapter().draaiThing);
  EXPECT_NE(w.info(24, 11), 30);
}

TEST(Level9, ConstellationDialsStopAtTheirBoundsDuringATurn) {
  struct Case {
    const char* dial;
    double lo, hi;
  };
  for (const Case& c : std::vector<Case>{{"pijl1", 10, 170}, {"pijl2", -170, -10}, {"pijl3", 30, 150}}) {
    World w;
    w.open(48);
    const rt::Point centre = w.centre(1, c.dial);
    rt::Clip* d = w.clip(1, c.dial);
    for (double dx : {-1.0, 1.0}) {
      w.press(centre.x, centre.y + 10);
      w.ticks(1);
      double lo = 999, hi = -999;
      rt::Point last = centre;
      // The pointer goes a long way round the dial, one way and then the other.
      for (int i = 0; i <= 120; ++i) {
        const double a = dx * i * 3.0 * 3.14159265 / 180;
        last = {centre.x + 30 * std::sin(a), centre.y + 30 * std::cos(a)};
        w.rt->stage().pointerMove(last.x, last.y);
        w.ticks(1);
        lo = std::min(lo, d->rotation());
        hi = std::max(hi, d->rotation());
      }
      EXPECT_GE(lo, c.lo) << c.dial;
      EXPECT_LE(hi, c.hi) << c.dial;
      w.release(last.x, last.y);
      w.ticks(1);
    }
  }
}

TEST(Level9, ASolvedConstellationMovesOnOnceWhenAClickMeetsTheDelayedCall) {
  World w;
  w.open(48);
  // The dials of constellation 1 stored at its solution: a release on a dial solves it.
  w.setInfo(48, 1, 30);
  w.setInfo(48, 2, -120);
  w.setInfo(48, 3, 80);
  w.go(48);
  w.click(1, "pijl3");
  ASSERT_EQ(w.clip(1)->currentFrame(), 1);
  ASSERT_TRUE(w.clip(1)->hasVar("win"));
  // A click on the star field just before the delayed call (2.5 s, 75 ticks) moves on at
  // once; the delayed call that follows during the scene's fade moves on no further.
  w.ticks(72);
  w.click(1, "pijl1");
  w.ticks(60);
  EXPECT_EQ(w.pos(), 48);
  EXPECT_EQ(w.state(48, 1), 2);
  EXPECT_EQ(w.clip(1)->currentFrame(), 2);
}

TEST(Level9, TheChainLockTakesEachKeyInItsOwnSlotThenOpensOnTheNextRelease) {
  World w;
  w.open(36);
  w.hold(level_9::kSilverKey);
  w.click(1, "slot1");  // the silver key does not fit slot 1
  EXPECT_EQ(w.info(36, 1), 0);
  w.click(1, "slot2");
  EXPECT_EQ(w.info(36, 2), 2);
  EXPECT_FALSE(w.has(level_9::kSilverKey));
  w.hold(level_9::kBronzeKey);
  w.click(1, "slot1");
  EXPECT_EQ(w.info(36, 1), 2);
  w.click(1, "slot1");
  w.click(1, "slot2");
  EXPECT_EQ(w.info(36, 1), 3);
  EXPECT_EQ(w.info(36, 2), 3);
  EXPECT_EQ(w.info(0, 0), 0);
  w.click(1, "binnen");
  EXPECT_EQ(w.info(0, 0), 1);
  EXPECT_EQ(w.state(7, 37), 2);
  EXPECT_EQ(w.state(36, 1), 2);
}

TEST(Level9, TheDoorTakesBothKeysInEitherOrder) {
  for (const auto& order : std::vector<std::array<int, 2>>{{13, 14}, {14, 13}}) {
    World w;
    w.open(29);
    w.click(1);
    EXPECT_EQ(w.clip(1)->currentFrame(), 1);  // locked: no key
    w.hold(order[0]);
    w.click(1);
    w.hold(order[1]);
    w.click(1);
    EXPECT_EQ(w.clip(1)->currentFrame(), 4);
    EXPECT_EQ(w.state(21, 29), 4);
    w.click(1);
    EXPECT_EQ(w.state(21, 29), 5);
    w.click(1);
    w.ticks(14);
    EXPECT_EQ(w.pos(), 22);
  }
}

TEST(Level9, TheMillKeepsNothingButThePowderAndLocksWhileItGrinds) {
  World w;
  w.open(27);
  w.hold(level_9::kMoss);
  w.click(1);
  EXPECT_EQ(w.clip(1)->currentFrame(), 2);
  EXPECT_FALSE(w.has(level_9::kMoss));
  EXPECT_EQ(w.state(9, 1), 2);
  w.click(1);
  EXPECT_EQ(w.clip(1)->currentFrame(), 3);
  w.click(1);  // locked for 60 frames
  EXPECT_FALSE(w.has(level_9::kGreenPowder));
  w.ticks(60);
  w.click(1);
  EXPECT_TRUE(w.has(level_9::kGreenPowder));
  EXPECT_EQ(w.clip(1)->currentFrame(), 1);
  EXPECT_EQ(w.state(9, 1), 1);
}

TEST(Level9, TheFireKeepsPowdersUsesTheEggAndTheMagicalPowderAndRefusesTheEggAfter) {
  World w;
  w.open(43);
  for (int powder = 31; powder <= 35; ++powder) {
    EXPECT_EQ(w.info(43, 0), 0);
    w.hold(powder);
    w.click(1);
    w.ticks(20);
    EXPECT_TRUE(w.has(powder));
    EXPECT_EQ(w.info(43, powder - 30), 1);
  }
  EXPECT_EQ(w.info(43, 0), 1);
  w.hold(level_9::kCrowEgg);
  w.click(1);
  w.ticks(20);
  EXPECT_TRUE(w.won(level_9::kAchCrow));
  EXPECT_FALSE(w.has(level_9::kCrowEgg));
  w.hold(level_9::kMagicalPowder);
  w.click(1);
  EXPECT_EQ(w.clip(1)->currentFrame(), 3);
  EXPECT_FALSE(w.has(level_9::kMagicalPowder));
  EXPECT_EQ(w.state(14, 6), 3);
  // A second egg now finds the cube in the fire: it stays in the inventory.
  w.hold(level_9::kCrowEgg);
  w.click(1);
  EXPECT_TRUE(w.has(level_9::kCrowEgg));
  EXPECT_EQ(w.clip(1)->currentFrame(), 3);
}

TEST(Level9, TheChestCountsThreeClicksInOneVisitForTheEgg) {
  World w;
  w.setState(28, 1, 5, 9);
  w.setState(13, 28, 5, 9);
  w.open(28);
  ASSERT_EQ(w.clip(1)->currentFrame(), 5);
  w.click(1);
  w.click(1);
  EXPECT_EQ(w.clip(1)->currentFrame(), 5);
  // Leaving starts the count again.
  w.go(13);
  w.go(28);
  w.click(1);
  w.click(1);
  EXPECT_EQ(w.clip(1)->currentFrame(), 5);
  w.click(1);
  EXPECT_EQ(w.clip(1)->currentFrame(), 6);
  w.click(1);
  w.ticks(30);
  EXPECT_TRUE(w.has(level_9::kCrowEgg));
  EXPECT_EQ(w.clip(1)->currentFrame(), 7);
  // The drawing at scene 13 stays at frame 5.
  EXPECT_EQ(w.state(13, 28), 5);
}

TEST(Level9, TheWoodpeckerClimbsToThePointerInItsTreesCoordinates) {
  World w;
  w.open(26);
  // The tree drawn lower on the stage: the bird must still stand where the trunk was clicked.
  w.item(1)->y = 30;
  const rt::Point p = w.at(1, "klim3");
  w.click(1, "klim3");
  w.ticks(30);
  EXPECT_NEAR(w.clip(1, "specht")->y, p.y - 30, 0.01);
}

TEST(Level9, TheFifthHatchGivesNothingAndLeadsNowhere) {
  World w;
  w.open(33);
  // The greybox machine has four hatches; a fifth, as art may draw it, opened by code 5.
  rt::ClipPtr luik5 = w.rt->library().createClip("c9_hatch");
  ASSERT_TRUE(luik5);
  luik5->name = "luik5";
  luik5->x = 20;
  luik5->y = 200;
  w.item(1)->addChild(luik5);
  luik5->gotoAndStop(2);
  w.setInfo(33, 5, 2);
  w.click(1, "luik5");
  w.ticks(14);
  EXPECT_EQ(w.pos(), 33);
  EXPECT_EQ(w.info(33, 5), 3);
  EXPECT_EQ(w.count(15), 0);
  EXPECT_EQ(luik5->currentFrame(), 3);
}

TEST(Level9, TheCandleCastsEveryShadowAwayFromItAndStaysInItsRange) {
  World w;
  w.open(39);
  // Far to the left and up: held at the range's corner, every shadow right of its figure.
  w.drag(1, "kaars", -600, -200, 90);
  rt::Clip* kaars = w.clip(1, "kaars");
  EXPECT_NEAR(kaars->x, 0, 0.5);
  EXPECT_NEAR(kaars->y, 340, 0.5);
  for (int n = 0; n <= 5; ++n) {
    const std::string k = std::to_string(n);
    rt::Clip* hanger = w.clip(1, "hanger" + k);
    rt::Clip* shadow = w.clip(1, "schaduw" + k);
    EXPECT_GT(shadow->x, hanger->x) << n;
    EXPECT_NEAR(shadow->y, hanger->y - (500 - kaars->y), 1e-9) << n;
    EXPECT_NEAR(shadow->alpha, 0.8 - (hanger->x - kaars->x + 500 - kaars->y) * 0.001, 1e-4) << n;
  }
  // Coming back puts the candle on its drawn place.
  w.go(21);
  w.go(39);
  EXPECT_DOUBLE_EQ(w.clip(1, "kaars")->x, 360);
}

TEST(Level9, BeforeTheFirstFlameTheBoatWaitsAtTheStartColumn) {
  World w;
  w.open(23);
  rt::Clip* boot = w.clip(1, "boot");
  EXPECT_DOUBLE_EQ(boot->x, 4 * 50 + 50);
  EXPECT_DOUBLE_EQ(boot->y, 180);
  EXPECT_DOUBLE_EQ(boot->scaleX, 0.7);
}

TEST(Level9, ThePaintingSpeaksOnlyOutsideEnglish) {
  for (int language : {0, 2}) {
    World w(false, language);
    w.open(49);
    w.click(1, "vlak2");
    EXPECT_EQ(w.main->runningTalking() != nullptr, language >= 1) << language;
  }
}

TEST(Level9, WaysThatDependOnAFrameOrTestingMode) {
  struct Case {
    int pos, item, frame, to;
    bool testing;
  };
  for (const Case& c : std::vector<Case>{{14, 6, 1, 43, false}, {21, 29, 5, 22, false}, {21, 29, 4, 29, false},
                                         {7, 36, 1, 36, false},  {7, 36, 1, 22, true},  {8, 26, 1, 26, false}}) {
    World w(c.testing);
    w.setState(c.pos, c.item, c.frame, 9);
    w.open(c.pos);
    w.click(c.item);
    w.ticks(14);
    EXPECT_EQ(w.pos(), c.to) << c.pos << "/" << c.item << " frame " << c.frame;
  }
  // The tree without its bark, the fire with its cube: no way.
  World w;
  w.setState(8, 26, 2, 9);
  w.open(8);
  w.click(26);
  w.ticks(14);
  EXPECT_EQ(w.pos(), 8);
}

TEST(Level9, TheRedMoonShedsItsDropOnceAndTheStoneFallsInOnTheNextVisit) {
  World w;
  w.open(1);
  // The last setting stored with discs 1 and 2 near 180: any release on a disc solves it.
  w.setInfo(24, 0, 4);
  w.setInfo(24, 66, 1);
  w.setInfo(24, 11, 180);
  w.setInfo(24, 12, -175);
  w.setInfo(24, 13, 77);
  w.go(24);
  w.click(1, "schijf3");
  EXPECT_EQ(w.info(24, 0), 5);
  EXPECT_EQ(w.state(44, 1), 2);
  EXPECT_EQ(w.state(7, 44), 2);
  // Before the drop the stone is out of reach.
  w.go(5);
  EXPECT_FALSE(w.item(8)->visible);
  EXPECT_EQ(w.item(8)->x, 3000);
  w.go(44);
  w.click(1);
  EXPECT_EQ(w.clip(1)->currentFrame(), 3);
  w.click(1);
  EXPECT_EQ(w.clip(1)->currentFrame(), 4);
  EXPECT_TRUE(w.won(level_9::kAchMoon));
  EXPECT_EQ(w.info(44, 1), 1);
  // Both views are recorded back at the ordinary moon, which then does nothing.
  EXPECT_EQ(w.state(44, 1), 1);
  EXPECT_EQ(w.state(7, 44), 1);
  w.go(44);
  w.click(1);
  EXPECT_EQ(w.clip(1)->currentFrame(), 1);
  w.go(5);
  EXPECT_EQ(w.item(8)->currentFrame(), 2);
  w.seconds(1.5);
  w.click(8);
  EXPECT_TRUE(w.has(level_9::kMoonStone));
  EXPECT_EQ(w.state(5, 8), 3);
}

TEST(Level9, TheOwlAtTheChestWinsItsAchievementInBothViewsAndOnlyTheCloseUpOpensIt) {
  World w;
  w.setState(13, 28, 2, 9);
  w.setState(28, 1, 2, 9);
  w.open(1);
  w.setInfo(0, 1, 1);
  // The first entry to scene 13 with the shell taken and the boat landed brings the bird.
  w.go(13);
  EXPECT_EQ(w.item(28)->currentFrame(), 3);
  EXPECT_EQ(w.state(28, 1), 3);
  w.seconds(6.5);
  w.click(28, "vogel");
  w.ticks(14);
  EXPECT_TRUE(w.won(level_9::kAchOwl));
  EXPECT_EQ(w.pos(), 13);
  EXPECT_EQ(w.item(28)->currentFrame(), 3);
  w.go(28);
  w.click(1, "vogel");
  EXPECT_EQ(w.clip(1)->currentFrame(), 3);
  // Off the bird the close-up opens, and the bones' achievement comes before the bones.
  w.press(450, 370);
  w.release(450, 370);
  EXPECT_EQ(w.clip(1)->currentFrame(), 4);
  EXPECT_EQ(w.state(13, 28), 4);
  w.click(1);
  EXPECT_TRUE(w.won(level_9::kAchBones));
  EXPECT_FALSE(w.has(level_9::kBones));
  w.ticks(30);
  EXPECT_TRUE(w.has(level_9::kBones));
  EXPECT_EQ(w.state(13, 28), 5);
}

TEST(Level9, AHatchTakesOnlyItsOwnReleasesAndTheIconGivesTheSymbolOnce) {
  World w;
  w.open(33);
  // A closed hatch does nothing and does not lead to the dials.
  w.click(1, "luik1");
  w.ticks(14);
  EXPECT_EQ(w.pos(), 33);
  // A solved code opens its hatch and the machine is shown again 2 s later.
  w.go(32);
  const std::array<int, 5> code = level_9::kCodes[0];
  for (int z = 1; z <= 5; ++z) w.setInfo(32, z, code[static_cast<std::size_t>(z - 1)]);
  w.go(32);
  w.click(1, "pijl1");
  EXPECT_EQ(w.info(33, 1), 2);
  w.seconds(2.5);
  EXPECT_EQ(w.pos(), 33);
  w.click(1, "luik1");
  EXPECT_TRUE(w.has(level_9::kBronzeKey));
  EXPECT_EQ(w.info(33, 1), 3);
  // The emptied hatch does nothing either.
  w.click(1, "luik1");
  w.ticks(14);
  EXPECT_EQ(w.pos(), 33);
  EXPECT_EQ(w.count(level_9::kBronzeKey), 1);
  w.setState(33, 1, 2, 9);
  w.go(33);
  w.click(1, "icon");
  EXPECT_TRUE(w.won(level_9::kAchSymbol));
  EXPECT_EQ(w.state(33, 1), 3);
  EXPECT_EQ(w.info(66, 66), 1);
  w.click(1);
  w.ticks(14);
  EXPECT_EQ(w.pos(), 32);
}

TEST(Level9, TheFatherSpeaksHisTwoLinesFirstEvenWithTheChainLockOpen) {
  World w;
  w.open(1);
  w.setInfo(0, 0, 1);
  w.go(55);
  w.click(1);
  EXPECT_EQ(w.info(55, 0), 1);
  EXPECT_EQ(w.clip(1)->currentFrame(), 1);
  w.click(1);  // input locked for 20 frames
  EXPECT_EQ(w.info(55, 0), 1);
  w.ticks(20);
  w.click(1);
  EXPECT_EQ(w.info(55, 0), 2);
  EXPECT_EQ(w.clip(1)->currentFrame(), 1);
  w.ticks(20);
  w.click(1);
  EXPECT_EQ(w.clip(1)->currentFrame(), 3);
  EXPECT_EQ(w.info(55, 0), 2);
}

}  // namespace
