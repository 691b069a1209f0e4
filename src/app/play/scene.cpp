/*
 * Turns the chapter-screen commands of a play script into pointer input, and reads the chapter's
 * state back for checks, dumps and listings. The entry points look up the running Manager first
 * and report a reason or an empty result when another screen runs. An action then searches for a
 * stage point that the game's own hit order, zones and upper layers would give to the target, and
 * plays press, move and release through SceneActions with clock ticks between. Outcomes are read
 * from the Manager afterwards: 0 is success, kCannotRun means the command has no footing here,
 * kCheckFailed means the game ended up in another state than asked. Only gotoScene() skips the
 * pointer and calls the Manager directly.
 */
#include "app/play/scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/play/describe.h"
#include "app/play/runner.h"
#include "app/play/targets.h"
#include "engine/ChapterBase.h"
#include "engine/Manager.h"

namespace play {

namespace {

// Number of moves in a view or item drag, with one tick after each, so the game sees a path and
// not a jump.
constexpr int kDragTravelTicks = 15;
// Upper limit on holding a dragged thing at its goal, three seconds of game time; dragTarget()
// releases earlier once the thing has arrived.
constexpr int kDragHoldTicks = 3 * rt::Runtime::kTicksPerSecond;
// Largest pointer turn per tick, in degrees.
constexpr double kTurnStep = 3;
constexpr int kTurnHoldTicks = 3 * rt::Runtime::kTicksPerSecond;
constexpr double kScrollTolerance = 5;

// Null before Main exists or while the running level is not a Manager, so callers test the result
// before touching the scene.
amb::Manager* manager(app::Game& game) {
  if (!game.hasMain()) return nullptr;
  return dynamic_cast<amb::Manager*>(game.main().runningLevel());
}

// Screen -1 in the message stands for a game without Main.
std::string noChapter(app::Game& game) {
  return "the running screen is screen " + std::to_string(game.hasMain() ? game.main().screenNum() : -1) +
         ", not the chapter screen";
}

// Climbs the parent chain from `o`, which counts as within itself. A null `o`, as when nothing was
// picked, gives false.
bool within(const rt::DisplayObject* o, const rt::DisplayObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// Whether a press at p would land on one of Main's layers above the chapter
// screen: the talking bar while a line shows, the menu button, a pop-up.
bool underHostLayer(app::Game& game, rt::Point p) {
  // Needs Main to exist; the callers here hold a Manager, which implies it. The stage's own pick
  // decides what lies on top, so a layer that is present but not hit at p does not block the
  // point.
  amb::Main& m = game.main();
  rt::DisplayObject* picked = game.runtime().stage().pick(p.x, p.y);
  if (m.runningTalking() && within(picked, m.runningTalking())) return true;
  if (m.menuKnop() && m.menuKnop()->visible && within(picked, m.menuKnop())) return true;
  if (m.runningMenu() && within(picked, m.runningMenu())) return true;
  return false;
}

// The Manager's own zones: the side arrows, the back arrow, the inventory.
bool inZone(const amb::Manager& mg, rt::Point p) {
  // The inventory zone moves with the panel: it begins 50 units left of the panel's current x, or
  // of the start position while there is no panel. The side bands run from y 140 to 340, taller
  // than the 210 to 270 that arrow() presses in, so (40, 200) is barred for items and (40, 100) is
  // not.
  const double panelX = mg.inventory ? mg.inventory->x : amb::Manager::kPanelStartX;
  if (p.x > panelX - 50) return true;
  if ((p.x < 50 || p.x > 650) && p.y > 140 && p.y < 340) return true;
  if (p.y > 440 && p.x > 300 && p.x < 400) return true;
  return false;
}

// The item the Manager's hit order gives a point: 50 and up first, then 0 to 49.
int hitOrderItem(const amb::Manager& mg, rt::Point p) {
  // Within each group the lower index wins, and the upper group beats the lower: where items 3 and
  // 52 overlap, the answer is 52. Items can cover each other, so a point on an item's shape is not
  // enough to reach it.
  for (int i = 50; i < amb::kItemSlots; ++i)
    if (mg.itemArray[static_cast<std::size_t>(i)] && mg.itemArray[static_cast<std::size_t>(i)]->hitTestPoint(p.x, p.y)) return i;
  for (int i = 0; i < 50; ++i)
    if (mg.itemArray[static_cast<std::size_t>(i)] && mg.itemArray[static_cast<std::size_t>(i)]->hitTestPoint(p.x, p.y)) return i;
  return -1;
}


// A point inside `shape` (on the stage) that `accept` allows, centre first.
std::optional<rt::Point> pointIn(const rt::DisplayObject& shape, const std::function<bool(rt::Point)>& accept) {
  // Bounds in stage coordinates, then cut to the stage with a margin of one unit. A shape wholly
  // outside leaves an inverted range and gives no point.
  rt::Rect b = shape.boundsIn(nullptr);
  double x0 = std::max(b.x, 1.0), y0 = std::max(b.y, 1.0);
  double x1 = std::min(b.x + b.width, rt::Stage::kWidth - 1), y1 = std::min(b.y + b.height, rt::Stage::kHeight - 1);
  if (x1 < x0 || y1 < y0) return std::nullopt;
  // The bounding box may hold holes and empty corners, so the shape itself is tested before the
  // caller's condition.
  auto ok = [&](rt::Point p) { return shape.hitTestPoint(p.x, p.y) && accept(p); };
  const rt::Point centre{b.x + b.width / 2, b.y + b.height / 2};
  // The centre is that of the uncut bounds and may lie off the stage, hence the range test before
  // it is tried.
  if (centre.x >= x0 && centre.x <= x1 && centre.y >= y0 && centre.y <= y1 && ok(centre)) return centre;
  // Grids of 64, 1024 and 9216 points: the coarse one usually settles it with few hit tests, the
  // finer ones find narrow uncovered strips. Samples sit in the middle of their cells, so a range
  // 80 wide at n = 8 is tried at 5, 15, 25 and so on from its left edge.
  for (int n : {8, 32, 96}) {
    std::vector<rt::Point> pts;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) pts.push_back({x0 + (x1 - x0) * (i + 0.5) / n, y0 + (y1 - y0) * (j + 0.5) / n});
    // Nearest to the centre first, which keeps the chosen point away from the shape's edge where
    // possible.
    std::sort(pts.begin(), pts.end(), [&](const rt::Point& a, const rt::Point& c) {
      return std::hypot(a.x - centre.x, a.y - centre.y) < std::hypot(c.x - centre.x, c.y - centre.y);
    });
    for (const rt::Point& p : pts)
      if (ok(p)) return p;
  }
  return std::nullopt;
}

// The first caption drawn by an object or its descendants.
std::string captionOf(rt::DisplayObject& o) {
  std::string found;
  // The visitor has no way to stop the walk, so once a caption is found the remaining visits
  // return at once.
  rt::forEachDescendant(o, [&](rt::DisplayObject& d) {
    if (!found.empty()) return;
    if (auto* s = dynamic_cast<rt::Shape*>(&d)) {
      for (const rt::ShapePrim& p : s->prims)
        if (p.kind == rt::ShapePrim::Kind::Label && !p.text.empty()) {
          found = p.text;
          return;
        }
    }
    if (auto* t = dynamic_cast<rt::TextField*>(&d); t && !t->text().empty()) found = t->text();
  });
  return found;
}

// Finds the item, or the child its path names, in the current scene. Null comes with a reason in
// `why`; on success `why` is left untouched, which scenePointScrolling() relies on to keep an
// earlier reason.
rt::DisplayObject* itemTarget(amb::Manager& mg, const Target& t, std::string& why) {
  rt::Clip* item = mg.itemArray[static_cast<std::size_t>(t.item)].get();
  if (!item) {
    why = "scene " + std::to_string(mg.currentPos) + " has no item " + std::to_string(t.item);
    return nullptr;
  }
  if (t.path.empty()) return item;
  rt::DisplayObject* o = findPath(*item, t.path);
  // For a target text of "12.lid" the message names 'lid'. Without a dot, find() gives npos, npos
  // + 1 wraps to 0 and the whole text is named.
  if (!o) why = "item " + std::to_string(t.item) + " has no child '" + t.text.substr(t.text.find('.') + 1) + "'";
  return o;
}

// `shape` may be a child, yet the hit order is asked about the item: a point on the child counts
// only if its item is the one the Manager would choose there.
std::optional<rt::Point> itemPoint(app::Game& game, amb::Manager& mg, const Target& t, rt::DisplayObject& shape) {
  return pointIn(shape, [&](rt::Point p) {
    return !inZone(mg, p) && hitOrderItem(mg, p) == t.item && !underHostLayer(game, p);
  });
}

std::optional<rt::Point> slotPoint(app::Game& game, amb::Manager& mg, int slot) {
  // Slots count from 1, and those from inventNum on have no place in the panel.
  if (slot < 1 || slot >= amb::Manager::inventNum || !mg.inventVakjesArray[static_cast<std::size_t>(slot)]) return std::nullopt;
  const double panelX = mg.inventory ? mg.inventory->x : amb::Manager::kPanelStartX;
  // The reverse of the item rule: here the point must lie inside the inventory zone, since a press
  // left of it is not taken as one on the panel.
  return pointIn(*mg.inventVakjesArray[static_cast<std::size_t>(slot)], [&](rt::Point p) {
    return p.x > panelX - 50 && !underHostLayer(game, p);
  });
}

// A point for dragging the view: in no zone, over no item, under no layer.
std::optional<rt::Point> freePoint(app::Game& game, amb::Manager& mg, double preferX) {
  // Fallback for a crowded scene: the first point clear of zones and layers although an item lies
  // under it. It is returned only when no row offers a point without an item.
  std::optional<rt::Point> best;
  for (double y : {100.0, 380.0, 60.0, 420.0, 240.0, 30.0, 160.0, 320.0}) {
    for (double dx = 0; dx <= 640; dx += 10) {
      // Searches outward from the preferred x on both sides: for 500 it tries 500, then 490 and
      // 510, then 480 and 520. A whole row is searched before the next y.
      for (double x : {preferX - dx, preferX + dx}) {
        if (x < 20 || x > 640) continue;
        rt::Point p{x, y};
        if (inZone(mg, p) || underHostLayer(game, p)) continue;
        if (hitOrderItem(mg, p) < 0) return p;
        if (!best) best = p;
      }
    }
  }
  return best;
}

// Stores the reason and hands the code back, so a caller can fail in a single return statement.
int fail(std::string& why, std::string text, int code) {
  why = std::move(text);
  return code;
}

// Drags the view until the scroll offset lies within 5 units of `want`.
int scrollTo(app::Game& game, amb::Manager& mg, double want, const SceneActions& acts, std::string& why) {
  if (mg.currentPos > amb::Manager::kPanoramas || mg.maxX <= 0)
    return fail(why, "scene " + std::to_string(mg.currentPos) + " does not scroll", kCannotRun);
  // Offsets run from -maxX to 0: with maxX 800, -800 and 0 are accepted while 10 and -801 are
  // refused.
  if (want > 0 || want < -mg.maxX)
    return fail(why, "the offset lies outside the panorama's range (" + std::to_string(static_cast<int>(-mg.maxX)) +
                         " to 0)", kCannotRun);
  // One drag rarely lands exactly, so the offset is measured again before each of at most eight
  // drags.
  for (int pass = 0; pass < 8; ++pass) {
    const double off = mg.offset();
    double d = want - off;
    if (std::abs(d) <= kScrollTolerance) return 0;
    // The view follows the pointer while it is held; it stops 0 to 1 unit
    // past a goal approached from the left and up to 20 short of one
    // approached from the right, so aim a little beyond on that side.
    double aim = d > 0 ? d : d - 19;
    if (d > 0 && d < 12) aim = -30;  // too short a pull to register: go left first, then back
    aim = std::clamp(aim, -600.0, 600.0);
    // Starting at the side opposite to the pull leaves room for it: 600 units to the right go from
    // 20 to 620, to the left from 640 to 40.
    const double startX = aim > 0 ? 20 : 640;
    auto p = freePoint(game, mg, startX);
    if (!p) return fail(why, "no free point on the scene to drag the view from", kCannotRun);
    double hx = p->x;
    // freePoint() may return another x than the one preferred, so the pull is cut to keep the
    // pointer between 1 and 669. From 300, a pull of -400 becomes -299 and a later pass covers the
    // rest.
    if (hx + aim < 1) aim = 1 - hx;
    if (hx + aim > 669) aim = 669 - hx;
    acts.press(hx, p->y);
    for (int i = 1; i <= kDragTravelTicks; ++i) {
      acts.move(hx + aim * i / kDragTravelTicks, p->y);
      acts.tick();
    }
    // Holds the button until the view stands still, for three seconds at most. The first two ticks
    // pass regardless, because moveSpeed can still be 0 before the view has begun to follow.
    for (int i = 0; i < 3 * rt::Runtime::kTicksPerSecond && (mg.moveSpeed != 0 || i < 2); ++i) acts.tick();
    acts.release(hx + aim, p->y);
    // Lets the view run out after the release, so that the next pass does not measure a moving
    // offset.
    for (int i = 0; i < 2 * rt::Runtime::kTicksPerSecond && mg.moveSpeed != 0; ++i) acts.tick();
  }
  // The loop tests before dragging, so the result of the eighth drag is tested here.
  if (std::abs(mg.offset() - want) <= kScrollTolerance) return 0;
  return fail(why, "the view stopped at offset " + std::to_string(static_cast<int>(std::lround(mg.offset()))), kCheckFailed);
}

// Makes `num` the selected inventory item through its slot.
int selectItem(app::Game& game, amb::Manager& mg, int num, const SceneActions& acts, std::string& why) {
  // Nothing is pressed when the item is already selected.
  if (mg.selectedNum == num) return 0;
  int slot = -1;
  for (int s = 1; s < amb::Manager::kSlots && slot < 0; ++s)
    if (mg.inventNumArray.integer(static_cast<std::size_t>(s)) == num) slot = s;
  if (slot < 0) return fail(why, "item " + std::to_string(num) + " is not in the inventory", kCannotRun);
  if (slot >= amb::Manager::inventNum) return fail(why, "item " + std::to_string(num) + " lies in slot " + std::to_string(slot) + ", beyond the panel", kCannotRun);
  // Slots past the first column need the panel open: a release low on the
  // panel slides it out.
  const int column = (slot - 1) / amb::Manager::inventHoogte;
  // Each further column needs the panel 75 units more to the left of its start, with one unit of
  // slack: column 2 needs x below startX - 149.
  auto open = [&] {
    const double startX = mg.inventory->var("startX").num();
    return mg.inventory->x < startX - 75 * column + 1;
  };
  if (column > 0 && !open()) {
    // Presses 20 units inside the panel's left edge, but at least 5 short of the stage's right
    // edge.
    const double px = std::min(mg.inventory->x + 20, rt::Stage::kWidth - 5);
    acts.press(px, 460);
    acts.release(px, 460);
    // Waits for the slide to end, one second of ticks at most; the position is tested afterwards,
    // so a slide that stopped short is reported.
    for (int i = 0; i < rt::Runtime::kTicksPerSecond && game.runtime().tweens().isTweening(mg.inventory.get()); ++i)
      acts.tick();
    if (!open()) return fail(why, "the inventory panel did not open for slot " + std::to_string(slot), kCheckFailed);
  }
  // Must come after the slide, since the slot's place on the stage depends on the panel's.
  auto p = slotPoint(game, mg, slot);
  if (!p) return fail(why, "no point of slot " + std::to_string(slot) + " receives the pointer", kCannotRun);
  acts.press(p->x, p->y);
  acts.release(p->x, p->y);
  // The press is judged by its effect: the Manager has to report the item as selected.
  if (mg.selectedNum != num)
    return fail(why, "selecting item " + std::to_string(num) + " left item " + std::to_string(mg.selectedNum) + " selected", kCheckFailed);
  return 0;
}

int arrow(app::Game& game, amb::Manager& mg, const std::string& which, const SceneActions& acts, std::string& why) {
  // Any word other than "left" and "right" means the back arrow.
  rt::DisplayObject* a = which == "left" ? mg.pijlL : which == "right" ? mg.pijlR : mg.pijlD;
  // The back arrow counts as shown from half opacity on, the side arrows at any opacity above
  // zero.
  if (!a || !a->visible || (which == "back" && a->alpha < 0.5) || (which != "back" && a->alpha <= 0))
    return fail(why, "the " + which + " arrow is not shown in scene " + std::to_string(mg.currentPos), kCannotRun);
  const double panelX = mg.inventory ? mg.inventory->x : amb::Manager::kPanelStartX;
  // The right arrow's zone ends where the inventory zone begins. With the panel at 720 it covers x
  // from 650 to 670; with the panel at 690 nothing is left, the fallback point fails too and the
  // command cannot run.
  auto zone = [&](rt::Point p) {
    if (underHostLayer(game, p)) return false;
    if (which == "left") return p.x < 50 && p.y > 210 && p.y < 270;
    if (which == "right") return p.x > 650 && p.x <= panelX - 50 && p.y > 210 && p.y < 270;
    return p.y > 440 && p.x > 300 && p.x < 400;
  };
  std::optional<rt::Point> p = pointIn(*a, zone);
  if (!p) {
    // The zone decides, not the arrow's drawing: press in the middle of it.
    rt::Point z = which == "left" ? rt::Point{25, 240} : which == "right" ? rt::Point{(650 + panelX - 50) / 2, 240} : rt::Point{350, 460};
    if (!zone(z)) return fail(why, "the " + which + " arrow's zone is covered", kCannotRun);
    p = z;
  }
  acts.press(p->x, p->y);
  acts.release(p->x, p->y);
  return 0;
}

int swipe(app::Game& game, amb::Manager& mg, const std::string& dir, const SceneActions& acts, std::string& why) {
  // A swipe is 80 units in three ticks. Left starts near 500 and right near 150, so the whole
  // stroke has room on the scene.
  const double dx = dir == "left" ? -80 : 80;
  auto p = freePoint(game, mg, dir == "left" ? 500 : 150);
  if (!p) return fail(why, "no free point on the scene to swipe from", kCannotRun);
  acts.press(p->x, p->y);
  for (int i = 1; i <= 3; ++i) {
    acts.move(p->x + dx * i / 3, p->y);
    acts.tick();
  }
  acts.release(p->x + dx, p->y);
  return 0;
}

int dragTarget(amb::Manager& mg, const Command& c, const SceneActions& acts) {
  // The start is settled before the press. DragTo takes its numbers as a stage position, DragBy as
  // a distance: from (100, 200), DragBy 30 -10 ends at (130, 190).
  rt::Point from = acts.pointOf(c.target);
  rt::Point to = c.op == Op::DragTo ? rt::Point{c.n[0], c.n[1]} : rt::Point{from.x + c.n[0], from.y + c.n[1]};
  acts.press(from.x, from.y);
  for (int i = 1; i <= kDragTravelTicks; ++i) {
    acts.move(from.x + (to.x - from.x) * i / kDragTravelTicks, from.y + (to.y - from.y) * i / kDragTravelTicks);
    acts.tick();
  }
  // The dragged thing may trail the pointer, so the button stays down until it is within one unit
  // of its targetX and targetY. A thing without these variables counts as arrived, and one the
  // game has let go of ends the wait. dragThing is read anew each tick because the game may clear
  // it.
  for (int i = 0; i < kDragHoldTicks; ++i) {
    rt::DisplayObject* d = mg.dragThing.get();
    if (!d) break;
    bool near = true;
    if (d->hasVar("targetX") && std::abs(d->x - d->var("targetX").num()) > 1) near = false;
    if (d->hasVar("targetY") && std::abs(d->y - d->var("targetY").num()) > 1) near = false;
    if (near) break;
    acts.tick();
  }
  acts.release(to.x, to.y);
  return 0;
}

// Turns a clip by leading the pointer around it in small steps. Turn counts degrees travelled,
// TurnTo aims at a final reading of the clip's rotation.
int turnTarget(amb::Manager& mg, const Command& c, const SceneActions& acts, std::string& why) {
  std::string missing;
  // The reason in `missing` is dropped on purpose of the fallback below: a target without an item
  // shape can still turn something through draaiThing.
  rt::DisplayObject* shape = c.target.kind == Target::Kind::Item ? itemTarget(mg, c.target, missing) : nullptr;
  rt::Point from = acts.pointOf(c.target);
  acts.press(from.x, from.y);
  // Read after the press, so that a clip the press itself picked for turning is seen; it takes
  // precedence over the target's own shape.
  rt::DisplayObject* clip = mg.wereld && mg.wereld->draaiThing ? mg.wereld->draaiThing.get() : shape;
  if (!clip) return fail(why, "nothing turns", kCannotRun);
  // The turn follows the pointer's angle about the clip's position.
  const double cx = clip->x, cy = clip->y;
  double radius = std::hypot(from.x - cx, from.y - cy);
  double angle = amb::ChapterBase::pointerAngle(from.x, from.y, cx, cy);
  // At the clip's very position the pointer has no usable angle, so it circles at a distance of 5
  // or more.
  if (radius < 5) radius = 5;
  double turned = 0, last = clip->rotation();
  // Adds up rotation across the wrap at 180: from 170 to -175 the raw step is -345, which folds to
  // +15. It has to run after each tick of a turn, because a change of more than half a turn
  // between two calls would be counted the wrong way round. The sum can thus pass 360.
  auto track = [&] {
    double r = clip->rotation(), step = r - last;
    while (step > 180) step -= 360;
    while (step < -180) step += 360;
    turned += step;
    last = r;
  };
  // Clockwise (a rising rotation) is a falling pointer angle.
  double moved = 0;
  // Angle 0 lies straight below the centre and 90 to its right, as y grows downward; hence sine
  // for x and cosine for y.
  auto pointer = [&] {
    const double a = (angle - moved) * std::numbers::pi / 180;
    return rt::Point{cx + radius * std::sin(a), cy + radius * std::cos(a)};
  };
  // Turns the pointer by at most kTurnStep per tick: 10 degrees become 3, 3, 3 and 1. `moved`
  // carries on between calls, so a correction continues from where the pointer is.
  auto moveBy = [&](double degrees) {
    const double goal = moved + degrees;
    while (std::abs(goal - moved) > 1e-9) {
      moved += std::clamp(goal - moved, -kTurnStep, kTurnStep);
      const rt::Point p = pointer();
      acts.move(p.x, p.y);
      acts.tick();
      track();
    }
  };
  if (c.op == Op::Turn) {
    const double want = c.n[0];
    moveBy(want);
    // The clip may lag behind the pointer, so the hold lasts until it has turned within half a
    // degree of the wish or the time is up.
    for (int i = 0; i < kTurnHoldTicks && std::abs(turned - want) > 0.5; ++i) {
      acts.tick();
      track();
    }
  } else {
    // Until the clip reads the angle: the shorter way from where the press
    // left it, then corrections for what the grab or the easing made of it.
    const double want = c.n[0];
    // The signed shorter way, between -180 and 180: wanting 350 with the clip at 10 gives -20, not
    // 340.
    auto off = [&] { return std::remainder(want - clip->rotation(), 360.0); };
    for (int pass = 0; pass < 4 && std::abs(off()) > 1; ++pass) {
      moveBy(off());
      double before = clip->rotation();
      // Waits for the clip to settle: it ends within one degree of the goal, after five ticks in a
      // row with less than 0.01 degrees of change, or at the time limit. The next pass then
      // corrects what remains.
      for (int i = 0, still = 0; i < kTurnHoldTicks && std::abs(off()) > 1 && still < 5; ++i) {
        acts.tick();
        track();
        still = std::abs(clip->rotation() - before) < 0.01 ? still + 1 : 0;
        before = clip->rotation();
      }
    }
    if (std::abs(off()) > 1) {
      // The button is released before failing, so the pointer is not left held down.
      const rt::Point p = pointer();
      acts.release(p.x, p.y);
      std::ostringstream s;
      s << "the turning clip stopped at " << clip->rotation() << " degrees";
      return fail(why, s.str(), kCheckFailed);
    }
  }
  const rt::Point p = pointer();
  acts.release(p.x, p.y);
  return 0;
}

}  // namespace

// False off the chapter screen. A black layer counts as busy while it has any opacity, even if
// nowMoving is already false.
bool sceneBusy(app::Game& game) {
  amb::Manager* mg = manager(game);
  return mg && (mg->nowMoving || (mg->blackLayer && mg->blackLayer->alpha > 0));
}

// Looks only and never moves the view; null comes with the reason in `why`.
std::optional<rt::Point> scenePoint(app::Game& game, const Target& t, std::string& why) {
  amb::Manager* mg = manager(game);
  if (!mg) {
    why = noChapter(game);
    return std::nullopt;
  }
  if (t.kind == Target::Kind::Slot) {
    auto p = slotPoint(game, *mg, t.slot);
    if (!p) why = "no point of slot " + std::to_string(t.slot) + " receives the pointer";
    return p;
  }
  rt::DisplayObject* shape = itemTarget(*mg, t, why);
  if (!shape) return std::nullopt;
  if (auto p = itemPoint(game, *mg, t, *shape)) return p;
  why = "no point of " + t.text + " in scene " + std::to_string(mg->currentPos) +
        " is chosen by the hit order outside the arrow and inventory zones";
  return std::nullopt;
}

std::optional<rt::Point> scenePointScrolling(app::Game& game, const Target& t, const SceneActions& acts, std::string& why) {
  // The view is dragged only when the target cannot be reached at the present offset.
  if (auto p = scenePoint(game, t, why)) return p;
  amb::Manager* mg = manager(game);
  if (!mg || t.kind != Target::Kind::Item || mg->currentPos > amb::Manager::kPanoramas || mg->maxX <= 0) return std::nullopt;
  rt::DisplayObject* shape = itemTarget(*mg, t, why);
  if (!shape) return std::nullopt;
  // A panorama item outside the view: drag the view to bring it to the
  // middle of the play area, then look again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Taken anew on each attempt, because the item moves with the view.
    rt::Rect b = shape->boundsIn(nullptr);
    // With the offset at -100 and the item's centre at x 730, the goal is -100 + (330 - 730) =
    // -500. Items near an end of the panorama cannot reach the middle, so the goal is held within
    // the range.
    double want = std::clamp(mg->offset() + (330 - (b.x + b.width / 2)), -mg->maxX, 0.0);
    std::string w2;
    // Only a scroll that cannot run ends the search; a view that stopped short may still show the
    // item. The scroll's own reason goes to `w2`, so `why` keeps telling about the target.
    if (scrollTo(game, *mg, want, acts, w2) == kCannotRun) break;
    if (auto p = scenePoint(game, t, why)) return p;
  }
  return std::nullopt;
}

