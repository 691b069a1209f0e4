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

#include <nlohmann/json.hpp>

#include "platform/runtime.h"
#include "platform/storage.h"

namespace amb {

namespace {

void traceLine(const std::string& text) {
  if (rt::hasRuntime()) rt::trace(text);
}

rt::Value zeros(std::size_t n) { return rt::Value::list(n, rt::Value(0)); }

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
  explicit Writer(int maxDepth) : maxDepth_(maxDepth) { out.reserve(64 * 1024); }

  void number(double v) {
    if (!std::isfinite(v)) {
      out += '0';
      ++clipped;
      return;
    }
    char buf[40];
    std::to_chars_result res{};
    if (v == std::floor(v) && std::fabs(v) < 1e15 && !(v == 0 && std::signbit(v))) {
      res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    } else {
      res = std::to_chars(buf, buf + sizeof buf, v);
    }
    out.append(buf, res.ptr);
  }

  // depth: lists open around this value, the record object included.
  void value(const rt::Value& v, int depth) {
    if (v.isNumber()) {
      number(v.num());
      return;
    }
    if (depth + 1 > maxDepth_) {
      out += '0';
      ++clipped;
      return;
    }
    const auto& items = *v.items();
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i) out += ',';
      value(items[i], depth + 1);
    }
    out += ']';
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
    out += '[';
    for (std::size_t i = 0; i < n; ++i) {
      if (i) out += ',';
      value(items[i], depth + 1);
    }
    out += ']';
  }

  // A list of chapter tables (levelsArray, extraArray).
  void tables(const rt::Value& t) {
    if (!t.isList()) {
      value(t, 1);
      return;
    }
    out += '[';
    const auto& chapters = *t.items();
    for (std::size_t c = 0; c < chapters.size(); ++c) {
      if (c) out += ',';
      const rt::Value& table = chapters[c];
      if (!table.isList()) {
        value(table, 2);
        continue;
      }
      out += '[';
      const auto& rows = *table.items();
      for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r) out += ',';
        row(rows[r], 3);
      }
      out += ']';
    }
    out += ']';
  }

  std::string out;
  int clipped = 0;

private:
  int maxDepth_;
};

}  // namespace

std::string encodeRecord(const SavedRecord& r) {
  Writer w(RecordLimits{}.maxDepth);
  w.out += "{\"format\":";
  w.number(SavedRecord::kFormat);
  w.out += ",\n\"levelsArray\":";
  w.tables(r.levelsArray);
  w.out += ",\n\"extraArray\":";
  w.tables(r.extraArray);
  w.out += ",\n\"inventArray\":";
  w.value(r.inventArray, 1);
  w.out += ",\n\"progressArray\":";
  w.value(r.progressArray, 1);
  w.out += ",\n\"settingArray\":";
  w.value(r.settingArray, 1);
  w.out += "}\n";
  if (w.clipped > 0) traceLine("saved record: " + std::to_string(w.clipped) + " values too deep or not finite written as 0");
  return std::move(w.out);
}

// ---------------------------------------------------------------------------
// Reading

namespace {

// Builds the record object's keys as Values straight from the parser, within
// the limits. Strings, booleans, nulls and objects below the top level read
// as the number 0.
class RecordSax {
public:
  using json = nlohmann::json;
  explicit RecordSax(const RecordLimits& l) : limits_(l) {}

  struct Top {
    rt::Value value;
    bool isList = false;
  };
  std::map<std::string, Top, std::less<>> keys;
  std::string error;
  bool topIsObject = false;

  bool null() { return scalar(); }
  bool boolean(bool) { return scalar(); }
  bool number_integer(json::number_integer_t v) { return number(static_cast<double>(v)); }
  bool number_unsigned(json::number_unsigned_t v) { return number(static_cast<double>(v)); }
  bool number_float(json::number_float_t v, const json::string_t&) { return number(v); }
  bool string(json::string_t&) { return scalar(); }
  bool binary(json::binary_t&) { return scalar(); }

  bool start_object(std::size_t) {
    if (!count()) return false;
    if (depth_ == 0) {
      topIsObject = true;
      ++depth_;
      return true;
    }
    // An object inside the record: skipped whole, reads as 0.
    if (!push()) return false;
    ++skip_;
    return true;
  }
  bool key(json::string_t& k) {
    if (skip_ == 0 && stack_.empty()) key_ = k;
    return true;
  }
  bool end_object() {
    if (skip_ > 0) {
      --skip_;
      --depth_;
      if (skip_ == 0) place(rt::Value(0), false);
      return true;
    }
    --depth_;
    return true;
  }
  bool start_array(std::size_t) {
    if (!count()) return false;
    if (depth_ == 0) return fail("the record is not an object");
    if (!push()) return false;
    if (skip_ > 0) return true;
    stack_.push_back(rt::Value::list());
    return true;
  }
  bool end_array() {
    --depth_;
    if (skip_ > 0) return true;
    rt::Value done = std::move(stack_.back());
    stack_.pop_back();
    place(std::move(done), true);
    return true;
  }
  bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) {
    if (error.empty()) error = std::string(ex.what()) + " at byte " + std::to_string(pos);
    return false;
  }

private:
  bool fail(const std::string& why) {
    if (error.empty()) error = why;
    return false;
  }
  bool count() {
    if (++elements_ > limits_.maxElements) return fail("too many values");
    return true;
  }
  bool push() {
    if (++depth_ > limits_.maxDepth) return fail("nested too deeply");
    return true;
  }
  bool number(double v) {
    if (!count()) return false;
    if (depth_ == 0) return fail("the record is not an object");
    if (skip_ > 0) return true;
    place(rt::Value(v), false);
    return true;
  }
  bool scalar() {
    if (!count()) return false;
    if (depth_ == 0) return fail("the record is not an object");
    if (skip_ > 0) return true;
    place(rt::Value(0), false);
    return true;
  }
  void place(rt::Value v, bool isList) {
    if (stack_.empty()) {
      keys[key_] = Top{std::move(v), isList};
    } else {
      stack_.back().items()->push_back(std::move(v));
    }
  }

  const RecordLimits& limits_;
  std::vector<rt::Value> stack_;
  std::string key_;
  int depth_ = 0;
  int skip_ = 0;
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
    rt::Value out = sized(r, SavedRecord::kItems, rt::Value(0));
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

DecodedRecord decodeRecord(std::string_view bytes, const RecordLimits& limits) {
  DecodedRecord d;
  d.record = SavedRecord::fresh();
  if (onlyWhiteSpace(bytes)) {
    d.status = DecodedRecord::Status::Empty;
    return d;
  }
  d.status = DecodedRecord::Status::Unreadable;
  if (bytes.size() > limits.maxBytes) {
    d.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    return d;
  }
  RecordSax sax(limits);
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &sax, nlohmann::json::input_format_t::json, true);
  } catch (const std::exception& e) {
    sax.error = e.what();
    ok = false;
  }
  if (!ok || !sax.topIsObject) {
    d.error = sax.error.empty() ? "not a record object" : sax.error;
    return d;
  }

  Normaliser n;
  auto take = [&](const char* key, bool& has) -> const rt::Value* {
    auto it = sax.keys.find(key);
    if (it == sax.keys.end()) return nullptr;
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
    if (!linked || !rt::moveFile(tmp, backupPath())) {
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
