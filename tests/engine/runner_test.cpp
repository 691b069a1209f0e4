// The chapter runner: the scene entry and what the set-up sees, moves and
// their fade, the previous-scene map and the back targets, remembered scroll
// offsets, the saving cadence, chapter 10's rules, a missing chapter class
// and the teardown.

#include <filesystem>

#include <gtest/gtest.h>

#include "fixture.h"

using namespace enginetest;
using amb::Manager;
using amb::Sounds;

namespace {

rt::Value previousMap(EngineWorld& w, int chapter) {
  return w.main->progressArray.get(10).get(static_cast<std::size_t>(chapter));
}

}  // namespace

TEST(SceneEntry, FirstOpeningStartsAtTheIslandWhichRecordsItself) {
  EngineWorld w;
  Manager& m = w.open(1);
  EXPECT_EQ(m.currentPos, 1);
  EXPECT_EQ(w.main->progressArray.get(5).integer(1), 1);
  EXPECT_EQ(previousMap(w, 1).integer(1), 1);
  EXPECT_EQ(previousMap(w, 1).size(), 90u);
  EXPECT_EQ(w.main->progressArray.get(10).size(), 15u);
  // The first scene came up under the opaque layer, which has faded out.
  EXPECT_DOUBLE_EQ(m.blackLayer->alpha, 0);
  EXPECT_EQ(m.getChildAt(0), m.wereld.get());
  EXPECT_EQ(m.getChildAt(m.numChildren() - 1), m.blackLayer.get());
  EXPECT_FALSE(m.blackLayer->mouseEnabled);
  // The guide clip is gone, the item clips rest on their frames.
  EXPECT_EQ(m.wereld->getChildByName("lijn"), nullptr);
  EXPECT_FALSE(m.itemArray[2]->isPlaying());
}

// What createWereld sees, and what is recorded only after it.
TEST(SceneEntry, TheSetUpSeesTheSceneReadyButNotYetShown) {
  EngineWorld w;
  w.main->extraArray.get(1).listAt(1).set(1, 0.5);  // an island click at x 340
  Manager& m = w.open(1, 2);
  ASSERT_EQ(fixtureLog().setUps.size(), 1u);
  const SetUpView& v = fixtureLog().setUps[0];
  EXPECT_EQ(v.pos, 2);
  EXPECT_FALSE(v.onDisplay);            // step 21 comes after
  EXPECT_DOUBLE_EQ(v.offset, -300);     // step 18: -600 x fraction
  EXPECT_DOUBLE_EQ(v.depthX12, 650);    // (5 - 10) x 0.1 x -300 + 500
  EXPECT_DOUBLE_EQ(v.fraction, 0);      // step 19 cleared it
  EXPECT_EQ(v.sceneTable, 2);           // step 9
  EXPECT_EQ(v.previous, 2);             // step 8: the first entry records itself
  EXPECT_EQ(v.particles, 2);            // step 16 at graphics quality 2
  EXPECT_TRUE(v.layerFading);           // step 15 started before
  EXPECT_EQ(v.lastSaved, 0);            // step 24 comes after
  EXPECT_EQ(v.saveIval, 0);             // step 23 comes after
  EXPECT_EQ(w.main->progressArray.integer(8), 1);
  EXPECT_EQ(m.saveIval, 1);
  EXPECT_DOUBLE_EQ(m.worldInfoArray.get(1).num(1), 0);

  // Moving to the island: the arrows still show the old scene during the
  // set-up and are set right after it.
  const int removedBefore = fixtureLog().removed;
  w.go(1);
  ASSERT_EQ(fixtureLog().setUps.size(), 2u);
  EXPECT_FALSE(fixtureLog().setUps[1].arrowsOfScene);
  EXPECT_FALSE(m.pijlD->visible);
  EXPECT_EQ(fixtureLog().removed, removedBefore + 1);  // the old object was removed first
  EXPECT_EQ(m.lastPos, 2);
  EXPECT_DOUBLE_EQ(m.lastX[2], -300);  // step 4 kept the offset left
  EXPECT_EQ(previousMap(w, 1).integer(1), 2);
  w.go(20);
  w.go(1);
  EXPECT_EQ(previousMap(w, 1).integer(1), 2);  // only the first entry records
}

