// The intro card, the background and season clips, and the shared puzzle
// widgets: combination wheels, blinking eyes and the moving jaw.
#include <algorithm>
#include <climits>
#include <cmath>

#include "ending_fixture.h"

using namespace endingtest;

namespace {

// Enters a scene and stops at the tick of its entry.
void enter(World& w, int pos) {
  // Goes on tick by tick so that times measured afterwards count from the entry itself. After 30
  // ticks it gives up without a failure; the caller's own expectations then have to catch a scene
  // that never came.
  w.manager().moveRoom(pos);
  for (int i = 0; i < 30 && w.manager().currentPos != pos; ++i) w.ticks(1);
}

// Takes the first text field among the direct children; deeper ones are not searched. A null
// holder, one that cannot have children and one without a text all give "", so an empty result
// does not prove that the holder exists.
std::string textOf(rt::DisplayObject* holder) {
  auto* c = holder ? holder->asContainer() : nullptr;
  if (!c) return "";
  for (const rt::DisplayPtr& k : c->children())
    if (auto* t = dynamic_cast<rt::TextField*>(k.get())) return t->text();
  return "";
}

}  // namespace

// --- Intro card ---

TEST(IntroCard, FirstIslandMapPresentsTheChapter) {
  World w;
  amb::Manager& m = w.open(1, 15);
  // Opening at 15 first lets the test catch the very tick of the entry to scene 1, on which the
  // timings below depend.
  enter(w, 1);
  rt::Clip* card = w.item(1);
  rt::Clip* island = w.item(2);
  EXPECT_EQ(card->currentFrame(), 10);
  // The mark in the record is already set at the entry, before the voice or the texts have
  // started.
  EXPECT_EQ(m.worldInfoArray.get(1).num(44), 1);
  // The island waits far below the stage and keeps its real height in posY; three seconds after
  // the entry it is put back there.
  EXPECT_EQ(island->y, 3000);
  EXPECT_EQ(island->var("posY").num(), 340);
  EXPECT_EQ(w.plays("levelIntro1"), 1);
  EXPECT_EQ(w.plays("levelIntro2"), 0);
  rt::DisplayObject* t1 = kid(card, "tekstVlak1");
  rt::DisplayObject* t2 = kid(card, "tekstVlak2");
  EXPECT_EQ(textOf(t1), "The First Plague");
  EXPECT_EQ(textOf(t2), "Water turns into Blood");
  // Both texts start transparent and end 100 units higher and opaque, so their starting heights
  // are kept for comparison.
  const double y1 = t1->y, y2 = t2->y;
  EXPECT_EQ(t1->alpha, 0);
  EXPECT_EQ(t2->alpha, 0);
  w.seconds(0.5);
  EXPECT_EQ(w.plays("voice_chapter1"), 0);
  // 0.7 s after the entry: the voice starts between 0.5 and 0.7 s.
  w.seconds(0.2);
  EXPECT_EQ(w.plays("voice_chapter1"), 1);
  EXPECT_NEAR(w.last("voice_chapter1")->volume, 0.5 * 0.8, 1e-9);
  w.seconds(0.3);  // 1 s: the heading starts
  EXPECT_EQ(t1->alpha, 0);
  w.seconds(0.5);
  EXPECT_GT(t1->alpha, 0);
  EXPECT_LT(t1->y, y1);
  w.seconds(0.55);  // 2.05 s
  EXPECT_EQ(t1->alpha, 1);
  EXPECT_DOUBLE_EQ(t1->y, y1 - 100);
  EXPECT_EQ(t2->alpha, 0);
  // The second text starts after 2.05 s and is under way by now, while the island returns only
  // between 2.95 and 3.05 s.
  w.seconds(0.9);  // 2.95 s: the island is still away
  EXPECT_EQ(island->y, 3000);
  EXPECT_GT(t2->alpha, 0);
  w.seconds(0.1);
  EXPECT_EQ(island->y, 340);
  w.seconds(0.5);  // 3.55 s
  EXPECT_EQ(t2->alpha, 1);
  EXPECT_DOUBLE_EQ(t2->y, y2 - 100);
  // Later visits: the card at frame 10 without texts, voice or sound.
  w.go(2);
  w.go(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 10);
  EXPECT_EQ(textOf(kid(w.item(1), "tekstVlak1")), "");
  EXPECT_EQ(w.item(2)->y, 340);
  w.seconds(1);
  EXPECT_EQ(w.plays("levelIntro1"), 1);
  EXPECT_EQ(w.plays("voice_chapter1"), 1);
}

