/*
 * Checks the tween engine against a target that merely stores doubles, stepping time by hand in
 * ticks of 1/30 s so that expected values can be worked out tick by tick. A test sets start
 * values, makes tweens or timers, advances the engine, then reads the target, the handles, the
 * engine's count and the order of completions. TweenTest supplies an engine, two targets and a
 * log; its table-driven tests build a fresh engine per case so that nothing carries over. Seconds
 * become ticks by multiplying by 30: 0.1 s is 3 ticks, 0.4 s is 12.
 */
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using rt::Ease;
using rt::Prop;
using rt::PropValue;
using rt::TweenEngine;
using rt::TweenHandle;
using rt::TweenOptions;

constexpr double kTick = 1.0 / 30;

// A target that only stores its values.
class FakeTarget : public rt::TweenTarget {
public:
  double tweenGet(Prop p) const override { return v_[static_cast<int>(p)]; }
  void tweenSet(Prop p, double v) override { v_[static_cast<int>(p)] = v; }
  double& operator[](Prop p) { return v_[static_cast<int>(p)]; }

private:
  std::array<double, rt::kPropCount> v_{};
};

// Makes n separate advances instead of one of n * kTick, so take-overs and completions happen tick
// by tick. With n = 0 the engine is not touched.
void ticks(TweenEngine& e, int n) {
  for (int i = 0; i < n; ++i) e.advance(kTick);
}

// Defaults to linear easing, so expected values are plain fractions of the way. A test that passes
// no options at all gets the engine's own default, quadratic out, instead.
TweenOptions opts(Ease ease = Ease::Linear, double delay = 0, int legs = 1, std::function<void()> done = {}) {
  TweenOptions o;
  o.ease = ease;
  o.delay = delay;
  o.legs = legs;
  o.onComplete = std::move(done);
  return o;
}

class TweenTest : public ::testing::Test {
protected:
  TweenEngine engine;
  std::shared_ptr<FakeTarget> obj = std::make_shared<FakeTarget>();
  std::shared_ptr<FakeTarget> other = std::make_shared<FakeTarget>();
  std::vector<std::string> log;
  // Returns a completion that appends s to log when it runs. The lambda owns a copy of s but only
  // a pointer to the fixture, so it must not run after the fixture is gone.
  std::function<void()> note(std::string s) {
    return [this, s] { log.push_back(s); };
  }
};

// ---------------------------------------------------------------- eases

constexpr Ease kAllEases[] = {Ease::QuadOut,   Ease::Linear,     Ease::QuadIn,     Ease::QuadInOut, Ease::CubicIn,
                              Ease::CubicOut,  Ease::CubicInOut, Ease::BackIn,     Ease::BackOut,   Ease::BackInOut,
                              Ease::BounceOut, Ease::ElasticIn,  Ease::ElasticOut, Ease::ElasticInOut};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutJumps) {
  for (Ease e : kAllEases) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(rt::ease(e, 0), 0);
    EXPECT_EQ(rt::ease(e, 1), 1);
    // The ends are reached smoothly, not only by clamping (the elastic
    // eases' decaying swing still has 2^-10 left there).
    EXPECT_NEAR(rt::ease(e, 1e-7), 0, 1e-3);
    EXPECT_NEAR(rt::ease(e, 1 - 1e-7), 1, 1e-3);
    // Outside [0, 1] the ends hold.
    EXPECT_EQ(rt::ease(e, -0.5), 0);
    EXPECT_EQ(rt::ease(e, 1.5), 1);
  }
}

