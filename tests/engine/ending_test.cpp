// The chapter ending: memory picture, cube holder, well and fresco.
#include <cmath>
#include <set>

#include "engine/particleMC.h"
#include "ending_fixture.h"

using namespace endingtest;

namespace {

// Selects the item in inventory slot 1 by a click on its box.
void selectSlot1(World& w) {
  // Slots count from 1, and (22, 0) is in the box's own coordinates, so the click hits it wherever
  // the panel stands.
  rt::Point p = w.manager().inventVakjesArray[1]->localToGlobal({22, 0});
  w.click(p.x, p.y);
}

// A point on the memory picture that no other item of any memory scene covers.
constexpr double kPicX = 100, kPicY = 300;

// The three vectors run in parallel, one entry per step. The test walks them by the length of
// stepSounds, so a shorter lines or locks would be read past its end.
struct MemoryPlan {
  int chapter;
  std::vector<const char*> stepSounds;  // the first sound of each step
  std::vector<const char*> lines;       // the line key of each step ("" none)
  std::vector<double> locks;            // the lock of each step (s)
};

// Chapter 5 has no row: its picture leads on to scene 53 instead of running steps, and it has a
// test of its own below.
const MemoryPlan kPlans[] = {
    {1, {"voice1memory"}, {"memory_1"}, {2}},
    {2, {"voice2memory"}, {"memory_2"}, {1}},
    {3, {"shine"}, {""}, {1}},
    {4, {"voice4memory"}, {"memory_4"}, {2}},
    {6, {"voice6memory"}, {"memory_6"}, {1}},
    {7, {"chain_rattle", "voice7memory2", "chain_rattle"}, {"memory_7", "memory_7b", ""}, {2, 1, 2}},
    {8, {"voice8memory"}, {"memory_8"}, {2}},
    {9, {"voice9memory"}, {""}, {2}},
    {10, {"shine", "voice10memory"}, {"", "memory_10"}, {2, 2}},
};

class MemoryByChapter : public ::testing::TestWithParam<MemoryPlan> {};

}  // namespace

