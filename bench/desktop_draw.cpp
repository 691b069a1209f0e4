// Drawing one frame of a 300-object scene with the desktop renderer: shapes
// with outlines, captions, bitmaps and text fields, some turned and faded.
#ifdef AMB_HAVE_DESKTOP

#include <benchmark/benchmark.h>

#include "app/desktop/offscreen.h"
#include "platform/runtime.h"

namespace {

// Derives every position, kind and colour from the index, with no random numbers, so both
// renderers draw the same scene.
void buildScene(rt::Stage& stage) {
  using K = rt::ShapePrim::Kind;
  auto bg = rt::make<rt::Shape>();
  rt::ShapePrim back;
  back.kind = K::Rect;
  back.pts = {{0, 0}, {800, 480}};
  back.fill = 0xFF202428;
  bg->prims.push_back(back);
  stage.addChild(bg);
  for (int i = 0; i < 300; ++i) {
    auto clip = rt::make<rt::Clip>();
    // The strides 37 and 53 scatter the clips and wrap them back into the 800 by 480 frame: clip
    // 21 gets x = 777 % 760 = 17 and y = 1113 % 440 = 233.
    clip->x = (i * 37) % 760;
    clip->y = (i * 53) % 440;
    if (i % 7 == 0) clip->setRotation(i * 13.0);
    if (i % 5 == 0) clip->alpha = 0.6;
    // Of every ten clips one holds a text field, one a bitmap and eight a shape: 30, 30 and 240 in
    // all.
    if (i % 10 == 9) {
      auto t = rt::make<rt::TextField>();
      t->setBoxSize(120, 20);
      t->setText("text field " + std::to_string(i));
      clip->addChild(t);
    } else if (i % 10 == 8) {
      clip->addChild(rt::make<rt::Bitmap>(40, 30, 0xFF4080C0u));
    } else {
      auto s = rt::make<rt::Shape>();
      rt::ShapePrim body;
      body.kind = i % 3 == 0 ? K::Ellipse : K::Rect;
      body.pts = {{0, 0}, {60, 36}};
      // Adding i gives every shape its own fill; the sum can carry out of the lowest byte but
      // never reaches the top one, 0xFF.
      body.fill = 0xFF505a64u + static_cast<rt::Color>(i);
      body.line = 0xFFC8CCD2u;
      body.lineWidth = 1;
      body.dashed = i % 4 == 0;
      s->prims.push_back(body);
      rt::ShapePrim caption;
      caption.kind = K::Label;
      caption.pts = {{30, 12}};
      // Captions repeat after 120 clips: 5 and 125 both read "thing 5 · 3".
      caption.text = "thing " + std::to_string(i % 40) + " · " + std::to_string(i % 3 + 1);
      caption.size = 11;
      caption.fill = 0xFFE8E8E8u;
      s->prims.push_back(caption);
      clip->addChild(s);
    }
    stage.addChild(clip);
  }
}

void drawFrame(benchmark::State& state, bool accelerated) {
  rt::Runtime runtime;
  app::OffscreenCanvas canvas(800, 480, true, accelerated);
  if (!canvas.ok()) {
    state.SkipWithError(accelerated ? "no accelerated renderer here" : "no software renderer");
    return;
  }
  state.SetLabel(canvas.rendererName());
  buildScene(runtime.stage());
  canvas.drawStage(runtime.stage());  // fills the text caches, as every frame after the first finds them
  for (auto _ : state) {
    canvas.drawStage(runtime.stage());
    // Reading a pixel back uses the drawn result, and its cost is part of the measured time.
    benchmark::DoNotOptimize(canvas.pixel(400, 240));
  }
}

void BM_DrawFrameSoftware(benchmark::State& state) { drawFrame(state, false); }
void BM_DrawFrameAccelerated(benchmark::State& state) { drawFrame(state, true); }

BENCHMARK(BM_DrawFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrameAccelerated)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // AMB_HAVE_DESKTOP
