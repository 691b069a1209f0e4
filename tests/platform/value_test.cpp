/*
 * Pins down how a Value, which is either a number or a list of Values, is read, written, compared
 * and carried to and from JSON. Reads that do not fit give 0 or something empty instead of
 * failing, while writes grow a list or turn a number into one. Copies of a list share it, so a
 * change through one holder shows in the others, and clone() is the way to a separate list.
 */
#include "platform/value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>

#include <nlohmann/json.hpp>

namespace rt {
// Readable failure messages.
void PrintTo(const Value& v, std::ostream* os) { *os << v.debugString(); }
}  // namespace rt

namespace {

using rt::Value;

TEST(Value, ReadsAreTotal) {
  const Value number = 7.5;
  const Value list = {1, 2, Value{3, 4}};

  EXPECT_EQ(number.size(), 0u);
  EXPECT_TRUE(number.get(0).isNumber());
  EXPECT_EQ(number.get(0).num(), 0.0);
  EXPECT_EQ(number.items(), nullptr);

  EXPECT_EQ(list.num(), 0.0);  // a number read from a list
  EXPECT_EQ(list.integer(), 0);
  EXPECT_EQ(list.num(1), 2.0);
  EXPECT_EQ(list.num(2), 0.0);  // the slot holds a list
  EXPECT_EQ(list.get(2).num(1), 4.0);
  EXPECT_EQ(list.num(3), 0.0);  // past the end
  EXPECT_EQ(list.get(1000).get(5).num(), 0.0);
  EXPECT_EQ(list.size(), 3u);  // reads never grow the list
}

// Casting a double outside the range of int is undefined in C++, so integer() has to clamp first,
// and it maps NaN to 0. 2147483647.9 lies above INT_MAX yet gives the same result whether
// truncated or clamped.
TEST(Value, IntegerTruncatesAndSaturates) {
  struct Case {
    double in;
    int out;
  };
  const Case cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {-0.5, 0},
      {1e300, INT_MAX},
      {-1e300, INT_MIN},
      {2147483647.9, INT_MAX},
      {-2147483648.9, INT_MIN},
      {std::numeric_limits<double>::infinity(), INT_MAX},
      {-std::numeric_limits<double>::infinity(), INT_MIN},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(c.in).integer(), c.out) << c.in;
}

TEST(Value, WritesGrowAndTurnNumbersIntoLists) {
  Value v = 5;
  // The old number 5 is dropped, not kept as slot 0, and the slots before the written one are
  // filled with 0.
  v.set(3, 9);
  ASSERT_TRUE(v.isList());
  EXPECT_EQ(v.debugString(), "[0,0,0,9]");

  v.at(5) = 1;
  EXPECT_EQ(v.debugString(), "[0,0,0,9,0,1]");

  // Writing a slot of the list into a later slot of the same list survives
  // the growth that moves the slots.
  Value w = {Value{1, 2}};
  w.set(100, w.get(0));
  EXPECT_EQ(w.get(100).num(1), 2.0);
  // Again the source is a slot of the list being grown, this time from 101 slots to 102.
  w.push(w.get(100));
  EXPECT_EQ(w.size(), 102u);
}

TEST(Value, ListAtCreatesAListOnFirstUse) {
  Value table = Value::list(2);
  // Slot 4 lies past the end of a table of 2, so the table grows to 5 slots and the new list is
  // stored in the last.
  Value row = table.listAt(4);
  row.set(1, 8);
  EXPECT_EQ(table.size(), 5u);
  EXPECT_EQ(table.get(4).num(1), 8.0);  // the new row is the table's own

  Value again = table.listAt(4);
  EXPECT_TRUE(again.sameAs(row));  // an existing list is handed out, not replaced

  table.set(0, 3);
  table.listAt(0).push(1);
  EXPECT_EQ(table.get(0).debugString(), "[1]");  // a number slot becomes a list
}

