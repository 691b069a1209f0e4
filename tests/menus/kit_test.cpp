// The menu kit: its label and text tables, the buttons each platform code
// has, toggles showing their settings, labels and texts in a language.

#include <gtest/gtest.h>

#include "game.h"
#include "menus/pauseMenu.h"

using amb::MenuClass;
using menustest::Game;
using menustest::GameOptions;

namespace {

// A translations document: the first entry names the languages offered.
std::string translations(const std::string& entries) {
  return "<language><TRANSLATION name=\"rate the game\"><SPANISH>puntua</SPANISH><RUSSIAN>r</RUSSIAN>"
         "<JAPANESE>j</JAPANESE><DANISH>d</DANISH><SWEDISH>s</SWEDISH></TRANSLATION>" +
         entries + "</language>";
}

}  // namespace

TEST(MenuKitTables, TextCodesMapToTextAndKey) {
  struct Row {
    const char* code;
    const char* menu;
    int platform;
    const char* english;
    const char* key;
  };
  const Row rows[] = {
      // The two reset keys are crossed.
      {"reset2", "reset2", 0, "Are you sure? All your progress will be lost!", "reset_txt"},
      {"reset", "reset", 0, "Play this level from the beginning?", "reset2_txt"},
      {"replay", "replay", 0, "Do you want to play again and find more secrets?", "replay_txt"},
      // The generic rows apply to any other menu id, before its own rows.
      {"reset", "achPopup", 0, "Play this level from the beginning?", "reset2_txt"},
      // Rows of "start", "end", "intro" and "introPlague" are theirs alone.
      {"reset", "start", 0, "reset", "reset"},
      {"like", "start", 0, "like us!", "like us!"},
      // On desktop codes the rate text is empty, and so is its key.
      {"rate", "start", 0, "", ""},
      {"rate", "start", -2, "", ""},
      {"rate", "end", -1, "", ""},
      {"rate", "end", 1, "rate the game", "rate the game"},
      {"rate", "pause", 1, "rate", "rate"},
      {"end_txt_1", "end", 0, "Congratulations! You completed Velmoor Ambrelle. Did you find all 50 achievements?",
       "end_txt_1"},
      {"end_txt_1", "start", 0, "end_txt_1", "end_txt_1"},
      {"titel3", "intro", 0, "Gnats & Lice", "Gnats"},
      {"titel10", "intro", 0, "Death of the Firstborn", "Death of the Firstborn"},
      {"titel11", "intro", 0, "titel11", "titel11"},
      {"chapter7", "introPlague", 0, "The Seventh Plague", "The Seventh Plague"},
      {"name_13", "achPopup", 0, "Brindel", "achievement_13"},
      {"name_29", "achPopup", 0, "The Sixth Symbol ", "achievement_29"},
      {"number_13", "achPopup", 0, "Gnats & Lice", "Gnats"},
      {"number_49", "achPopup", 0, "Death of the Firstborn", "Death of the Firstborn"},
      {"name_50", "achPopup", 0, "name_50", "name_50"},
      {"name_13", "help", 0, "name_13", "name_13"},
      {"anything", "trans", 0, "Thanks to our translators!", "translators_txt"},
      {"instructions", "help", 0, "instructions", "instructions"},
      {"presents", "intro", 0, "presents", "presents"},
      {"- 4 -", "achPopup", 0, "- 4 -", "- 4 -"},
  };
  for (const Row& r : rows) {
    auto e = MenuClass::textFor(r.code, r.menu, r.platform);
    EXPECT_EQ(e.english, r.english) << r.code << " / " << r.menu;
    EXPECT_EQ(e.key, r.key) << r.code << " / " << r.menu;
  }
  // Click text on desktop codes, tap text on mobile ones.
  for (int p : {0, -1, -2}) {
    auto e = MenuClass::textFor("instructionsTxt", "help", p);
    EXPECT_EQ(e.key, "instructions_txt_1");
    EXPECT_EQ(e.english.rfind("Click on the arrows", 0), 0u);
    EXPECT_NE(e.english.find("\n\nSome objects you can drag\n\n"), std::string::npos);
  }
  for (int p : {1, 2, 5}) {
    auto e = MenuClass::textFor("instructionsTxt", "help", p);
    EXPECT_EQ(e.key, "instructions_txt_2");
    EXPECT_EQ(e.english.rfind("Tap on the arrows", 0), 0u);
    EXPECT_NE(e.english.find("inventory and tap somewhere"), std::string::npos);
  }
}

