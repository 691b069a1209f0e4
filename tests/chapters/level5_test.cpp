// Chapter 5's rules that a naive build gets wrong, played through the chapter
// screen's press and release on the shipped greybox (and, for the board's
// geometry, on its rules alone).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "chapters/level_5/Board.h"
#include "chapters/level_5/level_5.h"
#include "common/shipped_chapter.h"
#include "platform/runtime.h"

namespace {

using amb::level_5;

class World : public testcommon::ShippedChapter {
public:
  explicit World(int languageNum = 0) : ShippedChapter(5, false, languageNum) {}
  void setState(int pos, int item, double v) { ChapterWorld::setState(pos, item, v, 5); }
  void down(rt::Point p) {
    rt->stage().pointerMove(p.x, p.y);
    rt->stage().pointerDown(p.x, p.y);
    ticks(1);
  }
  void moveTo(rt::Point p) {
    rt->stage().pointerMove(p.x, p.y);
    ticks(2);
  }
  void up(rt::Point p) {
    rt->stage().pointerMove(p.x, p.y);
    rt->stage().pointerUp(p.x, p.y);
    ticks(1);
  }
  rt::Point at(int n, const std::string& path) { return centre(n, path); }
  int frameOf(int n, const std::string& path) { return clip(n, path)->currentFrame(); }
  // Lines drawn on the board by code (the links and the line in progress).
  int drawnLines() {
    int lines = 0;
    for (int i = 0; i < item(1)->numChildren(); ++i) lines += item(1)->getChildAt(i)->timelineSlot() < 0;
    return lines;
  }
};

// ---------------------------------------------------------------------------
// The board's geometry

TEST(BoardRules, CrossingIsStrictAndLinksThatMeetNeverCross) {
  const amb::ch5::Link link{0, 0, 100, 100, 10, 20};  // from (0, 0) to (100, 100)
  const struct {
    const char* what;
    double p, q, r, s;
    bool crosses;
  } kCases[] = {
      {"an X", 0, 100, 100, 0, true},
      {"parallel", 0, 10, 100, 110, false},
      {"beyond the link's end", 150, 100, 250, 0, false},
      {"ending on the link", 0, 100, 50, 50, false},
      {"from the link's end point", 0, 0, 100, 0, false},
      {"to the link's other end point", 0, 100, 100, 100, false},
      {"stopping short of it", 0, 100, 40, 70, false},
  };
  for (const auto& c : kCases) EXPECT_EQ(amb::ch5::crosses(link, c.p, c.q, c.r, c.s), c.crosses) << c.what;
}

TEST(BoardRules, APointIsReachedWithinManhattan25WhenItStillNeedsALinkToTheStart) {
  const std::vector<amb::ch5::BoardPoint> points = {{10, 100, 100, 2}, {11, 200, 100, 2}, {12, 300, 100, 1},
                                                    {20, 400, 100, 3}};
  const std::vector<amb::ch5::Link> links = {{400, 100, 200, 100, 20, 11}};
  const struct {
    const char* what;
    int start;
    double x, y;
    int after;
    int reached;  // 0: none
  } kCases[] = {
      {"within reach", 20, 112, 112, 0, 10},
      {"at exactly 25", 20, 112, 113, 0, 0},
      {"the start point itself", 10, 100, 100, 0, 0},
      {"a satisfied point", 10, 300, 100, 0, 0},
      {"already joined to the start", 20, 200, 100, 0, 0},
      {"joined the other way round", 11, 400, 100, 0, 0},
      {"not joined to this start", 10, 200, 110, 0, 11},
      {"only numbers above the last reached", 20, 100, 100, 10, 0},
  };
  for (const auto& c : kCases) {
    const auto hit = amb::ch5::reached(points, links, c.start, c.x, c.y, c.after);
    EXPECT_EQ(hit ? hit->num : 0, c.reached) << c.what;
  }
}

// One stroke links point to point without a release; a grey sweep across a
// link takes it away and gives its points their need back.
TEST(Board, AStrokeChainsFromPointToPointAndASweepRemovesWhatItCrosses) {
  World w;
  w.open(38);
  const rt::Point p10 = w.at(1, "p10"), p20 = w.at(1, "p20"), p11 = w.at(1, "p11");
  EXPECT_EQ(w.frameOf(1, "p20"), 3) << "point 20 needs two links";
  w.down(p10);
  w.moveTo({(p10.x + p20.x) / 2, (p10.y + p20.y) / 2});
  w.moveTo(p20);
  EXPECT_EQ(w.frameOf(1, "p10"), 1);
  EXPECT_EQ(w.frameOf(1, "p20"), 2);
  EXPECT_EQ(w.drawnLines(), 2) << "the link and the next line, already started from 20";
  w.up(p20);
  EXPECT_EQ(w.drawnLines(), 1) << "the release takes the unfinished line away";
  EXPECT_EQ(w.state(38, 1), 1) << "point 11 still needs its link";

  // A sweep from the empty board across the middle of the link 10-20.
  const double midY = (p10.y + p20.y) / 2;
  const rt::Point a{(p10.x + p20.x) / 2 - 40, midY}, b{(p10.x + p20.x) / 2 + 40, midY};
  w.down(a);
  w.moveTo(b);
  EXPECT_EQ(w.frameOf(1, "p10"), 2);
  EXPECT_EQ(w.frameOf(1, "p20"), 3);
  w.up(b);
  EXPECT_EQ(w.drawnLines(), 0);

  // The whole level in one stroke: 10, 20, 11; the release solves it and the board shows level 2.
  w.down(p10);
  w.moveTo(p20);
  w.moveTo(p11);
  w.up(p11);
  w.ticks(20);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  EXPECT_EQ(w.state(3, 1), 2) << "the goat follows";
  EXPECT_EQ(w.state(25, 1), 2);
}

// ---------------------------------------------------------------------------
// The field

TEST(Field, ThePatternsGiveTheCluesOfEveryLevel) {
  const int kRows[4][6] = {{0, 0, 1, 2, 0, 0}, {0, 1, 1, 3, 1, 0}, {0, 0, 3, 4, 2, 2}, {2, 2, 2, 3, 3, 1}};
  const int kCols[4][6] = {{0, 2, 0, 1, 0, 0}, {0, 2, 3, 1, 0, 0}, {0, 2, 4, 1, 2, 2}, {3, 0, 0, 3, 2, 5}};
  World w;
  for (int level = 1; level <= 4; ++level) {
    w.open(1);
    w.setState(34, 1, level);
    w.go(34);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(w.frameOf(1, "b" + std::to_string(i)), kRows[level - 1][i] + 1) << "level " << level << " row " << i;
      EXPECT_EQ(w.frameOf(1, "a" + std::to_string(i)), kCols[level - 1][i] + 1) << "level " << level << " col " << i;
    }
  }
}

