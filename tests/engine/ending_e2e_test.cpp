// A whole chapter ending played by pointer on the test chapter: the island
// map with its intro card, the memory picture, the black cube into the
// holder, the well and the fresco, on a first play and on a replay.
#include "ending_fixture.h"

using namespace endingtest;

namespace {

void clickAt(World& w, const rt::DisplayObject* o, double dx = 0, double dy = 0) {
  w.clickOn(o, dx, dy);
  w.ticks(1);
}

// Plays chapter 1 from its island map to the release on the next chapter's
// symbol. The chapter screen is open at the island map.
void playToTheFresco(World& w) {
  amb::Manager& m = w.manager();
  ASSERT_EQ(m.currentPos, 1);
  // The intro card presents the chapter; the island comes back after 3 s.
  EXPECT_EQ(m.worldInfoArray.get(1).num(44), 1);
  EXPECT_EQ(w.plays("levelIntro1"), 1);
  w.seconds(3.1);
  clickAt(w, w.item(2));
  w.ticks(14);
  ASSERT_EQ(m.currentPos, 2);

  // The memory scene: the owner reveals the memory; one step, then closing.
  w.go(27);
  ASSERT_EQ(m.currentPos, 27);
  clickAt(w, w.item(2));
  ASSERT_EQ(w.item(9)->currentFrame(), 2);
  w.seconds(2.5);
  w.click(100, 300);
  w.seconds(2.1);
  w.click(100, 300);
  w.seconds(2.1);
  ASSERT_EQ(w.item(2)->currentFrame(), 6);
  ASSERT_EQ(w.item(9)->currentFrame(), 1);
  clickAt(w, w.item(2));
  ASSERT_EQ(m.inventNumArray.integer(1), 45);

  // The cube holder: open, the black cube in, closed; the view goes to the well.
  w.go(17);
  rt::Clip* holder = w.item(1);
  clickAt(w, holder);
  ASSERT_EQ(holder->currentFrame(), 2);
  rt::Point slot = m.inventVakjesArray[1]->localToGlobal({22, 0});
  w.click(slot.x, slot.y);
  ASSERT_EQ(m.selectedNum, 45);
  clickAt(w, holder);
  ASSERT_EQ(holder->currentFrame(), 3);
  clickAt(w, holder);
  ASSERT_EQ(holder->currentFrame(), 4);
  w.seconds(1.5);
  ASSERT_EQ(m.currentPos, 16);

  // The well lowers the cube; its front leads to the fresco.
  w.seconds(2.2);
  ASSERT_EQ(w.item(1)->currentFrame(), 3);
  clickAt(w, kid(w.item(1), "voorkant"), 0, 40);
  w.ticks(14);
  ASSERT_EQ(m.currentPos, 18);

  // The fresco: light to the chapter's symbol, the next symbol, the hand-over.
  rt::Clip* fresco = w.item(1);
  ASSERT_TRUE(kid(fresco, "witCube")->visible);
  clickAt(w, kid(fresco, "witCube"));
  w.seconds(5);
  ASSERT_EQ(fresco->var("step").integer(), 2);
  w.click(100, 300);
  ASSERT_TRUE(kid(fresco, "k2")->visible);
  w.ticks(2);
  clickAt(w, kid(fresco, "k2"), 28, 28);
}

amb::SavedRecord stored(World& w) {
  auto loaded = w.main->store()->load();
  EXPECT_EQ(loaded.status, amb::DecodedRecord::Status::Ok);
  return loaded.record.record;
}

}  // namespace

TEST(EndingEndToEnd, AFirstPlayOpensChapterTwo) {
  World w;
  w.open(1);
  ASSERT_EQ(w.status(1), 1);
  playToTheFresco(w);
  EXPECT_EQ(w.status(1), 2);
  w.ticks(30);
  ASSERT_NE(w.managerOrNull(), nullptr);
  EXPECT_EQ(w.manager().levelNum, 2);
  EXPECT_EQ(w.manager().currentPos, 1);
  EXPECT_EQ(w.status(2), 1);
  // Opening the chapter wrote the record.
  w.seconds(1.1);
  amb::SavedRecord r = stored(w);
  EXPECT_EQ(r.progressArray.get(12).num(1), 2);
  EXPECT_EQ(r.progressArray.get(12).num(2), 1);
  EXPECT_EQ(r.levelsArray.get(1).get(17).num(1), 4);
  EXPECT_EQ(r.extraArray.get(1).get(99).num(0), 1);
  EXPECT_EQ(r.progressArray.integer(13), 2);
}

TEST(EndingEndToEnd, AReplayEndsAtTheChapterSelect) {
  World w;
  w.progress().listAt(12).set(1, 2);
  w.open(1);
  ASSERT_EQ(w.status(1), 3);
  w.seconds(1.1);
  EXPECT_EQ(stored(w).progressArray.get(12).num(1), 3);
  playToTheFresco(w);
  EXPECT_EQ(w.status(1), 2);
  w.ticks(30);
  EXPECT_EQ(w.main->screenNum(), 1);
  EXPECT_EQ(w.managerOrNull(), nullptr);
  EXPECT_EQ(w.status(2), 0);
  // No chapter opens, so the hand-over itself writes the finished replay:
  // a player who quits at the chapter select finds it finished.
  w.seconds(1.1);
  amb::SavedRecord r = stored(w);
  EXPECT_EQ(r.progressArray.get(12).num(1), 2);
  EXPECT_EQ(r.levelsArray.get(1).get(17).num(1), 4);
  EXPECT_EQ(r.progressArray.integer(13), 1);
}
