// Chapter 8's rules that a naive build gets wrong: the solitaire's jumps and
// boards as pure rules, and the puzzles played through the chapter screen's
// press and release on the shipped greybox.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chapters/level_8/level_8.h"
#include "chapters/level_8/solitaire_rules.h"
#include "common/shipped_chapter.h"

namespace {

namespace sol = amb::solitaire;
using sol::Cell;

class World : public testcommon::ShippedChapter {
public:
  World() : ShippedChapter(8) {}
  // Records an item state of the running chapter.
  void record(int pos, int item, int frame) { manager().setOtherFrame(item, frame, pos); }
  double var(int n, const char* name) { return item(n)->var(name).num(); }
};

// ---------------------------------------------------------------------------
// Solitaire: the rules

// The neighbour jumped over depends on the parity of the start row: odd rows
// are shifted half a column right.
TEST(SolitaireRules, TheCellJumpedOverFollowsTheRowParity) {
  struct Case {
    Cell from, landing;
    std::optional<Cell> over;
  };
  const std::vector<Case> cases = {
      {{3, 2}, {1, 2}, Cell{2, 2}}, {{3, 3}, {5, 3}, Cell{4, 3}},  // along a row, either parity
      {{3, 2}, {2, 0}, Cell{2, 1}}, {{3, 2}, {4, 0}, Cell{3, 1}},  // up from an even row
      {{3, 3}, {2, 1}, Cell{3, 2}}, {{3, 3}, {4, 1}, Cell{4, 2}},  // up from an odd row
      {{3, 2}, {2, 4}, Cell{2, 3}}, {{3, 2}, {4, 4}, Cell{3, 3}},  // down from an even row
      {{3, 3}, {2, 5}, Cell{3, 4}}, {{3, 3}, {4, 5}, Cell{4, 4}},  // down from an odd row
      {{3, 2}, {3, 4}, std::nullopt}, {{3, 2}, {4, 3}, std::nullopt}, {{3, 2}, {5, 4}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from.c) + "," + std::to_string(c.from.r) + " to " + std::to_string(c.landing.c) +
                 "," + std::to_string(c.landing.r));
    EXPECT_EQ(sol::jumpedOver(c.from, c.landing), c.over);
  }
}

// Plays jumps on a board by the rules; false when one is not legal.
bool play(sol::Board& b, const std::vector<std::pair<Cell, Cell>>& jumps) {
  auto at = [&b](Cell c) -> int& { return b[static_cast<std::size_t>(c.r)][static_cast<std::size_t>(c.c)]; };
  for (const auto& [from, to] : jumps) {
    const auto over = sol::jumpedOver(from, to);
    if (!over || at(from) < sol::kLocust || at(*over) < sol::kLocust || at(to) == sol::kNone || at(to) >= sol::kLocust)
      return false;
    at(from) = at(from) == sol::kLocustOnTarget ? sol::kEmptyTarget : sol::kEmpty;
    at(*over) = at(*over) == sol::kLocustOnTarget ? sol::kEmptyTarget : sol::kEmpty;
    at(to) = at(to) == sol::kEmptyTarget ? sol::kLocustOnTarget : sol::kLocust;
  }
  return true;
}

int locusts(const sol::Board& b) {
  int n = 0;
  for (const auto& row : b)
    for (int c : row) n += c >= sol::kLocust;
  return n;
}

const std::vector<std::vector<std::pair<Cell, Cell>>> kWinningOrders = {
    {{{1, 4}, {2, 2}}, {{2, 1}, {1, 3}}, {{3, 6}, {2, 4}}, {{2, 4}, {1, 2}}},
    {{{0, 2}, {2, 2}}, {{2, 2}, {4, 2}}, {{6, 4}, {5, 2}}, {{5, 2}, {3, 2}}},
    {{{2, 6}, {4, 6}}, {{4, 1}, {6, 1}}, {{4, 6}, {5, 4}}, {{6, 1}, {5, 3}}, {{5, 3}, {4, 5}}},
    {{{2, 2}, {4, 2}}, {{5, 3}, {3, 3}}, {{4, 4}, {3, 2}}, {{4, 2}, {2, 2}}},
};

