// Shared texts of chapter 6: its titles, the theme colours and phrases that the
// before-battle scenes and the stage records' hint lines share, the rivals' stage-only
// display names, and the theme lines whose words the hint lines repeat.
#pragma once

#include "script/text/chapter3.h"
#include "script/text/names.h"
#include "script/text/tagged.h"
#include "script/text/text.h"
#include "script/text/worlds.h"

namespace coord::text::chapter6 {

// The main title of every chapter 6 scene: the world's name.
inline constexpr Text kTitle = worlds::kChapter6Name;
// The chapter map's title, which its stage records repeat.
inline constexpr Text kMapTitle = join<worlds::kChapter6Label, " ", worlds::kChapter6Name>();

// Display names that a cast member carries in chapter 6's main stages only; the
// special route shows characters 1 to 4 under their own names.
inline constexpr Text kStage2RivalName = "アイドルミオ";  // character 3, variant 15
inline constexpr Text kStage5RivalName = "銀色の旅人";    // character 4, variant 18; also 6-5's name
inline constexpr Text kStage6RivalName = "黒き歌姫";      // character 2, variant 21
inline constexpr Text kStage7RivalName = "光の使者";      // character 1, variant 20

// Character 4 at the end of 6-5, when the traveller has found her name again but is
// not yet quite herself.
inline constexpr Text kStage5WakingName = "旅人アキラ";
// Character 45, the director's assistant of 6-4, goes by the same word as character 23
// did on chapter 3's stage.
inline constexpr Text kName45 = chapter3::kStage5AssistantName;

// Stage titles: label, an ASCII space, stage name.
inline constexpr Text kStage1Title = "6-1 旅立ちの予感";
inline constexpr Text kStage2Title = "6-2 約束のステージ";
inline constexpr Text kStage3Title = "6-3 仮面の招待状";
inline constexpr Text kStage4Title = "6-4 ふたつの影";
inline constexpr Text kStage5Title = join<"6-5 ", kStage5RivalName>();
// 6-6's theme phrase begins with its stage name; here the name is the whole phrase.
inline constexpr Text kStage6Name = "漆黒のディーバ";
inline constexpr Text kStage6Title = join<"6-6 ", kStage6Name>();
inline constexpr Text kStage7Title = "6-7 約束の場所";
inline constexpr Text kStage8Title = join<"6-8 ", kName42>();
inline constexpr Text kStage9Title = "6-9 幻影の正体";
inline constexpr Text kStage10Title = "6-10 はばたき";
inline constexpr Text kSp1Title = "6-SP1 夢の工房";
inline constexpr Text kSp2Title = "6-SP2 最後の発明";
inline constexpr Text kSp3Title = "6-SP3 未来へと開く扉";

// Theme colours and phrases.
inline constexpr Text kStage1Colour = "green";
inline constexpr Text kStage1Phrase = "春風のフレッシュコーデ";
inline constexpr Text kStage2Colour = "deeppink";
inline constexpr Text kStage2Phrase = "スポットライトガーリー";
inline constexpr Text kStage3Colour = "darkmagenta";
inline constexpr Text kStage3Phrase = "真夜中のソワレ";
inline constexpr Text kStage4Colour = "tomato";
inline constexpr Text kStage4Phrase = "光と影のカジュアル";
inline constexpr Text kStage5Colour = "royalblue";
inline constexpr Text kStage5Phrase = "旅するマリンルック";
inline constexpr Text kStage6Colour = "darkmagenta";
inline constexpr Text kStage6Phrase = kStage6Name;
inline constexpr Text kStage7Colour = "tomato";
inline constexpr Text kStage7Phrase = "太陽みたいなイエロー";
inline constexpr Text kStage8Colour = "royalblue";
inline constexpr Text kStage8Phrase = "月影のシルエット";
inline constexpr Text kStage9Colour = "green";
inline constexpr Text kStage9Phrase = "幻想のフォレスト";
inline constexpr Text kStage10Colour = "tomato";
inline constexpr Text kStage10Phrase = "はばたくオレンジ";
inline constexpr Text kSp1Colour = "red";
inline constexpr Text kSp1Phrase = "真紅のクリエイター";
inline constexpr Text kSp2Colour = "royalblue";
inline constexpr Text kSp2Phrase = "未来色のブルー";
inline constexpr Text kSp3Colour = "green";
inline constexpr Text kSp3Phrase = "はじまりのグリーン";

// Theme lines that the hint lines repeat. 6-1: a three-character lead-in before the
// hint, broken after the closing tag; the hint drops the lead-in. 6-2: a lead-in row,
// then the tagged phrase; the hint is the line without its break.
inline constexpr Text kStage1ThemeLead = "いい？";
inline constexpr Text kStage1ThemeRow1 = join<kStage1ThemeLead, tagged<kStage1Colour, kStage1Phrase>>();
inline constexpr Text kStage1ThemeRow2 = "この一着で勝負だよ、手加減なしね！";
inline constexpr Text kStage2ThemeRow1 = "だったら、";
inline constexpr Text kStage2ThemeRow2 = join<tagged<kStage2Colour, kStage2Phrase>, "で、勝負しましょ！">();

}  // namespace coord::text::chapter6
