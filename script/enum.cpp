#include "coordscript/enum.h"

#include <algorithm>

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

}  // namespace

std::size_t Enum::count(const Enum& e) { return e.mEntries.size() - 1; }

void Enum::add(std::string_view name, Value value) {
  if (has(name)) throw ScriptError(quoted(name) + " can not be set.");
  mEntries.push_back({std::string(name), std::move(value)});
}

Enum Enum::fromList(std::initializer_list<std::string_view> names) {
  Enum e;
  e.add(lenKey, Counter{&Enum::count});
  long long position = 0;
  for (auto name : names) e.add(name, position++);
  return e;
}

Enum Enum::fromMap(std::initializer_list<std::pair<std::string_view, Value>> entries) {
  Enum e;
  e.add(lenKey, Counter{&Enum::count});
  for (const auto& [name, value] : entries) e.add(name, value);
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
