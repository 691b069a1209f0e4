// The action table of the menu buttons: its order, the settings the
// toggles switch, the links, and the click sound after every action.

#include <gtest/gtest.h>

#include "game.h"
#include "menus/Popups.h"
#include "menus/achievementMenu.h"
#include "menus/pauseMenu.h"
#include "menus/startMenu.h"

using menustest::Game;
using menustest::GameOptions;

namespace {

// Offers every language but Czech and Swedish.
const char* kAllLanguages =
    "<language><TRANSLATION name=\"rate the game\"><SPANISH>a</SPANISH><CHINESE>a</CHINESE><FRENCH>a</FRENCH>"
    "<NEDERLANDS>a</NEDERLANDS><RUSSIAN>a</RUSSIAN><POLISH>a</POLISH><GERMAN>a</GERMAN><PORTUGUESE>a</PORTUGUESE>"
    "<ITALIAN>a</ITALIAN><KOREAN>a</KOREAN><DANISH>a</DANISH><JAPANESE>a</JAPANESE><TURKISH>a</TURKISH>"
    "</TRANSLATION></language>";

// Every address of the link tables set, so that a wrong row shows.
void fillLinks(amb::Main& m) {
  // Each address spells its own row and column, so an expected string such as url/12/2 names
  // exactly one entry.
  for (std::size_t r = 0; r < m.urlArray.size(); ++r)
    for (std::size_t c = 0; c < m.urlArray[r].size(); ++c)
      m.urlArray[r][c] = "https://example.org/url/" + std::to_string(r) + "/" + std::to_string(c);
  // A host of its own keeps a Chinese row apart from the row with the same number in urlArray:
  // both tables have a row 12, and the link test expects each of them in turn.
  for (std::size_t r = 0; r < m.chineseArray.size(); ++r) m.chineseArray[r] = {"https://example.cn/" + std::to_string(r)};
  for (std::size_t i = 0; i < m.socialArray.size(); ++i) m.socialArray[i] = "https://example.org/social/" + std::to_string(i);
  m.menuClass()->links().walkthroughBase = "https://example.org/walkthrough/";
  m.menuClass()->links().privacyPage = "https://example.org/privacy";
}

}  // namespace

TEST(MenuActions, LanguageButtonsComeBeforeTheRowsTheyShadow) {
  // Buttons 11 to 17 are social and rate buttons elsewhere; on the language
  // screen they choose a language and open nothing.
  for (int n : {11, 12, 13, 14, 15, 16, 17}) {
    // A new game for each button, because the press leaves the language screen and would carry its
    // language and opened addresses into the next round.
    Game g(GameOptions{.translations = kAllLanguages});
    fillLinks(*g.main);
    g.open(8);
    // Counted after the screen is open, so that the + 1 below covers the press alone.
    const int menuSelects = g.plays("menuSelect");
    g.press(g.button("knop" + std::to_string(n)));
    // The button number less 10 is the language: knop13 chooses 3, in the running game and in
    // entry 0 of the settings alike.
    EXPECT_EQ(g.main->languageNum, n - 10) << n;
    EXPECT_EQ(g.main->settingArray.integer(0), n - 10) << n;
    EXPECT_TRUE(g.system->opened.empty()) << n;
    EXPECT_EQ(g.main->screenNum(), 3) << n;
    EXPECT_EQ(g.screen()->levelNum, -1) << n;
    EXPECT_EQ(g.plays("menuSelect"), menuSelects + 1) << n;
  }
}

TEST(MenuActions, EndScreensButtonThreeBeforeTheGeneralRow) {
  Game g;
  g.open(9);
  g.press(g.button("knop3"));
  EXPECT_EQ(g.main->screenNum(), 7);
  EXPECT_EQ(g.popup(), nullptr);
  g.open(3);
  g.press(g.button("knop3"));
  // The popup lies over the pause screen, so the screen number stays 3 here, while the same button
  // on the end screen changed it to 7.
  EXPECT_EQ(g.main->screenNum(), 3);
  EXPECT_NE(dynamic_cast<amb::velmoorMenu*>(g.popup()), nullptr);
  // End screen: 1 other games, 2 start screen.
  g.open(9);
  g.press(g.button("knop1"));
  EXPECT_NE(dynamic_cast<amb::velmoorMenu*>(g.popup()), nullptr);
  g.press(g.button("knop1"));  // its continue closes it
  EXPECT_EQ(g.popup(), nullptr);
  g.press(g.button("knop2"));
  EXPECT_EQ(g.main->screenNum(), 0);
}

