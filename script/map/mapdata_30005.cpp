// Event 30005: the New Year photo session in kimono. Its map draws no paths, and its
// stage records carry a short form of the event's name.
#include "script/map/map_values.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "script/text/worlds.h"

namespace {
using namespace coord;
using namespace coord::map::values;
using namespace coord::text;
using namespace coord::text::events;

const EventShape kShape{
    .chapterID = 30005,
    .file = "mapBG_event30005.png",
    .title = worlds::kEvent30005Name,
    .bgmEasy = "bgm_e8",
    .bgmHard = "bgm_e8",
    .openSerifs = std::vector<std::string_view>{},
    .topNpcEasy = std::vector<std::string_view>{"1_12"},
    .topNpcHard = std::vector<std::string_view>{"2_10"},
    .eventfirst = true,
    .firstId = 2198,
    .posEasy = {makePoint(449, 870), makePoint(449, 765), makePoint(449, 660), makePoint(449, 555)},
    .posHard = {makePoint(449, 882), makePoint(449, 765), makePoint(449, 660), makePoint(449, 555)},
    .paths = {},
};
// clang-format off
const StageSpec kStages[] = {
    {1, kE8_1Title, "E8-1", "e8_1", "e8_1b", 3, 16, kE8Name3, cat<"今年いちばん最初のお題はね、", tagged<"royalblue", "藍染めの振袖">, "で撮りましょう">, {}},
    {2, kE8_2Title, "E8-2", "e8_2", "e8_2b", 2, 10, kE8Name2, cat<"撮影のお題はこれ、", tagged<"tomato", "だいだい色の晴れ着">, "で決まりよ、ふふ">, {}},
    {3, kE8_3Title, "E8-3", "e8_3", "e8_3b", 4, 19, kE8Name4, hint<"red", "紅白の紋付袴", "で勝負だ！">, {}},
    {4, kE8_4Title, "E8-4", "e8_4", "e8_4b", 1, 12, kE8Name1, cat<"最後の一枚はもちろん", tagged<"deeppink", "さくら色の晴れ着">, "で決まり！">, {}},
};
// clang-format on

}  // namespace

COORD_MAP_MODULE(mapdata_30005) { return eventModule(kShape, kEvent30005ShortTitle, kStages); }
