// Chapter 2's rules that a naive build gets wrong, played through the chapter
// screen's press and release on the shipped greybox.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "chapters/level_2/level_2.h"
#include "common/shipped_chapter.h"

namespace {

using amb::level_2;

class World : public testcommon::ShippedChapter {
public:
  World() : ShippedChapter(2) {}
  void setState2(int pos, int item, double v) { setState(pos, item, v, 2); }
  int bubblePicture() {
    rt::Clip* bubble = manager().wolkje.get();
    rt::Clip* picture = bubble ? childOf(bubble, "plaatje") : nullptr;
    return picture ? picture->currentFrame() : 0;
  }
  static rt::Clip* childOf(rt::DisplayObject* parent, const std::string& name) {
    rt::Container* c = parent ? parent->asContainer() : nullptr;
    rt::DisplayObject* o = c ? c->getChildByName(name) : nullptr;
    return o ? o->asClip() : nullptr;
  }
  // A press and a release at one point, then a tick.
  void tap(rt::Point p) {
    press(p.x, p.y);
    release(p.x, p.y);
    ticks(1);
  }
};

// The gate clip of the main panorama leads east wherever it is released; the
// man there leads to his close-up, until his frog is caught: then a release on
// the frog takes it, and any other still leads to the close-up.
TEST(Dispatch, TheGateLeadsEastAnywhereAndTheManGivesHisFrogFromFrame11) {
  for (const char* where : {"", "poort"}) {
    World w;
    w.open(2);
    w.manager().wereld->x = -600;
    w.click(25, where);
    w.ticks(20);
    EXPECT_EQ(w.pos(), 6) << "released on '" << where << "'";
  }
  struct Case {
    int frame;
    const char* child;
    int pos;
    bool frog;
  };
  for (const Case& c : {Case{1, "riem", 27, false}, Case{11, "riem", 27, false}, Case{11, "kikker", 2, true}}) {
    World w;
    w.setState2(2, 1, c.frame);
    w.open(2);
    w.click(1, c.child);
    w.ticks(20);
    EXPECT_EQ(w.pos(), c.pos) << "frame " << c.frame << " on " << c.child;
    EXPECT_EQ(w.has(level_2::kFrog2), c.frog);
    if (c.frog) {
      EXPECT_EQ(w.state(2, 1), 12);
      EXPECT_TRUE(w.won(5)) << "the first frog";
    }
  }
}

// The woman's frames 2 and 3 are recorded for both her views; taking her frog
// shows 4 and records 5, so a return never finds her back at an earlier step.
TEST(Frames, TheWomanAndTheSwallowerComeBackWhereTheyWere) {
  World w;
  w.open(28);
  w.hold(level_2::kFlute);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  w.go(5);
  EXPECT_EQ(w.item(28)->currentFrame(), 2);
  w.setInfo(level_2::kWomanRow, level_2::kWomanSlot, 5);
  w.go(28);
  EXPECT_EQ(w.item(1)->currentFrame(), 2) << "playing, with the flute gone";
  EXPECT_EQ(w.clip(1, "kikker")->currentFrame(), 5) << "on the saved pattern";
  for (int note : level_2::pattern(5)) {
    w.click(1, note == 1 ? "armL" : "armR");
    w.ticks(23);
  }
  w.ticks(40);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  EXPECT_EQ(w.state(5, 28), 3);
  w.go(5);
  w.go(28);
  EXPECT_EQ(w.item(1)->currentFrame(), 3) << "the frog still waits";
  w.click(1, "kikker");
  EXPECT_TRUE(w.has(level_2::kFrog5));
  EXPECT_EQ(w.item(1)->currentFrame(), 4);
  EXPECT_EQ(w.state(28, 1), 5);
  EXPECT_EQ(w.state(5, 28), 5);
  w.go(5);
  w.go(28);
  EXPECT_EQ(w.item(1)->currentFrame(), 5);

  // The swallower at 6: the click records 7 at once, the timer 8 later.
  w.setState2(29, 1, 6);
  w.go(29);
  w.click(1);
  EXPECT_EQ(w.state(4, 2), 7);
  w.go(4);
  w.ticks(60);
  w.go(29);
  EXPECT_EQ(w.item(1)->currentFrame(), 7) << "the timer died with the visit";
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 8);
  EXPECT_EQ(w.state(4, 2), 8);
}