// Points worked out from the curve formulas. Quadratic out at 0.5 is 1 - 0.5^2 = 0.75. Back in at
// 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, and back out mirrors it as 1 + 0.0876975.
// Bounce out first touches 1 at t = 1 / 2.75.
TEST(Ease, KnownValues) {
  struct Case {
    Ease e;
    double t, want;
  };
  // At t = 0.15 the decay 2^(-10t) is 2^-1.5, about 0.354, and the sine is at its crest, so the
  // ease reads about 1.354. The in ease is the mirror image: its value at 0.85 is 1 minus the out
  // value at 0.15, about -0.354.
  const double elasticPeak = 1 + std::pow(2.0, -1.5);  // first crest of the elastic out ease
  const Case cases[] = {
      {Ease::QuadOut, 0.5, 0.75},         {Ease::Linear, 0.3, 0.3},           {Ease::QuadIn, 0.5, 0.25},
      {Ease::QuadInOut, 0.25, 0.125},     {Ease::QuadInOut, 0.75, 0.875},     {Ease::CubicIn, 0.5, 0.125},
      {Ease::CubicOut, 0.5, 0.875},       {Ease::CubicInOut, 0.25, 0.0625},   {Ease::CubicInOut, 0.5, 0.5},
      {Ease::BackIn, 0.5, -0.0876975},    {Ease::BackOut, 0.5, 1.0876975},    {Ease::BackInOut, 0.5, 0.5},
      {Ease::BounceOut, 0.5, 0.765625},   {Ease::BounceOut, 1 / 2.75, 1},     {Ease::ElasticOut, 0.15, elasticPeak},
      {Ease::ElasticIn, 0.85, 1 - elasticPeak}, {Ease::ElasticInOut, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.e) << " at " << c.t);
    EXPECT_NEAR(rt::ease(c.e, c.t), c.want, 1e-6);
  }
}

TEST(Ease, BackOvershootsAndInUndershoots) {
  double maxOut = 0, minIn = 0;
  // Samples in steps of 0.01 can miss the true extreme by a little; the 0.002 tolerance below
  // takes that in.
  for (int i = 1; i < 100; ++i) {
    maxOut = std::max(maxOut, rt::ease(Ease::BackOut, i / 100.0));
    minIn = std::min(minIn, rt::ease(Ease::BackIn, i / 100.0));
  }
  // The standard overshoot of 1.70158 swings about 10 % past the end.
  EXPECT_NEAR(maxOut, 1.1, 0.002);
  EXPECT_NEAR(minIn, -0.1, 0.002);
}

// ---------------------------------------------------------------- timing and values