bool gotoScene(app::Game& game, int scene, std::string& why) {
  amb::Manager* mg = manager(game);
  if (!mg) {
    why = noChapter(game);
    return false;
  }
  // Asks for the move and returns without ticking; true does not mean that the scene has been
  // reached.
  mg->moveRoom(scene);
  return true;
}

int sceneAction(app::Game& game, const Command& c, const SceneActions& acts, std::string& why) {
  amb::Manager* mg = manager(game);
  if (!mg) return fail(why, noChapter(game), kCannotRun);
  switch (c.op) {
    case Op::Select:
      return selectItem(game, *mg, static_cast<int>(c.n[0]), acts, why);
    case Op::Use: {
      int code = selectItem(game, *mg, static_cast<int>(c.n[0]), acts, why);
      if (code) return code;
      // The point is sought after the selection, because opening the panel moves its x and with it
      // the zone where items cannot be pressed.
      rt::Point p = acts.pointOf(c.target);
      acts.press(p.x, p.y);
      acts.release(p.x, p.y);
      return 0;
    }
    case Op::DragTo:
    case Op::DragBy:
      return dragTarget(*mg, c, acts);
    case Op::Turn:
    case Op::TurnTo:
      return turnTarget(*mg, c, acts, why);
    case Op::Arrow:
      return arrow(game, *mg, c.word, acts, why);
    case Op::Swipe:
      return swipe(game, *mg, c.word, acts, why);
    case Op::Scroll:
      return scrollTo(game, *mg, c.n[0], acts, why);
    default:
      return fail(why, "not a scene action", kCannotRun);
  }
}