// The discs turn after the pointer's angle about their own position, 10 % of
// the way each frame; a release snaps to the nearest 10 degrees.
TEST(Discs, TheTurnTrailsThePointerAndSnapsToTens) {
  World w;
  w.open(22);
  rt::Clip* d1 = w.clip(1, "schijf1");
  rt::Clip* d2 = w.clip(1, "schijf2");
  EXPECT_DOUBLE_EQ(d1->rotation(), 130);
  EXPECT_DOUBLE_EQ(d2->rotation(), -120) << "240 reads back within -180 to 180";
  // Press straight below the disc (angle 0), then move the pointer to its right (angle 90).
  w.press(d1->x, d1->y + 60);
  w.ticks(1);
  EXPECT_DOUBLE_EQ(d1->rotation(), 130) << "no jump on the press";
  w.rt->stage().pointerMove(d1->x + 60, d1->y);
  w.ticks(1);
  EXPECT_NEAR(d1->rotation(), 130 - 9, 1e-9) << "10 % of the 90 degrees to go";
  // Released off the discs (over no item), the disc keeps following the pointer.
  w.release(780, 470);
  w.ticks(1);
  EXPECT_EQ(w.chapter().draaiThing.get(), d1);
  w.rt->stage().pointerMove(d1->x, d1->y - 60);
  w.ticks(30);
  EXPECT_LT(d1->rotation(), 60);
  w.tap({d1->x + 20, d1->y + 20});
  EXPECT_EQ(w.chapter().draaiThing, nullptr) << "the release on the discs ends the turn";
  EXPECT_DOUBLE_EQ(std::fmod(d1->rotation(), 10), 0);

  struct Snap {
    double from, to;
  };
  for (const Snap& s : {Snap{4, 0}, Snap{5, 10}, Snap{-5, 0}, Snap{-6, -10}}) {
    d1->setRotation(s.from);
    w.tap({d1->x + 20, d1->y + 20});
    EXPECT_DOUBLE_EQ(d1->rotation(), s.to) << "from " << s.from;
  }
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "one disc upright is not enough";
  // Both upright: the solving release stays; the next one leads to the cupboard.
  d1->setRotation(2);
  d2->setRotation(-3);
  w.tap({d2->x + 20, d2->y + 20});
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.state(14, 1), 2);
  w.ticks(20);
  EXPECT_EQ(w.pos(), 22);
  w.click(1, "schijf2");
  w.ticks(20);
  EXPECT_EQ(w.pos(), 14);
}

rt::Clip* pad(World& w, int c, int r) { return w.clip(1, "blad_" + std::to_string(c) + "_" + std::to_string(r)); }

// A frog jumps one or two cells onto an open pad, over water too; its own pad
// and pads out of reach take no jump; the pad it leaves sinks.
TEST(FrogJump, JumpsReachTwoCellsOverWaterAndOnlyHighlightedPads) {
  World w;
  w.open(21);
  rt::Clip* frog = w.clip(1, "kikker");
  ASSERT_NE(frog, nullptr);
  EXPECT_EQ(frog->var("posX").integer(), 5);
  EXPECT_EQ(frog->var("posY").integer(), 4);
  w.ticks(40);  // the pads spring up
  w.click(1, "blad_4_2");
  EXPECT_EQ(frog->var("posY").integer(), 4) << "out of reach";
  w.click(1, "blad_5_4");
  EXPECT_EQ(frog->var("posY").integer(), 4) << "its own pad";
  w.click(1, "blad_5_2");
  EXPECT_EQ(frog->var("posY").integer(), 2) << "two up, over the water";
  EXPECT_EQ(pad(w, 5, 4)->currentFrame(), 10);
  EXPECT_FALSE(frog->var("short").truthy());
  w.ticks(30);
  w.click(1, "blad_6_2");
  EXPECT_TRUE(frog->var("short").truthy());
  EXPECT_DOUBLE_EQ(frog->rotation(), 90);
}