TEST_F(TweenTest, FinishesOnTheExactTickWithExactEndValues) {
  struct Case {
    double seconds, delay;
    int ticks;
  };
  // The tick count is (seconds + delay) * 30, so 0.4 s after 0.5 s gives 27. The exception is 0 s
  // without a delay, which still needs one advance to finish.
  const Case cases[] = {{0.4, 0, 12}, {0.1, 0, 3}, {1.0, 0, 30}, {2.3, 0, 69}, {0.4, 0.5, 27}, {0.7, 0.3, 30}, {0, 0, 1},
                        {0, 0.2, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s after " << c.delay << " s");
    auto t = std::make_shared<FakeTarget>();
    (*t)[Prop::X] = 1;
    (*t)[Prop::Alpha] = 1;
    int done = 0;
    TweenEngine e;
    TweenHandle h = e.to(t, c.seconds, {{Prop::X, 0.3}, {Prop::Alpha, 0.1}},
                         opts(Ease::QuadOut, c.delay, 1, [&] { ++done; }));
    // One tick short of the end. For the zero-length case this is no tick at all, which shows that
    // to() does not complete a tween by itself.
    ticks(e, c.ticks - 1);
    EXPECT_TRUE(h.active());
    EXPECT_EQ(done, 0);
    ticks(e, 1);
    EXPECT_FALSE(h.active());
    EXPECT_EQ(done, 1);
    // Compared exactly, so the last step has to store the given end value. Computing start + (end
    // - start) would give 1 + (0.3 - 1) = 0.30000000000000004.
    EXPECT_EQ((*t)[Prop::X], 0.3);
    EXPECT_EQ((*t)[Prop::Alpha], 0.1);
    EXPECT_EQ(e.count(), 0u);
    ticks(e, 5);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(TweenTest, OneLargeStepCoversDelayAndDuration) {
  int done = 0;
  engine.to(obj, 0.4, {{Prop::Y, 8}}, opts(Ease::BackOut, 0.5, 1, [&] { ++done; }));
  // 2.0 s passes the whole 0.9 s of delay and run, so the tween has to start, finish and complete
  // within one call. The back ease's overshoot must not be left in the result.
  engine.advance(2.0);
  EXPECT_EQ((*obj)[Prop::Y], 8);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, EasesTheWayThere) {
  engine.to(obj, 0.4, {{Prop::X, 10}});  // default ease: quadratic out
  // 6 ticks are half of 0.4 s, and quadratic out is then 1 - 0.5^2 = 0.75 of the way to 10.
  ticks(engine, 6);
  EXPECT_NEAR((*obj)[Prop::X], 7.5, 1e-9);
}

TEST_F(TweenTest, ToTweenStartsFromTheValuesAfterItsDelay) {
  engine.to(obj, 0.2, {{Prop::X, 10}}, opts(Ease::Linear, 0.2));
  ticks(engine, 3);
  (*obj)[Prop::X] = 4;  // moved while the tween waits
  // The delay is used up exactly here with progress still 0, so x keeps the 4 set above. Half the
  // run later it is 4 + 6 / 2 = 7; a start value read at the call to to() would have been 0 and
  // given 5.
  ticks(engine, 3);
  EXPECT_NEAR((*obj)[Prop::X], 4, 1e-9);
  ticks(engine, 3);
  EXPECT_NEAR((*obj)[Prop::X], 7, 1e-9);
  ticks(engine, 3);
  EXPECT_EQ((*obj)[Prop::X], 10);
}

TEST_F(TweenTest, FromTweenShowsItsStartValuesAtOnceEvenWithADelay) {
  (*obj)[Prop::X] = 10;
  (*obj)[Prop::ScaleX] = 2;
  // from() takes the values the target holds now, 10 and 2, as its end values and writes the given
  // ones before it returns. Without that write the target would show its final state throughout
  // the delay.
  engine.from(obj, 0.4, {{Prop::X, 0}, {Prop::ScaleX, 0.5}}, opts(Ease::Linear, 0.5));
  EXPECT_EQ((*obj)[Prop::X], 0);
  EXPECT_EQ((*obj)[Prop::ScaleX], 0.5);
  ticks(engine, 14);
  EXPECT_EQ((*obj)[Prop::X], 0);  // still waiting
  // 21 ticks are 0.7 s in all, so 0.2 s of the 0.4 s run is done. Scale goes from 0.5 to 2 and is
  // at 1.25 half way.
  ticks(engine, 7);  // the delay and half the run
  EXPECT_NEAR((*obj)[Prop::X], 5, 1e-9);
  EXPECT_NEAR((*obj)[Prop::ScaleX], 1.25, 1e-9);
  ticks(engine, 6);
  EXPECT_EQ((*obj)[Prop::X], 10);
  EXPECT_EQ((*obj)[Prop::ScaleX], 2);
}

// A relative value is an offset from what the target holds. to() with 4 from 3 ends at 7, while
// from() with 5 at 10 jumps to 15 and runs back to 10.
TEST_F(TweenTest, RelativeTargetsAddToTheStartValue) {
  struct Case {
    bool from;
    double start, given;
    bool relative;
    double shownAtOnce, end;
  };
  const Case cases[] = {
      {false, 3, 4, true, 3, 7},    {false, 3, -5, true, 3, -2}, {false, 3, 4, false, 3, 4},
      {true, 10, 5, true, 15, 10},  {true, 10, 5, false, 5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.from ? "from " : "to ") << c.given << (c.relative ? " relative" : ""));
    TweenEngine e;
    auto t = std::make_shared<FakeTarget>();
    (*t)[Prop::Rotation] = c.start;
    (*t)[Prop::Y] = 1;
    std::vector<PropValue> props = {{Prop::Rotation, c.given, c.relative}, {Prop::Y, 2, false}};
    if (c.from)
      e.from(t, 0.3, props);
    else
      e.to(t, 0.3, props);
    // Read before any advance: from() has already written its start value, and to() has changed
    // nothing.
    EXPECT_EQ((*t)[Prop::Rotation], c.shownAtOnce);
    ticks(e, 9);
    EXPECT_EQ((*t)[Prop::Rotation], c.end);
    EXPECT_EQ((*t)[Prop::Y], c.from ? 1 : 2);  // the plain property beside it
  }
}

// An odd number of legs ends at the given value, an even number back at the start. The completion
// belongs to the whole run, not to a leg.
TEST_F(TweenTest, YoyoRunsItsLegsAndCompletesOnce) {
  struct Case {
    int legs;
    double end;
  };
  for (const Case& c : {Case{1, 10}, Case{2, 0}, Case{3, 10}, Case{4, 0}}) {
    SCOPED_TRACE(testing::Message() << c.legs << " legs");
    TweenEngine e;
    auto t = std::make_shared<FakeTarget>();
    int done = 0;
    e.to(t, 0.2, {{Prop::X, 10}}, opts(Ease::QuadOut, 0.1, c.legs, [&] { ++done; }));
    ticks(e, 3);  // the delay comes once, before the first leg
    for (int leg = 0; leg < c.legs; ++leg) {
      SCOPED_TRACE(testing::Message() << "leg " << leg);
      // A leg of 0.2 s is 6 ticks, taken as 2 + 3 + 1: a look at a third of the way, one tick
      // before the turn, and the turn itself. On an odd leg a third of the way back equals two
      // thirds of the way out, 10 * (1 - 1/9), about 8.89.
      ticks(e, 2);
      // A third of the way: the way back retraces the eased path.
      EXPECT_NEAR((*t)[Prop::X], 10 * rt::ease(Ease::QuadOut, leg % 2 == 0 ? 1.0 / 3 : 2.0 / 3), 1e-9);
      ticks(e, 3);
      EXPECT_EQ(done, 0);
      ticks(e, 1);
      // The turning points are compared with a tolerance; the end of the last leg is checked
      // exactly after the loop.
      if (leg + 1 < c.legs) {
        EXPECT_NEAR((*t)[Prop::X], leg % 2 == 0 ? 10 : 0, 1e-9);
      }
    }
    EXPECT_EQ((*t)[Prop::X], c.end);
    EXPECT_EQ(done, 1);
    ticks(e, 12);
    EXPECT_EQ(done, 1);
    EXPECT_EQ((*t)[Prop::X], c.end);
  }
}

// ---------------------------------------------------------------- take-over

TEST_F(TweenTest, TakeOverRemovesSharedPropertiesAndDropsEmptiedTweens) {
  struct Case {
    const char* name;
    std::vector<Prop> first, second;
    bool onOther;  // the second tween animates a different object
    bool firstSurvives;
  };
  // Only a property shared on the same object is taken. In "one of two" the first tween keeps y,
  // so it lives on and completes. In "a superset" it loses its one property, so it is dropped and
  // its completion does not run.
  const Case cases[] = {
      {"same property", {Prop::X}, {Prop::X}, false, false},
      {"one of two", {Prop::X, Prop::Y}, {Prop::X}, false, true},
      {"a superset", {Prop::X}, {Prop::X, Prop::Y}, false, false},
      {"disjoint", {Prop::X}, {Prop::Y}, false, true},
      {"another object", {Prop::X}, {Prop::X}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenEngine e;
    auto a = std::make_shared<FakeTarget>(), b = std::make_shared<FakeTarget>();
    std::vector<PropValue> p1, p2;
    for (Prop p : c.first) p1.push_back({p, 10});
    for (Prop p : c.second) p2.push_back({p, -10});
    int firstDone = 0, secondDone = 0;
    TweenHandle h1 = e.to(a, 0.4, p1, opts(Ease::Linear, 0, 1, [&] { ++firstDone; }));
    ticks(e, 3);
    e.to(c.onOther ? b : a, 0.2, p2, opts(Ease::Linear, 0, 1, [&] { ++secondDone; }));
    // The second tween's first advance is what takes the property, so the first handle is checked
    // after a tick and not straight after to().
    ticks(e, 1);
    EXPECT_EQ(h1.active(), c.firstSurvives);
    // Makes 24 ticks in all, past the first tween's end on tick 12 and the second's on tick 9.
    ticks(e, 20);
    EXPECT_EQ(firstDone, c.firstSurvives ? 1 : 0);
    EXPECT_EQ(secondDone, 1);
    // The taken property ends where the newer tween put it: the older one's
    // end values do not overwrite it.
    for (Prop p : c.second) EXPECT_EQ((*(c.onOther ? b : a))[p], -10);
    for (Prop p : c.first) {
      // A taken property was already checked against -10 above; one left to the first tween must
      // reach that tween's own end value, 10.
      bool taken = !c.onOther && std::find(c.second.begin(), c.second.end(), p) != c.second.end();
      if (!taken) {
        EXPECT_EQ((*a)[p], 10);
      }
    }
  }
}

TEST_F(TweenTest, TakenOverPropertyFollowsOnlyTheNewTween) {
  engine.to(obj, 0.4, {{Prop::X, 10}, {Prop::Y, 10}}, opts(Ease::Linear, 0, 1, note("first")));
  ticks(engine, 3);
  engine.to(obj, 0.2, {{Prop::X, -10}}, opts(Ease::Linear, 0, 1, note("second")));
  // The second tween runs from tick 3 to tick 9. By then the first is 9/12 done, which puts y at
  // 7.5.
  ticks(engine, 6);  // the second tween ends
  EXPECT_EQ((*obj)[Prop::X], -10);
  EXPECT_NEAR((*obj)[Prop::Y], 7.5, 1e-9);
  ticks(engine, 1);
  EXPECT_EQ((*obj)[Prop::X], -10);  // the first tween keeps its hands off x
  ticks(engine, 2);
  EXPECT_EQ((*obj)[Prop::Y], 10);
  // Losing x does not cost the first tween its completion, because y kept it alive until tick 12.
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

TEST_F(TweenTest, TakeOverHappensOnlyWhenTheNewTweenStartsAnimating) {
  TweenHandle first = engine.to(obj, 0.4, {{Prop::X, 12}}, opts(Ease::Linear, 0, 1, note("first")));
  engine.to(obj, 0.2, {{Prop::X, -10}}, opts(Ease::Linear, 0.2, 1, note("second")));
  ticks(engine, 5);
  EXPECT_TRUE(first.active());
  EXPECT_NEAR((*obj)[Prop::X], 5, 1e-9);  // still the first tween's
  ticks(engine, 1);                       // the delay ends
  // On tick 6 the first tween still moves x to 6 before the second takes it over. The second then
  // runs from 6 to -10, so 3 ticks later, half way, x is 6 - 8 = -2.
  EXPECT_FALSE(first.active());
  EXPECT_NEAR((*obj)[Prop::X], 6, 1e-9);  // the second starts from there
  ticks(engine, 3);
  EXPECT_NEAR((*obj)[Prop::X], -2, 1e-9);
  ticks(engine, 30);
  EXPECT_EQ((*obj)[Prop::X], -10);
  EXPECT_EQ(log, std::vector<std::string>{"second"});
}

TEST_F(TweenTest, AWaitingTweenIsNotTakenOver) {
  // The delayed tween is not animating yet when the other one starts, so it
  // keeps its property, and takes it over in turn once its delay ends.
  TweenHandle late = engine.to(obj, 0.1, {{Prop::Alpha, 0}}, opts(Ease::Linear, 0.5, 1, note("late")));
  TweenHandle now = engine.to(obj, 1.0, {{Prop::Alpha, 0.5}}, opts(Ease::Linear, 0, 1, note("now")));
  ticks(engine, 14);
  EXPECT_TRUE(late.active());
  EXPECT_TRUE(now.active());
  // Tick 15 ends the 0.5 s delay. The late tween takes alpha, and the other, left without a
  // property, is dropped and does not complete.
  ticks(engine, 1);
  EXPECT_FALSE(now.active());
  ticks(engine, 30);
  EXPECT_EQ((*obj)[Prop::Alpha], 0);
  EXPECT_EQ(log, std::vector<std::string>{"late"});
}

TEST_F(TweenTest, TimersNeitherTakeOverNorAreTakenOver) {
  engine.delayedCall(obj, 0.3, note("timer"));
  // A tween without properties acts like a timer: it has nothing to share with other tweens, and
  // it completes after its duration.
  engine.to(obj, 0.3, {}, opts(Ease::Linear, 0, 1, note("empty tween")));
  engine.to(obj, 0.1, {{Prop::X, 5}}, opts(Ease::Linear, 0, 1, note("tween")));
  ticks(engine, 4);
  // A timer started after a running tween leaves it alone too.
  engine.to(obj, 0.2, {{Prop::Y, 5}}, opts(Ease::Linear, 0, 1, note("second tween")));
  ticks(engine, 1);
  engine.delayedCall(obj, 0.1, note("second timer"));
  ticks(engine, 10);
  // By tick: the x tween ends on 3, the second timer, made after tick 5, on 8, the first timer and
  // the empty tween on 9 in the order they were made, and the y tween, made after tick 4, on 10.
  EXPECT_EQ(log, (std::vector<std::string>{"tween", "second timer", "timer", "empty tween", "second tween"}));
  EXPECT_EQ((*obj)[Prop::X], 5);
  EXPECT_EQ((*obj)[Prop::Y], 5);
}

// ---------------------------------------------------------------- completions and killing

TEST_F(TweenTest, KillTweensOfCancelsTweensAndTimersWithoutCompletions) {
  TweenHandle a = engine.to(obj, 0.4, {{Prop::X, 10}}, opts(Ease::Linear, 0, 1, note("tween")));
  TweenHandle b = engine.delayedCall(obj, 0.2, note("timer"));
  TweenHandle c = engine.from(obj, 0.4, {{Prop::Y, 3}}, opts(Ease::Linear, 1.0, 1, note("waiting")));
  engine.to(other, 0.2, {{Prop::X, 1}}, opts(Ease::Linear, 0, 1, note("other")));
  ticks(engine, 3);
  EXPECT_TRUE(engine.isTweening(obj.get()));
  // Covers a running tween, a timer and a tween still in its delay. Entries of other objects are
  // left alone, hence the count of 1 below.
  engine.killTweensOf(obj.get());
  EXPECT_FALSE(engine.isTweening(obj.get()));
  EXPECT_FALSE(a.active() || b.active() || c.active());
  EXPECT_EQ(engine.count(), 1u);
  const double x = (*obj)[Prop::X];
  // Makes 43 ticks in all, past tick 42, where the waiting tween with 1.0 s of delay and 0.4 s of
  // run would have ended.
  ticks(engine, 40);
  EXPECT_EQ((*obj)[Prop::X], x);  // left where it was
  EXPECT_EQ(log, std::vector<std::string>{"other"});
}

TEST_F(TweenTest, KillTweensOfFromInsideACompletion) {
  struct Case {
    const char* name;
    bool killOwnTarget;       // the completion kills its own tween's target
    bool createBeforeKill;    // ... after making a new tween there (which dies too)
    bool createAfterKill;     // ... and then makes one that must run normally
  };
  const Case cases[] = {
      {"another object's tweens", false, false, false},
      {"its own target", true, false, false},
      {"its own target and a tween made just before", true, true, false},
      {"its own target, then a fresh tween", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenEngine e;
    auto t = std::make_shared<FakeTarget>(), victim = std::make_shared<FakeTarget>();
    std::vector<std::string> seen;
    // Like note(), but appends to this case's own list. The list is held by reference, so these
    // callbacks must not run after the case ends.
    auto mark = [&seen](std::string s) { return [&seen, s] { seen.push_back(s); }; };
    auto killed = c.killOwnTarget ? t : victim;
    // A tween of the same age that would end on the same tick, made after the
    // one whose completion kills.
    e.to(killed, 0.1, {{Prop::Y, 1}}, opts(Ease::Linear, 0, 1, mark("same tick")));
    // The completion holds its own copy of this pointer. If the kill destroyed the running
    // completion, that copy would go with it and reading it afterwards would be invalid, even
    // though the string is still owned here.
    auto payload = std::make_shared<std::string>("kept");
    e.to(t, 0.1, {{Prop::X, 1}}, opts(Ease::Linear, 0, 1, [&, payload] {
           if (c.createBeforeKill) e.to(killed, 0.1, {{Prop::Alpha, 7}}, opts(Ease::Linear, 0, 1, mark("made before")));
           e.killTweensOf(killed.get());
           // The completion's own captures are still there after the kill.
           seen.push_back(*payload);
           if (c.createAfterKill) e.to(killed, 0.1, {{Prop::X, 5}}, opts(Ease::Linear, 0, 1, mark("made after")));
         }));
    // Due on the same tick as the killing tween but after it in order, so the kill must take
    // effect in the middle of the advance that is already running.
    e.to(killed, 0.1, {{Prop::ScaleY, 3}}, opts(Ease::Linear, 0, 1, mark("later")));
    e.delayedCall(killed, 1.0, mark("timer"));
    ticks(e, 3);
    // "same tick" was made first, so it ended before the kill.
    std::vector<std::string> want = {"same tick", "kept"};
    EXPECT_EQ(seen, want);
    // Checked as soon as the advance returns: killed entries no longer count, while a tween made
    // after the kill does.
    EXPECT_EQ(e.count(), c.createAfterKill ? 1u : 0u);
    ticks(e, 1);
    if (c.createAfterKill) {
      EXPECT_NEAR((*killed)[Prop::X], 1 + 4.0 / 3, 1e-9);  // from x = 1 toward 5
    }
    // 40 more ticks are about 1.33 s, long enough for the 1.0 s timer to show itself had it
    // survived.
    ticks(e, 40);
    if (c.createAfterKill) {
      want.push_back("made after");
      EXPECT_EQ((*killed)[Prop::X], 5);
    }
    EXPECT_EQ(seen, want);
    EXPECT_EQ(e.count(), 0u);
    EXPECT_EQ((*killed)[Prop::Alpha], 0);  // the tween made before the kill never ran
  }
}

// Whatever a completion creates waits for the next advance, even a timer of 0 s. Otherwise
// completions that keep making 0 s timers could hold a single advance forever.
TEST_F(TweenTest, TweensMadeInACompletionStartOnTheNextAdvance) {
  engine.delayedCall(obj, 0.1, [this] {
    log.push_back("first");
    engine.to(obj, 0.1, {{Prop::X, 10}}, opts(Ease::Linear));
    engine.delayedCall(nullptr, 0.1, note("second"));
    engine.delayedCall(nullptr, 0, note("zero"));
  });
  ticks(engine, 3);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_EQ((*obj)[Prop::X], 0);
  // Tick 4 is the first one the new entries see: the 0 s timer fires and x covers one of its 3
  // ticks. The 0.1 s entries end on tick 6.
  ticks(engine, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "zero"}));
  EXPECT_NEAR((*obj)[Prop::X], 10.0 / 3, 1e-9);
  ticks(engine, 1);
  EXPECT_EQ(log.size(), 2u);
  ticks(engine, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "zero", "second"}));
  EXPECT_EQ((*obj)[Prop::X], 10);
}

TEST_F(TweenTest, CompletionsRunInStartOrder) {
  engine.delayedCall(nullptr, 0.2, note("a"));
  engine.to(obj, 0.2, {{Prop::X, 1}}, opts(Ease::Linear, 0, 1, note("b")));
  engine.delayedCall(other, 0.1, note("c"));
  engine.to(other, 0.1, {{Prop::X, 1}}, opts(Ease::Linear, 0.1, 1, note("d")));
  ticks(engine, 6);
  EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "b", "d"}));
}

