/*
 * Starts a default game and checks that it reaches the start screen with its label.
 */
#include <gtest/gtest.h>

#include "menus/startMenu.h"
#include "game.h"

using menustest::Game;

TEST(MenusSmoke, StartScreenShowsAfterThePreloader) {
  Game g;
  ASSERT_EQ(g.main->screenNum(), 0);
  ASSERT_NE(g.screenAs<amb::startMenu>(), nullptr);
  EXPECT_EQ(g.label("knop3"), "More Velmoor");
}
