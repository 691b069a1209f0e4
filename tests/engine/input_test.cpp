// Pointer input: the press and release zones, slides, quick swipes against
// view drags, coasting, parallax, the arrow fades, the drag protocol, the
// pointer leaving the stage and the rotation drag.

#include <cmath>

#include <gtest/gtest.h>

#include "fixture.h"

using namespace enginetest;
using amb::Manager;

namespace {

// Fills slots 1 to n and waits for the pop-ins.
void fill(EngineWorld& w, int n) {
  for (int i = 1; i <= n; ++i) w.manager().setInventory(20 + i, true);
  w.ticks(35);
}

// Expands the panel by a release low on it.
void expand(EngineWorld& w) {
  w.click(780, 470);
  w.ticks(35);
}

}  // namespace

TEST(Zones, TheRightArrowAgainstTheExpandedPanel) {
  EngineWorld w;
  Manager& m = w.open(1, 2);
  w.press(700, 240);
  EXPECT_TRUE(m.pijlR->var("hit").truthy());
  w.release(690, 330);  // anywhere in the wide band
  w.ticks(40);
  EXPECT_DOUBLE_EQ(m.offset(), -400);
  w.press(700, 240);
  w.release(690, 330);
  w.ticks(40);
  EXPECT_DOUBLE_EQ(m.offset(), -600);  // clamped at the right end

  fill(w, 7);
  expand(w);
  ASSERT_DOUBLE_EQ(m.inventory->x, 680);
  w.press(700, 240);  // now the inventory's
  EXPECT_FALSE(m.pijlR->var("hit").truthy());
  w.release(700, 240);
  w.ticks(40);
  EXPECT_DOUBLE_EQ(m.offset(), -600);
}

TEST(Zones, APressOutsideTheNarrowBandSlidesNothing) {
  EngineWorld w;
  Manager& m = w.open(1, 2);
  w.press(690, 300);
  w.ticks(10);
  w.release(690, 240);
  EXPECT_EQ(w.particles(2), 1);  // the release went to the scene: a click ring
  w.ticks(40);
  EXPECT_DOUBLE_EQ(m.offset(), 0);
}

TEST(Zones, ASideArrowFadedOutStillOwnsItsZones) {
  EngineWorld w;
  Manager& m = w.open(1, 9);  // no scroll: both side arrows fade out
  w.ticks(40);
  EXPECT_DOUBLE_EQ(m.pijlL->alpha, 0);
  w.press(30, 240);
  EXPECT_EQ(count("press 33 -1"), 1u);  // the item under it gets the press
  w.ticks(10);
  w.release(30, 240);
  EXPECT_EQ(count("release 33 -1"), 0u);  // the release slides instead
  EXPECT_TRUE(m.slidingWereld);
  EXPECT_EQ(w.particles(2), 0);
}

TEST(Zones, TheBackArrowCountsOnlyIfPressedHalfVisible) {
  EngineWorld w;
  Manager& m = w.open(1, 11);
  m.moveRoom(3);  // the back arrow starts hidden here and fades in
  w.ticks(9);
  ASSERT_LE(m.blackLayer->alpha, 0.3);
  ASSERT_LT(m.pijlD->alpha, 0.5);
  w.press(350, 460);
  w.ticks(20);
  ASSERT_DOUBLE_EQ(m.pijlD->alpha, 1);
  w.release(350, 460);
  w.ticks(14);
  EXPECT_EQ(m.currentPos, 3);
  w.click(350, 460);
  w.ticks(14);
  EXPECT_EQ(m.currentPos, 11);
}

TEST(Zones, PressesUnderTheBlackLayerAreLost) {
  EngineWorld w;
  Manager& m = w.open(1, 2);
  m.moveRoom(3);
  w.ticks(3);
  ASSERT_GT(m.blackLayer->alpha, 0.3);
  w.press(400, 400);
  EXPECT_FALSE(m.mouseDown);
  w.ticks(10);
  ASSERT_LT(m.blackLayer->alpha, 0.3);
  w.release(300, 400);  // quick, and 100 units away, but no press was taken
  w.ticks(40);
  EXPECT_EQ(m.currentPos, 3);
  EXPECT_DOUBLE_EQ(m.offset(), 0);
  EXPECT_FALSE(m.slidingWereld);
}

