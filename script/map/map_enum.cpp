/*
 * Turns the macro lists of the map enums into lookups usable at run time. Each vocabulary is built
 * on its first call and never freed, so a reference to it stays good until exit. textOf and the
 * SQUARE_TYPE vocabulary expand the same list, so their texts agree.
 */
#include "coordscript/map_enum.h"

#include <string>

namespace coord {

#define COORD_TEXT_CASE(name, text) \
  case SQUARE_TYPE::name:           \
    return text;

std::string_view textOf(SQUARE_TYPE t) {
  switch (t) { COORD_SQUARE_TYPE(COORD_TEXT_CASE) }
  // Reached for a value outside the list: the result is an empty view.
  return {};
}
#undef COORD_TEXT_CASE

#define COORD_ENUM_ENTRY(name, value) {#name, static_cast<long long>(value)},
#define COORD_TEXT_ENTRY(name, text) {#name, std::string(text)},
template <>
const Enum& vocabulary<MAP_DIFFCULTY>() {
  static const Enum& e = *new Enum(Enum::fromMap({COORD_MAP_DIFFCULTY(COORD_ENUM_ENTRY)}));
  return e;
}
template <>
const Enum& vocabulary<SQUARE_TYPE>() {
  // Values here are strings; the other four vocabularies hold long long.
  static const Enum& e = *new Enum(Enum::fromMap({COORD_SQUARE_TYPE(COORD_TEXT_ENTRY)}));
  return e;
}
template <>
const Enum& vocabulary<DOT_TYPE>() {
  static const Enum& e = *new Enum(Enum::fromMap({COORD_DOT_TYPE(COORD_ENUM_ENTRY)}));
  return e;
}
template <>
const Enum& vocabulary<SQ_TYPE>() {
  static const Enum& e = *new Enum(Enum::fromMap({COORD_SQ_TYPE(COORD_ENUM_ENTRY)}));
  return e;
}
template <>
const Enum& vocabulary<SQ_COND_TYPE>() {
  static const Enum& e = *new Enum(Enum::fromMap({COORD_SQ_COND_TYPE(COORD_ENUM_ENTRY)}));
  return e;
}
#undef COORD_ENUM_ENTRY
#undef COORD_TEXT_ENTRY

}  // namespace coord
