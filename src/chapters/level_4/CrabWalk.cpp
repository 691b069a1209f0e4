// The crab walk (scene 40, item 1: the board, its frame the level 1 to 4).
// The crab walks straight on, a cell every 0.5 s; a shell turns it once, a
// rock or the grid's edge reloads the scene, and the goal, lit once every
// shell is collected, wins the level. The player drags shells to empty cells
// before and during the walk; row 40, slot `level` keeps the board as left.

#include "chapters/level_4/level_4.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {
constexpr double kStepSeconds = 0.5;
constexpr double kWinDelay = 2;
constexpr int kLitGoal = 10;
std::string tileName(int x, int y) { return "schelp_" + std::to_string(x) + "_" + std::to_string(y); }
}  // namespace

void level_4::makeKreeft(rt::Clip* it) {
  crabLeft_ = false;
  tiles_.clear();
  // The level is the board's recorded frame: after the last level there is no board to build.
  const int level = std::max(1, static_cast<int>(state(kCrabPos, 1)));
  it->setVar("level", level);
  if (level > CrabBoard::kLevels) return;
  const rt::Value stored = thisWorld->worldInfoArray.get(kCrabRow).get(static_cast<std::size_t>(level));
  board_.load(CrabBoard::fromValue(stored).value_or(CrabBoard::builtIn(level)));
  for (const CrabBoard::Tile& t : board_.tiles) {
    rt::ClipPtr tile = rt::runtime().library().createClip("schelpMC");
    if (!tile) tile = rt::make<rt::Clip>();
    tile->name = tileName(t.x, t.y);
    tile->gotoAndStop(t.code);
    tile->x = t.x * CrabBoard::kCell;
    tile->y = t.y * CrabBoard::kCell;
    it->addChild(tile);
    tiles_.push_back(tile);
  }
  if (rt::Clip* crab = kid(it, "kreeft")) {
    crab->gotoAndStop(1);
    crab->x = board_.posX * CrabBoard::kCell;
    crab->y = board_.posY * CrabBoard::kCell;
    crab->setRotation(0);
    it->setChildIndex(crab, it->numChildren() - 1);
  }
}

rt::Clip* level_4::tileAt(int index) const {
  if (index < 0 || index >= static_cast<int>(tiles_.size())) return nullptr;
  return tiles_[static_cast<std::size_t>(index)].get();
}

void level_4::storeBoard(rt::Clip* it) {
  const int level = it->var("level").integer();
  if (level < 1 || level > CrabBoard::kLevels) return;
  thisWorld->worldInfoArray.listAt(kCrabRow).set(static_cast<std::size_t>(level), CrabBoard::toValue(board_.cells));
}

void level_4::clickKreeft(rt::Clip* it, int, bool up) {
  if (it->var("level").integer() > CrabBoard::kLevels) return;
  rt::Clip* crab = kid(it, "kreeft");
  if (!up) {
    // The last shell under the pointer, in board order, is taken up.
    int found = -1;
    for (std::size_t i = 0; i < tiles_.size(); ++i)
      if (board_.tiles[i].shell() && clickedOn(tiles_[i].get())) found = static_cast<int>(i);
    if (found < 0) return;
    rt::Clip* tile = tiles_[static_cast<std::size_t>(found)].get();
    startDrag(tile, true, 50, 620);
    startDrag(tile, false, 50, 400);
    it->setChildIndex(tile, it->numChildren() - 1);
    if (crab) it->setChildIndex(crab, it->numChildren() - 1);
    return;
  }
  // A shell let go over the board.
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    if (!thisWorld->dragThing || thisWorld->dragThing.get() != tiles_[i].get()) continue;
    rt::Clip* tile = tiles_[i].get();
    board_.drop(static_cast<int>(i), tile->x, tile->y);
    const CrabBoard::Tile& t = board_.tiles[i];
    tile->name = tileName(t.x, t.y);
    to(tile, 0.7, {{rt::Prop::X, static_cast<double>(t.x * CrabBoard::kCell)},
                   {rt::Prop::Y, static_cast<double>(t.y * CrabBoard::kCell)}});
    thisWorld->dragThing.reset();
    storeBoard(it);
    return;
  }
  if (!crab) return;
  if (crab->currentFrame() == 4) {
    // The level is won: on to the next board, or back to the hermit after the last.
    if (crabLeft_) return;
    crabLeft_ = true;
    if (it->var("level").integer() >= CrabBoard::kLevels) {
      record(3, 2, kHermitPos);
      moveTo(kHermitPos);
    } else {
      moveTo(kCrabPos);
    }
    return;
  }
  if (crab->currentFrame() == 1 && clickedOn(crab)) {
    crab->gotoAndStop(2);
    sound("rustle", 0.5);
    crabStep(keep(it));
  }
}

void level_4::crabStep(const rt::ClipPtr& it) {
  if (!live()) return;
  rt::Clip* crab = kid(it.get(), "kreeft");
  if (!crab) return;
  const CrabBoard::Step s = board_.step();
  if (s.collected >= 0) {
    if (rt::Clip* tile = tileAt(s.collected)) tile->visible = false;
    sound("pop2", 0.05);
    crab->gotoAndStop(3);
    if (rt::Clip* carried = kid(crab, "schelp")) carried->gotoAndStop(board_.heading + 1);
    crab->setRotation(board_.heading * 90);
    from(crab, 0.3, {{rt::Prop::ScaleX, 0.9}, {rt::Prop::ScaleY, 0.9}}, opts(rt::Ease::BackOut));
    if (s.goalLit)
      if (rt::Clip* goal = tileAt(board_.goal)) goal->gotoAndStop(kLitGoal);
  }
  switch (s.outcome) {
    case CrabBoard::Outcome::Rock:
      sound("error", 0.8);
      moveTo(kCrabPos);
      return;
    case CrabBoard::Outcome::Edge:
      crab->gotoAndStop(1);
      moveTo(kCrabPos);
      sound("error", 0.8);
      return;
    case CrabBoard::Outcome::Won:
      crabWon(it);
      return;
    case CrabBoard::Outcome::Walked:
      break;
  }
  to(crab, kStepSeconds,
     {{rt::Prop::X, static_cast<double>(board_.posX * CrabBoard::kCell)},
      {rt::Prop::Y, static_cast<double>(board_.posY * CrabBoard::kCell)}},
     opts(rt::Ease::Linear, 1, [this, it] { crabStep(it); }));
  storeBoard(it.get());
}

void level_4::crabWon(const rt::ClipPtr& it) {
  const int level = it->var("level").integer();
  // The next level is recorded at once; the board keeps showing this one.
  record(1, level + 1, kCrabPos);
  // After the last level the hermit is readied at the win itself, so that
  // leaving within the 2 s cannot bring back a board that does not exist.
  if (level >= CrabBoard::kLevels) record(3, 2, kHermitPos);
  if (rt::Clip* crab = kid(it.get(), "kreeft")) crab->gotoAndStop(4);
  sound("event_complete", 0.5);
  lockTime = 60;
  after(kWinDelay, [this, it] { clickKreeft(it.get(), -1, true); });
}

}  // namespace amb