TEST(SolitaireRules, EachBoardIsWonByItsOrderOfJumpsOnItsOneTarget) {
  for (int frame = 1; frame <= 5; ++frame) {
    SCOPED_TRACE("board " + std::to_string(frame));
    sol::Board b = sol::boardOf(frame);
    int targets = 0;
    for (const auto& row : b)
      for (int c : row) targets += c == sol::kEmptyTarget || c == sol::kLocustOnTarget;
    EXPECT_EQ(targets, 1);
    ASSERT_TRUE(play(b, kWinningOrders[static_cast<std::size_t>(frame == 5 ? 0 : frame - 1)]));
    EXPECT_EQ(locusts(b), 1);
    int onTarget = 0;
    for (const auto& row : b)
      for (int c : row) onTarget += c == sol::kLocustOnTarget;
    EXPECT_EQ(onTarget, 1);
  }
  EXPECT_EQ(locusts(sol::boardOf(6)), 0) << "the finished state has no cells";
}

// ---------------------------------------------------------------------------
// Solitaire: on the board

std::string haan(Cell c) { return "sprinkhaan_" + std::to_string(c.c) + "_" + std::to_string(c.r); }
std::string vak(Cell c) { return "pegVakje_" + std::to_string(c.c) + "_" + std::to_string(c.r); }

TEST(Solitaire, AWinRecordsTheNextBoardWhileTheClipKeepsItsFrame) {
  World w;
  w.open(23);
  // Locust names keep the cell they were made on.
  const std::vector<std::pair<std::string, Cell>> clicks = {
      {haan({1, 4}), {2, 2}}, {haan({2, 1}), {1, 3}}, {haan({3, 6}), {2, 4}}, {haan({3, 6}), {1, 2}}};
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    w.click(1, clicks[i].first);
    EXPECT_EQ(w.clip(1, vak(clicks[i].second))->currentFrame(), 2) << "the landing lights up";
    if (i + 1 < clicks.size()) {
      w.click(1, vak(clicks[i].second));
      w.ticks(20);
      continue;
    }
    // The winning jump on the press; the clip keeps board 1 until the scene is entered again.
    const rt::Point p = w.hitPoint(1, vak(clicks[i].second));
    w.press(p.x, p.y);
    w.ticks(1);
    EXPECT_EQ(w.state(23, 1), 2);
    EXPECT_EQ(w.item(1)->currentFrame(), 1);
    w.release(p.x, p.y);
    w.ticks(20);
  }
  EXPECT_EQ(w.item(1)->currentFrame(), 2) << "the release enters the scene again: board 2";
  EXPECT_NE(w.find(1, haan({0, 2})), nullptr);
}

TEST(Solitaire, ABoardWithNoJumpLeftStartsAfresh) {
  // Board 1: find by the rules a jump order that leaves no jump and no win.
  std::vector<std::pair<Cell, Cell>> order;
  std::function<bool(sol::Board)> dead = [&](sol::Board b) {
    bool any = false;
    for (int r = 0; r < sol::kRows; ++r)
      for (int c = 0; c < sol::kCols; ++c)
        for (auto [dc, dr] : std::vector<std::pair<int, int>>{{-2, 0}, {2, 0}, {-1, -2}, {1, -2}, {-1, 2}, {1, 2}}) {
          const Cell from{c, r}, to{c + dc, r + dr};
          if (to.c < 0 || to.r < 0 || to.c >= sol::kCols || to.r >= sol::kRows) continue;
          sol::Board next = b;
          if (!play(next, {{from, to}})) continue;
          any = true;
          order.push_back({from, to});
          if (dead(next)) return true;
          order.pop_back();
        }
    return !any && locusts(b) > 1;
  };
  ASSERT_TRUE(dead(sol::boardOf(1)));
  World w;
  w.open(23);
  // Which locust stands where, as the jumps move them.
  std::map<std::pair<int, int>, std::string> names;
  for (int r = 0; r < sol::kRows; ++r)
    for (int c = 0; c < sol::kCols; ++c)
      if (sol::boardOf(1)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] >= sol::kLocust)
        names[{c, r}] = haan({c, r});
  for (const auto& [from, to] : order) {
    const std::string n = names[{from.c, from.r}];
    names.erase({from.c, from.r});
    w.click(1, n);
    w.click(1, vak(to));
    names[{to.c, to.r}] = n;
    w.ticks(20);
  }
  EXPECT_EQ(w.state(23, 1), 1) << "no win";
  int alive = 0;
  for (const char* n : {"sprinkhaan_2_1", "sprinkhaan_1_3", "sprinkhaan_1_4", "sprinkhaan_2_5", "sprinkhaan_3_6"})
    if (rt::Clip* h = w.clip(1, n)) alive += h->currentFrame() == 1 && h->x == sol::cellX(n[11] - '0', n[13] - '0');
  EXPECT_EQ(alive, 5) << "the same board, rebuilt from its table";
}