TEST(IntroCard, TheTextsSitInsideTheirPlaceholdersOnTheShippedCard) {
  World w;
  w.open(1, 15);
  enter(w, 1);
  for (const char* holder : {"tekstVlak1", "tekstVlak2"}) {
    auto* c = kid(w.item(1), holder)->asContainer();
    rt::DisplayObject* vlak = c->getChildByName("vlak1");
    const rt::TextField* text = nullptr;
    for (const rt::DisplayPtr& k : c->children())
      if (auto* t = dynamic_cast<rt::TextField*>(k.get())) text = t;
    ASSERT_NE(text, nullptr) << holder;
    // Measured in the parent's coordinates, the same ones the text's x and y are in, so the two
    // can be compared directly.
    const rt::Rect box = vlak->boundsIn(vlak->parent());
    // The field is wider than its words, so the left edge of the words has to be worked out: a
    // field of 300 holding 200 units of text starts them 50 further in.
    const double left = text->x + (text->boxWidth() - text->textWidth()) / 2;  // centred
    EXPECT_GE(left, box.x) << holder;
    EXPECT_LE(left + text->textWidth(), box.x + box.width) << holder;
    EXPECT_GE(text->y, box.y) << holder;
    EXPECT_LE(text->y + text->textHeight(), box.y + box.height) << holder;
  }
}

TEST(IntroCard, EvenChaptersPlayTheSecondIntroSound) {
  World w;
  w.open(4, 1);
  EXPECT_EQ(w.plays("levelIntro2"), 1);
  EXPECT_EQ(w.plays("levelIntro1"), 0);
  EXPECT_EQ(textOf(kid(w.item(1), "tekstVlak1")), "The Fourth Plague");
  EXPECT_EQ(textOf(kid(w.item(1), "tekstVlak2")), "Flies");
}

TEST(IntroCard, TestingModeLeavesTheIslandInPlace) {
  World w(true);
  // Testing mode changes only the island's waiting place here: the sound and the voice still come
  // at their usual times.
  w.open(2, 15);
  enter(w, 1);
  EXPECT_EQ(w.item(2)->y, 340);
  EXPECT_EQ(w.plays("levelIntro2"), 1);
  w.seconds(0.7);
  EXPECT_EQ(w.plays("voice_chapter2"), 1);
}

TEST(IntroCard, LeavingWithinThreeSecondsDropsTheDelayedSteps) {
  World w;
  w.open(3, 15);
  enter(w, 1);
  // Holds the island clip of the first visit, so it can still be examined once its scene is gone.
  std::shared_ptr<rt::Clip> old = std::static_pointer_cast<rt::Clip>(w.item(2)->self());
  w.seconds(0.3);
  w.go(2);
  // Runs well past the times of both the voice and the island's return. The old clip still at 3000
  // shows that its return was dropped with the scene.
  w.seconds(4);
  EXPECT_EQ(old->y, 3000);
  EXPECT_EQ(w.plays("voice_chapter3"), 0);
  w.go(1);
  EXPECT_EQ(w.item(2)->y, 340);
}

TEST(IntroCard, ClicksOnTheCardDoNothing) {
  World w;
  amb::Manager& m = w.open(1, 1);
  // Past the last step of the presentation, so only the click could change anything.
  w.seconds(4);
  w.clickOn(kid(w.item(1), "tekstVlak1"));
  w.ticks(10);
  EXPECT_EQ(m.currentPos, 1);
}

// --- Background and season clips ---

