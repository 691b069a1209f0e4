// The shovel of panorama 9, the hole of close-up 29 (opened by the barber's
// fifth cut) and the sliding-block chest of close-up 39 that the hole's second
// treasure leads to: blocks are swiped into the one empty cell until the three
// dotted blocks stand on their target cells; the chest then gives the second
// flower bulb.
//
// The hole's frames (1 closed, 2 ready, 3 dug, 4 first treasure, 5 second
// treasure, 6 chest solved) are mirrored on item 6 of panorama 2, its entry.
// The board is kept in row 58, slot 0, as 6 rows of 9 cells (9 wall, 0 the
// empty cell, 1 a plain block, 3 a dotted block), edited in place.

#include <cmath>
#include <string>

#include "chapters/level_3/level_3.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

constexpr double kCell = 40;       // a block's size on the chest
constexpr double kSwipeMin = 20;   // a swipe moves the pointer further than this

std::string blockName(int col, int row) { return "schuifBlokje_" + std::to_string(col) + "_" + std::to_string(row); }

}  // namespace

// ---------------------------------------------------------------------------
// The board's rules, on the stored board itself.

rt::Value level_3::firstBoard() {
  static const int rows[kBoardRows][kBoardCols] = {
      {9, 9, 9, 9, 9, 9, 9, 9, 9}, {9, 1, 1, 3, 1, 1, 1, 1, 9}, {9, 1, 1, 1, 3, 1, 1, 1, 9},
      {9, 1, 1, 1, 1, 1, 1, 3, 9}, {9, 9, 1, 1, 1, 1, 0, 9, 9}, {9, 9, 9, 9, 9, 9, 9, 9, 9},
  };
  rt::Value board = rt::Value::list();
  for (const auto& row : rows) {
    rt::Value r = rt::Value::list();
    for (int v : row) r.push(v);
    board.push(r);
  }
  return board;
}

bool level_3::isTarget(int col, int row) {
  for (const auto& t : kTargets)
    if (t[0] == col && t[1] == row) return true;
  return false;
}

level_3::Swipe level_3::swipeOf(double dx, double dy) {
  if (std::abs(dx) > std::abs(dy)) {
    if (dx > kSwipeMin) return Swipe::Right;
    if (dx < -kSwipeMin) return Swipe::Left;
    return Swipe::None;
  }
  if (dy > kSwipeMin) return Swipe::Down;
  if (dy < -kSwipeMin) return Swipe::Up;
  return Swipe::None;
}

bool level_3::slide(rt::Value& board, Swipe s, Slide& out) {
  if (s == Swipe::None) return false;
  // The empty cell: the first 0, rows from the top, columns from the left.
  int ec = -1, er = -1;
  for (int r = 0; r < static_cast<int>(board.size()) && er < 0; ++r) {
    const rt::Value row = board.get(static_cast<std::size_t>(r));
    for (int c = 0; c < static_cast<int>(row.size()); ++c)
      if (row.isList() && row.get(static_cast<std::size_t>(c)).isNumber() && row.num(static_cast<std::size_t>(c)) == 0) {
        ec = c;
        er = r;
        break;
      }
  }
  if (er < 0) return false;
  // The neighbour that lies against the swipe moves into it.
  int nc = ec, nr = er;
  switch (s) {
    case Swipe::Up: ++nr; break;
    case Swipe::Down: --nr; break;
    case Swipe::Right: --nc; break;
    case Swipe::Left: ++nc; break;
    case Swipe::None: break;
  }
  if (nr < 0 || nc < 0 || nr >= static_cast<int>(board.size())) return false;
  rt::Value from = board.get(static_cast<std::size_t>(nr));
  if (nc >= static_cast<int>(from.size())) return false;
  const double v = from.num(static_cast<std::size_t>(nc));
  if (v >= 5) return false;  // walls never move
  board.get(static_cast<std::size_t>(er)).set(static_cast<std::size_t>(ec), v);
  from.set(static_cast<std::size_t>(nc), kEmpty);
  out = Slide{nc, nr, ec, er};
  return true;
}

