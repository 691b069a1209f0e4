// One player's way through the menus, with the record in memory checked
// after every step and the stored record after every step that writes.

#include <gtest/gtest.h>

#include "game.h"
#include "menus/introScene.h"
#include "menus/pauseMenu.h"
#include "menus/startMenu.h"

using menustest::Game;
using menustest::GameOptions;

namespace {

const char* kDutch =
    "<language><TRANSLATION name=\"rate the game\"><NEDERLANDS>beoordeel</NEDERLANDS></TRANSLATION>"
    "<TRANSLATION name=\"Continue\"><NEDERLANDS>Doorgaan</NEDERLANDS></TRANSLATION></language>";

int status(const rt::Value& progress, int chapter) {
  return progress.get(12).integer(static_cast<std::size_t>(chapter));
}

}  // namespace

TEST(MenusScenario, StartCutsceneChapterPauseLanguageAndResetAll) {
  Game g(GameOptions{.translations = kDutch});
  const rt::Value& progress = g.main->progressArray;

  // The start screen of a new game; nothing stored yet.
  ASSERT_EQ(g.main->screenNum(), 0);
  EXPECT_EQ(progress.integer(13), 0);
  EXPECT_EQ(status(progress, 1), 0);
  EXPECT_EQ(g.stored().status, amb::DecodedRecord::Status::Empty);

  // Play: the cutscene, three parts, then chapter 1 (the stand-in screen).
  g.click(g.onScreen("knop"));
  g.settle(20);
  ASSERT_NE(g.screenAs<amb::introScene>(), nullptr);
  EXPECT_EQ(g.screenAs<amb::introScene>()->part(), 1);
  EXPECT_EQ(progress.integer(13), 0);
  g.seconds(9 + 13 + 10 + 3 * 0.8);
  ASSERT_EQ(g.main->screenNum(), 2);
  EXPECT_EQ(g.screen()->levelNum, 1);
  EXPECT_EQ(progress.integer(13), 1);
  EXPECT_EQ(status(progress, 1), 1);
  g.settle(40);
  auto stored = g.stored();
  ASSERT_EQ(stored.status, amb::DecodedRecord::Status::Ok);
  EXPECT_EQ(stored.record.progressArray.integer(13), 1);
  EXPECT_EQ(status(stored.record.progressArray, 1), 1);

  // Something happens in the chapter; the menu button opens the pause screen.
  g.main->levelsArray.get(1).get(2).set(5, 3);
  g.press(g.main->menuKnop());
  ASSERT_EQ(g.main->screenNum(), 3);
  EXPECT_EQ(g.screen()->levelNum, 1);
  EXPECT_EQ(progress.integer(8), 1);  // the chapter handed its tables over
  g.settle(40);
  stored = g.stored();
  EXPECT_EQ(stored.record.levelsArray.get(1).get(2).integer(5), 3);
  EXPECT_EQ(stored.record.progressArray.integer(8), 1);

  // The language screen; Dutch chosen; the pause screen again, without a
  // chapter, its labels in Dutch.
  g.press(g.button("knop84"));
  ASSERT_EQ(g.main->screenNum(), 8);
  ASSERT_TRUE(g.button("knop14")->visible);
  g.press(g.button("knop14"));
  ASSERT_EQ(g.main->screenNum(), 3);
  EXPECT_EQ(g.screen()->levelNum, -1);
  EXPECT_EQ(g.main->languageNum, 4);
  EXPECT_EQ(g.main->settingArray.integer(0), 4);
  EXPECT_EQ(g.label("knop4"), "Doorgaan");
  EXPECT_EQ(g.button("knop84")->currentFrame(), 5);
  g.settle(40);
  EXPECT_EQ(g.stored().record.settingArray.integer(0), 4);

  // Continue: the start screen (the pause screen holds no chapter).
  g.press(g.button("knop4"));
  ASSERT_EQ(g.main->screenNum(), 0);
  EXPECT_EQ(progress.integer(13), 1);
  EXPECT_EQ(status(progress, 1), 1);

  // Play: back to chapter 1.
  g.press(g.onScreen("knop"));
  ASSERT_EQ(g.main->screenNum(), 2);
  EXPECT_EQ(g.screen()->levelNum, 1);
  EXPECT_EQ(status(progress, 1), 1);
  EXPECT_EQ(g.main->levelsArray.get(1).get(2).integer(5), 3);
  g.settle(40);
  EXPECT_EQ(g.stored().record.progressArray.integer(13), 1);

  // Pause, Reset, Reset All, Yes: everything cleared and stored, the
  // settings kept, the start screen.
  g.press(g.main->menuKnop());
  ASSERT_EQ(g.main->screenNum(), 3);
  EXPECT_EQ(g.screen()->levelNum, 1);
  g.press(g.button("knop5"));
  ASSERT_NE(g.popup(), nullptr);
  EXPECT_EQ(g.popup()->name, "resetMenu");
  g.press(g.button("knop43"));
  ASSERT_NE(g.popup(), nullptr);
  EXPECT_EQ(g.popup()->name, "reset2Menu");
  g.click(g.button("knop41"));
  EXPECT_EQ(g.main->progressArray.integer(13), 0);
  EXPECT_EQ(status(g.main->progressArray, 1), 0);
  EXPECT_EQ(g.main->levelsArray.get(1).get(2).integer(5), 0);
  EXPECT_EQ(g.main->settingArray.integer(0), 4);
  g.settle(40);
  ASSERT_EQ(g.main->screenNum(), 0);
  EXPECT_EQ(g.popup(), nullptr);
  stored = g.stored();
  EXPECT_EQ(stored.record.progressArray.integer(13), 0);
  EXPECT_EQ(status(stored.record.progressArray, 1), 0);
  EXPECT_EQ(stored.record.levelsArray.get(1).get(2).integer(5), 0);
  EXPECT_EQ(stored.record.settingArray.integer(0), 4);
  // A new game again: Play starts the cutscene.
  g.press(g.onScreen("knop"));
  EXPECT_EQ(g.main->screenNum(), 5);
}
