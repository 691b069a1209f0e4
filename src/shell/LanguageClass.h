#pragma once
// LanguageClass: the game's one translation service. It detects the start
// language from the system code, loads "ambrelle-translations.xml" into a
// table, answers lookups and styles text fields with the fonts of the
// languages (changeFont).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/liveness.h"

namespace amb {

class Main;

class LanguageClass {
public:
  static constexpr int kLanguages = 16;     // language numbers 0 to 15
  static constexpr int kMaxEntries = 1000;  // entries read from the file
  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  static constexpr const char* kFileName = "ambrelle-translations.xml";
  // The remote copy of platform code 1. No address is configured: an empty
  // address counts as an input/output error, so the local file is read.
  static const std::string kRemoteAddress;

  // Detects the start language into main.languageNum and starts loading.
  explicit LanguageClass(Main& main);
  ~LanguageClass();
  LanguageClass(const LanguageClass&) = delete;
  LanguageClass& operator=(const LanguageClass&) = delete;

  // The language number a system language code selects (0: English).
  static int languageForSystemCode(std::string_view code, bool chinese);
  // Element name of language n in the file ("SPANISH"), empty outside 0 to 15.
  static std::string_view elementName(int n);
  // The font symbol of language n (Lettertype0 for numbers without one of their own).
  static std::string_view fontSymbol(int n);

  // The text of `word` in the current language (Main's languageNum), or
  // nothing. With language 0 the key itself comes back.
  std::optional<std::string> checkWord(std::string_view word = "null") const;
  // Whether the loaded file offers language `num` (its first entry has it).
  bool checkForLanguage(int num) const;

  // Styles a text field in place after its text was set. num: language
  // whose font is used; width/height: the placeholder to fit (0: keep the
  // field's size, no fitting); button: one line at 25, else wrapped at 22;
  // align 2 right, 3 left, else centred; sizeNum >= 0: the final size.
  void changeFont(rt::TextField& txtField, int num = -1, double width = 0, double height = 0, bool button = true,
                  int align = -1, double sizeNum = -1);

  // The table: per row the key and the text of languages 1 to 15 (none: no
  // element for it).
  struct Row {
    std::string key;
    std::array<std::optional<std::string>, kLanguages> texts;  // [0] unused
  };

  // Parses a translations document into the table (rows written at their
  // index, at most 1000). False when it does not parse.
  bool processXML(std::string_view text);
  // The same into any table.
  static bool parseTranslations(std::string_view text, std::vector<Row>& table);
  // The lookup of checkWord over any table, in language `lang`.
  static std::optional<std::string> lookup(const std::vector<Row>& table, std::string_view word, int lang);
  const std::vector<Row>& wordArray() const { return wordArray_; }
  bool loaded() const { return !wordArray_.empty(); }
  // The shared format of the latest changeFont call and its font symbol.
  const rt::TextFormat& myFormat() const { return myFormat_; }
  const std::string& myFont() const { return myFont_; }

private:
  void request(const std::string& path, bool first);
  void checkLocal();
  std::string familyOf(std::string_view fontSymbol) const;

  Main& main_;
  std::vector<Row> wordArray_;
  rt::TextFormat myFormat_;
  std::string myFont_ = "Lettertype0";
  rt::Liveness life_;
};

}  // namespace amb
