#include "shell/SavedRecord.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#include <cctype>
#include <cstring>

#include "platform/runtime.h"
#include "platform/storage.h"

namespace amb {

namespace {

void traceLine(const std::string& text) {
  if (rt::hasRuntime()) rt::trace(text);
}

// n number zeros (default values are the number 0: no copies made).
rt::Value zeros(std::size_t n) { return rt::Value::fromList(rt::Value::List(n)); }

}  // namespace

// ---------------------------------------------------------------------------
// Fresh shapes

rt::Value SavedRecord::freshTable() {
  rt::Value t = rt::Value::list();
  t.items()->reserve(kPositions);
  for (int r = 0; r < kPositions; ++r) t.push(zeros(kItems));
  return t;
}

rt::Value SavedRecord::freshInventory() { return zeros(kInventory); }
rt::Value SavedRecord::freshProgress() { return zeros(kProgress); }

rt::Value SavedRecord::freshSettings() { return rt::Value::list(kSettings, rt::Value(-1)); }

SavedRecord SavedRecord::fresh() {
  SavedRecord r;
  r.levelsArray = rt::Value::list();
  r.extraArray = rt::Value::list();
  r.inventArray = rt::Value::list();
  for (int c = 0; c < kChapters; ++c) {
    r.levelsArray.push(freshTable());
    r.extraArray.push(freshTable());
    r.inventArray.push(freshInventory());
  }
  r.progressArray = freshProgress();
  r.settingArray = freshSettings();
  return r;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

class Writer {
public:
  explicit Writer(int maxDepth) : maxDepth_(maxDepth) { buf_.resize(512 * 1024); }

  void put(char c) {
    if (pos_ == buf_.size()) buf_.resize(buf_.size() * 2);
    buf_[pos_++] = c;
  }
  void put(const char* s, std::size_t n) {
    while (pos_ + n > buf_.size()) buf_.resize(buf_.size() * 2);
    std::memcpy(buf_.data() + pos_, s, n);
    pos_ += n;
  }
  void put(std::string_view s) { put(s.data(), s.size()); }
  std::string take() {
    buf_.resize(pos_);
    return std::move(buf_);
  }

  void number(double v) {
    if (!std::isfinite(v)) {
      put('0');
      ++clipped;
      return;
    }
    char buf[40];
    char* end = buf;
    if (std::fabs(v) < 1e15 && static_cast<double>(static_cast<long long>(v)) == v && !(v == 0 && std::signbit(v))) {
      long long n = static_cast<long long>(v);
      if (n >= 0 && n < 10) {
        put(static_cast<char>('0' + n));
        return;
      }
      end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    } else {
      end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    }
    put(buf, static_cast<std::size_t>(end - buf));
  }

  // depth: lists open around this value, the record object included.
  void value(const rt::Value& v, int depth) {
    if (v.isNumber()) {
      number(v.num());
      return;
    }
    if (depth + 1 > maxDepth_) {
      put('0');
      ++clipped;
      return;
    }
    const auto& items = *v.items();
    put('[');
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i) put(',');
      value(items[i], depth + 1);
    }
    put(']');
  }

  // A 106-slot table row: trailing number zeros are left out.
  void row(const rt::Value& r, int depth) {
    if (!r.isList()) {
      value(r, depth);
      return;
    }
    const auto& items = *r.items();
    std::size_t n = items.size();
    while (n > 0 && items[n - 1].isNumber() && items[n - 1].num() == 0 && !std::signbit(items[n - 1].num())) --n;
    put('[');
    for (std::size_t i = 0; i < n; ++i) {
      if (i) put(',');
      value(items[i], depth + 1);
    }
    put(']');
  }

  // A list of chapter tables (levelsArray, extraArray).
  void tables(const rt::Value& t) {
    if (!t.isList()) {
      value(t, 1);
      return;
    }
    put('[');
    const auto& chapters = *t.items();
    for (std::size_t c = 0; c < chapters.size(); ++c) {
      if (c) put(',');
      const rt::Value& table = chapters[c];
      if (!table.isList()) {
        value(table, 2);
        continue;
      }
      put('[');
      const auto& rows = *table.items();
      for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r) put(',');
        row(rows[r], 3);
      }
      put(']');
    }
    put(']');
  }

  int clipped = 0;

private:
  std::string buf_;
  std::size_t pos_ = 0;
  int maxDepth_;
};

}  // namespace

