/*
 * Joins the chapter to the engine: the constructor fills in the item names and builds the list of
 * click rules, and install registers a factory for the chapter. A click is matched by scene and
 * item number, with an optional condition, and either changes the scene or calls a handler.
 * setUpScene redraws a scene's objects from stored progress, while updateScene and afterTurn
 * handle what moves while the scene is shown. Handlers pass results to other scenes through the
 * stored rows and through record, so what is done in a close-up also shows in the distant view.
 */
#include "chapters/level_9/level_9.h"

#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "shell/Main.h"

namespace amb {

namespace {

// The inventory names of chapter 9 by item number; every other entry is "???".
const std::vector<std::pair<int, const char*>> kChapterNames = {
    {4, "crow egg"},       {11, "bronze key"},      {12, "silver key"},   {13, "golden key"},
    {14, "copper key"},    {21, "moss"},            {22, "red moon stone"}, {23, "blue rock"},
    {24, "bark"},          {25, "shell"},           {26, "your mother's bones"}, {31, "green powder"},
    {32, "red powder"},    {33, "blue powder"},     {34, "brown powder"}, {35, "white powder"},
    {36, "magical powder"}, {45, "black cube"},     {52, "pickaxe"},
};

}  // namespace

// The item number is used directly as an index, so the name array must reach at least 52, the
// highest number in the table.
level_9::level_9(int level, Main& stage, Manager& world) : ChapterBase(level, stage, world) {
  for (const auto& [num, nm] : kChapterNames) itemNameArray[static_cast<std::size_t>(num)] = nm;
  buildChain();
}

// Stores only a way to make the chapter; nothing is built until the registry calls the function
// with a level, stage and world.
void level_9::install() {
  ChapterRegistry::add("level_9", [](int n, Main& m, Manager& w) -> ChapterPtr { return rt::make<level_9>(n, m, w); });
}

// ---------------------------------------------------------------------------
// The click chain. Where two entries can match one call, the one listed first
// wins: the testing-mode way from the chain lock, the chest's bird at scene
// 13, the open door at scene 21 and the fire's two frames at scene 14.

void level_9::buildChain() {
  const auto R = On::Release;
  const auto B = On::Both;
  // These helpers return conditions that are tested at click time, long after this function has
  // ended. They therefore capture by value, and the names passed in are string literals, which
  // outlive the call.
  auto onKid = [this](const char* name) { return [this, name](const Click& c) { return on(c.item, name); }; };
  auto frameAtMost = [](int f) { return [f](const Click& c) { return c.frame() <= f; }; };
  auto frameAtLeast = [](int f) { return [f](const Click& c) { return c.frame() >= f; }; };

  // Skips the lock and goes to the flames in testing mode. Otherwise the condition fails and the
  // later entry for the same item leads to the lock's close-up.
  way(7, 36, 22, R, [this](const Click&) { return thisStage && thisStage->testingMode; });

  // Navigation.
  rule(1, 2, R, [this](const Click&) { clickEiland(); });
  way(1, 24, 24);
  way(1, 37, 37);
  way(1, 44, 44);
  way(2, 43, 6, R, onKid("poort"));
  way(3, 43, 11, R, onKid("poort"));
  way(3, 9, 9);
  way(4, 1, 5);
  way(4, 2, 8);
  way(5, 1, 3);
  way(5, 7, 4);
  way(6, 1, 4);
  way(7, 1, 3);
  way(7, 24, 24);
  way(7, 33, 33);
  way(7, 36, 36);
  way(7, 37, 21);
  way(7, 44, 44, R, onKid("maan"));
  way(8, 1, 14);
  way(8, 26, 26, R, frameAtMost(1));
  way(9, 1, 27);
  way(9, 9, 49);
  way(11, 12, 13, R, onKid("binnen"));
  way(11, 1, 13);
  way(13, 1, 16, R, onKid("vlak"));
  // The bird can be clicked from a distance once the chest is on frame 3; every other click on the
  // chest falls through to the next entry and opens the close-up.
  rule(13, 28, R, [this](const Click& c) { clickKist(c.item); },
       [this](const Click& c) { return c.frame() == 3 && on(c.item, "vogel"); });
  way(13, 28, 28);
  // Figure 1 leads to scene 51 and figure 5 to scene 55, matching the five handlers at the end of
  // the list.
  for (int n = 1; n <= 5; ++n) way(14, n, 50 + n);
  // A fire still on frame 1 leads to its close-up. From frame 2 on, the rule further down handles
  // the click in place, so the two conditions together cover each frame exactly once.
  way(14, 6, 43, R, frameAtMost(1));
  way(14, 12, 7);
  // Must stand before the plain entry for the same door, which has no condition and would
  // otherwise take the click even when the door is open.
  way(21, 29, 22, R, frameAtLeast(5));
  way(21, 29, 29);
  way(21, 39, 39);
  way(21, 2, 48);
  way(22, 12, 23);

  // The shared objects.
  rule(1, 1, R, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
  rule(18, 1, B, [this](const Click& c) { objectClass->clickFresco(c.item, c.selectedNum, c.up); });
  rule(17, 1, R, [this](const Click& c) { objectClass->clickHouder(c.item, c.selectedNum, c.up); });
  rule(16, 1, R, [this](const Click& c) { objectClass->clickPut(c.item, c.selectedNum, c.up); });
  rule(14, 9, R, [this](const Click& c) { objectClass->clickMemory(c.item, c.selectedNum, c.up); });

  // The chapter's own handlers.
  rule(49, 1, R, [this](const Click& c) { clickSchilderij(c.item); });
  // Registered for press and release, because the press takes hold of a disc and the release
  // stores the angles. The other handlers that receive c.up through On::Both likewise tell the two
  // apart by it.
  rule(24, 1, B, [this](const Click& c) { clickPlaneten(c.item, c.up); });
  rule(44, 1, R, [this](const Click& c) { clickMaan(c.item); });
  rule(5, 8, R, [this](const Click& c) { clickMaanSteen(c.item); });
  rule(48, 1, B, [this](const Click& c) { clickConstellation(keep(c.item), c.up); });
  rule(33, 1, R, [this](const Click& c) { clickApparaat(c.item); });
  rule(32, 1, B, [this](const Click& c) { clickSymbolen(c.item, c.up); });
  rule(36, 1, R, [this](const Click& c) { clickKetting(c.item, c.selectedNum); });
  rule(29, 1, R, [this](const Click& c) { clickDeur(c.item, c.selectedNum); });
  // The three flames share one handler, which learns from the clip's own num which way to move the
  // boat.
  for (int n = 1; n <= 3; ++n) rule(22, n, R, [this](const Click& c) { clickVlam(c.item); });
  rule(14, 6, R, [this](const Click& c) { clickVuur(c.item, c.selectedNum); }, frameAtLeast(2));
  rule(43, 1, R, [this](const Click& c) { clickVuur(c.item, c.selectedNum); });
  rule(27, 1, R, [this](const Click& c) { clickMolen(c.item, c.selectedNum); });
  rule(15, 1, R, [this](const Click& c) { clickPutBoven(c.item); });
  rule(9, 5, R, [this](const Click& c) { clickPikhouweel(c.item); });
  rule(16, 8, R, [this](const Click& c) { clickRots(c.item, c.selectedNum); });
  rule(26, 1, R, [this](const Click& c) { clickSpecht(c.item); });
  rule(28, 1, R, [this](const Click& c) { clickKist(c.item); });
  rule(39, 1, B, [this](const Click& c) { clickSchaduwSpel(c.item, c.up); });
  rule(51, 1, R, [this](const Click& c) { clickOom(c.item); });
  rule(52, 1, R, [this](const Click& c) { clickBroer(c.item); });
  rule(53, 1, R, [this](const Click& c) { clickZus(c.item); });
  rule(54, 1, R, [this](const Click& c) { clickOma(c.item); });
  rule(55, 1, R, [this](const Click& c) { clickVader(c.item); });
}

// ---------------------------------------------------------------------------
// Scene set-ups, in their fixed order; each runs when its scene has the item.

void level_9::setUpScene(int pos, rt::Value) {
  // Stays null in a scene without item 1, so each use below checks it together with the scene
  // number.
  rt::Clip* i1 = item(1);
  if (pos == 1 && i1) objectClass->makeIntro(i1);
  if (pos == 18 && i1) objectClass->makeFresco(i1);
  if (pos == 16 && i1) objectClass->makePut(i1);
  if (pos == 2 && item(43))
    if (rt::Clip* poort = kid(item(43), "poort")) poort->gotoAndStop(3);
  if (pos == 4 && item(49)) item(49)->gotoAndStop(3);
  // Has no scene test: it applies wherever item 43 is present, including scene 2, where its gate
  // has just been set.
  if (item(43)) objectClass->makeSeizoen(item(43));
  if ((pos == 2 || pos == 13 || pos == 11 || pos == 28 || pos == 16 || pos == 17) && item(49))
    objectClass->makeAchtergrond(item(49));
  if (pos == 24 && i1) makePlaneten(i1);
  if (pos == 23 && i1) makeVaren(i1);
  if (pos == 32 && i1) makeSymbolen(i1);
  if (pos == 33 && i1) makeApparaat(i1);
  // The same set-up serves the distant machine and the close-up. Whichever is entered first stores
  // the starting dials, and the other then finds them in place.
  if (pos == 7 && item(33)) makeApparaat(item(33));
  if (pos == 48 && i1) makeConstellation(i1);
  if (pos == 36 && i1) makeKetting(i1);
  if (pos == 7 && item(36)) makeKetting(item(36));
  // At scene 21 the shadows are placed once on entry; only the close-up at 39 also gets the
  // running update.
  if (pos == 21 && item(39)) makeSchaduwSpel(item(39));
  if (pos == 39 && i1) makeSchaduwSpel(i1);
  if (pos == 13 && item(40)) makeWickerowl(item(40));
  if (pos == 26 && i1) makeSpecht(i1);
  if (pos == 5 && item(8)) makeMaanSteen(item(8));
  if (pos == 13 && item(28)) makeKist(item(28));
  if (pos == 9 && i1) makeMolen(i1);
  if (pos == 27 && i1) makeMolen(i1);
  if (pos == 16 && item(30)) item(30)->gotoAndStop(2);
}

// Each update tests the scene as well as the item, because the same item number stands for
// different things in different scenes: item 1 is the discs at 24 and the shadow play at 39.
void level_9::updateScene() {
  const int pos = thisWorld->currentPos;
  if (pos == 24 && item(1)) updatePlaneten(item(1));
  if (pos == 39 && item(1)) updateSchaduwSpel(item(1));
  if (pos == 48 && item(1)) updateConstellation(item(1));
  if (pos == 14 && item(6)) updateVuur(item(6));
  // The memory is updated only once its picture has left frame 1.
  if (pos == 14 && item(9) && item(9)->currentFrame() >= 2) objectClass->updateMemory(item(9));
}

// The constellation's dials stay within their ranges, after the turn of
// the frame has moved them.
void level_9::afterTurn() {
  // Without a dial in hand there is nothing to limit. The scene test matters because the discs and
  // the machine's dials are also held in draaiThing and may turn freely.
  if (!thisWorld || thisWorld->currentPos != 48 || !draaiThing) return;
  static constexpr double kLow[] = {10, -170, 30}, kHigh[] = {170, -10, 150};
  // The tag selects the pair of limits, and a value outside 1 to 3 is turned away before it can
  // index the arrays. Dial 2 turned to -5 is set back to -10, and at -175 it is set to -170.
  const int n = draaiThing->var("num").integer();
  if (n < 1 || n > 3) return;
  const double r = draaiThing->rotation();
  if (r < kLow[n - 1]) draaiThing->setRotation(kLow[n - 1]);
  if (r > kHigh[n - 1]) draaiThing->setRotation(kHigh[n - 1]);
}

// ---------------------------------------------------------------------------
// Helpers

void level_9::record(int itemNum, int frame, int pos) {
  // Changes the frame of an item in a scene other than the one being played, which is how a
  // close-up updates its distant view. Without a world it does nothing.
  if (thisWorld) thisWorld->setOtherFrame(itemNum, frame, pos);
}

// The painting's three lines are spoken in every language but English.
void level_9::clickSchilderij(rt::Clip* it) {
  if (!thisStage || thisStage->languageNum < 1) return;
  static const char* kAreas[] = {"vlak1", "vlak2", "vlak3"};
  // The first area under the pointer wins and ends the search; vlak1 has index 0 and speaks
  // lake_day_1.
  for (int i = 0; i < 3; ++i) {
    rt::Clip* area = kid(it, kAreas[i]);
    if (area && clickedOn(area)) {
      talk("", "lake_day_" + std::to_string(i + 1), 1);
      return;
    }
  }
}

}  // namespace amb
