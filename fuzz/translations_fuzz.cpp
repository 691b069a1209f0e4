// Fuzz target: the translations file's reader and the lookups over what it
// read. Never a crash, never more than 1000 rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "shell/LanguageClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<amb::LanguageClass::Row> table;
  amb::LanguageClass::parseTranslations(text, table);
  if (table.size() > static_cast<std::size_t>(amb::LanguageClass::kMaxEntries)) std::abort();
  for (int lang = 0; lang < amb::LanguageClass::kLanguages; ++lang) {
    for (const auto& row : table) (void)amb::LanguageClass::lookup(table, row.key, lang);
    (void)amb::LanguageClass::lookup(table, "rate the game", lang);
  }
  return 0;
}
