// Shared texts of chapter 4: its titles, the theme colours and phrases, the rivals'
// stage-only display names, and every theme line, since each stage's hint line is its
// theme line without the line break.
#pragma once

#include "script/text/tagged.h"
#include "script/text/text.h"
#include "script/text/worlds.h"

namespace coord::text::chapter4 {

// The main title of every chapter 4 scene: the world's name.
inline constexpr Text kTitle = worlds::kChapter4Name;
// The chapter map's title, which its stage records repeat.
inline constexpr Text kMapTitle = join<worlds::kChapter4Label, " ", worlds::kChapter4Name>();

// The battle of 4-1 shows the head of the academy by her office, not by the name her
// lines carry.
inline constexpr Text kStage1RivalName = "学園長";
// Display names that a cast member carries in one stage's look only.
inline constexpr Text kStage3RivalName = "真紅の仮面";  // character 1, variant 8
inline constexpr Text kStage4RivalName = "路地裏の王";  // character 4, variant 8
inline constexpr Text kStage8RivalName = "ミオリーナ";  // character 3, variant 4
inline constexpr Text kStage9RivalName = "浜辺のレナ";  // character 2, variant 7

// Stage titles: label, an ASCII space, stage name.
inline constexpr Text kStage1Title = "4-1 招待";
inline constexpr Text kStage2Title = "4-2 新しい風";
inline constexpr Text kStage3Title = "4-3 赤い仮面の影";
inline constexpr Text kStage4Title = "4-4 ストリートの掟";
inline constexpr Text kStage5Title = "4-5 元気の源";
inline constexpr Text kStage6Title = "4-6 森の声";
inline constexpr Text kStage7Title = "4-7 夜空の貴婦人";
inline constexpr Text kStage8Title = "4-8 ひみつの約束";
inline constexpr Text kStage9Title = "4-9 海辺の再会";
inline constexpr Text kStage10Title = "4-10 決意の夜";
inline constexpr Text kSp1Title = "4-SP1 新作の予感";
inline constexpr Text kSp2Title = "4-SP2 看板娘の意地";
inline constexpr Text kSp3Title = "4-SP3 ショップの主役";

// Theme colours and phrases.
inline constexpr Text kStage1Colour = "royalblue";
inline constexpr Text kStage1Phrase = "気高きロイヤルブルー";
inline constexpr Text kStage2Colour = "darkmagenta";
inline constexpr Text kStage2Phrase = "風をまとうパープル";
inline constexpr Text kStage3Colour = "red";
inline constexpr Text kStage3Phrase = "真紅のドレス";
inline constexpr Text kStage4Colour = "royalblue";
inline constexpr Text kStage4Phrase = "クールな青のストリート";
inline constexpr Text kStage5Colour = "tomato";
inline constexpr Text kStage5Phrase = "ビタミンカラーの元気コーデ";
inline constexpr Text kStage6Colour = "green";
inline constexpr Text kStage6Phrase = "森ガールのアースカラー";
inline constexpr Text kStage7Colour = "royalblue";
inline constexpr Text kStage7Phrase = "星待ちのエレガンス";
inline constexpr Text kStage8Colour = "deeppink";
inline constexpr Text kStage8Phrase = "夢見るフリルロリータ";
inline constexpr Text kStage9Colour = "green";
inline constexpr Text kStage9Phrase = "潮風のミントグリーン";
inline constexpr Text kStage10Colour = "deeppink";
inline constexpr Text kStage10Phrase = "ありのままのスイートピンク";
inline constexpr Text kSp1Colour = "darkmagenta";
inline constexpr Text kSp1Phrase = "大人のモードスタイル";
inline constexpr Text kSp2Colour = "green";
inline constexpr Text kSp2Phrase = "ショップ店員風カジュアル";
inline constexpr Text kSp3Colour = "deeppink";
inline constexpr Text kSp3Phrase = "甘めのガーリーミックス";

// Theme lines, row by row (one-row lines as kStage<k>Theme).
inline constexpr Text kStage1ThemeRow1 = join<"ならば", tagged<kStage1Colour, kStage1Phrase>>();
inline constexpr Text kStage1ThemeRow2 = "その青で、あなたの決意を見せなさい";
inline constexpr Text kStage2ThemeRow1 = tagged<kStage2Colour, kStage2Phrase>;
inline constexpr Text kStage2ThemeRow2 = "その紫で、わたしと勝負だ";
inline constexpr Text kStage3ThemeRow1 = join<"見せてあげる、", tagged<kStage3Colour, kStage3Phrase>>();
inline constexpr Text kStage3ThemeRow2 = "赤い薔薇の誇りで勝負よ！";
inline constexpr Text kStage4ThemeRow1 = tagged<kStage4Colour, kStage4Phrase>;
inline constexpr Text kStage4ThemeRow2 = "この路地で勝負しよう！";
inline constexpr Text kStage5Theme = join<tagged<kStage5Colour, kStage5Phrase>, "で勝負！">();
inline constexpr Text kStage6ThemeRow1 = join<"それなら", tagged<kStage6Colour, kStage6Phrase>>();
inline constexpr Text kStage6ThemeRow2 = "その土と葉の色で勝負しましょう";
inline constexpr Text kStage7ThemeRow1 = "いいでしょう、受けて立つわ。";
inline constexpr Text kStage7ThemeRow2 = join<tagged<kStage7Colour, kStage7Phrase>, "で勝負よ">();
inline constexpr Text kStage8ThemeRow1 = join<"じゃあ", tagged<kStage8Colour, kStage8Phrase>>();
inline constexpr Text kStage8ThemeRow2 = "その甘さで勝負してね！";
inline constexpr Text kStage9ThemeRow1 = "わかった。それなら";
inline constexpr Text kStage9ThemeRow2 = join<tagged<kStage9Colour, kStage9Phrase>, "で勝負しよっ！">();
inline constexpr Text kStage10ThemeRow1 = join<"最後は", tagged<kStage10Colour, kStage10Phrase>>();
inline constexpr Text kStage10ThemeRow2 = "その色で勝負だよ。いくよ！";
inline constexpr Text kSp1ThemeRow1 = tagged<kSp1Colour, kSp1Phrase>;
inline constexpr Text kSp1ThemeRow2 = "この新作で勝負よ！";
inline constexpr Text kSp2ThemeRow1 = join<tagged<kSp2Colour, kSp2Phrase>, "で">();
inline constexpr Text kSp2ThemeRow2 = "勝負しよっ！負けないからね！";
inline constexpr Text kSp3Theme = join<tagged<kSp3Colour, kSp3Phrase>, "で勝負しよ！">();

}  // namespace coord::text::chapter4
