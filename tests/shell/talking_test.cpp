// The talking bar: one line at the top, 200 ticks, replacement, fitting and
// translation.

#include <gtest/gtest.h>

#include "host_fixture.h"

using shelltest::Host;

namespace {

class Talking : public Host {
protected:
  void SetUp() override {
    w.rt->setMeasurer(std::make_shared<shelltest::CharMeasurer>());
    play();
  }
  rt::TextField* txt() const { return m->runningTalking() ? m->runningTalking()->child<rt::TextField>("txt") : nullptr; }
};

}  // namespace

TEST_F(Talking, SlidesInStays200TicksAndSlidesOut) {
  m->openTalking("Hello there", 2);
  rt::Clip* bar = m->runningTalking();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->currentFrame(), 2);
  EXPECT_DOUBLE_EQ(bar->y, -50);
  EXPECT_EQ(txt()->text(), "Hello there");
  EXPECT_EQ(m->talkTime(), 200);
  // On top of the screen, under the menu button and the border.
  int top = m->root().numChildren() - 1;
  EXPECT_EQ(m->root().getChildAt(top), m->zwarteRand());
  EXPECT_EQ(m->root().getChildAt(top - 1), m->menuKnop());
  EXPECT_EQ(m->root().getChildAt(top - 2), bar);
  ticks(16);
  EXPECT_DOUBLE_EQ(bar->y, 0);
  ticks(199 - 16);
  EXPECT_FALSE(m->talkingClosing());
  ticks(1);
  EXPECT_TRUE(m->talkingClosing());
  ticks(16);
  EXPECT_EQ(m->runningTalking(), nullptr);
}

TEST_F(Talking, TheSameLineOnlyRestartsTheCount) {
  m->openTalking("Hello");
  rt::Clip* bar = m->runningTalking();
  ticks(100);
  m->openTalking("Hello", 1, "voice_1a");
  EXPECT_EQ(m->runningTalking(), bar);
  EXPECT_EQ(m->talkTime(), 200);
  EXPECT_DOUBLE_EQ(bar->y, 0);  // no new slide
  ticks(199);
  EXPECT_EQ(m->runningTalking(), bar);
  EXPECT_FALSE(m->talkingClosing());
  // While it slides out the same line keeps it sliding out.
  ticks(1);
  EXPECT_TRUE(m->talkingClosing());
  m->openTalking("Hello");
  ticks(16);
  EXPECT_EQ(m->runningTalking(), nullptr);
  ticks(200);  // the count finds no bar to close
  EXPECT_EQ(m->runningTalking(), nullptr);
}

TEST_F(Talking, ADifferentLineReplacesTheBarAtOnce) {
  m->openTalking("First");
  ticks(20);
  std::weak_ptr<rt::TweenTarget> first = m->runningTalking()->weak_from_this();
  m->closeTalking();
  ticks(5);  // sliding out
  m->openTalking("Second");
  rt::Clip* second = m->runningTalking();
  ASSERT_NE(second, nullptr);
  if (auto old = first.lock()) {
    EXPECT_EQ(static_cast<rt::Clip*>(old.get())->parent(), nullptr);
  }
  EXPECT_DOUBLE_EQ(second->y, -50);
  // The replaced bar's slide-out never takes off its successor.
  ticks(20);
  EXPECT_EQ(m->runningTalking(), second);
  EXPECT_DOUBLE_EQ(second->y, 0);
}

TEST_F(Talking, Fitting) {
  struct Case {
    std::size_t width;
    double scale, shift;
  };
  // The field is 600 wide at x 100 in the greybox bar.
  const Case cases[] = {{500, 1, 0}, {501, 0.9, 25 + 30}, {600, 0.9, 25 + 30}, {601, 0.85, 50 + 45}, {20, 1, 0}};
  for (const Case& c : cases) {
    m->removeTalking();
    m->openTalking(std::string(c.width, 'x'));
    ASSERT_NE(txt(), nullptr);
    EXPECT_DOUBLE_EQ(txt()->scaleX, c.scale) << c.width;
    EXPECT_DOUBLE_EQ(txt()->scaleY, c.scale) << c.width;
    EXPECT_DOUBLE_EQ(txt()->x, 100 + c.shift) << c.width;
  }
}

TEST_F(Talking, ReleaseOnTheBarClearsThePressFlagAndClosesOnce) {
  go(2, 1);
  m->runningLevel()->mouseDown = true;
  m->openTalking("Look");
  ticks(16);
  click(400, 20);
  EXPECT_FALSE(m->runningLevel()->mouseDown);
  EXPECT_TRUE(m->talkingClosing());
  m->closeTalking();  // a scene move at the same moment
  ticks(16);
  EXPECT_EQ(m->runningTalking(), nullptr);
  // A bar sliding away no longer reacts to the pointer.
  m->openTalking("Again");
  ticks(16);
  m->closeTalking();
  m->runningLevel()->mouseDown = true;
  click(400, 20);
  EXPECT_TRUE(m->runningLevel()->mouseDown);
}

TEST_F(Talking, ScreenChangesAndPopupsCloseTheLine) {
  m->openTalking("Going");
  ticks(16);
  m->openMenu(1);
  EXPECT_TRUE(m->talkingClosing());
  m->removeMenu();
  ticks(16);
  m->openTalking("Going again");
  m->openScreen(1);
  EXPECT_TRUE(m->talkingClosing());
}

TEST_F(Talking, TranslationByKeyThenByEnglishText) {
  ASSERT_TRUE(m->languageClass().processXML(
      "<language><TRANSLATION name=\"rate the game\"><SPANISH>x</SPANISH></TRANSLATION>"
      "<TRANSLATION name=\"voice_1a\"><SPANISH>Hola</SPANISH></TRANSLATION>"
      "<TRANSLATION name=\"Shovel\"><SPANISH>Pala</SPANISH></TRANSLATION></language>"));
  const std::tuple<int, const char*, const char*, const char*> cases[] = {
      {1, "Hello", "voice_1a", "Hola"},    {1, "Shovel", "", "Pala"},  {1, "Shovel", "voice_9z", "Pala"},
      {1, "Unknown", "voice_9z", "Unknown"}, {0, "Hello", "voice_1a", "Hello"}, {3, "Shovel", "", "Shovel"}};
  for (const auto& [lang, text, key, shown] : cases) {
    m->languageNum = lang;
    m->removeTalking();
    m->openTalking(text, 1, key);
    ASSERT_NE(txt(), nullptr);
    EXPECT_EQ(txt()->text(), shown) << text << " " << lang;
    EXPECT_EQ(m->talkingWords(), text);
  }
  // A translated line is restyled (wrapped, in the language's font, 2 lower);
  // an English one keeps the field's own format.
  m->languageNum = 1;
  m->removeTalking();
  m->openTalking("Hello", 1, "voice_1a");
  EXPECT_TRUE(txt()->wordWrap());
  EXPECT_DOUBLE_EQ(txt()->format().size, 22);
  EXPECT_DOUBLE_EQ(txt()->y, 12);
  // The same English text again only restarts the count, translated or not.
  ticks(50);
  rt::Clip* bar = m->runningTalking();
  m->openTalking("Hello", 1, "voice_1a");
  EXPECT_EQ(m->runningTalking(), bar);
  m->languageNum = 0;
  m->removeTalking();
  m->openTalking("Hello", 1, "voice_1a");
  EXPECT_FALSE(txt()->wordWrap());
  EXPECT_DOUBLE_EQ(txt()->format().size, 18);
  EXPECT_DOUBLE_EQ(txt()->y, 10);
}
