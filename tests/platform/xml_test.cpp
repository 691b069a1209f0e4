/*
 * Exercises parseXml(), which turns a document into a tree of named elements with attributes, text
 * and children. An accepted document yields a root and an empty error; a refused one yields no
 * root and an error that says why. The cases cover the translations layout, the decoding of text,
 * and input that must be turned away for a doctype, its size, its syntax or its depth.
 */
#include "platform/xml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Xml, ReadsATranslationsDocument) {
  const std::string doc = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- translations -->
<language>
  <TRANSLATION name="Play">
    <ENGLISH>Play</ENGLISH>
    <NEDERLANDS>Spelen &amp; winnen</NEDERLANDS>
    <FRENCH><![CDATA[Jouer <maintenant>]]> !</FRENCH>
  </TRANSLATION>
  <TRANSLATION name="intro_1"><ENGLISH>A &lt;b&gt; &#72;&#x69; &quot;x&quot; &apos;y&apos;</ENGLISH></TRANSLATION>
</language>)";
  const auto r = rt::parseXml(doc);
  ASSERT_TRUE(r.root) << r.error;
  EXPECT_EQ(r.error, "");
  // These references point into the tree that r owns, so r has to outlive them.
  const rt::XmlElement& root = *r.root;
  EXPECT_EQ(root.name, "language");
  ASSERT_EQ(root.children.size(), 2u);

  const rt::XmlElement& play = root.children[0];
  ASSERT_NE(play.attribute("name"), nullptr);
  EXPECT_EQ(*play.attribute("name"), "Play");
  EXPECT_EQ(play.attribute("missing"), nullptr);
  ASSERT_NE(play.child("NEDERLANDS"), nullptr);
  EXPECT_EQ(play.child("NEDERLANDS")->text, "Spelen & winnen");
  // The CDATA section and the plain text after it are joined into one string.
  EXPECT_EQ(play.child("FRENCH")->text, "Jouer <maintenant> !");
  EXPECT_EQ(play.child("SPANISH"), nullptr);

  // &#72; is H in decimal and &#x69; is i in hexadecimal.
  EXPECT_EQ(root.children[1].child("ENGLISH")->text, "A <b> Hi \"x\" 'y'");
}

TEST(Xml, RefusesDoctypes) {
  const std::string bomb = R"(<?xml version="1.0"?>
<!DOCTYPE lolz [
  <!ENTITY lol "lol">
  <!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
  <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
]>
<language><TRANSLATION name="a"><ENGLISH>&lol2;</ENGLISH></TRANSLATION></language>)";
  const std::string external = R"(<!DOCTYPE language SYSTEM "file:///etc/passwd"><language/>)";
  const std::string afterRoot = "<language/><!DOCTYPE language>";
  for (const std::string& doc : {bomb, external, afterRoot}) {
    const auto r = rt::parseXml(doc);
    EXPECT_FALSE(r.root) << doc;
    EXPECT_NE(r.error, "") << doc;
  }
  // The exact message shows that the declaration itself is the ground for refusal, before any
  // entity is expanded. &lol2; would stand for 10 * 10 = 100 copies of "lol".
  EXPECT_EQ(rt::parseXml(bomb).error, "XML document refused: it has a DOCTYPE declaration");
}

TEST(Xml, LeavesUnknownEntitiesUnexpanded) {
  const auto r = rt::parseXml("<a>&lol; &amp;</a>");
  ASSERT_TRUE(r.root) << r.error;
  EXPECT_EQ(r.root->text, "&lol; &");
}

TEST(Xml, AcceptsAByteOrderMark) {
  const auto r = rt::parseXml("\xEF\xBB\xBF<language><ENGLISH>x</ENGLISH></language>");
  ASSERT_TRUE(r.root) << r.error;
  EXPECT_EQ(r.root->child("ENGLISH")->text, "x");
}

TEST(Xml, RefusesOversizeInput) {
  // 3 + 100 + 4 = 107 bytes. The limit is inclusive: 107 is accepted and 106 is refused.
  const std::string doc = "<a>" + std::string(100, 'x') + "</a>";
  EXPECT_TRUE(rt::parseXml(doc, doc.size()).root);
  const auto r = rt::parseXml(doc, doc.size() - 1);
  EXPECT_FALSE(r.root);
  EXPECT_EQ(r.error, "XML document too large: 107 bytes, the limit is 106");
}

TEST(Xml, RefusesMalformedInputWithAnError) {
  const char* const cases[] = {
      "",
      "   ",
      "just text",
      "<language>",
      "<a><b></a>",
      "<a x=\"1></a>",
      "<a></a><b></b>",
      "<a>\n<b><!DOCTYPE x></b></a>",
  };
  for (const char* doc : cases) {
    const auto r = rt::parseXml(doc);
    EXPECT_FALSE(r.root) << doc;
    EXPECT_NE(r.error, "") << doc;
  }
  EXPECT_EQ(rt::parseXml("<a>\n  <b></c></a>").error, "XML parse error at line 2, column 8: Start-end tags mismatch");
}

// A parser or tree destructor that recurses per level could run out of stack at 100000 levels, so
// such a document must end in an error, while 100 levels must still work.
TEST(Xml, RefusesDeepNesting) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  for (int i = 0; i < 100000; ++i) deep += "</a>";
  const auto r = rt::parseXml(deep);
  EXPECT_FALSE(r.root);
  EXPECT_NE(r.error, "");

  std::string fine;
  for (int i = 0; i < 100; ++i) fine += "<a>";
  for (int i = 0; i < 100; ++i) fine += "</a>";
  EXPECT_TRUE(rt::parseXml(fine).root);
}

}  // namespace
