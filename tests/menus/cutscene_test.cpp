// The opening cutscene on the frame clock, and the notice screen.

#include <gtest/gtest.h>

#include "game.h"
#include "menus/introScene.h"
#include "menus/startMenu.h"

using amb::introScene;
using menustest::Game;
using menustest::GameOptions;

namespace {

// Ticks until a cutscene part is the running screen; false after 3 s.
introScene* waitForPart(Game& g, int part) {
  for (int i = 0; i < 90; ++i) {
    if (auto* s = g.screenAs<introScene>(); s && s->part() == part) return s;
    g.rt->tick();
  }
  return nullptr;
}

// What happens on the clock of one part: the tick of each narration line
// and the tick at which the next screen is requested.
struct Timeline {
  std::vector<std::pair<int, std::string>> lines;
  int request = -1;
};

Timeline record(Game& g, int ticks) {
  Timeline t;
  std::string last = g.main->talkingWords();
  bool fading = g.main->blackScreen() != nullptr;  // the fade that showed the part
  for (int i = 1; i <= ticks; ++i) {
    g.rt->tick();
    if (g.main->runningTalking() && g.main->talkingWords() != last) {
      last = g.main->talkingWords();
      t.lines.emplace_back(i, last);
    }
    if (!g.main->blackScreen()) fading = false;
    if (t.request < 0 && !fading && g.main->blackScreen()) t.request = i;
  }
  return t;
}

const double kVolume = 0.8;  // Sounds::soundVolume

double lastVolume(const Game& g, const std::string& name) {
  double v = -1;
  for (const auto& e : g.sound->entries())
    if (std::filesystem::path(e.file).filename() == name + ".ogg") v = e.volume;
  return v;
}

}  // namespace

TEST(Cutscene, PartOneTitleSequence) {
  Game g;
  g.click(g.onScreen("knop"));  // Play on a new game
  introScene* s = waitForPart(g, 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->currentFrame(), 1);
  EXPECT_EQ(g.plays("levelIntro2"), 1);
  EXPECT_EQ(g.plays("rowboat"), 1);
  EXPECT_DOUBLE_EQ(lastVolume(g, "levelIntro2"), 0.7 * kVolume);
  EXPECT_DOUBLE_EQ(lastVolume(g, "rowboat"), 0.05 * kVolume);
  // "presents" inside woord3, black.
  auto* w3 = s->getChildByName("woord3")->asContainer();
  ASSERT_EQ(menustest::textsOf(*w3), std::vector<std::string>{"presents"});
  rt::ClipPtr art = g.rt->library().createClip("introScene");
  auto home = [&](const char* n) { return art->getChildByName(n)->y; };
  rt::DisplayObject* w1 = s->getChildByName("woord1");
  rt::DisplayObject* knop = s->getChildByName("knop");
  EXPECT_DOUBLE_EQ(w1->alpha, 0);
  EXPECT_DOUBLE_EQ(w1->y, home("woord1") - 30);
  EXPECT_DOUBLE_EQ(w3->y, home("woord3") + 30);
  g.seconds(1);
  EXPECT_DOUBLE_EQ(w1->alpha, 0);  // starts at 1 s
  g.seconds(2);
  EXPECT_DOUBLE_EQ(w1->alpha, 1);
  EXPECT_DOUBLE_EQ(w1->y, home("woord1"));
  EXPECT_LT(knop->alpha, 0.01);  // starts at 5 s
  g.seconds(4);
  EXPECT_DOUBLE_EQ(knop->alpha, 1);
  EXPECT_DOUBLE_EQ(w3->y, home("woord3"));
  // A click changes nothing in a normal build.
  g.clickAt(400, 240);
  EXPECT_EQ(g.main->blackScreen(), nullptr);
  // 9 s after construction: part 2.
  g.seconds(1.9);
  EXPECT_EQ(g.main->blackScreen(), nullptr);
  g.seconds(0.2);
  EXPECT_NE(g.main->blackScreen(), nullptr);
  ASSERT_NE(waitForPart(g, 2), nullptr);
  EXPECT_EQ(g.main->screenNum(), 5);
}

