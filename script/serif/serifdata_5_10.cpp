// 5-10, before the battle: the avatar reaches the room of the door alone and finds
// Rena, dressed as its keeper, with Hikari beside her; Rena has to stand against her
// friend.
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png", kFillerType), bgm("bgm_secret"), fadeIn(), mainTitle(kTitle),
              title(kStage10Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL3}, kFadeIn)),
  /* 3 */ seq(line({.text = cat<kName37, "さんの言ってた扉、\nこのあたりのはず……">, .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 4 */ seq(line({.text = "（ミルルとはぐれたまま。\nひとりで大丈夫かな）", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 5 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 6 */ seq(set({.id = 2, .pos = RIGHT, .type = 10}, kFadeIn), set({.id = 1, .pos = LEFT}, kFadeIn)),
  /* 7 */ seq(line({.text = "ひかり、あの子は本当に\nここまで来ると思う？", .afterclose = true},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1, .type = 10})),
  /* 8 */ seq(line({.text = "来るわ。あの子なら、必ずね", .afterclose = true},
                   {.id = 1, .pos = LEFT, .namepos = 1, .name = kName1, .emotion = NORMAL1})),
  /* 9 */ seq(unset({.id = 1})),
  /* 10 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 11 */ seq(line({.text = "レナちゃん！？\nここで何してるの……", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE, .balloon = 3})),
  /* 12 */ seq(line({.text = "……。", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 13 */ seq(line({.text = "（レナちゃんの服、\n宝石みたいな青……）", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 14 */ seq(line({.text = cat<"（まさか、", kName37, "さんの\n言っていた子って……）">, .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 15 */ seq(line({.text = "レナちゃん、扉のこと\n何か知ってるの？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 16 */ seq(line({.text = "……ごめんね。ずっと黙ってて", .afterclose = true},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = SAD, .balloon = 6, .type = 10})),
  /* 17 */ seq(line({.text = "どういうこと？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 18 */ seq(line({.text = "わたし、この扉の番人に\n選ばれちゃったんだ", .afterclose = true},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = SAD, .type = 10})),
  /* 19 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 20 */ seq(set({.id = 1, .pos = LEFT})),
  /* 21 */ seq(line({.text = "番人だなんて、レナには\n似合わない役目よね", .afterclose = true},
                    {.id = 1, .pos = LEFT, .namepos = 1, .name = kName1, .emotion = CONTEMPT})),
  /* 22 */ seq(line({.text = "ひかりは黙ってて！", .afterclose = true},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = BADMOOD, .balloon = 8, .type = 10})),
  /* 23 */ seq(line({.text = "……。", .afterclose = true},
                    {.id = 1, .pos = LEFT, .namepos = 1, .name = kName1, .emotion = NORMAL1})),
  /* 24 */ seq(cmd(coord::STORY_COMMANDID::CHARACTER_UNSET,
                   {.data = Data{.afterclose = true}, .character = Chara{.id = 1, .pos = LEFT}})),
  /* 25 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 26 */ seq(line({.text = "レナちゃん、わたしは\n扉を開けたい。だから……", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 27 */ seq(line({.text = "わかってる。だからこそ、\nこの役目を引き受けたんだ", .afterclose = false},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1, .type = 10})),
  /* 28 */ seq(line({.text = "番人として、友だちとして、\n全力で相手をする", .afterclose = false},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1, .type = 10})),
  /* 29 */ seq(line({.text = cat<kStage10ThemeRow1, "\n", kStage10ThemeRow2>, .afterclose = true},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1, .type = 10})),
  /* 30 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_5_10, kScene)
