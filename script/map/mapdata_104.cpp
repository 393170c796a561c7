// Chapter 4's map: the avatar's resolve. The special route leaves the main path at
// stage 8.
#include "script/map/map_values.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord;
using namespace coord::map::values;
using namespace coord::text;
using namespace coord::text::chapter4;

// Chapter 3's offset plus thirteen. Stage 1 gets 2044 and special stage 13 gets 2056, which is
// also the offset chapter 5 starts from. Moving this value alone would open a gap on one side and
// an overlap on the other.
constexpr int E_OFFSET_N = 2043;
// Main stages 1 to 10 take 2100 to 2109 in this block. It lies apart from the block above, so one
// stage has two unrelated ids: stage 3 is 2046 there and 2102 here.
constexpr int H_OFFSET_N = 2099;

// The points inside each PathSpec are map coordinates of their own, not distances from the stages,
// so moving a stage leaves its paths behind. Stage 8 at (228, 700) is the costly one to move,
// since three paths touch it: 7 to 8, 8 to 9 and the fork 8 to 11. The other stages touch two at
// most.
const ChapterShape kShape{
    .chapterID = 4,
    .file = "mapBG_chap004.png",
    .title = kMapTitle,
    .bgm = "bgm_ch_4",
    .eOffset = E_OFFSET_N,
    .hOffset = H_OFFSET_N,
    .branch = 8,
    .pos = {makePoint(290, 60), makePoint(353, 174), makePoint(280, 292), makePoint(355, 406), makePoint(513, 458),
            makePoint(475, 575), makePoint(314, 593), makePoint(228, 700), makePoint(218, 818), makePoint(363, 857),
            makePoint(335, 743), makePoint(407, 677), makePoint(540, 649)},
    .paths = {PathSpec{1, 2, 3, makePoint(312, 94), makePoint(343, 144)},
              PathSpec{2, 3, 3, makePoint(319, 204), makePoint(280, 260)},
              PathSpec{3, 4, 3, makePoint(294, 330), makePoint(331, 382)},
              PathSpec{4, 5, 3, makePoint(401, 412), makePoint(483, 434)},
              PathSpec{5, 6, 3, makePoint(509, 498), makePoint(493, 548)},
              PathSpec{6, 7, 3, makePoint(439, 583), makePoint(355, 591)},
              PathSpec{7, 8, 3, makePoint(272, 619), makePoint(232, 675)},
              PathSpec{8, 9, 3, makePoint(218, 745), makePoint(220, 789)},
              PathSpec{9, 10, 3, makePoint(262, 825), makePoint(331, 841)},
              PathSpec{8, 11, 2, makePoint(272, 717), makePoint(298, 729)},
              PathSpec{11, 12, 3, makePoint(337, 715), makePoint(369, 683)},
              PathSpec{12, 13, 3, makePoint(443, 661), makePoint(500, 649)}},
};

// Every hint line is its stage's theme line without the break.
// clang-format off
const StageSpec kStages[] = {
    {1, kStage1Title, "4章 1話", "4_1", "4_1b", 7, 2, kStage1RivalName, cat<kStage1ThemeRow1, kStage1ThemeRow2>, "格式あるフォーマルスタイル"},
    {2, kStage2Title, "4章 2話", "4_2", "4_2b", 29, 1, kName29, cat<kStage2ThemeRow1, kStage2ThemeRow2>, {}},
    {3, kStage3Title, "4章 3話", "4_3", "4_3b", 1, 8, kStage3RivalName, cat<kStage3ThemeRow1, kStage3ThemeRow2>, "目を引く赤のドレスアップ"},
    {4, kStage4Title, "4章 4話", "4_4", "4_4b", 4, 8, kStage4RivalName, cat<kStage4ThemeRow1, kStage4ThemeRow2>, "街角で目立つ青のカジュアル"},
    {5, kStage5Title, "4章 5話", "4_5", "4_5b", 30, 1, kName30, kStage5Theme, "見るだけで元気になる服"},
    {6, kStage6Title, "4章 6話", "4_6", "4_6b", 31, 1, kName31, cat<kStage6ThemeRow1, kStage6ThemeRow2>, "草木になじむやさしい装い"},
    {7, kStage7Title, "4章 7話", "4_7", "4_7b", 32, 1, kName32, cat<kStage7ThemeRow1, kStage7ThemeRow2>, "星空の下の大人っぽいドレス"},
    {8, kStage8Title, "4章 8話", "4_8", "4_8b", 3, 4, kStage8RivalName, cat<kStage8ThemeRow1, kStage8ThemeRow2>, "フリルたっぷりの甘い服"},
    {9, kStage9Title, "4章 9話", "4_9", "4_9b", 2, 7, kStage9RivalName, cat<kStage9ThemeRow1, kStage9ThemeRow2>, "潮風に似合う涼しげな緑"},
    {10, kStage10Title, "4章 10話", "4_10", "4_10b", 4, 9, kName4, cat<kStage10ThemeRow1, kStage10ThemeRow2>, "思いきりかわいい一着"},
    {11, kSp1Title, {}, "4_1sp", "4_1bsp", 1, 9, kName1, cat<kSp1ThemeRow1, kSp1ThemeRow2>, {}},
    {12, kSp2Title, {}, "4_2sp", "4_2bsp", 2, 8, kName2, cat<kSp2ThemeRow1, kSp2ThemeRow2>, {}},
    {13, kSp3Title, {}, "4_3sp", "4_3bsp", 3, 5, kName3, kSp3Theme, {}},
};
// clang-format on

}  // namespace

// The themes in these rows are mostly cat of two constants. The pieces are template arguments, so
// they must be known at compile time, and text built at run time cannot be put there. Stages 5 and
// 13 have a theme in one piece and pass it directly. No count goes along with kStages, so there is
// none to update when a row is added.
COORD_MAP_MODULE(mapdata_104) { return chapterModule(kShape, "battleBG_chap004.png", kStages); }
