/*
 * Ties chapter 4's scenes to their behaviour: which click runs which handler, what is prepared
 * when a scene is entered, and what is refreshed while it runs. The constructor fills in the item
 * names and builds the click chain; the handlers then pick their step from the clip's current
 * frame and the state tables. Results meant for another scene go through record. The fly and smoke
 * animations restart themselves from a tween's end callback, and stop once live() is false.
 */
#include "chapters/level_4/level_4.h"

#include <cmath>

#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {

// The inventory names of chapter 4 by item number; every other entry is "???".
const std::vector<std::pair<int, const char*>> kChapterNames = {
    {7, "carrot"},        {10, "wood"},      {11, "candle"},     {13, "twig"},    {14, "worm"},
    {15, "shovel"},       {21, "rabbit heart"}, {22, "crab meat"}, {23, "bird heart"}, {35, "black cube"},
    {39, "diamond"},      {40, "diamond"},   {45, "black cube"},
};

}  // namespace

// The base constructor has run by now, so the inherited name array and rule list exist. The array
// must already reach index 45, the highest number in kChapterNames.
level_4::level_4(int level, Main& stage, Manager& world) : ChapterBase(level, stage, world) {
  for (const auto& [num, nm] : kChapterNames) itemNameArray[static_cast<std::size_t>(num)] = nm;
  buildChain();
}

void level_4::install() {
  ChapterRegistry::add("level_4", [](int n, Main& m, Manager& w) -> ChapterPtr { return rt::make<level_4>(n, m, w); });
}

// floor, not a plain cast, keeps negative positions right: x = -125 gives -3.125 + 0.5 = -2.625,
// which floors to -3, where a cast alone would cut it to -2.
int level_4::sliderValue(double x) { return static_cast<int>(std::floor(x / 40 + 0.5)); }
// x = 124 gives column 0 and x = 125 gives column 1. Left of 75 the result is negative.
int level_4::slideColumn(double x) { return static_cast<int>(std::floor((x - 100) / 50 + 0.5)); }

// ---------------------------------------------------------------------------
// The click chain. Apart from the two entries of the wall hatch seen from
// scene 14, which its frame tells apart, no two entries match the same call.

