#include "coordscript/enum.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

#include "coordscript/error.h"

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

// The list position a key stands for, when it reads as a number: a decimal whole
// number or decimal fraction, with an optional sign and white space around it. Texts
// such as "inf", "nan" or "0x1" are names.
struct Position {
  bool isNumber = false;
  std::optional<long long> whole;  // set when the number is a position a value can hold
};

Position readPosition(std::string_view key) {
  constexpr std::string_view space = " \f\n\r\t\v";
  const auto first = key.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  std::string_view t = key.substr(first, key.find_last_not_of(space) - first + 1);
  if (t.front() == '+') {
    t.remove_prefix(1);
    if (t.empty() || t.front() == '-') return {};
  }
  if (t.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return {};
  const char* end = t.data() + t.size();
  long long n = 0;
  if (auto [p, ec] = std::from_chars(t.data(), end, n); ec == std::errc() && p == end) {
    if (n == LLONG_MIN) return {true, std::nullopt};  // position - 1 would not fit
    return {true, n};
  }
  double d = 0;
  const auto [p, ec] = std::from_chars(t.data(), end, d);
  if (p != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) return {};
  if (ec != std::errc() || d != std::trunc(d) || !(d > -0x1p63 && d < 0x1p63)) return {true, std::nullopt};
  return {true, static_cast<long long>(d)};
}

}  // namespace

Enum::Enum() { add(lenKey, Counter{&Enum::count}); }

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
  for (auto name : names) e.add(name, position++);
  return e;
}

Enum Enum::fromMap(std::initializer_list<MapEntry> entries) {
  return fromMap(std::span<const MapEntry>(entries.begin(), entries.size()));
}

Enum Enum::fromMap(std::span<const MapEntry> entries) {
  Enum e;
  // A table holds each key once; two keys for one position would name one place twice.
  std::vector<long long> positions;
  for (const auto& [key, element] : entries) {
    const Position at = readPosition(key);
    if (!at.isNumber) {
      e.add(key, element);
      continue;
    }
    if (!at.whole) throw ScriptError(quoted(key) + " is not a list position.");
    if (std::find(positions.begin(), positions.end(), *at.whole) != positions.end())
      throw ScriptError(quoted(key) + " can not be set.");
    positions.push_back(*at.whole);
    if (const auto* text = std::get_if<std::string>(&element))
      e.add(*text, *at.whole - 1);
    else if (const auto* number = std::get_if<long long>(&element))
      e.add(std::to_string(*number), *at.whole - 1);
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
