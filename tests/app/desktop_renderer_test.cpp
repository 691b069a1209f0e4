// The desktop renderer drawing hand-made display trees into an offscreen
// software canvas, checked pixel by pixel.
#ifdef AMB_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "app/desktop/letterbox.h"
#include "app/desktop/offscreen.h"
#include "app/desktop/triangulate.h"
#include "platform/runtime.h"

namespace {

using rt::ShapePrim;

// Drops the alpha byte, so that checks compare the colour alone.
std::uint32_t rgb(std::uint32_t p) { return p & 0xFFFFFFu; }
int red(std::uint32_t p) { return (p >> 16) & 0xFF; }
int green(std::uint32_t p) { return (p >> 8) & 0xFF; }

// The second point of a Rect is its width and height, not the opposite corner. Position is given
// inside the shape's own space, so its registration point stays at 0,0 and later moves or turns
// happen around that.
std::shared_ptr<rt::Shape> rectShape(double x, double y, double w, double h, rt::Color fill) {
  auto s = rt::make<rt::Shape>();
  ShapePrim p;
  p.kind = ShapePrim::Kind::Rect;
  p.pts = {{x, y}, {w, h}};
  p.fill = fill;
  s->prims.push_back(p);
  return s;
}

// Googletest builds a new fixture for each test, so every one starts with an empty stage. The
// runtime must stay declared before the stage reference, since members are initialised in order
// and the stage comes out of it.
class DesktopRenderer : public ::testing::Test {
protected:
  rt::Runtime runtime;
  rt::Stage& stage = runtime.stage();
  // The same size as the stage, so a canvas pixel is one stage unit and tests can probe with stage
  // coordinates.
  app::OffscreenCanvas canvas{800, 480};

