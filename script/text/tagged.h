// A theme phrase between the pair of colour tags that the theme lines and hint lines
// put around it: tagged<"green", "..."> is "<green>...</green>".
#pragma once

#include "script/text/text.h"

namespace coord::text {

template <Text Colour, Text Phrase>
inline constexpr auto tagged = join<"<", Colour, ">", Phrase, "</", Colour, ">">();

}  // namespace coord::text