std::string encodeRecord(const SavedRecord& r) {
  Writer w(RecordLimits{}.maxDepth);
  w.put("{\"format\":");
  w.number(SavedRecord::kFormat);
  w.put(",\n\"levelsArray\":");
  w.tables(r.levelsArray);
  w.put(",\n\"extraArray\":");
  w.tables(r.extraArray);
  w.put(",\n\"inventArray\":");
  w.value(r.inventArray, 1);
  w.put(",\n\"progressArray\":");
  w.value(r.progressArray, 1);
  w.put(",\n\"settingArray\":");
  w.value(r.settingArray, 1);
  w.put("}\n");
  if (w.clipped > 0) traceLine("saved record: " + std::to_string(w.clipped) + " values too deep or not finite written as 0");
  return w.take();
}

// ---------------------------------------------------------------------------
// Reading

namespace {

// Reads the record object's keys as Values straight from the bytes, within
// the limits: a strict JSON reader for what the record holds. Strings,
// booleans, nulls and objects below the top level read as the number 0.
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

class RecordReader {
public:
  RecordReader(std::string_view bytes, const RecordLimits& l)
      : begin_(bytes.data()), p_(bytes.data()), end_(bytes.data() + bytes.size()), limits_(l) {}

  struct Top {
    rt::Value value;
    bool isList = false;
  };
  std::map<std::string, Top, std::less<>> keys;
  std::string error;

  bool read() {
    skipSpace();
    if (p_ == end_ || *p_ != '{') return fail("the record is not an object");
    ++p_;
    if (!count()) return false;
    skipSpace();
    if (p_ < end_ && *p_ == '}') {
      ++p_;
    } else {
      for (;;) {
        skipSpace();
        std::string key;
        if (!string(&key)) return false;
        skipSpace();
        if (p_ == end_ || *p_ != ':') return fail("a key without a value");
        ++p_;
        skipSpace();
        Top top;
        top.isList = p_ < end_ && *p_ == '[';
        if (!value(top.value, 1)) return false;
        keys[key] = std::move(top);
        skipSpace();
        if (p_ < end_ && *p_ == ',') {
          ++p_;
          continue;
        }
        if (p_ < end_ && *p_ == '}') {
          ++p_;
          break;
        }
        return fail("a broken object");
      }
    }
    skipSpace();
    if (p_ != end_) return fail("bytes after the record");
    return true;
  }

private:
  bool fail(const std::string& why) {
    if (error.empty()) error = why + " at byte " + std::to_string(offset());
    return false;
  }
  std::size_t offset() const { return static_cast<std::size_t>(p_ - begin_); }
  bool count() {
    if (++elements_ > limits_.maxElements) return fail("too many values");
    return true;
  }
  void skipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
      return fail("an unknown word");
    p_ += word.size();
    return true;
  }
  // A string; its text is kept only for keys.
  bool string(std::string* out) {
    if (p_ == end_ || *p_ != '"') return fail("a string expected");
    ++p_;
    for (;;) {
      if (p_ == end_) return fail("an unterminated string");
      char c = *p_++;
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return fail("a control character in a string");
      if (c == '\\') {
        if (p_ == end_) return fail("an unterminated string");
        char e = *p_++;
        if (e == 'u') {
          for (int i = 0; i < 4; ++i) {
            if (p_ == end_ || !std::isxdigit(static_cast<unsigned char>(*p_))) return fail("a bad escape");
            ++p_;
          }
          if (out) *out += '?';
          continue;
        }
        if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) return fail("a bad escape");
        if (out) *out += e;
        continue;
      }
      if (out) *out += c;
    }
  }
  bool number(rt::Value& out) {
    const char* start = p_;
    if (p_ < end_ && *p_ == '-') ++p_;
    if (p_ == end_ || !isDigit(*p_)) return fail("a bad number");
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ < end_ && isDigit(*p_)) ++p_;
    }
    if (p_ < end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !isDigit(*p_)) return fail("a bad number");
      while (p_ < end_ && isDigit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !isDigit(*p_)) return fail("a bad number");
      while (p_ < end_ && isDigit(*p_)) ++p_;
    }
    // Whole numbers of up to 15 digits, by far the most common, are exact
    // without the general conversion.
    std::size_t len = static_cast<std::size_t>(p_ - start);
    bool whole = true;
    for (const char* q = start; q < p_; ++q)
      if (*q == '.' || *q == 'e' || *q == 'E') whole = false;
    if (whole && len <= 15) {
      const char* q = start;
      bool negative = *q == '-';
      if (negative) ++q;
      long long n = 0;
      for (; q < p_; ++q) n = n * 10 + (*q - '0');
      out = rt::Value(negative ? (n == 0 ? -0.0 : -static_cast<double>(n)) : static_cast<double>(n));
      return true;
    }
    double v = 0;
    auto res = std::from_chars(start, p_, v);
    if (res.ec == std::errc::result_out_of_range) {
      // Too large is refused; too small to hold reads as 0.
      bool tiny = false;
      for (const char* q = start; q < p_; ++q)
        if (*q == 'e' || *q == 'E') tiny = q + 1 < p_ && q[1] == '-';
      if (!tiny) return fail("a number out of range");
      v = 0;
    } else if (res.ec != std::errc() || res.ptr != p_ || !std::isfinite(v)) {
      return fail("a bad number");
    }
    out = rt::Value(v);
    return true;
  }
  // depth: the lists and objects around this value, the record included.
  bool value(rt::Value& out, int depth) {
    if (!count()) return false;
    if (p_ == end_) return fail("a value expected");
    switch (*p_) {
      case '[': {
        if (depth + 1 > limits_.maxDepth) return fail("nested too deeply");
        ++p_;
        out = rt::Value::list();
        rt::Value::List& items = *out.items();
        if (depth == 3) items.reserve(SavedRecord::kItems);  // the rows of the tables
        skipSpace();
        if (p_ < end_ && *p_ == ']') {
          ++p_;
          return true;
        }
        for (;;) {
          skipSpace();
          items.emplace_back();
          if (!value(items.back(), depth + 1)) return false;
          skipSpace();
          if (p_ < end_ && *p_ == ',') {
            ++p_;
            continue;
          }
          if (p_ < end_ && *p_ == ']') {
            ++p_;
            return true;
          }
          return fail("a broken list");
        }
      }
      case '{': {
        if (depth + 1 > limits_.maxDepth) return fail("nested too deeply");
        ++p_;
        out = rt::Value(0);
        skipSpace();
        if (p_ < end_ && *p_ == '}') {
          ++p_;
          return true;
        }
        for (;;) {
          skipSpace();
          if (!string(nullptr)) return false;
          skipSpace();
          if (p_ == end_ || *p_ != ':') return fail("a key without a value");
          ++p_;
          skipSpace();
          rt::Value ignored;
          if (!value(ignored, depth + 1)) return false;
          skipSpace();
          if (p_ < end_ && *p_ == ',') {
            ++p_;
            continue;
          }
          if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
          }
          return fail("a broken object");
        }
      }
      case '"':
        out = rt::Value(0);
        return string(nullptr);
      case 't':
        out = rt::Value(0);
        return literal("true");
      case 'f':
        out = rt::Value(0);
        return literal("false");
      case 'n':
        out = rt::Value(0);
        return literal("null");
      default: return number(out);
    }
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  const RecordLimits& limits_;
  std::size_t elements_ = 0;
};

