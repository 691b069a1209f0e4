// Resident memory of the desktop program over chapter 1 played twice in its
// window: the player runs bench/window/chapter1-twice.play (the chapter
// through, everything reset, the chapter through again) as fast as it can,
// while the desktop front end draws each tick that changed the picture into
// its window and presents it, with one font library measuring and drawing,
// as in the program. The counters say the resident memory once the start
// screen shows, after the first play, at the end, and what the caches hold
// then. Needs a display (xvfb-run).
#ifdef AMB_HAVE_DESKTOP

#include <benchmark/benchmark.h>

#include <sstream>

#include "app/desktop/fonts.h"
#include "app/desktop/frame_stats.h"
#include "app/desktop/front_end.h"
#include "app/play/runner.h"
#include "platform/runtime.h"

namespace {

double residentMb() { return static_cast<double>(app::residentMemory().now) / (1024.0 * 1024.0); }

void BM_ChapterOneTwiceInTheWindow(benchmark::State& state) {
  auto parsed = play::parseScriptFile(AMB_CHAPTER1_TWICE);
  if (!parsed.script) {
    state.SkipWithError(parsed.error.message.c_str());
    return;
  }
  for (auto _ : state) {
    auto fonts = std::make_shared<app::FontLibrary>();
    app::DesktopFrontEnd fe;
    std::string error;
    if (!fe.open({}, fonts, error)) {
      state.SkipWithError(("no window: " + error).c_str());
      return;
    }
    double afterStart = 0, midway = 0;
    play::RunOptions o;
    o.measurer = fonts;
    o.summary = false;
    std::ostringstream out, err;
    o.out = &out;
    o.err = &err;
    o.install = [&](amb::ShellClasses&) {
      fe.attach(&rt::runtime(), nullptr);
      rt::runtime().addFrameListener([&] {
        fe.frame();
        // The start screen shows once the preloader was pressed.
        if (afterStart == 0 && rt::runtime().frameCount() == 90) afterStart = residentMb();
        // The first play has ended and the game was reset.
        if (rt::runtime().frameCount() == 6400) midway = residentMb();
      });
    };
    play::Runner runner(*parsed.script, o);
    if (runner.run() != play::kPassed) {
      state.SkipWithError(("the play script failed: " + err.str()).c_str());
      return;
    }
    state.counters["rss_mb_after_play_1"] = midway;
    state.counters["rss_mb_at_end"] = residentMb();
    state.counters["rss_mb_after_start"] = afterStart;
    state.counters["frames_drawn"] = static_cast<double>(fe.stats().framesDrawn);
    state.counters["frames_skipped"] = static_cast<double>(fe.stats().framesSkipped);
    state.counters["open_fonts"] = static_cast<double>(fonts->openFonts());
    state.counters["peak_rss_mb"] = static_cast<double>(app::residentMemory().peak) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_ChapterOneTwiceInTheWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

#endif  // AMB_HAVE_DESKTOP
