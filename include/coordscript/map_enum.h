// The map vocabulary shared with the host: difficulties, square kinds, path kinds, step
// kinds and step conditions. Records carry the members' plain values.
#pragma once

#include <string_view>

#include "coordscript/vocabulary.h"

// clang-format off
#define COORD_MAP_DIFFCULTY(X) X(EASY, 10) X(HARD, 20)  /* spelled so: the host shares the name */
// Square kinds are texts, not numbers.
#define COORD_SQUARE_TYPE(X) \
  X(NORMAL, "N") X(SPECIAL, "S") X(EVENT, "E") X(COIN, "C") X(WARPNEXT, "WN") X(WARPPREV, "WP")
#define COORD_DOT_TYPE(X) X(NORMAL, 1) X(SPECIAL, 2) X(EVENT, 3)
#define COORD_SQ_TYPE(X) X(STORY, 1) X(BATTLE, 2) X(MOVIE, 3)
#define COORD_SQ_COND_TYPE(X) X(BATTLE_RESULT, 1)
// clang-format on

namespace coord {

#define COORD_ENUM_MEMBER(name, value) name = value,
#define COORD_ENUM_PLAIN_MEMBER(name, value) name,
enum class MAP_DIFFCULTY : int { COORD_MAP_DIFFCULTY(COORD_ENUM_MEMBER) };
// Members in list order; textOf gives each one's text.
enum class SQUARE_TYPE : int { COORD_SQUARE_TYPE(COORD_ENUM_PLAIN_MEMBER) };
enum class DOT_TYPE : int { COORD_DOT_TYPE(COORD_ENUM_MEMBER) };
enum class SQ_TYPE : int { COORD_SQ_TYPE(COORD_ENUM_MEMBER) };
enum class SQ_COND_TYPE : int { COORD_SQ_COND_TYPE(COORD_ENUM_MEMBER) };
#undef COORD_ENUM_MEMBER
#undef COORD_ENUM_PLAIN_MEMBER

// The text of a square kind ("WP" for WARPPREV), or "" for a value that names none.
std::string_view textOf(SQUARE_TYPE t);

template <> const Enum& vocabulary<MAP_DIFFCULTY>();
template <> const Enum& vocabulary<SQUARE_TYPE>();
template <> const Enum& vocabulary<DOT_TYPE>();
template <> const Enum& vocabulary<SQ_TYPE>();
template <> const Enum& vocabulary<SQ_COND_TYPE>();

}  // namespace coord
