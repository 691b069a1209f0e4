// The locust solitaire of scene 23: five boards of staggered rows, played one
// after the other. The board clip's frame is the board in play; a locust jumps
// over a neighbour to a free cell beyond it, and the board is won when one
// locust is left on the target cell. The board in play is never stored: every
// visit starts the board of the clip's frame from its table.

#include <algorithm>

#include "chapters/level_8/level_8.h"
#include "chapters/level_8/solitaire_rules.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace solitaire {

Board boardOf(int frame) {
  Board b{};
  auto set = [&b](int c, int r, int code) { b[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = code; };
  switch (frame) {
    case 1:
    case 5:
      set(2, 1, 3);
      set(1, 2, 2), set(2, 2, 1);
      set(1, 3, 3);
      set(1, 4, 3), set(2, 4, 1);
      set(2, 5, 3);
      set(3, 6, 3);
      break;
    case 2:
      set(0, 2, 3), set(1, 2, 3), set(2, 2, 1), set(3, 2, 4), set(4, 2, 1), set(5, 2, 1);
      set(5, 3, 3);
      set(6, 4, 3);
      break;
    case 3:
      set(4, 1, 3), set(5, 1, 3), set(6, 1, 1);
      set(6, 2, 3);
      set(5, 3, 1);
      set(5, 4, 1);
      set(4, 5, 4);
      set(2, 6, 3), set(3, 6, 3), set(4, 6, 1);
      break;
    case 4:
      set(2, 2, 4), set(3, 2, 3), set(4, 2, 1);
      set(3, 3, 1), set(4, 3, 3), set(5, 3, 3);
      set(4, 4, 3);
      break;
    default:
      break;
  }
  return b;
}

}  // namespace solitaire

namespace {

using solitaire::Cell;

Cell cellOf(const rt::DisplayObject* o) {
  return {o->var("posX").integer(), o->var("posY").integer()};
}

// The board in play, kept on the board clip as 9 lists of 8 codes.
int code(rt::Clip* board, Cell c) {
  if (c.c < 0 || c.r < 0 || c.c >= solitaire::kCols || c.r >= solitaire::kRows) return 0;
  return board->var("array").get(static_cast<std::size_t>(c.r)).integer(static_cast<std::size_t>(c.c));
}

void setCode(rt::Clip* board, Cell c, int v) {
  board->var("array").listAt(static_cast<std::size_t>(c.r)).set(static_cast<std::size_t>(c.c), v);
}

}  // namespace

void level_8::makeSolitaire(rt::Clip* board) {
  using namespace solitaire;
  board->setVar("gridX", kGridX);
  board->setVar("gridY", kGridY);
  const Board table = boardOf(board->currentFrame());
  rt::Value array = rt::Value::list();
  vakken_.clear();
  hanen_.clear();
  haan_.reset();
  for (int r = 0; r < kRows; ++r) {
    rt::Value row = rt::Value::list();
    for (int c = 0; c < kCols; ++c) row.push(table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    array.push(row);
  }
  board->setVar("array", array);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      const int cd = table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (cd == kNone) continue;
      rt::ClipPtr vak = rt::runtime().library().createClip("pegVakjeMC");
      if (!vak) continue;
      vak->name = "pegVakje_" + std::to_string(c) + "_" + std::to_string(r);
      vak->x = cellX(c, r);
      vak->y = cellY(r);
      vak->setVar("posX", c);
      vak->setVar("posY", r);
      vak->gotoAndStop(1);
      board->addChild(vak);
      vakken_.push_back(vak);
      if (rt::DisplayObject* rim = SceneOwner::child(vak.get(), "randje")) rim->visible = cd == kEmptyTarget || cd == kLocustOnTarget;
      if (cd < kLocust) continue;
      rt::ClipPtr haan = rt::runtime().library().createClip("sprinkhaanMC");
      if (!haan) continue;
      haan->name = "sprinkhaan_" + std::to_string(c) + "_" + std::to_string(r);
      haan->x = vak->x;
      haan->y = vak->y;
      haan->scaleX = haan->scaleY = 2;
      haan->setVar("posX", c);
      haan->setVar("posY", r);
      haan->gotoAndStop(1);
      board->addChild(haan);
      hanen_.push_back(haan);
    }
  }
}

// Lights the landings of the selected locust and marks the locusts it can
// jump over; with no selection every light and mark goes out.
void level_8::searchSolitaire(rt::Clip* board) {
  const auto& vakken = vakken_;
  const auto& hanen = hanen_;
  rt::Clip* haan = haan_.get();
  for (const auto& v : vakken) v->gotoAndStop(1);
  for (const auto& h : hanen)
    if (h.get() != haan)
      if (rt::Clip* in = kid(h.get(), "binnen")) in->gotoAndStop(1);
  if (!haan) return;
  const Cell from = cellOf(haan);
  auto liveAt = [&hanen](Cell c) -> rt::Clip* {
    for (const auto& h : hanen)
      if (h->currentFrame() == 1 && cellOf(h.get()) == c) return h.get();
    return nullptr;
  };
  for (const auto& v : vakken) {
    const Cell land = cellOf(v.get());
    if (code(board, land) >= solitaire::kLocust) continue;
    const auto over = solitaire::jumpedOver(from, land);
    if (!over) continue;
    if (rt::Clip* victim = liveAt(*over)) {
      v->gotoAndStop(2);
      board->setVar("mogelijk", board->var("mogelijk").num() + 1);
      if (rt::Clip* in = kid(victim, "binnen")) in->gotoAndStop(50);
    }
  }
}

