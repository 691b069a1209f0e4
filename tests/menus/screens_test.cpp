// The start, chapter-select, pause, language, achievements and end screens.

#include <gtest/gtest.h>

#include "game.h"
#include "menus/LevelSelect.h"
#include "menus/Popups.h"
#include "menus/achievementMenu.h"
#include "menus/introScene.h"
#include "menus/pauseMenu.h"
#include "menus/startMenu.h"

using menustest::Game;
using menustest::GameOptions;

namespace {

// Replaces slot 12 of the progress record with a new list of 15 entries, indexed by chapter
// number, so entry 0 is a filler. Chapters beyond the given ones get 0: {0, 2, 1} means chapter 1
// has status 2, chapter 2 has status 1 and the rest have 0.
void setStatus(amb::Main& m, std::vector<int> s) {
  rt::Value list = rt::Value::list(15, 0);
  for (std::size_t i = 0; i < s.size(); ++i) list.set(i, s[i]);
  m.progressArray.set(12, list);
}

}  // namespace

TEST(StartScreen, PlayContinuesWhereTheGameStands) {
  struct Row {
    std::vector<int> status;
    int last;
    int screen, argument;
  };
  // Status and last-opened chapter decide together. With last 3 and status 3 Play goes to chapter
  // 3, but with last 1 and status 2 it goes to the chapter select, although chapter 2 is still in
  // its first play.
  const Row rows[] = {
      {{}, 0, 5, -1},                                   // new game: the cutscene, part 1
      {{0, 1}, 1, 2, 1},                                // chapter 1 in its first play
      {{0, 2, 2, 3}, 3, 2, 3},                          // a replay in progress goes on
      {{0, 2, 1}, 1, 1, -1},                            // last-opened chapter finished
      {{0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 10, 1, -1},   // the game finished
  };
  for (const Row& r : rows) {
    Game g;
    setStatus(*g.main, r.status);
    // Slot 13 holds the last-opened chapter. Both slots are set before the start screen is opened
    // anew.
    g.main->progressArray.set(13, r.last);
    g.open(0);
    const int clicks = g.plays("menuSelect");
    g.press(g.onScreen("knop"));
    EXPECT_EQ(g.main->screenNum(), r.screen) << r.last;
    // The cutscene is judged by its part instead of by the argument, so the row's argument counts
    // for the other screens only.
    if (r.screen != 5) { EXPECT_EQ(g.screen()->levelNum, r.argument) << r.last; }
    if (r.screen == 5) { EXPECT_EQ(g.screenAs<amb::introScene>()->part(), 1); }
    // Counted from after the opening, so exactly one sound belongs to the press.
    EXPECT_EQ(g.plays("menuSelect"), clicks + 1);
  }
}

TEST(StartScreen, SecondButtonOpensOnlyTheOtherGames) {
  Game g;
  g.press(g.button("knop3"));
  // The pop-up lies over the start screen; the screen number must not change.
  EXPECT_EQ(g.main->screenNum(), 0);
  EXPECT_NE(dynamic_cast<amb::velmoorMenu*>(g.popup()), nullptr);
  // Leaving the screen unwires its buttons.
  rt::Clip* knop3 = g.button("knop3");
  g.press(g.button("knop1"));
  // Holds on to the button, so that its pointer stays valid once opening screen 1 has removed the
  // start screen.
  auto keep = knop3->self();
  g.open(1);
  EXPECT_FALSE(g.kit().isWired(keep.get()));
}

TEST(ChapterSelect, TilesArrowAndReplayByStatus) {
  struct Row {
    std::vector<int> status;  // chapters 0..n
    int shown;                // tiles 1..shown visible
    int arrow;                // tile with the arrow, 0 none
  };
  // The arrow marks the highest opened chapter, and only while that chapter has status 1. {0, 2,
  // 2, 1} shows tiles 1 to 3 with the arrow on 3; {0, 2, 3} shows two tiles and no arrow, because
  // chapter 2 has status 3.
  const Row rows[] = {
      {{}, 0, 0},
      {{0, 1}, 1, 1},
      {{0, 2, 2, 1}, 3, 3},
      {{0, 2, 2, 2}, 3, 0},        // highest finished: no arrow
      {{0, 2, 3}, 2, 0},           // highest replayed: no arrow
      {{0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}, 10, 10},
  };
  for (const Row& r : rows) {
    Game g;
    setStatus(*g.main, r.status);
    g.open(1);
    ASSERT_NE(g.screenAs<amb::LevelSelect>(), nullptr);
    // All ten tiles are walked, so a row with three shown also demands that tiles 4 to 10 are
    // hidden and that no second arrow appears.
    for (int n = 1; n <= 10; ++n) {
      auto* tile = g.onScreen("k" + std::to_string(n))->asContainer();
      EXPECT_EQ(tile->visible, n <= r.shown) << n;
      EXPECT_EQ(tile->getChildByName("pijl")->visible, n == r.arrow) << n;
      EXPECT_EQ(tile->getChildByName("binnen")->asClip()->currentFrame(), 1);
    }
  }
}

TEST(ChapterSelect, ReleasesOnTiles) {
  // Status by chapter: 1 finished (replay pop-up), 2 replayed (opens), 3 in
  // its first play (opens), 4 and up not opened (hidden, nothing).
  const std::pair<int, int> cases[] = {{1, 7}, {2, 2}, {3, 2}, {4, -1}};
  // The result is 7 for the replay pop-up and 2 for the chapter screen, which are their own menu
  // and screen numbers, or -1 when nothing may happen.
  for (auto [tile, result] : cases) {
    // A new Game for each tile, since a release may leave the chapter select or cover it with a
    // pop-up.
    Game g;
    setStatus(*g.main, {0, 2, 3, 1});
    g.open(1);
    const int clicks = g.plays("menuSelect");
    g.press(g.onScreen("k" + std::to_string(tile)));
    if (result == 7) {
      auto* replay = dynamic_cast<amb::replayMenu*>(g.popup());
      ASSERT_NE(replay, nullptr);
      EXPECT_EQ(replay->levelNum, tile);
      EXPECT_EQ(g.main->screenNum(), 1);
    } else if (result == 2) {
      EXPECT_EQ(g.main->screenNum(), 2);
      EXPECT_EQ(g.screen()->levelNum, tile);
    } else {
      EXPECT_EQ(g.main->screenNum(), 1);
      EXPECT_EQ(g.popup(), nullptr);
    }
    // A release that does nothing must also be silent; the other two play one sound.
    EXPECT_EQ(g.plays("menuSelect"), clicks + (result == -1 ? 0 : 1)) << tile;
  }
  // Outside every tile: nothing.
  Game g;
  setStatus(*g.main, {0, 2, 3, 1});
  g.open(1);
  // The same statuses as above, so visible tiles exist and only the place of the click keeps them
  // from acting.
  g.clickAt(400, 470);
  g.settle();
  EXPECT_EQ(g.main->screenNum(), 1);
  EXPECT_EQ(g.popup(), nullptr);
}

TEST(ChapterSelect, ReleaseStopsAtTheFirstTileHit) {
  // Tiles 1 and 2 lie on each other: only tile 1 acts.
  GameOptions o;
  // This LevelSelect has two tiles, both at (300, 200), and none of k3 to k10.
  o.overlay = R"({"symbols": {"LevelSelect": {"kind": "clip", "timeline": [
      {"shapes": [{"rect": [0, 0, 800, 480], "fill": "#000000"}]},
      {"child": "k1", "symbol": "levelTile1", "x": 300, "y": 200},
      {"child": "k2", "symbol": "levelTile2", "x": 300, "y": 200}]}}})";
  Game g(o);
  // The statuses tell the two tiles apart: tile 1 is finished and must give the replay pop-up,
  // while tile 2 in its first play would have changed to screen 2.
  setStatus(*g.main, {0, 2, 1});
  g.open(1);
  g.clickAt(300, 200);
  g.settle();
  ASSERT_NE(dynamic_cast<amb::replayMenu*>(g.popup()), nullptr);
  EXPECT_EQ(dynamic_cast<amb::replayMenu*>(g.popup())->levelNum, 1);
  EXPECT_EQ(g.main->screenNum(), 1);
  // The search ended at tile 1, so it never came to the tiles that this overlay leaves out, and
  // nothing was traced.
  EXPECT_FALSE(g.rt->trace().contains("NO ITEM TO CLICK"));
  // A release outside both tests every tile: the missing ones are traced.
  g.main->removeMenu();
  g.clickAt(600, 400);
  EXPECT_TRUE(g.rt->trace().contains("NO ITEM TO CLICK"));
}