// Plays one memory from the owner's first click to the black cube. The owner goes to ownerFrame -
// 1 on opening, to ownerFrame when the closing is through, and gives the cube on the next click;
// in chapter 1 that is frame 5, then 6.
TEST_P(MemoryByChapter, StepsThenClosingAdvanceTheOwner) {
  const MemoryPlan& plan = GetParam();
  World w;
  const amb::ObjectsClass::Memory mem = amb::ObjectsClass::memoryOf(plan.chapter);
  amb::Manager& m = w.open(plan.chapter, mem.scene);
  rt::Clip* owner = w.item(mem.owner);
  rt::Clip* pic = w.item(mem.picture);
  ASSERT_NE(owner, nullptr);
  ASSERT_NE(pic, nullptr);
  // The owner's click opens the memory.
  w.clickOn(owner);
  EXPECT_EQ(pic->currentFrame(), 2);
  EXPECT_EQ(w.state(mem.scene, mem.picture), 2);
  // Both channels carry the memory's sound while it is open, so the chapter's own sounds have to
  // be put back on closing.
  EXPECT_EQ(World::nameOf(amb::Sounds::ambientChannel), "cube_suck");
  EXPECT_EQ(World::nameOf(amb::Sounds::musicChannel), "cube_suck");
  EXPECT_EQ(w.plays("glow1"), 1);
  // While the cube grows in, clicks do nothing.
  w.click(kPicX, kPicY);
  w.seconds(1);
  w.click(kPicX, kPicY);
  // Still zero after a click at once and another a second later: early clicks are dropped, not
  // saved up for when the cube has grown.
  EXPECT_EQ(w.plays(plan.stepSounds[0]), 0);
  w.seconds(1.5);
  ASSERT_EQ(kidClip(pic, "cube")->currentFrame(), 64);

  for (std::size_t s = 0; s < plan.stepSounds.size(); ++s) {
    SCOPED_TRACE("step " + std::to_string(s + 1));
    // Counted from the plays so far, because a sound can return: chapter 7 plays chain_rattle in
    // steps 1 and 3, so its third step goes from 1 to 2.
    const int before = w.plays(plan.stepSounds[s]);
    w.click(kPicX, kPicY);
    EXPECT_EQ(w.plays(plan.stepSounds[s]), before + 1);
    // The lock is the presence of this variable on the picture; its value is not looked at.
    EXPECT_TRUE(pic->hasVar("locked"));
    if (*plan.lines[s]) {
      EXPECT_EQ(w.main->talkingWords(), amb::ObjectsClass::memoryLine(plan.lines[s]));
    }
    // A click within the lock runs the next step, if any, or does nothing.
    if (s + 1 == plan.stepSounds.size()) {
      // After the last step the next click would close the memory, so here the lock itself is
      // tried. With a lock of 2 s the click at 1.8 s must not close, and at 2.1 s the lock must be
      // gone.
      w.seconds(plan.locks[s] - 0.2);
      w.click(kPicX, kPicY);
      EXPECT_EQ(w.plays("glow2"), 0) << "closed within the lock";
      w.seconds(0.3);
      EXPECT_FALSE(pic->hasVar("locked"));
    } else {
      w.seconds(plan.locks[s] + 0.1);
    }
  }
  // Closing.
  w.click(kPicX, kPicY);
  EXPECT_EQ(w.plays("glow2"), 1);
  w.seconds(1.9);
  // These two waits bracket the closing delay of 2 s: nothing has changed at 1.9 s, and the owner
  // has moved on at 2.1 s.
  EXPECT_EQ(owner->currentFrame(), mem.ownerFrame - 1);
  w.seconds(0.2);
  EXPECT_EQ(owner->currentFrame(), mem.ownerFrame);
  // The recorded frame must follow the shown one, or the owner would fall back when the scene is
  // next built.
  EXPECT_EQ(w.state(mem.scene, mem.owner), mem.ownerFrame);
  EXPECT_EQ(pic->currentFrame(), 1);
  EXPECT_EQ(w.state(mem.scene, mem.picture), 1);
  const std::string n = std::to_string(plan.chapter);
  // The names go crosswise: the chapter's music file returns on ambientChannel and its ambient
  // file on musicChannel. Chapter 10 has drops on both.
  EXPECT_EQ(World::nameOf(amb::Sounds::ambientChannel), plan.chapter == 10 ? "drops" : "music" + n);
  EXPECT_EQ(World::nameOf(amb::Sounds::musicChannel), plan.chapter == 10 ? "drops" : "ambient" + n);
  // The owner's next click gives the black cube.
  w.clickOn(owner);
  EXPECT_EQ(m.inventNumArray.integer(1), amb::ObjectsClass::kBlackCube);
}

// Names each case after its chapter, as in chapter7, so a failure shows which row broke.
INSTANTIATE_TEST_SUITE_P(Chapters, MemoryByChapter, ::testing::ValuesIn(kPlans),
                         [](const auto& p) { return "chapter" + std::to_string(p.param.chapter); });

// Pins the table that EndingChapter builds its click rules from. The picture is item 9 everywhere
// but in chapter 5, where it is item 3.
TEST(Memory, TableOfScenesPicturesAndOwners) {
  struct Row {
    int chapter, scene, picture, owner, frame;
  };
  const Row rows[] = {{1, 27, 9, 2, 6}, {2, 9, 9, 5, 5},  {3, 45, 9, 1, 5}, {4, 8, 9, 1, 8},  {5, 52, 3, 1, 5},
                      {6, 8, 9, 3, 5},  {7, 16, 9, 3, 6}, {8, 27, 9, 1, 5}, {9, 14, 9, 6, 5}, {10, 42, 9, 1, 5}};
  for (const Row& r : rows) {
    const auto m = amb::ObjectsClass::memoryOf(r.chapter);
    EXPECT_EQ(m.scene, r.scene) << r.chapter;
    EXPECT_EQ(m.picture, r.picture) << r.chapter;
    EXPECT_EQ(m.owner, r.owner) << r.chapter;
    EXPECT_EQ(m.ownerFrame, r.frame) << r.chapter;
  }
}

