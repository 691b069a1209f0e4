// Which frames the desktop renderer draws: a change anywhere in the tree that
// reaches the picture draws the next frame, a tick that changes nothing draws
// none. Counted through the offscreen canvas. Also the loop's --stats
// figures.
#ifdef AMB_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/frame_stats.h"
#include "app/desktop/offscreen.h"
#include "app/desktop/renderer.h"
#include "platform/runtime.h"

namespace {

using rt::ShapePrim;

std::shared_ptr<rt::Shape> rectShape(double x, double y, double w, double h, rt::Color fill) {
  auto s = rt::make<rt::Shape>();
  ShapePrim p;
  p.kind = ShapePrim::Kind::Rect;
  p.pts = {{x, y}, {w, h}};
  p.fill = fill;
  s->prims.push_back(p);
  return s;
}

// A clip of three frames: a red box on frame 1, one green box that spans
// frames 2 and 3.
constexpr const char* kPack = R"({"symbols": {
  "frames": {"kind": "clip", "frames": 3, "timeline": [
    {"frames": 1, "shapes": [{"rect": [0, 0, 20, 20], "fill": "#ff0000"}]},
    {"frames": [2, 3], "shapes": [{"rect": [0, 0, 20, 20], "fill": "#00ff00"}]}],
   "scripts": {"1": "stop"}}
}})";

// stage
//  ├ scene (x 100)
//  │  ├ box: shape
//  │  ├ label: text field
//  │  ├ picture: solid bitmap
//  │  └ deep: clip
//  │     └ deeper: clip
//  │        └ dot: shape
//  ├ hidden (not visible)
//  │  └ ghost: shape
//  ├ faded (alpha 0)
//  │  └ faint: shape
//  ├ masked: clip masked by its child "window"
//  │  ├ window: shape (the mask)
//  │  └ content: shape
//  └ frames: clip of the pack, stopped on frame 1
struct Tree {
  rt::Runtime runtime;
  rt::Stage& stage = runtime.stage();
  std::shared_ptr<rt::Clip> scene = rt::make<rt::Clip>(), deep = rt::make<rt::Clip>(), deeper = rt::make<rt::Clip>();
  std::shared_ptr<rt::Shape> box = rectShape(0, 0, 50, 50, 0xFFFF0000), dot = rectShape(0, 0, 4, 4, 0xFFFFFFFF);
  std::shared_ptr<rt::TextField> label = rt::make<rt::TextField>();
  std::shared_ptr<rt::Bitmap> picture = rt::make<rt::Bitmap>(30, 20, 0xFF0000FFu);
  std::shared_ptr<rt::Clip> hidden = rt::make<rt::Clip>(), faded = rt::make<rt::Clip>(), masked = rt::make<rt::Clip>();
  std::shared_ptr<rt::Shape> ghost = rectShape(0, 0, 9, 9, 0xFF00FF00), faint = rectShape(0, 0, 9, 9, 0xFF00FF00);
  std::shared_ptr<rt::Shape> window = rectShape(0, 0, 40, 40, 0xFFFFFFFF), content = rectShape(0, 0, 80, 80, 0xFF808080);
  rt::ClipPtr frames;

  Tree() {
    EXPECT_FALSE(runtime.library().loadManifestText(kPack, "test.json").has_value());
    scene->x = 100;
    label->setText("a label");
    deep->addChild(deeper);
    deeper->addChild(dot);
    for (const rt::DisplayPtr& o : std::vector<rt::DisplayPtr>{box, label, picture, deep}) scene->addChild(o);
    hidden->visible = false;
    hidden->addChild(ghost);
    faded->alpha = 0;
    faded->addChild(faint);
    masked->x = 300;
    masked->addChild(window);
    masked->addChild(content);
    masked->setMask(window.get());
    frames = runtime.library().createClip("frames");
    frames->y = 300;
    for (const rt::DisplayPtr& o : std::vector<rt::DisplayPtr>{scene, hidden, faded, masked, frames}) stage.addChild(o);
  }
};

struct Change {
  const char* what;
  std::function<void(Tree&)> change;
  bool draws;
};

