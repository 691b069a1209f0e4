/*
 * Ties each scene of chapter 8 to the code that runs it. The constructor fills in the item names
 * and builds the click chain, whose entries pair a scene and an item number with a handler or a
 * target scene. setUpScene then prepares the clips of the scene being entered from stored state,
 * and updateScene does the work that can't wait for a click. Most handlers are members defined in
 * the chapter's other files or shared ones reached through objectClass.
 */
#include "chapters/level_8/level_8.h"

#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {

// The inventory names of chapter 8 by item number; every other entry is "???".
const std::vector<std::pair<int, const char*>> kChapterNames = {
    {3, "firefly"}, {4, "key"}, {7, "goat eyes"}, {8, "mist horn"}, {13, "axe"}, {22, "shovel"}, {45, "black cube"},
};

bool in(int pos, std::initializer_list<int> scenes) {
  for (int s : scenes)
    if (s == pos) return true;
  return false;
}

}  // namespace

level_8::level_8(int level, Main& stage, Manager& world) : ChapterBase(level, stage, world) {
  // The item number is used directly as the index, so itemNameArray must reach at least entry 45,
  // the black cube.
  for (const auto& [num, nm] : kChapterNames) itemNameArray[static_cast<std::size_t>(num)] = nm;
  buildChain();
}

// Stores a factory, not an object: a level_8 is built only when the registered lambda is called.
void level_8::install() {
  ChapterRegistry::add("level_8", [](int n, Main& m, Manager& w) -> ChapterPtr { return rt::make<level_8>(n, m, w); });
}

// ---------------------------------------------------------------------------
// The click chain. Only scene 13's item 26 has two entries: the boat is tested
// before the house, so a pointer on both leads to the boat.

