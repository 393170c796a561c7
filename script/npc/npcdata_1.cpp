// Character 1, Hikari: the club's proud young lady, prickly when praised; her lines for
// draws, the atelier and the puzzle box.
#include "script/npc/character.h"
#include "script/text/npc_lines.h"

namespace {
using namespace coord;
using namespace coord::npc;
using namespace coord::text;
using namespace coord::text::npc;

// Only face and foot are given, so both balloon members keep their defaults. CharacterModule
// stores the address of this table, not a copy, so it must keep static storage, as it has at
// namespace scope.
constexpr OffsetTable kOffset{
    .face = {274, 993},
    .foot = {274, 116},
};

// Sixteen rows, group by group. Nothing here checks that a group fits its id, so keep the two in
// step by hand: ATEL_EVO_1_2 goes with ATEL_EVO_1, not ATEL_EVO_2. Clip numbers are not row
// numbers: the fourth row has 1_4_other and the fifth 1_18_other. The PUZBOX rows leave soundfile
// out, so it stays nullopt.
constexpr SerifEntry kSerif[] = {
    {.id = NPC_SERIFID::GACHA_1, .group = NPC_SERIFGROUP::GACHA, .serif = "あら、わたしを選んだの？上出来よ", .soundfile = "1_1_other"},
    {.id = NPC_SERIFID::GACHA_2, .group = NPC_SERIFGROUP::GACHA, .serif = cat<k1_2a, "、", k1_2b>, .soundfile = "1_2_other"},
    {.id = NPC_SERIFID::GACHA_3, .group = NPC_SERIFGROUP::GACHA, .serif = "次のバトルも勝つわよ！", .soundfile = "1_3_other"},
    {.id = NPC_SERIFID::GACHA_4, .group = NPC_SERIFGROUP::GACHA, .serif = "あなたのコーデは、わたしが輝かせるわ！", .soundfile = "1_4_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_1, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = "あら、ドレスがきらきらしてきたわね", .soundfile = "1_18_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_2, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = "新しいわたしに、生まれ変わるのね", .soundfile = "1_19_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_3, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = "ふふ、当然の仕上がりね", .soundfile = "1_20_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_1, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = "見て、こんなにすてきな衣装になったわ", .soundfile = "1_21_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_2, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = "見事な出来ね", .soundfile = "1_22_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_3, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = "これならどんな相手にも勝てるわ", .soundfile = "1_23_other"},
    {.id = NPC_SERIFID::ATEL_REIN_1, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = "力がどんどんあふれてくるようだわ", .soundfile = "1_24_other"},
    {.id = NPC_SERIFID::ATEL_REIN_2, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = "……一応、お礼を言うわ", .soundfile = "1_25_other"},
    {.id = NPC_SERIFID::ATEL_REIN_3, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = cat<k1_26a, "、", k1_26b>, .soundfile = "1_26_other"},
    {.id = NPC_SERIFID::PUZBOX_1, .group = NPC_SERIFGROUP::PUZBOX, .serif = "これがパズルボックス\n何が入っているのかしら"},
    {.id = NPC_SERIFID::PUZBOX_2, .group = NPC_SERIFGROUP::PUZBOX, .serif = "かけらをそろえると\nふたが開くしかけなの。\nやってごらんなさい"},
    {.id = NPC_SERIFID::PUZBOX_3, .group = NPC_SERIFGROUP::PUZBOX, .serif = "もうすぐ開くわ。\nその調子。\n見守っていてあげるわ"},
};
}  // namespace

// Stands outside the unnamed namespace because the macro opens coord::modules itself; inside it,
// npc__npcdata_1 would get internal linkage and no other file could link to it.
COORD_NPC_MODULE(npcdata_1, kSerif, kOffset, Logged)