// ---------------------------------------------------------------------------
// Wanderers

TEST(Wanderers, EachCreatureFollowsItsRouteOneStopPerClick) {
  struct Route {
    int item, row;
    std::vector<int> stops;
    int clicksPerStop;
  };
  const std::vector<Route> routes = {{7, 70, {7, 4, 3, 5}, 1}, {25, 71, {4, 7, 3, 13, 5}, 1},
                                     {28, 72, {14, 3, 7, 5}, 2}};
  for (const Route& r : routes) {
    SCOPED_TRACE("item " + std::to_string(r.item));
    World w;
    w.open(r.stops[0]);
    if (r.item == 25) w.setInfo(71, 4, 1);  // the ghost has released the spirit
    for (std::size_t i = 0; i < r.stops.size(); ++i) {
      w.go(r.stops[i]);
      ASSERT_NE(w.item(r.item), nullptr) << "present at stop " << r.stops[i];
      for (int k = 0; k < r.clicksPerStop; ++k) w.click(r.item);
      EXPECT_EQ(w.info(r.row, r.stops[i]), 2);
      if (i + 1 < r.stops.size()) {
        EXPECT_EQ(w.info(r.row, r.stops[i + 1]), 1);
        // A stop already passed shows nothing.
        w.go(r.stops[i + 1] == 13 ? 3 : 13);
        w.go(r.stops[i]);
        EXPECT_EQ(w.item(r.item), nullptr) << "gone from " << r.stops[i];
      }
    }
    if (r.item == 7) {
      EXPECT_EQ(w.info(21, 0), 1) << "the bird is shown";
    } else {
      EXPECT_TRUE(w.won(r.item == 25 ? 37 : 38));
    }
  }
}

TEST(Wanderers, TheButterflyNeedsBothClicksInOneVisit) {
  World w;
  w.open(14);
  w.click(28);
  EXPECT_EQ(w.item(28)->currentFrame(), 2);
  w.go(20);
  w.go(14);
  EXPECT_EQ(w.item(28)->currentFrame(), 1) << "asleep again";
  EXPECT_EQ(w.info(72, 14), 1);
  w.click(28);
  w.click(28);
  EXPECT_EQ(w.info(72, 14), 2);
  EXPECT_EQ(w.info(72, 3), 1);
}

// ---------------------------------------------------------------------------
// The goat and the walk

TEST(Goat, TheLocustApproachesStabsAndWoundsInOneVisit) {
  World w;
  w.open(5);
  w.click(5);
  w.ticks(60);
  EXPECT_DOUBLE_EQ(w.clip(5, "monster")->x, 760) << "without the egg's locust nothing comes";
  w.setInfo(4, 0, 1);
  w.go(3);
  w.go(5);
  w.click(5);
  w.ticks(60);
  EXPECT_DOUBLE_EQ(w.clip(5, "monster")->x, 560) << "one approach: four steps of 50, past its target";
  EXPECT_GT(w.clip(5, "monster")->scaleX, 0) << "facing left";
  w.click(5);
  EXPECT_EQ(w.item(5)->currentFrame(), 1) << "the stab";
  w.ticks(110);
  // Left after the stab: the next visit needs the approach and the stab again.
  w.go(3);
  w.go(5);
  w.click(5);
  w.ticks(60);
  w.click(5);
  w.ticks(110);
  EXPECT_EQ(w.item(5)->currentFrame(), 1);
  w.click(5);
  EXPECT_EQ(w.item(5)->currentFrame(), 2) << "the wound";
  w.click(5, "ogen");
  EXPECT_TRUE(w.has(7));
  EXPECT_EQ(w.state(3, 3), 3);
  // Clicked once she is wounded, the locust walks off the way it faces: left from x 560.
  w.manager().wereld->x = 0;
  w.click(5, "monster");
  w.ticks(200);
  EXPECT_LT(w.clip(5, "monster")->x, 100);
  EXPECT_GT(w.clip(5, "monster")->scaleX, 0);
  // From below 300 it turns and walks right; a second click while it walks starts no second walk.
  w.click(5, "monster");
  EXPECT_LT(w.clip(5, "monster")->scaleX, 0);
  w.ticks(5);
  w.click(5, "monster");
  w.ticks(400);
  EXPECT_DOUBLE_EQ(w.clip(5, "monster")->x, 810) << "steps of 50 until past 800, once";
}