TEST(SceneEntry, LowQualityAddsNoDriftingParticles) {
  EngineWorld w;
  w.main->high_performance = 3;
  w.open(1, 2);
  EXPECT_EQ(fixtureLog().setUps[0].particles, 0);
}

TEST(SceneEntry, ItemClipsOfTheSceneAreRegisteredByNumber) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  for (int n : {3, 5, 7, 8, 9, 10, 11, 50, 60, 61}) EXPECT_NE(m.itemArray[static_cast<std::size_t>(n)], nullptr) << n;
  EXPECT_EQ(m.itemArray[4], nullptr);  // "d4x" does not parse
  EXPECT_TRUE(w.rt->trace().contains("item name not understood, skipped: d4x"));
  // Both clips of item 7 are items with its state; the later one holds the entry.
  EXPECT_EQ(m.itemArray[7]->name, "d7BM");
  rt::DisplayObject* first = m.wereld->getChildByName("d7");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->var("num").integer(), 7);
}

TEST(SceneEntry, ScrollOffsetsAreRememberedWhileTheScreenRuns) {
  EngineWorld w;
  Manager& m = w.open(1, 5);
  EXPECT_DOUBLE_EQ(m.offset(), -370);  // position 5 opens at its right end
  w.go(3);
  EXPECT_DOUBLE_EQ(m.offset(), 0);
  m.wereld->x = -200;
  w.go(11);
  EXPECT_DOUBLE_EQ(m.offset(), 0);  // close-ups never scroll
  w.go(3);
  EXPECT_DOUBLE_EQ(m.offset(), -200);
  // A new chapter screen starts afresh.
  Manager& again = w.open(1, 3);
  EXPECT_DOUBLE_EQ(again.offset(), 0);
}

TEST(SceneEntry, TheIslandFractionServesOneEntry) {
  EngineWorld w;
  Manager& m = w.open(1);
  w.click(340, 240);  // on the island: x 340 over 680
  EXPECT_DOUBLE_EQ(m.worldInfoArray.get(1).num(1), 0.5);
  w.ticks(14);
  EXPECT_EQ(m.currentPos, 2);
  EXPECT_DOUBLE_EQ(m.offset(), -300);
  m.wereld->x = -100;
  w.go(20);
  w.go(2);
  EXPECT_DOUBLE_EQ(m.offset(), -100);
}

TEST(SceneMove, ASecondMoveDuringTheFadeOnlyClosesTheTalkingBar) {
  EngineWorld w;
  Manager& m = w.open(1, 2);
  m.moveRoom(20);
  w.ticks(2);
  w.main->openTalking("a line", 1);
  ASSERT_NE(w.main->runningTalking(), nullptr);
  m.moveRoom(21);
  EXPECT_TRUE(w.main->talkingClosing());
  w.ticks(14);
  EXPECT_EQ(m.currentPos, 20);
  EXPECT_EQ(fixtureLog().setUps.size(), 2u);
  // Re-entering the scene shown rebuilds it.
  const int removed = fixtureLog().removed;
  w.go(20);
  EXPECT_EQ(fixtureLog().removed, removed + 1);
  EXPECT_EQ(fixtureLog().setUps.size(), 3u);
}

TEST(SceneMove, PositionsOutsideTheTablesAreRefused) {
  EngineWorld w;
  Manager& m = w.open(1, 2);
  for (int bad : {0, -3, 140, 5000}) {
    m.moveRoom(bad);
    w.ticks(14);
    EXPECT_EQ(m.currentPos, 2) << bad;
    EXPECT_FALSE(m.nowMoving);
  }
  EXPECT_TRUE(w.rt->trace().contains("moveRoom: 140 is no scene position"));
  // A resume position outside them starts at 1.
  w.main->progressArray.get(5).set(1, 777);
  Manager& again = w.open(1);
  EXPECT_EQ(again.currentPos, 1);
}

