/*
 * Checks how the current frame of a clip decides which children it has and which scripts run, on
 * one small pack shared by the tests. A goto takes effect at once, children included, and works on
 * a clip that is not on the stage. Plain playing needs both the stage and rt.tick(), so those
 * tests use onStage() rather than clip(). Children from the timeline live as long as their span of
 * frames, while those added by code stay until code removes them.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace rt::test {
namespace {

// A clip of 10 frames: "box" lives on frames 1-5, "dot" on 3-8, a text field
// on 6-10; frame 4 stops, frame 9 goes back to 2.
constexpr const char* kPack = R"({"symbols": {
  "Dot": {"kind": "clip", "timeline": [{"shapes": [{"ellipse": [-5, -5, 10, 10]}]}]},
  "Box": {"kind": "clip", "timeline": [{"shapes": [{"rect": [0, 0, 20, 10]}]}]},
  "Walker": {"kind": "clip", "frames": 10, "timeline": [
     {"frames": [1, 5], "child": "box", "symbol": "Box", "x": 10},
     {"frames": [3, 8], "child": "dot", "symbol": "Dot", "x": 50},
     {"frames": [6, 10], "text": "txt", "value": "hello", "width": 80, "height": 20}
  ], "scripts": {"4": "stop", "9": {"gotoAndPlay": 2}}},
  "Looper": {"kind": "clip", "frames": 3},
  "SelfGoto": {"kind": "clip", "frames": 3, "scripts": {"2": {"gotoAndStop": 2}}},
  "PingPong": {"kind": "clip", "frames": 3, "scripts": {"2": {"gotoAndPlay": 3}, "3": {"gotoAndPlay": 2}}}
}})";

class Timeline : public RuntimeTest {
protected:
  void SetUp() override { loadPack(kPack); }
};

TEST_F(Timeline, ChildKeepsWhatCodeDidWhileItsClipMovesWithinItsSpan) {
  auto w = clip("Walker");
  auto* box = w->getChildByName("box");
  ASSERT_NE(box, nullptr);
  box->x = 123;
  box->setVar("num", 7);
  // Spans include their last frame, so box, on 1 to 5, is still the same object here and keeps its
  // x of 123 instead of the 10 in the pack.
  w->gotoAndStop(5);
  EXPECT_EQ(w->getChildByName("box"), box);
  EXPECT_EQ(box->x, 123);
  EXPECT_EQ(box->var("num").integer(), 7);
}

TEST_F(Timeline, ReenteringASpanMakesAFreshInstance) {
  auto w = clip("Walker");
  w->getChildByName("box")->x = 123;
  // Frame 7 lies outside the span of box, so the child is dropped, and a pointer kept from before
  // would no longer be valid. The new one starts with the x from the pack.
  w->gotoAndStop(7);
  EXPECT_EQ(w->getChildByName("box"), nullptr);
  w->gotoAndStop(2);
  ASSERT_NE(w->getChildByName("box"), nullptr);
  EXPECT_EQ(w->getChildByName("box")->x, 10);
}

TEST_F(Timeline, GotoIsClampedToTheFrames) {
  struct Case {
    int go, shown;
  } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {10, 10}, {11, 10}, {1000, 10}};
  for (const auto& c : cases) {
    auto w = clip("Walker");
    // Starting from frame 5 tells a clamped goto from an ignored one, which would still show 5.
    w->gotoAndStop(5);
    w->gotoAndStop(c.go);
    EXPECT_EQ(w->currentFrame(), c.shown) << "goto " << c.go;
  }
}

TEST_F(Timeline, NamesResolveRightAfterAGoto) {
  auto w = clip("Walker");
  EXPECT_EQ(w->getChildByName("dot"), nullptr);
  w->gotoAndStop(3);
  EXPECT_NE(w->getChildByName("dot"), nullptr);
  w->gotoAndStop(6);
  auto* t = dynamic_cast<TextField*>(w->getChildByName("txt"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text(), "hello");
}

TEST_F(Timeline, CodeAddedChildrenAreNeverTouchedByTheTimeline) {
  auto w = clip("Walker");
  auto mine = make<Clip>();
  mine->name = "box";  // even with a timeline child's name
  w->addChild(mine);
  // Frame 8 is past the span of box and frame 1 is inside it, so the timeline removes its own box
  // and makes a new one.
  w->gotoAndStop(8);
  w->gotoAndStop(1);
  EXPECT_EQ(w->getChildIndex(mine.get()) >= 0, true);
  // The timeline's own "box" is back too, below the code child.
  EXPECT_LT(w->getChildIndex(w->getChildByName("box")), w->getChildIndex(mine.get()));
}

TEST_F(Timeline, TimelineChildrenStackInEntryOrder) {
  auto w = clip("Walker");
  w->gotoAndStop(3);
  EXPECT_LT(w->getChildIndex(w->getChildByName("box")), w->getChildIndex(w->getChildByName("dot")));
}

TEST_F(Timeline, MultiFrameClipsPlayFromCreationOnlyOnTheStage) {
  auto off = clip("Looper");
  auto on = onStage("Looper");
  EXPECT_TRUE(on->isPlaying());
  // Playing starts at frame 1, so two ticks show frame 3 and a third wraps round.
  rt.ticks(2);
  EXPECT_EQ(on->currentFrame(), 3);
  EXPECT_EQ(off->currentFrame(), 1);
  rt.tick();
  EXPECT_EQ(on->currentFrame(), 1) << "wraps after the last frame";
}

TEST_F(Timeline, FrameScriptsRunOnEntering) {
  auto w = onStage("Walker");
  rt.ticks(3);
  EXPECT_EQ(w->currentFrame(), 4);
  EXPECT_FALSE(w->isPlaying()) << "frame 4 stops";
  w->gotoAndPlay(8);
  // The tick enters frame 9 and its script jumps within the same tick, so frame 9 is not what
  // shows afterwards.
  rt.tick();  // frame 9 goes back to 2
  EXPECT_EQ(w->currentFrame(), 2);
  EXPECT_TRUE(w->isPlaying());
}

TEST_F(Timeline, AScriptThatGoesToItsOwnFrameRunsOnce) {
  auto c = clip("SelfGoto");
  int runs = 0;
  // This script joins the one from the pack on frame 2 and does not replace it: the gotoAndStop
  // there still runs and ends the playing that gotoAndPlay asks for.
  c->addFrameScript(2, [&](Clip&) { ++runs; });
  c->gotoAndPlay(2);
  EXPECT_EQ(c->currentFrame(), 2);
  EXPECT_FALSE(c->isPlaying());
  c->gotoAndStop(2);  // already shown: no script
  EXPECT_EQ(runs, 1);
}

TEST_F(Timeline, ScriptsThatGoToEachOtherDoNotHang) {
  auto c = clip("PingPong");
  // Frame 2 sends the clip to 3 and frame 3 sends it back, so the chain has to be cut somewhere.
  // Either frame will do; what counts is that the call returns.
  c->gotoAndStop(2);
  EXPECT_GE(c->currentFrame(), 2);
}

TEST_F(Timeline, CodeScriptsCanStopAndReplaceThemselves) {
  auto c = onStage("Looper");
  int seen = 0;
  c->addFrameScript(2, [&](Clip& self) {
    ++seen;
    self.stop();
    // An empty function takes the script off while it is still running, so the runtime must not
    // destroy the callable during its own call.
    self.addFrameScript(2, {});
  });
  rt.ticks(3);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(c->currentFrame(), 2);
  // Leaving frame 2 and entering it again would run the script a second time if it were still
  // there.
  c->gotoAndStop(1);
  c->gotoAndStop(2);
  EXPECT_EQ(seen, 1);
}

TEST_F(Timeline, ARemovedClipStopsAdvancing) {
  auto c = onStage("Looper");
  rt.tick();
  // The test still holds the clip, so it lives on at frame 2, but the ticks no longer reach it.
  rt.stage().removeChild(c.get());
  rt.ticks(5);
  EXPECT_EQ(c->currentFrame(), 2);
}

TEST_F(Timeline, AClipRemovedByAnotherClipsScriptInTheSameTickIsSafe) {
  auto a = onStage("Looper");
  auto b = rt.library().createClip("Looper");
  rt.stage().addChild(b);
  std::weak_ptr<TweenTarget> wb = b->weak_from_this();
  // From here the stage is the owner of b, so removing it there can destroy the clip in the middle
  // of a tick.
  b.reset();
  // a was added first and has index 0, so index 1 is b, which may still be waiting for its turn in
  // this tick.
  a->addFrameScript(2, [&](Clip&) { rt.stage().removeChild(rt.stage().getChildAt(1)); });
  rt.tick();
  // The tick may hold on to b while it runs, but no reference may outlast it.
  EXPECT_TRUE(wb.expired());
}

}  // namespace
}  // namespace rt::test