// Finds the object whether or not a press could reach it. A wrong screen is kCannotRun, a missing
// object kCheckFailed, and `out` is null in both cases.
int sceneObject(app::Game& game, const Target& t, rt::DisplayObject*& out, std::string& why) {
  out = nullptr;
  amb::Manager* mg = manager(game);
  if (!mg) return fail(why, noChapter(game), kCannotRun);
  if (t.kind == Target::Kind::Slot) {
    if (t.slot >= amb::Manager::inventNum || !mg->inventVakjesArray[static_cast<std::size_t>(t.slot)])
      return fail(why, "the inventory has no slot " + std::to_string(t.slot), kCheckFailed);
    out = mg->inventVakjesArray[static_cast<std::size_t>(t.slot)].get();
    return 0;
  }
  out = itemTarget(*mg, t, why);
  return out ? 0 : kCheckFailed;
}

int sceneCheck(app::Game& game, const Command& c, std::string& found) {
  amb::Manager* mg = manager(game);
  if (!mg) return fail(found, noChapter(game), kCannotRun);
  // Script numbers are doubles; scene, item and slot numbers are cut to int here.
  auto want = [&](std::size_t i) { return static_cast<int>(c.n[i]); };
  // Stream formatting prints 2 as "2", where std::to_string would print "2.000000".
  auto num = [](double v) {
    std::ostringstream s;
    s << v;
    return s.str();
  };
  switch (c.op) {
    case Op::ExpectScene:
      if (mg->currentPos != want(0)) return fail(found, "found scene " + std::to_string(mg->currentPos), kCheckFailed);
      return 0;
    case Op::ExpectState: {
      double v = mg->setItemArray.get(static_cast<std::size_t>(want(0))).num(static_cast<std::size_t>(want(1)));
      if (v != c.n[2]) return fail(found, "found " + num(v), kCheckFailed);
      return 0;
    }
    case Op::ExpectSlot: {
      // Compared as a whole Value, so the expectation need not be a number; JSON is used only to
      // print what was found.
      rt::Value v = mg->worldInfoArray.get(static_cast<std::size_t>(want(0))).get(static_cast<std::size_t>(want(1)));
      if (!(v == c.value)) {
        nlohmann::json j = v;
        return fail(found, "found " + j.dump(), kCheckFailed);
      }
      return 0;
    }
    case Op::ExpectInventoryHas:
    case Op::ExpectInventoryLacks:
    case Op::ExpectInventoryCount: {
      // One pass serves all three checks. Entries of 0 or below are empty slots, and an item lying
      // in two slots counts twice.
      int count = 0;
      bool has = false;
      std::string list;
      for (int s = 1; s < amb::Manager::kSlots; ++s) {
        int n = mg->inventNumArray.integer(static_cast<std::size_t>(s));
        if (n <= 0) continue;
        ++count;
        has = has || n == want(0);
        list += (list.empty() ? "" : ", ") + std::to_string(n);
      }
      std::string what = list.empty() ? "the inventory is empty" : "the inventory holds " + list;
      if (c.op == Op::ExpectInventoryHas && !has) return fail(found, what, kCheckFailed);
      if (c.op == Op::ExpectInventoryLacks && has) return fail(found, what, kCheckFailed);
      if (c.op == Op::ExpectInventoryCount && count != want(0)) return fail(found, what, kCheckFailed);
      return 0;
    }
    case Op::ExpectSelected: {
      // Any selectedNum of 0 or below reads as 0, so expecting 0 checks that nothing is selected.
      int sel = mg->selectedNum > 0 ? mg->selectedNum : 0;
      if (sel != want(0)) return fail(found, sel ? "found item " + std::to_string(sel) + " selected" : "found nothing selected", kCheckFailed);
      return 0;
    }
    default:
      return fail(found, "not a scene check", kCannotRun);
  }
}

