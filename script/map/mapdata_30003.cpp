// Event 30003: the Halloween night carnival.
#include "script/map/map_values.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "script/text/worlds.h"

namespace {
using namespace coord;
using namespace coord::map::values;
using namespace coord::text;
using namespace coord::text::events;

// Stage 4 at (386, 626) and stage 5 at (371, 781) are joined by a path that swings out to x = 439,
// further than either end, so its middle point cannot be dropped without flattening the bend. The
// ten ids from 2155 end at 2164, the number chapter 6 uses as its offset. That chapter's first
// stage is 2165, so they do not collide.
const EventShape kShape{
    .chapterID = 30003,
    .file = "mapBG_event30003.png",
    .title = worlds::kEvent30003Name,
    .bgmEasy = "bgm_e6_top",
    .bgmHard = "bgm_e6_top",
    .openSerifs = std::vector<std::string_view>{"1_37_other", "1_29_other", "2_5_other", "2_26_other"},
    .topNpcEasy = {},
    .topNpcHard = {},
    .eventfirst = true,
    .firstId = 2155,
    .posEasy = {makePoint(377, 306), makePoint(263, 361), makePoint(288, 513), makePoint(386, 626),
                makePoint(371, 781)},
    .posHard = {makePoint(377, 306), makePoint(263, 361), makePoint(288, 513), makePoint(386, 626),
                makePoint(371, 781)},
    .paths = {{makePoint(328, 314), makePoint(300, 328)},
              {makePoint(246, 423), makePoint(261, 469)},
              {makePoint(332, 556), makePoint(361, 589)},
              {makePoint(425, 662), makePoint(439, 717), makePoint(413, 754)}},
};
// clang-format off
const StageSpec kStages[] = {
    {1, kE6_1Title, "E6-1", "e6_1", "e6_1b", 3, 5, kName3, cat<"今夜のお題はこれ、", tagged<"deeppink", "スイートな魔女のドレス">, "で勝負よ！">, {}},
    {2, kE6_2Title, "E6-2", "e6_2", "e6_2b", 11, 1, kE6Name11, hint<"green", "森のおばけ衣装", "で遊ぼうよっ！">, {}},
    {3, kE6_3Title, "E6-3", "e6_3", "e6_3b", 4, 3, kName4, cat<"なら、", tagged<"tomato", "かぼちゃ王子">, "コーデで勝負だよ！">, {}},
    {4, kE6_4Title, "E6-4", "e6_4", "e6_4b", 1, 11, kName1, tagged<"red", "真っ赤なヴァンパイアドレス">.view(), {}},
    {5, kE6_5Title, "E6-5", "e6_5", "e6_5b", 2, 8, kName2, hint<"royalblue", "月夜に舞うブルーフェアリー", "で踊りましょ">, {}},
};
// clang-format on

}  // namespace

// The theme of stage 4 is a coloured phrase with no words around it, so it is tagged alone and
// calls view() to hand over its text. The rows built with hint or cat need no such call. Wrapping
// that phrase in other words means changing to one of those forms, as stage 3 does with text on
// both sides.
COORD_MAP_MODULE(mapdata_30003) { return eventModule(kShape, worlds::kEvent30003Name, kStages); }