  // A fatal failure here keeps the test body from running on a canvas that could not be made.
  void SetUp() override { ASSERT_TRUE(canvas.ok()) << canvas.error(); }
  std::uint32_t at(int x, int y) {
    return canvas.pixel(x, y);
  }
};

TEST_F(DesktopRenderer, FilledRectLandsWhereItsTransformsSay) {
  auto parent = rt::make<rt::Clip>();
  parent->x = 100;
  parent->y = 50;
  parent->scaleX = 2;
  auto r = rectShape(10, 10, 20, 10, 0xFFFF0000);  // parent space: x 120..160, y 60..70
  parent->addChild(r);
  stage.addChild(parent);
  canvas.drawStage(stage);

  // The probes sit a little inside or outside each edge, where antialiasing of the edge itself
  // cannot change the result.
  EXPECT_EQ(rgb(at(121, 61)), 0xFF0000u);
  EXPECT_EQ(rgb(at(158, 68)), 0xFF0000u);
  EXPECT_EQ(rgb(at(118, 65)), 0x000000u);  // left of it
  EXPECT_EQ(rgb(at(162, 65)), 0x000000u);  // right of it: the scale doubled the width only
  EXPECT_EQ(rgb(at(140, 72)), 0x000000u);  // below it
}

TEST_F(DesktopRenderer, RotationTurnsTheShapeAboutItsRegistrationPoint) {
  auto r = rectShape(0, -5, 100, 10, 0xFF00FF00);  // a bar pointing right from (400, 240)
  r->x = 400;
  r->y = 240;
  r->setRotation(90);  // now it points down
  stage.addChild(r);
  canvas.drawStage(stage);
  // Turned, the bar covers x 395 to 405 and y 240 to 340. The second probe, (460, 240), lies where
  // the bar would be without the rotation.
  EXPECT_EQ(rgb(at(400, 300)), 0x00FF00u);
  EXPECT_EQ(rgb(at(460, 240)), 0x000000u);
}

TEST_F(DesktopRenderer, AlphaMultipliesDownTheTree) {
  auto outer = rt::make<rt::Clip>();
  outer->alpha = 0.5;
  auto a = rectShape(0, 0, 50, 50, 0xFFFF0000);
  auto b = rectShape(100, 0, 50, 50, 0xFFFF0000);
  b->alpha = 0.5;  // 0.5 of 0.5
  outer->addChild(a);
  outer->addChild(b);
  stage.addChild(outer);
  canvas.drawStage(stage);
  // Full red over black at alpha 0.5 gives 255 * 0.5, about 128; the nested 0.5 * 0.5 gives about
  // 64. The tolerance of 2 leaves room for rounding in the blend.
  EXPECT_NEAR(red(at(25, 25)), 128, 2);
  EXPECT_NEAR(red(at(125, 25)), 64, 2);
  EXPECT_EQ(green(at(25, 25)), 0);
}

TEST_F(DesktopRenderer, HiddenObjectsAndMasksAreNotDrawn) {
  auto hidden = rectShape(0, 0, 50, 50, 0xFFFF0000);
  // Three separate ways to vanish: the object's own visible flag, an alpha of zero, and a hidden
  // parent whose child is itself visible.
  hidden->visible = false;
  auto transparent = rectShape(100, 0, 50, 50, 0xFFFF0000);
  transparent->alpha = 0;
  auto holder = rt::make<rt::Clip>();
  holder->addChild(rectShape(200, 0, 50, 50, 0xFFFF0000));
  holder->visible = false;  // hides its children too
  stage.addChild(hidden);
  stage.addChild(transparent);
  stage.addChild(holder);
  canvas.drawStage(stage);
  EXPECT_EQ(rgb(at(25, 25)), 0u);
  EXPECT_EQ(rgb(at(125, 25)), 0u);
  EXPECT_EQ(rgb(at(225, 25)), 0u);
}

TEST_F(DesktopRenderer, MaskClipsToItsBoundsAndIsNotDrawnItself) {
  auto clip = rt::make<rt::Clip>();
  clip->addChild(rectShape(0, 0, 200, 100, 0xFF0000FF));
  auto mask = rectShape(50, 0, 50, 100, 0xFFFFFFFF);
  clip->addChild(mask);
  // The mask is handed over as a plain pointer; the shared pointer above keeps the shape alive
  // while the stage is drawn. It is also an ordinary child of the clip, so the renderer has to
  // leave it out of the normal drawing.
  clip->setMask(mask.get());
  stage.addChild(clip);
  canvas.drawStage(stage);
  EXPECT_EQ(rgb(at(75, 50)), 0x0000FFu);  // inside the mask: the content, not the white mask
  EXPECT_EQ(rgb(at(25, 50)), 0u);         // outside the mask
  EXPECT_EQ(rgb(at(150, 50)), 0u);
}

TEST_F(DesktopRenderer, LaterChildrenDrawOnTop) {
  stage.addChild(rectShape(0, 0, 100, 100, 0xFFFF0000));
  auto top = rectShape(50, 50, 100, 100, 0xFF00FF00);
  stage.addChild(top);
  canvas.drawStage(stage);
  EXPECT_EQ(rgb(at(75, 75)), 0x00FF00u);
  // Index 0 is the back of the list, so green now draws first and red covers it in the overlap, x
  // and y 50 to 100.
  stage.setChildIndex(top.get(), 0);
  canvas.drawStage(stage);
  EXPECT_EQ(rgb(at(75, 75)), 0xFF0000u);
}

TEST_F(DesktopRenderer, ConcavePolygonsFillOnlyTheirInside) {
  auto s = rt::make<rt::Shape>();
  ShapePrim p;
  p.kind = ShapePrim::Kind::Polygon;
  // A "U": the notch between the arms must stay empty.
  p.pts = {{100, 100}, {130, 100}, {130, 170}, {170, 170}, {170, 100}, {200, 100}, {200, 200}, {100, 200}};
  p.fill = 0xFFFFFF00;
  s->prims.push_back(p);
  stage.addChild(s);
  canvas.drawStage(stage);
  EXPECT_EQ(rgb(at(115, 150)), 0xFFFF00u);  // left arm
  EXPECT_EQ(rgb(at(185, 150)), 0xFFFF00u);  // right arm
  EXPECT_EQ(rgb(at(150, 190)), 0xFFFF00u);  // base
  // Inside the bounding box but outside the polygon. A simple fan of triangles from the first
  // corner would colour it, through (100,100), (170,170), (170,100).
  EXPECT_EQ(rgb(at(150, 130)), 0u);         // the notch
}

TEST_F(DesktopRenderer, OutlinesAndLinesHaveTheirWidth) {
  auto s = rt::make<rt::Shape>();
  ShapePrim outline;
  outline.kind = ShapePrim::Kind::Rect;
  outline.pts = {{100, 100}, {100, 100}};
  outline.filled = false;
  outline.line = 0xFFFFFFFF;
  outline.lineWidth = 4;
  s->prims.push_back(outline);
  // The colour is given here without an alpha byte and still draws opaque, while the line field
  // above carries its alpha in the top byte.
  s->lineStyle(6, 0x00FF00);
  s->moveTo(300, 100);
  s->lineTo(400, 100);
  stage.addChild(s);
  canvas.drawStage(stage);
  // Lines are centred on their path: the edge at y 100 with width 4 covers 98 to 102, and the line
  // of width 6 covers 97 to 103.
  EXPECT_EQ(rgb(at(150, 101)), 0xFFFFFFu);  // on the top edge
  EXPECT_EQ(rgb(at(150, 150)), 0u);         // not filled
  EXPECT_EQ(rgb(at(150, 106)), 0u);         // past the edge's half width
  EXPECT_EQ(rgb(at(350, 102)), 0x00FF00u);  // within half of 6 of the line
  EXPECT_EQ(rgb(at(350, 105)), 0u);
}

TEST_F(DesktopRenderer, SolidBitmapsDraw) {
  auto b = rt::make<rt::Bitmap>(40, 20, 0xFF00FFFFu);
  b->x = 10;
  b->y = 400;
  stage.addChild(b);
  canvas.drawStage(stage);
  EXPECT_EQ(rgb(at(20, 410)), 0x00FFFFu);
  EXPECT_EQ(rgb(at(55, 410)), 0u);
}

TEST_F(DesktopRenderer, PngBitmapsDrawScaledToTheirSizeAndMissingOnesDrawNothing) {
  // A 20 by 10 picture: left half red, right half blue, made with a canvas.
  const std::string png = ::testing::TempDir() + "amb-bitmap-test.png";
  {
    // The saved file has the full 800 by 480 pixels of this canvas, split at x 400. It is drawn
    // from a stage of its own, so the two halves never reach the fixture's stage.
    app::OffscreenCanvas picture(800, 480);
    rt::Stage scene;
    scene.addChild(rectShape(0, 0, 400, 480, 0xFFFF0000));
    scene.addChild(rectShape(400, 0, 400, 480, 0xFF0000FF));
    picture.drawStage(scene);
    ASSERT_TRUE(picture.savePng(png));
  }
  auto b = rt::make<rt::Bitmap>();
  b->imagePath = png;
  // The bitmap covers x 100 to 180 on the stage, and the colours meet at 140, between the first
  // two probes.
  b->bitmapWidth = 80;  // drawn at a tenth of its pixel size
  b->bitmapHeight = 48;
  b->x = 100;
  b->y = 100;
  b->smoothing = false;
  stage.addChild(b);
  auto missing = rt::make<rt::Bitmap>();
  // An unreadable path must leave its box, x 300 to 350, black and not stop the drawing of the
  // stage.
  missing->imagePath = "/no/such/picture.png";
  missing->bitmapWidth = 50;
  missing->bitmapHeight = 50;
  missing->x = 300;
  stage.addChild(missing);
  canvas.drawStage(stage);
  EXPECT_EQ(rgb(at(110, 120)), 0xFF0000u);
  EXPECT_EQ(rgb(at(170, 120)), 0x0000FFu);
  EXPECT_EQ(rgb(at(185, 120)), 0u);  // past its width
  EXPECT_EQ(rgb(at(320, 20)), 0u);
  std::remove(png.c_str());
}

// The triangle geometry of the accelerated renderers: the triangles of a
// polygon cover exactly its area, whichever way it winds.
TEST(DesktopTriangulate, TrianglesCoverThePolygonExactly) {
  // The shoelace formula; the absolute value makes the result the same for both windings.
  auto area = [](const std::vector<rt::Point>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::abs(a) / 2;
  };
  const std::vector<std::vector<rt::Point>> shapes = {
      {{0, 0}, {10, 0}, {0, 10}},                                                           // a triangle
      {{100, 100}, {130, 100}, {130, 170}, {170, 170}, {170, 100}, {200, 100}, {200, 200}, {100, 200}},  // a U
      {{0, 0}, {10, 0}, {10, 10}, {5, 3}, {0, 10}},                                         // an arrow head
  };
  // Taken by copy, because the points are reversed in place to try the other winding.
  for (auto pts : shapes) {
    for (int winding = 0; winding < 2; ++winding) {
      const std::vector<int> tris = app::triangulate(pts);
      ASSERT_EQ(tris.size() % 3, 0u);
      // A simple polygon of n corners splits into n - 2 triangles, so the U with 8 corners gives
      // 6.
      EXPECT_EQ(tris.size() / 3, pts.size() - 2);
      double sum = 0;
      for (std::size_t t = 0; t < tris.size(); t += 3)
        sum += area({pts[tris[t]], pts[tris[t + 1]], pts[tris[t + 2]]});
      // The count alone would not notice a triangle laid across the notch. For the U the sum has
      // to be 100 * 100 - 40 * 70 = 7200; overlaps or triangles outside would add to it.
      EXPECT_NEAR(sum, area(pts), 1e-9);
      std::reverse(pts.begin(), pts.end());
    }
  }
  // Degenerate input gives triangles or nothing, and ends.
  EXPECT_TRUE(app::triangulate(std::vector<rt::Point>{{0, 0}, {1, 1}}).empty());
  // With all points on one line, or edges that cross, the number of triangles is left open. Only
  // whole triples and a call that returns are required.
  EXPECT_EQ(app::triangulate(std::vector<rt::Point>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}).size() % 3, 0u);
  EXPECT_EQ(app::triangulate(std::vector<rt::Point>{{0, 0}, {10, 10}, {10, 0}, {0, 10}}).size() % 3, 0u);  // a bow tie
}

