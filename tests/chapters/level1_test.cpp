// Chapter 1's rules that a naive build gets wrong, played through the chapter
// screen's press and release on the shipped greybox.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "chapters/world.h"

namespace {

using ch1test::World;

// The chain: release entries run once per click, on the release over the
// item pressed; entries without a release test get the press as well; of two
// entries on one item, the test picks.
TEST(Dispatch, ReleaseEntriesWaitForTheReleaseAndBothEntriesSeeThePress) {
  World w;
  w.open(2);
  const rt::Point p = w.centre(1);
  w.press(p.x, p.y);
  w.ticks(20);
  EXPECT_EQ(w.pos(), 2) << "the press alone moves nowhere";
  w.release(p.x, p.y);
  w.ticks(20);
  EXPECT_EQ(w.pos(), 19);

  // The cabinet's entry has no release test: the press starts the bar's drag.
  w.go(45);
  const rt::Point bar = w.centre(1, "balk1");
  w.press(bar.x, bar.y);
  EXPECT_EQ(w.manager().dragThing.get(), w.find(1, "balk1"));
  w.release(bar.x, bar.y);
  w.ticks(2);
  w.drag(1, "balk1", 0, 40);
  w.drag(1, "balk2", 0, 40);
  EXPECT_EQ(w.item(1)->currentFrame(), 3) << "both bars low: the cabinet opens";
  EXPECT_EQ(w.state(9, 45), 3) << "and the room's cabinet follows";
  w.click(1);
  EXPECT_TRUE(w.has(5)) << "the jug";
  EXPECT_EQ(w.state(45, 1), 4);
}

TEST(Dispatch, TheGateAtTheWellLeadsTo25UntilTheLockedGateIsOpen) {
  for (int opened : {0, 1}) {
    World w;
    w.open(5);
    w.setInfo(3, 0, opened);
    w.go(3);
    EXPECT_EQ(w.clip(43, "poort")->currentFrame(), opened ? 1 : 2);
    w.manager().wereld->x = -370;  // the gate stands at the right end
    w.click(43, "poort");
    w.ticks(20);
    EXPECT_EQ(w.pos(), opened ? 11 : 25);
  }
}

TEST(LockTime, HoldsEveryPressAndReleaseUntilItRunsOut) {
  World w;
  w.open(25);
  w.setState(25, 1, 5);  // the gate open, so the preta can be reached
  w.go(25);
  w.click(2);
  EXPECT_EQ(w.item(2)->currentFrame(), 2);
  EXPECT_EQ(w.words(), "Free me from this place, I beg you.");
  w.ticks(30);
  w.click(2);
  EXPECT_EQ(w.item(2)->currentFrame(), 2) << "held by lockTime 60";
  w.ticks(40);
  w.click(2);
  EXPECT_EQ(w.item(2)->currentFrame(), 4);
  w.ticks(70);
  w.click(2);
  EXPECT_EQ(w.state(25, 2), 10) << "the third click is recorded";
  w.click(2);
  w.ticks(20);
  EXPECT_EQ(w.pos(), 13);
}

TEST(Tutorial, HintsComeInTheirOrderOnceEach) {
  World w;
  w.open(2);
  EXPECT_EQ(w.words(), "Drag or use arrows to move right or left");
  EXPECT_EQ(w.info(88, 1), 1);
  w.go(21);
  EXPECT_EQ(w.info(88, 3), 0) << "without the machete the pumpkin's hint waits";
  EXPECT_EQ(w.info(88, 5), 0) << "and claims the entry: no other hint";
  w.go(2);
  EXPECT_EQ(w.words(), "Click on down arrow to move back");
  EXPECT_EQ(w.info(88, 5), 1);
  w.manager().setInventory(71, true);
  w.go(21);
  EXPECT_EQ(w.words(), "Use items from your inventory");
  w.go(37);
  EXPECT_EQ(w.words(), "Drag");
  // In English the letter's hint about translating never shows.
  w.go(34);
  w.click(1);
  w.ticks(40);
  EXPECT_EQ(w.info(88, 4), 0);
}

TEST(Fisherman, TackleInOrderThenOneClickRunsTheCycle) {
  World w;
  w.open(19);
  rt::Clip* man = w.item(1);
  w.hold(12);  // the line first: wrong
  w.click(1, "arm2");
  EXPECT_EQ(man->currentFrame(), 1);
  EXPECT_NE(w.manager().wolkje, nullptr) << "a bubble shows what he wants";
  for (int tackle : {11, 12, 13, 14}) {
    w.hold(tackle);
    w.click(1, "arm2");
    w.ticks(2);
  }
  EXPECT_EQ(man->currentFrame(), 5);
  EXPECT_EQ(w.state(2, 1), 5) << "the far fisherman follows";
  EXPECT_FALSE(w.has(11) || w.has(12) || w.has(13) || w.has(14));
  w.click(1, "arm2");  // frame 6 and the wind-up in one click
  EXPECT_EQ(man->currentFrame(), 6);
  w.ticks(95);  // 3 s: the cast, then 1 s: the bite
  w.ticks(35);
  EXPECT_EQ(w.info(19, 0), 2) << "biting";
  w.go(2);
  w.go(19);
  EXPECT_EQ(w.clip(1, "arm1.onder")->currentFrame(), 2) << "the line shows the bite again";
  w.click(1, "arm2");
  EXPECT_EQ(w.info(19, 0), 4) << "reeled in";
  w.ticks(95);
  EXPECT_EQ(w.info(19, 0), 5);
  EXPECT_EQ(w.count(15), 1) << "the shrimp, once";
  w.ticks(95);
  EXPECT_EQ(w.count(15), 1);
  w.go(2);
  EXPECT_EQ(w.state(2, 1), 7);
  w.go(19);
  EXPECT_EQ(w.item(1)->currentFrame(), 7);
  w.click(1, "arm2");
  EXPECT_EQ(w.words(), "Brother! You came back to us.");
}

TEST(Gates, TheShrimpOpensTheMainGateOnce) {
  World w;
  w.open(28);
  w.hold(15);
  // Offered to the eyes, the shrimp opens the hand hatch step by step but is never taken there.
  for (int f : {2, 3}) {
    w.click(1);
    w.ticks(25);
    EXPECT_EQ(w.item(2)->currentFrame(), f);
  }
  w.click(1);
  w.ticks(25);
  EXPECT_EQ(w.item(2)->currentFrame(), 3);
  EXPECT_TRUE(w.has(15));
  w.click(2);
  EXPECT_FALSE(w.has(15));
  EXPECT_EQ(w.info(25, 2), 2);
  w.ticks(75);  // two timed steps, then the move to the main panorama
  EXPECT_EQ(w.pos(), 2);
  EXPECT_DOUBLE_EQ(w.manager().wereld->x, -300);
  EXPECT_TRUE(w.won(0));
  EXPECT_EQ(w.info(25, 2), 3);
  w.go(2);
  EXPECT_EQ(w.clip(25, "poort")->currentFrame(), 3);
  w.click(25, "poort");
  w.ticks(20);
  EXPECT_EQ(w.pos(), 6);
}

TEST(Gates, TheLockedGateNeedsTheKeyThenThreeClicks) {
  World w;
  w.open(25);
  w.click(1, "slot");
  w.ticks(5);
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "without the key it only rattles";
  w.hold(39);
  w.click(1, "slot");
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_FALSE(w.has(39));
  w.click(1, "slot");
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  w.click(1, "slot");
  EXPECT_EQ(w.item(1)->currentFrame(), 4);
  EXPECT_EQ(w.state(25, 1), 5);
  EXPECT_EQ(w.info(3, 0), 1);
  w.ticks(100);
  // The doors are gone: the preta behind them takes the clicks now.
  w.click(2);
  EXPECT_EQ(w.item(2)->currentFrame(), 2);
}

TEST(Gates, TestingModeOpensBothGates) {
  World w(true);
  w.open(25);
  w.click(1, "slot");
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  w.go(2);
  EXPECT_TRUE(w.won(0));
  EXPECT_EQ(w.info(25, 2), 3);
}

TEST(OwlTotem, FourLeechesPumpedOneStrokeEachDropTheKey) {
  World w;
  w.open(39);
  w.drag(1, "vleugels", 0, -175);
  EXPECT_EQ(w.info(39, 0), 0) << "no leech in the slot: nothing pumped";
  for (int leech : {31, 32, 31, 34}) {
    w.ticks(5);
    w.hold(leech);
    w.click(1, "vlak");
    ASSERT_EQ(w.item(1)->currentFrame(), 2) << leech;
    w.drag(1, "vleugels", 0, -175);
    w.drag(1, "vleugels", 0, -175);  // a second stroke in the same pumping does nothing more
    w.ticks(70);
  }
  EXPECT_EQ(w.info(39, 0), 4);
  EXPECT_DOUBLE_EQ(w.clip(1, "fles.bloed")->y, 0);
  EXPECT_EQ(w.item(1)->currentFrame(), 4) << "the key shows";
  w.click(1, "vlak");
  EXPECT_TRUE(w.has(39));
  EXPECT_EQ(w.state(39, 1), 5);
}

TEST(Coffin, NailsThenTheLidThenTheSymbolBeforeTheCube) {
  World w;
  w.open(29);
  EXPECT_EQ(w.info(29, 5), 2) << "nail 5 starts half out";
  for (int n = 1; n <= 6; ++n) {
    w.click(1, "kist.nail" + std::to_string(n));
    if (n != 5) w.click(1, "kist.nail" + std::to_string(n));
    EXPECT_EQ(w.info(29, n), 3) << n;
  }
  EXPECT_EQ(w.clip(1, "kist")->currentFrame(), 1) << "the lid comes loose on the next click";
  w.click(1, "kist.symbool");
  EXPECT_EQ(w.clip(1, "kist")->currentFrame(), 2);
  EXPECT_EQ(w.state(27, 2), 4) << "the lake's coffin shows the cube";
  w.click(1, "kist");
  EXPECT_EQ(w.state(29, 1), 3);
  EXPECT_FALSE(w.won(4));
  w.click(1, "kist.symbool");
  EXPECT_TRUE(w.won(4));
  EXPECT_EQ(w.info(29, 7), 1);
  w.click(1, "kist.cube");
  w.ticks(20);
  EXPECT_EQ(w.pos(), 27);
}

TEST(WellTop, TheThirdClickOfAVisitWinsTheFourthSpeaks) {
  World w;
  w.open(15);
  w.click(1, "man");
  w.click(1, "man");
  EXPECT_FALSE(w.won(3));
  w.click(1, "man");
  EXPECT_TRUE(w.won(3));
  w.click(1, "man");
  EXPECT_EQ(w.words(), "Don't you see? I am you.");
  w.go(15);
  w.click(1, "man");
  w.click(1, "man");
  EXPECT_NE(w.words(), "Don't you see? I am you.") << "a new visit counts from the start";
}

}  // namespace