// The frame of chapter 5's picture decides what a click does: at 2 only the glow reacts and leads
// to scene 53, at 3 a click closes. The first world ends in scene 53, so the second half starts a
// new one.
TEST(Memory, ChapterFiveLeadsToSceneFiftyThreeAndClosesFromFrameThree) {
  {
    World w;
    amb::Manager& m = w.open(5, 52);
    w.clickOn(w.item(1));
    w.seconds(2.5);
    // Off the glow: nothing.
    w.click(655, 45);
    w.ticks(10);
    EXPECT_EQ(m.currentPos, 52);
    // On the glow, at frame 2: scene 53, and nothing else.
    w.clickOn(kid(w.item(3), "vlak"), -200, 60);
    w.ticks(10);
    EXPECT_EQ(m.currentPos, 53);
    // The click that leads on must not also count as the closing one.
    EXPECT_EQ(w.plays("glow2"), 0);
  }
  World w;
  amb::Manager& m = w.open(5, 52);
  rt::Clip* pic = w.item(3);
  w.clickOn(w.item(1));
  w.seconds(2.5);
  // The chapter's own code records frame 3: then only the closing applies.
  m.setFrame(pic, 3);
  w.click(kPicX, kPicY);
  EXPECT_EQ(w.plays("glow2"), 1);
  w.seconds(2.1);
  EXPECT_EQ(w.item(1)->currentFrame(), 5);
  EXPECT_EQ(m.currentPos, 52);
}

TEST(Memory, LeavingWithinTwoSecondsOfClosingKeepsItOpen) {
  World w;
  amb::Manager& m = w.open(1, 27);
  w.clickOn(w.item(2));
  w.seconds(2.5);
  w.click(kPicX, kPicY);  // the step
  w.seconds(2.1);
  w.click(kPicX, kPicY);  // closing
  EXPECT_EQ(w.plays("glow2"), 1);
  w.seconds(1);
  // Leaves 1 s into the closing delay of 2 s. The delay must end with the scene: although 2 s more
  // go by, the picture stays recorded at 2 and the owner at 5, not 6, so the memory can still be
  // closed later.
  w.go(2);
  w.seconds(2);
  EXPECT_EQ(w.state(27, 9), 2);
  EXPECT_EQ(w.state(27, 2), 5);
  EXPECT_EQ(World::nameOf(amb::Sounds::ambientChannel), "cube_suck");
  w.go(27);
  EXPECT_EQ(w.item(9)->currentFrame(), 2);
  EXPECT_EQ(kidClip(w.item(9), "binnen1")->currentFrame(), 1) << "the steps are not recorded";
  (void)m;
}

TEST(Memory, FlickerStaysWithinItsBounds) {
  World w;
  w.open(1, 27);
  w.clickOn(w.item(2));
  rt::Clip* pic = w.item(9);
  // Well past the 2.5 s in which the cube grows in, so that only the steady flicker is sampled.
  w.seconds(6);
  // The values move from tick to tick, so 300 ticks in a row are held to their ranges instead of
  // one tick to exact values.
  for (int i = 0; i < 300; ++i) {
    w.ticks(1);
    const double a = kid(kid(pic, "vlak"), "binnen")->alpha;
    ASSERT_GE(a, 0.3);
    ASSERT_LE(a, 1);
    ASSERT_GE(pic->alpha, 0.8);
    ASSERT_LE(pic->alpha, 1);
    const double fx = kid(pic, "forest")->x;
    ASSERT_GE(fx, -170);
    ASSERT_LE(fx, 0);
    rt::Clip* inner = kidClip(kid(pic, "cube"), "binnen");
    ASSERT_GE(inner->currentFrame(), 1);
    ASSERT_LE(inner->currentFrame(), 6);
    ASSERT_GE(inner->alpha, 0.3);
    ASSERT_LE(inner->alpha, 0.6);
  }
}

// --- Cube holder ---

