#pragma once
// The saved record: its five lists, their fresh shapes, the byte format of
// the stores and the stores themselves.
//
// Byte format: one JSON object {"format": 1, "levelsArray": [...],
// "extraArray": [...], "inventArray": [...], "progressArray": [...],
// "settingArray": [...], "checksum": "crc32:..."}. The 106-slot rows of the
// item-state and chapter-state tables may leave out their trailing number
// zeros and are restored to 106 slots on load; every other list is written
// whole. The checksum (kChecksumKey) guards against damaged bytes that
// still parse.
//
// Reading is bounded (size, nesting, element count) and normalises the fixed
// levels of the shapes: a missing or wrong-typed key, table or row takes its
// fresh value, short lists are padded with their fill, a non-number leaf
// where a number belongs reads as 0. The slots that may hold lists of any
// shape (chapter-state slots, progress slots 5, 10, 11 and 12, inventory
// entries) are kept as they are.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace amb {

struct SavedRecord {
  static constexpr int kChapters = 11;     // entries 0 to 10
  static constexpr int kPositions = 140;   // scene positions 0 to 139
  static constexpr int kItems = 106;       // item numbers 0 to 105
  static constexpr int kInventory = 206;   // fresh inventory entry
  static constexpr int kProgress = 15;
  static constexpr int kSettings = 12;
  static constexpr int kAchievementSlots = 206;
  static constexpr int kFormat = 1;

  rt::Value levelsArray;
  rt::Value extraArray;
  rt::Value inventArray;
  rt::Value progressArray;
  rt::Value settingArray;

  static SavedRecord fresh();
  // 140 rows of 106 zeros.
  static rt::Value freshTable();
  static rt::Value freshTable(int positions, int items);
  static rt::Value freshInventory();
  static rt::Value freshInventory(int size);
  static rt::Value freshProgress();
  static rt::Value freshSettings();
};

// The sizes of the fixed levels the reader restores. The game uses the
// defaults; the fuzz target reads with small ones, so that each input costs
// what its bytes cost rather than the 300,000 slots of a whole record.
struct RecordShape {
  int chapters = SavedRecord::kChapters;
  int positions = SavedRecord::kPositions;
  int items = SavedRecord::kItems;
  int inventory = SavedRecord::kInventory;
};

// Limits of the reader.
struct RecordLimits {
  std::size_t maxBytes = 16u << 20;     // larger files are unreadable
  int maxDepth = 48;                    // nesting of lists, the record object included
  std::size_t maxElements = 8u << 20;   // numbers and lists in all
  RecordShape shape;
};

// The key of the record's checksum: "crc32:" and eight hex digits, the
// CRC-32 of the file's bytes with the checksum member cut out (the member
// with the comma before it, or after it when it comes first).
inline constexpr const char* kChecksumKey = "checksum";

std::string encodeRecord(const SavedRecord& r);

struct DecodedRecord {
  enum class Status { Ok, Empty, Unreadable };
  Status status = Status::Empty;
  SavedRecord record;  // normalised; fresh where the file had nothing
  // Which keys the file held with the right type (a key that is missing
  // keeps what the caller has, e.g. the settings).
  bool hasLevels = false, hasExtra = false, hasInvent = false, hasProgress = false, hasSettings = false;
  bool hasChecksum = false;  // the bytes carried a checksum (and it matched)
  std::string error;  // why the bytes are unreadable
};

// Empty (or only white space): Status::Empty. Not a JSON object within the
// limits, or a checksum that does not match: Status::Unreadable. A record
// without a checksum (written before there was one) is read as it is.
DecodedRecord decodeRecord(std::string_view bytes, const RecordLimits& limits = {});

// One store of the record: a file written atomically, with the previous good
// file kept as <file>.bak and an unreadable file moved aside as
// <file>.bad-<UTC time>. The desktop store is "saveGame.sav" in the save
// folder; the stored-object store of the other platform codes is the file
// "Ambrelle" in the same folder.
class RecordStore {
public:
  // Writes bytes to a file atomically; false with an errno value in `error`.
  // The store's default is rt::writeFileAtomic; tests give a failing one.
  using FileWriter = std::function<bool(const std::string& path, const std::string& bytes, int& error)>;

  explicit RecordStore(std::string path, RecordLimits limits = {}, FileWriter writer = {});
  const std::string& path() const { return path_; }
  std::string backupPath() const { return path_ + ".bak"; }

  // Removes the temporary files that interrupted writes of this store left
  // in its folder: only the names its writes make (<file>.tmp.XXXXXX,
  // <file>.bak.tmp, <file>.bak.tmp.tmp.XXXXXX), only regular files, and
  // only those older than `minAgeSeconds`, so that the write of a second
  // program running at the same moment is left alone. Answers how many.
  int removeStaleTemporaries(double minAgeSeconds = 60) const;

  struct Loaded {
    DecodedRecord::Status status = DecodedRecord::Status::Empty;
    DecodedRecord record;
    bool fromBackup = false;
    std::string movedAside;  // where an unreadable file went (last one moved)
  };
  // Reads the store: the file, or its backup when the file is unreadable
  // (unreadable files are moved aside and traced). Empty: no record.
  Loaded load() const;
  // Writes the bytes: the current file becomes the backup, the new content
  // replaces it atomically. False (and a trace line) on failure; the file
  // in place is then untouched.
  bool write(const std::string& bytes) const;
  // The errno value of the last failed write (0 after a good one).
  int lastWriteError() const { return lastError_; }

private:
  std::optional<std::string> moveAside(const std::string& file) const;
  std::string path_;
  RecordLimits limits_;
  FileWriter writer_;
  mutable int lastError_ = 0;
  // False while the file in place is one that could not be read nor moved
  // aside: it must not become the backup.
  mutable bool backupAllowed_ = true;
};

// What the player is told when the record could not be written, in plain
// words, from the errno value of the failed write.
std::string saveFailureSentence(int error);

// The desktop file's operations, as static helpers.
struct SaveGameClass {
  // The first three characters of the runtime version string.
  static std::string getOS();
  // The base folder of the save files: --save-dir when given, else
  // $XDG_DATA_HOME/Velmoor/Ambrelle/, else ~/.local/share/Velmoor/Ambrelle/.
  static std::string getBaseFile(const std::string& saveDirOption = "");
  // Writes the record object to basePath/path (atomic, with backup).
  static bool saveToFile(const std::string& basePath, const std::string& path, const SavedRecord& data);
  // Reads basePath/path (unreadable files moved aside, backup tried).
  static RecordStore::Loaded loadFromFile(const std::string& basePath, const std::string& path);
};

}  // namespace amb