TEST(MenuActions, ClickSoundFollowsTheAction) {
  Game g;
  g.open(3);
  rt::Clip* sound = g.button("knop82");
  // The two sound clicks prove the order from both sides. If the click sounded before the action,
  // the first release would still be heard and the second, made while muted, would not.
  int clicks = g.plays("menuSelect");
  // Frame 1: sound effects muted, so the click of this very release is silent.
  g.click(sound);
  EXPECT_EQ(sound->currentFrame(), 2);
  EXPECT_TRUE(amb::Sounds::soundMute);
  EXPECT_EQ(g.main->settingArray.integer(7), 1);
  EXPECT_EQ(g.plays("menuSelect"), clicks);
  // Frame 2: unmuted, and the click sounds.
  g.click(sound);
  EXPECT_EQ(sound->currentFrame(), 1);
  EXPECT_FALSE(amb::Sounds::soundMute);
  EXPECT_EQ(g.main->settingArray.integer(7), 0);
  EXPECT_EQ(g.plays("menuSelect"), clicks + 1);

  // The music toggle mutes the loops, and its click still sounds.
  rt::Clip* music = g.button("knop81");
  // Counted afresh, as the effects toggle has already added one click to the old number.
  clicks = g.plays("menuSelect");
  ASSERT_TRUE(amb::Sounds::ambientChannel);  // the pause screen's music
  g.click(music);
  EXPECT_EQ(music->currentFrame(), 2);
  EXPECT_TRUE(amb::Sounds::musicMute);
  EXPECT_EQ(g.main->settingArray.integer(8), 1);
  EXPECT_EQ(g.plays("menuSelect"), clicks + 1);
  // The flag and the frame change with the click itself, but the channel's volume is read only
  // after the game has run on, so the test does not ask for instant silence.
  g.settle(31);
  EXPECT_DOUBLE_EQ(amb::Sounds::ambientChannel->volume(), 0);
  g.click(music);
  EXPECT_FALSE(amb::Sounds::musicMute);
  EXPECT_EQ(g.main->settingArray.integer(8), 0);

  // A button without an action clicks too.
  g.press(g.button("knop11"));
  // Three since the last count: two clicks on the music toggle and this one.
  EXPECT_EQ(g.plays("menuSelect"), clicks + 3);
}

TEST(MenuActions, GraphicsAndFullScreenToggles) {
  Game g;
  g.open(3);
  rt::Clip* quality = g.button("knop83");
  ASSERT_EQ(quality->currentFrame(), 2);
  // One full round from the starting frame 2: 3, 1, then 2 again. The frame shown equals the
  // stored setting, and the higher number is the lower quality: 3 is Low, 1 is High.
  const std::pair<int, rt::StageQuality> steps[] = {
      {3, rt::StageQuality::Low}, {1, rt::StageQuality::High}, {2, rt::StageQuality::Medium}};
  for (auto [q, stage] : steps) {
    g.click(quality);
    EXPECT_EQ(quality->currentFrame(), q);
    EXPECT_EQ(g.main->high_performance, q);
    EXPECT_EQ(g.main->settingArray.integer(3), q);
    EXPECT_EQ(g.system->stageQuality, stage);
  }
  // The full-screen toggle switches and then shows the real state, also
  // when the window switched it (F11, Alt+Enter) while the screen was open.
  struct Step {
    bool f11;  // the window switches first
    bool full;
    int frame;
  };
  // The rows build on each other, starting in a window. Press: full, frame 2. F11 back to the
  // window, press: full again, still frame 2. Press: window, frame 1. F11 to full, press: window,
  // still frame 1. A button that merely flipped its frame would fail at the second and fourth
  // rows.
  const Step presses[] = {{false, true, 2}, {true, true, 2}, {false, false, 1}, {true, false, 1}};
  rt::Clip* full = g.button("knop85");
  for (const Step& s : presses) {
    if (s.f11) g.system->setFullscreen(!g.system->isFullscreen());
    g.click(full);
    EXPECT_EQ(g.system->fullscreen, s.full) << "after F11: " << s.f11;
    EXPECT_EQ(full->currentFrame(), s.frame) << "after F11: " << s.f11;
  }
}