TEST(Holder, FramesOneToFour) {
  World w;
  amb::Manager& m = w.open(1, 17);
  rt::Clip* holder = w.item(1);
  ASSERT_EQ(holder->currentFrame(), 1);
  w.clickOn(holder);
  EXPECT_EQ(holder->currentFrame(), 2);
  EXPECT_EQ(w.plays("houder_open"), 1);
  // Open without the black cube selected: nothing.
  w.clickOn(holder);
  EXPECT_EQ(holder->currentFrame(), 2);
  m.setInventory(45, true);
  selectSlot1(w);
  ASSERT_EQ(m.selectedNum, 45);
  w.clickOn(holder);
  EXPECT_EQ(holder->currentFrame(), 3);
  // Placing the cube uses it up: the slot is emptied and the selection cleared, so it cannot be
  // placed twice.
  EXPECT_EQ(m.inventNumArray.integer(1), 0);
  EXPECT_EQ(m.selectedNum, 0);
  EXPECT_NE(m.overLay, nullptr);
  EXPECT_EQ(w.plays("event_complete"), 1);
  // Row 99, slot 0 is the mark that the cube is placed, which the fresco needs before it reacts.
  // It is still 0 with the cube in the open holder and becomes 1 only when the holder closes.
  EXPECT_EQ(m.worldInfoArray.get(99).num(0), 0);
  w.clickOn(holder);
  EXPECT_EQ(holder->currentFrame(), 4);
  EXPECT_EQ(w.state(17, 1), 4);
  EXPECT_EQ(m.worldInfoArray.get(99).num(0), 1);
  EXPECT_EQ(w.plays("houder_close"), 1);
  w.clickOn(holder);  // frame 4: nothing
  EXPECT_EQ(holder->currentFrame(), 4);
  // The move to the well waits about a second, so the holder is seen closed first: still scene 17
  // at 0.9 s, scene 16 by 1.4 s.
  w.seconds(0.9);
  EXPECT_EQ(m.currentPos, 17);
  w.seconds(0.5);
  EXPECT_EQ(m.currentPos, 16);
}

TEST(Holder, TestingModeClosesWithoutTheCube) {
  World w(true);
  amb::Manager& m = w.open(3, 17);
  // Starts from the open holder, with nothing in the inventory. The click still puts the cube in
  // and plays the sound, but no overlay comes up.
  m.setFrame(w.item(1), 2);
  w.clickOn(w.item(1));
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  EXPECT_EQ(m.overLay, nullptr);
  EXPECT_EQ(w.plays("event_complete"), 1);
}

TEST(Holder, ChapterTenStopsTheMusic) {
  World w;
  amb::Manager& m = w.open(10, 17);
  m.setFrame(w.item(1), 2);
  m.setInventory(45, true);
  selectSlot1(w);
  // Taken before the click, so the checks are on the very channels that were playing, whatever the
  // two statics hold afterwards.
  rt::ChannelPtr music = amb::Sounds::musicChannel, ambient = amb::Sounds::ambientChannel;
  ASSERT_NE(music, nullptr);
  ASSERT_FALSE(music->stopped());
  w.clickOn(w.item(1));
  EXPECT_TRUE(music->stopped());
  EXPECT_TRUE(ambient->stopped());
}

// --- Well ---

TEST(Well, LowersTheCubeWhenTheHolderIsClosedOnIt) {
  World w;
  // Records the holder (scene 17, item 1) at frame 4, closed on the cube, without playing that
  // part. It has to be set before the chapter opens.
  w.main->levelsArray.get(1).listAt(17).set(1, 4);
  amb::Manager& m = w.open(1, 15);
  // Enters the well from the scene above and stops on the tick of arrival, so the cube is checked
  // at its starting height of 187 before it has moved.
  m.moveRoom(16);
  while (m.currentPos != 16) w.ticks(1);
  rt::Clip* well = w.item(1);
  EXPECT_EQ(well->currentFrame(), 2);
  EXPECT_EQ(w.state(16, 1), 3) << "recorded as sunk at once";
  EXPECT_EQ(w.plays("chain_rattle"), 1);
  rt::Clip* cube = kidClip(well, "cube");
  EXPECT_EQ(cube->currentFrame(), 4);
  EXPECT_DOUBLE_EQ(cube->y, 187);
  // The cube sinks from 187 to 330 in about 2 s: it is between the two after 1 s and exactly at
  // 330 after 2.05 s. The overlay and cube_shine wait for that arrival.
  w.seconds(1);
  EXPECT_GT(cube->y, 187);
  EXPECT_LT(cube->y, 330);
  EXPECT_EQ(m.overLay, nullptr);
  w.seconds(1.05);
  EXPECT_DOUBLE_EQ(cube->y, 330);
  EXPECT_EQ(well->currentFrame(), 3);
  EXPECT_NE(m.overLay, nullptr);
  EXPECT_EQ(w.plays("cube_shine"), 1);
  rt::DisplayObject* beam = kid(well, "beam");
  ASSERT_NE(beam, nullptr);
  // The beam must be moving, not just present: its light and the inner part of b3 each have a
  // tween running.
  EXPECT_TRUE(w.rt->tweens().isTweening(kid(beam, "light")));
  EXPECT_TRUE(w.rt->tweens().isTweening(kid(kid(beam, "b3"), "binnen")));
  // Back later: no second sinking.
  w.go(17);
  w.go(16);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  // The count stays at 1, as the well is already recorded at frame 3 and the sinking starts only
  // once.
  EXPECT_EQ(w.plays("chain_rattle"), 1);
  EXPECT_EQ(kidClip(w.item(1), "cube")->currentFrame(), 4);
}