bool level_3::solved(const rt::Value& board) {
  for (int r = 0; r < static_cast<int>(board.size()); ++r) {
    const rt::Value row = board.get(static_cast<std::size_t>(r));
    for (int c = 0; c < static_cast<int>(row.size()); ++c)
      if (row.num(static_cast<std::size_t>(c)) == kDotted && !isTarget(c, r)) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Shovel and hole

void level_3::clickSchep(rt::Clip* it) {
  if (it->currentFrame() != 1) return;
  if (!give(kShovel)) return;
  setFrame(it, 2);
}

void level_3::setGatFrame(rt::Clip* it, int frame) {
  setFrame(it, frame);
  thisWorld->setOtherFrame(6, frame, 2);
}

void level_3::clickGat(rt::Clip* it, int selectedNum) {
  const int frame = it->currentFrame();
  if (frame == 2 && selectedNum == kShovel) {
    setGatFrame(it, 3);
    sound("dig", 0.5);
  } else if (frame == 3) {
    setGatFrame(it, 4);
    // The first treasure rises, then the second follows by itself.
    rt::Clip* schat = kid(it, "schat");
    if (schat) sound("woosh", 0.5);
    animateChild(schat, 0.7, {{rt::Prop::Y, 50}},
                 opts(rt::Ease::BackOut, 1, [this, c = keep(it), selectedNum] { clickGat(c.get(), selectedNum); }),
                 true);
  } else if (frame == 4) {
    setGatFrame(it, 5);
    sound("woosh2", 0.5);
    if (rt::Clip* schat2 = kid(it, "schat2")) from(schat2, 0.7, {{rt::Prop::Y, 14}}, opts(rt::Ease::BounceOut));
  } else if (frame >= 5 && clickedOn(kid(it, "schat2"))) {
    moveTo(39);
  }
}

// ---------------------------------------------------------------------------
// The chest: 1 unsolved, 2 solved, 3 open, 4 bulb taken.

void level_3::makeSchuif(rt::Clip* it) {
  if (it->currentFrame() >= 3) return;
  rt::Value row = thisWorld->worldInfoArray.listAt(kBoardRow);
  if (!row.get(0).isList()) row.set(0, firstBoard());
  const rt::Value board = row.get(0);
  for (int r = 0; r < static_cast<int>(board.size()); ++r) {
    const rt::Value cells = board.get(static_cast<std::size_t>(r));
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      const double v = cells.num(static_cast<std::size_t>(c));
      if (v < 1 || v > 3) continue;
      rt::ClipPtr block = rt::runtime().library().createClip("schuifBlokjeMC");
      if (!block) {
        rt::trace("schuifBlokjeMC not found");
        return;
      }
      block->name = blockName(c, r);
      block->gotoAndStop(static_cast<int>(v));
      block->x = c * kCell;
      block->y = r * kCell;
      block->setVar("posX", c);
      block->setVar("posY", r);
      if (rt::DisplayObject* stip = SceneOwner::child(block.get(), "stip")) stip->visible = isTarget(c, r);
      it->addChild(block);
      blokken.push_back(block);
    }
  }
}

rt::Clip* level_3::blockAt(int col, int row) const {
  for (const rt::ClipPtr& b : blokken)
    if (b->var("posX").integer() == col && b->var("posY").integer() == row) return b.get();
  return nullptr;
}

void level_3::clickSchuif(rt::Clip* it, bool up) {
  // 1. The solved chest opens and gives the bulb.
  if (it->currentFrame() >= 2) {
    if (!up) return;
    if (it->currentFrame() == 2) {
      setFrame(it, 3);
      sound("unlock", 0.5);
      // The open chest shows what lies inside, not the board.
      for (const rt::ClipPtr& b : blokken)
        if (b->parent()) b->parent()->removeChild(b.get());
      blokken.clear();
    } else if (it->currentFrame() == 3) {
      if (!give(kBulb)) return;
      setFrame(it, 4);
    }
    return;
  }
  // 2. The press: where the swipe starts.
  if (!up) {
    pressed_ = true;
    pressX_ = mouseX();
    pressY_ = mouseY();
    return;
  }
  // 3. The release: the swipe.
  if (!pressed_) return;
  pressed_ = false;
  rt::Value board = thisWorld->worldInfoArray.listAt(kBoardRow).get(0);
  Slide s{};
  if (!slide(board, swipeOf(mouseX() - pressX_, mouseY() - pressY_), s)) return;
  // 4. The block follows its cell.
  if (rt::Clip* block = blockAt(s.fromCol, s.fromRow)) {
    block->setVar("posX", s.toCol);
    block->setVar("posY", s.toRow);
    block->name = blockName(s.toCol, s.toRow);
    to(block, 0.3, {{rt::Prop::X, s.toCol * kCell}, {rt::Prop::Y, s.toRow * kCell}});
    if (rt::DisplayObject* stip = SceneOwner::child(block, "stip")) stip->visible = isTarget(s.toCol, s.toRow);
  }
  sound("wood", 0.05);
  // 5. Solved once every dotted block stands on a target.
  if (!solved(board)) return;
  thisWorld->makeOverlay("flare");
  setFrame(it, 2);
  thisWorld->setOtherFrame(6, 6, 2);
  thisWorld->setOtherFrame(1, 6, 29);
  sound("event_complete", 0.5);
}

}  // namespace amb
