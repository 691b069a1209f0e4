/*
 * Maps clicks in the chapter's scenes to handlers or to other scenes, and prepares a scene's items
 * before they are used. The constructor fills the item names and builds the click chain.
 * setUpScene then dresses the items of one scene, often calling the same make method for a
 * close-up and for the small view of that object elsewhere, so both are built by the same code.
 * updateScene does the work that has to follow a running animation or a drag. Order matters in the
 * chain and in the set-ups, because entries can overlap and later set-ups work on clips that
 * earlier ones have prepared.
 */
#include "chapters/level_6/level_6.h"

#include <cmath>

#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {

// The inventory names of chapter 6 by item number; every other entry is "???".
const std::vector<std::pair<int, const char*>> kChapterNames = {
    {1, "heart"},         {2, "clockwork"},    {4, "key"},          {5, "knife"},       {6, "key"},
    {9, "plague staff"},  {11, "onion"},       {12, "pepper"},      {13, "mushroom"},   {16, "grass"},
    {21, "empty bottle"}, {22, "empty bottle"}, {23, "empty bottle"}, {24, "empty bottle"},
    {25, "golden tooth"}, {31, "tears"},       {32, "snot"},        {33, "saliva"},     {34, "blood"},
    {35, "medicine"},     {45, "black cube"},  {51, "2 matches"},   {55, "needle and thread"},
};

// The safe's code on its wheels of ten symbols.
const std::vector<int> kSafeCode = {6, 3, 7, 9};

}  // namespace

level_6::level_6(int level, Main& stage, Manager& world) : ChapterBase(level, stage, world) {
  // The item number is used directly as the index, so a number added to the table must also fit
  // itemNameArray.
  for (const auto& [num, nm] : kChapterNames) itemNameArray[static_cast<std::size_t>(num)] = nm;
  buildChain();
}

void level_6::install() {
  ChapterRegistry::add("level_6", [](int n, Main& m, Manager& w) -> ChapterPtr { return rt::make<level_6>(n, m, w); });
}

// Unlike std::round, which sends halves away from zero, floor(v + 0.5) moves a negative half
// upward too: -0.5 gives 0, not -1.
int level_6::roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// One position spans 30 degrees, centred on its mark. A rotation of 350 rounds to 12 and wraps to
// 0. A rotation of -90 gives -3, and since % keeps the sign in C++, 12 is added to reach 9.
int level_6::handPosition(double rotation) {
  const int p = roundHalfUp(rotation / 30) % 12;
  return p < 0 ? p + 12 : p;
}

// Counts the zero entries among inventory slots 1 to 18. Without a world the answer is 0, so a
// caller sees no room rather than a full set of free slots.
int level_6::freeSlots() const {
  if (!thisWorld) return 0;
  int n = 0;
  for (std::size_t r = 1; r <= 18; ++r)
    if (thisWorld->inventNumArray.integer(r) == 0) ++n;
  return n;
}

// ---------------------------------------------------------------------------
// The click chain. Entries that overlap are told apart by their tests, in
// the order listed: at 8 the memory clock before its two ways, at 28 the head
// before the rest of the patient.

