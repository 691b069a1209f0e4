// Translations: the start language, the table and its lookups, loading, and
// changeFont's styling and fitting.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness.h"
#include "shell/LanguageClass.h"
#include "shell/Main.h"

using amb::LanguageClass;
using amb::Main;
using amb::MainOptions;
using shelltest::World;

namespace {

// A measurer that answers one fixed width for every line.
class FixedWidth : public rt::TextMeasurer {
public:
  // The tests change this between calls; the runtime shares the same object, so the next
  // measurement sees the new value.
  double width = 0;
  double lineWidth(std::string_view, double, std::string_view) override { return width; }
  double lineHeight(std::string_view, double size) override { return size * 1.2; }
  std::string_view describe() const override { return "fixed width"; }
};

// Both arguments go in unescaped, so a test can pass child elements, entities or broken markup as
// they are.
std::string entry(const std::string& key, const std::string& languages) {
  return "<TRANSLATION name=\"" + key + "\">" + languages + "</TRANSLATION>";
}
std::string doc(const std::string& body) { return "<?xml version=\"1.0\"?>\n<language>" + body + "</language>"; }

MainOptions options(int onMobile = 0, bool chinese = false) {
  MainOptions o;
  o.onMobile = onMobile;
  o.chinese = chinese;
  return o;
}

}  // namespace

// The codes match exactly: "ES" and "zh-TW" fall to 0 although "es" and "zh-CN" are known. The
// Chinese flag only replaces that fallback, so "en" and "zh-TW" become 2 while "fr" stays 3.
TEST(LanguageStart, SystemCodes) {
  const std::tuple<const char*, bool, int> cases[] = {
      {"es", false, 1}, {"zh-CN", false, 2}, {"fr", false, 3}, {"nl", false, 4},  {"ru", false, 5},
      {"pl", false, 6}, {"de", false, 7},    {"pt", false, 8}, {"it", false, 9},  {"ko", false, 10},
      {"ja", false, 12}, {"tr", false, 13},  {"en", false, 0}, {"da", false, 0},  {"zh-TW", false, 0},
      {"cs", false, 0}, {"sv", false, 0},    {"ES", false, 0}, {"fr", true, 3},   {"en", true, 2},
      {"zh-TW", true, 2}, {"", false, 0}};
  for (const auto& [code, chinese, want] : cases) {
    World w(code, false);
    Main m(options(0, chinese));
    EXPECT_EQ(m.languageNum, want) << code << (chinese ? " (Chinese edition)" : "");
    EXPECT_EQ(LanguageClass::languageForSystemCode(code, chinese), want) << code;
  }
}

// The world has no pack, so the table starts empty and holds just what a test passes to
// processXML(). w is declared before m so that the runtime exists before Main is built and
// outlives it.
class LanguageTable : public ::testing::Test {
protected:
  World w{"en", false};
  Main m{options()};
  LanguageClass& lang() { return m.languageClass(); }
};

// With no entries even language 0 is not on offer, because there is no first entry to judge by.
TEST_F(LanguageTable, EmptyTableAnswersNothing) {
  m.languageNum = 1;
  EXPECT_FALSE(lang().checkWord("Continue"));
  for (int n : {0, 1, 15}) EXPECT_FALSE(lang().checkForLanguage(n)) << n;
}

