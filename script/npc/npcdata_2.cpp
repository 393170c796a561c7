// Character 2, Rena: the track team's bubbly new ace.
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
    .face = {232, 957},
    .foot = {272, 110},
    .balloon_left = BalloonOffsets{.shock = Point{40, 90}, .quetion = Point{-55, 95}, .angry = Point{45, 65}, .happy = Point{80, 100}, .surprise = Point{70, 125}, .thinking = Point{60, 100}, .inspiration = Point{65, 120}, .impatience = Point{10, 45}, .grad = Point{10, 100}, .fume = Point{20, 50}},
    .balloon_right = BalloonOffsets{.shock = Point{40, 90}, .quetion = Point{-55, 95}, .angry = Point{45, 65}, .happy = Point{80, 100}, .surprise = Point{70, 125}, .thinking = Point{60, 100}, .inspiration = Point{65, 120}, .impatience = Point{0, 45}, .grad = Point{10, 100}, .fume = Point{-5, 50}},
};

// Rows built with cat are joined at compile time, since the array is constexpr. The pieces' names
// carry the clip number: k2_20a and k2_20b make up the text of 2_20_other. GACHA_3 starts with
// kName2, so a change to that name changes this text too, while the clip name 2_3_other stays as
// it is. The first thirteen rows are voiced, with clips 2_1 to 2_4 and then 2_18 to 2_26; the
// three PUZBOX rows have no soundfile, so a reader must test the optional before using it.
constexpr SerifEntry kSerif[] = {
    {.id = NPC_SERIFID::GACHA_1, .group = NPC_SERIFGROUP::GACHA, .serif = cat<k2_1a, "、", k2_1b>, .soundfile = "2_1_other"},
    {.id = NPC_SERIFID::GACHA_2, .group = NPC_SERIFGROUP::GACHA, .serif = "わたしでいいんだね！やったー！", .soundfile = "2_2_other"},
    {.id = NPC_SERIFID::GACHA_3, .group = NPC_SERIFGROUP::GACHA, .serif = cat<kName2, "だよ！よろしくね！">, .soundfile = "2_3_other"},
    {.id = NPC_SERIFID::GACHA_4, .group = NPC_SERIFGROUP::GACHA, .serif = "陸上部のエースにおまかせ！", .soundfile = "2_4_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_1, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = "わあっ、いい感じの仕上がり！", .soundfile = "2_18_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_2, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = "これなら、もっと速く走れそう！", .soundfile = "2_19_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_3, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = cat<"……", k2_20a, "、", k2_20b>, .soundfile = "2_20_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_1, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = cat<k2_21a, "……", k2_21b>, .soundfile = "2_21_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_2, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = "ドレスが、まるで夜空の星みたい！", .soundfile = "2_22_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_3, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = cat<k2_23a, "……", k2_23b>, .soundfile = "2_23_other"},
    {.id = NPC_SERIFID::ATEL_REIN_1, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = "まだまだ強くなれるよ", .soundfile = "2_24_other"},
    {.id = NPC_SERIFID::ATEL_REIN_2, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = "次のバトル、楽しみにしてて！", .soundfile = "2_25_other"},
    {.id = NPC_SERIFID::ATEL_REIN_3, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = "だれにも負ける気がしないよ！", .soundfile = "2_26_other"},
    {.id = NPC_SERIFID::PUZBOX_1, .group = NPC_SERIFGROUP::PUZBOX, .serif = "面白そうな箱じゃん！\nさっそく開けてみよっ"},
    {.id = NPC_SERIFID::PUZBOX_2, .group = NPC_SERIFGROUP::PUZBOX, .serif = "落ち着いて考えれば\nきっと答えが出るよ！"},
    {.id = NPC_SERIFID::PUZBOX_3, .group = NPC_SERIFGROUP::PUZBOX, .serif = "もうすぐ開きそうだよ。\n中身は何かな？\nへへ、楽しみ！"},
};
}  // namespace

// The array turns into a std::span whose length comes from the array's type, sixteen here, so a
// row added above needs no change on this line. The span does not own the rows; that works because
// kSerif has static storage and outlives the module. Logged is written bare because the macro puts
// AccessLog:: in front of it.
COORD_NPC_MODULE(npcdata_2, kSerif, kOffset, Logged)
