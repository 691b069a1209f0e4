// Overlays, the thought bubble and the achievement notice of the chapter
// screen, on the frame clock.
#include "ending_fixture.h"

using namespace endingtest;

namespace {

// SetUp opens the chapter screen afresh for each test and keeps a plain pointer to its Manager.
// That pointer does not keep the Manager alive, so a test that leaves the chapter screen must not
// use m afterwards.
class Overlay : public ::testing::Test {
protected:
  World w;
  amb::Manager* m = nullptr;
  void SetUp() override {
    m = &w.open(1, 17);  // the cube holder close-up
  }
};

}  // namespace

TEST_F(Overlay, EachNameShowsItsPictureForItsTime) {
  struct Case {
    const char* name;
    const char* symbol;
    int ticks;
  };
  // The clock runs at 30 ticks a second, so 120 ticks are 4 s, 15 are 0.5 s and 9 are 0.3 s. Two
  // rows have no picture of their own: hail borrows flashMC for a shorter time, and an unknown
  // name falls back to the flare's picture and time.
  const Case cases[] = {{"flare", "flareMC", 120}, {"crack", "crackMC", 120}, {"flash", "flashMC", 15},
                        {"flashBlack", "flashBlackMC", 15}, {"hail", "flashMC", 9}, {"nonsense", "flareMC", 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This works only because the previous pass saw its overlay go; a request while one is up
    // would be ignored and the old picture compared.
    m->makeOverlay(c.name);
    ASSERT_NE(m->overLay, nullptr);
    const rt::BitmapSymbol* b = w.rt->library().bitmap(c.symbol);
    ASSERT_NE(b, nullptr);
    auto* bm = dynamic_cast<rt::Bitmap*>(m->overLay.get());
    ASSERT_NE(bm, nullptr);
    EXPECT_EQ(bm->color, b->color);
    EXPECT_NEAR(m->overLay->width(), 730, 1e-9);
    EXPECT_NEAR(m->overLay->height(), 500, 1e-9);
    EXPECT_EQ(m->overLay->x, 0);
    // Above the scene, directly below the inventory panel.
    EXPECT_EQ(m->getChildIndex(m->overLay.get()) + 1, m->getChildIndex(m->inventory.get()));
    EXPECT_GT(m->getChildIndex(m->overLay.get()), m->getChildIndex(m->wereld.get()));
    // Stopping one tick short and then taking one more pins the length exactly: a flare is still
    // visible after 119 ticks and gone after 120.
    w.ticks(c.ticks - 1);
    ASSERT_NE(m->overLay, nullptr) << "gone before its time";
    EXPECT_GT(m->overLay->alpha, 0);
    w.ticks(1);
    EXPECT_EQ(m->overLay, nullptr);
    // The field and the child list are checked separately, since clearing overLay alone would
    // leave the picture on the screen.
    EXPECT_EQ(m->getChildByName("overLay"), nullptr);
  }
}

TEST_F(Overlay, ARequestWhileOneShowsIsIgnored) {
  m->makeOverlay("flare");
  rt::DisplayObject* first = m->overLay.get();
  w.ticks(60);
  m->makeOverlay("flash");
  EXPECT_EQ(m->overLay.get(), first);
  // 60 and 60 make the flare's 120 ticks, so the refused flash neither shortened nor prolonged it.
  // The null that follows shows the flash was not queued either.
  w.ticks(60);
  EXPECT_EQ(m->overLay, nullptr);
  m->makeOverlay("flash");
  ASSERT_NE(m->overLay, nullptr);
  w.ticks(15);
  EXPECT_EQ(m->overLay, nullptr);
}

TEST_F(Overlay, KeepsFadingOverTheNextScene) {
  m->makeOverlay("flare");
  rt::DisplayObject* shown = m->overLay.get();
  w.go(16);
  EXPECT_EQ(m->currentPos, 16);
  // The overlay is a child of the Manager beside wereld, not inside it, so a change of scene
  // leaves the same object showing.
  EXPECT_EQ(m->overLay.get(), shown);
  // The fade runs on during the scene change, which is counted here as 14 ticks; 106 more complete
  // the flare's 120.
  w.ticks(120 - 14);
  EXPECT_EQ(m->overLay, nullptr);
}

TEST_F(Overlay, TeardownTakesItOffAtOnce) {
  m->makeOverlay("flare");
  // A weak pointer keeps the test from holding the overlay alive. It may already be destroyed, or
  // something may still own it, but then it must have no parent.
  std::weak_ptr<rt::DisplayObject> shown = m->overLay;
  w.main->openScreen(1);
  w.ticks(30);
  EXPECT_EQ(w.managerOrNull(), nullptr);
  if (auto o = shown.lock()) {
    EXPECT_EQ(o->parent(), nullptr);
  }
  w.ticks(120);  // the fade's end finds nothing to do
}

// --- Thought bubble ---

TEST_F(Overlay, BubbleGrowsInOverOnePointSixSeconds) {
  m->openWolkje(450, 180, 11);
  ASSERT_NE(m->wolkje, nullptr);
  rt::Clip* b = m->wolkje.get();
  EXPECT_EQ(b->parent(), m->wereld.get());
  // The last child is drawn on top, so the bubble covers everything else in the scene.
  EXPECT_EQ(m->wereld->getChildIndex(b), m->wereld->numChildren() - 1);
  EXPECT_EQ(b->x, 450);
  EXPECT_EQ(b->scaleX, 2);
  EXPECT_EQ(w.plays("ballon"), 1);
  EXPECT_NEAR(w.last("ballon")->volume, 0.2 * 0.8, 1e-9);
  rt::Clip* plaatje = kidClip(b, "plaatje");
  ASSERT_NE(plaatje, nullptr);
  EXPECT_EQ(plaatje->currentFrame(), 11);
  EXPECT_EQ(plaatje->alpha, 0);
  // The parts are offset by shares of the cloud's -18: a fifth for stip2, which is -3.6, and half
  // for stip3, which is -9.
  EXPECT_DOUBLE_EQ(kid(b, "stip2")->y, -18.0 / 5);
  EXPECT_DOUBLE_EQ(kid(b, "stip3")->y, -9);
  EXPECT_DOUBLE_EQ(kid(b, "wolk")->y, -18);
  EXPECT_EQ(kid(b, "stip1")->scaleX, 0);
  EXPECT_EQ(kid(b, "wolk")->scaleY, 0);
  // Each part starts at scale 0 and keeps its final scale in "ss". Without a value above 0 here,
  // the comparison at the end would also pass for a dot that never grew.
  const double ss4 = kid(b, "stip4")->var("ss").num();
  EXPECT_GT(ss4, 0);
  w.ticks(9);  // 0.3 s: the first dot is in, the fourth has not started
  EXPECT_DOUBLE_EQ(kid(b, "stip1")->scaleX, kid(b, "stip1")->var("ss").num());
  EXPECT_EQ(kid(b, "stip4")->scaleX, 0);
  w.ticks(39);  // 1.6 s
  for (const char* n : {"stip1", "stip2", "stip3", "stip4", "wolk"}) {
    SCOPED_TRACE(n);
    EXPECT_DOUBLE_EQ(kid(b, n)->scaleX, kid(b, n)->var("ss").num());
    EXPECT_DOUBLE_EQ(kid(b, n)->scaleY, kid(b, n)->var("ss").num());
  }
  EXPECT_EQ(plaatje->alpha, 1);
}

TEST_F(Overlay, MirroredBubbleHasANegativeScale) {
  m->openWolkje(300, 200, 3, true);
  ASSERT_NE(m->wolkje, nullptr);
  // Mirroring flips the horizontal scale only; the size stays 2 both ways.
  EXPECT_EQ(m->wolkje->scaleX, -2);
  EXPECT_EQ(m->wolkje->scaleY, 2);
}

TEST_F(Overlay, AnotherPictureOnlyClosesTheOpenBubble) {
  m->openWolkje(450, 180, 11);
  w.ticks(48);
  // Asking for picture 12 starts the close of picture 11 and is then forgotten: frame 11 stays in
  // the closing bubble and no second "ballon" sounds. The caller has to ask again once wolkje is
  // null.
  m->openWolkje(450, 180, 12);
  EXPECT_EQ(w.plays("pop3"), 1);
  EXPECT_EQ(w.plays("ballon"), 1);
  ASSERT_NE(m->wolkje, nullptr);
  EXPECT_EQ(kidClip(m->wolkje.get(), "plaatje")->currentFrame(), 11);
  // The same picture, and another, while it closes: nothing.
  m->openWolkje(450, 180, 11);
  m->openWolkje(450, 180, 12);
  EXPECT_EQ(w.plays("pop3"), 1);
  w.ticks(41);  // 1.37 s: still there
  ASSERT_NE(m->wolkje, nullptr);
  w.ticks(2);  // 1.43 s: gone
  EXPECT_EQ(m->wolkje, nullptr);
  EXPECT_EQ(m->wereld->getChildByName("wolkje"), nullptr);
  m->openWolkje(450, 180, 12);
  ASSERT_NE(m->wolkje, nullptr);
  EXPECT_EQ(kidClip(m->wolkje.get(), "plaatje")->currentFrame(), 12);
  EXPECT_EQ(w.plays("ballon"), 2);
}

TEST_F(Overlay, SamePictureDoesNothing) {
  m->openWolkje(450, 180, 11);
  rt::Clip* b = m->wolkje.get();
  // Only the picture number is compared, so a new position for the same picture is dropped as
  // well.
  m->openWolkje(100, 100, 11);
  EXPECT_EQ(m->wolkje.get(), b);
  EXPECT_EQ(b->x, 450);
  EXPECT_EQ(w.plays("ballon"), 1);
  EXPECT_EQ(w.plays("pop3"), 0);
}

TEST_F(Overlay, SetFrameAndAReleaseOverItCloseIt) {
  m->openWolkje(360, 220, 4);
  w.ticks(48);
  m->setFrame(w.item(1), 1);
  // A closing bubble stays in wolkje until its animation ends, marked by the variable "closing". A
  // test for null therefore does not tell an open bubble from a closing one.
  EXPECT_TRUE(m->wolkje->hasVar("closing"));
  EXPECT_EQ(w.plays("pop3"), 1);
  w.ticks(45);
  EXPECT_EQ(m->wolkje, nullptr);

  m->openWolkje(360, 220, 4);
  w.ticks(48);
  w.clickOn(kid(m->wolkje.get(), "wolk"));
  ASSERT_NE(m->wolkje, nullptr);
  EXPECT_TRUE(m->wolkje->hasVar("closing"));
  EXPECT_EQ(w.plays("pop3"), 2);
}

TEST_F(Overlay, ClosingRemovesOnlyTheBubbleItClosed) {
  m->openWolkje(360, 220, 4);
  w.ticks(48);
  m->closeWolkje();
  std::weak_ptr<rt::Clip> old = m->wolkje;
  // A scene entry takes the closing bubble off at once; a bubble opened in
  // the new scene within the old close's 1.4 s stays.
  w.go(16);
  EXPECT_EQ(m->wolkje, nullptr);
  m->openWolkje(200, 200, 7);
  rt::Clip* fresh = m->wolkje.get();
  ASSERT_NE(fresh, nullptr);
  // The old close falls due during these ticks. It must remove the bubble it was started for, not
  // whatever wolkje holds by then, or the fresh one would vanish.
  w.ticks(40);
  EXPECT_EQ(m->wolkje.get(), fresh);
  EXPECT_EQ(fresh->parent(), m->wereld.get());
  EXPECT_FALSE(fresh->hasVar("closing"));
}

TEST_F(Overlay, SceneEntryTakesTheBubbleOffWithoutAnimation) {
  m->openWolkje(360, 220, 4);
  w.go(16);
  EXPECT_EQ(m->wolkje, nullptr);
  EXPECT_EQ(w.plays("pop3"), 0);
}

// --- Achievement notice ---

TEST_F(Overlay, NoticePlacementByAchievement) {
  struct Case {
    int num;
    double x, y;
  };
  // All three are requested at (140, 190), yet none stays there: 0 and 39 appear at x 340, and 7
  // at (580, 180).
  for (const Case& c : {Case{0, 340, 190}, Case{39, 340, 190}, Case{7, 580, 180}}) {
    SCOPED_TRACE(c.num);
    m->openAchievement(c.num, 140, 190);
    ASSERT_NE(m->lijstje, nullptr);
    EXPECT_EQ(m->lijstje->x, c.x);
    EXPECT_EQ(m->lijstje->y, c.y);
    EXPECT_EQ(m->lijstje->scaleX, 1.2);
    EXPECT_EQ(m->lijstje->scaleY, 1.2);
    // Achievements count from 0 and frames from 1, so number 39 shows frame 40.
    EXPECT_EQ(kidClip(m->lijstje.get(), "binnen")->currentFrame(), c.num + 1);
    // Above the black layer: the top of the chapter screen.
    EXPECT_EQ(m->getChildIndex(m->lijstje.get()), m->numChildren() - 1);
    EXPECT_EQ(w.progress().get(11).num(static_cast<std::size_t>(c.num)), 1);
    // The notice has to be gone before the next pass, because an achievement won while one is up
    // gets neither notice nor sound.
    w.seconds(5.1);
    EXPECT_EQ(m->lijstje, nullptr);
  }
  EXPECT_EQ(w.plays("twinkle"), 3);
}

TEST_F(Overlay, NoticeFadesInThenOutAfterThreeSeconds) {
  m->openAchievement(7, 340, 190);
  // Owning the notice here lets its parent be checked after the Manager has let go of it.
  rt::DisplayPtr n = m->lijstje;
  rt::DisplayObject* binnen = kid(n.get(), "binnen");
  EXPECT_EQ(binnen->alpha, 0);
  w.seconds(2);
  EXPECT_EQ(binnen->alpha, 1);
  w.seconds(1);
  // Two alphas are at work: the inner clip binnen fades in, while the fade out is on the whole
  // notice, still 1 at 3 s, partly faded at 4 s and removed by 5 s.
  EXPECT_EQ(n->alpha, 1);
  w.seconds(1);
  EXPECT_GT(n->alpha, 0);
  EXPECT_LT(n->alpha, 1);
  ASSERT_NE(m->lijstje, nullptr);
  w.seconds(1);
  EXPECT_EQ(m->lijstje, nullptr);
  EXPECT_EQ(n->parent(), nullptr);
}

TEST_F(Overlay, SecondNewAchievementWithinFiveSecondsIsWonSilently) {
  m->openAchievement(3, 340, 190);
  w.seconds(1);
  m->openAchievement(4, 340, 190);
  EXPECT_EQ(w.progress().get(11).num(4), 1);
  EXPECT_EQ(w.plays("twinkle"), 1);
  // Frame 4 belongs to achievement 3, so the first notice keeps its picture although 4 has been
  // recorded.
  EXPECT_EQ(kidClip(m->lijstje.get(), "binnen")->currentFrame(), 4);
  w.seconds(5);
  // Already won: nothing at all.
  m->openAchievement(3, 340, 190);
  EXPECT_EQ(m->lijstje, nullptr);
  EXPECT_EQ(w.plays("twinkle"), 1);
}

TEST_F(Overlay, CreateParticlePlacesItInTheSceneCoordinates) {
  w.go(2);
  // With the scene shifted by -200, a particle at 370 keeps that x within wereld and appears at
  // 370 - 200 = 170 on the stage.
  m->wereld->x = -200;
  m->createParticle(21, 370, 240);
  rt::DisplayObject* p = m->wereld->getChildAt(m->wereld->numChildren() - 1);
  EXPECT_EQ(p->name, "particle");
  EXPECT_EQ(p->x, 370);
  EXPECT_NEAR(p->localToGlobal({0, 0}).x, 170, 1e-9);
}
