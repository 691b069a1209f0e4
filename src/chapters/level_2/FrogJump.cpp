// The frog-jump boards at the pond: the frog jumps one or two cells straight
// onto any pad that has not sunk, and the pad it leaves sinks. A board is won
// when only the frog's own pad is left and lost when no pad is in reach; a
// lost board starts afresh by entering the scene again. The fifth board won
// gives frog 1.
//
// The pads and the frog are made by the code and named for scripts: the pad
// of column c, row r is `blad_c_r`, the frog `kikker`.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chapters/level_2/level_2.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {
// Pads still afloat stand on frames 1 to 4, so a frame below kSunk is the test for a pad that can
// still be used.
constexpr int kBoardPos = 21, kPondPos = 2, kPondItem = 5;
constexpr int kSunk = 10, kGoalFrame = 4;
}  // namespace

// Cell codes: 0 is water, 1 a pad, 2 a pad that may get its own look, 3 the pad the frog starts
// on. The first board is solved from column 5, row 4 by jumping to (5,2), (6,2), (4,2) and (2,2),
// which leaves one pad afloat.
const std::array<level_2::Board, level_2::kBoards>& level_2::boards() {
  static const std::array<Board, kBoards> kAll = {{
      {{{0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 2, 0, 1, 1, 1, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 3, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0}}},
      {{{0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 1, 0, 1, 1, 0, 0},
        {0, 0, 3, 0, 1, 0, 1, 0, 0},
        {0, 0, 0, 1, 1, 1, 1, 0, 0},
        {0, 0, 0, 0, 0, 0, 1, 0, 0},
        {0, 0, 0, 0, 0, 2, 0, 0, 0}}},
      {{{0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 2, 0, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 1, 1, 0, 0, 0, 0, 0},
        {0, 0, 1, 0, 1, 0, 0, 0, 0},
        {0, 0, 0, 1, 1, 3, 0, 0, 0}}},
      {{{0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 1, 0, 3, 0, 0, 0, 0},
        {0, 0, 0, 1, 0, 1, 0, 0, 0},
        {0, 0, 1, 1, 1, 0, 0, 0, 0},
        {0, 0, 0, 1, 1, 1, 0, 2, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0}}},
      {{{0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 1, 0, 2, 0, 0, 0, 0},
        {0, 0, 0, 1, 0, 1, 0, 0, 0},
        {0, 0, 1, 1, 1, 0, 0, 0, 0},
        {0, 0, 0, 1, 1, 1, 0, 3, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0}}},
      {{{0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 1, 0, 3, 0, 0, 0, 0},
        {0, 0, 1, 1, 1, 0, 1, 1, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 1, 1, 1, 0, 1, 2, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0}}},
      {{{0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 2, 1, 0, 1, 1, 0, 0},
        {0, 0, 0, 0, 0, 1, 1, 1, 0},
        {0, 0, 1, 1, 1, 1, 0, 0, 0},
        {0, 0, 0, 1, 0, 1, 0, 3, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0}}},
  }};
  return kAll;
}