// Puts the shapes of the shown level on the grid (registration point on the
// centre of cell (row, column)) and drops the last one as the player would.
void placeAndDrop(World& w, const std::vector<std::pair<int, int>>& cells) {
  for (std::size_t n = 1; n <= cells.size(); ++n) {
    rt::Clip* v = w.clip(1, "v" + std::to_string(n));
    v->x = 250 + 50 * cells[n - 1].second;
    v->y = 120 + 50 * cells[n - 1].first;
  }
  const rt::Point p = w.hitPoint(1, "v" + std::to_string(cells.size()));
  w.press(p.x, p.y);
  w.release(p.x, p.y);
  w.ticks(1);
}

TEST(Field, OnlyTheCountsAreCompared) {
  World w;
  w.open(1);
  w.setState(34, 1, 4);
  w.go(34);
  // Not the hidden pattern: the first bar stands in column 3, the third in column 0.
  placeAndDrop(w, {{1, 3}, {0, 4}, {3, 0}, {3, 4}});
  EXPECT_EQ(w.frameOf(1, "p30"), 2) << "a cell the pattern leaves free is covered";
  EXPECT_EQ(w.frameOf(1, "p10"), 1);
  EXPECT_TRUE(w.clip(1, "b3.overlay")->visible);
  w.ticks(70);
  EXPECT_EQ(w.state(34, 1), 20) << "solved: the field ripens";
  EXPECT_EQ(w.state(14, 1), 2);
}

