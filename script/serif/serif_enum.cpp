/*
 * Turns the story vocabularies' macro lists into run-time lookups. One list becomes a switch from
 * command id to name, and each vocabulary() specialisation expands its own list into an Enum built
 * on first use. Since names and numbers come from the same lists, an entry added there reaches
 * these lookups without a change here.
 */
#include "coordscript/serif_enum.h"

namespace coord {

#define COORD_ENUM_NAME_CASE(name, value) \
  case value:                             \
    return #name;
// The switch works on the plain number, so an id outside the list falls through to an empty view.
// Two commands sharing a value would be duplicate case labels and fail to compile.
std::string_view nameOf(STORY_COMMANDID id) {
  switch (static_cast<int>(id)) { COORD_STORY_COMMANDID(COORD_ENUM_NAME_CASE) }
  return {};
}
#undef COORD_ENUM_NAME_CASE

// Two ways to feed an Enum: the entry form passes name and number, while the name form drops the
// number and leaves only the order of the list. The trailing commas let the expansions sit
// directly in a braced list.
#define COORD_ENUM_ENTRY(name, value) {#name, static_cast<long long>(value)},
#define COORD_LIST_NAME(name, value) #name,

template <>
const Enum& vocabulary<STORY_COMMANDID>() {
  // Built once, on the first call, and deliberately never deleted, so references to it stay valid
  // even while other static objects are being destroyed at exit.
  static const Enum& e = *new Enum(Enum::fromMap({COORD_STORY_COMMANDID(COORD_ENUM_ENTRY)}));
  return e;
}
template <>
const Enum& vocabulary<STORY_LOCATION>() {
  // Only names are passed here, in list order, so reordering the location list changes what
  // fromList() receives.
  static const Enum& e = *new Enum(Enum::fromList({COORD_STORY_LOCATION(COORD_LIST_NAME)}));
  return e;
}
template <>
const Enum& vocabulary<STORY_ANIM_TYPE>() {
  static const Enum& e = *new Enum(Enum::fromList({COORD_STORY_ANIM_TYPE(COORD_LIST_NAME)}));
  return e;
}
template <>
const Enum& vocabulary<STORY_ANIM_DIR>() {
  static const Enum& e = *new Enum(Enum::fromList({COORD_STORY_ANIM_DIR(COORD_LIST_NAME)}));
  return e;
}
template <>
const Enum& vocabulary<STORY_EMOTION>() {
  // The emotions pass their numbers explicitly, as the command ids do, so their order in the list
  // does not carry the value.
  static const Enum& e = *new Enum(Enum::fromMap({COORD_STORY_EMOTION(COORD_ENUM_ENTRY)}));
  return e;
}
#undef COORD_ENUM_ENTRY
#undef COORD_LIST_NAME

}  // namespace coord
