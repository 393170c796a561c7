// 4-4, before the battle: looking for the next piece, the avatar follows a beat into a
// back alley, where Akira keeps the street for the head of the academy and sets its terms.
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_4"), mainTitle(kTitle),
              title(kStage4Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL3}, kFadeIn)),
  /* 3 */ seq(line({.text = "（かけらは、まだひとつも\n見つかってない……）", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 4 */ seq(line({.text = "でも、どこを探せばいいんだろう", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3, .balloon = 3})),
  /* 5 */ seq(line({.text = "――ドンッ！ガシャン！", .afterclose = true}, {.id = 99})),
  /* 6 */ seq(line({.text = "な、なに！？何か倒れた！？", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE, .balloon = 3})),
  /* 7 */ seq(line({.text = "――ズン、ズン、ズン……", .afterclose = true}, {.id = 99})),
  /* 8 */ seq(line({.text = "（路地の奥から聞こえる……\n行ってみよう）", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 9 */ seq(bg("bg_chp004_001_02.png")),
  /* 10 */ seq(narration({.text = "――ズンッ、チャッ、ズンズンッ", .file = "s_as_53153", .afterclose = true})),
  /* 11 */ seq(line({.text = "音楽……？だれかが踊ってるの？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE, .balloon = 6})),
  /* 12 */ seq(set({.id = 5, .pos = RIGHT, .emotion = SERIOUS}, kFadeIn)),
  /* 13 */ seq(line({.text = "${username}、この先は路地裏だよ。\nよそ者は近づくなって……", .afterclose = false},
                    {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = SERIOUS})),
  /* 14 */ seq(line({.text = "わたしは表の通りで、\nかけらの気配を探してるね", .afterclose = true},
                    {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = SERIOUS})),
  /* 15 */ seq(line({.text = "うん、ありがとう。\nすぐ戻るね", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 16 */ seq(delay(1)),
  /* 17 */ seq(unset({.id = 5, .pos = RIGHT})),
  /* 18 */ seq(set({.id = 4, .pos = RIGHT, .emotion = SAD, .type = 8}, kFadeIn)),
  /* 19 */ seq(line({.text = "……やっぱり来たんだね、キミも", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kUnknownName, .emotion = SAD, .balloon = 8, .type = 8})),
  /* 20 */ seq(line({.text = "アキラくん！？王冠なんかかぶって……？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE, .balloon = 6})),
  /* 21 */ seq(line({.text = "……ボクだよ。この辺りじゃ\n『路地裏の王』で通ってるけどね", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kStage4RivalName, .emotion = SAD, .type = 8})),
  /* 22 */ seq(line({.text = "王さま……！？アキラくん、\nこの街で何をしてるの？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE})),
  /* 23 */ seq(line({.text = "学園長の頼みでね。\nこの路地を預かってるのさ", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kStage4RivalName, .emotion = SAD, .type = 8})),
  /* 24 */ seq(line({.text = "学園長が頼んだ『別の用』って、それ……？", .afterclose = true}, {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 25 */ seq(line({.text = "キミこそ、何しに来たんだい？", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kStage4RivalName, .emotion = NORMAL1, .type = 8})),
  /* 26 */ seq(line({.text = "わたし、パズルのかけらを\n探してるの", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 27 */ seq(line({.text = "学園長に、この街にあるって\n教えてもらって", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 28 */ seq(line({.text = "扉の先へ進むって、決めたから", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 29 */ seq(line({.text = "だから、どんな場所でも\n探しに行くつもり", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 30 */ seq(line({.text = "ねえ、何か知らない？", .afterclose = true}, {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 31 */ seq(line({.text = "かけら……！キミも、\nあれを探してたのか", .afterclose = false},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kStage4RivalName, .emotion = SURPRISE, .type = 8})),
  /* 32 */ seq(line({.text = "それなら、ボクが持ってる。\nこの路地で見つけたんだ", .afterclose = false},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kStage4RivalName, .emotion = TROUBLE, .type = 8})),
  /* 33 */ seq(line({.text = "でも、ただでは渡せない。\n路地裏には掟があるからね", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kStage4RivalName, .emotion = TROUBLE, .type = 8})),
  /* 34 */ seq(line({.text = "掟って……コーデバトル？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS, .balloon = 6})),
  /* 35 */ seq(line({.text = "話が早いね。この路地じゃ、\nコーデが名刺代わりなのさ", .afterclose = false},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kStage4RivalName, .emotion = SMILE, .type = 8})),
  /* 36 */ seq(line({.text = cat<kStage4ThemeRow1, "\n", kStage4ThemeRow2>, .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kStage4RivalName, .emotion = SMILE, .type = 8})),
  /* 37 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_4_4, kScene)