TEST_F(LanguageTable, LookupsFollowTheRulesOfTheTable) {
  ASSERT_TRUE(lang().processXML(doc(
      entry("rate the game", "<SPANISH>valora</SPANISH><FRENCH>note</FRENCH><CZECH>hodnoť</CZECH>") +
      "<!-- a comment -->" +
      entry("Continue", "<FRENCH>Continuer</FRENCH>") +
      entry("Continue", "<SPANISH>  Continuar\n </SPANISH>") +
      entry("empty", "<SPANISH></SPANISH>") +
      entry("late", "<SWEDISH>sen</SWEDISH><CZECH>pozdě</CZECH>") +
      "<OTHER name=\"skipped\"><SPANISH>no</SPANISH></OTHER>" +
      entry("tail", "<SPANISH>cola</SPANISH>"))));
  // Six TRANSLATION elements count, the repeated "Continue" included; the comment and the OTHER
  // element add nothing.
  ASSERT_EQ(lang().wordArray().size(), 6u);
  m.languageNum = 1;
  // The first entry with the key lacks Spanish: the second supplies it, trimmed.
  EXPECT_EQ(lang().checkWord("Continue").value_or("?"), "Continuar");
  // A present but empty element is the empty text, not a fallback.
  ASSERT_TRUE(lang().checkWord("empty"));
  EXPECT_EQ(*lang().checkWord("empty"), "");
  // This entry has Swedish and Czech but no Spanish. A missing translation gives no value, so a
  // caller can tell it from the empty text above.
  EXPECT_FALSE(lang().checkWord("late"));
  EXPECT_FALSE(lang().checkWord("continue"));  // keys compare case-sensitively
  // It stands after the skipped OTHER element, so an unknown element does not end the reading.
  EXPECT_EQ(lang().checkWord("tail").value_or("?"), "cola");
  EXPECT_FALSE(lang().checkWord("skipped"));
  m.languageNum = 3;
  EXPECT_EQ(lang().checkWord("Continue").value_or("?"), "Continuer");
  // Language 0: the key itself.
  m.languageNum = 0;
  EXPECT_EQ(lang().checkWord("Continue").value_or("?"), "Continue");
  // A language number outside the table answers nothing.
  m.languageNum = 16;
  EXPECT_FALSE(lang().checkWord("Continue"));
  // Languages on offer: only the first entry counts.
  EXPECT_TRUE(lang().checkForLanguage(0));
  // "rate the game", the first entry, has Spanish, French and Czech, hence 1 and 14 here and not
  // 2.
  EXPECT_TRUE(lang().checkForLanguage(1));
  EXPECT_TRUE(lang().checkForLanguage(14));
  EXPECT_FALSE(lang().checkForLanguage(15));  // only a later entry has Swedish
  EXPECT_FALSE(lang().checkForLanguage(2));
  // 16 and -1 lie just outside the language numbers 0 to 15 and must be refused, not used as an
  // index.
  EXPECT_FALSE(lang().checkForLanguage(16));
  EXPECT_FALSE(lang().checkForLanguage(-1));
}

// The entries run from k0 to k1199, so k999 is the last one kept and k1000 the first one dropped.
// Going over the limit is no error: processXML() still returns true.
TEST_F(LanguageTable, OnlyTheFirstThousandEntriesAreRead) {
  std::string body;
  for (int i = 0; i < 1200; ++i) body += entry("k" + std::to_string(i), "<GERMAN>d" + std::to_string(i) + "</GERMAN>");
  ASSERT_TRUE(lang().processXML(doc(body)));
  EXPECT_EQ(lang().wordArray().size(), 1000u);
  m.languageNum = 7;
  EXPECT_EQ(lang().checkWord("k999").value_or("?"), "d999");
  EXPECT_FALSE(lang().checkWord("k1000"));
  EXPECT_FALSE(lang().checkWord("k1199"));
}

// The first document is refused for its DOCTYPE although its markup is complete. The second breaks
// off inside an entry, and the empty table shows that no half-read entry is left behind.
TEST_F(LanguageTable, UnsafeOrBrokenDocumentsAddNothing) {
  const std::string bad[] = {
      "<!DOCTYPE language [<!ENTITY e \"boom\">]><language>" + entry("x", "<SPANISH>&e;</SPANISH>") + "</language>",
      "<language><TRANSLATION name=\"x\"><SPANISH>open",
      "not xml at all",
  };
  for (const auto& text : bad) {
    EXPECT_FALSE(lang().processXML(text)) << text;
    EXPECT_TRUE(lang().wordArray().empty()) << text;
  }
  // Markup in a text is plain text, not markup.
  ASSERT_TRUE(lang().processXML(doc(entry("x", "<SPANISH>&lt;b&gt;bold&lt;/b&gt;</SPANISH>"))));
  m.languageNum = 1;
  // The entities are decoded once, and the resulting angle brackets stay characters of the text.
  EXPECT_EQ(lang().checkWord("x").value_or("?"), "<b>bold</b>");
}

TEST(LanguageLoading, DesktopReadsTheShippedFile) {
  World w;
  Main m(options(0));
  EXPECT_FALSE(m.languageClass().loaded());  // it arrives on a later tick
  // Loading needs ticks to finish, so a lookup made right after Main is built finds no table yet.
  w.rt->ticks(2);
  ASSERT_TRUE(m.languageClass().loaded());
  EXPECT_EQ(m.languageClass().wordArray()[0].key, "rate the game");
  // As shipped the file translates nothing: English alone is on offer.
  EXPECT_TRUE(m.languageClass().checkForLanguage(0));
  for (int n = 1; n < 16; ++n) EXPECT_FALSE(m.languageClass().checkForLanguage(n)) << n;
  // This line is traced when a load attempt fails, so its absence shows that the first attempt
  // succeeded.
  EXPECT_FALSE(w.rt->trace().contains("no connection to language"));
}

