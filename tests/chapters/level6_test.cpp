// Chapter 6's rules that a naive build gets wrong, played through the chapter
// screen's press and release on the shipped greybox.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chapters/level_6/level_6.h"
#include "common/shipped_chapter.h"

namespace {

using amb::level_6;

// Each test plays a player's path. It opens the chapter, writes the states the case needs, enters
// the scene with go(), holds an item and clicks, then reads clip frames (what is shown) against
// state() and info() (what is remembered). State writes come before the go() that enters the scene
// showing them. The ticks() calls let animations and scene changes run. Where a test leaves them
// out, the result has to stand at the release itself.
class World : public testcommon::ShippedChapter {
public:
  World() : ShippedChapter(6) {}
  // Writes an item state of chapter 6.
  void state6(int pos, int item, double v) { setState(pos, item, v, 6); }
  // Opens the chapter at scene 2 and goes to `pos`.
  void at(int pos) {
    // Tests that seed a state call open(2) and go() themselves, so that the write falls between
    // the two.
    open(2);
    go(pos);
  }
};

// ---------------------------------------------------------------------------
// Steps that count at the release: leaving at once loses nothing.

TEST(EarlyExit, TheOnionIsGivenAtTheRelease) {
  World w;
  w.at(44);
  w.click(1);
  EXPECT_TRUE(w.has(level_6::kOnion));
  // No ticks() stands between the click and this exit, so the gift and the record of the pulled
  // onion cannot wait for an animation.
  w.go(13);
  EXPECT_EQ(w.item(4)->currentFrame(), 2);
  w.go(44);
  w.click(1);
  EXPECT_EQ(w.count(level_6::kOnion), 1) << "the pulled onion gives nothing more";
}

TEST(EarlyExit, TheClockworkCountsAtTheReleaseAndTheLandingLowersNoFrame) {
  // The landing is interrupted in two ways, by the next step on the chest and by leaving the
  // scene. Either way the progress made at the release must survive.
  for (bool needleFirst : {false, true}) {
    SCOPED_TRACE(needleFirst ? "needle during the landing" : "scene left during the landing");
    World w;
    w.open(2);
    w.state6(29, 1, 2);  // the boils done
    w.state6(29, 2, 6);  // the chest open, the heart out
    w.go(29);
    w.hold(level_6::kClockwork);
    w.click(2);
    EXPECT_TRUE(w.won(26));
    // The saved state goes from 6 straight to 8 at the release, while the landing is still to be
    // played.
    EXPECT_EQ(w.state(29, 2), 8);
    EXPECT_FALSE(w.has(level_6::kClockwork));
    if (needleFirst) {
      w.hold(level_6::kNeedle);
      w.click(2);
      // Long enough for the landing to end: a late write of frame 8 over the stitches' 9 would
      // show up here.
      w.ticks(40);
      EXPECT_EQ(w.item(2)->currentFrame(), 9) << "the landing does not take the stitches back";
      EXPECT_EQ(w.state(29, 2), 9);
      EXPECT_EQ(w.state(32, 1), 10);
    } else {
      w.go(28);
      w.go(29);
      EXPECT_EQ(w.item(2)->currentFrame(), 8);
    }
  }
}

// The last layer poured and the scene left before its check: the next pour
// checks the full bottle and makes the medicine instead of emptying it.
TEST(EarlyExit, AFullRightBottleLeftUncheckedIsMadeAtTheNextPour) {
  World w;
  w.open(2);
  // Layers are numbered from 1 in the info and from 0 in the array, hence n - 1. All six are
  // already right, so the tears below are a seventh pour.
  for (int n = 1; n <= 6; ++n) w.setInfo(38, n, level_6::kMedicineLayers[static_cast<std::size_t>(n - 1)]);
  w.go(38);
  w.hold(level_6::kTears);
  w.click(1, "fles");
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.state(9, 3), 2);
  // The layers stay as they were. A wrong mixture would have been set to zeros by the same pour.
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(w.info(38, n), level_6::kMedicineLayers[static_cast<std::size_t>(n - 1)]);
  EXPECT_TRUE(w.has(level_6::kTears)) << "pouring never uses a fluid";
}