void level_6::buildChain() {
  // Entries marked B hand c.up to their handler, which needs it to tell a press from a release; a
  // handler moved from R to B has to make that distinction itself.
  const auto R = On::Release;
  const auto B = On::Both;
  // The returned test keeps the bare pointer to the name and runs long after buildChain has ended,
  // so pass string literals here and not the text of a temporary string.
  auto on = [this](const char* name) {
    return [this, name](const Click& c) { return clickedOn(kid(c.item, name)); };
  };
  // Scene 1: the island map.
  rule(1, 2, R, [this](const Click&) { clickEiland(); });
  rule(1, 1, R, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
  way(1, 9, 9);
  // Scene 2: the main panorama; its gate leads to the hatches until it is open.
  way(2, 43, 6, R, [this](const Click& c) {
    // This test and the next split on the gate's frame, 2 or more against 1 or less, so at most
    // one of the two ways can match a click.
    rt::Clip* poort = kid(c.item, "poort");
    return clickedOn(poort) && poort->currentFrame() >= 2;
  });
  way(2, 43, 39, R, [this](const Click& c) {
    rt::Clip* poort = kid(c.item, "poort");
    return clickedOn(poort) && poort->currentFrame() <= 1;
  });
  way(2, 1, 19);
  way(2, 3, 45);
  way(2, 7, 47);
  way(3, 43, 11, R, on("poort"));
  way(3, 9, 9);
  way(4, 1, 5);
  way(4, 2, 10);
  way(5, 1, 3);
  way(5, 7, 3);
  way(5, 26, 26);
  way(6, 1, 4);
  // Scene 8: once the memory is revealed the clock no longer leads anywhere.
  rule(8, 3, R, [this](const Click& c) { clickCube(c.item); }, [](const Click& c) { return c.frame() >= 3; });
  // The clip "vlak" lies within the clock, so its narrower test must stand before the next entry,
  // which accepts a click anywhere on the clock at frames 1 and 2. Swapped, scene 31 could not be
  // reached from here.
  way(8, 3, 31, R, [this](const Click& c) { return c.frame() <= 2 && clickedOn(kid(c.item, "vlak")); });
  way(8, 3, 30, R, [](const Click& c) { return c.frame() <= 2; });
  // Item 9 is also driven from updateScene, which calls updateMemory once the item has reached
  // frame 2.
  rule(8, 9, R, [this](const Click& c) { objectClass->clickMemory(c.item, c.selectedNum, c.up); });
  way(8, 22, 22);
  way(8, 35, 35);
  way(8, 2, 34);
  way(9, 1, 28, R, on("vlak"));
  way(9, 2, 40);
  way(9, 3, 38);
  way(10, 1, 14);
  way(11, 1, 13);
  way(13, 1, 16);
  way(13, 4, 44);
  way(14, 5, 19);
  way(14, 2, 24);
  way(14, 9, 46);
  way(14, 6, 43);
  // The shared scenes of the ending, the well top and the staff by the well.
  rule(15, 1, R, [this](const Click& c) { clickPutBoven(c.item); });
  rule(16, 1, R, [this](const Click& c) { objectClass->clickPut(c.item, c.selectedNum, c.up); });
  rule(16, 5, R, [this](const Click& c) { clickStok(c.item); });
  rule(17, 1, R, [this](const Click& c) { objectClass->clickHouder(c.item, c.selectedNum, c.up); });
  rule(18, 1, B, [this](const Click& c) { objectClass->clickFresco(c.item, c.selectedNum, c.up); });
  way(19, 1, 8);
  rule(22, 1, R, [this](const Click& c) { clickBureau(c.item); });
  rule(23, 1, B, [this](const Click& c) { clickKluisKlok(c.item, c.selectedNum, c.up); });
  rule(26, 1, R, [this](const Click& c) { clickStronk(c.item, c.selectedNum); });
  way(28, 1, 32, R, on("hoofd"));
  way(28, 1, 29);
  rule(29, 1, R, [this](const Click& c) { clickZweren(c.item); });
  rule(29, 2, R, [this](const Click& c) { clickOperatie(c.item, c.selectedNum); });
  rule(30, 1, R, [this](const Click& c) { clickKlok(c.item); });
  rule(31, 1, B, [this](const Click& c) { clickWijzerplaat(c.item, c.up); });
  rule(32, 1, R, [this](const Click& c) { clickHoofd(c.item, c.selectedNum); });
  rule(33, 1, B, [this](const Click& c) { clickMond(c.item, c.up); });
  way(34, 37, 37);
  rule(35, 1, R, [this](const Click& c) { clickKastje(c.item, c.selectedNum); });
  rule(36, 1, R, [this](const Click& c) { clickTepel(c.item); });
  // The papers of scenes 37 and 42 share one handler, so a change to clickPapier affects both
  // scenes.
  rule(37, 1, R, [this](const Click& c) { clickPapier(c.item); });
  rule(38, 1, R, [this](const Click& c) { clickFles(c.item, c.selectedNum); });
  rule(39, 1, R, [this](const Click& c) { clickLuikOgen(c.item, c.selectedNum); });
  rule(39, 2, R, [this](const Click& c) { clickLuikHand(c.item, c.selectedNum); });
  way(39, 43, 6);
  rule(40, 1, R, [this](const Click& c) { clickOma(c.item, c.selectedNum); });
  rule(42, 1, R, [this](const Click& c) { clickPapier(c.item); });
  rule(43, 1, R, [this](const Click& c) { clickPlagueMan(c.item, c.selectedNum); });
  rule(44, 1, R, [this](const Click& c) { clickUi(c.item); });
  rule(45, 1, R, [this](const Click& c) { clickSkull(c.item, c.selectedNum); });
  rule(46, 1, B, [this](const Click& c) { clickBladeren(c.item, c.up); });
  rule(47, 1, R, [this](const Click& c) { clickHooi(c.item); });
}

// ---------------------------------------------------------------------------
// Scene set-ups, in the order the scenes need them: the season frame before
// the gate, the boils before the patient view, the clock before its dial and
// wheels.

void level_6::setUpScene(int pos, rt::Value) {
  // Item 1 is looked up once for the whole method. A scene may lack it, hence the null test beside
  // each use.
  rt::Clip* i1 = item(1);
  if (pos == 1 && i1) objectClass->makeIntro(i1);
  if (pos == 18 && i1) objectClass->makeFresco(i1);
  if (pos == 16 && i1) objectClass->makePut(i1);
  if ((pos == 2 || pos == 11 || pos == 13 || pos == 44) && item(49)) objectClass->makeAchtergrond(item(49));
  // Runs in whichever scene has an item 43, not just scene 2. There makePoort later works on the
  // same item, so it has to find the season already set.
  if (item(43)) objectClass->makeSeizoen(item(43));
  if (pos == 4 && item(49)) item(49)->gotoAndStop(3);
  if (pos == 29 && i1) makeZweren(i1);
  if (pos == 28 && i1)
    if (rt::Clip* boils = kid(i1, "zweren")) makeZweren(boils);
  if (pos == 33 && i1) makeMond(i1);
  if (pos == 40 && i1) makeOma(i1);
  // The grandmother at scene 9 is item 2 and gets the same set-up as her close-up at scene 40.
  if (pos == 9 && item(2)) makeOma(item(2));
  if (pos == 32 && i1) makeHoofd(i1, true);
  if (pos == 28 && i1) makeOperatie(i1);
  if (pos == 2 && item(3)) makeSkull(item(3));
  if (pos == 45 && i1) makeSkull(i1);
  if (pos == 8 && item(22)) makeBureau(item(22));
  if (pos == 22 && i1) makeBureau(i1);
  if (pos == 2 && item(43)) makePoort(item(43));
  if (pos == 8 && item(3)) makeKlok(item(3));
  if (pos == 30 && i1) makeKlok(i1);
  if (pos == 38 && i1) makeFles(i1);
  if (pos == 9 && item(3)) makeFles(item(3));
  if (pos == 31 && i1) makeWijzerplaat(i1);
  if (pos == 8 && item(3))
    if (rt::Clip* dial = kid(item(3), "wijzerplaat")) makeWijzerplaat(dial);
  if (pos == 14 && item(6)) makePlagueMan(item(6));
  if (pos == 43 && i1) makePlagueMan(i1);
  // Four wheels of ten symbols. The two calls below pass the same arguments for the safe inside
  // the clock, so all three views must be changed together.
  if (pos == 23 && i1) objectClass->makeSlot(i1, 10, kSafeCode);
  if (pos == 30 && i1)
    if (rt::Clip* kluis = kid(i1, "kluis")) objectClass->makeSlot(kluis, 10, kSafeCode);
  if (pos == 8 && item(3))
    if (rt::Clip* kluis = kid(item(3), "kluis")) objectClass->makeSlot(kluis, 10, kSafeCode);
}

void level_6::updateScene() {
  const int pos = thisWorld->currentPos;
  // Frame 1 of the memory needs no step; updating starts at frame 2.
  if (pos == 8 && item(9) && item(9)->currentFrame() >= 2) objectClass->updateMemory(item(9));
  if (pos == 23 && thisWorld->dragThing) {
    // The strip's inner copy keeps symbols in the window wherever the strip is.
    rt::DisplayObject* strip = thisWorld->dragThing.get();
    // A strip without its own length counts as ten symbols of 70 units, a period of 700. The w > 0
    // test below keeps a zero length from becoming a divisor.
    const int w = strip->hasVar("lijstLength") ? strip->var("lijstLength").integer() : 10;
    if (rt::DisplayObject* inner = SceneOwner::child(strip, "binnen"); inner && w > 0)
      inner->y = -std::ceil(strip->y / (w * 70.0)) * (w * 70.0);
  }
}

}  // namespace amb
