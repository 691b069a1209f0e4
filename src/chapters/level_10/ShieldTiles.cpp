// The shield (scene 41), the close-up of the statue of scene 42: thirteen
// pieces turned upright unlock the statue; after the black cube, four marks
// touched with the brush or the arrow reveal eleven tiles, which placed on
// their cells give the owl mask. Shield and statue are one object drawn
// twice: every change is recorded for both.

#include "chapters/level_10/level_10.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

constexpr int kShieldPos = 41, kStatuePos = 42, kTiles = 11;

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

// Frame changes of the shield go through here, so that scene 42 shows the same stage. Calling
// setFrame alone would leave the statue behind.
void level_10::setShield(rt::Clip* it, int frame) {
  setFrame(it, frame);
  record(kStatuePos, 1, frame);
}

void level_10::makeSchild(rt::Clip* it) {
  // Runs for both scenes, and again from clickSchild when the tiles appear. The row is a handle on
  // the stored list, so what is set here lasts beyond the visit.
  rt::Value row = thisWorld->worldInfoArray.listAt(kShieldRow);
  // The turns are drawn only when none are stored yet; later visits find the pieces as the player
  // left them.
  if (!row.get(kShieldTurns).isList()) {
    rt::Value turns = rt::Value::list(37, 0);
    // Gives 1 to 5 and never 0, so no piece starts upright. A draw of 0.5 gives 1 + 2 = 3, which
    // is 180 degrees.
    for (int n = 1; n <= 13; ++n)
      turns.set(static_cast<std::size_t>(n), 1 + static_cast<int>(rt::puzzleRandom() * 5) % 5);
    row.set(kShieldTurns, turns);
  }
  const rt::Value turns = row.get(kShieldTurns);
  for (int n = 1; n <= 13; ++n)
    if (rt::Clip* p = kid(it, numbered("p", n))) {
      p->setVar("turn", turns.integer(static_cast<std::size_t>(n)));
      p->setRotation(turns.num(static_cast<std::size_t>(n)) * 60);
    }
  rt::Clip* vlak = kid(it, "vlak");
  for (int n = 1; n <= kTiles; ++n)
    if (rt::Clip* d = kid(vlak, numbered("d", n))) {
      d->gotoAndStop(n);
      const rt::Value cell = row.get(static_cast<std::size_t>(n));
      // A tile has a stored cell only after it was dropped once. Until then it keeps the place it
      // has in the artwork.
      if (cell.isList()) {
        d->x = cell.num(0) * 60;
        d->y = cell.num(1) * 60;
      }
    }
}

