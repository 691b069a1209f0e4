// The saved record's byte format, its normalisation and the store on disk.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "harness.h"
#include "platform/storage.h"
#include "shell/SavedRecord.h"

using amb::DecodedRecord;
using amb::RecordStore;
using amb::SavedRecord;
using rt::Value;
using shelltest::TempDir;

namespace {

using Status = DecodedRecord::Status;

// A record as a played game leaves it: states, lists in chapter slots,
// fractions, a handed-over 22-slot inventory, progress lists.
SavedRecord playedRecord() {
  // Starts from a fresh record and changes single slots, so the rest still has its default shape
  // and an encode and decode must bring back both.
  SavedRecord r = SavedRecord::fresh();
  r.levelsArray.get(1).get(2).set(5, 3);
  // Slot 105 is the last of a row's 106. With a value there no trailing zeros can be left out, so
  // this row has to be stored at full length.
  r.levelsArray.get(1).get(2).set(105, -1);
  // Row 139 is the last of a table's 140 and table 10 the last of 11, so this value sits at the
  // far corner of the array.
  r.levelsArray.get(10).get(139).set(0, -2);
  Value board = Value{Value{1, 2, 3}, Value{4, Value{5, 6}, 0}, Value::list()};
  r.extraArray.get(3).get(12).set(0, board);
  // Neither 0.1 nor 1/3 has an exact binary form, so these slots come back equal only if the text
  // holds enough digits.
  r.extraArray.get(3).get(12).set(7, 0.1);
  r.extraArray.get(3).get(12).set(8, 1.0 / 3.0);
  r.extraArray.get(3).get(0).set(105, Value{Value::list(), 0, 0});  // trailing zeros inside a list stay
  r.extraArray.get(1).get(1).set(1, 123456.789e10);
  Value invent = Value::list(22, Value(0));
  invent.set(1, 57);
  r.inventArray.set(3, invent);
  Value scenes = Value::list(15, Value(1));
  scenes.set(3, 12);
  r.progressArray.set(5, scenes);
  r.progressArray.set(8, 3);
  r.progressArray.set(13, 3);
  r.progressArray.set(11, Value::list(206, Value(0)));
  r.progressArray.get(11).set(10, 1);
  r.settingArray.set(0, 4);
  r.settingArray.set(3, 1);
  r.settingArray.set(8, 1);
  return r;
}

// Compares array by array, so a failure names the part of the record that differs.
void expectSame(const SavedRecord& a, const SavedRecord& b) {
  EXPECT_TRUE(a.levelsArray == b.levelsArray);
  EXPECT_TRUE(a.extraArray == b.extraArray);
  EXPECT_TRUE(a.inventArray == b.inventArray);
  EXPECT_TRUE(a.progressArray == b.progressArray);
  EXPECT_TRUE(a.settingArray == b.settingArray);
}

// Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of the
// statement, so the file is complete when the call returns. A file already there is replaced.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A missing file reads as a marker text that no encoded record equals, so a comparison fails with
// a clear message instead of reading an empty optional.
std::string readText(const std::string& path) { return rt::readFile(path).value_or("<missing>"); }

// rfind with position 0 matches only at the start of the name. The prefix "Ambrelle.bad-"
// therefore does not count "Ambrelle.bak.bad-...", and the two kinds of set-aside file can be
// counted apart.
int countFiles(const TempDir& dir, const std::string& prefix) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
  return n;
}

}  // namespace

TEST(RecordFormat, RoundTripKeepsEveryValueAndShape) {
  SavedRecord r = playedRecord();
  std::string bytes = amb::encodeRecord(r);
  DecodedRecord d = amb::decodeRecord(bytes);
  ASSERT_EQ(d.status, Status::Ok) << d.error;
  EXPECT_TRUE(d.hasLevels && d.hasExtra && d.hasInvent && d.hasProgress && d.hasSettings);
  expectSame(d.record, r);
  // Exact numbers, not just close ones.
  EXPECT_EQ(d.record.extraArray.get(3).get(12).num(8), 1.0 / 3.0);
  // The value is the whole number 1234567890000000, small enough for a double to hold exactly, so
  // plain equality is right here.
  EXPECT_EQ(d.record.extraArray.get(1).get(1).num(1), 123456.789e10);
  // The inventory keeps its own length; an empty list stays a list.
  EXPECT_EQ(d.record.inventArray.get(3).size(), 22u);
  EXPECT_EQ(d.record.inventArray.get(4).size(), 206u);
  // Slot 0 of this row holds the nested board, and its third element was put in as an empty list.
  // It must not turn into the number 0.
  Value empty = d.record.extraArray.get(3).get(12).get(0).get(2);
  EXPECT_TRUE(empty.isList());
  EXPECT_EQ(empty.size(), 0u);
  // Zeros are left out only at the end of a table row. A list stored inside a slot keeps all three
  // of its elements.
  EXPECT_EQ(d.record.extraArray.get(3).get(0).get(105).size(), 3u);
  // Table rows come back with 106 slots.
  EXPECT_EQ(d.record.levelsArray.get(7).get(50).size(), 106u);
}

