// The line vocabulary: line groups (NPC_SERIFGROUP), by which the host asks for a
// character's lines, and the ids of single lines (NPC_SERIFID). Both are text-valued:
// each member's value is its own name ("GACHA"), and the host passes groups as text.
#pragma once

#include <string_view>

#include "coordscript/vocabulary.h"

// clang-format off
#define COORD_NPC_SERIFGROUP(X)                                                  \
  X(NONE) X(GACHA) X(SIGNATURE)                                                  \
  X(BAT_START) X(BAT_USESKILL) X(BAT_POWERUP) X(BAT_POWERDOWN) X(BAT_WIN) X(BAT_LOSE) \
  X(ATEL_EVO_1) X(ATEL_EVO_2) X(ATEL_REIN) X(EVENT_TOP) X(PUZBOX)

// A line id's place in this list is the number in the voice clip of characters 1 to 4
// ("c_<place>_other"), NONE being 0.
#define COORD_NPC_SERIFID(X)                                                     \
  X(NONE) X(GACHA_1) X(GACHA_2) X(GACHA_3) X(GACHA_4)                            \
  X(SIGNATURE_1) X(SIGNATURE_2) X(SIGNATURE_3)                                   \
  X(BAT_START_1) X(BAT_START_2) X(BAT_USESKILL_1) X(BAT_USESKILL_2)              \
  X(BAT_POWERUP) X(BAT_POWERDOWN) X(BAT_WIN_1) X(BAT_WIN_2) X(BAT_LOSE_1) X(BAT_LOSE_2) \
  X(ATEL_EVO_1_1) X(ATEL_EVO_1_2) X(ATEL_EVO_1_3)                                \
  X(ATEL_EVO_2_1) X(ATEL_EVO_2_2) X(ATEL_EVO_2_3)                                \
  X(ATEL_REIN_1) X(ATEL_REIN_2) X(ATEL_REIN_3)                                   \
  X(EVENT_TOP_1) X(EVENT_TOP_2) X(EVENT_TOP_3)                                   \
  X(PUZBOX_1) X(PUZBOX_2) X(PUZBOX_3)
// clang-format on

namespace coord {

// Members are named as in the runtime Enum; their numbers only keep the list's order.
#define COORD_TEXT_MEMBER(name) name,
enum class NPC_SERIFGROUP : int { COORD_NPC_SERIFGROUP(COORD_TEXT_MEMBER) };
enum class NPC_SERIFID : int { COORD_NPC_SERIFID(COORD_TEXT_MEMBER) };
#undef COORD_TEXT_MEMBER

// The text value of a member ("GACHA"), the same text the runtime Enum answers.
#define COORD_TEXT_NAME_CASE(name) \
  case Members::name:              \
    return #name;
constexpr std::string_view textOf(NPC_SERIFGROUP g) {
  using Members = NPC_SERIFGROUP;
  switch (g) { COORD_NPC_SERIFGROUP(COORD_TEXT_NAME_CASE) }
  return {};
}
constexpr std::string_view textOf(NPC_SERIFID id) {
  using Members = NPC_SERIFID;
  switch (id) { COORD_NPC_SERIFID(COORD_TEXT_NAME_CASE) }
  return {};
}
#undef COORD_TEXT_NAME_CASE

template <> const Enum& vocabulary<NPC_SERIFGROUP>();
template <> const Enum& vocabulary<NPC_SERIFID>();

}  // namespace coord