TEST(MenuKitTables, LabelsByButtonAndMenu) {
  EXPECT_EQ(MenuClass::labelFor(3, "start"), "More Velmoor");
  EXPECT_EQ(MenuClass::labelFor(1, "end"), "More Velmoor");
  EXPECT_EQ(MenuClass::labelFor(3, "end"), "Achievements");
  EXPECT_EQ(MenuClass::labelFor(43, "reset"), "Reset All");
  EXPECT_EQ(MenuClass::labelFor(43, "reset2"), std::nullopt);
  EXPECT_EQ(MenuClass::labelFor(9, "info"), "privacy policy");
  EXPECT_EQ(MenuClass::labelFor(15, "pause"), std::nullopt);
  EXPECT_EQ(MenuClass::languageName(8), "Português ");
  EXPECT_EQ(MenuClass::languageName(14), "čeština");
}

// Which buttons each platform code has, and where the mobile toggles sit.
TEST(MenuKitPlatform, RemovalsAndMovesByPlatformCode) {
  struct Row {
    int platform;
    bool rate;  // button 15 on the pause and end screens
    bool full;  // button 85 on the pause screen
    double shift;
  };
  const Row rows[] = {{0, false, true, 0}, {-1, false, true, 0}, {-2, false, true, 0},
                      {1, true, false, -35}, {2, true, false, -35}, {5, true, false, -35}};
  for (const Row& r : rows) {
    GameOptions o;
    o.platform = r.platform;
    Game g(o);
    auto art = g.rt->library().createClip("pauseMenu");
    const double x83 = art->getChildByName("knop83")->x, x84 = art->getChildByName("knop84")->x;
    g.main->openScreen(3);
    g.settle();
    ASSERT_NE(g.screenAs<amb::pauseMenu>(), nullptr) << r.platform;
    EXPECT_EQ(g.onScreen("knop15") != nullptr, r.rate) << r.platform;
    EXPECT_EQ(g.onScreen("knop85") != nullptr, r.full) << r.platform;
    EXPECT_DOUBLE_EQ(g.onScreen("knop83")->x, x83 + r.shift) << r.platform;
    EXPECT_DOUBLE_EQ(g.onScreen("knop84")->x, x84 + r.shift) << r.platform;
    EXPECT_NE(g.onScreen("knop11"), nullptr);
    g.main->openScreen(9);
    g.settle();
    EXPECT_EQ(g.onScreen("knop15") != nullptr, r.rate) << r.platform;
  }
}