TEST(RecordFormat, FileNamesItsFormatAndFreshTablesStaySmall) {
  // Reads the text with the JSON library rather than with decodeRecord, so the layout of the file
  // is checked independently of the decoder.
  std::string bytes = amb::encodeRecord(SavedRecord::fresh());
  auto j = nlohmann::json::parse(bytes);
  EXPECT_EQ(j["format"], 1);
  for (const char* key : {"levelsArray", "extraArray", "inventArray", "progressArray", "settingArray"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_EQ(j["inventArray"].size(), 11u);
  // Inventory lists are written at full length even when they hold only zeros, because their
  // length is part of the value: 22 and 206 slots both occur.
  EXPECT_EQ(j["inventArray"][0].size(), 206u);
  EXPECT_EQ(j["progressArray"].size(), 15u);
  EXPECT_EQ(j["levelsArray"][0][0].size(), 0u);  // an all-zero row leaves out every slot
  // One levels table set is 11 x 140 x 106 = 163240 slots. Written out as a digit and a comma
  // each, it would pass 320000 bytes, so this limit holds only while zero rows are shortened.
  EXPECT_LT(bytes.size(), 40000u);
}

TEST(RecordFormat, EmptyAndBlankBytesAreNoRecord) {
  // Empty is kept apart from Unreadable because the store acts on the difference: an empty file
  // stays where it is, an unreadable one is moved aside.
  for (std::string s : {"", "  \n\t "}) EXPECT_EQ(amb::decodeRecord(s).status, Status::Empty);
}

TEST(RecordFormat, UnreadableBytes) {
  std::string good = amb::encodeRecord(playedRecord());
  // The 200 brackets are balanced, so this is well-formed JSON and only its depth can be the
  // reason for refusing it.
  std::string deep = "{\"extraArray\":" + std::string(200, '[') + std::string(200, ']') + "}";
  const std::pair<const char*, std::string> cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"not JSON", "saveGame"},
      {"an array", "[1,2,3]"},
      {"a number", "42"},
      {"a huge number", "{\"progressArray\": [1e999]}"},
      {"deep nesting", deep},
      {"trailing bytes", good + "]"},
  };
  for (const auto& [what, bytes] : cases) {
    DecodedRecord d = amb::decodeRecord(bytes);
    EXPECT_EQ(d.status, Status::Unreadable) << what;
    // The reason must be filled in for every refusal, not just the status.
    EXPECT_FALSE(d.error.empty()) << what;
  }
}

TEST(RecordFormat, DamagedBytesThatStillParseAreRefusedByTheChecksum) {
  const std::string good = amb::encodeRecord(playedRecord());
  ASSERT_NE(good.find("\"checksum\":\"crc32:"), std::string::npos);
  ASSERT_EQ(amb::decodeRecord(good).status, Status::Ok);
  EXPECT_TRUE(amb::decodeRecord(good).hasChecksum);
  // Every digit changed to another (sampled through the file) still parses,
  // and every such record is refused.
  int tried = 0;
  // Looks for the next digit from every 37th byte on, which spreads the samples over the whole
  // file without decoding it once per digit.
  for (std::size_t i = 0; i < good.size(); i += 37) {
    std::size_t at = good.find_first_of("0123456789", i);
    // Stops at the checksum member, so every changed digit lies in the data and none in the sum
    // itself.
    if (at == std::string::npos || at >= good.find("\"checksum\"")) break;
    std::string bad = good;
    // Moves the digit to a neighbour: 3 becomes 4, while 9 becomes 8, since the character after
    // '9' is a colon.
    bad[at] = bad[at] == '9' ? '8' : static_cast<char>(bad[at] + 1);
    // Bytes that no longer parse would be refused for that reason alone and prove nothing about
    // the checksum.
    if (!nlohmann::json::accept(bad)) continue;
    ++tried;
    DecodedRecord d = amb::decodeRecord(bad);
    EXPECT_EQ(d.status, Status::Unreadable) << "digit at byte " << at;
    // The error has to mention the checksum, so a refusal on other grounds does not pass for this
    // one.
    EXPECT_NE(d.error.find("checksum"), std::string::npos) << d.error;
  }
  // Guards against a loop that skips or stops early and so checks next to nothing.
  EXPECT_GT(tried, 100);
}

