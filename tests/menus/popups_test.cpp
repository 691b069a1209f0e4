// The pop-ups: their texts, the buttons each wires, their frames and their
// link buttons.

#include <gtest/gtest.h>

#include "game.h"
#include "menus/Popups.h"

using menustest::Game;
using menustest::GameOptions;

// Each row reopens the pop-up on the same Game, so the three texts must be filled afresh at every
// opening. The second argument of openMenu picks the achievement: 13 must give "Brindel", 49 "The
// Tenth Symbol".
TEST(Popups, AchievementDetailTexts) {
  struct Row {
    int n;
    const char* name;
    const char* title;
    const char* place;
  };
  const Row rows[] = {{13, "Brindel", "Gnats & Lice", "- 4 -"},
                      {23, "Dutch Gouda Cheese", "Diseased Livestock", "- 4 -"},
                      {0, "Welcome to Ambrelle", "Water turns into Blood", "- 1 -"},
                      {49, "The Tenth Symbol", "Death of the Firstborn", "- 5 -"}};
  Game g;
  for (const Row& r : rows) {
    g.openMenu(13, r.n);
    // An ASSERT, because the lines below dereference the pop-up. The cast gives null both for no
    // pop-up and for one of another type, so either stops the test here.
    ASSERT_NE(dynamic_cast<amb::achPopup*>(g.popup()), nullptr);
    EXPECT_EQ(g.popup()->currentFrame(), 1);
    auto texts = menustest::textsOf(*g.popup());
    // The size comes first because the texts are indexed next.
    ASSERT_EQ(texts.size(), 3u) << r.n;
    EXPECT_EQ(texts[0], r.name);
    EXPECT_EQ(texts[1], r.title);
    EXPECT_EQ(texts[2], r.place);
    // Looks at the pop-up's direct children only. The cast skips whatever is not a text field, and
    // each field found must be opaque black.
    for (const auto& ch : g.popup()->children())
      if (auto* t = dynamic_cast<rt::TextField*>(ch.get())) {
        EXPECT_EQ(t->format().color, 0xFF000000u);
      }
  }
  // The pop-up of the last row, 49, is still open here. Pressing its button must close it without
  // opening another.
  EXPECT_EQ(g.label("knop1"), "Continue");
  g.press(g.button("knop1"));
  EXPECT_EQ(g.popup(), nullptr);
}

TEST(Popups, QuestionTexts) {
  Game g;
  // A row holds the pop-up's number, its first text and the buttons that must be wired. Only
  // pop-up 1 is expected to have a third choice, knop43.
  const std::tuple<int, const char*, std::vector<const char*>> rows[] = {
      {1, "Play this level from the beginning?", {"knop41", "knop42", "knop43"}},
      {2, "Are you sure? All your progress will be lost!", {"knop41", "knop42"}},
      {7, "Do you want to play again and find more secrets?", {"knop41", "knop42"}},
      {6, "Thanks to our translators!", {"knop1"}},
      {19, "instructions", {"knop1"}}};
  for (const auto& [number, text, buttons] : rows) {
    g.openMenu(number, 3);
    ASSERT_NE(g.popup(), nullptr);
    // Only the first text is compared, since a pop-up may hold more: number 19 has a second one,
    // checked in FramesByPlatformArgumentAndSwitch.
    EXPECT_EQ(menustest::textsOf(*g.popup()).front(), text) << number;
    for (const char* b : buttons) EXPECT_TRUE(g.kit().isWired(g.button(b))) << number << " " << b;
  }
  EXPECT_EQ(g.label("knop1"), "Continue");
  // The loop ended with pop-up 19 open, so number 1 is opened again before its labels are read.
  // The 3 passed here must arrive in levelNum.
  g.openMenu(1, 3);
  EXPECT_EQ(g.label("knop41"), "Yes");
  EXPECT_EQ(g.label("knop42"), "No");
  EXPECT_EQ(g.label("knop43"), "Reset All");
  EXPECT_EQ(dynamic_cast<amb::resetMenu*>(g.popup())->levelNum, 3);
  // Any other number opens the restart pop-up.
  g.openMenu(42, 5);
  // 42 has no pop-up of its own, yet the second argument must still be handed on, so levelNum
  // becomes 5.
  ASSERT_NE(dynamic_cast<amb::resetMenu*>(g.popup()), nullptr);
  EXPECT_EQ(dynamic_cast<amb::resetMenu*>(g.popup())->levelNum, 5);
}

