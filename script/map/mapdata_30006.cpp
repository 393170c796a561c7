// Event 30006: the June bride. Its scenes show the same titles, names and theme phrases.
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
    .chapterID = 30006,
    .file = "mapBG_event30006.png",
    .title = worlds::kEvent30006Name,
    .bgmEasy = "bgm_e9",
    .bgmHard = "bgm_e9",
    .openSerifs = std::vector<std::string_view>{},
    .topNpcEasy = std::vector<std::string_view>{},
    .topNpcHard = std::vector<std::string_view>{},
    .eventfirst = true,
    .firstId = 2206,
    .posEasy = {makePoint(118, 165), makePoint(209, 297), makePoint(144, 442), makePoint(248, 520)},
    .posHard = {makePoint(118, 165), makePoint(209, 297), makePoint(144, 442), makePoint(248, 520)},
    .paths = {{makePoint(175, 233), makePoint(194, 256)},
              {makePoint(156, 377), makePoint(142, 397)},
              {makePoint(202, 474), makePoint(219, 492)}},
};

// E9-4's battle dresses character 1 in the look she wears in E9-3 (variant 23).
// clang-format off
const StageSpec kStages[] = {
    {1, kE9_1Title, "E9-1", "e9_1", "e9_1b", 4, 6, kName4, kE9_1Theme, {}},
    {2, kE9_2Title, "E9-2", "e9_2", "e9_2b", 3, 3, kName3, kE9_2Theme, {}},
    {3, kE9_3Title, "E9-3", "e9_3", "e9_3b", 2, 24, kName2, hint<kE9_3Colour, kE9_3Phrase, "で勝負！">, {}},
    {4, kE9_4Title, "E9-4", "e9_4", "e9_4b", 1, 23, kName1, kE9_4Theme, {}},
};
// clang-format on

}  // namespace

COORD_MAP_MODULE(mapdata_30006) { return eventModule(kShape, worlds::kEvent30006Name, kStages); }