TEST(Well, LeavingWhileTheCubeSinksShowsItInOnTheNextVisit) {
  World w;
  w.main->levelsArray.get(1).listAt(17).set(1, 4);
  amb::Manager& m = w.open(1, 16);
  w.seconds(0.5);
  // Half a second into the sinking. The well was recorded as sunk when it began, so the next visit
  // shows frame 3 with the beam, while the overlay and the sound of the arrival are dropped with
  // the scene.
  w.go(17);
  w.seconds(3);
  EXPECT_EQ(w.plays("cube_shine"), 0);
  w.go(16);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  EXPECT_NE(kid(w.item(1), "beam"), nullptr);
  EXPECT_EQ(m.overLay, nullptr);
  EXPECT_EQ(w.plays("cube_shine"), 0);
}

TEST(Well, FrontPanelsBelowTheChapterAreHidden) {
  for (int n : {1, 4, 10}) {
    SCOPED_TRACE(n);
    World w;
    w.open(n, 16);
    rt::DisplayObject* front = kid(w.item(1), "voorkant");
    // A panel shows from the chapter's own number upwards: in chapter 4, p0 to p3 are hidden and
    // p4 to p11 visible.
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(kid(front, "p" + std::to_string(i))->visible, i >= n) << i;
  }
}

TEST(Well, ClicksLeadToHolderTopAndFresco) {
  struct Case {
    const char* child;
    int target;
  };
  // Each click leaves the scene, so every case gets a world of its own.
  for (const Case& c : {Case{"cube", 17}, Case{"topVlak", 15}, Case{"voorkant", 18}}) {
    SCOPED_TRACE(c.child);
    World w;
    amb::Manager& m = w.open(2, 16);
    w.clickOn(kid(w.item(1), c.child));
    w.ticks(10);
    EXPECT_EQ(m.currentPos, c.target);
  }
  // Once the cube is in, its holder no longer leads back.
  World w;
  // Frame 3 is the well with the cube already lowered; recorded before opening, it makes the same
  // click on the cube lead nowhere.
  w.main->levelsArray.get(2).listAt(16).set(1, 3);
  amb::Manager& m = w.open(2, 16);
  w.clickOn(kid(w.item(1), "cube"));
  w.ticks(10);
  EXPECT_EQ(m.currentPos, 16);
}

// --- Fresco ---

namespace {

// A world opened at the fresco, with short ways to its symbols and panels. m and fresco are taken
// once and belong to that chapter screen; after a change of screen the tests ask w.manager() again
// instead of using them.
struct Fresco {
  World w;
  amb::Manager* m = nullptr;
  rt::Clip* fresco = nullptr;
  int n;
  // Chapter n at the fresco with the cube placed; status as given (the
  // chapter's opening turns 0 into 1 and 2 into 3).
  Fresco(int chapter, double statusBefore, bool placed = true) : n(chapter) {
    w.progress().listAt(12).set(static_cast<std::size_t>(chapter), statusBefore);
    // The same mark that closing the holder sets, written into the saved data before the chapter
    // opens and reads it.
    if (placed) w.main->extraArray.get(static_cast<std::size_t>(chapter)).listAt(99).set(0, 1);
    m = &w.open(chapter, 18);
    fresco = w.item(1);
  }
  rt::DisplayObject* k(int i) { return kid(fresco, "k" + std::to_string(i)); }
  rt::DisplayObject* p(int i) { return kid(fresco, "p" + std::to_string(i)); }
  // The offset (28, 28) is also the point of a symbol at which the beam is aimed.
  void clickK(int i) { w.clickOn(k(i), 28, 28); }
  // Clicks the white cube and lets every spark land; the smoke particles
  // made on the way are collected.
  std::vector<std::shared_ptr<amb::particleMC>> light() {
    // Shared pointers keep the particles alive after they leave the scene, so their places can
    // still be read at the end.
    std::vector<std::shared_ptr<amb::particleMC>> smoke;
    std::set<const void*> seen;
    w.clickOn(kid(fresco, "witCube"));
    for (int t = 0; t < 30 * 6; ++t) {
      w.ticks(1);
      for (const rt::DisplayPtr& c : m->wereld->children()) {
        auto p = std::dynamic_pointer_cast<amb::particleMC>(c);
        // A particle stays a child for more than one tick; the set lets it in only the first time
        // it is met, so the size of the result is the number of particles made.
        if (p && p->nummer == 12 && seen.insert(p.get()).second) smoke.push_back(p);
      }
    }
    return smoke;
  }
};

}  // namespace

