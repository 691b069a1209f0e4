/*
 * Connects the chapter's scenes with their handlers. The constructor names the inventory items and
 * builds the click rules, which tie a scene and an item to a move or to a handler. On entering a
 * scene, setUpScene calls the make methods, which restore the clips from stored state; after that,
 * updateScene carries on whatever is being dragged, drawn or turned. The puzzles share the
 * arithmetic here, so a hand, tile or pin is rounded in one way wherever it is read. Handlers pass
 * changes to other scenes through record, and those show when the scene is next set up.
 */
#include "chapters/level_10/level_10.h"

#include <cmath>

#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {

// The inventory names of chapter 10 by item number; every other entry is "???".
const std::vector<std::pair<int, const char*>> kChapterNames = {
    {5, "dead bird"},   {6, "chick"},       {7, "arrow"},         {10, "key"},         {13, "egg"},
    {14, "worm"},       {16, "brush"},      {17, "apple"},        {18, "feather"},     {19, "pointy bone"},
    {20, "candle"},     {21, "diamond"},    {22, "rope"},         {23, "bone"},        {27, "diamond"},
    {31, "deer mask"},  {32, "boar mask"},  {33, "pheasant mask"}, {34, "pigeon mask"}, {35, "rabbit mask"},
    {36, "owl mask"},   {45, "black cube"},
};

// A rotation read within -180 to 180 degrees.
double signedAngle(double r) {
  // fmod leaves a value between -360 and 360, so one correction is enough: 270 becomes -90. Both
  // 180 and -180 are left as they are.
  r = std::fmod(r, 360);
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  return r;
}

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
int roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

// The pins in the order the dial must pass them, indexed by how many are already right: after pin
// 4 comes pin 16. Each of the sixteen occurs once.
const std::array<int, 16> level_10::kPinOrder = {1, 2, 3, 4, 16, 15, 14, 5, 6, 7, 13, 12, 11, 8, 10, 9};
// Column and row for each tile, indexed by tile number, with slot 0 unused. Tile 2 belongs at
// column 4, row 3, which is x 240, y 180.
const std::array<std::array<int, 2>, 12> level_10::kTileTargets = {{
    {0, 0}, {2, 2}, {4, 3}, {3, 1}, {1, 4}, {2, 3}, {3, 3}, {3, 4}, {4, 1}, {1, 1}, {1, 3}, {0, 0},
}};

level_10::level_10(int level, Main& stage, Manager& world) : ChapterBase(level, stage, world) {
  for (const auto& [num, nm] : kChapterNames) itemNameArray[static_cast<std::size_t>(num)] = nm;
  // The rules capture `this` and test their conditions at the click, so building them here doesn't
  // need a scene yet.
  buildChain();
}

void level_10::install() {
  ChapterRegistry::add("level_10",
                       [](int n, Main& m, Manager& w) -> ChapterPtr { return rt::make<level_10>(n, m, w); });
}

// ---------------------------------------------------------------------------
// The arithmetic of the puzzles

int level_10::wheelStep(double rotation) { return roundHalfUp(signedAngle(rotation) / 30); }

int level_10::wheelPosition(double rotation) {
  // Steps run from -6 to 6 and the negative ones are moved up by 12, so the result is 0 to 11. -90
  // degrees gives -3 and then 9; 180 and -180 both give 6.
  const int p = wheelStep(rotation);
  return p < 0 ? p + 12 : p;
}

int level_10::sliderPosition(double y) { return roundHalfUp(y / kSliderStep); }

int level_10::tileCell(double v) { return roundHalfUp(v / 60); }

// Bands of four degrees, so the dial needn't match a pin exactly: 47 degrees falls in band 12, 45
// in band 11.
int level_10::pinBand(double rotation) { return roundHalfUp(signedAngle(rotation) / 4); }

std::array<int, 10> level_10::stripeGroups(const std::array<int, 100>& frames) {
  // Ten groups of ten stripes. A group gets its paint when all painted stripes agree, and bare
  // stripes don't count against it. Frames 0, 3, 3 give 3, while 3, 0, 2 give 0, as does a group
  // with no paint.
  std::array<int, 10> paint{};
  for (int g = 0; g < 10; ++g) {
    int p = 0;
    for (int n = g * 10; n < g * 10 + 10; ++n) {
      const int f = frames[static_cast<std::size_t>(n)];
      if (f <= 0) continue;
      if (p == 0) {
        p = f;
      } else if (f != p) {
        p = 0;
        // Without leaving the loop, the cleared value would take the next stripe as a fresh start,
        // and 3, 2, 2 would pass as 2.
        break;
      }
    }
    paint[static_cast<std::size_t>(g)] = p;
  }
  return paint;
}