TEST(Background, IslandMapPartsFollowEachChaptersProgress) {
  struct Case {
    int chapter;
    const char* part;
    int pos, index;  // the state read: worldInfo (negative pos) or item state
    double value;
    bool visible;
  };
  // Where a part has two cases, they show it in both states. "schots" turns visible between 4 and
  // 5, "bandje" hides between 9 and 10, and "planken" between 5 and 6. Chapter 6 is tried only at
  // 0 and 3, so its exact switching value is not pinned down here.
  const Case cases[] = {
      {1, "opening", -25, 2, 1, false}, {1, "opening", -25, 2, 2, true},
      {6, "opening", -25, 2, 0, false}, {6, "opening", -25, 2, 3, true},
      {7, "schots", 33, 1, 4, false},   {7, "schots", 33, 1, 5, true},
      {7, "schaatser", 33, 1, 1, true}, {7, "schaatser", 33, 1, 2, false},
      {8, "bandje", 2, 29, 9, true},    {8, "bandje", 2, 29, 10, false},
      {8, "planken", 38, 1, 5, true},   {8, "planken", 38, 1, 6, false},
      {3, "opening", -25, 2, 0, true},  // chapters without a rule leave the parts alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " of chapter " + std::to_string(c.chapter) + " at " +
                 std::to_string(c.value));
    World w;
    // The shipped background draws each part on its own chapters' frames only; an
    // art pack may draw one on every frame, as here for chapter 3.
    if (c.chapter == 3)
      w.loadManifest(R"({"symbols": {"achtergrondMC": {"kind": "clip", "frames": 10, "timeline": [
          {"child": "opening", "symbol": "achtergrond_opening"}]}}})",
                     "background.json");
    // The states have to be in the record before the screen opens, because the background is set
    // up as its scene is entered.
    const auto ch = static_cast<std::size_t>(c.chapter);
    // A negative position stands for the world info row of the same number, so -25 means row 25.
    // The sign must go before the cast, since a negative number cast to size_t becomes a huge
    // index.
    if (c.pos < 0)
      w.main->extraArray.get(ch).listAt(static_cast<std::size_t>(-c.pos)).set(static_cast<std::size_t>(c.index),
                                                                              c.value);
    else
      w.main->levelsArray.get(ch).listAt(static_cast<std::size_t>(c.pos)).set(static_cast<std::size_t>(c.index),
                                                                              c.value);
    w.open(c.chapter, 1);
    EXPECT_EQ(w.item(49)->currentFrame(), c.chapter);
    EXPECT_EQ(kid(w.item(49), c.part)->visible, c.visible);
  }
}

TEST(Background, ChapterTensManShowsTheFrameOfItemElevenAtScene2) {
  World w;
  w.main->levelsArray.get(10).listAt(2).set(11, 7);
  w.open(10, 1);
  EXPECT_EQ(kidClip(w.item(49), "man")->currentFrame(), 7);
}

TEST(Background, ShowsTheChaptersFrameAndSeasonFramesByChapter) {
  World w;
  w.open(1, 17);
  amb::ObjectsClass& o = w.objects();
  // Indexed by chapter, with entry 0 as filler. A 0 means the chapter has no season frame and its
  // clip is left alone.
  const int seasons[] = {0, 0, 5, 0, 0, 10, 7, 6, 5, 8, 8};
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    // An objects class for chapter n on the same world, so ten chapters can be tried without
    // opening ten screens.
    amb::ObjectsClass other(*w.main, w.manager(), n);
    rt::ClipPtr bg = w.rt->library().createClip("achtergrondMC");
    other.makeAchtergrond(bg.get());
    EXPECT_EQ(bg->currentFrame(), n);
    rt::ClipPtr season = w.rt->library().createClip("seizoenMC");
    // Frame 4 is not in the table above, so a clip still on it was left untouched and not set to a
    // frame that happens to match.
    season->gotoAndStop(4);
    other.makeSeizoen(season.get());
    EXPECT_EQ(season->currentFrame(), seasons[n] ? seasons[n] : 4);
    EXPECT_EQ(amb::ObjectsClass::seasonFrame(n), seasons[n]);
  }
  (void)o;
}

TEST(Background, PositionsOfEachChapter) {
  EXPECT_EQ(amb::ObjectsClass::backgroundPositions(1), (std::vector<int>{2, 13}));
  EXPECT_EQ(amb::ObjectsClass::backgroundPositions(7), (std::vector<int>{2, 11, 13, 16, 17, 32, 33, 44, 49}));
  EXPECT_EQ(amb::ObjectsClass::backgroundPositions(10),
            (std::vector<int>{2, 11, 13, 16, 17, 61, 81, 82, 86, 87}));
  World w;
  w.open(9, 16);
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
}

// --- Combination lock ---

