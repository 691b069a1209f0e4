/*
 * Keeps the game's translation table and dresses text fields for a language. Construction picks a
 * start language from the system code, writes it into Main and starts a load; until that load has
 * delivered its text, lookups search an empty table. Loaded text goes through the XML reader into
 * rows, which the word lookups scan from the front. Font styling works apart from the table, but
 * its format and font symbol persist from one call to the next.
 */
#include "shell/LanguageClass.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "platform/xml.h"
#include "shell/Main.h"

namespace amb {

const std::string LanguageClass::kRemoteAddress;  // none configured

namespace {

// The position is the language number: SPANISH is 1, SWEDISH is 15. Parsing and lookup share these
// numbers, so reordering the names would attach texts to the wrong language.
constexpr std::string_view kElements[LanguageClass::kLanguages] = {
    "ENGLISH", "SPANISH", "CHINESE", "FRENCH",  "NEDERLANDS", "RUSSIAN",  "POLISH", "GERMAN",
    "PORTUGUESE", "ITALIAN", "KOREAN", "DANISH", "JAPANESE", "TURKISH", "CZECH", "SWEDISH"};

struct SystemCode {
  std::string_view code;
  int language;
};
// Codes are compared whole: "zh-CN" matches, while "zh" or "fr-CA" does not and gets the default.
constexpr SystemCode kSystemCodes[] = {{"es", 1}, {"zh-CN", 2}, {"fr", 3}, {"nl", 4},  {"ru", 5},  {"pl", 6},
                                       {"de", 7}, {"pt", 8},    {"it", 9}, {"ko", 10}, {"ja", 12}, {"tr", 13}};

std::string trim(std::string_view s) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t b = 0, e = s.size();
  while (b < e && isSpace(s[b])) ++b;
  while (e > b && isSpace(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

// The shared format carries font, size and alignment; the field keeps the
// rest of its own format (colour, weight).
void applyFormat(rt::TextField& field, const rt::TextFormat& f) {
  rt::TextFormat out = field.format();
  out.font = f.font;
  out.size = f.size;
  out.align = f.align;
  field.setFormat(out);
}

// Rounded to the nearest whole number, halves upward.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

}  // namespace

LanguageClass::LanguageClass(Main& main) : main_(main) {
  main_.languageNum = languageForSystemCode(rt::runtime().system().languageCode(), main_.chinese);
  if (main_.onMobile == 1) {
    // The address is tested before the path is appended, since the joined string would not be
    // empty and request would try to load it.
    request(kRemoteAddress.empty() ? std::string() : kRemoteAddress + "/translate/" + kFileName, true);
  } else {
    request(kFileName, true);
  }
}

// Ends the token that the load callbacks check, because they hold a bare pointer to this object.
LanguageClass::~LanguageClass() { life_.end(); }

int LanguageClass::languageForSystemCode(std::string_view code, bool chinese) {
  for (const auto& sc : kSystemCodes)
    if (code == sc.code) return sc.language;
  return chinese ? 2 : 0;
}

std::string_view LanguageClass::elementName(int n) {
  if (n < 0 || n >= kLanguages) return {};
  return kElements[n];
}

std::string_view LanguageClass::fontSymbol(int n) {
  switch (n) {
    case 2: return "Lettertype2";
    case 5: return "Lettertype5";
    case 6: return "Lettertype1";
    case 10: return "Lettertype10";
    case 12: return "Lettertype12";
    default: return "Lettertype0";
  }
}

// Only a failed first request falls back to checkLocal, which passes first as false, so a missing
// file cannot cause an endless chain of retries.
void LanguageClass::request(const std::string& path, bool first) {
  auto done = [this, first](bool ok, const std::string& text) {
    if (ok) {
      processXML(text);
    } else if (first) {
      rt::trace("no connection to language");
      checkLocal();
    }
    // An error of the second request changes nothing.
  };
  if (path.empty()) {
    // No address: the input/output error, as an event between frames.
    rt::runtime().queue(life_.guard([done] { done(false, std::string()); }));
    return;
  }
  // The callback may arrive after this object is gone, so it checks the weak token before it
  // touches anything captured.
  std::weak_ptr<char> alive = life_.token();
  rt::runtime().loadText(path, [alive, done](bool ok, const std::string& text) {
    if (!alive.expired()) done(ok, text);
  });
}

void LanguageClass::checkLocal() { request(kFileName, false); }

bool LanguageClass::processXML(std::string_view text) { return parseTranslations(text, wordArray_); }

// Rows are counted by TRANSLATION elements alone; other elements take no index. On a parse error
// the table stays as it was. A shorter second document overwrites the front rows and leaves the
// later ones standing.
bool LanguageClass::parseTranslations(std::string_view text, std::vector<Row>& table) {
  rt::XmlResult doc = rt::parseXml(text, kMaxFileBytes);
  if (!doc.root) return false;
  std::size_t y = 0;
  for (const rt::XmlElement& entry : doc.root->children) {
    if (y >= static_cast<std::size_t>(kMaxEntries)) break;
    if (entry.name != "TRANSLATION") continue;
    Row row;
    if (const std::string* name = entry.attribute("name")) row.key = *name;
    for (int n = 1; n < kLanguages; ++n) {
      // An element that is present but blank stores an empty string, which counts as a
      // translation; a missing element leaves the slot without a value.
      if (const rt::XmlElement* el = entry.child(kElements[n])) row.texts[static_cast<std::size_t>(n)] = trim(el->text);
    }
    if (table.size() <= y) table.resize(y + 1);
    table[y] = std::move(row);
    ++y;
  }
  return true;
}

std::optional<std::string> LanguageClass::checkWord(std::string_view word) const {
  return lookup(wordArray_, word, main_.languageNum);
}

// A row with the right key but no text in this language does not end the search, so a later row
// with the same key can still supply it. Language 0 also needs the key to be in the table.
std::optional<std::string> LanguageClass::lookup(const std::vector<Row>& table, std::string_view word, int lang) {
  if (lang < 0 || lang >= kLanguages) return std::nullopt;
  for (const Row& row : table) {
    if (row.key != word) continue;
    if (lang == 0) return row.key;
    const auto& t = row.texts[static_cast<std::size_t>(lang)];
    if (t) return *t;
  }
  return std::nullopt;
}

bool LanguageClass::checkForLanguage(int num) const {
  if (wordArray_.empty() || num < 0 || num >= kLanguages) return false;
  if (num == 0) return true;
  return wordArray_[0].texts[static_cast<std::size_t>(num)].has_value();
}

std::string LanguageClass::familyOf(std::string_view symbol) const {
  if (const rt::FontSymbol* f = rt::runtime().library().font(symbol)) return f->family;
  return std::string(symbol);
}

// The steps build on each other: size and font are set first, because the fitting measures the
// text with that format applied. A negative num keeps the font symbol of the previous call. The
// vertical offsets are added to the field's current y, so styling the same field twice moves it
// twice.
void LanguageClass::changeFont(rt::TextField& txtField, int num, double width, double height, bool button, int align,
                               double sizeNum) {
  // 1. Start size and alignment.
  myFormat_.size = button ? 25 : 22;
  myFormat_.align = rt::TextAlign::Center;
  // 2. The language's font and offset.
  if (num >= 0) {
    myFont_ = std::string(fontSymbol(num));
    switch (num) {
      case 2:
      case 5: txtField.y += 5; break;
      case 6: break;
      case 10:
        txtField.y += 10;
        myFormat_.size -= 5;
        break;
      case 12: txtField.y += 4; break;
      default: txtField.y += 2; break;
    }
  }
  // 3. Font name and alignment.
  myFormat_.font = familyOf(myFont_);
  if (align == 2) myFormat_.align = rt::TextAlign::Right;
  if (align == 3) myFormat_.align = rt::TextAlign::Left;
  // 4. The placeholder's size.
  if (width != 0 || height != 0)
    txtField.setBoxSize(width != 0 ? width : txtField.boxWidth(), height != 0 ? height : txtField.boxHeight());
  // 5. Texts wrap.
  if (!button) {
    txtField.multiline = true;
    txtField.setWordWrap(true);
  }
  // 6.
  txtField.selectable = false;
  applyFormat(txtField, myFormat_);
  // 7. Fitting into the placeholder's width.
  if (width != 0) {
    double m = txtField.textWidth();
    if (m > width - 15) {
      // A quarter of the excess over width - 15 comes off the size and goes onto y. With width 100
      // and text 125 wide, the excess is 40 and d is 10, so a size of 25 becomes 15, which is also
      // the lower limit here.
      double d = roundHalfUp((m - (width - 15)) / 4);
      txtField.y += d;
      if (button && txtField.y >= 10) txtField.y = 10;
      myFormat_.size = std::max(myFormat_.size - d, 15.0);
      applyFormat(txtField, myFormat_);
    }
  }
  // 8. Japanese button labels.
  if (main_.languageNum == 12 && button) {
    double m = txtField.textWidth();
    if (m > width + 30) {
      myFormat_.size = 10;
      rt::trace(txtField.text());
    } else if (m > width) {
      myFormat_.size = 13;
      rt::trace(txtField.text());
    }
    // This label's size replaces whichever size the width checks above chose.
    if (txtField.text() == "言語設定" && main_.onMobile == 1) myFormat_.size = 11;
    applyFormat(txtField, myFormat_);
  }
  // 9. A fixed final size.
  if (sizeNum >= 0) {
    myFormat_.size = sizeNum;
    applyFormat(txtField, myFormat_);
  }
  // 10.
  txtField.embedFonts = true;
  txtField.advancedAntiAlias = true;
}

}  // namespace amb
