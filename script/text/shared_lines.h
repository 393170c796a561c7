// Utterances recorded once and spoken in more than one place: the same voice clip says
// the same words wherever it plays.
#pragma once

#include "script/text/text.h"

namespace coord::text {

// Character 5's first words (clip "5_1"): its first line in the opening, and its first
// line on the event top page.
inline constexpr Text kLine5_1 = "こんにちは！";

}  // namespace coord::text
