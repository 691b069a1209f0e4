/*
 * Ties the chapter's scenes to the methods that run them. The constructor fills in the item names
 * and builds the click chain, which sends a click to a handler or straight to another scene. On
 * entering a scene, setUpScene calls the make methods that bring its clips in line with the saved
 * state; after that, updateScene does the per-frame work of the few scenes that need it. Handlers
 * and set-ups meet through the saved rows and frames, so a change to what one writes must be
 * matched in what the other reads.
 */
#include "chapters/level_1/level_1.h"

#include <algorithm>

#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {

// The inventory names of chapter 1 by item number; every other entry is "???".
const std::vector<std::pair<int, const char*>> kChapterNames = {
    {1, "medallion"}, {4, "shrimp"},  {5, "jug"},   {6, "jug with blood"}, {11, "stick"},
    {12, "line"},     {13, "hook"},   {14, "worm"}, {15, "shrimp"},        {28, "knife and fork"},
    {31, "leech"},    {32, "leech"},  {33, "leech"}, {34, "leech"},        {39, "key"},
    {40, "key"},      {45, "black cube"}, {71, "machete"},
};

}  // namespace

// The base is built before this body runs, and it must have made itemNameArray long enough for
// index 71, the highest number in the table, since the names are written by plain index.
level_1::level_1(int level, Main& stage, Manager& world) : ChapterBase(level, stage, world) {
  for (const auto& [num, nm] : kChapterNames) itemNameArray[static_cast<std::size_t>(num)] = nm;
  buildChain();
}

// Stores a factory under the chapter's name; it has to run before the chapter is asked for by that
// name.
void level_1::install() {
  ChapterRegistry::add("level_1", [](int n, Main& m, Manager& w) -> ChapterPtr { return rt::make<level_1>(n, m, w); });
}

// ---------------------------------------------------------------------------
// The click chain. No two entries match the same call; they are listed by scene.

