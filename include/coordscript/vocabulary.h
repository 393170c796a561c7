// How a vocabulary is written once: an X-macro list of (NAME, value) pairs gives both the
// compile-time enum class that content names its values by and the runtime Enum that
// answers by name (vocabulary<E>()).
#pragma once

#include <string_view>

#include "coordscript/enum.h"

#define COORD_ENUM_MEMBER(name, value) name = value,
#define COORD_ENUM_ENTRY(name, value) {#name, static_cast<long long>(value)},
#define COORD_ENUM_NAME_CASE(name, value) \
  case value:                             \
    return #name;

namespace coord {

// The runtime enumeration of a vocabulary, built on first use and kept for the
// package's life. Specialised by each vocabulary module.
template <class E>
const Enum& vocabulary();

}  // namespace coord