TEST(SceneMove, PositionsFrom90OnAreNeverRecordedAndGoBackTo1) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  w.go(95);
  EXPECT_EQ(previousMap(w, 1).size(), 90u);
  m.clickBack();
  w.ticks(14);
  EXPECT_EQ(m.currentPos, 1);
}

struct BackCase {
  int chapter, pos, recorded, target;
};

TEST(GoingBack, FixedTargetsWinOverTheMap) {
  EngineWorld w({1, 3, 8, 10});
  const BackCase cases[] = {
      {1, 11, 13, 3}, {3, 45, 30, 10}, {3, 46, 0, 10}, {8, 6, 4, 2}, {10, 24, 2, 69},
      {1, 23, 13, 13},  // the map
      {3, 11, 0, 11},   // a resume position without record records itself
      {8, 45, 20, 20},  // chapter 3's fixed targets are not chapter 8's
  };
  for (const BackCase& c : cases) {
    if (c.recorded > 0) {
      if (!w.main->progressArray.get(10).isList()) w.main->progressArray.set(10, rt::Value::list(15, 0));
      rt::Value maps = w.main->progressArray.get(10);
      if (!maps.get(c.chapter).isList()) maps.set(c.chapter, rt::Value::list(90, 0));
      maps.get(c.chapter).set(c.pos, c.recorded);
    }
    Manager& m = w.open(c.chapter, c.pos);
    ASSERT_EQ(m.currentPos, c.pos);
    m.clickBack();
    w.ticks(14);
    EXPECT_EQ(m.currentPos, c.target) << "chapter " << c.chapter << " at " << c.pos;
  }
}

TEST(GoingBack, TheBackKeyNeedsTheArrowFullyShown) {
  EngineWorld w;
  Manager& m = w.open(1, 2);
  w.go(8);  // position 8 fades the back arrow in after entry
  EXPECT_LT(m.pijlD->alpha, 1);
  m.clickBack();
  w.ticks(1);
  EXPECT_FALSE(m.nowMoving);
  w.ticks(20);
  EXPECT_DOUBLE_EQ(m.pijlD->alpha, 1);
  m.clickBack();
  w.ticks(14);
  EXPECT_EQ(m.currentPos, 2);
  // Never from the island.
  w.go(1);
  m.clickBack();
  w.ticks(14);
  EXPECT_EQ(m.currentPos, 1);
}

TEST(Saving, EverySeventeenthEntryWritesTheRecordOneSecondLater) {
  EngineWorld w({1}, true);
  Manager& m = w.open(1, 2);
  w.ticks(40);  // the write of opening the chapter
  ASSERT_FALSE(w.main->savePending());
  const std::string file = w.saveDir.file("saveGame.sav");
  ASSERT_TRUE(std::filesystem::exists(file));
  std::filesystem::remove(file);
  for (int entry = 2; entry <= 16; ++entry) {
    w.go(entry % 2 ? 2 : 20);
    EXPECT_FALSE(w.main->savePending()) << entry;
  }
  EXPECT_EQ(m.saveIval, 16);
  w.go(11);  // the 17th entry
  EXPECT_EQ(m.saveIval, 0);
  EXPECT_TRUE(w.main->savePending());
  EXPECT_FALSE(std::filesystem::exists(file));
  w.ticks(31);
  EXPECT_TRUE(std::filesystem::exists(file));
  // Each entry hands only the last chapter over.
  EXPECT_EQ(w.main->progressArray.integer(8), 1);
}

TEST(Saving, SaveGameHandsTheThreeListsToTheRecord) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  w.main->inventArray.set(1, 0);
  m.saveGame();
  EXPECT_TRUE(w.main->inventArray.get(1).sameAs(m.inventNumArray));
  EXPECT_TRUE(w.main->levelsArray.get(1).sameAs(m.setItemArray));
  EXPECT_TRUE(w.main->extraArray.get(1).sameAs(m.worldInfoArray));
}

