// Shared texts of the opening and the alternative opening.
#pragma once

#include "script/text/text.h"

namespace coord::text::opening {

// The main title of every opening scene (not the prologue's world-map title).
inline constexpr Text kMainTitle = "ゆめの扉へ";
// Stage titles: the first scene's, and the one the street scenes and all later opening
// scenes share. They carry no stage label.
inline constexpr Text kTitleHome = "いつもとちがう誕生日";
inline constexpr Text kTitleStreet = "運命のはじまり";
inline constexpr Text kTitleNameEntry = "名前の扉";

}  // namespace coord::text::opening