TEST(ChapterSelect, TestingModeOpensHiddenChaptersSilently) {
  // A new record has chapter 5 at status 0, which hides its tile. Testing mode must open the
  // chapter all the same, without the menu sound.
  Game g(GameOptions{.testingMode = true});
  g.open(1);
  const int clicks = g.plays("menuSelect");
  g.press(g.onScreen("k5"));
  EXPECT_EQ(g.main->screenNum(), 2);
  EXPECT_EQ(g.screen()->levelNum, 5);
  EXPECT_EQ(g.plays("menuSelect"), clicks);
}

TEST(PauseScreen, SocialButtonsAndNoticeByLanguage) {
  struct Row {
    int language;
    std::vector<int> shown, hidden;
    bool adult;
  };
  // Buttons 11 and 13 are shown in every row. The third place changes with the language: 16 for
  // language 2, 17 for language 5 and 12 for the other two.
  const Row rows[] = {{0, {11, 12, 13}, {16, 17}, false},
                      {2, {11, 13, 16}, {12, 17}, false},
                      {5, {11, 13, 17}, {12, 16}, false},
                      {10, {11, 12, 13}, {16, 17}, true}};
  for (const Row& r : rows) {
    Game g;
    // An untouched copy of the pause artwork, which supplies the places the buttons had before the
    // screen moved any.
    rt::ClipPtr art = g.rt->library().createClip("pauseMenu");
    g.main->languageNum = r.language;
    for (int screen : {3, 9}) {
      g.open(screen);
      for (int n : r.shown) EXPECT_TRUE(g.onScreen("knop" + std::to_string(n))->visible) << r.language << " " << n;
      for (int n : r.hidden) {
        const std::string name = "knop" + std::to_string(n);
        EXPECT_FALSE(g.onScreen(name)->visible) << r.language << " " << n;
        // On the pause screen a hidden button is also moved 1000 units down from its place in the
        // artwork. The end screen is checked for visibility alone.
        if (screen == 3) { EXPECT_DOUBLE_EQ(g.onScreen(name)->y, art->getChildByName(name)->y + 1000); }
      }
      if (screen == 3) { EXPECT_EQ(g.onScreen("adult")->visible, r.adult) << r.language; }
    }
  }
}

