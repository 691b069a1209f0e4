// The ice-slide boards of scene 37: blocks are swiped across a grid and drop
// into holes, filling them; a block glides over filled holes but stops only
// in a hole. Five boards are played in turn (their count is the only board
// state kept); after the fifth the ice cracks over three clicks and gives a
// diamond. Cells: 1 hole, 2 filled hole, 6 block (or a cell a block left),
// 9 wall (or a cell a moving block is bound for).

#include <cmath>
#include <cstdlib>

#include "chapters/level_7/level_7.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

constexpr double kCell = 70;
// The boards list only columns 3 to 8 of some rows; the rest of the 8 by 12 grid is wall.
constexpr int kRows = 8, kCols = 12;

struct Row {
  int row;
  std::vector<int> cols;  // codes of columns 3 to 8
};

const std::vector<std::vector<Row>> kBoards = {
    {{3, {9, 1, 6, 1, 9, 9}}, {4, {9, 6, 1, 6, 9, 9}}},
    {{2, {9, 9, 9, 9, 1, 9}}, {3, {9, 6, 1, 1, 1, 6}}, {4, {9, 9, 6, 9, 6, 9}}},
    {{2, {9, 9, 1, 1, 6, 9}}, {3, {9, 9, 9, 1, 6, 9}}, {4, {6, 1, 1, 1, 9, 9}}, {5, {9, 6, 6, 6, 9, 9}}},
    {{1, {9, 9, 6, 6, 9, 9}},
     {2, {9, 6, 1, 1, 9, 9}},
     {3, {9, 6, 1, 1, 1, 9}},
     {4, {9, 6, 1, 1, 9, 9}},
     {5, {9, 9, 6, 6, 9, 9}}},
    {{1, {9, 9, 6, 6, 9, 9}},
     {2, {9, 6, 1, 1, 6, 9}},
     {3, {9, 1, 1, 6, 9, 9}},
     {4, {9, 1, 6, 9, 9, 9}},
     {5, {9, 1, 9, 9, 9, 9}}},
};

std::string tileName(int col, int row) { return "ijsBlok_" + std::to_string(col) + "_" + std::to_string(row); }

// Outside the grid counts as wall, so slideTarget can look five cells ahead from a border without
// checking bounds.
int codeAt(const std::vector<std::vector<int>>& grid, int row, int col) {
  if (row < 0 || col < 0 || row >= static_cast<int>(grid.size())) return 9;
  const auto& r = grid[static_cast<std::size_t>(row)];
  return col < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(col)] : 9;
}

}  // namespace

// The number of solved boards, 0 to 4, is the index of the board to play; other values give index
// 3. On the first board, row 3 starts 9, 1, 6, so column 4 is a hole and column 5 a block.
std::vector<std::vector<int>> level_7::boardLayout(int solved) {
  const std::size_t b = solved >= 0 && solved <= 4 ? static_cast<std::size_t>(solved) : 3;
  std::vector<std::vector<int>> grid(kRows, std::vector<int>(kCols, 9));
  for (const Row& r : kBoards[b])
    for (std::size_t i = 0; i < r.cols.size(); ++i) grid[static_cast<std::size_t>(r.row)][3 + i] = r.cols[i];
  return grid;
}

// The longer axis decides and must exceed 5 units; a tie counts as vertical. The result is row
// first: a drag of (30, 10) gives {0, 1}, and (4, 2) gives {0, 0}, no swipe.
level_7::Cell level_7::swipeOf(double dx, double dy) {
  if (std::abs(dx) > std::abs(dy)) {
    if (dx > 5) return {0, 1};
    if (dx < -5) return {0, -1};
  } else {
    if (dy > 5) return {1, 0};
    if (dy < -5) return {-1, 0};
  }
  return {0, 0};
}