// A walk whose target lies behind the locust, for the way it faces, ends at
// once; facing the other way the same target is walked to.
TEST(Walk, ATargetBehindTheLocustEndsTheWalkAtOnce) {
  World w;
  w.open(5);
  w.record(4, 4, 3);  // the egg cracked: the hatched locust waits
  w.go(4);
  w.manager().wereld->x = -300;
  rt::Clip* m = w.clip(4, "monster2");
  ASSERT_NE(m, nullptr);
  const double x0 = m->x;
  m->scaleX = -1;  // facing right: -1000 lies behind it
  w.click(4, "monster2");
  w.ticks(30);
  EXPECT_DOUBLE_EQ(m->x, x0);
  EXPECT_FALSE(m->hasVar("lopen"));
  EXPECT_EQ(w.info(4, 0), 1) << "the flag is set all the same";
  m->scaleX = 1;
  w.click(4, "monster2");
  w.ticks(30);
  EXPECT_LT(m->x, x0 - 100);
  EXPECT_TRUE(m->hasVar("lopen"));
}

// ---------------------------------------------------------------------------
// The bird's last call (mended rules)

TEST(Bird, TheLastCallRecordsTheGoatOnlyOnceHerEyesAreTakenAndTheTreeForBothScenes) {
  for (int goat : {1, 3}) {
    SCOPED_TRACE("goat state " + std::to_string(goat));
    World w;
    w.open(21);
    w.setInfo(21, 0, 1);
    w.record(5, 5, goat);
    w.record(21, 1, 2);
    w.go(21);
    w.click(1, "brindel");
    w.ticks(60);
    w.click(1, "brindel");
    EXPECT_EQ(w.item(1)->currentFrame(), 3);
    EXPECT_EQ(w.state(14, 1), 3);
    EXPECT_EQ(w.state(21, 1), 3);
    EXPECT_EQ(w.state(5, 5), goat == 3 ? 5 : 1);
    for (int i = 0; i < 4; ++i) w.click(1, "tak");
    EXPECT_EQ(w.state(14, 1), 4) << "the egg's fall is recorded for the tree too";
    w.ticks(30);
    w.click(1, "ei");
    EXPECT_TRUE(w.has(4));
    EXPECT_EQ(w.state(14, 1), 5);
    w.go(14);
    EXPECT_EQ(w.item(1)->currentFrame(), 5) << "no second egg";
  }
}

// ---------------------------------------------------------------------------
// Crickets

TEST(Crickets, APhraseCountsItsNotesInOrderWhateverElseIsPressed) {
  World w;
  w.open(4);
  w.manager().wereld->x = -300;  // the crickets stand right of the view's start
  w.click(4, "s2");
  EXPECT_EQ(w.var(4, "step"), 0) << "before the singer sings, a cricket only plays";
  w.click(4, "monster");
  EXPECT_EQ(w.var(4, "step"), 1);
  // A pressed cricket's note is drawn at the size of the sung ones.
  ASSERT_TRUE(w.find(4, "noot") && w.find(4, "noot_0"));
  EXPECT_EQ(w.find(4, "noot")->scaleY, w.find(4, "noot_0")->scaleY);
  EXPECT_EQ(w.find(4, "noot")->scaleX, 1.5);
  w.click(4, "s1");  // wrong, and pressed while the singer sings
  EXPECT_EQ(w.var(4, "step"), 1);
  w.click(4, "s2");
  EXPECT_EQ(w.var(4, "step"), 2) << "won during the song";
  w.ticks(40);
  // Phrase 5 repeats a note: each time it must be struck.
  w.item(4)->setVar("step", 5);
  w.click(4, "monster");
  for (const char* s : {"s3", "s2", "s5", "s1"}) {
    w.click(4, s);
    w.ticks(3);
  }
  EXPECT_EQ(w.var(4, "step"), 5);
  EXPECT_EQ(w.item(4)->var("noten").size(), 1u);
  w.click(4, "s1");
  EXPECT_EQ(w.var(4, "step"), 6) << w.item(4)->var("noten").debugString();
  // A click on the singer while it sings does nothing.
  w.ticks(200);
  w.click(4, "monster");
  w.click(4, "s2");
  w.click(4, "monster");
  w.click(4, "s1");
  EXPECT_EQ(w.item(4)->var("noten").size(), 3u) << "the second click on the singer did not start the phrase again";
}