TEST(Scrolling, QuickSwipeAgainstViewDrag) {
  struct Case {
    int ticks;
    double dx;
    double offsetLo, offsetHi;  // where the view ends
  };
  const Case cases[] = {
      {5, -25, -405, -399},  // a swipe to the left shows the right part
      {5, 25, 0, 0},         // a swipe to the right at the left end: clamped
      {5, -15, 0, 0},        // too short for a swipe
      {12, -25, -40, -1},    // held too long: the view was dragged and coasts
  };
  for (const Case& c : cases) {
    EngineWorld w;
    Manager& m = w.open(1, 2);
    w.press(400, 420);
    for (int t = 0; t < c.ticks; ++t) {
      w.move(400 + c.dx * (t + 1) / c.ticks, 420);
      w.ticks(1);
    }
    w.release(400 + c.dx, 420);
    w.ticks(60);
    EXPECT_GE(m.offset(), c.offsetLo) << c.ticks << " ticks, " << c.dx;
    EXPECT_LE(m.offset(), c.offsetHi) << c.ticks << " ticks, " << c.dx;
  }
}

TEST(Scrolling, TheViewFollowsAtFivePercentThenCoasts) {
  EngineWorld w;
  Manager& m = w.open(1, 2);
  m.wereld->x = -400;
  w.press(300, 420);
  w.move(400, 420);  // drag right by 100
  std::vector<double> offsets;
  for (int t = 0; t < 10; ++t) {
    w.ticks(1);
    offsets.push_back(m.offset());
  }
  EXPECT_DOUBLE_EQ(offsets[0], -395);  // -floor((-400 - (-300)) x 0.05) = 5
  EXPECT_DOUBLE_EQ(m.moveSpeed, -std::floor((offsets[8] - (-300)) * 0.05));
  w.release(400, 420);
  const double speed = m.moveSpeed;
  ASSERT_GT(speed, 0);
  std::vector<double> speeds;
  for (int t = 0; t < 12; ++t) {
    w.ticks(1);
    speeds.push_back(m.moveSpeed);
  }
  EXPECT_DOUBLE_EQ(speeds[0], speed - 0.5);
  for (std::size_t i = 1; i < speeds.size(); ++i)
    EXPECT_DOUBLE_EQ(speeds[i], std::max(0.0, speeds[i - 1] - 0.5));
}

TEST(Scrolling, AMovingViewForgetsThePendingItemPress) {
  EngineWorld w;
  Manager& m = w.open(1, 2);
  const rt::Point way = w.at(3);
  w.press(way.x, way.y);
  ASSERT_EQ(m.clickedItem, m.itemArray[3]);
  w.move(way.x - 60, way.y);
  w.ticks(3);
  EXPECT_EQ(m.clickedItem, nullptr);
  w.move(way.x, way.y);
  w.ticks(20);
  w.release(way.x, way.y);
  w.ticks(20);
  EXPECT_EQ(m.currentPos, 2);
}

TEST(Scrolling, ParallaxByDepth) {
  struct Case {
    double offset;
    double x12, x13, x14;
  };
  // depth 5 at 500, depth 18 at 900, depth 10 at 1200
  const Case cases[] = {{-400, 700, 580, 1200}, {-600, 800, 420, 1200}};
  EngineWorld w;
  Manager& m = w.open(1, 2);
  for (const Case& c : cases) {
    w.press(700, 240);
    w.release(700, 240);
    w.ticks(40);
    ASSERT_DOUBLE_EQ(m.offset(), c.offset);
    EXPECT_DOUBLE_EQ(m.itemArray[12]->x, c.x12);
    EXPECT_DOUBLE_EQ(m.itemArray[13]->x, c.x13);
    EXPECT_DOUBLE_EQ(m.itemArray[14]->x, c.x14);
  }
  // On the way the positions are whole units.
  w.press(20, 240);
  w.release(20, 240);
  w.ticks(7);
  EXPECT_DOUBLE_EQ(m.itemArray[13]->x, std::floor(m.itemArray[13]->x));
}

