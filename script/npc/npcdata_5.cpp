// Character 5, Miruru the guide: her greetings on the event top page.
#include "script/npc/character.h"
#include "script/text/shared_lines.h"

namespace {
using namespace coord;
using namespace coord::npc;
using namespace coord::text;

// Balloons: the two sides differ only at impatience and fume.
constexpr OffsetTable kOffset{
    .face = {238, 909},
    .foot = {238, 178},
    .balloon_left = BalloonOffsets{.quetion = Point{-70, 85}, .angry = Point{45, 45}, .happy = Point{85, 125}, .surprise = Point{85, 145}, .thinking = Point{70, 125}, .sweat = Point{-35, 50}, .inspiration = Point{75, 145}, .impatience = Point{5, 30}, .grad = Point{5, 110}, .fume = Point{10, 50}},
    .balloon_right = BalloonOffsets{.quetion = Point{-70, 85}, .angry = Point{45, 45}, .happy = Point{85, 125}, .surprise = Point{85, 145}, .thinking = Point{70, 125}, .sweat = Point{-35, 50}, .inspiration = Point{75, 145}, .impatience = Point{-10, 30}, .grad = Point{5, 110}, .fume = Point{-5, 50}},
};

// All three rows are voiced, but their clip names follow no row order and only the last ends in
// _other, so copy a name in full rather than deriving it from the id. The first text is the shared
// constant kLine5_1; editing it there changes this row too.
constexpr SerifEntry kSerif[] = {
    {.id = NPC_SERIFID::EVENT_TOP_1, .group = NPC_SERIFGROUP::EVENT_TOP, .serif = kLine5_1, .soundfile = "5_1"},
    {.id = NPC_SERIFID::EVENT_TOP_2, .group = NPC_SERIFGROUP::EVENT_TOP, .serif = "待ってたよ", .soundfile = "5_40"},
    {.id = NPC_SERIFID::EVENT_TOP_3, .group = NPC_SERIFGROUP::EVENT_TOP, .serif = "今回のイベントも、楽しもうね！", .soundfile = "5_11_other"},
};
}  // namespace

// Silent here does not mean an empty table: the module has three lines, and reading them just
// leaves no log entry.
COORD_NPC_MODULE(npcdata_5, kSerif, kOffset, Silent)
