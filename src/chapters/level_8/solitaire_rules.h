#pragma once
// The rules of the locust solitaire: its five boards and the jumps on a board
// of staggered rows (odd rows shifted right by half a column, so each cell
// touches six neighbours).

#include <array>
#include <optional>

namespace amb::solitaire {

constexpr int kRows = 9, kCols = 8;
constexpr double kGridX = 80, kGridY = 35;

// Cell codes.
enum Code : int { kNone = 0, kEmpty = 1, kEmptyTarget = 2, kLocust = 3, kLocustOnTarget = 4 };

using Board = std::array<std::array<int, kCols>, kRows>;

// The board of a frame of the board clip: 1 to 5 (5 repeats 1); any other
// frame has no cells.
Board boardOf(int frame);

struct Cell {
  int c = 0, r = 0;
  bool operator==(const Cell&) const = default;
};

// Where a cell lies in the board clip.
inline double cellX(int c, int r) { return kGridX * c + (r % 2 != 0 ? kGridX / 2 : 0); }
inline double cellY(int r) { return kGridY * r; }

// The cell jumped over by a jump from `from` to `landing`, or none when the
// landing is not one of the six jump landings of `from`. Which neighbour lies
// between depends on the parity of the start row.
inline std::optional<Cell> jumpedOver(Cell from, Cell landing) {
  const int dc = landing.c - from.c, dr = landing.r - from.r;
  const bool odd = from.r % 2 != 0;
  if (dr == 0 && (dc == -2 || dc == 2)) return Cell{from.c + dc / 2, from.r};
  if ((dr == -2 || dr == 2) && (dc == -1 || dc == 1)) {
    const int r = from.r + dr / 2;
    // Up or down and left: the neighbour is one column left on even rows, in
    // the same column on odd rows; right: the same column on even rows, one
    // column right on odd rows.
    const int c = dc < 0 ? (odd ? from.c : from.c - 1) : (odd ? from.c + 1 : from.c);
    return Cell{c, r};
  }
  return std::nullopt;
}

}  // namespace amb::solitaire