namespace {

TEST(Goat, TheMacheteCountsOnlyOnItsBodyAndOnce) {
  World w;
  w.open(48);
  w.hold(71);
  w.click(1, "hoofd");
  EXPECT_FALSE(w.won(2)) << "on the head the head's row comes first";
  w.ticks(30);
  w.click(1, "bak");
  EXPECT_TRUE(w.won(2));
  EXPECT_EQ(w.info(66, 0), 1);
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "the machete does not advance the goat";
}

TEST(SmallChest, BarsShortOfTheirEndLeaveItShut) {
  World w;
  w.open(37);
  w.drag(1, "balk1", 70, 0);
  w.drag(1, "balk2", 30, 0);
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  w.drag(1, "balk2", 40, 0);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.state(37, 1), 2);
  w.click(1, "draad");
  EXPECT_TRUE(w.has(12));
  EXPECT_EQ(w.state(37, 1), 3);
}

TEST(Letter, TranslatesItsLinesOnlyInAnotherLanguage) {
  for (int language : {0, 3}) {
    World w(false, language);
    w.open(34);
    w.click(1);
    w.ticks(40);
    ASSERT_EQ(w.item(1)->currentFrame(), 3);
    EXPECT_EQ(w.info(88, 4), language ? 1 : 0) << "the hint about translating";
    w.ticks(200);
    w.click(1, "vlak2");
    if (language)
      EXPECT_EQ(w.words(), "your mother has died. The island is not the same without her.");
    else
      EXPECT_NE(w.words(), "your mother has died. The island is not the same without her.");
  }
}