TEST(RecordFormat, TheChecksumMemberAnywhereOrNone) {
  const std::string good = amb::encodeRecord(playedRecord());
  // The encoder puts the checksum last, on a line of its own, so this text marks where the data
  // ends.
  const std::size_t member = good.find(",\n\"checksum\"");
  ASSERT_NE(member, std::string::npos);
  const std::string body = good.substr(0, member) + "}\n";  // as written before there were checksums
  // Skips the comma and the newline, then takes everything up to the closing brace. The result has
  // no comma at either end and can be put into the text at any place.
  const std::string sum = good.substr(member + 2, good.rfind('}') - member - 2);  // "checksum":"crc32:..."
  const struct Case {
    // The cases rebuild the file from body and sum. body.substr(1) drops the opening brace so that
    // a member can go in front, and cutting two bytes drops the closing brace and newline so that
    // one can follow. The wrong sum replaces the last two digits and the closing quote. A correct
    // sum given twice is still refused.
    const char* what;
    std::string bytes;
    Status status;
  } cases[] = {
      {"no checksum: an older record", body, Status::Ok},
      {"first member", "{" + sum + "," + body.substr(1), Status::Ok},
      {"a wrong sum", "{" + sum.substr(0, sum.size() - 3) + "00\"," + body.substr(1), Status::Unreadable},
      {"a number", body.substr(0, body.size() - 2) + ",\"checksum\":12}\n", Status::Unreadable},
      {"twice", good.substr(0, good.rfind('}')) + "," + sum + "}\n", Status::Unreadable},
      {"another method", "{\"checksum\":\"sha1:00\"," + body.substr(1), Status::Unreadable},
  };
  for (const Case& c : cases) {
    DecodedRecord d = amb::decodeRecord(c.bytes);
    EXPECT_EQ(d.status, c.status) << c.what << ": " << d.error;
    // playedRecord builds the same values on every call, so a second copy serves as the expected
    // result.
    if (c.status == Status::Ok) expectSame(d.record, playedRecord());
  }
}

TEST(RecordFormat, SizeLimit) {
  amb::RecordLimits small;
  // A fresh record is far longer than 100 bytes. The limit is passed per call, and going over it
  // counts as Unreadable, not as Empty.
  small.maxBytes = 100;
  EXPECT_EQ(amb::decodeRecord(amb::encodeRecord(SavedRecord::fresh()), small).status, Status::Unreadable);
}