namespace {

// The smallest clips with the child names the code looks up. One symbol is 70 units high, so the
// inner strip's 1400 units hold the ten symbols twice. The wheels stand 70 apart and are 60 wide,
// so a press at a wheel's centre hits just that one. fxFace has its eyes directly below it, while
// fxHead has them one level deeper, inside "hoofd".
const char* kLockManifest = R"({"symbols": {
  "fxStripInner": {"kind": "clip", "timeline": [{"shapes": [{"rect": [-20, -20, 40, 1400], "fill": "#404040"}]}]},
  "fxStrip": {"kind": "clip", "timeline": [{"child": "binnen", "symbol": "fxStripInner"}]},
  "fxWheel": {"kind": "clip", "timeline": [{"shapes": [{"rect": [-30, -35, 60, 70], "fill": "#505050"}]},
                                           {"child": "lijst", "symbol": "fxStrip"}]},
  "fxLock": {"kind": "clip", "timeline": [
      {"child": "cijfer0", "symbol": "fxWheel", "x": -105},
      {"child": "cijfer1", "symbol": "fxWheel", "x": -35},
      {"child": "cijfer2", "symbol": "fxWheel", "x": 35},
      {"child": "cijfer3", "symbol": "fxWheel", "x": 105}]},
  "fxFace": {"kind": "clip", "timeline": [{"child": "ogen", "symbol": "fxEyes"}, {"child": "kaak", "symbol": "fxEyes", "y": 40}]},
  "fxHead": {"kind": "clip", "timeline": [{"child": "hoofd", "symbol": "fxFace"}]},
  "fxEyes": {"kind": "clip", "frames": 3, "timeline": [{"shapes": [{"rect": [-10, -4, 20, 8], "fill": "#808080"}]}],
             "scripts": {"1": "stop"}}
}})";

// Puts a lock made from the manifest into an open scene and calls makeSlot and clickSlot directly,
// without the chapter's own input handling. The tests of the eyes and the jaw use only the world
// and the manifest; they open their own scene and never call build.
class Lock : public ::testing::Test {
protected:
  World w;
  amb::Manager* m = nullptr;
  rt::ClipPtr lock;
  int pos = 46;

  void SetUp() override {
    // A failure here is fatal, so the test body does not run with the symbols missing.
    if (auto err = w.rt->library().loadManifestText(kLockManifest, "lock.json")) FAIL() << err->message;
  }
  // The scene is opened first because the lock is added to it and makeSlot reads the stored wheels
  // of that scene. Codes left out stay empty. pos is kept for row(), so a test that skips build
  // must not rely on row().
  void build(int chapter, int at, std::vector<int> code1, std::vector<int> code2 = {},
             std::vector<int> code3 = {}, std::vector<int> code4 = {}) {
    pos = at;
    m = &w.open(chapter, at);
    lock = w.rt->library().createClip("fxLock");
    lock->x = 300;
    lock->y = 240;
    m->wereld->addChild(lock);
    w.objects().makeSlot(lock.get(), 10, code1, code2, code3, code4);
  }
  rt::DisplayObject* strip(int t) { return kid(kid(lock.get(), "cijfer" + std::to_string(t)), "lijst"); }
  // The stored row of the lock's scene. Entry 0 holds the list of wheel values once there is one,
  // and entries 91 to 94 are the flags of codes 1 to 4. Setting a value through the result changes
  // the record.
  rt::Value row() { return m->worldInfoArray.get(static_cast<std::size_t>(pos)); }
  // A drag of wheel t: the press over the wheel, the strip left at
  // `stripY`, the release with the pointer moved by `pointerDy`.
  void turn(int t, double stripY, double pointerDy) {
    // The strip is placed by hand so that the snap starts from an exact offset; the pointer's
    // movement only tells the release which way the drag went.
    rt::Point at = kid(lock.get(), "cijfer" + std::to_string(t))->localToGlobal({0, 0});
    w.rt->stage().pointerMove(at.x, at.y);
    w.objects().clickSlot(lock.get(), -1, false);
    // A failed assertion here leaves only this helper, not the test that called it, so the later
    // expectations still run and may fail as a consequence.
    ASSERT_EQ(m->dragThing.get(), strip(t));
    strip(t)->y = stripY;
    w.rt->stage().pointerMove(at.x, at.y + pointerDy);
    w.objects().clickSlot(lock.get(), -1, true);
    EXPECT_EQ(m->dragThing, nullptr);
    // The lock refuses presses while a wheel snaps, so a following turn would not get its strip
    // without this wait.
    w.ticks(7);  // the snap
  }
  int shown(int t) { return lock->var("checkArray").integer(static_cast<std::size_t>(t)); }
};

}  // namespace