TEST(Cutscene, NarrationOnTheClock) {
  Game g;
  g.main->openScreen(5, 2);
  introScene* s = waitForPart(g, 2);
  ASSERT_NE(s, nullptr);
  const int voices = g.plays("introVoice1");
  Timeline t = record(g, 396);  // 13.2 s, before part 3's first line
  // Lines at 0.3, 3.3, 6.3 and 9.3 s; part 3 requested at 13 s.
  ASSERT_EQ(t.lines.size(), 4u);
  const int at[] = {9, 99, 189, 279};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.lines[i].first, at[i]) << i;
    EXPECT_EQ(t.lines[i].second, introScene::lines[i]) << i;
  }
  EXPECT_EQ(t.request, 390);
  EXPECT_EQ(g.plays("introVoice1"), voices + 1);
  EXPECT_DOUBLE_EQ(lastVolume(g, "introVoice1"), 0.5 * kVolume);

  introScene* p3 = waitForPart(g, 3);
  ASSERT_NE(p3, nullptr);
  EXPECT_EQ(p3->txtStep, 4);
  t = record(g, 11 * 30);
  // Lines 5 to 7 at 0.3, 2.3 and 5.3 s; chapter 1 requested at 10 s.
  ASSERT_EQ(t.lines.size(), 3u);
  const int at3[] = {9, 69, 159};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.lines[i].first, at3[i]) << i;
    EXPECT_EQ(t.lines[i].second, introScene::lines[i + 4]) << i;
  }
  EXPECT_EQ(g.plays("introVoice2"), 1);
  EXPECT_EQ(g.plays("introVoice3"), 1);
  EXPECT_EQ(t.request, 300);
  g.settle();
  EXPECT_EQ(g.main->screenNum(), 2);
  EXPECT_EQ(g.screen()->levelNum, 1);
  EXPECT_EQ(g.main->progressArray.integer(13), 1);
  EXPECT_EQ(g.main->progressArray.get(12).integer(1), 1);
}

TEST(Cutscene, PartNumbersOutsideOneToThree) {
  // Below 1 is part 1 in everything: frame, sounds, the 9 s timer, part 2 next.
  for (int arg : {-1, 0}) {
    Game g;
    g.main->openScreen(5, arg);
    introScene* s = waitForPart(g, 1);
    ASSERT_NE(s, nullptr) << arg;
    EXPECT_EQ(s->currentFrame(), 1);
    EXPECT_EQ(g.plays("levelIntro2"), 1);
    Timeline t = record(g, 285);  // 9.5 s, before part 2's first line
    EXPECT_TRUE(t.lines.empty());
    EXPECT_EQ(t.request, 270) << arg;
    EXPECT_NE(waitForPart(g, 2), nullptr);
  }
  // Above 3 is part 3: its lines and chapter 1.
  Game g;
  g.main->openScreen(5, 7);
  ASSERT_NE(waitForPart(g, 3), nullptr);
  Timeline t = record(g, 11 * 30);
  EXPECT_EQ(t.lines.size(), 3u);
  EXPECT_EQ(t.request, 300);
  g.settle();
  EXPECT_EQ(g.main->screenNum(), 2);
}

TEST(Cutscene, BoatMovesByItsFrame) {
  struct Row {
    int part, frame;
    double x, dx;
    int frameAfter;
  };
  const Row rows[] = {
      {2, 1, 100, 2, 1},     {2, 10, 100, 2, 10},   {2, 11, 100, 3, 11},   {2, 22, 100, 3, 22},
      {2, 23, 100, 1.5, 23}, {2, 40, 100, 1.5, 40}, {2, 41, 600, 0.5, 41}, {2, 49, 600, 0.5, 49},
      {2, 50, 600, 0, 50},   {2, 50, 510, 0.1, 50}, {2, 50, 490, 0.3, 50}, {2, 50, 480, 0.5, 50},
      {2, 25, 481, 1.5, 25}, {3, 25, 481, 1.5, 50}, {3, 25, 478, 1.5, 25}, {3, 24, 490, 1.5, 24},
  };
  for (const Row& r : rows) {
    Game g;
    g.main->openScreen(5, r.part);
    introScene* s = waitForPart(g, r.part);
    ASSERT_NE(s, nullptr);
    rt::Clip* boat = s->getChildByName("boot")->asClip();
    boat->gotoAndStop(r.frame);
    boat->x = r.x;
    s->update();
    EXPECT_NEAR(boat->x, r.x + r.dx, 1e-9) << r.part << " " << r.frame << " " << r.x;
    EXPECT_EQ(boat->currentFrame(), r.frameAfter) << r.part << " " << r.frame << " " << r.x;
  }
  // Part 3: stopped on frame 50 beyond 480, the boat creeps on to just past 520.
  Game g;
  g.main->openScreen(5, 3);
  introScene* s = waitForPart(g, 3);
  rt::Clip* boat = s->getChildByName("boot")->asClip();
  boat->gotoAndStop(25);
  boat->x = 481;
  s->update();
  for (int i = 0; i < 1000; ++i) s->update();
  EXPECT_EQ(boat->currentFrame(), 50);
  EXPECT_GT(boat->x, 520);
  EXPECT_LE(boat->x, 520.1 + 1e-9);
}