TEST(RecordFormat, WrongShapesTakeFreshValuesAndKeepTheRest) {
  rt::Runtime runtime;  // for the trace
  std::string longRow = "[";
  // Makes 109 entries: slots 0 to 105 hold 0 and slots 106 to 108 hold 7. A row cut at the right
  // place has no 7 left.
  for (int i = 0; i < 109; ++i) longRow += (i ? "," : "") + std::string(i >= 106 ? "7" : "0");
  longRow += "]";
  // Valid JSON without a checksum, so it gets past both of those checks and reaches the shape
  // rules. Each member is wrong in its own way, and the unknown member must not stop the rest from
  // being read.
  std::string bytes = R"({
    "levelsArray": [0, [[1, "x", [2], 3.5]], [)" + longRow + R"(]],
    "extraArray": "nonsense",
    "inventArray": [[1, 2], 5],
    "progressArray": [0, 0, 0, 0, 0, [9, [8]], 0, 0, 42, 0, 0, [1], 7, 99, {"a": 1}],
    "settingArray": ["en", -1, -1, 9, -1, -1, -1, 1, 1.5],
    "unknown": [1]
  })";
  DecodedRecord d = amb::decodeRecord(bytes);
  // Wrong shapes are repaired slot by slot and do not make the record unreadable, so the status
  // stays Ok and the store would not move such a file aside.
  ASSERT_EQ(d.status, Status::Ok) << d.error;
  const SavedRecord& r = d.record;
  // levelsArray: entry 0 was no table; entry 1 row 0 with a string and a list
  // read as 0; short tables padded to 140 rows of 106; long rows cut to 106.
  EXPECT_EQ(r.levelsArray.size(), 11u);
  EXPECT_EQ(r.levelsArray.get(0).size(), 140u);
  Value row = r.levelsArray.get(1).get(0);
  EXPECT_EQ(row.size(), 106u);
  // The row came in as 1, a string, a list and 3.5. The two numbers stay in their slots, because a
  // bad slot is replaced where it stands and the later ones do not shift.
  EXPECT_EQ(row.num(0), 1);
  EXPECT_TRUE(row.get(1).isNumber());
  EXPECT_EQ(row.num(1), 0);
  EXPECT_TRUE(row.get(2).isNumber());
  EXPECT_EQ(row.num(3), 3.5);
  EXPECT_EQ(r.levelsArray.get(1).size(), 140u);
  EXPECT_EQ(r.levelsArray.get(2).get(0).size(), 106u);
  // extraArray of the wrong type: fresh, and marked as not held.
  EXPECT_FALSE(d.hasExtra);
  EXPECT_EQ(r.extraArray.get(5).get(10).size(), 106u);
  // Inventory entries are kept as they are, missing ones are fresh.
  EXPECT_EQ(r.inventArray.get(0).size(), 2u);
  // This entry is a bare number instead of a list, so it is read without an index.
  EXPECT_EQ(r.inventArray.get(1).num(), 5);
  EXPECT_EQ(r.inventArray.get(2).size(), 206u);
  // Progress: list slots kept, numbers range-checked where they index.
  EXPECT_TRUE(r.progressArray.get(5).get(1).isList());
  EXPECT_EQ(r.progressArray.num(8), 0);   // 42 is no chapter
  EXPECT_EQ(r.progressArray.num(12), 7);  // a number in a list slot is kept
  EXPECT_EQ(r.progressArray.num(13), 0);  // 99 is no chapter
  // The object in slot 14 is neither a number nor a list and becomes a number.
  EXPECT_TRUE(r.progressArray.get(14).isNumber());
  // Settings: a string reads as 0 (English), quality 9 is unset, short list padded.
  EXPECT_EQ(r.settingArray.size(), 12u);
  EXPECT_EQ(r.settingArray.num(0), 0);
  EXPECT_EQ(r.settingArray.num(3), -1);
  // Slot 8 has no range check, so 1.5 passes, while slot 3 above falls back to -1. Unset settings
  // are -1 and not 0, because 0 is a real choice in the language slot.
  EXPECT_EQ(r.settingArray.num(8), 1.5);
  EXPECT_EQ(r.settingArray.num(11), -1);
  EXPECT_TRUE(runtime.trace().contains("out of shape"));
}

TEST(RecordFormat, LanguageAndQualityOutsideTheirRangesAreUnset) {
  // Each pair is the text put in the file and the number expected back. 15 is the highest language
  // accepted; one more, a negative, a fraction and a value far beyond any integer type all become
  // -1.
  const std::pair<const char*, double> lang[] = {{"15", 15}, {"16", -1}, {"-3", -1}, {"2.5", -1}, {"1e300", -1}};
  for (const auto& [text, want] : lang) {
    std::string bytes = std::string("{\"settingArray\": [") + text + ", -1, -1, 2]}";
    DecodedRecord d = amb::decodeRecord(bytes);
    ASSERT_EQ(d.status, Status::Ok) << text;
    EXPECT_EQ(d.record.settingArray.num(0), want) << text;
    // The quality next to it keeps its 2, so a refused language does not reset the other settings.
    EXPECT_EQ(d.record.settingArray.num(3), 2) << text;
  }
}

// ---------------------------------------------------------------------------
// The store