TEST_F(TweenTest, HandleKillsWithoutCompletionAndOutlivesTheEngine) {
  // A handle that was never given a tween reads as inactive, and killing it does nothing.
  TweenHandle none;
  EXPECT_FALSE(none.active());
  none.kill();
  TweenHandle h;
  {
    TweenEngine e;
    h = e.to(obj, 0.2, {{Prop::X, 10}}, opts(Ease::Linear, 0, 1, note("killed")));
    TweenHandle t = e.delayedCall(nullptr, 0.1, note("timer"));
    ticks(e, 3);
    EXPECT_FALSE(t.active());
    EXPECT_TRUE(h.active());
    h.kill();
    EXPECT_FALSE(h.active());
    EXPECT_EQ(e.count(), 0u);
    ticks(e, 10);
    EXPECT_NEAR((*obj)[Prop::X], 5, 1e-9);
    // Still running when the block ends, so the engine is destroyed while h refers to an
    // unfinished tween. The handle must then read as inactive and accept kill().
    h = e.to(obj, 1, {{Prop::X, 0}});
  }
  EXPECT_FALSE(h.active());
  h.kill();
  EXPECT_EQ(log, std::vector<std::string>{"timer"});
}

TEST_F(TweenTest, TheEngineHoldsItsTargetOnlyWhileATweenRuns) {
  struct Case {
    const char* name;
    bool kill;
  };
  for (const Case& c : {Case{"finished", false}, Case{"killed", true}}) {
    SCOPED_TRACE(c.name);
    TweenEngine e;
    auto t = std::make_shared<FakeTarget>();
    // Watches the target without owning it. After t.reset() below, the engine's references are the
    // only ones that keep it alive.
    std::weak_ptr<FakeTarget> w = t;
    bool sawTarget = false;
    e.to(t, 0.2, {{Prop::X, 3}}, opts(Ease::Linear, 0, 1, [&] { sawTarget = !w.expired(); }));
    // This timer shares the target and ends on tick 3. Its end must not release the hold of the
    // tween, which runs until tick 6.
    e.delayedCall(t, 0.1, {});
    // Kept because t is emptied next; it names the target for killTweensOf() while the engine
    // still owns it.
    const rt::TweenTarget* key = t.get();
    t.reset();
    ticks(e, 3);
    EXPECT_FALSE(w.expired());
    if (c.kill) e.killTweensOf(key);
    ticks(e, 3);
    EXPECT_TRUE(w.expired());
    EXPECT_EQ(sawTarget, !c.kill);  // alive while its completion runs
  }
}

