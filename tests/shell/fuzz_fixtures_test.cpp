// Every input kept from fuzzing (seeds and crashers) goes through the readers
// on every build: no crash, and an accepted record reads back as written.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage.h"
#include "shell/LanguageClass.h"
#include "shell/SavedRecord.h"

namespace {

// Lists the regular files directly inside the folder for kind, in no particular order. A missing
// folder makes directory_iterator throw, which fails the test.
std::vector<std::filesystem::path> fixtures(const char* kind) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(std::string(AMB_TEST_DATA) + "/fuzz/" + kind))
    if (e.is_regular_file()) out.push_back(e.path());
  return out;
}

}  // namespace

TEST(FuzzFixtures, RecordReader) {
  auto files = fixtures("record");
  // Without this an empty folder would let the loop pass having checked nothing.
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) {
    auto bytes = rt::readFile(f.string());
    ASSERT_TRUE(bytes) << f;
    amb::DecodedRecord d = amb::decodeRecord(*bytes);
    // For a refused input, returning without a crash is all that is asked.
    if (d.status != amb::DecodedRecord::Status::Ok) continue;
    // Compares decoded records and not bytes, since the encoder need not reproduce the spacing or
    // number format of the input.
    amb::DecodedRecord again = amb::decodeRecord(amb::encodeRecord(d.record));
    ASSERT_EQ(again.status, amb::DecodedRecord::Status::Ok) << f;
    EXPECT_TRUE(again.record.extraArray == d.record.extraArray) << f;
    EXPECT_TRUE(again.record.progressArray == d.record.progressArray) << f;
  }
}

TEST(FuzzFixtures, TranslationsReader) {
  auto files = fixtures("translations");
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) {
    auto text = rt::readFile(f.string());
    ASSERT_TRUE(text) << f;
    std::vector<amb::LanguageClass::Row> table;
    amb::LanguageClass::parseTranslations(*text, table);
    // Whatever the text holds, the reader may not build more than 1000 rows.
    EXPECT_LE(table.size(), 1000u) << f;
  }
}

// Unknown keys, odd element types and spaces are accepted as long as the syntax is valid JSON.
// 1e-400 is valid too, though too small for a double. Forms that lenient number parsers let
// through, such as 01, 1., .5, +1, NaN and -inf, must be refused, as must anything after the
// closing brace.
TEST(RecordReader, JsonItAcceptsAndRefuses) {
  using S = amb::DecodedRecord::Status;
  const std::pair<const char*, S> cases[] = {
      {R"({"progressArray":[0,0,0,0,0,0,0,0,0,0,0,0,0,3]})", S::Ok},
      {R"( { "a\"b\\c\u00e9" : [ "x" , true , null , {"k":[1]} ] } )", S::Ok},
      {R"({"progressArray":[1e-400]})", S::Ok},
      {R"({"progressArray":[-0.5E+2]})", S::Ok},
      {R"({"a":[01]})", S::Unreadable},
      {R"({"a":[1.]})", S::Unreadable},
      {R"({"a":[.5]})", S::Unreadable},
      {R"({"a":[+1]})", S::Unreadable},
      {R"({"a":[-inf]})", S::Unreadable},
      {R"({"a":[NaN]})", S::Unreadable},
      {R"({"a":[1,]})", S::Unreadable},
      {R"({"a":"\x"})", S::Unreadable},
      {"{\"a\":\"line\nbreak\"}", S::Unreadable},
      {R"({"a":[1] "b":[2]})", S::Unreadable},
      {R"({"a":tru})", S::Unreadable},
      {R"({"a":[1]}})", S::Unreadable},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(amb::decodeRecord(text).status, want) << text;
  // Sign, fraction and exponent all count: -0.5 * 10^2 is -50.
  EXPECT_EQ(amb::decodeRecord(R"({"progressArray":[-0.5E+2]})").record.progressArray.num(0), -50);
}