// The release that comes just before the automatic step advances the level;
// the automatic step then falls in the scene's fade-out and must not advance
// it again (the old scene lives on for the fade).
TEST(Field, ALevelAdvancesOnceWhenThePlayerReleasesJustBeforeTheAutomaticStep) {
  World w;
  w.open(34);
  placeAndDrop(w, {{2, 1}, {3, 3}});
  w.ticks(57);
  EXPECT_EQ(w.state(34, 1), 1);
  w.click(1);
  w.ticks(30);
  EXPECT_EQ(w.pos(), 34);
  EXPECT_EQ(w.state(34, 1), 2) << "level 2, not level 3";
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
}

// ---------------------------------------------------------------------------
// Butcher and pan

// The cleaver's first release raises it; its second run 1.5 s later reads the
// selection of its own moment. Meanwhile the player chopped the beef on the
// block and took it with the knife selected: the second run must neither lay
// the cucumber of the first release nor use up the knife.
TEST(Butcher, TheCleaversSecondRunReadsTheSelectionOfItsOwnMoment) {
  World w;
  w.open(1);
  w.setInfo(23, 0, 2);  // raw beef on the block
  w.go(23);
  w.hold(level_5::kCucumber);
  w.click(1, "vlees");  // raises the cleaver
  EXPECT_EQ(w.info(23, 0), 2);
  w.hold(level_5::kKnife);
  w.click(1, "vlees");  // chops at once
  w.ticks(12);
  EXPECT_EQ(w.info(23, 0), 3);
  w.click(1, "vlees");  // takes the minced beef
  EXPECT_TRUE(w.has(level_5::kMinced));
  EXPECT_EQ(w.info(23, 0), 0);
  w.seconds(1.6);
  EXPECT_EQ(w.info(23, 0), 0) << "nothing laid on the block";
  EXPECT_TRUE(w.has(level_5::kKnife));
  EXPECT_TRUE(w.has(level_5::kCucumber));
}

// The shake count belongs to the visit and to both foods.
TEST(Pan, ShakesAreCountedPerVisitForBothFoods) {
  World w;
  w.open(35);
  w.hold(level_5::kMinced);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 10);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 10) << "one shake is not enough";
  // Left and entered again: the count starts afresh.
  w.go(35);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 10);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 11);
  w.click(1);
  EXPECT_TRUE(w.has(level_5::kBurger));
  w.hold(level_5::kBaconSlices);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 13);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 14) << "the visit's count is already past two";
}

// ---------------------------------------------------------------------------
// Family

TEST(Burger, OnlyThePerfectOrderWinsTheAchievement) {
  const std::vector<int> kPerfect = {level_5::kLettuce, level_5::kBurger, level_5::kCheese, level_5::kCrispyBacon,
                                     level_5::kKetchup, level_5::kCucumberSlices};
  const std::vector<int> kSwapped = {level_5::kBurger, level_5::kLettuce, level_5::kCheese, level_5::kCrispyBacon,
                                     level_5::kKetchup, level_5::kCucumberSlices};
  for (const auto& order : {kSwapped, kPerfect}) {
    World w;
    w.open(49);
    for (int itemNum : order) {
      EXPECT_EQ(w.item(1)->currentFrame(), 1);
      w.hold(itemNum);
      w.click(1);
      w.seconds(1);
    }
    EXPECT_EQ(w.item(1)->currentFrame(), 3);
    EXPECT_EQ(w.won(21), order == kPerfect);
    w.click(1);
    EXPECT_EQ(w.state(49, 1), 8) << "the bun";
  }
}

TEST(Uncle, HiddenAfterEatingHeStillTakesClicksAtHisPlace) {
  World w;
  w.open(1);
  w.setInfo(9, 1, 1);
  w.setState(26, 5, 3);
  w.go(26);
  EXPECT_FALSE(w.item(5)->visible);
  w.click(5);
  w.ticks(14);
  EXPECT_EQ(w.pos(), 8);
  EXPECT_FALSE(w.item(5)->visible);
  w.click(5);
  w.ticks(14);
  EXPECT_EQ(w.pos(), 26);
}