TEST(MenuActions, LinksOpenTheirTableEntries) {
  struct Row {
    int platform;
    bool chinese;
    int screen;
    const char* button;
    const char* opened;  // "" nothing
  };
  // knop11 to knop13 open social entries 1 to 3. For knop15 the platform picks the column of row
  // 12, so platform 2 gives url/12/2, but platform 5 gets social entry 0. The Chinese setting goes
  // before both: platforms 1 and 5 then open the same address.
  const Row rows[] = {
      {0, false, 3, "knop11", "https://example.org/social/1"},
      {0, false, 3, "knop12", "https://example.org/social/2"},
      {0, false, 3, "knop13", "https://example.org/social/3"},
      {2, false, 9, "knop13", "https://example.org/social/3"},
      {1, false, 3, "knop15", "https://example.org/url/12/1"},
      {2, false, 3, "knop15", "https://example.org/url/12/2"},
      {5, false, 3, "knop15", "https://example.org/social/0"},
      {1, true, 3, "knop15", "https://example.cn/12"},
      {5, true, 9, "knop15", "https://example.cn/12"},
  };
  for (const Row& r : rows) {
    GameOptions o;
    o.platform = r.platform;
    o.chinese = r.chinese;
    Game g(o);
    fillLinks(*g.main);
    g.open(r.screen);
    g.press(g.button(r.button));
    // Must be an ASSERT: it leaves the test when nothing opened, before the next line reads entry
    // 0.
    ASSERT_EQ(g.system->opened.size(), 1u) << r.button << " on " << r.platform;
    EXPECT_EQ(g.system->opened[0], r.opened) << r.button << " on " << r.platform;
  }
  // Russian shows VK (17), Chinese Weibo (16).
  Game g(GameOptions{.translations = kAllLanguages});
  fillLinks(*g.main);
  g.main->languageNum = 5;
  g.open(3);
  g.press(g.button("knop17"));
  g.main->languageNum = 2;
  g.open(3);
  g.press(g.button("knop16"));
  // Both presses were made in one game, so the list holds them in order of pressing: Russian
  // first, then Chinese.
  EXPECT_EQ(g.system->opened, (std::vector<std::string>{"https://example.org/social/5", "https://example.org/social/4"}));
}

TEST(MenuActions, WalkthroughTakesOnlyAWholeChapterFromTheRecord) {
  // 1 and 10 are the two ends of the accepted range, with 0 and 11 just outside. 2.5 must not be
  // cut down to chapter 2, and 1e300 does not fit an int, so the range has to be checked before
  // any conversion.
  const std::pair<double, const char*> rows[] = {{0, ""},  {1, "https://example.org/walkthrough/1"},
                                                 {10, "https://example.org/walkthrough/10"},
                                                 {2.5, ""}, {11, ""}, {-3, ""}, {1e300, ""}};
  for (auto [last, opened] : rows) {
    Game g;
    fillLinks(*g.main);
    g.open(3);
    // Set after the screen is open, so the button has to read the record at the click and not when
    // the screen is built.
    g.main->progressArray.set(13, last);
    g.click(g.button("knop2"));
    if (*opened) {
      ASSERT_EQ(g.system->opened.size(), 1u) << last;
      EXPECT_EQ(g.system->opened[0], opened);
    } else {
      EXPECT_TRUE(g.system->opened.empty()) << last;
    }
  }
}

TEST(MenuActions, EmptyOrUnsafeAddressesOpenNothing) {
  Game g;
  g.open(3);
  // As shipped every address is empty.
  for (const char* b : {"knop11", "knop12", "knop13", "knop2"}) g.click(g.button(b));
  EXPECT_TRUE(g.system->opened.empty());
  // Only plain https addresses open.
  g.main->socialArray[1] = "http://example.org/";
  // Entries 1 to 3 belong to knop11 to knop13, and each breaks the rule in another way: plain
  // http, a scheme that is no web address, and a space inside an https address.
  g.main->socialArray[2] = "javascript:alert(1)";
  g.main->socialArray[3] = "https://example.org/a b";
  for (const char* b : {"knop11", "knop12", "knop13"}) g.click(g.button(b));
  EXPECT_TRUE(g.system->opened.empty());
  // An empty list would also result if the buttons did nothing; the trace shows that an address
  // did reach the check.
  EXPECT_TRUE(g.rt->trace().contains("refused to open address"));
}