TEST(EarlyExit, AnyOfTheThreeBottlesCatchesTheSkullsBlood) {
  // These are the three numbers the cupboard gives out. The bottle used is exchanged for the
  // blood.
  for (int bottle : {21, 22, 23}) {
    SCOPED_TRACE(bottle);
    World w;
    w.open(2);
    w.state6(45, 1, 5);
    w.go(45);
    w.hold(bottle);
    w.click(1);
    EXPECT_TRUE(w.has(level_6::kBlood));
    EXPECT_FALSE(w.has(bottle));
    EXPECT_EQ(w.state(2, 3), 6) << "the far skull follows";
  }
}

// ---------------------------------------------------------------------------
// The order of overlapping entries.

TEST(Dispatch, TheClockLeadsToTheDialOnItsFaceAndToItsCloseUpElsewhereUntilTheMemoryShows) {
  struct Case {
    int clockFrame;
    const char* path;
    int to;  // 8: stays
  };
  // An empty path clicks the clock as a whole instead of its face. Frames 1 and 2 lead on to 31 or
  // 30, while from frame 3 on the click leaves the player in 8.
  const Case cases[] = {{1, "vlak", 31}, {1, "", 30}, {2, "vlak", 31}, {2, "", 30}, {3, "vlak", 8}, {6, "", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.clockFrame) + " " + c.path);
    World w;
    w.open(2);
    w.state6(8, 3, c.clockFrame);
    w.go(8);
    w.click(3, c.path);
    w.ticks(20);
    EXPECT_EQ(w.pos(), c.to);
  }
}

TEST(Dispatch, TheGateLeadsToTheHatchesUntilItOpensAndShowsItsOpeningOnce) {
  for (int gate : {0, 2}) {
    World w;
    w.open(1);
    // Value 2 means opened but not yet shown. Entering scene 2 shows the opening and raises it to
    // 3, while 0 is left alone.
    w.setInfo(25, 2, gate);
    w.go(2);
    EXPECT_EQ(w.clip(43, "poort")->currentFrame(), gate ? 2 : 1);
    EXPECT_EQ(w.info(25, 2), gate ? 3 : 0) << "the opening is shown once";
    w.manager().wereld->x = -300;
    w.click(43, "poort");
    w.ticks(20);
    EXPECT_EQ(w.pos(), gate ? 6 : 39);
  }
}

TEST(Dispatch, ThePatientLeadsToHisHeadOnItAndToHisBodyElsewhere) {
  World w;
  w.at(28);
  w.click(1, "hoofd");
  w.ticks(20);
  EXPECT_EQ(w.pos(), 32);
  w.go(28);
  w.click(1, "lijf");
  w.ticks(20);
  EXPECT_EQ(w.pos(), 29);
}

// ---------------------------------------------------------------------------
// Small objects

TEST(Desk, HandlesMoveTheDrawersAndEachThingIsTakenOnceFromItsOpenDrawer) {
  struct Case {
    int from;
    const char* handle;
    int to;
  };
  // The frame holds both drawers: 1, plus 1 if the first is open, plus 2 if the second is. So
  // vlak1 switches 1 with 2 and 3 with 4, and vlak2 switches 1 with 3 and 2 with 4.
  const Case moves[] = {{1, "vlak1", 2}, {1, "vlak2", 3}, {2, "vlak1", 1}, {2, "vlak2", 4},
                        {3, "vlak1", 4}, {3, "vlak2", 1}, {4, "vlak1", 3}, {4, "vlak2", 2}};
  for (const Case& c : moves) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.handle);
    World w;
    w.open(2);
    w.state6(22, 1, c.from);
    w.go(22);
    w.click(1, c.handle);
    EXPECT_EQ(w.item(1)->currentFrame(), c.to);
    EXPECT_EQ(w.state(8, 22), c.to) << "the desk seen from the clock room follows";
  }
  World w;
  w.at(22);
  w.click(1, "peper");
  EXPECT_FALSE(w.has(level_6::kPepper)) << "the first drawer is shut";
  w.click(1, "vlak1");
  w.click(1, "peper");
  // A second click on the same spot, with the drawer still open, must not give another pepper.
  w.click(1, "peper");
  EXPECT_EQ(w.count(level_6::kPepper), 1);
  EXPECT_EQ(w.info(22, 1), 2);
  w.go(22);
  EXPECT_EQ(w.clip(1, "peper")->currentFrame(), 2) << "taken stays taken";
  w.click(1, "peper");
  EXPECT_EQ(w.count(level_6::kPepper), 1);
}