TEST(Father, SpeaksOneLinePerVisit) {
  World w;
  w.open(1);
  w.setState(26, 3, 2);  // the bandage is off
  w.go(26);
  w.click(3);
  EXPECT_EQ(w.words(), "Thank you... but my head still aches.");
  EXPECT_EQ(w.info(26, 1), 1);
  w.ticks(70);
  w.hold(level_5::kCheese);
  w.click(3);
  EXPECT_FALSE(w.won(23)) << "the visit's line is spoken";
  w.go(26);
  w.hold(level_5::kCheese);
  w.click(3);
  EXPECT_TRUE(w.won(23));
  EXPECT_TRUE(w.has(level_5::kCheese));
  w.hold(level_5::kKnife);
  w.seconds(1);
  w.go(26);
  w.click(3);
  EXPECT_EQ(w.words(), "I would not eat that meat. The cattle are sick.");
}

// ---------------------------------------------------------------------------
// Boils

TEST(Boils, TheRingClosesOverTwelveAndOneAndTheCutSkipsFrame21) {
  const struct {
    const char* what;
    std::vector<int> boils;
    bool solved;
  } kCases[] = {
      {"round from 12 over 1", {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
      {"round backwards from 5", {5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 6}, true},
      {"a jump starts the ring afresh", {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3}, false},
  };
  for (const auto& c : kCases) {
    World w;
    w.open(22);
    for (int n : c.boils) w.click(1, "p" + std::to_string(n));
    EXPECT_EQ(w.item(1)->currentFrame(), c.solved ? 20 : 1) << c.what;
    if (!c.solved) {
      EXPECT_FALSE(w.clip(1, "p3.rondje")->visible) << c.what;
    }
  }
  World w;
  w.open(1);
  w.setState(22, 1, 20);
  w.go(22);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 20) << "the knife is needed";
  w.hold(level_5::kKnife);
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    w.click(1);
    frames.push_back(w.item(1)->currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{22, 23, 24, 25, 26}));
  EXPECT_TRUE(w.has(level_5::kRawBeef));
}

// ---------------------------------------------------------------------------
// Boars and the dung

TEST(Boars, TheBlackBoarStaysAwayThreeEntriesInFourAndTheWildBoarShowsOnce) {
  World w;
  w.open(4);
  int shown = 0;
  const int kEntries = 200;
  for (int i = 0; i < kEntries; ++i) {
    w.go(4);
    shown += w.item(11)->visible;
  }
  EXPECT_GT(shown, kEntries * 15 / 100);
  EXPECT_LT(shown, kEntries * 35 / 100) << "one entry in four, not two in five";
  w.setInfo(4, 11, 1);
  for (int i = 0; i < 20; ++i) {
    w.go(4);
    EXPECT_FALSE(w.item(11)->visible) << "never again once clicked";
    const rt::Rect b = w.item(11)->boundsIn(nullptr);
    EXPECT_LT(b.x + b.width, 0) << "and off the stage, out of reach";
  }
  w.go(11);
  EXPECT_EQ(w.item(1)->currentFrame(), 2) << "the wild boar";
  EXPECT_EQ(w.info(4, 11), 2);
  w.go(11);
  EXPECT_EQ(w.item(1)->currentFrame(), 1) << "once only";
}

TEST(Dung, ItsFirstLookIsNotKept) {
  World w;
  w.open(52);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 2);
  w.go(52);
  EXPECT_EQ(w.item(1)->currentFrame(), 1);
  w.click(1);
  w.click(1);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
  w.go(52);
  EXPECT_EQ(w.item(1)->currentFrame(), 3);
}

}  // namespace

// ---------------------------------------------------------------------------
// The greybox's board, field and boils keep their puzzles possible

class Pack5 : public ::testing::Test {
protected:
  void SetUp() override {
    auto err = rt_.library().loadPack(AMB_ASSETS_DIR);
    ASSERT_FALSE(err.has_value()) << err->message;
    level_ = rt_.library().createClip("level_5");
    ASSERT_TRUE(level_);
  }
  rt::Clip* itemAt(int pos, const std::string& name) {
    level_->gotoAndStop(pos);
    rt::DisplayObject* o = level_->getChildByName(name);
    return o ? o->asClip() : nullptr;
  }
  rt::Runtime rt_;
  rt::ClipPtr level_;
};

