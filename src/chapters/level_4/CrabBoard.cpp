/*
 * Holds the rules of a walk over a grid, with no drawing or timing of its own. load turns a grid
 * into the crab's start, a list of tiles and a goal index; step then lets the crab's cell act and
 * moves the crab on, and drop may rearrange tiles between steps. The grid and the tile list both
 * say where a tile lies, so drop updates the two together, while a collected shell is marked only
 * in the list. Conversion to and from a stored value carries the grid alone.
 */
#include "chapters/level_4/CrabBoard.h"

#include <cmath>

namespace amb {

namespace {

using Grid = CrabBoard::Grid;

// The four built-in boards, rows from the top.
constexpr Grid kBoards[CrabBoard::kLevels] = {
    {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 1, 0, 0, 0, 0, 9, 0, 0, 8, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 5, 0, 0, 3, 0, 0, 0, 0, 0},
      {0, 0, 2, 0, 0, 0, 0, 0, 9, 9, 0, 0, 0},
      {0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0},
      {0, 1, 0, 0, 0, 0, 0, 9, 0, 8, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 4, 0, 0, 0, 9, 2, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0},
      {0, 0, 2, 0, 0, 9, 0, 0, 9, 0, 8, 0, 0},
      {0, 1, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 9, 0, 0, 2, 0, 0, 0, 0, 0},
      {0, 0, 0, 5, 0, 0, 0, 9, 0, 3, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 9, 0, 9, 0, 0, 0},
      {0, 0, 0, 4, 0, 9, 0, 0, 5, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 9, 0},
      {0, 0, 0, 0, 9, 0, 0, 9, 0, 0, 3, 0, 0},
      {0, 1, 0, 0, 5, 0, 2, 9, 9, 0, 0, 8, 0},
      {0, 0, 9, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0},
      {0, 0, 0, 0, 3, 0, 9, 9, 0, 0, 9, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0}}},
};

// Both tables are indexed by heading, and step gets a heading by subtracting 2 from a shell's
// code, so their order must follow the shell codes. Code 3 gives heading 1, which is (0, 1): one
// row down, as y grows downwards.
constexpr int kDx[4] = {1, 0, -1, 0};
constexpr int kDy[4] = {0, 1, 0, -1};

}  // namespace

CrabBoard::Grid CrabBoard::builtIn(int level) {
  if (level < 1) level = 1;
  if (level > kLevels) level = kLevels;
  return kBoards[level - 1];
}

// Surplus rows or cells are ignored, while a list or row that is too short gives nothing, so the
// caller can fall back on a built-in board. The codes themselves are not range-checked.
std::optional<CrabBoard::Grid> CrabBoard::fromValue(const rt::Value& v) {
  if (!v.isList() || v.size() < kRows) return std::nullopt;
  Grid g{};
  for (std::size_t y = 0; y < kRows; ++y) {
    const rt::Value row = v.get(y);
    if (!row.isList() || row.size() < kCols) return std::nullopt;
    for (std::size_t x = 0; x < kCols; ++x) g[y][x] = row.integer(x);
  }
  return g;
}

rt::Value CrabBoard::toValue(const Grid& g) {
  rt::Value rows = rt::Value::list();
  for (const auto& r : g) {
    rt::Value row = rt::Value::list();
    for (int c : r) row.push(c);
    rows.push(row);
  }
  return rows;
}

void CrabBoard::load(const Grid& g) {
  cells = g;
  tiles.clear();
  goal = -1;
  heading = 0;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) {
      const int code = at(x, y);
      if (code == kEmpty) continue;
      // The start makes no tile, but its code stays in cells, so drop finds that cell occupied and
      // a stored board keeps its start.
      if (code == kStart) {
        posX = x;
        posY = y;
        continue;
      }
      if (code == kGoal) goal = static_cast<int>(tiles.size());
      tiles.push_back(Tile{x, y, code, false});
    }
}

bool CrabBoard::lit() const {
  for (const Tile& t : tiles)
    if (t.shell() && !t.hidden) return false;
  return true;
}

// The cell the crab already stands on acts, so whatever it walks onto takes effect one call later.
// On the first built-in board as laid out, five calls take it from x 1 to 6 and the sixth returns
// Rock.
CrabBoard::Step CrabBoard::step() {
  Step s;
  const int code = at(posX, posY);
  if (code >= kFirstShell && code <= kLastShell) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      Tile& t = tiles[i];
      if (!t.shell() || t.x != posX || t.y != posY) continue;
      // A shell passed again keeps the heading.
      if (!t.hidden) {
        t.hidden = true;
        heading = code - kFirstShell;
        s.collected = static_cast<int>(i);
        s.goalLit = lit();
      }
      break;
    }
  } else if (code >= kRock) {
    s.outcome = Outcome::Rock;
    return s;
  } else if (code == kGoal && lit()) {
    s.outcome = Outcome::Won;
    return s;
  }
  // An unlit goal also gets here and is walked over like an empty cell. A shell's new heading
  // already counts for this move, so one step can report both a collected tile and Edge.
  const int nx = posX + kDx[heading], ny = posY + kDy[heading];
  if (nx < 0 || nx >= kCols || ny < 0 || ny >= kRows) {
    s.outcome = Outcome::Edge;
    return s;
  }
  posX = nx;
  posY = ny;
  return s;
}

// floor rather than a plain cast keeps points left of or above the grid negative: 74 gives 1, 75
// gives 2, and -30 gives -1 where a cast would give 0.
std::pair<int, int> CrabBoard::cellAt(double x, double y) {
  return {static_cast<int>(std::floor(x / kCell + 0.5)), static_cast<int>(std::floor(y / kCell + 0.5))};
}

bool CrabBoard::drop(int index, double x, double y) {
  if (index < 0 || index >= static_cast<int>(tiles.size())) return false;
  Tile& t = tiles[static_cast<std::size_t>(index)];
  set(t.x, t.y, kEmpty);
  // The tile's own cell was emptied just before, so letting it go there again counts as a move.
  const auto [cx, cy] = cellAt(x, y);
  const bool inside = cx >= 0 && cx < kCols && cy >= 0 && cy < kRows;
  const bool moved = inside && at(cx, cy) == kEmpty;
  if (moved) {
    t.x = cx;
    t.y = cy;
  }
  set(t.x, t.y, t.code);
  return moved;
}

}  // namespace amb
