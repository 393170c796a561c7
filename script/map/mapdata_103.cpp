// Chapter 3's map: the trials of the academy. The special route leaves the main path
// at stage 6.
#include "script/map/map_values.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord;
using namespace coord::map::values;
using namespace coord::text;
using namespace coord::text::chapter3;

// This is chapter 2's offset plus its thirteen stages, 2017 + 13 = 2030. The value itself is
// chapter 2's last id, not one of this chapter's: counting from stage 1, the ids here run from
// 2031 to 2043, right up to chapter 4's offset.
constexpr int E_OFFSET_N = 2030;
// Ten above chapter 2's 2079, so the main stages take 2090 to 2099. Counting stages 11 to 13 on
// from here would give 2100 to 2102, which are the first ids of chapter 4's block.
constexpr int H_OFFSET_N = 2089;

// Stage numbers are not the order of play past the fork. Paths 1 to 10 form one chain, while stage
// 11 hangs from stage 6, as branch says, so the stage after 10 is not 11. From stage 6 at (152,
// 575) one path goes on to stage 7 by way of (174, 607), and the other reaches stage 11 at (252,
// 560) through (194, 569) and (220, 566).
const ChapterShape kShape{
    .chapterID = 3,
    .file = "mapBG_chap003.png",
    .title = kMapTitle,
    .bgm = "bgm_ch_3",
    .eOffset = E_OFFSET_N,
    .hOffset = H_OFFSET_N,
    .branch = 6,
    .pos = {makePoint(210, 64), makePoint(420, 142), makePoint(557, 300), makePoint(453, 394), makePoint(274, 450),
            makePoint(152, 575), makePoint(252, 668), makePoint(351, 729), makePoint(286, 821), makePoint(170, 847),
            makePoint(252, 560), makePoint(377, 500), makePoint(465, 562)},
    .paths = {PathSpec{1, 2, 4, makePoint(262, 74), makePoint(379, 118)},
              PathSpec{2, 3, 4, makePoint(461, 164), makePoint(545, 272)},
              PathSpec{3, 4, 3, makePoint(541, 326), makePoint(487, 372)},
              PathSpec{4, 5, 3, makePoint(407, 420), makePoint(323, 441)},
              PathSpec{5, 6, 3, makePoint(234, 488), makePoint(174, 542)},
              PathSpec{6, 7, 3, makePoint(174, 607), makePoint(226, 639)},
              PathSpec{7, 8, 3, makePoint(284, 675), makePoint(339, 703)},
              PathSpec{8, 9, 3, makePoint(331, 757), makePoint(302, 793)},
              PathSpec{9, 10, 2, makePoint(252, 837), makePoint(220, 837)},
              PathSpec{6, 11, 2, makePoint(194, 569), makePoint(220, 566)},
              PathSpec{11, 12, 3, makePoint(294, 532), makePoint(343, 508)},
              PathSpec{12, 13, 3, makePoint(403, 518), makePoint(443, 544)}},
};

// clang-format off
const StageSpec kStages[] = {
    {1, kStage1Title, "3章 1話", "3_1", "3_1b", 2, 5, kStage1RivalName, kStage1Theme, "黒で品よくまとめたクラシカル"},
    {2, kStage2Title, "3章 2話", "3_2", "3_2b", 4, 6, kStage2RivalName, cat<kStage2ThemeRow1, kStage2ThemeRow2>, "騎士のように凛とした青"},
    {3, kStage3Title, "3章 3話", "3_3", "3_3b", 21, 1, kStage3RivalName, hint<kStage3Colour, kStage3Phrase, "で行進するのだ！">, "パレードの主役になれる服"},
    {4, kStage4Title, "3章 4話", "3_4", "3_4b", 1, 6, kStage4RivalName, hint<kStage4Colour, kStage4Phrase, "で試させてもらうわ">, "飾らない緑のコーデ"},
    {5, kStage5Title, "3章 5話", "3_5", "3_5b", 22, 1, kStage5RivalName, hint<kStage5Colour, kStage5Phrase, "で幕を開けよう">, "舞台映えする凛々しい男装"},
    {6, kStage6Title, "3章 6話", "3_6", "3_6b", 25, 1, kStage6RivalName, hint<kStage6Colour, kStage6Phrase, "でうつし合いましょう">, "おとぎ話から抜け出した服"},
    {7, kStage7Title, "3章 7話", "3_7", "3_7b", 26, 1, kStage7RivalName, hint<kStage7Colour, kStage7Phrase, "で運命を占うわ">, "ミステリアスな夜の装い"},
    {8, kStage8Title, "3章 8話", "3_8", "3_8b", 27, 1, kStage8RivalName, hint<kStage8Colour, kStage8Phrase, "で撮らせてもらうわ！">, "カメラに映える甘い服"},
    {9, kStage9Title, "3章 9話", "3_9", "3_9b", 28, 1, kStage9RivalName, hint<kStage9Colour, kStage9Phrase, "で勝負しましょう">, "学園の顔にふさわしい制服"},
    {10, kStage10Title, "3章 10話", "3_10", "3_10b", 3, 3, kName3, hint<kStage10Colour, kStage10Phrase, "で勝負しよう！">, "晴れの日のよそゆき"},
    {11, kSp1Title, {}, "3_1sp", "3_1bsp", 4, 7, kName4, hint<kSp1Colour, kSp1Phrase, "で勝負だ！">, {}},
    {12, kSp2Title, {}, "3_2sp", "3_2bsp", 1, 7, kName1, hint<kSp2Colour, kSp2Phrase, "で勝負よ！">, {}},
    {13, kSp3Title, {}, "3_3sp", "3_3bsp", 2, 6, kName2, hint<kSp3Colour, kSp3Phrase, "で勝負だよ、主任！">, {}},
};
// clang-format on

}  // namespace

// Special stages start their keys again from 1 although their numbers run on: row 11 has "3_1sp"
// and "3_1bsp", with the b before the sp and not at the end. Their chapter label and last column
// are empty, so whatever reads the rows has to accept empty text there. In the other rows the
// label, the keys and the stage number repeat the same value and must be edited together.
COORD_MAP_MODULE(mapdata_103) { return chapterModule(kShape, "battleBG_chap003.png", kStages); }