TEST(Scrolling, AMousePressStopsOnlyTheSlide) {
  EngineWorld w;
  Manager& m = w.open(1, 2);
  // A tween of the chapter object's own that must run on.
  rt::runtime().tweens().to(m.wereld, 1.5, {{rt::Prop::Alpha, 0.5}});
  w.press(700, 240);
  w.release(700, 240);
  w.ticks(10);
  const double stopped = m.offset();
  ASSERT_LT(stopped, 0);
  ASSERT_GT(stopped, -400);
  w.press(400, 420);
  EXPECT_FALSE(m.slidingWereld);
  w.ticks(40);
  EXPECT_DOUBLE_EQ(m.offset(), stopped);
  EXPECT_DOUBLE_EQ(m.wereld->alpha, 0.5);
}

TEST(ArrowFades, ByPositionAndOffset) {
  struct Case {
    int pos;
    double l, r;
    bool dShown;
    double d;
  };
  const Case cases[] = {
      {1, 0, 0, false, 1},  // no scroll: both side arrows out
      {2, 0, 1, true, 1},
      {3, 0, 1, true, 1},   // near the left end the back arrow fades in
      {5, 1, 0, true, 1},   // opens at its right end
      {8, 0, 0, true, 1},   // fades the back arrow in after entry
      {11, 1, 1, true, 1},  // close-up: side arrows hidden at alpha 1
  };
  for (const Case& c : cases) {
    EngineWorld w;
    Manager& m = w.open(1, c.pos);
    w.ticks(40);
    EXPECT_DOUBLE_EQ(m.pijlL->alpha, c.l) << c.pos;
    EXPECT_DOUBLE_EQ(m.pijlR->alpha, c.r) << c.pos;
    EXPECT_EQ(m.pijlD->visible, c.dShown) << c.pos;
    EXPECT_DOUBLE_EQ(m.pijlD->alpha, c.d) << c.pos;
    EXPECT_EQ(m.pijlL->visible, c.pos <= 10);
    EXPECT_FALSE(m.pijlU->visible);
  }
}

TEST(ArrowFades, TheBackArrowFollowsTheScrollEnds) {
  EngineWorld w;
  Manager& m = w.open(1, 3);
  w.ticks(40);
  w.press(700, 240);
  w.release(700, 240);
  w.ticks(60);
  ASSERT_DOUBLE_EQ(m.offset(), -370);
  EXPECT_DOUBLE_EQ(m.pijlD->alpha, 0);  // away from the left end
  EXPECT_DOUBLE_EQ(m.pijlL->alpha, 1);
  EXPECT_DOUBLE_EQ(m.pijlR->alpha, 0);
  w.go(5);
  w.ticks(40);
  EXPECT_DOUBLE_EQ(m.pijlD->alpha, 1);  // at the right end
  w.press(20, 240);
  w.release(20, 240);
  w.ticks(60);
  EXPECT_DOUBLE_EQ(m.pijlD->alpha, 0);
}