TEST_F(Lock, FirstEntryShowsSymbolZero) {
  build(5, 46, {6, 3, 7, 9});
  for (int t = 0; t < 4; ++t) EXPECT_EQ(strip(t)->y, 0);
  EXPECT_EQ(lock->var("array").size(), 14u);
  // Showing the lock stores nothing; the list appears in the record only when a wheel is released.
  EXPECT_FALSE(row().get(0).isList());
}

TEST_F(Lock, ReleasesSnapToWholeSymbols) {
  build(5, 46, {6, 3, 7, 9});
  struct Case {
    double stripSteps, pointerDy;
    int value, symbol;
  };
  // From value 0 each time (a fresh wheel per case).
  const Case cases[] = {{3.4, 200, 3, 7}, {0.3, 10, 1, 9}, {-0.3, -10, -1, 1}, {0, 0, 0, 0}};
  int t = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(t);
    // 3.4 steps put the strip at 238, which snaps to 3 and so to 210. The shown symbol is minus
    // the value modulo ten, hence 7. A strip at 21 would round back to 0, but the pointer moved
    // down, so the wheel still goes on by one: value 1, symbol 9. Without any movement it stays.
    turn(t, 70 * c.stripSteps, c.pointerDy);
    EXPECT_EQ(lock->var("array").integer(static_cast<std::size_t>(t)), c.value);
    EXPECT_DOUBLE_EQ(strip(t)->y, 70.0 * c.value);
    EXPECT_EQ(row().get(0).integer(static_cast<std::size_t>(t)), c.value);
    EXPECT_EQ(shown(t), c.symbol);
    ++t;
  }
}

TEST_F(Lock, ValuesGrowPastTheSymbolCountAndStillShowTheRightSymbol) {
  build(5, 46, {6, 3, 7, 9});
  // The value is kept as -13 and not wrapped into 0 to 9; only the shown symbol is reduced, 13
  // modulo 10 = 3.
  turn(0, -70 * 13, -400);
  EXPECT_EQ(lock->var("array").integer(0), -13);
  EXPECT_EQ(shown(0), 3);
  // The restored strip's inner copy keeps the symbols in view.
  w.go(2);
  w.go(46);
  // The fixture's lock was added by hand and is not part of the scene, so the new visit needs a
  // new one. makeSlot then restores it from the stored values.
  lock = w.rt->library().createClip("fxLock");
  m->wereld->addChild(lock);
  w.objects().makeSlot(lock.get(), 10, {6, 3, 7, 9});
  EXPECT_DOUBLE_EQ(strip(0)->y, -910);
  // -910 / 700 is -1.3, rounded up to -1, so the inner copy moves 700 down. Together the two
  // offsets make -210, which is symbol 3, and the strip never runs out however far the value has
  // grown.
  EXPECT_DOUBLE_EQ(kid(strip(0), "binnen")->y, -std::ceil(-910.0 / 700) * 700);
}

TEST_F(Lock, TheCodeSetsItsFlagOnce) {
  build(5, 46, {6, 3, 7, 9});
  // Symbol s at value -s.
  turn(0, -70 * 6, -100);
  turn(1, -70 * 3, -100);
  turn(2, -70 * 7, -100);
  // Three wheels of four are right, which must not set the flag yet.
  EXPECT_EQ(row().num(91), 0);
  turn(3, -70 * 9, -100);
  EXPECT_EQ(row().num(91), 1);
  // The chapter has opened the lock: the lock never overwrites 2.
  row().set(91, 2);
  // The wheel is released where it already stands, so the check runs again with the code still
  // matching.
  turn(3, -70 * 9, 0);
  EXPECT_EQ(row().num(91), 2);
}

TEST_F(Lock, UpToFourCodesWithZeroAsAnySymbol) {
  // Each code sets its own flag, 91 to 94 in the order given. A code may be shorter than the four
  // wheels, and the wheels it leaves out do not count. After the first turn the wheels show 3, 0,
  // 0, 0, which fits only the third code.
  build(6, 23, {1, 1}, {0, 2}, {3, 0, 0, 0}, {9, 9, 9, 9});
  turn(0, -70 * 3, -100);
  EXPECT_EQ(row().num(93), 1);  // 3 first, the rest any
  EXPECT_EQ(row().num(91), 0);
  turn(1, -70 * 2, -100);
  EXPECT_EQ(row().num(92), 1);  // any, then 2
  EXPECT_EQ(row().num(94), 0);
  // The number of wheels that differ from the fourth code: 3, 2, 0, 0 against four nines gives 4.
  EXPECT_EQ(lock->var("wrong4").integer(), 4);
}

