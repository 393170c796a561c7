// Character 4, Akira: the club's easygoing best battler; says "boku" and calls the
// avatar "kimi".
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
    .face = {238, 935},
    .foot = {238, 114},
    .balloon_left = BalloonOffsets{.shock = Point{30, 70}, .angry = Point{35, 60}, .happy = Point{60, 70}, .surprise = Point{50, 100}, .thinking = Point{40, 70}, .sweat = Point{-55, 50}, .inspiration = Point{50, 90}, .impatience = Point{5, 30}, .grad = Point{0, 90}, .fume = Point{10, 50}},
    .balloon_right = BalloonOffsets{.shock = Point{30, 70}, .angry = Point{35, 60}, .happy = Point{60, 70}, .surprise = Point{50, 100}, .thinking = Point{40, 70}, .sweat = Point{-55, 50}, .inspiration = Point{50, 90}, .impatience = Point{-20, 30}, .grad = Point{0, 90}, .fume = Point{-10, 50}},
};

// GACHA has four rows and the other four groups three each, so code that picks a line from a group
// should count its rows rather than assume a number. The designated initializers must follow the
// order in which SerifEntry declares its fields, or the row does not compile; a field left out,
// like soundfile in the PUZBOX rows, takes its default. The line breaks in those rows are part of
// the text: PUZBOX_2 has two lines, the other two have three. Texts are string_views, so each must
// refer to characters that live as long as the table.
constexpr SerifEntry kSerif[] = {
    {.id = NPC_SERIFID::GACHA_1, .group = NPC_SERIFGROUP::GACHA, .serif = "ボクを選んでくれるなんて、キミってセンスいいね", .soundfile = "4_1_other"},
    {.id = NPC_SERIFID::GACHA_2, .group = NPC_SERIFGROUP::GACHA, .serif = cat<kName4, "だよ。キミとなら、いいバトルができそう">, .soundfile = "4_2_other"},
    {.id = NPC_SERIFID::GACHA_3, .group = NPC_SERIFGROUP::GACHA, .serif = "よーし、キミとならどこまでだって行けそう！", .soundfile = "4_3_other"},
    {.id = NPC_SERIFID::GACHA_4, .group = NPC_SERIFGROUP::GACHA, .serif = "ボクの本気のコーデ、しっかり見ててね！", .soundfile = "4_4_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_1, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = "おっ、なかなかいいね", .soundfile = "4_18_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_2, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = "動きやすくなったのに、前よりずっとカッコいい", .soundfile = "4_19_other"},
    {.id = NPC_SERIFID::ATEL_EVO_1_3, .group = NPC_SERIFGROUP::ATEL_EVO_1, .serif = cat<k4_20a, "……", k4_20b>, .soundfile = "4_20_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_1, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = "ねえ、見て！ステージの主役になったみたいな気分だよ！", .soundfile = "4_21_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_2, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = "この衣装なら、どんなに手ごわい相手だってぜんぜん平気だね", .soundfile = "4_22_other"},
    {.id = NPC_SERIFID::ATEL_EVO_2_3, .group = NPC_SERIFGROUP::ATEL_EVO_2, .serif = "次のバトルが、待ちきれないよ！", .soundfile = "4_23_other"},
    {.id = NPC_SERIFID::ATEL_REIN_1, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = "毎日の特訓の成果、ちゃんと出てるでしょ？", .soundfile = "4_24_other"},
    {.id = NPC_SERIFID::ATEL_REIN_2, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = "体が軽い！今ならなんだってできそうだ", .soundfile = "4_25_other"},
    {.id = NPC_SERIFID::ATEL_REIN_3, .group = NPC_SERIFGROUP::ATEL_REIN, .serif = "もっともっと、強くなってみせるよ！", .soundfile = "4_26_other"},
    {.id = NPC_SERIFID::PUZBOX_1, .group = NPC_SERIFGROUP::PUZBOX, .serif = "なになに？この箱って\nパズルになってる\n面白そうだな"},
    {.id = NPC_SERIFID::PUZBOX_2, .group = NPC_SERIFGROUP::PUZBOX, .serif = "こういうのは考えるより先に\n手を動かすのがいちばん！"},
    {.id = NPC_SERIFID::PUZBOX_3, .group = NPC_SERIFGROUP::PUZBOX, .serif = "よし、あと少しで開くよ！\n中身は何かなあ？\nドキドキしてきちゃった"},
};
}  // namespace

// The macro uses kSerif and kOffset inside coord::modules, and lookup finds them by going outward
// to the global namespace. A constant of the same name declared in coord by an included header
// would be found first and used in their place. Logged affects getSerifTable() only;
// getOffsetTable() returns its reference without writing anything.
COORD_NPC_MODULE(npcdata_4, kSerif, kOffset, Logged)