// With no locust selected: counts the jumps left; none left restarts the board.
void level_8::moveTestSolitaire(rt::Clip* board) {
  board->setVar("mogelijk", 0);
  for (const auto& h : std::vector<rt::ClipPtr>(hanen_)) {
    if (h->currentFrame() != 1) continue;
    haan_ = h;
    searchSolitaire(board);
  }
  if (board->var("mogelijk").num() <= 0) moveTo(23);
  haan_.reset();
  searchSolitaire(board);
}

void level_8::clickSolitaire(rt::Clip* board) {
  if (board->hasVar("win")) {
    moveTo(23);
    return;
  }
  board->setVar("mogelijk", 0);
  if (!haan_) moveTestSolitaire(board);
  if (!live()) return;
  for (const auto& h : hanen_) {
    if (h->currentFrame() != 1 || !clickedOn(h.get())) continue;
    haan_ = h;
    if (rt::Clip* in = kid(h.get(), "binnen")) in->gotoAndStop(2);
    searchSolitaire(board);
  }
  if (!haan_) return;
  const rt::ClipPtr selected = haan_;
  for (const auto& v : vakken_) {
    if (v->currentFrame() == 2 && clickedOn(v.get())) {
      jumpSolitaire(board, selected, v.get());
      return;
    }
  }
}

void level_8::jumpSolitaire(rt::Clip* board, const rt::ClipPtr& haan, rt::Clip* landing) {
  using rt::Prop;
  const Cell from = cellOf(haan.get());
  const Cell land = cellOf(landing);
  const auto over = solitaire::jumpedOver(from, land);
  // 1. The board's codes and the locust's cell.
  setCode(board, from, solitaire::kEmpty);
  haan->setVar("posX", land.c);
  haan->setVar("posY", land.r);
  setCode(board, land, solitaire::kLocust);
  // 2. The jump.
  to(haan.get(), 0.5, {{Prop::X, landing->x}, {Prop::Y, landing->y}});
  if (rt::Clip* in = kid(haan.get(), "binnen")) {
    auto keepIn = keep(in);
    to(in, 0.2, {{Prop::Y, -80, true}}, opts(rt::Ease::QuadOut, 1, [this, keepIn] {
         to(keepIn.get(), 0.4, {{Prop::Y, 80, true}}, opts(rt::Ease::BounceOut));
       }));
  }
  // 3. The selection is cleared.
  haan_.reset();
  // 4. The locust jumped over is removed.
  const auto& hanen = hanen_;
  if (over) {
    for (const auto& h : hanen) {
      if (h.get() == haan.get() || h->currentFrame() != 1 || !(cellOf(h.get()) == *over)) continue;
      h->gotoAndStop(2);
      to(kid(h.get(), "binnen"), 0.4, {{Prop::Y, 42}});
      to(kid(h.get(), "shadow"), 1, {{Prop::Alpha, 0}});
      setCode(board, *over, solitaire::kEmpty);
      break;
    }
  }
  // 5. The win: one locust left, on a target cell. The next board is recorded;
  // the clip keeps its frame until the scene is entered again.
  int alive = 0;
  rt::Clip* last = nullptr;
  for (const auto& h : hanen)
    if (h->currentFrame() == 1) {
      ++alive;
      last = h.get();
    }
  if (alive <= 1 && last) {
    const Cell at = cellOf(last);
    for (const auto& v : vakken_) {
      if (!(cellOf(v.get()) == at)) continue;
      rt::DisplayObject* rim = SceneOwner::child(v.get(), "randje");
      if (rim && rim->visible) {
        thisWorld->setOtherFrame(1, board->currentFrame() + 1, 23);
        board->setVar("win", 1);
      }
    }
  }
  // 6. Lights and marks out; 7. the restacking runs while the jump animates.
  searchSolitaire(board);
  board->setVar("moving", 1);
  auto keepBoard = keep(board);
  after(0.5, [keepBoard] { keepBoard->clearVar("moving"); });
}

// While a jump animates: the pieces are drawn by their height on the board, a
// lower one in front, and every cell under every locust.
void level_8::updateSolitaire(rt::Clip* board) {
  if (!board->hasVar("moving")) return;
  std::vector<rt::DisplayPtr> kids = board->childrenSnapshot();
  std::stable_sort(kids.begin(), kids.end(), [](const rt::DisplayPtr& a, const rt::DisplayPtr& b) { return a->y < b->y; });
  for (std::size_t i = 0; i < kids.size(); ++i) board->setChildIndex(kids[i].get(), static_cast<int>(i));
  for (const auto& v : vakken_) board->setChildIndex(v.get(), 1);
}

}  // namespace amb