// Each level's links, drawn straight from point to point, pass no other point
// within reach (a passing pointer would snap to it); the points stand apart.
TEST_F(Pack5, EveryBoardLevelCanBeDrawnWithoutPassingAnotherPoint) {
  const std::vector<std::vector<std::pair<int, int>>> kLinks = {
      {{10, 20}, {20, 11}},
      {{20, 21}, {21, 22}, {22, 23}, {23, 20}},
      {{30, 22}, {22, 31}, {31, 30}, {30, 20}, {20, 21}, {21, 31}},
  };
  rt::Clip* board = itemAt(38, "d1");
  ASSERT_TRUE(board);
  for (int level = 1; level <= 3; ++level) {
    board->gotoAndStop(level);
    EXPECT_EQ(board->getChildAt(0)->name, "bodem") << "the links are drawn above the bottom child";
    std::vector<amb::ch5::BoardPoint> points;
    for (int n = 1; n <= 99; ++n)
      if (auto* p = board->getChildByName("p" + std::to_string(n))) points.push_back({n, p->x, p->y, n / 10 + 1});
    std::map<int, int> degree;
    for (const auto& [a, b] : kLinks[static_cast<std::size_t>(level - 1)]) ++degree[a], ++degree[b];
    for (const auto& p : points) EXPECT_EQ(degree[p.num], p.num / 10) << "level " << level << " point " << p.num;
    for (const auto& [a, b] : kLinks[static_cast<std::size_t>(level - 1)]) {
      const auto pa = *std::find_if(points.begin(), points.end(), [&](auto& p) { return p.num == a; });
      const auto pb = *std::find_if(points.begin(), points.end(), [&](auto& p) { return p.num == b; });
      for (const auto& p : points) {
        if (p.num == a || p.num == b) continue;
        for (double t = 0; t <= 1; t += 0.01) {
          const double x = pa.x + (pb.x - pa.x) * t, y = pa.y + (pb.y - pa.y) * t;
          ASSERT_GE(std::abs(x - p.x) + std::abs(y - p.y), amb::ch5::kReach)
              << "level " << level << ": point " << p.num << " lies on the way from " << a << " to " << b;
        }
      }
    }
  }
}

TEST_F(Pack5, TheFieldStandsAtTheOriginWithItsCellsOnAGrid) {
  rt::Clip* field = itemAt(34, "d1");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->x, 0);
  EXPECT_EQ(field->y, 0);
  for (int level = 1; level <= 4; ++level) {
    field->gotoAndStop(level);
    const auto* origin = field->getChildByName("p0");
    ASSERT_TRUE(origin);
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) {
        const auto* cell = field->getChildByName("p" + std::to_string(10 * r + c));
        ASSERT_TRUE(cell) << r << " " << c;
        EXPECT_EQ(cell->x, origin->x + 50 * c);
        EXPECT_EQ(cell->y, origin->y + 50 * r);
      }
    // The shapes start off the grid: no cell is covered before the first drop.
    for (int n = 1; n <= 4; ++n) {
      const auto* v = field->getChildByName("v" + std::to_string(n));
      for (int i = 0; v && i < 56; ++i) {
        const auto* cell = field->getChildByName("p" + std::to_string(i));
        if (cell) {
          EXPECT_FALSE(v->hitTestParentPoint({cell->x, cell->y})) << "level " << level << " shape " << n;
        }
      }
    }
  }
}

TEST_F(Pack5, TheTwelveBoilsStandApartRoundTheRing) {
  rt::Clip* boils = itemAt(22, "d1");
  ASSERT_TRUE(boils);
  for (int n = 1; n <= 12; ++n) {
    const rt::DisplayObject* a = boils->getChildByName("p" + std::to_string(n));
    const rt::DisplayObject* b = boils->getChildByName("p" + std::to_string(n % 12 + 1));
    ASSERT_TRUE(a && b);
    // Round boils (their rings included) stand apart when their centres are further apart than their radii.
    const rt::Rect ra = a->boundsIn(boils), rb = b->boundsIn(boils);
    EXPECT_GT(std::hypot(a->x - b->x, a->y - b->y), (ra.width + rb.width) / 2)
        << "boils " << n << " and " << n % 12 + 1 << " overlap";
  }
}
