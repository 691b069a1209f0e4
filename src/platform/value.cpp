/*
 * Implements a value that is either a number or a shared list, with list_ deciding which: null
 * means number. Writers go through makeList(), which turns a number into an empty list, while
 * readers leave the value as it is and fall back to 0. Copying a Value shares its list, and
 * clone() is the way to get independent ones. The JSON functions walk the same structure
 * recursively in both directions.
 */
#include "platform/value.h"

#include <charconv>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

namespace rt {

// The items are copied as Values, so a list among them stays shared with its other holders.
Value::Value(std::initializer_list<Value> items) : list_(std::make_shared<List>(items)) {}

Value Value::list(std::size_t size) { return list(size, Value()); }

Value Value::list(std::size_t size, const Value& fill) {
  Value v;
  v.makeList();
  v.list_->reserve(size);
  for (std::size_t i = 0; i < size; ++i) v.list_->push_back(fill.clone());
  return v;
}

Value Value::fromList(List items) {
  Value v;
  v.list_ = std::make_shared<List>(std::move(items));
  return v;
}

int Value::integer() const {
  const double n = num();
  if (std::isnan(n)) return 0;
  // Clamping comes before the cast because converting an out-of-range double to int is undefined.
  // So 3e9 gives INT_MAX, and -2.7 gives -2.
  if (n >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (n <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(n);  // the conversion truncates toward zero
}

Value Value::get(std::size_t i) const {
  if (!list_ || i >= list_->size()) return Value();
  return (*list_)[i];
}

void Value::makeList() {
  if (list_) return;
  list_ = std::make_shared<List>();
  num_ = 0.0;
}

// Growing fills the gap with zeros: at(3) on a two-slot list leaves four slots. The reference
// holds only until the list next grows.
Value& Value::at(std::size_t i) {
  makeList();
  if (i >= list_->size()) list_->resize(i + 1);
  return (*list_)[i];
}

Value& Value::set(std::size_t i, const Value& v) {
  // `v` may live inside this very list, and growing it can move the slots:
  // take the copy before touching the list.
  Value copy = v;
  Value& slot = at(i);
  slot = std::move(copy);
  return slot;
}

// The result shares the slot's list, so pushing to it changes the table. A number in the slot is
// lost.
Value Value::listAt(std::size_t i) {
  Value& slot = at(i);
  if (slot.isNumber()) slot = Value::list();
  return slot;
}

void Value::push(const Value& v) {
  Value copy = v;
  makeList();
  list_->push_back(std::move(copy));
}

void Value::resize(std::size_t n) { resize(n, Value()); }

void Value::resize(std::size_t n, const Value& fill) {
  // `fill` may be a slot of this list, which reserve() can move, so it is copied first.
  Value f = fill;
  makeList();
  if (n <= list_->size()) {
    list_->resize(n);
    return;
  }
  list_->reserve(n);
  while (list_->size() < n) list_->push_back(f.clone());
}

// Empties the list in place (every holder of it sees the change); a number
// becomes an empty list.
void Value::clear() {
  makeList();
  list_->clear();
}

// Recurses into nested lists, so a list must not contain itself.
Value Value::clone() const {
  if (!list_) return *this;
  List copy;
  copy.reserve(list_->size());
  for (const Value& item : *list_) copy.push_back(item.clone());
  return fromList(std::move(copy));
}

bool Value::sameAs(const Value& o) const {
  if (list_ || o.list_) return list_ == o.list_;
  return num_ == o.num_;
}

bool Value::operator==(const Value& o) const {
  // A number never equals a list: 0 and an empty list differ, though num() gives 0 for both.
  if (isList() != o.isList()) return false;
  if (!list_) return num_ == o.num_;
  // Besides saving time, this makes a shared list equal to itself even when it holds a NaN, which
  // the item loop would call unequal.
  if (list_ == o.list_) return true;
  if (list_->size() != o.list_->size()) return false;
  for (std::size_t i = 0; i < list_->size(); ++i) {
    if (!((*list_)[i] == (*o.list_)[i])) return false;
  }
  return true;
}

namespace {

void appendNumber(std::string& out, double n) {
  if (std::isnan(n)) {
    out += "NaN";
    return;
  }
  if (std::isinf(n)) {
    out += n > 0 ? "Infinity" : "-Infinity";
    return;
  }
  char buf[64];
  // Writes the shortest text that reads back as the same double, such as 0.1, without a
  // terminating zero; hence the append up to res.ptr.
  auto res = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, res.ptr);
}

void appendDebug(std::string& out, const Value& v) {
  if (v.isNumber()) {
    appendNumber(out, v.num());
    return;
  }
  out += '[';
  bool first = true;
  for (const Value& item : *v.items()) {
    if (!first) out += ',';
    first = false;
    appendDebug(out, item);
  }
  out += ']';
}

}  // namespace

std::string Value::debugString() const {
  std::string out;
  appendDebug(out, *this);
  return out;
}

void to_json(nlohmann::json& j, const Value& v) {
  if (v.isList()) {
    j = nlohmann::json::array();
    for (const Value& item : *v.items()) {
      nlohmann::json e;
      to_json(e, item);
      j.push_back(std::move(e));
    }
    return;
  }
  const double n = v.num();
  if (!std::isfinite(n)) {
    j = 0;  // JSON has no NaN or infinities
    return;
  }
  // Whole numbers are written as integers so the file reads naturally.
  if (n == std::trunc(n) && std::fabs(n) < 9007199254740992.0) {
    // The bound keeps the cast within 64 bits. 3.0 is written as 3, while 2.5 falls through to the
    // double below.
    j = static_cast<std::int64_t>(n);
    return;
  }
  j = n;
}

// A loaded array gets a new list, so other holders of v's former list don't see the change.
void from_json(const nlohmann::json& j, Value& v) {
  if (j.is_array()) {
    Value::List items;
    items.reserve(j.size());
    for (const auto& e : j) {
      Value item;
      from_json(e, item);
      items.push_back(std::move(item));
    }
    v = Value::fromList(std::move(items));
    return;
  }
  if (j.is_number()) {
    v = Value(j.get<double>());
    return;
  }
  if (j.is_boolean()) {
    v = Value(j.get<bool>());
    return;
  }
  // Strings, objects, null and anything else carry no number: 0.
  v = Value();
}

}  // namespace rt
