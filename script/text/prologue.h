// Shared texts of the prologue: its title, stage names and the theme phrases that the
// before-battle scenes and the stage records' hint lines both show.
#pragma once

#include "script/text/names.h"
#include "script/text/text.h"
#include "script/text/worlds.h"

namespace coord::text::prologue {

// The main title of the prologue's stage scenes: the world's name.
inline constexpr Text kTitle = worlds::kPrologueName;

inline constexpr Text kStage1Title = "0-1 最初の一着";
inline constexpr Text kStage2Title = "0-2 大人の青";
inline constexpr Text kStage3Title = "0-3 卒業試験";
inline constexpr Text kStage4Title = "0-4 研究会";

// Theme phrases, with the colour each is tagged in.
inline constexpr Text kStage1Colour = "deeppink";
inline constexpr Text kStage1Phrase = "ふんわり春色ガーリーコーデ";
inline constexpr Text kStage2Colour = "royalblue";
inline constexpr Text kStage2Phrase = "大人っぽい青系コーデ";
inline constexpr Text kStage3Colour = "deeppink";
inline constexpr Text kStage3Phrase = "キュートなアイドル風";
inline constexpr Text kStage4Colour = "red";
inline constexpr Text kStage4Phrase = "真っ赤なロック系";

// The rivals' display names on the theme lines, which the stage records repeat.
// Character 4 faces the avatar twice: disguised in 0-3, as itself in 0-4.
inline constexpr auto kStage3Rival = kName4Disguised;
inline constexpr auto kStage4Rival = kName4;

}  // namespace coord::text::prologue
