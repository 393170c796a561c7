// Shared texts of chapter 1: its main title, the stage titles, and the
// theme phrases that the before-battle scenes and the stage records' hint lines share.
#pragma once

#include "script/text/text.h"
#include "script/text/worlds.h"

namespace coord::text::chapter1 {

// The main title of every chapter 1 scene: the world's name.
inline constexpr Text kTitle = worlds::kChapter1Name;

// Stage titles: label, separator, stage name.
inline constexpr Text kStage1Title = "1-1 学園の入学式";
inline constexpr Text kStage2Title = "1-2 新しい友だち";
inline constexpr Text kStage3Title = "1-3 生徒会の先輩";
inline constexpr Text kStage4Title = "1-4 放課後の約束";
inline constexpr Text kStage5Title = "1-5 双子の転入生";
inline constexpr Text kStage6Title = "1-6 ひとりの帰り道";
inline constexpr Text kStage7Title = "1-7 謎の転入生";
inline constexpr Text kStage8Title = "1-8 夜の学園・前編";
inline constexpr Text kStage8bTitle = "1-8 夜の学園・後編";  // the after-battle scene's
inline constexpr Text kStage9Title = "1-9　決戦";            // an ideographic space, as shown
inline constexpr Text kStage10Title = join<"1-10 ", kTitle>();
inline constexpr Text kSp1Title = "1-SP1 屋上へ";
inline constexpr Text kSp2Title = "1-SP2 図書室";
inline constexpr Text kSp3Title = "1-SP3 旧校舎";

// Theme colours and phrases.
inline constexpr Text kStage1Colour = "green";
inline constexpr Text kStage1Phrase = "爽やか制服アレンジ";
inline constexpr Text kStage2Colour = "royalblue";
inline constexpr Text kStage2Phrase = "知的なブルーコーデ";
inline constexpr Text kStage3Colour = "royalblue";
inline constexpr Text kStage3Phrase = "気品あるお嬢さまスタイル";
inline constexpr Text kStage4Colour = "tomato";
inline constexpr Text kStage4Phrase = "元気いっぱいスポーティ";
inline constexpr Text kStage5Colour = "darkmagenta";
inline constexpr Text kStage5Phrase = "ミステリアスな双子コーデ";
inline constexpr Text kStage6Colour = "darkmagenta";
inline constexpr Text kStage6Phrase = "ゴシックな黒の装い";
inline constexpr Text kStage7Colour = "deeppink";
inline constexpr Text kStage7Phrase = "ときめきフェミニン";
inline constexpr Text kStage8Colour = "royalblue";
inline constexpr Text kStage8Phrase = "夜空色のドレスアップ";
inline constexpr Text kStage9Colour = "deeppink";
inline constexpr Text kStage9Phrase = "とびきりキュートな一着";
inline constexpr Text kStage10Colour = "royalblue";
inline constexpr Text kStage10Phrase = "学園代表のトラッド";
inline constexpr Text kSp1Colour = "royalblue";
inline constexpr Text kSp1Phrase = "放課後のカジュアル";
inline constexpr Text kSp2Colour = "royalblue";
inline constexpr Text kSp2Phrase = "大人びたモノトーン";
inline constexpr Text kSp3Colour = "red";
inline constexpr Text kSp3Phrase = "情熱の赤いコーデ";

// Stage 1-1's hint line is its theme line without the break, so both rows live here.
inline constexpr Text kStage1ThemeRow1 = join<"<", kStage1Colour, ">", kStage1Phrase, "</", kStage1Colour, ">で勝負よ。">();
inline constexpr Text kStage1ThemeRow2 = "春の校門に似合うのは、どっちかしら";

}  // namespace coord::text::chapter1