TEST(PauseScreen, LikeAndRateTexts) {
  // Spanish has a rate text, and the file has an entry without a name: an
  // empty text must match neither.
  const std::string spanish =
      "<language><TRANSLATION name=\"rate the game\"><SPANISH>valora el juego</SPANISH></TRANSLATION>"
      "<TRANSLATION><SPANISH>sin nombre</SPANISH></TRANSLATION></language>";
  struct Row {
    int platform;
    int language;
    const char* rate;  // the rate text of the pause and end screens
  };
  // The rate text needs both a mobile platform and a language: platform 1 shows the English name
  // in language 0 and the Spanish text in language 1.
  const Row rows[] = {{0, 0, ""}, {1, 0, "rate the game"}, {0, 1, ""}, {-1, 1, ""}, {1, 1, "valora el juego"}};
  for (const Row& r : rows) {
    Game g(GameOptions{.platform = r.platform, .translations = spanish});
    g.main->languageNum = r.language;
    g.open(3);
    auto texts = menustest::textsOf(*g.screen());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "like us!");
    EXPECT_EQ(texts[1], r.rate) << r.platform << " in " << r.language;
    g.open(9);
    texts = menustest::textsOf(*g.screen());
    ASSERT_EQ(texts.size(), 4u);
    // The end screen keeps the rate text at the same index but adds two story texts behind it,
    // hence four in all.
    EXPECT_EQ(texts[1], r.rate) << r.platform << " in " << r.language;
    // Only the opening words are compared, so the rest of these long texts is left open.
    EXPECT_EQ(texts[2].rfind("Congratulations!", 0), 0u);
    EXPECT_EQ(texts[3].rfind("The story of Velmoor continues", 0), 0u);
  }
}

