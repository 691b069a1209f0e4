// The lake crossing: three signal flames (scene 22) move a boat on a hidden
// grid, left, right and forward (or back through the opening it came by);
// the boat is seen at scene 23. Once it lands the wicker owl stands at
// scene 13 and the chest there can receive its bird.

#include "chapters/level_9/level_9.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {
constexpr int kRows = 6, kColumns = 13, kStartColumn = 4, kFarRow = 5;
}  // namespace

level_9::BoatGrid level_9::boatGrid() {
  BoatGrid g{};
  g[0][6] = 1;
  g[1][3] = g[1][9] = 1;
  g[2][7] = 1;
  g[3][3] = 1;
  g[4][6] = 1;
  return g;
}

level_9::Boat level_9::boatStep(const BoatGrid& grid, Boat b, int flame) {
  auto cell = [&](int row, int col) {
    return row >= 0 && row < kRows && col >= 0 && col < kColumns ? grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : 0;
  };
  if (flame == 1 && b.column > 0) --b.column;
  if (flame == 2 && b.column < kColumns - 1) ++b.column;
  if (flame == 3) {
    if (cell(b.row, b.column) == 1) {
      ++b.row;
      if (b.row >= kFarRow) b.landed = true;
    } else if (b.row > 0 && cell(b.row - 1, b.column) == 1) {
      --b.row;
    }
  }
  return b;
}

void level_9::clickVlam(rt::Clip* it) {
  rt::Value row = thisWorld->worldInfoArray.listAt(kBoatRow);
  if (!row.get(kBoatGrid).isList()) {
    const BoatGrid g = boatGrid();
    rt::Value grid = rt::Value::list();
    for (const auto& r : g) {
      rt::Value line = rt::Value::list();
      for (int c : r) line.push(c);
      grid.push(line);
    }
    row.set(kBoatGrid, grid);
    row.set(kBoatColumn, kStartColumn);
    row.set(kBoatLine, 0);
  }
  const rt::Value stored = row.get(kBoatGrid);
  BoatGrid g{};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = stored.get(static_cast<std::size_t>(r)).integer(static_cast<std::size_t>(c));
  Boat b{row.integer(kBoatColumn), row.integer(kBoatLine), false};
  b = boatStep(g, b, it->var("num").integer());
  row.set(kBoatColumn, b.column);
  row.set(kBoatLine, b.row);
  if (b.landed) setInfo(kFlagsRow, kBoatLanded, 1);
  // Every release blazes the flame, whether the boat moved or not.
  it->gotoAndStop(2);
  if (rt::Clip* vlam = kid(it, "vlam")) {
    vlam->alpha = 0;
    to(vlam, 0.2, {{rt::Prop::Alpha, 1}}, opts(rt::Ease::QuadOut, 2));
  }
  sound("fire_woosh", 0.4);
  rt::ClipPtr flame = keep(it);
  after(0.4, [flame] { flame->gotoAndStop(1); });
}

void level_9::makeVaren(rt::Clip* it) {
  rt::Clip* boot = kid(it, "boot");
  if (!boot) return;
  if (info(kFlagsRow, kBoatLanded) >= 1) {
    boot->visible = false;
    return;
  }
  // Before the first flame the boat waits at the start column.
  const bool started = thisWorld->worldInfoArray.get(kBoatRow).get(kBoatGrid).isList();
  const double col = started ? info(kBoatRow, kBoatColumn) : kStartColumn;
  const double row = started ? info(kBoatRow, kBoatLine) : 0;
  boot->x = col * 50 + 50;
  boot->y = row * 50 + 180;
  boot->scaleX = boot->scaleY = row * 0.1 + 0.7;
}

void level_9::makeWickerowl(rt::Clip* it) {
  if (info(kFlagsRow, kBoatLanded) <= 0) {
    thisWorld->takeOffItem(40);
    itemArray[40].reset();
    return;
  }
  swayOwl(keep(it));
}

void level_9::swayOwl(const rt::ClipPtr& owl) {
  if (!live()) return;
  const double angle = owl->rotation() <= 0 ? rt::random() * 10 : -rt::random() * 10;
  to(owl.get(), 4 + rt::random() * 3, {{rt::Prop::Rotation, angle}},
     opts(rt::Ease::QuadInOut, 1, [this, owl] { swayOwl(owl); }));
}

}  // namespace amb
