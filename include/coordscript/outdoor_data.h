// Outing result entry points: the result line of an outing, drawn at random from the
// table of its result type, or taken at a given position.
//
// Both answer std::shared_ptr<const ResultUiInfo>, which keeps the three kinds of
// answer apart:
//   - an entry: a pointer to the table's own record (every field but soundfile set);
//     the same position always gives the same pointer, valid for the package's life;
//   - an empty record: a new ResultUiInfo with no field set, for a type other than the
//     three, or a position past the table's end;
//   - no record: nullptr, for a position of 0 or below.
// Threads: one call of the package at a time, from any thread, with each call finished
// before the next begins (the game's own mutex or task queue gives that); the README's
// host contract says why.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "coordscript/vocabulary.h"

// clang-format off
#define COORD_OUTDOOR_RESULT_UITYPE(X) X(NORMAL, 1) X(SRARE, 2) X(LIMIT, 3)
// clang-format on

namespace coord {

#define COORD_ENUM_MEMBER(name, value) name = value,
enum class OUTDOOR_RESULT_UITYPE : int { COORD_OUTDOOR_RESULT_UITYPE(COORD_ENUM_MEMBER) };
#undef COORD_ENUM_MEMBER
template <> const Enum& vocabulary<OUTDOOR_RESULT_UITYPE>();

// One result line: its text ("\n" between rows), its voice clip where it has one, the
// speaking character with appearance variant and emotion (a STORY_EMOTION value), and
// the background's name without ".png".
struct ResultUiInfo {
  std::optional<std::string_view> serif;
  std::optional<std::string_view> soundfile;
  std::optional<int> npcid;
  std::optional<int> npctype;
  std::optional<int> npcemotion;
  std::optional<std::string_view> bgfile;
  friend bool operator==(const ResultUiInfo&, const ResultUiInfo&) = default;
};

// One entry of the type's table, chosen by a generator seeded anew with the current
// second on every call; an empty record for any other type (nothing logged).
std::shared_ptr<const ResultUiInfo> OutdoorData_getResultUiData(long long uiType);

// The entry at `index` (counted from 1) of the type's table.
std::shared_ptr<const ResultUiInfo> OutdoorData_testGetResultUiData(long long uiType, long long index);

}  // namespace coord
