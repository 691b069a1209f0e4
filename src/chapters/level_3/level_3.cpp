#include "chapters/level_3/level_3.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {

// The inventory names of chapter 3 by item number; every other entry is "???".
const std::vector<std::pair<int, const char*>> kChapterNames = {
    {1, "flower"},      {2, "flower"},     {3, "flower"},  {4, "flower"},  {8, "shovel"},     {9, "axe"},
    {10, "scissors"},   {11, "clay"},      {12, "clay"},   {13, "clay"},   {16, "knife"},     {17, "flyswatter"},
    {18, "honey"},      {19, "birch sap"}, {20, "berries"}, {21, "vase"},  {22, "vase"},      {23, "vase"},
    {31, "gnats"},      {32, "ear"},       {33, "mussel"}, {34, "snail"},  {41, "flower bulb"}, {42, "flower bulb"},
    {45, "black cube"}, {65, "cup"},       {66, "cup with honey"},
};

}  // namespace

level_3::level_3(int level, Main& stage, Manager& world) : ChapterBase(level, stage, world) {
  for (const auto& [num, nm] : kChapterNames) itemNameArray[static_cast<std::size_t>(num)] = nm;
  buildChain();
}

void level_3::install() {
  ChapterRegistry::add("level_3", [](int n, Main& m, Manager& w) -> ChapterPtr { return rt::make<level_3>(n, m, w); });
}

// ---------------------------------------------------------------------------
// The click chain. No two entries match the same call; they are listed by
// scene. Every entry answers the release only, except the fresco and the
// sliding-block chest, which see the press as well.