// A board with pads left and none in reach is lost: the scene is entered
// again and the same board starts from its first position.
TEST(FrogJump, ALostBoardStartsAgainAndTheLastBoardsShowTheirGoal) {
  World w;
  w.open(21);
  w.setInfo(level_2::kBoardsRow, level_2::kBoardIndexSlot, 1);
  w.go(21);
  w.ticks(40);
  for (auto [c, r] : {std::pair{4, 2}, {4, 3}, {5, 3}, {5, 5}}) w.click(1, "blad_" + std::to_string(c) + "_" + std::to_string(r));
  EXPECT_EQ(w.chapter().lockTime, 59);
  w.ticks(50);
  EXPECT_EQ(w.info(level_2::kBoardsRow, level_2::kBoardIndexSlot), 1);
  EXPECT_EQ(pad(w, 4, 2)->currentFrame(), 1) << "a fresh board";
  EXPECT_EQ(w.clip(1, "kikker")->var("posX").integer(), 2);
  struct Goal {
    int index, c, r, frame;
  };
  for (const Goal& g : {Goal{3, 7, 4, 2}, Goal{4, 4, 1, 4}}) {
    w.setInfo(level_2::kBoardsRow, level_2::kBoardIndexSlot, g.index);
    w.go(21);
    EXPECT_EQ(pad(w, g.c, g.r)->currentFrame(), g.frame) << "board " << g.index;
  }
}

// The first pattern is left, left. A wrong note sets the count back to 0 and
// does not count as a first note: left, right, left has not won.
TEST(Woman, AWrongNoteStartsThePatternOver) {
  World w;
  w.open(28);
  w.hold(level_2::kFlute);
  w.click(1);
  for (const char* arm : {"armL", "armR", "armL"}) {
    w.click(1, arm);
    w.ticks(23);
  }
  w.ticks(30);
  EXPECT_EQ(w.info(level_2::kWomanRow, level_2::kWomanSlot), 0);
  w.click(1, "armL");
  w.ticks(30);
  EXPECT_EQ(w.info(level_2::kWomanRow, level_2::kWomanSlot), 2);
  EXPECT_EQ(w.clip(1, "kikker")->currentFrame(), 2);
}

// The pot's chain: a frog counts at any frame; four frogs and the fire boil it
// on any click, the head's too; otherwise the head asks for what is missing.
TEST(Pot, TheFirstMatchingBranchRunsAndTheHeadAsksForWhatIsMissing) {
  struct Case {
    int frogs, frame, picture;
  };
  for (const Case& c : {Case{0, 1, 31}, Case{3, 2, 34}, Case{2, 4, 33}, Case{4, 1, 41}, Case{4, 2, 42}}) {
    World w;
    w.setState2(42, 1, c.frame);
    w.open(42);
    w.setInfo(level_2::kPotRow, level_2::kPotSlot, c.frogs);
    w.click(1, "hoofd");
    EXPECT_EQ(w.bubblePicture(), c.picture) << c.frogs << " frogs at frame " << c.frame;
  }
  World w;
  w.setState2(42, 1, 5);
  w.open(42);
  w.hold(level_2::kFrog3);
  w.click(1);
  EXPECT_EQ(w.info(level_2::kPotRow, level_2::kPotSlot), 1) << "a frog goes in after the soup too";
  EXPECT_FALSE(w.has(level_2::kFrog3));
  w.setInfo(level_2::kPotRow, level_2::kPotSlot, 4);
  w.setState2(42, 1, 3);
  w.go(42);
  w.click(1, "hoofd");
  EXPECT_EQ(w.item(1)->currentFrame(), 4) << "the head's click boils it";
  EXPECT_EQ(w.state(9, 2), 4);
  EXPECT_EQ(w.bubblePicture(), 0);
  w.hold(level_2::kBowl);
  w.click(1, "hoofd");
  EXPECT_EQ(w.item(1)->currentFrame(), 5);
  EXPECT_TRUE(w.has(level_2::kSoup));
}