TEST(RecordStore, MissingOrEmptyFileIsNoRecordAndNothingMoves) {
  // The runtime collects the trace lines, so tests that look at the trace create one before they
  // use the store.
  rt::Runtime runtime;
  TempDir dir;
  RecordStore store(dir.file("saveGame.sav"));
  EXPECT_EQ(store.load().status, Status::Empty);
  writeText(dir.file("saveGame.sav"), "");
  EXPECT_EQ(store.load().status, Status::Empty);
  EXPECT_TRUE(rt::fileExists(dir.file("saveGame.sav")));
  EXPECT_EQ(countFiles(dir, "saveGame.sav.bad"), 0);
  // A first start is normal and leaves no message at all.
  EXPECT_TRUE(runtime.trace().lines().empty());
}

TEST(RecordStore, WriteKeepsThePreviousFileAsBackup) {
  TempDir dir;
  RecordStore store(dir.file("saveGame.sav"));
  SavedRecord a = SavedRecord::fresh();
  a.progressArray.set(13, 1);
  SavedRecord b = SavedRecord::fresh();
  b.progressArray.set(13, 2);
  ASSERT_TRUE(store.write(amb::encodeRecord(a)));
  // The first write finds no earlier file, so there is nothing to keep as a backup yet.
  EXPECT_FALSE(rt::fileExists(store.backupPath()));
  ASSERT_TRUE(store.write(amb::encodeRecord(b)));
  // The backup holds the exact bytes of the write before, not a new encoding of them.
  EXPECT_EQ(readText(store.backupPath()), amb::encodeRecord(a));
  EXPECT_EQ(readText(store.path()), amb::encodeRecord(b));
  auto loaded = store.load();
  ASSERT_EQ(loaded.status, Status::Ok);
  EXPECT_EQ(loaded.record.record.progressArray.num(13), 2);
  EXPECT_FALSE(loaded.fromBackup);
}

TEST(RecordStore, UnreadableFilesAreMovedAsideAndTheBackupIsUsed) {
  std::string good = [] {
    SavedRecord r = SavedRecord::fresh();
    r.progressArray.set(13, 4);
    return amb::encodeRecord(r);
  }();
  // The garbage is built with an explicit length because it begins with a zero byte. As a plain C
  // string it would end there and be an empty file, which is a different case.
  const std::pair<const char*, std::string> bad[] = {
      {"truncated", good.substr(0, 1000)},
      {"garbage", std::string("\x00\xff\x13 not json", 13)},
      {"deep", "{\"levelsArray\":" + std::string(100000, '[')},
      {"huge number", "{\"levelsArray\": [1e400]}"},
      {"a digit changed", [&] {
         std::string s = good;  // progress slot 13: 4 becomes 5, still a record
         const std::size_t at = s.find("\"progressArray\":[0,0,0,0,0,0,0,0,0,0,0,0,0,4,");
         // The member name with its quotes, colon and bracket takes 17 bytes, and the thirteen
         // zeros before slot 13 take two bytes each: 17 + 26 = 43. The result is valid JSON in a
         // valid shape, so only the checksum can tell.
         if (at != std::string::npos) s[at + 43] = '5';
         return s;
       }()},
  };
  for (const auto& [what, bytes] : bad) {
    // Runtime and folder are new for each case, so a message or file from the case before cannot
    // satisfy the checks.
    rt::Runtime runtime;
    TempDir dir;
    RecordStore store(dir.file("saveGame.sav"));
    writeText(store.path(), bytes);
    writeText(store.backupPath(), good);
    auto loaded = store.load();
    ASSERT_EQ(loaded.status, Status::Ok) << what;
    EXPECT_TRUE(loaded.fromBackup) << what;
    EXPECT_EQ(loaded.record.record.progressArray.num(13), 4) << what;
    // The bad file is kept, byte for byte, beside the store.
    ASSERT_FALSE(loaded.movedAside.empty()) << what;
    EXPECT_EQ(readText(loaded.movedAside), bytes) << what;
    EXPECT_NE(loaded.movedAside.find("saveGame.sav.bad-"), std::string::npos);
    // Loading from the backup does not put it back in the record's place. The path stays free
    // until the next write.
    EXPECT_FALSE(rt::fileExists(store.path())) << what;
    EXPECT_TRUE(runtime.trace().contains("unreadable")) << what;
    EXPECT_TRUE(runtime.trace().contains("backup")) << what;
    // The next write keeps the good backup (there is no file to take its place).
    ASSERT_TRUE(store.write(amb::encodeRecord(SavedRecord::fresh())));
    // A write turns the file at the record's path into the backup. With that path free the good
    // backup survives, and an unreadable file does not push it out.
    EXPECT_EQ(readText(store.backupPath()), good) << what;
  }
}

