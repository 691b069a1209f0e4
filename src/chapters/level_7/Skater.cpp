// The skater of scene 38: she skates a zigzag across the ice, right along
// the lower lane and left along the upper one, leaving a fading trail. The
// player drags the two stones into her way; where she passes a stone the ice
// cracks around it and every crack mark the crack covers stays cracked.
// When no mark is whole the ice breaks and the creature shows.

#include <cmath>

#include "chapters/level_7/level_7.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

using rt::Prop;

std::string mark(int m) { return "p" + std::to_string(m); }
std::string stoneName(int n) { return "steen" + std::to_string(n); }
// Marks run from p1 to p19. Mark m has its own cracked frame, m + 1, so a frame of 1 or lower
// means whole.
constexpr int kMarks = 19;
// The code's trails are told apart from the art by their name.
constexpr const char* kTrail = "spoor";

}  // namespace

// Puts back the stones and marks from the stored rows, then starts the skating on frame 1. The
// second stone's place is read only when the first one's is stored too; otherwise both stay where
// the art has them.
void level_7::makeSchaatser(rt::Clip* ice) {
  rt::Clip* s1 = kid(ice, "steen1");
  rt::Clip* s2 = kid(ice, "steen2");
  const rt::Value row = thisWorld->worldInfoArray.get(kStoneRow);
  if (s1 && row.get(1).isList()) {
    s1->x = row.get(1).num(0);
    s1->y = row.get(1).num(1);
    if (s2 && row.get(2).isList()) {
      s2->x = row.get(2).num(0);
      s2->y = row.get(2).num(1);
    }
  }
  for (int m = 1; m <= kMarks; ++m)
    if (rt::Clip* p = kid(ice, mark(m))) p->gotoAndStop(rt::Value(info(kMarkRow, m)).integer());
  // Once the ice is broken the stones are hidden and the return keeps the stride loop from
  // starting.
  if (ice->currentFrame() >= 2) {
    if (s1) s1->visible = false;
    if (s2) s2->visible = false;
    return;
  }
  if (s2) s2->gotoAndStop(2);
  // The flag stays on the clip, so a second call on the same ice does not start a second chain of
  // strides beside the first.
  if (ice->hasVar("moving")) return;
  // The legs' resting heights must be noted before the first stride, because beweeg lifts a leg to
  // startY - 20 and lowers it to startY again.
  if (rt::Clip* v = kid(ice, "vrouw")) {
    for (const char* leg : {"been1", "been2"})
      if (rt::Clip* l = kid(v, leg)) l->setVar("startY", l->y);
  }
  ice->setVar("moving", 1);
  beweeg(keep(ice));
  switchLijn(ice, true);
}

