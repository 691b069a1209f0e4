/*
 * Checks the display objects on their own: transforms, hit testing, pointer events, changes to the
 * tree and text layout. Each test builds its own small tree, often from boxClip rectangles, and
 * shares nothing with the others. Where a stage is needed, a Runtime supplies it and the tree is
 * added to it before the pointer is used. Pointer positions are given in stage units, and Recorder
 * notes which listener ran for which target, so order and bubbling can be compared as plain
 * strings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"

namespace rt::test {
namespace {

// For a rectangle, pts holds the origin and then the size, not two corners.
std::shared_ptr<Shape> box(double w, double h, double x = 0, double y = 0) {
  auto s = make<Shape>();
  ShapePrim p;
  p.kind = ShapePrim::Kind::Rect;
  p.pts = {{x, y}, {w, h}};
  s->prims.push_back(p);
  return s;
}

// A clip holding one w x h rectangle at its origin.
ClipPtr boxClip(double w, double h, const std::string& name = "") {
  auto c = make<Clip>();
  c->name = name;
  c->addChild(box(w, h));
  return c;
}

TEST(Rotation, ReadsBackWithinHalfATurn) {
  struct Case {
    // Whole turns are taken off until the angle lies within -180 to 180: 725 - 720 = 5 and 190 -
    // 360 = -170. Both ends are kept with their sign, so 180 stays 180 while -540 reads as -180.
    double set, read;
  } cases[] = {{0, 0}, {90, 90}, {180, 180}, {-180, -180}, {190, -170}, {-190, 170},
               {360, 0}, {725, 5}, {-540, -180}, {45.25, 45.25}};
  for (const auto& c : cases) {
    DisplayObject o;
    o.setRotation(c.set);
    EXPECT_NEAR(o.rotation(), c.read, 1e-9) << c.set;
  }
}

TEST(Transform, ScaleThenRotationThenTranslation) {
  auto parent = make<Container>();
  auto child = make<DisplayObject>();
  parent->addChild(child);
  child->x = 100;
  child->y = 50;
  // The scale works on the child's own x axis before the turn. Turned first, the point (10, 0)
  // would become (0, 10), a scale in x would not touch it, and y would end at 60 instead of 70.
  child->scaleX = 2;
  child->setRotation(90);
  const Point p = child->localToGlobal({10, 0});  // scaled to 20, turned onto +y
  EXPECT_NEAR(p.x, 100, 1e-9);
  EXPECT_NEAR(p.y, 70, 1e-9);
  // The way back must undo the three steps in reverse order.
  const Point back = child->globalToLocal(p);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(Transform, WidthAndHeightAreBoundsInTheParentsSpace) {
  auto c = boxClip(40, 10);
  c->scaleX = 2;
  EXPECT_DOUBLE_EQ(c->width(), 80);
  c->setRotation(90);
  // The 40 x 10 box is 80 x 10 after scaling. A quarter turn swaps the sides as the parent sees
  // them, so the width is 10 and the height 80.
  EXPECT_NEAR(c->width(), 10, 1e-9);
  EXPECT_NEAR(c->height(), 80, 1e-9);
  c->setRotation(0);
  // Setting a width changes scaleX and replaces the earlier 2: 20 / 40 = 0.5.
  c->setWidth(20);
  EXPECT_DOUBLE_EQ(c->scaleX, 0.5);
  auto empty = make<Clip>();
  // An empty clip has no width to divide by, so the scale must be left alone.
  empty->setWidth(100);
  EXPECT_EQ(empty->scaleX, 1) << "nothing drawn keeps its scale";
}

TEST(HitTest, RotatedAndScaledChild) {
  Runtime rt;
  auto parent = make<Clip>();
  parent->x = 200;
  parent->y = 100;
  parent->scaleX = parent->scaleY = 2;
  auto child = boxClip(20, 10);
  // This offset shifts the turned rectangle, so that it covers x 0 to 10 and y 0 to 20 of the
  // parent. On the stage, with the parent's scale of 2, that is x 200 to 220 and y 100 to 140.
  child->x = 10;
  child->setRotation(90);  // now covers x -10..0, y 0..20 of the parent
  parent->addChild(child);
  rt.stage().addChild(parent);
  struct Case {
    double x, y;
    bool hit;
  } cases[] = {
      {200 + 2 * 5, 100 + 2 * 10, true},    // parent (5, 10)
      {200 + 2 * 1, 100 + 2 * 19, true},    // parent (1, 19)
      {200 + 2 * 11, 100 + 2 * 5, false},   // right of it
      {200 + 2 * 5, 100 + 2 * 21, false},   // below it
      {200 + 2 * 15, 100 + 2 * 2, false},   // where it was before turning
  };
  for (const auto& c : cases) EXPECT_EQ(child->hitTestPoint(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(HitTest, GeometryDecidesButPickingSkipsHiddenObjects) {
  Runtime rt;
  auto under = boxClip(100, 100, "under");
  auto hidden = boxClip(100, 100, "hidden");
  hidden->visible = false;
  auto clear = boxClip(50, 50, "clear");
  clear->alpha = 0;
  rt.stage().addChild(under);
  rt.stage().addChild(hidden);
  rt.stage().addChild(clear);
  // hitTestPoint looks at the shape alone, so a hidden object still reports a hit.
  EXPECT_TRUE(hidden->hitTestPoint(70, 70));
  // (70, 70) lies outside the 50 x 50 clip, so the hidden one is topmost there and must be passed
  // over. At (10, 10) all three overlap.
  EXPECT_EQ(rt.stage().pick(70, 70), under.get()) << "hidden objects take no pointer";
  EXPECT_EQ(rt.stage().pick(10, 10), clear.get()) << "transparent ones still do";
}

TEST(HitTest, EllipsesPolygonsLinesAndInvisibleAreas) {
  auto s = make<Shape>();
  ShapePrim e;
  e.kind = ShapePrim::Kind::Ellipse;
  // The box of the ellipse, giving the centre (50, 25) and radii 50 and 25. The point (2, 2) is
  // inside the box but outside the curve, so a test of bounds alone would get it wrong.
  e.pts = {{0, 0}, {100, 50}};
  e.fill = 0;  // alpha 0 still hits
  ShapePrim tri;
  tri.kind = ShapePrim::Kind::Polygon;
  // The slanted side runs where (x - 200) + y = 100. (210, 10) gives 20 and is inside; (290, 90)
  // gives 180 and is outside.
  tri.pts = {{200, 0}, {300, 0}, {200, 100}};
  ShapePrim line;
  line.kind = ShapePrim::Kind::Line;
  line.filled = false;
  // A width of 4 reaches 2 units to each side of y = 200, so 201.5 hits and 203 does not.
  line.lineWidth = 4;
  line.pts = {{0, 200}, {100, 200}};
  ShapePrim outline;
  outline.kind = ShapePrim::Kind::Rect;
  // An outline without a fill is not hit in its middle, as (425, 25) shows.
  outline.filled = false;
  outline.pts = {{400, 0}, {50, 50}};
  s->prims = {e, tri, line, outline};
  struct Case {
    double x, y;
    bool hit;
  } cases[] = {{50, 25, true},   {2, 2, false},    {210, 10, true}, {290, 90, false},
               {50, 201.5, true}, {50, 203, false}, {425, 25, false}};
  for (const auto& c : cases) EXPECT_EQ(s->hitTestPoint(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(HitTest, AMaskClipsTheHitArea) {
  auto c = boxClip(100, 100);
  auto m = box(10, 10);
  c->addChild(m);
  // A hit now needs both shapes: (5, 5) lies in the box and in the 10 x 10 mask, (50, 50) in the
  // box alone.
  c->setMask(m.get());
  EXPECT_TRUE(c->hitTestPoint(5, 5));
  EXPECT_FALSE(c->hitTestPoint(50, 50));
}

// Notes each event as "listener:target", so the log shows both who heard it and where it began.
struct Recorder {
  std::vector<std::string> seen;
  void listen(DisplayObject& o, EventType t) {
    // The listener keeps references to the recorder and to the object, so both must live for as
    // long as events can reach them.
    o.on(t, [this, &o](Event& e) { seen.push_back(o.name + ":" + (e.target ? e.target->name : "?")); });
  }
};

TEST(Pointer, EventsBubbleFromTheTopmostTargetToTheStage) {
  Runtime rt;
  auto outer = make<Clip>();
  outer->name = "outer";
  auto inner = boxClip(50, 50, "inner");
  outer->addChild(inner);
  rt.stage().addChild(outer);
  Recorder r;
  r.listen(*inner, EventType::MouseDown);
  r.listen(*outer, EventType::MouseDown);
  r.listen(rt.stage(), EventType::MouseDown);
  rt.stage().pointerDown(10, 10);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"inner:inner", "outer:inner", "stage:inner"}));
  r.seen.clear();
  // Nothing lies at (300, 300), so the stage is itself the target and no clip hears the event.
  rt.stage().pointerDown(300, 300);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"stage:stage"}));
}

TEST(Pointer, AButtonKeepsInputFromItsChildrenAndNoInputObjectsLetItThrough) {
  Runtime rt;
  auto below = boxClip(100, 100, "below");
  auto button = make<Clip>();
  button->name = "button";
  // The face covers the button completely, but with this off the button is picked in its place.
  button->mouseChildren = false;
  button->addChild(boxClip(100, 100, "face"));
  auto black = make<Bitmap>(800, 480, 0xFF000000);
  black->name = "black";
  auto layer = make<Clip>();
  layer->name = "layer";
  // The layer and its full-size bitmap are added on top of everything, yet neither may be picked.
  layer->mouseEnabled = false;
  layer->addChild(black);
  rt.stage().addChild(below);
  rt.stage().addChild(button);
  EXPECT_EQ(rt.stage().pick(10, 10), button.get());
  rt.stage().addChild(layer);
  EXPECT_EQ(rt.stage().pick(10, 10), button.get()) << "a layer that takes no input lets the pointer through";
  button->visible = false;
  EXPECT_EQ(rt.stage().pick(10, 10), below.get());
}

TEST(Pointer, OverAndOutFollowTheTarget) {
  Runtime rt;
  auto a = boxClip(50, 50, "a");
  rt.stage().addChild(a);
  Recorder r;
  r.listen(*a, EventType::MouseOver);
  r.listen(*a, EventType::MouseOut);
  rt.stage().pointerMove(10, 10);
  // A move inside the same target must add no entry. The two expected entries are one over on
  // entering and one out on leaving.
  rt.stage().pointerMove(20, 20);
  rt.stage().pointerMove(100, 100);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"a:a", "a:a"}));
  EXPECT_EQ(rt.stage().hovered(), &rt.stage());
}

TEST(Pointer, PositionIsKeptBeyondTheStageEdges) {
  Runtime rt;
  // A queued move takes effect at the next tick. The values must not be clamped to the stage, on
  // either side.
  rt.queuePointerMove(-40, 900);
  rt.tick();
  EXPECT_EQ(rt.stage().mouseX(), -40);
  EXPECT_EQ(rt.stage().mouseY(), 900);
}

TEST(Pointer, ListenersRemovedOrAddedDuringADispatch) {
  Runtime rt;
  auto a = boxClip(50, 50, "a");
  rt.stage().addChild(a);
  int first = 0, second = 0, late = 0;
  // Declared ahead of the first listener, which captures it by reference; the real id is filled in
  // below, before any event is sent.
  ListenerId secondId = 0;
  a->on(EventType::MouseDown, [&](Event&) {
    ++first;
    a->off(secondId);
    a->on(EventType::MouseDown, [&](Event&) { ++late; });
  });
  secondId = a->on(EventType::MouseDown, [&](Event&) { ++second; });
  rt.stage().pointerDown(5, 5);
  EXPECT_EQ(first, 1);
  // A listener removed during a dispatch must not run any more, even when its turn was still to
  // come. One added during a dispatch waits for the next event.
  EXPECT_EQ(second, 0);
  EXPECT_EQ(late, 0);
  rt.stage().pointerDown(5, 5);
  // The second event runs the listener added by the first. The one added during this event waits
  // again, so the count is 1 and not 2.
  EXPECT_EQ(late, 1);
}

TEST(Tree, AddedToStageReachesEveryDescendant) {
  Runtime rt;
  auto root = make<Clip>();
  auto mid = make<Clip>();
  auto leaf = make<Clip>();
  root->addChild(mid);
  mid->addChild(leaf);
  int added = 0, removed = 0;
  for (auto* o : {static_cast<DisplayObject*>(root.get()), static_cast<DisplayObject*>(mid.get()),
                  static_cast<DisplayObject*>(leaf.get())}) {
    o->on(EventType::AddedToStage, [&](Event&) { ++added; });
    o->on(EventType::RemovedFromStage, [&](Event&) { ++removed; });
  }
  rt.stage().addChild(root);
  EXPECT_EQ(added, 3);
  auto other = make<Clip>();
  rt.stage().addChild(other);
  other->addChild(mid);  // moved within the stage: no notifications
  EXPECT_EQ(added, 3);
  EXPECT_EQ(removed, 0);
  // mid was moved under other and took leaf along, so these two are told. root stays on the stage.
  rt.stage().removeChild(other.get());
  EXPECT_EQ(removed, 2);
}

TEST(Tree, ChildListOperations) {
  auto p = make<Container>();
  auto a = make<Clip>(), b = make<Clip>(), c = make<Clip>();
  a->name = "a";
  b->name = "b";
  c->name = "c";
  p->addChild(a);
  p->addChild(b);
  p->addChildAt(c, 0);
  auto order = [&] {
    std::string s;
    for (const auto& ch : p->children()) s += ch->name;
    return s;
  };
  EXPECT_EQ(order(), "cab");
  // An index past the end means the last place.
  p->setChildIndex(c.get(), 99);
  EXPECT_EQ(order(), "abc");
  // The child is taken out first and the index then applies to what is left: "bc" with a put at 2
  // gives "bca".
  p->addChildAt(a, 2);  // moving within the list
  EXPECT_EQ(order(), "bca");
  p->swapChildren(a.get(), b.get());
  EXPECT_EQ(order(), "acb");
  EXPECT_EQ(p->addChild(p), nullptr) << "not into itself";
  // p already holds a, so accepting this would close the tree into a loop.
  EXPECT_EQ(a->addChild(p), nullptr) << "not into a descendant";
  EXPECT_EQ(p->removeChild(make<Clip>().get()), nullptr);
  // Removing while walking a snapshot.
  for (const auto& ch : p->childrenSnapshot()) p->removeChild(ch.get());
  EXPECT_EQ(p->numChildren(), 0);
  EXPECT_EQ(a->parent(), nullptr);
}

TEST(Tree, AChildOutlivesItsParentSafely) {
  auto child = make<Clip>();
  {
    // p is the only owner of this parent, so the parent is destroyed at the closing brace while
    // the child lives on. The child's link to it must be cleared by then, or it would dangle.
    auto p = make<Clip>();
    p->addChild(child);
  }
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->stage(), nullptr);
}

TEST(Text, WrapsWithinTheBoxAndMeasures) {
  TextField t;
  TextFormat f;
  f.size = 10;  // 5 units a character with the fixed measurer
  t.setFormat(f);
  // "aaaa bbbb" has 9 characters and takes 45 units; with " cccc" it would need 70, so the line
  // breaks before that word.
  t.setBoxSize(54, 100);  // 50 units of room: 10 characters
  t.setWordWrap(true);
  t.setText("aaaa bbbb cccc\nd");
  EXPECT_EQ(t.lines(), (std::vector<std::string>{"aaaa bbbb", "cccc", "d"}));
  EXPECT_DOUBLE_EQ(t.textWidth(), 45);
  // Three lines at 12 units each for size 10.
  EXPECT_DOUBLE_EQ(t.textHeight(), 36);
  t.setText("abcdefghijklmnop");
  // A single word longer than the line is cut at the tenth character.
  EXPECT_EQ(t.lines(), (std::vector<std::string>{"abcdefghij", "klmnop"}));
  t.setWordWrap(false);
  t.setText("");
  EXPECT_EQ(t.textHeight(), 0);
}

TEST(Text, WideCharactersMeasureFullSize) {
  FixedTextMeasurer m;
  EXPECT_DOUBLE_EQ(m.lineWidth("x", 10, "ab"), 10);
  // The string has six bytes but counts as two characters of 10 units each, while a Latin letter
  // takes half the size.
  EXPECT_DOUBLE_EQ(m.lineWidth("x", 10, "\xE4\xBD\xA0\xE5\xA5\xBD"), 20);  // two CJK characters
}

}  // namespace
}  // namespace rt::test