TEST(RecordStore, AFileThatIsNoRegularFileIsSetAsideWithoutBlocking) {
  std::string good = [] {
    SavedRecord r = SavedRecord::fresh();
    r.progressArray.set(13, 6);
    return amb::encodeRecord(r);
  }();
  namespace fs = std::filesystem;
  const struct Case {
    const char* what;
    // Returns nothing because the fatal gtest assertions work only in functions without a result.
    // A failure inside leaves this function and not the whole test.
    std::function<void(const std::string&)> make;
    fs::file_type kept;
  } cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo},
      {"a folder", [](const std::string& p) {
         // With a file inside, the folder cannot be deleted by a plain remove, and it has to be
         // moved aside with what it holds.
         fs::create_directory(p);
         writeText(p + "/inside", "x");
       }, fs::file_type::directory},
      {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, fs::file_type::symlink},
  };
  for (const Case& c : cases) {
    // Both places are tried because load opens both paths. Opening a FIFO for reading can wait for
    // a writer forever, and the device behind the link has no end.
    for (bool asBackup : {false, true}) {
      rt::Runtime runtime;
      TempDir dir;
      RecordStore store(dir.file("saveGame.sav"));
      // The strange file in place of the record (a good backup beside it),
      // or in place of the backup of an unreadable record.
      if (asBackup) {
        // The record has to be unreadable here, since otherwise load would have no need of the
        // backup.
        writeText(store.path(), "{broken");
        c.make(store.backupPath());
      } else {
        c.make(store.path());
        writeText(store.backupPath(), good);
      }
      auto loaded = store.load();
      // With the strange file as the backup nothing readable is left. In the other order the good
      // backup is loaded.
      ASSERT_EQ(loaded.status, asBackup ? Status::Unreadable : Status::Ok) << c.what;
      ASSERT_FALSE(loaded.movedAside.empty()) << c.what;
      // Looks at the link itself, where a plain status call would report the device it points to.
      // When two files were set aside, movedAside names the strange one and not the broken record.
      EXPECT_EQ(fs::symlink_status(loaded.movedAside).type(), c.kept) << c.what;
      EXPECT_TRUE(runtime.trace().contains("not a regular file")) << c.what;
      if (!asBackup) {
        EXPECT_EQ(loaded.record.record.progressArray.num(13), 6) << c.what;
      }
      // The next write puts a record in its place.
      ASSERT_TRUE(store.write(good)) << c.what;
      EXPECT_EQ(readText(store.path()), good) << c.what;
    }
  }
}

TEST(RecordStore, StaleTemporaryFilesOfItsOwnWritesAreRemovedAtStart) {
  namespace fs = std::filesystem;
  rt::Runtime runtime;
  TempDir dir;
  RecordStore store(dir.file("saveGame.sav"));
  // Five minutes is well past the age of one minute at which a leftover counts as stale.
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  // Writes a file and, if asked, sets its time back. The time has to be set after the writing,
  // which would renew it.
  auto make = [&](const std::string& name, bool stale) {
    writeText(dir.file(name), "part of a write");
    if (stale) fs::last_write_time(dir.file(name), old);
  };
  // Removed: this store's own names, written more than a minute ago.
  for (const char* name : {"saveGame.sav.tmp.a1B2c3", "saveGame.sav.bak.tmp", "saveGame.sav.bak.tmp.tmp.Zz09Yy"})
    make(name, true);
  // Kept: a write in progress, other names, the record, its backup and a set-aside file.
  make("saveGame.sav.tmp.Q7w8E9", false);
  // All of these are old, so only their names save them. After ".tmp." exactly six letters or
  // digits are expected: "toolong" has seven and "ab-c12" has a hyphen.
  for (const char* name : {"saveGame.sav", "saveGame.sav.bak", "saveGame.sav.bad-20260101T000000Z",
                           "saveGame.sav.tmp.toolong", "saveGame.sav.tmp.ab-c12", "Ambrelle.tmp.a1B2c3", "notes.tmp"})
    make(name, true);
  // The folder and the link have endings that fit the pattern, so only their type keeps them. The
  // link points to an old regular file, and a check that followed it would take the link for one.
  fs::create_directory(dir.file("saveGame.sav.tmp.Folder"));
  fs::last_write_time(dir.file("saveGame.sav.tmp.Folder"), old);
  fs::create_symlink(dir.file("notes.tmp"), dir.file("saveGame.sav.tmp.Link01"));

  EXPECT_EQ(store.removeStaleTemporaries(), 3);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
  // A directory is listed in no fixed order. Sorting is by byte value, so capitals come before
  // small letters: "Folder", "Link01" and "Q7w8E9" stand before "ab-c12". Of 13 entries made, 10
  // remain.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"Ambrelle.tmp.a1B2c3", "notes.tmp", "saveGame.sav", "saveGame.sav.bad-20260101T000000Z",
                                            "saveGame.sav.bak", "saveGame.sav.tmp.Folder", "saveGame.sav.tmp.Link01",
                                            "saveGame.sav.tmp.Q7w8E9", "saveGame.sav.tmp.ab-c12",
                                            "saveGame.sav.tmp.toolong"}));
  EXPECT_TRUE(runtime.trace().contains("temporary"));
}