// Each pop-up wires the buttons of its search range and no others.
TEST(Popups, ButtonRanges) {
  struct Row {
    int number;
    const char* symbol;
    int last;  // the last button number wired
  };
  const Row rows[] = {{1, "resetMenu", 99}, {2, "reset2Menu", 99}, {6, "transMenu", 9}, {7, "replayMenu", 99},
                      {13, "achPopup", 9},  {16, "velmoorMenu", 11}, {19, "helpMenu", 9}, {20, "infoMenu", 9}};
  // The overlay gives every pop-up just two numbered buttons, one at the end of its range and one
  // right after it. For velmoorMenu these are knop11 and knop12, which pins the limit from both
  // sides.
  std::string overlay = "{\"symbols\": {";
  for (const Row& r : rows) {
    // The comma goes in front of every entry but the first, which is recognised by its number 1.
    // Row 1 must therefore stay at the head of the list, or the JSON no longer parses.
    overlay += std::string(r.number == 1 ? "" : ",") + "\"" + r.symbol +
               "\": {\"kind\": \"clip\", \"frames\": 3, \"timeline\": [{\"child\": \"knop" + std::to_string(r.last) +
               "\", \"symbol\": \"menuButtonLight\"}, {\"child\": \"knop" + std::to_string(r.last + 1) +
               "\", \"symbol\": \"menuButtonLight\"}]}";
  }
  overlay += "}}";
  Game g(GameOptions{.overlay = overlay});
  for (const Row& r : rows) {
    g.openMenu(r.number, 1);
    ASSERT_EQ(g.popup()->name, r.symbol);
    EXPECT_TRUE(g.kit().isWired(g.button("knop" + std::to_string(r.last)))) << r.symbol;
    EXPECT_FALSE(g.kit().isWired(g.button("knop" + std::to_string(r.last + 1)))) << r.symbol;
    // Labels: black on every pop-up but the other-games list.
    const auto* info = g.kit().buttonInfo(g.button("knop" + std::to_string(r.last)));
    // Of the rows here only number 16 expects invert to be false.
    EXPECT_EQ(info->invert, r.number != 16) << r.symbol;
    // Pop-up 6 must take its labels from the "info" menu. For the others the menu name recorded
    // with the button itself is used for the lookup.
    const std::string menu = r.number == 6 ? "info" : info->menu;
    EXPECT_EQ(info->textString, amb::MenuClass::labelFor(r.last, menu).value_or("???")) << r.symbol;
  }
}

TEST(Popups, FramesByPlatformArgumentAndSwitch) {
  // Pairs of platform code and expected frame. The codes 0, 1 and 2 give frames 1, 2 and 3, and
  // the negative codes share frame 1 with code 0.
  const std::pair<int, int> help[] = {{0, 1}, {1, 2}, {2, 3}, {-1, 1}, {-2, 1}};
  for (auto [platform, frame] : help) {
    Game g(GameOptions{.platform = platform});
    g.openMenu(19);
    EXPECT_EQ(g.popup()->currentFrame(), frame) << platform;
    const std::string text = menustest::textsOf(*g.popup()).at(1);
    // rfind with position 0 is a "starts with" test. Codes of 0 and below must say "Click", those
    // above 0 "Tap".
    EXPECT_EQ(text.rfind(platform <= 0 ? "Click" : "Tap", 0), 0u) << platform;
  }
  Game g;
  g.openMenu(20);
  EXPECT_EQ(g.popup()->currentFrame(), 1);
  g.openMenu(16);
  EXPECT_EQ(g.popup()->currentFrame(), 1);
  g.main->gogSwitch = true;
  // The switch is tried by opening the pop-up again, which must now come up on frame 2 instead of
  // 1.
  g.openMenu(16);
  EXPECT_EQ(g.popup()->currentFrame(), 2);
}