int level_10::drumSide(const std::vector<int>& bones) {
  // Numbers up to 5 count as left, higher ones as right. 1 means more on the left, 2 more on the
  // right, and 0 a tie or no bones: {1, 4, 8} gives 1.
  int left = 0, right = 0;
  for (int b : bones) (b <= 5 ? left : right) += 1;
  return left > right ? 1 : (right > left ? 2 : 0);
}

// Steps 0 to 6 give -30 to 15, and step 4 is level at 0.
double level_10::aimOffset(int step) { return -30 + 7.5 * step; }

int level_10::nextAim(int step, int& direction) {
  // The aim swings between 0 and 6 and turns round at the ends, with the caller keeping the
  // direction between calls. From step 6 going up, the direction becomes -1 and the result 5. A
  // direction of 0 would never move, so it starts as -1.
  if (direction == 0) direction = -1;
  if (step + direction < 0 || step + direction > 6) direction = -direction;
  return step + direction;
}

// ---------------------------------------------------------------------------
// The click chain

int level_10::ritual() const { return thisWorld ? static_cast<int>(info(kRitualRow, kRitual)) : 0; }

bool level_10::testing() const { return thisStage && thisStage->testingMode; }

void level_10::buildChain() {
  const auto R = On::Release;
  const auto B = On::Both;
  // Evaluated at each click, so these ways close as soon as changeWorld sets the ritual flag.
  auto day = [this](const Click&) { return ritual() <= 0; };
  auto atLeast = [](int f) { return [f](const Click& c) { return c.frame() >= f; }; };
  // Wraps a handler so that it gets the item, the selected inventory number and whether this is a
  // release.
  auto h = [this](void (level_10::*fn)(rt::Clip*, int, bool)) {
    return [this, fn](const Click& c) { (this->*fn)(c.item, c.selectedNum, c.up); };
  };

  // Navigation.
  rule(1, 2, R, [this](const Click&) { clickEiland(); });
  // The numbers of a way are the scene, the item in it and the scene it leads to.
  way(1, 25, 25);
  // The island map's shortcut to the final scene is for testing only.
  way(1, 47, 47, R, [this](const Click&) { return testing(); });
  // The same five scenes as in the bearer table. A scene listed here but not there would ignore
  // its clicks.
  for (int p : {11, 3, 6, 5, 2}) rule(p, 11, R, h(&level_10::clickPersoon));
  way(3, 9, 9, R, day);
  way(4, 1, 5);
  way(4, 2, 8, R, day);
  // The owl scene records frame 2 for this item when the ball drops, and that opens the way.
  way(4, 24, 40, R, atLeast(2));
  way(4, 39, 39);
  way(5, 1, 3);
  way(5, 3, 30);
  way(5, 6, 50);
  way(5, 7, 4);
  way(6, 1, 4);
  way(7, 1, 21);
  way(7, 4, 27);
  way(8, 1, 14);
  rule(9, 2, R, [this](const Click&) { moveTo(28); });
  way(9, 4, 28);
  way(9, 5, 38);
  way(9, 6, 49);
  way(9, 7, 57);
  way(9, 24, 24);
  way(9, 43, 43);
  way(11, 1, 13);
  way(13, 16, 16, R, [this](const Click& c) { return clickedOn(kid(c.item, "vlak")); });
  way(14, 1, 46);
  way(14, 2, 20);
  way(14, 12, 7);
  way(21, 1, 22);
  way(21, 7, 45);
  way(21, 45, 45);
  way(22, 1, 43);
  way(22, 11, 44);
  way(22, 12, 44);
  way(22, 13, 45);
  way(22, 14, 45);
  // The safes take two steps: item 3 of the altar room leads to view 53, and that to close-up 33.
  for (int n = 1; n <= 5; ++n) way(24, n, 50 + n);
  way(28, 1, 36);
  for (int n = 1; n <= 5; ++n) way(50 + n, 1, 30 + n);
  way(68, 1, 69);
  way(68, 2, 15);
  // The gate's own frame chooses the goal: from 3 on it leads through, up to 1 it leads to its
  // close-up. In frame 2 neither way applies.
  way(69, 1, 24, R, atLeast(3));
  way(69, 1, 59, R, [](const Click& c) { return c.frame() <= 1; });
  way(69, 5, 74, R, atLeast(2));
  for (int p = 74; p <= 79; ++p) way(p, 1, p + 1);
  way(80, 1, 1);
  // The small totems open their close-ups.
  for (auto [p, n] : std::vector<std::pair<int, int>>{{2, 13}, {2, 14}, {3, 13}, {4, 13}, {5, 13}, {13, 13},
                                                     {13, 14}, {21, 13}, {14, 13}})
    rule(p, n, R, h(&level_10::clickTotemKlein));

  // The shared objects; the well after the cube goes to the closing sequence.
  rule(1, 1, R, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
  rule(18, 1, B, [this](const Click& c) { objectClass->clickFresco(c.item, c.selectedNum, c.up); });
  rule(17, 1, R, [this](const Click& c) { objectClass->clickHouder(c.item, c.selectedNum, c.up); });
  // The well has a second rule without a condition right below, so the narrower one has to stay
  // ahead of it.
  rule(16, 1, R, h(&level_10::clickPutEinde), atLeast(3));
  rule(16, 1, R, [this](const Click& c) { objectClass->clickPut(c.item, c.selectedNum, c.up); });
  rule(42, 9, R, [this](const Click& c) { objectClass->clickMemory(c.item, c.selectedNum, c.up); });

  // The chapter's own handlers.
  rule(42, 1, R, h(&level_10::clickStandBeeld));
  rule(42, 11, R, h(&level_10::clickPreta));
  rule(24, 10, R, h(&level_10::clickCubeLuik));
  rule(57, 1, R, h(&level_10::clickOma));
  rule(30, 1, R, h(&level_10::clickZus));
  rule(39, 1, R, h(&level_10::clickUil));
  rule(47, 1, R, h(&level_10::clickEinde));
  // Needs both events: the press takes hold of a hand and the release sets it down and checks the
  // code.
  rule(15, 1, B, h(&level_10::clickPutWiel));
  rule(21, 3, R, h(&level_10::clickTouw));
  rule(69, 3, R, h(&level_10::clickTouwOmhoog));
  for (int p = 81; p <= 89; ++p) rule(p, 1, B, h(&level_10::clickTotem));
  rule(36, 1, B, h(&level_10::clickKaart));
  rule(27, 1, R, h(&level_10::clickPijl));
  rule(27, 2, R, h(&level_10::clickKwast));
  rule(27, 3, R, h(&level_10::clickAppel));
  rule(27, 4, R, h(&level_10::clickPunt));
  rule(31, 1, R, h(&level_10::clickKluis1));
  rule(32, 1, R, h(&level_10::clickKluis2));
  rule(33, 1, R, h(&level_10::clickKluis3));
  rule(34, 1, B, h(&level_10::clickKluis4));
  rule(35, 1, R, h(&level_10::clickKluis5));
  rule(59, 1, B, h(&level_10::clickPoort));
  rule(50, 1, R, h(&level_10::clickKip));
  rule(20, 1, R, h(&level_10::clickPijlMan));
  rule(29, 1, R, h(&level_10::clickSymboolArm));
  rule(40, 1, B, h(&level_10::clickBal));
  rule(49, 1, R, h(&level_10::clickPan));
  rule(49, 2, R, h(&level_10::clickVuur));
  rule(48, 1, B, h(&level_10::clickMakeUp));
  rule(46, 1, R, h(&level_10::clickBoogSchieter));
  rule(43, 1, R, h(&level_10::clickDrummer));
  rule(41, 1, B, h(&level_10::clickSchild));
}

// ---------------------------------------------------------------------------
// Scene set-ups, in their fixed order; each runs when its scene has the item.

void level_10::setUpScene(int pos, rt::Value) {
  rt::Clip* i1 = item(1);
  const bool totemClose = pos >= 81 && pos <= 89;
  if ((pos == 24 || (pos >= 31 && pos <= 35)) && i1) makeAltaar(i1);
  if (pos == 1 && i1) objectClass->makeIntro(i1);
  if (pos == 18 && i1) objectClass->makeFresco(i1);
  if (pos == kWellPos && i1) {
    objectClass->makePut(i1);
    startEindScene(i1);
  }
  for (int p : ObjectsClass::backgroundPositions(levelNum))
    if (p == pos && item(49)) objectClass->makeAchtergrond(item(49));
  // Runs before the switch, because scene 2 then sets the gate inside this same item to frame 3.
  if (item(43)) objectClass->makeSeizoen(item(43));
  switch (pos) {
    case 2:
      if (item(25))
        if (rt::Clip* poort = kid(item(25), "poort")) poort->gotoAndStop(3);
      if (item(43))
        if (rt::Clip* poort = kid(item(43), "poort")) poort->gotoAndStop(3);
      // Does nothing unless the bearer stands in frame 4, so it can be called on each entry.
      if (item(11)) makeFakkel(item(11));
      if (item(13)) makeTotem(item(13));
      if (item(14)) makeTotem(item(14));
      break;
    case 3:
    case 6:
      if (item(11)) makeFakkel(item(11));
      if (pos == 3 && item(13)) makeTotem(item(13));
      break;
    case 4:
      if (item(49)) item(49)->gotoAndStop(3);
      if (item(13)) makeTotem(item(13));
      break;
    case 5:
      if (item(3)) makeMakeUp(item(3));
      if (item(11)) makeFakkel(item(11));
      if (item(13)) makeTotem(item(13));
      break;
    case 11:
      if (item(11)) makeFakkel(item(11));
      break;
    case 13:
      if (item(13)) makeTotem(item(13));
      if (item(14)) makeTotem(item(14));
      break;
    case 14:
      if (i1) makeBoogSchieter(i1);
      if (item(2)) makePijlMan(item(2));
      if (item(13)) makeTotem(item(13));
      break;
    case 15:
      if (i1) makePutWiel(i1);
      break;
    case 16:
      if (item(5)) makeMensen(item(5));
      break;
    case 20:
      if (i1) makePijlMan(i1);
      break;
    case 21:
      if (item(13)) makeTotem(item(13));
      break;
    case 22:
    case 43:
      if (i1) makeDrummer(i1);
      break;
    case 24:
      if (item(10)) makeCubeLuik(item(10));
      break;
    case 28:
    case 36:
      if (i1) makeKaart(i1);
      break;
    case 30:
    case 48:
      if (i1) makeMakeUp(i1);
      break;
    case 31:
    case 51:
      if (i1) makeKluis1(i1);
      break;
    case 32:
    case 52:
      if (i1) makeKluis2(i1);
      break;
    case 33:
    case 53:
      if (i1) makeKluis3(i1);
      break;
    // Safe 4 has no set-up of its own: its count of pins begins at the first press on the dial.
    case 35:
    case 55:
      if (i1) makeKluis5(i1);
      break;
    case 40:
      if (i1) makeBal(i1);
      break;
    // Close-up and statue restore the same pieces and tiles from one stored row.
    case 41:
    case 42:
      if (i1) makeSchild(i1);
      break;
    case 46:
      if (i1) makeBoogSchieter(i1);
      break;
    case 47:
      if (i1) makeEinde(i1);
      break;
    case 59:
    case 69:
      if (i1) makePoort(i1);
      break;
    default:
      break;
  }
  if (pos >= 74 && pos <= 80 && item(3)) makeCubes(item(3));
  if (totemClose && i1) makeTotem(i1);
}

void level_10::updateScene() {
  const int pos = thisWorld->currentPos;
  rt::Clip* i1 = item(1);
  if (pos == 42 && item(9) && item(9)->currentFrame() >= 2) objectClass->updateMemory(item(9));
  // Hatch and flame follow the wings only while something is dragged; otherwise they stay as
  // makeTotem put them.
  if (pos >= 80 && i1 && thisWorld->dragThing) updateTotem(i1);
  if (drawThing && i1) {
    double x = 0, y = 0;
    faceMouse(i1, x, y);
    // Both lines are led to the same mouse point, and a handle that is empty or not a shape is
    // passed over.
    for (const rt::DisplayPtr& d : {drawThing, drawThing2})
      if (auto* s = dynamic_cast<rt::Shape*>(d.get())) s->lineTo(x, y);
    if (pos == 48) updateMakeUp(i1);
    // The stroke ends after the last point was drawn and handled, so the place where the mouse was
    // let go still counts.
    if (!thisWorld->mouseDown) {
      drawThing.reset();
      drawThing2.reset();
    }
  } else if (pos == 34 && i1) {
    updateDraaiKluis(i1);
  }
  if (pos == 18 && i1) objectClass->updateFresco(i1);
  if (endPending_) ending();
}

// ---------------------------------------------------------------------------
// Helpers

void level_10::record(int pos, int itemNum, int frame) {
  // The order differs: callers give scene, item, frame, while setOtherFrame wants item, frame,
  // scene.
  if (thisWorld) thisWorld->setOtherFrame(itemNum, frame, pos);
}

bool level_10::marked(const rt::Clip* c, const char* m) { return c && c->hasVar(m); }

void level_10::mark(rt::Clip* c, const char* m) {
  // The mark sits on the clip and not in the stored rows, so it lasts only as long as that clip
  // does.
  if (c) c->setVar(m, 1);
}

void level_10::jaw(rt::Clip* c, double seconds, double depth) {
  if (c && objectClass) objectClass->beweegMond(c, seconds, false, depth);
}

rt::Clip* level_10::topUnder(rt::Clip* parent, const std::string& stem, int first, int last, int* num) const {
  // Counts down so that, where clips overlap, the highest number wins: with tiles 3 and 7 under
  // the mouse it returns 7. Hidden clips are passed over, and `num` stays untouched when nothing
  // is hit.
  for (int n = last; n >= first; --n) {
    rt::Clip* c = kid(parent, stem + std::to_string(n));
    if (c && c->visible && c->hitTestPoint(mouseX(), mouseY())) {
      if (num) *num = n;
      return c;
    }
  }
  return nullptr;
}

}  // namespace amb
