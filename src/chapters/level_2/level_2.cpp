/*
 * Wires the chapter's scenes together. Construction fills in the item names and builds the click
 * chain, whose entries either hand a click to a puzzle's handler or move the player to another
 * scene. The set-ups then bring a scene's clips into line with the saved state, and the frame step
 * drives the fresco and the opened memory. The pot's light and smoke need no frame step: their
 * tweens start themselves again from their own completion callbacks. Position and item numbers
 * here must agree with those the handlers use when they record a frame for another view.
 */
#include "chapters/level_2/level_2.h"

#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

namespace {

// The inventory names of chapter 2 by item number; every other entry is "???".
const std::vector<std::pair<int, const char*>> kChapterNames = {
    {1, "frog"},         {2, "frog"},   {3, "frog"},        {4, "frog"},         {5, "frog"},
    {7, "bucket"},       {13, "key"},   {14, "frog flute"}, {15, "bottle"},      {16, "frog poison"},
    {20, "medaillon"},   {21, "long needle"}, {22, "belt"}, {26, "bowl"},        {27, "frog soup"},
    {31, "wood"},        {32, "candle"}, {45, "black cube"},
};

}  // namespace

level_2::level_2(int level, Main& stage, Manager& world) : ChapterBase(level, stage, world) {
  // The item number is the index itself, so a new entry needs a number that itemNameArray has room
  // for.
  for (const auto& [num, nm] : kChapterNames) itemNameArray[static_cast<std::size_t>(num)] = nm;
  buildChain();
}

// Until this has run, the registry has no factory for the chapter. Each call of the factory makes
// a new object.
void level_2::install() {
  ChapterRegistry::add("level_2", [](int n, Main& m, Manager& w) -> ChapterPtr { return rt::make<level_2>(n, m, w); });
}

// ---------------------------------------------------------------------------
// The click chain, in its order: the first entry that matches runs.

