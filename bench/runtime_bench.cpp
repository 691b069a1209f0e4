// One tick of the runtime over a tree of 500 clips: playing timelines, 50
// running tweens and a hit test of the pointer.
#include <benchmark/benchmark.h>

#include "platform/runtime.h"

namespace {

constexpr const char* kPack = R"({"symbols": {
  "Leaf": {"kind": "clip", "frames": 8, "timeline": [
     {"frames": [1, 4], "shapes": [{"rect": [0, 0, 20, 20]}]},
     {"frames": [5, 8], "shapes": [{"ellipse": [0, 0, 20, 20]}]}]},
  "Still": {"kind": "clip", "timeline": [{"shapes": [{"rect": [0, 0, 10, 10]}]}]}
}})";

void BM_Tick500Clips(benchmark::State& state) {
  rt::Runtime rt;
  if (auto err = rt.library().loadManifestText(kPack, "bench.json")) {
    state.SkipWithError(err->message.c_str());
    return;
  }
  // 10 groups of 49 clips (half of them playing), each group inside a parent.
  std::vector<rt::ClipPtr> clips;
  for (int g = 0; g < 10; ++g) {
    auto group = rt::make<rt::Clip>();
    group->x = g * 70;
    rt.stage().addChild(group);
    clips.push_back(group);
    for (int i = 0; i < 49; ++i) {
      auto c = rt.library().createClip(i % 2 ? "Leaf" : "Still");
      c->x = (i % 7) * 10;
      c->y = (i / 7) * 60;
      group->addChild(c);
      clips.push_back(c);
    }
  }
  auto restartTweens = [&] {
    for (int i = 0; i < 50; ++i) {
      auto& c = clips[static_cast<std::size_t>(i * 9 + 1)];
      rt.tweens().to(c, 100.0, {{rt::Prop::X, c->x + 100}, {rt::Prop::Alpha, 0.5}}, {.ease = rt::Ease::Linear});
    }
  };
  restartTweens();
  int n = 0;
  for (auto _ : state) {
    rt.tick();
    benchmark::DoNotOptimize(rt.stage().pick(400, 240));
    if (++n % 2000 == 0) restartTweens();
  }
  state.counters["clips"] = static_cast<double>(clips.size());
}
BENCHMARK(BM_Tick500Clips)->Unit(benchmark::kMicrosecond);

}  // namespace
