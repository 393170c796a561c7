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
// Character 4 in disguise (appearance variant 2), as the hall's examiner.
inline constexpr Text kName4Disguised = "ゼロ";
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
inline constexpr Text kName15 = "日向ナツキ";  // character 15, captain of the sports club
inline constexpr Text kName16 = "本田シオリ";  // character 16, keeper of the library
inline constexpr Text kName17 = "衣川マリ";    // character 17, the drama club's costume maker
inline constexpr Text kName18 = "響カナデ";    // character 18, the music room's pianist
inline constexpr Text kName19 = "花村ユイ";    // character 19, the garden club
inline constexpr Text kName20 = "嵐山リョウ";  // character 20, the rock band's singer
inline constexpr Text kName29 = "風間ハヤテ";  // character 29, the new student of chapter 4
inline constexpr Text kName30 = "陽野ヒマリ";  // character 30
inline constexpr Text kName31 = "森下ミドリ";  // character 31
inline constexpr Text kName32 = "星野ヨゾラ";  // character 32
inline constexpr Text kName33 = "黒崎先生";    // character 33, a teacher
inline constexpr Text kName34 = "氷室アオイ";  // character 34, a student
inline constexpr Text kName35 = "桜井モモ";    // character 35, character 34's friend
inline constexpr Text kName36 = "白鳥校長";    // character 36, the principal
inline constexpr Text kName37 = "ミラージュ";  // character 37, the mysterious challenger
// Character 43 is shown under character 37's name and look.
inline constexpr Text kName43 = kName37;
inline constexpr Text kName38 = "ユキ";        // character 38, a battle rival only
inline constexpr Text kName40 = "ハナ";        // character 40, a battle rival only
inline constexpr Text kName41 = "ローズ";      // character 41, a battle rival only
inline constexpr Text kName42 = "月影シオン";  // character 42
inline constexpr Text kName44 = "朝霧カエデ";  // character 44
// Incidental speaker 99 as the academy's crowd.
inline constexpr Text kCrowdName = "生徒たち";
// Incidental speaker 99 in 1-3: a voice from the corridor, then one of the senior's admirers.
inline constexpr Text kCorridorVoiceName = "廊下の声";
inline constexpr Text kAdmirerName = "親衛隊員";
// Incidental speaker 99 on chapter 4's special route: the boutique's owner.
inline constexpr Text kShopOwnerName = "店長";

}  // namespace coord::text