TEST(Cupboard, GivesItsThreeBottlesTogetherOrNotAtAll) {
  World w;
  w.open(2);
  w.state6(35, 1, 3);
  w.go(35);
  // Sixteen items leave two places free, one short of what the three bottles need.
  for (int i = 0; i < 16; ++i) w.manager().setInventory(1, true);
  w.click(1);
  EXPECT_FALSE(w.has(21)) << "two free slots are not enough";
  EXPECT_EQ(w.state(35, 1), 3);
  // With one place more, three are free, which is just enough.
  w.manager().setInventory(16, false);
  w.ticks(40);
  w.click(1);
  EXPECT_TRUE(w.has(21) && w.has(22) && w.has(23));
  EXPECT_EQ(w.state(8, 35), 4);
  // Three items into the hidden columns at once leave the closed panel where
  // a low release opens it.
  w.ticks(60);
  amb::Manager& m = w.manager();
  // The press below is measured from the closed position, so the panel must have come to rest
  // exactly there first.
  const double closed = m.inventory->var("startX").num();
  EXPECT_DOUBLE_EQ(m.inventory->x, closed);
  w.press(closed + 20, 460);
  w.release(closed + 20, 460);
  w.ticks(30);
  // Opening moves the panel to the left, so its x falls.
  EXPECT_LT(m.inventory->x, closed - 70);
}

TEST(Leaves, ASymbolReleaseCountsOnlyWithoutADrag) {
  World w;
  w.at(46);
  // A press on the covered symbol takes the leaf on top; its release on the symbol does not count.
  w.drag(1, "symbool", 5, 0);
  EXPECT_FALSE(w.won(29));
  struct Move {
    const char* leaf;
    double dx, dy;
  };
  // The leaves go from b5 down to b0, each at least 140 away, so that none is left over the symbol
  // when it is clicked.
  const Move moves[] = {{"b5", 0, 150}, {"b4", 0, -140}, {"b3", 200, 60}, {"b2", 200, -80}, {"b1", -230, 60},
                        {"b0", -230, -80}};
  for (const Move& m : moves) w.drag(1, m.leaf, m.dx, m.dy);
  w.click(1, "symbool");
  EXPECT_TRUE(w.won(29));
  EXPECT_EQ(w.state(46, 1), 2);
}

// ---------------------------------------------------------------------------
// Gate and hatches

TEST(Hatches, AchievementTwentyFiveIsGivenOnceThoughTheHatchStartsShutEveryVisit) {
  World w;
  w.at(39);
  w.click(1);
  w.ticks(60);
  w.click(1);
  EXPECT_TRUE(w.won(25));
  // This flag outlives the visit. The achievement is cleared further down so that a second gift
  // would be visible, and only the flag can hold it back.
  EXPECT_EQ(w.info(43, 77), 1);
  w.go(39);
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "the eyes hatch is not recorded";
  w.main->progressArray.get(11).set(25, 0);  // as if it had been taken back
  w.click(1);
  w.ticks(60);
  w.click(1);
  EXPECT_FALSE(w.won(25)) << "the flag gives it once";
}

TEST(Hatches, BloodShownToTheEyesOpensTheHandHatchAndTheHandOpensTheGate) {
  World w;
  w.at(39);
  w.hold(level_6::kBlood);
  w.click(1);
  EXPECT_EQ(w.item(2)->currentFrame(), 2);
  w.ticks(60);
  w.click(2);
  EXPECT_EQ(w.item(2)->currentFrame(), 3);
  w.ticks(5);
  w.click(2);
  EXPECT_EQ(w.state(39, 2), 4);
  EXPECT_EQ(w.info(25, 2), 2);
  EXPECT_FALSE(w.has(level_6::kBlood));
  // No click leads away from here: the scene changes by itself, and arriving at the gate turns the
  // 2 into 3.
  w.ticks(110);
  EXPECT_EQ(w.pos(), 2);
  EXPECT_EQ(w.info(25, 2), 3);
}