TEST(Drag, FollowsOnEnabledAxesWithinBounds) {
  struct Case {
    bool minX, minY, bound;
    double toX, toY;      // where the pointer goes
    double endX, endY;    // where the piece ends (approximately)
  };
  const Case cases[] = {
      {false, true, false, 400, 100, 150, 100},  // vertical only, no limit
      {true, false, false, 400, 100, 400, 380},  // horizontal only
      {true, true, true, 400, 100, 200, 350},    // clamped to the box
      {true, true, false, 400, 100, 400, 100},   // bounds without boundery do nothing
  };
  for (const Case& c : cases) {
    EngineWorld w;
    fixtureLog().startDrag = [c](Manager& m, rt::Clip& piece) {
      m.dragThing = piece.self();
      const double sx = piece.x - (rt::runtime().stage().mouseX());
      const double sy = piece.y - (rt::runtime().stage().mouseY());
      piece.setVar("startX", sx);
      piece.setVar("startY", sy);
      if (c.minX) {
        piece.setVar("minX", 100);
        piece.setVar("maxX", 200);
      }
      if (c.minY) {
        piece.setVar("minY", 350);
        piece.setVar("maxY", 400);
      }
      if (c.bound) piece.setVar("boundery", 1);
    };
    Manager& m = w.open(1, 20);
    rt::ClipPtr piece = m.itemArray[9];
    w.press(150, 380);
    ASSERT_EQ(m.dragThing, piece);
    w.move(c.toX, c.toY);
    w.ticks(60);
    EXPECT_NEAR(piece->x, c.endX, 0.5) << c.minX << c.minY << c.bound;
    EXPECT_NEAR(piece->y, c.endY, 0.5) << c.minX << c.minY << c.bound;
    // A drag stops the view from scrolling and the chapter sees it each tick.
    EXPECT_EQ(fixtureLog().updatesWithDrag, 60);
    w.release(piece->localToGlobal({0, 0}).x, piece->localToGlobal({0, 0}).y);
    EXPECT_TRUE(fixtureLog().releaseSawDrag);
    EXPECT_EQ(m.dragThing, piece);
    w.ticks(1);
    EXPECT_EQ(m.dragThing, nullptr);
    EXPECT_EQ(fixtureLog().updatesWithDrag, 61);  // the chapter's update came before the drop
  }
}

TEST(Drag, ReturnsToItsBaseAfterTheRelease) {
  EngineWorld w;
  fixtureLog().startDrag = [](Manager& m, rt::Clip& piece) {
    m.dragThing = piece.self();
    piece.setVar("startX", piece.x - rt::runtime().stage().mouseX());
    piece.setVar("startY", piece.y - rt::runtime().stage().mouseY());
    piece.setVar("minX", 0);
    piece.setVar("minY", 0);
    piece.setVar("baseX", 150);
    piece.setVar("baseY", 380);
  };
  Manager& m = w.open(1, 20);
  rt::ClipPtr piece = m.itemArray[9];
  w.press(150, 380);
  w.move(300, 200);
  w.ticks(40);
  w.release(300, 200);  // not over the piece's start: no release call needed
  w.ticks(12);
  EXPECT_EQ(m.dragThing, nullptr);
  EXPECT_GT(std::abs(piece->x - 150), 1);  // still on its way
  w.ticks(20);
  EXPECT_DOUBLE_EQ(piece->x, 150);
  EXPECT_DOUBLE_EQ(piece->y, 380);
}

TEST(Drag, APieceWithoutStartXIsNeitherMovedNorDropped) {
  EngineWorld w;
  fixtureLog().startDrag = [](Manager& m, rt::Clip& piece) {
    m.dragThing = piece.self();
    piece.clearVar("startX");  // every item carries one from the scene entry
    piece.setVar("minX", 0);
  };
  Manager& m = w.open(1, 20);
  w.press(150, 380);
  w.move(300, 380);
  w.ticks(10);
  w.release(300, 380);
  w.ticks(5);
  EXPECT_DOUBLE_EQ(m.itemArray[9]->x, 150);
  EXPECT_EQ(m.dragThing, m.itemArray[9]);
  m.useItem();  // does nothing with nothing selected
  EXPECT_EQ(m.dragThing, m.itemArray[9]);
}

