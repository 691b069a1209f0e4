// The tween engine under a busy scene: 50 tweens advancing every tick.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/tween.h"

namespace {

class Target : public rt::TweenTarget {
public:
  double tweenGet(rt::Prop p) const override { return v_[static_cast<int>(p)]; }
  void tweenSet(rt::Prop p, double v) override { v_[static_cast<int>(p)] = v; }

private:
  std::array<double, rt::kPropCount> v_{};
};

constexpr int kTweens = 50;
constexpr double kTick = 1.0 / 30;

// 50 running tweens of three properties each, advanced one tick at a time.
void BM_Advance50(benchmark::State& state) {
  rt::TweenEngine engine;
  std::vector<std::shared_ptr<Target>> targets;
  for (int i = 0; i < kTweens; ++i) {
    targets.push_back(std::make_shared<Target>());
    rt::TweenOptions o;
    o.ease = i % 2 ? rt::Ease::BackOut : rt::Ease::QuadOut;
    o.legs = 1 << 30;  // yoyo for as long as the benchmark runs
    engine.to(targets.back(), 0.5 + i * 0.01, {{rt::Prop::X, 100.0 + i}, {rt::Prop::Y, 50}, {rt::Prop::Alpha, 0}}, o);
  }
  for (auto _ : state) engine.advance(kTick);
  benchmark::DoNotOptimize(targets.front()->tweenGet(rt::Prop::X));
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Advance50);

// Short tweens made every tick on the same 50 objects: each new one takes
// over the one before it, so tweens start, get dropped and finish all along.
void BM_Churn50(benchmark::State& state) {
  rt::TweenEngine engine;
  std::vector<std::shared_ptr<Target>> targets;
  for (int i = 0; i < kTweens; ++i) targets.push_back(std::make_shared<Target>());
  int n = 0;
  for (auto _ : state) {
    for (auto& t : targets) {
      rt::TweenOptions o;
      o.onComplete = [&n] { ++n; };
      engine.to(t, 0.1, {{rt::Prop::X, static_cast<double>(n % 7)}}, std::move(o));
    }
    engine.advance(kTick);
  }
  benchmark::DoNotOptimize(n);
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Churn50);

}  // namespace
