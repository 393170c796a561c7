// How a vocabulary is written once: an X-macro list of (NAME, value) pairs gives both the
// compile-time enum class that content names its values by and the runtime Enum that
// answers by name (vocabulary<E>()). The lists stay defined, for a host to expand too;
// each file defines the helpers it expands a list with and undefines them after use, so
// that no helper outlives its file and collides with another's (or a host's) of its name.
#pragma once

#include <string_view>

#include "coordscript/enum.h"

namespace coord {

// The runtime enumeration of a vocabulary, built on first use and never destroyed, not
// at exit either. Specialised by each vocabulary module.
template <class E>
const Enum& vocabulary();

}  // namespace coord