TEST(SceneVolume, AScenewithoutItsOwnVolumeTakesItsPredecessors) {
  EngineWorld w;
  Manager& m = w.open(1, 6);
  EXPECT_EQ(Sounds::latestNum, 6);
  w.go(7);  // no volume of its own, first entry: unchanged
  EXPECT_EQ(Sounds::latestNum, 6);
  w.go(2);
  EXPECT_EQ(Sounds::latestNum, 2);
  w.go(7);  // now the recorded predecessor's
  EXPECT_EQ(Sounds::latestNum, 6);
  w.go(30);  // beyond the volume tables: unchanged
  EXPECT_EQ(Sounds::latestNum, 6);
  EXPECT_EQ(m.currentPos, 30);
}

TEST(SceneVolume, AMissingPreviousSceneMapReadsAsZeros) {
  EngineWorld w;
  Manager& m = w.open(1, 2);
  w.main->progressArray.set(10, 7);  // not a list
  w.go(8);
  EXPECT_EQ(Sounds::latestNum, 2);
  EXPECT_EQ(m.currentPos, 8);
  EXPECT_TRUE(w.main->progressArray.get(10).isList());  // recreated by the entry
}

TEST(ChapterTen, MusicSwitchesOncePerScreen) {
  EngineWorld w({10});
  w.main->extraArray.get(10).listAt(0).set(66, 1);  // the ritual has begun
  w.open(10, 31);
  EXPECT_EQ(w.plays("drops"), 2);  // ambient and music channel
  EXPECT_EQ(w.plays("forest"), 0);  // only the first rule that holds
  w.open(10, 24);  // a new screen: the switches start afresh
  EXPECT_EQ(w.plays("drops"), 4);
  for (int pos : {32, 24, 41, 42, 47, 69}) w.go(pos);
  EXPECT_EQ(w.plays("drops"), 4);
  EXPECT_EQ(w.plays("forest"), 2) << "32 is no exception";
  Manager& third = w.open(10, 24);
  for (int pos : {24, 41, 42, 47, 69}) w.go(pos);
  EXPECT_EQ(w.plays("forest"), 2);  // never at these
  w.go(3);
  EXPECT_EQ(w.plays("forest"), 4);
  w.go(5);
  EXPECT_EQ(w.plays("forest"), 4);
  third.worldInfoArray.listAt(99).set(0, 1);  // the cube is in its holder
  w.go(6);
  EXPECT_EQ(w.plays("endingMusic"), 2);
  w.go(7);
  EXPECT_EQ(w.plays("endingMusic"), 2);
}

TEST(ChapterTen, HiddenBackArrows) {
  EngineWorld w({10});
  Manager& m = w.open(10, 2);
  for (int pos : {47, 68, 69, 74, 80}) {
    w.go(pos);
    EXPECT_TRUE(m.pijlD->visible) << pos;
    EXPECT_DOUBLE_EQ(m.pijlD->alpha, 0) << pos;
  }
  w.go(11);
  EXPECT_DOUBLE_EQ(m.pijlD->alpha, 1);
  w.go(16);  // the well at frame 1
  EXPECT_DOUBLE_EQ(m.pijlD->alpha, 1);
  w.setState(16, 1, 2, 10);
  w.go(16);
  EXPECT_DOUBLE_EQ(m.pijlD->alpha, 0);
  m.clickBack();
  w.ticks(14);
  EXPECT_EQ(m.currentPos, 16);
}