TEST(PauseScreen, OneHopThatEndsWhereItStarted) {
  // Over many openings: the rate button hops about one time in two on a
  // mobile code, never on desktop; every hop ends at the button's place.
  for (int platform : {1, 0}) {
    Game g(GameOptions{.platform = platform});
    int rateHops = 0, socialHops = 0, still = 0;
    // Odd turns open the pause screen and even ones the language screen, so 24 turns give 12 fresh
    // pause screens, each with its own chance of a hop.
    for (int i = 0; i < 24; ++i) {
      g.main->openScreen(i % 2 ? 3 : 8);
      g.settle(12);  // the swap
      if (g.main->screenNum() != 3) {
        g.settle(30);
        continue;
      }
      // The lookup of the rate button may give null, which the checks below allow for. The social
      // button has to exist.
      rt::DisplayObject* rate = g.onScreen("knop15");
      rt::DisplayObject* social = g.onScreen("knop13");
      const double rateY = rate ? rate->y : 0, socialY = social->y;
      double rateMin = rateY, socialMin = socialY;
      // Follows both buttons for 90 ticks. y grows downward, so the smallest value seen is the top
      // of a hop.
      for (int t = 0; t < 90; ++t) {
        g.rt->tick();
        if (rate) rateMin = std::min(rateMin, rate->y);
        socialMin = std::min(socialMin, social->y);
      }
      if (rate) { EXPECT_DOUBLE_EQ(rate->y, rateY); }
      EXPECT_DOUBLE_EQ(social->y, socialY);
      if (rateMin < rateY) {
        // y is sampled once per tick and can miss the exact peak, hence the tolerance of 1. The
        // rate button rises 15 units, the social button 10.
        EXPECT_NEAR(rateMin, rateY - 15, 1);
        ++rateHops;
      } else if (socialMin < socialY) {
        EXPECT_NEAR(socialMin, socialY - 10, 1);
        ++socialHops;
      } else {
        ++still;
      }
    }
    if (platform == 1) {
      // Whether a button hops differs from one opening to the next, so the counts are only
      // compared with zero.
      EXPECT_GT(rateHops, 0);
    } else {
      EXPECT_EQ(rateHops, 0);
    }
    EXPECT_GT(socialHops, 0) << platform;
    EXPECT_GT(still, 0) << platform;
  }
}

TEST(LanguageScreen, WithoutTranslationsOnlyTheMessageAndEnglish) {
  {
  // A saved language 4 meets a game without translations.
  Game g(GameOptions{.withoutTranslations = true});
  g.main->languageNum = 4;
  g.main->settingArray.set(0, 4);
  g.open(8);
  for (int n = 10; n <= 25; ++n) EXPECT_FALSE(g.button("knop" + std::to_string(n))->visible) << n;
  EXPECT_TRUE(g.onScreen("messageTxt")->visible);
  // The running language falls back to 0, but the saved setting stays at 4, so the player's choice
  // is not lost.
  EXPECT_EQ(g.main->languageNum, 0);
  EXPECT_EQ(g.main->settingArray.integer(0), 4);
  }
  // The shipped translations offer English alone.
  Game s;
  s.open(8);
  EXPECT_TRUE(s.button("knop10")->visible);
  EXPECT_FALSE(s.button("knop11")->visible);
  EXPECT_FALSE(s.onScreen("messageTxt")->visible);
  s.press(s.button("knop1"));
  EXPECT_EQ(s.main->screenNum(), 3);
  // Leaving the language screen opens the pause screen with no chapter, which is what -1 stands
  // for.
  EXPECT_EQ(s.screen()->levelNum, -1);
}