TEST(DesktopFrames, AChangeThatReachesThePictureDrawsTheNextFrameAndNothingElseDoes) {
  const std::vector<Change> cases = {
      {"x of the top clip", [](Tree& t) { t.scene->x = 101; }, true},
      {"y of a deep clip", [](Tree& t) { t.deeper->y = 3; }, true},
      {"scale of a shape", [](Tree& t) { t.box->scaleX = 2; }, true},
      {"rotation of a clip", [](Tree& t) { t.deep->setRotation(30); }, true},
      {"alpha of a text field", [](Tree& t) { t.label->alpha = 0.5; }, true},
      {"a shape hidden", [](Tree& t) { t.dot->visible = false; }, true},
      {"a hidden clip shown", [](Tree& t) { t.hidden->visible = true; }, true},
      {"a faded clip made visible", [](Tree& t) { t.faded->alpha = 0.3; }, true},
      {"a child added deep down", [](Tree& t) { t.deeper->addChild(rectShape(5, 5, 5, 5, 0xFF00FFFF)); }, true},
      {"a child removed", [](Tree& t) { t.scene->removeChild(t.picture.get()); }, true},
      {"children reordered", [](Tree& t) { t.scene->setChildIndex(t.box.get(), 3); }, true},
      {"a child swapped for a new identical one",
       [](Tree& t) {
         t.deeper->removeChild(t.dot.get());
         t.deeper->addChild(rectShape(0, 0, 4, 4, 0xFF123456));
       },
       true},
      {"a timeline frame", [](Tree& t) { t.frames->gotoAndStop(2); }, true},
      {"a text", [](Tree& t) { t.label->setText("another label"); }, true},
      {"a text format",
       [](Tree& t) {
         rt::TextFormat f = t.label->format();
         f.color = 0xFFFF0000;
         t.label->setFormat(f);
       },
       true},
      {"a line drawn by code", [](Tree& t) { t.box->lineStyle(1, 0xFFFFFF); t.box->lineTo(10, 10); }, true},
      {"a bitmap's colour", [](Tree& t) { t.picture->color = 0xFF00FF00u; }, true},
      {"a bitmap's size", [](Tree& t) { t.picture->bitmapWidth = 31; }, true},
      {"a bitmap's image", [](Tree& t) { t.picture->imagePath = "/nowhere/picture.png"; }, true},
      {"the mask moved", [](Tree& t) { t.window->x = 10; }, true},
      {"the mask taken off", [](Tree& t) { t.masked->setMask(nullptr); }, true},
      {"the stage moved", [](Tree& t) { t.stage.y = 1; }, true},
      // Nothing of these reaches the picture.
      {"the same text again", [](Tree& t) { t.label->setText("a label"); }, false},
      {"a change inside a hidden clip", [](Tree& t) { t.ghost->x = 50; }, false},
      {"a change inside a clip of alpha 0", [](Tree& t) { t.faint->x = 50; }, false},
      {"a named value", [](Tree& t) { t.box->setVar("num", rt::Value(3)); }, false},
      {"an object made but not added", [](Tree& t) { t.scene->setVar("made", 1); (void)rectShape(0, 0, 1, 1, 0); },
       false},
  };
  for (const Change& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t;
    app::OffscreenCanvas canvas(400, 240);
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    EXPECT_TRUE(canvas.drawStageIfChanged(t.stage));  // the first frame always draws
    t.runtime.tick();
    EXPECT_FALSE(canvas.drawStageIfChanged(t.stage));  // a tick that changed nothing
    c.change(t);
    EXPECT_EQ(canvas.drawStageIfChanged(t.stage), c.draws);
    t.runtime.tick();
    EXPECT_FALSE(canvas.drawStageIfChanged(t.stage));  // drawn once, then still again
    EXPECT_EQ(canvas.framesDrawn(), c.draws ? 2u : 1u);
  }
}

TEST(DesktopFrames, AFrameWhoseContentStaysTheSameAcrossTimelineFramesDrawsNothing) {
  Tree t;
  app::OffscreenCanvas canvas(400, 240);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  t.frames->gotoAndStop(2);
  EXPECT_TRUE(canvas.drawStageIfChanged(t.stage));
  t.frames->gotoAndStop(3);  // the green box spans frames 2 and 3: the same instance stays
  EXPECT_FALSE(canvas.drawStageIfChanged(t.stage));
  // A playing clip draws on the ticks that change its picture only.
  t.frames->addFrameScript(1, [](rt::Clip& c) { c.play(); });
  t.frames->gotoAndPlay(1);
  EXPECT_TRUE(canvas.drawStageIfChanged(t.stage));
  int drawn = 0;
  for (int i = 0; i < 6; ++i) {
    t.runtime.tick();
    drawn += canvas.drawStageIfChanged(t.stage) ? 1 : 0;
  }
  // Frames 2, 3, 1, 2, 3, 1: the picture changes on entering 2 and 1.
  EXPECT_EQ(drawn, 4);
}