TEST_F(Lock, NoPressIsTakenWhileAWheelSnaps) {
  build(5, 46, {6, 3, 7, 9});
  rt::Point at = kid(lock.get(), "cijfer1")->localToGlobal({0, 0});
  w.rt->stage().pointerMove(at.x, at.y);
  w.objects().clickSlot(lock.get(), -1, false);
  strip(1)->y = 100;
  w.objects().clickSlot(lock.get(), -1, true);
  // "moving" exists on the lock from the release to the end of the snap. A press in that time is
  // ignored, so a strip is not dragged and snapped at once.
  EXPECT_TRUE(lock->hasVar("moving"));
  w.objects().clickSlot(lock.get(), -1, false);
  EXPECT_EQ(m->dragThing, nullptr);
  w.ticks(7);
  EXPECT_FALSE(lock->hasVar("moving"));
  w.objects().clickSlot(lock.get(), -1, false);
  EXPECT_NE(m->dragThing, nullptr);
}

TEST_F(Lock, ChapterSixsOtherLocksShowTheWheelsOfScene23) {
  // Stored before the scene opens, since makeSlot takes the wheels from the record: -6 puts the
  // strip at -6 * 70 = -420.
  w.main->extraArray.get(6).listAt(23).set(0, rt::Value{-6, -3, -7, -9});
  build(6, 30, {6, 3, 7, 9});
  EXPECT_DOUBLE_EQ(strip(0)->y, -420);
  EXPECT_DOUBLE_EQ(strip(3)->y, -630);
  // Their own list, once they have one, wins.
  row().set(0, rt::Value{-1, 0, 0, 0});
  // Calling makeSlot again reads the record afresh, and now the scene's own list is found before
  // that of scene 23.
  w.objects().makeSlot(lock.get(), 10, {6, 3, 7, 9});
  EXPECT_DOUBLE_EQ(strip(0)->y, -70);
}

TEST_F(Lock, OtherChaptersDoNotBorrowScene23) {
  w.main->extraArray.get(5).listAt(23).set(0, rt::Value{-6, -3, -7, -9});
  build(5, 46, {6, 3, 7, 9});
  EXPECT_DOUBLE_EQ(strip(0)->y, 0);
}

// Wheel values come from the saved record; one far outside the int range is
// read as the nearest int and must still show a symbol and turn without
// overflowing.
TEST_F(Lock, RecordValuesAtTheEndsOfTheIntRangeShowAndTurn) {
  w.main->extraArray.get(5).listAt(46).set(0, rt::Value{-1e12, 1e12, 0, 0});
  build(5, 46, {6, 3, 7, 9});
  ASSERT_EQ(lock->var("array").integer(0), INT_MIN);
  ASSERT_EQ(lock->var("array").integer(1), INT_MAX);
  // A press anywhere on the lock refreshes the shown symbols.
  w.rt->stage().pointerMove(0, 0);
  w.objects().clickSlot(lock.get(), -1, false);
  // The negated value does not fit an int, so the sign has to be changed in a wider type before
  // the remainder is taken.
  EXPECT_EQ(shown(0), 8);  // -INT_MIN = 2147483648, mod 10
  // -2147483647 leaves a remainder of -7, and adding ten gives 3; without that step the symbol
  // would be negative.
  EXPECT_EQ(shown(1), 3);  // -INT_MAX mod 10
  // One step further down from the top of the range stays at the top.
  turn(1, strip(1)->y, 100);
  EXPECT_EQ(lock->var("array").integer(1), INT_MAX);
  EXPECT_EQ(shown(1), 3);
  // A strip dragged beyond the top of the range snaps to the top.
  turn(1, strip(1)->y + 140, 100);
  EXPECT_EQ(lock->var("array").integer(1), INT_MAX);
  // The same at the lower end: two symbols past INT_MIN come back to INT_MIN.
  turn(0, strip(0)->y - 140, -100);
  EXPECT_EQ(lock->var("array").integer(0), INT_MIN);
}