// Returns the block's own cell when the neighbour is a wall or block, the hole's cell when it can
// drop, and {-1, -1} when filled holes lead to no open one. Codes 2, 2, 1 ahead give the third
// cell; 2, 2, 9 give {-1, -1}.
level_7::Cell level_7::slideTarget(const std::vector<std::vector<int>>& grid, int row, int col, int dr, int dc) {
  int a[6];
  for (int k = 1; k <= 5; ++k) a[k] = codeAt(grid, row + dr * k, col + dc * k);
  if (a[1] >= 6) return {row, col};
  if (a[1] == 1) return {row + dr, col + dc};
  if (a[1] == 2) {
    for (int k = 2; k <= 5; ++k) {
      if (a[k] == 1) return {row + dr * k, col + dc * k};
      if (a[k] != 2) break;
    }
  }
  return {-1, -1};
}

void level_7::makeSchuif(rt::Clip* slide) {
  // From frame 2 on the boards are over and no tiles are laid.
  if (slide->currentFrame() >= 2) return;
  board_ = boardLayout(rt::Value(info(kSlideRow, 0)).integer());
  blokken_.clear();
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      const int code = board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      // Walls get tiles as well, and the code serves directly as the tile's frame number.
      if (code < 1 || code > 10) continue;
      rt::ClipPtr tile = rt::runtime().library().createClip("ijsBlokMC");
      if (!tile) {
        rt::trace("ijsBlokMC not found");
        tile = rt::make<rt::Clip>();
      }
      tile->name = tileName(col, row);
      tile->x = kCell * col;
      tile->y = kCell * row;
      tile->setVar("posX", col);
      tile->setVar("posY", row);
      tile->setVar("num", code);
      tile->gotoAndStop(code);
      if (rt::DisplayObject* light = SceneOwner::child(tile.get(), "light")) light->alpha = 0;
      slide->addChild(tile);
      blokken_.push_back(tile);
    }
  }
  // The tiles were added above "terug", so it is raised to the top again to stay in view.
  if (rt::DisplayObject* terug = SceneOwner::child(slide, "terug")) slide->setChildIndex(terug, slide->numChildren() - 1);
}

// A block keeps the posX and posY it was laid with even after sliding, so a target cell is matched
// by the hole's own tile. Tiles laid as blocks are passed over.
rt::Clip* level_7::tileAt(rt::Clip*, Cell cell) {
  for (const rt::ClipPtr& t : blokken_)
    if (t->var("posX").integer() == cell.col && t->var("posY").integer() == cell.row && t->var("num").integer() != 6)
      return t.get();
  return nullptr;
}

void level_7::clickSchuif(rt::Clip* slide, bool up) {
  const int frame = slide->currentFrame();
  // Three releases lead from frame 2 to 5. The last needs give to succeed, otherwise the slide
  // stays on frame 4 and can be clicked again.
  if (up && frame >= 2 && frame <= 4) {
    if (frame == 4) {
      if (!give(kDiamondSlide)) return;
      setFrame(slide, 5);
      thisWorld->setOtherFrame(1, 5, 14);
    } else {
      setFrame(slide, frame + 1);
      sound("crack_ice", 0.5);
      thisWorld->setOtherFrame(1, frame + 1, 14);
    }
  }
  if (up && clickedOn(SceneOwner::child(slide, "terug"))) {
    moveTo(37);
    return;
  }
  if (frame >= 2) return;
  // A release after the win moves on at once instead of waiting for the delay set in endMove.
  if (up && slide->hasVar("win")) {
    if (info(kSlideRow, 0) >= 5) setFrame(slide, 2);
    moveTo(37);
    return;
  }
  // The press picks the block; the release swipes it.
  double ox = 0, oy = 0;
  const rt::DisplayObject* p = slide;
  // The offset is summed over the slide and up to three of its parents. Press and release are
  // measured alike, so their difference is the swipe.
  for (int i = 0; i < 4 && p; ++i, p = p->parent()) {
    ox += p->x;
    oy += p->y;
  }
  const double px = mouseX() - ox, py = mouseY() - oy;
  if (!up) {
    slide->clearVar("moveBlok");
    for (std::size_t i = blokken_.size(); i-- > 0;) {
      rt::Clip* t = blokken_[i].get();
      // "moving" is set by moveBlok and not cleared when the block lands, so neither a sliding nor
      // a sunken block can be picked.
      if (t->var("num").integer() != 6 || t->hasVar("moving") || !clickedOn(t)) continue;
      slide->setVar("moveBlok", static_cast<int>(i));
      if (rt::DisplayObject* light = SceneOwner::child(t, "light")) light->alpha = 1;
      break;
    }
    slide->setVar("hitX", px);
    slide->setVar("hitY", py);
    return;
  }
  if (!slide->hasVar("moveBlok")) return;
  const auto index = static_cast<std::size_t>(slide->var("moveBlok").integer());
  slide->clearVar("moveBlok");
  if (index >= blokken_.size()) return;
  const Cell dir = swipeOf(px - slide->var("hitX").num(), py - slide->var("hitY").num());
  // The lights go out before the swipe is judged, so a drag too short to count also clears the
  // highlight.
  for (const rt::ClipPtr& t : blokken_)
    if (rt::DisplayObject* light = SceneOwner::child(t.get(), "light")) light->alpha = 0;
  if (dir == Cell{0, 0}) return;
  const rt::ClipPtr block = blokken_[index];
  const int row = block->var("posY").integer(), col = block->var("posX").integer();
  const Cell to = slideTarget(board_, row, col, dir.row, dir.col);
  // A dead end over filled holes gives a nudge, a blocked neighbour gives no movement, and a
  // reachable hole starts the slide.
  if (to == Cell{-1, -1}) nudge(slide, block.get(), dir);
  else if (!(to == Cell{row, col})) moveBlok(keep(slide), block, to);
}