void level_3::buildChain() {
  const auto R = On::Release;
  auto onChild = [this](const char* name) {
    return [this, name](const Click& c) { return clickedOn(kid(c.item, name)); };
  };
  // Scene 1: the island map.
  rule(1, 2, R, [this](const Click&) { clickEiland(); });
  rule(1, 1, R, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
  way(1, 23, 23);
  // Panoramas.
  way(2, 43, 6, R, onChild("poort"));
  way(2, 4, 27);
  way(2, 5, 28);
  way(2, 6, 29, R, [](const Click& c) { return c.frame() >= 2; });
  way(3, 43, 11, R, onChild("poort"));
  way(3, 9, 9);
  way(3, 42, 42);
  way(4, 1, 5);
  way(4, 2, 10);
  way(4, 24, 24);
  // The tree: its close-up while it stands, the way over it once it has fallen.
  way(4, 35, 36, R, [this](const Click& c) { return c.frame() <= 1 && clickedOn(kid(c.item, "boom")); });
  way(4, 35, 8, R, [this](const Click& c) { return c.frame() >= 2 && clickedOn(kid(c.item, "boom")); });
  way(5, 1, 3);
  way(5, 7, 4);
  way(5, 22, 22);
  way(5, 32, 32);
  way(6, 1, 4);
  way(8, 1, 10);
  way(9, 1, 40);
  way(9, 3, 37);
  rule(9, 22, R, [this](const Click& c) { clickSchep(c.item); });
  way(9, 42, 42);
  way(10, 1, 31);
  // The grave: before the plaque sequence scene 46, after it scene 45.
  way(10, 5, 45, R, [](const Click& c) { return c.frame() >= 3; });
  way(10, 5, 46, R, [](const Click& c) { return c.frame() <= 2; });
  way(10, 33, 33);
  way(10, 34, 34);
  way(11, 1, 13);
  way(13, 1, 16);
  way(13, 2, 25);
  way(13, 4, 43);
  // The shared scenes of the ending, and the window of the well scene.
  rule(16, 1, R, [this](const Click& c) { objectClass->clickPut(c.item, c.selectedNum, c.up); });
  rule(16, 6, R, [this](const Click& c) { clickRaampje(c.item, c.selectedNum); });
  way(16, 23, 23);
  rule(17, 1, R, [this](const Click& c) { objectClass->clickHouder(c.item, c.selectedNum, c.up); });
  rule(18, 1, On::Both, [this](const Click& c) { objectClass->clickFresco(c.item, c.selectedNum, c.up); });
  // Close-ups.
  rule(22, 1, R, [this](const Click& c) { clickNest(c.item); });
  rule(23, 1, R, [this](const Click& c) { clickSchaar(c.item); });
  rule(24, 1, R, [this](const Click& c) { clickVleesPlant(c.item, c.selectedNum); });
  rule(25, 1, R, [this](const Click& c) { clickVrouw(c.item, c.selectedNum); });
  rule(27, 1, R, [this](const Click& c) { clickSpullen(c.item, c.selectedNum); });
  rule(28, 1, R, [this](const Click& c) { clickSpullen(c.item, c.selectedNum); });
  rule(29, 1, R, [this](const Click& c) { clickGat(c.item, c.selectedNum); });
  rule(31, 1, R, [this](const Click& c) { clickInsectMan(c.item, c.selectedNum); });
  rule(32, 1, R, [this](const Click& c) { clickKlei(c.item, c.selectedNum); });
  rule(33, 1, R, [this](const Click& c) { clickBerk(c.item, c.selectedNum); });
  rule(34, 1, R, [this](const Click& c) { clickBesjes(c.item); });
  rule(36, 1, R, [this](const Click& c) { clickBoom(c.item, c.selectedNum); });
  rule(37, 1, R, [this](const Click& c) { clickStolp(c.item, c.selectedNum); });
  rule(37, 2, R, [this](const Click& c) { clickStolp(c.item, c.selectedNum); });
  rule(39, 1, On::Both, [this](const Click& c) { clickSchuif(c.item, c.up); });
  rule(40, 1, R, [this](const Click& c) { clickKapper(c.item, c.selectedNum); });
  rule(42, 1, R, [this](const Click& c) { clickVaasTafel(c.item, c.selectedNum); });
  rule(43, 1, R, [this](const Click& c) { clickSlakHout(c.item, c.selectedNum); });
  rule(45, 9, R, [this](const Click& c) { objectClass->clickMemory(c.item, c.selectedNum, c.up); });
  rule(45, 1, R, [this](const Click& c) { clickGraf(c.item, c.selectedNum); });
  rule(46, 1, R, [this](const Click& c) { clickGraf(c.item, c.selectedNum); });
  rule(47, 1, R, [this](const Click& c) { clickPlaquette(c.item); });
}

// ---------------------------------------------------------------------------
// Scene set-ups: each runs when its scene is entered and its item exists; the
// lines are independent of each other.

void level_3::setUpScene(int pos, rt::Value) {
  rt::Clip* i1 = item(1);
  if (pos == 1 && i1) objectClass->makeIntro(i1);
  if (pos == 18 && i1) objectClass->makeFresco(i1);
  if (pos == 16 && i1) objectClass->makePut(i1);
  if ((pos == 2 || pos == 11 || pos == 13 || pos == 25) && item(49)) objectClass->makeAchtergrond(item(49));
  if ((pos == 2 || pos == 10 || pos == 31) && i1) makeInsectMan(i1);
  if (pos == 10 && item(5)) makeGraf(item(5));
  if ((pos == 45 || pos == 46) && i1) makeGraf(i1);
  if (pos == 42 && i1) makeVaasTafel(i1);
  if (pos == 4 && item(24)) makeVleesPlant(item(24));
  if (pos == 24 && i1) makeVleesPlant(i1);
  if (pos == 39 && i1) makeSchuif(i1);
  if (pos == 2 && item(4)) makeSpullen(item(4));
  if (pos == 2 && item(5)) makeSpullen(item(5));
  if ((pos == 27 || pos == 28) && i1) makeSpullen(i1);
  if (pos == 25 && i1) makeVrouw(i1);
  if ((pos == 9 || pos == 40) && i1) makeKapper(i1);
  if ((pos == 10 || pos == 40) && i1) objectClass->makeOgen(i1);
  if (pos == 47 && i1) makePlaquette(i1);
  if (pos == 13 && item(4)) makeSlakHout(item(4));
  if (pos == 43 && i1) makeSlakHout(i1);
  if (pos == 33 && i1) makeBerk(i1);
  if (rt::Clip* season = item(43)) {
    objectClass->makeSeizoen(season);
    // On the main panorama the gate stands open.
    if (pos == 2)
      if (rt::Clip* poort = kid(season, "poort")) poort->gotoAndStop(3);
  }
}

void level_3::updateScene() {
  const int pos = thisWorld->currentPos;
  if (pos == 18 && item(1)) objectClass->updateFresco(item(1));
  if (pos == 45 && item(9) && item(9)->currentFrame() >= 2) objectClass->updateMemory(item(9));
}

// ---------------------------------------------------------------------------
// The tree of scene 36: four axe blows fell it, and the way over it to scene
// 8 opens from the hillside (scene 4). The axe is not used up.

void level_3::clickBoom(rt::Clip* it, int selectedNum) {
  const int frame = it->currentFrame();
  if (frame >= 5) {
    moveTo(4);
    return;
  }
  if (selectedNum != kAxe) return;
  if (frame <= 3) {
    setFrame(it, frame + 1);
    sound("chop", 0.5);
    return;
  }
  setFrame(it, 5);
  if (rt::Clip* stam = kid(it, "stam")) {
    const double fallen = stam->rotation();
    stam->setRotation(0);
    to(stam, 1.5, {{rt::Prop::Rotation, fallen}}, opts(rt::Ease::BounceOut));
  }
  thisWorld->setOtherFrame(35, 3, 4);
  thisWorld->setOtherFrame(5, 2, 4);
  sound("crack_wood", 0.5);
}

}  // namespace amb
