#include "chapters/level_5/level_5.h"

#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {

// The inventory names of chapter 5 by item number; every other entry is "???".
const std::vector<std::pair<int, const char*>> kChapterNames = {
    {3, "bucket"},       {4, "bucket with milk"}, {8, "cheese"},       {14, "raw beef"},     {15, "key"},
    {16, "minced beef"}, {17, "knife"},           {19, "burger"},      {20, "burger"},       {25, "lettuce"},
    {27, "tomato"},      {28, "cucumber"},        {29, "ketchup"},     {30, "cucumber slices"}, {31, "goat bacon"},
    {32, "bacon slices"}, {33, "crispy bacon"},   {45, "black cube"},  {51, "wrap"},         {52, "bandage"},
    {65, "knife"},
};

// The memory: scene 52, the picture (item 3) and its owner, the dung (item 1).
constexpr int kPicture = 3, kDung = 1;
constexpr int kSeason = 43;  // the season clip; at 2 and 3 its `poort` is a gate

}  // namespace

level_5::level_5(int level, Main& stage, Manager& world) : ChapterBase(level, stage, world) {
  for (const auto& [num, nm] : kChapterNames) itemNameArray[static_cast<std::size_t>(num)] = nm;
  buildChain();
}

void level_5::install() {
  ChapterRegistry::add("level_5", [](int n, Main& m, Manager& w) -> ChapterPtr { return rt::make<level_5>(n, m, w); });
}

// ---------------------------------------------------------------------------
// The click chain. No two entries share a position and an item number; they
// are listed by scene. A rule whose test fails does nothing.

