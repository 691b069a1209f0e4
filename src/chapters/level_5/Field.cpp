// The vegetable field (scene 34, item 1): four levels on a 6 by 6 grid. Each
// level hides a pattern; the numbers along the rows (`b` + row) and columns
// (`a` + column) count its cells. The player drags the level's shapes
// (`v` + n) onto the grid; after every drop the covered cells are marked and
// every number whose count matches lights up. Only the counts are compared.
// After the fourth level the field grows the tomato and the cucumber; the
// field at scene 14 shows the same progress.

#include <algorithm>
#include <string>
#include <vector>

#include "chapters/level_5/level_5.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

const int level_5::kPatterns[4][6][6] = {
    {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0},
     {0, 1, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    {{0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0},
     {0, 1, 1, 1, 0, 0}, {0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 1, 1, 0, 1, 0},
     {0, 1, 1, 0, 1, 1}, {0, 0, 1, 0, 0, 1}, {0, 0, 1, 1, 0, 0}},
    {{0, 0, 0, 0, 1, 1}, {1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1},
     {1, 0, 0, 1, 0, 1}, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 0, 0}},
};

namespace {
constexpr int kGrid = 6, kLevels = 4, kMaxShape = 99;
constexpr int kFieldFar = 14;  // the field seen at scene 14 (item 1): 2 ripe, 3 harvested
std::string cellName(int row, int col) { return "p" + std::to_string(10 * row + col); }
}  // namespace

void level_5::makeAkker(rt::Clip* field) {
  const int frame = field->currentFrame();
  if (frame >= kFieldRipe) return;
  const auto& pattern = kPatterns[std::clamp(frame, 1, kLevels) - 1];
  int rows[kGrid] = {}, cols[kGrid] = {};
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c) {
      rt::Clip* cell = kid(field, cellName(r, c));
      if (!cell) continue;
      cell->setVar("row", r);
      cell->setVar("col", c);
      if (pattern[r][c]) ++rows[r], ++cols[c];
    }
  for (int i = 0; i < kGrid; ++i) {
    if (rt::Clip* b = kid(field, "b" + std::to_string(i))) b->gotoAndStop(rows[i] + 1);
    if (rt::Clip* a = kid(field, "a" + std::to_string(i))) a->gotoAndStop(cols[i] + 1);
  }
}

void level_5::clickAkker(rt::Clip* field, int, bool up) {
  const int frame = field->currentFrame();
  if (!up) {
    if (frame >= kFieldRipe || field->hasVar("win")) return;
    rt::Clip* shape = nullptr;
    for (int n = 1; n <= kMaxShape; ++n)
      if (rt::Clip* v = kid(field, "v" + std::to_string(n)); v && clickedOn(v)) shape = v;
    if (!shape) return;
    double ax = 0, ay = 0;
    const rt::DisplayObject* p = shape->parent();
    for (int i = 0; i < 3 && p; ++i, p = p->parent()) ax += p->x, ay += p->y;
    shape->setVar("minX", 10);
    shape->setVar("maxX", 680);
    shape->setVar("minY", -20);
    shape->setVar("maxY", 470);
    shape->setVar("boundery", 1);
    shape->setVar("startX", shape->x - (mouseX() - ax));
    shape->setVar("startY", shape->y - (mouseY() - ay));
    field->setChildIndex(shape, field->numChildren() - 1);
    thisWorld->dragThing = shape->self();
    return;
  }
  if (frame == kFieldRipe) {
    // Both vegetables at once, or neither: a full inventory leaves the field ripe.
    int free = 0;
    for (int s = 1; s <= 18; ++s) free += thisWorld->inventNumArray.integer(static_cast<std::size_t>(s)) == 0;
    if (free < 2) {
      rt::trace("INVENTORY FULL " + std::to_string(kTomato));
      return;
    }
    setFrame(field, kFieldHarvested);
    give(kTomato);
    give(kCucumber);
    thisWorld->setOtherFrame(1, 3, kFieldFar);
    return;
  }
  if (frame > kFieldRipe) return;
  if (field->hasVar("win")) {
    advanceField(field);
    return;
  }
  if (thisWorld->dragThing) {
    sound("wood", 0.1);
    thisWorld->dragThing.reset();
    checkIndeling(field);
  }
}

// Leaves a solved level for the next one (after the fourth, the ripe field).
// It runs once a visit: the player's release and the automatic step 2 s after
// the solving drop may both come while the scene fades out.
void level_5::advanceField(rt::Clip* field) {
  if (field->hasVar("advanced")) return;
  field->setVar("advanced", 1);
  const int frame = field->currentFrame();
  if (frame >= kLevels) {
    thisWorld->setOtherFrame(1, 2, kFieldFar);
    thisWorld->setFrame(field, kFieldRipe, kFieldPos);
  } else {
    thisWorld->setFrame(field, frame + 1, kFieldPos);
  }
  moveTo(kFieldPos);
}

void level_5::checkIndeling(rt::Clip* field) {
  bool covered[kGrid][kGrid] = {};
  std::vector<rt::Clip*> shapes;
  for (int n = 1; n <= kMaxShape; ++n)
    if (rt::Clip* v = kid(field, "v" + std::to_string(n))) shapes.push_back(v);
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c) {
      rt::Clip* cell = kid(field, cellName(r, c));
      if (!cell) continue;
      cell->gotoAndStop(1);
      const rt::Point at = field->localToGlobal({cell->x, cell->y});
      for (rt::Clip* v : shapes)
        if (v->hitTestPoint(at.x, at.y)) {
          covered[r][c] = true;
          cell->gotoAndStop(2);
          break;
        }
    }
  bool wrong = false;
  for (int i = 0; i < kGrid; ++i) {
    for (const char* kind : {"b", "a"}) {
      rt::Clip* clue = kid(field, kind + std::to_string(i));
      if (!clue) continue;
      int count = 0;
      for (int j = 0; j < kGrid; ++j) count += kind[0] == 'b' ? covered[i][j] : covered[j][i];
      const bool match = count == clue->currentFrame() - 1;
      if (rt::Clip* overlay = kid(clue, "overlay")) {
        overlay->gotoAndStop(clue->currentFrame());
        overlay->visible = match;
      }
      wrong = wrong || !match;
    }
  }
  if (wrong || field->hasVar("win")) return;
  field->setVar("win", 1);
  thisWorld->makeOverlay("flare");
  sound("event_complete", 0.2);
  auto kept = keep(field);
  after(2, [this, kept] { advanceField(kept.get()); });
}

}  // namespace amb