TEST(DesktopLetterbox, WideWindowPutsTheStageInTheMiddle) {
  // The smaller of 1600 / 800 and 480 / 480 sets the scale, 1, and the 800 pixels left over are
  // shared between the two bars.
  const app::Letterbox box = app::Letterbox::fit(1600, 480);
  EXPECT_DOUBLE_EQ(box.scale, 1);
  EXPECT_DOUBLE_EQ(box.offsetX, 400);
  struct Case {
    double px, py, sx, sy;
  };
  for (const Case& c : {Case{400, 0, 0, 0}, Case{800, 240, 400, 240}, Case{1200, 480, 800, 480},
                        Case{0, 100, -400, 100},       // in the left bar: beyond the stage's left edge
                        Case{1600, 100, 1200, 100}}) {  // in the right bar
    // Takes off the offset, then divides by the scale. The result is not clamped: a point in a bar
    // gives a stage position below 0 or above 800.
    const rt::Point p = box.toStage(c.px, c.py);
    EXPECT_DOUBLE_EQ(p.x, c.sx) << c.px;
    EXPECT_DOUBLE_EQ(p.y, c.sy) << c.px;
  }
  const app::Letterbox tall = app::Letterbox::fit(800, 960);  // bars above and below, scale kept at 1
  EXPECT_DOUBLE_EQ(tall.offsetY, 240);
  EXPECT_DOUBLE_EQ(tall.toStage(400, 240).y, 0);
  const app::Letterbox big = app::Letterbox::fit(1920, 1080);
  EXPECT_DOUBLE_EQ(big.scale, 2.25);
  EXPECT_DOUBLE_EQ(big.offsetY, 0);
  // The stage is 800 * 2.25 = 1800 wide, leaving an offset of 60; 225 pixels further in is 225 /
  // 2.25 = 100 stage units.
  EXPECT_DOUBLE_EQ(big.toStage(big.offsetX + 225, 450).x, 100);
}

