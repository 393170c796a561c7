// Event 30004: the snowy holy-night party. Its map draws no paths.
#include "script/map/map_values.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "script/text/worlds.h"

namespace {
using namespace coord;
using namespace coord::map::values;
using namespace coord::text;
using namespace coord::text::events;

// The stages stand on a straight line, each 20 less in x and 96 less in y than the one before:
// (460, 882), (440, 786) and so on to (380, 498). With no paths, a stage can be moved without
// touching anything else. The topNpc entries match pairs in the rows: "2_13" is stage 3's
// character 2 in variant 13, and "1_14" is stage 2's character 1 in variant 14.
const EventShape kShape{
    .chapterID = 30004,
    .file = "mapBG_event30004.png",
    .title = worlds::kEvent30004Name,
    .bgmEasy = "bgm_e7_top",
    .bgmHard = "bgm_e7_top",
    .openSerifs = std::vector<std::string_view>{},
    .topNpcEasy = std::vector<std::string_view>{"2_13"},
    .topNpcHard = std::vector<std::string_view>{"1_14"},
    .eventfirst = true,
    .firstId = 2188,
    .posEasy = {makePoint(460, 882), makePoint(440, 786), makePoint(420, 690), makePoint(400, 594),
                makePoint(380, 498)},
    .posHard = {makePoint(460, 882), makePoint(440, 786), makePoint(420, 690), makePoint(400, 594),
                makePoint(380, 498)},
    .paths = {},
};
// clang-format off
const StageSpec kStages[] = {
    {1, kE7_1Title, "E7-1", "e7_1", "e7_1b", 38, 2, kName38, cat<"次は", tagged<"green", "もみの木みたいなグリーン">, "のパーティードレスで勝負だよ！">, {}},
    {2, kE7_2Title, "E7-2", "e7_2", "e7_2b", 1, 14, kName1, hint<"darkmagenta", "聖なる夜のミッドナイトパープル", "で勝負だよ">, {}},
    {3, kE7_3Title, "E7-3", "e7_3", "e7_3b", 2, 13, kName2, cat<"今夜はね、", tagged<"royalblue", "雪の女王スタイル">, "よ。さあ、あなたも本気で来て。">, {}},
    {4, kE7_4Title, "E7-4", "e7_4", "e7_4b", 3, 10, kName3, cat<"わたしのお題はね、", tagged<"deeppink", "ふわふわピンクのサンタ服">, "で勝負だよ！">, {}},
    {5, kE7_5Title, "E7-5", "e7_5", "e7_5b", 4, 12, kName4, cat<"ラストは、", tagged<"red", "赤いクリスマスロック">, "で派手に盛り上がろうよ">, {}},
};
// clang-format on

}  // namespace

// The ids run from 2188 to 2197. They follow chapter 6, whose second block ends at 2187, and stop
// just before event 30005 at 2198, so there is no spare id on either side. A change of variant in
// row 2 or 3 leaves the topNpc strings as they were, since those are written out separately.
COORD_MAP_MODULE(mapdata_30004) { return eventModule(kShape, worlds::kEvent30004Name, kStages); }