void level_4::buildChain() {
  const auto R = On::Release;
  const auto B = On::Both;
  // The returned test keeps the bare pointer, not a copy of the text, so pass string literals
  // only; they outlive the rules.
  auto on = [this](const char* child) {
    return [this, child](const Click& c) { return clickedOn(kid(c.item, child)); };
  };
  // Navigation.
  rule(1, 2, R, [this](const Click&) { clickEiland(); });
  way(2, 25, 6, R, on("poort"));
  way(2, 13, 36);
  way(3, 43, 11, R, on("poort"));
  way(3, 9, 9);
  way(4, 1, 5);
  way(4, 2, 10);
  way(4, 38, 38);
  way(5, 1, 3);
  way(6, 1, 4);
  way(8, 43, 42);
  way(9, 27, 27);
  way(9, 29, 29);
  way(10, 1, 14);
  way(11, 1, 13);
  way(13, 1, 16);
  way(13, 28, 28);
  way(14, 1, 15);
  // The two frame tests for item 2 exclude each other and cover every frame, so exactly one
  // matches and their order does not matter: frame 1 leads to 33, frame 2 to 19.
  way(14, 2, 19, R, [](const Click& c) { return c.frame() >= 2; });
  way(14, 2, 33, R, [](const Click& c) { return c.frame() <= 1; });
  way(14, 23, 23);
  way(14, 24, 24);
  way(19, 1, 8);
  way(42, 36, 48);

  // The shared objects.
  rule(1, 1, R, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
  rule(18, 1, R, [this](const Click& c) { objectClass->clickFresco(c.item, c.selectedNum, c.up); });
  rule(17, 1, R, [this](const Click& c) { objectClass->clickHouder(c.item, c.selectedNum, c.up); });
  rule(16, 1, R, [this](const Click& c) { objectClass->clickPut(c.item, c.selectedNum, c.up); });
  rule(8, 9, R, [this](const Click& c) { objectClass->clickMemory(c.item, c.selectedNum, c.up); });

  // The chapter's own handlers.
  rule(40, 1, B, [this](const Click& c) { clickKreeft(c.item, c.selectedNum, c.up); });
  rule(8, 1, R, [this](const Click& c) { clickVader(c.item, c.selectedNum, c.up); });
  rule(21, 1, R, [this](const Click& c) { clickVader(c.item, c.selectedNum, c.up); });
  rule(8, 35, R, [this](const Click& c) { clickRaam(c.item, c.selectedNum, c.up); });
  // The lock needs both edges: the press starts a slider's drag, the release stores its value. At
  // scene 8 the same handler gets releases only, so no slider can be picked up there.
  rule(22, 1, B, [this](const Click& c) { clickRaam(c.item, c.selectedNum, c.up); });
  rule(24, 1, B, [this](const Click& c) { clickOwlTotem(c.item, c.selectedNum, c.up); });
  rule(33, 1, R, [this](const Click& c) { clickLuikWand(c.item, c.selectedNum, c.up); });
  rule(27, 1, B, [this](const Click& c) { clickVakjesPuzzle(c.item, c.selectedNum, c.up); });
  rule(23, 1, R, [this](const Click& c) { clickCocon(c.item, c.selectedNum, c.up); });
  rule(5, 31, R, [this](const Click& c) { clickKonijn(c.item, c.selectedNum, c.up); });
  rule(31, 1, R, [this](const Click& c) { clickKonijn(c.item, c.selectedNum, c.up); });
  rule(13, 3, R, [this](const Click& c) { clickHeremiet(c.item, c.selectedNum, c.up); });
  rule(30, 1, R, [this](const Click& c) { clickHeremiet(c.item, c.selectedNum, c.up); });
  rule(36, 1, R, [this](const Click& c) { clickVogel(c.item, c.selectedNum, c.up); });
  rule(29, 1, R, [this](const Click& c) { clickPot(c.item, c.selectedNum, c.up); });
  rule(28, 1, R, [this](const Click& c) { clickLuik(c.item, c.selectedNum, c.up); });
  // The item is its own moving part here, and with no other scene given, lift records nothing
  // elsewhere.
  rule(16, 4, R, [this](const Click& c) {
    lift(c.item, c.item, "woosh3", 1, 0.7, 0, kTwig);
  });
  rule(9, 4, R, [this](const Click& c) { lift(c.item, kid(c.item, "kaars"), "woosh", 0.5, 0.7, 30, kCandle); });
  rule(3, 5, B, [this](const Click& c) { lift(c.item, kid(c.item, "hout"), "woosh", 0.5, 0.7, 30, kWood); });
  // Without the shovel selected the click does nothing. The last two arguments are scene then
  // item, the reverse of record's order: frame 2 is recorded for item 38 of scene 4.
  rule(38, 1, B, [this](const Click& c) {
    if (c.selectedNum == kShovel) lift(c.item, kid(c.item, "wortel"), "woosh", 0.5, 1, 0, kCarrot, 4, 38);
  });
  rule(48, 1, R, [this](const Click& c) { clickBoek(c.item, c.selectedNum, c.up); });
  rule(16, 8, R, [this](const Click& c) { clickRaampje(c.item, c.selectedNum, c.up); });
}

// ---------------------------------------------------------------------------
// Scene set-ups, in their fixed order; each runs when its scene has the item.

void level_4::setUpScene(int pos, rt::Value) {
  rt::Clip* i1 = item(1);
  if (pos == 1 && i1) objectClass->makeIntro(i1);
  if (pos == 18 && i1) objectClass->makeFresco(i1);
  if (pos == 16 && i1) objectClass->makePut(i1);
  if ((pos == 2 || pos == 13 || pos == 11) && item(49)) objectClass->makeAchtergrond(item(49));
  // The flies of the main panorama and two others are never shown.
  if ((pos == 2 || pos == 5 || pos == 3) && item(2)) takeOff(2);
  if (pos == 31 && i1) makeKonijn(i1);
  if (pos == 5 && item(31)) makeKonijn(item(31));
  if (pos == 40 && i1) makeKreeft(i1);
  if (pos == 2 && item(25))
    if (rt::Clip* poort = kid(item(25), "poort")) poort->gotoAndStop(3);
  if (pos == 4 && item(43)) item(43)->gotoAndStop(3);
  // The wall hatch's lock is shown at the wheels drawn for it; nothing turns them.
  if (pos == 33 && item(2)) objectClass->makeSlot(item(2), 10, {1, 1, 1});
  if (pos == 2 && item(13)) makeVogel(item(13));
  if (pos == 36 && i1) makeVogel(i1);
  if (pos == 27 && i1) makeVakjesPuzzle(i1);
  if (pos == 13 && item(3)) makeHeremiet(item(3));
  if (pos == 30 && i1) makeHeremiet(i1);
  if (pos == 28 && i1) makeLuik(i1);
  if (pos == 13 && item(28)) makeLuik(item(28));
  if (pos == 14 && item(24)) makeOwlTotem(item(24));
  if (pos == 24 && i1) makeOwlTotem(i1);
  // makeRaam runs for both views of the window; whichever is entered first writes the start
  // values, and slot 99 keeps the other from overwriting them.
  if (pos == 8 && item(35)) makeRaam(item(35));
  if (pos == 22 && i1) makeRaam(i1);
  if (pos == 21 && i1) makeVader(i1);
  if (pos == 8 && i1) makeVader(i1);
}

void level_4::updateScene() {
  const int pos = thisWorld->currentPos;
  if (pos == 8 && item(9) && item(9)->currentFrame() >= 2) objectClass->updateMemory(item(9));
  if (pos == 24 && item(1) && thisWorld->dragThing) updateOwlTotem(item(1));
  if (pos == 18 && item(1)) objectClass->updateFresco(item(1));
  // Must run even with nothing dragged: after a release the slide still glides to its column for
  // 0.3 s, and coupled boxes get their x from it here.
  if (pos == 27 && item(1)) updateVakjesPuzzle(item(1));
}

void level_4::takeOff(int itemNum) {
  thisWorld->takeOffItem(itemNum);
  itemArray[static_cast<std::size_t>(itemNum)].reset();
}

// ---------------------------------------------------------------------------
// The buzzing fly: wings beat, arms rock and (rising) the fly bobs, in beats
// of 4 s that follow one another until the visit ends.

void level_4::moveFly(const rt::ClipPtr& it, bool omhoog) {
  // Takes the clip that holds the fly, not the fly itself. The callback below comes back here, so
  // this test is what ends the loop after the visit.
  if (!live() || !it) return;
  rt::Clip* fly = kid(it.get(), "fly");
  if (!fly) return;
  using rt::Prop;
  // The rest height is stored once per fly, so later beats measure their bob from it and do not
  // drift; the buzz likewise sounds only on the first beat.
  if (!fly->hasVar("startY")) {
    fly->setVar("startY", fly->y);
    sound("big_fly", 0.5);
  }
  // 20 passes of 0.2 s fill the same 4 s as the arms' 2 passes of 2 s. The even count brings each
  // wing back to its starting angle before the next beat subtracts 40 again.
  for (const char* w : {"vleugel1", "vleugel2"})
    if (rt::Clip* wing = kid(fly, w)) to(wing, 0.2, {{Prop::Rotation, wing->rotation() - 40}}, opts(rt::Ease::QuadOut, 20));
  rt::Clip* arm1 = kid(fly, "arm1");
  if (rt::Clip* arm2 = kid(fly, "arm2")) to(arm2, 2, {{Prop::Rotation, arm2->rotation() - 10}}, opts(rt::Ease::QuadOut, 2));
  // Only arm1's tween carries the callback, so a fly without that child makes a single beat.
  if (arm1)
    to(arm1, 2, {{Prop::Rotation, arm1->rotation() - 10}},
       opts(rt::Ease::QuadOut, 2, [this, it, omhoog] { moveFly(it, omhoog); }));
  // A random value of 0.5 puts the top of the bob 30 units above startY.
  if (omhoog) to(fly, 2, {{Prop::Y, fly->var("startY").num() - 20 - rt::random() * 20}}, opts(rt::Ease::QuadOut, 2));
}

// Smoke plumes: every part rises, grows and fades, then starts again.
void level_4::makeSmoke(rt::Clip* it) {
  for (int i = 1; i <= 5; ++i)
    if (rt::Clip* part = kid(it, "deel" + std::to_string(i))) plume(keep(part), true);
}

void level_4::plume(const rt::ClipPtr& part, bool first) {
  if (!live()) return;
  part->scaleX = part->scaleY = 0;
  part->alpha = 0.4 + rt::random() * 0.5;
  part->y = 0;
  const double t = 3 + rt::random() * 4;
  // Out and back takes two thirds of t, so the width tween is over before the rise ends and calls
  // plume again. A negative target mirrors the part.
  to(part.get(), t / 3, {{rt::Prop::ScaleX, rt::random() * 2 - 1}}, opts(rt::Ease::QuadOut, 2));
  // Only the first rise is delayed, by a random time, so the parts do not move in step; later
  // rounds follow at once.
  to(part.get(), t, {{rt::Prop::Y, -rt::random() * 30}, {rt::Prop::ScaleY, 2}, {rt::Prop::Alpha, 0}},
     opts(rt::Ease::QuadOut, 1, [this, part] { plume(part, false); }, first ? rt::random() * 3 : 0));
}

void level_4::nod(rt::Clip* c, double dy) {
  if (c) to(c, 0.5, {{rt::Prop::Y, c->y - dy}}, opts(rt::Ease::QuadOut, 2));
}

// ---------------------------------------------------------------------------
// Helpers

void level_4::record(int itemNum, int frame, int pos) {
  // Changes the stored frame only; callers set the clip on screen themselves. record(1, 5, 8)
  // means item 1, frame 5, scene 8.
  if (thisWorld) thisWorld->setOtherFrame(itemNum, frame, pos);
}


}  // namespace amb
