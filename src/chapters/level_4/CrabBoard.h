#pragma once
// The crab walk's board as plain data: 10 rows of 13 cell codes, the tiles
// made from them, the crab's cell and heading. The chapter's scene 40 shows
// it and animates each step; the rules live here.
//
// Cell codes: 0 empty, 1 the crab's start, 2 to 5 shells that turn the crab
// right, down, left, up, 8 the goal, 9 a rock (9 or more stops the crab).

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/value.h"

namespace amb {

class CrabBoard {
public:
  static constexpr int kCols = 13, kRows = 10, kCell = 50;
  static constexpr int kLevels = 4;
  static constexpr int kEmpty = 0, kStart = 1, kFirstShell = 2, kLastShell = 5, kGoal = 8, kRock = 9;
  using Grid = std::array<std::array<int, kCols>, kRows>;

  struct Tile {
    int x = 0, y = 0;  // its cell
    int code = 0;      // the frame it shows: 2 to 5 shells, 8 the goal, 9 a rock
    bool hidden = false;
    bool shell() const { return code >= kFirstShell && code <= kLastShell; }
  };

  // What one step did.
  enum class Outcome { Walked, Rock, Edge, Won };
  struct Step {
    Outcome outcome = Outcome::Walked;
    int collected = -1;    // the tile collected on this step, or -1
    bool goalLit = false;  // the goal was lit on this step
  };

  // The built-in board of a level (1 to 4).
  static Grid builtIn(int level);
  // A stored board: a list of 10 rows of 13 numbers; nothing when the value
  // is not one.
  static std::optional<Grid> fromValue(const rt::Value& v);
  static rt::Value toValue(const Grid& g);

  // Lays out a board: the crab on its start cell heading right, one tile for
  // every other non-empty cell, in board order.
  void load(const Grid& g);

  // One step of the walk: the crab's cell acts (a shell turns it once, a rock
  // stops the walk, the lit goal wins), then the crab moves one cell on
  // unless it would leave the grid.
  Step step();

  // The cell a dropped tile at (x, y) lands on: both coordinates over 50,
  // halves rounding up.
  static std::pair<int, int> cellAt(double x, double y);
  // Drops a shell tile let go at (x, y): it takes the cell there when that is
  // empty and keeps its own otherwise. True when it moved.
  bool drop(int tile, double x, double y);

  bool lit() const;  // every shell tile is hidden
  int at(int x, int y) const { return cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }

  Grid cells{};
  std::vector<Tile> tiles;
  int goal = -1;  // the goal's tile, or -1
  int posX = 0, posY = 0;
  int heading = 0;  // 0 right, 1 down, 2 left, 3 up

private:
  void set(int x, int y, int code) { cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = code; }
};

}  // namespace amb