bool onlyWhiteSpace(std::string_view s) {
  for (char c : s)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  return true;
}

struct Normaliser {
  int fixes = 0;

  double numberOr0(const rt::Value& v) {
    if (v.isNumber()) return v.num();
    ++fixes;
    return 0;
  }

  // A list of exactly n slots from v (a list), padded with fill; slots kept.
  rt::Value sized(const rt::Value& v, std::size_t n, const rt::Value& fill) {
    rt::Value out = v;
    if (out.size() > n) {
      out.items()->resize(n);
      ++fixes;
    }
    while (out.size() < n) out.push(fill.clone());
    return out;
  }

  rt::Value row(const rt::Value& r, bool numbersOnly) {
    if (!r.isList()) {
      ++fixes;
      return zeros(SavedRecord::kItems);
    }
    rt::Value out = r;
    if (out.size() > static_cast<std::size_t>(SavedRecord::kItems)) ++fixes;
    out.items()->resize(SavedRecord::kItems);  // new slots are the number 0
    if (numbersOnly) {
      for (auto& cell : *out.items())
        if (!cell.isNumber()) cell = rt::Value(numberOr0(cell));
    }
    return out;
  }

  rt::Value tables(const rt::Value& t, bool numbersOnly) {
    rt::Value out = sized(t, SavedRecord::kChapters, rt::Value(0));
    for (auto& table : *out.items()) {
      if (!table.isList()) {
        if (!(table.isNumber() && table.num() == 0)) ++fixes;
        table = SavedRecord::freshTable();
        continue;
      }
      rt::Value rows = table;
      if (rows.size() > static_cast<std::size_t>(SavedRecord::kPositions)) {
        rows.items()->resize(SavedRecord::kPositions);
        ++fixes;
      }
      for (auto& r : *rows.items()) r = row(r, numbersOnly);
      while (rows.size() < static_cast<std::size_t>(SavedRecord::kPositions)) rows.push(zeros(SavedRecord::kItems));
      table = rows;
    }
    return out;
  }

