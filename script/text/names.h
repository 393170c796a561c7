// Display names of the cast: one source for every scene, character module and map record.
#pragma once

#include "script/text/text.h"

namespace coord::text {

// The avatar's fixed name in the scenes before name entry: a plain first-person word.
inline constexpr Text kAvatarName = "わたし";
// Before a character is introduced.
inline constexpr Text kUnknownName = "???";

inline constexpr Text kName1 = "天音ひかり";  // character 1
inline constexpr Text kName2 = "月島レナ";    // character 2
inline constexpr Text kName3 = "水瀬ミオ";    // character 3
inline constexpr Text kName4 = "アキラ";      // character 4
// Character 4 in its coaching look (appearance variant 2) in stage 0-3.
inline constexpr Text kName4Coach = "講師";
inline constexpr Text kName5 = "ミルル";      // character 5, the guide
inline constexpr Text kName6 = "姉";          // character 6, the avatar's elder sister
inline constexpr Text kName7 = "ロゼッタ";    // character 7, head of the academy
inline constexpr Text kName8 = "ノワール";    // character 8, the masked designer
inline constexpr Text kName9 = "サキ";        // character 9, first rival of the prologue
inline constexpr Text kName10 = "レン";       // character 10, second rival of the prologue
inline constexpr Text kName11 = "双葉ルカ";   // character 11, twin
inline constexpr Text kName12 = "双葉リカ";   // character 12, twin
inline constexpr Text kName13 = "黒木マヤ";   // character 13
inline constexpr Text kName14 = "白石ソラ";   // character 14, the transfer student
// Incidental speaker 99 as the academy's crowd.
inline constexpr Text kCrowdName = "生徒たち";

}  // namespace coord::text