// Runs one stride and books the next through a callback that calls this method again. The callback
// holds the ice by a counted pointer, so the clip outlives the wait.
void level_7::beweeg(const rt::ClipPtr& ice) {
  rt::Clip* v = kid(ice.get(), "vrouw");
  if (!v) return;
  rt::Clip* b1 = kid(v, "been1");
  rt::Clip* b2 = kid(v, "been2");
  // 1. The edges.
  const bool right = v->scaleX > 0;
  // Past an edge she is moved to the start of the other lane: at x 760 heading right she goes to
  // (800, 190) and turns left, and beyond -50 heading left she goes to (-150, 380) and turns
  // right.
  if ((right && v->x > 750) || (!right && v->x < -50)) {
    // Broken ice lets her finish the lane. Here the last trail is left to fade, and since no
    // further stride is booked, the loop ends.
    if (ice->currentFrame() >= 2) {
      switchLijn(ice.get(), false);
      return;
    }
    if (right) {
      v->x = 800;
      v->y = 190;
    } else {
      v->x = -150;
      v->y = 380;
    }
    // The old lane's target must go, or the next stride would be reckoned from the far side. The
    // new trail is begun after the move because switchLijn starts it at her present position.
    v->clearVar("nextX");
    switchLijn(ice.get(), true);
    v->scaleX = right ? -std::abs(v->scaleX) : std::abs(v->scaleX);
    if (b1) b1->setRotation(0);
    if (b2) b2->setRotation(0);
  }
  // 2. The legs: the one standing straight swings; the stride ends when it
  // arrives (or after its time, when the art has no legs).
  const bool first = b1 ? std::abs(b1->rotation()) < 0.01 : !ice->var("side").truthy();
  // Without legs to measure, "side" takes turns instead: a stride that stored 1 makes the
  // following one the second kind, which stores 0.
  const bool second = !first && (b2 ? std::abs(b2->rotation()) < 0.01 : true);
  ice->setVar("side", first ? 1 : 0);
  auto next = [this, ice] { beweeg(ice); };
  rt::Clip* swing = first ? b1 : b2;
  rt::Clip* rest = first ? b2 : b1;
  rt::Clip* lijf = kid(v, "lijf");
  rt::Clip* lijf2 = kid(v, "lijf2");
  rt::Clip* arm1 = kid(lijf, "arm1");
  rt::Clip* arm2 = kid(lijf2, "arm2");
  if (first || second) {
    // The leg's 0.6 and 0.7 add up to the 1.3 that the legless fallback waits and that the glide
    // along x lasts, so strides join without a gap.
    if (swing)
      to(swing, 0.6, {{Prop::Rotation, 70}, {Prop::Y, swing->var("startY").num() - 20}},
         opts(rt::Ease::QuadOut, 1, next, 0.7));
    else
      after(1.3, next);
    if (rest) to(rest, 0.5, {{Prop::Rotation, 0}, {Prop::Y, rest->var("startY").num()}}, opts(rt::Ease::QuadOut, 1, {}, 0.5));
    to(first ? arm1 : arm2, 0.5, {{Prop::Rotation, -70}}, opts(rt::Ease::QuadOut, 1, {}, 0.7));
    to(first ? arm2 : arm1, 0.5, {{Prop::Rotation, 0}}, opts(rt::Ease::QuadOut, 1, {}, 0.5));
    for (rt::Clip* body : {lijf, lijf2}) to(body, 0.5, {{Prop::Rotation, first ? -10.0 : 0.0}}, opts(rt::Ease::QuadOut, 1, {}, 0.7));
    // Down 40 on one stride and up 40 on the next makes the zigzag: 380, 420, 380. It lasts 1.2,
    // just under the stride, so y has settled before the next call reads it.
    to(v, 1.2, {{Prop::Y, v->y + (first ? 40 : -40)}}, opts(rt::Ease::QuadInOut));
  } else {
    after(1.3, next);
  }
  // 3. The skirt.
  to(kid(v, "rok"), 0.4, {{Prop::Rotation, 8}}, opts(rt::Ease::QuadOut, 2, {}, 1));
  // 4. Along the lane: 170 units a stride, from where the last stride ends.
  const double fromX = v->hasVar("nextX") ? v->var("nextX").num() : v->x;
  // The sign of scaleX gives the direction and its size scales the stride. At scale 1 from -150
  // the targets are 20, 190, 360, 530, 700 and 870, and only the last is past the edge.
  const double toX = fromX + 170 * v->scaleX;
  v->setVar("nextX", toX);
  to(v, 1.3, {{Prop::X, toX}}, opts(rt::Ease::Linear));
}

void level_7::updateSchaatser(rt::Clip* ice) {
  if (!ice->hasVar("moving")) return;
  rt::Clip* v = kid(ice, "vrouw");
  if (!v) return;
  for (int n = 1; n <= 2; ++n) {
    rt::Clip* stone = kid(ice, stoneName(n));
    // No stone cracks the ice while something is being dragged, not even the stone that is lying
    // still.
    if (!stone || thisWorld->dragThing) continue;
    if (std::abs(stone->x - v->x) < 17 && std::abs(stone->y - v->y) < 17) makeBarst(ice, n, stone->x, stone->y);
  }
  // The cast gives null when there is no trail or the drawing is of another kind, and then nothing
  // is drawn.
  if (auto* trail = dynamic_cast<rt::Shape*>(drawThing.get())) trail->lineTo(v->x, v->y);
}

// Retires the present trail and, when fresh is true, lays a new one at the skater's feet.
void level_7::switchLijn(rt::Clip* ice, bool fresh) {
  if (drawThing) {
    rt::DisplayPtr old = drawThing;
    // Letting go before the fade starts keeps updateSchaatser from adding lines to the old trail.
    drawThing.reset();
    auto keepIce = keep(ice);
    to(old.get(), 7, {{Prop::Alpha, 0}}, opts(rt::Ease::QuadOut, 1, [keepIce] {
         // Only the faded trails go: art drawn at alpha 0 stays.
         const int top = keepIce->numChildren() - 1;
         // The loop walks a snapshot because removing children changes the live list.
         for (const rt::DisplayPtr& c : keepIce->childrenSnapshot())
           if (c->name == kTrail && c->alpha <= 0 && keepIce->getChildIndex(c.get()) != top) keepIce->removeChild(c.get());
       }));
  }
  if (!fresh) return;
  rt::Clip* v = kid(ice, "vrouw");
  if (!v) return;
  auto trail = rt::make<rt::Shape>();
  trail->name = kTrail;
  trail->lineStyle(3, 0xFF666666);
  trail->moveTo(v->x, v->y);
  // Index 0 puts the trail beneath the other children, skater and stones included.
  ice->addChildAt(trail, 0);
  drawThing = trail;
}

