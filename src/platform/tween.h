#pragma once
// Tweens and timers, advanced by the frame clock (1/30 s a tick).
//
// Rules:
// - A tween animates some properties of one target over seconds, after an
//   optional delay, with an ease. A to-tween goes from the values the target
//   has when the tween starts animating to the given ones; a from-tween sets
//   the given values at once (even while it waits out its delay) and goes to
//   the values the target had when it was made.
// - Relative targets add to the start value.
// - Yoyo: `legs` legs of the duration, every second one running back; two
//   legs go there and back, 2k legs end where they started.
// - Take-over: when a tween starts animating, it takes the properties it
//   animates away from the other running tweens of the same target; a tween
//   left with no property is dropped together with its completion.
// - A tween without properties is a timer: it never takes over, and is never
//   taken over.
// - killTweensOf cancels every tween and timer of a target without running
//   their completions; it is safe from inside a completion.
// - A finished tween sets its exact end values, then runs its completion.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display.h"

namespace rt {

enum class Ease : std::uint8_t {
  QuadOut,  // the default
  Linear,
  QuadIn,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  BackIn,
  BackOut,
  BackInOut,
  BounceOut,
  ElasticIn,
  ElasticOut,
  ElasticInOut,
};

// Eased progress for t in [0, 1]; ease(e, 0) == 0 and ease(e, 1) == 1.
double ease(Ease e, double t);

struct PropValue {
  Prop prop;
  double value;
  bool relative = false;  // value is added to the start value
};

struct TweenOptions {
  double delay = 0;
  Ease ease = Ease::QuadOut;
  int legs = 1;       // yoyo: the number of legs, every second one back
  std::function<void()> onComplete;
};

class TweenEngine;

// A handle to a tween or timer; stays safe after the tween ended.
class TweenHandle {
public:
  TweenHandle() = default;
  bool active() const;
  void kill();  // cancels without completion

private:
  friend class TweenEngine;
  struct State;
  explicit TweenHandle(std::weak_ptr<State> s) : s_(std::move(s)) {}
  std::weak_ptr<State> s_;
};

class TweenEngine {
public:
  TweenEngine();
  ~TweenEngine();

  TweenHandle to(std::shared_ptr<TweenTarget> target, double seconds, std::vector<PropValue> props,
                 TweenOptions opts = {});
  TweenHandle from(std::shared_ptr<TweenTarget> target, double seconds, std::vector<PropValue> props,
                   TweenOptions opts = {});
  // A timer: a tween of no property on `target` (which may be null), used as
  // a delayed call; killTweensOf(target) cancels it.
  TweenHandle delayedCall(std::shared_ptr<TweenTarget> target, double seconds, std::function<void()> fn);

  void killTweensOf(const TweenTarget* target);
  bool isTweening(const TweenTarget* target) const;
  // Number of live tweens and timers.
  std::size_t count() const;

  // Advances every tween by dt seconds; completions run in start order.
  void advance(double dt);

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