// A wrong second tile brings every tile back at once: the first tile's fade is
// cancelled, so it does not end invisible on its symbol. A finished pair is
// done on its click, so the next tile starts a new pair even while both fade.
TEST(Pairs, TheResetStopsTheFadesAndAPairEndsOnItsClick) {
  World w;
  w.open(24);
  rt::Clip* d1 = w.clip(1, "d1");
  const double y1 = d1->y;
  w.click(1, "d1");
  w.ticks(6);
  w.click(1, "d3");
  w.ticks(40);
  EXPECT_EQ(d1->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(d1->alpha, 1);
  EXPECT_DOUBLE_EQ(d1->y, y1);
  w.click(1, "d1");
  w.ticks(6);
  w.click(1, "d2");
  w.ticks(6);
  w.click(1, "d3");
  w.ticks(6);
  w.click(1, "d4");
  w.ticks(30);
  for (const char* t : {"d1", "d2", "d3", "d4"}) EXPECT_EQ(w.clip(1, t)->currentFrame(), 10) << t;
  for (int i = 5; i <= 12; ++i) {
    w.click(1, "d" + std::to_string(i));
    w.ticks(6);
  }
  w.ticks(60);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.state(24, 1), 2);
}

// Without the belt the frog falls through and the man is back at 1 with his
// face left open, so any click replays the swallow; with the belt the frog is
// caught and frame 11 is recorded for both views.
TEST(MouthMan, TheFrogFallsThroughWithoutTheBeltAndIsCaughtWithIt) {
  World w;
  w.open(27);
  w.click(1, "gezicht");
  w.ticks(130);
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  EXPECT_EQ(w.clip(1, "gezicht")->currentFrame(), 2);
  EXPECT_EQ(w.state(27, 1), 1) << "the fall is not recorded";
  w.click(1, "riem");
  EXPECT_EQ(w.clip(1, "gezicht")->currentFrame(), 3) << "a click anywhere swallows again";
  w.ticks(130);
  w.hold(level_2::kBelt);
  w.click(1, "riem");
  EXPECT_EQ(w.info(level_2::kBeltRow, level_2::kBeltSlot), 1);
  EXPECT_FALSE(w.has(level_2::kBelt));
  w.click(1, "gezicht");
  w.ticks(130);
  EXPECT_EQ(w.item(1)->currentFrame(), 11);
  EXPECT_EQ(w.state(2, 1), 11);
  // Shown the flute on the next visit: achievement 7 and his line once; the flute stays.
  w.go(2);
  w.go(27);
  w.hold(level_2::kFlute);
  w.click(1);
  EXPECT_TRUE(w.won(7));
  EXPECT_EQ(w.words(), "I only play guitar.");
  EXPECT_TRUE(w.has(level_2::kFlute));
  w.go(2);
  w.go(27);
  w.hold(level_2::kBelt);  // another item selected: his face speaks the other line
  w.click(1, "gezicht");
  EXPECT_EQ(w.words(), "You took my favorite plague.");
}

// The bowl comes back exactly once after the soup, by the timer or by a click
// at frame 4 after a leave.
TEST(Swallower, TheBowlIsGivenOnce) {
  for (bool leave : {false, true}) {
    World w;
    w.setState2(29, 1, 3);
    w.open(29);
    w.hold(level_2::kSoup);
    w.click(1);
    EXPECT_EQ(w.state(4, 2), 4);
    if (leave) {
      w.go(4);
      w.go(29);
      EXPECT_EQ(w.item(1)->currentFrame(), 4);
      w.click(1);
    }
    w.ticks(90);
    w.click(1);
    w.ticks(40);
    EXPECT_EQ(w.count(level_2::kBowl), 1) << (leave ? "after a leave" : "by the timer");
    EXPECT_EQ(w.item(1)->currentFrame(), 5);
  }
}