  rt::Value inventories(const rt::Value& v) {
    rt::Value out = v;
    if (out.size() > static_cast<std::size_t>(SavedRecord::kChapters)) {
      out.items()->resize(SavedRecord::kChapters);
      ++fixes;
    }
    while (out.size() < static_cast<std::size_t>(SavedRecord::kChapters)) out.push(SavedRecord::freshInventory());
    return out;
  }

  // A whole number within [lo, hi], else `otherwise`.
  double inRange(const rt::Value& v, double lo, double hi, double otherwise) {
    double n = v.isNumber() ? v.num() : 0;
    if (!v.isNumber() || n != std::floor(n) || n < lo || n > hi) {
      ++fixes;
      return otherwise;
    }
    return n;
  }

  rt::Value progress(const rt::Value& v) {
    rt::Value out = sized(v, SavedRecord::kProgress, rt::Value(0));
    auto& p = *out.items();
    for (int s = 0; s < SavedRecord::kProgress; ++s) {
      if (s == 5 || s == 10 || s == 11 || s == 12) continue;  // a number or a list of any shape
      if (!p[s].isNumber()) p[s] = rt::Value(numberOr0(p[s]));
    }
    // Chapter numbers later used as indexes and in links.
    if (!(p[13].isNumber() && p[13].num() == 0)) p[13] = rt::Value(inRange(p[13], 0, 10, 0));
    if (!(p[8].isNumber() && p[8].num() == 0)) p[8] = rt::Value(inRange(p[8], 0, 10, 0));
    return out;
  }

  rt::Value settings(const rt::Value& v) {
    rt::Value out = sized(v, SavedRecord::kSettings, rt::Value(-1));
    auto& s = *out.items();
    for (auto& slot : s)
      if (!slot.isNumber()) slot = rt::Value(numberOr0(slot));
    if (s[0].num() != -1) s[0] = rt::Value(inRange(s[0], 0, 15, -1));  // language: a column and a font
    if (s[3].num() != -1) s[3] = rt::Value(inRange(s[3], 1, 3, -1));   // graphics quality: a frame
    return out;
  }
};

}  // namespace

namespace {
DecodedRecord decodeRecordParts(std::string_view bytes, const RecordLimits& limits);
}  // namespace

DecodedRecord decodeRecord(std::string_view bytes, const RecordLimits& limits) {
  DecodedRecord d = decodeRecordParts(bytes, limits);
  // Fresh values where the bytes had none.
  SavedRecord& r = d.record;
  if (!d.hasLevels || !d.hasExtra) {
    if (!d.hasLevels) r.levelsArray = rt::Value::list();
    if (!d.hasExtra) r.extraArray = rt::Value::list();
    for (int c = 0; c < SavedRecord::kChapters; ++c) {
      if (!d.hasLevels) r.levelsArray.push(SavedRecord::freshTable());
      if (!d.hasExtra) r.extraArray.push(SavedRecord::freshTable());
    }
  }
  if (!d.hasInvent) r.inventArray = rt::Value::list(SavedRecord::kChapters, SavedRecord::freshInventory());
  if (!d.hasProgress) r.progressArray = SavedRecord::freshProgress();
  if (!d.hasSettings) r.settingArray = SavedRecord::freshSettings();
  return d;
}

namespace {

DecodedRecord decodeRecordParts(std::string_view bytes, const RecordLimits& limits) {
  DecodedRecord d;
  if (onlyWhiteSpace(bytes)) {
    d.status = DecodedRecord::Status::Empty;
    return d;
  }
  d.status = DecodedRecord::Status::Unreadable;
  if (bytes.size() > limits.maxBytes) {
    d.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    return d;
  }
  RecordReader reader(bytes, limits);
  if (!reader.read()) {
    d.error = reader.error;
    return d;
  }

  Normaliser n;
  auto take = [&](const char* key, bool& has) -> const rt::Value* {
    auto it = reader.keys.find(key);
    if (it == reader.keys.end()) return nullptr;
    if (!it->second.isList) {
      ++n.fixes;
      return nullptr;
    }
    has = true;
    return &it->second.value;
  };
  if (auto* v = take("levelsArray", d.hasLevels)) d.record.levelsArray = n.tables(*v, true);
  if (auto* v = take("extraArray", d.hasExtra)) d.record.extraArray = n.tables(*v, false);
  if (auto* v = take("inventArray", d.hasInvent)) d.record.inventArray = n.inventories(*v);
  if (auto* v = take("progressArray", d.hasProgress)) d.record.progressArray = n.progress(*v);
  if (auto* v = take("settingArray", d.hasSettings)) d.record.settingArray = n.settings(*v);
  if (n.fixes > 0) traceLine("saved record: " + std::to_string(n.fixes) + " values out of shape were reset");
  d.status = DecodedRecord::Status::Ok;
  return d;
}

}  // namespace