TEST(MissingChapter, EntriesTraceAndNothingRuns) {
  EngineWorld w({1});
  Manager& m = w.open(4, 3);
  EXPECT_TRUE(w.rt->trace().contains("WORLD NOT AVAILABLE"));
  EXPECT_EQ(m.wereld, nullptr);
  EXPECT_EQ(m.currentPos, 3);
  EXPECT_EQ(w.main->progressArray.get(5).integer(4), 3);
  EXPECT_DOUBLE_EQ(m.blackLayer->alpha, 1);
  w.press(400, 300);
  w.release(400, 300);
  w.ticks(5);
  EXPECT_FALSE(m.mouseDown);
  // The back key may try another move, which fails the same way.
  m.pijlD->alpha = 1;
  m.clickBack();
  w.ticks(14);
  EXPECT_EQ(m.currentPos, 3);  // its own recorded predecessor
  EXPECT_EQ(m.wereld, nullptr);
}

TEST(Teardown, NothingActsAfterTheScreenIsGone) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  std::shared_ptr<amb::Screen> keep = std::static_pointer_cast<amb::Screen>(m.self());
  rt::ClipPtr five = m.itemArray[5];
  m.setFrame(five, -1);  // fading out
  w.clickItem(60);       // a pick-up rising
  m.moveRoom(21);        // a scene entry due
  const std::size_t setUps = fixtureLog().setUps.size();
  w.main->openScreenNow(0);
  EXPECT_EQ(m.main, nullptr);
  EXPECT_EQ(m.wereld, nullptr);
  EXPECT_EQ(fixtureLog().current, nullptr);
  w.ticks(60);
  EXPECT_EQ(fixtureLog().setUps.size(), setUps);
  EXPECT_DOUBLE_EQ(w.main->inventArray.get(1).num(1), 0);  // the pick-up never arrived
  EXPECT_EQ(m.parent(), nullptr);
}

TEST(ChapterObject, DelayedStepsOfAVisitDieWithIt) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  FixtureChapter* visit = w.chapter();
  int ran = 0;
  rt::runtime().tweens().delayedCall(nullptr, 0.5, visit->life.guard([&ran] { ++ran; }));
  rt::runtime().tweens().delayedCall(nullptr, 0.1, visit->life.guard([&ran] { ++ran; }));
  w.ticks(4);
  EXPECT_EQ(ran, 1);
  m.moveRoom(21);
  w.ticks(20);
  EXPECT_EQ(ran, 1);
  // The set-up gets the row of the scene entered, the record's own list.
  ASSERT_EQ(fixtureLog().setUps.back().pos, 21);
  EXPECT_TRUE(m.worldInfoArray.get(21).isList());
  EXPECT_EQ(m.wereld->getChildByName("lijn"), nullptr);
  EXPECT_EQ(m.wereld->itemArray[5], m.itemArray[5]);
  EXPECT_EQ(m.wereld->itemNameArray.size(), 111u);
  EXPECT_EQ(m.wereld->itemNameArray[45], "black cube");
}

TEST(MissingChapter, AClassWithoutItsClipIsNotAvailable) {
  // The shipped pack without chapter 10's manifest: the class is registered,
  // its clip is missing, and opening the chapter builds no scene.
  testcommon::TempDir pack;
  for (const auto& f : std::filesystem::directory_iterator(AMB_ASSETS_DIR))
    if (f.path().filename() != "chapter10.json") std::filesystem::copy(f.path(), pack.path() / f.path().filename());
  EngineWorld w({1}, false, 0, pack.str());
  const std::string name = amb::ChapterRegistry::nameOf(10);
  ASSERT_FALSE(w.rt->library().hasClip(name));
  amb::ChapterRegistry::add(name, [](int level, amb::Main& stage, amb::Manager& world) -> amb::ChapterPtr {
    return rt::make<FixtureChapter>(level, stage, world);
  });
  EXPECT_FALSE(amb::ChapterRegistry::has(name));
  Manager& m = w.open(10, 2);
  amb::ChapterRegistry::erase(name);
  EXPECT_EQ(m.wereld, nullptr);
  EXPECT_TRUE(w.rt->trace().contains("WORLD NOT AVAILABLE"));
  EXPECT_TRUE(amb::ChapterRegistry::has("level_1"));
}