// ---------------------------------------------------------------------------
// Grandmother and the medicine

TEST(Grandmother, HoldsOneThingAtATimeAndOnlyTheBloodComesBack) {
  World w;
  w.at(40);
  w.hold(level_6::kOnion);
  w.click(1, "kaak");
  // Slot 0 tells what she holds: 0 is nothing, 1 the onion and 4 the blood.
  EXPECT_EQ(w.info(40, 0), 1);
  w.hold(level_6::kPepper);
  w.click(1, "kaak");
  EXPECT_EQ(w.info(40, 0), 1) << "the pepper is refused";
  EXPECT_TRUE(w.has(level_6::kPepper));
  w.click(1, "arm.peper");
  EXPECT_FALSE(w.has(level_6::kOnion)) << "the onion is not given back";
  // Her hand is emptied directly and the scene entered again, so the blood case does not depend on
  // what the click on the onion left behind.
  w.setInfo(40, 0, 0);
  w.go(40);
  w.hold(level_6::kBlood);
  w.click(1, "kaak");
  EXPECT_EQ(w.info(40, 0), 4);
  w.click(1, "arm.peper");
  EXPECT_TRUE(w.has(level_6::kBlood));
  EXPECT_EQ(w.info(40, 0), 0);
}

// The held thing keeps its blood frame while hidden: a sniff with nothing
// held still bleeds her nose, until the nosebleed has been clicked.
TEST(Grandmother, TheHiddenBloodStillBleedsHerNoseUntilTheNosebleedIsClicked) {
  World w;
  w.at(40);
  w.hold(level_6::kBlood);
  w.click(1, "kaak");
  w.click(1, "arm.peper");
  // The case only means something if the blood is really out of sight before she sniffs.
  ASSERT_FALSE(w.clip(1, "arm.peper")->visible);
  w.ticks(5);
  w.click(1, "neus");
  w.ticks(90);
  EXPECT_EQ(w.item(1)->currentFrame(), 5);
  w.click(1, "bloed");
  w.ticks(20);
  EXPECT_TRUE(w.won(27));
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  w.ticks(30);
  w.click(1, "neus");
  // The same wait as for the first sniff, so frame 1 means that no bleeding came, not that it is
  // still to come.
  w.ticks(90);
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "no second nosebleed";
}

TEST(Medicine, AWrongLayerIsNoticedAtTheSeventhPourAndTheRightOrderMakesIt) {
  for (bool right : {true, false}) {
    World w;
    w.at(38);
    std::vector<int> order(level_6::kMedicineLayers.begin(), level_6::kMedicineLayers.end());
    // Only the third layer is wrong; the pours after it are accepted as usual.
    if (!right) order[2] = 4;
    for (int fluid : order) {
      w.hold(level_6::kFluidBase + fluid);
      w.click(1, "fles");
      // Lets the pour run to its end, including the check of a full bottle that the early exit
      // test skips.
      w.ticks(65);
    }
    EXPECT_EQ(w.item(1)->currentFrame(), right ? 2 : 1);
    if (right) continue;
    EXPECT_EQ(w.info(38, 6), 4) << "six layers, wrong or not";
    w.rt->trace().clear();
    w.hold(level_6::kTears);
    w.click(1, "fles");
    // The seventh pour empties the bottle and is not kept as a new first layer either.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(w.info(38, n), 0);
    EXPECT_FALSE(w.clip(1, "fles.d1")->visible);
  }
}

// ---------------------------------------------------------------------------
// Patient

TEST(Boils, AnyStartThenTheRingInOrderAndAWrongBoilMakesThemAllWhole) {
  // Start 11 wraps round at the very next boil, and start 5 in the middle of the run: 5 to 11,
  // then 0 to 4.
  for (int start : {0, 5, 11}) {
    SCOPED_TRACE(start);
    World w;
    w.at(29);
    // Two further on skips one boil, so it is out of order; from 11 this gives 1.
    const int wrong = (start + 2) % 12;
    w.click(1, "p" + std::to_string(start));
    w.click(1, "p" + std::to_string(wrong));
    // The wrong boil is whole too: it does not count as the start of a new ring.
    for (int n = 0; n < 12; ++n) ASSERT_EQ(w.clip(1, "p" + std::to_string(n) + ".bult")->currentFrame(), 1);
    for (int k = 0; k < 12; ++k) w.click(1, "p" + std::to_string((start + k) % 12));
    EXPECT_EQ(w.state(29, 1), 2);
  }
}

