// Resident memory of the desktop renderer over chapter 1 played twice: the
// player runs the chapter's full play script while the renderer draws the
// stage after every tick that changed it, into a hidden window's renderer
// (under a display, as the program does; else the software one), with one
// font library measuring and drawing as in the program. The counters say the
// resident memory after the first start, after each play, and what the
// caches hold at the end.
#ifdef AMB_HAVE_DESKTOP

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "app/desktop/fonts.h"
#include "app/desktop/frame_stats.h"
#include "app/desktop/offscreen.h"
#include "app/desktop/renderer.h"
#include "app/play/runner.h"
#include "platform/runtime.h"

namespace {

double residentMb() { return static_cast<double>(app::residentMemory().now) / (1024.0 * 1024.0); }

void BM_ChapterOneTwiceDrawn(benchmark::State& state) {
  std::ifstream in(AMB_CHAPTER1_SCRIPT);
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = play::parseScript(text.str(), "chapter1-full.play");
  if (!parsed.script) {
    state.SkipWithError(parsed.error.message.c_str());
    return;
  }
  for (auto _ : state) {
    app::OffscreenCanvas canvas(800, 480, true, true);
    std::unique_ptr<app::OffscreenCanvas> software;
    app::OffscreenCanvas* c = &canvas;
    if (!canvas.ok()) {
      software = std::make_unique<app::OffscreenCanvas>(800, 480, true, false);
      c = software.get();
    }
    state.SetLabel(c->rendererName());
    std::shared_ptr<rt::TextMeasurer> fonts(std::shared_ptr<rt::TextMeasurer>(), c->fonts());
    double afterStart = 0;
    std::uint64_t drawn = 0;
    for (int play = 1; play <= 2; ++play) {
      play::RunOptions o;
      o.measurer = fonts;
      o.summary = false;
      std::ostringstream out, err;
      o.out = &out;
      o.err = &err;
      o.install = [c, &afterStart, &drawn](amb::ShellClasses&) {
        rt::runtime().addFrameListener([c, &afterStart, &drawn] {
          // Presented as the window is: a renderer that never presents
          // holds on to what it drew.
          if (c->drawStageIfChanged(rt::runtime().stage())) {
            c->present();
            ++drawn;
          }
          if (afterStart == 0 && rt::runtime().frameCount() == 30) afterStart = residentMb();
        });
      };
      play::Runner runner(*parsed.script, o);
      if (runner.run() != play::kPassed) {
        state.SkipWithError(("the play script failed: " + err.str()).c_str());
        return;
      }
      state.counters[play == 1 ? "rss_mb_after_play_1" : "rss_mb_after_play_2"] = residentMb();
    }
    state.counters["rss_mb_after_start"] = afterStart;
    state.counters["frames_drawn"] = static_cast<double>(drawn);
    state.counters["text_textures"] = static_cast<double>(c->renderer()->cachedTexts());
    state.counters["text_texture_mb"] = static_cast<double>(c->renderer()->cachedTextBytes()) / (1024.0 * 1024.0);
    state.counters["open_fonts"] = static_cast<double>(c->fonts()->openFonts());
    state.counters["peak_rss_mb"] = static_cast<double>(app::residentMemory().peak) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_ChapterOneTwiceDrawn)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

#endif  // AMB_HAVE_DESKTOP