// Pushes the block 40 units, a little over half a cell, towards the swipe and back. The board is
// not changed.
void level_7::nudge(rt::Clip* slide, rt::Clip* block, Cell dir) {
  slide->setChildIndex(block, slide->numChildren() - 1);
  to(block, 0.2, {{rt::Prop::X, block->x + 40 * dir.col}, {rt::Prop::Y, block->y + 40 * dir.row}},
     opts(rt::Ease::QuadOut, 2));
}

void level_7::moveBlok(const rt::ClipPtr& slide, const rt::ClipPtr& block, Cell target) {
  slide->setChildIndex(block.get(), slide->numChildren() - 1);
  // The target becomes a wall before the slide begins, so a second block swiped meanwhile cannot
  // choose the same hole or glide across it. endMove turns it into a filled hole.
  board_[static_cast<std::size_t>(target.row)][static_cast<std::size_t>(target.col)] = 9;
  block->setVar("moving", 1);
  sound("woosh", 0.1);
  // Moves are straight, so one of the two terms is zero. Three cells take 1.5 seconds.
  const int cells = std::abs(target.row - block->var("posY").integer()) + std::abs(target.col - block->var("posX").integer());
  to(block.get(), 0.5 * cells, {{rt::Prop::X, kCell * target.col}, {rt::Prop::Y, kCell * target.row}},
     opts(rt::Ease::QuadOut, 1, [this, slide, block, target] { endMove(slide, block, target); }));
}

void level_7::endMove(const rt::ClipPtr& slide, const rt::ClipPtr& block, Cell target) {
  board_[static_cast<std::size_t>(target.row)][static_cast<std::size_t>(target.col)] = 2;
  if (rt::Clip* hole = tileAt(slide.get(), target)) {
    hole->gotoAndStop(2);
    from(SceneOwner::child(hole, "binnen"), 0.7, {{rt::Prop::Y, -4}}, opts(rt::Ease::BounceOut));
  }
  // The block is hidden but stays in blokken_, so the index stored in "moveBlok" keeps its
  // meaning.
  block->visible = false;
  block->setVar("gone", 1);
  // The board is solved only when no block is left without "gone"; until then the method ends
  // here.
  for (const rt::ClipPtr& t : blokken_)
    if (t->var("num").integer() == 6 && !t->hasVar("gone")) return;
  const double solved = info(kSlideRow, 0) + 1;
  setInfo(kSlideRow, 0, solved);
  slide->setVar("win", 1);
  sound("event_complete", 0.5);
  after(2, [this, slide] {
    // At five solved boards the slide goes to frame 2, where makeSchuif lays no further board.
    if (info(kSlideRow, 0) >= 5) setFrame(slide.get(), 2);
    moveTo(37);
  });
}

}  // namespace amb