TEST(MenuKitToggles, PauseToggleFramesShowTheSettings) {
  {
    Game g;
    g.main->openScreen(3);
    g.settle();
    EXPECT_EQ(g.button("knop81")->currentFrame(), 1);
    EXPECT_EQ(g.button("knop82")->currentFrame(), 1);
    EXPECT_EQ(g.button("knop83")->currentFrame(), 2);  // medium by default
    EXPECT_EQ(g.button("knop84")->currentFrame(), 1);  // English
    EXPECT_EQ(g.button("knop85")->currentFrame(), 1);
    EXPECT_EQ(g.label("knop81"), "music");
    EXPECT_EQ(g.label("knop85"), "full");
  }
  {
    Game g(GameOptions{.translations = translations("")});
    amb::Sounds::musicMute = true;
    amb::Sounds::soundMute = true;
    g.main->high_performance = 3;
    g.main->languageNum = 15;
    g.system->fullscreen = true;
    g.rt->trace().clear();
    g.main->openScreen(3);
    g.settle();
    EXPECT_EQ(g.button("knop81")->currentFrame(), 2);
    EXPECT_EQ(g.button("knop82")->currentFrame(), 2);
    EXPECT_EQ(g.button("knop83")->currentFrame(), 3);
    EXPECT_EQ(g.button("knop84")->currentFrame(), 16);
    EXPECT_EQ(g.button("knop85")->currentFrame(), 2);
    EXPECT_TRUE(g.rt->trace().contains("makeknop"));
    // Toggles do not react to the pointer's hover and press.
    rt::Clip* music = g.button("knop81");
    g.click(music);
    EXPECT_EQ(music->currentFrame(), 1);  // its action unmuted the music
    rt::Clip* cont = g.button("knop4");
    rt::Rect r = cont->boundsIn(nullptr);
    g.rt->queuePointerMove(r.x + r.width / 2, r.y + r.height / 2);
    g.rt->tick();
    EXPECT_EQ(cont->currentFrame(), 2);
    g.rt->queuePointerDown(r.x + r.width / 2, r.y + r.height / 2);
    g.rt->tick();
    EXPECT_EQ(cont->currentFrame(), 3);
    g.rt->queuePointerMove(5, 470);
    g.rt->tick();
    EXPECT_EQ(cont->currentFrame(), 1);
  }
}

TEST(MenuKitLabels, LabelsAreCentredAndBlackOrWhite) {
  Game g;
  g.main->openScreen(3);
  g.settle();
  const auto* info = g.kit().buttonInfo(g.button("knop4"));
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->myText);
  EXPECT_EQ(info->textString, "Continue");
  EXPECT_EQ(info->myText->text(), "Continue");
  EXPECT_DOUBLE_EQ(info->myText->x, -info->myText->boxWidth() / 2 - 3);
  EXPECT_EQ(info->myText->format().color, 0xFFFFFFFFu);  // white
  EXPECT_EQ(g.kit().buttonInfo(g.button("knop84"))->myText->format().color, 0xFF000000u);  // toggles black
  EXPECT_EQ(g.kit().buttonInfo(g.button("knop11"))->myText, nullptr);  // no txt: no label
}

TEST(MenuKitLabels, LanguageScreenInEnglishUsesEachLanguagesFont) {
  Game l(GameOptions{.translations = translations("")});
  l.main->openScreen(8);
  l.settle();
  auto family = [&](const char* font) { return l.rt->library().font(font)->family; };
  EXPECT_EQ(l.kit().buttonInfo(l.button("knop15"))->myText->format().font, family("Lettertype5"));
  EXPECT_EQ(l.kit().buttonInfo(l.button("knop22"))->myText->format().font, family("Lettertype12"));
  EXPECT_EQ(l.kit().buttonInfo(l.button("knop11"))->myText->format().font, family("Lettertype0"));
  EXPECT_EQ(l.label("knop15"), "Русский");
  // Offered: English and the languages of the first entry; the rest hidden.
  for (int n = 10; n <= 25; ++n) {
    const bool offered = n == 10 || n == 11 || n == 15 || n == 21 || n == 22 || n == 25;
    EXPECT_EQ(l.button("knop" + std::to_string(n))->visible, offered) << n;
  }
  EXPECT_FALSE(l.onScreen("messageTxt")->visible);
}