TEST(MenuActions, PauseButtonsOpenTheirScreensAndPopups) {
  Game g;
  g.open(3, 4);
  g.press(g.button("knop8"));
  EXPECT_EQ(g.main->screenNum(), 7);
  // Chapter 4 has to survive the way to the achievements and back, since the continue button there
  // needs it to reopen the pause screen for the same chapter.
  EXPECT_EQ(g.screen()->levelNum, 4);
  g.press(g.button("knop1"));  // achievements' continue: the pause screen for chapter 4
  EXPECT_EQ(g.main->screenNum(), 3);
  EXPECT_EQ(g.screen()->levelNum, 4);
  g.main->progressArray.set(13, 6);
  g.press(g.button("knop5"));
  auto* restart = dynamic_cast<amb::resetMenu*>(g.popup());
  ASSERT_NE(restart, nullptr);
  // The pause screen was opened for chapter 4 while entry 13 of the record says 6, so the 6 shows
  // that the restart popup takes its chapter from the record.
  EXPECT_EQ(restart->levelNum, 6);
  g.press(g.button("knop42"));
  EXPECT_EQ(g.popup(), nullptr);
  g.press(g.button("knop19"));
  EXPECT_NE(dynamic_cast<amb::helpMenu*>(g.popup()), nullptr);
  // While a popup is open, knop1 is its continue button; on the bare pause screen the same name
  // leads to the start screen, as the last lines check.
  g.press(g.button("knop1"));
  g.press(g.button("knop20"));
  EXPECT_NE(dynamic_cast<amb::infoMenu*>(g.popup()), nullptr);
  g.press(g.button("knop1"));
  g.press(g.button("knop84"));
  EXPECT_EQ(g.main->screenNum(), 8);
  EXPECT_EQ(g.screen()->levelNum, -1);
  g.open(3, 4);
  g.press(g.button("knop7"));
  EXPECT_EQ(g.main->screenNum(), 1);
  g.open(3, 4);
  g.press(g.button("knop4"));  // continue: back to chapter 4
  EXPECT_EQ(g.main->screenNum(), 2);
  EXPECT_EQ(g.screen()->levelNum, 4);
  g.open(3);
  g.press(g.button("knop4"));  // no chapter: the start screen
  EXPECT_EQ(g.main->screenNum(), 0);
  g.open(3);
  g.press(g.button("knop1"));
  EXPECT_EQ(g.main->screenNum(), 0);
}

TEST(MenuActions, YesButtonsResetSaveAndOpen) {
  Game g;
  // Looks the list up in the record at each call, so that a check after a reset reads the present
  // value and not one held from before.
  auto status = [&](int n) { return g.main->progressArray.get(12).num(static_cast<std::size_t>(n)); };
  g.open(2, 3);  // chapter 3: status 1, last-opened 3
  // A mark to be wiped: the entry must differ from 0 beforehand, or the check after the restart
  // would prove nothing.
  g.main->levelsArray.get(3).get(5).set(7, 2);
  g.main->progressArray.set(12, rt::Value{0, 2, 2, 1});
  // Restart: chapter 3 cleared and saved, then the chapter select.
  g.open(3, 3);
  g.press(g.button("knop5"));
  g.click(g.button("knop41"));
  // The running game is cleared by the click itself; the stored record is read only after
  // settling, when the save has been written.
  EXPECT_EQ(g.main->levelsArray.get(3).get(5).num(7), 0);
  g.settle();
  EXPECT_EQ(g.main->screenNum(), 1);
  auto stored = g.stored();
  // Stops here if the save cannot be decoded, so the next line never judges a record that was not
  // read.
  ASSERT_EQ(stored.status, amb::DecodedRecord::Status::Ok);
  EXPECT_EQ(stored.record.levelsArray.get(3).get(5).num(7), 0);
  // Replay of the finished chapter 2: cleared, reopened, status 3.
  g.main->levelsArray.get(2).get(4).set(1, 5);
  g.openMenu(7, 2);
  g.press(g.button("knop41"));
  EXPECT_EQ(g.main->screenNum(), 2);
  EXPECT_EQ(g.screen()->levelNum, 2);
  EXPECT_EQ(g.main->levelsArray.get(2).get(4).num(1), 0);
  // The status of chapter 2 was set to 2 above; replaying turns it into 3 and not into the 1 of a
  // chapter opened for the first time.
  EXPECT_EQ(status(2), 3);
  // Reset everything: progress cleared, the start screen.
  g.open(3, 2);
  g.press(g.button("knop5"));
  // Resetting everything takes two steps: knop43 only swaps the restart popup for a second one,
  // and its knop41 does the clearing. In the first popup knop41 restarts a single chapter.
  g.press(g.button("knop43"));
  ASSERT_NE(dynamic_cast<amb::reset2Menu*>(g.popup()), nullptr);
  g.press(g.button("knop41"));
  EXPECT_EQ(g.main->screenNum(), 0);
  EXPECT_EQ(g.main->progressArray.integer(13), 0);
  EXPECT_EQ(status(2), 0);
  g.settle();
  // The cleared progress must reach the save as well, or the old record would return at the next
  // start.
  EXPECT_EQ(g.stored().record.progressArray.integer(13), 0);
}

TEST(MenuActions, LanguageChoiceWithoutSettingsIsTraced) {
  Game g(GameOptions{.translations = kAllLanguages});
  g.open(8);
  // A plain number in place of the list leaves nowhere to store the choice. The press must still
  // set language 3 (13 - 10) and go on to the pause screen, with only a trace to tell of it.
  g.main->settingArray = rt::Value(0);
  g.press(g.button("knop13"));
  EXPECT_TRUE(g.rt->trace().contains("settingarray missing"));
  EXPECT_EQ(g.main->languageNum, 3);
  EXPECT_EQ(g.main->screenNum(), 3);
}