// ---------------------------------------------------------------------------
// The store

namespace {

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

}  // namespace

RecordStore::RecordStore(std::string path, RecordLimits limits) : path_(std::move(path)), limits_(limits) {}

std::optional<std::string> RecordStore::moveAside(const std::string& file) const {
  std::string base = file + ".bad-" + utcStamp();
  std::string target = base;
  for (int i = 2; rt::fileExists(target) && i < 1000; ++i) target = base + "-" + std::to_string(i);
  if (!rt::moveFile(file, target)) return std::nullopt;
  return target;
}

RecordStore::Loaded RecordStore::load() const {
  Loaded result;
  auto tryFile = [&](const std::string& file, const char* what) -> bool {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;  // no record
    std::optional<std::string> bytes;
    std::string why;
    auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > limits_.maxBytes) {
      why = "larger than " + std::to_string(limits_.maxBytes) + " bytes";
    } else {
      bytes = rt::readFile(file);
      if (!bytes) why = "cannot be read";
    }
    DecodedRecord d;
    if (bytes) {
      d = decodeRecord(*bytes, limits_);
      if (d.status == DecodedRecord::Status::Empty) return false;
      if (d.status == DecodedRecord::Status::Ok) {
        result.status = d.status;
        result.record = std::move(d);
        return true;
      }
      why = d.error;
    }
    auto moved = moveAside(file);
    if (moved) result.movedAside = *moved;
    if (!moved && file == path_) backupAllowed_ = false;
    traceLine(std::string("saved record: the ") + what + " " + file + " is unreadable (" + why + "); " +
              (moved ? "moved to " + *moved : std::string("it could not be moved aside")));
    result.status = DecodedRecord::Status::Unreadable;
    return false;
  };

  std::error_code ec;
  bool mainExists = std::filesystem::exists(path_, ec);
  if (tryFile(path_, "file")) return result;
  if (!mainExists || result.status != DecodedRecord::Status::Unreadable) {
    result.status = DecodedRecord::Status::Empty;
    return result;
  }
  // The file was unreadable: the backup before a fresh record.
  if (tryFile(backupPath(), "backup")) {
    result.fromBackup = true;
    traceLine("saved record: restored from the backup " + backupPath());
    return result;
  }
  traceLine("saved record: no readable record; starting afresh");
  result.record = DecodedRecord{};
  result.record.record = SavedRecord::fresh();
  return result;
}

bool RecordStore::write(const std::string& bytes) const {
  std::filesystem::path p(path_);
  if (p.has_parent_path()) rt::makeFolders(p.parent_path().string());
  std::error_code ec;
  if (backupAllowed_ && std::filesystem::exists(path_, ec)) {
    // The current file becomes the backup: a hard link (no copy), renamed
    // over the old backup.
    std::string tmp = backupPath() + ".tmp";
    std::filesystem::remove(tmp, ec);
    std::filesystem::create_hard_link(path_, tmp, ec);
    bool linked = !ec;
    if (!linked) linked = rt::copyFile(path_, tmp);
    // The folder is synced once, by the write that follows.
    if (linked) std::filesystem::rename(tmp, backupPath(), ec);
    if (!linked || ec) {
      traceLine("saved record: could not keep the backup " + backupPath());
      std::filesystem::remove(tmp, ec);
    }
  }
  if (!rt::writeFileAtomic(path_, bytes)) {
    traceLine("saved record: writing " + path_ + " failed");
    return false;
  }
  backupAllowed_ = true;
  return true;
}

// ---------------------------------------------------------------------------
// SaveGameClass

std::string SaveGameClass::getOS() {
  if (!rt::hasRuntime()) return "";
  return rt::runtime().system().osString().substr(0, 3);
}

std::string SaveGameClass::getBaseFile(const std::string& saveDirOption) {
  std::filesystem::path base;
  if (!saveDirOption.empty()) return saveDirOption;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "";
    base = std::filesystem::path(home) / ".local" / "share";
  }
  return (base / "Velmoor" / "Ambrelle").string() + "/";
}

bool SaveGameClass::saveToFile(const std::string& basePath, const std::string& path, const SavedRecord& data) {
  return RecordStore((std::filesystem::path(basePath) / path).string()).write(encodeRecord(data));
}

RecordStore::Loaded SaveGameClass::loadFromFile(const std::string& basePath, const std::string& path) {
  return RecordStore((std::filesystem::path(basePath) / path).string()).load();
}

}  // namespace amb
