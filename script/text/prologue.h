// Shared texts of the prologue: its title, stage names and the theme phrases that the
// before-battle scenes and the stage records' hint lines both show.
#pragma once

#include "script/text/text.h"

namespace coord::text::prologue {

// The world-map title of the prologue and the main title of its stage scenes.
inline constexpr Text kTitle = "はじまり";

inline constexpr Text kStage1Title = "0-1 最初の一着";
inline constexpr Text kStage2Title = "0-2 二つの色";

// Theme phrases, with the colour each is tagged in.
inline constexpr Text kStage1Colour = "deeppink";
inline constexpr Text kStage1Phrase = "ふんわり春色ガーリーコーデ";
inline constexpr Text kStage2Colour = "royalblue";
inline constexpr Text kStage2Phrase = "大人っぽい青系コーデ";

}  // namespace coord::text::prologue