// No address is set in the options, so the first attempt fails and leaves its trace line; the
// local file must still be loaded within the same three ticks.
TEST(LanguageLoading, AndroidWithoutAnAddressFallsBackToTheLocalFile) {
  World w;
  Main m(options(1));
  w.rt->ticks(3);
  EXPECT_TRUE(w.rt->trace().contains("no connection to language"));
  EXPECT_TRUE(m.languageClass().loaded());
}

TEST(LanguageLoading, MissingLocalFileIsAskedForTwiceAndLeavesEnglish) {
  World w("es", false);  // no pack folder: no file to read
  Main m(options(0));
  w.rt->ticks(3);
  int traced = 0;
  // Adds one for each line equal to the message, because contains() could not tell one failure
  // line from two.
  for (const auto& l : w.rt->trace().lines()) traced += l == "no connection to language";
  EXPECT_EQ(traced, 1);
  EXPECT_FALSE(m.languageClass().loaded());
  // The language chosen from the system code stays Spanish even though there is no table, so
  // lookups give no value and the caller has to supply the text.
  EXPECT_EQ(m.languageNum, 1);
  EXPECT_FALSE(m.languageClass().checkWord("Continue"));
}

// ---------------------------------------------------------------------------
// changeFont

class ChangeFont : public ::testing::Test {
protected:
  World w;
  std::shared_ptr<FixedWidth> measure = std::make_shared<FixedWidth>();
  std::unique_ptr<Main> m;
  void SetUp() override {
    // Set before Main is built, so that whatever Main measures from its start on already uses the
    // fixed width.
    w.rt->setMeasurer(measure);
    m = std::make_unique<Main>(options());
  }
  std::shared_ptr<rt::TextField> field(const std::string& text = "label") {
    auto f = rt::make<rt::TextField>();
    f->setText(text);
    // The format is copied, changed and set back so that only the colour differs; the unusual
    // colour shows whether changeFont() overwrites it.
    rt::TextFormat keep = f->format();
    keep.color = 0xFFABCDEF;
    f->setFormat(keep);
    return f;
  }
};

// The sizes fit a limit of width - 15 and one size step per 4 units over it, halves rounded up. In
// a button of 100 the limit is 85: 87 is 2 over, 0.5 becomes 1, and 25 drops to 24; 115 is 30
// over, 7.5 becomes 8, giving 17. At 145 the same sum would give 10, but the size stops at 15.
// With sizeNum 29 the size stays 29 however wide the line is.
TEST_F(ChangeFont, WorkedExamples) {
  struct Case {
    const char* what;
    int num;
    double width;
    bool button;
    double sizeNum;
    double measured;
    double y, size;
    const char* font;
  };
  const Case cases[] = {
      {"button 115 in 100", 0, 100, true, -1, 115, 10, 17, "Noto Sans"},
      {"button 60 over", 0, 100, true, -1, 145, 10, 15, "Noto Sans"},
      {"text 292 in 300", 0, 300, false, -1, 292, 4, 20, "Noto Sans"},
      {"Korean button that fits", 10, 100, true, -1, 50, 10, 20, "Noto Sans CJK KR"},
      {"Korean text, no fitting", 10, 0, false, -1, 500, 10, 17, "Noto Sans CJK KR"},
      {"intro title, sizeNum 29", 0, 300, false, 29, 340, 16, 29, "Noto Sans"},
      {"Polish: no move", 6, 200, true, -1, 100, 0, 25, "Noto Sans"},
      {"Chinese", 2, 200, false, -1, 100, 5, 22, "Noto Sans CJK SC"},
      {"Russian", 5, 200, false, -1, 100, 5, 22, "Noto Sans"},
      {"Japanese font", 12, 200, false, -1, 100, 4, 22, "Noto Sans CJK JP"},
      {"exactly width - 15 fits", 0, 100, true, -1, 85, 2, 25, "Noto Sans"},
      {"half rounds up", 0, 100, true, -1, 87, 3, 24, "Noto Sans"},
  };
  for (const Case& c : cases) {
    measure->width = c.measured;
    // A fresh field for each case, so that no position or format carries over from the case
    // before.
    auto fp = field();
    rt::TextField& f = *fp;
    m->languageClass().changeFont(f, c.num, c.width, 30, c.button, -1, c.sizeNum);
    EXPECT_DOUBLE_EQ(f.y, c.y) << c.what;
    EXPECT_DOUBLE_EQ(f.format().size, c.size) << c.what;
    EXPECT_EQ(f.format().font, c.font) << c.what;
    EXPECT_EQ(f.format().align, rt::TextAlign::Center) << c.what;
    EXPECT_EQ(f.format().color, 0xFFABCDEFu) << c.what;  // the field keeps its own colour
    EXPECT_EQ(f.wordWrap(), !c.button) << c.what;
    EXPECT_FALSE(f.selectable) << c.what;
    EXPECT_TRUE(f.embedFonts && f.advancedAntiAlias) << c.what;
    // Width 0 means that no fitting is asked for, so those rows say nothing about the box.
    if (c.width != 0) {
      EXPECT_DOUBLE_EQ(f.boxWidth(), c.width) << c.what;
    }
  }
}

