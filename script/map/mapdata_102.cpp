// Chapter 2's map: the secret behind the academy's doors. The special route leaves the
// main path at stage 8.
#include "script/map/map_values.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord;
using namespace coord::map::values;
using namespace coord::text;
using namespace coord::text::chapter2;

// Read as offset plus stage number, with stages counted from 1, the thirteen rows below take ids
// 2018 to 2030. Chapter 3's offset is 2030, so its first id is 2031 and the two blocks touch. A
// fourteenth stage here would land on an id that chapter 3 already uses.
constexpr int E_OFFSET_N = 2017;
// This second block is spaced by ten, not thirteen. Chapter 3's value is 2089, which leaves 2080
// to 2089 for this chapter: enough for main stages 1 to 10 and nothing for special stages 11 to
// 13.
constexpr int H_OFFSET_N = 2079;

// Stage n stands at entry n - 1 of pos, and the first two numbers of a PathSpec are stage numbers,
// not indexes. PathSpec{8, 11, ...} therefore leaves the eighth point (303, 715) for the eleventh
// (244, 663), and its own points (292, 691) and (270, 683) lie between them. The value of branch
// repeats where that path starts, so the two have to change together.
const ChapterShape kShape{
    .chapterID = 2,
    .file = "mapBG_chap002.png",
    .title = kMapTitle,
    .bgm = "bgm_ch_2",
    .eOffset = E_OFFSET_N,
    .hOffset = H_OFFSET_N,
    .branch = 8,
    .pos = {makePoint(198, 94), makePoint(256, 222), makePoint(192, 352), makePoint(294, 458), makePoint(443, 528),
            makePoint(504, 655), makePoint(439, 745), makePoint(303, 715), makePoint(365, 803), makePoint(232, 837),
            makePoint(244, 663), makePoint(110, 577), makePoint(164, 482)},
    .paths = {PathSpec{1, 2, 3, makePoint(198, 144), makePoint(228, 192)},
              PathSpec{2, 3, 3, makePoint(238, 266), makePoint(198, 320)},
              PathSpec{3, 4, 3, makePoint(212, 394), makePoint(270, 430)},
              PathSpec{4, 5, 3, makePoint(333, 480), makePoint(405, 518)},
              PathSpec{5, 6, 3, makePoint(471, 564), makePoint(495, 623)},
              PathSpec{6, 7, 3, makePoint(485, 683), makePoint(447, 719)},
              PathSpec{7, 8, 3, makePoint(405, 739), makePoint(345, 731)},
              PathSpec{8, 9, 3, makePoint(302, 745), makePoint(329, 788)},
              PathSpec{9, 10, 3, makePoint(314, 815), makePoint(264, 827)},
              PathSpec{8, 11, 2, makePoint(292, 691), makePoint(270, 683)},
              PathSpec{11, 12, 3, makePoint(216, 641), makePoint(170, 605)},
              PathSpec{12, 13, 3, makePoint(100, 544), makePoint(128, 502)}},
};

// clang-format off
const StageSpec kStages[] = {
    {1, kStage1Title, "2章 1話", "2_1", "2_1b", 3, 2, kStage1RivalName, cat<kStage1ThemeRow1, kStage1ThemeRow2>, {}},
    {2, kStage2Title, "2章 2話", "2_2", "2_2b", 15, 1, kName15, kStage2ThemeRow2, {}},
    {3, kStage3Title, "2章 3話", "2_3", "2_3b", 16, 1, kName16, hint<kStage3Colour, kStage3Phrase, "で静かに勝負よ">, "森の中にいるようなやさしい装い"},
    {4, kStage4Title, "2章 4話", "2_4", "2_4b", 17, 1, kName17, hint<kStage4Colour, kStage4Phrase, "で勝負！">, "舞台に映える華やかな衣装"},
    {5, kStage5Title, "2章 5話", "2_5", "2_5b", 2, 3, kStage5RoleName, hint<kStage5Colour, kStage5Phrase, "で来なさい">, "大人っぽくクールにきめる"},
    {6, kStage6Title, "2章 6話", "2_6", "2_6b", 1, 3, kStage6RoleName, hint<kStage6Colour, kStage6Phrase, "で踊りましょう">, "正体を隠す華やかなドレス"},
    {7, kStage7Title, "2章 7話", "2_7", "2_7b", 18, 1, kName18, hint<kStage7Colour, kStage7Phrase, "をいっしょに奏でましょう">, "夜の音楽会に似合う装い"},
    {8, kStage8Title, "2章 8話", "2_8", "2_8b", 19, 1, kName19, hint<kStage8Colour, kStage8Phrase, "で勝負しましょ！">, "お弁当を持って出かけたくなる服"},
    {9, kStage9Title, "2章 9話", "2_9", "2_9b", 20, 1, kName20, hint<kStage9Colour, kStage9Phrase, "で熱くいこうぜ！">, "ライブハウスが似合う服"},
    {10, kStage10Title, "2章 10話", "2_10", "2_10b", 1, 1, kName1, hint<kStage10Colour, kStage10Phrase, "で勝負よ！">, "とっておきのかわいい服"},
    {11, kSp1Title, {}, "2_1sp", "2_1bsp", 4, 5, kName4, hint<kSp1Colour, kSp1Phrase, "で勝負だ！">, {}},
    {12, kSp2Title, {}, "2_2sp", "2_2bsp", 2, 4, kName2, hint<kSp2Colour, kSp2Phrase, "で勝負だよ！">, {}},
    {13, kSp3Title, {}, "2_3sp", "2_3bsp", 1, 5, kName1, hint<kSp3Colour, kSp3Phrase, "で勝負よ。わたしの覚悟、見せるわ">, {}},
};
// clang-format on

}  // namespace

// The module goes by world number, 102, while the shape's chapterID is 2.
// moduleName(ModuleKind::Map, 102) builds "map.mapdata_102", so the token here has to keep the 102
// or that lookup no longer matches. The rows of kStages pair with kShape by stage number: a new
// row also needs a point in pos and a path that reaches it.
COORD_MAP_MODULE(mapdata_102) { return chapterModule(kShape, "battleBG_chap002.png", kStages); }