void level_1::buildChain() {
  // Most entries act on release. Handlers that also need the press, such as those that start a
  // drag, are listed with On::Both and are told by c.up which of the two they got.
  const auto R = On::Release;
  // Scene 1: the island map.
  rule(1, 2, R, [this](const Click&) { clickEiland(); });
  rule(1, 1, R, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
  // The numbers are scene, clicked item and target scene: the next row sends item 25 of scene 1 to
  // scene 13.
  way(1, 27, 27);
  way(1, 25, 13);
  // Scene 2: the main panorama.
  way(2, 1, 19);
  way(2, 12, 35);
  way(2, 21, 21);
  way(2, 22, 22);
  rule(2, 25, R, [this](const Click& c) { clickPoort(c.item); });
  // Scene 3: the gate clip leads to 11 when open, to 25 while the locked gate is shut.
  way(3, 43, 11, R, [this](const Click& c) {
    rt::Clip* poort = kid(c.item, "poort");
    return clickedOn(poort) && poort->currentFrame() <= 1;
  });
  way(3, 43, 25, R, [this](const Click& c) {
    rt::Clip* poort = kid(c.item, "poort");
    return clickedOn(poort) && poort->currentFrame() >= 2;
  });
  way(3, 9, 9);
  way(3, 2, 15);
  way(3, 1, 39);
  way(4, 1, 5);
  way(4, 2, 36);
  way(4, 3, 48);
  way(5, 1, 3);
  way(5, 7, 4);
  way(5, 31, 31);
  way(6, 1, 4);
  // Scene 9: the family room.
  rule(9, 1, R, [this](const Click&) { clickTafel(); });
  way(9, 2, 30);
  way(9, 3, 38);
  way(9, 7, 33);
  way(9, 45, 45);
  // Item 47 leads on only while it is in its first frame; once its frame has moved on, this way is
  // closed.
  way(9, 47, 47, R, [](const Click& c) { return c.frame() <= 1; });
  way(11, 1, 13);
  way(13, 1, 16);
  way(13, 27, 27);
  // The shared scenes of the chapter's ending.
  rule(15, 1, R, [this](const Click& c) { clickWell(c.item); });
  rule(16, 1, R, [this](const Click& c) { objectClass->clickPut(c.item, c.selectedNum, c.up); });
  rule(17, 1, R, [this](const Click& c) { objectClass->clickHouder(c.item, c.selectedNum, c.up); });
  rule(18, 1, On::Both, [this](const Click& c) { objectClass->clickFresco(c.item, c.selectedNum, c.up); });
  // Close-ups.
  rule(19, 1, R, [this](const Click& c) { clickVisser(c.item, c.selectedNum); });
  rule(21, 1, R, [this](const Click& c) { clickPompoen(c.item, c.selectedNum); });
  rule(22, 1, R, [this](const Click& c) { clickBamboe(c.item, c.selectedNum); });
  rule(25, 1, R, [this](const Click& c) { clickSlot(c.item, c.selectedNum); });
  rule(25, 2, R, [this](const Click& c) { clickPreta(c.item); });
  rule(27, 2, R, [this](const Click& c) { clickKistWater(c.item); });
  rule(27, 9, R, [this](const Click& c) { objectClass->clickMemory(c.item, c.selectedNum, c.up); });
  rule(28, 1, R, [this](const Click& c) { clickLuikOgen(c.item, c.selectedNum); });
  rule(28, 2, R, [this](const Click& c) {
    clickLuikHand(c.item, c.selectedNum);
  });
  rule(29, 1, R, [this](const Click& c) { clickKist(c.item); });
  rule(30, 1, R, [this](const Click& c) {
    clickVaderHoofd(c.item, c.selectedNum);
  });
  rule(31, 1, R, [this](const Click& c) {
    clickWaterpomp(c.item, c.selectedNum);
  });
  rule(32, 1, R, [this](const Click& c) { clickBord(c.item); });
  rule(33, 1, R, [this](const Click& c) { clickSchilderij(c.item); });
  rule(34, 1, R, [this](const Click& c) { clickBrief(c.item); });
  rule(35, 1, R, [this](const Click& c) { clickBoot(c.item); });
  rule(36, 1, R, [this](const Click& c) { clickZuiger(c.item); });
  rule(37, 1, On::Both, [this](const Click& c) { clickKistje(c.item, c.up); });
  rule(38, 1, R, [this](const Click&) { clickPortret(); });
  // The press starts the drag of the wings, while the release puts in a leech or takes the key, so
  // the totem needs both.
  rule(39, 1, On::Both, [this](const Click& c) {
    clickOwlTotem(c.item, c.selectedNum, c.up);
  });
  rule(45, 1, On::Both, [this](const Click& c) { clickKastje(c.item, c.up); });
  rule(48, 1, R, [this](const Click& c) { clickGeit(c.item, c.selectedNum); });
}

// ---------------------------------------------------------------------------
// Scene set-ups: each runs when its scene is entered and its item exists.

void level_1::setUpScene(int pos, rt::Value) {
  // The rows below are separate tests, not a chain, and several can run for one scene: scene 2
  // gets its background, hint, fisherman and gate in turn. A row is skipped when the item it needs
  // is absent.
  rt::Clip* i1 = item(1);
  if (pos == 1 && i1) objectClass->makeIntro(i1);
  if ((pos == 2 || pos == 13) && item(49)) objectClass->makeAchtergrond(item(49));
  if (pos == 2 || pos == 21 || pos == 22 || pos == 35 || pos == 37) makeTutorial();
  if ((pos == 2 || pos == 19) && i1) makeVisser(i1);
  if (pos == 2 && item(25)) makePoort(item(25));
  if (pos == 3 && item(43)) {
    // The gate clip shows the shut gate (leading to 25) until the locked gate has been opened.
    if (info(kLockedGateRow, 0) <= 0)
      if (rt::Clip* poort = kid(item(43), "poort")) poort->gotoAndStop(2);
  }
  // The totem is seen in both scenes, so both set the blood from the same saved count.
  if ((pos == 3 || pos == 39) && i1) makeOwlTotem(i1);
  if (pos == 9 && i1) makeTafel(i1);
  if (pos == 13 && item(27))
    if (rt::Clip* smoke = kid(item(27), "smoke")) makeSmoke(smoke);
  if (pos == 15 && i1) makeBovenPut(i1);
  if (pos == 16 && i1) objectClass->makePut(i1);
  if (pos == 18 && i1) objectClass->makeFresco(i1);
  if (pos == 27 && item(2)) makeKistWater(item(2));
  if ((pos == 28 || pos == 30 || pos == 36) && i1) objectClass->makeOgen(i1);
  if (pos == 29 && i1) makeKist(i1);
  if (pos == 35 && i1) makeBoot(i1);
  if (pos == 36 && i1) makeZuiger(i1);
  if (pos == 47 && i1) objectClass->makeSlot(i1, 5, {3, 4, 3, 2});
  // On the panoramas item 33 disappears for good once the saved state of item 2 in scene 32 has
  // reached 2.
  if (pos >= 1 && pos <= Manager::kPanoramas && item(33)) item(33)->visible = !(state(32, 2) >= 2);
}

void level_1::updateScene() {
  const int pos = thisWorld->currentPos;
  // The hatch depends on the wings alone, so there is work only during a drag. The owning pointer
  // is passed instead of item(1) because the filling animation's callback must hold on to the
  // clip.
  if (pos == 39 && item(1) && thisWorld->dragThing) updateOwlTotem(itemArray[1]);
  if (pos == 18 && item(1)) objectClass->updateFresco(item(1));
  if (pos == 27 && item(9) && item(9)->currentFrame() >= 2) objectClass->updateMemory(item(9));
}

// Smoke over the way to the lake: every part runs its own endless plume.
void level_1::makeSmoke(rt::Clip* smoke) {
  for (int i = 1; i <= 5; ++i)
    if (rt::Clip* part = kid(smoke, "deel" + std::to_string(i))) plume(part, true);
}

// Resets the part to nothing and lets it rise by up to 30 while it fades, over 3 to 7 seconds; the
// callback then starts the next plume. The width goes to a random scale between -1 and 1, and a
// negative one mirrors the part.
void level_1::plume(rt::Clip* part, bool first) {
  part->scaleX = part->scaleY = 0;
  part->alpha = 0.4 + rt::random() * 0.5;
  part->y = 0;
  const double t = 3 + rt::random() * 4;
  to(part, t / 3, {{rt::Prop::ScaleX, rt::random() * 2 - 1}}, opts(rt::Ease::QuadOut, 2));
  auto keep = SceneOwner::keep(part);
  // The first plume waits up to 3 seconds, which keeps the five parts from rising in step. Later
  // ones pass false and start at once, since their different lengths already spread them out.
  to(part, t, {{rt::Prop::Y, -rt::random() * 30}, {rt::Prop::ScaleY, 2}, {rt::Prop::Alpha, 0}},
     opts(rt::Ease::QuadOut, 1, [this, keep] { plume(keep.get(), false); }, first ? rt::random() * 3 : 0));
}

// ---------------------------------------------------------------------------
// Tutorial hints: the first matching row runs; each hint shows once per play.

void level_1::makeTutorial() {
  const int pos = thisWorld->currentPos;
  auto hint = [this](int n, const char* text) {
    // Marked as shown before the text appears, so a repeated call picks a later hint.
    setInfo(kTutorialRow, n, 1);
    talk(text, "tutorial_" + std::to_string(n), 2);
  };
  // The order decides what is shown: the first visit to scene 2 gives hint 1, and a second visit
  // finds that slot set and falls through to hint 5.
  if (pos == 2 && info(kTutorialRow, 1) <= 0) {
    hint(1, "Drag or use arrows to move right or left");
  } else if (pos == 37 && info(kTutorialRow, 2) <= 0) {
    hint(2, "Drag");
  } else if (pos == 21 && info(kTutorialRow, 3) <= 0) {
    // Claims the entry even without the machete, but shows nothing then.
    if (holds(71)) hint(3, "Use items from your inventory");
  } else if (pos == 34 && info(kTutorialRow, 4) <= 0 && thisStage->languageNum >= 1) {
    // With languageNum below 1 the test fails and the hint stays unmarked, so the call goes on to
    // hint 5 instead.
    hint(4, "Click on the text to translate");
  } else if (pos >= 2 && info(kTutorialRow, 5) <= 0) {
    // The general case, for any scene from 2 on whose own hint is done or doesn't exist; it stands
    // last so that the particular hints come first.
    hint(5, "Click on down arrow to move back");
  }
}

}  // namespace amb