TEST(Drag, LeavingTheStageEndsThePressWhenThePointerReturns) {
  EngineWorld w;
  fixtureLog().startDrag = [](Manager& m, rt::Clip& piece) {
    m.dragThing = piece.self();
    piece.setVar("startX", 0);
    piece.setVar("minX", 0);
  };
  Manager& m = w.open(1, 20);
  w.press(150, 380);
  w.move(0, 380);
  w.ticks(1);
  EXPECT_TRUE(m.mouseBuiten);
  EXPECT_TRUE(m.mouseDown);
  EXPECT_NE(m.dragThing, nullptr);
  w.move(5, 380);
  w.ticks(1);
  EXPECT_FALSE(m.mouseBuiten);
  EXPECT_FALSE(m.mouseDown);
  EXPECT_EQ(m.dragThing, nullptr);
  // The stage's leave event clears the press as well.
  w.press(400, 420);
  EXPECT_TRUE(m.mouseDown);
  w.rt->stage().pointerLeave();
  EXPECT_FALSE(m.mouseDown);
}

TEST(RotationDrag, TrailsThePointerUntilItsOwnRelease) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  rt::ClipPtr disc = m.itemArray[10];
  w.press(450, 329);  // straight below the disc's centre: angle 0
  ASSERT_EQ(w.chapter()->draaiThing, disc);
  EXPECT_DOUBLE_EQ(disc->var("startR").num(), 0);
  w.ticks(1);
  EXPECT_DOUBLE_EQ(disc->rotation(), 0);  // no jump
  w.move(490, 300);  // right of the centre: angle 90
  w.ticks(1);
  EXPECT_NEAR(disc->rotation(), -9, 1e-9);
  w.release(700, 300);  // over no item: the turn goes on
  w.ticks(60);
  EXPECT_NEAR(disc->rotation(), -90, 0.5);
  w.press(450, 300);
  w.release(450, 300);
  EXPECT_EQ(w.chapter()->draaiThing, nullptr);
}

TEST(RotationDrag, TheTargetIsTakenWithinHalfATurn) {
  struct Case {
    double rotation, startR;
    double after;
  };
  // The pointer straight below the disc (angle 0): the target is startR.
  const Case cases[] = {{170, -170, 172}, {-170, 170, -172}, {10, 30, 12}, {0, 180, 18}};
  EngineWorld w;
  Manager& m = w.open(1, 20);
  rt::ClipPtr disc = m.itemArray[10];
  w.move(450, 340);
  for (const Case& c : cases) {
    disc->setRotation(c.rotation);
    w.chapter()->draaiThing = disc;
    disc->setVar("startR", c.startR);
    w.chapter()->turnStep();
    EXPECT_NEAR(disc->rotation(), c.after, 1e-9) << c.rotation << " to " << c.startR;
  }
}

TEST(TouchInput, TouchBuildsUseTouchEvents) {
  EngineWorld w({1}, false, 5);
  Manager& m = w.open(1, 20);
  w.click(w.at(8).x, w.at(8).y);
  EXPECT_EQ(count("press 8 -1"), 0u);
  w.rt->stage().touchBegin(w.at(8).x, w.at(8).y);
  w.rt->stage().touchEnd(w.at(8).x, w.at(8).y);
  EXPECT_EQ(count("press 8 -1"), 1u);
  EXPECT_EQ(count("release 8 -1"), 1u);
  EXPECT_FALSE(m.mouseDown);
}

TEST(Drag, APieceOfALeftSceneIsDroppedNotFollowed) {
  EngineWorld w;
  fixtureLog().startDrag = [](Manager& m, rt::Clip& piece) {
    m.dragThing = piece.self();
    piece.setVar("startX", 0);
    piece.setVar("minX", 0);
  };
  Manager& m = w.open(1, 20);
  rt::ClipPtr piece = m.itemArray[9];
  w.press(150, 380);
  w.move(300, 380);
  m.moveRoom(21);
  w.ticks(6);  // the entry clears the press
  const double x = piece->x;
  w.ticks(1);
  EXPECT_EQ(m.currentPos, 21);
  EXPECT_EQ(m.dragThing, nullptr);
  EXPECT_DOUBLE_EQ(piece->x, x);
}
