// Character 3, Mio: gentle and casual with her friend; she has no puzzle-box lines.
#include "script/npc/character.h"
#include "script/text/names.h"
#include "script/text/npc_lines.h"

namespace {
using namespace coord;
using namespace coord::npc;
using namespace coord::text;
using namespace coord::text::npc;

// Balloons: the two sides differ only at impatience and fume.
constexpr OffsetTable kOffset{
    .face = {246, 905},
    .foot = {274, 130},
    .balloon_left = BalloonOffsets{.sweat = Point{-40, 40}, .impatience = Point{30, 30}, .grad = Point{20, 85}, .fume = Point{35, 50}},
    .balloon_right = BalloonOffsets{.sweat = Point{-40, 40}, .impatience = Point{10, 30}, .grad = Point{20, 85}, .fume = Point{15, 50}},
};

// Thirteen rows, each with a clip, the last being 3_26_other. A search of this table for the
// PUZBOX group or its ids finds nothing, so a caller cannot count on a character with lines having
// a row for every group. ATEL_EVO_2_1 joins five pieces with no separator between k3_21b and
// k3_21c, so any mark wanted there has to be in the pieces themselves.
constexpr SerifEntry kSerif[] = {
    {.id = NPC_SERIFID::GACHA_1, .group = NPC_SERIFGROUP::GACHA, .serif = cat<kName3, "だよ。よろしくね">, .soundfile = "3_1_other"},
    {.id = NPC_SERIFID::GACHA_2, .group = NPC_SERIFGROUP::GACHA, .serif = "選んでくれて、とってもうれしいな", .soundfile = "3_2_other"},
    {.id = NPC_SERIFID::GACHA_3, .group = NPC_SERIFGROUP::GACHA, .serif = "すてきなコーデ、ふたりで探そうね", .soundfile = "3_3_other"},
    {.id = NPC_SERIFID::GACHA_4, .group = NPC_SERIFGROUP::GACHA, .serif = "あなたの隣で、わたしもがんばるからね！", .soundfile = "3_4_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_1, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = "少し大人っぽくなれたかな", .soundfile = "3_18_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_2, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = "この色、わたしにも似合うかな？", .soundfile = "3_19_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_3, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = "ふふっ、すごくうれしい", .soundfile = "3_20_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_1, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = cat<"……", k3_21a, "、", k3_21b, k3_21c>, .soundfile = "3_21_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_2, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = "物語のお姫さまになったみたい！", .soundfile = "3_22_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_3, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = "この衣装は、一生の宝物にするね", .soundfile = "3_23_other"},
    {.id = NPC_SERIFID::ATEL_REIN_1, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = "わたし、もっとがんばれるよ", .soundfile = "3_24_other"},
    {.id = NPC_SERIFID::ATEL_REIN_2, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = "力がわいてきちゃった", .soundfile = "3_25_other"},
    {.id = NPC_SERIFID::ATEL_REIN_3, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = "次のバトル、きっと勝ってみせるね", .soundfile = "3_26_other"},
};
}  // namespace

// Defines coord::modules::npc__npcdata_3(), which hands the rows and the offsets to makeCharacter.
// The first argument is pasted into the function's name, so it has to be a plain identifier and
// must differ from file to file; two files with the same stem would define one function twice and
// fail to link.
COORD_NPC_MODULE(npcdata_3, kSerif, kOffset, Logged)
