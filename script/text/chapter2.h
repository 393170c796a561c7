// Shared texts of chapter 2: its titles, the theme colours and phrases that the
// before-battle scenes and the stage records' hint lines share, the rivals' stage-only
// display names, and the theme lines whose words the hint lines repeat.
#pragma once

#include "script/text/tagged.h"
#include "script/text/text.h"
#include "script/text/worlds.h"

namespace coord::text::chapter2 {

// The main title of every chapter 2 scene: the world's name.
inline constexpr Text kTitle = worlds::kChapter2Name;
// The chapter map's title, which its stage records repeat.
inline constexpr Text kMapTitle = join<worlds::kChapter2Label, " ", worlds::kChapter2Name>();

// Character 3 hosts the secret tea party in the role a senior handed down; the battle
// writes the same name in kanji.
inline constexpr Text kStage1RoleName = "ナゾの先輩";
inline constexpr Text kStage1RivalName = "謎の先輩";
// Character 2 playing the student council's shadow.
inline constexpr Text kStage5RoleName = "影の副会長";
// Character 1 behind a mask; the stage is named after her.
inline constexpr Text kStage6RoleName = "仮面の少女";

// Stage titles: label, an ASCII space, stage name.
inline constexpr Text kStage1Title = "2-1 ナゾのお茶会";
inline constexpr Text kStage2Title = "2-2 熱血の体育館";
inline constexpr Text kStage3Title = "2-3 図書室の番人";
inline constexpr Text kStage4Title = "2-4 消えたドレス";
inline constexpr Text kStage5Title = "2-5 生徒会の影";
inline constexpr Text kStage6Title = join<"2-6 ", kStage6RoleName>();
inline constexpr Text kStage7Title = "2-7 音楽室の怪";
inline constexpr Text kStage8Title = "2-8 中庭の約束";
inline constexpr Text kStage9Title = "2-9 嵐の前夜";
inline constexpr Text kStage10Title = "2-10 扉の向こうへ";
inline constexpr Text kSp1Title = "2-SP1 研究室のひみつ";
inline constexpr Text kSp2Title = "2-SP2 発明品騒動";
inline constexpr Text kSp3Title = "2-SP3 ひかりの決意";

// Theme colours and phrases.
inline constexpr Text kStage1Colour = "deeppink";
inline constexpr Text kStage1Phrase = "ピンクのお茶会コーデ";
inline constexpr Text kStage2Colour = "tomato";
inline constexpr Text kStage2Phrase = "全力ジャージミックス";
inline constexpr Text kStage3Colour = "green";
inline constexpr Text kStage3Phrase = "森の妖精ナチュラル";
inline constexpr Text kStage4Colour = "red";
inline constexpr Text kStage4Phrase = "喝采のステージ衣装";
inline constexpr Text kStage5Colour = "royalblue";
inline constexpr Text kStage5Phrase = "凛としたクールビューティ";
inline constexpr Text kStage6Colour = "deeppink";
inline constexpr Text kStage6Phrase = "仮面舞踏会のドレス";
inline constexpr Text kStage7Colour = "darkmagenta";
inline constexpr Text kStage7Phrase = "月夜のノクターン";
inline constexpr Text kStage8Colour = "green";
inline constexpr Text kStage8Phrase = "若葉色のピクニック";
inline constexpr Text kStage9Colour = "red";
inline constexpr Text kStage9Phrase = "嵐を呼ぶロック";
inline constexpr Text kStage10Colour = "deeppink";
inline constexpr Text kStage10Phrase = "扉を開くプリンセス";
inline constexpr Text kSp1Colour = "tomato";
inline constexpr Text kSp1Phrase = "カラフル作業着アレンジ";
inline constexpr Text kSp2Colour = "tomato";
inline constexpr Text kSp2Phrase = "発明家のポップスタイル";
inline constexpr Text kSp3Colour = "red";
inline constexpr Text kSp3Phrase = "燃える決意のレッド";

// Theme lines that the hint lines repeat. 2-1: the tagged phrase is the whole first
// row and the hint is the line without its break. 2-2: the tagged phrase opens the
// second row, and the hint is that row alone.
inline constexpr Text kStage1ThemeRow1 = tagged<kStage1Colour, kStage1Phrase>;
inline constexpr Text kStage1ThemeRow2 = "その装いで、勝負してもらうんだから！";
inline constexpr Text kStage2ThemeRow1 = "よし、決めたぞ！";
inline constexpr Text kStage2ThemeRow2 = join<tagged<kStage2Colour, kStage2Phrase>, "で勝負だ！">();

}  // namespace coord::text::chapter2