void level_5::buildChain() {
  const auto R = On::Release;
  const auto B = On::Both;
  auto on = [this](std::string_view name) {
    return [this, name = std::string(name)](const Click& c) { return clickedOn(kid(c.item, name)); };
  };
  // Scene 1: the island map and its shortcuts.
  rule(1, 2, R, [this](const Click&) { clickEiland(); });
  rule(1, 1, R, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
  way(1, 9, 9);
  way(1, 38, 38);
  way(1, 46, 46);
  way(1, 47, 47);
  // Scene 2: the pasture.
  way(2, 1, 19);
  way(2, 3, 6);
  way(2, 7, 44);
  way(2, 13, 33);
  way(2, kSeason, 6, R, on("poort"));
  // Scene 3: the goat and the gate to the wood.
  way(3, 1, 25);
  rule(3, 4, R, [this](const Click& c) { clickEmmer(c.item, c.selectedNum, c.up); });
  way(3, 9, 9);
  way(3, kSeason, 11, R, on("poort"));
  // Scene 4: the press and the black boar.
  way(4, 1, 5);
  way(4, 2, 10);
  way(4, 14, kPressPos);
  rule(4, 11, R, [this](const Click& c) { clickZwijnZwart(c.item, c.selectedNum, c.up); });
  way(5, 1, 3);
  way(5, 7, 4);
  way(6, 1, 4);
  // Scene 8: the family at the table, seen from afar.
  for (int n : {1, 4, 5}) way(8, n, kTablePos);
  // Scene 9: the butcher's yard.
  way(9, 1, 23);
  way(9, 3, kTablePos);
  way(9, 4, kTablePos);
  way(9, 35, 35);
  way(9, 40, 40);
  way(10, 1, 14);
  rule(11, 1, R, [this](const Click& c) { clickZwijn(c.item, c.selectedNum, c.up); });
  way(13, 1, 16);
  way(14, 1, kFieldPos);
  way(14, 2, 19);
  way(14, 7, kToiletPos);
  // The shared scenes of the chapter's ending; the well also leads to the safe.
  rule(16, 1, R, [this](const Click& c) { objectClass->clickPut(c.item, c.selectedNum, c.up); });
  way(16, 46, 46);
  rule(17, 1, R, [this](const Click& c) { objectClass->clickHouder(c.item, c.selectedNum, c.up); });
  rule(18, 1, B, [this](const Click& c) { objectClass->clickFresco(c.item, c.selectedNum, c.up); });
  way(19, 1, 8);
  // Close-ups.
  rule(kBoilsPos, 1, R, [this](const Click& c) { clickZweren(c.item, c.selectedNum, c.up); });
  rule(23, 1, R, [this](const Click& c) { clickHakker(c.item, c.selectedNum, c.up); });
  rule(25, 1, R, [this](const Click& c) { clickGeit(c.item, c.selectedNum, c.up); });
  rule(kTablePos, 1, R, [this](const Click& c) { clickTafel(c.item); });
  rule(kTablePos, 3, R, [this](const Click& c) { clickVader(c.item, c.selectedNum, c.up); });
  rule(kTablePos, 5, R, [this](const Click& c) { clickOom(c.item, c.selectedNum, c.up); });
  rule(kPressPos, 1, R, [this](const Click& c) { clickKaas(c.item, c.selectedNum, c.up); });
  rule(33, 1, R, [this](const Click& c) { clickKoe(c.item, c.selectedNum, c.up); });
  rule(kFieldPos, 1, B, [this](const Click& c) { clickAkker(c.item, c.selectedNum, c.up); });
  rule(35, 1, R, [this](const Click& c) { clickPan(c.item, c.selectedNum, c.up); });
  rule(kBoardPos, 1, B, [this](const Click& c) { clickTekenvlak(c.item, c.selectedNum, c.up); });
  rule(40, 1, R, [this](const Click& c) { clickTafeltje(c.item, c.selectedNum, c.up); });
  rule(44, 1, R, [this](const Click& c) { clickSla(c.item, c.selectedNum, c.up); });
  rule(46, 1, B, [this](const Click& c) { clickKluis(c.item, c.selectedNum, c.up); });
  rule(kToiletPos, 1, R, [this](const Click& c) { clickWc(c.item, c.selectedNum, c.up); });
  rule(kPotPos, 1, R, [this](const Click& c) { clickPot(c.item, c.selectedNum, c.up); });
  rule(kBurgerPos, 1, R, [this](const Click& c) { clickHamburger(c.item, c.selectedNum, c.up); });
  rule(kPaperPos, 1, R, [this](const Click& c) { clickPapier(c.item, c.selectedNum, c.up); });
  // The memory and its own small world.
  rule(kMemoryPos, kDung, R, [this](const Click& c) { clickDrol(c.item); });
  rule(kMemoryPos, kPicture, R, [this](const Click& c) { objectClass->clickMemory(c.item, c.selectedNum, c.up); });
  way(53, 1, 54);
  way(54, 1, kGrottoPos);
  rule(54, 2, R, [this](const Click& c) { clickSymbool(c.item); });
  rule(kGrottoPos, 1, R, [this](const Click& c) { clickGrot(c.item); });
}

// ---------------------------------------------------------------------------
// Scene set-ups, in their fixed order: each runs when its scene is entered and
// its item exists.

void level_5::setUpScene(int pos, rt::Value) {
  rt::Clip* i1 = item(1);
  rt::Clip* uncle = item(5);
  if (pos == 1 && i1) objectClass->makeIntro(i1);
  if (pos == 18 && i1) objectClass->makeFresco(i1);
  if (pos == 16 && i1) objectClass->makePut(i1);
  if ((pos == 2 || pos == 13) && item(49)) objectClass->makeAchtergrond(item(49));
  if (pos == 2 && item(kSeason))
    if (rt::Clip* poort = kid(item(kSeason), "poort")) poort->gotoAndStop(3);
  if (pos == 46 && i1) objectClass->makeSlot(i1, 10, {6, 3, 7, 9});
  if (item(kSeason)) objectClass->makeSeizoen(item(kSeason));
  if (pos == kBoardPos && i1) makeTekenvlak(i1);
  if (pos == kFieldPos && i1) makeAkker(i1);
  if ((pos == kTablePos || pos == 8) && uncle) makeOom(uncle);
  if (pos == 33 && i1) makeKoe(i1);
  if (pos == 2 && item(13)) makeKoe(item(13));
  if ((pos == 23 || pos == 9) && i1) makeHakker(i1);
  if (pos == kBurgerPos && i1) makeHamburger(i1);
  if ((pos == kTablePos || pos == 8) && i1)
    if (rt::Clip* bord = kid(i1, "bord")) makeHamburger(bord);
  if (pos == kBoilsPos && i1) makeZweren(i1);
  if (pos == kPotPos && i1) makePot(i1);
  if (pos == 4 && item(11)) makeZwijnZwart(item(11));
  if (pos == 11 && i1) makeZwijn(i1);
  if ((pos == 8 || pos == kTablePos) && uncle) objectClass->makeOgen(uncle);
}

// The frame step: the board's drawing and the safe's wheel wrap. Chapter 5's
// open memory picture does not flicker.
void level_5::updateScene() {
  const int pos = thisWorld->currentPos;
  if (pos == kBoardPos && item(1)) updateTekenvlak(item(1));
  if (pos == 46 && thisWorld->dragThing) wrapWheel();
}

// ---------------------------------------------------------------------------
// The memory path: the dung opens the memory, whose picture leads into its
// own world (scenes 53 to 55); only the grotto there lets it close.

void level_5::clickDrol(rt::Clip* dung) {
  switch (dung->currentFrame()) {
    case 1:
      // A first look, not kept: the next entry shows the dung as it was.
      dung->gotoAndStop(2);
      sound("slime", 0.5);
      break;
    case 2:
      setFrame(dung, 3);
      sound("spirit", 0.5);
      break;
    case 3:
      setFrame(dung, 4);
      objectClass->openMemory(item(kPicture));
      break;
    case 5:
      if (give(ObjectsClass::kBlackCube)) setFrame(dung, 6);
      break;
    default:
      break;
  }
}

void level_5::clickSymbool(rt::Clip* symbol) {
  if (symbol->currentFrame() != 1) return;
  setFrame(symbol, 2);
  thisWorld->openAchievement(24, 340, 190);
}

void level_5::waveArm(rt::Clip* grotto) {
  rt::Clip* arm = kid(grotto, "arm");
  rt::Clip* inner = kid(arm, "binnen");
  if (!arm || !inner) return;
  to(arm, 0.3, {{rt::Prop::Rotation, 30}}, opts(rt::Ease::QuadOut, 6));
  to(inner, 0.3, {{rt::Prop::Rotation, -30}}, opts(rt::Ease::QuadOut, 6));
  sound("rustle", 0.5);
}

void level_5::clickGrot(rt::Clip* grotto) {
  if (grotto->currentFrame() == 1) {
    setFrame(grotto, 2);
    thisWorld->setOtherFrame(kPicture, 3, kMemoryPos);
    waveArm(grotto);
  } else if (grotto->currentFrame() == 2) {
    setFrame(grotto, 3);
    if (rt::Clip* donker = kid(grotto, "donker")) {
      donker->alpha = 0;
      to(donker, 5, {{rt::Prop::Alpha, 1}});
    }
    waveArm(grotto);
  }
}

}  // namespace amb