TEST(FrescoTest, SetUpHidesSymbolsAndPanelsBelowTheChapter) {
  Fresco f(4, 0);
  EXPECT_EQ(f.fresco->currentFrame(), 3);
  // No symbol shows at first, not even the chapter's own. In chapter 4 the panels p4 to p11 are
  // visible and p0 to p3 hidden.
  for (int i = 0; i <= 11; ++i) {
    EXPECT_FALSE(f.k(i)->visible) << i;
    EXPECT_EQ(f.p(i)->visible, i >= 4) << i;
  }
  EXPECT_TRUE(kid(f.fresco, "witCube")->visible);
}

TEST(FrescoTest, WhiteCubeHiddenWithoutTheCubePlaced) {
  Fresco g(4, 0, false);
  EXPECT_FALSE(kid(g.fresco, "witCube")->visible);
}

TEST(FrescoTest, WithoutTheCubePlacedEveryReleaseDoesNothing) {
  Fresco f(2, 0, false);
  f.w.clickOn(kid(f.fresco, "witCube"));
  f.clickK(3);
  f.w.click(300, 300);
  f.w.seconds(5);
  // Releases on the cube, on the next symbol and beside both must not even create the step
  // variable. Status 1 comes from opening the chapter, not from the clicks.
  EXPECT_FALSE(f.fresco->hasVar("step"));
  EXPECT_EQ(f.w.plays("spirit"), 0);
  EXPECT_EQ(f.w.status(2), 1);
}

TEST(FrescoTest, LightSparksAndTheHandOverOnAFirstPlay) {
  Fresco f(1, 0);
  ASSERT_EQ(f.w.status(1), 1);
  const double kx = f.k(1)->x, ky = f.k(1)->y;
  auto smoke = f.light();
  EXPECT_EQ(f.w.plays("spirit"), 1);
  EXPECT_EQ(smoke.size(), 14u);
  for (auto& s : smoke) {
    // The particles are children of the scene, not of the fresco, so the symbol's place plus 13 is
    // shifted by (360, 250) to compare them.
    EXPECT_DOUBLE_EQ(s->x, kx + 13 + 360);
    EXPECT_DOUBLE_EQ(s->y, ky + 13 + 250);
  }
  EXPECT_EQ(f.fresco->var("lightStep").integer(), 15);
  // The variable step leads through the ending: 1 while the light runs, 2 when a release may show
  // the next symbol, 3 when that symbol can be clicked.
  EXPECT_EQ(f.fresco->var("step").integer(), 2);
  EXPECT_FALSE(f.k(1)->visible) << "the light's target stays hidden";
  EXPECT_DOUBLE_EQ(f.p(1)->alpha, 0.0);
  rt::DisplayObject* beam = kid(f.fresco, "beam");
  // The beam has faded out by its alpha and is not switched off, so visible stays true.
  EXPECT_TRUE(beam->visible);
  EXPECT_EQ(beam->alpha, 0);
  const double dx = kx + 28 - beam->x, dy = ky + 28 - beam->y;
  // atan2 measures from the x axis, and the 90 added turns that into the beam's rotation;
  // remainder brings it into -180 to 180. A target straight to the left gives 180 + 90 = 270,
  // which becomes -90.
  EXPECT_NEAR(beam->rotation(), std::remainder(std::atan2(dy, dx) * 180 / M_PI + 90, 360), 1e-6);
  // The next chapter's symbol: a release anywhere on the fresco.
  EXPECT_FALSE(f.k(2)->visible);
  f.w.click(100, 300);
  EXPECT_TRUE(f.k(2)->visible);
  EXPECT_EQ(f.w.plays("rattle"), 1);
  EXPECT_EQ(f.fresco->var("step").integer(), 3);
  f.w.ticks(3);
  // The symbol's clip runs on by itself once it is shown.
  EXPECT_GT(f.k(2)->asClip()->currentFrame(), 2);
  // The hand-over.
  f.clickK(2);
  // The chapter is marked finished at the click itself; the 30 ticks after it are for the screen
  // to change.
  EXPECT_EQ(f.w.status(1), 2);
  f.w.ticks(30);
  ASSERT_NE(f.w.managerOrNull(), nullptr);
  EXPECT_EQ(f.w.manager().levelNum, 2);
  EXPECT_EQ(f.w.status(2), 1);
}

