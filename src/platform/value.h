#pragma once
// Value: the dynamic value of the saved record and of the chapter state slots.
// It is a number or a list of values. Lists have reference semantics: copying
// a Value that holds a list shares the list, so a table handed to another
// owner is edited in place (the Manager edits the record's own lists).
// Every accessor is total: reading a number from a list gives 0, reading a
// list from a number gives an empty list, reading past the end gives 0.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rt {

class Value {
public:
  using List = std::vector<Value>;

  Value() = default;
  Value(double n) : num_(n) {}                    // NOLINT: numbers convert freely
  Value(int n) : num_(n) {}                       // NOLINT
  Value(bool b) : num_(b ? 1.0 : 0.0) {}          // NOLINT
  Value(std::initializer_list<Value> items);

  // A new list of `size` copies of `fill` (lists inside are deep-copied, so
  // the rows of a table made this way are independent).
  static Value list(std::size_t size = 0);
  static Value list(std::size_t size, const Value& fill);
  static Value fromList(List items);

  bool isList() const { return list_ != nullptr; }
  bool isNumber() const { return list_ == nullptr; }

  double num() const { return list_ ? 0.0 : num_; }
  int integer() const;  // truncated toward zero, saturating
  bool truthy() const { return list_ ? true : num_ != 0.0; }

  // List access. get() past the end (or on a number) gives a number 0.
  std::size_t size() const { return list_ ? list_->size() : 0; }
  Value get(std::size_t i) const;
  double num(std::size_t i) const { return get(i).num(); }
  int integer(std::size_t i) const { return get(i).integer(); }
  // Writes slot i, growing the list with zeros; on a number it first becomes
  // an empty list. Returns the written slot.
  Value& set(std::size_t i, const Value& v);
  // The slot i as a mutable reference, growing the list as set() does.
  Value& at(std::size_t i);
  // The list at slot i; when the slot holds a number it is replaced by a new
  // empty list first ("lists are created on first use").
  Value listAt(std::size_t i);
  void push(const Value& v);
  void resize(std::size_t n);
  void resize(std::size_t n, const Value& fill);
  void clear();

  // Deep copy: lists are copied, not shared.
  Value clone() const;
  // Same underlying list object (both lists), or equal numbers.
  bool sameAs(const Value& o) const;
  // Structural equality.
  bool operator==(const Value& o) const;

  const List* items() const { return list_.get(); }
  List* items() { return list_.get(); }

  std::string debugString() const;

private:
  void makeList();
  double num_ = 0.0;
  std::shared_ptr<List> list_;
};

void to_json(nlohmann::json& j, const Value& v);
void from_json(const nlohmann::json& j, Value& v);

}  // namespace rt