TEST_F(Lock, TheDragFollowsThePointerVerticallyOnly) {
  build(5, 46, {6, 3, 7, 9});
  rt::Point at = kid(lock.get(), "cijfer2")->localToGlobal({0, 0});
  w.rt->stage().pointerMove(at.x, at.y);
  w.ticks(1);  // the pointer is on the stage
  w.objects().clickSlot(lock.get(), -1, false);
  // Set by hand because clickSlot is called directly and no pointer press reaches the manager.
  m->mouseDown = true;  // the button is held
  w.rt->stage().pointerMove(at.x + 80, at.y + 140);
  // The strip trails the pointer and closes the gap over many ticks, so it is compared with a
  // tolerance. Only the release brings it to exactly 140, which is two symbols.
  w.ticks(60);
  EXPECT_NEAR(strip(2)->y, 140, 0.5);
  EXPECT_EQ(strip(2)->x, 0);
  w.objects().clickSlot(lock.get(), -1, true);
  w.ticks(7);
  EXPECT_DOUBLE_EQ(strip(2)->y, 140);
  EXPECT_EQ(lock->var("array").integer(2), 2);
}

// --- Blinking eyes and the moving jaw ---

TEST_F(Lock, EyesBlinkUntilTheSceneIsLeft) {
  m = &w.open(1, 28);
  for (const char* symbol : {"fxFace", "fxHead"}) {
    SCOPED_TRACE(symbol);
    rt::ClipPtr face = w.rt->library().createClip(symbol);
    m->wereld->addChild(face);
    rt::Clip* eyes = kidClip(face.get(), "ogen");
    // Covers both layouts: the eyes directly in the clip, or inside its "hoofd".
    if (!eyes) eyes = kidClip(kid(face.get(), "hoofd"), "ogen");
    ASSERT_NE(eyes, nullptr);
    w.objects().makeOgen(face.get());
    // Blinking begins with closed eyes, frame 2, which open after about half a second.
    EXPECT_EQ(eyes->currentFrame(), 2);
    w.seconds(0.45);
    EXPECT_EQ(eyes->currentFrame(), 2);
    w.seconds(0.1);
    EXPECT_EQ(eyes->currentFrame(), 1);
    // Open for 2 to 7 s, then closed again.
    int open = 0;
    // The limit of eight seconds ends the loop if the eyes never close, so the test fails on its
    // bounds and does not hang.
    while (eyes->currentFrame() == 1 && open < 30 * 8) {
      w.ticks(1);
      ++open;
    }
    // Two seconds are 60 ticks and seven are 210, with one tick of leeway at either end.
    EXPECT_GE(open, 59);
    EXPECT_LE(open, 211);
    EXPECT_EQ(eyes->currentFrame(), 2);
  }
  rt::ClipPtr face = w.rt->library().createClip("fxFace");
  m->wereld->addChild(face);
  w.objects().makeOgen(face.get());
  // The local pointer keeps the face alive after its scene is left. Ten seconds are longer than
  // the longest open phase, so blinking that still went on would show as a change of frame.
  w.go(2);
  const int frame = kidClip(face.get(), "ogen")->currentFrame();
  w.seconds(10);
  EXPECT_EQ(kidClip(face.get(), "ogen")->currentFrame(), frame);
}

TEST_F(Lock, EyesAtAnotherFrameStop) {
  m = &w.open(1, 28);
  rt::ClipPtr face = w.rt->library().createClip("fxFace");
  m->wereld->addChild(face);
  // Blinking knows only frames 1 and 2. Eyes that something else has put on another frame must
  // keep it.
  kidClip(face.get(), "ogen")->gotoAndStop(3);
  w.objects().makeOgen(face.get());
  w.seconds(10);
  EXPECT_EQ(kidClip(face.get(), "ogen")->currentFrame(), 3);
}

