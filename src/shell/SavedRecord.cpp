#include "shell/SavedRecord.h"

#include <cerrno>
#include <charconv>
#include <chrono>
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
#include <cstdio>
#include <cstring>

#include "platform/checksum.h"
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

rt::Value SavedRecord::freshTable() { return freshTable(kPositions, kItems); }

rt::Value SavedRecord::freshTable(int positions, int items) {
  rt::Value t = rt::Value::list();
  t.items()->reserve(static_cast<std::size_t>(positions));
  for (int r = 0; r < positions; ++r) t.push(zeros(static_cast<std::size_t>(items)));
  return t;
}

rt::Value SavedRecord::freshInventory() { return zeros(kInventory); }
rt::Value SavedRecord::freshInventory(int size) { return zeros(static_cast<std::size_t>(size)); }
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
  explicit Writer(int maxDepth) : maxDepth_(maxDepth) { buf_.resize(64 * 1024); }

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
  std::string_view written() const { return std::string_view(buf_.data(), pos_); }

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
  // The checksum covers the object as it reads without its own member.
  const std::uint32_t crc = rt::crc32("}\n", rt::crc32(w.written()));
  char member[48];
  const int n = std::snprintf(member, sizeof member, ",\n\"%s\":\"crc32:%08x\"}\n", kChecksumKey, crc);
  w.put(member, static_cast<std::size_t>(n));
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
  // The checksum member: its text and the bytes it covers cut out.
  bool hasChecksum = false;
  std::string checksum;
  std::size_t cutFrom = 0, cutTo = 0;

  bool read() {
    skipSpace();
    if (p_ == end_ || *p_ != '{') return fail("the record is not an object");
    ++p_;
    if (!count()) return false;
    skipSpace();
    if (p_ < end_ && *p_ == '}') {
      ++p_;
    } else {
      std::size_t commaBefore = std::string::npos;  // of the member being read
      bool checksumFirst = false;
      for (;;) {
        skipSpace();
        const std::size_t keyStart = offset();
        std::string key;
        if (!string(&key)) return false;
        skipSpace();
        if (p_ == end_ || *p_ != ':') return fail("a key without a value");
        ++p_;
        skipSpace();
        if (key == kChecksumKey) {
          if (hasChecksum) return fail("a second checksum");
          hasChecksum = true;
          if (!count() || !string(&checksum)) return fail("a checksum that is no text");
          if (commaBefore != std::string::npos) {
            cutFrom = commaBefore;
            cutTo = offset();
          } else {
            cutFrom = keyStart;
            checksumFirst = true;
          }
        } else {
          Top top;
          top.isList = p_ < end_ && *p_ == '[';
          if (!value(top.value, 1)) return false;
          keys[key] = std::move(top);
        }
        skipSpace();
        if (p_ < end_ && *p_ == ',') {
          commaBefore = offset();
          ++p_;
          if (checksumFirst) {
            cutTo = offset();
            checksumFirst = false;
          }
          continue;
        }
        if (checksumFirst) cutTo = offset();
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
        if (depth == 3) items.reserve(static_cast<std::size_t>(limits_.shape.items));  // the rows of the tables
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
  explicit Normaliser(const RecordShape& sh) : shape(sh) {}
  RecordShape shape;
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
    const auto items = static_cast<std::size_t>(shape.items);
    if (!r.isList()) {
      ++fixes;
      return zeros(items);
    }
    rt::Value out = r;
    if (out.size() > items) ++fixes;
    out.items()->resize(items);  // new slots are the number 0
    if (numbersOnly) {
      for (auto& cell : *out.items())
        if (!cell.isNumber()) cell = rt::Value(numberOr0(cell));
    }
    return out;
  }

  rt::Value tables(const rt::Value& t, bool numbersOnly) {
    const auto positions = static_cast<std::size_t>(shape.positions);
    rt::Value out = sized(t, static_cast<std::size_t>(shape.chapters), rt::Value(0));
    for (auto& table : *out.items()) {
      if (!table.isList()) {
        if (!(table.isNumber() && table.num() == 0)) ++fixes;
        table = SavedRecord::freshTable(shape.positions, shape.items);
        continue;
      }
      rt::Value rows = table;
      if (rows.size() > positions) {
        rows.items()->resize(positions);
        ++fixes;
      }
      for (auto& r : *rows.items()) r = row(r, numbersOnly);
      while (rows.size() < positions) rows.push(zeros(static_cast<std::size_t>(shape.items)));
      table = rows;
    }
    return out;
  }

  rt::Value inventories(const rt::Value& v) {
    const auto chapters = static_cast<std::size_t>(shape.chapters);
    rt::Value out = v;
    if (out.size() > chapters) {
      out.items()->resize(chapters);
      ++fixes;
    }
    while (out.size() < chapters) out.push(SavedRecord::freshInventory(shape.inventory));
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
  const RecordShape& sh = limits.shape;
  if (!d.hasLevels || !d.hasExtra) {
    if (!d.hasLevels) r.levelsArray = rt::Value::list();
    if (!d.hasExtra) r.extraArray = rt::Value::list();
    for (int c = 0; c < sh.chapters; ++c) {
      if (!d.hasLevels) r.levelsArray.push(SavedRecord::freshTable(sh.positions, sh.items));
      if (!d.hasExtra) r.extraArray.push(SavedRecord::freshTable(sh.positions, sh.items));
    }
  }
  if (!d.hasInvent) r.inventArray = rt::Value::list(static_cast<std::size_t>(sh.chapters), SavedRecord::freshInventory(sh.inventory));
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
  if (reader.hasChecksum) {
    const std::uint32_t crc =
        rt::crc32(bytes.substr(reader.cutTo), rt::crc32(bytes.substr(0, reader.cutFrom)));
    char expected[16];
    std::snprintf(expected, sizeof expected, "crc32:%08x", crc);
    if (reader.checksum != expected) {
      d.error = "the checksum does not match (damaged bytes)";
      return d;
    }
    d.hasChecksum = true;
  }

  Normaliser n(limits.shape);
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

RecordStore::RecordStore(std::string path, RecordLimits limits, FileWriter writer)
    : path_(std::move(path)), limits_(limits), writer_(std::move(writer)) {
  if (!writer_)
    writer_ = [](const std::string& file, const std::string& bytes, int& error) {
      return rt::writeFileAtomic(file, bytes, &error);
    };
}

namespace {

// The six characters mkstemp puts in place of XXXXXX.
bool mkstempSuffix(std::string_view s) {
  if (s.size() != 6) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

int RecordStore::removeStaleTemporaries(double minAgeSeconds) const {
  namespace fs = std::filesystem;
  const fs::path file(path_);
  const std::string base = file.filename().string();
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string tmp = base + ".tmp.", bakTmp = base + ".bak.tmp", copyTmp = base + ".bak.tmp.tmp.";
  auto ours = [&](const std::string& name) {
    if (name == bakTmp) return true;
    if (name.rfind(copyTmp, 0) == 0) return mkstempSuffix(std::string_view(name).substr(copyTmp.size()));
    if (name.rfind(tmp, 0) == 0) return mkstempSuffix(std::string_view(name).substr(tmp.size()));
    return false;
  };
  const auto now = fs::file_time_type::clock::now();
  const auto minAge = std::chrono::duration_cast<fs::file_time_type::duration>(std::chrono::duration<double>(minAgeSeconds));
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!ours(name)) continue;
    std::error_code fec;
    if (!fs::is_regular_file(fs::symlink_status(it->path(), fec))) continue;  // never a link, a folder or a FIFO
    const auto written = fs::last_write_time(it->path(), fec);
    if (fec || now - written < minAge) continue;
    if (fs::remove(it->path(), fec)) ++removed;
  }
  if (removed > 0)
    traceLine("saved record: removed " + std::to_string(removed) + " temporary file(s) of interrupted writes in " +
              folder.string());
  return removed;
}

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
      // Only a regular file is read: a FIFO, a device or a folder in its
      // place counts as unreadable and is never opened for a blocking read.
      int err = 0;
      bytes = rt::readRegularFile(file, &err);
      if (!bytes) why = err == ENODEV || err == EISDIR ? "not a regular file" : std::string("cannot be read: ") + std::strerror(err);
      if (bytes && bytes->size() > limits_.maxBytes) {
        why = "larger than " + std::to_string(limits_.maxBytes) + " bytes";
        bytes.reset();
      }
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
  int error = 0;
  if (!writer_(path_, bytes, error)) {
    lastError_ = error != 0 ? error : EIO;
    traceLine("saved record: writing " + path_ + " failed (" + std::strerror(lastError_) + ")");
    return false;
  }
  lastError_ = 0;
  backupAllowed_ = true;
  return true;
}

std::string saveFailureSentence(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "The game could not be saved: the disk is full.";
    case EROFS: return "The game could not be saved: the save folder is read-only.";
    case EACCES:
    case EPERM: return "The game could not be saved: it has no permission to write in the save folder.";
    default: return "The game could not be saved: the save folder cannot be written to.";
  }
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
