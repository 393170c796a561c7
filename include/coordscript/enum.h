// Enum: the read-only enumeration that answers a value by name.
// Built once from a list (names numbered 0, 1, 2 ...) or from a map of names to numbers
// or texts; reading an undefined name, defining a name twice and writing anything fail
// with a ScriptError in the package's own wording. Every Enum has "len" from its
// construction on: there is no empty one, and none is ever overwritten.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace coord {

class Enum {
 public:
  // Reading the reserved name "len" answers the counting function.
  using Counter = std::size_t (*)(const Enum&);
  using Value = std::variant<long long, std::string, Counter>;

  using MapEntry = std::pair<std::string_view, Value>;

  // List form: each name takes its position from 0.
  static Enum fromList(std::initializer_list<std::string_view> names);
  static Enum fromList(std::span<const std::string_view> names);
  // Map form: each name takes the number or text mapped to it. A key that reads as a
  // number (in decimal, whatever the locale; "0x10", "inf" and "nan" are names) is a
  // list position instead: its element (a text, or a number written in decimal) is the
  // name and the position minus 1 the value.
  static Enum fromMap(std::initializer_list<MapEntry> entries);
  static Enum fromMap(std::span<const MapEntry> entries);

  // A copy is a whole enumeration; a moved-from one stays whole too, since moving copies.
  Enum(const Enum&) = default;
  Enum& operator=(const Enum&) = delete;

  // Throws "\"<name>\" is undefined enumerator." for a name that is not defined.
  const Value& operator[](std::string_view name) const;
  // The number of a name whose value is a number; fails like operator[].
  long long number(std::string_view name) const;
  // The text of a name whose value is a text; fails like operator[].
  const std::string& text(std::string_view name) const;
  bool has(std::string_view name) const;

  // An enumeration never changes: this always throws "Enum is read-only.".
  [[noreturn]] void set(std::string_view name, const Value& value) const;

  // The number of names, not counting "len".
  std::size_t len() const { return count(*this); }
  static std::size_t count(const Enum& e);

 private:
  struct Entry {
    std::string name;
    Value value;
  };
  Enum();  // holds only "len"
  void add(std::string_view name, Value value);
  std::vector<Entry> mEntries;  // "len" first, then the names in construction order
};

}  // namespace coord
