// Shared texts of chapter 5: its titles, the theme colours and phrases, the rivals'
// stage-only display names, and every theme line, since each stage's hint line is its
// theme line without the line break.
#pragma once

#include "script/text/tagged.h"
#include "script/text/text.h"
#include "script/text/worlds.h"

namespace coord::text::chapter5 {

// The main title of every chapter 5 scene: the world's name.
inline constexpr Text kTitle = worlds::kChapter5Name;
// The chapter map's title, which its stage records repeat.
inline constexpr Text kMapTitle = join<worlds::kChapter5Label, " ", worlds::kChapter5Name>();

// Display names that a cast member carries in one stage's look only. Character 2 in
// 5-3 goes by the stage's name.
inline constexpr Text kStage3RivalName = "交換留学生";    // character 2, variant 9
inline constexpr Text kStage4RivalName = "図書委員";      // character 3, variant 6
inline constexpr Text kStage6RivalName = "テニス部エース";  // character 1, variant 10
inline constexpr Text kStage8RivalName = "警備員";        // character 8 in disguise, variant 2

// Stage titles: label, an ASCII space, stage name.
inline constexpr Text kStage1Title = "5-1 栄光の門";
inline constexpr Text kStage2Title = "5-2 初授業";
inline constexpr Text kStage3Title = join<"5-3 ", kStage3RivalName>();
inline constexpr Text kStage4Title = "5-4 放課後の図書館";
inline constexpr Text kStage5Title = "5-5 優等生コンビ";
inline constexpr Text kStage6Title = "5-6 コートの太陽";
inline constexpr Text kStage7Title = "5-7 校長室の試練";
inline constexpr Text kStage8Title = "5-8 夜の見回り";
inline constexpr Text kStage9Title = "5-9 幻の挑戦者";
inline constexpr Text kStage10Title = "5-10 栄光の舞台";
inline constexpr Text kSp1Title = "5-SP1 ラボの新発明";
inline constexpr Text kSp2Title = "5-SP2 赤い実験";
inline constexpr Text kSp3Title = "5-SP3 夢の続き";

// Theme colours and phrases.
inline constexpr Text kStage1Colour = "royalblue";
inline constexpr Text kStage1Phrase = "栄光のロイヤルスタイル";
inline constexpr Text kStage2Colour = "red";
inline constexpr Text kStage2Phrase = "模範生のレッドブレザー";
inline constexpr Text kStage3Colour = "tomato";
inline constexpr Text kStage3Phrase = "まぶしいネオンカラー";
inline constexpr Text kStage4Colour = "deeppink";
inline constexpr Text kStage4Phrase = "物語のヒロイン風";
inline constexpr Text kStage5Colour = "royalblue";
inline constexpr Text kStage5Phrase = "首席のプレッピー";
inline constexpr Text kStage6Colour = "green";
inline constexpr Text kStage6Phrase = "太陽のテニスルック";
inline constexpr Text kStage7Colour = "darkmagenta";
inline constexpr Text kStage7Phrase = "威厳あるクラシカル";
inline constexpr Text kStage8Colour = "deeppink";
inline constexpr Text kStage8Phrase = "魅惑のナイトドレス";
inline constexpr Text kStage9Colour = "red";
inline constexpr Text kStage9Phrase = "燃えるようなルージュ";
inline constexpr Text kStage10Colour = "royalblue";
inline constexpr Text kStage10Phrase = "澄みわたるサファイア";
inline constexpr Text kSp1Colour = "tomato";
inline constexpr Text kSp1Phrase = "近未来のメタリック";
inline constexpr Text kSp2Colour = "red";
inline constexpr Text kSp2Phrase = "大胆なレッドカーペット";
inline constexpr Text kSp3Colour = "darkmagenta";
inline constexpr Text kSp3Phrase = "夢見るミッドナイト";

// Theme lines, row by row (one-row lines as kStage<k>Theme).
inline constexpr Text kStage1ThemeRow1 = "ボクも本気を見せるよ。";
inline constexpr Text kStage1ThemeRow2 = join<tagged<kStage1Colour, kStage1Phrase>, "で勝負だ">();
inline constexpr Text kStage2ThemeRow1 = join<tagged<kStage2Colour, kStage2Phrase>, "で">();
inline constexpr Text kStage2ThemeRow2 = "あなたの力を見せなさい";
inline constexpr Text kStage3ThemeRow1 = "ふふん、相手してあげる。";
inline constexpr Text kStage3ThemeRow2 = join<tagged<kStage3Colour, kStage3Phrase>, "で勝負よ！">();
inline constexpr Text kStage4ThemeRow1 = join<tagged<kStage4Colour, kStage4Phrase>, "で">();
inline constexpr Text kStage4ThemeRow2 = "わたしと勝負しよ！";
inline constexpr Text kStage5Theme = join<tagged<kStage5Colour, kStage5Phrase>, "で勝負よ！">();
inline constexpr Text kStage6Theme = join<tagged<kStage6Colour, kStage6Phrase>, "で勝負よ！">();
inline constexpr Text kStage7ThemeRow1 = tagged<kStage7Colour, kStage7Phrase>;
inline constexpr Text kStage7ThemeRow2 = "その装いで、あなたを試しましょう";
inline constexpr Text kStage8ThemeRow1 = "ここを通りたければ、";
inline constexpr Text kStage8ThemeRow2 = join<tagged<kStage8Colour, kStage8Phrase>, "で勝負さ">();
inline constexpr Text kStage9ThemeRow1 = tagged<kStage9Colour, kStage9Phrase>;
inline constexpr Text kStage9ThemeRow2 = "その色に、すべてをかけて勝負よ";
inline constexpr Text kStage10ThemeRow1 = join<"いくよっ、", tagged<kStage10Colour, kStage10Phrase>>();
inline constexpr Text kStage10ThemeRow2 = "その輝きで、決着をつけよう！";
inline constexpr Text kSp1ThemeRow1 = join<tagged<kSp1Colour, kSp1Phrase>, "で">();
inline constexpr Text kSp1ThemeRow2 = "勝負よ！";
inline constexpr Text kSp2ThemeRow1 = tagged<kSp2Colour, kSp2Phrase>;
inline constexpr Text kSp2ThemeRow2 = "この布で勝負！赤に負けないでよ？";
inline constexpr Text kSp3Theme = join<tagged<kSp3Colour, kSp3Phrase>, "で勝負よ">();

}  // namespace coord::text::chapter5