TEST(RecordStore, AFailedWriteKeepsTheFileAndSaysWhy) {
  rt::Runtime runtime;
  TempDir dir;
  int failWith = 0;
  // The third argument takes the place of the function that writes the file. It holds failWith by
  // reference, so the test can switch between real writes and a chosen error on the same store.
  RecordStore store(dir.file("saveGame.sav"), {}, [&](const std::string& p, const std::string& b, int& e) {
    if (failWith == 0) return rt::writeFileAtomic(p, b, &e);
    e = failWith;
    return false;
  });
  const std::string first = amb::encodeRecord(SavedRecord::fresh());
  ASSERT_TRUE(store.write(first));
  for (int err : {ENOSPC, EROFS, EACCES}) {
    failWith = err;
    // The text differs from the record on disk, so the comparison below would notice if a failed
    // write had reached the file.
    EXPECT_FALSE(store.write("{}"));
    EXPECT_EQ(store.lastWriteError(), err);
    EXPECT_EQ(readText(store.path()), first);
  }
  failWith = 0;
  EXPECT_TRUE(store.write(first));
  // A write that succeeds clears the error of the one before.
  EXPECT_EQ(store.lastWriteError(), 0);
  EXPECT_TRUE(runtime.trace().contains("No space left"));
  // What the player is told.
  EXPECT_EQ(amb::saveFailureSentence(ENOSPC), "The game could not be saved: the disk is full.");
  // A used-up quota gets the same sentence as a full disk.
  EXPECT_EQ(amb::saveFailureSentence(EDQUOT), "The game could not be saved: the disk is full.");
  EXPECT_EQ(amb::saveFailureSentence(EROFS), "The game could not be saved: the save folder is read-only.");
  // Only the key words are checked from here on, so the rest of these sentences can be reworded.
  EXPECT_NE(amb::saveFailureSentence(EACCES).find("permission"), std::string::npos);
  EXPECT_NE(amb::saveFailureSentence(EIO).find("could not be saved"), std::string::npos);
}

TEST(RecordStore, BadFileAndBadBackupGiveAFreshRecordAndBothAreKept) {
  rt::Runtime runtime;
  TempDir dir;
  RecordStore store(dir.file("Ambrelle"));
  writeText(store.path(), "{oops");
  writeText(store.backupPath(), "[also bad");
  auto loaded = store.load();
  EXPECT_EQ(loaded.status, Status::Unreadable);
  EXPECT_FALSE(loaded.fromBackup);
  EXPECT_EQ(countFiles(dir, "Ambrelle.bad-"), 1);
  EXPECT_EQ(countFiles(dir, "Ambrelle.bak.bad-"), 1);
  // Even with status Unreadable the result carries a complete fresh record, so a caller can use it
  // without building one.
  EXPECT_TRUE(loaded.record.record.levelsArray == SavedRecord::fresh().levelsArray);
  EXPECT_TRUE(runtime.trace().contains("starting afresh"));
}