void level_7::makeBarst(rt::Clip* ice, int n, double x, double y) {
  rt::Clip* crack = kid(ice, "barst" + std::to_string(n));
  // Only a crack at frame 1 or 80 may start. The skater can stay within 17 units of a stone over
  // several updates, and this keeps a running crack from being restarted or judged twice.
  if (!crack || (crack->currentFrame() != 1 && crack->currentFrame() != 80)) return;
  sound("crack_ice", 0.5);
  crack->x = x;
  crack->y = y;
  crack->gotoAndPlay(2);
  auto keepIce = keep(ice);
  auto keepCrack = keep(crack);
  after(1.6, [this, keepIce, keepCrack] { judgeBarst(keepIce, keepCrack); });
}

// Breaks the whole marks whose origin lies under the crack, then checks whether the ice still
// holds. Mark 5, for instance, goes to frame 6 and 6 is stored, which makeSchaatser later shows
// again.
void level_7::judgeBarst(const rt::ClipPtr& ice, const rt::ClipPtr& crack) {
  for (int m = 1; m <= kMarks; ++m) {
    rt::Clip* p = kid(ice.get(), mark(m));
    if (!p || p->currentFrame() > 1) continue;
    const rt::Point at = p->localToGlobal({0, 0});
    if (!crack->hitTestPoint(at.x, at.y)) continue;
    p->gotoAndStop(m + 1);
    sound("wood", 0.5);
    setInfo(kMarkRow, m, m + 1);
  }
  bool whole = false;
  // A mark missing from the art does not count as whole, so it cannot keep the ice from breaking.
  for (int m = 1; m <= kMarks; ++m)
    if (rt::Clip* p = kid(ice.get(), mark(m)); p && p->currentFrame() <= 1) whole = true;
  if (!whole && ice->currentFrame() < 2) {
    setFrame(ice.get(), 2);
    thisWorld->setOtherFrame(1, 2, 2);
    thisWorld->setOtherFrame(2, 2, 2);
    thisWorld->setOtherFrame(1, 2, 33);
    sound("crack_ice_long", 0.5);
  }
  crack->play();
}

// The press picks up a stone and the release stores where it lies. On frame 2 the release is first
// tried on "vis".
void level_7::clickSchaatser(rt::Clip* ice, bool up) {
  if (up && ice->currentFrame() == 2) {
    rt::Clip* vis = kid(ice, "vis");
    if (vis && clickedOn(vis)) {
      setFrame(ice, 3);
      // The child is looked up again because the frame change may have put a new clip in its
      // place.
      if (rt::Clip* shown = kid(ice, "vis")) {
        shown->alpha = 0.02;
        to(shown, 0.7, {{Prop::Alpha, 1}});
      }
      thisWorld->makeOverlay("crack");
      thisWorld->openAchievement(33, 340, 190);
      sound("crack_ice", 0.5);
      return;
    }
  }
  if (!up) {
    for (int n = 1; n <= 2; ++n) {
      rt::Clip* stone = kid(ice, stoneName(n));
      if (!stone || !clickedOn(stone)) continue;
      double ax = 0, ay = 0;
      const rt::DisplayObject* p = stone->parent();
      // Adds up the positions of at most three parents to bring the mouse into the stone's space;
      // scale and rotation are not taken into account.
      for (int i = 0; i < 3 && p; ++i, p = p->parent()) {
        ax += p->x;
        ay += p->y;
      }
      stone->setVar("minX", 0);
      stone->setVar("maxX", 600);
      stone->setVar("minY", 0);
      stone->setVar("maxY", 500);
      stone->setVar("boundery", 1);
      // Keeps the gap between stone and mouse: a stone at 300 with the mouse at 330 in the same
      // space stores -30.
      stone->setVar("startX", stone->x - (mouseX() - ax));
      stone->setVar("startY", stone->y - (mouseY() - ay));
      thisWorld->dragThing = stone->self();
      return;
    }
    return;
  }
  rt::Clip* s1 = kid(ice, "steen1");
  // Both places are written whichever stone was moved, in the form makeSchaatser reads.
  if (thisWorld->dragThing && s1) {
    thisWorld->worldInfoArray.listAt(kStoneRow).set(1, rt::Value{s1->x, s1->y});
    if (rt::Clip* s2 = kid(ice, "steen2")) thisWorld->worldInfoArray.listAt(kStoneRow).set(2, rt::Value{s2->x, s2->y});
  }
}

}  // namespace amb