// ---------------------------------------------------------------------------
// The band

TEST(Band, ClicksWhileAManSingsAreIgnoredAndAWrongManStartsOver) {
  World w;
  w.open(29);
  w.click(1, "man1");
  EXPECT_EQ(w.var(1, "step"), 0) << "man 2 starts the song";
  w.ticks(45);
  w.click(1, "man2");
  EXPECT_EQ(w.var(1, "step"), 1);
  w.click(1, "man1");  // while man 2 sings: neither right nor wrong
  EXPECT_EQ(w.var(1, "step"), 1);
  w.ticks(130);
  w.click(1, "man3");
  EXPECT_EQ(w.var(1, "step"), 2);
  w.ticks(140);
  w.click(1, "man2");  // row 2 names man 1
  EXPECT_EQ(w.var(1, "step"), 0);
  w.ticks(45);
  w.click(1, "man2");
  EXPECT_EQ(w.var(1, "step"), 1);
}

// ---------------------------------------------------------------------------
// The axe chest

TEST(AxeChest, ASliderSettlesOnTheNearestPlaceHalvesUp) {
  struct Case {
    double dx;
    int place;
  };
  // Each release lands on the chest; past the bounds the slider stays at 60 or 450.
  for (const Case& c : std::vector<Case>{{35, 2}, {34, 1}, {-60, 1}, {440, 6}, {279, 5}}) {
    SCOPED_TRACE(c.dx);
    World w;
    w.open(35);
    // Held until the slider has closed in on the pointer, then released.
    const rt::Point p = w.centre(1, "s1");
    w.press(p.x, p.y);
    for (int i = 1; i <= 20; ++i) {
      w.rt->stage().pointerMove(p.x + c.dx * i / 20, p.y);
      w.ticks(1);
    }
    w.ticks(60);
    w.release(p.x + c.dx, p.y);
    w.ticks(1);
    EXPECT_EQ(w.info(35, 1), c.place);
    w.ticks(20);
    EXPECT_DOUBLE_EQ(w.clip(1, "s1")->x, 70 * c.place);
  }
}

TEST(AxeChest, TheCodeWaitsForTheSong) {
  World w;
  w.open(35);
  w.setInfo(35, 1, 5);
  w.setInfo(35, 2, 2);
  w.setInfo(35, 3, 4);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  w.record(29, 1, 2);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
}

// ---------------------------------------------------------------------------
// The fireflies

TEST(Fireflies, ThePressHookChecksAReleaseTheSwarmNeverGot) {
  World w;
  w.open(3);
  rt::Clip* swarm = w.item(21);
  for (int i = 0; i <= 4; ++i) {
    rt::Clip* l = w.clip(21, "l" + std::to_string(i));
    rt::Clip* p = w.clip(21, "p" + std::to_string(i));
    l->x = p->x + 10;
    l->y = p->y - 10;
  }
  w.ticks(2);
  EXPECT_EQ(swarm->currentFrame(), 1);
  const rt::Point at = w.hitPoint(21, "l7");
  w.press(at.x, at.y);
  w.ticks(1);
  EXPECT_EQ(swarm->currentFrame(), 2) << "the check ran on the press";
  w.release(at.x, at.y);
  w.ticks(30);
  EXPECT_EQ(swarm->currentFrame(), 3);
  EXPECT_EQ(w.state(32, 1), 2);
}

}  // namespace
