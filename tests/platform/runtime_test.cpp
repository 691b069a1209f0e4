/*
 * Drives a Runtime tick by tick and checks in what order, and on which tick, things happen: input,
 * timelines, timers, frame listeners, loaded text and app events. The callbacks note their calls
 * in locals of the test, which are read after the ticks. The random streams are tested here too,
 * since reseeding the runtime sets both of them.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/liveness.h"

namespace rt::test {
namespace {

TEST(Random, SameSeedSameSequenceAndAlwaysBelowOne) {
  Random a(42), b(42), c(43);
  bool differs = false;
  // All three generators draw once in each round, so the values compared stand at the same place
  // in their sequences.
  for (int i = 0; i < 10000; ++i) {
    const double x = a.next();
    EXPECT_EQ(x, b.next());
    if (x != c.next()) differs = true;
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
  EXPECT_TRUE(differs);
  // An empty range gives 0.
  EXPECT_EQ(Random(1).below(0), 0);
}

class Streams : public RuntimeTest {};

// The puzzle stream keeps its sequence however often the decorations drew
// from the other one; a reseed starts both over, and they are not copies.
TEST_F(Streams, DecorationDrawsNeverShiftThePuzzleStream) {
  // Starts from the same seed on each call and returns eight puzzle draws, with the given number
  // of decoration draws before each one. With 50 that makes 400 draws from the other stream.
  auto puzzleAfter = [this](int decorationDraws) {
    rt.reseed(11);
    std::vector<double> drawn;
    for (int i = 0; i < 8; ++i) {
      for (int k = 0; k < decorationDraws; ++k) random();
      drawn.push_back(puzzleRandom());
    }
    return drawn;
  };
  const std::vector<double> quiet = puzzleAfter(0);
  EXPECT_EQ(puzzleAfter(3), quiet);
  EXPECT_EQ(puzzleAfter(50), quiet);
  rt.reseed(11);
  EXPECT_NE(random(), quiet[0]);
}

class Clock : public RuntimeTest {};

TEST_F(Clock, OneTickRunsInputThenTimelinesThenTweensThenFrameListeners) {
  loadPack(R"({"symbols": {"Two": {"kind": "clip", "frames": 2}}})");
  std::vector<std::string> order;
  auto clip = onStage("Two");
  clip->addFrameScript(2, [&](Clip&) { order.push_back("timeline"); });
  rt.stage().on(EventType::MouseDown, [&](Event&) { order.push_back("input"); });
  rt.addFrameListener([&] { order.push_back("update"); });
  // The delay is exactly one tick long, so the timer is due in the same tick that enters frame 2
  // and delivers the click.
  rt.tweens().delayedCall(nullptr, Runtime::kTickSeconds, [&] { order.push_back("timer"); });
  rt.queuePointerDown(1, 1);
  rt.tick();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "timeline", "timer", "update"}));
}

TEST_F(Clock, FrameListenersAddedDuringATickStartOnTheNext) {
  int late = 0;
  std::uint32_t self = 0;
  // The listener adds another and removes itself while the listeners are being run. It captures
  // self by reference because the id is known only once addFrameListener has returned.
  self = rt.addFrameListener([&] {
    rt.addFrameListener([&] { ++late; });
    rt.removeFrameListener(self);
  });
  rt.tick();
  EXPECT_EQ(late, 0);
  rt.tick();
  EXPECT_EQ(late, 1);
}

TEST_F(Clock, ThirtyTicksASecond) {
  rt.ticks(45);
  EXPECT_DOUBLE_EQ(rt.seconds(), 1.5);
}

TEST_F(Clock, TextFilesArriveOnALaterTick) {
  // ok starts as true, so the false expected below can only come from the callback.
  bool done = false, ok = true;
  rt.loadText("../etc/passwd", [&](bool good, const std::string&) {
    done = true;
    ok = good;
  });
  EXPECT_FALSE(done);
  rt.tick();
  EXPECT_TRUE(done);
  EXPECT_FALSE(ok) << "paths that climb out are an input/output error";
}

TEST_F(Clock, BackKeyIsConsumedByTheFirstHandlerThatWantsIt) {
  int seen = 0;
  auto id = rt.addAppHandler([&](AppEvent e) {
    seen += e == AppEvent::BackKey;
    // Returning true consumes the key; with the handler gone, the second key is counted as
    // unconsumed.
    return true;
  });
  rt.queueAppEvent(AppEvent::BackKey);
  rt.tick();
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(rt.unconsumedBackKeys(), 0);
  rt.removeAppHandler(id);
  rt.queueAppEvent(AppEvent::BackKey);
  rt.tick();
  EXPECT_EQ(rt.unconsumedBackKeys(), 1) << "left to the system";
}

TEST_F(Clock, ASuppressedContextMenuSwallowsTheRightClick) {
  int clicks = 0;
  rt.stage().on(EventType::RightClick, [&](Event&) { ++clicks; });
  rt.suppressContextMenu(true);
  rt.queueRightClick(5, 5);
  rt.tick();
  EXPECT_EQ(clicks, 0);
}

TEST_F(Clock, ACallbackOfARemovedOwnerDoesNothing) {
  struct Owner {
    Liveness life;
    int fired = 0;
  };
  auto owner = std::make_unique<Owner>();
  Owner* raw = owner.get();
  rt.tweens().delayedCall(nullptr, 0.1, owner->life.guard([raw] { raw->fired++; }));
  rt.tweens().delayedCall(nullptr, 0.2, owner->life.guard([raw] { raw->fired++; }));
  // Three ticks make 0.1 seconds, enough for the first callback but not for the one at 0.2.
  rt.ticks(3);
  EXPECT_EQ(raw->fired, 1);
  // The life must end before the owner is freed: raw dangles from then on, and the ten ticks below
  // run past the time of the second callback.
  owner->life.end();
  owner.reset();  // the second callback must not touch it
  rt.ticks(10);
}

}  // namespace
}  // namespace rt::test