// A target that cancels its own tweens when it goes, as objects of the
// display tree may.
class SelfCleaningTarget : public FakeTarget {
public:
  explicit SelfCleaningTarget(TweenEngine& e) : e_(e) {}
  // Runs whenever the last reference goes, which can be inside an advance or inside the engine's
  // own destructor, so killTweensOf() has to cope with being entered from there.
  ~SelfCleaningTarget() override { e_.killTweensOf(this); }

private:
  TweenEngine& e_;
};

TEST_F(TweenTest, ATargetLetGoMayCallBackIntoTheEngine) {
  struct Case {
    const char* name;
    int ticks;
    bool killFirst, destroyEngine;
  };
  const Case cases[] = {{"finished", 3, false, false}, {"killed", 1, true, false}, {"engine ends", 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = std::make_unique<TweenEngine>();
    std::weak_ptr<FakeTarget> w;
    {
      auto t = std::make_shared<SelfCleaningTarget>(*e);
      w = t;
      e->to(t, 0.1, {{Prop::X, 1}});
      // Has no target and lasts 1 s, so it should be the one entry left. A call from the dying
      // target that disturbed unrelated entries would show in the count.
      e->delayedCall(nullptr, 1, {});
      // The local t still holds a reference during this call, so the target cannot be destroyed
      // inside it.
      if (c.killFirst) e->killTweensOf(t.get());
    }
    ticks(*e, c.ticks);
    // Here the engine lets go of the target while being destroyed itself. The target reaches it
    // through its own reference, not through this pointer, which is already null by then.
    if (c.destroyEngine) e.reset();
    EXPECT_TRUE(w.expired());
    if (e) {
      EXPECT_EQ(e->count(), 1u);
    }
  }
}

TEST_F(TweenTest, TimersWithoutATarget) {
  engine.delayedCall(nullptr, 0.2, note("timer"));
  engine.to(nullptr, 0.1, {{Prop::X, 3}}, opts(Ease::Linear, 0, 1, note("untargeted tween")));
  // Null stands for "no target" and is not a key shared by untargeted entries, so both stay alive
  // and complete later, on ticks 3 and 6.
  engine.killTweensOf(nullptr);  // names nothing
  EXPECT_FALSE(engine.isTweening(nullptr));
  EXPECT_EQ(engine.count(), 2u);
  ticks(engine, 6);
  EXPECT_EQ(log, (std::vector<std::string>{"untargeted tween", "timer"}));
}

}  // namespace
