// 6-10, after the battle: the sister owns she regretted a little, takes the phantom's
// word and sends the avatar ahead; alone, the avatar looks to the last door.
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_001_03.png", kFillerType),
              fadeIn(),
              bgm("bgm_start"),
              mainTitle(kTitle),
              title(kStage10Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 6, .pos = RIGHT, .type = 3})),
  /* 3 */ seq(line({.text = "……参ったわ。\n本当に、強くなったのね", .afterclose = true},
                   {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = TROUBLE, .balloon = 6, .type = 3})),
  /* 4 */ seq(line({.text = "お姉ちゃんこそ、すごかった……", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 5 */ seq(line({.text = "ごめんね。\nずっと、知らなくて", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 6 */ seq(line({.text = "どうして謝るの？", .afterclose = false},
                   {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = SURPRISE, .balloon = 3, .type = 3})),
  /* 7 */ seq(line({.text = "謝るのはわたしよ。\n学園長のことも、隠してた", .afterclose = false},
                   {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = NORMAL1, .type = 3})),
  /* 8 */ seq(line({.text = "帰ったことは、後悔してないわ", .afterclose = false},
                   {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = CRY, .balloon = 8, .type = 3})),
  /* 9 */ seq(line({.text = "……本当は、少しだけ\nしてたかもね", .afterclose = true},
                   {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = TROUBLE, .type = 3})),
  /* 10 */ seq(line({.text = "ミラージュさんから伝言だよ。\n『もう一度、はばたいていいのよ』", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 11 */ seq(line({.text = "……ありがとう。\nあの子の声、ちゃんと届いたわ", .afterclose = false},
                    {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = NORMAL1, .balloon = 6, .type = 3})),
  /* 12 */ seq(line({.text = "もう一度、はばたいてみる", .afterclose = true},
                    {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = NORMAL1, .type = 3})),
  /* 13 */ seq(line({.text = "うん。お姉ちゃんも、\nいっしょに行こう", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 14 */ seq(line({.text = "……ほんと、\n生意気になったんだから", .afterclose = false},
                    {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = CRY, .balloon = 9, .type = 3})),
  /* 15 */ seq(line({.text = "先に行きなさい。\nわたしも、すぐに追いかける", .afterclose = true},
                    {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = NORMAL1, .type = 3})),
  // The avatar's turn stays open while her sister goes.
  /* 16 */ seq(line({.text = "うん。待ってるからね！", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS, .balloon = 3})),
  /* 17 */ seq(unset({.id = 6, .pos = RIGHT, .type = 3})),
  /* 18 */ seq(line({.text = "（お姉ちゃん、\nまた笑ってた）", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3}, kFadeOut)),
  /* 19 */ seq(line({.text = "（でも、最後の扉の先には\n何があるんだろう）", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 20 */ seq(line({.text = "大丈夫、\nこわくなんかない", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 21 */ seq(line({.text = "わたしは、\nはばたいてみせる！", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 22 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_10b, kScene)