void level_10::clickSchild(rt::Clip* it, int selectedNum, bool up) {
  // Both press and release arrive here. Only the tiles of frame 7 use the press, to start a drag;
  // the other stages act on release.
  const int f = it->currentFrame();
  rt::Clip* vlak = kid(it, "vlak");
  auto slideCover = [this, it] {
    if (rt::Clip* cover = kid(it, "overVlak")) {
      cover->visible = true;
      from(cover, 2, {{rt::Prop::Y, -67}});
      sound("poort_slide", 0.3);
    }
  };
  if (up && f == 6) {
    // Tested before this release can touch a mark, so the cover slides on the release after the
    // fourth touch. A mark without a clip doesn't hold it up.
    bool all = true;
    for (int k = 1; k <= 4; ++k)
      if (rt::Clip* m = kid(vlak, numbered("punt", k)); m && m->currentFrame() != 2) all = false;
    if (all) {
      setShield(it, 7);
      // The tiles belong to the new frame, so they need their pictures and stored places set once
      // more.
      makeSchild(it);
      slideCover();
      return;
    }
    if (selectedNum != kBrush && selectedNum != kArrow && !testing()) return;
    for (int k = 1; k <= 4; ++k)
      if (rt::Clip* m = kid(vlak, numbered("punt", k)); m && m->currentFrame() == 1 && clickedOn(m)) {
        m->gotoAndStop(2);
        sound("pickup", 0.3);
        return;
      }
  } else if (up && f == 8) {
    if (!give(kOwlMask)) return;
    setShield(it, 9);
    thisWorld->openAchievement(47, 340, 190);
  } else if (!up && f == 7) {
    if (rt::Clip* d = topUnder(vlak, "d", 1, kTiles, &draggedNum_)) {
      // One call for each axis: x is held within 0 to 310, y within -50 to 340.
      startDrag(d, true, 0, 310);
      startDrag(d, false, -50, 340);
    }
  } else if (up && f == 7 && thisWorld->dragThing && draggedNum_ > 0) {
    rt::DisplayObject* d = thisWorld->dragThing.get();
    sound("wood", 0.1);
    // Rounds to the nearest cell, so a tile dropped at x 130 lands in column 2 and slides to 120.
    const int col = tileCell(d->x), row = tileCell(d->y);
    // Stored before the check below, which reads the stored cells and not the clips, as the tile
    // is still sliding.
    thisWorld->worldInfoArray.listAt(kShieldRow).set(static_cast<std::size_t>(draggedNum_), rt::Value{col, row});
    to(d, 0.4, {{rt::Prop::X, col * 60.0}, {rt::Prop::Y, row * 60.0}});
    // Cleared so that another release without a new drag doesn't store a cell again.
    draggedNum_ = 0;
    checkEindPuzzle(it);
  } else if (up && f == 2) {
    setShield(it, 3);
    sound("unlock", 0.5);
    moveTo(kStatuePos);
  } else if (up && f == 1) {
    rt::Value turns = thisWorld->worldInfoArray.listAt(kShieldRow).listAt(kShieldTurns);
    for (int n = 1; n <= 13; ++n) {
      rt::Clip* p = kid(it, numbered("p", n));
      if (!p || !clickedOn(p)) continue;
      const int turn = (p->var("turn").integer() + 1) % 6;
      p->setVar("turn", turn);
      // `turns` is the stored list itself, so the new turn outlasts the clip, while the clip's own
      // copy serves the test below.
      turns.set(static_cast<std::size_t>(n), turn);
      p->setRotation(turn * 60);
      // From 60 degrees before the rotation as it reads (240 reads -120), so
      // the piece always turns one step forward, never 300 degrees back.
      from(p, 0.6, {{rt::Prop::Rotation, p->rotation() - 60}});
      sound("wood", 0.1);
    }
    for (int n = 1; n <= 13; ++n)
      if (rt::Clip* p = kid(it, numbered("p", n)); p && p->var("turn").integer() != 0) return;
    setShield(it, 2);
    sound("unlock2", 0.5);
  }
}

void level_10::checkEindPuzzle(rt::Clip* it) {
  const rt::Value row = thisWorld->worldInfoArray.get(kShieldRow);
  rt::Clip* vlak = kid(it, "vlak");
  for (int n = 1; n <= kTiles; ++n) {
    // A tile without a clip is passed over, so it can't block the solution.
    if (!kid(vlak, numbered("d", n))) continue;
    const rt::Value cell = row.get(static_cast<std::size_t>(n));
    const auto& t = kTileTargets[static_cast<std::size_t>(n)];
    if (!cell.isList() || cell.integer(0) != t[0] || cell.integer(1) != t[1]) return;
  }
  // Only the tile stage can be finished, so the cover doesn't slide and the frame doesn't fall
  // back to 8 later on.
  if (it->currentFrame() != 7) return;
  // The last tile is still sliding to its cell. Its tween is stopped and the drag let go before
  // the frame changes under it.
  if (thisWorld->dragThing) rt::runtime().tweens().killTweensOf(thisWorld->dragThing.get());
  thisWorld->dragThing.reset();
  setShield(it, 8);
  if (rt::Clip* cover = kid(it, "overVlak")) {
    cover->visible = true;
    from(cover, 2, {{rt::Prop::Y, -67}});
    sound("poort_slide", 0.3);
  }
}

}  // namespace amb
