// Shared texts of the prologue: its title, stage names and the theme phrases that the
// before-battle scenes and the stage records' hint lines both show.
#pragma once

#include "script/text/text.h"

namespace coord::text::prologue {

// The prologue's world-map label and title; the title is also the main title of its
// stage scenes. The titles of the prologue and chapters 2 to 6 share their ending.
inline constexpr Text kSubtitle = "序章";
inline constexpr Text kTitle = "最初の扉";

inline constexpr Text kStage1Title = "0-1 最初の一着";
inline constexpr Text kStage2Title = "0-2 二つの色";

// Theme phrases, with the colour each is tagged in.
inline constexpr Text kStage1Colour = "deeppink";
inline constexpr Text kStage1Phrase = "ふんわり春色ガーリーコーデ";
inline constexpr Text kStage2Colour = "royalblue";
inline constexpr Text kStage2Phrase = "大人っぽい青系コーデ";

}  // namespace coord::text::prologue