// Lays out the board the stored index points to. It runs again on the same clip after a win, so it
// must clear what the previous board left behind.
void level_2::makeKikkerJump(const rt::ClipPtr& board) {
  using rt::Prop;
  if (board->currentFrame() >= 2) return;
  rt::Value row = thisWorld->worldInfoArray.listAt(kBoardsRow);
  // The grids are copied into the chapter's state once; slot 0 holding a list shows that this has
  // been done, and later calls read the stored copy.
  if (!row.get(0).isList()) {
    for (int b = 0; b < kBoards; ++b) {
      rt::Value grid = rt::Value::list(0);
      for (const auto& cells : boards()[static_cast<std::size_t>(b)]) {
        rt::Value line = rt::Value::list(0);
        for (int code : cells) line.push(code);
        grid.push(line);
      }
      row.set(static_cast<std::size_t>(b), grid);
    }
  }
  const int index = infoInt(kBoardsRow, kBoardIndexSlot);
  const rt::Value grid = row.get(static_cast<std::size_t>(std::clamp(index, 0, kBoards - 1)));
  board->setVar("array", grid);
  // The old pads go, but the frog clip is kept and only moved to its new start.
  for (const rt::ClipPtr& pad : bladen_) board->removeChild(pad.get());
  bladen_.clear();
  if (!kikker_) {
    kikker_ = rt::runtime().library().createClip("kikkerMC");
    if (!kikker_) return;
    kikker_->name = "kikker";
    board->addChild(kikker_);
  }
  for (int r = 0; r < kBoardRows; ++r) {
    for (int c = 0; c < kBoardCols; ++c) {
      const int code = grid.get(static_cast<std::size_t>(r)).integer(static_cast<std::size_t>(c));
      if (code < 1 || code > 3) continue;
      rt::ClipPtr pad = rt::runtime().library().createClip("bladMC");
      if (!pad) continue;
      pad->name = "blad_" + std::to_string(c) + "_" + std::to_string(r);
      pad->x = c * kCell;
      pad->y = r * kCell;
      pad->setRotation(std::floor(rt::random() * 360));
      // The cell is stored apart from x and y, and the rules read only the cell. Pixel positions
      // lag behind while a jump is animated.
      pad->setVar("posX", c);
      pad->setVar("posY", r);
      // The frog's own pad is there at full size from the start, while the others pop up after
      // random delays of up to a second.
      if (code == 3) {
        kikker_->setVar("posX", c);
        kikker_->setVar("posY", r);
      } else {
        pad->scaleX = pad->scaleY = 0;
        rt::TweenOptions o = opts(rt::Ease::BounceOut);
        o.delay = rt::random();
        to(pad.get(), 0.7, {{Prop::ScaleX, 1}, {Prop::ScaleY, 1}}, o);
      }
      bladen_.push_back(pad);
      board->addChild(pad);
      // A pad's frame is its code, except that code 2 shows the goal frame from index 4 on. This
      // changes only the look: winning never depends on which pad is last.
      pad->gotoAndStop(code == 2 && index >= 4 ? kGoalFrame : code);
      if (rt::Clip* lichter = kid(pad.get(), "lichter")) lichter->visible = false;
    }
  }
  kikker_->setRotation(0);
  kikker_->x = kikker_->var("posX").num() * kCell;
  kikker_->y = kikker_->var("posY").num() * kCell;
  // The pads were added after the frog or above it, so it has to be raised to the top or they
  // would cover it.
  board->setChildIndex(kikker_.get(), board->numChildren() - 1);
  setKikkerJump(board);
}

// Lights the pads in reach and tells a won or a lost board.
void level_2::setKikkerJump(const rt::ClipPtr& board) {
  // Works from the frog's stored cell, so it can be called as soon as a jump starts, before the
  // frog has landed.
  if (!kikker_) return;
  const int fx = kikker_->var("posX").integer(), fy = kikker_->var("posY").integer();
  int open = 0, reachable = 0;
  for (const rt::ClipPtr& pad : bladen_) {
    // Sunk pads stay in the list while they fade and must not count as open.
    if (pad->currentFrame() >= kSunk) continue;
    ++open;
    const int dx = std::abs(pad->var("posX").integer() - fx), dy = std::abs(pad->var("posY").integer() - fy);
    // Exactly one of dx and dy is zero, which rules out diagonals and the frog's own pad. From
    // (5,4), the pad at (5,2) is in reach, but (4,2) is not. The cell jumped over isn't looked at,
    // so it may be empty.
    const bool inReach = (dx == 0 && (dy == 1 || dy == 2)) || (dy == 0 && (dx == 1 || dx == 2));
    if (inReach) ++reachable;
    if (rt::Clip* lichter = kid(pad.get(), "lichter")) lichter->visible = inReach;
  }
  // The frog's own pad is counted in open, so 1 means all others are gone. This test must come
  // first, because a won board has no pad in reach either.
  if (open <= 1) {
    lockTime = 60;
    after(1, [this, board] { boardWon(board); });
  } else if (reachable == 0) {
    lockTime = 60;
    // The board index is left as it was, so the same board is laid out again.
    after(1, [this] { moveTo(kBoardPos); });
  }
}