TEST(AchievementsScreen, GridFlagsAndDetail) {
  Game g;
  // Slot 11 starts as a plain number. Opening the screen has to turn it into a list before any
  // tile can read its flag.
  ASSERT_TRUE(g.main->progressArray.get(11).isNumber());
  g.open(7);
  // No achievement ever won: the flags become 206 zeros, every tile dim.
  ASSERT_TRUE(g.main->progressArray.get(11).isList());
  EXPECT_EQ(g.main->progressArray.get(11).size(), 206u);
  auto* screen = g.screenAs<amb::achievementMenu>();
  ASSERT_NE(screen, nullptr);
  for (int r = 0; r < 50; ++r) {
    rt::Clip* t = screen->tile(r);
    ASSERT_NE(t, nullptr);
    // The grid fills column by column, five tiles to a column. Tile 7 has 7 / 5 = 1 and 7 % 5 = 2,
    // so x is 70 + 90 = 160 and y is 140 + 60 = 200.
    EXPECT_DOUBLE_EQ(t->x, 70 * (r / 5) + 90);
    EXPECT_DOUBLE_EQ(t->y, 70 * (r % 5) + 60);
    EXPECT_DOUBLE_EQ(t->alpha, 0.5);
    EXPECT_FALSE(t->getChildByName("binnen")->visible);
    // Frames count from 1 and achievements from 0, hence the r + 1.
    EXPECT_EQ(t->getChildByName("binnen")->asClip()->currentFrame(), r + 1);
    EXPECT_EQ(t->var("num").integer(), r);
  }
  EXPECT_DOUBLE_EQ(screen->tile(7)->x, 160);
  EXPECT_DOUBLE_EQ(screen->tile(7)->y, 200);
  EXPECT_FALSE(g.onScreen("bonusKnop")->visible);
  g.press(screen->tile(7));
  EXPECT_EQ(g.popup(), nullptr);

  // Won tiles open their detail.
  g.main->winAchievement(7);
  g.open(7);
  // Opening the screen again builds new tiles, so the screen pointer is fetched anew; the earlier
  // one belongs to the screen that was replaced.
  screen = g.screenAs<amb::achievementMenu>();
  EXPECT_DOUBLE_EQ(screen->tile(7)->alpha, 1);
  EXPECT_TRUE(screen->tile(7)->getChildByName("binnen")->visible);
  g.press(screen->tile(7));
  auto* detail = dynamic_cast<amb::achPopup*>(g.popup());
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->num, 7);
}

TEST(AchievementsScreen, BonusButtonOnlyWithAllFifty) {
  Game g;
  g.main->menuClass()->links().bonusPage = "https://example.org/bonus";
  // Wins 0 to 48, which leaves tile 49 as the only dim one and must still keep the button hidden.
  for (int r = 0; r < 49; ++r) g.main->winAchievement(r);
  g.open(7);
  EXPECT_FALSE(g.onScreen("bonusKnop")->visible);
  EXPECT_DOUBLE_EQ(g.screenAs<amb::achievementMenu>()->tile(49)->alpha, 0.5);
  g.main->winAchievement(49);
  g.open(7);
  ASSERT_TRUE(g.onScreen("bonusKnop")->visible);
  const int clicks = g.plays("menuSelect");
  g.press(g.onScreen("bonusKnop"));
  // Exactly one address was opened, and like the other link buttons this one plays no menuSelect.
  EXPECT_EQ(g.system->opened, std::vector<std::string>{"https://example.org/bonus"});
  EXPECT_EQ(g.plays("menuSelect"), clicks);
}

TEST(EndScreen, FrameFromTheArgument) {
  Game g;
  g.open(9);
  EXPECT_EQ(g.screen()->currentFrame(), 1);
  // Opening the end screen also records itself by setting slot 14 to 1.
  EXPECT_EQ(g.main->progressArray.integer(14), 1);
  // An explicit 0 gives the same frame as no argument, but it must still arrive in levelNum.
  g.open(9, 0);
  EXPECT_EQ(g.screen()->currentFrame(), 1);
  EXPECT_EQ(g.screen()->levelNum, 0);
}