TEST(DesktopLetterbox, DrawingInAWideCanvasKeepsTheBarsBlack) {
  rt::Runtime runtime;
  app::OffscreenCanvas canvas(1600, 480);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  // On the canvas this covers x 300 to 500, and the stage starts at 400, so the left half has to
  // be cut off.
  runtime.stage().addChild(rectShape(-100, 0, 200, 50, 0xFFFF0000));  // reaches beyond the stage's left edge
  canvas.drawStage(runtime.stage());
  EXPECT_EQ(rgb(canvas.pixel(450, 25)), 0xFF0000u);  // stage x 50
  EXPECT_EQ(rgb(canvas.pixel(350, 25)), 0u);         // stage x -50: in the bar
}

TEST(DesktopText, TextFieldsDrawInTheirColourAndAlignment) {
  rt::Runtime runtime;
  app::OffscreenCanvas canvas(800, 480, true);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  auto t = rt::make<rt::TextField>();
  rt::TextFormat f;
  f.size = 30;
  f.color = 0xFF00FF00;
  f.align = rt::TextAlign::Right;
  t->setFormat(f);
  t->setBoxSize(400, 60);
  t->setText("MMMM");
  runtime.stage().addChild(t);
  canvas.drawStage(runtime.stage());
  // Counts clearly green pixels on each side of the box's middle instead of comparing glyphs, so
  // the test does not hang on the exact letter shapes. Faint antialiased edges fall below the
  // threshold.
  int greenLeft = 0, greenRight = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 400; ++x)
      if (green(canvas.pixel(x, y)) > 128 && red(canvas.pixel(x, y)) < 64) (x < 200 ? greenLeft : greenRight)++;
  EXPECT_EQ(greenLeft, 0);
  EXPECT_GT(greenRight, 100);
}