TEST(MenuKitLabels, TranslatedLabelsAndTexts) {
  GameOptions o;
  o.translations = translations(
      "<TRANSLATION name=\"Continue\"><SPANISH>Seguir\\nya</SPANISH></TRANSLATION>"
      "<TRANSLATION name=\"reset2_txt\"><SPANISH>Empezar de nuevo\\nel nivel?</SPANISH></TRANSLATION>"
      "<TRANSLATION name=\"reset_txt\"><SPANISH>Todo se pierde</SPANISH></TRANSLATION>");
  Game g(o);
  g.main->languageNum = 1;
  g.main->openScreen(3);
  g.settle();
  // A label keeps a backslash-n as it stands.
  EXPECT_EQ(g.label("knop4"), "Seguir\\nya");
  // No translation: the English label.
  EXPECT_EQ(g.label("knop1"), "Main");
  // The restart pop-up's text is the translation of "reset2_txt", the
  // reset-everything pop-up's that of "reset_txt", with line breaks.
  g.main->openMenu(1, 1);
  g.settle();
  EXPECT_EQ(menustest::textsOf(*g.popup()).front(), "Empezar de nuevo\nel nivel?");
  g.main->openMenu(2);
  g.settle();
  EXPECT_EQ(menustest::textsOf(*g.popup()).front(), "Todo se pierde");
}

TEST(MenuKitPlatform, ButtonFourteenOnlyOnDesktopCodes) {
  const char* overlay = R"({"symbols": {"pauseMenu": {"kind": "clip", "timeline": [
      {"child": "knop14", "symbol": "menuButton", "x": 100, "y": 100},
      {"child": "knop15", "symbol": "rateButton", "x": 100, "y": 200}]}}})";
  for (int platform : {0, -1, 1, 5}) {
    Game g(GameOptions{.platform = platform, .overlay = overlay});
    g.open(3);
    EXPECT_EQ(g.onScreen("knop14") != nullptr, platform <= 0) << platform;
    EXPECT_EQ(g.onScreen("knop15") != nullptr, platform >= 1) << platform;
  }
}

TEST(MenuKitButtons, PressedButtonStaysDownUntilThePointerLeaves) {
  Game g;
  g.open(3);
  rt::Clip* b = g.button("knop11");
  rt::Rect r = b->boundsIn(nullptr);
  const double x = r.x + r.width / 2, y = r.y + r.height / 2;
  g.rt->queuePointerMove(x, y);
  g.rt->queuePointerDown(x, y);
  g.rt->queuePointerUp(x, y);
  g.rt->tick();
  EXPECT_EQ(b->currentFrame(), 3);
  g.rt->queuePointerMove(x + 1, y);
  g.rt->tick();
  EXPECT_EQ(b->currentFrame(), 3);
  g.rt->queuePointerMove(x, 5);
  g.rt->tick();
  EXPECT_EQ(b->currentFrame(), 1);
}

TEST(MenuKitTexts, PlacedTextSizeColourAndPlace) {
  Game g;
  auto card = rt::make<rt::Clip>();
  auto vlak = rt::make<rt::Shape>();
  rt::ShapePrim box;
  box.kind = rt::ShapePrim::Kind::Rect;
  box.pts = {{-200, 0}, {400, 60}};
  vlak->prims.push_back(box);
  vlak->x = 400;
  vlak->y = 100;
  card->addChild(vlak);
  rt::TextField* title = g.kit().makeTxt(vlak.get(), "titel3", "intro", true, 29);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Gnats & Lice");
  EXPECT_DOUBLE_EQ(title->format().size, 29);
  EXPECT_EQ(title->format().color, 0xFF000000u);
  EXPECT_DOUBLE_EQ(title->boxWidth(), 400);
  EXPECT_DOUBLE_EQ(title->x, 400 - 200);
  EXPECT_GE(title->y, 100);
  EXPECT_EQ(card->getChildAt(card->numChildren() - 1), title);
  rt::TextField* plague = g.kit().makeTxt(vlak.get(), "chapter3", "introPlague", false);
  EXPECT_EQ(plague->text(), "The Third Plague");
  EXPECT_EQ(plague->format().color, 0xFFFFFFFFu);
  // No placeholder, or one without a parent: nothing.
  EXPECT_EQ(g.kit().makeTxt(nullptr, "like", "start"), nullptr);
  auto loose = rt::make<rt::Shape>();
  EXPECT_EQ(g.kit().makeTxt(loose.get(), "like", "start"), nullptr);
}
