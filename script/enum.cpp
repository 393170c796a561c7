/*
 * Builds tables of named values, each a number, a text or a counting function, and looks them up
 * by name. The builders start from an Enum that already holds "len" and put their entries in
 * through add, which refuses a name already present. Lookups scan the entries in order; number and
 * text go through operator[] and then check the kind. Failures throw ScriptError, and a failed
 * build hands out nothing.
 */
#include "coordscript/enum.h"

#include <algorithm>
#include <climits>

#include "coordscript/error.h"
#include "script/number_text.h"

namespace coord {
namespace {

constexpr std::string_view lenKey = "len";

std::string quoted(std::string_view name) {
  std::string q;
  q.reserve(name.size() + 2);
  q.push_back('"');
  q.append(name);
  q.push_back('"');
  return q;
}

}  // namespace

Enum::Enum() { add(lenKey, Counter{&Enum::count}); }

// Leaves out the "len" entry the constructor adds: three names make four entries and answer 3.
std::size_t Enum::count(const Enum& e) { return e.mEntries.size() - 1; }

void Enum::add(std::string_view name, Value value) {
  if (has(name)) throw ScriptError(quoted(name) + " can not be set.");
  mEntries.push_back({std::string(name), std::move(value)});
}

Enum Enum::fromList(std::initializer_list<std::string_view> names) {
  return fromList(std::span<const std::string_view>(names.begin(), names.size()));
}

Enum Enum::fromList(std::span<const std::string_view> names) {
  Enum e;
  long long position = 0;
  // Values count from 0: the names A, B give A = 0, B = 1.
  for (auto name : names) e.add(name, position++);
  return e;
}

Enum Enum::fromMap(std::initializer_list<MapEntry> entries) {
  return fromMap(std::span<const MapEntry>(entries.begin(), entries.size()));
}

// A key that reads as a number is a 1-based position whose element becomes the name: "3" with "A"
// gives A = 2. Other keys are names themselves and keep their element as the value.
Enum Enum::fromMap(std::span<const MapEntry> entries) {
  Enum e;
  // A table holds each key once; two keys for one position would name one place twice.
  std::vector<long long> positions;
  for (const auto& [key, element] : entries) {
    const auto at = readNumberText(key);
    if (!at) {
      if (std::holds_alternative<Counter>(element))
        throw ScriptError(quoted(key) + " takes no counting function: a value is a number or a text.");
      e.add(key, element);
      continue;
    }
    // The position must be whole, and position - 1 fit in a value.
    if (!at->whole || *at->whole == LLONG_MIN) throw ScriptError(quoted(key) + " is not a list position.");
    // Compared as numbers, because add would catch only a repeated name, not two names sharing a
    // position.
    if (std::find(positions.begin(), positions.end(), *at->whole) != positions.end())
      throw ScriptError(quoted(key) + " can not be set.");
    positions.push_back(*at->whole);
    if (const auto* text = std::get_if<std::string>(&element))
      e.add(*text, *at->whole - 1);
    else if (const auto* number = std::get_if<long long>(&element))
      e.add(std::to_string(*number), *at->whole - 1);
    else
      throw ScriptError(quoted(key) + " names no enumerator: a list entry is a number or a text.");
  }
  return e;
}

bool Enum::has(std::string_view name) const {
  return std::any_of(mEntries.begin(), mEntries.end(), [&](const Entry& x) { return x.name == name; });
}

const Enum::Value& Enum::operator[](std::string_view name) const {
  for (const auto& x : mEntries)
    if (x.name == name) return x.value;
  throw ScriptError(quoted(name) + " is undefined enumerator.");
}

// "len" holds a function, so asking for it here throws.
long long Enum::number(std::string_view name) const {
  const Value& v = (*this)[name];
  if (const auto* n = std::get_if<long long>(&v)) return *n;
  throw ScriptError(quoted(name) + " is not a number.");
}

const std::string& Enum::text(std::string_view name) const {
  const Value& v = (*this)[name];
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  throw ScriptError(quoted(name) + " is not a text.");
}

void Enum::set(std::string_view, const Value&) const { throw ScriptError("Enum is read-only."); }

}  // namespace coord