TEST(DesktopText, MissingGlyphsAndOddTextNeverCrash) {
  rt::Runtime runtime;
  app::OffscreenCanvas canvas(800, 480, true);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  auto t = rt::make<rt::TextField>();
  t->setBoxSize(700, 400);
  t->multiline = true;
  // \xFF and \xFE can never occur in valid UTF-8. The spaces after \x80 and \xFE must stay: the
  // next letters, e and b, are hex digits and would be read into the escape.
  t->setText("Latin, Кириллица, 中文, 한국어, 日本語\n\xF0\x9F\x98\x80 emoji \xFF\xFE broken bytes\n\t");
  t->setRotation(30);
  t->scaleX = 3;
  runtime.stage().addChild(t);
  auto s = rt::make<rt::Shape>();
  ShapePrim label;
  // A label takes its text through a shape instead of a text field, at a single point and with no
  // format set.
  label.kind = ShapePrim::Kind::Label;
  label.pts = {{400, 400}};
  label.text = "\xE2\x98\x83 label";
  s->prims.push_back(label);
  runtime.stage().addChild(s);
  canvas.drawStage(runtime.stage());
  // No pixels are checked; getting here after drawing is the whole test.
  SUCCEED();
}

}  // namespace

#endif  // AMB_HAVE_DESKTOP