TEST(Popups, ReplacementsLeaveNoPopup) {
  Game g;
  g.openMenu(20);
  g.press(g.button("knop2"));  // translators replace the credits
  ASSERT_NE(dynamic_cast<amb::transMenu*>(g.popup()), nullptr);
  g.press(g.button("knop1"));
  // Closing the replacement must not bring the credits back, and the dim layer has to go with the
  // last pop-up.
  EXPECT_EQ(g.popup(), nullptr);
  EXPECT_EQ(g.main->dimLayer(), nullptr);

  g.openMenu(1, 2);
  g.press(g.button("knop43"));  // reset all replaces restart
  ASSERT_NE(dynamic_cast<amb::reset2Menu*>(g.popup()), nullptr);
  g.press(g.button("knop42"));
  EXPECT_EQ(g.popup(), nullptr);
  EXPECT_EQ(g.main->screenNum(), 0);

  // A removed pop-up's buttons are unwired.
  g.openMenu(7, 2);
  // Keeps a reference to the button, so that its pointer can still be asked about after the pop-up
  // is gone.
  auto yes = g.button("knop41")->self();
  g.openMenu(13, 1);
  EXPECT_FALSE(g.kit().isWired(yes.get()));
}

TEST(Popups, OtherGamesAndCreditLinks) {
  struct Row {
    int platform;
    bool chinese;
    const char* opened;  // for otherBut14, "" nothing
  };
  const Row rows[] = {{0, false, "https://example.org/14/0"}, {1, false, "https://example.org/14/1"},
                      {2, false, "https://example.org/14/2"}, {-1, false, ""},
                      {-2, false, ""},                         {1, true, "https://example.cn/14"},
                      {-1, true, "https://example.cn/14"}};
  for (const Row& r : rows) {
    Game g(GameOptions{.platform = r.platform, .chinese = r.chinese});
    // Every address carries its own row and column, so the one opened tells which cell was read:
    // platform 1 must read row 14, column 1. In the Chinese edition the platform makes no
    // difference.
    for (std::size_t row = 0; row < g.main->urlArray.size(); ++row)
      for (std::size_t c = 0; c < g.main->urlArray[row].size(); ++c)
        g.main->urlArray[row][c] = "https://example.org/" + std::to_string(row) + "/" + std::to_string(c);
    for (std::size_t row = 0; row < g.main->chineseArray.size(); ++row)
      g.main->chineseArray[row] = {"https://example.cn/" + std::to_string(row)};
    g.openMenu(16);
    // Counted after the pop-up has opened, so that only the click itself is measured. A link
    // button must not play menuSelect.
    const int clicks = g.plays("menuSelect");
    g.click(g.onPopup("otherBut14"));
    if (*r.opened) {
      EXPECT_EQ(g.system->opened, std::vector<std::string>{r.opened}) << r.platform;
    } else {
      EXPECT_TRUE(g.system->opened.empty()) << r.platform;
    }
    EXPECT_EQ(g.plays("menuSelect"), clicks);
  }
  // Rows by name, in the Chinese edition too.
  {
  Game c(GameOptions{.chinese = true});
  for (std::size_t row = 0; row < c.main->chineseArray.size(); ++row)
    c.main->chineseArray[row] = {"https://example.cn/" + std::to_string(row)};
  c.openMenu(16);
  for (int r : {10, 11, 13, 17, 18, 19}) c.click(c.onPopup("otherBut" + std::to_string(r)));
  // The opened addresses pile up in click order, so one comparison checks each button's row and
  // the sequence.
  EXPECT_EQ(c.system->opened,
            (std::vector<std::string>{"https://example.cn/10", "https://example.cn/11", "https://example.cn/13",
                                      "https://example.cn/17", "https://example.cn/18", "https://example.cn/19"}));
  }

  // Credits: the three people's pages and the privacy page; empty opens nothing.
  Game g;
  g.openMenu(20);
  for (const char* b : {"tirrBut", "ulvanBut", "pemmetBut", "knop9"}) g.click(g.onPopup(b));
  EXPECT_TRUE(g.system->opened.empty());
  // The pages are set while the pop-up is already open and must work at the next click, so an
  // address has to be read on clicking, not when the button is wired. The three pages belong to
  // the buttons in the order of the loop below.
  g.kit().links().creditPages = {"https://example.org/t", "https://example.org/u", "https://example.org/p"};
  g.kit().links().privacyPage = "https://example.org/privacy";
  for (const char* b : {"tirrBut", "ulvanBut", "pemmetBut", "knop9"}) g.click(g.onPopup(b));
  EXPECT_EQ(g.system->opened, (std::vector<std::string>{"https://example.org/t", "https://example.org/u",
                                                        "https://example.org/p", "https://example.org/privacy"}));
}