TEST(FrescoTest, ReleasesDuringTheLightDoNothing) {
  Fresco f(3, 0);
  f.w.clickOn(kid(f.fresco, "witCube"));
  // One second into the light, when step is still 1: neither a release on the fresco nor a second
  // one on the cube may skip ahead or start the light again.
  f.w.seconds(1);
  f.w.click(100, 300);
  f.w.clickOn(kid(f.fresco, "witCube"));
  EXPECT_FALSE(f.k(4)->visible);
  EXPECT_EQ(f.w.plays("spirit"), 1);
  EXPECT_EQ(f.fresco->var("step").integer(), 1);
}

TEST(FrescoTest, AReplayEndsAtTheChapterSelect) {
  Fresco f(5, 2);
  // Opening a finished chapter turns its 2 into 3, and 3 is what sends the ending to the chapter
  // select (screen 1). The status then returns to 2 and chapter 6 stays unopened.
  ASSERT_EQ(f.w.status(5), 3);
  f.light();
  f.w.click(100, 300);
  f.clickK(6);
  EXPECT_EQ(f.w.status(5), 2);
  f.w.ticks(30);
  EXPECT_EQ(f.w.main->screenNum(), 1);
  EXPECT_EQ(f.w.status(6), 0);
}

TEST(FrescoTest, ChapterNineOpensChapterTen) {
  Fresco f(9, 0);
  f.light();
  f.w.click(100, 300);
  f.clickK(10);
  f.w.ticks(30);
  ASSERT_NE(f.w.managerOrNull(), nullptr);
  // The last hand-over to a following chapter, through the symbol k10.
  EXPECT_EQ(f.w.manager().levelNum, 10);
  EXPECT_EQ(f.w.status(9), 2);
  EXPECT_EQ(f.w.status(10), 1);
}

TEST(FrescoTest, ChapterTenNamesNoChapterEleven) {
  Fresco f(10, 0);
  f.light();
  f.w.click(100, 300);
  // The symbol k11 does appear, but a click on it neither finishes chapter 10 nor leaves it.
  EXPECT_TRUE(f.k(11)->visible);
  f.clickK(11);
  f.w.ticks(30);
  EXPECT_EQ(f.w.status(10), 1);
  ASSERT_NE(f.w.managerOrNull(), nullptr);
  EXPECT_EQ(f.w.manager().levelNum, 10);
}

TEST(FrescoTest, DoesNothingWhileAScreenFadeRuns) {
  Fresco f(1, 0);
  f.light();
  f.w.click(100, 300);
  // The menu button pressed just before: the pause screen is fading in.
  f.w.main->openScreen(3, 1);
  // Makes sure the fade is really running; without it the click on the symbol would be an ordinary
  // hand-over and the test would prove nothing.
  ASSERT_NE(f.w.main->blackScreen(), nullptr);
  f.clickK(2);
  EXPECT_EQ(f.w.status(1), 1) << "the chapter must not be marked finished";
  f.w.ticks(30);
  EXPECT_EQ(f.w.main->screenNum(), 3);
  // Back in the chapter the ending can still be finished.
  f.w.main->openScreen(2, 1);
  f.w.ticks(30);
  amb::Manager& m = f.w.manager();
  // The chapter comes back at the fresco, not at the island map, and still counts as being played.
  EXPECT_EQ(m.currentPos, 18);
  EXPECT_EQ(f.w.status(1), 1);
}

TEST(FrescoTest, ASecondReleaseDuringTheFadeChangesNothing) {
  Fresco f(2, 0);
  f.light();
  f.w.click(100, 300);
  f.clickK(3);
  EXPECT_EQ(f.w.status(2), 2);
  // The first click has already started the fade to chapter 3. The second must leave the status at
  // 2 and the target as it is.
  f.clickK(3);
  f.w.ticks(30);
  EXPECT_EQ(f.w.manager().levelNum, 3);
  EXPECT_EQ(f.w.status(2), 2);
}