TEST(Value, CopiesShareListsAndClonesDoNot) {
  // Value{3} is a list of one, unlike Value(3), which is a number.
  Value record = {Value{1, 2}, Value{3}};
  Value shared = record;
  Value rows = record.get(0);
  Value deep = record.clone();

  shared.set(1, 30);
  rows.set(0, 10);
  EXPECT_EQ(record.debugString(), "[[10,2],30]");
  EXPECT_TRUE(record.sameAs(shared));

  EXPECT_EQ(deep.debugString(), "[[1,2],[3]]");
  EXPECT_FALSE(deep.sameAs(record));
  EXPECT_FALSE(deep.get(0).sameAs(record.get(0)));

  // clear() empties the list every holder sees.
  shared.clear();
  EXPECT_EQ(record.size(), 0u);
}

TEST(Value, TableFillIsDeepCopied) {
  Value table = Value::list(3, Value::list(2));
  table.get(0).set(0, 5);
  // If the slots shared one fill list, this write would show in each row: [[5,0],[5,0],[5,0]].
  EXPECT_EQ(table.debugString(), "[[5,0],[0,0],[0,0]]");

  table.resize(4, Value{7});
  table.get(3).set(0, 1);
  EXPECT_EQ(table.get(3).num(0), 1.0);
  table.resize(1);
  EXPECT_EQ(table.debugString(), "[[5,0]]");
}

TEST(Value, EqualityIsStructural) {
  EXPECT_EQ(Value({1, Value{2, 3}}), Value({1, Value{2, 3}}));
  EXPECT_NE(Value({1, Value{2, 3}}), Value({1, Value{2, 4}}));
  EXPECT_NE(Value(0), Value::list());
  EXPECT_NE(Value{1}, Value({1, 0}));
  EXPECT_FALSE(Value({1}).sameAs(Value({1})));
  // For numbers sameAs() goes by value; for lists it asks whether both are the same list.
  EXPECT_TRUE(Value(3).sameAs(Value(3.0)));
}

TEST(ValueJson, NestedListsRoundTrip) {
  const Value v = {1, -2.5, Value{}, Value::list(), Value{Value{3, Value{4}}, 1e-7}};
  const nlohmann::json j = v;
  // Whole numbers come out as 1 and not 1.0, and Value{} is the number 0, distinct from the empty
  // list.
  EXPECT_EQ(j.dump(), "[1,-2.5,0,[],[[3,[4]],1e-07]]");
  const Value back = nlohmann::json::parse(j.dump()).get<Value>();
  EXPECT_EQ(back, v);
}

// JSON has no NaN or infinity, and the JSON library by itself would write them as null.
TEST(ValueJson, NonFiniteNumbersAreWrittenAsZero) {
  const Value v = {std::nan(""), std::numeric_limits<double>::infinity(), 2};
  EXPECT_EQ(nlohmann::json(v).dump(), "[0,0,2]");
}

TEST(ValueJson, JunkReadsAsNumbers) {
  struct Case {
    const char* json;
    const char* value;
  };
  // Strings, objects and null become 0 at any depth, and booleans become 1 or 0.
  // 18446744073709551615 is 2^64 - 1, which a double cannot hold, so it rounds to 2^64.
  const Case cases[] = {
      {R"("12")", "0"},
      {R"({"a": [1, 2]})", "0"},
      {"null", "0"},
      {"true", "1"},
      {"false", "0"},
      {"18446744073709551615", "18446744073709551616"},
      {"-3", "-3"},
      {R"([1, "x", null, {"k": 1}, [true, [false]], 2.5])", "[1,0,0,0,[1,[0]],2.5]"},
  };
  for (const auto& c : cases) {
    Value v;
    EXPECT_NO_THROW(v = nlohmann::json::parse(c.json).get<Value>()) << c.json;
    EXPECT_EQ(v.debugString(), c.value) << c.json;
  }
}

}  // namespace