// Adds its keys to the caller's object and leaves it unchanged off the chapter screen.
void sceneDump(app::Game& game, nlohmann::json& j) {
  amb::Manager* mg = manager(game);
  if (!mg) return;
  j["chapter"] = mg->levelNum;
  j["scene"] = mg->currentPos;
  j["offset"] = mg->offset();
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < amb::kItemSlots; ++i) {
    rt::Clip* it = mg->itemArray[static_cast<std::size_t>(i)].get();
    if (!it) continue;
    // Empty places are skipped, so the index is stored with the item and the array position says
    // nothing about it.
    nlohmann::json item = {{"item", i}, {"name", it->name}, {"frame", it->currentFrame()}, {"caption", captionOf(*it)}};
    nlohmann::json children = partsJson(*it);
    if (!children.empty()) item["children"] = children;
    items.push_back(item);
  }
  j["items"] = items;
  nlohmann::json inv = nlohmann::json::array();
  for (int s = 1; s < amb::Manager::kSlots; ++s) {
    int n = mg->inventNumArray.integer(static_cast<std::size_t>(s));
    if (n > 0) inv.push_back({{"slot", s}, {"item", n}});
  }
  j["inventory"] = inv;
  j["selected"] = mg->selectedNum > 0 ? mg->selectedNum : 0;
}

