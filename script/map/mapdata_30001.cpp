// Event 30001: the spring garden party, five stages on one chain.
#include "script/map/map_values.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "script/text/worlds.h"

namespace {
using namespace coord;
using namespace coord::map::values;
using namespace coord::text;
using namespace coord::text::events;

// Entry i of paths joins stage i to stage i + 1, so five stages have four entries and no stage
// numbers are written. Reordering the stages means reordering the entries too. An entry may hold
// two points or three: the second has (399, 562), (381, 566) and (365, 571) between stages 2 and
// 3. The one list serves both posEasy and posHard, which are equal here.
const EventShape kShape{
    .chapterID = 30001,
    .file = "mapBG_event30001.png",
    .title = worlds::kEvent30001Name,
    .bgmEasy = "bgm_e4",
    .bgmHard = "bgm_e4",
    .openSerifs = {},
    .topNpcEasy = {},
    .topNpcHard = {},
    .eventfirst = false,
    .firstId = 2135,
    .posEasy = {makePoint(531, 536), makePoint(433, 556), makePoint(333, 589), makePoint(353, 713),
                makePoint(425, 817)},
    .posHard = {makePoint(531, 536), makePoint(433, 556), makePoint(333, 589), makePoint(353, 713),
                makePoint(425, 817)},
    .paths = {{makePoint(493, 536), makePoint(477, 540)},
              {makePoint(399, 562), makePoint(381, 566), makePoint(365, 571)},
              {makePoint(333, 627), makePoint(337, 659), makePoint(343, 683)},
              {makePoint(371, 743), makePoint(387, 769), makePoint(401, 791)}},
};
// clang-format off
const StageSpec kStages[] = {
    {1, kE4_1Title, "E4-1", "e4_1", "e4_1b", 1, 18, kE4Name1, hint<"green", "花と若葉", "でお庭を彩りましょうね！">, {}},
    {2, kE4_2Title, "E4-2", "e4_2", "e4_2b", 3, 13, kE4Name3, hint<"royalblue", "青空ガーデン風", "で勝負いたしましょう。">, {}},
    {3, kE4_3Title, "E4-3", "e4_3", "e4_3b", 41, 3, kName41, cat<"さあ次は", tagged<"tomato", "元気な花柄">, "で勝負です！">, {}},
    {4, kE4_4Title, "E4-4", "e4_4", "e4_4b", 2, 17, kE4Name2, cat<"わたくしは", tagged<"green", "深緑のドレス">, "で参りますわ">, {}},
    {5, kE4_5Title, "E4-5", "e4_5", "e4_5b", 40, 1, kName40, hint<"red", "赤いチューリップ", "で勝負！">, {}},
};
// clang-format on

}  // namespace

// Five stages in an easy and a hard form need ten ids, 2135 to 2144, and event 30002 starts at
// 2145, so a sixth stage would run into it. In the rows, hint opens with the coloured phrase.
// Stages 3 and 4 have words before it and therefore use cat around tagged.
COORD_MAP_MODULE(mapdata_30001) { return eventModule(kShape, worlds::kEvent30001Name, kStages); }