TEST(DesktopFrames, AnAlwaysDrawnFrameIsTheOneTheNextComparisonStartsFrom) {
  Tree t;
  app::OffscreenCanvas canvas(400, 240);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  canvas.drawStage(t.stage);  // a screenshot's draw
  EXPECT_EQ(canvas.framesDrawn(), 1u);
  EXPECT_FALSE(canvas.drawStageIfChanged(t.stage));
  canvas.drawStage(t.stage);  // drawn even though nothing changed
  EXPECT_EQ(canvas.framesDrawn(), 2u);
  // The pixels are those of the tree.
  EXPECT_EQ(canvas.pixel(60, 10) & 0xFFFFFFu, 0xFF0000u);  // the box at stage x 100..150, half size
}

TEST(DesktopFrames, TextTexturesOfAScreenThatWasLeftAreFreed) {
  rt::Runtime runtime;
  app::OffscreenCanvas canvas(400, 240, true);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  if (!canvas.fonts()) GTEST_SKIP() << "no fonts";
  app::StageRenderer& r = *canvas.renderer();
  auto screen = rt::make<rt::Clip>();
  for (int i = 0; i < 20; ++i) {
    auto t = rt::make<rt::TextField>();
    t->y = i * 10;
    t->setText("line " + std::to_string(i));
    screen->addChild(t);
  }
  runtime.stage().addChild(screen);
  canvas.drawStage(runtime.stage());
  const std::size_t shown = r.cachedTexts();
  EXPECT_GE(shown, 20u);
  runtime.stage().removeChild(screen.get());
  auto next = rectShape(0, 0, 10, 10, 0xFFFFFFFF);
  runtime.stage().addChild(next);
  for (std::uint64_t i = 0; i <= app::StageRenderer::kUnusedFrames + 40; ++i) {
    next->x = static_cast<double>(i % 50);
    canvas.drawStage(runtime.stage());
  }
  EXPECT_EQ(r.cachedTexts(), 0u);
  EXPECT_EQ(r.cachedTextBytes(), 0u);
}

TEST(DesktopFrames, TextTexturesStayWithinTheirBoundsWhileGrowingTextMakesNewOnes) {
  rt::Runtime runtime;
  app::OffscreenCanvas canvas(800, 480, true);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  if (!canvas.fonts()) GTEST_SKIP() << "no fonts";
  app::StageRenderer& r = *canvas.renderer();
  auto t = rt::make<rt::TextField>();
  t->setBoxSize(800, 480);
  runtime.stage().addChild(t);
  // A new text every frame (a counter), growing: every frame makes a texture.
  for (int i = 0; i < 1500; ++i) {
    t->setText("count " + std::to_string(i));
    t->scaleX = t->scaleY = 1 + (i % 40) * 0.25;
    canvas.drawStage(runtime.stage());
    ASSERT_LE(r.cachedTexts(), app::StageRenderer::kMaxTexts);
    ASSERT_LE(r.cachedTextBytes(), app::StageRenderer::kMaxTextBytes + (4u << 20));
  }
}

TEST(DesktopLoopStats, MedianWorstAndCounts) {
  struct Case {
    std::vector<double> seconds;
    double median, worst;
  };
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {{0.004}, 0.004, 0.004},
      {{0.001, 0.002, 0.010}, 0.002, 0.010},
      {{0.010, 0.001, 0.002, 0.003}, 0.002, 0.010},  // the lower middle of an even count
      {{0, 0, 0.5}, 0, 0.5},
      {{0.001, 0.001, 0.001, 2.0, 3.0}, 0.001, 3.0},  // a few stalls do not move the median
  };
  for (const Case& c : cases) {
    app::DurationStats d;
    for (double s : c.seconds) d.add(s);
    EXPECT_EQ(d.count(), c.seconds.size());
    EXPECT_NEAR(d.median(), c.median, c.median * 0.02 + 1e-9) << c.seconds.size();
    EXPECT_DOUBLE_EQ(d.worst(), c.worst);
  }
}

TEST(DesktopLoopStats, TheReportNamesEveryFigure) {
  app::LoopStats s;
  s.ticks = 90;
  s.framesDrawn = 12;
  s.framesSkipped = 78;
  s.tick.add(0.0005);
  s.draw.add(0.002);
  s.present.add(0.001);
  const std::string r = s.report();
  for (const char* part : {"90 ticks", "12 frames drawn", "78 skipped as unchanged", "tick median 0.50 ms",
                           "draw median 2.00 ms", "present median 1.00 ms", "peak resident memory"})
    EXPECT_NE(r.find(part), std::string::npos) << part << "\n" << r;
  EXPECT_GT(app::residentMemory().peak, 0u);
  EXPECT_GE(app::residentMemory().peak, app::residentMemory().now);
}

}  // namespace

#endif  // AMB_HAVE_DESKTOP
