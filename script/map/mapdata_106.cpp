// Chapter 6's map: the avatar spreads her wings. Its ids lie between those of events
// 30003 and 30004, and the special route's ids also name its voice clips.
#include "script/map/map_values.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord;
using namespace coord::map::values;
using namespace coord::text;
using namespace coord::text::chapter6;

constexpr int E_OFFSET_N = 2164;
constexpr int H_OFFSET_N = 2177;

const ChapterShape kShape{
    .chapterID = 6,
    .file = "mapBG_chap006.png",
    .title = kMapTitle,
    .bgm = "bgm_ch_6",
    .eOffset = E_OFFSET_N,
    .hOffset = H_OFFSET_N,
    .branch = 8,
    .pos = {makePoint(495, 68), makePoint(483, 196), makePoint(314, 208), makePoint(385, 316), makePoint(274, 382),
            makePoint(264, 508), makePoint(158, 595), makePoint(286, 621), makePoint(369, 673), makePoint(304, 757),
            makePoint(435, 599), makePoint(511, 659), makePoint(535, 761)},
    .paths = {PathSpec{1, 2, 3, makePoint(511, 104), makePoint(503, 168)},
              PathSpec{2, 3, 3, makePoint(435, 198), makePoint(367, 206)},
              PathSpec{3, 4, 3, makePoint(341, 234), makePoint(377, 278)},
              PathSpec{4, 5, 3, makePoint(355, 332), makePoint(308, 358)},
              PathSpec{5, 6, 3, makePoint(288, 418), makePoint(276, 484)},
              PathSpec{6, 7, 3, makePoint(244, 538), makePoint(190, 577)},
              PathSpec{7, 8, 3, makePoint(186, 613), makePoint(246, 625)},
              PathSpec{8, 9, 3, makePoint(331, 625), makePoint(371, 651)},
              PathSpec{9, 10, 3, makePoint(357, 709), makePoint(327, 739)},
              PathSpec{8, 11, 3, makePoint(321, 607), makePoint(391, 595)},
              PathSpec{11, 12, 3, makePoint(475, 597), makePoint(517, 631)},
              PathSpec{12, 13, 3, makePoint(505, 689), makePoint(519, 729)}},
};

// 6-3's rival has not given its name when the battle starts, so the battle shows it
// as the theme line does. 6-9's theme line is spoken by character 43, which has no
// character module; the battle names character 37, the same name and look.
// clang-format off
const StageSpec kStages[] = {
    {1, kStage1Title, "6章 1話", "6_1", "6_1b", 2, 20, kName2, cat<tagged<kStage1Colour, kStage1Phrase>, kStage1ThemeRow2>, "新生活の爽やかスタイル"},
    {2, kStage2Title, "6章 2話", "6_2", "6_2b", 3, 15, kStage2RivalName, cat<kStage2ThemeRow1, kStage2ThemeRow2>, kStage2Phrase},
    {3, kStage3Title, "6章 3話", "6_3", "6_3b", 8, 4, kUnknownName, hint<kStage3Colour, kStage3Phrase, "へようこそ。">, "仮面が似合う夜会の装い"},
    {4, kStage4Title, "6章 4話", "6_4", "6_4b", 44, 1, kName44, hint<kStage4Colour, kStage4Phrase, "で勝負です！">, "休日のお出かけコーデ"},
    {5, kStage5Title, "6章 5話", "6_5", "6_5b", 4, 18, kStage5RivalName, hint<kStage5Colour, kStage5Phrase, "で勝負だ。">, "旅先で映える青い服"},
    {6, kStage6Title, "6章 6話", "6_6", "6_6b", 2, 21, kStage6RivalName, hint<kStage6Colour, kStage6Phrase, "で歌いましょう。">, "黒で決める歌姫の衣装"},
    {7, kStage7Title, "6章 7話", "6_7", "6_7b", 1, 20, kStage7RivalName, hint<kStage7Colour, kStage7Phrase, "で勝負なさい！">, "元気が出る明るい色"},
    {8, kStage8Title, "6章 8話", "6_8", "6_8b", 42, 1, kName42, hint<kStage8Colour, kStage8Phrase, "で参ります。">, "月明かりに映える上品な服"},
    {9, kStage9Title, "6章 9話", "6_9", "6_9b", 37, 999, kName37, hint<kStage9Colour, kStage9Phrase, "で惑わせてあげる。">, "夢の森に迷いこんだような服"},
    {10, kStage10Title, "6章 10話", "6_10", "6_10b", 6, 3, kName6, hint<kStage10Colour, kStage10Phrase, "で勝負よ。">, "未来へ羽ばたく明るい一着"},
    {11, kSp1Title, {}, "6_1sp", "6_1bsp", 4, 19, kName4, hint<kSp1Colour, kSp1Phrase, "で勝負だ！">, {}},
    {12, kSp2Title, {}, "6_2sp", "6_2bsp", 1, 21, kName1, hint<kSp2Colour, kSp2Phrase, "で勝負なさい！">, {}},
    {13, kSp3Title, {}, "6_3sp", "6_3bsp", 2, 22, kName2, hint<kSp3Colour, kSp3Phrase, "で勝負よ。">, {}},
};
// clang-format on

}  // namespace

COORD_MAP_MODULE(mapdata_106) { return chapterModule(kShape, "battleBG_chap006.png", kStages); }
