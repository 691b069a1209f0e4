// Where the player presses a named target: inside its shape, where event
// picking delivers the press to it.
#include <gtest/gtest.h>

#include "app/play/targets.h"
#include "platform/runtime.h"

namespace {

rt::ClipPtr box(const std::string& name, double x, double y, double w, double h) {
  auto c = rt::make<rt::Clip>();
  c->name = name;
  auto s = rt::make<rt::Shape>();
  rt::ShapePrim r;
  r.kind = rt::ShapePrim::Kind::Rect;
  r.pts = {{0, 0}, {w, h}};
  r.fill = 0xFF808080;
  s->prims.push_back(r);
  c->addChild(s);
  c->x = x;
  c->y = y;
  return c;
}

class PlayTargets : public ::testing::Test {
protected:
  rt::Runtime runtime;
  rt::Stage& stage = runtime.stage();
};

TEST_F(PlayTargets, ThePressGoesWherePickingReachesTheTarget) {
  auto button = box("knop1", 100, 100, 100, 40);
  stage.addChild(button);
  auto p = play::reachablePoint(stage, *button, {});
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->x, 150);
  EXPECT_DOUBLE_EQ(p->y, 120);

  // Its middle covered by another clip: a point of the free part.
  auto cover = box("cover", 120, 90, 60, 60);
  stage.addChild(cover);
  p = play::reachablePoint(stage, *button, {});
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->x < 120 || p->x > 180) << p->x;
  EXPECT_EQ(stage.pick(p->x, p->y), button.get());

  // A cover that takes no input lets the press through.
  cover->mouseEnabled = false;
  p = play::reachablePoint(stage, *button, {});
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->x, 150);

  // Wholly covered, hidden, or off the stage: no point.
  cover->mouseEnabled = true;
  cover->x = 90;
  cover->scaleX = 3;
  EXPECT_FALSE(play::reachablePoint(stage, *button, {}));
  cover->visible = false;
  button->visible = false;
  EXPECT_FALSE(play::reachablePoint(stage, *button, {}));
  button->visible = true;
  button->x = 900;
  EXPECT_FALSE(play::reachablePoint(stage, *button, {}));
}

TEST_F(PlayTargets, AButtonThatKeepsInputFromItsChildrenIsPressedWhole) {
  auto button = box("knop2", 300, 300, 80, 30);
  auto label = box("binnen", 10, 5, 20, 20);
  button->addChild(label);
  stage.addChild(button);
  EXPECT_TRUE(play::reachablePoint(stage, *label, {}));
  button->mouseChildren = false;
  // The press now targets the button, never the inner picture.
  EXPECT_FALSE(play::reachablePoint(stage, *label, {}));
  EXPECT_TRUE(play::reachablePoint(stage, *button, {}));
}

TEST_F(PlayTargets, NamedPathsFindTheNearestDescendantOfEachName) {
  auto screen = rt::make<rt::Clip>();
  auto group = box("group", 0, 0, 10, 10);
  auto deep = box("k2", 0, 0, 10, 10);
  auto pijl = box("pijl", 0, 0, 5, 5);
  deep->addChild(pijl);
  group->addChild(deep);
  screen->addChild(group);
  auto shallow = box("k2", 50, 0, 10, 10);
  screen->addChild(shallow);
  EXPECT_EQ(play::findPath(*screen, {"k2"}), shallow.get());
  EXPECT_EQ(play::findPath(*screen, {"group", "k2", "pijl"}), pijl.get());
  EXPECT_EQ(play::findPath(*screen, {"k2", "pijl"}), nullptr);
  EXPECT_EQ(play::findPath(*screen, {"k9"}), nullptr);
}

}  // namespace