void level_8::buildChain() {
  const auto R = On::Release;
  const auto B = On::Both;
  // Scene 1: the island map.
  rule(1, 2, R, [this](const Click&) { clickEiland(); });
  rule(1, 1, R, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
  // The shared scenes of the chapter's ending.
  rule(18, 1, B, [this](const Click& c) { objectClass->clickFresco(c.item, c.selectedNum, c.up); });
  rule(17, 1, R, [this](const Click& c) { objectClass->clickHouder(c.item, c.selectedNum, c.up); });
  rule(16, 1, R, [this](const Click& c) { objectClass->clickPut(c.item, c.selectedNum, c.up); });
  // Ways.
  way(2, 29, 29);
  // A way reads scene, item, target: here item 14 of scene 2 leads to scene 35.
  way(2, 14, 35);
  way(3, 26, 11);
  way(3, 23, 9);
  way(4, 1, 5);
  way(4, 2, 7);
  way(5, 1, 3);
  way(6, 1, 4);
  way(7, 1, 14);
  way(9, 1, 37);
  way(9, 30, 30);
  way(9, 23, 23);
  way(13, 1, 16);
  way(13, 3, 25);
  // Both entries hang on item 26, so the child under the pointer picks the target: "boot" gives
  // 27, "huis" gives 16, and a click on neither takes neither way.
  way(13, 26, 27, R, [this](const Click& c) { return clickedOn(kid(c.item, "boot")); });
  way(13, 26, 16, R, [this](const Click& c) { return clickedOn(kid(c.item, "huis")); });
  way(14, 7, 20);
  // Handlers.
  rule(11, 3, R, [this](const Click& c) { clickGhost(c.item); });
  // Bound to press and release alike, but the handler isn't told which of the two called it.
  rule(23, 1, B, [this](const Click& c) { clickSolitaire(c.item); });
  rule(29, 1, R, [this](const Click& c) { clickBand(c.item); });
  rule(25, 1, R, [this](const Click& c) { clickBosje(c.item); });
  rule(27, 1, R, [this](const Click& c) { clickBoot(c.item, c.selectedNum); });
  rule(28, 1, R, [this](const Click& c) { clickBootGroot(c.item); });
  rule(27, 9, R, [this](const Click& c) { objectClass->clickMemory(c.item, c.selectedNum, c.up); });
  rule(30, 1, R, [this](const Click& c) { clickZus(c.item, c.selectedNum); });
  rule(31, 1, R, [this](const Click& c) { clickOog(c.item); });
  rule(3, 21, B, [this](const Click& c) { clickVuurvliegjes(c.item, c.up); });
  rule(9, 22, R, [this](const Click& c) { clickSchep(c.item); });
  rule(5, 9, R, [this](const Click& c) { clickGat(c.item, c.selectedNum); });
  rule(5, 5, R, [this](const Click& c) { clickGeit(c.item); });
  for (int p : {14, 21}) rule(p, 1, R, [this](const Click& c) { clickBrindel(c.item, c.selectedNum); });
  rule(4, 4, R, [this](const Click& c) { clickKrekels(c.item); });
  rule(20, 1, R, [this](const Click& c) { clickKistje(c.item, c.selectedNum); });
  // These scenes are the stops of kCrowRoute. A new stop must be added there, here and in
  // setUpScene's list, or the crow can't be clicked or hidden in it.
  for (int p : {3, 4, 5, 7}) rule(p, 7, R, [this](const Click& c) { clickKraai(c.item); });
  for (int p : {3, 4, 5, 7, 13}) rule(p, 25, R, [this](const Click& c) { clickPreta(c.item); });
  for (int p : {3, 5, 7, 13, 14}) rule(p, 28, R, [this](const Click& c) { clickVlinder(c.item); });
  rule(35, 1, B, [this](const Click& c) { clickBijlKist(c.item, c.up); });
  rule(2, 43, R, [this](const Click& c) { clickPoort(c.item, c.selectedNum); });
  rule(38, 1, R, [this](const Click& c) { clickPoort(c.item, c.selectedNum); });
  rule(9, 9, R, [this](const Click&) { clickOwls(); });
}

// ---------------------------------------------------------------------------
// Scene set-ups, in the order the scenes need them: at scene 2 the gate takes
// its frame before the season clip that carries it changes frame.

void level_8::setUpScene(int pos, rt::Value) {
  // Item 1 is a different thing in each scene, so the set-ups using it test the scene as well as
  // the pointer.
  rt::Clip* i1 = item(1);
  if (pos == 1 && i1) objectClass->makeIntro(i1);
  if (pos == 23 && i1) makeSolitaire(i1);
  if (pos == 18 && i1) objectClass->makeFresco(i1);
  if (pos == 16 && i1) objectClass->makePut(i1);
  if (in(pos, {3, 4, 5, 14}) && item(40)) makeMist(keep(item(40)));
  if (pos == 31 && i1) makeOog(i1);
  if (pos == 32 && i1) makeOog2(i1);
  if (pos == 3 && item(21)) makeVuurvliegjes(item(21));
  if (pos == 2 && item(43)) makePoort(item(43));
  if (pos == 38 && i1) makePoort(i1);
  // No scene is tested: wherever there is an item 43 it gets its season, in scene 2 after
  // makePoort has used the same clip.
  if (item(43)) objectClass->makeSeizoen(item(43));
  if (in(pos, {2, 13, 29}) && item(49)) objectClass->makeAchtergrond(item(49));
  if (in(pos, {14, 21}) && i1) makeBrindel(i1);
  if (pos == 27 && i1) makeBoot(i1);
  // Runs in every crow scene, not just where the crow is. On a first visit to scene 3, makeKraai
  // stores 1 in slot 7, finds slot 3 isn't 1 and takes the crow off.
  if (in(pos, {3, 4, 5, 7}) && item(7)) makeKraai(item(7));
  if (in(pos, {3, 4, 5, 7, 13}) && item(25)) makePreta(item(25));
  // Scene 13 is no stop of kButterflyRoute, so the route never marks it and makeVlinder takes the
  // butterfly off there.
  if (in(pos, {3, 5, 7, 13, 14}) && item(28)) makeVlinder(item(28));
  if (pos == 16 && item(30)) item(30)->gotoAndStop(2);
  if (pos == 35 && i1) makeBijlKist(i1);
}

void level_8::updateScene() {
  const int pos = thisWorld->currentPos;
  if (pos == 27 && item(9) && item(9)->currentFrame() >= 2) objectClass->updateMemory(item(9));
  if (pos == 23 && item(1)) updateSolitaire(item(1));
  if (pos == 27 && item(1)) updateBoot(item(1));
  if (pos == 3 && item(21)) {
    // The swarm's press hook: the first frame of every press runs the swarm's
    // release step once, so a drag that has just begun checks the places too.
    rt::Clip* swarm = item(21);
    // Only the variable's presence counts, not its value. With the button down for frames 10 to
    // 12, frame 10 sets it and makes the call, and frames 11 and 12 find it set and do nothing.
    if (thisWorld->mouseDown && !swarm->hasVar("vliegKlik")) {
      swarm->setVar("vliegKlik", 1);
      clickVuurvliegjes(swarm, true);
    } else if (!thisWorld->mouseDown) {
      // Clearing it while the button is up readies the hook for the next press; otherwise only the
      // first press would count.
      swarm->clearVar("vliegKlik");
    }
  }
}

}  // namespace amb
