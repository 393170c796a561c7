// The runtime line vocabulary, built by the first character module that loads and kept
// for the package's life.
#include "coordscript/npc_enum.h"

#include <string>

namespace coord {

// Each member's value is its own name.
#define COORD_TEXT_ENTRY(name) {#name, std::string(#name)},
template <>
const Enum& vocabulary<NPC_SERIFGROUP>() {
  static const Enum& e = *new Enum(Enum::fromMap({COORD_NPC_SERIFGROUP(COORD_TEXT_ENTRY)}));
  return e;
}
template <>
const Enum& vocabulary<NPC_SERIFID>() {
  static const Enum& e = *new Enum(Enum::fromMap({COORD_NPC_SERIFID(COORD_TEXT_ENTRY)}));
  return e;
}
#undef COORD_TEXT_ENTRY

}  // namespace coord