TEST(RecordStore, AHundredMegabyteFileIsNotReadIntoMemory) {
  rt::Runtime runtime;
  TempDir dir;
  RecordStore store(dir.file("saveGame.sav"));
  {
    // The inner block closes the stream, which puts all bytes on disk before load looks at the
    // size.
    std::ofstream f(store.path(), std::ios::binary);
    std::string chunk(1 << 20, ' ');
    f << "{\"levelsArray\":[";
    for (int i = 0; i < 100; ++i) f << chunk;
  }
  auto loaded = store.load();
  EXPECT_EQ(loaded.status, Status::Unreadable);
  EXPECT_FALSE(loaded.movedAside.empty());
  // The 16 bytes are the opening text, from the brace to the bracket. The exact size shows that
  // the file was moved whole and not cut.
  EXPECT_EQ(std::filesystem::file_size(loaded.movedAside), 100u * (1u << 20) + 16u);
  // The contents are unfinished JSON as well, so this message is what shows that the size was the
  // reason.
  EXPECT_TRUE(runtime.trace().contains("larger than"));
}

// A child process writes the record in a loop and is killed at some moment;
// whatever it left behind must load.
TEST(RecordStore, KillDuringABurstOfWritesLeavesALoadableRecord) {
  for (int round = 0; round < 12; ++round) {
    TempDir dir;
    std::string path = dir.file("saveGame.sav");
    // The child uses the pipe to say that its first record is complete. Without it, an early kill
    // could leave no file at all, and load would report Empty.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RecordStore store(path);
      SavedRecord r = SavedRecord::fresh();
      // The loop has no end of its own. Each pass changes the values, so a mix of two writes would
      // not match its checksum.
      for (int i = 0;; ++i) {
        r.progressArray.set(8, i % 10);
        for (int c = 1; c <= 10; ++c) r.extraArray.get(c).get(i % 140).set(3, Value{i, 0.5, Value{i}});
        store.write(amb::encodeRecord(r));
        // Signals once, after the first write. _exit leaves at once, without running the exit
        // handlers and test code the child inherited from its parent.
        if (i == 0 && write(ready[1], "x", 1) != 1) _exit(1);
      }
    }
    // Once the first record is down, let it write for a varying while, then
    // kill it hard.
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    close(ready[1]);
    // Waits from 3 ms in the first round to 47 ms in the last, so the kill falls at different
    // points of a write.
    usleep(static_cast<useconds_t>(3000 + round * 4000));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so nothing writes to the folder while the record is
    // loaded.
    waitpid(child, &status, 0);
    rt::Runtime runtime;
    RecordStore store(path);
    auto loaded = store.load();
    EXPECT_EQ(loaded.status, Status::Ok) << "round " << round << ": " << runtime.trace().lines().size();
    // The record itself must be whole, not just its backup. This holds only if a write leaves a
    // complete file at the record's path at every moment, also while the backup is being made.
    EXPECT_FALSE(loaded.fromBackup) << "round " << round;
  }
}

TEST(SaveGameClass, BaseFolderFromTheOptionOrTheEnvironment) {
  // A folder given as an option is returned as it is, with no game folder or slash added.
  EXPECT_EQ(amb::SaveGameClass::getBaseFile("/tmp/x"), "/tmp/x");
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // The text is copied because setenv may invalidate the pointer getenv returned. The pointer is
  // used later only to tell an unset variable from an empty one.
  std::string keepXdg = oldXdg ? oldXdg : "";
  const char* oldHome = std::getenv("HOME");
  std::string keepHome = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(amb::SaveGameClass::getBaseFile(), "/data/home/Velmoor/Ambrelle/");
  // A relative path in this variable is ignored, and the folder under HOME is used as if it were
  // not set.
  setenv("XDG_DATA_HOME", "relative/not/used", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(amb::SaveGameClass::getBaseFile(), "/home/player/.local/share/Velmoor/Ambrelle/");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(amb::SaveGameClass::getBaseFile(), "/home/player/.local/share/Velmoor/Ambrelle/");
  // The variable is already unset at this point, so it needs restoring only if it had a value.
  // HOME still holds the test's path and must be either restored or removed.
  if (oldXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
  if (oldHome) setenv("HOME", keepHome.c_str(), 1);
  else unsetenv("HOME");
}
