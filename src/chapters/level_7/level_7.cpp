/*
 * Connects the scenes of chapter 7: it names the inventory items, turns clicks into scene changes
 * or handler calls, and prepares a scene's clips on entry. The constructor does the naming and
 * builds the click chain, whose entries match on scene, item, press or release and sometimes a
 * condition. Their order matters, because an early entry can take a click that a later one would
 * also accept. On entry setUpScene hands clips to the make functions, and updateScene passes a
 * step on to the memory picture and the skater.
 */
#include "chapters/level_7/level_7.h"

#include <utility>

#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "shell/Main.h"

namespace amb {

namespace {

// The inventory names of chapter 7 by item number; every other entry is "???".
const std::vector<std::pair<int, const char*>> kChapterNames = {
    {1, "snow globe"},  {2, "powerful snow globe"}, {3, "mighty snow globe"}, {5, "pointy wood"},
    {7, "key"},         {9, "hammer"},              {13, "squirrel fur"},     {14, "strawberries"},
    {21, "diamond"},    {22, "diamond"},            {23, "diamond"},          {24, "diamond"},
    {45, "black cube"}, {51, "carrot"},             {52, "hat"},              {53, "twig"},
    {54, "twig"},       {55, "small rocks"},        {56, "2 buttons"},        {57, "scarf"},
    {61, "horn"},       {62, "pistachio"},          {63, "pistachio ice cream"},
    {64, "strawberry ice cream"},
};

}  // namespace

level_7::level_7(int level, Main& stage, Manager& world) : ChapterBase(level, stage, world) {
  for (const auto& [num, nm] : kChapterNames) itemNameArray[static_cast<std::size_t>(num)] = nm;
  // The entries capture `this`, so the chain must not outlive the object; a new visit's object
  // builds its own.
  buildChain();
}

void level_7::install() {
  // The factory captures nothing and gets the stage and world as arguments, so it can build a new
  // object at each call.
  ChapterRegistry::add("level_7", [](int n, Main& m, Manager& w) -> ChapterPtr { return rt::make<level_7>(n, m, w); });
}

// ---------------------------------------------------------------------------
// The click chain, in its order: the hail entry takes any release with a
// snow globe selected that no entry before it took.

void level_7::buildChain() {
  const auto R = On::Release;
  // Makes a condition that holds when the click lands on the named child. The child is looked up
  // at click time, in the item clicked. Only the pointer to the name is kept, so pass a string
  // literal.
  auto on = [this](const char* name) {
    return [this, name](const Click& c) { return clickedOn(SceneOwner::child(c.item, name)); };
  };
  rule(1, 2, R, [this](const Click&) { clickEiland(); });
  rule(1, 1, R, [this](const Click& c) { objectClass->clickIntro(c.item, c.selectedNum, c.up); });
  way(2, 43, 6, R, on("poort"));
  way(3, 43, 11, R, on("poort"));
  way(11, 1, 13);
  rule(18, 1, On::Both, [this](const Click& c) { objectClass->clickFresco(c.item, c.selectedNum, c.up); });
  rule(17, 1, R, [this](const Click& c) { objectClass->clickHouder(c.item, c.selectedNum, c.up); });
  way(13, 1, 16, R, on("deur"));
  way(13, 1, 44, R, [this](const Click& c) {
    rt::DisplayObject* steen = SceneOwner::child(c.item, "steen");
    return steen && clickedOn(steen);
  });
  rule(16, 1, R, [this](const Click& c) { objectClass->clickPut(c.item, c.selectedNum, c.up); });
  way(6, 1, 4);
  way(4, 1, 5);
  way(5, 1, 3);
  way(4, 2, 10);
  way(5, 7, 3);
  way(10, 1, 14);
  way(3, 9, 9, R, on("deur"));
  way(14, 2, 8);
  way(1, 37, 37);
  way(14, 1, 37);
  // The board needs the press as well as the release, since a swipe is measured from one to the
  // other.
  rule(37, 1, On::Both, [this](const Click& c) { clickSchuif(c.item, c.up); });
  way(1, 38, 38);
  way(2, 2, 38);
  rule(38, 1, On::Both, [this](const Click& c) { clickSchaatser(c.item, c.up); });
  way(2, 1, 33);
  rule(33, 1, R, [this](const Click& c) { clickWak(c.item, c.selectedNum); });
  rule(32, 1, R, [this](const Click& c) { clickBroer(c.item, c.selectedNum); });
  way(14, 28, 28, R, on("vlak"));
  way(9, 21, 21);
  rule(21, 1, R, [this](const Click& c) { clickIjsmaker(c.item, c.selectedNum); });
  way(9, 1, 22);
  rule(22, 1, R, [this](const Click& c) { clickOom(c.item, c.selectedNum); });
  way(3, 30, 30);
  rule(30, 1, R, [this](const Click& c) { clickSchedel(c.item); });
  way(5, 31, 31);
  rule(31, 1, R, [this](const Click& c) { clickEekhoorn(c.item); });
  way(5, 27, 27);
  rule(27, 1, R, [this](const Click& c) { clickPegel(c.item); });
  way(8, 26, 26);
  rule(26, 1, R, [this](const Click& c) { clickStolp(c.item); });
  rule(16, 3, R, [this](const Click& c) { clickKistje(c.item, c.selectedNum); });
  rule(16, 9, R, [this](const Click& c) { objectClass->clickMemory(c.item, c.selectedNum, c.up); });
  way(8, 3, 25);
  way(8, 34, 34);
  rule(25, 1, R, [this](const Click& c) { clickGlobe(c.item); });
  way(8, 35, 20);
  // At other frames the window leaves the release to the entries below, so a selected globe can
  // still call hail down on it.
  rule(20, 1, R, [this](const Click& c) { clickRaam(c.item); }, [](const Click& c) { return c.frame() == 2; });
  // Vases and the branch answer ahead of the hail entry only from frame 2 on. At frame 1 a release
  // with a globe selected passes these entries and reaches the hail.
  const auto broken = [](const Click& c) { return c.frame() >= 2; };
  way(4, 8, 41, R, broken);
  way(3, 8, 42, R, broken);
  way(2, 8, 43, R, broken);
  // The second argument is the scene the close-up was entered from, as in the `way` lines above:
  // scene 4 leads to 41, so 41 passes 4. Change the two together.
  rule(41, 1, R, [this](const Click& c) { clickVaas(c.item, 4, kRocks); });
  rule(42, 1, R, [this](const Click& c) { clickVaas(c.item, 3, kButtons); });
  rule(43, 1, R, [this](const Click& c) { clickVaas(c.item, 2, kCarrot); });
  rule(14, 7, R, [this](const Click& c) { clickBoompje(c.item); }, broken);
  rule(4, 3, R, [this](const Click& c) { clickFind(c.item, kScarf); });
  rule(16, 7, R, [this](const Click& c) { clickFind(c.item, kTwigWell); });
  rule(44, 1, R, [this](const Click& c) { clickSteen(c.item); });
  rule(15, 1, R, [this](const Click& c) { clickPutBoven(c.item, c.selectedNum); });
  // Frames 6 and 8 are held back so that a globe can bring hail down on the finished snowman.
  // Frame 7 stays ahead of the hail, so the diamond can be taken with a globe still selected.
  rule(28, 1, R, [this](const Click& c) { clickSneeuwpop(c.item, c.selectedNum); },
       [](const Click& c) { return c.frame() == 7 || c.frame() <= 5; });
  // Hail: any scene with the hail layer, any item under the pointer.
  rule(
      kAny, kAny, R, [this](const Click& c) { clickHagel(item(10), c.selectedNum); },
      [this](const Click& c) { return c.selectedNum >= kGlobe && c.selectedNum <= kMightyGlobe && item(10); });
  rule(14, 7, R, [this](const Click& c) { clickBoompje(c.item); }, [](const Click& c) { return c.frame() <= 1; });
  // Takes the frames held back above when the hail did not. At frame 6 with no globe selected, a
  // click on the head gets here and the snowman speaks.
  rule(28, 1, R, [this](const Click& c) { clickSneeuwpop(c.item, c.selectedNum); });
}

// ---------------------------------------------------------------------------
// Scene set-ups: each runs when its scene is entered and holds its item.

void level_7::setUpScene(int pos, rt::Value) {
  rt::Clip* i1 = item(1);
  if (pos == 1 && i1) objectClass->makeIntro(i1);
  if (pos == 18 && i1) objectClass->makeFresco(i1);
  if (pos == 16 && i1) objectClass->makePut(i1);
  // `move` stays false, so entering lays out no button sequence; at frame 4 the first click on an
  // arm does that.
  if (pos == 28 && i1) makeSneeuwpop(i1);
  if (pos == 14 && item(28)) makeSneeuwpop(item(28));
  if (item(49))
    for (int p : {2, 11, 13, 16, 17, 32, 33, 44})
      if (pos == p) objectClass->makeAchtergrond(item(49));
  if (pos == 37 && i1) makeSchuif(i1);
  if (pos == 38 && i1) makeSchaatser(i1);
  if (rt::Clip* season = item(43)) {
    objectClass->makeSeizoen(season);
    // Comes after makeSeizoen so that frame 3 is what the child ends on in scene 2, whatever that
    // call set.
    if (pos == 2)
      if (rt::Clip* poort = kid(season, "poort")) poort->gotoAndStop(3);
  }
  if (pos == 9 && item(21)) makeIjsmaker(item(21));
  if (pos == 21 && i1) makeIjsmaker(i1);
  if (pos == 31 && i1) makeEekhoorn(i1);
  if (pos == 5 && item(31)) makeEekhoorn(item(31));
  // The hole is item 1 both in scene 2 and in its close-up, so one test serves both; the ice-cream
  // maker, squirrel and globe stand have another item number in the wider view.
  if ((pos == 33 || pos == 2) && i1) makeWak(i1);
  if (pos == 25 && i1) makeGlobe(i1);
  if (pos == 8 && item(3)) makeGlobe(item(3));
  if ((pos == 9 || pos == 22) && i1) {
    makeOom(i1);
    objectClass->makeOgen(i1);
  }
}

void level_7::updateScene() {
  const int pos = thisWorld->currentPos;
  // At frame 1 the memory picture gets no step; it is passed on from frame 2.
  if (pos == 16 && item(9) && item(9)->currentFrame() >= 2) objectClass->updateMemory(item(9));
  if (pos == 38 && item(1)) updateSchaatser(item(1));
}

}  // namespace amb
