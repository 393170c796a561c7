// Event 30002: the summer festival night and its parade.
#include "script/map/map_values.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "script/text/worlds.h"

namespace {
using namespace coord;
using namespace coord::map::values;
using namespace coord::text;
using namespace coord::text::events;

// The two position lists differ by three units at most, for example (555, 774) against (555, 771)
// for stage 1. The paths are given once, so they have to look right with either list, and a larger
// shift in one of them would pull its stages off the shared points. The easy and hard music also
// differ here, so neither field can stand in for the other.
const EventShape kShape{
    .chapterID = 30002,
    .file = "mapBG_event30002.png",
    .title = worlds::kEvent30002MapTitle,
    .bgmEasy = "bgm_e5_top",
    .bgmHard = "bgm_e5",
    .openSerifs = std::vector<std::string_view>{"1_32_other", "1_40_other", "2_6_other", "2_9_other"},
    .topNpcEasy = {},
    .topNpcHard = {},
    .eventfirst = true,
    .firstId = 2145,
    .posEasy = {makePoint(555, 774), makePoint(440, 761), makePoint(334, 789), makePoint(222, 765),
                makePoint(104, 788)},
    .posHard = {makePoint(555, 771), makePoint(438, 761), makePoint(334, 792), makePoint(221, 765),
                makePoint(104, 786)},
    .paths = {{makePoint(515, 762), makePoint(482, 758)},
              {makePoint(401, 766), makePoint(372, 777)},
              {makePoint(296, 780), makePoint(264, 770)},
              {makePoint(182, 772), makePoint(148, 780)}},
};
// clang-format off
const StageSpec kStages[] = {
    {1, kE5_1Title, "E5-1", "e5_1", "e5_1b", 3, 14, kName3, hint<"royalblue", "藍色の浴衣コーデ", "で、夏祭りの夜をいっしょに楽しみましょ。">, {}},
    {2, kE5_2Title, "E5-2", "e5_2", "e5_2b", 4, 17, kName4, hint<"green", "粋な甚平スタイル", "で勝負だよ！">, {}},
    {3, kE5_3Title, "E5-3", "e5_3", "e5_3b", 2, 18, kName2, cat<"それなら、", tagged<"deeppink", "華やかピンクの花火浴衣">, "でね。">, {}},
    {4, kE5_4Title, "E5-4", "e5_4", "e5_4b", 8, 3, kE5Name8, hint<"darkmagenta", "妖しく光る夜のパレード", "で来い。">, {}},
    {5, kE5_5Title, "E5-5", "e5_5", "e5_5b", 1, 19, kName1, cat<"最後の勝負は", tagged<"red", "赤いパレード">, "コーデで決まりだね！">, {}},
};
// clang-format on

}  // namespace

// The title is given twice because the two uses are separate: the shape's title belongs to the
// map, and the second argument is the name that the stage records carry. They are equal here, but
// event 30005 passes a shorter one. The ids run from 2145 to 2154, directly before event 30003's.
COORD_MAP_MODULE(mapdata_30002) { return eventModule(kShape, worlds::kEvent30002MapTitle, kStages); }