TEST_F(ChangeFont, AlignmentAndTheFontCarriedOver) {
  measure->width = 10;
  auto rightp = field();
  rt::TextField& right = *rightp;
  // Alignment 2 is right and 3 is left; the cases above pass -1 and get centred text.
  m->languageClass().changeFont(right, 0, 0, 0, false, 2);
  EXPECT_EQ(right.format().align, rt::TextAlign::Right);
  auto leftp = field();
  rt::TextField& left = *leftp;
  m->languageClass().changeFont(left, 12, 0, 0, false, 3);
  EXPECT_EQ(left.format().align, rt::TextAlign::Left);
  // Without a language number the font of the previous call stays.
  auto keepp = field();
  rt::TextField& keep = *keepp;
  // This field is new, so the Japanese font can only come from what the LanguageClass remembers of
  // the call before. That makes the order of these three calls matter.
  m->languageClass().changeFont(keep, -1, 0, 0, false);
  EXPECT_EQ(keep.format().font, "Noto Sans CJK JP");
  EXPECT_DOUBLE_EQ(keep.y, 0);
}

// The rule depends on languageNum being 12, as the font number passed here is 0. Labels of 90 and
// 100 follow the usual fitting: 5 over takes off 1 and 15 over takes off 4. At 120 that would give
// 16, but 13 is expected; 130 still gives 13 and 131 drops to 10, which fixes the boundary.
TEST_F(ChangeFont, JapaneseButtonLabels) {
  m->languageNum = 12;
  const std::pair<double, double> cases[] = {{120, 13}, {131, 10}, {130, 13}, {100, 21}, {90, 24}};
  for (const auto& [measured, size] : cases) {
    measure->width = measured;
    auto fp = field("ボタン");
    rt::TextField& f = *fp;
    m->languageClass().changeFont(f, 0, 100, 30, true);
    EXPECT_DOUBLE_EQ(f.format().size, size) << measured;
  }
  EXPECT_TRUE(w.rt->trace().contains("ボタン"));
  // Texts are not buttons: no Japanese rule.
  measure->width = 131;
  auto tp = field();
  rt::TextField& t = *tp;
  m->languageClass().changeFont(t, 12, 100, 30, false);
  // 46 over the limit would take 22 down to 10, so this is the lower bound of 15 again, where a
  // button label gets 10.
  EXPECT_DOUBLE_EQ(t.format().size, 15);
}

TEST(ChangeFontAndroid, TheLanguageButtonLabelOnAndroid) {
  World w;
  auto measure = std::make_shared<FixedWidth>();
  // 40 fits easily in 100, so fitting changes nothing and the 11 below comes from the Android code
  // alone.
  measure->width = 40;
  w.rt->setMeasurer(measure);
  // Each pass builds its own Main over the shared runtime, and it is destroyed before the next one
  // starts.
  for (int code : {1, 0}) {
    Main m(options(code));
    m.languageNum = 12;
    auto fp = rt::make<rt::TextField>();
    rt::TextField& f = *fp;
    f.setText("言語設定");
    m.languageClass().changeFont(f, 12, 100, 30, true);
    EXPECT_DOUBLE_EQ(f.format().size, code == 1 ? 11 : 25) << code;
  }
}