TEST_F(Lock, TheJawDipsForAboutTheGivenTime) {
  m = &w.open(1, 28);
  rt::ClipPtr face = w.rt->library().createClip("fxFace");
  m->wereld->addChild(face);
  rt::DisplayObject* jaw = kid(face.get(), "kaak");
  const double y0 = jaw->y;
  w.objects().beweegMond(face.get(), 1, false, 3);
  double deepest = 0;
  int moving = 0;
  // Goes tick by tick, because the deepest point and the last moment of movement would be missed
  // by looking only at the end. The tiny margins allow for rounding.
  for (int t = 0; t < 30 * 3; ++t) {
    w.ticks(1);
    deepest = std::max(deepest, jaw->y - y0);
    ASSERT_GE(jaw->y, y0 - 1e-9);
    ASSERT_LE(jaw->y, y0 + 3 + 1e-9);
    if (w.rt->tweens().isTweening(jaw)) moving = t + 1;
  }
  EXPECT_GE(deepest, 1.5);
  EXPECT_GE(moving, 30);      // at least about the time given
  EXPECT_LE(moving, 2 * 30 + 8);  // at most about twice that
  // However many dips there were, the jaw ends exactly where it began, so repeated use does not
  // shift it.
  EXPECT_DOUBLE_EQ(jaw->y, y0);
  // A clip without a jaw: nothing.
  rt::ClipPtr eyes = w.rt->library().createClip("fxEyes");
  // No new tween may start for a clip without a "kaak" or for null, and neither may fail.
  const std::size_t running = w.rt->tweens().count();
  w.objects().beweegMond(eyes.get(), 1, false, 3);
  w.objects().beweegMond(nullptr, 1);
  EXPECT_EQ(w.rt->tweens().count(), running);
}

// --- The lock through the chapter screen's input ---

TEST(LockByPointer, AReleaseOnTheLockSnapsAndOneElsewhereLeavesTheStripWhereItIs) {
  World w;
  amb::Manager& m = w.open(5, 46);
  rt::Clip* lock = w.item(1);
  ASSERT_NE(lock, nullptr);
  // Looks the lock up anew at each call, because entering the scene again builds a new clip. The
  // plain pointer above must not be used after that.
  auto strip = [&](int t) { return kid(kid(w.item(1), "cijfer" + std::to_string(t)), "lijst"); };
  rt::Point at = kid(lock, "cijfer1")->localToGlobal({0, 0});
  // A drag of wheel 1 down by 100 units, released over the lock.
  w.rt->stage().pointerMove(at.x, at.y);
  w.ticks(1);
  w.rt->stage().pointerDown(at.x, at.y);
  ASSERT_EQ(m.dragThing.get(), strip(1));
  // Moves in small steps with ticks between them, since the strip follows the pointer gradually;
  // the extra ticks afterwards let it catch up.
  for (int i = 1; i <= 10; ++i) {
    w.rt->stage().pointerMove(at.x, at.y + 10 * i);
    w.ticks(2);
  }
  w.ticks(20);
  EXPECT_NEAR(strip(1)->y, 100, 1);
  // 100 / 700 rounds up to 1, so the inner copy sits 700 higher and fills the space the strip has
  // left above.
  EXPECT_DOUBLE_EQ(kid(strip(1), "binnen")->y, -700);
  w.rt->stage().pointerUp(at.x, at.y + 100);
  w.ticks(8);
  EXPECT_EQ(m.dragThing, nullptr);
  // 100 / 70 is about 1.43, so the strip snaps back to one symbol, 70, and the value 1 is stored.
  EXPECT_DOUBLE_EQ(strip(1)->y, 70);
  EXPECT_EQ(m.worldInfoArray.get(46).get(0).integer(1), 1);
  // Wheel 2 dragged up and released away from the lock: no snap, and the
  // stored wheels stay as they were.
  rt::Point at2 = kid(lock, "cijfer2")->localToGlobal({0, 0});
  w.rt->stage().pointerMove(at2.x, at2.y);
  w.ticks(1);
  w.rt->stage().pointerDown(at2.x, at2.y);
  // The pointer ends 200 to the left and 80 up, off the lock, so its release is not passed to the
  // lock.
  for (int i = 1; i <= 10; ++i) {
    w.rt->stage().pointerMove(at2.x - 20 * i, at2.y - 8 * i);
    w.ticks(2);
  }
  w.ticks(20);
  w.rt->stage().pointerUp(at2.x - 200, at2.y - 80);
  w.ticks(8);
  EXPECT_EQ(m.dragThing, nullptr);
  // From here the strip and the record disagree: the wheel shows the dropped place, while the
  // stored value is still 0 and is what the next entry restores.
  const double left = strip(2)->y;
  EXPECT_NEAR(left, -80, 1);
  w.ticks(30);
  EXPECT_DOUBLE_EQ(strip(2)->y, left) << "dropped where it was, not snapped";
  EXPECT_EQ(m.worldInfoArray.get(46).get(0).integer(2), 0);
  // The next entry shows the stored wheels.
  w.go(2);
  w.go(46);
  EXPECT_DOUBLE_EQ(strip(1)->y, 70);
  EXPECT_DOUBLE_EQ(strip(2)->y, 0);
}
