// Shared texts of the event maps: the stage titles, theme colours and phrases, the
// display names that the cast carries in one event only, and the stage records' titles.
// Only event 30006 has scenes; they show these same titles, names and phrases.
#pragma once

#include "script/text/tagged.h"
#include "script/text/text.h"
#include "script/text/worlds.h"

namespace coord::text::events {

// The stage records of 30005 carry the end of the event's name.
inline constexpr Text kEvent30005ShortTitle = "春フォト撮影会";

// Looks of one event: the spring garden party (30001).
inline constexpr Text kE4Name1 = "花姫";    // character 1
inline constexpr Text kE4Name3 = "藤の君";  // character 3
inline constexpr Text kE4Name2 = "百合姫";  // character 2
// The summer festival (30002): character 8 behind a black mask.
inline constexpr Text kE5Name8 = "黒仮面";
// Halloween (30003): character 11 as a little devil.
inline constexpr Text kE6Name11 = "小悪魔ルカ";
// The New Year photo session (30005): kimono roles.
inline constexpr Text kE8Name3 = "舞姫";
inline constexpr Text kE8Name2 = "歌姫";
inline constexpr Text kE8Name4 = "若様";
inline constexpr Text kE8Name1 = "晴れ姫";
// The June bride (30006): people who speak in its scenes without standing on the stage.
inline constexpr Text kE9_2AuntName = "水瀬サエ";    // Mio's aunt, who keeps a bridal shop
inline constexpr Text kE9_3BrideName = "月島ユリ";   // Rena's elder sister, the bride
inline constexpr Text kE9_3GroomName = "カイト";     // her groom
inline constexpr Text kE9_4MotherName = "お母さん";  // the avatar's mother, from the next room

// Stage titles: label, an ASCII space, stage name.
inline constexpr Text kE4_1Title = "E4-1 花の庭";
inline constexpr Text kE4_2Title = "E4-2 藤棚の下で";
inline constexpr Text kE4_3Title = "E4-3 薔薇園の主人";
inline constexpr Text kE4_4Title = "E4-4 白百合の誘い";
inline constexpr Text kE4_5Title = "E4-5 春風の庭で";
inline constexpr Text kE5_1Title = "E5-1 夜店の灯りの下";
inline constexpr Text kE5_2Title = "E5-2 屋台めぐりは勝負のはじまり";
inline constexpr Text kE5_3Title = "E5-3 花火の夜に誓う";
inline constexpr Text kE5_4Title = "E5-4 仮面の訪問者";
inline constexpr Text kE5_5Title = "E5-5 輝くパレードへ";
inline constexpr Text kE6_1Title = "E6-1 仮装会";
inline constexpr Text kE6_2Title = "E6-2 小悪魔の森";
inline constexpr Text kE6_3Title = "E6-3 かぼちゃ畑";
inline constexpr Text kE6_4Title = "E6-4 吸血鬼";
inline constexpr Text kE6_5Title = "E6-5 カーニバルの夜";
inline constexpr Text kE7_1Title = "E7-1 雪の降る街で";
inline constexpr Text kE7_2Title = "E7-2 星降る聖夜";
inline constexpr Text kE7_3Title = "E7-3 雪の女王";
inline constexpr Text kE7_4Title = "E7-4 サンタの夜";
inline constexpr Text kE7_5Title = "E7-5 聖夜祭";
inline constexpr Text kE8_1Title = "E8-1 初撮影のスタジオ";
inline constexpr Text kE8_2Title = "E8-2 福笑い";
inline constexpr Text kE8_3Title = "E8-3 凧あげの空";
inline constexpr Text kE8_4Title = "E8-4 福を呼ぶ一枚";
inline constexpr Text kE9_1Title = "E9-1 青い約束の指輪";
inline constexpr Text kE9_2Title = "E9-2 ブーケトス";
inline constexpr Text kE9_3Title = "E9-3 森の小さな式";
inline constexpr Text kE9_4Title = "E9-4 花嫁の夢";

// Event 30006's theme colours and phrases. The theme lines of E9-1, E9-2 and E9-4 are
// their hint lines word for word; E9-3's opens with the tagged phrase as its own row.
inline constexpr Text kE9_1Colour = "royalblue";
inline constexpr Text kE9_1Phrase = "サムシングブルー";
inline constexpr Text kE9_1Theme = join<"お題は、", tagged<kE9_1Colour, kE9_1Phrase>>();
inline constexpr Text kE9_2Colour = "tomato";
inline constexpr Text kE9_2Phrase = "笑顔のブーケトス";
inline constexpr Text kE9_2Theme = join<tagged<kE9_2Colour, kE9_2Phrase>, "で勝負しよ！">();
inline constexpr Text kE9_3Colour = "green";
inline constexpr Text kE9_3Phrase = "森のウェディング";
inline constexpr Text kE9_3ThemeRow1 = tagged<kE9_3Colour, kE9_3Phrase>;
inline constexpr Text kE9_4Colour = "deeppink";
inline constexpr Text kE9_4Phrase = "ときめく花嫁衣装";
inline constexpr Text kE9_4Theme = tagged<kE9_4Colour, kE9_4Phrase>;

}  // namespace coord::text::events