void level_2::buildChain() {
  const auto R = On::Release;
  // Handlers with delayed steps take a counted pointer instead of the bare one, so the clip
  // outlives the wait: croakStep, for one, passes it on from note to note.
  auto self = [](const Click& c) { return keep(c.item); };
  rule(1, 2, R, [this](const Click&) { clickEiland(); });
  rule(1, 1, R, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
  // The gate clip leads to the east path wherever it is released.
  way(2, 25, 6);
  // Only the gate inside item 43 leads on; a release elsewhere on that item does not take this
  // way.
  way(3, 43, 11, R, [this](const Click& c) { return clickedOn(kid(c.item, "poort")); });
  way(11, 1, 13);
  // On::Both brings the press as well as the release, and c.up tells the handler which of the two
  // it got.
  rule(18, 1, On::Both, [this](const Click& c) { objectClass->clickFresco(c.item, c.selectedNum, c.up); });
  rule(17, 1, R, [this](const Click& c) { objectClass->clickHouder(c.item, c.selectedNum, c.up); });
  way(13, 1, 16);
  rule(16, 1, R, [this](const Click& c) { objectClass->clickPut(c.item, c.selectedNum, c.up); });
  way(6, 1, 4);
  way(4, 1, 5);
  way(5, 1, 3);
  way(5, 7, 4);
  way(3, 9, 9);
  way(4, 7, 6);
  rule(21, 1, R, [this, self](const Click& c) { clickKikkerJump(self(c)); });
  way(2, 5, 21);
  way(1, 20, 20);
  way(4, 20, 20);
  way(1, 25, 25);
  rule(27, 1, R, [this, self](const Click& c) { clickMondMan(self(c), c.selectedNum); });
  rule(2, 1, R, [this](const Click& c) { clickMan(c.item); });
  way(1, 38, 38);
  rule(28, 1, R, [this, self](const Click& c) { clickVrouw(self(c), c.selectedNum); });
  way(5, 28, 28);
  way(4, 2, 29);
  rule(29, 1, R, [this, self](const Click& c) { clickSlikker(self(c), c.selectedNum); });
  rule(24, 1, R, [this, self](const Click& c) { clickVergelijker(self(c)); });
  way(5, 5, 24);
  rule(14, 1, R, [this](const Click& c) { clickKastje(c.item); });
  way(16, 14, 14);
  way(9, 46, 46);
  rule(46, 1, R, [this](const Click& c) { clickTafeltje(c.item); });
  rule(25, 1, R, [this](const Click& c) { clickKeyCup(c.item); });
  rule(22, 1, On::Both, [this](const Click& c) { clickSchijf(c.item, c.up); });
  rule(13, 4, R, [this](const Click& c) { clickHout(c.item); });
  // The small pot only leads to the close-up. clickPot copies its frame back to item 2 of scene 9,
  // so changing these numbers means changing kFarPotPos and kFarPotItem too.
  way(9, 2, 42);
  rule(42, 1, R, [this](const Click& c) { clickPot(c.item, c.selectedNum); });
  way(16, 6, 43);
  rule(43, 1, R, [this](const Click& c) { clickRiem(c.item); });
  way(1, 9, 9);
  rule(9, 5, R, [this](const Click& c) { clickEindkist(c.item, c.selectedNum); });
  rule(9, 9, R, [this](const Click& c) { objectClass->clickMemory(c.item, c.selectedNum, c.up); });
  rule(31, 1, R, [this](const Click& c) { clickOog(c.item); });
}

// ---------------------------------------------------------------------------
// Scene set-ups: each runs at its position when its item is in the scene.

void level_2::setUpScene(int pos, rt::Value) {
  // Item 1 is a different clip from scene to scene, so a test on i1 needs its position beside it.
  rt::Clip* i1 = item(1);
  if (pos == 1 && i1) objectClass->makeIntro(i1);
  if (pos == 18 && i1) objectClass->makeFresco(i1);
  if (pos == 16 && i1) objectClass->makePut(i1);
  // Here the item alone decides: any scene with an item 43 gets this set-up.
  if (item(43)) objectClass->makeSeizoen(item(43));
  for (int p : ObjectsClass::backgroundPositions(levelNum))
    if (pos == p && item(49)) objectClass->makeAchtergrond(item(49));
  if (pos == 21 && i1) makeKikkerJump(itemArray[1]);
  if (pos == 24 && i1) makeVergelijker(i1);
  if (pos == 42 && i1) makePot(i1);
  if (pos == 9 && item(2)) makePot(item(2));
  if ((pos == 27 || pos == 2) && i1) makeMondMan(i1);
  // The table's recorded frame tells only of the bowl. The candle's absence lives in a state slot,
  // so both views must read it here.
  if (pos == 9 && item(46)) makeTafeltje(item(46));
  if (pos == 46 && i1) makeTafeltje(i1);
  // The swallower's own set-up has nothing to do.
  if (pos == 22 && i1) makeSchijf(i1);
  if ((pos == 28 || pos == 29) && i1) objectClass->makeOgen(i1);
  if (pos == 28 && i1) makeVrouw(i1);
  // The far frog takes its frame from the same slot as the near one, so both views show the same
  // progress.
  if (pos == 5 && item(28)) makeVrouw(item(28));
  if (pos == 2 && item(25))
    if (rt::Clip* poort = kid(item(25), "poort")) poort->gotoAndStop(3);
}

void level_2::updateScene() {
  const int pos = thisWorld->currentPos;
  if (pos == 18 && item(1)) objectClass->updateFresco(item(1));
  // At frame 1 the memory is left alone.
  if (pos == 9 && item(9) && item(9)->currentFrame() >= 2) objectClass->updateMemory(item(9));
}

// Achievement 5 comes with whichever frog is found first.
void level_2::getFirstFrog() {
  // The slot outlasts the visit, so a later frog, even in another scene, returns here without a
  // second achievement.
  if (info(kFirstFrogRow, kFirstFrogSlot) > 0) return;
  setInfo(kFirstFrogRow, kFirstFrogSlot, 1);
  thisWorld->openAchievement(5, 340, 190);
}

// ---------------------------------------------------------------------------
// The pot's light beam: six flickering rays and a breathing light.

void level_2::makeBeam(rt::Clip* beam) {
  if (!beam) return;
  for (int i = 1; i <= 6; ++i)
    if (rt::Clip* part = kid(beam, "b" + std::to_string(i))) beamPart(keep(part));
  rt::Clip* light = kid(beam, "light");
  if (!light) return;
  light->alpha = 0.4;
  rt::Clip* light2 = kid(beam, "light2");
  beamLight(keep(light),
            light2 ? keep(light2) : nullptr);
}

void level_2::beamPart(const rt::ClipPtr& part) {
  rt::Clip* binnen = kid(part.get(), "binnen");
  if (!binnen) return;
  // Zero scale hides the jump to a new angle and full alpha when a ray starts over.
  binnen->scaleX = binnen->scaleY = 0;
  binnen->alpha = 1;
  // Gives an angle from -70 up to, but not including, 70 degrees.
  part->setRotation(rt::random() * 140 - 70);
  const double t = 0.5 + rt::random();
  // Out and back takes two thirds of t: with t = 0.9 the width is zero again after 0.6 s. The ray
  // is therefore already invisible when the callback below restarts it. A negative target mirrors
  // it.
  to(binnen, t / 3, {{rt::Prop::ScaleX, rt::random() * 2 - 1}}, opts(rt::Ease::QuadOut, 2));
  to(binnen, t, {{rt::Prop::Y, -rt::random() * 30}, {rt::Prop::ScaleY, 1 + rt::random()}, {rt::Prop::Alpha, 0.5}},
     opts(rt::Ease::QuadOut, 1, [this, part] { beamPart(part); }));
}

void level_2::beamLight(const rt::ClipPtr& light, const rt::ClipPtr& light2) {
  const double t = 0.5 + rt::random();
  // Only this tween carries the callback. It restarts both lights, which share t and so stay in
  // step; a second callback on light2 would double the loops at each round.
  to(light.get(), t, {{rt::Prop::ScaleX, 0.2 + rt::random() * 0.5}, {rt::Prop::Alpha, rt::random() * 0.3}},
     opts(rt::Ease::QuadOut, 2, [this, light, light2] { beamLight(light, light2); }));
  if (light2)
    to(light2.get(), t, {{rt::Prop::ScaleX, 0.2 + rt::random() * 0.5}, {rt::Prop::Alpha, 0.2 + rt::random() * 0.3}},
       opts(rt::Ease::QuadOut, 2));
}

// Smoke over the pot: every part runs its own endless plume.
void level_2::makeSmoke(rt::Clip* smoke) {
  for (int i = 1; i <= 5; ++i)
    if (rt::Clip* part = kid(smoke, "deel" + std::to_string(i)))
      plume(keep(part), true);
}

void level_2::plume(const rt::ClipPtr& part, bool first) {
  part->scaleX = part->scaleY = 0;
  part->alpha = 0.4 + rt::random() * 0.5;
  part->y = 0;
  const double t = 3 + rt::random() * 4;
  // Only the first round is staggered, by up to 3 s, so the plumes don't rise together. Both
  // tweens need the same delay, or the width would run ahead of the rise; until then the part
  // waits at zero scale.
  const double delay = first ? rt::random() * 3 : 0;
  to(part.get(), t / 3, {{rt::Prop::ScaleX, rt::random() * 2 - 1}}, opts(rt::Ease::QuadOut, 2, {}, delay));
  to(part.get(), t, {{rt::Prop::Y, -rt::random() * 30}, {rt::Prop::ScaleY, 2}, {rt::Prop::Alpha, 0}},
     opts(rt::Ease::QuadOut, 1, [this, part] { plume(part, false); }, delay));
}

}  // namespace amb