TEST(WaterPump, AStreamWithoutAJugEndsAndAJugPlacedUnderItFillsAtOnce) {
  World w;
  w.open(31);
  w.click(1, "hendel");
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  w.ticks(70);
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "the stream ends after two seconds";
  EXPECT_EQ(w.state(31, 1), 1) << "frame 2 is never recorded";
  w.click(1, "hendel");
  w.ticks(5);
  w.hold(5);
  w.ticks(40);  // the handle's lock
  w.hold(5);
  w.click(1, "stang");
  EXPECT_EQ(w.item(1)->currentFrame(), 4);
  EXPECT_EQ(w.state(5, 31), 4) << "the far pump follows";
  w.ticks(70);
  w.click(1, "bloed");
  EXPECT_TRUE(w.has(6));
  EXPECT_EQ(w.state(31, 1), 1);
}

}  // namespace

namespace {

// Frames restored from the record: a number far beyond the int range (a
// damaged record) shows the clip's last frame, as any number past its frames
// does.
TEST(SavedFrames, NumbersBeyondTheIntRangeShowTheLastFrame) {
  struct Case {
    int scene, item;
    const char* path;
    void (*save)(World&);
  };
  const Case cases[] = {
      {29, 1, "kist.nail1", [](World& w) { w.setInfo(29, 1, 1e12); }},
      {9, 1, "bord", [](World& w) { w.setState(32, 1, 1e12); }},
      {2, 25, "poort", [](World& w) { w.setInfo(25, 2, 1e12); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    World w;
    w.open(1);
    c.save(w);
    w.go(c.scene);
    ASSERT_EQ(w.pos(), c.scene);
    rt::Clip* clip = w.clip(c.item, c.path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// The chapter kit's guards, on chapter 1's steps.

namespace {

// A copy of a shipped clip without some of its children, laid over the pack
// under the same name (the way an art pack that lacks them would be).
std::string withoutChildren(const std::string& symbol, const std::vector<std::string>& children) {
  std::ifstream in(std::string(AMB_ASSETS_DIR) + "/chapter1.json");
  nlohmann::json pack = nlohmann::json::parse(in);
  nlohmann::json clip = pack["symbols"][symbol];
  nlohmann::json kept = nlohmann::json::array();
  for (const auto& e : clip["timeline"])
    if (!e.contains("child") || std::find(children.begin(), children.end(), e["child"]) == children.end())
      kept.push_back(e);
  clip["timeline"] = kept;
  nlohmann::json overlay;
  overlay["symbols"][symbol] = clip;
  return overlay.dump();
}

}  // namespace

// With every slot taken a step that gives records nothing, so the next
// click, once a slot is free, gives the item and moves on.
TEST(ChapterKit, AGiveIntoAFullInventoryRecordsNothingAndTheNextClickTriesAgain) {
  struct Case {
    int pos, num, frame;
    const char* child;  // the child clicked ("" for the item)
    int item, frameAfter;
  };
  const Case cases[] = {
      {45, 1, 3, "", amb::level_1::kJug, 4},        // the open cabinet gives the jug
      {37, 1, 2, "draad", amb::level_1::kLine, 3},  // the small chest's line
      {27, 2, 6, "cube", 45, 7},                    // the black cube from the coffin in the lake
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    World w;
    w.open(2);
    w.setState(c.pos, c.num, c.frame);
    w.go(c.pos);
    w.fillInventory(1);
    w.rt->trace().clear();
    w.click(c.num, c.child);
    w.ticks(5);
    EXPECT_FALSE(w.has(c.item));
    EXPECT_EQ(w.item(c.num)->currentFrame(), c.frame) << "nothing recorded";
    EXPECT_EQ(w.state(c.pos, c.num), c.frame);
    EXPECT_TRUE(w.rt->trace().contains("INVENTORY FULL " + std::to_string(c.item)));
    w.manager().setInventory(18, false);
    w.ticks(40);
    w.click(c.num, c.child);
    w.ticks(5);
    EXPECT_TRUE(w.has(c.item));
    EXPECT_EQ(w.state(c.pos, c.num), c.frameAfter);
  }
}

// Art that lacks an animated child skips the animation, never the step.
TEST(ChapterKit, StepsThatFollowAnAnimationHappenWhenTheArtLacksTheChild) {
  struct Case {
    const char* symbol;
    std::vector<std::string> missing;
    int pos, frame;
    int frameAfter, itemAfter;  // itemAfter 0: nothing to give
  };
  const Case cases[] = {
      {"c1_fatherHead", {"zuiger"}, 30, 5, 6, amb::level_1::kLeechFather},  // the leech comes out
      {"c1_fatherHead", {"glas"}, 30, 4, 5, 0},                              // he drinks
      {"c1_letter", {"brief"}, 34, 1, 3, 0},                                 // the letter opens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.symbol) + " at frame " + std::to_string(c.frame));
    World w;
    w.loadManifest(withoutChildren(c.symbol, c.missing), "art without children");
    w.open(2);
    w.setState(c.pos, 1, c.frame);
    w.go(c.pos);
    ASSERT_EQ(w.item(1)->currentFrame(), c.frame);
    w.click(1);
    w.ticks(150);
    EXPECT_EQ(w.item(1)->currentFrame(), c.frameAfter);
    if (c.itemAfter) {
      EXPECT_TRUE(w.has(c.itemAfter));
    }
  }
}

// The father wakes and takes the blood in one click; he gives his leech only
// after the drink, then tells his two lines one click each. The room's view
// of him follows at the pouring and at the leech.
TEST(Father, WakesAndPoursInOneClickAndGivesHisLeechAfterTheDrink) {
  World w;
  w.open(30);
  w.hold(6);
  w.click(1);
  EXPECT_EQ(w.state(30, 1), 3) << "frames 1, 2 and 3 in one click";
  EXPECT_EQ(w.state(9, 2), 2);
  EXPECT_TRUE(w.has(5)) << "the empty jug comes back";
  EXPECT_FALSE(w.has(6));
  w.click(1);
  EXPECT_EQ(w.state(30, 1), 4);
  w.click(1);  // he drinks: about 3.3 s
  w.ticks(150);
  EXPECT_EQ(w.state(30, 1), 5);
  EXPECT_FALSE(w.has(32)) << "no leech before the click after the drink";
  w.click(1);
  w.ticks(60);
  EXPECT_EQ(w.state(30, 1), 6);
  EXPECT_TRUE(w.has(32));
  EXPECT_EQ(w.state(9, 2), 3);
  w.ticks(40);
  for (const char* line :
       {"The island has suffered since your mother died.", "She prayed every day for your return."}) {
    w.click(1);
    EXPECT_EQ(w.words(), line);
    w.ticks(110);
  }
}

// Each press on the nose pushes the leech 25 down from -25; once it stands at
// 60 or more the next press pops it into her hand. A click beside the nose
// while the leech is still high only makes it twitch.
TEST(Grandmother, TheLeechPopsOnlyOncePushedTo60) {
  World w;
  w.open(36);
  rt::Clip* leech = w.clip(1, "neus.zuiger");
  ASSERT_DOUBLE_EQ(leech->y, -25);
  w.click(1, "kaak");
  EXPECT_GT(w.chapter().lockTime, 0) << "the twitch locks input";
  w.ticks(35);
  EXPECT_DOUBLE_EQ(leech->y, -25) << "and leaves the leech where it was";
  for (int push = 1; push <= 4; ++push) {
    w.click(1, "neus");
    w.ticks(35);
    EXPECT_EQ(w.clip(1, "neus")->currentFrame(), 1) << push;
  }
  EXPECT_DOUBLE_EQ(leech->y, 75);
  w.click(1, "neus");
  EXPECT_EQ(w.clip(1, "arm")->currentFrame(), 2) << "the fifth press pops it";
  w.ticks(40);
  w.click(1, "arm.zuiger");
  EXPECT_TRUE(w.has(31));
  EXPECT_EQ(w.state(36, 1), 2);
}

// Without the machete the bamboo only sways; cut once, it needs no item; the
// pumpkin takes five machete clicks and then gives only on its worm; the
// machete stays; the hook comes once; the main panorama's copies follow.
TEST(Tackle, TheMacheteCutsStaysAndTheHookComesOnce) {
  World w;
  w.open(35);
  w.click(1, "haakje");
  w.click(1, "haakje");
  EXPECT_EQ(w.count(13), 1);
  EXPECT_EQ(w.info(35, 0), 1);
  w.go(22);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "no machete: it sways";
  w.hold(71);
  w.click(1);
  w.hold(4);  // another item: the cut bamboo needs none
  w.click(1);
  w.click(1);
  EXPECT_TRUE(w.has(11));
  EXPECT_EQ(w.state(2, 22), 4);
  w.go(21);
  w.hold(71);
  for (int i = 0; i < 6; ++i) w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 6) << "five cuts; a sixth does nothing";
  EXPECT_FALSE(w.has(14));
  w.click(1, "worm");
  EXPECT_TRUE(w.has(14));
  EXPECT_TRUE(w.has(71));
  EXPECT_EQ(w.state(2, 21), 7);
}

// The preta's first two frames are shown, not recorded: an entry starts it
// over; its third click records frame 10, and the fourth leads to the lake.
TEST(Gates, ThePretaStartsOverUntilItsThirdClick) {
  World w;
  w.setState(25, 1, 5);  // the gate open
  w.open(25);
  w.click(2);
  EXPECT_EQ(w.item(2)->currentFrame(), 2);
  w.go(3);
  w.go(25);
  EXPECT_EQ(w.item(2)->currentFrame(), 1);
  for (int f : {2, 4, 10}) {
    w.click(2);
    EXPECT_EQ(w.item(2)->currentFrame(), f);
    w.ticks(65);
  }
  EXPECT_EQ(w.state(25, 2), 10);
  w.click(2);
  w.ticks(30);
  EXPECT_EQ(w.pos(), 13);
}
