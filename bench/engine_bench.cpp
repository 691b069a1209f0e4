// The chapter screen on the engine's fixture chapter: entering a scene of 60
// items (the tick that runs the entry), and one frame step of the Manager
// while a clip is dragged and the panorama slides.
#include <benchmark/benchmark.h>

#include "../tests/engine/fixture.h"

namespace {

using enginetest::EngineWorld;

void BM_SceneEntry60Items(benchmark::State& state) {
  EngineWorld w;
  amb::Manager& m = w.open(1, 2);
  w.main->high_performance = 3;  // no drifting particles piling up between entries
  for (auto _ : state) {
    state.PauseTiming();
    m.moveRoom(30);
    w.ticks(5);  // the fade in; the entry runs at the end of the next tick
    state.ResumeTiming();
    w.ticks(1);
    state.PauseTiming();
    if (m.currentPos != 30 || !m.itemArray[60]) state.SkipWithError("the entry did not run");
    w.ticks(8);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SceneEntry60Items)->Unit(benchmark::kMicrosecond);

void BM_FrameStepDragAndScroll(benchmark::State& state) {
  EngineWorld w;
  amb::Manager& m = w.open(1, 2);
  rt::ClipPtr piece = m.itemArray[12];
  w.press(700, 240);
  w.release(700, 240);  // the slide runs for 1.2 s of ticks
  w.press(400, 420);    // the press stops it: start it again from here
  m.mouseDown = true;
  m.dragThing = piece;
  piece->setVar("startX", 0);
  piece->setVar("startY", 0);
  piece->setVar("minX", 0);
  piece->setVar("maxX", 600);
  piece->setVar("minY", 0);
  piece->setVar("maxY", 400);
  piece->setVar("boundery", 1);
  for (auto _ : state) {
    m.slidingWereld = true;
    m.update();
    benchmark::DoNotOptimize(piece->x);
  }
  if (!m.dragThing) state.SkipWithError("the drag was dropped");
}
BENCHMARK(BM_FrameStepDragAndScroll);

}  // namespace