// A continuation of the swallowing carries the selection of the click that
// started it; it pours only while the soup is selected now, so another item
// selected since is not used up and no bowl comes for soup that stays.
TEST(Swallower, ALateContinuationUsesNothingButTheSoupSelectedNow) {
  World w;
  w.open(29);
  w.manager().setInventory(level_2::kFrog1, true);
  w.hold(level_2::kSoup);
  w.click(1);   // frame 2
  w.click(1);   // the head starts: 2 s, 1 s, then 1 s to the next step
  w.ticks(95);
  ASSERT_EQ(w.clip(1, "hoofd")->currentFrame(), 4);
  w.click(1);   // a click at head 4 runs that step now; the pending one still follows
  w.ticks(26);
  ASSERT_EQ(w.item(1)->currentFrame(), 3) << "the first continuation swallowed the key";
  w.hold(level_2::kFrog1);
  w.ticks(20);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  EXPECT_TRUE(w.has(level_2::kFrog1));
  EXPECT_TRUE(w.has(level_2::kSoup));
  EXPECT_FALSE(w.has(level_2::kBowl));
}


// The key cup shows the key with achievement 6, then gives it. The final chest
// says "locked" on every click without the key; its cube opens the memory
// and gives the black cube only once the memory has closed (frame 5).
TEST(FinalChest, LockedWithoutTheKeyAndTheBlackCubeOnlyAfterTheMemory) {
  World w;
  w.open(25);
  w.click(1);
  EXPECT_TRUE(w.won(6));
  EXPECT_EQ(w.state(25, 1), 2);
  w.ticks(40);
  w.click(1);
  EXPECT_TRUE(w.has(level_2::kKey));
  w.go(9);
  for (int i = 0; i < 2; ++i) {
    w.click(5);
    EXPECT_EQ(w.words(), "locked");
    EXPECT_EQ(w.item(5)->currentFrame(), 1);
    w.ticks(10);
  }
  w.hold(level_2::kKey);
  w.click(5);
  EXPECT_EQ(w.item(5)->currentFrame(), 2);
  EXPECT_FALSE(w.has(level_2::kKey));
  w.click(5);
  w.ticks(70);
  w.click(5, "cube");
  EXPECT_EQ(w.item(5)->currentFrame(), 4) << "the memory opens";
  w.ticks(30);
  w.click(5, "cube");
  EXPECT_FALSE(w.has(45)) << "no black cube while the memory is open";
  w.go(3);
  w.setState2(9, 5, 5);  // the memory closed
  w.go(9);
  w.click(5, "cube");
  EXPECT_TRUE(w.has(45));
  EXPECT_EQ(w.state(9, 5), 6);
}

// Unlocked by the discs, the cupboard needs one click to open and one more to
// give the flute; the well's view follows both. The woman speaks when her
// head is clicked at frame 1, but not once the flute has started her puzzle.
TEST(Cupboard, OpensThenGivesTheFluteThatStartsTheWomansPuzzle) {
  World w;
  w.open(14);
  w.click(1);
  w.ticks(30);
  EXPECT_EQ(w.pos(), 22) << "locked: to the discs";
  w.setState2(14, 1, 2);
  w.go(14);
  w.click(1);
  EXPECT_EQ(w.state(16, 14), 3);
  EXPECT_FALSE(w.has(level_2::kFlute));
  w.click(1);
  EXPECT_TRUE(w.has(level_2::kFlute));
  EXPECT_EQ(w.state(14, 1), 4);
  EXPECT_EQ(w.state(16, 14), 4);
  w.click(1);
  EXPECT_EQ(w.count(level_2::kFlute), 1);
  w.go(28);
  w.click(1, "hoofd");
  EXPECT_EQ(w.words(), "Good to feel your presence again, brother.");
  w.ticks(250);
  w.hold(level_2::kFlute);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.state(5, 28), 2);
  EXPECT_FALSE(w.has(level_2::kFlute));
  w.go(5);
  w.go(28);
  w.ticks(250);
  w.click(1, "hoofd");
  EXPECT_EQ(w.words(), "") << "no line while she plays";
}

