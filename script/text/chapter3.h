// Shared texts of chapter 3: its titles, the theme colours and phrases that the
// before-battle scenes and the stage records' hint lines share, the rivals'
// descriptive display names, and the theme lines whose words the hint lines repeat.
#pragma once

#include "script/text/tagged.h"
#include "script/text/text.h"
#include "script/text/worlds.h"

namespace coord::text::chapter3 {

// The main title of every chapter 3 scene: the world's name.
inline constexpr Text kTitle = worlds::kChapter3Name;
// The chapter map's title, which its stage records repeat.
inline constexpr Text kMapTitle = join<worlds::kChapter3Label, " ", worlds::kChapter3Name>();

// Descriptive display names of the main-stage rivals (the special route's rivals and
// character 3 in 3-10 go by their own names).
inline constexpr Text kStage1RivalName = "黒衣の審査員";   // character 2
inline constexpr Text kStage2RivalName = "青の騎士";       // character 4
inline constexpr Text kStage3RivalName = "パレード団長";   // character 21
inline constexpr Text kStage4RivalName = "緑の試験官";     // character 1, an epithet
inline constexpr Text kStage5RivalName = "演劇部部長";     // character 22
// Character 23, the drama club president's right hand in both scenes of 3-5.
inline constexpr Text kStage5AssistantName = "演出助手";
inline constexpr Text kStage6RivalName = "鏡の少女";       // character 25
inline constexpr Text kStage7RivalName = "占いの館主";     // character 26
inline constexpr Text kStage8RivalName = "写真部の鬼";     // character 27
inline constexpr Text kStage9RivalName = "生徒会長";       // character 28

// Stage titles: label, separator, stage name. 3-5 alone is shown with an ideographic
// space.
inline constexpr Text kStage1Title = "3-1 最初の試練";
inline constexpr Text kStage2Title = "3-2 青い騎士の挑戦";
inline constexpr Text kStage3Title = "3-3 パレードの行進";
inline constexpr Text kStage4Title = "3-4 緑の試験";
inline constexpr Text kStage5Title = "3-5　演劇部の舞台";
inline constexpr Text kStage6Title = "3-6 鏡の向こう";
inline constexpr Text kStage7Title = "3-7 占いの館";
inline constexpr Text kStage8Title = "3-8 シャッターの瞬間";
inline constexpr Text kStage9Title = "3-9 生徒会の試練";
inline constexpr Text kStage10Title = "3-10 はじまりの場所";
inline constexpr Text kSp1Title = "3-SP1 ラボの挑戦状";
inline constexpr Text kSp2Title = "3-SP2 ひらめきの瞬間";
inline constexpr Text kSp3Title = "3-SP3 答えの先に";

// Theme colours and phrases.
inline constexpr Text kStage1Colour = "darkmagenta";
inline constexpr Text kStage1Phrase = "気高きゴシックドレス";
inline constexpr Text kStage2Colour = "royalblue";
inline constexpr Text kStage2Phrase = "凛々しいナイトスタイル";
inline constexpr Text kStage3Colour = "deeppink";
inline constexpr Text kStage3Phrase = "きらめくパレード衣装";
inline constexpr Text kStage4Colour = "green";
inline constexpr Text kStage4Phrase = "飾らないナチュラル";
inline constexpr Text kStage5Colour = "royalblue";
inline constexpr Text kStage5Phrase = "知的なマニッシュ";
inline constexpr Text kStage6Colour = "deeppink";
inline constexpr Text kStage6Phrase = "鏡の国のアリス風";
inline constexpr Text kStage7Colour = "darkmagenta";
inline constexpr Text kStage7Phrase = "神秘の占い師風";
inline constexpr Text kStage8Colour = "deeppink";
inline constexpr Text kStage8Phrase = "写真映えガーリー";
inline constexpr Text kStage9Colour = "royalblue";
inline constexpr Text kStage9Phrase = "品格あるスクールスタイル";
inline constexpr Text kStage10Colour = "deeppink";
inline constexpr Text kStage10Phrase = "思い出のハレの日";
inline constexpr Text kSp1Colour = "red";
inline constexpr Text kSp1Phrase = "白熱のラボコート";
inline constexpr Text kSp2Colour = "tomato";
inline constexpr Text kSp2Phrase = "弾けるアイデア";
inline constexpr Text kSp3Colour = "royalblue";
inline constexpr Text kSp3Phrase = "クールな研究者スタイル";

// Theme lines that the hint lines repeat. 3-1: one row, the hint itself. 3-2: a lead-in
// row, then the tagged phrase; the hint is the line without its break.
inline constexpr Text kStage1Theme = join<tagged<kStage1Colour, kStage1Phrase>, "で、あなたを試すわ">();
inline constexpr Text kStage2ThemeRow1 = "いざ尋常に、";
inline constexpr Text kStage2ThemeRow2 = join<tagged<kStage2Colour, kStage2Phrase>, "で勝負！">();

}  // namespace coord::text::chapter3