TEST(Cutscene, BoatRowsOnByItself) {
  Game m;
  m.main->openScreen(5, 2);
  introScene* s = waitForPart(m, 2);
  rt::Clip* boat = s->getChildByName("boot")->asClip();
  const double x0 = boat->x;
  m.seconds(2);
  EXPECT_GT(boat->x, x0 + 100);
  EXPECT_TRUE(boat->isPlaying());
}

TEST(Cutscene, PauseEndsItForGood) {
  Game g;
  g.main->openScreen(5, 2);
  ASSERT_NE(waitForPart(g, 2), nullptr);
  g.seconds(1);
  ASSERT_TRUE(g.main->menuKnop()->visible);
  g.click(g.main->menuKnop());
  g.settle();
  ASSERT_EQ(g.main->screenNum(), 3);
  EXPECT_EQ(g.screen()->levelNum, -1);
  const std::string words = g.main->talkingWords();
  g.seconds(20);
  EXPECT_EQ(g.main->screenNum(), 3);
  EXPECT_EQ(g.main->runningTalking(), nullptr);
  EXPECT_EQ(g.main->talkingWords(), words);
  // Continue: the start screen, whose Play starts the cutscene at part 1.
  g.press(g.button("knop4"));
  ASSERT_EQ(g.main->screenNum(), 0);
  g.click(g.onScreen("knop"));
  EXPECT_NE(waitForPart(g, 1), nullptr);
}

TEST(Cutscene, TestingModeClickSkips) {
  Game g(GameOptions{.testingMode = true});
  g.main->openScreen(5);
  ASSERT_NE(waitForPart(g, 1), nullptr);
  g.settle(20);
  g.clickAt(400, 240);
  ASSERT_NE(waitForPart(g, 2), nullptr);
  g.settle(20);
  g.clickAt(400, 240);
  ASSERT_NE(waitForPart(g, 3), nullptr);
  g.settle(20);
  g.clickAt(400, 240);
  g.settle();
  EXPECT_EQ(g.main->screenNum(), 2);
  EXPECT_EQ(g.screen()->levelNum, 1);
}

TEST(NoticeScreen, KoreanStartShowsTheNoticeForThreeSeconds) {
  Game g(GameOptions{.language = "ko", .start = false});
  EXPECT_EQ(g.main->languageNum, 10);
  g.main->continueUp();
  for (int i = 0; i < 30 && g.main->screenNum() != 99; ++i) g.rt->tick();
  ASSERT_EQ(g.main->screenNum(), 99);
  EXPECT_EQ(g.screen()->name, "adultScreen");
  EXPECT_TRUE(g.screen()->getChildByName("vlak1") == nullptr);
  const Timeline t = record(g, 4 * 30);
  EXPECT_EQ(t.request, 90);
  g.settle();
  ASSERT_EQ(g.main->screenNum(), 0);
  EXPECT_EQ(g.screen()->levelNum, 2);
  EXPECT_TRUE(g.main->menuKnop()->visible);
  // In Korean the pause screen shows its notice.
  g.open(3);
  EXPECT_TRUE(g.onScreen("adult")->visible);
}