// The frog taken, she shows frame 4 and both views record 5; her eyes lead to
// the eye only from the next entry. The eye wins achievement 9 and stays open.
TEST(Woman, HerEyesLeadToTheEyeFromTheEntryAfterTheFrog) {
  World w;
  w.setState2(28, 1, 3);
  w.setState2(5, 28, 3);
  w.open(28);
  w.setInfo(level_2::kWomanRow, level_2::kWomanSlot, 6);
  w.go(28);
  w.click(1, "kikker");
  EXPECT_TRUE(w.has(level_2::kFrog5));
  EXPECT_TRUE(w.won(5)) << "the first frog";
  EXPECT_EQ(w.item(1)->currentFrame(), 4);
  EXPECT_EQ(w.state(28, 1), 5);
  EXPECT_EQ(w.state(5, 28), 5);
  w.click(1, "hoofd.ogen");
  w.ticks(20);
  EXPECT_EQ(w.pos(), 28);
  w.go(5);
  w.go(28);
  w.click(1, "hoofd.ogen");
  w.ticks(20);
  EXPECT_EQ(w.pos(), 31);
  w.click(1);
  EXPECT_TRUE(w.won(9));
  EXPECT_EQ(w.state(31, 1), 2);
}

// The fifth board won gives frog 1 and records frame 2 for the pond and the
// board; the board keeps its pads until the scene is left, and the next entry
// builds none.
TEST(FrogJump, TheFifthBoardGivesTheFrogAndIsNotBuiltAgain) {
  World w;
  w.open(21);
  w.setInfo(level_2::kBoardsRow, level_2::kBoardIndexSlot, 4);
  w.go(21);
  w.ticks(40);
  for (auto [c, r] : {std::pair{5, 4}, {4, 4}, {4, 3}, {4, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 4}, {3, 2}, {5, 2}}) {
    w.click(1, "blad_" + std::to_string(c) + "_" + std::to_string(r));
    w.ticks(25);
  }
  EXPECT_GT(w.chapter().lockTime, 0);
  EXPECT_FALSE(w.has(level_2::kFrog1)) << "the win follows 1 s later";
  w.ticks(40);
  EXPECT_TRUE(w.has(level_2::kFrog1));
  EXPECT_EQ(w.state(2, 5), 2);
  EXPECT_EQ(w.state(21, 1), 2);
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  w.go(2);
  w.go(21);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.clip(1, "kikker"), nullptr);
  EXPECT_EQ(w.count(level_2::kFrog1), 1);
}

// Once the frog is taken, the water's third click of a visit brings up the
// figure and the fourth, once in the game, the father with achievement 8.
TEST(Pairs, TheFatherShowsOnTheFourthClickOncePerGame) {
  World w;
  w.setState2(24, 1, 3);
  w.open(24);
  rt::Clip* man = w.clip(1, "man");
  ASSERT_NE(man, nullptr);
  const double alpha = man->alpha;
  w.click(1);
  w.click(1);
  w.ticks(70);
  EXPECT_DOUBLE_EQ(man->alpha, alpha) << "two clicks show nothing";
  w.click(1);
  w.ticks(70);
  EXPECT_DOUBLE_EQ(man->alpha, 0.8);
  EXPECT_FALSE(w.won(8));
  w.click(1);
  EXPECT_TRUE(w.won(8));
  EXPECT_EQ(w.info(level_2::kReflectionRow, level_2::kReflectionSlot), 1);
  w.go(5);
  w.go(24);
  rt::Clip* vader = w.clip(1, "man.vader");
  const double shown = vader->alpha;
  for (int i = 0; i < 4; ++i) {
    w.click(1);
    w.ticks(70);
  }
  EXPECT_DOUBLE_EQ(w.clip(1, "man")->alpha, 0.8) << "the figure again";
  EXPECT_DOUBLE_EQ(vader->alpha, shown) << "the father not again";
}

}  // namespace