void level_2::clickKikkerJump(const rt::ClipPtr& board) {
  using rt::Prop;
  if (board->currentFrame() >= 2 || !kikker_) return;
  rt::ClipPtr target;
  // The lights double as the list of legal moves, so setKikkerJump has to run after every change
  // of place.
  for (const rt::ClipPtr& pad : bladen_) {
    rt::Clip* lichter = kid(pad.get(), "lichter");
    if (lichter && lichter->visible && pad->currentFrame() < kSunk && clickedOn(pad.get())) {
      target = pad;
      break;
    }
  }
  if (!target) return;
  const int fx = kikker_->var("posX").integer(), fy = kikker_->var("posY").integer();
  const int tx = target->var("posX").integer(), ty = target->var("posY").integer();
  // Sinks the pad under the frog while posX and posY still name the old cell. The frame changes at
  // once, so the check at the end already leaves this pad out, though it takes a second to fade.
  for (const rt::ClipPtr& pad : bladen_) {
    if (pad->var("posX").integer() != fx || pad->var("posY").integer() != fy) continue;
    pad->gotoAndStop(kSunk);
    to(pad.get(), 1, {{Prop::Alpha, 0}});
  }
  // A legal jump is straight, so the sum is 1 or 2. A jump of one cell enters the frog's animation
  // at frame 21 and takes 0.4 seconds instead of 0.6.
  const bool isShort = std::abs(tx - fx) + std::abs(ty - fy) == 1;
  if (isShort) kikker_->gotoAndPlay(21);
  else kikker_->play();
  kikker_->setVar("short", isShort);
  // Rows are numbered downward, so a smaller row means jumping up, at rotation 0; a jump to the
  // right is 90.
  if (ty > fy) kikker_->setRotation(180);
  else if (ty < fy) kikker_->setRotation(0);
  else kikker_->setRotation(tx > fx ? 90 : 270);
  // The new cell is stored before the frog moves, because setKikkerJump below judges the board
  // from it.
  kikker_->setVar("posX", tx);
  kikker_->setVar("posY", ty);
  rt::ClipPtr frog = kikker_;
  to(frog.get(), isShort ? 0.4 : 0.6, {{Prop::X, tx * kCell}, {Prop::Y, ty * kCell}},
     opts(rt::Ease::QuadOut, 1, [frog] { frog->gotoAndStop(1); }));
  sound("frog_short", 0.1);
  setKikkerJump(board);
}

void level_2::boardWon(const rt::ClipPtr& board) {
  if (!kikker_) return;
  const int index = infoInt(kBoardsRow, kBoardIndexSlot);
  // The index counts from 0, so with five boards to play the reward comes at index 4. If the frog
  // can't be given, nothing is recorded and the index stays.
  if (index >= kPlayedBoards - 1) {
    if (!give(kFrog1)) return;
    kikker_->visible = false;
    thisWorld->setOtherFrame(kPondItem, 2, kPondPos);
    // Recorded only: the board keeps showing its last pads until the scene is left.
    thisWorld->setOtherFrame(1, 2, kBoardPos);
    getFirstFrog();
    return;
  }
  // The index must be raised before makeKikkerJump, which reads it to choose the board.
  setInfo(kBoardsRow, kBoardIndexSlot, index + 1);
  makeKikkerJump(board);
  kikker_->gotoAndStop(1);
  // A jump tween still running would pull the frog away from its new starting cell.
  rt::runtime().tweens().killTweensOf(kikker_.get());
  sound("event_complete", 0.5);
}

}  // namespace amb