TEST(Boils, BeforeTheyAreDoneTheKnifeDoesNothing) {
  World w;
  w.at(29);
  w.hold(level_6::kKnife);
  w.click(2);
  EXPECT_EQ(w.item(2)->currentFrame(), 1);
  w.state6(29, 1, 2);
  // The scene is entered again so that it takes up the boils' new state.
  w.go(29);
  for (int cut = 2; cut <= 5; ++cut) {
    w.click(2);
    EXPECT_EQ(w.item(2)->currentFrame(), cut);
  }
  EXPECT_TRUE(w.has(level_6::kKnife)) << "the knife stays";
}

TEST(Nipple, SevenPokesInOneVisit) {
  World w;
  w.at(36);
  for (int i = 0; i < 6; ++i) {
    w.click(1, "binnen");
    w.ticks(12);
  }
  EXPECT_FALSE(w.won(28));
  // Six pokes are made by now. If the count outlived the visit, the next one would be the seventh.
  w.go(36);
  w.click(1, "binnen");
  EXPECT_FALSE(w.won(28)) << "a new visit counts from the start";
  // The wait comes before the click here, so the seventh poke is checked straight after its
  // release.
  for (int i = 0; i < 6; ++i) {
    w.ticks(12);
    w.click(1, "binnen");
  }
  EXPECT_TRUE(w.won(28));
}

TEST(Teeth, SlotFromXHalvesUp) {
  struct Case {
    double x;
    int slot;
  };
  // A slot is 45 wide and the result is x / 45 rounded, halves upward: 67.5 gives 1.5 and so 2,
  // -22.5 gives -0.5 and so 0. Nothing is clamped, as -1 shows.
  const Case cases[] = {{0, 0}, {22.4, 0}, {22.5, 1}, {67.5, 2}, {-22.5, 0}, {-22.6, -1}, {500, 11}};
  for (const Case& c : cases) EXPECT_EQ(level_6::toothSlot(c.x), c.slot) << c.x;
}

TEST(Teeth, ADropSwapsWithTheToothInTheSlotAndTheTongueSolvesOnlyInOrder) {
  World w;
  w.at(33);
  auto slotOf = [&w](int n) { return w.clip(1, "boven.t" + std::to_string(n))->var("pos").integer(); };
  ASSERT_EQ(slotOf(0), 2);
  ASSERT_EQ(slotOf(1), 0);
  // Tooth 0 stands in slot 2, at x = 90, so a drag of -90 takes it to slot 0, where tooth 1
  // stands.
  w.drag(1, "boven.t0", -90, 0);
  w.ticks(40);
  EXPECT_EQ(slotOf(0), 0);
  EXPECT_EQ(slotOf(1), 2) << "the two swap";
  EXPECT_DOUBLE_EQ(w.clip(1, "boven.t1")->x, 90);
  // 3 is well under half a slot (22.5), so the tooth falls back into its own.
  w.drag(1, "boven.t1", 3, 0);
  w.ticks(40);
  EXPECT_EQ(slotOf(1), 2) << "a drop on its own slot changes nothing";
  w.click(1, "tong");
  w.ticks(70);
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(w.clip(1, "boven")->y, 0) << "the jaws open again";
  // In order, the tongue solves it.
  for (int n = 0; n < 6; ++n) w.clip(1, "boven.t" + std::to_string(n))->setVar("pos", n);
  w.click(1, "tong");
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.state(32, 1), 5);
}

// ---------------------------------------------------------------------------
// Dial and safe

TEST(Dial, HandPositionFromRotation) {
  struct Case {
    double rotation;
    int position;
  };
  // A position is 30 degrees, rounded with halves upward and wrapped into 0 to 11: -165 gives
  // -5.5, then -5, then 7; 345 gives 11.5, then 12, then 0.
  const Case cases[] = {{0, 0}, {120, 4}, {-120, 8}, {150, 5}, {-165, 7}, {180, 6}, {-180, 6}, {-15, 0}, {345, 0}};
  for (const Case& c : cases) EXPECT_EQ(level_6::handPosition(c.rotation), c.position) << c.rotation;
  EXPECT_EQ(level_6::roundHalfUp(-165.0 / 30) * 30, -150) << "a hand let go at -165 snaps to -150";
}