// Works on any screen and gives an empty text only before Main exists. Off the chapter screen it
// lists the level's named parts and stops there.
std::string sceneShow(app::Game& game) {
  std::ostringstream s;
  if (!game.hasMain()) return "";
  amb::Main& m = game.main();
  rt::Stage& stage = game.runtime().stage();
  // Every named part with its state, and where a press reaches it.
  auto list = [&](rt::DisplayObject* root, const char* title) {
    if (!root) return;
    s << title << ":\n";
    for (const Part& p : namedParts(*root)) {
      s << "  @" << p.path;
      const std::string state = partState(*p.object);
      if (!state.empty()) s << "  " << state;
      // A position is printed only for parts that are shown and take input, and only if some point
      // of them is really reachable.
      if (p.object->interactive() && isShown(*p.object)) {
        if (auto pt = reachablePoint(stage, *p.object, {})) s << "  at " << pt->x << " " << pt->y;
      }
      s << "\n";
    }
  };
  list(m.runningMenu(), "pop-up");
  // Main's own parts a press can reach: the menu button, the talking bar.
  for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(m.menuKnop()), static_cast<rt::DisplayObject*>(m.runningTalking())}) {
    if (!o || !o->visible) continue;
    if (auto pt = reachablePoint(stage, *o, {})) s << "host:\n  @" << o->name << "  at " << pt->x << " " << pt->y << "\n";
  }
  amb::Manager* mg = manager(game);
  if (!mg) {
    list(m.runningLevel(), "screen");
    return s.str();
  }
  s << "scene " << mg->currentPos << " of chapter " << mg->levelNum << ", offset " << mg->offset() << ":\n";
  for (int i = 0; i < amb::kItemSlots; ++i) {
    rt::Clip* it = mg->itemArray[static_cast<std::size_t>(i)].get();
    if (!it) continue;
    // A target made from the index alone lets itemPoint() apply the same test as scenePoint(), so
    // the printed point is one a script command would find at this offset.
    Target t;
    t.item = i;
    t.text = std::to_string(i);
    s << "  " << i << " (" << it->name << ") frame " << it->currentFrame() << " \"" << captionOf(*it) << "\"";
    if (auto p = itemPoint(game, *mg, t, *it)) s << "  click at " << p->x << " " << p->y << "\n";
    else s << "  (no click point at this offset)\n";
    for (const Part& p : namedParts(*it)) {
      s << "      " << i << "." << p.path;
      const std::string state = partState(*p.object);
      if (!state.empty()) s << "  " << state;
      s << "\n";
    }
  }
  // Runs over all slots up to kSlots, so it can also list items that selectItem() refuses as lying
  // beyond the panel.
  for (int sl = 1; sl < amb::Manager::kSlots; ++sl) {
    int n = mg->inventNumArray.integer(static_cast<std::size_t>(sl));
    if (n > 0) s << "  slot " << sl << ": item " << n << "\n";
  }
  return s.str();
}

}  // namespace play
