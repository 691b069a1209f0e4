#include "platform/tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace rt {

namespace {

// Slack for comparing accumulated time with a delay or a duration: twelve
// steps of 1/30 s do not add up to exactly 0.4 in binary floating point.
constexpr double kTimeEps = 1e-9;

constexpr double kBack = 1.70158;
constexpr double kTwoPi = 2 * std::numbers::pi;

double bounceOut(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// Elastic eases with amplitude 1: the phase shift is a quarter period.
double elasticIn(double t, double period) {
  const double s = period / 4;
  t -= 1;
  return -(std::pow(2.0, 10 * t) * std::sin((t - s) * kTwoPi / period));
}

double elasticOut(double t, double period) {
  const double s = period / 4;
  return std::pow(2.0, -10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
}

}  // namespace

double ease(Ease e, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (e) {
    case Ease::QuadOut: return t * (2 - t);
    case Ease::Linear: return t;
    case Ease::QuadIn: return t * t;
    case Ease::QuadInOut: {
      if (t < 0.5) return 2 * t * t;
      const double u = 1 - t;
      return 1 - 2 * u * u;
    }
    case Ease::CubicIn: return t * t * t;
    case Ease::CubicOut: {
      const double u = t - 1;
      return u * u * u + 1;
    }
    case Ease::CubicInOut: {
      if (t < 0.5) return 4 * t * t * t;
      const double u = 2 * t - 2;
      return 0.5 * u * u * u + 1;
    }
    case Ease::BackIn: return t * t * ((kBack + 1) * t - kBack);
    case Ease::BackOut: {
      const double u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::BackInOut: {
      constexpr double s = kBack * 1.525;
      double u = 2 * t;
      if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5 * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::BounceOut: return bounceOut(t);
    case Ease::ElasticIn: return elasticIn(t, 0.3);
    case Ease::ElasticOut: return elasticOut(t, 0.3);
    case Ease::ElasticInOut: {
      // The in-out form uses the longer period of one and a half times 0.3.
      constexpr double p = 0.3 * 1.5;
      const double u = 2 * t;
      if (u < 1) return 0.5 * elasticIn(u, p);
      return 0.5 * (elasticOut(u - 1, p) - 1) + 1;
    }
  }
  return t;
}

struct TweenHandle::State {
  struct Channel {
    Prop prop = Prop::X;
    double given = 0;  // the value passed in
    bool relative = false;
    bool active = true;  // false once another tween took the property over
    double start = 0, end = 0;
  };

  std::shared_ptr<TweenTarget> target;  // held while the tween lives
  const TweenTarget* key = nullptr;     // the target, for look-ups after the hold is gone
  std::array<Channel, kPropCount> channels{};
  int numChannels = 0;
  int activeChannels = 0;
  std::function<void()> onComplete;
  double duration = 0;
  double delay = 0;
  double elapsed = 0;  // seconds since the tween was made, delay included
  Ease ease = Ease::QuadOut;
  int legs = 1;
  bool from = false;
  bool started = false;  // past its delay and animating
  bool alive = true;

  bool timer() const { return numChannels == 0; }
};

struct TweenEngine::Impl {
  using State = TweenHandle::State;

  std::vector<std::shared_ptr<State>> tweens;  // in the order they were made
  int advancing = 0;                            // nesting depth of advance()

  TweenHandle add(std::shared_ptr<TweenTarget> target, double seconds, const std::vector<PropValue>& props,
                  TweenOptions opts, bool from);
  void step(State& s, double dt);
  void start(State& s);
  void apply(State& s, double t);
  void finish(State& s);
  void compact();
  static void cancel(State& s, std::vector<std::shared_ptr<TweenTarget>>& targets,
                     std::vector<std::function<void()>>& completions);
};

// Ends a tween without its completion. The hold on the target and the
// completion are handed to the caller, who drops them once the engine is
// consistent again (their destructors may call back into it).
void TweenEngine::Impl::cancel(State& s, std::vector<std::shared_ptr<TweenTarget>>& targets,
                               std::vector<std::function<void()>>& completions) {
  s.alive = false;
  if (s.target) targets.push_back(std::move(s.target));
  if (s.onComplete) completions.push_back(std::move(s.onComplete));
  s.target.reset();
  s.onComplete = nullptr;
}

TweenHandle TweenEngine::Impl::add(std::shared_ptr<TweenTarget> target, double seconds,
                                   const std::vector<PropValue>& props, TweenOptions opts, bool from) {
  auto s = std::make_shared<State>();
  s->key = target.get();
  s->duration = std::max(0.0, seconds);
  s->delay = std::max(0.0, opts.delay);
  s->ease = opts.ease;
  s->legs = std::max(1, opts.legs);
  s->from = from;
  s->onComplete = std::move(opts.onComplete);
  // Without a target there is nothing to animate: the tween acts as a timer.
  if (target) {
    for (const PropValue& pv : props) {
      State::Channel* ch = nullptr;
      for (int i = 0; i < s->numChannels; ++i)
        if (s->channels[i].prop == pv.prop) ch = &s->channels[i];  // a repeated property: the last one counts
      if (!ch) ch = &s->channels[s->numChannels++];
      ch->prop = pv.prop;
      ch->given = pv.value;
      ch->relative = pv.relative;
    }
    s->activeChannels = s->numChannels;
  }
  if (from) {
    // A from-tween shows its start values at once and runs to the values
    // the target has now.
    for (int i = 0; i < s->numChannels; ++i) {
      State::Channel& ch = s->channels[i];
      ch.end = target->tweenGet(ch.prop);
      ch.start = ch.relative ? ch.end + ch.given : ch.given;
    }
    for (int i = 0; i < s->numChannels; ++i) target->tweenSet(s->channels[i].prop, s->channels[i].start);
  }
  s->target = std::move(target);
  tweens.push_back(s);
  return TweenHandle(s);
}

void TweenEngine::Impl::step(State& s, double dt) {
  s.elapsed += dt;
  if (!s.started) {
    if (s.elapsed < s.delay - kTimeEps) return;
    start(s);
  }
  const double t = s.elapsed - s.delay;
  if (t >= s.legs * s.duration - kTimeEps) {
    finish(s);
    return;
  }
  apply(s, t);
}

void TweenEngine::Impl::start(State& s) {
  s.started = true;
  if (s.timer()) return;
  if (!s.from) {
    for (int i = 0; i < s.numChannels; ++i) {
      State::Channel& ch = s.channels[i];
      ch.start = s.target->tweenGet(ch.prop);
      ch.end = ch.relative ? ch.start + ch.given : ch.given;
    }
  }
  // Take over the shared properties of the other animating tweens of the
  // target; one left with nothing to animate ends without its completion.
  std::vector<std::shared_ptr<TweenTarget>> targets;
  std::vector<std::function<void()>> completions;
  for (const auto& op : tweens) {
    State& o = *op;
    if (&o == &s || !o.alive || !o.started || o.timer() || o.key != s.key) continue;
    for (int i = 0; i < o.numChannels; ++i) {
      State::Channel& och = o.channels[i];
      if (!och.active) continue;
      for (int j = 0; j < s.numChannels; ++j) {
        if (s.channels[j].active && s.channels[j].prop == och.prop) {
          och.active = false;
          --o.activeChannels;
          break;
        }
      }
    }
    if (o.activeChannels == 0) cancel(o, targets, completions);
  }
}

void TweenEngine::Impl::apply(State& s, double t) {
  if (s.timer() || s.duration <= 0) return;
  const double pos = t / s.duration;
  const int leg = std::clamp(static_cast<int>(std::floor(pos)), 0, s.legs - 1);
  const double local = std::clamp(pos - leg, 0.0, 1.0);
  // Every second leg runs the same path backward.
  const double p = ease(s.ease, leg % 2 == 0 ? local : 1 - local);
  for (int i = 0; i < s.numChannels; ++i) {
    const State::Channel& ch = s.channels[i];
    if (ch.active) s.target->tweenSet(ch.prop, ch.start + (ch.end - ch.start) * p);
  }
}

void TweenEngine::Impl::finish(State& s) {
  // An even number of legs ends back at the start.
  const bool atStart = s.legs % 2 == 0;
  for (int i = 0; i < s.numChannels; ++i) {
    const State::Channel& ch = s.channels[i];
    if (ch.active) s.target->tweenSet(ch.prop, atStart ? ch.start : ch.end);
  }
  s.alive = false;
  // Keep the target and the completion alive while it runs: it may kill
  // this very tween's target or make new tweens.
  std::shared_ptr<TweenTarget> hold = std::move(s.target);
  std::function<void()> fn = std::move(s.onComplete);
  s.target.reset();
  s.onComplete = nullptr;
  if (fn) fn();
}

void TweenEngine::Impl::compact() {
  std::erase_if(tweens, [](const std::shared_ptr<Impl::State>& s) { return !s->alive; });
}

bool TweenHandle::active() const {
  auto s = s_.lock();
  return s && s->alive;
}

void TweenHandle::kill() {
  auto s = s_.lock();
  if (!s || !s->alive) return;
  // Dropped after the tween is marked ended: their destructors may reach
  // back into the engine.
  std::shared_ptr<TweenTarget> target = std::move(s->target);
  std::function<void()> fn = std::move(s->onComplete);
  s->alive = false;
  s->target.reset();
  s->onComplete = nullptr;
}

TweenEngine::TweenEngine() : impl_(std::make_unique<Impl>()) {}

TweenEngine::~TweenEngine() {
  // Empty the list before the tweens go: dropping a target may reach back
  // into the engine.
  auto tweens = std::move(impl_->tweens);
  impl_->tweens.clear();
  tweens.clear();
}

TweenHandle TweenEngine::to(std::shared_ptr<TweenTarget> target, double seconds, std::vector<PropValue> props,
                            TweenOptions opts) {
  return impl_->add(std::move(target), seconds, props, std::move(opts), false);
}

TweenHandle TweenEngine::from(std::shared_ptr<TweenTarget> target, double seconds, std::vector<PropValue> props,
                              TweenOptions opts) {
  return impl_->add(std::move(target), seconds, props, std::move(opts), true);
}

TweenHandle TweenEngine::delayedCall(std::shared_ptr<TweenTarget> target, double seconds, std::function<void()> fn) {
  TweenOptions opts;
  opts.onComplete = std::move(fn);
  return impl_->add(std::move(target), seconds, {}, std::move(opts), false);
}

void TweenEngine::killTweensOf(const TweenTarget* target) {
  if (!target) return;
  std::vector<std::shared_ptr<TweenTarget>> targets;
  std::vector<std::function<void()>> completions;
  for (const auto& s : impl_->tweens)
    if (s->alive && s->key == target) Impl::cancel(*s, targets, completions);
  if (impl_->advancing == 0) impl_->compact();
}

bool TweenEngine::isTweening(const TweenTarget* target) const {
  if (!target) return false;
  return std::any_of(impl_->tweens.begin(), impl_->tweens.end(),
                     [target](const std::shared_ptr<Impl::State>& s) { return s->alive && s->key == target; });
}

std::size_t TweenEngine::count() const {
  return static_cast<std::size_t>(std::count_if(impl_->tweens.begin(), impl_->tweens.end(),
                                                [](const std::shared_ptr<Impl::State>& s) { return s->alive; }));
}

void TweenEngine::advance(double dt) {
  Impl& im = *impl_;
  ++im.advancing;
  // Only the tweens that exist now advance: ones made by completions during
  // this call start counting on the next one. The list may grow meanwhile,
  // but nothing is removed from it until the outermost call ends.
  const std::size_t n = im.tweens.size();
  for (std::size_t i = 0; i < n; ++i) {
    Impl::State& s = *im.tweens[i];
    if (s.alive) im.step(s, dt);
  }
  if (--im.advancing == 0) im.compact();
}

}  // namespace rt