// A hand let go between two positions takes the nearer one, halves upward,
// and snaps to it; at 180 degrees it is 6 whichever way it was turned.
TEST(Dial, AHandLetGoTakesTheNearerPositionHalvesUpAndSnapsToIt) {
  struct Case {
    double rotation;
    int position;
    double snapped;
  };
  const Case cases[] = {{-165, 7, -150}, {180, 6, 180}, {-180, 6, 180}, {100, 3, 90}, {105, 4, 120}, {-15, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    World w;
    w.at(31);
    rt::Clip* hand = w.clip(1, "wijzer1");
    // The hand is turned before the hit point is looked up, so that the press lands on it where it
    // now stands.
    hand->setRotation(c.rotation);
    const rt::Point p = w.hitPoint(1, "wijzer1");
    w.press(p.x, p.y);
    w.ticks(1);
    w.release(p.x, p.y);
    w.ticks(30);
    EXPECT_EQ(w.info(31, 1), c.position);
    // Brings the difference between the angles into -180 to 180, so that full turns do not count:
    // -180 against 180 gives -360 + 540 = 180, less 180 is 0.
    const double off = std::fmod(hand->rotation() - c.snapped + 540, 360) - 180;
    EXPECT_NEAR(off, 0, 0.5);
  }
}

TEST(Dial, StartsAtZeroAndFourAndSolvesAtEightAndFiveOnlyWithTheTeethInOrder) {
  for (bool teeth : {false, true}) {
    World w;
    w.open(2);
    if (teeth) w.state6(33, 1, 2);
    w.go(31);
    EXPECT_EQ(w.info(31, 1), 0);
    EXPECT_EQ(w.info(31, 2), 4);
    EXPECT_DOUBLE_EQ(w.clip(1, "wijzer2")->rotation(), 120);
    w.clip(1, "wijzer1")->setRotation(-120);
    w.clip(1, "wijzer2")->setRotation(150);
    // A press and release on a hand where it stands.
    const rt::Point p = w.centre(1, "wijzer1");
    w.press(p.x, p.y);
    w.release(p.x, p.y);
    w.ticks(20);
    EXPECT_EQ(w.info(31, 1), 8);
    // The second hand was turned but not pressed: letting go of the first reads both.
    EXPECT_EQ(w.info(31, 2), 5);
    EXPECT_EQ(w.item(1)->currentFrame(), teeth ? 2 : 1);
  }
}

TEST(Safe, OpensOnlyAfterBoarAndThenAtTheFirstReleaseWithoutTurning) {
  World w;
  w.open(2);
  // The wheels as left on B, O, A, R (values 4, 7, 3, 1 show symbols 6, 3, 7, 9).
  rt::Value wheels = rt::Value::list(14, 0);
  // For these four wheels the symbol shown is 10 minus the value.
  const int values[] = {4, 7, 3, 1};
  for (std::size_t i = 0; i < 4; ++i) wheels.set(i, values[i]);
  // Written before the scene is entered, so that it opens with the wheels already in place.
  w.manager().worldInfoArray.listAt(23).set(0, wheels);
  w.go(23);
  w.click(1, "deur");
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  EXPECT_EQ(w.info(23, 91), 0) << "raised by the lock, lowered again: no \"BOAR\" yet";
  // Set while the scene stays open: the lock looks at this flag at the release, not on entry.
  w.setInfo(32, 99, 1);
  w.ticks(10);
  // No wheel has been touched since the refused try, so the flag alone makes the difference.
  w.click(1, "deur");
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.info(23, 91), 2);
  w.click(1, "deur");
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  w.click(1, "deur");
  w.ticks(20);
  EXPECT_EQ(w.pos(), 8);
  // The open safe is also recorded for the clock's close-up, and the clock in scene 8 shows frame
  // 3, from which it no longer leads to the dial.
  EXPECT_EQ(w.state(30, 1), 3);
  EXPECT_EQ(w.item(3)->currentFrame(), 3);
}

}  // namespace
