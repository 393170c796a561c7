// Chapter 5's map: the road to glory. The special route leaves the main path at
// stage 8.
#include "script/map/map_values.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord;
using namespace coord::map::values;
using namespace coord::text;
using namespace coord::text::chapter5;

// The last of four offsets that climb by thirteen from chapter 2's 2017: 2017, 2030, 2043, 2056.
// The stages take 2057 to 2069, which ends below chapter 2's second block at 2080, so the two
// series do not meet.
constexpr int E_OFFSET_N = 2056;
// Main stages take 2110 to 2119 here. Chapter 6 does not carry on from this value: its offsets are
// 2164 and 2177, because the events hold ids from 2135 up to 2164. The step of ten cannot be used
// to work out the next chapter.
constexpr int H_OFFSET_N = 2109;

// The points in pos follow stage numbers, not neighbours on the map. The eleventh, (355, 601),
// comes after stage 10 at (393, 873) in the list but is joined to stage 8 at (190, 661). Thirteen
// stages need twelve paths: nine along the main route, one at the fork and two between the special
// stages. Designated initializers must keep the order in which ChapterShape declares its fields.
const ChapterShape kShape{
    .chapterID = 5,
    .file = "mapBG_chap005.png",
    .title = kMapTitle,
    .bgm = "bgm_ch_5",
    .eOffset = E_OFFSET_N,
    .hOffset = H_OFFSET_N,
    .branch = 8,
    .pos = {makePoint(471, 72), makePoint(493, 186), makePoint(414, 252), makePoint(308, 306), makePoint(216, 416),
            makePoint(148, 516), makePoint(90, 591), makePoint(190, 661), makePoint(329, 781), makePoint(393, 873),
            makePoint(355, 601), makePoint(455, 560), makePoint(521, 619)},
    .paths = {PathSpec{1, 2, 3, makePoint(473, 111), makePoint(488, 157)},
              PathSpec{2, 3, 2, makePoint(467, 214), makePoint(441, 230)},
              PathSpec{3, 4, 3, makePoint(383, 268), makePoint(331, 286)},
              PathSpec{4, 5, 3, makePoint(274, 340), makePoint(234, 392)},
              PathSpec{5, 6, 3, makePoint(196, 442), makePoint(164, 488)},
              PathSpec{6, 7, 3, makePoint(126, 536), makePoint(94, 566)},
              PathSpec{7, 8, 3, makePoint(116, 619), makePoint(158, 647)},
              PathSpec{8, 9, 3, makePoint(226, 667), makePoint(319, 743)},
              PathSpec{9, 10, 3, makePoint(343, 811), makePoint(375, 847)},
              PathSpec{8, 11, 2, makePoint(214, 637), makePoint(314, 609)},
              PathSpec{11, 12, 3, makePoint(381, 585), makePoint(429, 575)},
              PathSpec{12, 13, 3, makePoint(489, 568), makePoint(517, 597)}},
};

// Every hint line is its stage's theme line without the break.
// clang-format off
const StageSpec kStages[] = {
    {1, kStage1Title, "5章 1話", "5_1", "5_1b", 4, 10, kName4, cat<kStage1ThemeRow1, kStage1ThemeRow2>, {}},
    {2, kStage2Title, "5章 2話", "5_2", "5_2b", 33, 1, kName33, cat<kStage2ThemeRow1, kStage2ThemeRow2>, "赤が映えるきちんとスタイル"},
    {3, kStage3Title, "5章 3話", "5_3", "5_3b", 2, 9, kStage3RivalName, cat<kStage3ThemeRow1, kStage3ThemeRow2>, "夏を先取りする明るい色"},
    {4, kStage4Title, "5章 4話", "5_4", "5_4b", 3, 6, kStage4RivalName, cat<kStage4ThemeRow1, kStage4ThemeRow2>, "花びらのように軽やかな服"},
    {5, kStage5Title, "5章 5話", "5_5", "5_5b", 34, 1, kName34, kStage5Theme, "成績優秀に見える制服アレンジ"},
    {6, kStage6Title, "5章 6話", "5_6", "5_6b", 1, 10, kStage6RivalName, kStage6Theme, "コートで輝くスポーツウェア"},
    {7, kStage7Title, "5章 7話", "5_7", "5_7b", 36, 1, kName36, cat<kStage7ThemeRow1, kStage7ThemeRow2>, "重厚で気品ある正装"},
    {8, kStage8Title, "5章 8話", "5_8", "5_8b", 8, 2, kStage8RivalName, cat<kStage8ThemeRow1, kStage8ThemeRow2>, "夜会で目を奪うドレス"},
    {9, kStage9Title, "5章 9話", "5_9", "5_9b", 37, 999, kName37, cat<kStage9ThemeRow1, kStage9ThemeRow2>, "燃えるような赤の勝負服"},
    {10, kStage10Title, "5章 10話", "5_10", "5_10b", 2, 10, kName2, cat<kStage10ThemeRow1, kStage10ThemeRow2>, "宝石のように澄んだ青"},
    {11, kSp1Title, {}, "5_1sp", "5_1bsp", 1, 11, kName1, cat<kSp1ThemeRow1, kSp1ThemeRow2>, {}},
    {12, kSp2Title, {}, "5_2sp", "5_2bsp", 2, 11, kName2, cat<kSp2ThemeRow1, kSp2ThemeRow2>, {}},
    {13, kSp3Title, {}, "5_3sp", "5_3bsp", 1, 11, kName1, kSp3Theme, {}},
};
// clang-format on

}  // namespace

// The character and variant in a row do not identify a stage: rows 11 and 13 both hold character 1
// in variant 11. Look stages up by number or key instead. Row 9 pairs character 37 with 999,
// outside the low variant numbers of the other rows, and chapter 6 uses the same pair for that
// character, so it should not be renumbered to fit the rest.
COORD_MAP_MODULE(mapdata_105) { return chapterModule(kShape, "battleBG_chap005.png", kStages); }
